// Corner rounding of two straight beams, the anchorage mark of beam ends and the reversal of a
// beam.
#include "beam_test_fixture.h"

#include "plan/beam/model/beam_anchor.h"
#include "plan/beam/model/beam_round.h"


namespace plan {
namespace {

using namespace beamtest;
using qrt95::CornerMember;

// The three lines of a straight beam of width w.
CornerMember linesOf(float x1, float y1, float x2, float y2, int16_t w)
{
    // CornerMember takes the centre line first, then side A and side B, so the record's Sin has to
    // lead.
    const BeamRec b = straightBeam(x1, y1, x2, y2, w);
    return {b.Sin, b.A, b.B};
}

TEST(BeamRound, TheBoundUsesTheFullLengthsOfBothBeams)
{
    const CornerMember a = linesOf(10000, 10000, 13000, 10000, 300);
    const CornerMember b = linesOf(13000, 10000, 13000, 15000, 300);
    // The bound is the shorter length less half the width: 3000 and 5000 long at a width of 300
    // give 3000 - 150 = 2850. It is handed on as text, which both the prompt and the radius check
    // take.
    const QString bound = BemEnko_HankeiMax(a.centre, b.centre, 300);
    EXPECT_EQ(bound, QStringLiteral("2850"));
    EXPECT_EQ(BemEnko_Prompt(bound), QStringLiteral(" 半径を入力して下さい。( 2850以内 )"));
    // plain decimal text, a point only where there is a fraction
    EXPECT_EQ(BemEnko_HankeiMax(b.centre, linesOf(0, 0, 0, 3000.5f, 300).centre, 301), QStringLiteral("2850"));
    // 3000.25 - 150 leaves a fraction, so the point appears. In the case before, half of 301 is
    // 150.5 and not cut to 150, which turns 3000.5 into a whole 2850.
    EXPECT_EQ(BemEnko_HankeiMax(b.centre, linesOf(0, 0, 0, 3000.25f, 300).centre, 300), QStringLiteral("2850.25"));
}

TEST(BeamRound, RadiiTaken)
{
    // A radius has to pass three tests: at least 150, at most the bound, and more than half the
    // width. The first two include their limits, the last does not: 200 fails at a width of 400
    // because the inner face would have radius 0, while 201 passes.
    const QString bound = QStringLiteral("2850");
    struct {
        float r;
        int16_t width;
        bool ok;
    } cases[] = {
        {150, 200, true}, {149, 200, false}, {2850, 300, true}, {2851, 300, false},
        // the inner face needs a radius
        {150, 300, false}, {200, 400, false}, {201, 400, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BemEnko_RadiusOk(c.r, bound, c.width), c.ok) << c.r << " / " << c.width;
    // a bound under 150 takes no radius at all
    for (float r : {100.0f, 120.0f, 150.0f, 151.0f})
        EXPECT_FALSE(BemEnko_RadiusOk(r, QStringLiteral("120"), 200));
}

TEST(BeamRound, SecondBeam)
{
    const LineArc a = linesOf(10000, 10000, 13000, 10000, 300).centre;
    // The pair taken has equal widths and meets at a right angle. Each refusal below changes one
    // thing: the width to 350, the direction to parallel, or the straight line to an arc, which a
    // radius other than 0 marks.
    EXPECT_TRUE(BemEnko_SecondOk(a, 300, linesOf(13000, 10000, 13000, 15000, 300).centre, 300));
    EXPECT_FALSE(BemEnko_SecondOk(a, 300, linesOf(13000, 10000, 13000, 15000, 350).centre, 350));
    EXPECT_FALSE(BemEnko_SecondOk(a, 300, linesOf(10000, 12000, 13000, 12000, 300).centre, 300));
    EXPECT_FALSE(BemEnko_SecondOk(a, 300, LineArc{13000, 13000, 3000, 180, 90}, 300));
}

// One layout of the two centre lines and where their ends must lie after rounding. The far end of
// the second beam, the width of 300 and the radius of 500 are the same for each case.
struct CornerCase {
    const char* what;
    float x1, x2;           // first beam along y = 10000
    float y1;               // second beam from (13000, y1) up to (13000, 15000)
    float expectX1, expectX2, expectY1;
};

TEST(BeamRound, ArmsEndAtTheTangentPoints)
{
    const CornerCase cases[] = {
        {"L ending at the corner", 10000, 13000, 10000, 10000, 12500, 10500},
        {"first beam through the corner", 10000, 16000, 10000, 10000, 12500, 10500},
        {"first beam short of the tangent point", 10000, 12000, 11000, 10000, 12500, 10500},
        {"first beam drawn towards the click", 13000, 10000, 10000, 12500, 10000, 10500},
    };
    for (const CornerCase& c : cases) {
        CornerMember a = linesOf(c.x1, 10000, c.x2, 10000, 300);
        CornerMember b = linesOf(13000, c.y1, 13000, 15000, 300);
        CornerMember arc;
        // The two points are the picks on the first and second beam, and they tell which arm is
        // kept. At a right angle the tangent points lie one radius from the corner (13000, 10000),
        // at (12500, 10000) and (13000, 10500). An arm running past is cut back, so 16000 becomes
        // 12500, and one that stops short is extended, so 12000 becomes 12500. If the beam was
        // drawn from the corner, its start moves instead of its end.
        ASSERT_TRUE(BemEnko_Round(a, b, 300, 11000, 10000, 13000, 12000, 500, arc)) << c.what;
        EXPECT_FLOAT_EQ(a.centre.x1, c.expectX1) << c.what;
        EXPECT_FLOAT_EQ(a.centre.x2, c.expectX2) << c.what;
        EXPECT_FLOAT_EQ(b.centre.y1, c.expectY1) << c.what;
        EXPECT_FLOAT_EQ(b.centre.y2, 15000) << c.what;
        // the side lines end on the same normal as the centre line
        const float moved = c.expectX1 == 12500 ? a.sideA.x1 : a.sideA.x2;
        EXPECT_FLOAT_EQ(moved, 12500) << c.what;
        // For an arc x1 and y1 are the centre, x2 the start angle and y2 the sweep, both in
        // degrees.
        EXPECT_NEAR(arc.centre.x1, 12500, 0.01) << c.what;
        EXPECT_NEAR(arc.centre.y1, 10500, 0.01) << c.what;
        EXPECT_FLOAT_EQ(arc.centre.R, 500);
        // The faces lie half the width of 300 either side of the centre arc, 500 + 150 and 500 -
        // 150, and share its start angle and sweep.
        EXPECT_FLOAT_EQ(arc.sideA.R, 650);
        EXPECT_FLOAT_EQ(arc.sideB.R, 350);
        // The sign of the sweep depends on the direction of turning, so only its size is checked.
        EXPECT_NEAR(std::fabs(arc.centre.y2), 90, 1e-3);
        EXPECT_EQ(arc.sideA.x2, arc.centre.x2);
        EXPECT_EQ(arc.sideB.y2, arc.centre.y2);
    }
}

TEST(BeamRound, NoCornerNoChange)
{
    CornerMember a = linesOf(10000, 10000, 13000, 10000, 300);
    CornerMember b = linesOf(13000, 10000, 13000, 15000, 300);
    const CornerMember a0 = a, b0 = b;
    CornerMember arc;
    // The pick lies on the crossing point itself, so it cannot tell which side of the corner to
    // keep.
    EXPECT_FALSE(BemEnko_Round(a, b, 300, 13000, 10000, 13000, 12000, 500, arc));   // pick on the corner
    CornerMember c = linesOf(10000, 12000, 13000, 12000, 300);
    EXPECT_FALSE(BemEnko_Round(a, c, 300, 11000, 10000, 11000, 12000, 500, arc));   // parallel
    // A refusal has to come before any line is moved, because the caller's members are changed in
    // place.
    EXPECT_EQ(a.centre, a0.centre);
    EXPECT_EQ(b.centre, b0.centre);
}

TEST(BeamAnchor, TheEndAClickMeans)
{
    setPlanScale();
    // The beam is 6000 long, and a click counts for an end only when it is near enough along the
    // beam. The distance is not compared to the exact millimetre: 1449 is 449 from the start and
    // still means no end, while 1440 does mean the start.
    const LineArc beam{1000, 1000, 0, 7000, 1000};
    struct {
        float x;
        BemEnd end;
    } cases[] = {
        {1300, BemEnd::Start}, {1000, BemEnd::Start}, {6600, BemEnd::End}, {4000, BemEnd::None},
        // 0.45 m is not less than 0.45
        {1450, BemEnd::None},  {6550, BemEnd::None},  {1449, BemEnd::None}, {1440, BemEnd::Start},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BemAnchor_End(beam, c.x, 1000), c.end) << c.x;
    // on a beam shorter than 0.9 m the exact middle is as far from both ends
    EXPECT_EQ(BemAnchor_End(LineArc{1000, 1000, 0, 1800, 1000}, 1400, 1000), BemEnd::None);
    // an arc beam measures along the arc: a quarter circle of radius 2000 from (2000, 0) to (0, 2000)
    const LineArc arc{0, 0, 2000, 0, 90};
    // The point lies about 2.3 degrees past the start, some 80 along the arc. The click at (1414,
    // 1414) is at 45 degrees, about 1571 from both ends, and so means neither.
    EXPECT_EQ(BemAnchor_End(arc, 1998, 80), BemEnd::Start);
    EXPECT_EQ(BemAnchor_End(arc, 80, 1998), BemEnd::End);
    EXPECT_EQ(BemAnchor_End(arc, 1414, 1414), BemEnd::None);
}

TEST(BeamAnchor, OnlyColumnEndsTakeTheMark)
{
    struct {
        const char* code;
        bool ok;
        const char* after;
    } cases[] = {
        {"C1On*3", true, "C1On*3ANC"}, {"C1On*3ANC", true, "C1On*3"}, {"ScEN*4", true, "ScEN*4ANC"},
        {"C2Eg*12", true, "C2Eg*12ANC"}, {"", false, ""},               {"W1On*2", false, "W1On*2"},
    };
    // The toggle works on the code in place: it appends ANC, or takes it off if it is there, so
    // two calls restore the text. A beam code or an empty one returns false and stays unchanged.
    for (const auto& c : cases) {
        QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(BemAnchor_Toggle(code), c.ok) << c.code;
        EXPECT_EQ(code, QString::fromLatin1(c.after)) << c.code;
    }
}

TEST(BeamReverse, EndsAndCodesChangePlaces)
{
    struct {
        const char* name;
        bool sidesOnly;
    } cases[] = {{"G1", false}, {"VG1", true}, {"FVG1", true}, {"G1V", false}, {"vg1", false}, {"", false}};
    // The codes change places for every name, but the name decides what happens to the lines. VG1
    // and FVG1 keep the centre line and swap the two sides; a V at the end or in lower case does
    // not count, and those beams are turned end for end.
    for (const auto& c : cases) {
        const CornerMember before = linesOf(1000, 1000, 7000, 1000, 300);
        CornerMember m = before;
        QString s = QStringLiteral("C1Eg*1ANC"), e = QStringLiteral("W2On*4");
        Beam_ReverseLines(m, s, e, QString::fromLatin1(c.name));
        EXPECT_EQ(s, QStringLiteral("W2On*4")) << c.name;
        EXPECT_EQ(e, QStringLiteral("C1Eg*1ANC")) << c.name;
        if (c.sidesOnly) {
            EXPECT_EQ(m.centre, before.centre) << c.name;
            EXPECT_EQ(m.sideA, before.sideB) << c.name;
            EXPECT_EQ(m.sideB, before.sideA) << c.name;
        } else {
            EXPECT_EQ(m.centre, (LineArc{7000, 1000, 0, 1000, 1000})) << c.name;
            EXPECT_FLOAT_EQ(m.sideA.x1, before.sideA.x2) << c.name;
            // When turned end for end each side keeps its own place: side B still lies at y = 850
            // and only its start and end are exchanged.
            EXPECT_FLOAT_EQ(m.sideB.y1, before.sideB.y2) << c.name;
        }
    }
    // an arc keeps centre and radius, starts at its old end and sweeps back
    CornerMember arc{{0, 0, 2000, 30, 90}, {0, 0, 2150, 30, 90}, {0, 0, 1850, 30, 90}};
    QString s, e;
    Beam_ReverseLines(arc, s, e, QStringLiteral("G1"));
    // The old end angle 30 + 90 = 120 becomes the start, and a sweep of -90 leads back to 30, so
    // the same curve is covered.
    EXPECT_FLOAT_EQ(arc.centre.R, 2000);
    EXPECT_NEAR(arc.centre.x2, 120, 1e-3);
    EXPECT_FLOAT_EQ(arc.centre.y2, -90);
}

TEST(BeamReverse, ClickNearTheMiddle)
{
    setPlanScale();
    const LineArc c{1000, 1000, 0, 7000, 1000};
    // The middle is at x = 4000. A click 499 away along the beam still hits and one 500 away does
    // not; the last click is level with the middle but 2000 off the line.
    EXPECT_TRUE(Beam_ReverseHit(c, 4000, 1000));
    EXPECT_TRUE(Beam_ReverseHit(c, 4499, 1000));
    EXPECT_FALSE(Beam_ReverseHit(c, 4500, 1000));
    EXPECT_FALSE(Beam_ReverseHit(c, 2000, 1000));
    EXPECT_FALSE(Beam_ReverseHit(c, 4000, 3000));
}

} // namespace
} // namespace plan
