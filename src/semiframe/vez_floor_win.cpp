// The semi-frame wall window's floors: what it gives the floor layer (reading a floor, its saves
// going up and down, the previous-floor copy), the files of a floor and the saved sheet's deletion.
#include "semiframe/frm_jnvuv_wall.h"

#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "semiframe/draw/vez_door_draw.h"
#include "semiframe/commands/vez_command_names.h"
#include "semiframe/draw/vez_wall_draw.h"
#include "semiframe/model/vez_kind.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "semiframe/model/vez_quantities.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"

namespace semiframe {

using qrt95::setShown;

namespace {

const QString kSaveTitle = QStringLiteral("準躯体壁データ保存エラー");

} // namespace

void frmJnVuvWall::Floors_Configure()
{
    qrt95::PlanFloorSetup s;
    s.step = kStep;
    s.caption = kCaption;
    s.floor = [this] { return VezFloor; };
    s.floor_Set = [this](int floor) { VezFloor = floor; };
    s.up = mnuToJyokai;
    s.down = mnuToKakai;
    s.headingAfter = QStringLiteral("階準躯体壁伏図 ");
    s.setsJobFloor = true;
    s.scaleSave = &ZuScaleSave;
    // The title bar's close is refused: the window is left by its floor menus only.
    s.closeBoxIgnored = true;
    // Past the roof level the start window: the window is no step of the work chain.
    s.endsAtStart = true;
    s.entering = [this] {
        setShown(*LabelJnkty, false);
        // An undo never brings back the walls of another floor or of an earlier visit.
        WallUndo.clear();
        wallRefusalTold_ = doorRefusalTold_ = sheetRefusalTold_ = false;
    };
    s.read = [this](int floor) {
        QStringList messages;
        {
            qrt95::PlanBusy busy(*this);
            Floor = VezFloor_Read(floor);
            VezFloor_Hooks();
            VezOpeningTextOffset = qrt95::planView().ZuScale * 4 / 2;
            Plan_Redraw();
            messages = VezFloor_ReadMessages(Floor);
        }
        for (const QString& m : messages)
            vbui::MsgBox(m, vbui::vbExclamation, QStringLiteral("準躯体壁データ読込"));
    };
    s.entered = [this](int floor) {
        const bool roof = floor == qrt95::PlanFloors::TopLevel();
        mnuJnktySyukei->setEnabled(roof);
        // Re-entered from the board, the first floor offers only the way up.
        if (floor == 1 && qrt95::jobContext().EntryWork > 0)
            mnuToKakai->setEnabled(false);
        setShown(*ComHelpBotn, true);
    };
    s.mayMove = [this](bool up) {
        movingUp_ = up;
        setShown(*ComWallCopy, false);
        Return_Menu();
        return true;
    };
    // Going up saves the walls, the openings and the sheet (computed where the floor has none);
    // going down the walls only.
    s.save = [this] {
        if (!VezWall_Write())
            return false;
        if (!movingUp_)
            return true;
        if (!VezDoor_Write())
            return false;
        VezSheet_Complete();
        return jnVuvKsansyo_Out();
    };
    s.left = [this](int from, int to) {
        VezPrevFloorNo = qrt95::FloorTwoDigits(from);
        VezPrevWallCount = int(Floor.plan.walls.size());
        // Each floor reached upwards starts without a kind.
        if (to > from)
            VezKind.clear();
    };

    s.topReady = [this] { return VezTop_HeightsReady(); };
    // 全削除: the command running ends first (a drawing's provisional lines with it); asked only
    // when the floor holds something; the undo gives back walls, openings and the sheet.
    qrt95::PlanFloorDelete& del = s.allDelete;
    del.any = [this] { return !Floor.plan.walls.empty() || !Floor.plan.doors.empty(); };
    del.prompt = QStringLiteral(" 準躯体壁データ全削除。");
    del.question = QStringLiteral("作図した現階 準躯体壁データをすべて削除します。");
    del.title = QStringLiteral("準躯体壁データ全削除");
    del.remove = [this] { VezFloor_AllDelete(); };

    qrt95::PlanFloorCopy& copy = s.prevCopy;
    copy.button = ComWallCopy;   // (c) VezWallCopy_Offer: shown on arrival while offered
    copy.from = [this] { return int(VezPrevFloorNo.toInt()); };
    copy.offered = [this] { return VezWallCopy_Offered(); };
    copy.buttonAfter = QStringLiteral("階準壁コピー");
    copy.command = QStringLiteral("前階壁コピー");
    copy.promptAfter = QStringLiteral(" の準壁データをコピーします。");
    copy.questionAfter = QStringLiteral(" の準躯体壁データをコピーします。\r"
                                        "円弧壁を除き、柱ｻｲｽﾞの変化に伴う壁の変更を\r"
                                        "可能な限り行います。あとで確認して下さい。");
    copy.title = QStringLiteral("前階準壁データコピー");
    copy.copy = [this](int from) { VezWallCopy_Take(from); };
    Floors.Setup_Set(std::move(s));
}

void frmJnVuvWall::VezFloor_Hooks()
{
    // VezWall_Add: a saved sheet goes, the wall is drawn and the file mirrors the list.
    Floor.plan.wallAdded = [this](int i) {
        VezSheet_Invalidate();
        const qrt95::VezWallRec& w = Floor.plan.walls[size_t(i - 1)];
        VezWall_Draw(w.KindText, w.Cen, w.Face1, w.Face2, kVezWallWhite, kVezWallMagenta);
        if (wallWriteHeld_ == 0)
            VezWall_Write();
    };
    Floor.plan.doorAdded = [this](int i) {
        VezSheet_Invalidate();
        OneKaikoHeimenDraw(Floor.plan.doors[size_t(i - 1)], Floor.plan.walls);
        VezDoor_Write();
    };
}

bool frmJnVuvWall::VezWallCopy_Offered() const
{
    return VezPrevFloorNo.toInt() > 0 && VezPrevWallCount > 0 && Floor.plan.walls.empty();
}

// ------------------------------------------------------------------ the previous-floor copy

void frmJnVuvWall::VezWallCopy_Take(int from)
{
    auto walls = qrt95::VezWallFile_Read(from);
    int refused = 0;
    for (qrt95::VezWallRec& w : walls.recs) {
        if (Floor.plan.wallCount() >= qrt95::kMaxVezWalls) {
            ++refused;
            continue;
        }
        VezSheet_Invalidate();
        Floor.plan.walls.push_back(std::move(w));
    }
    VezWall_Write();
    auto doors = qrt95::VezDoorFile_Read(from);
    if (doors.report.found) {
        if (!doors.recs.empty() || !Floor.plan.doors.empty())
            VezSheet_Invalidate();
        Floor.plan.doors = std::move(doors.recs);
        VezDoor_Write();
    }
    Plan_Redraw();
    if (refused > 0)
        vbui::MsgBox(qrt95::VezWall_FullMessage() + QStringLiteral("\r%1本はコピーしていません。").arg(refused),
                     vbui::vbExclamation, QStringLiteral("前階準壁データコピー"));
    for (const QString& m : {walls.report.message(), doors.report.message()})
        if (!m.isEmpty())
            vbui::MsgBox(m, vbui::vbExclamation, QStringLiteral("前階準壁データコピー"));
}

// ------------------------------------------------------------------ the files of the floor

bool frmJnVuvWall::writeOutcome(qrt95::VezWriteStatus status, const QString& file, bool& refusalTold)
{
    if (status == qrt95::VezWriteStatus::Written)
        return true;
    if (status == qrt95::VezWriteStatus::NotReadWhole) {
        // Told when the floor opened; said once more at the first change that is not saved.
        if (!refusalTold)
            vbui::MsgBox(qrt95::VezWrite_Message(status, file), vbui::vbExclamation, kSaveTitle);
        refusalTold = true;
        return true;
    }
    vbui::MsgBox(qrt95::VezWrite_Message(status, file), vbui::vbExclamation, kSaveTitle);
    return false;
}

bool frmJnVuvWall::VezWall_Write()
{
    return writeOutcome(qrt95::VezWallFile_Write(VezFloor, Floor.plan.walls, Floor.wallRead.mayRewrite()),
                        qrt95::VezWallFileName(VezFloor), wallRefusalTold_);
}

bool frmJnVuvWall::VezDoor_Write()
{
    return writeOutcome(qrt95::VezDoorFile_Write(VezFloor, Floor.plan.doors, Floor.doorRead.mayRewrite()),
                        qrt95::VezDoorFileName(VezFloor), doorRefusalTold_);
}

bool frmJnVuvWall::jnVuvKsansyo_Out()
{
    // A floor whose sheet was never computed keeps no file.
    if (Floor.sheet.rows.empty() && Floor.sheet.types.empty())
        return true;
    return writeOutcome(qrt95::JnVuvKsansyoFile_Write(VezFloor, Floor.sheet, Floor.sheetRead.mayRewrite()),
                        qrt95::JnVuvKsansyoFileName(VezFloor), sheetRefusalTold_);
}

bool frmJnVuvWall::VezSheet_Compute()
{
    const qrt95::VezQuantities q = qrt95::VezWall_Quantities(Floor.plan);
    if (!q.refused.isEmpty()) {
        vbui::MsgBox(q.refused, vbui::vbExclamation, QStringLiteral("準躯体壁計算書"));
        return false;
    }
    Floor.sheet = q.sheet;
    Floor.VezSheetLoaded = int(Floor.sheet.types.size());
    if (!q.badFormulas.isEmpty())
        vbui::MsgBox(QStringLiteral("計算式が正確ではありません｡\r") + q.badFormulas.join(QLatin1Char('\r')),
                     vbui::vbCritical, QStringLiteral("計算式入力エラー"));
    if (const QStringList over = qrt95::VezSheet_OverDeducted(Floor.sheet); !over.isEmpty())
        vbui::MsgBox(qrt95::VezSheet_OverDeductedMessage(over), vbui::vbExclamation, QStringLiteral("準躯体壁計算書"));
    // the stored values no entry could have written, counted as 0
    // and the walls the storey left no height: one message
    QStringList ended;
    for (const QString& said : {qrt95::Zeroed_Message(q.zeroed), qrt95::LeftOut_Message(q.leftOut)})
        if (!said.isEmpty())
            ended << said;
    if (!ended.isEmpty())
        vbui::MsgBox(ended.join(QLatin1Char('\r')), vbui::vbOKOnly + vbui::vbExclamation, QStringLiteral("準躯体壁計算書"));
    return true;
}

void frmJnVuvWall::VezSheet_Complete()
{
    if (Floor.sheet.rows.empty() && !Floor.plan.walls.empty() && !VezSheet_Compute())
        return;
    if (!Floor.sheet.rows.empty())
        qrt95::VezTally_Sum(Floor.sheet);
}

void frmJnVuvWall::VezSheet_Invalidate()
{
    if (Floor.VezSheetLoaded <= 0)
        return;
    Floor.VezSheetLoaded = 0;
    vbui::MsgBox(QStringLiteral("準躯体データが更新されるため、\r以前作成した、準躯体壁計算書が削除されます。"),
                 vbui::vbExclamation, QStringLiteral("準躯体壁計算書削除"));
    const QString name = qrt95::JnVuvKsansyoFileName(VezFloor);
    if (qrt95::JobFileExists(name)) {
        try {
            vb::Kill(qrt95::JobFilePath(name));
        } catch (const vb::Error&) {
        }
    }
    VezSheetUndo = {true, Floor.sheet, Floor.sheetRead, 1};
    Floor.sheet = {};
    Floor.sheetRead = {};
}

// ------------------------------------------------------------------ the roof level, 全削除

bool frmJnVuvWall::VezTop_HeightsReady()
{
    for (const qrt95::VezWallRec& v : Floor.plan.walls) {
        if (qrt95::VezKind_Parse(v.KindText).hasHeight())
            continue;
        const qrt95::PlanPoint m = qrt95::Element_MidPoint(v.Cen);
        for (const qrt95::LineArc* f : {&v.Face1, &v.Face2})
            qrt95::Shape_DrawElement(*f, 255);
        qrt95::Circle_XorDraw(m.x, m.y, 255, 1000);
        vbui::MsgBox(QStringLiteral("最上階の壁は全部 腰壁です。「壁高さ入力」で 腰壁高さ を入力して下さい。"),
                     vbui::vbOKOnly, QStringLiteral("メニュー指示エラー"));
        qrt95::Circle_XorDraw(m.x, m.y, 255, 1000);
        for (const qrt95::LineArc* f : {&v.Face1, &v.Face2})
            qrt95::Shape_DrawElement(*f, kVezWallPicked);
        VezMenu_Start(kCmdWallHeight, VezMenuHelp::Shown);
        return false;
    }
    return true;
}

void frmJnVuvWall::VezFloor_AllDelete()
{
    VezSheet_Invalidate();
    Floor.plan.walls.clear();
    Floor.plan.doors.clear();
    VezWall_Write();
    VezDoor_Write();
    Plan_Redraw();
}

} // namespace semiframe
