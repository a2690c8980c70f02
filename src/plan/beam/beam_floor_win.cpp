// The beam window's floors: entering a floor, the floor moves with their saves, the hand-over to
// the next work step, suspending the job, the grid-line change, delete-all and the menu enabling.
#include "plan/beam/frm_beam.h"

#include "plan/beam/beam_commands.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/resume_marker.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/job_ask.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/ui/nav/step_resume.h"
#include "shared/ui/plancmd/plan_window_setup.h"

#include <algorithm>

namespace plan {

using qrt95::planView;
using qrt95::setShown;

namespace {

const QString kMenuError = QStringLiteral("メニュー指示エラー");
const QString kUnnamed = QStringLiteral("名称の無い梁があります。全部の梁に名称をして階を移動して下さい。");

int topLevel() { return qrt95::jobSettings().KaiSu + 1; }

QString twoDigits(int floor) { return QStringLiteral("%1").arg(floor, 2, 10, QLatin1Char('0')); }

} // namespace

// ------------------------------------------------------------------ menus

void FrmBeam::BeamMenus_Enable(int beamCount)
{
    for (vbui::MenuItem* m : {MnuHariSakujyo, MnuHariCopy, MnuHariHaba, MnuHariName})
        m->setEnabled(beamCount > 0);
}

void FrmBeam::BeamMenus_Disable()
{
    for (vbui::MenuItem* m : {file1, MnuClmKanHari, MnuSakuzuHari, Mnu2Enko, MnuHariCopy, MnuHariHaba, MnuHariName,
                              mnuKikaiAnchor, MnuToJyokai, MnuToKakai})
        m->setEnabled(false);
}

void FrmBeam::BeamMenus_Restore()
{
    for (vbui::MenuItem* m : {file1, MnuSakuzuHari, MnuToJyokai, MnuToKakai, mnuOpenJW})
        m->setEnabled(true);
    MnuClmKanHari->setEnabled(clmCount() > 0);
    for (vbui::MenuItem* m : {MnuHariSakujyo, Mnu2Enko, MnuHariCopy, MnuHariHaba, MnuHariName})
        m->setEnabled(bemCount() > 0);
}

// ------------------------------------------------------------------ entering a floor

void FrmBeam::Form_Activate() { loadFloor(); }

void FrmBeam::loadFloor()
{
    int resumed = 0;
    if (qrt95::takeResume(resumed) && resumed > 0)
        BemKai = int16_t(resumed);
    if (BemKai == 0)
        BemKai = 1;
    // A floor outside the job (a settings file changed since) opens the nearest one.
    BemKai = int16_t(std::clamp<int>(BemKai, 1, topLevel()));
    qrt95::jobContext().FloorNo = twoDigits(BemKai);

    BeamMidasiLAbel->setCaption(qrt95::KaiName_At(BemKai) + QStringLiteral("階床の 梁伏図 "));
    CMDdspLabel->setWidth(0);
    Heading_Place();

    qrt95::PlanFloor_ViewReset(*this);
    planView().WinRitu[1] = planView().WinRitu[2] = 0;
    RedrawAll = 1;
    {
        qrt95::PlanBusy busy(*this);
        Floor.read(BemKai);
        qrt95::jobContext().FloorNo = twoDigits(BemKai);
        setShown(*ComWCLM, false);
        WallClmAri = 0;
        WallClmYuko = 1;
        ComWCLM->setCaption(QStringLiteral("壁柱有効"));
        if (Floor.columns.anyWallColumn()) {
            WallClmAri = 1;
            WallClmYuko = 0;
            ComWCLM->setCaption(QStringLiteral("壁柱無効"));
        }
        BeamMenus_Enable(bemCount());
        Plan_Redraw();
    }
    Return_Menu();
    setShown(*ComBeamCopy, false);
    if (vb::Val(MaeKaiNo) > 0 && bemCount() == 0)
        BeamCopyButton_Show();

    MnuToJyokai->setCaption(BemKai >= topLevel() ? QStringLiteral("次処理へ") : QStringLiteral("上階へ"));
    MnuToKakai->setCaption(BemKai == 1 ? QStringLiteral("ﾒﾆｭｰ画面へ") : QStringLiteral("下階へ"));
    MnuToJyokai->setEnabled(true);
    MnuToKakai->setEnabled(true);
    setShown(*ComHelpBotn, true);
    mnuKikaiAnchor->setEnabled(vb::Val(qrt95::jobSettings().TekkinInpSw) != 0);
}

void FrmBeam::BeamCopyButton_Show()
{
    ComBeamCopy->setCaption(qrt95::KaiName_At(int(vb::Val(MaeKaiNo))) + QStringLiteral("階梁コピー"));
    // Just inside the canvas's upper left corner.
    const double gap = KariEndCom->Width() / 20;
    ComBeamCopy->setLeft(Picture1->ScaleLeft() + gap);
    ComBeamCopy->setTop(Picture1->ScaleTop() - gap);
    ComBeamCopy->raise();
    setShown(*ComBeamCopy, true);
}

// ------------------------------------------------------------------ saving

bool FrmBeam::Beam_Write()
{
    // Moved, mirrored and copied beams too are held as the file reads them back.
    for (BeamRec& b : Floor.beams)
        b = b.stored();
    if (qrt95::BeamFile_Write(BemKai, Floor.beams, &Floor.fileLines))
        return true;
    vbui::MsgBox(QStringLiteral("梁データのファイル「") + qrt95::BeamFileName(BemKai) +
                     QStringLiteral("」を保存できませんでした。前回保存した内容が残っています。"),
                 vbui::vbExclamation, QStringLiteral("梁データ保存エラー"));
    return false;
}

BeamSite FrmBeam::BeamSite_Make()
{
    BeamSite site{Floor, WallClmYuko == 1, WallSenYuko(), [this] { Beam_Write(); }, [this] { Undo_Backup(); }};
    return site;
}

// ------------------------------------------------------------------ floor moves

bool FrmBeam::unnamedBlocksMove(bool markAndName)
{
    if (Floor.BemNameOK() != 0)
        return false;
    std::vector<qrt95::PlanPoint> marks;
    if (markAndName) {
        for (const BeamRec& b : Floor.beams)
            if (b.BemName.isEmpty()) {
                float mx = 0, my = 0;
                qrt95::Element_MidPoint(b.Sin.x1, b.Sin.y1, b.Sin.R, b.Sin.x2, b.Sin.y2, mx, my);
                marks.push_back({mx, my});
            }
    }
    const float r = 5 * planView().ZuScale;
    for (const qrt95::PlanPoint& m : marks)
        qrt95::Circle_XorDraw(m.x, m.y, kBeamRed, r);
    vbui::MsgBox(kUnnamed, vbui::vbOKOnly, kMenuError);
    for (const qrt95::PlanPoint& m : marks)
        qrt95::Circle_XorDraw(m.x, m.y, kBeamRed, r);
    if (markAndName && Command_Find(kCmdHariName))
        Command_Start(kCmdHariName);
    return true;
}

void FrmBeam::leaveFloor(int newFloor)
{
    {
        qrt95::PlanBusy busy(*this);
        if (!Beam_Write())
            return;
    }
    Return_Menu();
    BeamMidasiLAbel->setCaption(QStringLiteral(" "));
    Picture1->Cls();
    BemKai = int16_t(newFloor);
    loadFloor();
}

void FrmBeam::MnuToJyokai_Click()
{
    if (Busy())
        return;
    setShown(*ComBeamCopy, false);
    if (unnamedBlocksMove(true))
        return;
    if (BemKai < topLevel()) {
        MaeKaiNo = twoDigits(BemKai);
        leaveFloor(BemKai + 1);
        return;
    }
    if (!Beam_Write())
        return;
    qrt95::JobContext& c = qrt95::jobContext();
    if (c.EntryWork == 0) {
        c.SinkouStep = qrt95::stepProgress(kStep);
        qrt95::titleFile_Rewrite(kCaption, planView().ZuScale);
        if (!qrt95::handOverToStep(qrt95::firstPassNext(kStep), this))
            qrt95::returnToStartWindow(this);
        return;
    }
    if (c.EntryWork == kStep && qrt95::progressReached(c.SinkouStep, qrt95::WorkStep::BeamList) &&
        qrt95::handOverToStep(qrt95::WorkStep::BeamList, this))
        return;
    qrt95::returnToStartWindow(this);
}

void FrmBeam::MnuToKakai_Click()
{
    if (Busy())
        return;
    if (unnamedBlocksMove(false))
        return;
    setShown(*ComBeamCopy, false);
    if (BemKai >= 2) {
        if (bemCount() > 0)
            MaeKaiNo = twoDigits(BemKai);
        leaveFloor(BemKai - 1);
        return;
    }
    if (!Beam_Write())
        return;
    qrt95::returnToStartWindow(this);
}

// ------------------------------------------------------------------ suspend, grid-line change

void FrmBeam::mnuFileStop_Click()
{
    int16_t answer = 0;
    qrt95::Ask_Chudan(answer);
    if (answer != 1 || !Beam_Write())
        return;
    const int floor = BemKai;
    qrt95::suspendAndEnd(*this, [floor] { qrt95::StrStop_Write(qrt95::makeResumeCode(kStep, floor, 0)); });
}

void FrmBeam::MnuToKjsHenko_Click()
{
    if (Busy())
        return;
    RedrawAll = 0;
    {
        qrt95::PlanBusy busy(*this);
        if (!Beam_Write())
            return;
    }
    qrt95::handOverToGridEdit(*this, kStep, BemKai);
}

// ------------------------------------------------------------------ delete all

void FrmBeam::mnuAllSakujyo_Click()
{
    if (Busy())
        return;
    Return_Menu();
    CMDdspLabel->setCaption(QStringLiteral(" ") + kCmdKuiSakujyo + QStringLiteral(" "));
    Prompt_Show(QStringLiteral(" 梁データ全削除。"));
    const int answer = vbui::MsgBox(QStringLiteral("作図したこの階梁データをすべて削除します。"),
                                    vbui::vbExclamation | vbui::vbOKCancel, QStringLiteral("梁データ全削除"));
    if (answer == vbui::vbOK) {
        qrt95::PlanBusy busy(*this);
        Undo_Backup();
        Floor.beams.clear();
    }
    Return_Menu();
}

// ------------------------------------------------------------------ document

bool FrmBeam::undoAllowed() const { return !KariEndCom->isVisible(); }

void FrmBeam::reload() { BeamMenus_Restore(); }

void FrmBeam::commandEnded()
{
    for (vbui::Control* c : {static_cast<vbui::Control*>(LabelKaku), static_cast<vbui::Control*>(KariEndCom),
                             static_cast<vbui::Control*>(ComWCLM), static_cast<vbui::Control*>(ComWsenYK)})
        if (c && c->Visible())
            setShown(*c, false);
    Plan_Redraw();
    BeamMenus_Restore();
    setShown(*ComHelpBotn, true);
}

void FrmBeam::pointerMoved(const qrt95::PlanPoint&) {}

} // namespace plan
