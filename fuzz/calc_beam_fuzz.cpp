// The beam and ground-beam bar rows over stored counts and spacings (the input's lines: the
// stirrup diameter and spacing, the web-bar count, the spacer spacing, the main-bar counts of the
// beam beyond each end as its mark holds them, a mixed second diameter when the fifth line is not
// empty): every count cell reads on the sheet (the formula evaluator the sheet writer uses) as the
// rows of the numbers the calculation counted, and none holds a text the sheet would read
// otherwise.
#include "fuzz_count_cell.h"
#include "fuzz_job.h"

#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/rebar/beam_main_bars.h"
#include "shared/model/rebar/beam_pass_counts.h"
#include "shared/model/rebar/stirrups.h"
#include "shared/model/rebar/web_bars.h"

#include <vector>

namespace {

using namespace qrt95;

QStringList counts(const BarRows& rows)
{
    QStringList out;
    for (int r = 1; r <= rows.Rows; ++r)
        out << rows.Count(r).text();
    return out;
}

void expectSame(const char* what, const QString& field, const QStringList& written, const QStringList& counted)
{
    if (written.size() != counted.size())
        fuzzjob::countFails(what, field, written.join(QLatin1Char('|')), counted.join(QLatin1Char('|')));
    for (qsizetype k = 0; k < written.size(); ++k)
        if (!fuzzjob::readsAsFormula(written[k], counted[k]))
            fuzzjob::countFails(what, field, written[k], counted[k]);
}

// The stirrup rows of a plain and of a haunched beam, one entry in every zone.
QStringList stirrups(const QString& dia, const QString& pitch)
{
    const StirrupEntry e{QStringLiteral("2"), dia, pitch};
    BarRows rows;
    Stirrup_Text("0.30", "0.65", QStringLiteral("6.00"), e, e, e, rows);
    Stirrup_Haunch_Text(QStringLiteral("0.30"), QStringLiteral("0.80"), QStringLiteral("1.00"), QStringLiteral("0.30"),
                        QStringLiteral("0.65"), QStringLiteral("4.00"), QStringLiteral("0.30"), QStringLiteral("0.80"),
                        QStringLiteral("1.00"), e, e, e, rows);
    return counts(rows);
}

QStringList webRows(const QString& webCount, const QString& pitch)
{
    BarRows rows;
    BeamBar_Web_Text("5.40", CalcField_CountAsEntered(webCount), QStringLiteral("13"), rows);
    Spacer_Bar_Text(QStringLiteral("0.25"), "5.40", CalcField_CountAsEntered(webCount), QStringLiteral("10"),
                    CalcField_SpacingAsEntered(pitch), rows);
    return counts(rows);
}

// A beam of n main bars whose ends pass the counts the beams beyond hold.
QStringList passRows(int16_t n, const SheetCount& start, const SheetCount& end)
{
    BarRows rows;
    BarRow_Append(rows, QStringLiteral("上主筋"), StrByteWidth(QStringLiteral("上主筋")), QStringLiteral("25"));
    BeamEndTerms e{"0.60/2", "0.50/2", start, end, "40d", "40d"};
    BeamBar_Pass_Rows(n, QStringLiteral("25"), QString(), QStringLiteral("A"), e, 6.0f, "6.00",
                      QStringLiteral("上主筋"), StrByteWidth(QStringLiteral("上主筋")), rows);
    QStringList out = counts(rows);
    out << e.rA.text() << e.rB.text();   // what is left to pass on, which the next rows write
    return out;
}

QString spacing(const QString& field) { return PlainText(fuzzjob::spacingCounted(field)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<QString> f = fuzzjob::fieldsOf(data, size, 7);
    const FormulaQuietScope quiet;
    const QString dia = f[0].isEmpty() ? QStringLiteral("10") : QStringLiteral("10+13");

    expectSame("ｽﾀﾗｯﾌﾟ", f[1], stirrups(dia, f[1]), stirrups(dia, spacing(f[1])));
    expectSame("腹筋･巾止め筋", f[2] + QLatin1Char(' ') + f[3], webRows(f[2], f[3]),
               webRows(fuzzjob::countText(CalcField_Count(f[2])), spacing(f[3])));

    // the counts of the beams beyond, as the mark index holds them for one diameter and for a pair
    const BarPosTexts one{f[4], f[5], f[4], f[5], f[4], f[5]};
    MixedSplit split;
    MainBars_MixedSplit(f[6].isEmpty() ? BarPosTexts{QStringLiteral("25"), {}, {}, {}, {}, {}}
                                       : BarPosTexts{QStringLiteral("25D19"), {}, {}, {}, {}, {}},
                        f[6].isEmpty() ? one : BarPosTexts{QStringLiteral("2+") + f[4], f[5], f[4], f[5], f[4], f[5]}, split);
    const BarPosCounts& held = split.diaCount > 1 ? split.second : split.first;
    for (const SheetCount& c : held) {
        const QString& h = c.text();
        if (!fuzzjob::readsAsCount(h, CalcField_Count(h)) || CalcField_Count(h) != CalcField_Count(CalcField_CountAsEntered(h).text()))
            fuzzjob::countFails("通し筋", f[4] + QLatin1Char(' ') + f[5], h, PlainText(CalcField_Count(h)));
    }
    const auto counted = [](const SheetCount& c) { return SheetCount::Counted(CalcField_Count(c.text()), fuzzjob::countText); };
    for (const int16_t n : {int16_t(1), int16_t(4), int16_t(9)})
        expectSame("通し筋", f[4] + QLatin1Char(' ') + f[5], passRows(n, held[0], held[1]),
                   passRows(n, counted(held[0]), counted(held[1])));
    return 0;
}
