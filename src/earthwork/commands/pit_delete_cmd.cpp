/*
 * Removes excavation regions, one per click or all at once, and resets the whole earthwork data.
 * Each route first asks about the saved sheet, and a Cancel there leaves the state as it was. The
 * two region deletions copy the state, change it and pass the copy to commit(), touching dependent
 * files only after the save succeeded. The reset clears state and files without such a copy.
 */
#include "earthwork/commands/pit_delete_cmd.h"

#include "earthwork/commands/strip_region_cmd.h"
#include "earthwork/frm_dokoji.h"
#include "earthwork/model/earth_plan_values.h"
#include "earthwork/model/earth_sheet_build.h"
#include "earthwork/model/pit_clear.h"
#include "earthwork/model/pit_members.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_hatch.h"

namespace earthwork {

void PitDeleteCommand::start() { step_ = Step::PickRegion; }

void PitDeleteCommand::click(qrt95::PlanPoint& p) { Earth_NGRArea_Delete(p); }

// Region numbers are 1-based and 0 means the point hit none: region 3 is NGRArea[2], and index 2
// is what the removal gets.
void PitDeleteCommand::Earth_NGRArea_Delete(qrt95::PlanPoint p)
{
    FrmDokoji& w = dokoji();
    qrt95::EarthworkState& s = state();
    const int k = qrt95::Earth_NGRArea_Find(s, p);
    if (k == 0)
        return;
    // the saved sheet goes with the region: asked first, Cancel keeps both
    if (!w.SheetDrop_Asked())
        return;
    const std::vector<qrt95::LineArc> edges = s.NGRArea[size_t(k - 1)].edges;
    // the hatching lets events through: clicks and menus wait till the region is gone
    qrt95::PlanBusy busy(w);
    // striped black and outlined red until the next redraw (the outline after the stripes,
    // which reach it)
    if (w.ComPaint->isVisible())
        w.ComPaint->vbui::Control::setVisible(false);
    const qrt95::OutlineRow row(edges);
    qrt95::Polygon_Hatch_Draw(1, row.n, QStringLiteral("H"), 0, row.X1, row.Y1, row.R, row.X2, row.Y2);
    for (const qrt95::LineArc& e : edges)
        qrt95::Shape_DrawElement(e, kEarthRed);
    // Cleared before the copy is taken, so the state a failed save returns to has no auxiliary
    // points or lines either.
    s.HojoTen.clear();
    s.HojoSen.clear();
    qrt95::Earth_MemberLabels_Clear(w.Plan);
    const qrt95::EarthworkState before = s;
    qrt95::Earth_NGRArea_Remove(s, k - 1);
    if (!commit(before))
        return;
    // Reached only after a successful save; a failed one leaves the sheet files alone, matching
    // the region that came back.
    qrt95::EarthSheet_DropFiles();
    // a slab may have lost its stripping or the region over it
    Strip_Done_Record(w, Strip_Slabs_Collect(w));
}

void PitClearCommand::start()
{
    step_ = Step::Confirm;
    const bool ok = reset_ ? vbui::MsgBox(kResetAskText, vbui::vbOKCancel | vbui::vbExclamation, kResetAskTitle) == vbui::vbOK
                           : vbui::MsgBox(kAllNGRAskText, vbui::vbOKCancel | vbui::vbExclamation, kAllNGRAskTitle) == vbui::vbOK;
    // The sheet question comes only after the first OK, and refusing either one skips the run.
    if (ok && dokoji().SheetDrop_Asked(true)) {
        if (reset_)
            DokojiReset_Run();
        else
            ALLNGRKILL_Run();
    }
    // Runs after a refusal as well, so the command does not stay active in either case.
    dokoji().Command_Done();
    buttonsShow();
}

// The files are handled only once the cleared state is saved. A failure there is reported, but the
// deletion stands.
void PitClearCommand::ALLNGRKILL_Run()
{
    FrmDokoji& w = dokoji();
    const qrt95::EarthworkState before = w.State;
    qrt95::Earth_AllNGR_Clear(w.State, w.PitWork);
    w.SouHoriNaiFlag = 0;
    if (!commit(before))
        return;
    if (!qrt95::Earth_AllNGR_Files(w.RunFlag_Answer()))
        vbui::MsgBox(qrt95::SkMrFlg_FailText(), vbui::vbOKOnly | vbui::vbExclamation, FrmDokoji::kTitle);
    redraw();
}

// No copy is kept and commit() is not called: after a failure message the state in memory stays
// cleared.
void PitClearCommand::DokojiReset_Run()
{
    FrmDokoji& w = dokoji();
    qrt95::Earth_Reset_Clear(w.State, w.PitWork);
    w.SouHoriNaiFlag = 0;
    if (!qrt95::Earth_Reset_Files(w.RunFlag_Answer()))
        vbui::MsgBox(qrt95::SkMrFlg_FailText(), vbui::vbOKOnly | vbui::vbExclamation, FrmDokoji::kTitle);
    redraw();
}

} // namespace earthwork
