// The slab window as the site of the shared boundary-line commands: the floor's boundary lines
// (this window's second writer of the boundary file), the snap points of its real lines, the
// element lines a temporary line is laid along, and its menus while a command runs.
#include "plan/slab/frm_slab.h"
#include "plan/slab/model/slab_boundary.h"
#include "plan/slab/model/slab_set.h"
#include "plan/slab/slab_commands.h"
#include "platform/core/palette.h"
#include "platform/ui/dialogs.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

namespace {

const qrt95::BoundaryLook& slabLook()
{
    static const qrt95::BoundaryLook look = [] {
        qrt95::BoundaryLook l;
        l.offsetName = kCmdKyokaiSen;
        l.realName = kCmdKyokaiJitu;
        l.realShowsOffsetName = true;
        l.firstPrompt = QStringLiteral("基準線又は柱･壁の線を指示");
        l.againPrompt = QStringLiteral("基準線又は柱･壁の端点を指示");
        l.kariColour = kSlabKariColour;
        l.realColour = kSlabAqua;
        l.lineColour = kSlabOlive;
        l.selectColour = kSlabKariColour;
        l.markColour = vb::palette::kRed;
        l.kariLimit = slab::kMaxKariSen;
        l.reverseOverlaps = false;
        l.distanceBacksToSide = true;
        l.backRemovesNewest = true;
        l.heikoOverlapText = QStringLiteral("移動した境界線が前の境界線と重なりました。平行コピーを中止します。");
        return l;
    }();
    return look;
}

} // namespace

const qrt95::BoundaryLook& FrmSlab::Boundary_Look() const { return slabLook(); }

bool FrmSlab::Boundary_Save()
{
    // A file not read whole stays as it was, as the user was told when the floor opened; one whose
    // lines were too many says so at each change.
    const bool written = slab::KyoKaiSen_Write(NowKai, Scene.boundary, BoundaryRewrite) ||
                         (BoundaryRewrite != qrt95::MayRewrite::Yes && !BoundaryDamaged);
    SlabMenus_Enable();
    if (written)
        return true;
    vbui::MsgBox(QStringLiteral("境界線のファイル「") + qrt95::KyoKaiSenFileName(NowKai) +
                     QStringLiteral("」を保存できませんでした。前回保存した内容が残っています。"),
                 vbui::vbExclamation, QStringLiteral("境界線データ保存エラー"));
    return false;
}

void FrmSlab::Boundary_MenusLock()
{
    Menu_Disable();
    qrt95::setShown(*ComSlabCopy, false);
    qrt95::WariCom_Hide();
}

// Menu_Enable: the menus open again, the interrupt buttons shown.
void FrmSlab::Boundary_MenusUnlock()
{
    for (vbui::MenuItem* m : {file1, MnuSlabSitei, MNuTojyokai, MnuToKakai})
        m->setEnabled(true);
    SlabMenus_Enable();
    qrt95::WariCom_Show();
}

slab::SlabScene FrmSlab::BoundaryScene() const
{
    slab::SlabScene s = Scene;
    s.walls = NowWalls;
    return s;
}

std::vector<qrt95::PlanPoint> FrmSlab::Boundary_KariMarks() const
{
    return slab::KariTen_Make(Build.KariSen, BoundaryScene());
}

float FrmSlab::Boundary_MarkRadius() const { return slab::kKariTenRadius; }

qrt95::CornerSources FrmSlab::Boundary_Corners() const
{
    qrt95::CornerSources corners;
    for (const qrt95::ColumnRec& c : Scene.columns)
        corners.ColumnEdges.push_back(c.Edges);
    for (const qrt95::WallRec& wall : NowWalls)
        corners.WallSides.emplace_back(wall.L1, wall.L2);
    return corners;
}

std::optional<qrt95::LineArc> FrmSlab::Boundary_ParallelLine(qrt95::PlanPoint p, const qrt95::LineArc& gridLine) const
{
    return slab::KariLine_Along(BoundaryScene(), p.x, p.y, gridLine);
}

qrt95::LineArc FrmSlab::Boundary_KariLine(const qrt95::LineArc& line) const { return slab::KariSen_Extend(line); }

void FrmSlab::Boundary_ButtonsHide() { qrt95::setShown(*ComSlabCopy, false); }

} // namespace plan
