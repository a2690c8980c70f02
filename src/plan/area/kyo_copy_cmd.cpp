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

constexpr int kRectBand = 41;
constexpr int kArrowBand = 42;

void lineDraw(const LineArc& e, int32_t colour) { qrt95::Paint_Element(e, colour); }

} // namespace

KyoCopyCommand::KyoCopyCommand(qrt95::PlanCommandForm& window, Variant variant) : KyoCommand(window), variant_(variant)
{
}

QString KyoCopyCommand::prompt() const
{
    const bool parallel = variant_ == Variant::Parallel;
    switch (step_) {
    case Step::PickFirstCorner:
        return parallel ? QStringLiteral(" 平行コピー領域の第1点を指示。") : QStringLiteral(" 対称コピー領域の第1点を指示。");
    case Step::PickSecondCorner:
        return QStringLiteral(" 矩形の第２点を指示して下さい。");
    case Step::ToggleLines:
        return QStringLiteral(" 追加・削除があれば指示して下さい。");
    case Step::PickBase:
        return parallel ? QStringLiteral(" コピー元の基点(通芯交点)を指示して下さい。")
                        : QStringLiteral("対称コピーの基準線を指示");
    case Step::PickTarget:
        return QStringLiteral(" コピー先の基点(通芯交点)を指示。");
    }
    return QString();
}

void KyoCopyCommand::start()
{
    step_ = Step::PickFirstCorner;
    corner_ = {};
    from_ = {};
    sel_.assign(w.Floor.Data.KyoSen.size(), 0);
    w.Menus_Lock();
    qrt95::setShown(*w.ComHelpBotn, false);
}

void KyoCopyCommand::clearMarks() { sel_.assign(w.Floor.Data.KyoSen.size(), 0); }

void KyoCopyCommand::KyoSenCopy_Click(qrt95::PlanPoint& p)
{
    const std::vector<LineArc>& lines = w.Floor.Data.KyoSen;
    switch (step_) {
    case Step::PickFirstCorner:
        corner_ = p;
        step_ = Step::PickSecondCorner;
        return;
    case Step::PickSecondCorner:
        w.Band(kRectBand).erase();
        sel_ = area::KyoSenCopy_RectSelect(lines, {corner_.x, corner_.y}, {p.x, p.y});
        for (size_t i = 0; i < lines.size(); ++i)
            if (sel_[i])
                lineDraw(lines[i], kKyoCopyColour);
        step_ = Step::ToggleLines;
        corner_ = {};
        w.EndButton_Show(*w.SijiEndCom, p);
        return;
    case Step::ToggleLines: {
        const std::vector<char> before = sel_;
        area::KyoSenCopy_SelToggle(lines, sel_, {p.x, p.y});
        for (size_t i = 0; i < lines.size(); ++i)
            if (sel_[i] != before[i])
                lineDraw(lines[i], sel_[i] ? kKyoCopyColour : kKyoLineColour);
        return;
    }
    case Step::PickBase:
        if (variant_ == Variant::Parallel) {
            float sx = p.x, sy = p.y;
            int16_t snapped = 0;
            qrt95::LineA_Snap(sx, sy, snapped);
            if (!snapped) {
                qrt95::Marks_Erase();
                return;
            }
            from_ = {sx, sy};
            step_ = Step::PickTarget;
            return;
        } else {
            qrt95::PickedElement axis;
            int16_t found = 0;
            qrt95::LineA_Pick(p.x, p.y, axis.kind, axis.x1, axis.y1, axis.r, axis.x2, axis.y2, found);
            // A grid arc is no mirror axis.
            if (!found || axis.r != 0)
                return;
            qrt95::Marks_Erase();
            KyoGridLine_Restore(axis);
            const size_t before = lines.size();
            area::CopyResult r;
            {
                qrt95::PlanBusy busy(w);
                r = area::KyoSen_TaisyoCopy(w.Floor, sel_, LineArc{axis.x1, axis.y1, 0, axis.x2, axis.y2});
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
            return;
        }
    case Step::PickTarget: {
        float sx = p.x, sy = p.y;
        int16_t snapped = 0;
        qrt95::LineA_Snap(sx, sy, snapped);
        if (!snapped)
            return;
        w.Band(kArrowBand).erase();
        const size_t before = lines.size();
        area::CopyResult r;
        {
            qrt95::PlanBusy busy(w);
            r = area::KyoSen_HeikoCopy(w.Floor, sel_, from_, {sx, sy});
        }
        qrt95::Marks_Erase();
        switch (r) {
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
    }
}

// The copies are drawn and written with the floor; the command waits for the next rectangle.
void KyoCopyCommand::copied(size_t before)
{
    const std::vector<LineArc>& lines = w.Floor.Data.KyoSen;
    for (size_t i = 0; i < lines.size(); ++i)
        if ((i < sel_.size() && sel_[i]) || i >= before)
            lineDraw(lines[i], kKyoLineColour);
    if (lines.size() > before)
        w.KyokaiData_Save();
    clearMarks();
    step_ = Step::PickFirstCorner;
}

void KyoCopyCommand::refused(const QString& text, const QString& title)
{
    vbui::MsgBox(text, vbui::vbOKOnly, title);
    step_ = Step::PickFirstCorner;
    clearMarks();
    w.ViewButton_Click(qrt95::ViewButton::Redraw);
}

void KyoCopyCommand::move(const qrt95::PlanPoint& p)
{
    if (step_ == Step::PickSecondCorner)
        w.Band(kRectBand).show(qrt95::XorFigure{qrt95::kKindBox, corner_.x, corner_.y, 0, p.x, p.y, kKyoRed});
    else if (step_ == Step::PickTarget)
        w.Band(kArrowBand).show(qrt95::XorFigure::arrow(p.x, p.y, from_.x, from_.y));
}

void KyoCopyCommand::endList()
{
    if (step_ != Step::ToggleLines)
        return;
    step_ = Step::PickBase;
}

void KyoCopyCommand::cancel()
{
    const bool marked = std::find(sel_.begin(), sel_.end(), char(1)) != sel_.end();
    clearMarks();
    step_ = Step::PickFirstCorner;
    // The chosen lines take their own colour again.
    if (marked)
        w.Plan_Redraw();
}

} // namespace plan
