// The copy commands of the column window.
#include "plan/column/clm_copy_cmd.h"
#include "platform/core/palette.h"

#include "plan/column/clm_dims_draw.h"
#include "plan/column/frm_clm.h"
#include "platform/ui/dialogs.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/grid/grid_pick.h"

#include <cmath>

namespace plan {

namespace {

using qrt95::setShown;

constexpr int32_t kSelColour = vb::palette::kRed;

} // namespace

ClmCopyCmd::ClmCopyCmd(qrt95::PlanCommandForm& window, bool mirror) : BoxCopyCommand(window, mirror) {}

QString ClmCopyCmd::name() const { return mirror_ ? kCmdTaiSyoCopy : kCmdHeikoCopy; }

QString ClmCopyCmd::prompt() const
{
    // Two steps have wording of their own here; any other step takes its text from BoxCopyCommand.
    if (step_ == Step::PickBase2)
        return QStringLiteral(" コピー先基準点２を指示して下さい。");
    if (step_ == Step::PickMirror)
        return QStringLiteral(" 対称コピーの基準線を指示して下さい。");
    return BoxCopyCommand::prompt();
}

void ClmCopyCmd::start()
{
    BoxCopyCommand::start();
    Sel.reset(w.Floor);
    setShown(*w.ComHelpBotn, false);
}

void ClmCopyCmd::cancel()
{
    BoxCopyCommand::cancel();
    Sel.reset(w.Floor);
}

void ClmCopyCmd::drawPart(int i, int32_t colour) const
{
    const ColumnPartRec& p = w.Floor.part(i);
    if (p.EnFlag != 0) {
        ClmRound_Draw(p.lineArcs(), colour);
        return;
    }
    ClmPartEdges_Draw(p, colour);
}

void ClmCopyCmd::drawColumn(int k, int32_t colour) const
{
    ClmColumnShape_Draw(w.Floor.column(k), colour);
}

void ClmCopyCmd::highlightSelection() const
{
    // Numbers run from 1 up to and including partSu. A part with a nonzero TogoFlag is skipped,
    // because it belongs to a column and shows through that column's outline in the second loop.
    for (int i = 1; i <= w.Floor.partSu(); ++i)
        if (w.Floor.part(i).TogoFlag == 0 && Sel.partSel(i))
            drawPart(i, kSelColour);
    for (int k = 1; k <= w.Floor.clmSu(); ++k)
        if (Sel.clmSel(k))
            drawColumn(k, kSelColour);
}

void ClmCopyCmd::boxDone(const ClmBox& box, const qrt95::PlanPoint& last)
{
    // Sel has to be filled from the box before highlightSelection reads it.
    ClmCopy_WakuHani(w.Floor, Sel, box.x1, box.y1, box.x2, box.y2);
    highlightSelection();
    selectionShown(last);
}

void ClmCopyCmd::selectionClick(const qrt95::PlanPoint& p)
{
    // At most one entry is repainted per click: a part number takes precedence over a column
    // number, and two zeros leave the picture as it is. The selected flag gives the state after
    // the toggle, so true paints red and false puts the normal colour back.
    const ClmToggle t = ClmCopy_TuikaSakujyo(w.Floor, Sel, p.x, p.y);
    if (t.part != 0)
        ClmPartEdges_Draw(w.Floor.part(t.part), t.selected ? kSelColour : kClmFreePartColour);
    else if (t.column != 0)
        ClmColumnEdges_Draw(w.Floor.column(t.column), t.selected ? kSelColour : kClmColumnColour);
}

qrt95::XorFigure ClmCopyCmd::baseArrow(const qrt95::PlanPoint& p, const qrt95::PlanPoint& base1) const
{
    return qrt95::XorFigure::arrow(p.x, p.y, base1.x, base1.y, 20, 5);
}

void ClmCopyCmd::resetCycle()
{
    Sel.reset(w.Floor);
    copyDone();
}

void ClmCopyCmd::apply(const ClmPointMap& map)
{
    // The copying is tried on a duplicate of the floor, so a refusal leaves w.Floor unchanged and
    // returns before Undo_Backup and Floor_Save.
    ClmFloorData next = w.Floor;
    const ClmCopyOutcome out = ClmCopy_Apply(next, Sel, map, mirror_);
    if (out.result != ClmCopyResult::Copied) {
        // TooMany has one text for both commands; any other refusal is reported as an overlap,
        // worded by mirror_.
        const QString text = out.result == ClmCopyResult::TooMany ? kClmCopyTooMany
                             : mirror_                            ? kClmTaisyoOverlap
                                                                  : kClmHeikoOverlap;
        vbui::MsgBox(text, vbui::vbOKOnly, mirror_ ? kClmTaisyoTitle : QString());
        resetCycle();
        w.Prompt_Refresh();   // the busy text goes, so that the redraw runs
        w.ViewButton_Click(qrt95::ViewButton::Redraw);
        return;
    }
    // Called while w.Floor still holds the floor without the copies.
    w.Undo_Backup();
    // The sources back in their normal colours, then the copies.
    for (int i = 1; i <= w.Floor.partSu(); ++i)
        if (w.Floor.part(i).TogoFlag == 0 && Sel.partSel(i))
            drawPart(i, kClmFreePartColour);
    for (int k = 1; k <= w.Floor.clmSu(); ++k)
        if (Sel.clmSel(k))
            drawColumn(k, kClmColumnColour);
    // The numbers in out.newParts and out.newColumns refer to next, and drawPart and drawColumn
    // read w.Floor, so the new floor must be in place before the loops below. Nothing may read
    // next after the move.
    w.Floor = std::move(next);
    for (int i : out.newParts)
        drawPart(i, kClmFreePartColour);
    for (int k : out.newColumns) {
        drawColumn(k, kClmColumnColour);
        const ColumnRec& c = w.Floor.column(k);
        qrt95::Label_Text_Draw(c.X, c.Y, c.Name, 10, kClmNameColour);
    }
    w.Floor_Save();
    // The loops above that repaint the sources need Sel, so it is reset last.
    resetCycle();
}

void ClmCopyCmd::noMove()
{
    band(kArrowBand).erase();
    qrt95::CmdIfm_Wait(w);
    resetCycle();
    w.Prompt_Refresh();   // the busy text goes, so that the redraw runs
    w.ViewButton_Click(qrt95::ViewButton::Redraw);
}

void ClmCopyCmd::copyMoved(float dx, float dy) { ClmHeikoCopy(dx, dy); }

void ClmCopyCmd::copyMirrored(const qrt95::LineArc& m) { ClmTaiSyoCopy(m); }

void ClmCopyCmd::ClmHeikoCopy(float dx, float dy)
{
    qrt95::CmdIfm_Wait(w);
    apply(ClmCopy_Translation(dx, dy));
}

void ClmCopyCmd::ClmTaiSyoCopy(const qrt95::LineArc& m)
{
    // Only the two ends of m are used, with radius 0 between them. The line is stored before the
    // copy is tried and so stays in TaiSyoLine even when the copy is refused.
    TaiSyoLine = qrt95::PickedElement{qrt95::kKindLine, m.x1, m.y1, 0, m.x2, m.y2};
    qrt95::CmdIfm_Wait(w);
    apply(ClmCopy_Mirror(m.x1, m.y1, m.x2, m.y2));
}

} // namespace plan
