/*
 * Shows the slabs on the plan, collects the points clicked in them and makes a stripping region
 * for each point when the user ends the list. Until then the points are only exclusive-or marks on
 * the canvas, and most menus are off. endList() saves each region by itself, so a later failure
 * does not undo earlier ones. The slab collection, start test and run flag here also serve other
 * commands.
 */
#include "earthwork/commands/strip_region_cmd.h"
#include "platform/core/palette.h"

#include "earthwork/earth_snpo_draw.h"
#include "earthwork/frm_dokoji.h"
#include "earthwork/model/earth_plan_values.h"
#include "earthwork/model/earth_sheet_build.h"
#include "platform/core/vb_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/surface.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_fill.h"
#include "shared/ui/canvas/canvas_xor.h"

namespace earthwork {

using qrt95::EarthSlab;
using qrt95::PlanPoint;

namespace {

// Both the outline colour and the limit of the hatch fill; the two must stay equal or the fill
// would not stop at the outline.
constexpr int32_t kSlabGrey = vb::palette::kGrey;
constexpr int32_t kSlabHatch = 0x404040;
constexpr int32_t kSlabLabel = vb::palette::kLightGrey;   // readable on the black canvas
constexpr int32_t kPickCyan = vb::palette::kCyan;
constexpr int kMaxStripPicks = 256;

} // namespace

// Draws on the screen only. Slabs come as 1-based numbers from the visibility test, so number 1 is
// slabs[0].
void DomaGamen_DSP(qrt95::EarthDrawSheet& sheet, const qrt95::EarthworkState& s, const std::vector<EarthSlab>& slabs,
                   int floor)
{
    if (sheet.paper() || slabs.empty())
        return;
    const qrt95::PlanViewState& v = qrt95::planView();
    const double gl = s.genjyoGLValue();
    // The text size shrinks as ZuScale grows: 15 at a scale of 50, 7.5 at 100.
    const double size = 750.0 / v.ZuScale;
    for (int i : qrt95::DomaGamen_Visible(slabs, v.ViewLeft, v.ViewTop, v.ViewWidth, v.ViewHeight)) {
        const EarthSlab& a = slabs[size_t(i - 1)];
        PlanPoint in{};
        try {
            in = qrt95::Outline_InnerPoint(a.edges);
        } catch (const vb::Error&) {
            // A slab without an inner point is left out entirely, outline included, since both the
            // fill and the label start from that point.
            continue;
        }
        const double level = qrt95::EarthSlab_Level(a);
        for (const qrt95::LineArc& e : a.edges)
            sheet.element(e, kSlabGrey);
        // Only slabs below level 0 are hatched. The outline has to be drawn before this, because
        // the fill runs until it meets that colour.
        if (level < 0) {
            vbui::Surface& c = sheet.surface();
            int px = 0, py = 0;
            if (qrt95::Surface_ModelToPixel(c, in.x, in.y, px, py)) {
                const int style = c.FillStyle();
                c.setFillStyle(vbui::vbDiagonalCross);
                c.setFillColor(kSlabHatch);
                c.FloodFill(px, py, kSlabGrey);
                c.setFillStyle(style);
            }
        }
        // Where an excavation region covers the inner point the label is left out; outline and
        // hatching stay.
        if (qrt95::Earth_NGRArea_Find(s, in) > 0)
            continue;
        const QString first = QStringLiteral("(") + qrt95::KaiName_At(floor) + QStringLiteral("階)") + a.name;
        // Level 0 counts as plus. A level of -150 gets the prefix GL- when the current GL is 0,
        // and 現GL- when it is not.
        const QString prefix = level >= 0 ? QStringLiteral("現GL+") : (gl == 0 ? QStringLiteral("GL-") : QStringLiteral("現GL-"));
        const QString second = prefix + qrt95::Strip_NumberText(level);
        Earth_TextPair_Draw(sheet, in, first, second, size, kSlabLabel);
    }
}

std::vector<EarthSlab> Strip_Slabs_Collect(const FrmDokoji& w)
{
    return qrt95::Earth_Areas_Collect(float(w.State.genjyoGLValue()), int16_t(w.Kai));
}

bool Strip_MayStart(const qrt95::EarthworkState& s)
{
    if (!s.NGRArea.empty())
        return true;
    vbui::MsgBox(qrt95::Strip_NoRegion_Text(), vbui::vbOKOnly | vbui::vbExclamation, qrt95::kStripRefusedTitle);
    return false;
}

// Writes 1 when every slab counts as processed and 0 otherwise, so it can also take back an
// earlier 1. Call it after the regions are final.
void Strip_Done_Record(FrmDokoji& w, const std::vector<EarthSlab>& slabs)
{
    w.RunFlag_Write(qrt95::Strip_AllProcessed(w.State, slabs) ? 1 : 0);
}

void Strip_FillMenu(FrmDokoji& w)
{
    const std::vector<EarthSlab> slabs = Strip_Slabs_Collect(w);
    // The fill regions are all that is put back if the save fails, so only they are copied. When
    // the update reports no change, nothing is saved or redrawn.
    const std::vector<qrt95::MoridoAreaRec> before = w.State.MoridoArea;
    if (!qrt95::Earth_FillRegions_Update(w.State, slabs))
        return;
    if (!w.Earth_Data_Save()) {
        w.State.MoridoArea = before;
        return;
    }
    Strip_Done_Record(w, slabs);
    w.Plan_Redraw();
}

// ------------------------------------------------------------------ 土間鋤き取り(領域)

void StripRegionCommand::start()
{
    picks_.clear();
    slabs_ = Strip_Slabs_Collect(dokoji());
    redraw();   // the slabs shown
}

// Exclusive-or drawing makes a second call at the same point erase the mark; picksDrop() depends
// on that. The radius is ZuScale / ViewRitu, so 100 and 2 give 50, with plain ZuScale when
// ViewRitu is not positive.
void StripRegionCommand::pickMark(PlanPoint p) const
{
    const qrt95::PlanViewState& v = qrt95::planView();
    qrt95::Circle_XorDraw(p.x, p.y, kPickCyan, v.ViewRitu > 0 ? v.ZuScale / v.ViewRitu : v.ZuScale);
}

void StripRegionCommand::SukitoriArea(PlanPoint& p)
{
    const qrt95::StripPick pick = qrt95::Strip_Point_Test(state(), slabs_, p, true);
    if (!pick.ok()) {
        vbui::MsgBox(pick.message, vbui::vbOKOnly, qrt95::kStripErrorTitle);
        return;
    }
    // The 256th point is still taken and the 257th refused.
    if (int(picks_.size()) >= kMaxStripPicks) {
        vbui::MsgBox(QStringLiteral("鋤き取りの指示点は%1点までです。指示終了をｸﾘｯｸして下さい。").arg(kMaxStripPicks),
                     vbui::vbOKOnly, qrt95::kStripErrorTitle);
        return;
    }
    FrmDokoji& w = dokoji();
    // The end button moves with each accepted point, and the menus switched off below come back
    // through DokojiMenus_Enable() in endList() or cancel().
    w.EndButton_Show(*w.SijiEndCom, p);
    picks_.push_back(p);
    // `StripMenus_Disable`: the menus wait for 指示終了 (根切り削除 keeps its state)
    for (vbui::MenuItem* m : {w.MnuFile, w.MnuToUp, w.MnuToDn, w.MnuHojyoSen, w.DokoKankyo, w.NGR, w.MnuDmSKTR,
                              w.MnuDokojiPrint, w.MnuDokojiHensyu, w.MnuDokojiEND})
        m->setEnabled(false);
    pickMark(p);
}

// Whether it finishes, stops or is refused, the list ends up empty and the menus enabled.
void StripRegionCommand::endList()
{
    FrmDokoji& w = dokoji();
    // each region made deletes the saved sheet: asked first, Cancel makes none
    if (!picks_.empty() && !w.SheetDrop_Asked()) {
        picksDrop();
        w.DokojiMenus_Enable();
        redraw();
        return;
    }
    // Emptied before any redraw, so redrawn() does not bring the marks back. The clear() is needed
    // because a moved-from vector has no guaranteed content.
    const std::vector<PlanPoint> picks = std::move(picks_);
    picks_.clear();
    bool done = false, stopped = false;
    for (const PlanPoint& p : picks) {
        // A fresh copy for each point: if the third save fails, only the third region is taken
        // back.
        const Kept before = kept();
        qrt95::StripRegionMade r;
        {
            qrt95::PlanBusy busy(w);
            r = qrt95::Sukitori(state(), w.PitWork, slabs_, p, int16_t(w.Kai));
        }
        // A point that gives no region is reported and skipped; the remaining points are still
        // tried.
        if (!r.made) {
            vbui::MsgBox(r.message, r.title == qrt95::kStripTraceTitle ? vbui::vbOKOnly | vbui::vbCritical : vbui::vbOKOnly,
                         r.title);
            continue;
        }
        if (!saveOrTakeBack(before)) {
            stopped = true;
            break;
        }
        qrt95::EarthSheet_DropFiles();
        done = true;
    }
    // Also runs after a stop, because regions saved before the failure count.
    if (done)
        Strip_Done_Record(w, slabs_);
    w.DokojiMenus_Enable();
    redraw();
    // Left to the end, after the flag, menus and plan have been brought up to date.
    if (stopped)
        w.Return_Menu();
}

// The marks must still be on the canvas here, since drawing them again is what removes them.
void StripRegionCommand::picksDrop()
{
    for (const PlanPoint& p : picks_)
        pickMark(p);
    picks_.clear();
}

void StripRegionCommand::cancel()
{
    picksDrop();
    dokoji().DokojiMenus_Enable();
}

// Meant for a freshly drawn canvas; over marks still showing, the same calls would wipe them out.
void StripRegionCommand::redrawn()
{
    for (const PlanPoint& p : picks_)
        pickMark(p);
}

} // namespace earthwork
