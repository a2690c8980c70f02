// The tally of the saved sheets of three floors and the roof, and its pages.
#include "semiframe/model/vez_tally.h"
#include "shared/model/jobfiles/vez_files.h"
#include "shared/model/test_job_fixture.h"

#include <gtest/gtest.h>

namespace vez_tally_test {

using namespace qrt95;
using qrt95::testing::JobFolderTest;

void writeSheet(int floor, std::vector<VezSheetTypeRec> types)
{
    VezSheetRec s;
    s.types = std::move(types);
    ASSERT_EQ(JnVuvKsansyoFile_Write(floor, s, MayRewrite::Yes), VezWriteStatus::Written);
}

TEST_F(JobFolderTest, VezTallyOfThreeFloorsAndTheRoof)
{
    writeSheet(1, {{"LGS50_450", 12.5f, 0}, {"CB100", 0.005f, 1.8f}});
    // Floor 2 has no saved sheet.
    writeSheet(3, {{"穴開PC70", 3, 0.9f}, {"木軸30@450t100", 7.25f, 0}, {"CB100", 0.005f, 0}});
    writeSheet(4, {{"ALC70", 4, 0}, {"CB100", 0.005f, 0.6f}});

    const VezTally t = VezTally_Load(3);
    EXPECT_EQ(t.levels, 4);
    EXPECT_TRUE(t.messages.isEmpty());
    EXPECT_EQ(t.types.TypeName,
              (std::vector<QString>{"CB100", "穴開PC70", "ALC70", "LGS50_450", "木軸30@450t100"}));
    EXPECT_FLOAT_EQ(t.areaOf(1, 4), 12.5f);
    EXPECT_EQ(t.areaOf(2, 1), 0);
    EXPECT_EQ(t.areaOf(4, 4), 0);
    EXPECT_FLOAT_EQ(t.lintelOf(4, 1), 0.6f);
    // The running totals are rounded to two decimals after each level.
    EXPECT_FLOAT_EQ(t.areaTotal[0], 0.03f);
    EXPECT_FLOAT_EQ(t.lintelTotal[0], 2.4f);
    EXPECT_FLOAT_EQ(t.areaTotal[4], 7.25f);
    EXPECT_EQ(VezTally_Text(t.areaOf(2, 1)), "");
    EXPECT_EQ(VezTally_Text(t.areaTotal[4]), "7.25");

    // A damaged sheet file counts with what could be read and is said.
    writeLines("jnVuvKsansyo02.d8e", {"2", "\"CB100\",1.5,0"});
    const VezTally d = VezTally_Load(3);
    EXPECT_EQ(d.messages.size(), 1);
    EXPECT_FLOAT_EQ(d.areaOf(2, 1), 1.5f);
    // The entry the file does not hold gives no column of an empty name.
    EXPECT_EQ(d.types.find(QString()), 0);
    EXPECT_EQ(d.types.TypeCount(), 5);
}

TEST(VezTally, PagesKeepEveryTypeAndLevel)
{
    VezTally t;
    t.levels = 27;
    for (int i = 0; i < 31; ++i)
        t.types.TypeName.push_back(QString("T%1").arg(i));
    const std::vector<VezTallyPage> p = VezTally_Pages(t);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].firstType, 1);
    EXPECT_EQ(p[0].typeCount, 30);
    EXPECT_EQ(p[0].topLevel, 27);
    EXPECT_EQ(p[0].levelCount, 23);
    EXPECT_EQ(p[1].topLevel, 4);
    EXPECT_EQ(p[1].levelCount, 4);
    EXPECT_EQ(p[2].firstType, 31);
    EXPECT_EQ(p[2].typeCount, 1);
    EXPECT_EQ(p[3].levelCount, 4);

    VezTally empty;
    empty.levels = 4;
    const std::vector<VezTallyPage> one = VezTally_Pages(empty);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].typeCount, 0);
    EXPECT_EQ(one[0].levelCount, 4);
}

} // namespace vez_tally_test
