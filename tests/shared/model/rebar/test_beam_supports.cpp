// Support codes of beam ends on small floor layouts, and the bar length inside wall columns.
#include "shared/model/rebar/beam_supports.h"
#include "shared/model/rebar/beam_wall_columns.h"

#include "rebar/rebar_test_support.h"
#include "support/want_texts.h"

using namespace qrt95;
using qrt95::testing::addBeam;
using qrt95::testing::addColumn;

namespace {

// Builds small floors of beams and columns and checks the code given for each beam end, then the
// bar length measured inside wall columns. A test adds its beams and columns, calls codes() and
// reads c1 and c2, the codes of first and second ends, by beam number. Numbers start at 1 and
// follow the order of adding, so that order matters both to the expected texts and to the search
// itself. Tests with several layouts put a fresh BeamPlan in place before adding again.
class BeamSupportsTest : public qrt95::testing::RebarTest {
protected:
    BeamPlan beams;
    ColumnPlan columns;
    vb::Array1<QString> c1, c2;

    // Every layout also checks that one beam's codes, found alone, are those of the whole floor.
    void codes()
    {
        BeamEnds_SupportCodes(beams, columns, c1, c2);
        for (int i = 1; i <= beams.Count; ++i) {
            // Both texts start as "x", so a code the single-beam call leaves unwritten fails the
            // comparison instead of passing as empty.
            QString one1 = QStringLiteral("x"), one2 = QStringLiteral("x");
            BeamEnd_SupportCodes(beams, columns, i, one1, one2);
            EXPECT_EQ(one1, c1(i)) << "beam " << i;
            EXPECT_EQ(one2, c2(i)) << "beam " << i;
        }
    }
};

// Counts the beams marked and clears them again on a second mark.
class CountingMarks : public CalcMarks {
public:
    int lines = 0;
    void rubber(int16_t kind, const LineArc&, int32_t colour) override
    {
        // Marks of another kind or colour pass through uncounted.
        if (kind == kMarkLine && colour == want::kLime)
            ++lines;
    }
};

} // namespace

TEST_F(BeamSupportsTest, EndToEndMeetings)
{
    addBeam(beams, "G1", 0, 0, 6000, 0);
    addBeam(beams, "G2", 6000, 0, 12000, 0);
    codes();
    EXPECT_EQ(c1(1), "");
    EXPECT_EQ(c2(1), "K");
    EXPECT_EQ(c1(2), "K");
    EXPECT_EQ(c2(2), "");

    // The same meeting point, but G2 now turns off at a right angle: the code changes from K to J
    // at both ends that touch.
    beams = BeamPlan();
    addBeam(beams, "G1", 0, 0, 6000, 0);
    addBeam(beams, "G2", 6000, 0, 6000, 6000);
    codes();
    EXPECT_EQ(c2(1), "J");
    EXPECT_EQ(c1(2), "J");
}

TEST_F(BeamSupportsTest, ArcBeamsAreJoinedOrAnchored)
{
    addBeam(beams, "G1", 0, 0, 6000, 0);
    // An arc is given as centre, radius and two angles in degrees. Centre (6000, 5000) with radius
    // 5000 puts the 270 degree end at (6000, 0), on G1's second end, and the 90 degree end at
    // (6000, 10000), where nothing stands. The sides are the same arc at 5000 - 150 and 5000 +
    // 150.
    beams.add("G2", 300, {6000, 5000, 5000, 270, 90}, {6000, 5000, 4850, 270, 90}, {6000, 5000, 5150, 270, 90});
    codes();
    EXPECT_EQ(c2(1), "J");
    EXPECT_EQ(c1(2), "J");
    EXPECT_EQ(c2(2), "A");
    // A straight beam's free end stays empty, where the arc's free end gets A.
    EXPECT_EQ(c1(1), "");
}

TEST_F(BeamSupportsTest, PassCodesThroughColumnsAndAnchorsWithNothingBeyond)
{
    addColumn(columns, "C1", 0, 0, 600, 600);
    addColumn(columns, "C2", 6000, 0, 600, 600);
    addColumn(columns, "C3", 12300, 0, 600, 600);
    addBeam(beams, "G1", 300, 0, 5700, 0);
    addBeam(beams, "G2", 6300, 0, 12000, 0);
    addBeam(beams, "G3", -6000, 0, -300, 0);
    CountingMarks marks;
    BeamEnds_SupportCodes(beams, columns, c1, c2, marks);
    // A pass code holds the depth crossed in metres over 2, then the number and name of the beam
    // beyond: C1 is 600 deep and beam 3 lies past it, hence 0.60/2, 3 and G3.
    EXPECT_EQ(c1(1), "0.60/2№3(G3");
    EXPECT_EQ(c2(1), "0.60/2№2(G2");
    EXPECT_EQ(c1(2), "0.60/2№1(G1");
    // C3 takes this end, but no beam starts on its far side, so the bars are anchored.
    EXPECT_EQ(c2(2), "A");
    EXPECT_EQ(c1(3), "");
    EXPECT_EQ(c2(3), "0.60/2№1(G1");
    EXPECT_GE(marks.lines, 3);   // every straight beam is marked

    // a cantilever beyond the column is no beam to run on into
    beams.Name(3) = "c1";
    codes();
    EXPECT_EQ(c1(1), "A");
}

TEST_F(BeamSupportsTest, GirdersNarrowerThan150AnchorTheBars)
{
    const struct {
        float width;
        const char* code;
    } cases[] = {{120, "A"}, {150, "0.15/2№3(B2"}, {300, "0.30/2№3(B2"}};
    for (const auto& c : cases) {
        beams = BeamPlan();
        // b1 stops at the girder's near face and B2 starts at its far face, so the gap is exactly
        // the girder's width: 5940 to 6060 for 120. The limit itself passes: 150 gives 0.15/2, not
        // A.
        const float face = 6000 - c.width / 2;
        addBeam(beams, "b1", 0, 0, face, 0);
        addBeam(beams, "G9", 6000, -3000, 6000, 3000, c.width);
        addBeam(beams, "B2", 6000 + c.width / 2, 0, 12000, 0);
        codes();
        EXPECT_EQ(c2(1), c.code) << c.width;
    }
}

TEST_F(BeamSupportsTest, CantileverFirstEndIsAlwaysAnchored)
{
    addBeam(beams, "G1", 0, 0, 6000, 0);
    addBeam(beams, "C2", 6000, 0, 6000, 3000);
    codes();
    EXPECT_EQ(c2(1), "J");
    // G1 reads J at this very point; the name beginning with C is what turns the beam's own first
    // end into A.
    EXPECT_EQ(c1(2), "A");
}

TEST_F(BeamSupportsTest, StraightMeetingAtTheSecondEndEndsTheSearch)
{
    addBeam(beams, "G1", 0, 0, 6000, 0);
    addBeam(beams, "G2", 0, 0, 0, 3000);
    addBeam(beams, "G3", 6000, 0, 9000, 0);
    codes();
    EXPECT_EQ(c1(1), "J");   // the corner beam comes first

    beams = BeamPlan();
    addBeam(beams, "G1", 0, 0, 6000, 0);
    addBeam(beams, "G3", 6000, 0, 9000, 0);
    // Only the order of adding differs from the layout above. G3 is now met before G2, and its
    // straight meeting at G1's second end stops the search before the corner at the first end is
    // seen.
    addBeam(beams, "G2", 0, 0, 0, 3000);
    codes();
    EXPECT_EQ(c2(1), "K");
    EXPECT_NE(c1(1), "J");   // left to the column and girder search
}

TEST_F(BeamSupportsTest, EndsWithinOneMillimetreCoincide)
{
    const struct {
        float d;
        const char* code;
    } cases[] = {{0.9f, "J"}, {1.0f, ""}};
    for (const auto& c : cases) {
        beams = BeamPlan();
        addBeam(beams, "G1", 0, 0, 6000, 0);
        // The shift is made in x and y alike, so at 0.9 the ends lie about 1.27 apart and still
        // meet: the tolerance holds for each coordinate, not for the distance. At exactly 1.0 they
        // no longer meet.
        addBeam(beams, "G2", 6000 + c.d, c.d, 6000 + c.d, 3000);
        codes();
        EXPECT_EQ(c2(1), c.code) << c.d;
    }
}

TEST_F(BeamSupportsTest, ZeroLengthBeamKeepsItsMeetings)
{
    addBeam(beams, "G1", 0, 0, 6000, 0);
    beams.add("G2", 300, {3000, 3000, 0, 3000, 3000}, {3000, 3000, 0, 3000, 3000}, {3000, 3000, 0, 3000, 3000});
    codes();
    EXPECT_EQ(c1(2), "");
    EXPECT_EQ(c2(2), "");
}

TEST_F(BeamSupportsTest, WallColumnLengthsAcrossAndAlongTheWall)
{
    addColumn(columns, "W1", 90, 0, 180, 600);         // faces x = 0 and 180
    addColumn(columns, "w2", 10000, -300, 180, 600);   // faces y = -600 and 0
    addColumn(columns, "C1", -6300, 0, 600, 600);
    addBeam(beams, "G1", -6000, 0, 0, 0);              // across W1
    addBeam(beams, "G2", 10000, -6600, 10000, -600);   // along w2's long side
    // The code is handed in, so beam 9 need not exist, and its 0.60 is not what is measured. A
    // pass code gives half the depth the beam runs into: 0.18 / 2 = 0.09 across W1, 0.60 / 2 =
    // 0.30 along w2. An anchored end along w2 gives 0.60 - 0.18 = 0.42.
    const struct {
        int beam;
        const char* code;
        int16_t flag;
        float len;
    } cases[] = {
        {1, "A", 1, 0.0f},    {1, "0.60/2№9(G9", 1, 0.09f}, {1, "J", 1, 0.0f}, {1, "", 1, 0.0f},
        {2, "A", 1, 0.42f},   {2, "0.60/2№9(G9", 1, 0.30f},
    };
    for (const auto& c : cases) {
        // The 9s show that each output is written, even where the result is 0.
        int16_t flag = 9;
        float a = 9, b = 9;
        BeamEnds_WallColumnLen(int16_t(c.beam), "A", c.code, flag, a, b, beams, columns);
        EXPECT_EQ(flag, c.flag) << c.beam << " " << c.code;
        EXPECT_FLOAT_EQ(b, c.len) << c.beam << " " << c.code;
        EXPECT_FLOAT_EQ(a, 0.0f);   // the first ends stand on C1 or on nothing
    }
}

TEST_F(BeamSupportsTest, WallColumnOfMoreEdgesTakesTheBeamWidth)
{
    // The outline is still a 180 by 600 rectangle, but with six edges. The beam's width of 0.300
    // is then taken off, where the four-edged w2 had its own 0.18 taken off.
    columns.addPolygon("W1", {{0, -300}, {60, -300}, {180, -300}, {180, 300}, {60, 300}, {0, 300}});
    addBeam(beams, "G2", 90, -6300, 90, -300, 300);
    int16_t flag = 0;
    float a = 0, b = 0;
    BeamEnds_WallColumnLen(1, "", "A", flag, a, b, beams, columns);
    EXPECT_EQ(flag, 1);
    EXPECT_FLOAT_EQ(b, 0.30f);   // 0.60 - 0.300
}

TEST_F(BeamSupportsTest, EndOnABeamIsNotMeasured)
{
    addColumn(columns, "W1", 90, 0, 180, 600);
    addBeam(beams, "G1", -6000, 0, 0, 0);
    // G1's end lies on W1's face as well, which alone would give flag 1; the beam found there
    // takes precedence.
    addBeam(beams, "G2", 150, -3000, 150, 3000);   // its face x = 0 passes G1's end
    int16_t flag = 9;
    float a = 9, b = 9;
    BeamEnds_WallColumnLen(1, "A", "A", flag, a, b, beams, columns);
    EXPECT_EQ(flag, 0);
    EXPECT_FLOAT_EQ(b, 0.0f);
}

TEST_F(BeamSupportsTest, CurvedBeamProbesAlongItsCircle)
{
    // quarter circle from (5000, 0) to (0, 5000), entering W1 through its face x = 0
    columns.addPolygon("W1", {{-180, 4700}, {0, 4700}, {0, 5300}, {-180, 5300}});
    // At 90 degrees the beam is heading towards negative x, so following the circle onward leads
    // through the wall's 180 thickness: 0.18 / 2 = 0.09 for the pass code.
    beams.add("G1", 300, {0, 0, 5000, 0, 90}, {0, 0, 4850, 0, 90}, {0, 0, 5150, 0, 90});
    const struct {
        const char* code;
        float len;
    } cases[] = {{"A", 0.0f}, {"0.18/2№9(G9", 0.09f}};
    for (const auto& c : cases) {
        int16_t flag = 0;
        float a = 9, b = 9;
        BeamEnds_WallColumnLen(1, "A", c.code, flag, a, b, beams, columns);
        EXPECT_EQ(flag, 1);
        EXPECT_FLOAT_EQ(a, 0.0f);
        EXPECT_FLOAT_EQ(b, c.len) << c.code;
    }
}

TEST_F(BeamSupportsTest, OutOfRangeBeamIndexGivesNothing)
{
    addBeam(beams, "G1", -6000, 0, 0, 0);
    int16_t flag = 9;
    float a = 9, b = 9;
    // Only beam 1 exists. Index 5 must clear all three outputs, not leave the 9s standing.
    BeamEnds_WallColumnLen(5, "A", "A", flag, a, b, beams, columns);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
}
