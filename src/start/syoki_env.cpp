#include "start/syoki_env.h"

#include "start/step_dispatch.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "shared/job_context.h"
#include "shared/job_settings.h"
#include "shared/plan_view_state.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace syoki {

qrt95::JobSettings& S() { return qrt95::jobSettings(); }
qrt95::JobContext& Ctx() { return qrt95::jobContext(); }

QString& CalcTextRef()
{
    static QString t;
    return t;
}

QString& CalcValTextRef()
{
    static QString t;
    return t;
}

void ReadSettings() { qrt95::VuvSyoki_Open(); }

void WriteTitle()
{
    auto& c = Ctx();
    vb::OutputFile f(c.DriveInUse + c.KojiFolder + QStringLiteral("tytle.d8e"));
    f.write({c.KojiMei, c.SekiDay, c.SinkouStep, qrt95::planView().ZuScale});
    f.close();
}

std::function<bool(const QString&, const QString&)>& DialogHook()
{
    static std::function<bool(const QString&, const QString&)> h;
    return h;
}

bool AskSuspend()
{
    if (DialogHook())
        return DialogHook()(QStringLiteral("中断します。"), QStringLiteral("中断します。次にこのファイルを選ぶと、ここから再開します。"));
    return QMessageBox::question(nullptr, QStringLiteral("中断します。"),
                                 QStringLiteral("中断します。次にこのファイルを選ぶと、ここから再開します。"),
                                 QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

void InfoBox(const QString& text, const QString& title)
{
    if (DialogHook()) {
        DialogHook()(title, text);
        return;
    }
    QMessageBox::information(nullptr, title, text);
}

bool YesNoWarning(const QString& text, const QString& title)
{
    if (DialogHook())
        return DialogHook()(title, text);
    return QMessageBox::warning(nullptr, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void ErrorBox(const QString& text, const QString& title)
{
    if (DialogHook()) {
        DialogHook()(title, text);
        return;
    }
    QMessageBox::critical(nullptr, title, text);
}

void FitScreen(QWidget* w, double& k, double& width, double& height, double& tpp)
{
    QScreen* scr = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const double dpi = scr ? scr->logicalDotsPerInchY() : 96.0;
    tpp = 1440.0 / (dpi > 0 ? dpi : 96.0);
    const double screenH = (scr ? scr->geometry().height() : 768) * tpp;
    height = 0.95 * screenH;
    width = screenH * 1024.0 / 768.0 * 0.93;
    k = width / 1000.0;
}

void KillJobFile(const QString& name)
{
    const QString p = Ctx().DriveInUse + Ctx().KojiFolder + name;
    try {
        if (vb::FileExists(p))
            vb::Kill(p);
    } catch (const vb::Error&) {
    }
}

bool JobFileExists(const QString& name)
{
    return vb::FileExists(Ctx().DriveInUse + Ctx().KojiFolder + name);
}

void ShowStartWindow() {}

bool OpenStep(int step) { return start::openStepWindow(step); }

} // namespace syoki
