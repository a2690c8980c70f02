// Stirrups, web bars and width-keeping bars of a beam, and the extras of a downturned beam.
#include "calc/beamcalc/beam_work.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/rebar/stirrups.h"
#include "shared/model/rebar/web_bars.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/list_damaged_values.h"

#include <optional>
#include <algorithm>

using namespace qrt95;

namespace calc {

namespace {

// A bar-diameter field of the mark as the beam list's table reads it: "" for no bar, "13", "13+19".
QString diaOf(const BeamMarkRecord& m, const QString& field)
{
    return qrt95::ListField_DiaText(qrt95::BemList_ValueFields(), m, field);
}

StirrupEntry entry(const BeamMarkRecord& m, BemPos p)
{
    return {m.*kBemStrpType.at(p), diaOf(m, m.*kBemStrpDia.at(p)), m.*kBemStrpSpacing.at(p)};
}

// The web-bar row; at a wall end the bars anchor into the wall with L2. A longer bar is
// counted again, its joints following its new length.
void webBars(BeamWork& w, bool wallStart, bool wallEnd)
{
    if (!(qrt95::CalcField_Count(w.m.BodyHon) > 0))
        return;
    BarRows& bars = w.rows.bars;
    BeamBar_Web_Text(w.S, qrt95::CalcField_CountAsEntered(w.m.BodyHon), diaOf(w.m, w.m.BodyKei),
                     bars);
    if (!wallStart && !wallEnd)
        return;
    const int r = bars.Rows;
    const SheetFormula L2d = SheetFormula(w.len.L2) + QLatin1Char('d');
    SheetFormula& f = bars.Formula(r);
    if (wallStart)
        f = SheetFormula::Joined(L2d, QLatin1Char('+'), f);
    if (wallEnd)
        f = SheetFormula::Joined(f, QLatin1Char('+'), L2d);
    Joint_Count_Text(bars.Dia(r), f, bars.Joint(r));
}

void spacerBars(BeamWork& w)
{
    if (const QString dia = diaOf(w.m, w.m.HBtomeKei); !dia.isEmpty())
        Spacer_Bar_Text(w.W.text(), w.S, qrt95::CalcField_CountAsEntered(w.m.BodyHon), dia,
                        qrt95::CalcField_SpacingAsEntered(w.m.HBtomeKan), w.rows.bars);
}

void downturnExtras(BeamWork& w)
{
    const float h = Beam_Downturn(w.b.BmName);
    if (!(h > 0))
        return;
    const BeamMarkRecord& m = w.m;
    BarRows& bars = w.rows.bars;
    const SheetDimension& L2 = w.len.L2;
    const SheetFormula L2d = SheetFormula(L2) + QLatin1Char('d');
    // a mixed count's diameter is a pair, else one diameter (the list's table)
    const qrt95::BarDias joint = qrt95::ListField_BarDias(qrt95::BemList_ValueFields(), m, m.RkSkKei);
    if (qrt95::CalcField_Count(m.RkSkHon) > 0 && !joint.none()) {
        const SheetFormula f = SheetFormula::Joined(L2d, QLatin1Char('+'), w.S, QLatin1Char('+'), L2d);
        const QString name = w.b.BmName + QStringLiteral("上フカシ補強主筋");
        const auto row = [&](const QString& rowName, const QString& dia, const qrt95::SheetCount& count) {
            if (!BarRow_Append(bars, rowName, 30, dia))
                return;
            const int r = bars.Rows;
            bars.Name(r) = rowName;
            bars.Count(r) = count;
            bars.Formula(r) = f;
            Joint_Count_Text(dia, f, bars.Joint(r));
        };
        const int plus = int(qrt95::MixedCount_Join(m.RkSkHon));
        if (plus < 0) {
            row(name, joint.row(0), qrt95::CalcField_CountAsEntered(m.RkSkHon));
        } else {
            row(name, joint.row(0), qrt95::CalcField_CountAsEntered(m.RkSkHon));
            const qrt95::StoredZero_From from(m.RkSkHon);   // the second count is cut from the field
            row(QString(), joint.row(1), qrt95::CalcField_CountAsEntered(m.RkSkHon.mid(plus + 1, 4)));
        }
    }
    const qrt95::BarDias strp = qrt95::ListField_BarDias(qrt95::BemList_ValueFields(), m, m.RkStrpKei);
    if (!(!strp.none() && qrt95::CalcField_Entered(m.RkStrpKan).orOverflow() > 0 && L2.value() > 0))
        return;
    const SheetFormula f = SheetFormula::Joined(QLatin1Char('('), L2d, QLatin1Char('+'), SheetFormula::Counted(h, &Fmt2dec<float>),
                                                ")*2+", w.W);
    const SheetFormula& span = w.S;   // the run the bars are set along
    const auto row = [&](const QString& spacing, const QString& dia) {
        const QString name = QStringLiteral("補強Strp筋@") + spacing;
        if (!BarRow_Append(bars, name, int16_t(StrByteWidth(name)), dia))
            return;
        const int r = bars.Rows;
        bars.Count(r) = SheetCount(span) + QLatin1Char('@') + qrt95::CalcField_SpacingAsEntered(spacing);
        bars.Formula(r) = f;
    };
    if (strp.count == 1) {
        row(m.RkStrpKan, strp.row(0));
    } else {
        // twice the spacing as a single row writes it
        const QString twice = BarCount_Text(2 * qrt95::CalcField_Entered(qrt95::CalcField_SpacingAsEntered(m.RkStrpKan).text()).orZero());
        row(twice, strp.row(0));
        row(twice, strp.row(1));
    }
}

// A mark without a stirrup diameter at any position has no stirrups.
constexpr std::array<BemText, 3> kBemStrpDias{kBemStrpDia.L, kBemStrpDia.M, kBemStrpDia.R};
bool hasStirrups(const BeamMarkRecord& m)
{
    return std::any_of(kBemStrpDias.begin(), kBemStrpDias.end(),
                       [&m](BemText dia) { return !qrt95::ListField_BarDias(qrt95::BemList_ValueFields(), m, m.*dia).none(); });
}

} // namespace

void BeamStirrups_Rows(BeamWork& w)
{
    BeamPlanAnswers::Beam& found = w.floor.answersOf(w.b.BmOrigNo);
    if (!found.kindsFound) {
        const BeamSurroundings& near = w.surroundings();
        BeamEnd_Support_Get(w.start.x, w.start.y, w.end.x, w.end.y, near.self, near.columns, near.beams, found.kind1,
                            found.kind2);
        found.kindsFound = true;
    }
    const QString wall = QStringLiteral("W");
    const bool wallStart = found.kind1 == wall, wallEnd = found.kind2 == wall;
    BeamRunKept& kept = w.floor.kept();
    const JobSettings& js = jobSettings();
    // the parts in place: the key is made only for rows kept anew
    const BeamStirrupsProbe key{kept.stirrupsEntryNumber(w.b.mark, w.m), w.b.BmName, w.W.text(), w.Dt.text(), w.S.text(), w.len.L2,
                                js.BeamHukuSpec, js.SD390Dia, wallStart, wallEnd};
    BarRows& bars = w.rows.bars;
    const int rowsBefore = w.rows.barRows();
    quint64 keptAs = 0;
    // the mark's texts the rows read, for a beam that takes them from the memo to tell its own
    // where the rows' readings counted them as 0
    std::array<const QString*, BeamStirrupsEntry::kTexts.size()> texts{};
    for (size_t k = 0; k < texts.size(); ++k)
        texts[k] = &(w.m.*BeamStirrupsEntry::kTexts[k]);
    if (const auto* k = kept.stirrupRows.findBy(key, bars, rowsBefore)) {
        w.rows.pend(k->rows);
        w.keptSet(k->rows.serial(), rowsBefore);
        if (const std::vector<uint16_t>* c = kept.countedOf(k->rows.serial()))
            qrt95::StoredZero_Retell(texts, *c);
        return;
    }
    w.rows.settle();
    std::vector<uint16_t> counted;
    std::optional<qrt95::StoredZero_Watch> watch(std::in_place, texts, counted);
    kept.stirrupRows.buildBy(key, bars, [&] {
        const int before = bars.Rows;
        if (hasStirrups(w.m))
            Stirrup_Text(w.W, w.Dt, w.S.text(), entry(w.m, BemPos::L),
                         entry(w.m, BemPos::M), entry(w.m, BemPos::R), bars);
        if (w.b.BmName.startsWith(QLatin1Char('V')) && bars.Rows > before) {
            bars.Name(bars.Rows) = QStringLiteral("端梁ｽﾀﾗｯﾌﾟ(全域)横ﾊｯﾄ形");
            bars.Formula(bars.Rows) = SheetFormula::Joined(w.Dt, QLatin1Char('+'), w.len.L2, "d*2");
        }
        webBars(w, wallStart, wallEnd);
        spacerBars(w);
        downturnExtras(w);
    }, &keptAs);
    watch.reset();
    kept.keepCounted(keptAs, counted);
    w.keptSet(keptAs, rowsBefore);
}

void BeamStirrups_HaunchRows(BeamWork& w, const BeamHaunchTexts& h)
{
    if (hasStirrups(w.m))
        Stirrup_Haunch_Text(h.WsT.text(), h.DsT.text(), h.LsT.text(), w.W.text(), w.Dt.text(), h.LcT.text(), h.WeT.text(),
                            h.DeT.text(), h.LeT.text(), entry(w.m, BemPos::L),
                        entry(w.m, BemPos::M), entry(w.m, BemPos::R), w.rows.bars);
    w.S = SheetFormula::Figure(Fmt2dec(w.span));
    webBars(w, false, false);
    spacerBars(w);
}

} // namespace calc
