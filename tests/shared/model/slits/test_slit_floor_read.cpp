// The openings and the openings-list marks the slit step reads: which list column lands in which
// field of a mark.
#include "../test_job_fixture.h"

#include "shared/model/jobfiles/job_readers_lists.h"
#include "shared/model/slits/slit_floor_read.h"

namespace qrt95 {
namespace {

class SlitFloorRead : public testing::JobFolderTest {};

TEST_F(SlitFloorRead, OpeningsListMarksTakeTheirColumns)
{
    // Values 1 to 53 of a mark in one run, value 4 a number; mark 2 has the symbol SD, number 002.
    auto markLine = [](const char* symbol, const char* number) {
        QStringList v;
        for (int k = 1; k <= kDoorListItems; ++k) {
            if (k == 1)
                v << QStringLiteral("\"%1\"").arg(QString::fromUtf8(symbol));
            else if (k == 2)
                v << QStringLiteral("\"%1\"").arg(QString::fromUtf8(number));
            else if (k == 4)
                v << QStringLiteral("7");
            else
                v << QStringLiteral("\"c%1\"").arg(k);
        }
        return v.join(QLatin1Char(','));
    };
    writeLines("Doorlist.d8e", {"2", markLine("AW", "001"), markLine("SD", "002")});
    const std::vector<SlitDoorMark> marks = SlitDoorMarks_Read();
    ASSERT_EQ(marks.size(), 2u);
    const SlitDoorMark& m = marks[1];
    EXPECT_EQ(m.key, QStringLiteral("SD002"));
    EXPECT_EQ(m.type, QStringLiteral("c3"));
    EXPECT_EQ(m.width, QStringLiteral("c8"));
    EXPECT_EQ(m.height, QStringLiteral("c9"));
    EXPECT_EQ(m.notchRightV, QStringLiteral("c10"));
    EXPECT_EQ(m.notchRight, QStringLiteral("c11"));
    EXPECT_EQ(m.notchLeftV, QStringLiteral("c12"));
    EXPECT_EQ(m.notchLeft, QStringLiteral("c13"));
    EXPECT_EQ(SlitDoorMark_Find(marks, SlitDoor_Key(QStringLiteral("SD"), QStringLiteral("2"))), 2);
    EXPECT_EQ(SlitDoorMark_Find(marks, SlitDoor_Key(QStringLiteral("SD"), QStringLiteral("02"))), 2);
    EXPECT_EQ(SlitDoorMark_Find(marks, QStringLiteral("SD2")), 0);
}

TEST_F(SlitFloorRead, OpeningsOfTheFloor)
{
    writeLines("Door02.d8e", {"1", "5500,5000,5300,5100,\"AW\",\"1\",\"引違い\""});
    const std::vector<SlitOpening> o = SlitOpenings_Read(2);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].x, 5500);
    EXPECT_EQ(o[0].y, 5000);
    EXPECT_EQ(o[0].value3, 5300);
    EXPECT_EQ(o[0].value4, 5100);
    EXPECT_EQ(o[0].symbol, QStringLiteral("AW"));
    EXPECT_EQ(o[0].number, QStringLiteral("1"));
    EXPECT_EQ(o[0].type, QStringLiteral("引違い"));
    EXPECT_TRUE(SlitOpenings_Read(3).empty());
    EXPECT_TRUE(SlitDoorMarks_Read().empty());
}

} // namespace
} // namespace qrt95
