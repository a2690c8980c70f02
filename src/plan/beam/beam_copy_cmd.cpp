// The beam window's deletion and copy commands.
#include "plan/beam/beam_copy_cmd.h"

#include "plan/beam/beam_jw_cmd.h"
#include "plan/beam/beam_names_cmd.h"
#include "plan/beam/frm_beam.h"
#include "platform/ui/dialogs.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/element_draw.h"
#include "shared/ui/forms/form_buttons.h"

#include <algorithm>

namespace plan {

using qrt95::PlanPoint;

namespace {

void beamErase(const BeamRec& b) { qrt95::Beam_Name_Draw(b.BemName, b.Sin, b.A, b.B, 0, 0); }

// Takes the marked beams off the plan and out of the floor; the undo copy first.
void deleteMarked(FrmBeam& w, const std::vector<bool>& marks)
{
    w.Undo_Backup();
    // Erasing reads each record's name and lines, so it has to run before Beams_RemoveMarked
    // closes the gaps. Here marks[i] belongs to beams[i], both counted from 0, so marks must not
    // be longer than the beam list.
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i])
            beamErase(w.Floor.beams[i]);
    Beams_RemoveMarked(w.Floor.beams, marks);
    w.Beam_Write();
}

} // namespace

void BeamCopy_Register(FrmBeam& w)
{
    w.Command_Add<BeamDeleteOneCommand>();
    w.Command_Add<BeamDeleteBoxCommand>();
    w.Command_Add<BeamCopyCommand>(false);
    w.Command_Add<BeamCopyCommand>(true);
    w.MnuHariSakujyo->onClick = [&w] { MnuHariSakujyo_Click(w); };
}

void MnuHariSakujyo_Click(FrmBeam& w)
{
    // The box deletion and the delete-all wait while drafting lines are placed.
    const bool noJwLines = BeamJw_PlacedCount(w) == 0;
    w.MnuYosoSakujyo->setEnabled(true);
    w.MnuKuiSakujyo->setEnabled(noJwLines);
    w.mnuAllSakujyo->setEnabled(noJwLines);
}

// ------------------------------------------------------------------ 要素削除

void BeamDeleteOneCommand::start()
{
    qrt95::setShown(*w.ComHelpBotn, false);
    // The plan shows each beam's number while the command runs.
    w.Plan_Redraw();
}

void BeamDeleteOneCommand::Bem_DeleteAt(PlanPoint& p)
{
    // The pick is a beam number counted from 1. With no beam under the click nothing is deleted,
    // no undo copy is taken and the file stays as it is.
    const int k = BeamAt_Pick(Beam_Centres(w.Floor.beams), p.x, p.y);
    if (k > 0) {
        {
            qrt95::PlanBusy busy(w);
            deleteMarked(w, BeamChain_Marks(Beam_Centres(w.Floor.beams), k));
            w.BeamMenus_Enable(w.bemCount());
        }
        // The numbers shown are positions in the list: with beam 2 of 5 removed, beams 3, 4 and 5
        // become 2, 3 and 4. Erasing the removed beam alone would leave the old numbers standing.
        w.Plan_Redraw();
    }
    BeamJw_Reopen(w);
}

// ------------------------------------------------------------------ boxes

void BeamBoxCommand::start()
{
    qrt95::setShown(*w.ComHelpBotn, false);
    BoxCommand::start();
}

int32_t BeamBoxCommand::boxColour() const { return kBeamRed; }

void BeamDeleteBoxCommand::BemBox_Delete(const BeamBox& box)
{
    {
        qrt95::PlanBusy busy(w);
        const std::vector<bool> marks = BeamBox_Marks(Beam_Centres(w.Floor.beams), box);
        // A box that holds no beam must not take an undo copy or write the file, since nothing
        // changes.
        if (std::find(marks.begin(), marks.end(), true) != marks.end())
            deleteMarked(w, marks);
    }
    // Back to the first corner whether or not anything was deleted, so the next box can follow at
    // once.
    step_ = Step::PickFirstCorner;
    again_ = true;
}

// ------------------------------------------------------------------ 平行コピー, 対称コピー

void BeamCopyCommand::beamDraw(int i, int32_t colour) const
{
    const BeamRec& b = w.Floor.beam(i);
    qrt95::Beam_Name_Draw(b.BemName, b.Sin, b.A, b.B, colour, kBeamHandledName);
}

void BeamCopyCommand::selectionDraw(int32_t colour) const
{
    // Beam numbers run from 1 to bemCount(), unlike the indices of Floor.beams. BemSel is 1 for a
    // selected beam.
    for (int i = 1; i <= w.bemCount(); ++i)
        if (w.Floor.beam(i).BemSel == 1)
            beamDraw(i, colour);
}

void BeamCopyCommand::boxDone(const BeamBox& box, const PlanPoint& last)
{
    {
        qrt95::PlanBusy busy(w);
        // The selection is kept in the beam records themselves (BemSel), so it must be set before
        // selectionDraw, which reads it.
        BemBox_Select(w.Floor.beams, box);
        selectionDraw(kBeamSelected);
    }
    selectionShown(last);
}

void BeamCopyCommand::selectionClick(const PlanPoint& p)
{
    const int k = BemSel_Toggle(w.Floor.beams, p.x, p.y);
    // The toggle has already changed the record, so BemSel gives the new state: 1 draws the beam
    // as selected, otherwise it goes back to the handled colour.
    if (k > 0)
        beamDraw(k, w.Floor.beam(k).BemSel == 1 ? kBeamSelected : kBeamHandled);
}

void BeamCopyCommand::copyMoved(float dx, float dy)
{
    BeamSite site = w.BeamSite_Make();
    BeamCopyResult r;
    {
        qrt95::PlanBusy busy(w);
        // The originals lose the selection colour first, while BemSel still tells which beams they
        // are. copyMirrored keeps the same order.
        selectionDraw(kBeamHandled);
        r = Bem_HeikoCopy(site, dx, dy);
    }
    finish(r);
}

void BeamCopyCommand::copyMirrored(const qrt95::LineArc& m)
{
    BeamSite site = w.BeamSite_Make();
    BeamCopyResult r;
    {
        qrt95::PlanBusy busy(w);
        selectionDraw(kBeamHandled);
        r = Bem_TaisyoCopy(site, m);
    }
    finish(r);
}

void BeamCopyCommand::finish(const BeamCopyResult& r)
{
    // The stored numbers count from 1, as beamDraw expects.
    for (int k : r.stored)
        beamDraw(k, kBeamHandled);
    copyDone();
    // One message at most: when beams overlapped and the list is also full, only the overlap is
    // reported.
    if (r.overlap != 0)
        vbui::MsgBox(mirror_ ? kTaisyoOverlapText : kHeikoOverlapText, vbui::vbOKOnly,
                     mirror_ ? kTaisyoTitle : kHeikoTitle);
    else if (r.full)
        vbui::MsgBox(kBeamsFull, vbui::vbOKOnly, mirror_ ? kTaisyoTitle : kHeikoTitle);
    if (r.refused())
        w.ViewButton_Click(qrt95::ViewButton::Redraw);
    w.BeamMenus_Enable(w.bemCount());
}

void BeamCopyCommand::cancel()
{
    BoxCopyCommand::cancel();
    bool any = false;
    // The loop clears the selection of each beam and notes whether there was one, so a cancel
    // without a selection costs no redraw.
    for (BeamRec& b : w.Floor.beams) {
        any = any || b.BemSel == 1;
        b.BemSel = 0;
    }
    qrt95::setShown(*w.SijiEndCom, false);
    if (any)
        w.Plan_Redraw();
}

} // namespace plan
