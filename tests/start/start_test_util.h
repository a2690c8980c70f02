#pragma once
// Helpers of the start tests: a fresh drive root with C: and a data folder,
// job folders written as the program writes them.
#include "shared/model/state/run_state.h"

#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace starttest {

inline const QString kData = QStringLiteral("\\VUZodeデータ");

// A temporary drive root with drive C: and the program folder, module state reset.
class DriveRoot {
public:
    DriveRoot()
    {
        vb::CreateDrive(QLatin1Char('C'));
        vb::MkDir(QStringLiteral("C:\\ZURodiDoderuz"));
        qrt95::resetRunState();
        qrt95::calcErrors().clear();
        qrt95::resetJobContext();
        qrt95::resetPlanView();
        qrt95::jobContext().DataFolder = kData;
    }
    // Leaves no job open behind for the tests that follow.
    ~DriveRoot()
    {
        qrt95::resetRunState();
        qrt95::calcErrors().clear();
        qrt95::resetJobContext();
        qrt95::resetPlanView();
    }
    QString path() const { return vb::driveRoot(); }
    // Native path of a Windows path.
    static QString local(const QString& win) { return vb::mapPath(win); }
};

inline void writeTitle(const QString& folderWin, const QString& name, const QString& date, int16_t step = 0,
                       float scale = 0)
{
    if (!vb::DirExists(folderWin))
        vb::MkDir(folderWin);
    vb::OutputFile f(folderWin + QStringLiteral("\\tytle.d8e"));
    f.write({vb::Field(name), vb::Field(date), vb::Field(step), vb::Field(scale)});
    f.close();
}

// Job folder "d8e_nnn_name" in C:\VUZodeデータ with its title file.
inline QString makeJob(int n, const QString& name, const QString& date = QStringLiteral("2026_12_16"),
                       int16_t step = 0)
{
    if (!vb::DirExists(QStringLiteral("C:") + kData))
        vb::MkDir(QStringLiteral("C:") + kData);
    const QString folder = QStringLiteral("C:") + kData + QStringLiteral("\\d8e_")
        + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) + QLatin1Char('_') + name;
    writeTitle(folder, name, date, step);
    return folder;
}

inline void writeRaw(const QString& win, const QByteArray& bytes)
{
    QFile f(vb::mapPath(win));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QByteArray readRaw(const QString& win)
{
    QFile f(vb::mapPath(win));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline QStringList folderNames(const QString& win)
{
    return QDir(vb::mapPath(win)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace starttest
