// Temporary files that a cut-off rewrite or copy leaves in the data folder.
#include "start_test_util.h"

#include "start/start_jobs.h"
#include "shared/model/state/run_state.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

using namespace starttest;

namespace {

const QString kBase = QStringLiteral("C:\\VUZodeデータ");

// A leftover with an old modification time (a crash long before this start).
void writeOldLeftover(const QString& win)
{
    writeRaw(win, "partial");
    QFile f(vb::mapPath(win));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC), QFileDevice::FileModificationTime));
}

TEST(StartScan, LeftoverTemporaryFilesAreRemovedAndNeverCopied)
{
    DriveRoot root;
    const QString job = makeJob(1, QStringLiteral("一"));
    writeRaw(job + QStringLiteral("\\LINE.d8e"), "1,2\r\n");
    writeOldLeftover(job + QStringLiteral("\\~frameqs-tmp-a1B2c3.tmp"));
    writeOldLeftover(kBase + QStringLiteral("\\~frameqs-tmp-d4E5f6.tmp"));
    const auto r = start::SijiDrvVuvFile_Open(QStringLiteral("C:"));
    EXPECT_TRUE(r.ok) << r.strayFile.toStdString();   // no stray file either
    EXPECT_EQ(qrt95::runState().KojiMeiList[1], QStringLiteral("一"));
    EXPECT_EQ(QDir(vb::mapPath(job)).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("LINE.d8e"), QStringLiteral("tytle.d8e")}));
    EXPECT_FALSE(QFile::exists(vb::mapPath(kBase) + QStringLiteral("/~frameqs-tmp-d4E5f6.tmp")));

    // one from a write still under way stays, and a job copy leaves it behind
    writeRaw(job + QStringLiteral("\\~frameqs-tmp-g7H8i9.tmp"), "partial");
    const QString copy = kBase + QStringLiteral("\\d8e_002_一");
    ASSERT_TRUE(start::copyJobFolder(job, copy).ok);
    EXPECT_EQ(QDir(vb::mapPath(copy)).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("LINE.d8e"), QStringLiteral("tytle.d8e")}));
    EXPECT_TRUE(QFile::exists(vb::mapPath(job) + QStringLiteral("/~frameqs-tmp-g7H8i9.tmp")));
}

} // namespace
