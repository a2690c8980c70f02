/*
 * Checks how a rectangular column part becomes round, how a round part becomes a column, and how
 * an outline is tested for points that lie too close together. ClmEn_Henko sets a part's EnFlag
 * from a click near its edge, ClmRound_Circle derives centre and radius from that part, and
 * ClmRound_MakeColumn builds a column from it and marks the part as a member through TogoFlag.
 * Part and column numbers count from 1, so a result of 0 means none. PartCLMchk needs no floor: it
 * reads two coordinate arrays and raises an error flag.
 */
#include "clm_test_fixture.h"

#include "plan/column/clm_outline_check.h"
#include "plan/column/clm_round.h"

using namespace plan;
using namespace clmtest;

TEST_F(ClmTest, RoundColumnIsMadeFromAFreeFourEdgedPart)
{
    struct Case {
        const char* label;
        ColumnPartRec part;
        float clickX, clickY;
        int changed;  // part number turned round, 0 none
        float cx, cy, r;
    } cases[] = {
        {"600 square, bottom edge", rectPart(1000, 1000, 1600, 1600), 1300, 1000, 1, 1300, 1300, 300},
        {"600 x 800, near the right edge", rectPart(1000, 1000, 1600, 1800), 1650, 1400, 1, 1300, 1400, 300},
        {"inside, away from the edges", rectPart(1000, 1000, 1600, 1600), 1300, 1300, 0, 0, 0, 0},
        {"five edges", polyPart({{1000, 1000}, {1600, 1000}, {1600, 1600}, {1300, 1800}, {1000, 1600}}), 1300, 1000,
         0, 0, 0, 0},
        {"flatter than a millimetre", rectPart(1000, 1000, 1600, 1000.8f), 1300, 1000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ClmFloorData f;
        f.parts = {c.part};
        EXPECT_EQ(ClmEn_Henko(f, c.clickX, c.clickY), c.changed) << c.label;
        EXPECT_EQ(f.part(1).EnFlag, c.changed ? 1 : 0) << c.label;
        if (!c.changed)
            continue;
        // The circle sits at the middle of the part with half the shorter side as its radius: 600
        // x 800 from (1000, 1000) gives centre (1300, 1400) and radius 300, not 400.
        float cx = 0, cy = 0, r = 0;
        ASSERT_TRUE(ClmRound_Circle(f.part(1), cx, cy, r)) << c.label;
        EXPECT_FLOAT_EQ(cx, c.cx) << c.label;
        EXPECT_FLOAT_EQ(cy, c.cy) << c.label;
        EXPECT_FLOAT_EQ(r, c.r) << c.label;
    }

    // A member of a named column is not a free part.
    ClmFloorData f;
    f.parts = {rectPart(1000, 1000, 1600, 1600)};
    f.part(1).TogoFlag = 1;
    EXPECT_EQ(ClmEn_Henko(f, 1300, 1000), 0);
    EXPECT_EQ(f.part(1).EnFlag, 0);
}

TEST_F(ClmTest, RoundColumnTakesTheCircleAreaAndPerimeter)
{
    struct Case {
        float side;
        // Expected in metres with two decimals, while the sides are in millimetres: side 1000 has
        // radius 0.5 m, so 0.785 becomes 0.79 and 3.1416 becomes 3.14.
        float area, perimeter;
    } cases[] = {{600, 0.28f, 1.88f}, {1000, 0.79f, 3.14f}, {450, 0.16f, 1.41f}};
    for (const Case& c : cases) {
        ClmFloorData f;
        // The second part stays square and outside the column, so its TogoFlag must still be 0 at
        // the end.
        f.parts = {rectPart(5000, 5000, 5000 + c.side, 5000 + c.side), rectPart(1000, 1000, 1600, 1600)};
        f.part(1).EnFlag = 1;
        const int k = ClmRound_MakeColumn(f, 1);
        ASSERT_EQ(k, 1);
        const ColumnRec& col = f.column(1);
        EXPECT_EQ(col.EnFlag, 1);
        EXPECT_EQ(col.Edges.size(), 4u);
        EXPECT_EQ(col.Parts, std::vector<int16_t>{1});
        EXPECT_FLOAT_EQ(col.X, 5000 + c.side / 2);
        EXPECT_FLOAT_EQ(col.Y, 5000 + c.side / 2);
        EXPECT_FLOAT_EQ(col.Menseki, c.area) << c.side;
        EXPECT_FLOAT_EQ(col.Syutyo, c.perimeter) << c.side;
        EXPECT_EQ(f.part(1).TogoFlag, 1);
        EXPECT_EQ(f.part(2).TogoFlag, 0);
    }
}

TEST(ClmOutlineCheck, ConsecutivePointsMustBeAMillimetreApart)
{
    struct Case {
        const char* label;
        std::vector<std::pair<float, float>> pts;
        int16_t ten;
        int16_t er;  // from 0
    } cases[] = {
        {"600 x 800 rectangle", {{0, 0}, {600, 0}, {600, 800}, {0, 800}}, 4, 0},
        {"width 0", {{0, 0}, {0, 0}, {0, 800}, {0, 800}}, 4, 1},
        {"0.6 mm apart", {{100, 100}, {100.6f, 100}, {700, 900}}, 3, 1},
        {"1.0 mm apart", {{100, 100}, {101, 100}, {700, 900}}, 3, 0},
        {"diagonal 0.9 mm", {{100, 100}, {700, 100}, {700.6f, 100.6f}}, 3, 1},
        {"only last and first coincide", {{0, 0}, {600, 0}, {600, 800}, {0.2f, 0}}, 4, 0},
        {"a single point", {{5, 5}, {5, 5}}, 1, 0},
        {"count beyond the lists", {{0, 0}, {600, 0}, {600, 800}}, 40, 0},
    };
    for (const Case& c : cases) {
        vb::Array1<float> x(int(c.pts.size())), y(int(c.pts.size()));
        for (size_t i = 0; i < c.pts.size(); ++i) {
            x(int(i) + 1) = c.pts[i].first;
            y(int(i) + 1) = c.pts[i].second;
        }
        int16_t er = 0;
        // The count may exceed the arrays: 40 over three points has to end normally with er 0. The
        // gap from the last point back to the first is not judged.
        PartCLMchk(c.ten, x, y, er);
        EXPECT_EQ(er, c.er) << c.label;
        // A set flag is never cleared.
        er = 1;
        PartCLMchk(c.ten, x, y, er);
        EXPECT_EQ(er, 1) << c.label;
    }
}
