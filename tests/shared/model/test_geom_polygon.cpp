// Point in polygon, element at a point, polygon offset, polygon measures.
#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "test_geom_helpers.h"

using namespace qrt95;
using geomtest::Outline;

namespace {

// One outline in row 1, with its corners listed in either direction, so that tests can show that a
// result does not depend on the orientation.
Outline square(bool clockwise = false)
{
    Outline o;
    if (clockwise)
        o.polygon(1, {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}});
    else
        o.polygon(1, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    return o;
}

// Line from (-R, 0) to (R, 0) and the upper half circle from 0 through 180.
Outline halfDisc(float r = 1000)
{
    Outline o;
    o.add(1, {-r, 0, 0, r, 0});
    // The arc runs from (r, 0) back to (-r, 0), where the line began, so the outline is closed and
    // anticlockwise.
    o.add(1, {0, 0, r, 0, 180});
    return o;
}

// The row p picks one outline out of a set that shares the same arrays, and its own edge count
// goes with it.
int16_t inside(const Outline& o, float x, float y, int p = 1)
{
    int16_t f = Point_InPolygon({x, y}, int16_t(p), o.count(p), o.x1, o.y1, o.R, o.x2, o.y2);
    return f;
}

// Holds an offset result by edge number from 1, like the outlines it is compared with. There is
// room for 64 edges.
struct Offset {
    vb::Array1<float> x1{64}, y1{64}, R{64}, x2{64}, y2{64};
};

// A positive d moves the edges inwards and a negative one outwards. The outline is not const
// because Polygon_Offset may write a corrected arc start back into it. The default colour, 999,
// means nothing is drawn.
Offset offset(Outline& o, float d, int32_t colour = 999)
{
    Offset r;
    const std::vector<LineArc> edges = Polygon_Offset(1, o.count(), d, colour, 0, o.x1, o.y1, o.R, o.x2, o.y2);
    for (size_t i = 0; i < edges.size(); ++i) {
        // The returned vector counts from 0 and the arrays from 1, so edge 1 of the outline is
        // edges[0].
        const int k = int(i) + 1;
        r.x1(k) = edges[i].x1;
        r.y1(k) = edges[i].y1;
        r.R(k) = edges[i].R;
        r.x2(k) = edges[i].x2;
        r.y2(k) = edges[i].y2;
    }
    return r;
}

void expectLine(const Offset& r, int i, float x1, float y1, float x2, float y2, float tol = 1e-2f)
{
    EXPECT_EQ(r.R(i), 0) << "edge " << i;
    EXPECT_NEAR(r.x1(i), x1, tol) << "edge " << i;
    EXPECT_NEAR(r.y1(i), y1, tol) << "edge " << i;
    EXPECT_NEAR(r.x2(i), x2, tol) << "edge " << i;
    EXPECT_NEAR(r.y2(i), y2, tol) << "edge " << i;
}

} // namespace

using GeomPolygon = geomtest::GeomView;

// The plain test has no margin at the boundary: 3 inside counts as inside and 3 outside as
// outside, whichever way the corners run. An outline without edges contains nothing.
TEST_F(GeomPolygon, PointInSquare)
{
    const Outline sq = square();
    struct Case {
        float x, y;
        int16_t in;
    } cases[] = {{500, 500, 1}, {1500, 500, 0}, {500, -500, 0}, {500, 950, 1}, {950, 950, 1}, {-1, 500, 0},
                 {999, 1, 1},   {500, 3, 1},    {500, -3, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(inside(sq, c.x, c.y), c.in) << c.x << "," << c.y;
        EXPECT_EQ(inside(square(true), c.x, c.y), c.in) << "clockwise " << c.x << "," << c.y;
    }
    const Outline empty;
    EXPECT_EQ(inside(empty, 0, 0), 0);
}

TEST_F(GeomPolygon, RayAvoidsCorners)
{
    const Outline sq = square();
    // The result is 1 when the ray comes too near a corner to be trusted for counting: a crossing
    // there could belong to either of the two edges that meet. At y = 500 both corner rows are 500
    // away, so that ray is usable.
    int16_t hit = Ray_Vertex_Check({500, 950}, {200500, 950}, 1, 4, sq.x1, sq.y1, sq.R, sq.x2, sq.y2);
    EXPECT_EQ(hit, 1); // passes 50 from (1000, 1000)
    hit = Ray_Vertex_Check({500, 500}, {200500, 500}, 1, 4, sq.x1, sq.y1, sq.R, sq.x2, sq.y2);
    EXPECT_EQ(hit, 0);
    // The pick tolerance is divided by the scale, 150 / 10 = 15, so the same ray at 50 from the
    // corner is now far enough away. The setting applies while this object lives.
    const PlanToleranceScope zoomedIn(PlanTolerance{150, 10});   // the tolerance shrinks to 15
    hit = Ray_Vertex_Check({500, 950}, {200500, 950}, 1, 4, sq.x1, sq.y1, sq.R, sq.x2, sq.y2);
    EXPECT_EQ(hit, 0);
}

TEST_F(GeomPolygon, PointInOutlinesWithArcs)
{
    const Outline hd = halfDisc();
    EXPECT_EQ(inside(hd, 0, 500), 1);
    // The distance from the centre is sqrt(800² + 500²) = 943, within the radius of 1000, so the
    // arc and not the box around it decides.
    EXPECT_EQ(inside(hd, 800, 500), 1);
    EXPECT_EQ(inside(hd, 900, 500), 0); // outside the circle (r = 1029.6)
    EXPECT_EQ(inside(hd, 0, -10), 0);
    EXPECT_EQ(inside(hd, 0, 1010), 0);
    EXPECT_EQ(inside(hd, -990, 50), 1);

    Outline circle; // one edge, crossed twice by a ray from outside
    circle.add(1, {0, 0, 1000, 0, 360});
    // Both crossings of the single edge must count. Taking one crossing for each edge would make
    // the total odd and put this outside point inside.
    EXPECT_EQ(inside(circle, -2000, 300), 0);
    EXPECT_EQ(inside(circle, 0, 300), 1);

    // Several outlines in one set of arrays.
    Outline set(3, 8);
    // Rows of different lengths share the arrays. The point (500, 500) is inside row 2 but not row
    // 1, which fails if the row number or the count of another outline is used.
    set.polygon(1, {{0, 0}, {100, 0}, {100, 100}});
    set.polygon(2, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    set.add(3, {0, 0, 100, 0, 360});
    EXPECT_EQ(inside(set, 500, 500, 2), 1);
    EXPECT_EQ(inside(set, 500, 500, 1), 0);
    EXPECT_EQ(inside(set, 20, 20, 3), 1);
}

TEST_F(GeomPolygon, ARayCrossesAtMost128DistinctPlaces)
{
    // Upright edges 100 mm apart across the ray to the right of the point.
    auto comb = [](int edges) {
        Outline o(1, 200);
        // Neighbouring crossings are 100 apart, well beyond the distance at which two hits are
        // merged into one, and the edge ends lie 1000 from the ray, so no corner disturbs it. Each
        // edge therefore adds exactly one crossing.
        for (int k = 1; k <= edges; ++k)
            o.add(1, {float(100 * k), -1000, 0, float(100 * k), 1000});
        return o;
    };
    for (int edges : {127, 128}) {
        Outline o = comb(edges);
        EXPECT_EQ(Point_InPolygon({0, 0}, 1, o.count(), o.x1, o.y1, o.R, o.x2, o.y2), edges % 2 == 1) << edges;
    }
    // With one crossing more than the 128 that fit, the call fails with an error instead of giving
    // an answer from an incomplete count.
    Outline o = comb(129);
    EXPECT_THROW(Point_InPolygon({0, 0}, 1, o.count(), o.x1, o.y1, o.R, o.x2, o.y2), vb::Error);
}

// Edges far from the ray are passed over without their crossing test: the answers stay those of
// testing every edge, for points on, beside and near the ends of straight edges and arcs, under a
// wide and a narrow pick tolerance.
TEST_F(GeomPolygon, PointInPolygonAnswersAsTestingEveryEdge)
{
    // The plain reference: choose a ray, intersect it with each edge, and call the point inside if
    // the number of distinct crossings is odd.
    auto everyEdge = [](const Outline& o, float x, float y) {
        const int16_t n = o.count();
        const float ends[4][2] = {{x + 200000, y}, {x, y + 200000}, {x - 200000, y}, {x, y - 200000}};
        int ray = 0;
        // Rays go right, up, left and down in turn until one avoids the corners. The loop stops at
        // index 3, so the fourth ray is used without a check when the first three fail.
        while (ray < 3 && Ray_Vertex_Check({x, y}, {ends[ray][0], ends[ray][1]}, 1, n, o.x1, o.y1, o.R, o.x2, o.y2))
            ++ray;
        std::vector<std::pair<double, double>> seen;
        // Two hits less than 10 apart in both x and y count as one, since a ray through a corner
        // meets both edges there. Comparing with the values stored as float makes the merge depend
        // on the same rounding for both.
        auto record = [&](double X, double Y) {
            for (const auto& [sx, sy] : seen)
                if (std::fabs(X - float(sx)) < 10 && std::fabs(Y - float(sy)) < 10)
                    return;
            seen.emplace_back(float(X), float(Y));
        };
        for (int i = 1; i <= n; ++i) {
            // A straight ray can meet an arc twice, so up to two crossings are taken from each
            // edge.
            const Crossings c = Element_Intersect_D(1, LineArc{x, y, 0, ends[ray][0], ends[ray][1]},
                                                    LineArc{o.x1(1, i), o.y1(1, i), o.R(1, i), o.x2(1, i), o.y2(1, i)});
            if (c.count >= 1)
                record(c.first.x, c.first.y);
            if (c.count >= 2)
                record(c.second.x, c.second.y);
        }
        return seen.size() % 2 == 1;
    };
    Outline sliver;   // a thin triangle: ends and edges within the tolerance of each other
    sliver.polygon(1, {{0, 0}, {3000, 6}, {3000, 0}});
    Outline slanted;
    slanted.polygon(1, {{0, 0}, {1200, 300}, {900, 1500}, {-200, 1100}});
    const Outline shapes[] = {square(), square(true), halfDisc(), sliver, slanted};
    // The offsets cluster at and just past 1 and 150, the two tolerances used below, where
    // skipping an edge too early would change an answer.
    const float near[] = {-160, -150, -20, -5, -4.5f, -4, -1.5f, -1, 0, 1, 1.5f, 4, 4.5f, 5, 20, 150, 160};
    for (const PlanTolerance& tol : {PlanTolerance{150, 1}, PlanTolerance{1, 1}}) {
        const PlanToleranceScope scope(tol);
        for (const Outline& o : shapes)
            for (int i = 1; i <= o.count(); ++i) {
                const LineArc e{o.x1(1, i), o.y1(1, i), o.R(1, i), o.x2(1, i), o.y2(1, i)};
                // Arcs store a centre and angles, so their end points have to be computed first; a
                // line's stored values already are its ends.
                const PlanEnds ends = e.R > 0 ? ArcEnds_FromCentre(e) : PlanEnds{{e.x1, e.y1}, {e.x2, e.y2}};
                const PlanPoint mid = Element_MidPoint(e);
                // Each edge is probed around three points with 17 × 17 offsets, 867 positions, and
                // every one must agree with the reference under both tolerances.
                for (const PlanPoint at : {ends.start, ends.end, mid})
                    for (float dx : near)
                        for (float dy : near) {
                            const float x = at.x + dx, y = at.y + dy;
                            ASSERT_EQ(inside(o, x, y) == 1, everyEdge(o, x, y))
                                << "shape " << (&o - shapes) << " at " << x << ", " << y << " scale " << tol.scale;
                        }
            }
    }
}

TEST_F(GeomPolygon, OffsetAndEnlargedVariantsDecideTheBoundary)
{
    Outline sq = square();
    // Asks the plain, the offset and the enlarged test about one point. They differ only near the
    // boundary: 3 inside is rejected by the offset test, 3 outside is accepted by the enlarged
    // one, and 30 outside is rejected by all three.
    auto three = [&](float x, float y) {
        int16_t a = 9, b = 9, c = 9;
        a = Point_InPolygon({x, y}, 1, 4, sq.x1, sq.y1, sq.R, sq.x2, sq.y2);
        b = Point_InOffsetPolygon({x, y}, 1, 4, sq.x1, sq.y1, sq.R, sq.x2, sq.y2);
        c = Point_InEnlargedPolygon({x, y}, 1, 4, sq.x1, sq.y1, sq.R, sq.x2, sq.y2);
        return std::array<int16_t, 3>{a, b, c};
    };
    EXPECT_EQ(three(500, 3), (std::array<int16_t, 3>{1, 0, 1}));
    EXPECT_EQ(three(500, -3), (std::array<int16_t, 3>{0, 0, 1}));
    EXPECT_EQ(three(500, 500), (std::array<int16_t, 3>{1, 1, 1}));
    EXPECT_EQ(three(500, -30), (std::array<int16_t, 3>{0, 0, 0}));

    Outline big(1, 200);
    for (int i = 0; i < 129; ++i) { // more edges than the private arrays hold
        const double a0 = 2 * 3.14159265 * i / 129, a1 = 2 * 3.14159265 * (i + 1) / 129;
        big.add(1, {float(1000 * std::cos(a0)), float(1000 * std::sin(a0)), 0, float(1000 * std::cos(a1)),
                    float(1000 * std::sin(a1))});
    }
    // The plain test still works with 129 edges, as its limit is on crossings and a ray from the
    // centre meets very few. The offset test first has to hold the whole moved outline, and so it
    // fails.
    EXPECT_EQ(inside(big, 0, 0), 1);
    EXPECT_THROW(Point_InOffsetPolygon({0, 0}, 1, big.count(), big.x1, big.y1, big.R, big.x2, big.y2), vb::Error);
}

TEST_F(GeomPolygon, ElementFindAtPoint)
{
    geomtest::Elements A, B;
    A.add({0, 0, 0, 1000, 0});       // wall 1: 0..1000 x 0..200
    B.add({0, 200, 0, 1000, 200});
    A.add({500, 100, 0, 1500, 100}); // wall 2: 500..1500 x 100..300
    B.add({500, 300, 0, 1500, 300});
    A.add({0, 0, 1000, 0, 90});      // 3: ring piece between radii 1000 and 800
    B.add({0, 0, 800, 0, 90});
    // An element is the area between its A side and its B side. The search returns the lowest
    // number whose area contains the point, passing over the number in skip, or 0 if there is
    // none. The grown form uses a small margin: at y = 205 the point is 5 beyond the wall.
    auto find = [&](float x, float y, int16_t skip, bool grown = false) {
        int16_t found = -1;
        if (grown)
            found = Element_Find_AtPoint2({x, y}, skip, A.n, A.x1, A.y1, A.R, A.x2, A.y2, B.x1, B.y1, B.R, B.x2, B.y2);
        else
            found = Element_Find_AtPoint({x, y}, skip, A.n, A.x1, A.y1, A.R, A.x2, A.y2, B.x1, B.y1, B.R, B.x2, B.y2);
        return found;
    };
    EXPECT_EQ(find(700, 150, 0), 1); // in both: the lower index
    EXPECT_EQ(find(700, 150, 1), 2);
    EXPECT_EQ(find(200, 150, 1), 0);
    EXPECT_EQ(find(200, 205, 0), 0);
    EXPECT_EQ(find(200, 205, 0, true), 1);
    // The distance is 636 × √2 = 899.4, between the radii 800 and 1000, and 45 degrees lies inside
    // the quarter.
    EXPECT_EQ(find(636, 636, 0), 3); // radius 900 at 45 degrees
    EXPECT_EQ(find(2000, 2000, 0), 0);
}

TEST_F(GeomPolygon, ElementFindAtPointOverListedElements)
{
    geomtest::Elements A, B;
    A.add({0, 0, 0, 1000, 0});       // 1: 0..1000 x 0..200
    B.add({0, 200, 0, 1000, 200});
    A.add({500, 100, 0, 1500, 100}); // 2: 500..1500 x 100..300
    B.add({500, 300, 0, 1500, 300});
    A.add({600, 0, -5, 0, 90});      // 3: a side of negative radius, no outline of its own
    B.add({600, 300, 0, 900, 300});
    A.add({5000, 0, 0, 6000, 0});    // 4: far off
    B.add({5000, 200, 0, 6000, 200});
    const auto every = [&](PlanPoint p, int16_t skip, int16_t count) {
        return Element_Find_AtPoint(p, skip, count, A.x1, A.y1, A.R, A.x2, A.y2, B.x1, B.y1, B.R, B.x2, B.y2);
    };
    const auto listed = [&](PlanPoint p, int16_t skip, const std::vector<int>& numbers, int16_t count) {
        return Element_Find_AtPoint_Listed(p, skip, numbers, count, A.x1, A.y1, A.R, A.x2, A.y2, B.x1, B.y1, B.R, B.x2,
                                           B.y2);
    };
    // the elements near each point listed: the same element as the search of all of them
    const struct {
        PlanPoint p;
        int16_t skip;
        std::vector<int> near;
        // A found of -1 means that no fixed answer is stated and only agreement with the full
        // search is checked. The other cases check both, so the two searches cannot pass by
        // sharing a wrong answer.
        int16_t found;
    } cases[] = {{{700, 150}, 0, {1, 2, 3}, 1}, {{700, 150}, 1, {1, 2, 3}, 2}, {{1200, 250}, 0, {2, 3}, 2},
                 {{700, 250}, 2, {1, 3}, -1},   {{620, 280}, 0, {1, 2, 3}, 2}, {{200, 150}, 1, {1}, 0},
                 {{5500, 100}, 0, {4}, 4},      {{5500, 100}, 4, {4}, 0}};
    for (const auto& c : cases) {
        const int16_t all = every(c.p, c.skip, 4);
        if (c.found >= 0) {
            EXPECT_EQ(all, c.found) << c.p.x << " " << c.p.y << " " << c.skip;
        }
        EXPECT_EQ(listed(c.p, c.skip, c.near, 4), all) << c.p.x << " " << c.p.y << " " << c.skip;
    }
    // Element 4 contains the point, but numbers above the count are ignored even when listed.
    EXPECT_EQ(listed({5500, 100}, 0, {4}, 3), 0);   // beyond the count
    EXPECT_EQ(listed({700, 150}, 0, {}, 4), 0);

    // past the 999th element the search fails as the search of all of them does
    geomtest::Elements manyA(1001), manyB(1001);
    for (int k = 0; k < 1001; ++k) {
        // Element k + 1 covers x from 1000k to 1000k + 500, so (2200, 100) falls in number 3 and x
        // = -5000 in none.
        manyA.add({float(k) * 1000, 0, 0, float(k) * 1000 + 500, 0});
        manyB.add({float(k) * 1000, 200, 0, float(k) * 1000 + 500, 200});
    }
    const auto many = [&](PlanPoint p, int16_t skip, const std::vector<int>* numbers, int16_t count) {
        const auto& a = manyA;
        const auto& b = manyB;
        return numbers ? Element_Find_AtPoint_Listed(p, skip, *numbers, count, a.x1, a.y1, a.R, a.x2, a.y2, b.x1,
                                                     b.y1, b.R, b.x2, b.y2)
                       : Element_Find_AtPoint(p, skip, count, a.x1, a.y1, a.R, a.x2, a.y2, b.x1, b.y1, b.R, b.x2, b.y2);
    };
    const std::vector<int> near{3};
    // The size of the list alone is no error: the match at number 3 ends the search before the
    // limit is reached.
    EXPECT_EQ(many({2200, 100}, 0, nullptr, 1001), 3);
    EXPECT_EQ(many({2200, 100}, 0, &near, 1001), 3);
    EXPECT_THROW(many({-5000, 100}, 0, nullptr, 1001), vb::Error);
    // Only number 3 is listed, yet the listed search must fail as well, because the full search
    // would have gone on to the element past the limit.
    EXPECT_THROW(many({-5000, 100}, 0, &near, 1001), vb::Error);
    EXPECT_EQ(many({-5000, 100}, 1000, nullptr, 1000), 0);   // the element past the limit skipped
    EXPECT_EQ(many({-5000, 100}, 1000, &near, 1000), 0);
}

TEST_F(GeomPolygon, OffsetSquareBothWaysAndOrientations)
{
    for (bool cw : {false, true}) {
        Outline sq = square(cw);
        Offset in = offset(sq, 100);
        Offset out = offset(sq, -100);
        for (int i = 1; i <= 4; ++i) {
            // Each corner coordinate is either 0 or 1000, so moving inwards by 100 turns 0 into
            // 100 and 1000 into 900. Outwards gives -100 and 1100. The sign of the offset keeps
            // its meaning for both orientations.
            const float ix = sq.x1(1, i) == 0 ? 100 : 900, iy = sq.y1(1, i) == 0 ? 100 : 900;
            EXPECT_NEAR(in.x1(i), ix, 1e-2) << cw << " " << i;
            EXPECT_NEAR(in.y1(i), iy, 1e-2) << cw << " " << i;
            const float ox = sq.x1(1, i) == 0 ? -100 : 1100, oy = sq.y1(1, i) == 0 ? -100 : 1100;
            EXPECT_NEAR(out.x1(i), ox, 1e-2) << cw << " " << i;
            EXPECT_NEAR(out.y1(i), oy, 1e-2) << cw << " " << i;
            EXPECT_NEAR(in.x2(i), in.x1(i == 4 ? 1 : i + 1), 1e-2); // closed again
        }
        // A zero offset still goes through the whole calculation and must return the outline
        // unchanged.
        Offset same = offset(sq, 0);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(same.x1(i), sq.x1(1, i), 1e-3);
            EXPECT_NEAR(same.y2(i), sq.y2(1, i), 1e-3);
        }
    }
}

TEST_F(GeomPolygon, OffsetHalfDisc)
{
    Outline hd = halfDisc();
    Offset in = offset(hd, 100);
    // The line moves up to y = 100 and the radius shrinks to 900, so they meet at x = sqrt(900² -
    // 100²) = 894.43.
    expectLine(in, 1, -894.43f, 100, 894.43f, 100);
    EXPECT_NEAR(in.R(2), 900, 1e-2);
    EXPECT_NEAR(in.x1(2), 0, 1e-3);
    EXPECT_NEAR(in.x2(2), 6.379, 1e-2); // start angle of (894.4, 100)
    // Both ends of the arc lose asin(100 / 900) = 6.379 degrees, leaving 180 - 2 × 6.379 = 167.24.
    EXPECT_NEAR(in.y2(2), 167.24, 1e-2);
    Offset out = offset(hd, -100);
    expectLine(out, 1, -1095.45f, -100, 1095.45f, -100);
    EXPECT_NEAR(out.R(2), 1100, 1e-2);
    // Outwards the line drops to y = -100 and the radius grows to 1100. The arc starts asin(100 /
    // 1100) = 5.216 degrees below the axis, written as 354.784 and not as a negative angle, and
    // sweeps 180 + 2 × 5.216 = 190.43.
    EXPECT_NEAR(out.x2(2), 360 - 5.216, 2e-2);
    EXPECT_NEAR(out.y2(2), 190.43, 2e-2);
}

// An arc start within a degree of 360 is offset as a start of 0 and written back as 0; other
// starts are left as they are.
TEST_F(GeomPolygon, OffsetArcStartNear360BecomesZero)
{
    const struct {
        // The interval is open: 359.01 and 360.9 become 0, while 361 stays. It is no general
        // reduction by full turns, since 719.5 and -0.5 are also kept.
        float start, after;
    } cases[] = {{359.5f, 0}, {359.01f, 0}, {360.9f, 0}, {358.9f, 358.9f}, {361.0f, 361.0f}, {719.5f, 719.5f},
                 {-0.5f, -0.5f}};
    Outline atZero = halfDisc();
    atZero.x2(1, 2) = 0;
    atZero.y2(1, 2) = 180.5f;
    const Offset zero = offset(atZero, 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        Outline o = halfDisc();
        o.x2(1, 2) = c.start;
        o.y2(1, 2) = 180.5f;
        const Offset r = offset(o, 10);
        // This reads the source outline, not the result: the corrected start is stored in the
        // caller's arrays.
        EXPECT_EQ(o.x2(1, 2), c.after);
        // For a folded start the result must equal the one from a true 0 exactly, without
        // tolerance, which shows that the fold happens before any of the geometry is worked out.
        if (c.after == 0)
            for (int i = 1; i <= 2; ++i) {
                EXPECT_EQ(r.x1(i), zero.x1(i)) << i;
                EXPECT_EQ(r.y1(i), zero.y1(i)) << i;
                EXPECT_EQ(r.x2(i), zero.x2(i)) << i;
                EXPECT_EQ(r.y2(i), zero.y2(i)) << i;
            }
    }
}

TEST_F(GeomPolygon, OffsetSoundCornersAndSides)
{
    // Collinear edges: the corner between them is the moved edge's own end, not the origin.
    Outline o;
    o.polygon(1, {{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    Offset r = offset(o, 100);
    // Edges 1 and 2 stay parallel after the move, so intersecting them gives no single point. The
    // shared corner (500, 0) is simply moved along with them to (500, 100).
    expectLine(r, 1, 100, 100, 500, 100);
    expectLine(r, 2, 500, 100, 900, 100);

    // A strip narrower than the probes' reach: both probes of a long side fall outside.
    Outline strip;
    strip.polygon(1, {{0, 0}, {2000, 0}, {2000, 100}, {0, 100}});
    r = offset(strip, 20);
    // Moving by 20 from both long sides leaves y from 20 to 80. A wrong guess of the inner side
    // would move an edge to -20 or 120 instead.
    expectLine(r, 1, 20, 20, 1980, 20);
    expectLine(r, 3, 1980, 80, 20, 80);
    Outline stripCw;
    stripCw.polygon(1, {{0, 0}, {0, 100}, {2000, 100}, {2000, 0}});
    r = offset(stripCw, -20);
    expectLine(r, 2, -20, 120, 2020, 120);

    // A zero-length edge next to an arc does not fail the join.
    Outline z;
    z.add(1, {-1000, 0, 0, 1000, 0});
    // This edge has no direction, so working out its normal would divide by zero. Its neighbours
    // are a line and an arc.
    z.add(1, {1000, 0, 0, 1000, 0});
    z.add(1, {0, 0, 1000, 0, 180});
    r = offset(z, 100);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(std::isfinite(r.x1(i)) && std::isfinite(r.y1(i)) && std::isfinite(r.x2(i)) && std::isfinite(r.y2(i)));
    EXPECT_NEAR(r.x1(1), -894.43f, 1e-2); // the arc side joins as before
    EXPECT_NEAR(r.y1(1), 100, 1e-2);
    EXPECT_NEAR(r.x2(1), 1000, 1e-2); // the empty edge gives no crossing: the line keeps its end

    // An arc offset inwards by its whole radius leaves no arc: an error, nothing written.
    Outline small = halfDisc(100);
    Offset keep;
    keep.x1(1) = 42;
    // The radius would become 100 - 100 = 0. The error comes before the assignment, so the marker
    // 42 in keep survives.
    EXPECT_THROW(keep = offset(small, 100), vb::Error);
    EXPECT_EQ(keep.x1(1), 42);
}

TEST_F(GeomPolygon, OffsetDrawsThroughTheHookUnlessColour999)
{
    int calls = 0;
    int32_t colour = 0;
    int16_t edges = 0;
    // The hook receives the finished edges and the colour. It captures local variables by
    // reference, so it must not outlive this test.
    polygonOffsetDrawHook() = [&](std::span<const LineArc> drawn, int32_t c, int16_t) {
        ++calls;
        colour = c;
        edges = int16_t(drawn.size());
    };
    Outline sq = square();
    offset(sq, 50);
    EXPECT_EQ(calls, 0);
    offset(sq, 50, 0x0000FF);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(colour, 0x0000FF);
    EXPECT_EQ(edges, 4);
    // The hook is shared state and would otherwise stay set for later tests, pointing at variables
    // that no longer exist. The checks above are EXPECT and not ASSERT, so a failed one still
    // reaches this line.
    polygonOffsetDrawHook() = nullptr;
}

// ---- measures ----

TEST_F(GeomPolygon, InnerPoints)
{
    // Polygon_InnerPoint takes one-dimensional arrays, so row 1 of the outline is copied first.
    // The arrays leave room for eight edges.
    auto inner = [](std::vector<std::pair<float, float>> pts) {
        Outline o;
        o.polygon(1, pts);
        vb::Array1<float> x1(8), y1(8), x2(8), y2(8);
        for (int i = 1; i <= o.count(); ++i) {
            x1(i) = o.x1(1, i);
            y1(i) = o.y1(1, i);
            x2(i) = o.x2(1, i);
            y2(i) = o.y2(1, i);
        }
        float px = -1, py = -1;
        const auto inner2 = Polygon_InnerPoint(o.count(), x1, y1, x2, y2);
        px = inner2.x;
        py = inner2.y;
        return std::pair{px, py};
    };
    EXPECT_EQ(inner({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}), (std::pair{500.f, 500.f}));
    EXPECT_EQ(inner({{0, 0}, {4000, 0}, {4000, 1000}, {0, 1000}}), (std::pair{2000.f, 500.f}));
    EXPECT_EQ(inner({{0, 0}, {1000, 0}, {1000, 4000}, {0, 4000}}), (std::pair{500.f, 2000.f}));
    // The test line passes through the corner (1000, 500): counted once.
    EXPECT_EQ(inner({{0, 0}, {2000, 0}, {2000, 1000}, {1000, 500}, {0, 1000}}), (std::pair{1000.f, 250.f}));
    vb::Array1<float> e;
    float px = -1, py = -1;
    // With a count of zero the arrays must not be read, as they have no elements; the result is
    // the origin.
    const auto inner3 = Polygon_InnerPoint(0, e, e, e, e);
    px = inner3.x;
    py = inner3.y;
    EXPECT_EQ(px, 0);
    EXPECT_EQ(py, 0);

    const Outline hd = halfDisc();
    const auto inner4 = ArcPolygon_InnerPoint(1, 2, hd.x1, hd.y1, hd.R, hd.x2, hd.y2);
    px = inner4.x;
    py = inner4.y;
    EXPECT_NEAR(px, 0, 1e-3);
    // Half of the arc's height would be 500, which the tolerance excludes. The value fits an arc
    // taken as chords, where the crossing above x = 0 lies near 992.7 instead of 1000.
    EXPECT_NEAR(py, 496.35, 0.5);
}

TEST_F(GeomPolygon, BoundsAndAreas)
{
    const Outline hd = halfDisc();
    float a, b, c, d;
    const auto bounds = ArcPolygon_Bounds(1, 2, hd.x1, hd.y1, hd.R, hd.x2, hd.y2);
    a = bounds.minX;
    b = bounds.minY;
    c = bounds.maxX;
    d = bounds.maxY;
    EXPECT_NEAR(a, -1000, 1e-3);
    EXPECT_NEAR(b, 0, 1e-3);
    EXPECT_NEAR(c, 1000, 1e-3);
    // The top of the arc is at 1000 although both its ends lie at y = 0, so the bounds must follow
    // the curve and not just the end points.
    EXPECT_NEAR(d, 1000, 1e-3);
    const Outline empty;
    const auto bounds2 = ArcPolygon_Bounds(1, 0, empty.x1, empty.y1, empty.R, empty.x2, empty.y2);
    a = bounds2.minX;
    b = bounds2.minY;
    c = bounds2.maxX;
    d = bounds2.maxY;
    // Without edges the starting values come back, with the minimum above the maximum. A caller
    // can recognise an empty outline by that.
    EXPECT_EQ(a, 1000000);
    EXPECT_EQ(d, -1000000);

    float area = -1;
    area = ArcPolygon_Area(1, 2, hd.x1, hd.y1, hd.R, hd.x2, hd.y2);
    // The area is in square metres with two decimals: π / 2 = 1.5708 gives 1.57.
    EXPECT_FLOAT_EQ(area, 1.57f);
    Outline rect;
    rect.polygon(1, {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    area = ArcPolygon_Area(1, 4, rect.x1, rect.y1, rect.R, rect.x2, rect.y2);
    EXPECT_FLOAT_EQ(area, 6);
    area = ArcPolygon_Area(1, 0, empty.x1, empty.y1, empty.R, empty.x2, empty.y2);
    EXPECT_EQ(area, 0);
    // Sector of radius 10 m: 10 degrees is one chord, 11 degrees two.
    for (auto [sweep, expect] : {std::pair{10.f, 8.68f}, std::pair{11.f, 9.58f}}) {
        Outline s;
        const float ex = float(10000 * std::cos(sweep * kDegToRad)), ey = float(10000 * std::sin(sweep * kDegToRad));
        s.add(1, {0, 0, 0, 10000, 0});
        s.add(1, {0, 0, 10000, 0, sweep});
        s.add(1, {ex, ey, 0, 0, 0});
        area = ArcPolygon_Area(1, 3, s.x1, s.y1, s.R, s.x2, s.y2);
        // One chord gives 50 × sin 10° = 8.68, where the true sector has 8.73. Two chords give 2 ×
        // 50 × sin 5.5° = 9.58 instead of 9.60.
        EXPECT_FLOAT_EQ(area, expect) << sweep;
    }
}

TEST_F(GeomPolygon, PerimeterAndPointBounds)
{
    Outline rect;
    rect.polygon(1, {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    float len = -1;
    QString t;
    const auto perimeter = Polygon_Perimeter(1, 4, rect.x1, rect.y1, rect.R, rect.x2, rect.y2);
    len = perimeter.metres;
    t = perimeter.text;
    EXPECT_FLOAT_EQ(len, 10);
    EXPECT_EQ(t, "10");
    const Outline hd = halfDisc();
    const auto perimeter2 = Polygon_Perimeter(1, 2, hd.x1, hd.y1, hd.R, hd.x2, hd.y2);
    len = perimeter2.metres;
    t = perimeter2.text;
    // The line adds 2 m and the half circle 3.1416 m, and the sum 5.1416 is cut to two decimals in
    // both the number and the text.
    EXPECT_FLOAT_EQ(len, 5.14f);
    EXPECT_EQ(t, "5.14");
    const auto perimeter3 = Polygon_Perimeter(1, 0, hd.x1, hd.y1, hd.R, hd.x2, hd.y2);
    len = perimeter3.metres;
    t = perimeter3.text;
    EXPECT_EQ(len, 0);
    EXPECT_EQ(t, "0");

    vb::Array2<float> x(2, 3), y(2, 3);
    const float px[3] = {5, -2, 7}, py[3] = {1, 9, -4};
    for (int i = 1; i <= 3; ++i) {
        // Only row 2 is filled and asked for, so reading the wrong row would not give these
        // limits.
        x(2, i) = px[i - 1];
        y(2, i) = py[i - 1];
    }
    float a, b, c, d;
    const auto bounds3 = Bounds_MinMax(2, 3, x, y);
    a = bounds3.minX;
    b = bounds3.maxX;
    c = bounds3.minY;
    d = bounds3.maxY;
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(c, -4);
    EXPECT_EQ(d, 9);
    const auto bounds4 = Bounds_MinMax(1, 0, x, y);
    a = bounds4.minX;
    b = bounds4.maxX;
    c = bounds4.minY;
    d = bounds4.maxY;
    EXPECT_EQ(a, 1000000);
    EXPECT_EQ(b, -1000000);
}

TEST_F(GeomPolygon, BoundaryOfAnArcEdge)
{
    Outline hd = halfDisc();
    auto variants = [&](float x, float y) {
        int16_t b = 9, c = 9;
        b = Point_InOffsetPolygon({x, y}, 1, 2, hd.x1, hd.y1, hd.R, hd.x2, hd.y2);
        c = Point_InEnlargedPolygon({x, y}, 1, 2, hd.x1, hd.y1, hd.R, hd.x2, hd.y2);
        return std::pair{b, c};
    };
    // A point exactly on the edge goes by the margin: the offset test says outside and the
    // enlarged test says inside. The same margin covers 3 to either side of the arc but not 20.
    EXPECT_EQ(variants(0, 1000), (std::pair<int16_t, int16_t>{0, 1})); // on the arc
    EXPECT_EQ(variants(0, 997), (std::pair<int16_t, int16_t>{0, 1}));  // 3 mm inside it
    EXPECT_EQ(inside(hd, 0, 997), 1);
    EXPECT_EQ(variants(0, 1003), (std::pair<int16_t, int16_t>{0, 1})); // 3 mm outside it
    EXPECT_EQ(inside(hd, 0, 1003), 0);
    EXPECT_EQ(variants(0, 1020), (std::pair<int16_t, int16_t>{0, 0}));
}

TEST_F(GeomPolygon, DegenerateOutlinesGiveFiniteResults)
{
    Outline dot; // four edges of no length
    for (int i = 0; i < 4; ++i)
        dot.add(1, {5, 5, 0, 5, 5});
    EXPECT_EQ(inside(dot, 5, 5), 0);
    Offset r = offset(dot, 10);
    for (int i = 1; i <= 4; ++i) {
        // Edges without length have no direction to move in, so the offset leaves the points where
        // they are.
        EXPECT_EQ(r.x1(i), 5);
        EXPECT_EQ(r.y2(i), 5);
    }
    float area = -1, len = -1, px = -1, py = -1;
    QString t;
    area = ArcPolygon_Area(1, 4, dot.x1, dot.y1, dot.R, dot.x2, dot.y2);
    EXPECT_EQ(area, 0);
    const auto perimeter4 = Polygon_Perimeter(1, 4, dot.x1, dot.y1, dot.R, dot.x2, dot.y2);
    len = perimeter4.metres;
    t = perimeter4.text;
    EXPECT_EQ(len, 0);
    const auto inner5 = ArcPolygon_InnerPoint(1, 4, dot.x1, dot.y1, dot.R, dot.x2, dot.y2);
    px = inner5.x;
    py = inner5.y;
    // No particular point is required here, only that no division by a zero length leaks into the
    // result.
    EXPECT_TRUE(std::isfinite(px) && std::isfinite(py));

    Outline arcs; // an arc of zero sweep and one swept past a full turn
    arcs.add(1, {0, 0, 1000, 0, 0});
    arcs.add(1, {0, 0, 1000, 0, 400});
    area = ArcPolygon_Area(1, 2, arcs.x1, arcs.y1, arcs.R, arcs.x2, arcs.y2);
    EXPECT_TRUE(std::isfinite(area));
}

TEST(OutlineIndex, FindsTheFirstContainingOutlineAsTestingEveryOneWould)
{
    // Squares of 600 on a 3 m grid, one overlapping pair, one circle of radius 500 and one outline
    // too large for the cells, all in one list.
    auto rect = [](float x1, float y1, float x2, float y2) {
        return std::vector<LineArc>{{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
    };
    std::vector<OutlineRow> outlines;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i)
            outlines.emplace_back(rect(i * 3000.f - 300, j * 3000.f - 300, i * 3000.f + 300, j * 3000.f + 300));
    outlines.emplace_back(rect(-200, -200, 400, 400));   // over the first square: never the first found
    // The circle encloses the grid square centred at (6000, 9000), whose corners are 424 from the
    // centre. The square comes earlier in the list, so the circle is found only in the ring around
    // it.
    outlines.emplace_back(std::vector<LineArc>{{6000, 9000, 500, 0, 360}});
    outlines.emplace_back(rect(-100000, 20000, 100000, 90000));
    const OutlineIndex index(outlines);
    int inside = 0;
    // Steps of 137 and 91 do not divide the grid spacing of 3000, so the samples fall at changing
    // places within the squares.
    for (float y = -1000; y <= 30000; y += 137)
        for (float x = -1000; x <= 14000; x += 91) {
            int expected = -1;
            // The reference tests the outlines in list order and stops at the first hit, so where
            // they overlap the lower index wins. Indices count from 0, and -1 means none.
            for (int k = 0; k < int(outlines.size()) && expected < 0; ++k) {
                const OutlineRow& o = outlines[size_t(k)];
                if (Point_InPolygon({x, y}, 1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2))
                    expected = k;
            }
            ASSERT_EQ(index.firstContaining({x, y}), expected) << x << " " << y;
            inside += expected >= 0;
        }
    // Guards against an empty success: if nearly all samples were outside, both searches would
    // agree on -1 without proving much.
    EXPECT_GT(inside, 1000);
}
