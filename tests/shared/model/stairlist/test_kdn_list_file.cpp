#include "shared/model/jobfiles/stair_list_file.h"

#include "../test_job_fixture.h"

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

KdnListRec stair(const QString& name, const QString& t)
{
    KdnListRec r;
    r.KdnName = name;
    r.KdnSyaAT = t;
    r.KdnBaseCode = QStringLiteral("Sc50f0p1s0");
    r.KdnSyaTyoUpKei = QStringLiteral("10+13");
    r.KdnSyaTyoDnKan = QStringLiteral("200");
    return r;
}

} // namespace

// What the list writes reads back, and the file read is written again byte for byte.
TEST_F(JobFolderTest, KdnListRoundTripIsByteIdentical)
{
    const QByteArray bytes = "2\r\n"
                             "\"KD1\",\"150\",\"Sc50f0p1s0\",\"100\",\"2\",\"13\",\"10+13\",\"200\",\"13\",\"0\",\"0\",\"13\",\"200\"\r\n"
                             "\"K2\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    writeBytes("KDNlist.d8e", bytes);
    const KdnListRead r = KdnList_Read();
    ASSERT_TRUE(r.whole()) << r.message().toStdString();
    ASSERT_EQ(r.marks.size(), 2u);
    EXPECT_EQ(r.marks[0].KdnInaZumaKei, "10+13");
    EXPECT_EQ(r.marks[0].KdnSyaTyoUpKan, "0");
    EXPECT_EQ(r.marks[1].KdnName, "K2");
    ASSERT_TRUE(KdnList_Write(r.marks, r.kept).ok());
    EXPECT_EQ(readAll(jobDir() + "/KDNlist.d8e"), bytes);

    const std::vector<KdnListRec> marks{stair("KD1", "150"), stair("K3", "")};
    ASSERT_TRUE(KdnList_Write(marks, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok());
    EXPECT_EQ(KdnList_Read().marks, marks);
}

// A damaged or cut file opens with what could be read and says so.
TEST_F(JobFolderTest, KdnListDamagedFileKeepsWhatWasRead)
{
    // the file's bytes end within the mark
    writeBytes("KDNlist.d8e", "3\r\n\"KD1\",\"150\",\"Sc50f0p1s0\",\"100\",\"2\"");
    KdnListRead r = KdnList_Read();
    EXPECT_FALSE(r.whole());
    ASSERT_EQ(r.marks.size(), 1u);
    EXPECT_EQ(r.marks[0].KdnDanHon, "2");
    EXPECT_TRUE(r.marks[0].KdnDanKei.isEmpty());
    EXPECT_TRUE(r.message().contains("途中で切れています"));

    writeLines("KDNlist.d8e", {"abc", "\"KD1\",\"150\""});
    r = KdnList_Read();
    EXPECT_TRUE(r.countDamaged);
    EXPECT_TRUE(r.message().contains("階段数が読めません"));

    QFile::remove(jobDir() + "/KDNlist.d8e");
    r = KdnList_Read();
    EXPECT_FALSE(r.found);
    EXPECT_TRUE(r.whole());
}

// Nothing is written that would not read back, nor more stairs than the list holds; the file stays.
TEST_F(JobFolderTest, KdnListWriteRefusesWhatWouldNotReadBack)
{
    const std::vector<KdnListRec> good{stair("KD1", "150")};
    ASSERT_TRUE(KdnList_Write(good, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok());
    const QByteArray before = readAll(jobDir() + "/KDNlist.d8e");
    const KdnListWriteResult bad = KdnList_Write({stair("KD2", QStringLiteral("15\u00E9"))}, qrt95::ListKept<qrt95::KdnListRec>::afresh());
    EXPECT_EQ(bad.status, KdnListWriteStatus::Unreadable);
    EXPECT_EQ(bad.markName, "KD2");
    EXPECT_FALSE(bad.message().isEmpty());
    EXPECT_EQ(KdnList_Write(std::vector<KdnListRec>(kMaxKdnListMarks + 1, stair("K1", "1")), qrt95::ListKept<qrt95::KdnListRec>::afresh()).status,
              KdnListWriteStatus::TooMany);
    EXPECT_EQ(readAll(jobDir() + "/KDNlist.d8e"), before);
}

// A first stair whose name opens a quote that never closes, in a file whose bytes end inside the
// second stair's text: a save either leaves the file as it was or keeps every stair it read.
TEST_F(JobFolderTest, KdnListOpenNameThenCutFileLosesNoStairOnSave)
{
    const QByteArray bytes = "2\r\n\"K1,\"150\",\"Sc50f0p1s0\",\"100\",\"2\",\"13\",\"10\",\"200\",\"13\",\"10\",\"200\","
                             "\"13\",\"200\"\r\n\"K2\",\"150\",\"Sc5";
    writeBytes("KDNlist.d8e", bytes);
    const KdnListRead r = KdnList_Read();
    EXPECT_FALSE(r.whole());
    const KdnListWriteResult w = KdnList_Write(r.marks, r.kept);
    if (!w.ok()) {
        EXPECT_EQ(readAll(jobDir() + "/KDNlist.d8e"), bytes);
        return;
    }
    EXPECT_EQ(KdnList_Read().marks.size(), r.marks.size());
}
