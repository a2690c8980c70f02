#pragma once
// The program set up as the calculation chain runs it: a 1366×768 screen at 96 dpi, the program's
// folder C:\ZURodiDoderuz, the start window and the calculation windows registered afresh.
#include "calc/calc_windows_register.h"
#include "platform/core/vbpath.h"
#include "platform/ui/screen.h"
#include "platform/ui/form.h"
#include "platform/ui/system.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/nav/calc_windows.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"

#include <QSize>

namespace testsupport {

// Before the job is opened.
inline void useChainScreen()
{
    vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
    vbui::Screen::setDpiOverride(96);
}

// After the job is opened.
inline void openCalcChain()
{
    vb::CreateDrive(QLatin1Char('C'));
    vb::MkDir(QStringLiteral("C:\\ZURodiDoderuz"));
    qrt95::runState().PrgDrive = QStringLiteral("C:");
    qrt95::runState().PrgWorkFolder = QStringLiteral("C:\\ZURodiDoderuz\\");
    qrt95::clearStepWindows();
    qrt95::clearCalcWindows();
    calc::registerCalcWindows();
    vbui::Forms::registerFactory(qrt95::kStartWindowName, [] { return new vbui::Form(qrt95::kStartWindowName); });
}

// The windows closed and unregistered, the screen's dpi back.
inline void closeCalcChain()
{
    vbui::Forms::reset();
    qrt95::clearStepWindows();
    qrt95::clearCalcWindows();
    vbui::Screen::setDpiOverride(0);
}

} // namespace testsupport
