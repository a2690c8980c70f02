/*
 * Checks how a line or arc is split by the outlines of other members, and which member holds a
 * given point. The members go in as pairs of side lines, and the pieces come back in arrays
 * numbered from 1 with a running count. In the footing tests the crossings are collected first,
 * because the search for the first free piece takes their count and coordinates as input. A
 * straight element has R = 0 and two end points; an arc keeps centre, radius, start angle and
 * sweep in degrees in the same five fields.
 */
#include "test_geom_helpers.h"

#include "shared/model/elements/footing_pieces.h"

#include <cmath>

using namespace qrt95;
using geomtest::Elements;

namespace {

class FootingPieces : public geomtest::GeomView {};

// Beams (or walls) as pieces: side 1 side A, side 2 side B.
struct Members {
    // add() does not check the limit, so a test may add at most eight members; n counts from 1,
    // the vector from 0.
    std::vector<MemberPiece> list{8};
    int16_t n = 0;
    void add(LineArc side1, LineArc side2)
    {
        ++n;
        list[size_t(n - 1)].sideA = side1;
        list[size_t(n - 1)].sideB = side2;
    }
    // A member across x = a..b from y = y1 to y = y2.
    void vertical(float a, float b, float y1, float y2) { add({a, y1, 0, a, y2}, {b, y1, 0, b, y2}); }
};

struct Pieces {
    vb::Array1<float> x1{8}, y1{8}, R{8}, x2{8}, y2{8};
    ElementListOut out() { return {x1, y1, R, x2, y2}; }
    LineArc at(int i) const { return {x1(i), y1(i), R(i), x2(i), y2(i)}; }
};

void expectElement(const LineArc& got, const LineArc& want, const std::string& what)
{
    EXPECT_NEAR(got.x1, want.x1, 0.05) << what;
    EXPECT_NEAR(got.y1, want.y1, 0.05) << what;
    EXPECT_NEAR(got.R, want.R, 0.05) << what;
    EXPECT_NEAR(got.x2, want.x2, 0.05) << what;
    EXPECT_NEAR(got.y2, want.y2, 0.05) << what;
}

struct FreeCase {
    const char* what;
    LineArc element;
    std::vector<LineArc> pieces;
};

TEST_F(FootingPieces, WallAxisCutByTheBeams)
{
    Members beams;
    beams.vertical(5800, 6200, 500, 3000);   // one beam over x = 5800 .. 6200
    // On the lower half of the circle x = 5800 lies at 360 - t = 267.71 degrees and x = 6200 at
    // 180 + t = 272.29. Both are near y = 1004, within the beam's 500 to 3000.
    const float t = float(std::acos(-0.04) / 0.017453292519943295);   // 92.29: x = 6000 -+ 200 on radius 5000
    // Pieces keep the direction of the element. The clockwise arc sweeps -87.71 from 0 to x =
    // 6200, and its second piece starts at 267.71, the positive form of -92.29.
    const std::vector<FreeCase> cases = {
        {"through the beam", {1000, 1000, 0, 11000, 1000}, {{1000, 1000, 0, 5800, 1000}, {6200, 1000, 0, 11000, 1000}}},
        {"backwards", {11000, 1000, 0, 1000, 1000}, {{11000, 1000, 0, 6200, 1000}, {5800, 1000, 0, 1000, 1000}}},
        {"ending inside the beam", {1000, 1000, 0, 6000, 1000}, {{1000, 1000, 0, 5800, 1000}}},
        {"end within 1 mm of the crossing", {1000, 1000, 0, 5800.5f, 1000}, {{1000, 1000, 0, 5800, 1000}}},
        {"missing the beam", {1000, 4000, 0, 11000, 4000}, {{1000, 4000, 0, 11000, 4000}}},
        {"wholly inside", {5900, 1000, 0, 6100, 1000}, {}},
        {"arc cut by the beam", {6000, 6000, 5000, 180, 180},
         {{6000, 6000, 5000, 180, 180 - t}, {6000, 6000, 5000, 180 + t, 180 - t}}},
        {"clockwise arc", {6000, 6000, 5000, 0, -180},
         {{6000, 6000, 5000, 0, -(180 - t)}, {6000, 6000, 5000, 360 - t, -(180 - t)}}},
    };
    for (const FreeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Pieces p;
        int16_t count = 0;
        Element_FreePieces(c.element, beams.n, beams.list, count, p.out());
        // A wrong count ends the test here, since the loop below could otherwise index past the
        // expected pieces.
        ASSERT_EQ(count, int(c.pieces.size()));
        for (int i = 1; i <= count; ++i)
            expectElement(p.at(i), c.pieces[size_t(i - 1)], "piece " + std::to_string(i));
    }
}

TEST_F(FootingPieces, PiecesAppendAfterTheCountAndStopWhenFull)
{
    Members beams;
    beams.vertical(3800, 4200, 500, 3000);
    beams.vertical(7800, 8200, 500, 3000);
    Pieces p;
    // The count is input as well as output, so a caller can gather the pieces of several elements
    // in one list.
    int16_t count = 5;
    Element_FreePieces({1000, 1000, 0, 11000, 1000}, beams.n, beams.list, count, p.out());
    EXPECT_EQ(count, 8);   // three pieces at 6, 7, 8; no room for more
    expectElement(p.at(6), {1000, 1000, 0, 3800, 1000}, "first");
    expectElement(p.at(8), {8200, 1000, 0, 11000, 1000}, "third");

    count = 7;
    Element_FreePieces({1000, 1000, 0, 11000, 1000}, beams.n, beams.list, count, p.out());
    EXPECT_EQ(count, 8);   // one fits

    // An empty family gives the whole element; an empty or broken element nothing.
    count = 0;
    Element_FreePieces({1000, 1000, 0, 11000, 1000}, 0, beams.list, count, p.out());
    EXPECT_EQ(count, 1);
    // The count is cleared once for three calls: the zero element and the NaN one add nothing and
    // the last adds three pieces, which gives the 3 below.
    count = 0;
    Element_FreePieces({0, 0, 0, 0, 0}, beams.n, beams.list, count, p.out());
    Element_FreePieces({1000, std::nanf(""), 0, 11000, 1000}, beams.n, beams.list, count, p.out());
    Element_FreePieces({1000, 1000, 0, 11000, 1000}, 50, beams.list, count, p.out());   // count beyond the list
    EXPECT_EQ(count, 3);
}

TEST_F(FootingPieces, MemberAtAPoint)
{
    Members m;
    m.vertical(1000, 3000, 1000, 9000);
    m.vertical(2000, 4000, 1000, 9000);   // overlaps the first over x = 2000 .. 3000
    // Where members overlap the lowest number wins, and 0 means that no member holds the point.
    int16_t found = -1;
    Element_Find_AtPoint_All(2500, 5000, found, m.n, m.list);
    EXPECT_EQ(found, 1);
    Element_Find_AtPoint_All(3500, 5000, found, m.n, m.list);
    EXPECT_EQ(found, 2);
    Element_Find_AtPoint_All(5000, 5000, found, m.n, m.list);
    EXPECT_EQ(found, 0);
    Element_Find_AtPoint_All(3500, 5000, found, 1, m.list);   // only member 1 is asked
    EXPECT_EQ(found, 0);
    Element_Find_AtPoint_All(std::nanf(""), 5000, found, m.n, m.list);
    EXPECT_EQ(found, 0);
}

// Earlier strip footings in the foundation window's parallel arrays.
struct Family {
    Elements side1, side2;
    TwoSidedRef ref() const
    {
        return {{side1.x1, side1.y1, side1.R, side1.x2, side1.y2}, {side2.x1, side2.y1, side2.R, side2.x2, side2.y2}};
    }
};

// piece is compared only when found is true. A cut flag is 1 where the free piece stops at a
// footing's face and 0 where it keeps the element's own end.
struct FirstCase {
    const char* what;
    LineArc element;
    int crossings;
    bool found;
    LineArc piece;
    int16_t startCut, endCut;
};

TEST_F(FootingPieces, LaterFootingGivesWayToEarlierOnes)
{
    Family f;   // footing 1 over x = 1000 .. 3000, footing 2 over y = 7000 .. 8000
    f.side1.add({1000, 1000, 0, 1000, 9000});
    f.side2.add({3000, 1000, 0, 3000, 9000});
    f.side1.add({500, 7000, 0, 12000, 7000});
    f.side2.add({500, 8000, 0, 12000, 8000});
    // The arc starts at (4000, 6500) and meets the face x = 3000 where the cosine is -1000 / 1500,
    // at 131.81 degrees, so the free sweep from 90 is 41.81. It comes out again at 228.19, the
    // second crossing.
    const std::vector<FirstCase> cases = {
        {"first 1000 inside", {2000, 5000, 0, 9000, 5000}, 1, true, {3000, 5000, 0, 9000, 5000}, 1, 0},
        {"through both faces: the first free piece", {500, 5000, 0, 9000, 5000}, 2, true, {500, 5000, 0, 1000, 5000},
         0, 1},
        {"clear of both", {5000, 2000, 0, 9000, 2000}, 0, true, {5000, 2000, 0, 9000, 2000}, 0, 0},
        {"ending inside footing 2", {5000, 2000, 0, 5000, 7500}, 1, true, {5000, 2000, 0, 5000, 7000}, 0, 1},
        {"wholly inside", {1500, 2000, 0, 2500, 2000}, 0, false, {}, 0, 0},
        {"arc running into footing 1", {4000, 5000, 1500, 90, 180}, 2, true, {4000, 5000, 1500, 90, 41.81f}, 0, 1},
    };
    for (const FirstCase& c : cases) {
        SCOPED_TRACE(c.what);
        vb::Array1<float> X(10), Y(10);
        int16_t n = -1;
        Element_OutlineCrossings(c.element, 2, f.ref(), n, X, Y);
        EXPECT_EQ(n, c.crossings);
        // The -1 values show what gets written: without a free piece the five fields keep them,
        // while both cut flags still become 0.
        LineArc piece{-1, -1, -1, -1, -1};
        int16_t s = -1, e = -1;
        EXPECT_EQ(Element_FirstFreePiece(c.element, n, X, Y, 2, f.ref(), piece, s, e), c.found);
        if (c.found)
            expectElement(piece, c.piece, "piece");
        else
            expectElement(piece, {-1, -1, -1, -1, -1}, "untouched");
        EXPECT_EQ(s, c.startCut);
        EXPECT_EQ(e, c.endCut);
    }
}

TEST_F(FootingPieces, CrossingsSkipEndsRepeatsAndFullLists)
{
    Family f;
    f.side1.add({1000, 1000, 0, 1000, 9000});
    f.side2.add({3000, 1000, 0, 3000, 9000});
    vb::Array1<float> X(10), Y(10);
    int16_t n = 0;
    // Ending on the far face: that crossing is the element's end and is not listed.
    Element_OutlineCrossings({500, 5000, 0, 3000.4f, 5000}, 1, f.ref(), n, X, Y);
    EXPECT_EQ(n, 1);
    EXPECT_NEAR(X(1), 1000, 0.01);
    // Through a corner of the outline: listed once.
    Element_OutlineCrossings({500, 8500, 0, 1500, 9500}, 1, f.ref(), n, X, Y);
    // The line passes (1000, 9000), where side 1 ends and the outline's cap begins, so two edges
    // share the point.
    EXPECT_EQ(n, 1);
    // Arrays with room for one crossing.
    vb::Array1<float> X1(1), Y1(1);
    Element_OutlineCrossings({500, 5000, 0, 9000, 5000}, 1, f.ref(), n, X1, Y1);
    EXPECT_EQ(n, 1);
    // More members asked for than the arrays hold, and a crossing count beyond the list.
    Element_OutlineCrossings({500, 5000, 0, 9000, 5000}, 40, f.ref(), n, X, Y);
    EXPECT_EQ(n, 2);
    LineArc piece;
    int16_t s = 0, e = 0;
    EXPECT_TRUE(Element_FirstFreePiece({500, 5000, 0, 9000, 5000}, 99, X, Y, 40, f.ref(), piece, s, e));
}

} // namespace
