// The slab window's floors: what it gives the floor layer (its files, deleting all slabs),
// drawing a floor and saving it.
#include "plan/slab/frm_slab.h"
#include "platform/core/palette.h"

#include <algorithm>

#include "plan/slab/slab_commands.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/elements/beam_draw.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/elements/element_draw.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/regions/area_attr_draw.h"
#include "shared/ui/regions/slabs_draw.h"

namespace plan {

void FrmSlab::Floors_Configure()
{
    qrt95::PlanFloorSetup s;
    s.step = kStep;
    s.caption = kCaption;
    s.floor = [this] { return NowKai; };
    s.floor_Set = [this](int floor) { NowKai = floor; };
    s.up = MNuTojyokai;
    s.down = MnuToKakai;
    s.headingBefore = QStringLiteral("床伏図作成 ");
    s.setsJobFloor = true;
    s.scaleSave = &ZuScaleSave;
    s.read = [this](int floor) {
        qrt95::PlanBusy busy(*this);
        // WallKyokai_Clear: the walls and boundary lines of the floor left go with its scene.
        Scene = {};
        Scene.columns = qrt95::TogoClum_Read(floor);
        Scene.beams = qrt95::BeamFile_Read(floor);
        qrt95::BoundaryLinesRead lines =
            qrt95::KyoKaiSenFile_ReadChecked(qrt95::JobFilePath(qrt95::KyoKaiSenFileName(floor)));
        Scene.boundary = std::move(lines.lines);
        BoundaryDamaged = lines.damaged;
        BoundaryRewrite = lines.report.mayRewrite();
        Scene.areas = qrt95::AllAreaFile_Read(floor);
        Scene.vfFootings.clear();
        for (const qrt95::KisoRec& k : qrt95::KisoFile_Read(floor))
            if (k.DksName.contains(QStringLiteral("VF")))
                Scene.vfFootings.push_back(k.DksEdge);
        NowWalls = qrt95::WallFile_Read(floor);
        KakaiWalls = floor > 1 ? qrt95::WallFile_Read(floor - 1) : std::vector<qrt95::WallRec>{};
        slab::Slab_Load(Set, floor);
        LineSourceMode = LineSource::BeamsOnly;
        Plan_Redraw();
        if (BoundaryDamaged)
            qrt95::BoundaryFile_DamagedTell(floor, Caption());
    };
    s.entered = [this](int) { SlabMenus_Enable(); };
    // The boundary file whose lines were too many is told of by the boundary commands.
    s.unread = [this] {
        return qrt95::PlanFiles_Unread(
            {{qrt95::SlabFileName(NowKai), Set.rewrite},
             {qrt95::KyoKaiSenFileName(NowKai), BoundaryDamaged ? qrt95::MayRewrite::Yes : BoundaryRewrite}});
    };
    // (the boundary file whose lines were too many stays the boundary commands')
    s.unreadAgreed = [this] {
        Set.rewrite = qrt95::MayRewrite::Yes;
        if (!BoundaryDamaged)
            BoundaryRewrite = qrt95::MayRewrite::Yes;
    };
    s.save = [this] { return Slab_Write(); };
    s.mayMove = [this](bool) {
        Return_Menu();
        qrt95::setShown(*ComSlabCopy, false);
        return true;
    };
    s.left = [this](int from, int) {
        MaeKai = from;
        MaeSlabCount = int(Set.slabs.size());
    };

    qrt95::PlanFloorCopy& copy = s.prevCopy;
    copy.button = ComSlabCopy;
    copy.from = [this] { return MaeKai; };
    // SlabCopyButton_Show: offered on an empty floor when the floor left last had slabs.
    copy.offered = [this] { return MaeKai > 0 && Set.slabs.empty() && MaeSlabCount > 0; };
    copy.buttonAfter = QStringLiteral("階スラブコピー");
    copy.endsCommandFirst = true;
    copy.command = QStringLiteral("前階ｽﾗﾌﾞコピー");
    copy.promptAfter = QStringLiteral(" 階の床ｽﾗﾌﾞデータをコピーします。");
    copy.questionAfter = QStringLiteral(" 階床のｽﾗﾌﾞデータをコピーします。\r土間はコピーしません。\r \r"
                                        "また、ｽﾗﾌﾞデータをコピーする場合、梁・壁への接続補正は無視してコピーします。");
    copy.title = QStringLiteral("前階ｽﾗﾌﾞデータコピー");
    copy.copy = [this](int from) {
        const slab::SlabFloorCopy c =
            slab::SlabCopy_Make(qrt95::SlabFile_Read(from), qrt95::KyoKaiSenFile_Read(from), qrt95::KyoKaiSenFile_Read(NowKai));
        Set.slabs = c.slabs;
        // The lines taken over are written at once, so that a redraw reading the file keeps them.
        if (c.boundary.size() != Scene.boundary.size() || c.boundary != Scene.boundary) {
            Scene.boundary = c.boundary;
            Boundary_Save();
        }
        Slabs_Changed();
    };

    qrt95::PlanFloorDelete& all = s.allDelete;
    all.command = kCmdSlabAllSakujyo;
    all.any = [this] { return !Set.slabs.empty(); };
    all.prompt = QStringLiteral(" ｽﾗﾌﾞデータ全削除。");
    all.question = QStringLiteral("作図したこの階のｽﾗﾌﾞデータをすべて削除します。");
    all.title = QStringLiteral("ｽﾗﾌﾞデータ全削除");
    all.remove = [this] {
        slab::Slab_Backup(Set);
        Set.slabs.clear();
        Slabs_Changed();
    };
    Floors.Setup_Set(std::move(s));
}

void FrmSlab::Form_Activate() { Floors.Enter(); }

// ------------------------------------------------------------------ drawing

namespace {

void Areas_Draw(const std::vector<qrt95::AreaRec>& areas)
{
    if (areas.empty())
        return;
    qrt95::AllAreaArrays a;
    a.ReDim(int(areas.size()), qrt95::kMaxAreaEdges);
    const int16_t n = qrt95::AllAreaArrays_Put(areas, a);
    qrt95::Areas_Attr_Draw(0, n, a);
}

} // namespace

// SlabPlan_Redraw: the grid; under a wall line source the areas, the walls and the boundary lines;
// beams, columns and slabs; the picked sides, the temporary lines (LineList_Draw) and what the
// commands show.
void FrmSlab::draw()
{
    qrt95::CanvasPaintHold hold;
    qrt95::Grid_Load_Draw(*this);
    if (LineSourceMode != LineSource::BeamsOnly) {
        Areas_Draw(Scene.areas);
        const auto& walls = LineSourceMode == LineSource::FloorBelow ? KakaiWalls : NowWalls;
        if (!walls.empty())
            qrt95::Beams_Draw(int16_t(walls.size()), std::span<const qrt95::WallRec>(walls), vb::palette::kGrey);
        qrt95::Region_OutlineFill_Draw(Scene.boundary, kSlabOlive);
    }
    Members_Draw();
    SijiSen.draw();
    if (!Build.empty())
        qrt95::BoundaryBuild_Draw(*this);
    if (auto* c = Command_As<SlabRegionCommand>())
        c->drawMarks();
    if (auto* c = Command_As<SlabBoxDeleteCommand>())
        c->drawMarks();
}

void FrmSlab::Members_Draw()
{
    if (!Scene.beams.empty()) {
        int32_t nameColour = vb::palette::kWhite;
        qrt95::Beam_Symbol_Draw(int16_t(Scene.beams.size()), Scene.beams, vb::palette::kWhite, nameColour);
    }
    qrt95::ColumnRecs_Draw(Scene.columns, vb::palette::kLightGrey);
    if (!Set.slabs.empty()) {
        size_t edges = 1;
        for (const qrt95::SlabRec& r : Set.slabs)
            edges = std::max({edges, r.SlabEdges.size(), r.SlabVoidEdge.size()});
        qrt95::SlabArrays a;
        a.ReDim(int(Set.slabs.size()), int(edges));
        const int16_t n = qrt95::SlabArrays_Put(Set.slabs, a);
        qrt95::Slab_Label_Draw(1, kSlabGrey, n, a);
    }
}

void FrmSlab::WallKyokai_Hide()
{
    // Boundary lines shown without walls go too: they no longer bound anything.
    if (LineSourceMode == LineSource::BeamsOnly)
        return;
    qrt95::CanvasPaintHold hold;
    // The picked sides come off while the members under them are drawn again.
    SijiSen.draw();
    qrt95::Walls_Erase(LineSourceMode == LineSource::FloorBelow ? KakaiWalls : NowWalls);
    qrt95::Region_OutlineFill_Draw(Scene.boundary, 0);
    // The areas stay drawn until the next full redraw.
    Areas_Draw(Scene.areas);
    // No command runs here (the menu ended it), so there are no temporary lines to draw again.
    Members_Draw();
    SijiSen.draw();
}

void FrmSlab::WallKyokai_Show()
{
    if (LineSourceMode == LineSource::ThisFloor)
        return;
    qrt95::CanvasPaintHold hold;
    // The floor below's walls make room for this floor's.
    if (LineSourceMode == LineSource::FloorBelow)
        WallKyokai_Hide();
    Areas_Draw(Scene.areas);
    if (!NowWalls.empty())
        qrt95::Beams_Draw(int16_t(NowWalls.size()), std::span<const qrt95::WallRec>(NowWalls), vb::palette::kGrey);
    qrt95::Region_OutlineFill_Draw(Scene.boundary, kSlabOlive);
    LineSourceMode = LineSource::ThisFloor;
}

void FrmSlab::reload()
{
    // The undo exchanged the slabs: the file follows at once.
    Slab_Write();
    SlabMenus_Enable();
}

void FrmSlab::commandEnded()
{
    // The construction of the boundary-line commands goes with the command.
    const bool shown = !Build.empty();
    Build = {};
    qrt95::setShown(*KariEndCom, false);
    Boundary_MenusUnlock();
    if (shown)
        Plan_Redraw();
}

void FrmSlab::viewButtonDone(qrt95::ViewButton b) { qrt95::BoundaryEndButton_AfterView(*this, *this, b); }

// ------------------------------------------------------------------ saving

bool FrmSlab::Slab_Write()
{
    // A file not read whole stays as it was, as the user was told when the floor opened.
    const bool written = slab::Slab_Write(Set, NowKai) || Set.rewrite != qrt95::MayRewrite::Yes;
    SlabMenus_Enable();
    if (written)
        return true;
    vbui::MsgBox(QStringLiteral("床版データのファイル「") + qrt95::SlabFileName(NowKai) +
                     QStringLiteral("」を保存できませんでした。前回保存した内容が残っています。"),
                 vbui::vbExclamation, QStringLiteral("床版データ保存エラー"));
    return false;
}

void FrmSlab::Slabs_Changed()
{
    Slab_Write();
    Plan_Redraw();
    SlabMenus_Enable();
}

} // namespace plan
