/*
 * Checks the geometry and naming rules of strip footings: the closed four-edge outline made from
 * two side lines, the sorting of names into wall and beam strips, the projection of wall faces
 * along a footing axis, and the list view over the arrays of a footing file. Each test feeds
 * hand-made lines, names or arrays to one of these functions and compares the result, and no state
 * passes between the tests.
 */
#include "test_geom_helpers.h"

#include "shared/model/elements/footing_strip.h"
#include "shared/model/jobfiles/job_readers_plan.h"

using namespace qrt95;

namespace {

class FootingStrip : public geomtest::GeomView {};

void expectEdge(const LineArc& got, const LineArc& want, const char* what)
{
    EXPECT_NEAR(got.x1, want.x1, 0.01) << what;
    EXPECT_NEAR(got.y1, want.y1, 0.01) << what;
    EXPECT_NEAR(got.R, want.R, 0.01) << what;
    EXPECT_NEAR(got.x2, want.x2, 0.01) << what;
    EXPECT_NEAR(got.y2, want.y2, 0.01) << what;
}

TEST_F(FootingStrip, WorkingOutlineOfStraightAndArcFootings)
{
    // The edges form a closed loop in which each begins where the one before it ends, so side 2
    // has to be turned round.
    const auto straight = StripFooting_Outline({1000, 1300, 0, 6000, 1300}, {1000, 700, 0, 6000, 700});
    expectEdge(straight[0], {1000, 1300, 0, 6000, 1300}, "side 1");
    expectEdge(straight[1], {6000, 1300, 0, 6000, 700}, "end cap");
    expectEdge(straight[2], {6000, 700, 0, 1000, 700}, "side 2 reversed");
    expectEdge(straight[3], {1000, 700, 0, 1000, 1300}, "start cap");

    struct ArcCase {
        float start, sweep;     // side 2
        // This is the end angle of side 2, where the reversed edge starts, brought into the range
        // from 0 up to but not including 360: 30 - 60 = -30 becomes 330.
        float backStart;        // edge 3
    };
    const std::vector<ArcCase> cases = {
        {30, 340, 10},     // 370 - 360
        {30, 60, 90},
        {300, 60, 0},      // exactly 360 becomes 0
        {90, -90, 0},      // 0 or less gains 360, and 360 becomes 0
        {30, -60, 330},
        {200, -90, 110},
    };
    for (const ArcCase& c : cases) {
        const auto arc = StripFooting_Outline({5000, 5000, 2700, c.start, c.sweep}, {5000, 5000, 3300, c.start, c.sweep});
        expectEdge(arc[2], {5000, 5000, 3300, c.backStart, -c.sweep}, "side 2 reversed");
        const double k = 0.01745329277777778;
        // The end angle is used without reduction, as in 30 + 340 = 370, since sine and cosine
        // repeat every 360 degrees. The caps are straight radial lines between radii 2700 and
        // 3300.
        const double e = (c.start + c.sweep) * k, s = c.start * k;
        expectEdge(arc[1], {float(5000 + 2700 * std::cos(e)), float(5000 + 2700 * std::sin(e)), 0,
                            float(5000 + 3300 * std::cos(e)), float(5000 + 3300 * std::sin(e))}, "end cap");
        expectEdge(arc[3], {float(5000 + 3300 * std::cos(s)), float(5000 + 3300 * std::sin(s)), 0,
                            float(5000 + 2700 * std::cos(s)), float(5000 + 2700 * std::sin(s))}, "start cap");
    }
}

TEST_F(FootingStrip, NameRules)
{
    // Case matters: FG and fg both count as beam names, but the mixed Fg does not. After a single
    // f a digit 1 to 9 gives a wall, while f0 gives a beam and f05 no rule.
    const std::vector<std::pair<QString, StripNameRule>> cases = {
        {"FG1", StripNameRule::Beam},  {"FB12", StripNameRule::Beam}, {"fg3", StripNameRule::Beam},
        {"CFG1", StripNameRule::Beam}, {"CFB1", StripNameRule::Beam}, {"cfg1", StripNameRule::Beam},
        {"cfb1", StripNameRule::Beam}, {"fb2", StripNameRule::Beam},  {"fx", StripNameRule::Beam},
        {"f", StripNameRule::Beam},    {"f0", StripNameRule::Beam},   {"f1", StripNameRule::Wall},
        {"f12a", StripNameRule::Wall}, {"f 3", StripNameRule::None},  {"f-2", StripNameRule::None},
        {"f05", StripNameRule::None},  {"f9", StripNameRule::Wall},   {"f1e999", StripNameRule::Wall},
        {"F1", StripNameRule::None},   {"x", StripNameRule::None},    {"", StripNameRule::None},
        {"Fg1", StripNameRule::None},  {"cFG1", StripNameRule::None}, {"x1", StripNameRule::None},
    };
    for (const auto& [name, rule] : cases)
        EXPECT_EQ(StripFooting_NameRule(name), rule) << name.toStdString();
}

// The kind is one rule: a wall strip is "f" and a digit 1 to 9, whatever follows.
TEST_F(FootingStrip, WallStripKindByName)
{
    for (const char* wall : {"f1", "f9", "f12", "f3a", "f1-2"})
        EXPECT_TRUE(StripFooting_IsWallStrip(QString::fromLatin1(wall))) << wall;
    // Names are not trimmed, so a leading blank makes one fail. The answer is only yes or no: FG1,
    // a beam by the name rules, and f05, which has no rule, both come out false.
    for (const char* beam : {"", "f", "f0", "f05", "F1", "x1", "1A", "FG1", "fg1", "ff1", " f1", "f 1"})
        EXPECT_FALSE(StripFooting_IsWallStrip(QString::fromLatin1(beam))) << beam;
}

TEST_F(FootingStrip, WallFaceLines)
{
    LineArc f1, f2;
    // A footing axis from (1000, 2000) to (7000, 2000) under a wall whose faces lie at y = 2075
    // and y = 1925 (and run only from 2000 to 5000): the projections span the whole axis.
    StripFooting_WallFaceLines({1000, 2000, 0, 7000, 2000}, {2000, 2075, 0, 5000, 2075}, {2000, 1925, 0, 5000, 1925},
                               f1, f2);
    expectEdge(f1, {1000, 2075, 0, 7000, 2075}, "face 1");
    expectEdge(f2, {1000, 1925, 0, 7000, 1925}, "face 2");
    // An arc axis: arcs of its centre, start and sweep at the wall's radii.
    StripFooting_WallFaceLines({5000, 5000, 3000, 20, 70}, {5000, 5000, 3075, 0, 90}, {5000, 5000, 2925, 0, 90}, f1,
                               f2);
    expectEdge(f1, {5000, 5000, 3075, 20, 70}, "arc face 1");
    expectEdge(f2, {5000, 5000, 2925, 20, 70}, "arc face 2");
}

TEST_F(FootingStrip, ListOfTheFootingFile)
{
    CfKisoArrays a;
    a.ReDim(3);
    a.CftSrc(2) = 7;
    a.Name(2) = QStringLiteral("f2");
    // The three values differ, so a list that mixed up axis, side 1 and side 2 would show.
    a.CftAxisX1(2) = 100;
    a.CftS1X1(2) = 200;
    a.CftS2X1(2) = 300;
    a.CftStartCode(2) = 3;
    a.CftEndCode(2) = 2;
    const StripFootingListRef f = StripFootingListRef::of(2, a);
    // has() goes by the size of the arrays: 3 is accepted although the first argument above is 2.
    EXPECT_TRUE(f.has(3));
    EXPECT_FALSE(f.has(4));
    EXPECT_EQ(f.related(2), 7);
    EXPECT_EQ(f.names(2), "f2");
    EXPECT_EQ(f.axis.at(2).x1, 100);
    EXPECT_EQ(f.side1.at(2).x1, 200);
    EXPECT_EQ(f.side2.at(2).x1, 300);
    EXPECT_EQ(f.startCode(2), kStripEndCut);
    EXPECT_EQ(f.endCode(2), kStripEndJoined);
}

} // namespace
