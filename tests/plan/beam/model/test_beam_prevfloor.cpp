// The beams of the floor last left copied onto this floor.
#include "beam_test_fixture.h"

#include "plan/beam/model/beam_prevfloor.h"

namespace plan {
namespace {

using namespace beamtest;

// A beam end with a corner code is carried along with its column corner. Face A started at (5300,
// 5300), the corner of the 600 square column; the 700 square one has that corner at (5350, 5350),
// so the end shifts by 50 in x and in y. The centre line and face B follow at 300 and 600 below
// face A, which gives 5050 and 4750 and keeps the width at that end.
TEST(BeamPrevFloor, SideLineFollowsTheLargerColumnCorner)
{
    // on the floor left the column was 600 square; here it is 700
    BeamFloor f;
    addSquare(f, QStringLiteral("C1"), 5000, 5000, 350);
    BeamRec src = straightBeam(5300, 5000, 11000, 5000, 600, QStringLiteral("G1"));
    src.BemTanS = QStringLiteral("C1Eg*1");
    ASSERT_EQ(BeamPrevFloor_Copy(f.beams, {src}, f.columns), 1);
    ASSERT_EQ(f.bemCount(), 1);
    const BeamRec& b = f.beam(1);
    EXPECT_FLOAT_EQ(b.A.x1, 5350);
    EXPECT_FLOAT_EQ(b.A.y1, 5350);
    EXPECT_FLOAT_EQ(b.Sin.x1, 5350);
    EXPECT_FLOAT_EQ(b.Sin.y1, 5050);
    EXPECT_FLOAT_EQ(b.B.x1, 5350);
    EXPECT_FLOAT_EQ(b.B.y1, 4750);
    EXPECT_FLOAT_EQ(b.Sin.x2, 11000);   // the free end stays
    EXPECT_EQ(b.BemTanS, QStringLiteral("C1Eg*1"));
    EXPECT_EQ(b.BemName, QStringLiteral("G1"));
}

TEST(BeamPrevFloor, BeamsCopiedBeforeCountAsBeamsMet)
{
    // the second beam framed into the first one's face A; the first arrives with its column end
    // 50 higher, so its face A now rises from (11000, 5300) to (5350, 5350)
    BeamFloor f;
    addSquare(f, QStringLiteral("C1"), 5000, 5000, 350);
    BeamRec first = straightBeam(5300, 5000, 11000, 5000, 600, QStringLiteral("G1"));
    first.BemTanS = QStringLiteral("C1Eg*1");
    // The centre line runs along x = 8000 and stops at y = 5300, where the first beam's face A lay
    // before it was tilted.
    BeamRec second = straightBeam(8000, 9000, 8000, 5300, 300, QStringLiteral("B1"));
    second.BemTanE = QStringLiteral("W1On*1");
    // The order of the source matters: the first beam has to be in f.beams already, with its moved
    // face, when the end of the second is fitted.
    ASSERT_EQ(BeamPrevFloor_Copy(f.beams, {first, second}, f.columns), 2);
    // The tilted face falls 50 over the 5650 from x = 5350 to 11000. At x = 8000, which is 2650
    // along, it has fallen 23.45, so the beam end reaches 5326.55 instead of 5300.
    EXPECT_NEAR(f.beam(2).Sin.y2, 5350 - 50 * 2650.0 / 5650, 0.01) << "onto the moved face of the beam copied before";
    EXPECT_FLOAT_EQ(f.beam(2).Sin.y1, 9000);
}

TEST(BeamPrevFloor, WhatComesAsItWas)
{
    BeamFloor f;
    addSquare(f, QStringLiteral("C1"), 5000, 5000, 350);
    // No end codes here, so the lines have nothing to follow; only the selection mark and the name
    // starting with f are dropped.
    BeamRec selected = straightBeam(20000, 20000, 26000, 20000, 300, QStringLiteral("fb2"));
    selected.BemSel = 1;
    const BeamRec arc{0, 300, QStringLiteral("g3"), {30000, 30000, 2000, 10, 80}, {30000, 30000, 2150, 10, 80},
                      {30000, 30000, 1850, 10, 80}, QStringLiteral("C1Eg*1"), {}};
    // shorter than 330: kept exactly although its code names the corner 50 away
    BeamRec shortBeam = straightBeam(5300, 5000, 5600, 5000, 600, QStringLiteral("FG1"));
    shortBeam.BemTanS = QStringLiteral("C1Eg*1");
    ASSERT_EQ(BeamPrevFloor_Copy(f.beams, {selected, arc, shortBeam}, f.columns), 3);
    EXPECT_EQ(f.beam(1).BemSel, 0);
    EXPECT_EQ(f.beam(1).BemName, QString());
    EXPECT_EQ(f.beam(1).Sin, selected.Sin);
    // The whole record is compared: an arc keeps its lines, its name and even its corner code,
    // although C1 stands on this floor.
    EXPECT_EQ(f.beam(2), arc);
    EXPECT_EQ(f.beam(3).Sin, shortBeam.Sin);
    EXPECT_EQ(f.beam(3).A, shortBeam.A);
    EXPECT_EQ(f.beam(3).BemName, QString());
}

TEST(BeamPrevFloor, EmptySourceAndTheBeamLimit)
{
    BeamFloor f;
    EXPECT_EQ(BeamPrevFloor_Copy(f.beams, {}, f.columns), 0);
    EXPECT_EQ(f.bemCount(), 0);
    const std::vector<BeamRec> source = {straightBeam(0, 1000, 5000, 1000, 300, QStringLiteral("G1")),
                                         straightBeam(0, 2000, 5000, 2000, 300, QStringLiteral("G2")),
                                         straightBeam(0, 3000, 5000, 3000, 300, QStringLiteral("G3"))};
    // With 997 places taken, two of the three source beams fit below the limit of 999. They are
    // taken in source order, so the last place holds G2 and G3 is left out; a further call on the
    // full floor adds nothing and returns 0.
    f.beams.resize(997);
    EXPECT_EQ(BeamPrevFloor_Copy(f.beams, source, f.columns), 2);
    EXPECT_EQ(f.bemCount(), qrt95::kMaxBeams);
    EXPECT_EQ(f.beam(999).BemName, QStringLiteral("G2"));
    EXPECT_EQ(BeamPrevFloor_Copy(f.beams, source, f.columns), 0);
}

TEST(BeamPrevFloor, FoundationNamesAreCleared)
{
    // A leading F clears the name in either case of the letter. CFG1 below keeps its name because
    // the F is not the first letter, and an empty name stays empty.
    for (const char* n : {"FG1", "fb2", "Fx"})
        EXPECT_EQ(BeamPrevFloor_Name(QString::fromLatin1(n)), QString()) << n;
    for (const char* n : {"G1", "CFG1", "b1", ""})
        EXPECT_EQ(BeamPrevFloor_Name(QString::fromLatin1(n)), QString::fromLatin1(n)) << n;
}

} // namespace
} // namespace plan
