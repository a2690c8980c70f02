// A wall's concrete and formwork row, its bar rows and its joint deductions, and the floor's
// walls grouped into types.
#include "wallcalc_fixture.h"

#include "shared/model/formula/sheet_text.h"

using namespace calc;
using namespace walltest;

namespace {

// Fourteen blanks and a label of 16 half-width columns come to 30 columns. The wall-top and the
// column joint deductions carry this same name, so the tests tell them apart by the list they land
// in.
const QString kJointName = QString(14, ' ') + QStringLiteral("1階･壁取継部差引");

class WallRowsTest : public ::testing::Test {
protected:
    // Runs before each test with the default settings. A test that needs bar rows or joint
    // deductions calls settings again with arguments, and does so before it changes fields of
    // jobSettings() itself.
    void SetUp() override { settings(); }
};

// Rows count from 1. The result refers into the pass, so a temporary pass such as f.pass() may be
// used only within the same expression.
const QString& cell(const WallPass& w, int row, WallRowCol col) { return w.rows.at(row, col); }

} // namespace

// A height from storey measurements stands in parentheses and shows in the name; a height from the
// mark (H1200 gives 1.20) has neither. The length comes from the geometry: x 300 to 5700 gives
// 5.40, and an arc of radius 3000 over 90 degrees gives 3.00 * 1.5708 = 4.71. The 200 wall shows
// its mark in the name, while its concrete takes the thickness 0.200.
TEST_F(WallRowsTest, ConcreteAndFormworkRows)
{
    struct Case {
        const char* what;
        qrt95::WallRec wall;
        const char* name;
        const char* concrete;
        // The factor 2 stands for the two faces; an arc wall's formula ends in B as well.
        const char* formwork;
    } cases[] = {
        {"a wall without a mark", spanWall(), "壁・(t=150)w5.40×3.50h", "5.40*(3.50)*0.150", "5.40*(3.50)*2"},
        {"a 200 wall", spanWall(QStringLiteral("W2"), 200), "壁・(t=W2)w5.40×3.50h", "5.40*(3.50)*0.200", "5.40*(3.50)*2"},
        {"the height in the mark", spanWall(QStringLiteral("W1H1200")), "壁・(t=W1H1200)", "5.40*1.20*0.150",
         "5.40*1.20*2"},
        {"an arc wall", arcWall(QString(), 150, 3000, 90), "壁・(t=150)w4.71×3.50h", "4.71*(3.50)*0.150",
         "4.71*(3.50)*2B"},
        {"an arc wall with its height in the mark", arcWall(QStringLiteral("W1H900"), 150, 3000, 90), "壁・(t=W1H900)",
         "4.71*0.90*0.150", "4.71*0.90*2B"},
    };
    for (const Case& c : cases) {
        const WallPass w = Floor({c.wall}).pass();
        // With the default settings no bar rows are written, so the wall takes a single row.
        EXPECT_EQ(w.rows.rowCount(), 1) << c.what;
        EXPECT_EQ(cell(w, 1, kWallName), QString::fromUtf8(c.name)) << c.what;
        EXPECT_EQ(cell(w, 1, kWallConcrete), QString::fromUtf8(c.concrete)) << c.what;
        EXPECT_EQ(cell(w, 1, kWallFormwork), QString::fromUtf8(c.formwork)) << c.what;
    }
}

TEST_F(WallRowsTest, LongHeightFormulaPutsItsValueIntoTheConcrete)
{
    Floor f({spanWall()});
    // Each part adds one term to the height: the level -50 under the wall gives 0.05, the storey
    // 3.50, the beam above -0.60 and the level 100 above 0.10, together 3.05.
    f.floor.areas = {levelArea("-50")};
    f.floor.areasAbove = {levelArea("100")};
    f.floor.beamsAbove = {beam("G1", 0, 0, 6000, 0)};
    f.lists.beamsAbove = {beamMark("G1")};
    const WallPass w = f.pass();
    ASSERT_EQ(w.h.heightText, QStringLiteral("0.05+3.50-0.60+0.10"));
    // With four terms the concrete takes the value 3.05 while the formwork keeps the formula, so
    // the two cells differ in form but must stand for the same height.
    EXPECT_EQ(cell(w, 1, kWallConcrete), QStringLiteral("5.40*3.05*0.150"));
    EXPECT_EQ(cell(w, 1, kWallFormwork), QStringLiteral("5.40*(0.05+3.50-0.60+0.10)*2"));
    EXPECT_NEAR(value(cell(w, 1, kWallConcrete)), 5.40 * 3.05 * 0.150, 1e-9);
    // one term less stays a formula
    f.floor.areasAbove.clear();
    EXPECT_EQ(cell(f.pass(), 1, kWallConcrete), QStringLiteral("5.40*(0.05+3.50-0.60)*0.150"));
}

// The sized name would take 27 columns: 15 for the name with its mark and 12 for w5.40×3.50h, the
// signs 壁, ・ and × counting two each. With t=150 it takes 23 and stays sized.
TEST_F(WallRowsTest, SizedNameWiderThan25ColumnsFallsBackToTheName)
{
    const WallPass w = Floor({spanWall(QStringLiteral("EW150A1"))}).pass();
    EXPECT_EQ(cell(w, 1, kWallName), QStringLiteral("壁・(t=EW150A1)"));
}

// Setting 2 deducts whatever the area, setting 1 only above a limit that lies between the 0.9 and
// 1.2 tried here, and setting 0 not at all. Without a slab above, or with the height in the mark,
// there is no deduction even under setting 2.
TEST_F(WallRowsTest, WallTopDeductionBySetting)
{
    struct Case {
        const char* setting;
        qrt95::WallRec wall;
        bool slabAbove;
        const char* formula;   // "" none
    } cases[] = {
        {"1", wall("", 150, 0, 0, 6000, 0), true, ""},                     // 6.00 x 0.150 = 0.9
        {"2", wall("", 150, 0, 0, 6000, 0), true, "-1*(6.00*0.150)"},
        {"1", wall("", 200, 0, 0, 6000, 0), true, "-1*(6.00*0.200)"},      // 1.2
        {"2", wall("", 150, 0, 0, 6000, 0), false, ""},                    // nothing above
        {"2", wall("W1H1200", 150, 0, 0, 6000, 0), true, ""},              // height in the mark
        {"0", wall("", 200, 0, 0, 6000, 0), true, ""},
    };
    for (const Case& c : cases) {
        settings("0", c.setting);
        Floor f({c.wall});
        if (c.slabAbove) {
            // The slab reaches 1000 past both wall ends and 3000 to either side, so the whole wall
            // lies under it.
            f.floor.slabsAbove = {slab("S1", -1000, -3000, 7000, 3000)};
            f.lists.slabs = {slabMark("S1", "150")};
        }
        // The joint deductions gather in the calculator and not in the wall's pass, so the test
        // keeps the calculator and calls Wall_Rows on it directly.
        WallFloorCalc calc(f.floor, f.lists, qrt95::jobSettings());
        WallPass w;
        ASSERT_FALSE(calc.Wall_Rows(1, w));
        const QString expected = QString::fromUtf8(c.formula);
        // The size is asserted first, because the checks below read element 0.
        ASSERT_EQ(calc.beamJointRows.size(), expected.isEmpty() ? 0u : 1u) << c.setting << " " << c.formula;
        if (!expected.isEmpty()) {
            EXPECT_EQ(calc.beamJointRows[0].name, kJointName);
            EXPECT_EQ(calc.beamJointRows[0].formula, expected);
        }
    }
}

// An end counts when its code begins with C, be it C1Eg*12 or a bare C; A, j and an empty code do
// not. Two such ends give one row with the factor 2, not two rows. Under setting 1 the area
// decides: 2.95 * 0.400 = 1.18 is deducted, 0.885 is not, and (-0.05+3.50) * 0.300 = 1.035 is.
TEST_F(WallRowsTest, ColumnJointDeductionByColumnEndsAndTheWholeHeight)
{
    struct Case {
        const char* setting;
        const char* start;
        const char* finish;
        int16_t thick;
        const char* foot;   // the level under the wall
        const char* formula;
    } cases[] = {
        {"2", "C1Eg*12", "C1Eg*12", 150, "0", "-1*(3.50)*0.150*2"},
        {"2", "C1Eg*12", "", 150, "0", "-1*(3.50)*0.150"},
        {"2", "", "C", 150, "0", "-1*(3.50)*0.150"},
        {"2", "A", "j", 150, "0", ""},
        // the limit of setting 1 on the whole height 2.95, not on its first term 0.05
        {"1", "C1Eg*12", "", 400, "-50", "-1*(0.05+3.50-0.60)*0.400"},
        {"1", "C1Eg*12", "", 300, "-50", ""},   // 2.95 x 0.300 = 0.885
        {"1", "C1Eg*12", "", 300, "50", "-1*(-0.05+3.50)*0.300"},   // a foot term below 0 is still a height
    };
    for (const Case& c : cases) {
        settings("0", c.setting);
        qrt95::WallRec wl = spanWall(QString(), c.thick);
        wl.WallJointS = QString::fromUtf8(c.start);
        wl.WallJointE = QString::fromUtf8(c.finish);
        Floor f({wl});
        f.floor.areas = {levelArea(QString::fromUtf8(c.foot))};
        // Only the cases with the foot at -50 get a beam above; its 0.60 brings their height to
        // 0.05+3.50-0.60 = 2.95.
        if (QString::fromUtf8(c.foot) == QLatin1String("-50")) {
            f.floor.beamsAbove = {beam("G1", 0, 0, 6000, 0)};
            f.lists.beamsAbove = {beamMark("G1")};
        }
        WallFloorCalc calc(f.floor, f.lists, qrt95::jobSettings());
        WallPass w;
        ASSERT_FALSE(calc.Wall_Rows(1, w));
        const QString expected = QString::fromUtf8(c.formula);
        ASSERT_EQ(calc.columnJointRows.size(), expected.isEmpty() ? 0u : 1u) << c.start << "/" << c.finish << " " << c.thick;
        if (!expected.isEmpty()) {
            EXPECT_EQ(calc.columnJointRows[0].name, kJointName);
            EXPECT_EQ(calc.columnJointRows[0].formula, expected);
        }
    }
}

TEST_F(WallRowsTest, IdenticalWallsBecomeOneTypeWithTheirPlaces)
{
    // The second wall differs from the first in its y alone, so the two share a type; the third
    // has another mark and thickness.
    Floor f({spanWall(), wall("", 150, 300, 8000, 5700, 8000), spanWall(QStringLiteral("W2"), 200)});
    const WallTypes t = Wall_Calc(f.floor, f.lists, qrt95::jobSettings());
    ASSERT_FALSE(t.failure);
    ASSERT_EQ(t.groups.typeCount(), 2);
    EXPECT_EQ(t.drawingTypes, 2);
    const QVector<qrt95::CalcPlace>& places = t.groups.types[0].places;
    ASSERT_EQ(places.size(), 2);
    EXPECT_EQ(places[0].elementNo, 1);
    // A place is the middle of its wall: x from 300 to 5700 gives 3000.
    EXPECT_DOUBLE_EQ(places[1].x, 3000);
    EXPECT_DOUBLE_EQ(places[1].y, 8000);
    // The element number is the wall's position on the floor, not its position within the type.
    EXPECT_EQ(t.groups.types[1].places[0].elementNo, 3);
}

TEST_F(WallRowsTest, WallBeyondThePlacesOfItsTypeStopsTheFloorSayingSo)
{
    std::vector<qrt95::WallRec> walls;
    // The walls differ only in their y, so they fall into one type, and the 221st is the first
    // beyond its 220 places.
    for (int k = 0; k < 221; ++k)
        walls.push_back(wall("", 150, 300, 1000.0f * k, 5700, 1000.0f * k));
    Floor f(walls);
    // The walls share one mark and thickness, so a single list entry serves them.
    f.lists.walls.resize(1);
    const WallTypes t = Wall_Calc(f.floor, f.lists, qrt95::jobSettings());
    ASSERT_TRUE(t.failure);
    EXPECT_EQ(t.failure->text, QStringLiteral("1階の壁221（壁・(t=150)）は同じ壁が220か所を超えるため、計算できません。"));
    // The places taken before the stop stay in the groups, so a caller has to look at failure
    // before using them.
    EXPECT_EQ(t.groups.types[0].places.size(), 220);
}

// ---- bar rows ----

namespace {

struct BarRow {
    QString name, dia, length, joints, count;
};

// Bar rows count from 1 beside the concrete row: row 1 can hold the wall's concrete and its first
// bars in different columns.
BarRow barRow(const WallPass& w, int k)
{
    return {cell(w, k, kWallBarName), cell(w, k, kWallDiameter), cell(w, k, kWallLength), cell(w, k, kWallJoints),
            cell(w, k, kWallCount)};
}

// Builds the expected name of a bar row that also shows the wall's size: the size, six blanks and
// the label, padded on the left as a whole.
QString sized(const QString& dims, const QString& label)
{
    return qrt95::Str_PadLeftBytes(dims + QString(6, ' ') + label);
}

} // namespace

// The order of the rows matters: the vertical bars are written while the height is still
// 0.05+2.80, and the horizontal bars after it has become 2.85. The same height therefore appears
// in two forms, and the pass ends with the value.
TEST_F(WallRowsTest, SingleLayerBarsOfAFrameWall)
{
    settings("1");
    qrt95::jobSettings().KaiHeight(1) = QStringLiteral("2800");
    Floor f({spanWall()});
    f.floor.areas = {levelArea("-50")};
    const WallPass w = f.pass();
    ASSERT_EQ(w.rows.count(WallRows::Bars), 2);
    const BarRow v = barRow(w, 1);
    EXPECT_EQ(v.name, qrt95::Str_JoinAtWidth(QStringLiteral("壁・(t=150)"), QStringLiteral("縦筋(S)")));
    EXPECT_EQ(qrt95::StrByteWidth(v.name), 30);
    EXPECT_EQ(v.dia, QStringLiteral("13"));
    EXPECT_EQ(v.length, QStringLiteral("35d+0.05+2.80+35d"));   // the height still the formula
    EXPECT_EQ(v.joints, QStringLiteral("1"));
    EXPECT_EQ(v.count, QStringLiteral("5.40@200+1"));
    const BarRow h = barRow(w, 2);
    EXPECT_EQ(h.name, sized(QStringLiteral("(5.40×2.85)"), QStringLiteral("横筋(S)")));
    EXPECT_EQ(h.length, QStringLiteral("5.40"));
    // The blank before the 0 belongs to the cell's text; the vertical bars' 1 has none.
    EXPECT_EQ(h.joints, QStringLiteral(" 0"));
    EXPECT_EQ(h.count, QStringLiteral("2.85@200+1"));   // the height now its value
    EXPECT_EQ(w.h.heightText, QStringLiteral("2.85"));
}

TEST_F(WallRowsTest, MixedDiametersInADoubleLayer)
{
    settings("1");
    Floor f({spanWall()});
    // The two diameter pairs are given in opposite orders, yet both directions write the 13 bars
    // first and the 10 bars second.
    f.lists.walls[0] = listMark(f.floor.walls[0], 1, "2", "1013", "1310");
    const WallPass w = f.pass();
    ASSERT_EQ(w.rows.count(WallRows::Bars), 4);
    EXPECT_EQ(barRow(w, 1).dia, QStringLiteral("13"));
    EXPECT_EQ(barRow(w, 1).count, QStringLiteral("(5.40@400+1)*2"));
    EXPECT_EQ(barRow(w, 2).dia, QStringLiteral("10"));
    EXPECT_EQ(barRow(w, 2).name, sized(QStringLiteral("(5.40×3.50)"), QStringLiteral("縦筋(W)")));
    // The 10 bars are what remains of the full count. Over 5.40 at 200 there are 27+1 = 28 bars,
    // from which the 13 bars at 400 are taken, and the rest is doubled for the two layers.
    EXPECT_EQ(barRow(w, 2).count, QStringLiteral("( 28-(5.40@400+1))*2"));
    EXPECT_EQ(barRow(w, 2).length, QStringLiteral("35d+3.50+35d"));
    EXPECT_EQ(barRow(w, 3).dia, QStringLiteral("13"));
    EXPECT_EQ(barRow(w, 3).name, qrt95::Str_PadLeftBytes(QStringLiteral("横筋(W)")));
    EXPECT_EQ(barRow(w, 3).count, QStringLiteral("(3.50@400+1)*2"));
    EXPECT_EQ(barRow(w, 4).dia, QStringLiteral("10"));
    EXPECT_EQ(barRow(w, 4).count, QStringLiteral("( 19-(3.50@400+1))*2"));
    // Traced: 3.50@400 counts 9, with the one added 10; (19-10)*2 = 18.
    EXPECT_DOUBLE_EQ(value(barRow(w, 4).count), 18);
}

// A wall with its height in the mark is anchored at the foot alone, has no joint in its vertical
// bars and no added bar in its horizontal count, and gets a third row for its top bars.
TEST_F(WallRowsTest, UpstandWallBarsAndItsTopBars)
{
    settings("1");
    const WallPass w = Floor({spanWall(QStringLiteral("W1H1200"))}).pass();
    ASSERT_EQ(w.rows.count(WallRows::Bars), 3);
    EXPECT_EQ(barRow(w, 1).length, QStringLiteral("35d+1.20"));
    EXPECT_EQ(barRow(w, 1).joints, QString());
    EXPECT_EQ(barRow(w, 2).count, QStringLiteral("1.20@200"));
    const BarRow top = barRow(w, 3);
    EXPECT_EQ(top.name, qrt95::Str_PadLeftBytes(QStringLiteral("立上壁上端筋")));
    EXPECT_EQ(top.dia, QStringLiteral("16"));
    EXPECT_EQ(top.count, QStringLiteral("2"));
    EXPECT_EQ(top.length, QStringLiteral("5.40"));

    // the top bars' count cell reads on the sheet as the count the list's field counts as
    const struct {
        const char *held, *written;
    } counts[] = {{"2*3", "2"}, {"2+1", "2"}, {"1e3", "0"}, {"&H10", "0"}, {"12345", "0"}, {"3", "3"}};
    // A count followed by an operator keeps the number before it, so 2*3 gives 2 and not 6. A
    // field that counts as 0 still leaves its row on the sheet, with the count 0.
    for (const auto& c : counts) {
        Floor f({spanWall(QStringLiteral("W1H1200"))});
        f.lists.walls[0].TanHon = QString::fromUtf8(c.held);
        const WallPass p = f.pass();
        ASSERT_EQ(p.rows.count(WallRows::Bars), 3) << c.held;
        EXPECT_EQ(barRow(p, 3).count, QString::fromUtf8(c.written)) << c.held;
    }
}

// With ordinary columns the bars are anchored by 35d at both ends, and a slit at the middle puts
// hSLT in place of the foot's 35d. Without them floor 1 keeps the foot's anchorage and the middle
// floor has none. A slab of 150 above is taken off the clear height and added back as the part the
// bars pass through.
TEST_F(WallRowsTest, VerticalBarLengths)
{
    struct Case {
        const char* what;
        int16_t kaiSu, floor, ordinary;
        bool slitAtMiddle, slabAbove;
        const char* length;
    } cases[] = {
        {"frame", 1, 1, 1, false, false, "35d+3.50+35d"},
        {"frame, a horizontal slit at the middle", 1, 1, 1, true, false, "hSLT+3.50+35d"},
        {"wall structure, middle floor, nothing above", 3, 2, 0, false, false, "3.50"},
        {"wall structure, middle floor, a slab above", 3, 2, 0, false, true, "3.50-0.15+0.15"},
        {"wall structure, floor 1, nothing above", 3, 1, 0, false, false, "35d+3.50"},
        {"wall structure, floor 1, a slab above, no wall on it", 3, 1, 0, false, true, "35d+3.50-0.15+0.15+35d"},
        {"wall structure, the last floor, a slab above", 3, 3, 0, false, true, "3.50-0.15+0.15+35d"},
    };
    for (const Case& c : cases) {
        settings("1");
        qrt95::jobSettings().KaiSu = c.kaiSu;
        Floor f({spanWall()}, c.floor);
        f.floor.ordinaryColumns = c.ordinary;
        if (c.slitAtMiddle) {
            qrt95::SlitRec s;
            // x 3000 is the middle of the wall, which makes this a horizontal slit; the same kind
            // of record at the wall's end, x 300, counts as a vertical one.
            s.SlitX = 3000;
            f.floor.slits = {s};
        }
        if (c.slabAbove) {
            f.floor.slabsAbove = {slab("S1", -1000, -3000, 7000, 3000)};
            f.lists.slabs = {slabMark("S1", "150")};
        }
        const WallPass w = f.pass();
        EXPECT_EQ(barRow(w, 1).length, QString::fromUtf8(c.length)) << c.what;
        EXPECT_EQ(barRow(w, 1).joints, QStringLiteral("1")) << c.what;
    }
}

TEST_F(WallRowsTest, WallContinuingAboveWithTheSameLayoutIsNotAnchored)
{
    settings("1");
    qrt95::jobSettings().KaiSu = 3;
    Floor f({spanWall()});
    f.floor.ordinaryColumns = 0;
    f.floor.slabsAbove = {slab("S1", -1000, -3000, 7000, 3000)};
    f.lists.slabs = {slabMark("S1", "150")};
    // The upper wall has another mark and is 200 shorter at each end, and still counts as
    // continuing the lower one; what decides is the bar layout in its list entry.
    const qrt95::WallRec upper = wall("EW1", 150, 500, 0, 5500, 0);
    f.floor.wallsAbove = {upper};
    f.lists.walls.push_back(listMark(upper, 2));
    EXPECT_EQ(barRow(f.pass(), 1).length, QStringLiteral("35d+3.50-0.15+0.15"));
    // Changes the upper wall's list entry, which was added last; the lower wall's entry stays as
    // it was.
    f.lists.walls.back().VKan = QStringLiteral("250");   // another spacing above: anchored
    EXPECT_EQ(barRow(f.pass(), 1).length, QStringLiteral("35d+3.50-0.15+0.15+35d"));
}

// Looks at the start of the first wall, the point (300, 0). A wall meeting it at an angle anchors
// the bar, one running straight on does not. In the face case the other wall's centre is at x 225,
// and half its thickness of 150 brings its face to 300.
TEST_F(WallRowsTest, HorizontalBarEndsAtCornersWallsAndSlits)
{
    settings("1");
    struct Case {
        const char* what;
        std::vector<qrt95::WallRec> walls;
        const char* start;
        bool slitAtStart;
        const char* length;
    } cases[] = {
        {"free ends", {spanWall()}, "", false, "5.40"},
        {"a corner at the start", {spanWall(), wall("", 150, 300, 0, 300, 4000)}, "", false, "35d+5.40"},
        {"straight on at the start", {spanWall(), wall("", 150, 300, 0, -3000, 0)}, "", false, "5.40"},
        {"against a wall's face at the start", {spanWall(), wall("", 150, 300 - 75, -2000, 300 - 75, 2000)}, "", false,
         "35d+5.40"},
        {"anchored, a vertical slit there", {spanWall()}, "A", true, "vSLT+5.40"},
        {"a column code as recorded", {spanWall()}, "C1Eg*12", false, "35d+5.40"},
    };
    for (const Case& c : cases) {
        // The case is const, so its walls are copied before the start code is set on the first
        // one.
        std::vector<qrt95::WallRec> walls = c.walls;
        walls[0].WallJointS = QString::fromUtf8(c.start);
        Floor f(walls);
        if (c.slitAtStart) {
            qrt95::SlitRec s;
            s.SlitX = 300;
            f.floor.slits = {s};
        }
        // Row 1 holds the vertical bars, so the horizontal bars are in row 2.
        EXPECT_EQ(barRow(f.pass(), 2).length, QString::fromUtf8(c.length)) << c.what;
    }
}
