// The beam-wall pairs of the slab calculation as types of the wall sheet, and the wall
// drawing-number file of the floor's types.
#include "wall_openings_fixture.h"

#include "calc/wallcalc/wall_beam_deduct.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/calc_sheet.h"

namespace walltest {
namespace {

using namespace calc;
using qrt95::BemWallPair;
using qrt95::CalcRowGroups;

// A wall of one row named `name` added at its midpoint as element `no`.
void addWall(CalcRowGroups& groups, const QString& name, int16_t no, double x, double y)
{
    qrt95::CalcRow row;
    row.col(1) = name;
    row.col(2) = q("5.40*2.80*0.180");
    double px = x, py = y;
    ASSERT_TRUE(qrt95::BarRows_GroupSame({row}, no, px, py, groups));
}

TEST(WallBeamDeduct, IdenticalPairsOneTypeEachInOrderOfFirstAppearance)
{
    const BemWallPair a{q("      2階･G1部埋壁差引"), q("-1*(5.40*0.60)*2")};
    const BemWallPair b{q("      2階･G2部埋壁差引"), q("-1*(3.00*0.70)")};
    CalcRowGroups groups(qrt95::kWallGroups);
    addWall(groups, q("壁・(t=180)"), 1, 2700, 0);
    ASSERT_TRUE(WallBeamDeduct_Add({a, b, a}, groups));
    ASSERT_EQ(groups.typeCount(), 3);
    const struct {
        BemWallPair pair;
        int places;
    } expected[] = {{a, 2}, {b, 1}};
    for (int t = 0; t < 2; ++t) {
        const qrt95::CalcRowType& type = groups.types[t + 1];
        ASSERT_EQ(type.rows.size(), 1);
        EXPECT_EQ(type.rows[0].col(1), expected[t].pair.name);
        EXPECT_EQ(type.rows[0].col(2), QString());
        EXPECT_EQ(type.rows[0].col(3), expected[t].pair.formula);
        for (int k = 4; k <= qrt95::kCalcColumns; ++k)
            EXPECT_EQ(type.rows[0].col(k), QString());
        ASSERT_EQ(type.places.size(), expected[t].places);
        for (const qrt95::CalcPlace& p : type.places)
            EXPECT_EQ(p.elementNo, 0);
    }
    // the sheet gives the deduction with its count and value
    const QVector<qrt95::SheetRow> sheet = qrt95::CalcSheet_Rows(1, groups);
    ASSERT_EQ(sheet.size(), 3);
    EXPECT_EQ(sheet[1].C_KataKasyo, 2);
    EXPECT_DOUBLE_EQ(sheet[1].C_KataTi.toDouble(), -6.48);

    // a pair counted more often than a type holds places goes on in a further type
    CalcRowGroups small({2, 32, 3});
    ASSERT_TRUE(WallBeamDeduct_Add({a, a, a, a}, small));
    ASSERT_EQ(small.typeCount(), 2);
    EXPECT_EQ(small.types[0].places.size(), 3);
    EXPECT_EQ(small.types[1].places.size(), 1);
    // and what the table cannot hold leaves it as it was
    EXPECT_FALSE(WallBeamDeduct_Add({b}, small));
    EXPECT_EQ(small.typeCount(), 2);
}

TEST_F(WallJob, DrawingNumbersOfWallTypesAndDeductionsWithoutPosition)
{
    CalcRowGroups groups(qrt95::kWallGroups);
    for (int16_t k = 1; k <= 4; ++k)
        addWall(groups, q("壁・(t=180)"), k, 1000.0 * k, 500);
    addWall(groups, q("壁・(t=150)"), 5, 2500, 7000.5);
    ASSERT_TRUE(qrt95::BemWallPairFile_WritePath({1, {{q("      1階･G1部埋壁差引"), q("-1*(5.40*0.60)*2")}}}));
    bool whole = false;
    const qrt95::BemWallPairFileRec pairs = qrt95::BemWallPairFile_Read(1, &whole);
    ASSERT_FALSE(WallBeamDeduct_Apply(pairs, whole, groups, q("壁計算")));
    const int types = groups.typeCount();
    addWall(groups, q("AW1▲t=0180"), 0, 0, 0);   // an opening after them is not listed

    CalcFloorOutput out;
    out.drawingNumbers.append(WallDrawingNumbers(1, groups, types));
    ASSERT_FALSE(CalcOutput_Write(out, q("壁計算")));
    EXPECT_EQ(read(q("WallZuNb01.d8e")),
              q("3\r\n4\r\n1,1000,500\r\n2,2000,500\r\n3,3000,500\r\n4,4000,500\r\n1\r\n5,2500,7000.5\r\n1\r\n0,,\r\n"));
    // the drawing print reads the place without position as 0, 0
    const std::vector<qrt95::ZuNbType> back = qrt95::ZuNbFile_ReadPath(qrt95::JobFilePath(q("WallZuNb01.d8e")));
    ASSERT_EQ(back.size(), 3u);
    ASSERT_EQ(back[2].size(), 1u);
    EXPECT_EQ(back[2][0].ZuNbNo, 0);
    EXPECT_EQ(back[2][0].ZuNbX, 0);
    EXPECT_EQ(back[2][0].ZuNbY, 0);

    // a floor without walls and without deductions
    CalcRowGroups none(qrt95::kWallGroups);
    ASSERT_FALSE(WallBeamDeduct_Apply(qrt95::BemWallPairFile_Read(2, &whole), whole, none, q("壁計算")));
    EXPECT_TRUE(whole);
    CalcFloorOutput empty;
    empty.drawingNumbers.append(WallDrawingNumbers(2, none, none.typeCount()));
    ASSERT_FALSE(CalcOutput_Write(empty, q("壁計算")));
    EXPECT_EQ(read(q("WallZuNb02.d8e")), q("0\r\n"));
}

TEST_F(WallJob, DamagedBeamWallPairsStopTheFloorNamingTheFile)
{
    write(q("BemWallMyns03.d8e"), QStringList{"2", "\"a\",\"-1*1.00\""});
    CalcRowGroups groups(qrt95::kWallGroups);
    bool whole = true;
    const qrt95::BemWallPairFileRec pairs = qrt95::BemWallPairFile_Read(3, &whole);
    const std::optional<CalcFailure> f = WallBeamDeduct_Apply(pairs, whole, groups, q("壁計算"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->file, q("BemWallMyns03.d8e"));
    EXPECT_TRUE(f->text.contains(q("BemWallMyns03.d8e")));
    EXPECT_EQ(groups.typeCount(), 0);
}

} // namespace
} // namespace walltest
