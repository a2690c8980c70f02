// Floor rules of the column window without the window: storey heights in names, the scale
// entry, dropping parts that cannot be stored, and the undo copy in the work folder.
#include "clm_test_fixture.h"

#include "plan/column/clm_floor_rules.h"
#include "shared/model/state/run_state.h"

using namespace clmtest;

TEST(ClmFloorRules, StoreyHeightAfterTheFirstHOrH)
{
    struct Case {
        const char* name;
        double height;
    };
    // At most five characters after the letter are read, so C1H12345678 gives 12345. A written 0
    // gives 100, while a name without a number there gives 0, which means no height. Where a small
    // h follows the capital H, the small one decides: C1H500h0 gives 100. 1e999 and 9D999 do not
    // fit a double and count as no height; 1e99 still fits.
    for (const Case& c : {Case{"C1", 0}, Case{"C1H500", 500}, Case{"C1H0", 100}, Case{"C1H-200", -200},
                          Case{"C1h300", 300}, Case{"C1H500h0", 100}, Case{"C1H12345678", 12345},
                          Case{"C1H", 0}, Case{"wC2h450", 450}, Case{"C1H1e999", 0}, Case{"C1H9D999", 0},
                          Case{"C1H1e999h300", 300}, Case{"C1H1e99", 1e99}}) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(plan::ClmName_StoreyHeight(QString::fromUtf8(c.name)), c.height);
    }
}

TEST(ClmFloorRules, FirstColumnWithoutHeight)
{
    plan::ClmFloorData d;
    // The height of C2H1e999 is too large to hold, so that column counts as having none and is
    // found before C3. Columns are numbered from 1; 0 means every column has a height.
    for (const char* n : {"C1H300", "C2H1e999", "C3"}) {
        plan::ColumnRec c;
        c.Name = QString::fromUtf8(n);
        d.columns.push_back(c);
    }
    EXPECT_EQ(plan::ClmColumns_FirstWithoutHeight(d), 2);
    d.columns.resize(1);
    EXPECT_EQ(plan::ClmColumns_FirstWithoutHeight(d), 0);
}

TEST(ClmFloorRules, ScaleEntry)
{
    struct Case {
        const char* entry;
        const char* text;
    };
    // Both limits are inside the range: 10 and 600 pass, 5 and 601 do not. One decimal is kept,
    // and 200*300 gives the number before the sign.
    for (const Case& c : {Case{"5", "Error"}, Case{"601", "Error"}, Case{"10", "10"}, Case{"600", "600"},
                          Case{"150.25", "150.2"}, Case{"-150", "Error"}, Case{"abc", "Error"},
                          Case{"200*300", "200"}}) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(plan::ClmScale_Text(QString::fromUtf8(c.entry)), QString::fromUtf8(c.text));
    }
}

TEST(ClmFloorRules, DroppedPartsLeaveTheMemberListsPointingAtTheSameParts)
{
    plan::ClmFloorData d;
    d.parts.push_back(rectPart(0.5f, 100, 600, 700));   // on the axis: cannot be stored
    d.parts.push_back(rectPart(1000, 1000, 1600, 1600));
    d.parts.back().TogoFlag = 1;
    d.parts.push_back(rectPart(2000, 2000, 2600, 2600));
    plan::ColumnRec c;
    c.Name = QStringLiteral("C1");
    // Part numbers start at 1, so the column names the part to be dropped and the one after it.
    // When part 1 goes, the old part 2 becomes part 1 and the list shrinks to {1}; an unchanged
    // list would also claim the free part at 2000.
    c.Parts = {1, 2};
    d.columns.push_back(c);

    plan::ClmFloor_DropInvalidParts(d);
    ASSERT_EQ(d.partSu(), 2);
    EXPECT_EQ(d.part(1).Edges[0].e.x1, 1000);
    EXPECT_EQ(d.column(1).Parts, std::vector<int16_t>{1});
}

class ClmUndoTest : public ClmTest {
protected:
    void SetUp() override
    {
        ClmTest::SetUp();
        vb::CreateDrive(QLatin1Char('C'));
        vb::MkDir(QStringLiteral("C:\\work"));
        qrt95::runState().PrgWorkFolder = QStringLiteral("C:\\work\\");
    }
};

TEST_F(ClmUndoTest, SwapExchangesTheFloorWithItsCopyBothWays)
{
    plan::ClmFloorData before;
    before.parts.push_back(rectPart(1000, 1000, 1600, 1600));
    plan::ColumnRec c;
    c.Name = QStringLiteral("C1");
    c.Yobi = 7;
    c.Parts = {1};
    c.Edges.push_back(qrt95::LineArc{1000, 1000, 0, 1600, 1000});
    before.columns.push_back(c);
    ASSERT_TRUE(plan::CLMdataBackup(before));

    plan::ClmFloorData now;   // everything deleted since
    ASSERT_TRUE(plan::CLMdataRikabari(now));
    ASSERT_EQ(now.partSu(), 1);
    ASSERT_EQ(now.clmSu(), 1);
    EXPECT_EQ(now.column(1).Name, QStringLiteral("C1"));
    EXPECT_EQ(now.column(1).Yobi, 7);
    EXPECT_EQ(now.column(1).Parts, std::vector<int16_t>{1});

    // The first swap put the empty floor into the copy, so the second one brings the empty floor
    // back: undoing twice is a redo.
    ASSERT_TRUE(plan::CLMdataRikabari(now));
    EXPECT_EQ(now.partSu(), 0);
    EXPECT_EQ(now.clmSu(), 0);
    EXPECT_FALSE(vb::FileExists(QStringLiteral("C:\\work\\PartCLMC.d8e")));
}

TEST_F(ClmUndoTest, MissingCopyLeavesTheFloorAsItIs)
{
    plan::ClmFloorData d;
    d.parts.push_back(rectPart(1000, 1000, 1600, 1600));
    EXPECT_FALSE(plan::CLMdataRikabari(d));
    EXPECT_EQ(d.partSu(), 1);
}

// The undo copy is read by the job files' reader: a part of more edges than are kept leaves the
// parts after it in step.
TEST_F(ClmUndoTest, CopyIsReadAsTheJobFilesAreRead)
{
    plan::ClmFloorData before;
    plan::ColumnPartRec many;
    // The loop includes its upper limit and so makes one edge more than is kept. The reader has to
    // read past that extra edge, or it would take it for the start of the second part.
    for (int k = 0; k <= plan::kClmMaxEdges; ++k)
        many.Edges.push_back(plan::ClmEdge{2, qrt95::LineArc{float(1000 + k), 1000, 0, float(1001 + k), 1000}});
    before.parts = {many, rectPart(3000, 3000, 3600, 3600)};
    plan::ColumnRec c;
    c.Name = QStringLiteral("C1");
    c.Edges.push_back(qrt95::LineArc{1000, 1000, 0, 1600, 1000});
    before.columns = {c, c};
    ASSERT_TRUE(plan::CLMdataBackup(before));

    plan::ClmFloorData now;
    ASSERT_TRUE(plan::CLMdataRikabari(now));
    ASSERT_EQ(now.partSu(), 2);
    EXPECT_EQ(now.part(1).Edges.size(), size_t(plan::kClmMaxEdges));
    EXPECT_EQ(now.part(2), rectPart(3000, 3000, 3600, 3600));
    EXPECT_EQ(now.clmSu(), 2);
}
