#pragma once
// The program as it starts: the start window on a fresh drive root with every work-step window
// registered, a fixed 1366 × 768 screen and clock, and the program end counted instead of ending.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include <vector>

#include "calc/calc_windows_register.h"
#include "lists/beam/frm_bem_list.h"
#include "lists/column/frm_clm_list.h"
#include "lists/door/frm_door_list.h"
#include "lists/slab/frm_slb_list.h"
#include "lists/stair/frm_kdn_list.h"
#include "lists/wall/frm_wall_list.h"
#include "plan/column/frm_clm.h"
#include "plan/door/frm_door.h"
#include "plan/beam/frm_beam.h"
#include "plan/grid/frm_kjs.h"
#include "platform/core/vbpath.h"
#include "shared/model/grid/grid_records.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/plan_view_state.h"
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

inline void press(QWidget* w) { testsupport::click(w, QPoint(4, 4)); }
// A menu item chosen from its menu.
inline void press(vbui::MenuItem* m) { m->click(); }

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

    // The list windows of steps 13 to 17, as main() registers them; a road that leaves them out
    // meets the message of a step without a window after the column list.
    static void registerSectionLists()
    {
        lists::FrmBEMlist::registerWindow();
        lists::FrmSLBList::registerWindow();
        lists::FrmWAllList::registerWindow();
        lists::FrmKDNList::registerWindow();
        lists::FrmDoorList::registerWindow();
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
    // Start window: a new job in the first free row, named and dated, then the settings step.
    void newJob(const QString& jobName)
    {
        vbui::Forms::show(start::QRT95StartFrm::kName);
        auto* f = shown<start::QRT95StartFrm>(start::QRT95StartFrm::kName);
        ASSERT_NE(f, nullptr);
        testsupport::clickCell(*f->GridKojiList, 1, 1);
        press(f->KojiOkCom);
        ASSERT_TRUE(f->WorkFrame->isVisibleTo(f->QRT95StartPic1));
        f->KojiMeiText->SetFocus();
        testsupport::typeText(f->KojiMeiText, jobName + QLatin1Char('\r'));
        testsupport::typeText(f->SekiDayText, QStringLiteral("2026_12_17\r"));
        ASSERT_EQ(qrt95::runState().BoardWork, 1) << qPrintable(boxes());
        EXPECT_EQ(f->FuncCom(1).Caption(), QStringLiteral("初期設定 実行"));
        press(&f->FuncCom(1));
    }

    // Settings window: the basements (up to 3) and storeys above ground, no penthouse, 4000 high
    // below ground and 3500 above, the first level step 300, and the finish that hands over to
    // the grid lines.
    void settings(const QString& jobName, int basements, int storeys)
    {
        auto* f = shown<syoki::SyokiSetFrm>(QStringLiteral("SyokiSetFrm"));
        ASSERT_NE(f, nullptr) << qPrintable(boxes());
        EXPECT_EQ(f->windowTitle(), QStringLiteral("zize初期設定 工事名(") + jobName + QLatin1Char(')'));
        // a basement or penthouse digit up to 3 is taken as typed; the storeys take Enter
        f->TikaCombo()->setFocus();
        testsupport::typeText(f->TikaCombo(), QString::number(basements));
        ASSERT_EQ(f->focused(), f->TijoCombo());
        testsupport::typeText(f->TijoCombo(), QString::number(storeys) + QLatin1Char('\r'));
        ASSERT_EQ(f->focused(), f->ToyaCombo());
        testsupport::typeText(f->ToyaCombo(), QStringLiteral("0"));
        const int floors = basements + storeys;
        ASSERT_EQ(f->KaiCount, floors);
        for (int i = 1; i <= floors; ++i) {
            ASSERT_EQ(f->focused(), f->KaiText[size_t(i)]) << i;
            testsupport::typeText(f->KaiText[size_t(i)],
                                  (i <= basements ? QStringLiteral("4000") : QStringLiteral("3500")) + QLatin1Char('\r'));
        }
        // foundation level steps: the first one entered, the others left as they come
        for (int k = 1; k <= 5 && f->focused() != f->SyokiEndCom; ++k) {
            ASSERT_EQ(f->focused(), f->ClGlText[size_t(k)]) << k;
            testsupport::typeText(f->ClGlText[size_t(k)], (k == 1 ? QStringLiteral("300") : QString()) + QLatin1Char('\r'));
        }
        ASSERT_EQ(f->focused(), f->SyokiEndCom);
        testsupport::dialogs().answer(vbui::vbYes);
        press(f->SyokiEndCom);
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 1) << qPrintable(boxes());
    }

    // Grid-line window: horizontal lines at ys and vertical ones at xs, from 5000 to the far
    // ends given, saved when the window ends.
    void grid(const std::vector<double>& xs, const std::vector<double>& ys, double xEnd, double yEnd)
    {
        auto* w = shown<plan::frmKJS>(plan::frmKJS::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        auto at = [w](double x, double y) { testsupport::clickAt(*w->Picture1, x, y); };
        press(&w->sen1(1));
        for (double y : ys) {
            at(5000, y);
            at(xEnd, y);
        }
        press(&w->sen1(2));
        for (double x : xs) {
            at(x, 5000);
            at(x, yEnd);
        }
        testsupport::dialogs().answer(vbui::vbOK);   // the layout is fixed from now on
        press(w->KJSend);
        EXPECT_EQ(qrt95::GridLines_Read(qrt95::JobFilePath(QStringLiteral("LINE.d8e"))).size(), xs.size() + ys.size());
    }

    // The job opened again from the list of the start window with the progress given, as the
    // steps not walked on this road would have left it; the board then offers the step after it.
    start::QRT95StartFrm* reopenAfter(int16_t progress)
    {
        qrt95::JobContext& c = qrt95::jobContext();
        c.SinkouStep = progress;
        qrt95::Tytle_Write(c.KojiMei, c.SekiDay, c.SinkouStep, qrt95::planView().ZuScale);
        auto* f = shown<start::QRT95StartFrm>(start::QRT95StartFrm::kName);
        if (!f)
            return nullptr;
        press(&f->FuncCom(0));   // ファイル操作: the job list
        testsupport::clickCell(*f->GridKojiList, 1, 1);
        press(f->KojiOkCom);
        f->SekiDayText->SetFocus();
        testsupport::typeText(f->SekiDayText, QStringLiteral("\r"));
        return f;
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
