// The openings file: its record read and written back, an empty floor, damaged files.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/door_file.h"

#include <cmath>

namespace qrt95 {
namespace {

using testing::JobFolderTest;

// Checks the openings file by raw bytes, by DoorRec records and through the older array reader
// Door_Read. Files are placed in the job folder either by DoorFile_Write or directly, then read by
// floor number. Besides the openings themselves, the reading gives a ReadReport whose mayRewrite()
// tells whether the file may be replaced. A stored sample file with five openings serves both the
// byte comparison and the array reader.
class DoorFileTest : public JobFolderTest {
protected:
    QString stored() const { return fixturesDir() + QStringLiteral("/doors/Door01.d8e"); }
    QByteArray jobBytes(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }
};

TEST_F(DoorFileTest, WritingWhatWasReadGivesTheSameBytes)
{
    const QByteArray original = readAll(stored());
    ASSERT_FALSE(original.isEmpty());
    // The sample is read as floor 3 and written as floor 4, so the comparison is with a newly made
    // file and not with the copy placed here.
    writeBytes(QStringLiteral("Door03.d8e"), original);

    const std::vector<DoorRec> doors = DoorFile_Read(3);
    ASSERT_EQ(doors.size(), 5u);
    EXPECT_EQ(doors[0], (DoorRec{10000, 10000, 9200, 9000, "AW", "1", "W18"}));
    EXPECT_FLOAT_EQ(doors[1].WallX, 13000.5f);
    EXPECT_EQ(doors[1].Bango, QStringLiteral("12A"));
    EXPECT_EQ(doors[1].WallName, QStringLiteral("耐震壁"));
    EXPECT_FLOAT_EQ(doors[2].WallY, 0.5f);
    EXPECT_TRUE(doors[2].WallName.isEmpty());
    EXPECT_EQ(doors[3].Kigo, QStringLiteral("ＡＷ"));

    ASSERT_TRUE(DoorFile_Write(4, doors, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes(QStringLiteral("Door04.d8e")), original);
    EXPECT_EQ(DoorFileName(4), QStringLiteral("Door04.d8e"));
}

// Singles go out in Write #'s seven digits and read back as that text gives them.
TEST_F(DoorFileTest, EverySingleReadsBackAsItsSevenDigitForm)
{
    // Written twice so that the line break between two openings is checked as well as the number
    // forms.
    const DoorRec d{10000.0f / 3, 1.0e-3f, -16000.07f, 123456.7f, "SD", "2", ""};
    ASSERT_TRUE(DoorFile_Write(1, {d, d}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes(QStringLiteral("Door01.d8e")),
              QByteArray("2\r\n3333.333,.001,-16000.07,123456.7,\"SD\",\"2\",\"\"\r\n"
                         "3333.333,.001,-16000.07,123456.7,\"SD\",\"2\",\"\"\r\n"));
    // 10000/3 comes back as 3333.333f, which is a different Single from the one written. The
    // expected record is therefore built from the text.
    const DoorRec stored{3333.333f, 1.0e-3f, -16000.07f, 123456.7f, "SD", "2", ""};
    const std::vector<DoorRec> back = DoorFile_Read(1);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], stored);
    EXPECT_EQ(back[1], stored);
}

TEST_F(DoorFileTest, AFloorWithoutOpeningsIsTheSingleLineZero)
{
    ASSERT_TRUE(DoorFile_Write(2, {}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(jobBytes(QStringLiteral("Door02.d8e")), QByteArray("0\r\n"));
    EXPECT_TRUE(DoorFile_Read(2).empty());
    EXPECT_TRUE(DoorFile_Read(7).empty()) << "a missing file is a floor without openings";
}

TEST_F(DoorFileTest, ADamagedFileOpensWhatCanBeRead)
{
    const QString a = QStringLiteral("1000,2000,1500,2500,\"AW\",\"1\",\"W1\"");
    const QString b = QStringLiteral("3000,4000,3500,4500,\"SD\",\"2\",\"W2\"");
    // The count line and the lines present must agree for a rewrite to be allowed. A count of 9
    // over two lines gives both openings and No; a count of 1 gives the first opening and No,
    // since the second would be lost on writing.
    struct Case {
        const char* label;
        QStringList lines;
        // The most openings the reading may take. With 1, a sound file of two gives one opening
        // and the answer No.
        int limit;
        std::vector<QString> kigo;   // symbols of the openings read
        MayRewrite rewrite;          // the reading's answer: Yes only for a file read whole
    } cases[] = {
        {"as written", {"2", a, b}, 500, {"AW", "SD"}, MayRewrite::Yes},
        {"as written, blank lines after it", {"2", a, b, "", ""}, 500, {"AW", "SD"}, MayRewrite::Yes},
        {"count above the lines present", {"9", a, b}, 500, {"AW", "SD"}, MayRewrite::No},
        {"count below the lines present", {"1", a, b}, 500, {"AW"}, MayRewrite::No},
        {"more than the floor holds", {"2", a, b}, 1, {"AW"}, MayRewrite::No},
        // a text where a number belongs reads as 0, as in every job file
        {"a number that is text", {"2", "1000,x,1500,2500,\"AW\",\"1\",\"W1\"", b}, 500, {"AW", "SD"},
         MayRewrite::Yes},
        {"a number too large for its field", {"2", "1000,1e99,1500,2500,\"AW\",\"1\",\"W1\"", b}, 500, {"AW", "SD"},
         MayRewrite::No},
        {"the last line cut short", {"2", a, "3000,4000,35"}, 500, {"AW", ""}, MayRewrite::No},
        {"count that is text", {"two", a, b}, 500, {}, MayRewrite::No},
        {"empty", {}, 500, {}, MayRewrite::Yes},
        {"blank lines alone", {"", ""}, 500, {}, MayRewrite::Yes},
    };
    for (const Case& c : cases) {
        writeLines(QStringLiteral("Door01.d8e"), c.lines);
        std::vector<DoorRec> doors;
        // Read once without a report, which is optional, and again below with one.
        EXPECT_NO_THROW(doors = DoorFile_Read(1, c.limit)) << c.label;
        ASSERT_EQ(doors.size(), c.kigo.size()) << c.label;
        ReadReport report;
        DoorFile_Read(1, c.limit, &report);
        EXPECT_EQ(report.mayRewrite(), c.rewrite) << c.label;
        // An empty file is still a found one; that differs from a missing file, although both give
        // no openings.
        EXPECT_EQ(report.found, true) << c.label;
        for (size_t i = 0; i < doors.size(); ++i)
            EXPECT_EQ(doors[i].Kigo, c.kigo[i]) << c.label << " " << i;
    }
    // the value after a damaged one is still read in its place
    writeLines(QStringLiteral("Door01.d8e"), {"1", "1000,x,1500,2500,\"AW\",\"1\",\"W1\""});
    const std::vector<DoorRec> one = DoorFile_Read(1);
    ASSERT_EQ(one.size(), 1u);
    // The text x stands in the second field, WallY. The third field must still land in KigoX, so
    // 1500 shows that nothing moved up by one.
    EXPECT_EQ(one[0].KigoX, 1500);
    EXPECT_EQ(one[0].WallName, QStringLiteral("W1"));
}

TEST_F(DoorFileTest, TheArrayReaderTakesWhatTheArraysHold)
{
    writeBytes(QStringLiteral("Door02.d8e"), readAll(stored()));
    DoorArrays a;
    // Room for three openings while the file holds five. The reader must stop at the arrays' size
    // and give that as the count.
    a.ReDim(3);
    int16_t count = -1;
    // A value no floor has, so that the check below proves Door_Read itself sets the floor number,
    // as two digits.
    jobContext().FloorNo = QStringLiteral("xx");
    Door_Read(2, count, a);
    EXPECT_EQ(jobContext().FloorNo, QStringLiteral("02"));
    ASSERT_EQ(count, 3);
    // The arrays count from 1: index 1 here is the opening that DoorFile_Read gives as doors[0].
    EXPECT_EQ(a.KigoX(1), 9200);
    EXPECT_EQ(a.Symbol(2), QStringLiteral("SD"));
    EXPECT_EQ(a.Number(2), QStringLiteral("12A"));
    EXPECT_EQ(a.Type(2), QStringLiteral("耐震壁"));
    EXPECT_EQ(a.WallY(3), 0.5f);

    DoorArrays none;
    Door_Read(2, count, none);
    // The count still holds 3 from the reading before, so 0 shows that it is set even when nothing
    // is taken.
    EXPECT_EQ(count, 0) << "arrays never dimensioned take nothing";
}

} // namespace
} // namespace qrt95
