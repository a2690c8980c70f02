// The beam window's deletion and copy commands.
#include "plan/beam/beam_copy_cmd.h"

#include "plan/beam/beam_jw_cmd.h"
#include "plan/beam/beam_names_cmd.h"
#include "plan/beam/frm_beam.h"
#include "platform/ui/dialogs.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/element_draw.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/grid/grid_pick.h"

#include <algorithm>

namespace plan {

using qrt95::PlanPoint;
using qrt95::XorFigure;

namespace {

void beamErase(const BeamRec& b) { qrt95::Beam_Name_Draw(b.BemName, b.Sin, b.A, b.B, 0, 0); }

// Takes the marked beams off the plan and out of the floor; the undo copy first.
void deleteMarked(FrmBeam& w, const std::vector<bool>& marks)
{
    w.Undo_Backup();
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
    // Opening the menu 削除: the box deletion and the delete-all wait while drafting lines are placed.
    w.MnuHariSakujyo->onClick = [&w] {
        const bool noJwLines = BeamJw_PlacedCount(w) == 0;
        w.MnuYosoSakujyo->setEnabled(true);
        w.MnuKuiSakujyo->setEnabled(noJwLines);
        w.mnuAllSakujyo->setEnabled(noJwLines);
    };
}

// ------------------------------------------------------------------ 要素削除

void BeamDeleteOneCommand::start()
{
    qrt95::setShown(*w.ComHelpBotn, false);
    // The plan shows each beam's number while the command runs.
    w.Plan_Redraw();
}

void BeamDeleteOneCommand::click(PlanPoint& p)
{
    const int k = BeamAt_Pick(Beam_Centres(w.Floor.beams), p.x, p.y);
    if (k > 0) {
        {
            qrt95::PlanBusy busy(w);
            deleteMarked(w, BeamChain_Marks(Beam_Centres(w.Floor.beams), k));
            w.BeamMenus_Enable(w.bemCount());
        }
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

void BeamDeleteBoxCommand::boxDone(const BeamBox& box, const PlanPoint&)
{
    {
        qrt95::PlanBusy busy(w);
        const std::vector<bool> marks = BeamBox_Marks(Beam_Centres(w.Floor.beams), box);
        if (std::find(marks.begin(), marks.end(), true) != marks.end())
            deleteMarked(w, marks);
    }
    step_ = Step::PickFirstCorner;
    again_ = true;
}

// ------------------------------------------------------------------ 平行コピー, 対称コピー

BeamCopyCommand::BeamCopyCommand(qrt95::PlanCommandForm& window, bool mirror) : BeamBoxCommand(window), mirror_(mirror)
{
}

QString BeamCopyCommand::prompt() const
{
    switch (step_) {
    case Step::PickSecondCorner:
        return boxPrompt(QString());
    case Step::EditSelection:
        return QStringLiteral(" 追加・削除があれば指示して下さい。");
    case Step::PickBase1:
        return QStringLiteral(" 基準点１を指示して下さい。");
    case Step::PickBase2:
        return QStringLiteral(" 基準点２を指示して下さい。");
    case Step::PickMirror:
        return QStringLiteral(" 対称コピー基準直線を指示して下さい。");
    case Step::PickFirstCorner:
        break;
    }
    return mirror_ ? QStringLiteral(" 対称コピー領域の第1点を指示。") : QStringLiteral(" 平行コピー領域の第1点を指示。");
}

void BeamCopyCommand::start()
{
    BeamBoxCommand::start();
    base1_ = {};
}

void BeamCopyCommand::beamDraw(int i, int32_t colour) const
{
    const BeamRec& b = w.Floor.beam(i);
    qrt95::Beam_Name_Draw(b.BemName, b.Sin, b.A, b.B, colour, kBeamHandledName);
}

void BeamCopyCommand::selectionDraw(int32_t colour) const
{
    for (int i = 1; i <= w.bemCount(); ++i)
        if (w.Floor.beam(i).BemSel == 1)
            beamDraw(i, colour);
}

void BeamCopyCommand::boxDone(const BeamBox& box, const PlanPoint& last)
{
    {
        qrt95::PlanBusy busy(w);
        BemBox_Select(w.Floor.beams, box);
        selectionDraw(kBeamSelected);
    }
    step_ = Step::EditSelection;
    w.EndButton_Show(*w.SijiEndCom, last);
}

void BeamCopyCommand::endList()
{
    if (step_ != Step::EditSelection)
        return;
    qrt95::setShown(*w.SijiEndCom, false);
    step_ = mirror_ ? Step::PickMirror : Step::PickBase1;
}

void BeamCopyCommand::move(const PlanPoint& p)
{
    BeamBoxCommand::move(p);
    if (step_ == Step::PickBase2)
        band(kArrowBand).show(XorFigure::arrow(p.x, p.y, base1_.x, base1_.y));
}

void BeamCopyCommand::afterBox(PlanPoint& p)
{
    if (step_ == Step::EditSelection) {
        const int k = BemSel_Toggle(w.Floor.beams, p.x, p.y);
        if (k > 0)
            beamDraw(k, w.Floor.beam(k).BemSel == 1 ? kBeamSelected : kBeamHandled);
        return;
    }
    int16_t snapped = 0;
    if (step_ == Step::PickBase1) {
        qrt95::LineA_Snap(p.x, p.y, snapped);
        if (snapped == 0)
            return;
        base1_ = p;
        step_ = Step::PickBase2;
        return;
    }
    if (step_ == Step::PickBase2) {
        qrt95::LineA_Snap(p.x, p.y, snapped);
        // Base points under 1 mm apart copy nothing: base point 2 is asked again.
        if (snapped == 0 || BeamMove_IsNone(p.x - base1_.x, p.y - base1_.y))
            return;
        band(kArrowBand).erase();
        qrt95::Marks_Erase();
        BeamSite site = w.BeamSite_Make();
        BeamCopyResult r;
        {
            qrt95::PlanBusy busy(w);
            selectionDraw(kBeamHandled);
            r = Bem_HeikoCopy(site, p.x - base1_.x, p.y - base1_.y);
        }
        finish(r);
        return;
    }
    if (step_ == Step::PickMirror) {
        int16_t kind = 0, found = 0;
        qrt95::LineArc m;
        qrt95::LineA_Pick(p.x, p.y, kind, m.x1, m.y1, m.R, m.x2, m.y2, found);
        if (found == 0 || m.R != 0)
            return;
        BeamSite site = w.BeamSite_Make();
        BeamCopyResult r;
        {
            qrt95::PlanBusy busy(w);
            qrt95::Marks_Erase();
            qrt95::Shape_Draw(qrt95::kKindLine, m.x1, m.y1, 0, m.x2, m.y2, 0, 0);
            qrt95::Shape_Draw(qrt95::kKindLine, m.x1, m.y1, 0, m.x2, m.y2, kBeamRed, 3);
            selectionDraw(kBeamHandled);
            r = Bem_TaisyoCopy(site, m);
        }
        finish(r);
    }
}

void BeamCopyCommand::finish(const BeamCopyResult& r)
{
    for (int k : r.stored)
        beamDraw(k, kBeamHandled);
    step_ = Step::PickFirstCorner;
    again_ = false;
    base1_ = {};
    if (r.overlap != 0)
        vbui::MsgBox(mirror_ ? kTaisyoOverlapText : kHeikoOverlapText, vbui::vbOKOnly,
                     mirror_ ? kTaisyoTitle : kHeikoTitle);
    else if (r.full)
        vbui::MsgBox(kBeamsFull, vbui::vbOKOnly, mirror_ ? kTaisyoTitle : kHeikoTitle);
    if (r.refused())
        w.WariCom_Click(0);
    w.BeamMenus_Enable(w.bemCount());
}

void BeamCopyCommand::cancel()
{
    BeamBoxCommand::cancel();
    bool any = false;
    for (BeamRec& b : w.Floor.beams) {
        any = any || b.BemSel == 1;
        b.BemSel = 0;
    }
    qrt95::setShown(*w.SijiEndCom, false);
    if (any)
        w.Plan_Redraw();
}

} // namespace plan
