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

using namespace qrt95;

namespace calc {

namespace {

StirrupEntry entry(const BeamMarkRecord& m, BemPos p)
{
    return {m.*kBemStrpType.at(p), m.*kBemStrpDia.at(p), m.*kBemStrpSpacing.at(p)};
}

// The web-bar row; at a wall end the bars anchor into the wall with L2. A longer bar is
// counted again, its joints following its new length.
void webBars(BeamWork& w, bool wallStart, bool wallEnd)
{
    if (!(qrt95::CalcField_Count(w.m.BodyHon) > 0))
        return;
    BarRows& bars = w.rows.bars;
    BeamBar_Web_Text(w.S, qrt95::CalcField_CountAsEntered(w.m.BodyHon), w.m.BodyKei, bars);
    if (!wallStart && !wallEnd)
        return;
    const int r = bars.Rows;
    const QString L2d = w.len.L2 + QLatin1Char('d');
    QString& f = bars.Formula(r);
    if (wallStart)
        f = L2d + QLatin1Char('+') + f;
    if (wallEnd)
        f = f + QLatin1Char('+') + L2d;
    Joint_Count_Text(bars.Dia(r), f, bars.Joint(r));
}

void spacerBars(BeamWork& w)
{
    if (qrt95::CalcField_Entered(w.m.HBtomeKei).orOverflow() > 0)
        Spacer_Bar_Text(w.W, w.S, qrt95::CalcField_CountAsEntered(w.m.BodyHon), w.m.HBtomeKei,
                        qrt95::CalcField_SpacingAsEntered(w.m.HBtomeKan), w.rows.bars);
}

// The second diameter of a "22+25" field: its characters 4 and 5.
QString secondDia(const QString& field) { return field.mid(3, 2); }

void downturnExtras(BeamWork& w)
{
    const float h = Beam_Downturn(w.b.BmName);
    if (!(h > 0))
        return;
    const BeamMarkRecord& m = w.m;
    BarRows& bars = w.rows.bars;
    const SheetDimension& L2 = w.len.L2;
    const QString L2d = L2 + QLatin1Char('d');
    if (qrt95::CalcField_Count(m.RkSkHon) > 0 && qrt95::CalcField_Entered(m.RkSkKei).orOverflow() > 0) {
        const QString f = L2d + QLatin1Char('+') + w.S + QLatin1Char('+') + L2d;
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
        const int plus = m.RkSkHon.indexOf(QLatin1Char('+'));
        if (plus < 0) {
            row(name, m.RkSkKei, qrt95::CalcField_CountAsEntered(m.RkSkHon));
        } else {
            row(name, BarCount_Text(qrt95::CalcField_Entered(m.RkSkKei).orOverflow()), qrt95::CalcField_CountAsEntered(m.RkSkHon));
            row(QString(), secondDia(m.RkSkKei), qrt95::CalcField_CountAsEntered(m.RkSkHon.mid(plus + 1, 4)));
        }
    }
    if (!(qrt95::CalcField_Entered(m.RkStrpKei).orOverflow() > 0 && qrt95::CalcField_Entered(m.RkStrpKan).orOverflow() > 0 && L2.value() > 0))
        return;
    const QString f = QStringLiteral("(") + L2d + QLatin1Char('+') + Fmt2dec(h) + QStringLiteral(")*2+") + w.W;
    const auto row = [&](const QString& spacing, const QString& dia) {
        const QString name = QStringLiteral("補強Strp筋@") + spacing;
        if (!BarRow_Append(bars, name, int16_t(StrByteWidth(name)), dia))
            return;
        const int r = bars.Rows;
        bars.Count(r) = w.S + QLatin1Char('@') + qrt95::CalcField_SpacingAsEntered(spacing);
        bars.Formula(r) = f;
    };
    if (!m.RkStrpKei.contains(QLatin1Char('+'))) {
        row(m.RkStrpKan, m.RkStrpKei);
    } else {
        // twice the spacing as a single row writes it
        const QString twice = BarCount_Text(2 * qrt95::CalcField_Entered(qrt95::CalcField_SpacingAsEntered(m.RkStrpKan).text()).orZero());
        row(twice, BarCount_Text(qrt95::CalcField_Entered(m.RkStrpKei).orOverflow()));
        row(twice, secondDia(m.RkStrpKei));
    }
}

// A mark without a stirrup diameter at any position has no stirrups.
bool hasStirrups(const BeamMarkRecord& m)
{
    return qrt95::CalcField_Entered(m.LstrpKei).orOverflow() > 0 || qrt95::CalcField_Entered(m.MstrpKei).orOverflow() > 0 || qrt95::CalcField_Entered(m.RstrpKei).orOverflow() > 0;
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
    const BeamStirrupsProbe key{kept.stirrupsEntryNumber(w.b.mark, w.m), w.b.BmName, w.W, w.Dt, w.S, w.len.L2,
                                js.BeamHukuSpec, js.SD390Dia, wallStart, wallEnd};
    BarRows& bars = w.rows.bars;
    const int rowsBefore = w.rows.barRows();
    quint64 keptAs = 0;
    if (const auto* k = kept.stirrupRows.findBy(key, bars, rowsBefore)) {
        w.rows.pend(k->rows);
        w.keptSet(k->rows.serial(), rowsBefore);
        return;
    }
    w.rows.settle();
    kept.stirrupRows.buildBy(key, bars, [&] {
        const int before = bars.Rows;
        if (hasStirrups(w.m))
            Stirrup_Text(w.W, w.Dt, w.S, entry(w.m, BemPos::L), entry(w.m, BemPos::M), entry(w.m, BemPos::R), bars);
        if (w.b.BmName.startsWith(QLatin1Char('V')) && bars.Rows > before) {
            bars.Name(bars.Rows) = QStringLiteral("端梁ｽﾀﾗｯﾌﾟ(全域)横ﾊｯﾄ形");
            bars.Formula(bars.Rows) = w.Dt + QLatin1Char('+') + w.len.L2 + QStringLiteral("d*2");
        }
        webBars(w, wallStart, wallEnd);
        spacerBars(w);
        downturnExtras(w);
    }, &keptAs);
    w.keptSet(keptAs, rowsBefore);
}

void BeamStirrups_HaunchRows(BeamWork& w, const BeamHaunchTexts& h)
{
    if (hasStirrups(w.m))
        Stirrup_Haunch_Text(h.WsT, h.DsT, h.LsT, w.W, w.Dt, h.LcT, h.WeT, h.DeT, h.LeT, entry(w.m, BemPos::L),
                        entry(w.m, BemPos::M), entry(w.m, BemPos::R), w.rows.bars);
    w.S = Fmt2dec(w.span);
    webBars(w, false, false);
    spacerBars(w);
}

} // namespace calc
