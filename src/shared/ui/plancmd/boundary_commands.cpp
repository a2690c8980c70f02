/*
 * Draws the construction marks of a floor's boundary lines and runs the commands that delete and
 * copy those lines. The commands reach the floor through the window's BoundarySite, whose line
 * list they change in place. A deletion backs up, removes, writes and redraws in one click or box.
 * A copy first collects its choice in sel_, a flag list parallel to the floor's lines, then
 * appends to a trial list that replaces the floor's only when the result may be kept. Marks are
 * drawn exclusive-or, so what is on screen must be tracked exactly.
 */
#include "shared/ui/plancmd/boundary_commands.h"
#include "platform/core/palette.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_guide.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/element_paint.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

constexpr int32_t kGridRed = vb::palette::kRed;

// The window arrives as a PlanCommandForm, so this is a cast across to its other base: it succeeds
// only when the same object also derives from BoundarySite. Otherwise the throw stops the command
// from being constructed.
BoundarySite& siteOf(PlanCommandForm& w)
{
    auto* s = dynamic_cast<BoundarySite*>(&w);
    if (!s)
        throw vb::Error(5, QStringLiteral("boundary-line commands need a BoundarySite window"));
    return *s;
}

} // namespace

void GridLine_Restore(const PickedElement& p)
{
    // A pick that found nothing draws nothing, so an empty pick may be passed.
    if (!p.found())
        return;
    Shape_Draw(p.kind, p.x1, p.y1, p.r, p.x2, p.y2, 0, 0);
    Shape_Draw(p.kind, p.x1, p.y1, p.r, p.x2, p.y2, kGridRed, 3);
}

// ------------------------------------------------------------------ the marks

void BoundaryMarks_TakeOff(BoundarySite& site)
{
    BoundaryBuild& b = site.Boundary_Build();
    const int32_t red = site.Boundary_Look().markColour;
    // A second exclusive-or circle with the same centre, colour and radius wipes out the first.
    // Only the first CrossDrawn marks have one: with 5 marks and 3 drawn, going on to the last 2
    // would put new circles on the canvas.
    for (size_t i = 0; i < b.CrossDrawn && i < b.Cross.size(); ++i)
        Circle_XorDraw(b.Cross[i].x, b.Cross[i].y, red, b.CrossRadius);
    b.Cross.clear();
    b.CrossDrawn = 0;
}

void BoundaryMarks_Show(BoundarySite& site, std::vector<PlanPoint> marks, float radius)
{
    // The old marks go first, while CrossRadius still holds the radius they were drawn with. Since
    // marks is passed by value, clearing b.Cross cannot empty the new list.
    BoundaryMarks_TakeOff(site);
    BoundaryBuild& b = site.Boundary_Build();
    b.Cross = std::move(marks);
    b.CrossRadius = radius;
    b.CrossDrawn = b.Cross.size();
    for (const PlanPoint& m : b.Cross)
        Circle_XorDraw(m.x, m.y, site.Boundary_Look().markColour, radius);
}

void BoundaryMarks_Kari(BoundarySite& site)
{
    BoundaryMarks_Show(site, site.Boundary_KariMarks(), site.Boundary_MarkRadius());
}

void BoundaryBuild_Draw(BoundarySite& site)
{
    BoundaryBuild& b = site.Boundary_Build();
    for (const LineArc& k : b.KariSen)
        Rubber_DrawElement(k, site.Boundary_Look().kariColour);
    for (const LineArc& j : b.JituSen)
        Paint_Element(j, site.Boundary_Look().realColour);
    // The canvas is already cleared, so the old marks are just forgotten. Were they still counted
    // as drawn, BoundaryMarks_TakeOff would draw their circles instead of erasing them.
    b.Cross.clear();
    b.CrossDrawn = 0;
    BoundaryMarks_Kari(site);
}

void BoundaryEndButton_AfterView(BoundarySite& site, PlanCommandForm& w, ViewButton b)
{
    // The thresholds differ by button: with exactly 2 marks, Redraw and Undo hide the end button
    // while BaseView shows it. ZoomOut goes by the temporary lines instead, and one is enough.
    // Other view buttons leave it as it is.
    bool hide = false, show = false;
    const size_t marks = site.Boundary_Build().Cross.size(), lines = site.Boundary_Build().KariSen.size();
    switch (b) {
    case ViewButton::Redraw:
    case ViewButton::Undo:   // which redraws as 清 does
        hide = marks < 3, show = marks > 2;
        break;
    case ViewButton::BaseView:
        hide = marks < 2, show = marks > 1;
        break;
    case ViewButton::ZoomOut:
        hide = lines == 0, show = lines > 0;
        break;
    default:
        return;
    }
    if (hide)
        setShown(*w.KariEndCom, false);
    else if (show && !w.KariEndCom->isVisible())
        setShown(*w.KariEndCom, true);
}

void BoundaryFile_DamagedTell(int floor, const QString& title)
{
    // Nothing but the message happens here; no state is set that would keep the file from being
    // written.
    vbui::MsgBox(QStringLiteral("境界線ファイル「") + KyoKaiSenFileName(floor) +
                     QStringLiteral("」は線が多すぎて一部を読めませんでした。読めた線だけを表示します。"
                                    "この階を変更しても、ファイルは書き換えません。"),
                 vbui::vbExclamation, title);
}

// The site is bound once as a reference, so the window must outlive its commands.
BoundaryCommand::BoundaryCommand(PlanCommandForm& window) : PlanCommand(window), site(siteOf(window)) {}

// ------------------------------------------------------------------ deleting

namespace {

// After a deletion: the floor's lines are written (a failed write is told by the window) and the
// plan is drawn without the deleted lines.
void afterDelete(PlanCommandForm& w, BoundarySite& site)
{
    site.Boundary_Save();
    site.Boundary_MenusUnlock();
    w.Plan_Redraw();
}

} // namespace

BoundaryDeleteOneCommand::BoundaryDeleteOneCommand(PlanCommandForm& window, QString name)
    : BoundaryCommand(window), name_(std::move(name))
{
}

void BoundaryDeleteOneCommand::start()
{
    setShown(*window().ComHelpBotn, false);
}

void BoundaryDeleteOneCommand::KyoSenElem_DeleteClick(PlanPoint& p)
{
    PlanBusy busy(window());
    // The backup has to precede the removal, or the undo copy would already lack the deleted
    // lines.
    site.Boundary_Backup();
    KyoSen_RemoveAtClick(site.Boundary_Lines(), p);
    afterDelete(window(), site);
}

BoundaryDeleteRectCommand::BoundaryDeleteRectCommand(PlanCommandForm& window, QString name)
    : BoundaryBoxCommand(window), name_(std::move(name))
{
}

QString BoundaryDeleteRectCommand::prompt() const { return boxPrompt(QStringLiteral(" 矩形の第1点を指示して下さい。")); }

void BoundaryDeleteRectCommand::start()
{
    BoxCommand::start();
    setShown(*window().ComHelpBotn, false);
}

void BoundaryDeleteRectCommand::boxDone(const BoundaryBox& box, const PlanPoint&)
{
    {
        PlanBusy busy(window());
        site.Boundary_Backup();
        KyoSen_RemoveInRect(site.Boundary_Lines(), PlanPoint{box.x1, box.y1}, PlanPoint{box.x2, box.y2});
        afterDelete(window(), site);
    }
    // The command stays active after a box: the next click is again a first corner.
    step_ = Step::PickFirstCorner;
    again_ = true;
}

void BoundaryDeleteRectCommand::cancel()
{
    BoxCommand::cancel();
    again_ = false;
}

// ------------------------------------------------------------------ copying

BoundaryCopyCommand::BoundaryCopyCommand(PlanCommandForm& window, Variant variant, QString name)
    : BoxCopyCommand(window, variant == Variant::Mirror), name_(std::move(name))
{
}

QString BoundaryCopyCommand::prompt() const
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

void BoundaryCopyCommand::start()
{
    BoxCopyCommand::start();
    clearMarks();
    site.Boundary_MenusLock();
    setShown(*window().ComHelpBotn, false);
}

// Flag i belongs to line i, so the list is rebuilt to the current length whenever lines were
// added: 12 lines give 12 zeros.
void BoundaryCopyCommand::clearMarks() { sel_.assign(site.Boundary_Lines().size(), 0); }

void BoundaryCopyCommand::boxDone(const BoundaryBox& box, const PlanPoint& last)
{
    const std::vector<LineArc>& lines = site.Boundary_Lines();
    // The box result replaces the whole choice; single clicks then change it line by line.
    sel_ = KyoSenCopy_RectSelect(lines, {box.x1, box.y1}, {box.x2, box.y2});
    for (size_t i = 0; i < lines.size(); ++i)
        if (sel_[i])
            Paint_Element(lines[i], look().selectColour);
    selectionShown(last);
}

void BoundaryCopyCommand::selectionClick(const PlanPoint& p)
{
    const std::vector<LineArc>& lines = site.Boundary_Lines();
    // The flags are kept from before the toggle so that only lines whose state changed are
    // repainted, in the select colour or back in their own.
    const std::vector<char> before = sel_;
    KyoSenCopy_SelToggle(lines, sel_, p);
    for (size_t i = 0; i < lines.size(); ++i)
        if (sel_[i] != before[i])
            Paint_Element(lines[i], sel_[i] ? look().selectColour : look().lineColour);
}

void BoundaryCopyCommand::baseUnsnapped() { Marks_Erase(); }

void BoundaryCopyCommand::noMove()
{
    band(kArrowBand).erase();
    Marks_Erase();
    step_ = Step::PickFirstCorner;
}

namespace {

// The number comes from the same constant that limits the copies, so message and limit agree.
QString fullText() { return QStringLiteral("この階の境界線は") + QString::number(kMaxBoundaryLines) + QStringLiteral("本までです。コピーを中止します。"); }

} // namespace

void BoundaryCopyCommand::copyMirrored(const LineArc& m)
{
    std::vector<LineArc>& lines = site.Boundary_Lines();
    const size_t before = lines.size();
    BoundaryCopyResult r;
    {
        PlanBusy busy(window());
        // The copies go into a trial list. When the limit is reached it is dropped, leaving the
        // floor's lines and the undo copy as they were; on an overlap it is kept, with the copies
        // made so far.
        std::vector<LineArc> grown = lines;
        r = KyoSen_MirrorAppend(grown, sel_, LineArc{m.x1, m.y1, 0, m.x2, m.y2}, kMaxBoundaryLines);
        if (r != BoundaryCopyResult::Full) {
            site.Boundary_Backup();
            lines = std::move(grown);
        }
    }
    const QString title = QStringLiteral("境界線対称コピーエラー");
    if (r == BoundaryCopyResult::Overlap) {
        // Must run before refused, whose clearing of the flags would lose which source lines to
        // repaint.
        copied(before);   // the copies made before the refused one stay
        refused(QStringLiteral("前の境界線と重なりました。対称コピーを中止します。"), title);
        return;
    }
    if (r == BoundaryCopyResult::Full) {
        refused(fullText(), title);
        return;
    }
    copied(before);
    site.Boundary_MenusUnlock();
}

// The offsets passed in are not used; the move is taken from the two base points.
void BoundaryCopyCommand::copyMoved(float, float)
{
    std::vector<LineArc>& lines = site.Boundary_Lines();
    const size_t before = lines.size();
    BoundaryCopyResult r;
    {
        PlanBusy busy(window());
        std::vector<LineArc> grown = lines;
        r = KyoSen_MoveAppend(grown, sel_, base1_, base2_, look().reverseOverlaps, kMaxBoundaryLines);
        // NoMove and Full drop the trial list, so neither touches the floor's lines or the undo
        // copy.
        if (r == BoundaryCopyResult::Copied || r == BoundaryCopyResult::Overlap) {
            site.Boundary_Backup();
            lines = std::move(grown);
        }
    }
    const QString title = QStringLiteral("境界線平行コピーエラー");
    switch (r) {
    case BoundaryCopyResult::NoMove:
        step_ = Step::PickFirstCorner;
        return;
    case BoundaryCopyResult::Overlap:
        refused(look().heikoOverlapText, title);
        return;
    case BoundaryCopyResult::Full:
        refused(fullText(), title);
        return;
    case BoundaryCopyResult::Copied:
        copied(before);
        site.Boundary_MenusUnlock();
        return;
    }
}

// The copies are drawn and written with the floor; the command waits for the next rectangle.
void BoundaryCopyCommand::copied(size_t before)
{
    const std::vector<LineArc>& lines = site.Boundary_Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if ((i < sel_.size() && sel_[i]) || i >= before)
            Paint_Element(lines[i], look().lineColour);
    // An overlap at the very first copy adds nothing, and then no file is written.
    if (lines.size() > before)
        site.Boundary_Save();
    // Only after the loop, which reads the flags; this also stretches them to the new line count.
    clearMarks();
    copyDone();
}

void BoundaryCopyCommand::refused(const QString& text, const QString& title)
{
    vbui::MsgBox(text, vbui::vbOKOnly, title);
    copyDone();
    clearMarks();
    // The redraw comes last, once the flags are clear, and removes the select colour from the
    // canvas.
    window().ViewButton_Click(ViewButton::Redraw);
}

void BoundaryCopyCommand::cancel()
{
    BoxCopyCommand::cancel();
    // Looked up before clearMarks sets the flags to 0; with nothing chosen the redraw is spared.
    const bool marked = std::find(sel_.begin(), sel_.end(), char(1)) != sel_.end();
    clearMarks();
    // The chosen lines take their own colour again.
    if (marked)
        window().Plan_Redraw();
}

} // namespace qrt95
