/*
 * Checks the two ways in which values pass from one beam mark to another. The first goes through a
 * kept copy of a floor's marks: refresh it, find a mark by name, copy that mark into a target. The
 * second, BemMark_DataCopy, goes straight from record to record and works out the side widths
 * anew. Both must leave the target's name and plan width alone.
 */
#include "shared/model/beamlist/bem_copies.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

BeamMarkRecord storedMark(const QString& name, const QString& width, const QString& type)
{
    BeamMarkRecord m;
    m.MarkName = name;
    m.PlanWidth = width;
    m.DanmenType = type;
    m.UpMhon = "4";
    m.RkSkHon = "3";
    m.SpareText1 = "x";
    m.SpareInt = 5;
    return m;
}

BeamMarkRecord widths(const QString& name, const QString& l, const QString& m, const QString& r)
{
    BeamMarkRecord k = storedMark(name, m, "始端中央終端");
    k.Lwide = l;
    k.Mwide = m;
    k.Rwide = r;
    return k;
}

} // namespace

TEST(BemCopies, PreviousFloorCopy)
{
    BemPrevFloorCopy copy;
    BeamMarkRecord g1 = storedMark("G1", "300", "両端中央");
    g1.Mwide = "300";
    g1.Lwide = "450";
    g1.GLCL = "+100";
    g1.RkStrpKei = "13";
    BeamMarkRecord g1b = storedMark("G1", "350", "全断");
    BemPrevFloor_Refresh(copy, {storedMark("B1", "300", "全断"), g1, g1b});
    ASSERT_EQ(copy.marks.size(), 3u);
    EXPECT_EQ(copy.marks[1].PlanWidth, "");   // neither the plan width nor line 4 is kept
    EXPECT_EQ(copy.marks[1].RkSkHon, "");
    EXPECT_EQ(copy.marks[1].Lwide, "450");

    // The result is a position counted from 1, with 0 for no match, so 2 stands for copy.marks[1].
    // Names are compared with their case.
    EXPECT_EQ(BemPrevFloor_Find(copy, "G1"), 2);   // the first of the name
    EXPECT_EQ(BemPrevFloor_Find(copy, "g1"), 0);
    EXPECT_EQ(BemPrevFloor_Find(copy, "G9"), 0);

    BeamMarkRecord target;
    target.MarkName = "G1";
    target.PlanWidth = "250";
    target.Mwide = "250";
    target.RkSkHon = "2";
    target.GLCL = "+5";
    BemPrevFloor_CopyInto(copy.marks[1], target);
    EXPECT_EQ(target.MarkName, "G1");
    EXPECT_EQ(target.PlanWidth, "250");
    EXPECT_EQ(target.Mwide, "250");     // the middle width stays
    EXPECT_EQ(target.RkSkHon, "2");     // and the joint bars
    EXPECT_EQ(target.DanmenType, "両端中央");
    EXPECT_EQ(target.Lwide, "450");
    EXPECT_EQ(target.UpMhon, "4");
    EXPECT_EQ(target.GLCL, "");          // cleared: not a foundation beam

    // A refresh replaces the kept marks and does not add to them, so an empty floor leaves none.
    BemPrevFloor_Refresh(copy, {});
    EXPECT_TRUE(copy.marks.empty());
}

TEST(BemCopies, DataCopyWidensTheTargetsOwnMiddle)
{
    // The sides keep their distance from the middle. The source is 500, 400, 450, so left is 100
    // and right 50 wider; a target middle of 300 gives 400 and 350. An empty middle counts as 0
    // and gives 100 and 50, but itself stays empty.
    const struct {
        const char* mid;
        const char *l, *m, *r;
    } cases[] = {{"300", "400", "300", "350"}, {"400", "500", "400", "450"}, {"", "100", "", "50"}};
    for (const auto& c : cases) {
        BeamMarkRecord t = widths("G2", "", c.mid, "");
        BemMark_DataCopy(widths("G1", "500", "400", "450"), t);
        EXPECT_EQ(t.Lwide, c.l) << c.mid;
        EXPECT_EQ(t.Mwide, c.m) << c.mid;
        EXPECT_EQ(t.Rwide, c.r) << c.mid;
    }
    // widths too large to hold are none: the target's middle on both sides, never a text of no number
    BeamMarkRecord t = widths("G2", "", "300", "");
    BemMark_DataCopy(widths("G1", "1e999", "1e999", "1e999"), t);
    EXPECT_EQ(t.Lwide, "300");
    EXPECT_EQ(t.Mwide, "300");
    EXPECT_EQ(t.Rwide, "300");
}

TEST(BemCopies, DataCopyKeepsTheTargetsIdentity)
{
    BeamMarkRecord s = widths("FG1", "500", "400", "450");
    s.RkStrpAnkL = "35";
    s.GLCL = "+100";
    s.SpareText9 = "s";
    BeamMarkRecord t = widths("FG2", "", "400", "");
    t.PlanWidth = "350";
    t.SpareText1 = "t";
    t.SpareInt = 2;
    BemMark_DataCopy(s, t);
    EXPECT_EQ(t.MarkName, "FG2");
    EXPECT_EQ(t.PlanWidth, "350");
    EXPECT_EQ(t.SpareText1, "t");
    EXPECT_EQ(t.SpareInt, 2);
    // The source's spare text "s" is not carried over, just as the target's own spare values
    // survive.
    EXPECT_EQ(t.SpareText9, "");
    EXPECT_EQ(t.RkStrpAnkL, "35");
    EXPECT_EQ(t.RkSkHon, "3");
    EXPECT_EQ(t.GLCL, "+100");

    // Source and target are the same object here. Clearing target fields before the source is read
    // would lose values, and the comparison with s would show it.
    BeamMarkRecord same = s;
    BemMark_DataCopy(same, same);
    EXPECT_EQ(same, s);
}
