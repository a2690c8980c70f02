// The area-boundary window's floors: what it gives the floor layer (its files, the lower-floor
// copy, deleting all regions), drawing a floor and saving it.
#include "plan/area/frm_kyokai.h"

#include "plan/area/kyo_commands.h"
#include "plan/area/kyo_plan_draw.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_box.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_draw.h"

namespace plan {

using qrt95::planView;
using qrt95::setShown;

QString frmKyokai::FloorNo() const { return qrt95::FloorTwoDigits(NowKai()); }

area::RegionSources frmKyokai::Sources() const
{
    area::RegionSources s;
    s.KyoSen = Floor.Data.KyoSen;
    s.Areas = &Floor.Data.Areas;
    for (const qrt95::WallRec& wall : Walls)
        s.WallSides.emplace_back(wall.L1, wall.L2);
    for (const qrt95::ColumnRec& c : Columns)
        s.ColumnEdges.push_back(c.Edges);
    return s;
}

// ------------------------------------------------------------------ the floor layer

void frmKyokai::Floors_Configure()
{
    qrt95::PlanFloorSetup s;
    s.step = kStep;
    s.caption = kCaption;
    s.floor = [this] { return Floor.NowKai; };
    s.floor_Set = [this](int floor) { Floor.NowKai = floor; };
    s.up = MnuTojyokai;
    s.down = MnuTokakai;
    s.headingAfter = QStringLiteral("階 境界線・属性");
    s.scaleSave = &ZuScaleSave;
    s.entering = [this] { Build = {}; };
    s.read = [this](int floor) {
        KariMode = 1;
        planView().WinRitu[1] = planView().WinRitu[2] = 0;
        Columns = qrt95::TogoClum_Read(floor);
        Walls = qrt95::WallFile_Read(floor);
        Floor = area::AreaFloor::Load(floor);
        Floor.backup = [this] { Undo_Backup(); };
        Menus_Unlock();
        Plan_Redraw();
        if (Floor.KyoSenDamaged)
            qrt95::BoundaryFile_DamagedTell(floor, Caption());
        qrt95::CmdIfm_Restore();
    };
    s.entered = [this](int) { setShown(*ComHelpBotn, true); };
    // The boundary file whose lines were too many is told of as the floor opens.
    s.unread = [this] {
        const bool linesUnread = !Floor.KyoSenDamaged && Floor.KyoSenRewrite != qrt95::MayRewrite::Yes;
        const QString areas = qrt95::AllAreaFileName(Floor.NowKai);
        qrt95::PlanFilesUnread files = qrt95::PlanFiles_Unread(
            {{qrt95::KyoKaiSenFileName(Floor.NowKai), linesUnread ? Floor.KyoSenRewrite : qrt95::MayRewrite::Yes},
             {areas, Floor.AreasRewrite}});
        // The area file is written only after the boundary file.
        if (linesUnread && !files.left.contains(areas))
            files.left << areas;
        return files;
    };
    // (the boundary file whose lines were too many stays as the boundary commands take it)
    s.unreadAgreed = [this] {
        Floor.AreasRewrite = qrt95::MayRewrite::Yes;
        if (!Floor.KyoSenDamaged)
            Floor.KyoSenRewrite = qrt95::MayRewrite::Yes;
    };
    s.save = [this] { return KyokaiData_Save(); };
    s.mayMove = [this](bool up) {
        if (up)
            area::LowerFloor_Take(Lower, Floor);
        return true;
    };
    s.left = [this](int from, int) { MaeKai = qrt95::FloorTwoDigits(from); };
    s.gridEditing = [this] { KariMode = 0; };

    qrt95::PlanFloorCopy& copy = s.prevCopy;
    copy.button = ComKyokaiCopy;
    copy.from = [this] { return Lower.MaeKai; };
    copy.offered = [this] { return area::KyokaiCopy_Offer(Lower, Floor); };
    copy.buttonAfter = QStringLiteral("階領域ﾃﾞｰﾀｺﾋﾟｰ");
    copy.endsCommandFirst = true;
    copy.backsUp = false;   // the copy takes its own
    copy.copy = [this](int) {
        if (!area::KyokaiCopy_Apply(Floor, Lower))
            KyokaiData_Save();
        Plan_Redraw();
    };
    copy.copied = [this] { Menus_Unlock(); };

    qrt95::PlanFloorDelete& all = s.allDelete;
    all.any = [this] { return !Floor.Data.Areas.empty(); };
    all.prompt = QStringLiteral(" 領域属性データ全削除。");
    all.question = QStringLiteral("この階の領域属性データをすべて削除します。");
    all.title = QStringLiteral("領域属性データ全削除");
    all.backsUp = false;   // the delete takes its own
    all.remove = [this] {
        if (area::AreaAll_Delete(Floor) == area::DeleteAllResult::NotWritten)
            KyokaiData_Save();
        Plan_Redraw();
    };
    Floors.Setup_Set(std::move(s));
}

void frmKyokai::Form_Activate() { Floors.Enter(); }
void frmKyokai::MnuTojyokai_Click() { Floors.Up(); }
void frmKyokai::MnuTokakai_Click() { Floors.Down(); }
void frmKyokai::MnuToKjsHenko_Click() { Floors.GridEdit(); }
void frmKyokai::mnufileStop_Click() { Floors.Suspend(); }
void frmKyokai::ComKyokaiCopy_Click() { Floors.PrevCopy(); }
void frmKyokai::AllZkSakujyo_Click() { Floors.AllDelete(); }

// ------------------------------------------------------------------ drawing

void frmKyokai::draw()
{
    qrt95::CanvasPaintHold hold;
    // A region still waiting for its values is drawn by its command, not by its kind.
    const auto* attr = dynamic_cast<KyoAttrCommand*>(Command_Active());
    const std::vector<qrt95::AreaRec>& areas = Floor.Data.Areas;
    const size_t finished = areas.size() - ((attr && attr->pending() && !areas.empty()) ? 1 : 0);
    KyoAreas_Draw({areas.begin(), areas.begin() + long(finished)});
    qrt95::Grid_Load_Draw(*this);
    KyoLines_Draw(JwSen, kKyoJwColour);
    qrt95::ColumnRecs_Draw(Columns, kKyoElementColour);
    KyoWalls_Draw(Walls, kKyoYellow);
    KyoLines_Draw(Floor.Data.KyoSen, kKyoLineColour);
    if (!Build.empty())
        KyoSen_Draw(*this);
    if (auto* c = dynamic_cast<KyoAttrCommand*>(Command_Active())) {
        c->drawMarks();
        c->drawPicks();
    }
}

void frmKyokai::reload()
{
    // The undo exchanged the floor; the next save writes it.
    Menus_Unlock();
    if (Command_Active())
        Menus_Lock();
}

void frmKyokai::commandEnded()
{
    // The construction of the boundary-line commands goes with the command.
    const bool shown = !Build.empty();
    Build = {};
    setShown(*KariEndCom, false);
    if (shown)
        Plan_Redraw();
    Menus_Unlock();
    setShown(*ComHelpBotn, true);
}

void frmKyokai::viewButtonDone(qrt95::ViewButton b) { qrt95::BoundaryEndButton_AfterView(*this, *this, b); }

// ------------------------------------------------------------------ saving

bool frmKyokai::KyokaiData_Save()
{
    // A file not read whole stays as it was, as the user was told when the floor opened; one whose
    // lines were too many says so at each change; a failure to write the other file is told.
    bool failed = false;
    if (Floor.Save(&failed) || (!failed && !Floor.KyoSenDamaged))
        return true;
    vbui::MsgBox(QStringLiteral("境界線と領域のファイルを保存できませんでした。前回保存した内容が残っています。"),
                 vbui::vbExclamation, QStringLiteral("領域データ保存エラー"));
    return false;
}

} // namespace plan
