/*
 * Runs the auxiliary point and line commands as small state machines: clicks, pointer moves and
 * typed entries advance step_, and stepBack or cancel undo what is shown. A point or line is
 * computed by the model functions, added to the lists in the window's state, and drawn when the
 * list accepted it. Much of the feedback is exclusive-or drawing, where a second identical draw
 * removes the first, so flags and kept coordinates record what is on the canvas. Each such draw
 * must be paired with one removal, made before the coordinates it used are overwritten.
 */
#include "earthwork/commands/earth_aux_cmd.h"

#include "earthwork/frm_dokoji.h"
#include "earthwork/model/earth_aux.h"
#include "earthwork/model/earth_entry.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"

#include <cmath>

namespace earthwork {

using qrt95::Entry;
using qrt95::LineArc;
using qrt95::PlanPoint;
using qrt95::XorFigure;

namespace {

const QString kSoutaiPickPrompt = QStringLiteral("通り芯交点・部材角点を指示");
const QString kSoutaiTypePrompt = QStringLiteral("X,Y方向数値を入力(例→5500,3000[RET])");
const QString kHeikoBasePrompt = QStringLiteral("基準の通り芯、基礎部材線を指示");
const QString kHeikoDistPrompt = QStringLiteral("移動量を入力(例→1200[Ret])。");

// Separate bands let the arrow, the end marker and the piece be shown and erased independently.
constexpr int kArrowBand = 41;
constexpr int kMarkerBand = 42;
constexpr int kPieceBand = 43;

float zuScale() { return qrt95::planView().ZuScale; }

} // namespace

// The model removes the entries first and returns copies of them, which are what is left to take
// the marks off with.
void HojoTenSen_DeleteAt(qrt95::EarthworkState& s, PlanPoint& at)
{
    const qrt95::HojoRemoved r = qrt95::Earth_HojoTenSen_Delete(s, at, qrt95::planTolerance());
    for (const PlanPoint& p : r.points)
        HojoTen_Erase(p);
    for (const LineArc& e : r.lines)
        HojoSen_XorDraw(e);
}

// ------------------------------------------------------------------ 相対点

QString SoutaiTenCommand::prompt() const
{
    return step_ == Step::PickBase ? kSoutaiPickPrompt : kSoutaiTypePrompt;
}

void SoutaiTenCommand::start()
{
    buttonsHide();
    step_ = Step::PickBase;
    base_ = {};
    circle_ = false;
    buttonsShow();
    hojoShowOnce();
}

// Three snaps are tried in turn, each only if the one before found nothing: LineA_Snap, a corner
// of the buried structure, then a member corner. A click that snaps to nothing leaves the current
// base point and step as they were.
void SoutaiTenCommand::Earth_SoutaiTen_Siji(PlanPoint& p)
{
    int16_t snapped = 0;
    qrt95::LineA_Snap(p.x, p.y, snapped);
    bool corner = false;
    if (!snapped) {
        if (auto m = qrt95::Earth_MysetuKutaiTen_Snap(dokoji().Mysetu, p)) {
            p = *m;
            snapped = 1;
        }
    }
    if (!snapped) {
        if (auto k = qrt95::Earth_KakuTen_Snap(snap(), p, qrt95::planTolerance())) {
            p = *k;
            snapped = 1;
            corner = true;
        }
    }
    if (!snapped)
        return;
    // The old circle comes off before base_ and circleRadius_ change, because exclusive-or needs
    // the same centre and radius to cancel it.
    if (circle_)
        qrt95::Circle_XorDraw(base_.x, base_.y, kEarthRed, circleRadius_);
    circle_ = corner;
    if (corner) {
        // Dividing by the view ratio shrinks the radius in plan units as the view grows: scale 100
        // gives 200 at ratio 1 and 100 at ratio 2.
        circleRadius_ = 2 * zuScale() / qrt95::planView().ViewRitu;
        qrt95::Circle_XorDraw(p.x, p.y, kEarthRed, circleRadius_);
    }
    base_ = p;
    step_ = Step::TypeOffsets;
    window().Calc_Open(p.x, p.y);
}

// An entry that is not taken keeps the base point and reopens the calculator there with an empty
// box; a message appears only for Refused. Entry::Taken is returned in that case too, as the
// command has dealt with the entry itself.
Entry SoutaiTenCommand::Earth_SoutaiTen_Kettei(const QString& entry)
{
    const qrt95::EarthEntry e = qrt95::Earth_SoutaiTenEntry(entry, sheetSpan());
    if (!e.taken()) {
        if (e.status == qrt95::EarthEntry::Refused)
            Earth_ErrorSay(e.refusal);
        window().CalcDspCombo->setText(QString());
        window().Calc_Open(base_.x, base_.y);
        return Entry::Taken;
    }
    window().Calc_History(entry);
    // The path goes along X, then along Y. From base (1000, 2000) with offset (5500, 3000), corner
    // is (6500, 2000) and the new point (6500, 5000).
    const PlanPoint corner{base_.x + e.offset.x, base_.y};
    const PlanPoint to{corner.x, base_.y + e.offset.y};
    const double head = 4 * zuScale();
    qrt95::Rubber_Line_Draw(corner.x, corner.y, base_.x, base_.y, 18, head);
    qrt95::Rubber_Line_Draw(to.x, to.y, corner.x, corner.y, 18, head);
    if (listed(qrt95::HojoTenMemory(state(), to), qrt95::EarthList::HojoTen))
        HojoTen_Draw(to);
    // The arrows and the corner circle stay until the plan is drawn again.
    circle_ = false;
    base_ = {};
    step_ = Step::PickBase;
    window().CalcText_Clear();
    return Entry::Taken;
}

// Shared by stepBack and cancel. The circle is drawn again while base_ still holds its centre, and
// only then are the flag and the point reset.
void SoutaiTenCommand::baseWithdraw()
{
    if (window().Calc_Shown()) {
        window().CalcDspCombo->setText(QString());
        window().CalcText_Clear();
        window().Calc_Close();
    }
    if (circle_)
        qrt95::Circle_XorDraw(base_.x, base_.y, kEarthRed, circleRadius_);
    circle_ = false;
    base_ = {};
    step_ = Step::PickBase;
}

bool SoutaiTenCommand::stepBack(const PlanPoint&)
{
    baseWithdraw();
    return true;   // the command stays; another menu command leaves it
}

// ------------------------------------------------------------------ 平行補助線, 両端平行補助線

QString HeikoCommand::prompt() const
{
    switch (step_) {
    case Step::PickBase:
        return kHeikoBasePrompt;
    case Step::PickSide:
        return qrt95::kDirectionPrompt;
    case Step::TypeDistance:
        return kHeikoDistPrompt;
    case Step::PickEnd1:
        return QStringLiteral("端点１を指示");
    case Step::PickEnd2:
        return QStringLiteral("端点２を指示");
    }
    return QString();
}

void HeikoCommand::start()
{
    buttonsHide();
    step_ = Step::PickBase;
    base_ = {};
    pick_ = side_ = end1_ = end2_ = {};
    arrow_ = fullShown_ = snpoMade_ = false;
    buttonsShow();
    hojoShowOnce();
}

void HeikoCommand::highlight() const { qrt95::Rubber_DrawElement(base_, kEarthRed); }

// The first element in list order that passes the pick check becomes the base line, not
// necessarily the nearest. It is highlighted at once, so later exits from the side and distance
// steps must call highlight() once more.
bool HeikoCommand::Earth_BuzaiLine_Pick(const PlanPoint& p)
{
    const qrt95::PlanTolerance t = qrt95::planTolerance();
    for (const LineArc& e : snap().BuzaiLine) {
        if (!qrt95::Element_Pick_Check(p, e, t))
            continue;
        base_ = e;
        highlight();
        return true;
    }
    return false;
}

void HeikoCommand::click(PlanPoint& p)
{
    if (twoEnded_)
        RyotanHeikoSen(p);
    else
        DokojiHeikoSen(p);
}

void HeikoCommand::DokojiHeikoSen(PlanPoint& p)
{
    switch (step_) {
    case Step::PickBase:
        if (Earth_BuzaiLine_Pick(p)) {
            pick_ = p;
            step_ = Step::PickSide;
        }
        return;
    case Step::PickSide: {
        // A side on the base line gives no direction.
        const std::optional<PlanPoint> foot = qrt95::Point_FootOnElement(p, base_);
        if (!foot || qrt95::Dist(*foot, p) < 0.01f)
            return;
        // The side point fixes the direction for Earth_Heiko_Lines and is where the calculator
        // reopens after a refused entry.
        side_ = p;
        step_ = Step::TypeDistance;
        calcAt(p);
        return;
    }
    case Step::TypeDistance:
    case Step::PickEnd1:
    case Step::PickEnd2:
        return;
    }
}

// The previous distance is put into the box after it is cleared and opened, so confirming without
// typing reuses it through Earth_EntryText.
void HeikoCommand::calcAt(const PlanPoint& p)
{
    window().CalcText_Clear();
    window().CalcDspCombo->setText(QString());
    window().Calc_Open(p.x, p.y);
    const QString& previous = window().CalcMae();
    if (!previous.isEmpty())
        window().CalcDspCombo->setText(previous);
}

std::optional<PlanPoint> HeikoCommand::footOnFull(const PlanPoint& p) const
{
    return qrt95::Point_FootOnElement(p, full_);
}

// end1_ follows the marker on each move, so stepping back from the second end can show the marker
// where the first end was picked.
void HeikoCommand::markerShow(PlanPoint at)
{
    end1_ = at;
    window().Band(kMarkerBand).show(XorFigure::arc(at.x, at.y, 100, 0, 360));
}

// With R above 0 the element is an arc: x1, y1 is its centre and x2, y2 its start and end angles.
// With R of 0 the two pairs are end points.
void HeikoCommand::pieceShow(PlanPoint to)
{
    end2_ = to;
    XorFigure f;
    if (full_.R > 0) {
        const LineArc a = qrt95::Element_FromEnds(full_, end1_, to);
        f = XorFigure::arc(a.x1, a.y1, a.R, a.x2, a.y2);
    } else {
        f = XorFigure::line(end1_.x, end1_.y, to.x, to.y);
    }
    f.colour = kEarthRed;
    window().Band(kPieceBand).show(f);
}

// The first three steps are those of the one-line command; the two-ended one differs only once the
// full-length line exists.
void HeikoCommand::RyotanHeikoSen(PlanPoint& p)
{
    switch (step_) {
    case Step::PickBase:
    case Step::PickSide:
    case Step::TypeDistance:
        DokojiHeikoSen(p);
        return;
    case Step::PickEnd1: {
        const std::optional<PlanPoint> foot = footOnFull(p);
        if (!foot)
            return;
        // The marker and the full-length line give way to the piece from end 1.
        window().Band(kMarkerBand).erase();
        HojoSen_XorDraw(full_);
        fullShown_ = false;
        // The click is projected onto the full line, so both ends lie on it; the piece starts with
        // no length and grows as the pointer moves.
        end1_ = *foot;
        pieceShow(*foot);
        step_ = Step::PickEnd2;
        return;
    }
    case Step::PickEnd2: {
        const std::optional<PlanPoint> foot = footOnFull(p);
        // An end closer than 1 to the first is ignored and the step stays, so no piece of
        // practically no length is listed.
        if (!foot || qrt95::Dist(*foot, end1_) < 1)
            return;
        window().Band(kPieceBand).erase();
        window().Band(kMarkerBand).erase();
        const LineArc piece = full_.R > 0 ? qrt95::Element_FromEnds(full_, end1_, *foot)
                                          : LineArc{end1_.x, end1_.y, 0, foot->x, foot->y};
        // If the list is full the user is told and nothing is drawn; the command returns to the
        // base line either way.
        if (listed(qrt95::HojoSenMemory(state(), piece), qrt95::EarthList::HojoSen))
            HojoSen_XorDraw(piece);
        full_ = {};
        arrow_ = false;
        snpoMade_ = false;
        step_ = Step::PickBase;
        return;
    }
    }
}

// The head is at the pointer and the tail at its foot on the base line. An unchanged arrow is not
// shown again, and both points are kept so stepBack can restore it.
void HeikoCommand::arrowShow(const PlanPoint& head)
{
    const std::optional<PlanPoint> foot = qrt95::Point_FootOnElement(head, base_);
    if (!foot)
        return;
    if (arrow_ && head == arrowHead_ && *foot == arrowTail_)
        return;
    arrowHead_ = head;
    arrowTail_ = *foot;
    arrow_ = true;
    window().Band(kArrowBand).show(XorFigure::arrow(head.x, head.y, foot->x, foot->y, 15, 7));
}

void HeikoCommand::DokojiHeikoGuide(const PlanPoint& p) { arrowShow(p); }

void HeikoCommand::move(const PlanPoint& p)
{
    switch (step_) {
    case Step::PickSide:
        DokojiHeikoGuide(p);
        return;
    case Step::PickEnd1:
        if (auto foot = footOnFull(p))
            markerShow(*foot);
        return;
    case Step::PickEnd2:
        if (auto foot = footOnFull(p))
            pieceShow(*foot);
        return;
    // Moves are ignored here, so during distance entry the arrow keeps pointing to the chosen
    // side.
    case Step::PickBase:
    case Step::TypeDistance:
        return;
    }
}

// A dropped entry goes back as Refused with nothing changed. A refused one is explained and the
// calculator reopened at the side point. The history gets the resolved text, which may be the
// offered distance rather than typed characters.
Entry HeikoCommand::typed(const QString& entry)
{
    const QString text = Earth_EntryText(window(), entry);
    const qrt95::EarthEntry e = qrt95::Earth_HeikoEntry(text, sheetSpan());
    if (e.status == qrt95::EarthEntry::Dropped)
        return Entry::Refused;
    if (e.status != qrt95::EarthEntry::Taken) {
        Earth_ErrorSay(e.refusal);
        calcAt(side_);
        return Entry::Taken;
    }
    window().Calc_History(text);
    return DokojiHeikoKettei(e.distance);
}

Entry HeikoCommand::DokojiHeikoKettei(float distance)
{
    const qrt95::HeikoLines made = qrt95::Earth_Heiko_Lines(base_, side_, {distance}, zuScale());
    if (made.lines.empty()) {
        // An arc brought to no radius: nothing made, the base line asked again.
        toBase();
        return Entry::Taken;
    }
    qrt95::EarthworkState& s = state();
    // Checked before the ends are asked for, so the two-ended command does not let the user pick a
    // piece that has no room in the list.
    if (int(s.HojoSen.size()) >= qrt95::kMaxHojoSen) {
        fullSay(qrt95::EarthList::HojoSen);
        toBase();
        return Entry::Taken;
    }
    window().Band(kArrowBand).erase();
    // The second draw takes the highlight off; it must happen while base_ is still the highlighted
    // element.
    highlight();
    const LineArc& line = made.lines.front();
    // Remembers whether this line added a dimension, so that stepBack removes that one and not an
    // older line's.
    snpoMade_ = !made.snpo.empty();
    if (snpoMade_ && int(s.HeikoSnpo.size()) >= qrt95::kMaxHeikoSnpo) {
        // The line is made all the same; only its dimension is not kept.
        Earth_ErrorSay(QStringLiteral("平行補助線の寸法は%1本までです。この線の寸法は記憶できません。").arg(qrt95::kMaxHeikoSnpo));
        snpoMade_ = false;
    }
    if (snpoMade_)
        s.HeikoSnpo.push_back(made.snpo.front());
    qrt95::Marks_Erase();
    if (!twoEnded_) {
        // Drawn only when newly added: another exclusive-or draw over a line already shown would
        // wipe it out.
        if (qrt95::HojoSenMemory(s, line) == qrt95::EarthListAdd::Added)
            HojoSen_XorDraw(line);
        arrow_ = false;
        step_ = Step::PickBase;
        return Entry::Taken;
    }
    // The full-length line is shown until its ends are picked; only the piece is listed.
    full_ = line;
    HojoSen_XorDraw(full_);
    fullShown_ = true;
    // The marker starts at the dimension's second end, or without a dimension at the foot of the
    // side point on the new line, or failing that at the side point itself.
    const PlanPoint start = !made.snpo.empty() ? PlanPoint{made.snpo.front().x2, made.snpo.front().y2}
                                      : qrt95::Point_FootOnElement(side_, full_).value_or(side_);
    markerShow(start);
    step_ = Step::PickEnd1;
    return Entry::Taken;
}

// The highlight is on only in the side and distance steps, so step_ must still hold the old step
// when this is called; otherwise the draw would put the highlight on instead of taking it off.
void HeikoCommand::toBase()
{
    window().Band(kArrowBand).erase();
    if (step_ == Step::PickSide || step_ == Step::TypeDistance)
        highlight();
    arrow_ = false;
    pick_ = side_ = {};
    step_ = Step::PickBase;
}

// Undoes one step at a time, restoring what that step had on the canvas. Before a base line is
// picked it deletes the last auxiliary line instead, through its midpoint, and returns false if
// there is none.
bool HeikoCommand::stepBack(const PlanPoint& at)
{
    switch (step_) {
    case Step::PickBase: {
        qrt95::EarthworkState& s = state();
        if (s.HojoSen.empty())
            return false;
        PlanPoint mid = qrt95::Element_MidPoint(s.HojoSen.back());
        HojoTenSen_DeleteAt(s, mid);
        return true;
    }
    case Step::TypeDistance:
        if (window().Calc_Shown())
            window().Calc_Close();
        [[fallthrough]];
    case Step::PickSide:
        toBase();
        return true;
    case Step::PickEnd1:
        // Back to the distance: the full-length line and its dimension withdrawn.
        window().Band(kMarkerBand).erase();
        if (fullShown_)
            HojoSen_XorDraw(full_);
        fullShown_ = false;
        full_ = {};
        if (snpoMade_ && !state().HeikoSnpo.empty())
            state().HeikoSnpo.pop_back();
        snpoMade_ = false;
        // The distance step expects the base line highlighted and the arrow shown, so both are put
        // back after DokojiHeikoKettei took them off.
        highlight();
        if (arrow_)
            window().Band(kArrowBand).show(XorFigure::arrow(arrowHead_.x, arrowHead_.y, arrowTail_.x, arrowTail_.y, 15, 7));
        side_ = at;
        step_ = Step::TypeDistance;
        calcAt(at);
        return true;
    case Step::PickEnd2:
        window().Band(kPieceBand).erase();
        // The full line was taken off when the first end was picked; this draw brings it back and
        // fullShown_ must follow.
        HojoSen_XorDraw(full_);
        fullShown_ = true;
        markerShow(end1_);
        step_ = Step::PickEnd1;
        return true;
    }
    return false;
}

// Takes off only what the step and fullShown_ say is drawn, so cancelling with nothing shown
// leaves no stray marks.
void HeikoCommand::cancel()
{
    if (step_ == Step::PickSide || step_ == Step::TypeDistance)
        highlight();
    if (fullShown_)
        HojoSen_XorDraw(full_);
    fullShown_ = false;
    full_ = {};
    arrow_ = false;
    step_ = Step::PickBase;
}

bool HeikoCommand::markerShown() const { return window().Band(kMarkerBand).shown(); }

// ------------------------------------------------------------------ 補助点・線削除

void HojoDeleteCommand::start()
{
    buttonsHide();
    buttonsShow();
    hojoShowOnce();
}

// The step does not change, so one click after another can go on deleting.
void HojoDeleteCommand::click(PlanPoint& p) { HojoTenSen_DeleteAt(state(), p); }

} // namespace earthwork
