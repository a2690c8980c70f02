// Arcs, grid-name balls and construction points computed without a window, against values
// worked out by hand.
#include <gtest/gtest.h>

#include "plan/grid/kjs_arc_geom.h"
#include "plan/grid/kjs_ball_geom.h"
#include "plan/grid/kjs_point_geom.h"
#include "shared/model/state/plan_view_state.h"

#include <cmath>

using namespace plan;
using qrt95::LineArc;

namespace {

// Angles are in degrees, and start is the direction from the centre to the arc's first point. The
// sweep is signed: positive turns from +x towards +y, so start 180 with sweep -180 passes through
// 90, the side of larger y.
void expectArc(const KjsArc& a, double cx, double cy, double r, double start, double sweep, const char* what)
{
    EXPECT_NEAR(a.cx, cx, 0.01) << what;
    EXPECT_NEAR(a.cy, cy, 0.01) << what;
    EXPECT_NEAR(a.r, r, 0.01) << what;
    EXPECT_NEAR(a.start, start, 0.01) << what;
    EXPECT_NEAR(a.sweep, sweep, 0.01) << what;
}

// Direction of a point from the origin in degrees, [0, 360).
double deg(qrt95::PlanPointD p)
{
    double a = std::atan2(p.y, p.x) * 180 / M_PI;
    // atan2 gives -180 to 180, so a point at 270 comes back as -90 and is turned up by 360. The
    // small margin keeps a direction of 0 that rounding made slightly negative from jumping to
    // almost 360.
    return a < -1e-6 ? a + 360 : a;
}

} // namespace

// The chord runs from (1000, 1000) to (3000, 1000), so half of it is 1000. For radius 2000 the
// centre lies sqrt(2000² - 1000²) = 1732.05 from the chord's middle, on the guide centre's side: y
// = 2732.05 or -732.05. At radius 1000 the centre is the middle itself and the guide's side no
// longer matters.
TEST(KjsArcGeom, TwoPointArcTakesTheSideOfTheGuideAndTheShortWay)
{
    struct {
        double gx, gy, r;
        bool made;
        double cx, cy, start, sweep;
    } cases[] = {
        {2000, 1500, 1000, true, 2000, 1000, 180, -180},     // a half circle, whichever side
        {2000, 500, 1000, true, 2000, 1000, 180, -180},
        {2000, 1500, 2000, true, 2000, 2732.05, 240, 60},     // centre above: the arc passes below
        {2000, 500, 2000, true, 2000, -732.05, 120, -60},
        {2000, 1500, 999.9, false, 0, 0, 0, 0},               // below half the chord
        {2000, 1000, 2000, false, 0, 0, 0, 0},                // the guide centre on the chord: no side
    };
    for (const auto& c : cases) {
        KjsArc a;
        ASSERT_EQ(Arc2_Make(1000, 1000, 3000, 1000, c.gx, c.gy, c.r, a), c.made) << c.r << " " << c.gy;
        if (c.made)
            expectArc(a, c.cx, c.cy, c.r, c.start, c.sweep, "two-point arc");
    }
}

// The guide's centre is the pointer moved square onto the chord's bisector x = 2000, so (2600,
// 400) gives (2000, 400). The radius follows from the distance to the chord's ends. A pointer
// level with the chord would put the centre on the chord's middle, which leaves no side to choose.
TEST(KjsArcGeom, TwoPointGuideIsTheMinorArcAwayFromThePointer)
{
    KjsArc g;
    ASSERT_TRUE(Arc2_Guide(1000, 1000, 3000, 1000, 2000, 1500, g));
    expectArc(g, 2000, 1500, std::hypot(1000, 500), 206.565, 126.870, "guide");
    ASSERT_TRUE(Arc2_Guide(1000, 1000, 3000, 1000, 2600, 400, g));   // below, off the bisector
    EXPECT_NEAR(g.cx, 2000, 0.01);
    EXPECT_NEAR(g.cy, 400, 0.01);
    EXPECT_LT(std::fabs(g.sweep), 180);
    EXPECT_FALSE(Arc2_Guide(1000, 1000, 3000, 1000, 5000, 1000, g)) << "on the chord's line";
}

// The middle point decides the turning direction, not the shorter way. In the last row the end
// lies only 90 degrees from the start one way, but (3000, 3000) is on the other way, hence -270.
// Swapping the first two rows' ends mirrors start and sign.
TEST(KjsArcGeom, ThreePointArcRunsThroughTheMiddlePoint)
{
    struct {
        // Start, middle and end point as x, y pairs.
        double p[6];
        double cx, cy, r, start, sweep;
    } cases[] = {
        {{1000, 1000, 2000, 2000, 3000, 1000}, 2000, 1000, 1000, 180, -180},
        {{3000, 1000, 2000, 2000, 1000, 1000}, 2000, 1000, 1000, 0, 180},
        {{2000, 2000, 3000, 3000, 3000, 1000}, 3000, 2000, 1000, 180, -270},   // more than a half circle
    };
    for (const auto& c : cases) {
        KjsArc a;
        ASSERT_TRUE(Arc3_Make(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], a));
        expectArc(a, c.cx, c.cy, c.r, c.start, c.sweep, "three-point arc");
    }
    KjsArc a;
    EXPECT_FALSE(Arc3_Make(1000, 1000, 2000, 2000, 3000, 3000, a)) << "collinear points have no centre";
}

// The two feet choose which of the four corners at the crossing is rounded. With feet at (4000,
// 1000) and (1000, 4000) the centre is 500 from both lines at (1500, 1500); with the second foot
// below, it moves to (1500, 500). The arc starts where it touches the first line, at (1500, 1000)
// in both rows, and ends on the second.
TEST(KjsArcGeom, FilletGoesIntoTheCornerOfBothFeet)
{
    const LineArc l1{1000, 1000, 0, 6000, 1000};
    struct {
        LineArc l2;
        double fx, fy, cx, cy, start, sweep;
    } cases[] = {
        {{1000, 1000, 0, 1000, 6000}, 1000, 4000, 1500, 1500, 270, -90},
        {{1000, 1000, 0, 1000, -4000}, 1000, -2000, 1500, 500, 90, 90},
    };
    for (const auto& c : cases) {
        double vx = 0, vy = 0;
        ASSERT_TRUE(Fillet_Corner(l1, c.l2, c.fx, c.fy, vx, vy));
        EXPECT_NEAR(vx, 1000, 0.01);
        EXPECT_NEAR(vy, 1000, 0.01);
        KjsArc a;
        ASSERT_TRUE(Fillet_Make(4000, 1000, c.fx, c.fy, vx, vy, 500, a));
        expectArc(a, c.cx, c.cy, 500, c.start, c.sweep, "fillet");
    }
    double vx = 0, vy = 0;
    EXPECT_FALSE(Fillet_Corner(l1, LineArc{1000, 3000, 0, 6000, 3000}, 2000, 3000, vx, vy)) << "parallel lines";
    KjsArc a;
    // A foot equal to the corner gives no direction along its line, so there is no corner side to
    // place the arc in.
    EXPECT_FALSE(Fillet_Make(1000, 1000, 1000, 4000, 1000, 1000, 500, a)) << "a foot on the corner";
}

// The ball goes to the foot of the perpendicular on the endless line, or to the point of the full
// circle in the pointer's direction. Neither the line's ends nor the arc's 0 to 90 degrees limit
// it: (13000, 20000) lies at 180 degrees and still gives (15000, 20000).
TEST(KjsBallGeom, BallStandsOnTheLineOrOnTheArcsCircle)
{
    const LineArc line{10000, 10000, 0, 10000, 30000};
    const LineArc arc{20000, 20000, 5000, 0, 90};
    struct {
        int16_t kind;
        LineArc e;
        float px, py, bx, by;
    } cases[] = {
        {2, line, 9500, 32000, 10000, 32000},    // beyond the line's end
        {3, arc, 27000, 20000, 25000, 20000},
        {3, arc, 13000, 20000, 15000, 20000},    // outside the arc's sweep
    };
    for (const auto& c : cases) {
        float bx = 0, by = 0;
        ASSERT_TRUE(Ball_Position(c.kind, c.e, c.px, c.py, bx, by));
        EXPECT_NEAR(bx, c.bx, 0.01);
        EXPECT_NEAR(by, c.by, 0.01);
    }
    float bx = 0, by = 0;
    EXPECT_FALSE(Ball_Position(3, arc, 20000, 20000, bx, by)) << "the arc's centre gives no direction";
}

TEST(KjsBallGeom, NamedBallMatchesTheElementToTheWholeMillimetre)
{
    qrt95::GridBall b;
    b.name = QStringLiteral("X1");
    b.lvr = 2;
    b.line = LineArc{10000.9f, 10000, 0, 10000, 30000};
    qrt95::GridBall other = b;
    other.name = QStringLiteral("Y1");
    other.lvr = 3;
    // The ball of the other kind stands first with the same coordinates, so the expected index 1
    // shows that the kind must match as well. The 0.9 mm difference in x1 does not prevent the
    // match.
    const QVector<qrt95::GridBall> balls{other, b};
    EXPECT_EQ(Ball_FindNamed(balls, 2, LineArc{10000, 10000, 0, 10000, 30000}), 1);
    EXPECT_EQ(Ball_FindNamed(balls, 2, LineArc{10002, 10000, 0, 10000, 30000}), -1);
    // The list above holds copies made before this position was set, so the distance checks below
    // pass a new list.
    b.x = 1000;
    b.y = 1000;
    EXPECT_EQ(Ball_FindNear({b}, 1000 + 374, 1000, 150), 0) << "within 2.5 × 150";
    EXPECT_EQ(Ball_FindNear({b}, 1000 + 376, 1000, 150), -1);
}

// A digit typed first takes over the last name up to and including its last letter: A0B5 and 6
// give A0B6. Later digits add no second prefix, a letter begins a new name, and a last name
// without letters, such as 12, offers nothing.
TEST(KjsBallGeom, KeyboardNamesContinueTheLastNamesLetters)
{
    struct {
        const char* last;
        std::vector<std::pair<int, const char*>> keys;
        const char* entry;
    } cases[] = {
        {"X3", {{4, "4"}}, "X4"},
        {"Y10", {{1, "1"}, {1, "1"}}, "Y11"},
        {"A0B5", {{6, "6"}}, "A0B6"},
        {"12", {{3, "3"}}, "3"},
        {"X1", {{26, "Y"}}, "Y"},
        {"X3", {{38, ""}, {4, "4"}}, "4"},       // after BS no prefix is offered
        {"", {{24, "X"}, {1, "1"}, {38, ""}, {2, "2"}}, "X2"},
    };
    for (const auto& c : cases) {
        // Both texts live through all keys of a row, since a key's effect depends on those before
        // it: BS on an empty entry changes what the following 4 gives.
        QString entry, last = QString::fromUtf8(c.last);
        for (const auto& [index, ch] : c.keys)
            KeyName_Key(entry, last, index, QString::fromUtf8(ch));
        EXPECT_EQ(entry, QString::fromUtf8(c.entry)) << c.last;
    }
}

// The order of the calls matters: the first accepted name is stored in last, and the later empty
// entry is filled from it.
TEST(KjsBallGeom, EnterStoresTheTypedOrTheLastName)
{
    QString entry, last;
    EXPECT_FALSE(KeyName_Enter(entry, last)) << "nothing typed, nothing before";
    entry = QStringLiteral("X1");
    EXPECT_TRUE(KeyName_Enter(entry, last));
    EXPECT_EQ(last, QStringLiteral("X1"));
    entry.clear();
    EXPECT_TRUE(KeyName_Enter(entry, last));
    EXPECT_EQ(entry, QStringLiteral("X1")) << "an empty entry gives the last name again";
}

TEST(KjsPointGeom, RelativeOffsetsAreWholeMillimetres)
{
    struct {
        const char* answer;
        RelativeEntry result;
        int dx, dy;
    } cases[] = {
        {"5500,3000", RelativeEntry::Accepted, 5500, 3000},
        {"2.5,3.5", RelativeEntry::Accepted, 2, 4},       // halves to the even neighbour
        {"-100.4,0.6", RelativeEntry::Accepted, -100, 1},
        {"5500", RelativeEntry::Ignored, 0, 0},
        {"40000,10", RelativeEntry::OutOfRange, 0, 0},
    };
    for (const auto& c : cases) {
        int dx = 0, dy = 0;
        EXPECT_EQ(Relative_Offsets(QString::fromUtf8(c.answer), dx, dy), c.result) << c.answer;
        if (c.result == RelativeEntry::Accepted) {
            EXPECT_EQ(dx, c.dx) << c.answer;
            EXPECT_EQ(dy, c.dy) << c.answer;
        }
    }
}

// The arguments after the element are the pick, the two ends and the number of parts. The ends are
// left out, so n parts give n - 1 points: 1000 to 9000 in 4 parts has steps of 2000 and points at
// 3000, 5000 and 7000.
TEST(KjsPointGeom, DivisionPointsOnALineAndAroundTheWayThroughThePick)
{
    const QVector<qrt95::PlanPointD> line = Divide_Points(LineArc{0, 0, 0, 10000, 0}, qrt95::PlanPointD{3000, 0}, qrt95::PlanPointD{1000, 0},
                                                qrt95::PlanPointD{9000, 0}, 4);
    ASSERT_EQ(line.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(line[i].x, 3000 + 2000 * i, 1e-6);

    const LineArc circle{0, 0, 1000, 0, 360};
    struct {
        double pick;
        double a1, a2;
    } cases[] = {{45, 30, 60}, {200, 270, 180}};
    // The ends lie at 0 and 90 degrees. A pick at 45 takes the 90 degree way, in steps of 30; a
    // pick at 200 takes the other way round, 270 degrees in steps of -90, giving 270 and then 180.
    for (const auto& c : cases) {
        const qrt95::PlanPointD p{1000 * std::cos(c.pick * M_PI / 180), 1000 * std::sin(c.pick * M_PI / 180)};
        const QVector<qrt95::PlanPointD> pts = Divide_Points(circle, p, qrt95::PlanPointD{1000, 0}, qrt95::PlanPointD{0, 1000}, 3);
        ASSERT_EQ(pts.size(), 2) << c.pick;
        EXPECT_NEAR(deg(pts[0]), c.a1, 0.01);
        EXPECT_NEAR(deg(pts[1]), c.a2, 0.01);
    }
}

// The entry is distance@count, where a count of 0 is taken as 1. The distance 9 and the count 100
// are both refused.
TEST(KjsPointGeom, IntervalEntryAndPoints)
{
    struct {
        const char* answer;
        bool ok;
        double a;
        int c;
    } entries[] = {{"1200@6", true, 1200, 6}, {"1200@0", true, 1200, 1}, {"9@3", false, 0, 0}, {"100@100", false, 0, 0}};
    for (const auto& e : entries) {
        double a = 0;
        int c = 0;
        EXPECT_EQ(OnLine_Entry(QString::fromUtf8(e.answer), a, c), e.ok) << e.answer;
        if (e.ok) {
            EXPECT_EQ(a, e.a);
            EXPECT_EQ(c, e.c);
        }
    }
    const QVector<qrt95::PlanPointD> line = OnLine_Points(LineArc{0, 0, 0, 3000, 0}, qrt95::PlanPointD{1000, 0}, qrt95::PlanPointD{1000, 0},
                                                qrt95::PlanPointD{500, 0}, 1200, 3);
    ASSERT_EQ(line.size(), 3);
    // The direction point at 500 lies left of the base at 1000, so the points are -200, -1400 and
    // -2600; the line's end at 0 does not stop them.
    EXPECT_NEAR(line[2].x, 1000 - 3600, 1e-6) << "towards the direction point, past the end";

    const LineArc arc{0, 0, 6000, 0, 90};
    const QVector<qrt95::PlanPointD> onArc =
        OnLine_Points(arc, qrt95::PlanPointD{4243, 4243}, qrt95::PlanPointD{6000, 0}, qrt95::PlanPointD{0, 6000}, 1000, 2);
    ASSERT_EQ(onArc.size(), 2);
    // On an arc the interval is measured along the curve: 1000 on radius 6000 is 1/6 radian, about
    // 9.55 degrees, counted from the base at 0 degrees towards the direction point at 90.
    EXPECT_NEAR(deg(onArc[0]), 1000.0 / 6000 * 180 / M_PI, 0.001);
    EXPECT_NEAR(deg(onArc[1]), 2000.0 / 6000 * 180 / M_PI, 0.001);
    EXPECT_TRUE(OnLine_Points(LineArc{0, 0, 0, 3000, 0}, qrt95::PlanPointD{}, qrt95::PlanPointD{1000, 0}, qrt95::PlanPointD{1000, 0}, 100, 2)
                    .isEmpty())
        << "no direction from the base point";
}
