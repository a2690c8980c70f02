// Beam ends on other beams' sides and points on column edges found through the grid of their
// lines: the same as a test of every beam or column.
#include "calc/family/plan_box_grid.h"
#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/rebar/beam_wall_columns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <limits>
#include <random>

using namespace calc;
using qrt95::LineArc;
using qrt95::PlanPoint;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Beams of a 4 m grid meeting in T joints and crossings, diagonals, arcs of either sign of
// radius; and beams with a side of no finite place, far out, or of no length.
qrt95::BeamPlan mixedBeams()
{
    // The fixed seed gives the same beams on each call, so the tests that build this plan all work
    // on one layout.
    std::mt19937 rng(46);
    std::uniform_real_distribution<float> jitter(-300, 300);
    qrt95::BeamPlan beams(0);
    // Sets the two sides 150 off the axis along its unit normal: for (0, 0) to (4000, 0) the
    // normal is (0, 1), so the sides run at y = 150 and y = -150. It divides by the length, so a
    // beam of no length cannot go through here and is added directly below.
    auto straight = [&](float x1, float y1, float x2, float y2) {
        const float len = std::hypot(x2 - x1, y2 - y1), nx = -(y2 - y1) / len * 150, ny = (x2 - x1) / len * 150;
        beams.add("G" + QString::number(beams.Count + 1), 300, {x1, y1, 0, x2, y2},
                  {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny}, {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny});
    };
    // Eight places per row in ten rows: k = 10 gives x = 8000, y = 4000.
    for (int k = 0; k < 80; ++k) {
        const float x = float(k % 8) * 4000, y = float(k / 8) * 4000;
        straight(x, y, x + 4000, y);                    // along x, through the grid points
        // Starts on the side of this row's beam at y + 150 and ends on the near side of the next
        // row's beam, at y + 4000 - 150. The jitter on each third one moves that end up to 300
        // short of the side or past it.
        straight(x, y + 150, x, y + 3850 + (k % 3 == 0 ? jitter(rng) : 0));   // along y, ending on the sides
        if (k % 5 == 0)
            straight(x + 150, y + 150, x + 2000 + jitter(rng), y + 2000 + jitter(rng));
    }
    // Arcs hold centre, radius, start angle and sweep in degrees. Every fourth has a negative
    // radius: k = 3 gives R = -1800 with sides of -1650 and -1950.
    for (int k = 0; k < 12; ++k) {
        const float cx = float(k % 4) * 8000 + 2000, cy = float(k / 4) * 8000 + 2000, r = 1500 + 100 * float(k);
        const float R = k % 4 == 3 ? -r : r;
        beams.add("GR" + QString::number(k), 300, {cx, cy, R, float(k * 30), 120}, {cx, cy, R + 150, float(k * 30), 120},
                  {cx, cy, R - 150, float(k * 30), 120});
    }
    // The last four beams are found again by their distance from Count in the test of unplaced
    // beams, so new beams belong above this line.
    straight(1e8f, 1e8f, 1e8f + 4000, 1e8f);
    beams.add("GN", 300, {0, 0, 0, 4000, 4000}, {0, 0, 0, kNaN, 4000}, {100, 0, 0, 4100, 4000});
    beams.add("GZ", 300, {8000, 8000, 0, 8000, 8000}, {8000, 8000, 0, 8000, 8000}, {8000, 8000, 0, 8000, 8000});
    // a radius of no number holds every point of its quarter (here away from the others)
    beams.add("GA", 300, {-5e4f, -5e4f, kNaN, 180, 90}, {-5e4f, -5e4f, kNaN, 180, 90}, {-5e4f, -5e4f, 1000, 180, 90});
    return beams;
}

// Points on, at and about the beams' sides and ends, each with its beam; and anywhere (beam 0).
struct Probe {
    PlanPoint p;
    // A 0 matches no beam number, as these count from 1, so such a point is tested against all
    // beams.
    int beam = 0;
};
// Each of a beam's three lines gives its start, its end and four random places on it. The last
// three of these also get a copy moved by up to twice the reach and one moved by about the
// tolerance, so that hits, misses and close calls all occur.
std::vector<Probe> probes(const qrt95::BeamPlan& beams, float scale, float reach)
{
    std::mt19937 rng(47);
    // The absolute value keeps the bounds of `close` in order at a negative scale, as the
    // distribution needs. A scale of 150 gives 0.45, a scale of 0 no offset at all.
    const float tol = 3 * std::fabs(scale) / 1000;   // about the on-line tolerance
    std::uniform_real_distribution<float> off(-2 * reach, 2 * reach), close(-tol, tol), along(0, 1), at(-2000, 40000);
    std::vector<Probe> out;
    for (int k = 1; k <= beams.Count; ++k)
        for (const qrt95::ElementLines* lines : {&beams.Centre, &beams.Side1, &beams.Side2}) {
            const LineArc l = lines->at(k);
            for (int q = 0; q < 6; ++q) {
                const float t = q == 0 ? 0 : q == 1 ? 1 : along(rng);
                PlanPoint p;
                if (l.R == 0) {
                    p = {l.x1 + t * (l.x2 - l.x1), l.y1 + t * (l.y2 - l.y1)};
                } else {
                    // x2 is the start angle and y2 the sweep: centre (2000, 2000), radius 1500,
                    // start 0 and sweep 120 give about (2750, 3299) at t = 0.5. The absolute
                    // radius puts the points of a negative one on the same circle. A NaN radius
                    // also comes here, as it is not equal to 0, and yields NaN points.
                    const double th = (l.x2 + t * l.y2) * M_PI / 180;
                    p = {float(l.x1 + std::fabs(l.R) * std::cos(th)), float(l.y1 + std::fabs(l.R) * std::sin(th))};
                }
                out.push_back({p, k});
                if (q >= 3) {
                    out.push_back({{p.x + off(rng), p.y + off(rng)}, k});
                    out.push_back({{p.x + close(rng), p.y + close(rng)}, k});
                }
            }
        }
    for (int q = 0; q < 500; ++q)
        out.push_back({{at(rng), at(rng)}});
    out.push_back({{kNaN, 0}});
    out.push_back({{2e7f, 0}});
    return out;
}

// The search's member, or -1 where it fails.
template <class Search>
int orFailure(Search search)
{
    try {
        return search();
    } catch (const vb::Error&) {
        // Member numbers count from 1 and 0 means none, so -1 can only equal another failure.
        return -1;
    }
}

} // namespace

TEST(PlanLinesGrid, EndsOnOtherBeamsAsATestOfEveryBeam)
{
    const qrt95::BeamPlan beams = mixedBeams();
    // One grid serves all the scales below, since the reach comes with each query and is not built
    // in.
    const PlanLinesGrid grid = BeamSides_Grid(beams);
    const qrt95::BeamsNear near = [&](PlanPoint p, float reach) { return grid.near(p, reach); };
    std::map<float, int> on;
    for (const float scale : {150.0f, 1000.0f, 1.0f, 0.0f, -150.0f}) {
        qrt95::PlanToleranceScope scope({scale, 1, true});
        const std::optional<float> reach = qrt95::Point_OnElement_Reach();
        ASSERT_TRUE(reach);
        for (const auto& [p, beam] : probes(beams, scale, *reach)) {
            // With 0 the beam the point was taken from counts as well; with its own number only
            // the others can hold the point.
            for (const int i : {0, beam}) {
                const bool all = qrt95::BeamEnd_OnOtherBeam(i, p, beams);
                EXPECT_EQ(qrt95::BeamEnd_OnOtherBeam(i, p, beams, near), all) << scale << " " << p.x << " " << p.y;
                on[scale] += all;
            }
        }
    }
    // at a scale of 0 or below only the arcs hold points
    EXPECT_GT(on[0], 100);
    EXPECT_GT(on[-150], 100);
    // These counts show that the comparisons met real hits; two searches that found nothing would
    // agree too.
    EXPECT_GT(on[150], on[0] + 2000);
    // with no finite tolerance the index is not asked
    qrt95::PlanToleranceScope none({kNaN, 1, true});
    EXPECT_FALSE(qrt95::Point_OnElement_Reach());
    // The point is on the side at x = 150 of the first beam along y. Any call of the lambda fails
    // the test, while the answer must still match the search without an index.
    EXPECT_EQ(qrt95::BeamEnd_OnOtherBeam(0, {150, 2000}, beams, [](PlanPoint, float) -> std::vector<int> {
                  ADD_FAILURE();
                  return {};
              }),
              qrt95::BeamEnd_OnOtherBeam(0, {150, 2000}, beams));
}

TEST(PlanLinesGrid, EndsOnOtherBeamsAsTheCheckOfEverySide)
{
    const qrt95::BeamPlan beams = mixedBeams();
    // An independent reference: it checks both sides of each beam but i directly, so the search
    // without a grid is itself put to the test here.
    const auto everySide = [&](int i, PlanPoint p) {
        for (int k = 1; k <= beams.Count; ++k)
            if (k != i && (qrt95::Point_OnElement_Check({p.x, p.y}, beams.Side1.at(k)) ||
                           qrt95::Point_OnElement_Check({p.x, p.y}, beams.Side2.at(k))))
                return true;
        return false;
    };
    std::map<float, int> on;
    for (const float scale : {150.0f, 1000.0f, 1.0f, 0.0f, -150.0f, 1e5f, kNaN}) {
        qrt95::PlanToleranceScope scope({scale, 1, true});
        // A NaN scale has no reach, but the probes still need a spread for their offsets.
        const float reach = qrt95::Point_OnElement_Reach().value_or(1000);
        for (const auto& [p, beam] : probes(beams, scale, reach))
            for (const int i : {0, beam}) {
                const bool all = everySide(i, p);
                EXPECT_EQ(qrt95::BeamEnd_OnOtherBeam(i, p, beams), all) << scale << " " << p.x << " " << p.y;
                // NaN cannot be a map key, since it compares as equivalent to every other key and
                // would add to another scale's count. -1 is none of the scales used.
                on[std::isnan(scale) ? -1 : scale] += all;
            }
    }
    EXPECT_GT(on[150], on[0] + 2000);
    EXPECT_GT(on[1e5f], on[150]);
}

TEST(PlanLinesGrid, OffersUnplacedBeamsAndEveryBeamToPointsOfNoPlace)
{
    const qrt95::BeamPlan beams = mixedBeams();
    const PlanLinesGrid grid = BeamSides_Grid(beams);
    // Of the 192 beams these are 189, 190 and 192. Number 191, of no length, has a finite place
    // and is not expected everywhere.
    const int far = beams.Count - 3, nan = beams.Count - 2, arcNaN = beams.Count;
    for (const PlanPoint p : {PlanPoint{-5e6f, 5e6f}, PlanPoint{0, 0}}) {
        const std::vector<int> near = grid.near(p, 10);
        EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
        for (const int k : {far, nan, arcNaN})
            EXPECT_EQ(std::count(near.begin(), near.end(), k), 1) << k;
        // Without this bound a grid that offers every beam to every point would pass.
        EXPECT_LT(near.size(), size_t(beams.Count) / 2);
    }
    for (const PlanPoint p : {PlanPoint{kNaN, 0}, PlanPoint{0, std::numeric_limits<float>::infinity()},
                              PlanPoint{1e8f, 1e8f}})
        EXPECT_EQ(grid.near(p, 10).size(), size_t(beams.Count));
    EXPECT_TRUE(BeamSides_Grid(qrt95::BeamPlan(0)).near({0, 0}, 10).empty());
}

TEST(PlanLinesGrid, WallColumnLengthsAsWithoutTheIndex)
{
    // wall columns under the grid points of the beams' plan: ends on a column and ends on a side
    const qrt95::BeamPlan beams = mixedBeams();
    qrt95::ColumnPlan columns(0);
    // Eleven rows of columns against ten of beams, so the last beams along y also end at a column.
    // Each column reaches 400 either side of its grid point and so covers the beam ends 150 from
    // it.
    for (int k = 0; k < 88; ++k) {
        const float x = float(k % 8) * 4000, y = float(k / 8) * 4000;
        columns.addPolygon("W" + QString::number(k), {{x - 90, y - 400}, {x + 90, y - 400}, {x + 90, y + 400}, {x - 90, y + 400}});
    }
    const PlanLinesGrid grid = BeamSides_Grid(beams);
    qrt95::PlanToleranceScope scope({150, 1, true});
    int walls = 0;
    for (int16_t i = 1; i <= beams.Count; ++i)
        for (const char* code : {"A", "1"}) {
            // All outputs start at 9, so a value that one call sets and the other leaves alone
            // shows up as a difference.
            int16_t f1 = 9, f2 = 9;
            float a1 = 9, b1 = 9, a2 = 9, b2 = 9;
            qrt95::BeamEnds_WallColumnLen(i, code, code, f1, a1, b1, beams, columns);
            // The empty argument stands where a search for columns could go, so only the beams'
            // sides are looked up through a grid here.
            qrt95::BeamEnds_WallColumnLen(i, code, code, f2, a2, b2, beams, columns, {},
                                          [&](PlanPoint p, float r) { return grid.near(p, r); });
            EXPECT_EQ(f1, f2) << i;
            EXPECT_EQ(a1, a2) << i;
            EXPECT_EQ(b1, b2) << i;
            walls += f1;
        }
    EXPECT_GT(walls, 40);
}

TEST(TwoSidedGrid, FindsWhatTheSearchOfEveryMemberFinds)
{
    // strips along both axes, crossing and meeting; arcs; sides of negative radius (the search
    // takes the outline of the member before), of no finite place and of infinite extent
    std::mt19937 rng(50);
    std::uniform_real_distribution<float> at(0, 40000), size(500, 6000), off(-60, 60), along(0, 1);
    std::vector<qrt95::MemberPiece> members;
    for (int k = 0; k < 300; ++k) {
        const float x = at(rng), y = at(rng), l = size(rng), w = 250 + float(k % 3) * 100;
        // Arcs come first, then odd members run along x and even ones along y. Member k = 5 has R
        // = 3000 and w = 450, which puts its sides at radii 3450 and 2550.
        if (k % 11 == 5) {
            const float R = k % 2 ? 3000 : -3000;
            members.push_back({{x, y, R, 10, 100}, {x, y, R + w, 10, 100}, {x, y, R - w, 10, 100}});
        } else if (k % 2) {
            members.push_back({{x, y, 0, x + l, y}, {x, y + w, 0, x + l, y + w}, {x, y - w, 0, x + l, y - w}});
        } else {
            members.push_back({{x, y, 0, x, y + l}, {x - w, y, 0, x - w, y + l}, {x + w, y, 0, x + w, y + l}});
        }
    }
    members[7].sideA.x2 = kNaN;
    members[8].sideB.R = kNaN;
    members[9].sideA = {-std::numeric_limits<float>::infinity(), 20000, 0, std::numeric_limits<float>::infinity(), 20000};
    const qrt95::TwoSidedArrays family = qrt95::TwoSidedArrays::of(members, int(members.size()));
    const TwoSidedGrid grid(family);
    int found = 0, failed = 0;
    for (int q = 0; q < 6000; ++q) {
        const qrt95::MemberPiece& m = members[size_t(q) % members.size()];
        const LineArc& l = q % 2 ? m.sideA : m.sideB;
        const float t = along(rng);
        // Points for a straight side stray up to 60 from it. For an arc they scatter up to 3600
        // about the centre on each axis, enough to reach sides of radius up to 3450.
        PlanPoint p = l.R == 0 ? PlanPoint{l.x1 + t * (l.x2 - l.x1) + off(rng), l.y1 + t * (l.y2 - l.y1) + off(rng)}
                               : PlanPoint{l.x1 + off(rng) * 60, l.y1 + off(rng) * 60};
        if (q % 7 == 0)
            p = {at(rng), at(rng)};
        // Every third query skips the member its point was drawn from, so another must be found or
        // none: q = 303 draws from members[3] and skips number 4.
        const int16_t skip = int16_t(q % 3 == 0 ? 1 + q % int(members.size()) : 0);
        for (const bool enlarged : {false, true}) {
            // The plain and the enlarged search each serve as the reference for the matching mode
            // of the grid.
            const auto find = enlarged ? qrt95::Element_Find_AtPoint2 : qrt95::Element_Find_AtPoint;
            const int all = orFailure([&] {
                return find(p, skip, family.count, family.ax1, family.ay1, family.aR, family.ax2, family.ay2,
                            family.bx1, family.by1, family.bR, family.bx2, family.by2);
            });
            EXPECT_EQ(orFailure([&] { return grid.findAtPoint(family, p, skip, enlarged); }), all)
                << q << " " << p.x << " " << p.y;
            found += all > 0;
            failed += all < 0;
        }
    }
    EXPECT_GT(found, 3000);
    EXPECT_GT(failed, 0);   // at the member of infinite extent, as the whole search fails
    EXPECT_EQ(grid.findAtPoint(family, {kNaN, 0}, 0), 0);
    EXPECT_EQ(TwoSidedGrid(qrt95::TwoSidedArrays{}).findAtPoint(qrt95::TwoSidedArrays{}, {0, 0}, 0), 0);
}

TEST(ColumnPlanGrid, ColumnsAtTheEndsOfTheNumbersAreOfferedEverywhere)
{
    // a plan whose extent overflows single precision: the grid still answers, the far column
    // offered to every search
    qrt95::ColumnPlan columns(0);
    columns.addPolygon("C1", {{0, 0}, {600, 0}, {600, 600}, {0, 600}});
    // The step between floats near 3e38 is about 2e31, so adding 1e32 gives a distinct x where a
    // few hundred would be lost. From here to the column at 3e38 the extent is 6e38, above the
    // largest float of about 3.4e38.
    const int far = columns.addPolygon("W2", {{-3e38f, 0}, {-3e38f + 1e32f, 0}, {-3e38f, 600}});
    const int other = columns.addPolygon("W3", {{3e38f, 0}, {3e38f, 600}, {2.9e38f, 600}});
    const ColumnPlanGrid grid(columns);
    // (300, 0) is on the first column's lower edge, so it joins the two far ones; (5000, 5000) is
    // well clear of it and gets only those two.
    EXPECT_EQ(grid.near({300, 0}, 10), (std::vector<int>{1, far, other}));
    EXPECT_EQ(grid.near({5000, 5000}, 10), (std::vector<int>{far, other}));
}
