// The beam window's floor: its one-level undo, the unnamed-beam test and what a column's name says.
#include "beam_test_fixture.h"

namespace plan {
namespace {

using namespace beamtest;

// The same n gives the same list each time, and a shorter list is the beginning of a longer one.
// The tests rely on this when they build the expected floor by a second call. Widths differ by
// beam, so a mix-up of the order shows.
std::vector<BeamRec> beams(int n)
{
    std::vector<BeamRec> v;
    for (int i = 0; i < n; ++i)
        v.push_back(straightBeam(1000, 1000 + 1000 * float(i), 7000, 1000 + 1000 * float(i), int16_t(200 + i),
                                 QStringLiteral("G%1").arg(i + 1)));
    return v;
}

TEST(BeamFloorUndo, UndoExchangesAndASecondUndoRedoes)
{
    BeamFloor f;
    f.beams = beams(2);
    f.BemUndo_Save();
    const std::vector<BeamRec> before = f.beams;
    f.beams.push_back(beams(3).back());
    const std::vector<BeamRec> after = f.beams;

    // The swap exchanges the floor with the copy and loses neither, which is why a second swap
    // brings the added beam back.
    f.BemUndo_Swap();
    EXPECT_EQ(f.beams, before);
    f.BemUndo_Swap();
    EXPECT_EQ(f.beams, after);
}

TEST(BeamFloorUndo, AllBeamsOfALargeFloorComeBackAfterDeletingThem)
{
    BeamFloor f;
    f.beams = beams(500);
    f.BemUndo_Save();
    f.beams.clear();
    f.BemUndo_Swap();
    ASSERT_EQ(f.bemCount(), 500);
    EXPECT_EQ(f.beams, beams(500));
    // After the exchange the copy holds what the floor was just before, here the emptied list.
    EXPECT_TRUE(f.beamsC.empty());
}

TEST(BeamFloorUndo, UndoRightAfterReadingKeepsTheFloorAsRead)
{
    BeamFloor f;
    f.beams = beams(3);
    // Saving straight after reading makes floor and copy equal, so an undo with nothing done yet
    // changes nothing. With an empty copy the swap would empty the floor.
    f.BemUndo_Save();
    f.BemUndo_Swap();
    EXPECT_EQ(f.beams, beams(3));
}

TEST(BeamFloor, NamedTestSeesOneUnnamedBeam)
{
    BeamFloor f;
    // -1 means that no beam lacks a name, which includes a floor without beams; 0 means that at
    // least one does.
    EXPECT_EQ(f.BemNameOK(), -1);
    f.beams = beams(3);
    EXPECT_EQ(f.BemNameOK(), -1);
    f.beam(2).BemName.clear();
    EXPECT_EQ(f.BemNameOK(), 0);
}

// The last two fields are the answers with wall columns switched on and switched off.
struct NameCase {
    const char* name;
    bool wall, pole, takesPartOn, takesPartOff;
};

class ColumnNames : public ::testing::TestWithParam<NameCase> {};

// A wall column begins with W and C in either case; W1 is an ordinary column. Poles never take
// part, whatever the switch says, and C1PC shows that the letter need not stand at the front of
// the name.
TEST_P(ColumnNames, Kind)
{
    const NameCase& c = GetParam();
    const QString n = QString::fromUtf8(c.name);
    EXPECT_EQ(BeamColumn_IsWallColumn(n), c.wall) << c.name;
    EXPECT_EQ(BeamColumn_IsPole(n), c.pole) << c.name;
    EXPECT_EQ(BeamColumn_TakesPart(n, true), c.takesPartOn) << c.name;
    EXPECT_EQ(BeamColumn_TakesPart(n, false), c.takesPartOff) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnNames,
                         ::testing::Values(NameCase{"C1", false, false, true, true},
                                           NameCase{"WC1", true, false, true, false},
                                           NameCase{"wC2", true, false, true, false},
                                           NameCase{"wc3", true, false, true, false},
                                           NameCase{"Wc4", true, false, true, false},
                                           NameCase{"W1", false, false, true, true},
                                           NameCase{"PC1", false, true, false, false},
                                           NameCase{"P1", false, true, false, false},
                                           NameCase{"pC1", false, true, false, false},
                                           NameCase{"C1PC", false, true, false, false}));

TEST(BeamColumns, AnyWallColumnFollowsTheNameRule)
{
    BeamFloor f;
    addSquare(f, QStringLiteral("C1"), 1000, 1000);
    EXPECT_FALSE(f.columns.anyWallColumn());
    addSquare(f, QStringLiteral("wc1"), 5000, 1000);
    EXPECT_TRUE(f.columns.anyWallColumn());
}

TEST(BeamColumns, FullListRefusesMore)
{
    BeamFloor f;
    for (int i = 0; i < kBeamMaxColumns; ++i)
        ASSERT_TRUE(addSquare(f, QStringLiteral("C%1").arg(i), 1000 + float(i) * 2000, 1000));
    EXPECT_FALSE(addSquare(f, QStringLiteral("C"), 1000, 5000));
    EXPECT_EQ(f.columns.count, kBeamMaxColumns);
    // One edge over the limit, on an otherwise empty list, so the refusal can only come from the
    // edge count.
    std::vector<LineArc> tooMany(kBeamMaxEdges + 1, LineArc{1, 1, 0, 2, 2});
    BeamFloor g;
    EXPECT_FALSE(g.columns.add(QStringLiteral("C"), 0, QStringLiteral("NW"), 1, 1, tooMany));
}

} // namespace
} // namespace plan
