// Frameqs: the program starts with the start window QRT95StartFrm, which
// finds the program and data folders, lists the jobs and hands over to the
// work-step windows registered in the step table.
#include "start/start_form.h"
#include "start/start_jobs.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/state_reset.h"
#include "shared/ui/nav/step_dispatch.h"
#include "start/syoki_set_frm.h"
#include "plan/grid/frm_kjs.h"
#include "plan/column/frm_clm.h"
#include "plan/wall/frm_wall.h"
#include "plan/area/frm_kyokai.h"
#include "plan/door/frm_door.h"
#include "plan/beam/frm_beam.h"
#include "plan/foundation/frm_kiso.h"
#include "plan/slab/frm_slab.h"
#include "earthwork/frm_dokoji.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "lists/beam/frm_bem_list.h"
#include "lists/slab/frm_slb_list.h"
#include "lists/wall/frm_wall_list.h"
#include "lists/column/frm_clm_list.h"
#include "lists/door/frm_door_list.h"
#include "lists/footing/frm_kiso_list.h"
#include "lists/strip/frm_cft_list.h"
#include "lists/stair/frm_kdn_list.h"
#include "lists/slit/slit_panels.h"
#include "calc/calc_windows_register.h"
#include "sheets/frm_ifm_qrt_edit.h"
#include "tally/frm_syukei_hyo.h"
#include "print/frm_insatu.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace {

// The drive the program runs from. On a fresh drive root its program folder
// "\ZURodiDoderuz\" is made here, with a "Frameqs.exe" marker that the
// start window's program-drive search finds.
const QString kProgramDrive = QStringLiteral("C:");

// Every work-step window registers itself here, once, before the start window opens:
//   qrt95::registerStepWindow(step, [] { vbui::Forms::show("SyokiSetFrm"); });
void registerWindows()
{
    start::QRT95StartFrm::registerForm();
    syoki::registerSyokiSetFrm();   // step 1, job settings
    plan::frmKJS::registerWindow(); // step 2, grid lines
    plan::frmCLM::registerWindow(); // step 3, columns
    plan::frmWALL::registerWindow();   // step 4, walls
    plan::frmKyokai::registerWindow();   // step 5, area boundaries
    plan::frmDoor::registerWindow();     // step 6, openings
    plan::FrmBeam::registerWindow();   // step 7, beams
    plan::frmKISO::registerWindow();   // step 8, foundations
    plan::FrmSlab::registerWindow();   // step 9, slabs
    earthwork::FrmDokoji::registerWindow();   // the earthwork window, the board's 土工事処理
    semiframe::frmJnVuvWall::registerWindow();   // the semi-frame walls, the board's 準躯体壁伏図
    lists::FrmKisoList::registerWindow();   // step 10, isolated footing list
    lists::FrmCFTlist::registerWindow();    // step 11, strip footing list
    lists::FrmCLMlist::registerWindow();   // step 12, column list
    lists::FrmBEMlist::registerWindow();   // step 13, beam list
    lists::FrmSLBList::registerWindow();   // step 14, slab list
    lists::FrmWAllList::registerWindow();   // step 15, wall list
    lists::FrmKDNList::registerWindow();   // step 16, stair list
    lists::FrmDoorList::registerWindow();  // step 17, openings list
    slit::registerSlitPanels();     // the wall window's slit sheet and slit tally
    calc::registerCalcWindows();    // steps 18 to 24: calculation start panel, column calculation
    sheets::registerSheetWindows(); // step 25: sheet chooser and sheet editor
    tally::frmSyukeiHyo::registerWindow();   // step 26, tally
    insatu::FrmINSATU::registerWindow();     // step 27, drawing print
}

} // namespace

int main(int argc, char** argv)
{
    vbui::RetryWindowSystemStart(argc, argv);
    vbui::StartUpWarmUp warmUp;
    vbui::Application app(argc, argv);
    warmUp.finish();
    const vbui::FontDatabaseWarmUp fontDatabase;
    vbui::StartUp();
    QApplication::setApplicationName(QStringLiteral("Frameqs"));
    QApplication::setQuitOnLastWindowClosed(false);

    qrt95::runState().CurrentDrive = kProgramDrive;
    start::prepareFirstStart(kProgramDrive, QCoreApplication::applicationFilePath());

    qrt95::installSharedHooks();
    registerWindows();
    vbui::Forms::show(start::QRT95StartFrm::kName);
    return app.exec();
}
