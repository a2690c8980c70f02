// The command that turns temporary boundary lines into real ones (領域境界実線作図).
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

const QString kJituEndCaption = QStringLiteral("実線終了");
constexpr int32_t kJituEndBack = 0xC0FFFF;

// Band slot of this command (the offset command draws in slots 31 to 33).
constexpr int kRealBand = 34;

} // namespace

// ------------------------------------------------------------------ 領域境界実線作図

namespace {

// Back from the real lines to the temporary lines, asking again.
void offsetAgain(PlanCommandForm& w, const BoundaryLook& look)
{
    // Starting the offset command clears its again_ flag, so Prompt_Again can only take effect
    // after the switch.
    w.Command_Start(look.offsetName);
    if (auto* o = w.Command_As<BoundaryOffsetCommand>())
        o->Prompt_Again();
}

} // namespace

QString BoundaryRealCommand::prompt() const
{
    if (draft_.started)
        return QStringLiteral(" 境界線の終点を指示。円弧の場合→円弧をｸﾘｯｸ");
    return afterLine_ ? QStringLiteral(" 境界線の始点を指示。") : QStringLiteral(" 境界線の始点を指示");
}

void BoundaryRealCommand::start()
{
    draft_ = {};
    afterLine_ = false;
    // Both boundary commands share this one button, so each start sets its own caption and colour.
    // It isn't shown here: a finished line or a step back brings it up.
    window().KariEndCom->setCaption(kJituEndCaption);
    window().KariEndCom->setBackColor(kJituEndBack);
}

void BoundaryRealCommand::KyoSenJitu_Click(PlanPoint& p)
{
    const CornerSources corners = site.Boundary_Corners();
    // RealLine_TakePoint can add a mark to Cross. The count from before the call is the only sign
    // of that here: 4 marks before and 5 after mean the click was taken at a new mark.
    const size_t marksBefore = site.Boundary_Build().Cross.size();
    const std::optional<PlanPoint> taken =
        RealLine_TakePoint({p.x, p.y}, site.Boundary_Build().Cross, corners);
    if (!taken) {
        // A click that takes no point may still choose an arc among the temporary lines. The band
        // is then erased, as the figure in it was drawn for the earlier shape.
        if (RealLine_FollowArc(draft_, {p.x, p.y}, site.Boundary_Build().KariSen))
            window().Band(kRealBand).erase();
        return;
    }
    // A column or wall corner moves the click onto it.
    if (site.Boundary_Build().Cross.size() > marksBefore)
        p = {taken->x, taken->y};
    if (!draft_.started) {
        draft_.started = true;
        draft_.start = *taken;
        // An empty arc has R = 0, so the rubber line starts out straight until an arc is clicked.
        draft_.arc = {};
        WariCom_Hide();
        return;
    }
    const std::optional<LineArc> line = RealLine_Finish(draft_, *taken, {p.x, p.y});
    // Without a usable line the draft stays as it is, and the next click is tried as the end point
    // again.
    if (!line)
        return;
    window().Band(kRealBand).erase();
    if (int(site.Boundary_Build().JituSen.size()) < kMaxBoundaryLines)
        site.Boundary_Build().JituSen.push_back(*line);
    Paint_Element(*line, look().realColour);
    draft_ = {};
    afterLine_ = true;
    WariCom_Show();
    window().EndButton_Show(*window().KariEndCom, p);
}

void BoundaryRealCommand::KyoSenJitu_Rubber(const PlanPoint& p)
{
    if (!draft_.started)
        return;
    const LineArc& a = draft_.arc;
    // R decides the shape: 0 draws a straight line from the start point to the pointer, a positive
    // R an arc about the centre (x1, y1), swept between the same two points.
    if (a.R <= 0) {
        XorFigure f = XorFigure::line(draft_.start.x, draft_.start.y, p.x, p.y);
        f.colour = look().markColour;
        window().Band(kRealBand).show(f);
        return;
    }
    float start = 0, sweep = 0;
    const auto angles = Arc_FromCentre2Points(a, {draft_.start.x, draft_.start.y}, {p.x, p.y});
    start = angles.start;
    sweep = angles.sweep;
    XorFigure f = XorFigure::arc(a.x1, a.y1, a.R, start, sweep);
    f.colour = look().markColour;
    window().Band(kRealBand).show(f);
}

// Takes back one thing per call. An open start point goes first and leaves the finished lines
// alone; otherwise the newest real line goes.
bool BoundaryRealCommand::stepBack(const PlanPoint&)
{
    if (site.Boundary_Build().KariSen.size() <= 1)
        setShown(*window().KariEndCom, false);
    if (draft_.started) {
        window().Band(kRealBand).erase();
        const PlanPoint start = draft_.start;
        draft_ = {};
        afterLine_ = true;
        window().EndButton_Show(*window().KariEndCom, {start.x, start.y});
        WariCom_Show();
        return true;
    }
    if (!site.Boundary_Build().JituSen.empty()) {
        // The line must be painted over before pop_back, which destroys the element that back()
        // refers to.
        Paint_Element(site.Boundary_Build().JituSen.back(), 0);
        site.Boundary_Build().JituSen.pop_back();
    }
    // Tested after the removal, so taking back the only line also returns to the temporary lines
    // in the same call. With two lines, the first call leaves one and stays here. With none, the
    // command changes at once.
    if (site.Boundary_Build().JituSen.empty())
        offsetAgain(window(), look());
    return true;
}

void BoundaryRealCommand::cancel()
{
    // Only the unfinished line is dropped; the lines already in JituSen stay in the build.
    window().Band(kRealBand).erase();
    draft_ = {};
}

void BoundaryRealCommand::endList()
{
    if (window().Busy())
        return;
    window().Band(kRealBand).erase();
    // A start point without an end makes no line, so it is discarded before the finished ones are
    // stored.
    draft_ = {};
    setShown(*window().KariEndCom, false);
    int dropped = 0;
    {
        PlanBusy busy(window());
        // The backup has to come before the append to hold the lines as they were, and the save
        // after it to include the new ones.
        site.Boundary_Backup();
        const int added = RealLines_Append(site.Boundary_Lines(), site.Boundary_Build().JituSen, kMaxBoundaryLines);
        site.Boundary_Save();
        // Counted before the build is emptied on the next line: 5 real lines with 3 added give 2
        // dropped. The block then closes, ending the busy object before the message box waits for
        // the user.
        dropped = int(site.Boundary_Build().JituSen.size()) - added;
        site.Boundary_Build() = {};
        window().Plan_Redraw();
    }
    if (dropped > 0)
        vbui::MsgBox(QStringLiteral("この階の境界線は") + QString::number(kMaxBoundaryLines) +
                         QStringLiteral("本までです。実線") + QString::number(dropped) +
                         QStringLiteral("本は境界線になりませんでした。"),
                     vbui::vbOKOnly, QStringLiteral("境界線作図エラー"));
    offsetAgain(window(), look());
    // Must follow offsetAgain, because the offset command locks the menus when it starts.
    site.Boundary_MenusUnlock();
}

} // namespace qrt95
