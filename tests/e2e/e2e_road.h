#pragma once
// The program as it starts: the start window on a fresh drive root with every work-step window
// registered, a fixed 1366 × 768 screen and clock, and the program end counted instead of ending.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include "calc/calc_windows_register.h"
#include "lists/column/frm_clm_list.h"
#include "plan/column/frm_clm.h"
#include "plan/door/frm_door.h"
#include "plan/beam/frm_beam.h"
#include "plan/grid/frm_kjs.h"
#include "platform/core/vbpath.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/nav/calc_windows.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "sheets/frm_ifm_qrt_edit.h"
#include "start/start_form.h"
#include "start/start_jobs.h"
#include "start/syoki_set_frm.h"
#include "tally/frm_syukei_hyo.h"
#include "support/test_support.h"

namespace e2e {

class Road : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
        vbui::Screen::setDpiOverride(96);
        vb::CreateDrive(QLatin1Char('C'));
        qrt95::runState().CurrentDrive = QStringLiteral("C:");
        start::prepareFirstStart(QStringLiteral("C:"), QStringLiteral("/opt/frameqs/Frameqs"));
        qrt95::clearStepWindows();
        qrt95::clearCalcWindows();
        start::QRT95StartFrm::setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(9, 0, 0)); });
        start::QRT95StartFrm::setProgramEnd([this] { ++programEnds; });
        qrt95::setProgramEnd([this] { ++programEnds; });
        // as main() registers them
        start::QRT95StartFrm::registerForm();
        syoki::registerSyokiSetFrm();
        plan::frmKJS::registerWindow();
        plan::frmCLM::registerWindow();
        plan::frmDoor::registerWindow();
        plan::FrmBeam::registerWindow();
        lists::FrmCLMlist::registerWindow();
        calc::registerCalcWindows();
        sheets::registerSheetWindows();
        tally::frmSyukeiHyo::registerWindow();
    }
    void TearDown() override
    {
        vbui::Forms::reset();
        vbui::DoEvents();
        qrt95::clearStepWindows();
        qrt95::clearCalcWindows();
        qrt95::setProgramEnd(nullptr);
        start::QRT95StartFrm::setProgramEnd({});
        start::QRT95StartFrm::setClock({});
        vbui::Forms::registerFactory(start::QRT95StartFrm::kName,
                                     [] { return new vbui::Form(start::QRT95StartFrm::kName); });
        vbui::Screen::setDpiOverride(0);
        vbui::Screen::setPixelSizeOverride(QSize());
        testsupport::UiTest::TearDown();
    }

    // The window of a name when it is loaded and shown, made the active window.
    template <class W>
    static W* shown(const QString& name)
    {
        vbui::DoEvents();
        auto* w = dynamic_cast<W*>(vbui::Forms::find(name));
        if (!w || !w->isVisible())
            return nullptr;
        w->activateWindow();
        vbui::DoEvents();
        return w;
    }
    // Everything the message boxes said so far, for failure output.
    static QString boxes()
    {
        QStringList l;
        for (const auto& r : testsupport::dialogs().records())
            l << r.title + QStringLiteral(" / ") + r.text;
        return l.join(QLatin1Char('\n'));
    }

    int programEnds = 0;
};

} // namespace e2e
