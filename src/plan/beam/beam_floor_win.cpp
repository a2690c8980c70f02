// The beam window's floors: what it gives the floor layer (its files, the unnamed-beam check of a
// move, the previous-floor copy, delete-all), saving and the menu enabling.
#include "plan/beam/frm_beam.h"

#include "plan/beam/beam_commands.h"
#include "plan/beam/beam_names_cmd.h"
#include "plan/beam/model/beam_prevfloor.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

using qrt95::planView;
using qrt95::setShown;

namespace {

const QString kMenuError = QStringLiteral("メニュー指示エラー");
const QString kUnnamed = QStringLiteral("名称の無い梁があります。全部の梁に名称をして階を移動して下さい。");

} // namespace

// ------------------------------------------------------------------ menus

void FrmBeam::BeamMenus_Enable(int beamCount)
{
    // These four menus work on existing beams, so they close when the last beam is deleted and
    // open with the first one stored.
    for (vbui::MenuItem* m : {MnuHariSakujyo, MnuHariCopy, MnuHariHaba, MnuHariName})
        m->setEnabled(beamCount > 0);
}

void FrmBeam::BeamMenus_Disable()
{
    for (vbui::MenuItem* m : {file1, MnuClmKanHari, MnuSakuzuHari, Mnu2Enko, MnuHariCopy, MnuHariHaba, MnuHariName,
                              mnuKikaiAnchor, MnuToJyokai, MnuToKakai})
        m->setEnabled(false);
}

// The state is worked out from the present column and beam counts, not remembered from
// BeamMenus_Disable, so this can be called at any time. With no columns 柱間梁 stays shut; with no
// beams, so do deletion, copy, width and naming.
void FrmBeam::BeamMenus_Restore()
{
    for (vbui::MenuItem* m : {file1, MnuSakuzuHari, MnuToJyokai, MnuToKakai, mnuOpenJW})
        m->setEnabled(true);
    MnuClmKanHari->setEnabled(clmCount() > 0);
    for (vbui::MenuItem* m : {MnuHariSakujyo, Mnu2Enko, MnuHariCopy, MnuHariHaba, MnuHariName})
        m->setEnabled(bemCount() > 0);
}

// ------------------------------------------------------------------ the floor layer

void FrmBeam::Floors_Configure()
{
    // The functions stored in this setup capture the window itself, so the window must outlive
    // their use by the floor layer.
    qrt95::PlanFloorSetup s;
    s.step = kStep;
    s.caption = kCaption;
    s.floor = [this] { return int(BemKai); };
    s.floor_Set = [this](int floor) { BemKai = int16_t(floor); };
    s.up = MnuToJyokai;
    s.down = MnuToKakai;
    s.headingAfter = QStringLiteral("階床の 梁伏図 ");
    s.setsJobFloor = true;
    s.read = [this](int floor) {
        planView().WinRitu[1] = planView().WinRitu[2] = 0;
        RedrawAll = 1;
        qrt95::PlanBusy busy(*this);
        Floor.read(floor);
        setShown(*ComWCLM, false);
        // Each floor starts from the state without wall columns; the values of the floor shown
        // before must not carry over.
        WallClmAri = 0;
        WallClmYuko = 1;
        ComWCLM->setCaption(QStringLiteral("壁柱有効"));
        // A floor with wall columns opens with them switched off: WallClmYuko is 0, which
        // BeamSite_Make passes on as false. The caption names the state, so it has to change
        // together with the value.
        if (Floor.columns.anyWallColumn()) {
            WallClmAri = 1;
            WallClmYuko = 0;
            ComWCLM->setCaption(QStringLiteral("壁柱無効"));
        }
        // The menus depend on the beam count, so this can come only after Floor.read.
        BeamMenus_Enable(bemCount());
        Plan_Redraw();
    };
    s.entered = [this](int) {
        setShown(*ComHelpBotn, true);
        mnuKikaiAnchor->setEnabled(qrt95::Stored_Number(qrt95::jobSettings().TekkinInpSw) != 0);
    };
    s.unread = [this] { return qrt95::PlanFiles_Unread({{qrt95::BeamFileName(BemKai), Floor.beamsRewrite}}); };
    // This consent matters to Beam_Write: without Yes, a write that did not happen counts as
    // success and shows no message, so it does not hold up a move. With Yes, a failed write is
    // reported and returns false.
    s.unreadAgreed = [this] { Floor.beamsRewrite = qrt95::MayRewrite::Yes; };
    s.save = [this] { return Beam_Write(); };
    // Going up, the copy button is hidden even if the move is then refused, and the unnamed beams
    // are circled. Going down, a refusal shows the message alone and leaves the button as it was.
    s.mayMove = [this](bool up) {
        if (up) {
            setShown(*ComBeamCopy, false);
            return !unnamedBlocksMove(true);
        }
        if (unnamedBlocksMove(false))
            return false;
        setShown(*ComBeamCopy, false);
        return true;
    };
    // Must run while the beams of the floor being left are still loaded, because bemCount() is
    // asked about that floor. From 3 up to 4, MaeKaiNo becomes floor 3 even if it is empty; from 3
    // down to 2, only if floor 3 has beams.
    s.left = [this](int from, int to) {
        // Going down, a floor without beams leaves the floor to copy from as it was.
        if (to > from || bemCount() > 0)
            MaeKaiNo = qrt95::FloorTwoDigits(from);
        Return_Menu();
        BeamMidasiLAbel->setCaption(QStringLiteral(" "));
        Picture1->Cls();
    };
    s.gridEditing = [this] { RedrawAll = 0; };
    s.savesOnSuspend = true;

    qrt95::PlanFloorCopy& copy = s.prevCopy;
    copy.button = ComBeamCopy;
    copy.from = [this] { return int(qrt95::Stored_Number(MaeKaiNo)); };
    // The copy is offered only onto an empty floor and only when there is a floor to copy from; a
    // single beam already drawn is enough to withhold it.
    copy.offered = [this] { return qrt95::Stored_Number(MaeKaiNo) > 0 && bemCount() == 0; };
    copy.buttonAfter = QStringLiteral("階梁コピー");
    copy.command = kCmdMaeKaiCopy;
    copy.promptAfter = QStringLiteral(" の梁データをコピーします。");
    // Built from promptAfter, which therefore has to be set first.
    copy.questionAfter = copy.promptAfter + QStringLiteral("\r円弧梁を除き、柱ｻｲｽﾞの変化に伴う梁の変更を"
                                                           "\r可能な限り行います。あとで確認して下さい。");
    copy.title = QStringLiteral("前階梁データコピー");
    // Re-seated on this floor's columns.
    copy.copy = [this](int from) { BeamPrevFloor_Copy(Floor.beams, qrt95::BeamFile_Read(from), Floor.columns); };

    qrt95::PlanFloorDelete& all = s.allDelete;
    all.command = QStringLiteral(" ") + kCmdKuiSakujyo + QStringLiteral(" ");
    all.prompt = QStringLiteral(" 梁データ全削除。");
    all.question = QStringLiteral("作図したこの階梁データをすべて削除します。");
    all.title = QStringLiteral("梁データ全削除");
    // Clears the list in memory only; this function does not write the beam file.
    all.remove = [this] { Floor.beams.clear(); };
    // The names copy and all refer to parts of s, so neither may be used after this move.
    Floors.Setup_Set(std::move(s));
}

void FrmBeam::Form_Activate() { Floors.Enter(); }
void FrmBeam::BeamCopyButton_Show() { Floors.CopyButton_Show(); }
void FrmBeam::MnuToJyokai_Click() { Floors.Up(); }
void FrmBeam::MnuToKakai_Click() { Floors.Down(); }
void FrmBeam::mnuFileStop_Click() { Floors.Suspend(); }
void FrmBeam::MnuToKjsHenko_Click() { Floors.GridEdit(); }
void FrmBeam::mnuAllSakujyo_Click() { Floors.AllDelete(); }

// ------------------------------------------------------------------ saving

bool FrmBeam::Beam_Write()
{
    // A file not read whole stays as it was, as the user was told when the floor opened.
    if (Floor.write(BemKai) || Floor.beamsRewrite != qrt95::MayRewrite::Yes)
        return true;
    // Reached only when the write failed although rewriting was allowed. The change stays in
    // memory, so from here on the plan shown and the file differ until a later write succeeds.
    vbui::MsgBox(QStringLiteral("梁データのファイル「") + qrt95::BeamFileName(BemKai) +
                     QStringLiteral("」を保存できませんでした。前回保存した内容が残っています。"),
                 vbui::vbExclamation, QStringLiteral("梁データ保存エラー"));
    return false;
}

BeamSite FrmBeam::BeamSite_Make()
{
    // The wall column and wall line switches are read at this moment. A site kept for later would
    // miss a toggle, so callers make a new one for each operation. The save function drops the
    // result of Beam_Write; the user learns of a failure from its message.
    BeamSite site{Floor, WallClmYuko == 1, WallSenYuko(), [this] { Beam_Write(); }, [this] { Undo_Backup(); }};
    return site;
}

// ------------------------------------------------------------------ checks of a move

bool FrmBeam::unnamedBlocksMove(bool markAndName)
{
    // A result other than 0 means the names are complete. The return value here is the reverse:
    // true means the move is blocked.
    if (Floor.BemNameOK() != 0)
        return false;
    std::vector<qrt95::PlanPoint> marks;
    // Without markAndName the list stays empty, so both circle loops below do nothing and only the
    // message appears.
    if (markAndName) {
        for (const BeamRec& b : Floor.beams)
            if (b.BemName.isEmpty()) {
                float mx = 0, my = 0;
                const auto mid = qrt95::Element_MidPoint(b.Sin);
                mx = mid.x;
                my = mid.y;
                marks.push_back({mx, my});
            }
    }
    // Worked out once for both passes: the circles are XOR figures, and the second drawing erases
    // the first only with the same centre, colour and radius.
    const float r = 5 * planView().ZuScale;
    for (const qrt95::PlanPoint& m : marks)
        qrt95::Circle_XorDraw(m.x, m.y, kBeamRed, r);
    // The message box holds the code here until it is answered, so the circles stay visible just
    // as long as the message.
    vbui::MsgBox(kUnnamed, vbui::vbOKOnly, kMenuError);
    for (const qrt95::PlanPoint& m : marks)
        qrt95::Circle_XorDraw(m.x, m.y, kBeamRed, r);
    // The naming command starts at once, so the user can name the circled beams; the move itself
    // has to be asked for again.
    if (markAndName && Command_Find(kCmdHariName))
        Command_Start(kCmdHariName);
    return true;
}

// ------------------------------------------------------------------ document

bool FrmBeam::undoAllowed() const { return !KariEndCom->isVisible(); }

void FrmBeam::reload() { BeamMenus_Restore(); }

// Beam_Return_Menu: the framework's Return_Menu, then the window's own floating buttons hidden.
void FrmBeam::commandEnded()
{
    // The casts give the list one element type; without them the braces would hold different
    // pointer types and the loop would not compile.
    for (vbui::Control* c : {static_cast<vbui::Control*>(LabelKaku), static_cast<vbui::Control*>(KariEndCom),
                             static_cast<vbui::Control*>(ComWCLM), static_cast<vbui::Control*>(ComWsenYK)})
        if (c && c->Visible())
            setShown(*c, false);
    Plan_Redraw();
    BeamMenus_Restore();
    setShown(*ComHelpBotn, true);
}

void FrmBeam::pointerMoved(const qrt95::PlanPoint&) {}

void FrmBeam::ComBeamCopy_Click() { Floors.PrevCopy(); }

} // namespace plan
