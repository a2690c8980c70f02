// Heights, rows and sums of the semi-frame estimate sheet on small floors, and the type order.
#include "semiframe/model/vez_doors.h"
#include "semiframe/model/vez_quantities.h"
#include "semiframe/model/vez_types.h"

#include <gtest/gtest.h>
#include "support/want_texts.h"

using namespace qrt95;

namespace vez_quantities_test {

LineArc line(float x1, float y1, float x2, float y2) { return LineArc{x1, y1, 0, x2, y2}; }

std::vector<LineArc> square(float x1, float y1, float x2, float y2)
{
    return {line(x1, y1, x2, y1), line(x2, y1, x2, y2), line(x2, y2, x1, y2), line(x1, y2, x1, y1)};
}

AreaRec levelArea(const QString& level, const QString& kind = want::kAreaLevel)
{
    AreaRec a;
    a.AreaKind = kind;
    a.AreaName = level;
    a.AreaX = 3000;
    a.AreaY = 1000;
    a.AreaHen = square(-1000, -1000, 9000, 3000);
    return a;
}

// A sloped area whose level stays at `level` over the floor.
AreaRec flatSlope(float level)
{
    AreaRec a = levelArea("0", want::kAreaSloped);
    a.Height = level;
    a.Gradient = 0;
    a.Spacing = 0;
    a.setLine1(-1000, 3000, 9000, 3000);
    a.setLine2(3000, 3000, 3000, -1000);
    return a;
}

BeamRec beamAlong(const QString& name, float y, int16_t width)
{
    BeamRec b;
    b.BemName = name;
    b.BemHaba = width;
    b.Sin = line(0, y, 8000, y);
    b.A = line(0, y + width / 2, 8000, y + width / 2);
    b.B = line(0, y - width / 2, 8000, y - width / 2);
    return b;
}

WallRec rcWallAlong(const QString& name, float y)
{
    WallRec w;
    w.WallAtu = 150;
    w.WallZokusei = name;
    w.Sin = line(0, y, 8000, y);
    w.L1 = line(0, y + 75, 8000, y + 75);
    w.L2 = line(0, y - 75, 8000, y - 75);
    return w;
}

VezWallRec wall(const QString& kind, float x1, float y1, float x2, float y2, int16_t thick = 100)
{
    VezWallRec w;
    w.Thick = thick;
    w.KindText = kind;
    w.Cen = line(x1, y1, x2, y2);
    w.Face1 = line(x1, y1 + thick / 2, x2, y2 + thick / 2);
    w.Face2 = line(x1, y1 - thick / 2, x2, y2 - thick / 2);
    return w;
}

// Floor 2 of a job of three floors, storey height 3500, one CB100 wall 5400 mm long.
VezPlanFloor floorWithWall(const QString& kind = "CB100")
{
    VezPlanFloor f;
    f.floor = 2;
    f.kaiSu = 3;
    f.kaiHeight = "3500";
    f.walls.push_back(wall(kind, 1000, 1000, 6400, 1000));
    return f;
}

void addBeam(VezPlanFloor& f, const QString& name, const char* depth)
{
    f.upperBeams.push_back(beamAlong(name, 1000, 400));
    BeamMarkRecord m;
    m.MarkName = "G1";
    m.Mheigt = depth;
    f.upperBeamList.push_back(m);
}

void addSlab(VezPlanFloor& f, const QString& name, const QString& listName, const char* thick)
{
    SlabRec s;
    s.SlabName = name;
    for (const LineArc& e : square(-1000, -1000, 9000, 3000))
        s.SlabEdges.push_back(SlabEdgeRec{"", 0, 0, e});
    f.upperSlabs.push_back(s);
    SlbListRec m;
    m.SlbName = listName;
    m.SlbAtu = thick;
    f.slabList.push_back(m);
}

VezDoorRec door(const char* kg, const char* nb, const char* tp, std::initializer_list<const char*> sizes,
                float x = 3000, float y = 1000)
{
    VezDoorRec d;
    d.Drmx = x;
    d.Drmy = y;
    d.jDkg = kg;
    d.jDnb = nb;
    d.jDtp = tp;
    QString* s[] = {&d.SnpA, &d.SnpB, &d.SnpC, &d.SnpD, &d.SnpE, &d.SnpF};
    int i = 0;
    for (const char* v : sizes)
        *s[i++] = v;
    return d;
}


TEST(VezQuantities, WallHeightsFromTheLookUps)
{
    struct Case {
        const char* label;
        std::function<void(VezPlanFloor&)> setUp;
        const char* kind;
        const char* formula;
        const char* area;
    };
    const Case cases[] = {
        {"nothing found", [](VezPlanFloor&) {}, "CB100", "5.40*3.50", "18.90"},
        {"beam 600 over it", [](VezPlanFloor& f) { addBeam(f, "G1", "600"); }, "CB100", "5.40*(3.50-0.60)", "15.66"},
        {"slab 150, upper level area +200",
         [](VezPlanFloor& f) {
             addSlab(f, "S1*2", "S1", "150");
             f.upperAreas.push_back(levelArea("+200"));
         },
         "CB100", "5.40*(3.50-0.15+0.20)", "19.17"},
        {"beam 600, low RC wall W15H1200",
         [](VezPlanFloor& f) {
             addBeam(f, "G1", "600");
             f.rcWalls.push_back(rcWallAlong("W15H1200", 1000));
         },
         "CB100", "5.40*(-1.20+3.50-0.60)", "9.18"},
        {"typed height", [](VezPlanFloor& f) { addBeam(f, "G1", "600"); }, "CB100H2400", "5.40*(2.40)", "12.96"},
        {"typed height, low RC wall",
         [](VezPlanFloor& f) { f.rcWalls.push_back(rcWallAlong("W15H1200", 1000)); }, "CB100H2400",
         "5.40*(2.40-1.20)", "6.48"},
        {"beam and slab: the beam only",
         [](VezPlanFloor& f) {
             addBeam(f, "G1", "600");
             addSlab(f, "S1", "S1", "150");
         },
         "CB100", "5.40*(3.50-0.60)", "15.66"},
        {"beam not in the list: the slab",
         [](VezPlanFloor& f) {
             addBeam(f, "G9", "600");
             addSlab(f, "S1", "S1", "150");
         },
         "CB100", "5.40*(3.50-0.15)", "18.09"},
        {"void slab by the list's key",
         [](VezPlanFloor& f) { addSlab(f, "VS1@300", "VS1@300T1K10A200", "250"); }, "CB100", "5.40*(3.50-0.25)",
         "17.55"},
        {"stairs passed over, a later level area counts",
         [](VezPlanFloor& f) {
             f.upperAreas.push_back(levelArea("K1", want::kAreaStairs));
             f.upperAreas.push_back(levelArea("-150"));
         },
         "CB100", "5.40*(3.50-0.15)", "18.09"},
        {"upper area below with a slab",
         [](VezPlanFloor& f) {
             addSlab(f, "S1", "S1", "150");
             f.upperAreas.push_back(levelArea("-100"));
         },
         "CB100", "5.40*(3.50-0.15-0.10)", "17.55"},
        {"RC wall without H", [](VezPlanFloor& f) { f.rcWalls.push_back(rcWallAlong("W15", 1000)); }, "CB100",
         "5.40*3.50", "18.90"},
        // One rule for the own level: a raised floor shortens the wall, a lowered one lengthens it.
        {"own level +200", [](VezPlanFloor& f) { f.areas.push_back(levelArea("+200")); }, "CB100",
         "5.40*(-0.20+3.50)", "17.82"},
        {"own level -100", [](VezPlanFloor& f) { f.areas.push_back(levelArea("-100")); }, "CB100",
         "5.40*(0.10+3.50)", "19.44"},
        {"own slope at +200", [](VezPlanFloor& f) { f.areas.push_back(flatSlope(200)); }, "CB100",
         "5.40*(-0.20+3.50)", "17.82"},
        {"own slope at -100", [](VezPlanFloor& f) { f.areas.push_back(flatSlope(-100)); }, "CB100",
         "5.40*(0.10+3.50)", "19.44"},
        {"own level -100, low RC wall, typed",
         [](VezPlanFloor& f) {
             f.areas.push_back(levelArea("-100"));
             f.rcWalls.push_back(rcWallAlong("W15H1200", 1000));
         },
         "CB100H2400", "5.40*(2.40-1.20)", "6.48"},
        {"own level +200 and low RC wall",
         [](VezPlanFloor& f) {
             f.areas.push_back(levelArea("+200"));
             f.rcWalls.push_back(rcWallAlong("W15H1200", 1000));
         },
         "CB100", "5.40*(-0.20-1.20+3.50)", "11.34"},
    };
    for (const Case& c : cases) {
        VezPlanFloor f = floorWithWall(c.kind);
        c.setUp(f);
        const VezQuantities q = VezWall_Quantities(f);
        ASSERT_EQ(q.sheet.rows.size(), 1u) << c.label;
        EXPECT_EQ(q.sheet.rows[0].VezSheetFormula, c.formula) << c.label;
        EXPECT_EQ(q.sheet.rows[0].VezSheetArea, c.area) << c.label;
        EXPECT_EQ(q.sheet.rows[0].VezSheetName, "[図番1]CB100") << c.label;
        EXPECT_TRUE(q.badFormulas.isEmpty()) << c.label;
        // The height the opening entry tests against is the one the row reckons with.
        EXPECT_NEAR(VezWall_Height(f, 1) * 5.40, q.sheet.rows[0].VezSheetArea.toDouble(), 0.006) << c.label;
    }
    EXPECT_EQ(VezWall_Height(floorWithWall(), 2), 0) << "no such wall";
}

TEST(VezQuantities, LookUpsThatTakeNothing)
{
    // On the roof level the upper area counts for nothing.
    VezPlanFloor roof = floorWithWall();
    roof.floor = 4;
    roof.upperAreas.push_back(levelArea("+200"));
    EXPECT_EQ(VezWall_UpperAreaLevel(roof, roof.walls[0].Cen), 0);

    // A wall crossing a beam at an angle, one end outside it, takes no depth.
    VezPlanFloor f = floorWithWall();
    addBeam(f, "G1", "600");
    EXPECT_FLOAT_EQ(VezWall_BeamDepth(f, f.walls[0].Cen), 0.6f);
    EXPECT_EQ(VezWall_BeamDepth(f, line(2500, -500, 3500, 2500)), 0);
    // A low RC wall across the wall gives no height.
    f.rcWalls.push_back(rcWallAlong("W15H1200", 1000));
    EXPECT_FLOAT_EQ(VezWall_RcWallH(f, f.walls[0].Cen), 1.2f);
    EXPECT_EQ(VezWall_RcWallH(f, line(3700, 0, 3700, 2000)), 0);
}

TEST(VezQuantities, OpeningRowsByShape)
{
    struct Case {
        const char* tp;
        std::initializer_list<const char*> sizes;
        const char* formula;
        const char* area;
        const char* lintelFormula;
        const char* lintel;
    };
    const Case cases[] = {
        {"1", {"1.8", "2"}, "▲1.80*2.00", "-3.60", "1.80", "1.80"},
        {"2", {"1.8", "2", "0.5", "0.6"}, "▲1.80*2.00-0.50*0.60", "-3.30", "1.80", "1.80"},
        {"3", {"2", "2", "0.5", "0.6", "0.4", "0.3"}, "▲2.00*2.00-0.50*0.60-0.40*0.30", "-3.58", "2.00", "2.00"},
        {"4", {"2", "2", "0.5", "0.8", "0.6"}, "▲2.00*2.00-0.80*0.60", "-3.52", "2.00", "2.00"},
        {"5", {"0.45"}, "▲0.45*0.45*3.14", "-0.64", "0.45*3.14", "1.41"},
        {"6", {"1.2", "0.8", "1"}, "▲(1.20+0.80)*1.00/2", "-1.00", "0.80", "0.80"},
        {"7", {"1.2", "1"}, "▲1.20*1.00/2", "-0.60", "1.20", "1.20"},
        {"8", {"0.5", "1.5"}, "▲0.50*1.50*2+0.50*0.50*3.14/2", "-1.89", "0.50*3.14", "1.57"},
    };
    for (const Case& c : cases) {
        VezPlanFloor f = floorWithWall();
        f.doors.push_back(door("AW", "1", c.tp, c.sizes));
        const VezQuantities q = VezWall_Quantities(f);
        ASSERT_EQ(q.sheet.rows.size(), 2u) << c.tp;
        const VezSheetRowRec& r = q.sheet.rows[1];
        EXPECT_EQ(r.VezSheetName, QString(9, ' ') + "開口差引AW1") << c.tp;
        EXPECT_EQ(r.VezSheetFormula, c.formula) << c.tp;
        EXPECT_EQ(r.VezSheetArea, c.area) << c.tp;
        EXPECT_EQ(r.VezSheetLintelFormula, c.lintelFormula) << c.tp;
        EXPECT_EQ(r.VezSheetLintel, c.lintel) << c.tp;
        EXPECT_EQ(r.VezSheetType, "CB100") << c.tp;
    }
}

// The checks of an opening's sizes (complete, its width along the wall) read each size as its
// formulas count it: a size the formula writes as 0 is no size to the checks either.
TEST(VezQuantities, OpeningSizeChecksReadTheSizesAsTheFormulas)
{
    for (const char* a : {"1.8", "1e3", "1E+308", "1e999", "1,8", "１．８", "&H10", "1D2", "x", "0", "-1"}) {
        SCOPED_TRACE(a);
        VezDoorRec d;
        d.jDtp = QStringLiteral("1");
        d.SnpA = QString::fromUtf8(a);
        d.SnpB = QStringLiteral("2");
        const double counted = VezDoor_Formulas(d).lintel.toDouble();   // shape 1: the lintel is A
        EXPECT_EQ(VezDoor_SizesComplete(d), counted > 0);
        EXPECT_NEAR(VezDoor_WidthAlongWall(d), counted, 0.005);
        EXPECT_EQ(VezDoor_SizeEntry(d.SnpA) != VezSizeEntry::Ignored, counted > 0);
    }
}

TEST(VezQuantities, RowsOrderOpeningsOnceAndBadFormulasListedOnce)
{
    VezPlanFloor f = floorWithWall();
    // A second wall meeting the first at its end (6400, 1000).
    f.walls.push_back(wall("WD30_450", 6400, 1000, 6400, 4000, 100));
    f.walls[1].Face1 = line(6450, 1000, 6450, 4000);
    f.walls[1].Face2 = line(6350, 1000, 6350, 4000);
    f.doors.push_back(door("SD", "1", "1", {"0.9", "2"}, 6400, 1000));   // at the joint
    f.doors.push_back(door("AW", "2", "1", {"5000", "5000"}, 3000, 1000));   // past the evaluator's limit
    f.doors.push_back(door("AW", "3", "1", {"5000", "5000"}, 4000, 1000));
    f.doors.push_back(door("AW", "4", "1", {"1", "1"}, 20000, 20000));   // on no wall
    const VezQuantities q = VezWall_Quantities(f);
    ASSERT_EQ(q.sheet.rows.size(), 5u);
    EXPECT_EQ(q.sheet.rows[0].VezSheetName, "[図番1]CB100");
    EXPECT_TRUE(q.sheet.rows[1].VezSheetName.endsWith("SD1"));
    EXPECT_TRUE(q.sheet.rows[2].VezSheetName.endsWith("AW2"));
    EXPECT_TRUE(q.sheet.rows[3].VezSheetName.endsWith("AW3"));
    EXPECT_EQ(q.sheet.rows[4].VezSheetName, "[図番2]木軸30@450t100");
    EXPECT_EQ(q.sheet.rows[4].VezSheetFormula, "3.00*3.50");
    EXPECT_EQ(q.sheet.rows[2].VezSheetArea, "");
    EXPECT_EQ(q.badFormulas, QStringList{"▲5000.00*5000.00"});

    // Types in sort order with their sums.
    ASSERT_EQ(q.sheet.types.size(), 2u);
    EXPECT_EQ(q.sheet.types[0].TypeName, "CB100");
    EXPECT_FLOAT_EQ(q.sheet.types[0].VezTypeAreaSum, 18.90f - 1.80f);
    EXPECT_FLOAT_EQ(q.sheet.types[0].VezTypeLintelSum, 0.90f + 5000 + 5000);   // their lintels have values
    EXPECT_EQ(q.sheet.types[1].TypeName, "木軸30@450t100");
    EXPECT_FLOAT_EQ(q.sheet.types[1].VezTypeAreaSum, 10.50f);

    // An empty floor: no rows, no types.
    const VezQuantities none = VezWall_Quantities(VezPlanFloor{});
    EXPECT_TRUE(none.sheet.rows.empty());
    EXPECT_TRUE(none.sheet.types.empty());
}

// A wall whose openings take more than its area: the round head of 4.5 m on the wall of 2.40 m
// (12.96 less 19.81) deducts nothing and is named, not one that comes to 0 exactly; where the
// opening's formula is written back, the sheet names the wall, by its edited row only that wall.
TEST(VezQuantities, WallsTakenBelowNothingByTheirOpeningsAreNamed)
{
    VezPlanFloor f = floorWithWall("CB100H2400");
    f.walls.push_back(wall("ALC100", 1000, 3000, 6400, 3000));
    f.walls.push_back(wall("CB100H2000", 1000, 5000, 6400, 5000));
    f.doors.push_back(door("WD", "2", "8", {"2.5", "2"}, 3700, 1000));
    f.doors.push_back(door("AW", "1", "1", {"1", "1"}, 3700, 3000));
    f.doors.push_back(door("AW", "2", "1", {"5.4", "2"}, 3700, 5000));   // 10.80 less 10.80
    VezQuantities q = VezWall_Quantities(f);
    ASSERT_EQ(q.sheet.rows.size(), 6u);
    EXPECT_EQ(q.sheet.rows[0].VezSheetArea, "12.96");
    EXPECT_EQ(q.sheet.rows[1].VezSheetArea, "");
    EXPECT_EQ(q.sheet.rows[1].VezSheetLintel, "7.85") << "the opening's lintel stays";
    EXPECT_EQ(q.sheet.rows[5].VezSheetArea, "-10.80");
    EXPECT_EQ(q.leftOut, (QVector<LeftOutPart>{{2, "[図番1]CB100の開口差引WD2", "差引が数量を超える"}}));
    EXPECT_TRUE(VezSheet_OverDeducted(q.sheet).isEmpty());
    ASSERT_TRUE(VezSheet_FormulaEdit(q.sheet, 2, QStringLiteral("▲") + VezDoor_Formulas(f.doors[0]).area));
    EXPECT_EQ(q.sheet.rows[1].VezSheetArea, "-19.81");
    EXPECT_EQ(VezSheet_OverDeducted(q.sheet), QStringList{"[図番1]CB100"});
    EXPECT_EQ(VezSheet_OverDeducted(q.sheet, 2), QStringList{"[図番1]CB100"}) << "its opening's row";
    EXPECT_TRUE(VezSheet_OverDeducted(q.sheet, 3).isEmpty()) << "another wall's row";
    EXPECT_TRUE(VezSheet_OverDeducted(q.sheet, 6).isEmpty()) << "nothing left is not less than nothing";
    ASSERT_TRUE(VezSheet_FormulaEdit(q.sheet, 1, "5.40*4.00"));
    EXPECT_TRUE(VezSheet_OverDeducted(q.sheet).isEmpty());
    EXPECT_TRUE(VezSheet_OverDeductedMessage({"[図番1]CB100", "[図番3]CB100"})
                    .endsWith("\r[図番1]CB100\r[図番3]CB100"));
}

TEST(VezQuantities, SheetLimitsRefusedWithAMessage)
{
    // 461 rows: 1 wall and 460 openings on it.
    VezPlanFloor f = floorWithWall();
    for (int i = 0; i < 460; ++i)
        f.doors.push_back(door("AW", "1", "1", {"0.1", "0.1"}));
    VezQuantities q = VezWall_Quantities(f);
    EXPECT_FALSE(q.refused.isEmpty());
    EXPECT_TRUE(q.sheet.rows.empty());
    f.doors.pop_back();
    q = VezWall_Quantities(f);
    EXPECT_TRUE(q.refused.isEmpty());
    EXPECT_EQ(q.sheet.rows.size(), 460u);

    // 65 wooden-stud types.
    VezPlanFloor many;
    many.kaiHeight = "3000";
    for (int t = 0; t < 65; ++t)
        many.walls.push_back(wall("WD30_450", 0, 1000.0f * (t + 1), 3000, 1000.0f * (t + 1), int16_t(100 + t)));
    q = VezWall_Quantities(many);
    EXPECT_FALSE(q.refused.isEmpty());
    EXPECT_TRUE(q.sheet.types.empty());
}

TEST(VezQuantities, SumsAndTheFormulaCell)
{
    VezSheetRec s;
    s.types = {{"CB100", 0, 0}, {"ALC100", 0, 0}};
    s.rows = {{"[図番1]CB100", "5.40*3.50", "", "18.90", "", "CB100"},
              {"x", "▲1.80*2.00", "1.80", "-3.60", "1.80", "CB100"},
              {"[図番2]ALC100", "1.005*1", "", "1.005", "", "ALC100"},
              {"gone", "2*2", "", "4.00", "", "LGS50_450"}};
    const VezTypeColumns c = VezTally_Sum(s);
    EXPECT_EQ(c.typeOfRow, (std::vector<int>{1, 1, 2, 0}));
    EXPECT_EQ(c.area[1], "-3.60");
    EXPECT_EQ(c.area[3], "");
    EXPECT_FLOAT_EQ(s.types[0].VezTypeAreaSum, 15.30f);
    EXPECT_FLOAT_EQ(s.types[0].VezTypeLintelSum, 1.80f);
    EXPECT_FLOAT_EQ(s.types[1].VezTypeAreaSum, 1.01f);   // each row rounded before it is summed

    QString why;
    EXPECT_TRUE(VezSheet_FormulaEdit(s, 1, "5.40*3.00", &why));
    EXPECT_EQ(s.rows[0].VezSheetArea, "16.20");
    EXPECT_FLOAT_EQ(s.types[0].VezTypeAreaSum, 12.60f);
    const VezSheetRec before = s;
    for (const char* bad : {"5.40*(", "99999*99999"}) {
        EXPECT_FALSE(VezSheet_FormulaEdit(s, 1, bad, &why)) << bad;
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_FALSE(VezSheet_FormulaEdit(s, 5, "1*1", &why));   // a spare row is never saved
    EXPECT_EQ(s, before);

    // A note carrying no quantity, or no formula at all, is taken with an empty area that counts 0.
    for (const char* none : {"土間仕様 5.40*3.00", ""}) {
        VezSheetRec t = before;
        EXPECT_TRUE(VezSheet_FormulaEdit(t, 1, none, &why)) << none;
        EXPECT_EQ(t.rows[0].VezSheetFormula, none);
        EXPECT_EQ(t.rows[0].VezSheetArea, "");
        EXPECT_FLOAT_EQ(t.types[0].VezTypeAreaSum, -3.60f) << none;
    }
}

TEST(VezTypes, SortKeysAndOrder)
{
    struct KeyCase {
        const char* name;
        float key;
    };
    for (const KeyCase& k : {KeyCase{"CB100", 1100000}, KeyCase{"穴開PC70", 2070000}, KeyCase{"ALC70", 3070000},
                             KeyCase{"LGS50_450", 4050000}, KeyCase{"木軸30@450t100", 530450100.0f},
                             KeyCase{"木軸30@450t90", 53045090.0f}, KeyCase{"X", 0}})
        EXPECT_EQ(VezWallType_Key(k.name), k.key) << k.name;

    const auto order = [](std::initializer_list<const char*> names) {
        VezTypeList l;
        for (const char* n : names)
            VezWallType_AddSorted(n, l);
        return l.TypeName;
    };
    EXPECT_EQ(order({"LGS50_450", "CB100", "穴開PC70", "木軸30@450t100", "ALC70"}),
              (std::vector<QString>{"CB100", "穴開PC70", "ALC70", "LGS50_450", "木軸30@450t100"}));
    EXPECT_EQ(order({"LGS50_450", "LGS50_300", "CB100"}), (std::vector<QString>{"CB100", "LGS50_300", "LGS50_450"}));
    EXPECT_EQ(order({"木軸30@300t100", "木軸30@450t90"}), (std::vector<QString>{"木軸30@450t90", "木軸30@300t100"}));
    EXPECT_EQ(order({"CB100", "cb100", "CB100"}).size(), 2u);

    VezTypeList two(2);
    EXPECT_TRUE(VezWallType_AddSorted("CB100", two));
    EXPECT_TRUE(VezWallType_AddSorted("ALC70", two));
    EXPECT_TRUE(VezWallType_AddSorted("CB100", two));
    EXPECT_FALSE(VezWallType_AddSorted("LGS50_450", two));
    EXPECT_EQ(two.TypeCount(), 2);
}

// A wall with an opening at heights 0, below what stands over or under it, equal to it and just
// above: a wall of no typed height under a beam 600 deep at storey heights around the depth, and
// one typed 1000 to 1250 high on an RC wall 1200 high. Up to the depth (or the RC wall's height)
// the wall has no area, its opening deducts nothing, no type's sum is below 0, and it is named as
// left out, with why; above it the wall stands the storey less the beam (its height less the RC
// wall) with its opening.
TEST(VezQuantities, AWallTheStoreyLeavesNoHeightHasNoAreaAndIsNamed)
{
    const struct Case {
        const char* kind;
        const char* storey;
        const char* area;   // the wall's row
        const char* why;    // "" not left out
    } cases[] = {
        {"CB100", "0", "", "階高が梁せい以下"},
        {"CB100", "500", "", "階高が梁せい以下"},
        {"CB100", "600", "", "階高が梁せい以下"},
        {"CB100", "650", "0.27", ""},
        {"CB100", "3500", "15.66", ""},
        {"CB100H1000", "3500", "", "壁の高さが0以下"},
        {"CB100H1200", "3500", "", "壁の高さが0以下"},
        {"CB100H1250", "3500", "0.27", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.storey);
        VezPlanFloor f = floorWithWall(QString::fromLatin1(c.kind));
        f.kaiHeight = c.storey;
        addBeam(f, "G1", "600");
        if (QString::fromLatin1(c.kind).contains('H'))
            f.rcWalls.push_back(rcWallAlong("W15H1200", 1000));
        f.doors.push_back(door("AW", "1", "1", {"0.9", "0.04"}));
        const VezQuantities q = VezWall_Quantities(f);
        const bool leftOut = *c.why != 0;
        ASSERT_EQ(q.sheet.rows.size(), leftOut ? 1u : 2u) << "the wall's row and its opening's";
        EXPECT_EQ(q.sheet.rows[0].VezSheetArea, QString::fromLatin1(c.area));
        for (const VezSheetTypeRec& t : q.sheet.types)
            EXPECT_GE(t.VezTypeAreaSum, 0.0f);
        const QVector<LeftOutPart> named = leftOut ? QVector<LeftOutPart>{{2, "[図番1]CB100", QString::fromUtf8(c.why)}}
                                                   : QVector<LeftOutPart>{};
        EXPECT_EQ(q.leftOut, named);
        EXPECT_TRUE(VezSheet_OverDeducted(q.sheet).isEmpty());
    }
}

// A wall whose length rounds to nothing has no area either: left out with its opening, named so.
TEST(VezQuantities, AWallOfNoLengthHasNoAreaAndIsNamed)
{
    VezPlanFloor f;
    f.floor = 2;
    f.kaiHeight = "3500";
    f.walls.push_back(wall("CB100", 1000, 1000, 1001, 1000));
    f.doors.push_back(door("AW", "1", "1", {"0.9", "2.0"}, 1000, 1000));
    const VezQuantities q = VezWall_Quantities(f);
    ASSERT_EQ(q.sheet.rows.size(), 1u);
    EXPECT_EQ(q.sheet.rows[0].VezSheetArea, "");
    EXPECT_EQ(q.leftOut, (QVector<LeftOutPart>{{2, "[図番1]CB100", "面積が0"}}));
}

// A wall of area 0.27 (under a beam 600 deep, storey 650) with two openings that together take
// more than it: the openings deduct no more than the wall, those left out named; one that the
// wall holds stays, though an opening after it was left out first.
TEST(VezQuantities, OpeningsDeductNoMoreThanTheirWallsArea)
{
    const struct Case {
        const char* first;
        const char* second;   // the openings' heights, 0.9 wide
        const char* areas[2];  // their rows' areas ("" left out)
        QStringList named;
    } cases[] = {
        {"0.2", "0.2", {"-0.18", ""}, {"[図番1]CB100の開口差引AW2"}},
        {"0.4", "0.1", {"", "-0.09"}, {"[図番1]CB100の開口差引AW1"}},
        {"0.4", "0.4", {"", ""}, {"[図番1]CB100の開口差引AW1", "[図番1]CB100の開口差引AW2"}},
        {"0.1", "0.1", {"-0.09", "-0.09"}, {}},
        // an opening of a height below 0 would add to the wall
        {"-0.2", "0.1", {"", "-0.09"}, {"[図番1]CB100の開口差引AW1"}},
        {"0", "0.1", {"0.00", "-0.09"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        VezPlanFloor f = floorWithWall();
        f.kaiHeight = "650";
        addBeam(f, "G1", "600");
        f.doors.push_back(door("AW", "1", "1", {"0.9", c.first}, 3000));
        f.doors.push_back(door("AW", "2", "1", {"0.9", c.second}, 5000));
        const VezQuantities q = VezWall_Quantities(f);
        ASSERT_EQ(q.sheet.rows.size(), 3u);
        EXPECT_EQ(q.sheet.rows[0].VezSheetArea, "0.27");
        for (size_t k = 0; k < 2; ++k)
            EXPECT_EQ(q.sheet.rows[k + 1].VezSheetArea, QString::fromLatin1(c.areas[k])) << k;
        ASSERT_EQ(q.sheet.types.size(), 1u);
        EXPECT_GE(q.sheet.types[0].VezTypeAreaSum, 0.0f);
        EXPECT_TRUE(VezSheet_OverDeducted(q.sheet).isEmpty());
        QStringList named;
        for (const LeftOutPart& p : q.leftOut) {
            EXPECT_EQ(p.floor, 2);
            EXPECT_EQ(p.reason, c.first[0] == '-' ? "面積が0未満" : "差引が数量を超える");
            named << p.element;
        }
        EXPECT_EQ(named, c.named);
    }
}

// An opening of a stored size below 0 (a typed one is ignored) writes that size into no cell:
// it deducts nothing, has no lintel and is named, whether its area would add to the wall or
// deduct; one of sizes not below 0 keeps its rows.
TEST(VezQuantities, AnOpeningOfAStoredSizeBelowZeroWritesNoneOfIt)
{
    const struct Case {
        const char* shape;
        std::initializer_list<const char*> sizes;
        const char* area;
        const char* lintel;
        const char* named;   // "" none
    } cases[] = {
        {"1", {"0.9", "2.0"}, "-1.80", "0.90", ""},
        {"1", {"-0.9", "2.0"}, "", "", "面積が0未満"},
        {"1", {"-0.9", "-2.0"}, "", "", "開口寸法が0未満"},
        {"5", {"-0.5"}, "", "", "開口寸法が0未満"},
        {"2", {"1.0", "2.0", "-0.3", "0.5"}, "", "", "開口寸法が0未満"},
        {"2", {"1.0", "2.0", "0.3", "0.5"}, "-1.85", "1.00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " " + *c.sizes.begin());
        VezPlanFloor f = floorWithWall();
        f.doors.push_back(door("AW", "1", c.shape, c.sizes, 3000));
        const VezQuantities q = VezWall_Quantities(f);
        ASSERT_EQ(q.sheet.rows.size(), 2u);
        EXPECT_EQ(q.sheet.rows[1].VezSheetArea, QString::fromLatin1(c.area));
        EXPECT_EQ(q.sheet.rows[1].VezSheetLintel, QString::fromLatin1(c.lintel));
        EXPECT_EQ(q.sheet.rows[1].VezSheetFormula.isEmpty(), *c.area == 0);
        EXPECT_EQ(q.sheet.rows[1].VezSheetLintelFormula.isEmpty(), *c.lintel == 0);
        ASSERT_EQ(q.sheet.types.size(), 1u);
        EXPECT_GE(q.sheet.types[0].VezTypeLintelSum, 0.0f);
        QVector<LeftOutPart> named;
        if (*c.named)
            named.append({2, "[図番1]CB100の開口差引AW1", QString::fromUtf8(c.named)});
        EXPECT_EQ(q.leftOut, named);
    }
}

} // namespace vez_quantities_test
