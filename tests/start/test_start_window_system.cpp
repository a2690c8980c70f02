// The program started where its screen cannot be reached: it tries again a few times and then
// says what failed and ends with 1, rather than abort before any window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

TEST(StartWithoutScreen, SaysWhatFailedAndEndsWithOneAfterItsTries)
{
    // a display number no X server of this machine serves
    int display = 987;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)))
        ++display;
    QTemporaryDir drives;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("FRAMEQS_DRIVES"), drives.path());
    env.remove(QStringLiteral("FRAMEQS_WINDOW_SYSTEM_TRIES"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(FRAMEQS_PROGRAM), {});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("に接続できないため、起動できませんでした。"))) << err.toStdString();
    // each try is the platform library's own attempt, which names the display it could not reach
    EXPECT_EQ(err.count(QStringLiteral("could not connect to display")), 10) << err.toStdString();
    EXPECT_TRUE(QDir(drives.path()).isEmpty());   // nothing made before the screen was there
}
