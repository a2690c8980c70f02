// The slit files: the slits and the slit kinds of a floor, read and written back.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/slit_file.h"

#include <cmath>

namespace qrt95 {
namespace {

using testing::JobFolderTest;

// Takes a floor's slits and slit kinds through their two files, which one call writes and two
// separate calls read. Stored fixture files must come back byte for byte, and the other tests
// cover empty lists, values a single cannot hold exactly and damaged lines. Damage costs the field
// or the lines concerned, and what stands before and after it is still read.
class SlitFileTest : public JobFolderTest {
protected:
    QString stored(const char* name) const { return fixturesDir() + QStringLiteral("/slits/") + QLatin1String(name); }
    QByteArray jobBytes(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }
};

TEST_F(SlitFileTest, WritingWhatWasReadGivesTheSameBytes)
{
    const QByteArray slits = readAll(stored("Slit01.d8e"));
    const QByteArray kinds = readAll(stored("SlitKakuKai01.d8e"));
    ASSERT_FALSE(slits.isEmpty());
    // The fixtures are read as floor 2 and written as floor 7, so the bytes compared at the end
    // can come from the writer alone.
    writeBytes(QStringLiteral("Slit02.d8e"), slits);
    writeBytes(QStringLiteral("SlitKakuKai02.d8e"), kinds);

    const std::vector<SlitRec> s = Slit_Read(2);
    const std::vector<SlitSheetRow> k = SlitKakuKai_Read(2);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].SlitName, QStringLiteral("縦t=180)"));
    EXPECT_EQ(s[0].SlitDoorText, QStringLiteral("▲AW1(1.20"));
    EXPECT_EQ(s[0].SlitDoorNo, 3);
    EXPECT_EQ(s[1].SlitKind, 2);
    EXPECT_FLOAT_EQ(s[1].SlitFace2.y1, -74.5f);
    EXPECT_TRUE(s[0].SlitDoorV.isEmpty());
    ASSERT_EQ(k.size(), 2u);
    EXPECT_FLOAT_EQ(k[0].SlitKindTotal, 1.95f);

    // Each file has its own list and its own MayRewrite answer, in the order slits, then kinds.
    ASSERT_TRUE(Slit_Write(7, s, qrt95::MayRewrite::Yes, k, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes(QStringLiteral("Slit07.d8e")), slits);
    EXPECT_EQ(jobBytes(QStringLiteral("SlitKakuKai07.d8e")), kinds);
}

TEST_F(SlitFileTest, NoSlitsWritesTheCountLineAlone)
{
    ASSERT_TRUE(Slit_Write(3, {}, qrt95::MayRewrite::Yes, {}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes(QStringLiteral("Slit03.d8e")), QByteArray("0\r\n"));
    EXPECT_EQ(jobBytes(QStringLiteral("SlitKakuKai03.d8e")), QByteArray("0\r\n"));
    EXPECT_TRUE(Slit_Read(3).empty());
    // A missing file and a file with the count 0 both read as an empty list.
    EXPECT_TRUE(Slit_Read(4).empty());   // no file
}

TEST_F(SlitFileTest, EmptyTextsAndAValueThatIsNoNumber)
{
    SlitRec s;
    s.SlitX = 1000.0f / 3;
    // A value that is no number does not stop the write; it reads back as 0.
    s.SlitY = std::nanf("");
    s.SlitName = QStringLiteral("横t=150)");
    ASSERT_TRUE(Slit_Write(5, {s}, qrt95::MayRewrite::Yes, {{QStringLiteral("横t=150)"), 0.1f}}, qrt95::MayRewrite::Yes));
    // Empty texts keep their place as a pair of quotes, so the number of fields on a line stays
    // the same.
    EXPECT_TRUE(jobBytes(QStringLiteral("Slit05.d8e")).endsWith(vb::toCp932(QStringLiteral("\"横t=150)\",\"\",\"\"\r\n"))));
    const std::vector<SlitRec> back = Slit_Read(5);
    ASSERT_EQ(back.size(), 1u);
    // EXPECT_EQ is needed here: EXPECT_FLOAT_EQ would also let the unrounded 333.33334 pass.
    EXPECT_EQ(back[0].SlitX, 333.3333f);   // the seven digits written
    EXPECT_EQ(back[0].SlitY, 0);
    EXPECT_FLOAT_EQ(SlitKakuKai_Read(5).at(0).SlitKindTotal, 0.1f);
}

TEST_F(SlitFileTest, DamagedFilesGiveWhatCanBeRead)
{
    // A count beyond the lines, a value that is no number, a line cut short.
    writeLines(QStringLiteral("Slit06.d8e"),
               {QStringLiteral("5"),
                QStringLiteral(R"x(15850,5000,99999,1,1,1,0,2,2,1,1,0,2,2,0,"縦t=180)","3.50","")x"),
                QStringLiteral(R"(2000,3000,150,2,1,1,0,2)")});
    const std::vector<SlitRec> s = Slit_Read(6);
    // The count says 5, but reading ends with the two lines that are there, and the short one
    // still gives a record.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].SlitThick, 0);   // out of the integer range: passed over
    // The text near the end of the line is still right, so the bad thickness did not shift the
    // fields after it.
    EXPECT_EQ(s[0].SlitSki, QStringLiteral("3.50"));
    EXPECT_EQ(s[1].SlitThick, 150);
    // This is the last value before the cut: 1,1,0,2 fills x1, y1, the radius and x2.
    EXPECT_FLOAT_EQ(s[1].SlitFace1.x2, 2);
    writeLines(QStringLiteral("SlitKakuKai06.d8e"), {QStringLiteral("abc")});
    // With no readable count there are no records.
    EXPECT_TRUE(SlitKakuKai_Read(6).empty());
}

TEST(SlitFileNames, TwoDigitFloor)
{
    EXPECT_EQ(SlitFileName(7), QStringLiteral("Slit07.d8e"));
    EXPECT_EQ(SlitKakuKaiFileName(7), QStringLiteral("SlitKakuKai07.d8e"));
}

} // namespace
} // namespace qrt95
