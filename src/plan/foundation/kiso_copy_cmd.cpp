// 平行コピー, 対称コピー and 基礎回転 of the foundation window.
#include "plan/foundation/kiso_copy_cmd.h"
#include "platform/core/palette.h"

#include "plan/foundation/frm_kiso.h"
#include "plan/foundation/model/kiso_footing_edit.h"
#include "platform/ui/dialogs.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/ui/elements/footing_pad_draw.h"
#include "shared/ui/grid/grid_pick.h"

namespace plan {

namespace {

using qrt95::PlanPoint;

// Carries out the parallel copy, mirror copy and 90-degree turn of isolated footings. For a copy,
// a box marks footings in Sel, clicks change the marks, and BoxCopyCommand then calls back for the
// base and destination or for the mirror line. The copy functions work on w.Floor and pass their
// outcome to applied(), which clears the selection and either reports a refusal or saves and
// redraws. The turn keeps no steps: a click on a footing turns it, saves and redraws.
constexpr int32_t kLightBlue = vb::palette::kBlue;   // palette 9

// A failed save is reported and nothing is rolled back, so the change stays in the floor data in
// memory.
void writeFootings(const KisoFloor& f)
{
    if (!Footing_Save(f))
        vbui::MsgBox(QStringLiteral("独立基礎のファイルを保存できませんでした。前回保存した内容が残っています。"),
                     vbui::vbExclamation, QStringLiteral("基礎データ保存エラー"));
}

} // namespace

FootingCopyCommand::FootingCopyCommand(qrt95::PlanCommandForm& window, bool mirror)
    : BoxCopyCommand(window, mirror), w(static_cast<frmKISO&>(window))
{
}

QString FootingCopyCommand::prompt() const
{
    switch (step_) {
    case Step::PickBase1: return QStringLiteral(" コピーの基準となる基礎を指示して下さい。");
    case Step::PickBase2: return QStringLiteral(" コピー先の柱またはコピー先の基点を指示。");
    case Step::PickMirror: return QStringLiteral(" 対称コピーの基準線を指示して下さい。");
    default: break;
    }
    return BoxCopyCommand::prompt();
}

void FootingCopyCommand::start()
{
    BoxCopyCommand::start();
    Sel.clear();
    w.KisoMenus_Disable();
    qrt95::setShown(*w.ComHelpBotn, true);
}

void FootingCopyCommand::cancel()
{
    BoxCopyCommand::cancel();
    Sel.clear();
}

void Footing_Draw(const KisoRec& k, bool selected)
{
    for (const LineArc& e : k.DksEdge)
        qrt95::Shape_Draw(qrt95::kKindLine, e.x1, e.y1, 0, e.x2, e.y2, selected ? kLightBlue : kKisoLightCyan, 0);
    // the label point is the one the plan's drawing gave it
    if (!k.DksEdge.empty() && qrt95::Point_IsSet(k.DksX, k.DksY))
        qrt95::Footing_NameDraw(k.DksName, k.DksX, k.DksY, k.DksEdge.front().x1, k.DksEdge.front().y1,
                                selected ? kKisoLightCyan : kKisoYellow);
}

void FootingCopyCommand::Footing_Draw(int i, bool selected) const
{
    // i has to lie in 1 to DksCount, as there is no check here: footing 3 is Dks[2].
    plan::Footing_Draw(w.Floor.Dks[size_t(i - 1)], selected);
}

void FootingCopyCommand::highlight() const
{
    // The marks may be fewer than the footings, so the loop stops at the shorter of the two;
    // footings beyond the marks count as not selected.
    const std::vector<int16_t>& s = Sel.FootingSelected;
    for (int i = 1; i <= w.Floor.DksCount() && size_t(i) <= s.size(); ++i)
        if (s[size_t(i - 1)] == 1)
            Footing_Draw(i, true);
}

void FootingCopyCommand::boxDone(const KisoBox& box, const PlanPoint& last)
{
    // Footings marked by an earlier box go back to their normal colours first.
    const std::vector<int16_t>& s = Sel.FootingSelected;
    // The old marks have to be read before Foundation_BoxSelect works on Sel, or footings that
    // drop out of the selection would keep the chosen colours.
    for (int i = 1; i <= w.Floor.DksCount() && size_t(i) <= s.size(); ++i)
        if (s[size_t(i - 1)] == 1)
            Footing_Draw(i, false);
    Foundation_BoxSelect(w.Floor, Sel, box.x1, box.y1, box.x2, box.y2, false);
    highlight();
    selectionShown(last);
}

void FootingCopyCommand::selectionClick(const PlanPoint& p)
{
    const int i = Footing_At(w.Floor, p.x, p.y);
    if (i == 0 || !Foundation_ToggleSelect(w.Floor, Sel, p.x, p.y, false).footings)
        return;
    // The mark is read after the toggle, so the one footing clicked is redrawn in its new state;
    // an index past the end of the marks means not selected.
    const bool on = size_t(i) <= Sel.FootingSelected.size() && Sel.FootingSelected[size_t(i - 1)] == 1;
    Footing_Draw(i, on);
}

bool FootingCopyCommand::basePoint(PlanPoint& p)
{
    const int i = Footing_EdgeAt(w.Floor, Sel.FootingSelected, p.x, p.y);
    if (i == 0)
        return false;
    // The click is replaced by the footing's pivot, so the copy is measured from that point and
    // not from where the edge was hit.
    p = Footing_Pivot(w.Floor, i);
    return true;
}

bool FootingCopyCommand::destinationPoint(PlanPoint& p)
{
    int16_t snapped = 0;
    // The grid goes first: when it catches the click, p is used as LineA_Snap left it, and a
    // column is looked for when it does not.
    qrt95::LineA_Snap(p.x, p.y, snapped);
    if (snapped != 0)
        return true;
    const auto c = Column_CentreAt(w.Floor, p.x, p.y);
    if (!c)
        return false;
    p = *c;
    return true;
}

void FootingCopyCommand::noMove()
{
    // Nothing is copied; the selection stays shown until the next box.
    band(kArrowBand).erase();
    copyDone();
}

void FootingCopyCommand::applied(const FootingCopyOutcome& out)
{
    // Cleared here because the copy function has already used the marks; a refused copy therefore
    // loses its selection too.
    Sel.clear();
    copyDone();
    if (out.result != FootingCopyOutcome::Copied) {
        vbui::MsgBox(out.message, vbui::vbOKOnly, out.title);
        w.ViewButton_Click(qrt95::ViewButton::Redraw);
        return;
    }
    writeFootings(w.Floor);
    w.Plan_Redraw();
}

void FootingCopyCommand::copyMoved(float dx, float dy)
{
    FootingCopyOutcome out;
    {
        // The inner block ends the busy state before applied() can open a message box.
        qrt95::PlanBusy busy(w);
        out = Footing_ParallelCopy(w.Floor, Sel.FootingSelected, dx, dy);
    }
    applied(out);
}

void FootingCopyCommand::copyMirrored(const qrt95::LineArc& m)
{
    FootingCopyOutcome out;
    {
        qrt95::PlanBusy busy(w);
        out = Footing_MirrorCopy(w.Floor, Sel.FootingSelected, m);
    }
    applied(out);
}

// ------------------------------------------------------------------ 基礎回転

FootingRotateCommand::FootingRotateCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<frmKISO&>(window))
{
}

void FootingRotateCommand::start() { qrt95::setShown(*w.ComHelpBotn, true); }

void FootingRotateCommand::click(PlanPoint& p)
{
    const int i = Footing_At(w.Floor, p.x, p.y);
    if (i == 0)
        return;
    const KisoRefusal r = Footing_Rotate90(w.Floor, i);
    // A refused turn leaves before the save and the redraw.
    if (r.refused()) {
        vbui::MsgBox(r.message, vbui::vbOKOnly, r.title);
        return;
    }
    // Written at once, as the copies are, so that a turn is never lost.
    writeFootings(w.Floor);
    w.Plan_Redraw();
}

} // namespace plan
