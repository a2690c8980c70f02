#pragma once
// Helpers of the settings window tests: an application object, a job folder on a temporary drive.
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <QApplication>

#include "platform/core/cp932.h"
#include "platform/core/vbpath.h"
#include "platform/ui/form.h"
#include "platform/ui/system.h"
#include "shared/model/state/job_context.h"
#include "shared/model/jobfiles/job_settings.h"
#include "start/syoki_set_frm.h"
#include "support/test_support.h"

namespace syoki_test {

// A plain window under the start window's name, so that the settings window's exits can be seen
// without running the start window's own start-up.
inline void registerStandInStartWindow()
{
    vbui::Forms::registerFactory(QStringLiteral("QRT95StartFrm"),
                                 [] { return new vbui::Form(QStringLiteral("QRT95StartFrm")); });
}

// Shows the settings window and lets it become the active window, so that the focus moves
// between its controls as the user sees it.
inline syoki::SyokiSetFrm* openSettingsWindow()
{
    syoki::showSyokiSetFrm();
    syoki::SyokiSetFrm* f = syoki::syokiSetFrm(false);
    if (f) {
        f->activateWindow();
        vbui::DoEvents();
    }
    return f;
}

// A job folder D:\DATA\d8e_001_TEST\ under the test's drive root.
struct JobDir {
    QString rootPath = testsupport::driveRoot();
    JobDir()
    {
        QDir(rootPath).mkpath(QStringLiteral("D/DATA/d8e_001_TEST"));
        qrt95::resetJobContext();
        qrt95::resetJobSettings();
        auto& c = qrt95::jobContext();
        c.DriveInUse = QStringLiteral("D:");
        c.DataFolder = QStringLiteral("\\DATA");
        c.KojiNo = QStringLiteral("001");
        c.KojiMei = QStringLiteral("TEST");
        c.KojiFolder = QStringLiteral("\\DATA\\d8e_001_TEST\\");
    }
    QString local(const QString& name) const { return rootPath + QStringLiteral("/D/DATA/d8e_001_TEST/") + name; }
    bool exists(const QString& name) const { return QFile::exists(local(name)); }
    QByteArray bytes(const QString& name) const
    {
        QFile f(local(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString text(const QString& name) const { return vb::fromCp932(bytes(name)); }
    void put(const QString& name, const QString& text) const
    {
        QFile f(local(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(vb::toCp932(text));
    }
};

} // namespace syoki_test
