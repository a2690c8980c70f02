// Copying boundary lines: the lines chosen by a rectangle and single clicks, then copied by the
// vector between two grid points (平行コピー) or mirrored about a grid line (対称コピー).
#include "plan/area/frm_kyokai.h"
#include "plan/area/kyo_commands.h"

#include "plan/area/model/area_line_edit.h"
#include "platform/ui/dialogs.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/element_paint.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/grid/grid_pick.h"

#include <algorithm>

namespace plan {

namespace {

using qrt95::LineArc;

void lineDraw(const LineArc& e, int32_t colour) { qrt95::Paint_Element(e, colour); }

} // namespace

KyoCopyCommand::KyoCopyCommand(qrt95::PlanCommandForm& window, Variant variant)
    : BoxCopyCommand(window, variant == Variant::Mirror)
{
}

QString KyoCopyCommand::prompt() const
{
    switch (step_) {
    case Step::PickBase1:
        return QStringLiteral(" コピー元の基点(通芯交点)を指示して下さい。");
    case Step::PickMirror:
        return QStringLiteral("対称コピーの基準線を指示");
    case Step::PickBase2:
        return QStringLiteral(" コピー先の基点(通芯交点)を指示。");
    default:
        return BoxCopyCommand::prompt();
    }
}

void KyoCopyCommand::start()
{
    BoxCopyCommand::start();
    // sel_ holds one flag per line of KyoSen, matched by index, so it has to be sized again
    // whenever the number of lines changes.
    sel_.assign(w.Floor.Data.KyoSen.size(), 0);
    w.Menus_Lock();
    qrt95::setShown(*w.ComHelpBotn, false);
}

void KyoCopyCommand::clearMarks() { sel_.assign(w.Floor.Data.KyoSen.size(), 0); }

void KyoCopyCommand::boxDone(const KyoBox& box, const qrt95::PlanPoint& last)
{
    const std::vector<LineArc>& lines = w.Floor.Data.KyoSen;
    // The rectangle's result replaces the flags as a whole; single clicks then change them through
    // selectionClick.
    sel_ = area::KyoSenCopy_RectSelect(lines, {box.x1, box.y1}, {box.x2, box.y2});
    for (size_t i = 0; i < lines.size(); ++i)
        if (sel_[i])
            lineDraw(lines[i], kKyoCopyColour);
    selectionShown(last);
}

void KyoCopyCommand::selectionClick(const qrt95::PlanPoint& p)
{
    const std::vector<LineArc>& lines = w.Floor.Data.KyoSen;
    // The flags as they were before the click. Comparing them with the new ones finds the lines
    // that changed, and only those are painted again, in the copy colour or back in the line
    // colour.
    const std::vector<char> before = sel_;
    area::KyoSenCopy_SelToggle(lines, sel_, {p.x, p.y});
    for (size_t i = 0; i < lines.size(); ++i)
        if (sel_[i] != before[i])
            lineDraw(lines[i], sel_[i] ? kKyoCopyColour : kKyoLineColour);
}

void KyoCopyCommand::baseUnsnapped() { qrt95::Marks_Erase(); }

void KyoCopyCommand::noMove()
{
    band(kArrowBand).erase();
    qrt95::Marks_Erase();
    // Back to choosing lines. The flags in sel_ are not touched here.
    step_ = Step::PickFirstCorner;
}

void KyoCopyCommand::copyMirrored(const LineArc& m)
{
    // The line count before copying. Lines at this index or above are the new copies, which is how
    // copied() finds them.
    const size_t before = w.Floor.Data.KyoSen.size();
    area::CopyResult r;
    {
        qrt95::PlanBusy busy(w);
        // Only the two end points of the picked line are passed on; the member between them is set
        // to 0.
        r = area::KyoSen_TaisyoCopy(w.Floor, sel_, LineArc{m.x1, m.y1, 0, m.x2, m.y2});
    }
    if (r == area::CopyResult::Overlap) {
        copied(before);   // the copies made before the refused one stay
        refused(QStringLiteral("前の境界線と重なりました。対称コピーを中止します。"),
                QStringLiteral("境界線対称コピーエラー"));
        return;
    }
    if (r == area::CopyResult::Full) {
        refused(QStringLiteral("この階の境界線は") + QString::number(qrt95::kMaxBoundaryLines) +
                    QStringLiteral("本までです。コピーを中止します。"),
                QStringLiteral("境界線対称コピーエラー"));
        return;
    }
    copied(before);
    w.Menus_Unlock();
}

// Both arguments are ignored, as the move is given by the base points base1_ and base2_.
void KyoCopyCommand::copyMoved(float, float)
{
    const size_t before = w.Floor.Data.KyoSen.size();
    area::CopyResult r;
    {
        qrt95::PlanBusy busy(w);
        r = area::KyoSen_HeikoCopy(w.Floor, sel_, {base1_.x, base1_.y}, {base2_.x, base2_.y});
    }
    switch (r) {
    // Nothing was copied, so there is nothing to draw or save and the command returns to the first
    // corner.
    case area::CopyResult::NoMove:
        step_ = Step::PickFirstCorner;
        return;
    case area::CopyResult::Overlap:
        refused(QStringLiteral("移動した境界線が前の境界線と重なりました。平行コピーを中止します。"),
                QStringLiteral("境界線平行コピーエラー"));
        return;
    case area::CopyResult::Full:
        refused(QStringLiteral("この階の境界線は") + QString::number(qrt95::kMaxBoundaryLines) +
                    QStringLiteral("本までです。コピーを中止します。"),
                QStringLiteral("境界線平行コピーエラー"));
        return;
    case area::CopyResult::Copied:
        copied(before);
        w.Menus_Unlock();
        return;
    }
}

// The copies are drawn and written with the floor; the command waits for the next rectangle.
void KyoCopyCommand::copied(size_t before)
{
    const std::vector<LineArc>& lines = w.Floor.Data.KyoSen;
    for (size_t i = 0; i < lines.size(); ++i)
        if ((i < sel_.size() && sel_[i]) || i >= before)
            lineDraw(lines[i], kKyoLineColour);
    // The floor is written only if lines were added; a mirror copy refused at its first line
    // leaves the file alone.
    if (lines.size() > before)
        w.KyokaiData_Save();
    // Must follow the loop above, which still reads the flags. It also sizes sel_ to the longer
    // list, which the next selection indexes without a check.
    clearMarks();
    copyDone();
}

void KyoCopyCommand::refused(const QString& text, const QString& title)
{
    vbui::MsgBox(text, vbui::vbOKOnly, title);
    copyDone();
    clearMarks();
    // Comes last, after the flags are cleared, so that the plan is redrawn with no selection left.
    w.ViewButton_Click(qrt95::ViewButton::Redraw);
}

void KyoCopyCommand::cancel()
{
    BoxCopyCommand::cancel();
    // Read before clearMarks sets every flag to 0, since afterwards nothing would tell that a
    // redraw is needed.
    const bool marked = std::find(sel_.begin(), sel_.end(), char(1)) != sel_.end();
    clearMarks();
    // The chosen lines take their own colour again.
    if (marked)
        w.Plan_Redraw();
}

} // namespace plan
