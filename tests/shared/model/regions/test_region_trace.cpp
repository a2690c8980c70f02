// Tracing the closed region around a click from the lines and arcs of a floor.
#include "test_geom_helpers.h"

#include "shared/model/geom/geom.h"
#include "shared/model/regions/region_trace.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace qrt95;

namespace {

using RegionTrace = geomtest::GeomView;
using Corner = std::pair<float, float>;

LineArc L(float ax, float ay, float bx, float by) { return {ax, ay, 0, bx, by}; }
// Angles are in degrees, and a negative sweep runs clockwise.
LineArc A(float cx, float cy, float r, float start, float sweep) { return {cx, cy, r, start, sweep}; }

// Two rooms of 3000 × 4000 side by side: E1 bottom, E2 right, E3 top, E4 left, E5 the middle wall.
std::vector<LineArc> twoRooms()
{
    // Tests pick walls by their position in this list and expect the bottom one as start element
    // 1, so the order must stay.
    return {L(1000, 1000, 7000, 1000), L(7000, 1000, 7000, 5000), L(7000, 5000, 1000, 5000),
            L(1000, 5000, 1000, 1000), L(4000, 1000, 4000, 5000)};
}

std::vector<LineArc> room(float x0, float y0, float x1, float y1)
{
    // The order is bottom, right, top, left, running anticlockwise. Tests replace or erase sides
    // by index, for example position 2 for the top.
    return {L(x0, y0, x1, y0), L(x1, y0, x1, y1), L(x1, y1, x0, y1), L(x0, y1, x0, y0)};
}

// Lists the start point of each piece in the order of the walk; for a closed region these are its
// corners. Rounding to whole units lets the tests compare them exactly.
std::vector<Corner> corners(const RegionTraceResult& r)
{
    std::vector<Corner> c;
    for (const LineArc& p : r.pieces) {
        float sx, sy;
        const qrt95::PlanEnds ends = ArcEnds_FromCentre(p);
        sx = ends.start.x;
        sy = ends.start.y;
        c.push_back({std::round(sx), std::round(sy)});
    }
    return c;
}

// Copies the pieces into arrays indexed from 1, as region number 1, because the area function
// takes its outline in that form. The result is in square metres: 3000 by 4000 gives 12.
float areaOf(const RegionTraceResult& r)
{
    const int n = int(r.pieces.size());
    vb::Array2<float> x1(1, n), y1(1, n), R(1, n), x2(1, n), y2(1, n);
    for (int j = 0; j < n; ++j) {
        const LineArc& e = r.pieces[size_t(j)];
        x1(1, j + 1) = e.x1;
        y1(1, j + 1) = e.y1;
        R(1, j + 1) = e.R;
        x2(1, j + 1) = e.x2;
        y2(1, j + 1) = e.y2;
    }
    return ArcPolygon_Area(1, int16_t(n), x1, y1, R, x2, y2);
}

// Works on its own copy, so the caller's list keeps its directions. The order of the elements does
// not change, only the end each is drawn from.
std::vector<LineArc> reversed(std::vector<LineArc> v)
{
    for (LineArc& e : v)
        e = Element_Reverse(e);
    return v;
}

// A regular polygon of n straight sides round (100000, 100000), radius 60000, with a level side
// at the bottom; the click lies 1000 above that side.
constexpr float kPolyCentre = 100000, kPolyRadius = 60000;

std::vector<LineArc> polygon(int n)
{
    std::vector<LineArc> v;
    // The half step places two corners evenly on either side of -90 degrees, which makes the side
    // between them level. That side is the last one pushed, from corner n - 1 to corner n.
    auto at = [&](int j) {
        const double a = (-90 + 360.0 / n * (j + 0.5)) * kDegToRad;
        return Corner{float(kPolyCentre + kPolyRadius * std::cos(a)), float(kPolyCentre + kPolyRadius * std::sin(a))};
    };
    for (int j = 0; j < n; ++j)
        v.push_back(L(at(j).first, at(j).second, at(j + 1).first, at(j + 1).second));
    return v;
}

// The bottom side lies kPolyRadius × cos(pi / n) below the centre. For n = 150 that is about
// 59987, so the click is at y = 41013.
float polygonClickY(int n) { return float(kPolyCentre - kPolyRadius * std::cos(kPi / n) + 1000); }

} // namespace

TEST_F(RegionTrace, WorkedExampleTracesTheRoomAroundTheClick)
{
    struct Case {
        const char* name;
        float x, y;
        std::vector<Corner> expected;
    };
    // The third click has the middle wall's foot exactly below it, where either room could be
    // meant; the room towards larger x is expected.
    const Case cases[] = {
        {"left room", 2000, 3000, {{1000, 1000}, {4000, 1000}, {4000, 5000}, {1000, 5000}}},
        {"right room", 5000, 3000, {{4000, 1000}, {7000, 1000}, {7000, 5000}, {4000, 5000}}},
        {"click straight above the middle wall's foot", 4000, 3000,
         {{4000, 1000}, {7000, 1000}, {7000, 5000}, {4000, 5000}}},
    };
    for (const Case& c : cases) {
        const RegionTraceResult r = Region_Trace(c.x, c.y, twoRooms());
        EXPECT_EQ(r.flag(), 0) << c.name;
        // Element numbers count from 1, and the bottom wall is the first thing under each of these
        // clicks.
        EXPECT_EQ(r.startElement, 1) << c.name;
        EXPECT_EQ(corners(r), c.expected) << c.name;
        EXPECT_FLOAT_EQ(areaOf(r), 12) << c.name;
        // The inner point may be read only when innerSet is true, so the test stops here
        // otherwise. Below, it must fall between the left and right walls of the traced room.
        ASSERT_TRUE(r.innerSet) << c.name;
        EXPECT_GT(r.innerX, c.expected[0].first) << c.name;
        EXPECT_LT(r.innerX, c.expected[1].first) << c.name;
    }
}

// Plans put their first grid lines at 0: an edge from the origin along the x axis is as real as
// any other, whichever side of it the room lies and wherever the click stands over it.
TEST_F(RegionTrace, EdgeFromTheOriginAlongTheXAxisIsTracedRound)
{
    std::vector<LineArc> leftOfOrigin = room(-6000, 0, 0, 4000);
    leftOfOrigin[0] = Element_Reverse(leftOfOrigin[0]);   // (0, 0) → (-6000, 0)
    std::vector<LineArc> gridLine = room(0, 0, 6000, 4000);
    // The bottom piece has to be cut at the right wall, x = 6000, and not run to the element's own
    // end at 20000.
    gridLine[0] = L(0, 0, 20000, 0);   // a grid line running on past the room
    gridLine.push_back(L(3000, 0, 3000, 4000));
    struct Case {
        const char* name;
        float x, y;
        std::vector<LineArc> elements;
        std::vector<Corner> expected;
    };
    const Case cases[] = {
        {"room at the origin", 2000, 2000, room(0, 0, 6000, 4000), {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}},
        {"room left of the origin", -2000, 2000, leftOfOrigin, {{-6000, 0}, {0, 0}, {0, 4000}, {-6000, 4000}}},
        {"grid line past the room, click in the far room", 5000, 2000, gridLine,
         {{3000, 0}, {6000, 0}, {6000, 4000}, {3000, 4000}}},
    };
    for (const Case& c : cases) {
        const RegionTraceResult r = Region_Trace(c.x, c.y, c.elements);
        EXPECT_EQ(r.failure, TraceFailure::None) << c.name;
        EXPECT_EQ(r.startElement, 1) << c.name;
        EXPECT_EQ(corners(r), c.expected) << c.name;
        // The first two corners span the bottom side, and each room is 4000 high: 6000 wide gives
        // 24, 3000 wide gives 12.
        EXPECT_FLOAT_EQ(areaOf(r), (c.expected[1].first - c.expected[0].first) * 4000 / 1e6f) << c.name;
    }
}

TEST_F(RegionTrace, DrawingDirectionAndDuplicatesDoNotChangeTheRegion)
{
    const std::vector<Corner> left = {{1000, 1000}, {4000, 1000}, {4000, 5000}, {1000, 5000}};
    // The middle wall is listed twice and a copy of the top goes in front. That shifts the element
    // numbers, so this loop compares only the flag and the corners.
    std::vector<LineArc> dup = twoRooms();
    dup.push_back(dup[4]);
    dup.insert(dup.begin(), dup[2]);
    // Only the bottom and the left wall are turned round, so neighbouring walls no longer follow
    // each other end to start.
    std::vector<LineArc> mixed = twoRooms();
    mixed[0] = Element_Reverse(mixed[0]);
    mixed[3] = Element_Reverse(mixed[3]);
    for (const auto& els : {reversed(twoRooms()), dup, mixed}) {
        const RegionTraceResult r = Region_Trace(2000, 3000, els);
        EXPECT_EQ(r.flag(), 0);
        EXPECT_EQ(corners(r), left);
    }
    // Two elements under the click at the same distance: the first listed is the start element.
    std::vector<LineArc> twice = twoRooms();
    // The reversed copy of the bottom goes in at position 4, after E1, so E1 is still met first.
    twice.insert(twice.begin() + 3, reversed({twice[0]})[0]);
    const RegionTraceResult r = Region_Trace(2000, 3000, twice);
    EXPECT_EQ(r.startElement, 1);
    EXPECT_EQ(corners(r), left);
    // Moving E1 to the back leaves E2, E3, copy, E4, E5, E1, which makes the copy number 3.
    std::rotate(twice.begin(), twice.begin() + 1, twice.end());   // the copy now comes before E1
    EXPECT_EQ(Region_Trace(2000, 3000, twice).startElement, 3);
}

TEST_F(RegionTrace, Failures)
{
    struct Case {
        const char* name;
        float x, y;
        std::vector<LineArc> elements;
        TraceFailure failure;
        bool message;
    };
    std::vector<LineArc> openTop = room(1000, 1000, 7000, 5000);
    // Position 2 is the top wall, so the walk can go up the right wall but finds nothing to turn
    // onto.
    openTop.erase(openTop.begin() + 2);
    // The ray down from the click has a limited length: from y = 200000 the nearest wall is 195000
    // away and counts as not found. A lone wall is found, but has nothing to continue on, hence
    // DeadEnd and not NoElement.
    const Case cases[] = {
        {"nothing below the click", 2000, 500, twoRooms(), TraceFailure::NoElement, true},
        {"nothing within the ray", 2000, 200000, twoRooms(), TraceFailure::NoElement, true},
        {"lone wall from the origin along the x axis", 2000, 3000, {L(0, 0, 9000, 0)}, TraceFailure::DeadEnd, true},
        {"open room", 2000, 3000, openTop, TraceFailure::DeadEnd, true},
        {"click on a wall's free end, straight above its end", 7000, 3000, {L(1000, 1000, 7000, 1000)},
         TraceFailure::DeadEnd, true},
    };
    for (const Case& c : cases) {
        const RegionTraceResult r = Region_Trace(c.x, c.y, c.elements);
        EXPECT_EQ(r.flag(), 1) << c.name;
        EXPECT_EQ(r.failure, c.failure) << c.name;
        EXPECT_EQ(r.showsMessage(), c.message) << c.name;
        // A failed trace hands back no pieces, so a half-walked outline cannot be taken for a
        // region.
        EXPECT_TRUE(r.pieces.empty()) << c.name;
    }
}

// An outward stub is never taken and an inward one is a dead end, wherever it stands (on the
// element under the click, ahead of or behind the click, at a corner) and whatever the order of
// the elements and the size of the room.
TEST_F(RegionTrace, StubsOutsideAreIgnoredStubsInsideFail)
{
    struct Case {
        const char* name;
        std::vector<LineArc> room;
        LineArc stub;
        bool traces;
    };
    const auto small = room(1000, 1000, 7000, 5000);
    const auto large = room(1000, 1000, 16000, 5000);   // the first piece runs 14 m
    const Case cases[] = {
        {"outside, start element, ahead of the click", small, L(3000, 1000, 3000, 500), true},
        {"outside, start element, behind the click", small, L(1500, 1000, 1500, 400), true},
        {"outside, far corner", small, L(7000, 5000, 7800, 5800), true},
        {"outside, corner at the end of a 14 m piece", large, L(16000, 1000, 16800, 200), true},
        {"outside, corner at the end of a 14 m piece, straight down", large, L(16000, 1000, 16000, 200), true},
        {"outside, middle of the top", large, L(9000, 5000, 9000, 6000), true},
        {"inside, start element, ahead of the click", small, L(3000, 1000, 3000, 2000), false},
        {"inside, start element, behind the click", small, L(1500, 1000, 1500, 2000), false},
        {"inside, far wall", small, L(7000, 3000, 5000, 3000), false},
    };
    for (const Case& c : cases) {
        // Putting the stub first shifts the number of every wall, which shows that the outcome
        // does not hang on the order in which elements are examined.
        for (bool stubFirst : {true, false}) {
            std::vector<LineArc> els = c.room;
            els.insert(stubFirst ? els.begin() : els.end(), c.stub);
            const RegionTraceResult r = Region_Trace(2000, 3000, els);
            const std::string what = std::string(c.name) + (stubFirst ? ", stub listed first" : ", stub last");
            if (c.traces) {
                EXPECT_EQ(r.flag(), 0) << what;
                // A stub's foot must not split the wall it stands on: the top with a stub at
                // (9000, 5000) is still one piece.
                EXPECT_EQ(r.pieces.size(), 4u) << what;
                // The bottom wall is taken from the case's own room, because the stub may be the
                // first entry in els. The small room gives 24 and the large one 60.
                const auto& fr = c.room.front();
                EXPECT_FLOAT_EQ(areaOf(r), (fr.x2 - fr.x1) * 4000 / 1e6f) << what;
            } else {
                // An inward stub is followed as part of the boundary and its free end has no way
                // on, so the trace fails instead of passing the stub by.
                EXPECT_EQ(r.failure, TraceFailure::DeadEnd) << what;
            }
        }
    }
}

TEST_F(RegionTrace, CollinearLinesJoinedEndToEndFail)
{
    // The bottom in two collinear pieces meeting at (4000, 1000), nothing else at the joint.
    std::vector<LineArc> split = room(1000, 1000, 7000, 5000);
    split[0] = L(1000, 1000, 4000, 1000);
    split.push_back(L(4000, 1000, 7000, 1000));
    // The top in two pieces: the walk meets the joint on the far side.
    std::vector<LineArc> splitTop = room(1000, 1000, 7000, 5000);
    splitTop[2] = L(7000, 5000, 4000, 5000);
    splitTop.push_back(L(4000, 5000, 1000, 5000));
    struct Case {
        const char* name;
        std::vector<LineArc> elements;
        float x;
    };
    const Case cases[] = {
        {"ray meets the first piece", split, 2000},
        {"ray meets the second piece", split, 5000},
        {"joint on the far side", splitTop, 2000},
    };
    for (const Case& c : cases) {
        const RegionTraceResult r = Region_Trace(c.x, 3000, c.elements);
        // At the joint the only way on is straight ahead, and that does not count as a corner,
        // even though the outline is closed to the eye.
        EXPECT_EQ(r.failure, TraceFailure::DeadEnd) << c.name;
    }
    // A wall standing at the joint makes it a corner of two rooms again.
    split.push_back(L(4000, 1000, 4000, 5000));
    // The added wall runs from the joint up to the top, so a click on either side of x = 4000 now
    // has a room of its own.
    EXPECT_EQ(Region_Trace(2000, 3000, split).flag(), 0);
    EXPECT_EQ(Region_Trace(5000, 3000, split).flag(), 0);
}

TEST_F(RegionTrace, SmallestAreaIsATenthOfASquareMetre)
{
    const RegionTraceResult tooSmall = Region_Trace(1150, 1150, room(1000, 1000, 1300, 1300));   // 0.09 m²
    EXPECT_EQ(tooSmall.failure, TraceFailure::TooSmall);
    EXPECT_TRUE(tooSmall.showsMessage());
    // The area is tested on a finished outline, yet the pieces are still withheld, as with the
    // other failures.
    EXPECT_TRUE(tooSmall.pieces.empty());
    ASSERT_TRUE(tooSmall.innerSet);   // the refused region's inner point stays
    EXPECT_GT(tooSmall.innerX, 1000);
    EXPECT_LT(tooSmall.innerX, 1300);

    // 250 by 400 is exactly 0.1 m², so the limit itself is accepted.
    const RegionTraceResult enough = Region_Trace(1150, 1150, room(1000, 1000, 1250, 1400));   // 0.1 m²
    EXPECT_EQ(enough.flag(), 0);
    EXPECT_FLOAT_EQ(areaOf(enough), 0.1f);
}

TEST_F(RegionTrace, AtMost150Pieces)
{
    // The three sizes lie just below, at and just above the limit. If kTracePiecesMax changes,
    // this list must move with it, or the branches below no longer test both sides of the limit.
    for (int n : {149, 150, 151}) {
        const RegionTraceResult r = Region_Trace(kPolyCentre, polygonClickY(n), polygon(n));
        if (n <= kTracePiecesMax) {
            EXPECT_EQ(r.flag(), 0) << n;
            EXPECT_EQ(int(r.pieces.size()), n) << n;
        } else {
            EXPECT_EQ(r.failure, TraceFailure::TooManyPieces) << n;
        }
    }
}

TEST_F(RegionTrace, RegionsWithArcs)
{
    // Half a disc of radius 4000 in square metres, about 25.13.
    const float halfDisc = float(kPi * 4000 * 4000 / 2 / 1e6);
    struct Case {
        const char* name;
        float x, y;
        std::vector<LineArc> elements;
        float area;
    };
    // Each region is one line and one half circle, drawn in both senses. In the bowls the arc's
    // lowest point is (5000, 5000), so the click at y = 7000 has the arc below it and the walk
    // starts on an arc.
    const Case cases[] = {
        {"vault over a line, arc from 0 degrees", 5000, 2000,
         {L(1000, 1000, 9000, 1000), A(5000, 1000, 4000, 0, 180)}, halfDisc},
        {"vault drawn clockwise", 5000, 2000, {L(9000, 1000, 1000, 1000), A(5000, 1000, 4000, 180, -180)},
         halfDisc},
        {"bowl: the click's ray meets the arc", 5000, 7000,
         {A(5000, 9000, 4000, 180, 180), L(1000, 9000, 9000, 9000)}, halfDisc},
        {"bowl drawn clockwise", 5000, 7000, {A(5000, 9000, 4000, 0, -180), L(9000, 9000, 1000, 9000)}, halfDisc},
    };
    for (const Case& c : cases) {
        const RegionTraceResult r = Region_Trace(c.x, c.y, c.elements);
        ASSERT_EQ(r.flag(), 0) << c.name;
        EXPECT_EQ(r.pieces.size(), 2u) << c.name;
        EXPECT_NEAR(areaOf(r), c.area, 0.1) << c.name;
        int arcs = 0;
        for (const LineArc& p : r.pieces)
            if (p.R > 0) {
                ++arcs;
                // The sign is dropped because the test leaves open in which sense the piece runs;
                // only the full half turn matters.
                EXPECT_NEAR(std::fabs(p.y2), 180, 0.01) << c.name;
            }
        EXPECT_EQ(arcs, 1) << c.name;
    }
    // A round corner: a quarter circle joins the bottom and the left wall of a room.
    const std::vector<LineArc> rounded = {L(3000, 1000, 9000, 1000), L(9000, 1000, 9000, 6000),
                                          L(9000, 6000, 1000, 6000), L(1000, 6000, 1000, 3000),
                                          A(3000, 3000, 2000, 180, 90)};
    const RegionTraceResult r = Region_Trace(5000, 3000, rounded);
    ASSERT_EQ(r.flag(), 0);
    EXPECT_EQ(r.pieces.size(), 5u);
    // The room is 8 by 5 m, or 40 m². The round corner takes away a 2 by 2 m square less a quarter
    // disc of radius 2, which is 4 - pi, leaving about 39.14.
    EXPECT_NEAR(areaOf(r), 40 - (4 - kPi), 0.02);
}

TEST_F(RegionTrace, ProgressDrawingEndsBlueOrBlack)
{
    std::vector<std::pair<LineArc, int32_t>> drawn;
    // Records each drawn element with its colour in call order, so the last entries show what is
    // left on the screen.
    auto hook = [&](const LineArc& e, int32_t c) { drawn.push_back({e, c}); };
    const RegionTraceResult ok = Region_Trace(2000, 3000, twoRooms(), hook);
    ASSERT_EQ(ok.flag(), 0);
    ASSERT_FALSE(drawn.empty());
    // The colour holds blue in its high byte, the order used by Visual Basic and Windows, so
    // 0xFF0000 is blue and 0 is black.
    EXPECT_EQ(drawn.back().second, 0xFF0000);
    // Emptied so that the checks below see only the calls of the failing trace.
    drawn.clear();
    std::vector<LineArc> openTop = room(1000, 1000, 7000, 5000);
    openTop.erase(openTop.begin() + 2);
    const RegionTraceResult bad = Region_Trace(2000, 3000, openTop, hook);
    ASSERT_EQ(bad.failure, TraceFailure::DeadEnd);
    // Unlike pieces, traced keeps what was walked before the dead end. The last two drawing calls,
    // as many as there are traced pieces, must be black.
    ASSERT_EQ(bad.traced.size(), 2u);   // along the bottom, up the right wall
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[drawn.size() - 1].second, 0);
    EXPECT_EQ(drawn[drawn.size() - 2].second, 0);
}

TEST_F(RegionTrace, CrossingsAndPieceEndsOfTheProlongedStartElement)
{
    LineArc e1;
    // The extension comes back as an optional; e1 is filled only when there is one.
    if (const auto extended = Element_Extend(LineArc{1000, 1000, 0, 7000, 1000}, 10000))
        e1 = *extended;
    std::vector<float> xs, ys;
    Element_Crossings_Collect(1, e1, twoRooms(), xs, ys);
    // The crossings stay in element order and are not sorted along the line, so the search for
    // piece ends must compare distances itself.
    ASSERT_EQ(xs.size(), 3u);   // E2, E4, E5 in element order; E1 and E3 are parallel
    EXPECT_EQ((std::vector<float>{xs[0], xs[1], xs[2]}), (std::vector<float>{7000, 1000, 4000}));
    // From x = 2000 the nearest crossings are 1000 on one side and 4000 on the other; 7000 lies
    // behind 4000 and is passed over. For this line the start is the end with the larger x.
    const PlanEnds line = Element_PieceEnds_AtPoint({2000, 1000}, xs, ys, e1);
    EXPECT_FLOAT_EQ(line.start.x, 4000);
    EXPECT_FLOAT_EQ(line.end.x, 1000);
    EXPECT_FLOAT_EQ(line.start.y, 1000);

    // An arc: the nearest crossings behind and ahead in the sense of its sweep.
    const LineArc arc = A(5000, 5000, 2000, 0, 350);
    // The spokes run from the centre out past the radius of 2000 and meet the arc at 90, 180 and
    // 270 degrees.
    const std::vector<LineArc> spokes = {L(5000, 5000, 5000, 9000), L(5000, 5000, 1000, 5000),
                                         L(5000, 5000, 5000, 1000)};
    Element_Crossings_Collect(1, arc, spokes, xs, ys);
    // The same vectors held three crossings from the line before; a count of three shows that each
    // call refills them and does not append.
    ASSERT_EQ(xs.size(), 3u);
    // From the point at 45 degrees: ahead the spoke at 90, behind the one at 270.
    const float px = float(5000 + 2000 * std::cos(45 * kDegToRad)), py = float(5000 + 2000 * std::sin(45 * kDegToRad));
    const PlanEnds round = Element_PieceEnds_AtPoint({px, py}, xs, ys, arc);
    // (5000, 3000) is the crossing at 270 degrees. Going back from 45 it is reached after 135
    // degrees, past 0 and over the ten degrees the arc leaves open, while the one at 180 is
    // farther.
    EXPECT_NEAR(round.start.x, 5000, 0.5);
    EXPECT_NEAR(round.start.y, 3000, 0.5);
    // (5000, 7000) is the crossing at 90 degrees, 45 ahead of the point. On an arc the start is
    // behind and the end ahead.
    EXPECT_NEAR(round.end.x, 5000, 0.5);
    EXPECT_NEAR(round.end.y, 7000, 0.5);
    std::vector<float> none;
    // Without any crossings the piece ends come back as zeros, which a caller cannot tell from a
    // real point at the origin by the values alone.
    const PlanEnds empty = Element_PieceEnds_AtPoint({px, py}, none, none, arc);
    EXPECT_EQ(empty.start.x, 0);
    EXPECT_EQ(empty.end.y, 0);
}
