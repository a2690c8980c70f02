// The copy commands of the column window.
#include "plan/column/clm_copy_cmd.h"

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

constexpr int32_t kSelColour = 0x0000FF;   // palette 12

} // namespace

QString ClmParallelCopyCmd::name() const { return kCmdHeikoCopy; }

QString ClmMirrorCopyCmd::name() const { return kCmdTaiSyoCopy; }

QString ClmCopyCmd::firstPrompt() const
{
    return mirror() ? QStringLiteral(" 対称コピー領域の第1点を指示。") : QStringLiteral(" 平行コピー領域の第1点を指示。");
}

QString ClmCopyCmd::prompt() const
{
    switch (step_) {
    case Step::PickFirstCorner:
        return firstPrompt();
    case Step::PickSecondCorner:
        return QStringLiteral(" 矩形の第２点を指示して下さい。");
    case Step::ToggleEntries:
        return QStringLiteral(" 追加・削除があれば指示して下さい。");
    case Step::PickFirstBase:
        return QStringLiteral(" 基準点１を指示して下さい。");
    case Step::PickSecondBase:
        return QStringLiteral(" コピー先基準点２を指示して下さい。");
    case Step::PickMirrorLine:
        return QStringLiteral(" 対称コピーの基準線を指示して下さい。");
    }
    return QString();
}

void ClmCopyCmd::start()
{
    step_ = Step::PickFirstCorner;
    first_ = {};
    Sel.reset(w.Floor);
    setShown(*w.ComHelpBotn, false);
}

void ClmCopyCmd::cancel() { Sel.reset(w.Floor); }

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
    for (int i = 1; i <= w.Floor.partSu(); ++i)
        if (w.Floor.part(i).TogoFlag == 0 && Sel.partSel(i))
            drawPart(i, kSelColour);
    for (int k = 1; k <= w.Floor.clmSu(); ++k)
        if (Sel.clmSel(k))
            drawColumn(k, kSelColour);
}

void ClmCopyCmd::ClmCopy_Siji(qrt95::PlanPoint& p)
{
    switch (step_) {
    case Step::PickFirstCorner:
        first_ = p;
        step_ = Step::PickSecondCorner;
        return;
    case Step::PickSecondCorner:
        band().erase();
        ClmCopy_WakuHani(w.Floor, Sel, first_.x, first_.y, p.x, p.y);
        highlightSelection();
        step_ = Step::ToggleEntries;
        first_ = {};
        qrt95::SijiEndCom_Place(p.x, p.y);
        return;
    case Step::ToggleEntries: {
        const ClmToggle t = ClmCopy_TuikaSakujyo(w.Floor, Sel, p.x, p.y);
        if (t.part != 0)
            ClmPartEdges_Draw(w.Floor.part(t.part), t.selected ? kSelColour : kClmFreePartColour);
        else if (t.column != 0)
            ClmColumnEdges_Draw(w.Floor.column(t.column), t.selected ? kSelColour : kClmColumnColour);
        return;
    }
    case Step::PickMirrorLine:
        copy(p);
        return;
    case Step::PickFirstBase:
    case Step::PickSecondBase: {
        qrt95::PlanPoint s = p;
        int16_t snapped = 0;
        qrt95::LineA_Snap(s.x, s.y, snapped);
        if (!snapped)
            return;
        if (step_ == Step::PickFirstBase) {
            first_ = s;
            band().forget();
            step_ = Step::PickSecondBase;
            return;
        }
        band().erase();
        copy(s);
        return;
    }
    }
}

void ClmCopyCmd::move(const qrt95::PlanPoint& p)
{
    if (step_ == Step::PickSecondCorner)
        bandBox(first_, p);
    else if (step_ == Step::PickSecondBase)
        bandArrow(p, first_);
}

void ClmCopyCmd::endList()
{
    step_ = mirror() ? Step::PickMirrorLine : Step::PickFirstBase;
    setShown(*w.SijiEndCom, false);
}

void ClmCopyCmd::resetCycle()
{
    Sel.reset(w.Floor);
    step_ = Step::PickFirstCorner;
    first_ = {};
    band().forget();
}

void ClmCopyCmd::apply(const ClmPointMap& map)
{
    ClmFloorData next = w.Floor;
    const ClmCopyOutcome out = ClmCopy_Apply(next, Sel, map, mirror());
    if (out.result != ClmCopyResult::Copied) {
        const QString text = out.result == ClmCopyResult::TooMany ? kClmCopyTooMany
                             : mirror()                           ? kClmTaisyoOverlap
                                                                  : kClmHeikoOverlap;
        vbui::MsgBox(text, vbui::vbOKOnly, mirror() ? kClmTaisyoTitle : QString());
        resetCycle();
        w.Prompt_Refresh();   // the busy text goes, so that the redraw runs
        w.ViewButton_Click(qrt95::ViewButton::Redraw);
        return;
    }
    w.Undo_Backup();
    if (!mirror())
        qrt95::Marks_Erase();
    // The sources back in their normal colours, then the copies.
    for (int i = 1; i <= w.Floor.partSu(); ++i)
        if (w.Floor.part(i).TogoFlag == 0 && Sel.partSel(i))
            drawPart(i, kClmFreePartColour);
    for (int k = 1; k <= w.Floor.clmSu(); ++k)
        if (Sel.clmSel(k))
            drawColumn(k, kClmColumnColour);
    w.Floor = std::move(next);
    for (int i : out.newParts)
        drawPart(i, kClmFreePartColour);
    for (int k : out.newColumns) {
        drawColumn(k, kClmColumnColour);
        const ColumnRec& c = w.Floor.column(k);
        qrt95::Label_Text_Draw(c.X, c.Y, c.Name, 10, kClmNameColour);
    }
    w.Floor_Save();
    resetCycle();
}

void ClmParallelCopyCmd::ClmHeikoCopy(const qrt95::PlanPoint& p)
{
    qrt95::CmdIfm_Wait(w);
    const float dx = p.x - first_.x;
    const float dy = p.y - first_.y;
    if (std::trunc(dx) == 0 && std::trunc(dy) == 0) {
        // Nothing moves: the selection is dropped and the command starts its next cycle.
        resetCycle();
        w.Prompt_Refresh();   // the busy text goes, so that the redraw runs
        w.ViewButton_Click(qrt95::ViewButton::Redraw);
        return;
    }
    apply(ClmCopy_Translation(dx, dy));
}

void ClmMirrorCopyCmd::ClmTaiSyoCopy(const qrt95::PlanPoint& p)
{
    qrt95::PickedElement line;
    int16_t found = 0;
    qrt95::LineA_Pick(p.x, p.y, line.kind, line.x1, line.y1, line.r, line.x2, line.y2, found);
    if (found < 1 || line.r != 0)
        return;
    TaiSyoLine = line;
    qrt95::CmdIfm_Wait(w);
    qrt95::Marks_Erase();
    const qrt95::PickedElement& t = TaiSyoLine;
    qrt95::Shape_Draw(qrt95::kKindLine, t.x1, t.y1, 0, t.x2, t.y2, 0, 0);
    qrt95::Shape_Draw(qrt95::kKindLine, t.x1, t.y1, 0, t.x2, t.y2, 0x0000FF, 3);
    apply(ClmCopy_Mirror(t.x1, t.y1, t.x2, t.y2));
}

} // namespace plan
