// The wall window's floors: entering a floor, the floor moves with their saves, the low-wall
// check of the top level, the hand-over to the next work step, suspending the job, the grid-line
// edit, the previous-floor copy, delete-all and the menu enabling.
#include "plan/wall/frm_wall.h"

#include "plan/wall/model/wall_attr.h"
#include "plan/wall/model/wall_pieces.h"
#include "plan/wall/wall_slit_cmd.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/outline_state.h"
#include "shared/model/state/plan_view_box.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/job_ask.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/ui/nav/step_resume.h"

#include <algorithm>

namespace plan {

using qrt95::planView;
using qrt95::setShown;

namespace {

const QString kMenuError = QStringLiteral("メニュー指示エラー");
const QString kSaveError = QStringLiteral("壁データ保存エラー");

int topLevel() { return qrt95::jobSettings().KaiSu + 1; }

QString twoDigits(int floor) { return QStringLiteral("%1").arg(floor, 2, 10, QLatin1Char('0')); }

} // namespace

// ------------------------------------------------------------------ menus

void frmWALL::WallMenus_Disable()
{
    for (vbui::MenuItem* m : {File1, ClmKanKabe, SakuzuWall, MnuKabeSakujyo, Mnu2Enko, MnuWallCopy, MnuWallSunpo,
                              MnuWallZokusei})
        m->setEnabled(false);
    // The slit step goes from floor to floor.
    const bool floors = Command_Name() == kCmdTaisinSlit;
    mnuToJyokai->setEnabled(floors);
    mnuToKakai->setEnabled(floors);
}

void frmWALL::WallMenus_Enable()
{
    File1->setEnabled(true);
    WallKJShenko->setEnabled(true);
    ClmKanKabe->setEnabled(clmSu() > 0);
    SakuzuWall->setEnabled(true);
    const bool any = wallSu() > 0;
    for (vbui::MenuItem* m : {MnuKabeSakujyo, Mnu2Enko, MnuWallCopy, MnuWallSunpo, MnuWallZokusei})
        m->setEnabled(any);
    mnuToJyokai->setEnabled(true);
    mnuToKakai->setEnabled(true);
}

// ------------------------------------------------------------------ entering a floor

void frmWALL::Form_Activate() { loadFloor(); }

void frmWALL::loadFloor()
{
    qrt95::outlineState().HanClmFlag = 0;
    ComHCLM->setCaption(QStringLiteral("半柱無効"));
    Floor.walls.clear();
    Kari.clear();
    Jw.clear();
    Slits.clear();
    SlitKinds.clear();
    if (NowKai == 0)
        NowKai = 1;
    int resumed = 0;
    if (qrt95::takeResume(resumed) && resumed > 0)
        NowKai = int16_t(resumed);
    // A floor outside the job (a settings file changed since) opens the nearest one.
    NowKai = int16_t(std::clamp<int>(NowKai, 1, topLevel()));

    WallMidasiLAbel->setCaption(qrt95::KaiName_At(NowKai) + QStringLiteral("階 壁伏図 "));
    CMDdspLabel->setWidth(0);
    Heading_Place();

    qrt95::PlanViewState& v = planView();
    if (!(v.ZuScale > 0))
        v.ZuScale = 150;
    ZuScaleSave = v.ZuScale;
    v.PanX = v.PanY = 0;
    qrt95::FormServicesState& st = qrt95::formState();
    st.CalcText.clear();
    st.CalcMaeText.clear();
    st.KeyText.clear();
    st.KeyMaeText.clear();
    Picture1->Cls();
    if (v.ViewRitu == 0)
        qrt95::PlanView_Base(v);
    v.PickWinNo = 0;

    {
        qrt95::PlanBusy busy(*this);
        Floor.columns = WallColumns::read(NowKai);
        Sita = NowKai > 1 ? WallColumns::read(NowKai - 1) : WallColumns();
        Floor.walls = qrt95::WallFile_Read(NowKai);
        Slits = qrt95::Slit_Read(NowKai);
        SlitKinds = qrt95::SlitKakuKai_Read(NowKai);
        Undo_Backup();
        WallMenus_Enable();
        Plan_Redraw();
    }
    if (vb::Val(MaeFloorNo) > 0 && MaeWallSu > 0 && wallSu() == 0) {
        ComWallCopy->setCaption(qrt95::KaiName_At(int(vb::Val(MaeFloorNo))) + QStringLiteral("階壁コピー"));
        ComWallCopy_Place();
    }
    Return_Menu();

    mnuToJyokai->setCaption(NowKai >= topLevel() ? QStringLiteral("次処理へ") : QStringLiteral("上階へ"));
    mnuToKakai->setCaption(NowKai == 1 ? QStringLiteral("ﾒﾆｭｰ画面へ") : QStringLiteral("下階へ"));
    mnuToJyokai->setEnabled(true);
    mnuToKakai->setEnabled(true);
    if (SlitPanels)
        SlitPanels->SlitKsanPicture_Hide();
    Slit_Resume(false);
}

// ------------------------------------------------------------------ saving

bool frmWALL::Wall_Write()
{
    // Moved, mirrored and copied walls too are held as the file reads them back.
    for (qrt95::WallRec& w : Floor.walls)
        w = w.stored();
    if (qrt95::WallFile_Write(NowKai, Floor.walls))
        return true;
    vbui::MsgBox(QStringLiteral("壁データのファイル「") + qrt95::WallFileName(NowKai) +
                     QStringLiteral("」を保存できませんでした。前回保存した内容が残っています。"),
                 vbui::vbExclamation, kSaveError);
    return false;
}

bool frmWALL::Slit_Write()
{
    CopySlits.clear();
    for (const qrt95::SlitRec& s : Slits)
        CopySlits.push_back(qrt95::PlanPoint{s.SlitX, s.SlitY});
    if (qrt95::Slit_Write(NowKai, Slits, SlitKinds))
        return true;
    vbui::MsgBox(QStringLiteral("耐震スリットのファイルを保存できませんでした。前回保存した内容が残っています。"),
                 vbui::vbExclamation, kSaveError);
    return false;
}

bool frmWALL::saveFloor()
{
    qrt95::PlanBusy busy(*this);
    const bool walls = Wall_Write();
    const bool slits = Slit_Write();
    return walls && slits;
}

// ------------------------------------------------------------------ floor moves

bool frmWALL::leaveFloor(int newFloor)
{
    if (!saveFloor())
        return false;
    MaeFloorNo = twoDigits(NowKai);
    MaeWallSu = int16_t(wallSu());
    WallMidasiLAbel->setCaption(QStringLiteral(" "));
    Picture1->Cls();
    NowKai = int16_t(newFloor);
    loadFloor();
    return true;
}

bool frmWALL::topLevelReady()
{
    const int k = WallsTop_FirstWithoutHeight(Floor.walls);
    if (k == 0)
        return true;
    const qrt95::WallRec& wr = Floor.wall(k);
    for (const qrt95::LineArc& e : {wr.L1, wr.L2})
        qrt95::Shape_Draw(qrt95::Element_Kind(e.R), e.x1, e.y1, e.R, e.x2, e.y2, kWallRed, 0);
    float mx = 0, my = 0;
    if (wr.Sin.R > 0) {
        qrt95::Element_MidPoint(wr.Sin.x1, wr.Sin.y1, wr.Sin.R, wr.Sin.x2, wr.Sin.y2, mx, my);
    } else {
        mx = (wr.Sin.x1 + wr.Sin.x2) / 2;
        my = (wr.Sin.y1 + wr.Sin.y2) / 2;
    }
    qrt95::Rubber_Draw(3, mx, my, 2000, 0, 360, kWallRed, 0);
    vbui::MsgBox(QStringLiteral("最上階の壁は全部 腰壁です。「属性入力」で 腰壁高さ を入力して下さい。"), vbui::vbOKOnly,
                 kMenuError);
    qrt95::Rubber_Draw(3, mx, my, 2000, 0, 360, kWallRed, 0);
    Wall_Draw(wr, kWallCyan);
    Menu_Command(kCmdWallZokusei);
    return false;
}

void frmWALL::mnuToJyokai_Click()
{
    if (Busy())
        return;
    if (ComWallCopy->isVisible())
        setShown(*ComWallCopy, false);
    if (NowKai < topLevel()) {
        Return_Menu();
        leaveFloor(NowKai + 1);
        return;
    }
    if (!topLevelReady() || !saveFloor())
        return;
    qrt95::JobContext& c = qrt95::jobContext();
    if (c.EntryWork == 0) {
        c.SinkouStep = qrt95::stepProgress(kStep);
        qrt95::titleFile_Rewrite(kCaption, planView().ZuScale);
        if (!qrt95::handOverToStep(qrt95::firstPassNext(kStep), this))
            qrt95::returnToStartWindow(this);
        return;
    }
    if (c.EntryWork == kStep && qrt95::progressReached(c.SinkouStep, qrt95::WorkStep::OpeningPlan)) {
        qrt95::titleFile_Rewrite(kCaption, planView().ZuScale);
        if (!qrt95::handOverToStep(qrt95::WorkStep::OpeningPlan, this))
            qrt95::returnToStartWindow(this);
        return;
    }
    qrt95::returnToStartWindow(this);
}

void frmWALL::mnuToKakai_Click()
{
    if (Busy())
        return;
    if (ComWallCopy->isVisible())
        setShown(*ComWallCopy, false);
    if (SlitPanels)
        SlitPanels->SlitSyukeiPicture_Hide();
    if (NowKai >= 2) {
        // The slit step stays on the floor below.
        const bool kept = Command_Name() == kCmdTaisinSlit;
        Return_Menu();
        if (leaveFloor(NowKai - 1) && kept && Command_Name() != kCmdTaisinSlit)
            Slit_Resume(true);
        return;
    }
    if (!saveFloor())
        return;
    qrt95::returnToStartWindow(this);
}

// ------------------------------------------------------------------ suspend, grid-line edit, scale

void frmWALL::mnuFileStop_Click() { qrt95::suspendPlanWindow(*this, kStep, NowKai); }

void frmWALL::WallKJShenko_Click()
{
    if (Busy())
        return;
    {
        qrt95::PlanBusy busy(*this);
        if (!Wall_Write())
            return;
    }
    qrt95::handOverToGridEdit(*this, kStep, NowKai);
}

void frmWALL::settey_Click()
{
    if (Busy())
        return;
    qrt95::Marks_Erase();
    Command_Start(kCmdWallScale);
    setShown(*ComHelpBotn, false);
    Calc_Open(30000, 0);
    WallMenus_Disable();
    qrt95::WariCom_Show();
}

// ------------------------------------------------------------------ previous-floor copy, delete-all

void frmWALL::ComWallCopy_Click()
{
    setShown(*ComWallCopy, false);
    if (ComWallCopy->Caption().contains(QStringLiteral("階スリットコピー"))) {
        Slit_Copy();
        return;
    }
    if (!ComWallCopy->Caption().contains(QStringLiteral("階壁コピー")))
        return;
    CMDdspLabel->setCaption(QStringLiteral("前階壁コピー"));
    const int from = int(vb::Val(MaeFloorNo));
    const QString n = qrt95::KaiName_At(from);
    Prompt_Show(n + QStringLiteral(" の壁データをコピーします。"));
    const int answer = vbui::MsgBox(n + QStringLiteral(" の壁データをコピーします。\r") +
                                        QStringLiteral("円弧壁を除き、柱ｻｲｽﾞの変化に伴う壁の変更を\r") +
                                        QStringLiteral("可能な限り行います。あとで確認して下さい。"),
                                    vbui::vbExclamation | vbui::vbOKCancel, QStringLiteral("前階壁データコピー"));
    if (answer != vbui::vbOK) {
        Return_Menu();
        return;
    }
    {
        qrt95::PlanBusy busy(*this);
        Undo_Backup();
        WallFloor_CopyFrom(Floor, from);
        Walls_Draw();
    }
    Return_Menu();
}

void frmWALL::MnuAllSakujyo_Click()
{
    if (Busy())
        return;
    setShown(*ComHelpBotn, false);
    CMDdspLabel->setCaption(QStringLiteral("全削除"));
    Prompt_Show(QStringLiteral(" 壁データ全削除。"));
    const int answer = vbui::MsgBox(QStringLiteral("作図した現階壁データをすべて削除します。"),
                                    vbui::vbExclamation | vbui::vbOKCancel, QStringLiteral("壁データ全削除"));
    KeepCmd.clear();
    if (answer == vbui::vbOK) {
        qrt95::PlanBusy busy(*this);
        Undo_Backup();
        Floor.walls.clear();
        // The kinds go with the slits, so that the tally keeps no total of them.
        Slits.clear();
        SlitKinds.clear();
    }
    Return_Menu();
}

// ------------------------------------------------------------------ command menus

void frmWALL::Menu_Command(const QString& cmdName, bool hidesCopyButton)
{
    if (Busy())
        return;
    if (hidesCopyButton && ComWallCopy->isVisible())
        setShown(*ComWallCopy, false);
    if (Command_Find(cmdName))
        Command_Start(cmdName);
}

void frmWALL::commandEnded()
{
    for (vbui::Control* c : {static_cast<vbui::Control*>(KariEndCom), static_cast<vbui::Control*>(LabelKaku),
                             static_cast<vbui::Control*>(ComHCLM)})
        if (c && c->Visible())
            setShown(*c, false);
    setShown(*ComHelpBotn, true);
    Plan_Redraw();
    WallMenus_Enable();
}

void frmWALL::viewButtonDone(qrt95::ViewButton)
{
    // The floor's slit sheet stays only while slits are being placed.
    if (SlitPanels && Command_Name() != kCmdTaisinSlit)
        SlitPanels->SlitKsanPicture_Hide();
}

bool frmWALL::undoAllowed() const { return !KariEndCom->isVisible(); }

void frmWALL::reload() {}

} // namespace plan
