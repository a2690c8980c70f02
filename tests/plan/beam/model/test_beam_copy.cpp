// Beam deletion with the chain joined end to end, the box rule, and the overlap test of the
// parallel copy, on centre lines.
#include <gtest/gtest.h>

#include "plan/beam/model/beam_copy.h"
#include "beam_test_fixture.h"
#include "shared/model/geom/geom_tolerance.h"

namespace plan {
namespace {

using qrt95::LineArc;

// The third field is the radius, and 0 makes the element straight, with its ends in the other two
// pairs. The arcs further down use the same five fields as centre, radius, start angle and sweep
// in degrees.
LineArc line(float x1, float y1, float x2, float y2) { return LineArc{x1, y1, 0, x2, y2}; }

// Beam numbers count from 1, so index i comes out as i + 1, in ascending order. The expected lists
// can then be written as beam numbers, and no marks at all gives an empty list.
std::vector<int> marked(const std::vector<bool>& marks)
{
    std::vector<int> out;
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i])
            out.push_back(int(i) + 1);
    return out;
}

class BeamCopyTest : public ::testing::Test {
protected:
    // As a fixture member it is built before each test body and destroyed after it, so the
    // tolerance holds for the whole test. The 150 is what separates the box cases at -100 and
    // -200.
    qrt95::PlanToleranceScope tolerance{qrt95::PlanTolerance{150, 1, true}};
};

TEST_F(BeamCopyTest, DeletionFollowsTheChainJoinedEndToEnd)
{
    // picked is a beam number counted from 1, not an index. In the three-beam case, beam 2 ends at
    // (4000, 1000), where beams 1 and 3 both start. Beam 1 is followed to (4000, 5000), nothing
    // joins there, and beam 3 stays although it touches the picked beam.
    struct Case {
        const char* what;
        std::vector<LineArc> beams;
        int picked;
        std::vector<int> deleted;
    } cases[] = {
        {"the middle piece of a run takes the whole run",
         {line(1000, 1000, 4000, 1000), line(4000, 1000, 7000, 1000), line(7000, 1000, 10000, 1000),
          line(1000, 5000, 10000, 5000)},
         2,
         {1, 2, 3}},
        {"pieces drawn either way round are followed",
         {line(4000, 1000, 1000, 1000), line(4000, 1000, 7000, 1000), line(10000, 1000, 7000, 1000)},
         1,
         {1, 2, 3}},
        {"a beam whose ends touch nothing goes alone",
         {line(1000, 1000, 4000, 1000), line(1000, 5000, 4000, 5000)},
         2,
         {2}},
        {"three beams at one end: only the lowest-numbered other one is followed",
         {line(4000, 1000, 4000, 5000), line(1000, 1000, 4000, 1000), line(4000, 1000, 7000, 1000)},
         2,
         {1, 2}},
        {"ends 0.9 mm apart in x and in y are joined",
         {line(1000, 1000, 4000, 1000), line(4000.9f, 1000.9f, 7000, 1000)},
         1,
         {1, 2}},
        {"ends 1 mm apart in x are not",
         {line(1000, 1000, 4000, 1000), line(4001, 1000, 7000, 1000)},
         1,
         {1}},
        {"ends 1 mm apart in y are not",
         {line(1000, 1000, 4000, 1000), line(4000, 999, 7000, 1000)},
         1,
         {1}},
        {"an arc's ends are on its circle: a quarter from (4000, 1000) to (3000, 2000)",
         {line(1000, 1000, 4000, 1000), LineArc{3000, 1000, 1000, 0, 90}, line(3000, 2000, 3000, 6000)},
         1,
         {1, 2, 3}},
        {"a closed ring is taken once round",
         {line(1000, 1000, 4000, 1000), line(4000, 1000, 4000, 4000), line(4000, 4000, 1000, 4000),
          line(1000, 4000, 1000, 1000)},
         3,
         {1, 2, 3, 4}},
        {"a number that is no beam takes nothing", {line(1000, 1000, 4000, 1000)}, 2, {}},
    };
    // The joint test looks at x and y separately and needs both differences under 1 mm. Ends 0.9
    // apart in each are joined although they are about 1.27 mm apart along the diagonal, while
    // exactly 1 in either direction breaks the chain.
    for (const Case& c : cases)
        EXPECT_EQ(marked(BeamChain_Marks(c.beams, c.picked)), c.deleted) << c.what;
}

TEST_F(BeamCopyTest, PickTakesTheFirstBeamUnderThePoint)
{
    // Beams 1 and 2 coincide, so a point near them shows which one wins: the lower number. Beam 3
    // lies 2000 away, which leaves (2000, 2000) 1000 from every beam and out of reach.
    const std::vector<LineArc> beams = {line(1000, 1000, 4000, 1000), line(1000, 1000, 4000, 1000),
                                        line(1000, 3000, 4000, 3000)};
    // The point is 50 off the line and still finds it. The result is a beam number, with 0 for no
    // beam, so a caller must test for 0 before turning it into an index.
    EXPECT_EQ(BeamAt_Pick(beams, 2000, 1050), 1);
    EXPECT_EQ(BeamAt_Pick(beams, 2000, 3000), 3);
    EXPECT_EQ(BeamAt_Pick(beams, 2000, 2000), 0);
    EXPECT_EQ(BeamAt_Pick(beams, 5000, 1000), 0) << "beyond the end";
}

TEST_F(BeamCopyTest, BoxTakesWholeCentreLinesOnly)
{
    const BeamBox box{0, 0, 10000, 5000};
    // The same two corners in the other order. A box may be dragged in any direction, so each case
    // must give the same answer for both.
    const BeamBox reversed{10000, 5000, 0, 0};
    // Ends alone do not decide for an arc. The last case starts at 150 degrees and sweeps 240, so
    // its ends lie at y = 4000 inside the box, but it passes 270 degrees at y = 2000 - 4000 =
    // -2000, well below the side at y = 0.
    struct Case {
        const char* what;
        LineArc centre;
        bool inside;
    } cases[] = {
        {"both ends inside", line(1000, 1000, 9000, 1000), true},
        {"one end inside", line(1000, 1000, 11000, 1000), false},
        {"on the border", line(0, 5000, 10000, 5000), true},
        {"outside by less than the pick tolerance", line(-100, 1000, 9000, 1000), true},
        {"outside by more", line(-200, 1000, 9000, 1000), false},
        {"an arc inside", LineArc{5000, 2000, 2000, 0, 180}, true},
        {"an arc with both ends inside bulging across a side", LineArc{5000, 2000, 4000, 150, 240}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BeamBox_Inside(c.centre, box), c.inside) << c.what;
        EXPECT_EQ(BeamBox_Inside(c.centre, reversed), c.inside) << c.what << " (corners reversed)";
    }
    // The marking of a list applies the same rule beam by beam: beam 2 has one end at x = 11000,
    // outside, and stays unmarked.
    const std::vector<LineArc> beams = {line(1000, 1000, 9000, 1000), line(1000, 1000, 11000, 1000)};
    EXPECT_EQ(marked(BeamBox_Marks(beams, box)), (std::vector<int>{1}));
}

TEST_F(BeamCopyTest, MovedBeamsOverlapWithinWholeMillimetres)
{
    const std::vector<LineArc> beams = {line(1000, 1000, 7000, 1000), line(1000, 4000, 7000, 4000),
                                        LineArc{20000, 20000, 3000, 0, 90}};
    // overlap is the number of the first selected beam that would land on an existing one, or 0.
    // With beams 1 and 2 moved by -3000, beam 1 goes to y = -2000 where nothing lies, beam 2 lands
    // on beam 1, and the answer is 2.
    struct Case {
        const char* what;
        std::vector<bool> selected;
        float dx, dy;
        int overlap;
    } cases[] = {
        {"onto another beam", {true, false, false}, 0, 3000, 1},
        {"within 1 mm of it", {true, false, false}, 0.5f, 3000.9f, 1},
        {"1 mm beside it", {true, false, false}, 0, 3001, 0},
        {"onto a beam running the other way", {false, true, false}, 0, -3000, 2},
        {"the second selected overlaps, the first not", {true, true, false}, 0, -3000, 2},
        {"an arc onto itself moved back", {false, false, true}, 0, 0.5f, 3},
        {"an arc elsewhere", {false, false, true}, 5000, 0, 0},
        {"nothing selected", {false, false, false}, 0, 3000, 0},
    };
    // A moved beam is compared with its own old place too: the arc shifted by 0.5 still counts as
    // lying on itself and gives 3. A shift of 3001 puts beam 1 exactly 1 mm from beam 2, which no
    // longer overlaps.
    for (const Case& c : cases)
        EXPECT_EQ(BeamMoved_Overlap(beams, c.selected, c.dx, c.dy), c.overlap) << c.what;
    // The direction of drawing does not matter, since the ends are accepted swapped. Both ends
    // must match, though, so a piece lying along part of a beam is not taken.
    EXPECT_TRUE(BeamCentre_Taken(beams, line(7000, 4000, 1000, 4000)));
    EXPECT_FALSE(BeamCentre_Taken(beams, line(1000, 4000, 6000, 4000))) << "a shorter piece of the same line";
}

TEST_F(BeamCopyTest, MovesUnderOneMillimetreMoveNothing)
{
    // Each component is judged by itself and by its size without sign. (0.99, -0.99) is no move
    // although it is 1.4 mm long, and one component of 1 or more is enough to make a move.
    struct Case {
        float dx, dy;
        bool none;
    } cases[] = {{0, 0, true}, {0.99f, -0.99f, true}, {1, 0, false}, {0, -1, false}, {-0.5f, 2000, false}};
    for (const Case& c : cases)
        EXPECT_EQ(BeamMove_IsNone(c.dx, c.dy), c.none) << c.dx << "," << c.dy;
}

} // namespace
} // namespace plan

// ---- on the floor's beams

namespace plan {
namespace {

using beamtest::Floor;

class BeamFloorCopyTest : public ::testing::Test {
protected:
    Floor f;
    int saves = 0;
    // The scale is set before every test, ahead of any beam the test places.
    void SetUp() override { beamtest::setPlanScale(); }
    // The callback holds a pointer to the fixture, so the site must not be used after the test.
    // Counting calls lets the tests tell one save for a whole copy from one save per beam.
    BeamSite site()
    {
        BeamSite s = f.site();
        s.save = [this] { ++saves; };
        return s;
    }
    // The undo copy is marked so that a new one shows.
    void markUndo() { f.beamsC = {beamtest::straightBeam(90000, 90000, 95000, 90000, 1)}; }
    // Works only after markUndo: with no marker the copy is empty and this reports true. A real
    // undo copy replaces the single beam starting at x = 90000, so either the count or that x
    // differs.
    bool undoTaken() const { return f.beamsC.size() != 1 || f.beamsC[0].Sin.x1 != 90000; }
    // Three beams along y = 2000, 5000 and 8000, named G1 to G3, widths 300, 350, 400.
    void threeBeams()
    {
        for (int i = 0; i < 3; ++i) {
            f.beam(1000, 2000 + 3000 * float(i), 7000, 2000 + 3000 * float(i), 300 + 50 * float(i));
            f.beams.back().BemName = QStringLiteral("G%1").arg(i + 1);
        }
    }
    // Takes beam numbers from 1 and adds to the selection without clearing it. The beams must
    // already be on the floor, since the index is not checked.
    void select(std::initializer_list<int> numbers)
    {
        for (int k : numbers)
            f.beams[size_t(k - 1)].BemSel = 1;
    }
    bool anySelected() const
    {
        for (const BeamRec& b : f.beams)
            if (b.BemSel != 0)
                return true;
        return false;
    }
};

TEST_F(BeamFloorCopyTest, RemovingMarkedBeamsClosesUpAndClearsTheSelection)
{
    threeBeams();
    // Beam 3 is selected and beam 2 removed, so the test can see both effects on one beam: G3
    // moves down to the second place and also loses its selection.
    select({3});
    EXPECT_EQ(Beams_RemoveMarked(f.beams, {false, true, false}), 1);
    ASSERT_EQ(f.beams.size(), 2u);
    EXPECT_EQ(f.beams[1].BemName, QStringLiteral("G3"));
    EXPECT_FALSE(anySelected());
}

TEST_F(BeamFloorCopyTest, BoxSelectionReplacesTheEarlierOneAndClicksToggle)
{
    threeBeams();
    select({3});
    // The box reaches y = 6000, so the beams at 2000 and 5000 are inside and the one at 8000 is
    // not. Beam 3 was selected before and must come out unselected, because the box does not add
    // to the selection.
    BemBox_Select(f.beams, BeamBox{0, 0, 8000, 6000});
    EXPECT_EQ(f.beams[0].BemSel, 1);
    EXPECT_EQ(f.beams[1].BemSel, 1);
    EXPECT_EQ(f.beams[2].BemSel, 0);
    // The beam's number comes back whether the click switched it on or off, so the new state has
    // to be read from BemSel. The miss at y = 3500 is 1500 from the nearest beams.
    EXPECT_EQ(BemSel_Toggle(f.beams, 4000, 5000), 2);
    EXPECT_EQ(f.beams[1].BemSel, 0);
    EXPECT_EQ(BemSel_Toggle(f.beams, 4000, 5000), 2);
    EXPECT_EQ(f.beams[1].BemSel, 1);
    EXPECT_EQ(BemSel_Toggle(f.beams, 4000, 3500), 0) << "no beam there";
}

TEST_F(BeamFloorCopyTest, ParallelCopyKeepsWidthAndNameAndTakesOneUndoCopy)
{
    threeBeams();
    // The faces are arcs on the same centre at half the width either side of the radius: 3000 +
    // 125 and 3000 - 125.
    f.beams.push_back(BeamRec{0, 250, QStringLiteral("b1"), LineArc{20000, 20000, 3000, 10, 80},
                                  LineArc{20000, 20000, 3125, 10, 80}, LineArc{20000, 20000, 2875, 10, 80}, {}, {}});
    select({1, 4});
    markUndo();
    BeamSite s = site();
    // Copies are appended in the order of the selected beams, so beam 5 is the copy of beam 1 and
    // beam 6 that of beam 4. Both are covered by a single save.
    const BeamCopyResult r = Bem_HeikoCopy(s, 10000, 1000);
    EXPECT_FALSE(r.refused());
    EXPECT_EQ(r.stored, (std::vector<int>{5, 6}));
    EXPECT_TRUE(undoTaken());
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(f.beams.size(), 6u);
    EXPECT_EQ(f.beams[4].BemName, QStringLiteral("G1"));
    EXPECT_EQ(f.beams[4].BemHaba, 300);
    EXPECT_EQ(f.beams[4].Sin, (LineArc{11000, 3000, 0, 17000, 3000}));
    // Beam 1 has face A at 2000 + 150, and the shift of 1000 brings it to 3150.
    EXPECT_EQ(f.beams[4].A.y1, 3150) << "the faces move with the centre line";
    EXPECT_EQ(f.beams[5].BemName, QStringLiteral("b1"));
    EXPECT_EQ(f.beams[5].Sin, (LineArc{30000, 21000, 3000, 10, 80})) << "an arc keeps radius and angles";
    EXPECT_EQ(f.beams[5].B, (LineArc{30000, 21000, 2875, 10, 80}));
    EXPECT_FALSE(anySelected());
}

TEST_F(BeamFloorCopyTest, ParallelCopyRefusedChangesNothing)
{
    // An overlap and a move that is too short are both refusals with nothing stored; only
    // r.overlap tells them apart, and it stays 0 for the short move.
    struct Case {
        const char* what;
        std::initializer_list<int> selected;
        float dx, dy;
        bool reverseFirst, overlap;
    } cases[] = {
        {"the second selected lands on a beam, the first would not", {1, 2}, 0, 3000, false, true},
        {"lands on a beam running the other way", {2}, 0, -3000, true, true},
        {"base points under 1 mm apart", {1}, 0.9f, -0.9f, false, false},
    };
    for (const Case& c : cases) {
        // All cases run in one fixture, so the floor and the counter start afresh here. Otherwise
        // beams and saves from the case before would carry over.
        f = Floor{};
        saves = 0;
        threeBeams();
        markUndo();
        if (c.reverseFirst)
            std::swap(f.beams[0].Sin.x1, f.beams[0].Sin.x2);   // the same ends the other way
        select(c.selected);
        // Taken after the reversal and the selection, so the comparison below sees only what the
        // copy call changed.
        const std::vector<BeamRec> before = f.beams;
        BeamSite s = site();
        const BeamCopyResult r = Bem_HeikoCopy(s, c.dx, c.dy);
        EXPECT_EQ(r.overlap != 0, c.overlap) << c.what;
        EXPECT_TRUE(r.stored.empty()) << c.what;
        EXPECT_FALSE(undoTaken()) << c.what << ": the undo copy stays as it was";
        EXPECT_EQ(saves, 0) << c.what;
        ASSERT_EQ(f.beams.size(), before.size()) << c.what;
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(f.beams[i].Sin, before[i].Sin) << c.what;
        // The selection is the one thing a refused copy does change: it is cleared just as after a
        // successful one.
        EXPECT_FALSE(anySelected()) << c.what;
    }
}

TEST_F(BeamFloorCopyTest, ParallelCopyThatWouldOverfillTheFloorCopiesNothing)
{
    // This leaves room for exactly one more beam while two are selected. The copy is all or
    // nothing: it does not store the one that would fit, unlike the generation from a provisional
    // beam, which fills the last place.
    for (int i = 0; i < qrt95::kMaxBeams - 1; ++i)
        f.beam(1000, 1000 + 10 * float(i), 3000, 1000 + 10 * float(i), 200);
    select({1, 2});
    markUndo();
    BeamSite s = site();
    const BeamCopyResult r = Bem_HeikoCopy(s, 50000, 0);
    EXPECT_TRUE(r.full);
    EXPECT_TRUE(r.stored.empty());
    EXPECT_EQ(int(f.beams.size()), qrt95::kMaxBeams - 1);
    EXPECT_FALSE(undoTaken());
}

TEST_F(BeamFloorCopyTest, MirrorCopyStopsAtTheBeamOnTheMirrorLine)
{
    threeBeams();
    // the third selected beam lies on the mirror line y = 20000
    f.beam(1000, 20000, 7000, 20000, 300);
    // Beams are mirrored one after another, without the check of the whole selection that the
    // parallel copy makes first. Beam 4 is its own mirror image and therefore overlaps itself, but
    // only after beams 1 and 2 have been stored.
    select({1, 2, 4});
    markUndo();
    BeamSite s = site();
    const BeamCopyResult r = Bem_TaisyoCopy(s, LineArc{0, 20000, 0, 30000, 20000});
    EXPECT_EQ(r.overlap, 4);
    EXPECT_EQ(r.stored, (std::vector<int>{5, 6})) << "the copies made before stay";
    EXPECT_TRUE(undoTaken());
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(f.beams.size(), 6u);
    EXPECT_EQ(f.beams[4].Sin, (LineArc{1000, 38000, 0, 7000, 38000}));
    // Mirroring at y = 20000 turns y into 40000 - y, so face A at 2150 goes to 37850. It now lies
    // below the centre line at 38000, since the faces are mirrored and not built anew from the
    // direction of the copy.
    EXPECT_EQ(f.beams[4].A.y1, 37850) << "face A of the copy is the image of face A";
    EXPECT_EQ(f.beams[5].BemName, QStringLiteral("G2"));
    EXPECT_FALSE(anySelected());
}

TEST_F(BeamFloorCopyTest, MirroredArcBeamTurnsTheOtherWay)
{
    f.beams.push_back(BeamRec{0, 250, QStringLiteral("b1"), LineArc{3000, 3000, 2000, 0, 90},
                                  LineArc{3000, 3000, 2125, 0, 90}, LineArc{3000, 3000, 1875, 0, 90}, {}, {}});
    select({1});
    BeamSite s = site();
    // The mirror line is x = 10000, so the centre goes from 3000 to 17000. The start angle 0
    // becomes 180 and the sweep 90 becomes -90, while the radii of centre line and faces stay as
    // they are.
    const BeamCopyResult r = Bem_TaisyoCopy(s, LineArc{10000, 0, 0, 10000, 5000});
    ASSERT_EQ(r.stored.size(), 1u);
    const LineArc& c = f.beams[1].Sin;
    EXPECT_NEAR(c.x1, 17000, 0.01);
    EXPECT_EQ(c.R, 2000);
    EXPECT_NEAR(c.x2, 180, 0.01);
    EXPECT_EQ(c.y2, -90);
    EXPECT_EQ(f.beams[1].A.R, 2125);
}

TEST_F(BeamFloorCopyTest, MirrorCopyWhoseFirstBeamOverlapsTakesNoUndoCopy)
{
    f.beam(1000, 20000, 7000, 20000, 300);
    select({1});
    markUndo();
    BeamSite s = site();
    // The only selected beam lies on the mirror line, so the run stops before anything is stored.
    // The undo copy must then survive, or the user would lose the earlier step for nothing.
    const BeamCopyResult r = Bem_TaisyoCopy(s, LineArc{0, 20000, 0, 30000, 20000});
    EXPECT_EQ(r.overlap, 1);
    EXPECT_FALSE(undoTaken());
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(f.beams.size(), 1u);
}

} // namespace
} // namespace plan
