// Lines and arcs cut at isolated footings.
#include "kiso_test_helpers.h"

#include "plan/foundation/model/kiso_trim.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

using namespace kisotest;

TEST(KisoTrim, PiecesOutsideTheFootings)
{
    KisoFloor f;
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{2000, 500}, {7000, 500}, {4000, 5000}}) {
        KisoRec k;
        k.DksEdge = squareEdges(x, y, 1000);
        f.Dks.push_back(k);
    }
    f.DksNoCut = {0, 0, 1};
    const auto feet = Footing_Shapes(f, true);
    ASSERT_EQ(feet.size(), 2u);
    struct Case {
        LineArc e;
        std::vector<LineArc> pieces;
    };
    const std::vector<Case> cases = {
        {{500, 1000, 0, 5000, 1000}, {{500, 1000, 0, 2000, 1000}, {3000, 1000, 0, 5000, 1000}}},   // through one
        {{500, 1000, 0, 7500, 1000}, {{500, 1000, 0, 2000, 1000}, {3000, 1000, 0, 7000, 1000}}},   // ends inside
        {{500, 3000, 0, 9000, 3000}, {{500, 3000, 0, 9000, 3000}}},                                // misses all
        {{2100, 800, 0, 2900, 800}, {}},                                                           // wholly inside
        {{500, 5500, 0, 9000, 5500}, {{500, 5500, 0, 9000, 5500}}},                                // DksNoCut
        {{1000, 1497, 0, 5000, 1497}, {{1000, 1497, 0, 5000, 1497}}},   // 3 mm inside a face: not cut
        {{2003, 200, 0, 2003, 3000}, {{2003, 200, 0, 2003, 3000}}},   // crossings within 5 mm of corners
    };
    for (const Case& c : cases) {
        const std::vector<LineArc> got = Element_TrimByFootings(c.e, feet);
        ASSERT_EQ(got.size(), c.pieces.size()) << c.e.x1 << " " << c.e.y1 << " " << c.e.x2;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x1, c.pieces[i].x1, 0.01);
            EXPECT_NEAR(got[i].y1, c.pieces[i].y1, 0.01);
            EXPECT_NEAR(got[i].x2, c.pieces[i].x2, 0.01);
            EXPECT_NEAR(got[i].y2, c.pieces[i].y2, 0.01);
        }
    }
    // an arc through a footing keeps its centre, radius and turning direction
    const auto arc = Element_TrimByFootings({2500, 3000, 2000, 180, 180}, feet);
    ASSERT_EQ(arc.size(), 2u);
    EXPECT_EQ(arc[0].R, 2000);
    EXPECT_EQ(arc[0].x2, 180);
    EXPECT_GT(arc[0].y2, 0);
    EXPECT_NEAR(arc[1].x2 + arc[1].y2, 360, 1e-3);
    EXPECT_NEAR(arc[0].x2 + arc[0].y2, 255.5, 0.5);   // the crossing with the face x = 2000
}

} // namespace
} // namespace plan
