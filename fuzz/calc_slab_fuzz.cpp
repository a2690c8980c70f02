// The slab calculation's own bar rows over stored counts and spacings (the input's lines: a void
// slab's name and its stirrup spacing, the cantilever end bars' diameters and counts from the job
// settings, a ground beam's receiving bars and reinforcing stirrups): every count cell reads on
// the sheet (the formula evaluator the sheet writer uses) as the calculation counted it, each
// spacing as the number the calculation read, each cantilever end bar's diameter as the one
// reading of its field gave it (a row for each, where the end has a count); and the rows of every reinforcement type of the
// slab builders (the slab, ground-slab and mat-slab calculations') at a stored spacing (the
// eleventh line; the twelfth picks the type and its diameters) read as at the spacing counted.
#include "fuzz_count_cell.h"
#include "fuzz_job.h"

#include "calc/family/calc_fields.h"
#include "calc/slabcalc/slab_gb_joint.h"
#include "calc/slabcalc/slab_rebar.h"
#include "calc/slabcalc/slab_rows.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/rebar/slab_bars.h"
#include "shared/model/slablist/slb_names.h"

namespace {

using namespace qrt95;
using calc::SlabRows;

// Every count cell but the stirrups' (a run at a spacing) reads as the calculation counts its own text,
// within a count cell's four digits.
void checkCounts(const SlabRows& rows, const char* what)
{
    for (int k = 1; k <= rows.count(SlabRows::Bars); ++k) {
        const QString& cell = rows.at(k, calc::kSlabBarCount);
        const bool spacing = rows.at(k, calc::kSlabBarName).contains(QStringLiteral("Strp"));
        if (!spacing && !fuzzjob::readsAsCount(cell, CalcField_Count(cell)))
            fuzzjob::countFails(what, QString(), cell, PlainText(CalcField_Count(cell)));
    }
}

void checkFirst(const SlabRows& rows, const char* what, const QString& field, double counted)
{
    if (rows.count(SlabRows::Bars) > 0 && !fuzzjob::readsAsCount(rows.at(1, calc::kSlabBarCount), counted))
        fuzzjob::countFails(what, field, rows.at(1, calc::kSlabBarCount), PlainText(counted));
}

// The count cells of one reinforcement type's rows at the spacing in every entry.
QStringList typeCounts(void (*build)(const SlabBarHead&, BarRows&), const QString& type, const QString& dias,
                       const QString& spacing)
{
    SlabBarHead h;
    h.TanChoSw = QStringLiteral("短");
    h.ChoHen = "6.00";
    h.TanHen = "3.60";
    h.BuiMei = QStringLiteral("ｽﾗﾌﾞ・S1");
    h.SlabAtu = "0.150";
    h.HaikinType = type;
    h.Kei.fill(dias);
    h.Kan.fill(spacing);
    BarRows rows{kSlabBarRows};
    build(h, rows);
    QStringList out;
    for (int r = 1; r <= rows.Rows; ++r)
        out << rows.Count(r).text();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<QString> f = fuzzjob::fieldsOf(data, size, 12);
    const FormulaQuietScope quiet;

    // a void slab's stirrups: one over the cushions ("+" names) or a run of each tube ("-")
    {
        SlbListRec mark;
        mark.SlbName = f[0] + QStringLiteral("T1K10A") + f[1];
        mark.SlbAtu = QStringLiteral("250");
        SlabRows rows;
        calc::SlabRebar_VoidStirrups(f[0], mark, "0.250", rows);
        const double spacing = fuzzjob::spacingCounted(SlbName_Split(mark.SlbName).StrpKan);
        for (int k = 1; k <= rows.count(SlabRows::Bars); ++k) {
            const QString& cell = rows.at(k, calc::kSlabBarCount);
            const qsizetype over = cell.lastIndexOf(QLatin1Char('/'));
            if (!f[0].contains(QLatin1Char('+')) || over < 0)
                continue;
            const QString counted = cell.left(over + 1) + PlainText(spacing) + QLatin1Char(')');
            if (!fuzzjob::readsAsFormula(cell, counted))
                fuzzjob::countFails("ボイドStrp", SlbName_Split(mark.SlbName).StrpKan, cell, counted);
        }
    }

    // the cantilever end bars of the job settings
    {
        calc::CalcOutline o;
        o.span1Text = "4.50";
        o.span2Text = "6.00";
        JobSettings s;
        s.cSlabBotKei = f[2];
        s.cSlabBotHon = f[3];
        s.cSlabTopKei = f[4];
        s.cSlabTopHon = f[5];
        SlabRows rows;
        calc::SlabRebar_CantileverBars(QStringLiteral("CS1"), o, "40", s, rows);
        checkCounts(rows, "庇補強筋");
        // each end's rows write the diameters of the one reading of its field, in order, and a
        // field it gives no bar writes none
        const BarDias bot = BarDias_Read(s.cSlabBotKei, BarDiaField::Pair), top = BarDias_Read(s.cSlabTopKei, BarDiaField::Pair);
        const QString botName = QStringLiteral("庇元端補強筋"), topName = QStringLiteral("庇先端補強筋");
        int rowOf[2] = {0, 0};
        for (int k = 1; k <= rows.count(SlabRows::Bars); ++k) {
            const bool tip = rows.at(k, calc::kSlabBarName).endsWith(topName);
            if (!tip && !rows.at(k, calc::kSlabBarName).endsWith(botName))
                continue;
            const BarDias& dias = tip ? top : bot;
            const int i = rowOf[tip]++;
            if (i >= dias.count || rows.at(k, calc::kSlabBarDia) != dias.text(i))
                fuzzjob::countFails("庇補強筋径", tip ? s.cSlabTopKei : s.cSlabBotKei, rows.at(k, calc::kSlabBarDia),
                                    i < dias.count ? dias.text(i) : QString());
        }
        // and an end of bars and a count writes a row for each diameter
        const QString* hon[2] = {&s.cSlabBotHon, &s.cSlabTopHon};
        for (int e = 0; e < 2; ++e) {
            const BarDias& dias = e ? top : bot;
            const int expected = CalcField_Count(*hon[e]) > 0 ? dias.count : 0;
            if (rowOf[e] != expected)
                fuzzjob::countFails("庇補強筋行", e ? s.cSlabTopKei : s.cSlabBotKei, QString::number(rowOf[e]),
                                    QString::number(expected));
        }
        if (bot.count == 1 && CalcField_Count(s.cSlabBotHon) > 0)
            checkFirst(rows, "庇元端補強筋", s.cSlabBotHon, CalcField_Count(s.cSlabBotHon));
    }

    // a ground beam's joint bars: receiving main bars, then stirrups at their spacing
    {
        const calc::SlabBeamStrip strip{QStringLiteral("FG1"), {0, 200, 0, 6000, 200}, {0, -200, 0, 6000, -200}};
        BeamMarkRecord m;
        m.MarkName = QStringLiteral("FG1");
        m.PlanWidth = QStringLiteral("400");
        m.RkSkHon = f[6];
        m.RkSkKei = f[7];
        m.RkStrpKei = f[8];
        m.RkStrpKan = f[9];
        m.RkStrpAnkL = QStringLiteral("L2");
        SlabRows rows;
        calc::SlabJoint_BarRows(strip, m, 0.85f, 0.15f, "40", rows);
        checkCounts(rows, "打継補強主筋");
        // the main bars come first where the one reading of their diameter gives a bar
        if (!ListField_BarDias(BemList_ValueFields(), m, m.RkSkKei).none() && CalcField_Count(m.RkSkHon) > 0)
            checkFirst(rows, "打継補強主筋", m.RkSkHon, CalcField_Count(m.RkSkHon));
        const double spacing = fuzzjob::spacingCounted(m.RkStrpKan) * (m.RkStrpKei.contains(QLatin1Char('+')) ? 2 : 1);
        for (int k = 1; k <= rows.count(SlabRows::Bars); ++k) {
            const QString& cell = rows.at(k, calc::kSlabBarCount);
            const qsizetype at = cell.indexOf(QLatin1Char('@'));
            if (!rows.at(k, calc::kSlabBarName).startsWith(QStringLiteral("補強Strp筋")) || at < 0)
                continue;
            const QString counted = cell.left(at + 1) + PlainText(spacing) + QStringLiteral("+1");
            if (!fuzzjob::readsAsFormula(cell, counted))
                fuzzjob::countFails("補強Strp筋", m.RkStrpKan, cell, counted);
        }
    }
    // every reinforcement type of the slab builders
    {
        using Builder = void (*)(const SlabBarHead&, BarRows&);
        static const std::pair<const char*, Builder> types[] = {
            {"A形配筋", SlabBar_AB_Text}, {"C形配筋", SlabBar_C_Text},   {"Sb形配筋", SlabBar_Sb_Text},
            {"NF形配筋", SlabBar_NF_Text}, {"Sa形配筋", SlabBar_Sa_Text}, {"D形配筋", SlabBar_DF_Text},
            {"vD形配筋", SlabBar_vD_Text}, {"E形配筋", SlabBar_E_Text},   {"vF形配筋", SlabBar_vF_Text},
            {"vB形配筋", SlabBar_vB_Text}};
        const uint32_t pick = f[11].isEmpty() ? 0 : f[11].at(0).unicode();
        const auto& [type, build] = types[pick % std::size(types)];
        const QString dias = pick / std::size(types) % 2 ? QStringLiteral("10+13") : QStringLiteral("13");
        const QStringList written = typeCounts(build, QString::fromUtf8(type), dias, f[10]);
        const QStringList counted = typeCounts(build, QString::fromUtf8(type), dias, PlainText(fuzzjob::spacingCounted(f[10])));
        if (written.size() != counted.size())
            fuzzjob::countFails(type, f[10], written.join(QLatin1Char('|')), counted.join(QLatin1Char('|')));
        for (qsizetype k = 0; k < written.size(); ++k)
            if (!fuzzjob::readsAsFormula(written[k], counted[k]))
                fuzzjob::countFails(type, f[10], written[k], counted[k]);
    }
    return 0;
}
