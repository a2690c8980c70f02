// Deleting boundary lines by a rectangle or a click; the copy choice, mirror and parallel copies.
#include "test_job_fixture.h"

#include "plan/area/model/area_line_edit.h"
#include "area_test_helpers.h"
#include "support/want_texts.h"

namespace plan::area {
namespace {

using qrt95::testing::JobFolderTest;


// Works on the boundary lines of a floor: deleting them by rectangle or click, choosing lines for
// a copy, and making mirror and parallel copies. The choice is a list of marks beside the line
// list, which the copy commands take together with the floor. New lines go to the end of KyoSen,
// and the old data is kept in Undo before a change. The deletions are read back from the job
// folder. The fixture needs its base set up for that folder, and the pick scale set for the
// clicks.
class LineEditTest : public JobFolderTest {
protected:
    void SetUp() override
    {
        JobFolderTest::SetUp();
        test::setPickScale();
    }
};

const LineArc kInside{2000, 2000, 0, 4000, 2000};
// The right end at x = 9000 lies outside the rectangle up to x = 6000 that the tests use.
const LineArc kHalfOut{3000, 3000, 0, 9000, 3000};
const LineArc kArcInside{3000, 3000, 500, 0, 90};      // ends (3500, 3000), (3000, 3500)
// The sweep of -180 runs clockwise from (2200, 4500) over the top at (3000, 5300) to (3800, 4500).
// Testing the two ends alone would call it inside.
const LineArc kArcBulging{3000, 4500, 800, 180, -180};   // ends inside, crosses y = 5000
const LineArc kCrossing{3000, 1000, 0, 3000, 6000};

TEST_F(LineEditTest, WhichLinesLieInsideARectangle)
{
    struct Case {
        const char* label;
        LineArc line;
        bool inside;
    } cases[] = {
        {"straight, both ends inside", kInside, true},
        {"one end outside: never cut", kHalfOut, false},
        {"arc inside", kArcInside, true},
        {"arc bulging across a side", kArcBulging, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KyoSen_InRect(c.line, {1000, 1000}, {6000, 5000}), c.inside) << c.label;
        // The rectangle may be drawn from any corner, so the corners have to be put in order
        // before comparing.
        EXPECT_EQ(KyoSen_InRect(c.line, {6000, 1000}, {1000, 5000}), c.inside) << c.label << " (other diagonal)";
    }
}

TEST_F(LineEditTest, DeletionsKeepTheOrderAndTheRegions)
{
    AreaFloor f = AreaFloor::Load(1);
    // kCrossing is held twice so that the click further down has coincident lines to delete.
    f.Data.KyoSen = {kHalfOut, kInside, kArcBulging, kArcInside, kCrossing, kCrossing};
    AreaRec r;
    r.AreaKind = want::kAreaLevel;
    r.AreaName = QStringLiteral("+100");
    r.AreaHen = {kInside, {4000, 2000, 0, 4000, 4000}, {4000, 4000, 0, 2000, 2000}};
    f.Data.Areas = {r};
    // With the regions cleared from Undo, they can be there afterwards only if the deletion copies
    // the whole floor, not just the lines.
    f.Undo.Areas.clear();

    // kInside and kArcInside go; the other four reach beyond the rectangle.
    EXPECT_EQ(KyoSen_DeleteInRect(f, {6000, 5000}, {1000, 1000}), 2);
    EXPECT_EQ(f.Data.KyoSen, (std::vector<LineArc>{kHalfOut, kArcBulging, kCrossing, kCrossing}));
    EXPECT_EQ(f.Undo.KyoSen.size(), 6u);
    EXPECT_EQ(f.Undo.Areas, f.Data.Areas) << "an undo of the deletion keeps the regions made since the last copy";
    EXPECT_EQ(f.Data.Areas.size(), 1u);
    EXPECT_EQ(qrt95::AllAreaFile_Read(1), f.Data.Areas);

    // The click is 20 from the two lines at x = 3000 and 300 inside the remaining arc, so only the
    // two coincident lines are hit.
    EXPECT_EQ(KyoSen_DeleteAtClick(f, {3020, 4000}), 2) << "coincident lines go together";
    EXPECT_EQ(KyoSen_DeleteAtClick(f, {20000, 20000}), 0);
    EXPECT_EQ(qrt95::KyoKaiSenFile_Read(1), f.Data.KyoSen);
}

TEST_F(LineEditTest, CopyChoice)
{
    const std::vector<LineArc> lines = {kHalfOut, kInside, kCrossing};
    // There is one mark for each line, in the same order, 1 for chosen. Only kInside lies wholly
    // in the rectangle.
    std::vector<char> marks = KyoSenCopy_RectSelect(lines, {1000, 1000}, {6000, 5000});
    EXPECT_EQ(marks, (std::vector<char>{0, 1, 0}));
    KyoSenCopy_SelToggle(lines, marks, {3000, 3000});   // on the first and the third: the first changes
    EXPECT_EQ(marks, (std::vector<char>{1, 1, 0}));
    // This click is on a line that is already chosen, so its mark goes back to 0.
    KyoSenCopy_SelToggle(lines, marks, {2500, 2020});
    EXPECT_EQ(marks, (std::vector<char>{1, 0, 0}));
}


TEST(MirrorLine, LinesAndArcs)
{
    const LineArc axis{10000, 0, 0, 10000, 20000};   // x = 10000
    // For this axis x becomes 20000 - x and y stays, so 2000 gives 18000 and 4000 gives 16000.
    test::expectLineNear(KyoSen_Mirror({2000, 2000, 0, 4000, 3000}, axis), {18000, 2000, 0, 16000, 3000});
    // quarter arc from 0 to 90 about (5000, 5000): the image runs from 180 through 90, clockwise
    test::expectLineNear(KyoSen_Mirror({5000, 5000, 1000, 0, 90}, axis), {15000, 5000, 1000, 180, -90});
}

TEST_F(LineEditTest, MirrorCopy)
{
    const LineArc axis{10000, 0, 0, 10000, 20000};
    AreaFloor f;
    f.Data.KyoSen = {{2000, 2000, 0, 4000, 3000}, {5000, 5000, 1000, 0, 90}};
    ASSERT_EQ(KyoSen_TaisyoCopy(f, {1, 1}, axis), CopyResult::Copied);
    ASSERT_EQ(f.Data.KyoSen.size(), 4u);
    // The images follow the two originals in the same order, so index 3 is the image of the arc.
    test::expectLineNear(f.Data.KyoSen[3], {15000, 5000, 1000, 180, -90});

    // a line cut in half by the axis at right angles meets itself: stops, earlier copies stay
    AreaFloor g;
    g.Data.KyoSen = {{2000, 2000, 0, 4000, 2000}, {8000, 6000, 0, 12000, 6000}, {3000, 8000, 0, 4000, 8000}};
    EXPECT_EQ(KyoSen_TaisyoCopy(g, {1, 1, 1}, axis), CopyResult::Overlap);
    // Three lines and the image of the first. The second line maps onto itself, 8000 to 12000 and
    // back, and the third is not reached.
    EXPECT_EQ(g.Data.KyoSen.size(), 4u);
    // Undo still holds the three lines from before the command, so one undo also takes back the
    // copy made before the stop.
    EXPECT_EQ(g.Undo.KyoSen.size(), 3u);
}

TEST_F(LineEditTest, ParallelCopy)
{
    const LineArc a{1000, 1000, 0, 3000, 1000};
    const LineArc arc{5000, 5000, 1000, 30, 60};
    AreaFloor f;
    f.Data.KyoSen = {a, arc};
    // The move is the difference of the two points, (6000, 2000). For the arc it applies to the
    // centre only: radius and angles stay as they are.
    ASSERT_EQ(KyoSen_HeikoCopy(f, {1, 1}, {1000, 1000}, {7000, 3000}), CopyResult::Copied);
    EXPECT_EQ(f.Data.KyoSen[2], (LineArc{7000, 3000, 0, 9000, 3000}));
    EXPECT_EQ(f.Data.KyoSen[3], (LineArc{11000, 7000, 1000, 30, 60}));

    struct Case {
        const char* label;
        std::vector<LineArc> lines;
        PlanPoint to;
        CopyResult result;
    } cases[] = {
        {"same base point", {a}, {1000.5f, 1000.5f}, CopyResult::NoMove},
        {"onto a line the same way", {a, {5000, 1000, 0, 7000, 1000}}, {5000, 1000}, CopyResult::Overlap},
        {"onto a line the other way", {a, {7000, 1000, 0, 5000, 1000}}, {5000, 1000}, CopyResult::Overlap},
    };
    for (const Case& c : cases) {
        AreaFloor g;
        g.Data.KyoSen = c.lines;
        // The mark list may be shorter than the line list; lines without a mark are not copied.
        EXPECT_EQ(KyoSen_HeikoCopy(g, {1}, {1000, 1000}, c.to), c.result) << c.label;
        EXPECT_EQ(g.Data.KyoSen, c.lines) << c.label << ": nothing copied";
    }

    AreaFloor full;
    full.Data.KyoSen.assign(qrt95::kMaxBoundaryLines, a);
    // The target at y = 9000 is free, so nothing but the line limit can refuse this copy.
    EXPECT_EQ(KyoSen_HeikoCopy(full, {1}, {1000, 1000}, {1000, 9000}), CopyResult::Full);
    EXPECT_EQ(KyoSen_TaisyoCopy(full, {1}, LineArc{10000, 0, 0, 10000, 20000}), CopyResult::Full);
    EXPECT_EQ(int(full.Data.KyoSen.size()), qrt95::kMaxBoundaryLines);
}

} // namespace
} // namespace plan::area
