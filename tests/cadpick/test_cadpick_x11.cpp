// CadPick as Frameqs starts it, in a process of its own, reading a "Jw_win" block that another
// process holds on the X11 clipboard (the selection target of that plain name, as a Windows
// drafting program under a compatibility layer offers it), a slow one too. Runs where
// FRAMEQS_X11_DISPLAY names an X server (e.g. a virtual screen); skipped elsewhere.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "archive_bytes.h"

namespace {

QProcessEnvironment x11()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("FRAMEQS_X11_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

// Starts the clipboard owner with its arguments and waits until it holds the clipboard.
bool own(QProcess& owner, const QStringList& args)
{
    owner.setProcessEnvironment(x11());
    owner.start(QStringLiteral(CLIP_OWNER_PROGRAM), args);
    return owner.waitForStarted(10000) && owner.waitForReadyRead(10000) && owner.readLine().startsWith("ready");
}

void release(QProcess& owner)
{
    owner.closeWriteChannel();
    if (!owner.waitForFinished(10000))
        owner.kill();
}

// Runs CadPick in the folder and returns its exit code; its standard error into `err`.
int runCadPick(const QString& folder, QByteArray* err = nullptr)
{
    QProcess p;
    p.setProcessEnvironment(x11());
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(CADPICK_PROGRAM), {});
    if (!p.waitForFinished(120000)) {
        p.kill();
        return -1;
    }
    if (err)
        *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

// A block of one line from the reference point (1000, 500), group 0 at scale 50, in the folder.
QString lineBlock(const QTemporaryDir& dir)
{
    cadpicktest::Bytes b = cadpicktest::clipHead(1000, 500, 50);
    b.u16(1).newClass("CDataSen").sen(1000, 500, 2000, 500).u16(0).u16(0);
    const QString path = dir.filePath(QStringLiteral("line.bin"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(b.b);
    return path;
}

QByteArray handedOver(const QTemporaryDir& dir)
{
    QFile out(QDir(dir.path()).filePath(QStringLiteral("CADZFile.txt")));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray("(none)");
}

}  // namespace

TEST(CadPickX11, ABlockHeldByAnotherProcessIsHandedOver)
{
    if (qEnvironmentVariableIsEmpty("FRAMEQS_X11_DISPLAY"))
        GTEST_SKIP() << "no X server named in FRAMEQS_X11_DISPLAY";
    QTemporaryDir dir;
    cadpicktest::Bytes b = cadpicktest::clipHead(1000, 500, 50);
    b.u16(2).newClass("CDataSen").sen(1000, 500, 2000, 500).newClass("CDataEnko").enko(1000, 500, 10, 0, 0, 1, 1);
    b.u16(0).u16(0).u16(0);   // the two zero bytes a writer appends, and one more
    const QString blockFile = dir.filePath(QStringLiteral("block.bin"));
    QFile f(blockFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b.b);
    f.close();

    QProcess owner;
    ASSERT_TRUE(own(owner, {QStringLiteral("Jw_win"), blockFile}));
    EXPECT_EQ(runCadPick(dir.path()), 0);
    release(owner);
    QFile out(QDir(dir.path()).filePath(QStringLiteral("CADZFile.txt")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("2,0,0,0,50000,0,0\r\n3,0,0,500,0,360,0\r\n"));
    out.close();

    // Text only on the clipboard: the old file goes, no new one comes.
    QProcess textOwner;
    ASSERT_TRUE(own(textOwner, {QStringLiteral("-"), QStringLiteral("just text")}));
    EXPECT_EQ(runCadPick(dir.path()), 0);
    release(textOwner);
    EXPECT_FALSE(out.exists());
}

TEST(CadPickX11, ASlowOwnerIsWaitedForAndOneThatDoesNotAnswerIsToldApart)
{
    if (qEnvironmentVariableIsEmpty("FRAMEQS_X11_DISPLAY"))
        GTEST_SKIP() << "no X server named in FRAMEQS_X11_DISPLAY";
    QTemporaryDir dir;
    const QString block = lineBlock(dir);

    // A busy drafting program: its block comes after 6 s, past the toolkit's own wait.
    QProcess slow;
    ASSERT_TRUE(own(slow, {QStringLiteral("Jw_win"), block, QStringLiteral("6")}));
    EXPECT_EQ(runCadPick(dir.path()), 0);
    release(slow);
    EXPECT_EQ(handedOver(dir), QByteArray("2,0,0,0,50000,0,0\r\n"));

    // One that does not answer within CadPick's wait: told as such, and no file.
    QProcess stuck;
    ASSERT_TRUE(own(stuck, {QStringLiteral("Jw_win"), block, QStringLiteral("3600")}));
    QByteArray err;
    EXPECT_EQ(runCadPick(dir.path(), &err), 3);
    stuck.kill();
    stuck.waitForFinished(10000);
    EXPECT_TRUE(err.contains("did not hand the Jw_win block over within 60 s")) << err.constData();
    EXPECT_EQ(handedOver(dir), QByteArray("(none)"));
}
