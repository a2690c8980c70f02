/*
 * Checks the geometry and the texts of region, stair, sloped slab and arch symbols against values
 * worked out by hand. The region test fills a Regions fixture and hands it over through ref(); the
 * other tests pass literal coordinates straight to the functions. Inputs and results are local to
 * each test, so the tests need no order among themselves.
 */
#include "test_geom_helpers.h"

#include "shared/model/elements/region_symbols.h"
#include "test_region_fixture.h"

#include <cmath>

using namespace qrt95;

namespace {

using region_test::Regions;

class RegionSymbols : public geomtest::GeomView {};

struct PieceCase {
    const char* what;
    int region;
    PlanSegment seg;
    // Expected pieces in order from the segment's start; an empty list means that nothing may be
    // drawn.
    std::vector<PlanSegment> pieces;
};

TEST_F(RegionSymbols, SegmentsClippedToARegion)
{
    Regions r;
    r.rect(1, 1000, 1000, 5000, 5000);
    r.edge(2, {3000, 3000, 1000, 0, 360});          // a round region
    r.rect(3, -2000, 1000, 2000, 5000);             // a region across the y axis
    r.rect(4, 1000, 1000, 5000, 5000);
    r.count(4) = 99;                                // a count beyond the arrays is cut to them
    // Crossings are paired into pieces, so an odd number gives none. The corner row has slope 1.5:
    // it meets y = 1000 at x = 2333.33 and x = 5000 at y = 5000, where two edges join; counting
    // that corner twice would make three crossings. The y axis row has slope 2.5 and meets y =
    // 1000 at x = 0, which is dropped, leaving only the crossing at (1600, 5000).
    const std::vector<PieceCase> cases = {
        {"across", 1, {500, 3000, 6000, 3000}, {{1000, 3000, 5000, 3000}}},
        {"backwards: ordered from the segment's start", 1, {6000, 3000, 500, 3000}, {{5000, 3000, 1000, 3000}}},
        {"not reaching the region", 1, {6000, 6000, 7000, 7000}, {}},
        {"ending inside: one crossing, odd", 1, {500, 3000, 3000, 3000}, {}},
        {"leaving through a corner counted once", 1, {2000, 500, 5500, 5750}, {{2333.33f, 1000, 5000, 5000}}},
        {"twice through an arc edge", 2, {1000, 3000, 5000, 3000}, {{2000, 3000, 4000, 3000}}},
        {"a crossing on the y axis is dropped, the rest is odd", 3, {-1000, -1500, 2000, 6000}, {}},
        {"count beyond the edge arrays: empty edges add nothing", 4, {500, 3000, 6000, 3000},
         {{1000, 3000, 5000, 3000}}},
        {"region number outside the arrays", 9, {500, 3000, 6000, 3000}, {}},
        {"not a number", 1, {std::nanf(""), 3000, 6000, 3000}, {}},
    };
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QVector<PlanSegment> got =
            Region_SegmentPieces(r.ref(), c.region, c.seg.start.x, c.seg.start.y, c.seg.end.x, c.seg.end.y);
        // Stops the test on a wrong number of pieces, since the loop below indexes both lists by
        // the same i.
        ASSERT_EQ(got.size(), int(c.pieces.size()));
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].start.x, c.pieces[size_t(i)].start.x, 0.05);
            EXPECT_NEAR(got[i].start.y, c.pieces[size_t(i)].start.y, 0.05);
            EXPECT_NEAR(got[i].end.x, c.pieces[size_t(i)].end.x, 0.05);
            EXPECT_NEAR(got[i].end.y, c.pieces[size_t(i)].end.y, 0.05);
        }
    }
    // Region 4 holds 16 edges of which the last 12 are empty: no crossing reaches the origin.
    QVector<PlanPoint> list;
    // The segment runs through the origin, where an edge of zeros would lie, and stays well short
    // of the rectangle that starts at 1000.
    Region_SegmentCrossings(r.ref(), 4, -100, -100, 100, 100, list);
    EXPECT_TRUE(list.isEmpty());
}

struct FormCase {
    const char* what;
    PlanSegment A, B;
    StairForm form;
};

TEST_F(RegionSymbols, StairFormFromItsFirstAndLastStepLines)
{
    // The first pair meets only when extended: x = 1000 and y = 5000 cross at (1000, 5000),
    // outside both segments. For parallel lines the limit of 400 is inclusive, and a foot that
    // falls on B gives Straight even at 300.
    const std::vector<FormCase> cases = {
        {"carriers cross", {1000, 1000, 1000, 4000}, {2000, 5000, 5000, 5000}, StairForm::Winding},
        {"parallel, 400 apart, foot off B", {1000, 1000, 4000, 1000}, {5000, 1400, 8000, 1400},
         StairForm::TurningBack},
        {"parallel, 401 apart, foot off B", {1000, 1000, 4000, 1000}, {5000, 1401, 8000, 1401}, StairForm::Straight},
        {"parallel, 300 apart, foot on B", {1000, 1000, 4000, 1000}, {1000, 1300, 4000, 1300}, StairForm::Straight},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlanPoint X;
        float Q = -1;
        EXPECT_EQ(Stair_Form(c.A, c.B, X, Q), c.form);
        // The crossing point is compared only for Winding, as parallel lines have none.
        if (c.form == StairForm::Winding) {
            EXPECT_NEAR(X.x, 1000, 0.01);
            EXPECT_NEAR(X.y, 5000, 0.01);
        }
    }
    PlanPoint X;
    float Q = 0;
    Stair_Form({1000, 1000, 4000, 1000}, {5000, 1401, 8000, 1401}, X, Q);
    // For parallel lines the last argument receives their distance, here 1401 - 1000.
    EXPECT_FLOAT_EQ(Q, 401);
}

TEST_F(RegionSymbols, TurnCentreFromTheClosestEnds)
{
    // A1-B2 and A2-B1 are both 447 apart: the earlier pair A1B2 wins; its middle (1100, 1200)
    // has its foot on A at (1100, 1000).
    const PlanPoint c = Stair_TurnCentre({1000, 1000, 4000, 1000}, {4200, 1400, 1200, 1400});
    EXPECT_FLOAT_EQ(c.x, 1100);
    EXPECT_FLOAT_EQ(c.y, 1000);
    // Here A2-B1 is clearly the closest pair, 316 against 583 for A1-B2; its middle (4050, 1150)
    // drops onto A at (4050, 1000).
    const PlanPoint d = Stair_TurnCentre({1000, 1000, 4000, 1000}, {4100, 1300, 1500, 1300});
    EXPECT_FLOAT_EQ(d.x, 4050);
    EXPECT_FLOAT_EQ(d.y, 1000);
}

TEST_F(RegionSymbols, LevelTextsRoundToOneDecimal)
{
    // Halves go upwards in these rows: 1.25 becomes 1.3, while -0.05 becomes zero and not -.1. A
    // value that rounds to zero takes ± whatever its sign was, and the zero before the decimal
    // point is left out.
    const std::vector<std::pair<float, QString>> cases = {
        {0, "±0"},       {-0.04f, "±0"}, {-0.06f, "-.1"},     {1.25f, "+1.3"},  {350, "+350"},
        {0.5f, "+.5"},   {-12.34f, "-12.3"}, {-0.05f, "±0"},  {2500.04f, "+2500"}, {1e12f, "+1E+12"},
    };
    for (const auto& [level, text] : cases)
        EXPECT_EQ(SlopedSlab_LevelText(level), text) << level;
    // A level that is not a number gives an empty text.
    EXPECT_EQ(SlopedSlab_LevelText(std::nanf("")), "");
    // Plain numbers keep three decimals and get no plus sign.
    EXPECT_EQ(Region_NumberText(1234.5678f), "1234.568");
    EXPECT_EQ(Region_NumberText(0.25f), ".25");
}

TEST_F(RegionSymbols, CornerLevelsByDistanceFromTheCrossing)
{
    // Slope line along y = 1000, level line through X = (3000, 1000); 0.1 per millimetre.
    const PlanSegment slope{1000, 1000, 5000, 1000};
    const PlanPoint X{3000, 1000};
    EXPECT_FLOAT_EQ(SlopedSlab_CornerLevel(350, 0.1f, X, slope, {3000, 4000}), 350);
    // The corner's foot on the slope line is (5000, 1000), 2000 from X, so the level is 350 + 0.1
    // * 2000 = 550. The corner's y has no influence.
    EXPECT_FLOAT_EQ(SlopedSlab_CornerLevel(350, 0.1f, X, slope, {5000, 4000}), 550);
    // The other side of the level line changes the same way: distances carry no sign.
    EXPECT_FLOAT_EQ(SlopedSlab_CornerLevel(350, 0.1f, X, slope, {1000, 4000}), 550);
    // A slope line without length: the corner itself is its foot.
    EXPECT_FLOAT_EQ(SlopedSlab_CornerLevel(0, 1, X, {1000, 1000, 1000, 1000}, {3000, 1500}), 500);
}

TEST_F(RegionSymbols, LevelTextStandsTowardsTheInside)
{
    // The printer's text height is negative on its y-up scale.
    const PlanPoint V{1000, 1000};
    const double w = 200, h = -100;
    // In the first three rows the result is O moved by half the text size: 1500 - 100 = 1400 and
    // 1000 - 50 = 950. In the diagonal rows it matches V moved by whole sizes: 1000 - 200 = 800
    // towards the west, 1000 + 100 = 1100 towards the north, and no move towards the east or
    // south.
    const std::vector<std::pair<PlanPoint, PlanPoint>> cases = {
        {{1500, 1000}, {1400, 950}},   // due east: centred on the offset point
        {{1000, 1500}, {900, 1450}},   // due north
        {{1000, 1000}, {900, 950}},    // an arc edge: the offset point is its centre
        {{1300, 1300}, {1000, 1100}},  // north-east
        {{700, 1300}, {800, 1100}},    // north-west
        {{700, 700}, {800, 1000}},     // south-west
        {{1300, 700}, {1000, 1000}},   // south-east
    };
    for (const auto& [O, at] : cases) {
        const PlanPoint got = SlopedSlab_TextPosition(V, O, w, h);
        EXPECT_FLOAT_EQ(got.x, at.x) << O.x << "," << O.y;
        EXPECT_FLOAT_EQ(got.y, at.y) << O.x << "," << O.y;
    }
}

TEST_F(RegionSymbols, ArchContoursEveryHundredBelowTheCrown)
{
    // Half the chord of a circle at a given height above its centre. Despite its name, the second
    // argument is not the depth below the crown: 100 below the crown of radius 5000 is passed as
    // 4900 and gives about 995.
    auto root = [](double r, double below) { return float(std::sqrt(r * r - below * below)); };
    struct ArchCase {
        const char* what;
        PlanSegment span;
        float radius;
        std::vector<float> offsets;
    };
    // Rise is the radius less the centre's distance from the span: about 90 in the first row, so
    // no contour at 100 is reached, and 250 in the second, which gives contours at 100 and 200. A
    // radius that cannot span the arch still yields the crown.
    const std::vector<ArchCase> cases = {
        {"rise under 100: the crown alone", {1000, 1000, 7000, 1000}, 50000, {0}},
        {"rise 250: two pairs", {1000, 1000, 4122.5f, 1000}, 5000, {0, root(5000, 4900), root(5000, 4800)}},
        {"radius under half the span", {1000, 1000, 7000, 1000}, 2000, {0}},
        {"radius not a number", {1000, 1000, 7000, 1000}, std::nanf(""), {0}},
    };
    for (const ArchCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QVector<float> got = Arch_ContourOffsets(c.span, c.radius);
        ASSERT_EQ(got.size(), int(c.offsets.size()));
        for (int i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.offsets[size_t(i)], 0.01);
    }
    // Span 6000, radius 5000: rise 1000, contours at 0, 100 ... 1000 below the crown.
    const QVector<float> full = Arch_ContourOffsets({1000, 1000, 7000, 1000}, 5000);
    ASSERT_EQ(full.size(), 11);
    // The last contour lies 4000 above the centre, so its offset is 3000, exactly half the span: a
    // contour that falls on the arch's ends is kept.
    EXPECT_NEAR(full[10], 3000, 0.01);
}

} // namespace
