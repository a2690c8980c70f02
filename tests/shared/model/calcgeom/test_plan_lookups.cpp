// The element with an edge at a point, the span of a line across an outline, and points
// closed into an outline by their angle.
#include "shared/model/calcgeom/plan_lookups.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_tolerance.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

class PlanLookupsTest : public ::testing::Test {
protected:
    int16_t count = 0;
    vb::Array1<int16_t> edges{4};
    vb::Array2<float> X1{4, 8}, Y1{4, 8}, X2{4, 8}, Y2{4, 8};

    PlanToleranceScope tolerance{PlanTolerance::calculation(150)};

    void SetUp() override
    {
    }

    void square(float cx, float cy, float size)
    {
        ++count;
        const float h = size / 2;
        const float xs[] = {cx - h, cx + h, cx + h, cx - h};
        const float ys[] = {cy - h, cy - h, cy + h, cy + h};
        edges(count) = 4;
        for (int e = 1; e <= 4; ++e) {
            X1(count, e) = xs[e - 1];
            Y1(count, e) = ys[e - 1];
            X2(count, e) = xs[e % 4];
            Y2(count, e) = ys[e % 4];
        }
    }
    int16_t find(float x, float y, int16_t n)
    {
        int16_t found = 9;
        Elem_AtPoint_Find(x, y, n, edges, X1, Y1, X2, Y2, found);
        return found;
    }
    float span(const LineArc& line, int16_t elem, float start = -1)
    {
        float s = start;
        Line_CrossSpan_Len(line.x1, line.y1, line, elem, edges.inRange(elem) ? edges(elem) : int16_t(4), X1, Y1, X2, Y2, s);
        return s;
    }
};

} // namespace

TEST_F(PlanLookupsTest, ElementAtPointByPickTolerance)
{
    square(0, 0, 600);
    square(700, 0, 600);   // its left edge x = 400 lies 100 from the first's right edge
    EXPECT_EQ(find(300, 0, count), 1);
    EXPECT_EQ(find(350, 0, count), 1);    // near both: the lower index
    EXPECT_EQ(find(1000, 100, count), 2);
    EXPECT_EQ(find(3000, 3000, count), 0);
    EXPECT_EQ(find(300, 0, 0), 0);
    EXPECT_EQ(find(1000, 100, 40), 2);    // a count beyond the tables stops at their end
}

// Each search reads the tolerance in force when it starts, in both the full and the listed search.
TEST_F(PlanLookupsTest, ElementAtPointByTheToleranceOfEachSearch)
{
    square(0, 0, 600);   // right edge x = 300; the point lies 160 from it
    const auto listed = [&](float x, float y) {
        int16_t found = 9;
        Elem_AtPoint_Find(x, y, std::vector<int>{1}, count, edges, X1, Y1, X2, Y2, found);
        return found;
    };
    EXPECT_EQ(find(460, 0, count), 0);
    EXPECT_EQ(listed(460, 0), 0);
    {
        const PlanToleranceScope wider(PlanTolerance::calculation(300));
        EXPECT_EQ(find(460, 0, count), 1);
        EXPECT_EQ(listed(460, 0), 1);
    }
    EXPECT_EQ(find(460, 0, count), 0);
    EXPECT_EQ(listed(460, 0), 0);
    // a closed view fails only a search that tests an edge
    const PlanToleranceScope closed(PlanTolerance{150, 1, false});
    EXPECT_EQ(find(460, 0, 0), 0);
    EXPECT_THROW(find(460, 0, count), vb::Error);
}

TEST_F(PlanLookupsTest, SpanAcrossAColumn)
{
    square(0, 0, 600);
    EXPECT_FLOAT_EQ(span({300, 0, 0, 5000, 0}, 1), 0.6f);
    EXPECT_FLOAT_EQ(span({300, 0, 0, 400, 0}, 1), 0.6f);      // lengthened by 3 m each way
    EXPECT_FLOAT_EQ(span({-300, 100, 0, -300, 900}, 1), 0.6f);
    EXPECT_FLOAT_EQ(span({300, -300, 0, 1300, -1300}, 1), 0.0f);   // a corner counts for both its edges
    EXPECT_FLOAT_EQ(span({0, 5000, 0, 1000, 5000}, 1, 7.5f), 7.5f);  // no crossing: left as it was
    EXPECT_FLOAT_EQ(span({0, 0, 0, 1000, 0}, 0, 7.5f), 7.5f);
}

TEST_F(PlanLookupsTest, PointsClosedAnticlockwiseByAngle)
{
    vb::Array1<float> X(4), Y(4), x1(4), y1(4), x2(2), y2(2);
    const float xs[] = {4000, 0, 0, 4000};
    const float ys[] = {3000, 0, 3000, 0};
    for (int i = 1; i <= 4; ++i) {
        X(i) = xs[i - 1];
        Y(i) = ys[i - 1];
    }
    Outline_FromPointsByAngle(4, X, Y, x1, y1, x2, y2);
    const float wantX[] = {4000, 0, 0, 4000};
    const float wantY[] = {3000, 3000, 0, 0};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(X(i), wantX[i - 1]) << i;
        EXPECT_EQ(Y(i), wantY[i - 1]) << i;
        EXPECT_EQ(x1(i), wantX[i - 1]) << i;
        EXPECT_EQ(y1(i), wantY[i - 1]) << i;
        EXPECT_EQ(x2(i), wantX[i % 4]) << i;
        EXPECT_EQ(y2(i), wantY[i % 4]) << i;
    }
}
