// Concrete and formwork rows worked by hand, through the whole floor calculation and the
// sheet file it writes.
#include "calc/colcalc/column_run.h"

#include "colcalc/colcalc_fixture.h"

using namespace calc;
using namespace colcalctest;

namespace {

class ColumnSheetRows : public ColumnJob {};

double cur(const vb::Currency& c) { return c.toDouble(); }

} // namespace

TEST_F(ColumnSheetRows, ConcreteAndFormworkRowsOfOrdinaryAndRoundColumns)
{
    struct Case {
        const char* label;
        ColumnSpec column;
        const char* concrete;
        double concreteValue;
        const char* formwork;
        double plane, curved;
    } cases[] = {
        {"600 x 800", {"C1", 0, 0, 600, 800}, "(0.60*0.80)*(3.50)", 1.68, "周長= 2.80*(3.50)", 9.80, 0},
        {"round 300", {"R1", 0, 0, 600, 600, 1}, "面積= 0.28*(3.50)", 0.98, "(0.30*2*3.14)*(3.50)B", 0, 6.59},
        {"height from the name", {"C2H3250", 0, 0, 600, 800}, "(0.60*0.80)*(3.25)", 1.56, "周長= 2.80*(3.25)",
         9.10, 0},
        // a perimeter text of exactly 12 byte columns stays a formula
        {"round 10 m", {"R2", 0, 0, 20000, 20000, 1}, "面積= 314.00*(3.50)", 1099.00, "(10.00*2*3.14)*(3.50)B", 0,
         219.80},
        {"merged name", {"C1+C2", 0, 0, 500, 500}, "(0.50*0.50)*(3.50)", 0.88, "周長= 2.00*(3.50)", 7.00, 0},
    };
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
    for (const Case& c : cases) {
        writeColumns(1, {c.column});
        ASSERT_TRUE(ColumnCalc_Run().completed) << c.label;
        const QVector<qrt95::SheetRow> rows = sheet(1);
        ASSERT_EQ(rows.size(), 1) << c.label;
        const qrt95::SheetRow& r = rows[0];
        EXPECT_EQ(r.C_ConcSiki, c.concrete) << c.label;
        EXPECT_DOUBLE_EQ(cur(r.C_ConcVol), c.concreteValue) << c.label;
        EXPECT_EQ(r.C_KataSiki, c.formwork) << c.label;
        EXPECT_DOUBLE_EQ(cur(r.C_HeimenKata), c.plane) << c.label;
        EXPECT_DOUBLE_EQ(cur(r.C_KyokumenKata), c.curved) << c.label;
    }
    const QString title = sheet(1)[0].C_MeiSyo;
    EXPECT_TRUE(title.startsWith(QStringLiteral("図001】壁柱")) && title.endsWith(QStringLiteral(" (C1)"))) << title.toStdString();

    // All on one floor, each its own type: the same texts each.
    QList<ColumnSpec> all;
    for (const Case& c : cases) {
        all << c.column;
        all.back().x = 30000.0 * double(all.size());
    }
    writeColumns(1, all);
    ASSERT_TRUE(ColumnCalc_Run().completed);
    const QVector<qrt95::SheetRow> rows = sheet(1);
    ASSERT_EQ(rows.size(), qsizetype(std::size(cases)));
    for (size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(rows[qsizetype(k)].C_ConcSiki, cases[k].concrete) << cases[k].label;
        EXPECT_EQ(rows[qsizetype(k)].C_KataSiki, cases[k].formwork) << cases[k].label;
    }
}

TEST_F(ColumnSheetRows, HeightsFromSlabsAndBeamsEnterTheFormulas)
{
    // A level area 150 below the floor under the column, a slab 100 higher above it and the
    // beam G1 (700 deep) over it on the floor above.
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
    writeColumns(1, {{"C1", 0, 0, 600, 800}});
    writeAreas(1, {{"水平", "-150", -5000, -5000, 5000, 5000}});
    writeAreas(2, {{"水平", "100", -5000, -5000, 5000, 5000}});
    writeBeams(2, {{"G1", -5000, 0, 5000, 0, 600}});
    writeBeamList(2, {{"G1", "0", "700"}});
    ASSERT_TRUE(ColumnCalc_Run().completed);
    const qrt95::SheetRow r = sheet(1).at(0);
    EXPECT_EQ(r.C_ConcSiki, "(0.60*0.80)*(3.50+0.15+0.10-0.70)");
    EXPECT_DOUBLE_EQ(cur(r.C_ConcVol), 1.46);
    EXPECT_EQ(r.C_KataSiki, "周長= 2.80*(3.50+0.15+0.10-0.70)");
    EXPECT_DOUBLE_EQ(cur(r.C_HeimenKata), 8.54);
}

TEST_F(ColumnSheetRows, PolygonWithoutAFormulaUsesItsValues)
{
    // A five-edged outline: no area formula, both texts from the values (the perimeter as
    // the sum of the edges' rounded lengths).
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
    write("TogoCLUM01.d8e", {"1", "\"C5\",0,0,0,0,0,0,0", "5", "2,0,0,0,600,0", "2,600,0,0,600,400",
                             "2,600,400,0,300,700", "2,300,700,0,0,400", "2,0,400,0,0,0"});
    ASSERT_TRUE(ColumnCalc_Run().completed);
    const qrt95::SheetRow r = sheet(1).at(0);
    EXPECT_EQ(r.C_ConcSiki, "面積= 0.33*(3.50)");
    EXPECT_EQ(r.C_KataSiki, "周長= 2.24*(3.50)");
}
