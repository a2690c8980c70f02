// CadPick as Frameqs starts it, in a process of its own, reading a "Jw_win" block that another
// process holds on the X11 clipboard (the selection target of that plain name, as a Windows
// drafting program under a compatibility layer offers it). Runs where FRAMEQS_X11_DISPLAY names
// an X server (e.g. a virtual screen); skipped elsewhere.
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

// Runs CadPick in the folder and returns its exit code.
int runCadPick(const QString& folder)
{
    QProcess p;
    p.setProcessEnvironment(x11());
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(CADPICK_PROGRAM), {});
    if (!p.waitForFinished(30000)) {
        p.kill();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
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
