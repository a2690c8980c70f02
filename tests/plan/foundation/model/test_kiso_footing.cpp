// New footings completed and refused, new mats appended and refused, and what their files read back.
#include "kiso_test_helpers.h"
#include "test_job_fixture.h"

#include "plan/foundation/model/kiso_footing.h"
#include "shared/model/geom/geom_polygon.h"
#include "support/want_texts.h"

namespace plan {
namespace {

using namespace kisotest;
using qrt95::testing::JobFolderTest;

// The job folder is needed because two tests write a floor's file and read it back.
class KisoFootingTest : public JobFolderTest {};

// A regular polygon of n edges round (5000, 5000), radius 2000.
std::vector<LineArc> polygon(int n)
{
    std::vector<LineArc> edges;
    auto at = [n](int i, float& x, float& y) {
        const double t = 2 * 3.14159265358979 * i / n;
        x = float(5000 + 2000 * std::cos(t));
        y = float(5000 + 2000 * std::sin(t));
    };
    // Edge i runs from corner i to corner i + 1, and the last one ends at the full turn, back on
    // corner 0, so the outline closes. With 32 or 33 edges a side is about 390 or 380 long and no
    // corner comes near an axis, so the number of edges alone decides.
    for (int i = 0; i < n; ++i) {
        LineArc e;
        at(i, e.x1, e.y1);
        at(i + 1, e.x2, e.y2);
        edges.push_back(e);
    }
    return edges;
}

TEST_F(KisoFootingTest, FootingValues)
{
    struct Case {
        std::vector<LineArc> edges;
        float refX, refY;
        float area, perim;
        bool atRef;
    };
    const std::vector<LineArc> tri = {{1000, 1000, 0, 4000, 1000}, {4000, 1000, 0, 1000, 5000}, {1000, 5000, 0, 1000, 1000}};
    // Area is in square metres to two decimals, perimeter in millimetres: 1500 by 1500 gives 2.25
    // and 6000, 1234.5 squared gives 1.52, and the triangle with sides 3000, 4000 and 5000 gives 6
    // and 12000. A reference of 0, 0 means that no point was picked.
    const std::vector<Case> cases = {
        {squareEdges(1000, 1000, 1500), 0, 0, 2.25f, 6000, false},
        {squareEdges(1000, 1000, 1500), 1750, 1750, 2.25f, 6000, true},
        {squareEdges(1000, 1000, 1500), 1200, 0, 2.25f, 6000, true},   // either value set: the picked point
        {squareEdges(1000, 1000, 1234.5f), 0, 0, 1.52f, 4938, false},
        {tri, 0, 0, 6, 12000, false},
    };
    for (const Case& c : cases) {
        KisoFloor f;
        ASSERT_FALSE(Footing_NamePrompt(f, c.edges, c.refX, c.refY).refused());
        const KisoRec& k = f.Dks.back();
        EXPECT_FLOAT_EQ(k.DksArea, c.area);
        EXPECT_FLOAT_EQ(k.DksPerim, c.perim);
        if (c.atRef) {
            EXPECT_EQ(k.DksX, c.refX);
            EXPECT_EQ(k.DksY, c.refY);
        } else {
            // Without a picked point the footing gets one of its own; the test asks that it lie
            // inside the outline, not where.
            const qrt95::OutlineRow row(c.edges);
            const bool inside =
                qrt95::Point_InPolygon({k.DksX, k.DksY}, 1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
            EXPECT_EQ(inside, 1);
        }
        EXPECT_EQ(k.DksName, "");
        // The record already equals its stored() form, so storing it changes no value.
        EXPECT_EQ(k, k.stored());
    }
}

// What the footing file would drop, or the naming and lists could not take, is refused when the
// footing is made; the table stays as it was.
TEST_F(KisoFootingTest, FootingRefusals)
{
    const std::vector<LineArc> many = polygon(33);
    // Exactly 100 long; the limit is strict, so this is refused.
    std::vector<LineArc> shortEdge = squareEdges(1000, 1000, 100);
    std::vector<LineArc> onAxis = squareEdges(0, 1000, 1500);
    std::vector<LineArc> onYAxis = squareEdges(1000, 0, 1500);
    std::vector<LineArc> arc = squareEdges(1000, 1000, 1500);
    arc[0].R = 500;
    // Taken from the second edge on, past the arc, so that both are straight and long enough: it
    // is their number that gets them refused.
    const std::vector<LineArc> twoEdges(arc.begin() + 1, arc.begin() + 3);
    const std::vector<std::pair<std::vector<LineArc>, QString>> cases = {
        {many, QStringLiteral("独立基礎の辺は32本までです。")},
        {shortEdge, QStringLiteral("独立基礎の辺は100mmを超える直線です。")},
        {arc, QStringLiteral("独立基礎の辺は100mmを超える直線です。")},
        {twoEdges, QStringLiteral("独立基礎の辺は100mmを超える直線です。")},
        {onAxis, QStringLiteral("X=0 または Y=0 の線上に角のある独立基礎は作図できません。")},
        {onYAxis, QStringLiteral("X=0 または Y=0 の線上に角のある独立基礎は作図できません。")},
    };
    for (const auto& [edges, message] : cases) {
        KisoFloor f;
        const KisoRefusal r = Footing_NamePrompt(f, edges, 0, 0);
        EXPECT_EQ(r.message, message) << edges.size();
        EXPECT_EQ(r.title, want::kFootingAddTitle);
        EXPECT_EQ(f.DksCount(), 0);
    }
    KisoFloor f;
    EXPECT_FALSE(Footing_NamePrompt(f, polygon(32), 0, 0).refused());
}

// The 400th footing is refused: the file keeps 399, and a floor of 399 reads back whole.
TEST_F(KisoFootingTest, FullFootingTable)
{
    KisoFloor f;
    KisoFloor_Load(f, 1);
    // Twenty to a row, 2000 apart and 1500 wide, so no two touch; starting at 1000 keeps the
    // corners off the axes. The extra footing at 90000 is clear of this grid, which leaves the
    // count as the reason for its refusal.
    for (int i = 0; i < kMaxDksKept; ++i) {
        ASSERT_FALSE(Footing_NamePrompt(f, squareEdges(1000 + (i % 20) * 2000.0f, 1000 + (i / 20) * 2000.0f, 1500), 0, 0)
                         .refused());
        Footing_NameStore(f, "F1");
    }
    const KisoRefusal r = Footing_NamePrompt(f, squareEdges(90000, 90000, 1500), 0, 0);
    EXPECT_EQ(r.message, QStringLiteral("１つの階に作図できる独立基礎は399までです。"));
    ASSERT_EQ(f.DksCount(), kMaxDksKept);
    ASSERT_TRUE(Footing_Write(f));
    EXPECT_EQ(qrt95::KisoFile_Read(1), f.Dks);
}

TEST_F(KisoFootingTest, MatsAppendedNamedAndRefused)
{
    KisoFloor f;
    KisoFloor_Load(f, 3);
    const std::vector<LineArc> cut = {{2000, 2000, 0, 3000, 2000}, {3000, 2000, 0, 3000, 3000}};
    // The cut is an open chain of two edges, and the reference point has a fraction; both must
    // read back from the file equal to the record in memory.
    ASSERT_FALSE(Mat_Append(f, squareEdges(1000, 1000, 8000), cut, 5000.25f, 5000).refused());
    EXPECT_TRUE(f.BetaB.empty());   // the copy is the table before the mat
    MatName_Store(f, "FS1");
    MatDepth_Store(f, "GL-300");
    ASSERT_TRUE(MatFoundation_Write(f));
    EXPECT_EQ(qrt95::BetaKisoFile_Read(3), f.Beta);

    // One edge over the limit, tried as outline and then as cut. An empty outline gets the same
    // message.
    std::vector<LineArc> many(kMaxBetaEdges + 1, LineArc{1000, 1000, 0, 2000, 2000});
    for (const auto& [outline, cuts] : std::vector<std::pair<std::vector<LineArc>, std::vector<LineArc>>>{
             {many, {}}, {squareEdges(1000, 1000, 8000), many}, {{}, {}}}) {
        const KisoRefusal r = Mat_Append(f, outline, cuts, 5000, 5000);
        EXPECT_EQ(r.message, QStringLiteral("べた基礎の辺と欠込みの辺は128本までです。"));
        EXPECT_EQ(r.title, want::kMatAddTitle);
    }
    f.Beta.resize(kMaxBetaKept);
    EXPECT_EQ(Mat_Append(f, squareEdges(1000, 1000, 8000), {}, 5000, 5000).message,
              QStringLiteral("１つの階に作図できるべた基礎は320までです。"));
    EXPECT_EQ(f.BetaCount(), kMaxBetaKept);
}

TEST_F(KisoFootingTest, DepthEntryStartsFromTheLastDepth)
{
    // A last depth that begins with GL- is offered again whole; a bare number or an empty text
    // gives just the prefix.
    EXPECT_EQ(MatDepth_StartText("GL-450"), "GL-450");
    EXPECT_EQ(MatDepth_StartText("300"), "GL-");
    EXPECT_EQ(MatDepth_StartText(""), "GL-");
}

} // namespace
} // namespace plan
