// The whole run of CadPick on the clipboard of this process: the hand-over file, its absence,
// a damaged block and a folder that cannot be written, each with its exit code.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "archive_bytes.h"
#include "cadpick/app/cadpick_run.h"
#include "platform/ui/system.h"
#include "support/want_texts.h"

using namespace cadpick;
using cadpicktest::Bytes;

namespace {

// Count 3, then two lines and a full circle. The first line brings its class by name; the second
// refers back to it with 0x8001, the class mark 0x8000 plus index 1. The elements lie at the
// reference point (1000, 500), so they come out relative to it.
QByteArray twoLinesAndAnArc()
{
    Bytes b = cadpicktest::clipHead(1000, 500, 50);
    b.u16(3).newClass("CDataSen").sen(1000, 500, 2000, 500).u16(0x8001).sen(1000, 500, 1000, 600);
    b.newClass("CDataEnko").enko(1000, 500, 10, 0, 0, 1, 1);
    b.u16(0).u16(0);
    return b.b;
}

// "(none)" tells a file that is not there from one that is there but empty.
QByteArray fileIn(const QTemporaryDir& dir)
{
    QFile f(QDir(dir.path()).filePath(want::kCadzFileName));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("(none)");
    return f.readAll();
}

// Leaves a file from an earlier run, with numbers no test expects, so that a leftover shows up in
// the comparison.
void oldFileIn(const QTemporaryDir& dir)
{
    QFile f(QDir(dir.path()).filePath(want::kCadzFileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2,9,9,0,9,9,0\r\n");
}

}  // namespace

TEST(CadPickRun, ABlockBecomesTheHandOverFileEveryRunAnew)
{
    QTemporaryDir dir;
    oldFileIn(dir);
    vbui::SetClipboardData(QStringLiteral("Jw_win"), twoLinesAndAnArc());
    // The clipboard is not emptied by a run, so the second must give the same file; added lines
    // would show that it was appended to.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(CadPick_Main(dir.path()), kExitDone);
        // Lengths are multiplied by the group's scale of 50: the line from 1000 to 2000 becomes 0
        // to 50000, the one 100 high 5000, and the radius 10 becomes 500.
        EXPECT_EQ(fileIn(dir), QByteArray("2,0,0,0,50000,0,0\r\n2,0,0,0,0,5000,0\r\n3,0,0,500,0,360,0\r\n")) << run;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{want::kCadzFileName})
            << "no temporary file stays";
    }
}

TEST(CadPickRun, NoBlockLeavesNoFile)
{
    QTemporaryDir dir;
    oldFileIn(dir);
    vbui::SetClipboardText(QStringLiteral("text only"));
    EXPECT_EQ(CadPick_Main(dir.path()), kExitDone);
    EXPECT_EQ(fileIn(dir), QByteArray("(none)"));

    // A block of texts only hands nothing over either, nor does one of no bytes.
    Bytes b = cadpicktest::clipHead(0, 0);
    b.u16(1).newClass("CDataMoji").moji("A").u16(0);
    for (const QByteArray& block : {b.b, QByteArray()}) {
        vbui::SetClipboardData(QStringLiteral("Jw_win"), block);
        EXPECT_EQ(CadPick_Main(dir.path()), kExitDone) << block.size();
        EXPECT_EQ(fileIn(dir), QByteArray("(none)"));
    }
}

TEST(CadPickRun, ADamagedBlockHandsOverWhatWasReadAndSaysSo)
{
    QTemporaryDir dir;
    const QByteArray whole = twoLinesAndAnArc();
    // These 225 bytes hold the first line whole but break off before the second is complete.
    vbui::SetClipboardData(QStringLiteral("Jw_win"), whole.left(144 + 2 + 10 + 47 + 2 + 20));
    EXPECT_EQ(CadPick_Main(dir.path()), kExitPartly);
    EXPECT_EQ(fileIn(dir), QByteArray("2,0,0,0,50000,0,0\r\n"));

    // 100 bytes end before any element. The file from the step above must go, and the exit code
    // still tells of the damage.
    vbui::SetClipboardData(QStringLiteral("Jw_win"), whole.left(100));
    EXPECT_EQ(CadPick_Main(dir.path()), kExitPartly);
    EXPECT_EQ(fileIn(dir), QByteArray("(none)"));
}

TEST(CadPickRun, AFolderThatCannotBeWrittenLeavesNoFileAndFails)
{
    QTemporaryDir dir;
    vbui::SetClipboardData(QStringLiteral("Jw_win"), twoLinesAndAnArc());
    // The folder is never made, and the run must not make it either.
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("gone"));
    EXPECT_EQ(CadPick_Main(missing), kExitNotWritten);
    EXPECT_FALSE(QDir(missing).exists());
}
