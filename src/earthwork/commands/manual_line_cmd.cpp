/*
 * Runs hand drawing of an excavation outline as two alternating modes, held in lines_. While it is
 * false, clicks go to the derived command's targetClick; linesStart lays the guides and sets it,
 * after which clicks, moves and step-backs go to the inherited outline steps. Accepted edges
 * gather in the state's NGRLine list, beside the auxiliary points and lines they are drawn on.
 * Closing the figure hands the edges to figureEnter, clears guides and edges together, and either
 * waits for the next target or returns to the menu.
 */
#include "earthwork/commands/manual_line_cmd.h"

#include "earthwork/model/earth_aux.h"
#include "earthwork/model/earth_lists.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "earthwork/earth_snpo_draw.h"

namespace earthwork {

using qrt95::LineArc;
using qrt95::PlanPoint;

QString ManualLineCommand::prompt() const { return lines_ ? prompt_ : targetPrompt(); }

ManualLineCommand::ManualStep ManualLineCommand::manualStep() const
{
    if (!lines_)
        return ManualStep::Target;
    return step_ == Step::FirstPoint ? ManualStep::FirstPoint : ManualStep::NextPoint;
}

void ManualLineCommand::start()
{
    // The inherited start is left out here: the outline steps begin in linesStart, once a target
    // has its guides.
    lines_ = false;
    step_ = Step::FirstPoint;
    corners_.clear();
    ownerStart();
}

void ManualLineCommand::click(PlanPoint& p)
{
    if (!lines_) {
        // targetClick may switch to drawing, so the return keeps the click that picked the target
        // from also becoming the first corner.
        targetClick(p);
        return;
    }
    Earth_NGRLine_Input(p);
}

void ManualLineCommand::move(const PlanPoint& p)
{
    if (lines_)
        EarthOutlineCommand::move(p);
}

bool ManualLineCommand::stepBack(const PlanPoint& at)
{
    if (!lines_)
        return false;
    return EarthOutlineCommand::stepBack(at);
}

void ManualLineCommand::cancel()
{
    // The inherited cancel runs first, while NGRLine still holds the open figure; guidesOff then
    // empties that list in either mode.
    if (lines_)
        EarthOutlineCommand::cancel();
    guidesOff();
    lines_ = false;
}

void ManualLineCommand::redrawn()
{
    if (!lines_)
        return;
    for (const LineArc& e : outline_)
        qrt95::Shape_DrawElement(e, outlineColour_);
    EarthOutlineCommand::redrawn();
}

void ManualLineCommand::clickTexts(PlanPoint at, const QString& first, const QString& second, int32_t colour)
{
    qrt95::EarthDrawSheet sheet = qrt95::EarthDrawSheet_Screen();
    // A scale of zero or less falls back to 150, giving size 750 / 150 = 5; a scale of 300 gives
    // 2.5.
    const float zu = qrt95::planView().ZuScale > 0 ? qrt95::planView().ZuScale : 150;
    Earth_TextPair_Draw(sheet, at, first, second, 750.0 / zu, colour);   // at the plan's label size
}

void ManualLineCommand::linesStart(const std::vector<LineArc>& outline, int32_t colour, const qrt95::GuidesLaid& laid)
{
    outline_ = outline;
    outlineColour_ = colour;
    for (const LineArc& e : outline)
        qrt95::Shape_DrawElement(e, colour);
    for (const LineArc& e : laid.lines)
        HojoSen_XorDraw(e);
    for (const PlanPoint& p : laid.points)
        HojoTen_Draw(p);
    // A point list at its limit is the one named, even if the lines are full too; otherwise the
    // line list is taken as the full one.
    if (laid.full)
        fullSay(state().HojoTen.size() >= size_t(qrt95::kMaxHojoTen) ? qrt95::EarthList::HojoTen
                                                                      : qrt95::EarthList::HojoSen);
    // The call names the base class because a plain start() would reach this class's own, which
    // clears lines_ and runs ownerStart again.
    EarthOutlineCommand::start();
    lines_ = true;
}

void ManualLineCommand::guidesOff()
{
    Earth_HojoTenSen_Clear(state());
    state().NGRLine.clear();
    outline_.clear();
}

QString ManualLineCommand::sayText(Say s) const
{
    if (s == Say::Start)
        return QStringLiteral("線端、交点をｸﾘｯｸして根切領域を指示");
    return EarthOutlineCommand::sayText(s);
}

// Each figure starts empty.
void ManualLineCommand::listsStart() { state().NGRLine.clear(); }

std::optional<PlanPoint> ManualLineCommand::cornerSnap(PlanPoint p) const
{
    std::optional<PlanPoint> c = qrt95::Earth_HojoKoten_Snap(state(), p, qrt95::planTolerance());
    // A segment ends on an auxiliary point only (a crossing of two lines is one when it was laid).
    if (c && step_ == Step::NextPoint && !qrt95::Earth_PointListed(state().HojoTen, *c))
        return std::nullopt;
    return c;
}

std::vector<LineArc> ManualLineCommand::edges() const { return state().NGRLine; }

qrt95::EarthListAdd ManualLineCommand::edgeAdd(const LineArc& e) { return qrt95::NGRlineMemory(state(), e); }

void ManualLineCommand::edgePop()
{
    // pop_back on an empty vector is undefined, hence the test.
    if (!state().NGRLine.empty())
        state().NGRLine.pop_back();
}

void ManualLineCommand::edgesDrop() { state().NGRLine.clear(); }

int ManualLineCommand::edgeLimit() const { return qrt95::EarthList_Limit(qrt95::EarthList::NGRLine); }

int ManualLineCommand::cornerLimit() const { return edgeLimit(); }

bool ManualLineCommand::refused(const LineArc& e) const
{
    const std::vector<LineArc>& lines = state().NGRLine;
    // With fewer than two listed edges nothing is refused. After that only the end point of the
    // new edge is tested, and only against the last listed edge.
    if (lines.size() < 2)
        return false;
    const PlanPoint end = qrt95::ArcEnds_FromCentre(e).end;
    return qrt95::Point_OnLineCircle_Check({end.x, end.y}, lines.back());
}

void ManualLineCommand::closed()
{
    // A copy, so the edges given to figureEnter stay whole whatever it does to the list; it must
    // run before guidesOff, which empties NGRLine.
    const std::vector<LineArc> figure = state().NGRLine;
    const bool goesOn = figureEnter(figure);
    guidesOff();
    lines_ = false;
    step_ = Step::FirstPoint;
    corners_.clear();
    // lines_ is already false here, so redrawn returns early and the plan comes back without the
    // outline or the figure.
    redraw();
    if (!goesOn) {
        window().Return_Menu();
        return;
    }
    targetDone();
}

} // namespace earthwork
