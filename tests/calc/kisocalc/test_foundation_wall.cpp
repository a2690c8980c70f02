/*
 * Checks which walls of a foundation floor count as foundation walls, how high they are and what
 * their rows say. The row tests start from one small floor, where a wall stands over a footing
 * whose list mark matches, then change one thing and compare the cell texts. Inputs are in
 * millimetres, while heights and lengths in the rows are in metres to two decimals. A single wall
 * goes through FoundationWallFloor by its number, counted from 1; grouping and left-out walls go
 * through FoundationWall_Calc, which takes the whole floor. Bar-end codes and the lap length are
 * tested by direct calls.
 */
#include "calc/kisocalc/foundation_wall.h"

#include "kisocalc_test_data.h"
#include "shared/model/rebar/wall_list_keys.h"
#include "support/sheet_count_expect.h"

using namespace calc;
using namespace kisotest;

namespace {

// A straight wall t thick along its axis, side lines t/2 either side.
qrt95::WallRec wall(float x1, float y1, float x2, float y2, int16_t t = 180, const QString& name = {})
{
    qrt95::WallRec w;
    w.WallAtu = t;
    w.WallZokusei = name;
    w.Sin = {x1, y1, 0, x2, y2};
    // The sides are shifted along one axis only, so the helper suits walls parallel to x or y.
    // With t = 180, a wall along y = 2500 gets its sides at 2410 and 2590; a slanted wall would be
    // shifted in x alone and come out thinner than t.
    const bool alongX = y1 == y2;
    const float ox = alongX ? 0 : t / 2.f, oy = alongX ? t / 2.f : 0;
    w.L1 = {x1 - ox, y1 - oy, 0, x2 - ox, y2 - oy};
    w.L2 = {x1 + ox, y1 + oy, 0, x2 + ox, y2 + oy};
    return w;
}

// Footing F1 (9000 x 3000) on a column C1 at its left end, and a wall of 8.40 m along y = 2500
// whose middle stands in the footing, away from the column.
KisoFloor floorSet()
{
    KisoFloor f;
    f.floor = 1;
    f.columns.columns = {column("C1", 600, 1500, 400, 400)};
    f.footings = {footing("F1", box(0, 0, 9000, 3000), 4500, 1500)};
    f.walls = {wall(300, 2500, 8700, 2500)};
    return f;
}

std::vector<qrt95::DksListRec> footingList(const QString& key = QStringLiteral("01+F1*C1"))
{
    // The key has to match the footing and the column standing on it, or the wall finds no base.
    // 900 and 300 add up to the 1200 depth that the expected heights start from.
    qrt95::DksListRec m = mark(key);
    m.v(qrt95::DKSkb) = QStringLiteral("900");
    m.v(qrt95::DKSnr) = QStringLiteral("300");
    return {m};
}

qrt95::JobSettings settings(const char* bars = "0")
{
    // "0" leaves the bar rows out and "1" brings them in. The 300 is the level step added to the
    // depth of the base, and the 40 comes back as "40d" in the bar lengths.
    qrt95::JobSettings s;
    s.TekkinInpSw = QString::fromUtf8(bars);
    s.KaiSu = 1;
    s.KaiL2(1) = QStringLiteral("40");
    s.KisoSyoki(1) = QStringLiteral("300");
    return s;
}

// The wall-list mark of a wall: its key, layout, vertical and horizontal diameter and pitch.
qrt95::WallListRecord wallMark(const qrt95::WallRec& w, const char* layout, const char* vDia, const char* vPitch,
                            const char* hDia, const char* hPitch)
{
    // The list key is made from the wall's own thickness and name, so a mark built here is found
    // for that wall and would be missed after either is changed. The second key has no use in
    // these tests.
    QString key1, key2;
    qrt95::WallName_SortKeys(1, w.WallAtu, w.WallZokusei, key1, key2);
    qrt95::WallListRecord m;
    m.Key = key1;
    m.Haikin = QString::fromUtf8(layout);
    m.VKei = QString::fromUtf8(vDia);
    m.VKan = QString::fromUtf8(vPitch);
    m.HKei = QString::fromUtf8(hDia);
    m.HKan = QString::fromUtf8(hPitch);
    return m;
}

FoundationWallRows calcWall(const KisoFloor& f, const std::vector<qrt95::WallListRecord>& walls = {},
                            const qrt95::JobSettings& s = settings(), int16_t i = 1,
                            const std::vector<qrt95::DksListRec>& list = footingList())
{
    // The default list holds the one mark that fits floorSet(), and the wall list is empty by
    // default, so a test that wants bar texts must pass both a wall mark and settings("1").
    FoundationWallFloor calc(f, list, walls, s);
    return calc.calc(i);
}

} // namespace

TEST(FoundationWall, WallOverAFootingMarkGetsItsConcreteAndFormworkRows)
{
    const FoundationWallRows r = calcWall(floorSet());
    EXPECT_EQ(r.base, FoundationWallBase::Footing);
    EXPECT_EQ(r.H, "1.50");   // (900 + 300 + 300) / 1000
    EXPECT_EQ(r.rows.at(1, kKisoName), "基礎壁t=180 1.50h");
    EXPECT_EQ(r.rows.at(1, kKisoConcrete), "8.40*1.50*0.18");
    EXPECT_EQ(r.rows.at(1, kKisoFormwork), "8.40*1.50*2");
    EXPECT_EQ(r.rows.count(), 1);
    EXPECT_EQ(r.rows.barCount, 0);
    EXPECT_DOUBLE_EQ(value(r.rows.at(1, kKisoConcrete)), 2.268);
}

// A wall over a footing 1200 deep (base and haunch) at level steps that take its height below 0,
// to 0 and just above: up to 0 it has no rows and the floor names it.
TEST(FoundationWall, AWallItsBaseLeavesNoHeightHasNoRowsAndIsNamed)
{
    // The height is 1200 plus the step. -1196 leaves 4 mm, which is 0.00 at two decimals and so
    // counts as no height, while -1190 leaves 10 mm and is written as 0.01.
    const struct Case {
        const char* step;
        const char* H;   // "" none
    } cases[] = {{"-1300", ""}, {"-1200", ""}, {"-1196", ""}, {"-1190", "0.01"}, {"300", "1.50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        qrt95::JobSettings s = settings("1");
        s.KisoSyoki(1) = QString::fromLatin1(c.step);
        const FoundationWallResult r = FoundationWall_Calc(floorSet(), footingList(), {}, s);
        const bool none = !*c.H;
        ASSERT_EQ(r.types.typeCount(), none ? 0 : 1);
        if (!none) {
            EXPECT_EQ(r.types.types[0].rows[0].col(kKisoName), QStringLiteral("基礎壁t=180 ") + c.H + QLatin1Char('h'));
        }
        // The name in the list carries the wall's number and its thickness but no height, since
        // there is none to write.
        const QVector<qrt95::LeftOutPart> named =
            none ? QVector<qrt95::LeftOutPart>{{1, QStringLiteral("基礎壁1（基礎壁t=180）"), qrt95::LeftOut_NoWallHeight()}}
                 : QVector<qrt95::LeftOutPart>{};
        EXPECT_EQ(r.leftOut, named);
    }
}

TEST(FoundationWall, SelectionKeepsOnlyWallsOnAFootingMarkOrInAMat)
{
    struct Case {
        const char* what;
        std::function<void(KisoFloor&)> change;
        QString listKey = QStringLiteral("01+F1*C1");
        FoundationWallBase base;
        QString H = {};
    };
    // The mat's edge surrounds the whole wall and its cut holds the wall's line at y = 2500.
    // GL-1500 and the level step of 300 give the expected height of 1.80, against 1.50 over the
    // footing.
    auto mat = [](KisoFloor& f) {
        qrt95::BetaKisoRec m;
        m.BetaEdge = box(-1000, -1000, 10000, 4000);
        m.BetaCut = box(0, 2000, 9000, 3000);
        m.BetaDepth = QStringLiteral("GL-1500");
        f.mats = {m};
    };
    // The wall runs from x = 300 to 8700, so its middle is at 4500 and its first quarter point at
    // 2400. The strip cases differ in which of these they cover: one from 1900 to 2900 rules the
    // wall out, one from 4300 to 4700 does not.
    const Case cases[] = {
        {"plain", [](KisoFloor&) {}, {}, FoundationWallBase::Footing, "1.50"},
        {"on a beam along it", [](KisoFloor& f) { f.beams = {beam("G1", 2500)}; }, {}, FoundationWallBase::None},
        {"crossing a beam",
         [](KisoFloor& f) {
             // This beam passes through the wall's middle at (4500, 2500), just as the beam in the
             // case before lies on it. What differs is the direction: a beam across the wall
             // leaves it selected, a beam along it does not.
             qrt95::BeamRec b;
             b.BemName = QStringLiteral("G2");
             b.Sin = {4500, 0, 0, 4500, 3000};
             b.A = {4300, 0, 0, 4300, 3000};
             b.B = {4700, 0, 0, 4700, 3000};
             f.beams = {b};
         },
         {}, FoundationWallBase::Footing, "1.50"},
        {"middle in a column", [](KisoFloor& f) { f.columns.columns.push_back(column("C2", 4500, 2500)); }, {},
         FoundationWallBase::None},
        {"quarter point on a strip",
         [](KisoFloor& f) { f.strips = {{0, "S1", 1000, 500, 500, {2400, 0, 0, 2400, 3000}, 0, {1900, 0, 0, 1900, 3000}, {2900, 0, 0, 2900, 3000}, 0, 0}}; },
         {}, FoundationWallBase::None},
        {"strip crossing at the middle only",
         [](KisoFloor& f) { f.strips = {{0, "S1", 400, 200, 200, {4500, 0, 0, 4500, 3000}, 0, {4300, 0, 0, 4300, 3000}, {4700, 0, 0, 4700, 3000}, 0, 0}}; },
         {}, FoundationWallBase::Footing, "1.50"},
        {"over a slab",
         [](KisoFloor& f) {
             // A slab of 1000 by 1000 round the wall's middle is enough to rule the wall out,
             // though the rest of the wall lies outside it.
             qrt95::SlabRec s;
             for (const LineArc& e : box(4000, 2000, 5000, 3000))
                 s.SlabEdges.push_back({QString(), 0, 0, e});
             f.slabs = {s};
         },
         {}, FoundationWallBase::None},
        {"footing key not a mark", [](KisoFloor&) {}, QStringLiteral("01+F1*C9"), FoundationWallBase::None},
        {"named with H over a footing", [](KisoFloor& f) { f.walls[0].WallZokusei = QStringLiteral("W18H1500"); }, {},
         FoundationWallBase::None},
        {"named with H in a mat",
         [&](KisoFloor& f) {
             f.walls[0].WallZokusei = QStringLiteral("W18H1500");
             mat(f);
         },
         {}, FoundationWallBase::Mat, "1.80"},
        {"no mark, in a mat", mat, QStringLiteral("01+F1*C9"), FoundationWallBase::Mat, "1.80"},
    };
    for (const Case& c : cases) {
        KisoFloor f = floorSet();
        c.change(f);
        // The cases pass {} for the key, which makes it empty instead of leaving the default of
        // the struct, so the usual mark is put in here. Without this the footing cases would find
        // no mark and expect the wrong base.
        const FoundationWallRows r =
            calcWall(f, {}, settings(), 1, footingList(c.listKey.isEmpty() ? QStringLiteral("01+F1*C1") : c.listKey));
        EXPECT_EQ(r.base, c.base) << c.what;
        EXPECT_EQ(r.base == FoundationWallBase::None ? 0 : r.rows.count(), r.base == FoundationWallBase::None ? 0 : 1)
            << c.what;
        if (c.base != FoundationWallBase::None) {
            EXPECT_EQ(r.H, c.H) << c.what;
        }
    }
}

TEST(FoundationWall, ArcWallFormworkIsCurved)
{
    KisoFloor f = floorSet();
    // a quarter circle of radius 3000 round (4500, -1000): its middle at about (4500, 2000)
    f.walls[0].Sin = {4500, -1000, 3000, 45, 90};
    // Both sides keep the centre and angles of the axis and differ by 90 in radius, half the
    // thickness of 180. The last two numbers are a start angle and a sweep: 45 and 90 run from 45
    // to 135 degrees, which puts the middle straight above the centre.
    f.walls[0].L1 = {4500, -1000, 2910, 45, 90};
    f.walls[0].L2 = {4500, -1000, 3090, 45, 90};
    const FoundationWallRows r = calcWall(f);
    ASSERT_EQ(r.base, FoundationWallBase::Footing);
    // The length is measured along the arc: 3000 * π / 2 = 4712, written 4.71. The B at the end
    // marks curved formwork.
    EXPECT_EQ(r.rows.at(1, kKisoFormwork), "4.71*1.50*2B");
}

TEST(FoundationWall, BarRowsByLayoutDiameterAndEnds)
{
    const qrt95::WallRec w = floorSet().walls[0];
    const QString first2 = KisoRow_FirstName(QStringLiteral("基礎壁t=180"), QStringLiteral("縦筋(W)"));
    struct Row {
        QString name, dia, length, count, joints = QStringLiteral("0");
    };
    struct Case {
        const char* what;
        qrt95::WallListRecord mark;
        std::vector<qrt95::WallRec> others;
        QString jointE;
        std::vector<Row> rows;
    };
    // A double layout doubles the count and shows (W), a single one (S). With two diameters at
    // 200, the larger takes the places at 400 and the smaller what is left: 8.40@200+1 is 43 bars,
    // 8.40@400+1 is 22, so 21 remain. For the horizontal bars 1.50 / 0.20 = 7.5 is taken up to 8,
    // plus 1 makes the 9. "1013" and "1310" both put the 13 first. An end that meets a corner or
    // has a joint code adds 40d to the horizontal bars.
    const Case cases[] = {
        {"double layout, one diameter, free ends",
         wallMark(w, "2", "13", "200", "13", "200"),
         {},
         {},
         {{first2, "13", "40d+1.50", "(8.40@200+1)*2"},
          {QString(5, ' ') + "(8.40×1.50)      横筋(W)", "13", "8.40", "(1.50@200+1)*2", "1"}}},
        {"alternating diameters, the larger first",
         wallMark(w, "1", "1013", "200", "13", "200"),
         {},
         {},
         {{KisoRow_FirstName("基礎壁t=180", "縦筋(S)"), "13", "40d+1.50", "8.40@400+1"},
          {QString(5, ' ') + "(8.40×1.50)      縦筋(S)", "10", "40d+1.50", " 43-(8.40@400+1)"},
          {KisoRow_Label("横筋(S)"), "13", "8.40", "1.50@200+1", "1"}}},
        {"a corner at the start, a joint code at the end",
         wallMark(w, "1", "13", "200", "1310", "200"),
         {wall(300, 2500, 300, 6000)},
         "C1Eg",
         {{KisoRow_FirstName("基礎壁t=180", "縦筋(S)"), "13", "40d+1.50", "8.40@200+1"},
          {QString(5, ' ') + "(8.40×1.50)      横筋(S)", "13", "40d+8.40+40d", "1.50@400+1", "1"},
          {KisoRow_Label("横筋(S)"), "10", "40d+8.40+40d", " 9-(1.50@400+1)", "1"}}},
    };
    for (const Case& c : cases) {
        // The wall under test stays first and the other walls go behind it, because calcWall asks
        // for wall 1.
        KisoFloor f = floorSet();
        f.walls[0].WallJointE = c.jointE;
        for (const qrt95::WallRec& o : c.others)
            f.walls.push_back(o);
        const FoundationWallRows r = calcWall(f, {c.mark}, settings("1"));
        ASSERT_EQ(r.rows.barCount, int16_t(c.rows.size())) << c.what;
        for (size_t k = 0; k < c.rows.size(); ++k) {
            const int i = int(k) + 1;
            const Row& e = c.rows[k];
            EXPECT_EQ(r.rows.at(i, kKisoBarName), e.name) << c.what << " row " << i;
            EXPECT_EQ(r.rows.at(i, kKisoDiameter), e.dia) << c.what << " row " << i;
            EXPECT_EQ(r.rows.at(i, kKisoLength), e.length) << c.what << " row " << i;
            EXPECT_EQ(r.rows.at(i, kKisoCount), e.count) << c.what << " row " << i;
            // The joints are compared without their padding. The counts are compared as they
            // stand, since the blank before " 43-(" belongs to the expected text.
            EXPECT_EQ(r.rows.at(i, kKisoJoints).trimmed(), e.joints) << c.what << " row " << i;
        }
    }
}

// Every count cell of a foundation wall reads on the sheet as the rows of the spacings the
// calculation counts, in one and two layers, for one diameter and alternating ones.
TEST(FoundationWall, EveryCountCellReadsOnTheSheetAsTheSpacingCounted)
{
    const qrt95::WallRec w = floorSet().walls[0];
    // Returns the count cells of all bar rows for one mark, so that two marks differing in the
    // spelling of a spacing can be compared row by row.
    const auto counts = [](const qrt95::WallListRecord& m) {
        const FoundationWallRows r = calcWall(floorSet(), {m}, settings("1"));
        QStringList out;
        for (int i = 1; i <= r.rows.barCount; ++i)
            out << r.rows.at(i, kKisoCount);
        return out;
    };
    for (const sheetcount::SpacingCase& c : sheetcount::kSpacings)
        for (const char* layout : {"1", "2"})
            for (const char* dia : {"13", "1013"}) {
                SCOPED_TRACE(std::string(c.stored) + " layout " + layout + " " + dia);
                // The first list is made from the spacing as stored, the second from the number
                // the calculation takes it for. For "13" and "1013" alike the same spacing goes to
                // the vertical and the horizontal bars, so both directions are covered.
                const QStringList written = counts(wallMark(w, layout, dia, c.stored, dia, c.stored));
                const QStringList want = counts(wallMark(w, layout, dia, c.counted, dia, c.counted));
                sheetcount::expectReadsAsCounted(written, want);
            }
}

TEST(FoundationWall, WallWithoutListMarkGetsNamedRowsOnly)
{
    // Without a mark the vertical and the horizontal row are still written, two in all, with their
    // names in place and the diameter and count left blank.
    const FoundationWallRows r = calcWall(floorSet(), {}, settings("1"));
    ASSERT_EQ(r.rows.barCount, 2);
    EXPECT_TRUE(r.rows.at(1, kKisoBarName).startsWith("基礎壁t=180"));
    EXPECT_TRUE(r.rows.at(1, kKisoDiameter).isEmpty());
    EXPECT_TRUE(r.rows.at(2, kKisoCount).isEmpty());
}

TEST(FoundationWall, BarEndCodes)
{
    struct Case {
        const char* what;
        qrt95::WallRec other;
        QString start, end;
    };
    // The third wall has its axis at x = 8790 and is 180 thick, so its near side lies at 8700,
    // exactly where the tested wall ends. That reads as "A", while a shared end point at a corner
    // reads as "j" and a wall going straight on gives no code.
    const Case cases[] = {
        {"straight on at the end", wall(8700, 2500, 12000, 2500), "", ""},
        {"a corner at the start", wall(300, 2500, 300, 6000), "j", ""},
        {"butting into a wall's side at the end", wall(8700 + 90, 0, 8700 + 90, 5000), "", "A"},
        {"free", wall(20000, 0, 25000, 0), "", ""},
    };
    for (const Case& c : cases) {
        const std::vector<qrt95::WallRec> walls = {wall(300, 2500, 8700, 2500), c.other};
        const WallBarEnds e = Wall_Bar_Calc(1, walls);
        EXPECT_EQ(e.start, c.start) << c.what;
        EXPECT_EQ(e.end, c.end) << c.what;
    }
}

TEST(FoundationWall, FloorTableGroupsIdenticalWallsAndListsTheirLines)
{
    KisoFloor f = floorSet();
    // The second footing and its column repeat the first pair 10000 higher up, so the same list
    // mark serves both and the walls over them get identical rows. They must therefore fall into
    // one type with two places.
    f.footings.push_back(footing("F1", box(0, 10000, 9000, 13000), 4500, 11500));
    f.columns.columns.push_back(column("C1", 600, 11500, 400, 400));
    f.walls.push_back(wall(5000, 5000, 6000, 5000));   // on nothing
    f.walls.push_back(wall(300, 12500, 8700, 12500));
    const FoundationWallResult r = FoundationWall_Calc(f, footingList(), {}, settings());
    ASSERT_EQ(r.types.typeCount(), 1);
    ASSERT_EQ(r.types.types[0].places.size(), 2);
    // Walls keep their number in the floor's list: the wall that stands on nothing is number 2 and
    // is skipped, so the second place is 3 and not 2.
    EXPECT_EQ(r.types.types[0].places[1].elementNo, 3);
    const std::vector<qrt95::ZuNbWallType> lines = FoundationWall_DrawingNumbers(r.types, f.walls);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][1].ZuNbNo, 3);
    EXPECT_EQ(lines[0][1].Side2, f.walls[2].L2);
}

TEST(FoundationWall, LapLengthOfTheFloor)
{
    qrt95::JobSettings s;
    // With KaiSu at 2, the 50 stored for floor 3 is not used and floor 3 takes the 45 of floor 2.
    s.KaiSu = 2;
    s.KaiL2(1) = QStringLiteral("40");
    s.KaiL2(2) = QStringLiteral("45");
    s.KaiL2(3) = QStringLiteral("50");
    EXPECT_EQ(FoundationWall_L2(s, 2).text(), "45");
    EXPECT_EQ(FoundationWall_L2(s, 3).text(), "45");   // the floor above the last takes the one below
    // An empty value falls back to that of floor 1.
    s.KaiL2(2) = QString();
    EXPECT_EQ(FoundationWall_L2(s, 2).text(), "40");
    // a number too large to hold reads 0, and is written so where floor 1's is one too
    s.KaiL2(2) = QStringLiteral("1e999");
    EXPECT_EQ(FoundationWall_L2(s, 2).text(), "40");
    s.KaiL2(1) = QStringLiteral("1e999");
    EXPECT_EQ(FoundationWall_L2(s, 2).text(), "0");
    // one in a form the sheet would read otherwise is written as the number it counts as
    for (const char* form : {"45*5000", "45,500", "45-13", "４５", "45d", " 45\t"}) {
        s.KaiL2(2) = QString::fromUtf8(form);
        EXPECT_EQ(FoundationWall_L2(s, 2).text(), "45") << form;
    }
}
