/*
 * Lets the user trace a closed outline of straight and curved edges on the earthwork plan, and
 * delete outlines drawn earlier. A shared base moves from the first point through the following
 * points, and for regions on to a typed depth, while the derived commands supply the snap points,
 * the edge list and the checks. Accepted edges go straight into the earthwork state, in step with
 * the base's list of corners. An edge that ends on the first point closes the figure: a site line
 * is then stored at once, a region waits for its depth. Saving happens when a figure is stored or
 * deleted, not edge by edge.
 */
#include "earthwork/commands/earth_outline_cmd.h"

#include "earthwork/earth_snpo_draw.h"
#include "earthwork/frm_dokoji.h"
#include "earthwork/model/earth_aux.h"
#include "earthwork/model/earth_entry.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_readers_walls.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"

namespace earthwork {

using qrt95::EarthListAdd;
using qrt95::Entry;
using qrt95::LineArc;
using qrt95::PlanPoint;
using qrt95::XorFigure;

namespace {

// The band the preview lives in. click() and move() show it and bandOff() erases it, so they must
// all use the same number.
constexpr int kOutlineBand = 51;

const QString kStartSay = QStringLiteral("始点(補助点/補線交点)を指示");
const QString kEndSay = QStringLiteral("終点(補助点/補助線交点)を指示");

// x2 and y2 are the end point of a straight edge (R is 0) but the start angle and sweep of an arc,
// so an end has to be taken through this conversion and not read from the fields.
PlanPoint endOf(const LineArc& e) { return qrt95::ArcEnds_FromCentre(e).end; }

const QString kGap = QStringLiteral("　");

// Enough auxiliary points or lines to draw an outline on; else the refusal (first), the outline's
// overview and the lines about it said.
bool auxEnough(const qrt95::EarthworkState& s, const QString& first, const QString& overview, const QStringList& about)
{
    // Two of the same kind are needed: two lines or two points will do, but one line and one point
    // are refused.
    if (s.HojoSen.size() > 1 || s.HojoTen.size() > 1)
        return true;
    QStringList lines{first, kGap, QStringLiteral("補助点・線を作図してから、やり直して下さい。"), kGap, overview, kGap};
    lines << about;
    Earth_ErrorSay(Earth_Lines(lines));
    return false;
}

QString regionsFullText(const QString& what, int limit)
{
    return QStringLiteral("%1は%2までです。これ以上は記憶できません。").arg(what).arg(limit);
}

} // namespace

// ------------------------------------------------------------------ the click steps

QString EarthOutlineCommand::sayText(Say s) const
{
    // The five states share two wordings here; MysetuLineCommand replaces them with its own. The
    // return after the switch covers a value outside the enumeration.
    switch (s) {
    case Say::Start:
    case Say::Next:
    case Say::ArcMiss:
        return kStartSay;
    case Say::End:
    case Say::Arc:
        return kEndSay;
    }
    return QString();
}

// Also called by stepBack() once the last edge is gone, so it has to wipe every trace of the
// earlier figure. listsStart() lets the derived command empty its own lists before the first
// prompt appears.
void EarthOutlineCommand::start()
{
    buttonsHide();
    step_ = Step::FirstPoint;
    first_ = start_ = label_ = {};
    arc_ = {};
    sweep_ = 0;
    circle_ = false;
    corners_.clear();
    pendingOutline_.clear();
    listsStart();
    prompt_ = sayText(Say::Start);
    buttonsShow();
    hojoShowOnce();
}

std::optional<PlanPoint> EarthOutlineCommand::cornerSnap(PlanPoint p) const
{
    return qrt95::Earth_HojoKoten_Snap(state(), p, qrt95::planTolerance());
}

std::optional<LineArc> EarthOutlineCommand::lineFind(PlanPoint p) const
{
    return qrt95::Earth_HojoSen_Find(state(), p, qrt95::planTolerance());
}

// Drawn by XOR, so a second call at the same place removes the circle. circle_ records whether it
// is showing and has to change along with each call that shows or removes it.
void EarthOutlineCommand::firstCircle() { qrt95::Circle_XorDraw(first_.x, first_.y, kEarthRed, 100); }

void EarthOutlineCommand::bandOff() { window().Band(kOutlineBand).erase(); }

void EarthOutlineCommand::edgeErase(const LineArc& e) const
{
    // The solid edge turned black by the red pen, then the grey auxiliary line it was drawn along
    // shown again (an edge between points off the lines leaves black).
    qrt95::Rubber_DrawElement(e, kEarthRed);
    if (qrt95::Earth_Line_Along(state().HojoSen, e))
        qrt95::Rubber_DrawElement(e, kEarthGrey);
}

// A click on a corner adds an edge up to it; a click elsewhere may pick a circle for the next edge
// to follow. On a corner p is overwritten with the snapped point, so the caller sees the exact
// position.
void EarthOutlineCommand::click(PlanPoint& p)
{
    if (step_ == Step::TypeDepth)
        return;
    const std::optional<PlanPoint> corner = cornerSnap(p);
    if (step_ == Step::FirstPoint) {
        if (!corner)
            return;
        p = *corner;
        first_ = start_ = p;
        step_ = Step::NextPoint;
        circle_ = true;
        firstCircle();
        prompt_ = sayText(Say::End);
        return;
    }
    if (!corner) {
        // With a circle already chosen, a command whose arcStaysOnMiss() holds keeps it after a
        // stray click; the others look for a new line or drop the circle.
        if (arc_.R > 0 && arcStaysOnMiss()) {
            prompt_ = sayText(Say::ArcMiss);
            return;
        }
        const std::optional<LineArc> l = lineFind(p);
        // An edge follows a circle only from a point on it.
        if (l && l->R > 0 && qrt95::Point_OnLineCircle_Check({start_.x, start_.y}, *l)) {
            // Seen from the centre, the middle of the chord lies on the shorter way round. With
            // centre (0,0), start (10,0) and p (0,10) it is (5,5), at 45 degrees, inside the
            // quarter turn and not the three-quarter one.
            const PlanPoint via{(start_.x + p.x) / 2, (start_.y + p.y) / 2};
            const LineArc preview = qrt95::Arc_FromCentre3Points(*l, start_, via, p);
            if (refused(preview)) {
                bandOff();
                arc_ = {};
                prompt_ = sayText(Say::End);
                return;
            }
            arc_ = *l;
            // The sweep is kept because move() and the closing click hand it back to
            // Arc_FromCentre2Points along with the circle.
            sweep_ = preview.y2;
            XorFigure f = XorFigure::arc(preview.x1, preview.y1, preview.R, preview.x2, preview.y2);
            f.colour = kEarthRed;
            window().Band(kOutlineBand).show(f);
            prompt_ = sayText(Say::Arc);
            return;
        }
        arc_ = {};
        prompt_ = sayText(Say::End);
        return;
    }
    p = *corner;
    // Neither an earlier corner nor the point the edge starts from (no edge of no length).
    if (qrt95::Earth_PointListed(corners_, p) || qrt95::Earth_PointSame(p, start_)) {
        prompt_ = sayText(Say::End);
        return;
    }
    // The edge is straight unless a circle is chosen and the corner lies on it, or the command
    // accepts ends off the circle. A corner off the circle otherwise gives a straight edge even
    // though an arc was being previewed.
    LineArc e{start_.x, start_.y, 0, p.x, p.y};
    if (arc_.R > 0 && (arcTakesEndsOffIt() || qrt95::Point_OnLineCircle_Check({p.x, p.y}, arc_))) {
        const qrt95::ArcAngles a =
            qrt95::Arc_FromCentre2Points(LineArc{arc_.x1, arc_.y1, arc_.R, 0, sweep_}, {start_.x, start_.y}, {p.x, p.y});
        e = {arc_.x1, arc_.y1, arc_.R, float(a.start), float(a.sweep)};
        // An end in the start's direction from the centre: no arc of any length.
        if (qrt95::Earth_PointSame(endOf(e), start_)) {
            prompt_ = sayText(Say::End);
            return;
        }
    }
    // The refusing command has shown its own message, so only the preview and the chosen circle
    // go. start_ stays, and the next click tries again from the same point.
    if (refused(e)) {
        bandOff();
        arc_ = {};
        prompt_ = sayText(Say::End);
        return;
    }
    // Both limits are checked before edgeAdd() so that a full figure leaves the edge list and the
    // corners untouched.
    if (int(corners_.size()) >= cornerLimit() || int(edges().size()) >= edgeLimit()) {
        fullSay(edgeList());
        return;
    }
    switch (edgeAdd(e)) {
    case EarthListAdd::Full:
        fullSay(edgeList());
        return;
    case EarthListAdd::Listed:   // the edge drawn already, the other way
        prompt_ = sayText(Say::End);
        return;
    case EarthListAdd::Added:
        break;
    }
    // Reached only when the edge was added, which keeps one corner per edge; stepBack() relies on
    // this when it pops one from each list.
    corners_.push_back(p);
    bandOff();
    arc_ = {};
    qrt95::Shape_DrawElement(e, edgeColour());
    // Taken from the edge and not from p: when an arc accepts a corner off its circle, the arc
    // ends on the circle instead, and the next edge must join on there.
    const PlanPoint end = endOf(e);
    if (qrt95::Earth_PointSame(end, first_)) {
        if (circle_)
            firstCircle();
        circle_ = false;
        closed();
        return;
    }
    start_ = end;
    prompt_ = sayText(Say::Next);
}

void EarthOutlineCommand::move(const PlanPoint& p)
{
    if (step_ != Step::NextPoint)
        return;
    XorFigure f;
    if (arc_.R > 0) {
        const qrt95::ArcAngles a =
            qrt95::Arc_FromCentre2Points(LineArc{arc_.x1, arc_.y1, arc_.R, 0, sweep_}, {start_.x, start_.y}, {p.x, p.y});
        // The new sweep feeds the next calculation, so it follows the mouse from one move to the
        // next. A sweep of 0 is replaced by 1, which keeps both the preview and that input from
        // being empty.
        sweep_ = a.sweep == 0 ? 1 : float(a.sweep);
        f = XorFigure::arc(arc_.x1, arc_.y1, arc_.R, a.start, sweep_);
    } else {
        f = XorFigure::line(start_.x, start_.y, p.x, p.y);
    }
    f.colour = kEarthRed;
    window().Band(kOutlineBand).show(f);
}

// Returns true when an edge was taken back, and false when there was none or the step is not the
// drawing one.
bool EarthOutlineCommand::stepBack(const PlanPoint&)
{
    if (step_ != Step::NextPoint)
        return false;
    bandOff();
    // A copy, so it still holds the removed edge after edgePop(). With three edges drawn, index 1
    // is the second one, and its end becomes the new start.
    const std::vector<LineArc> drawn = edges();
    if (drawn.empty())
        return false;
    edgeErase(drawn.back());
    edgePop();
    if (!corners_.empty())
        corners_.pop_back();
    arc_ = {};
    if (drawn.size() > 1) {
        start_ = endOf(drawn[drawn.size() - 2]);
        return true;
    }
    // The only edge taken back: the first-point circle goes; the command starts afresh, or goes
    // on from its first point.
    if (circle_)
        firstCircle();
    circle_ = false;
    // A command that does not restart keeps first_, so the figure still closes on the same point.
    if (!restartsWhenEmpty()) {
        start_ = first_;
        return true;
    }
    start();
    return true;
}

// Edges are removed only while drawing; once the depth is asked for, the region commands have
// already emptied their working list and the figure lives in pendingOutline_.
void EarthOutlineCommand::cancel()
{
    if (circle_)
        firstCircle();
    circle_ = false;
    if (step_ == Step::NextPoint) {
        for (const LineArc& e : edges())
            edgeErase(e);
        edgesDrop();
    }
    // The step is remembered and then reset before redraw(), because redrawn() paints by step_ and
    // would put the waiting figure back.
    const bool waiting = step_ == Step::TypeDepth;
    step_ = Step::FirstPoint;
    pendingOutline_.clear();
    corners_.clear();
    if (waiting)
        redraw();   // the closed figure and its "?" go
}

// Puts the unfinished figure back on a freshly painted plan, where a single XOR call shows the
// circle again. depthAsk() also calls it directly to draw the closed figure for the first time.
void EarthOutlineCommand::redrawn()
{
    if (step_ == Step::NextPoint) {
        for (const LineArc& e : edges())
            qrt95::Shape_DrawElement(e, edgeColour());
        if (circle_)
            firstCircle();
    } else if (step_ == Step::TypeDepth) {
        for (const LineArc& e : pendingOutline_)
            qrt95::Shape_DrawElement(e, pendingColour_);
        // at the plan's text size (18 points times the zoom), centred on the label point
        qrt95::EarthDrawSheet sheet = qrt95::EarthDrawSheet_Screen();
        const QString mark = QStringLiteral("?");
        // The font is set before the mark is measured, since half its height is what moves the
        // text to be centred on label_.
        sheet.font(qrt95::kDokojiFontName, sheet.viewRitu() * 18);
        qrt95::Earth_CenterText_Draw(sheet, label_.x, label_.y + sheet.textHeight(mark) / 2, mark, 18, kEarthYellow);
    }
}

void EarthOutlineCommand::hojoSenOff()
{
    // Each line is drawn once more by XOR to take it off the plan, which has to happen while the
    // list still holds it.
    for (const LineArc& e : state().HojoSen)
        HojoSen_XorDraw(e);
    state().HojoSen.clear();
}

void EarthOutlineCommand::finish()
{
    // The command's own figure is emptied first, so that redrawn() finds nothing of it to paint.
    step_ = Step::FirstPoint;
    corners_.clear();
    pendingOutline_.clear();
    window().Return_Menu();
    // drawn once the command has ended: the plan as it stands between commands
    redraw();
}

void EarthOutlineCommand::depthAsk(const std::vector<LineArc>& outline, int32_t colour, const QString& askText)
{
    bandOff();
    // Outline, colour, label and step are all set before redrawn(), which reads them, and before
    // calcDepth(), which opens the entry at label_.
    pendingOutline_ = outline;
    pendingColour_ = colour;
    label_ = qrt95::Outline_InnerPoint(outline);
    step_ = Step::TypeDepth;
    prompt_ = askText;
    redrawn();
    calcDepth();
}

// Runs again after each refused entry, so it clears the old text and choices before filling them
// in.
void EarthOutlineCommand::calcDepth()
{
    qrt95::PlanCommandForm& w = window();
    w.CalcText_Clear();
    w.CalcDspCombo->Clear();
    w.CalcDspCombo->setText(QString());
    // The floors' levels (floor 1 first), floors 1 to the floor shown.
    const QStringList& depths = dokoji().KaiFukasa;
    // Stops at the shorter of the two: with Kai 3 and five levels, the first three are listed;
    // with two levels, both.
    for (int i = 0; i < depths.size() && i < dokoji().Kai; ++i)
        w.CalcDspCombo->AddItem(depths[i]);
    w.Calc_Open(label_.x, label_.y);
    // The first floor's level is offered as the starting value; with no levels the field stays
    // blank.
    if (!depths.isEmpty())
        w.CalcDspCombo->setText(depths.front());
}

// Reports the entry as taken in every case, even outside the depth step, where it is ignored. A
// refused depth shows its reason and opens the entry again with the step unchanged, so the closed
// figure keeps waiting.
Entry EarthOutlineCommand::typed(const QString& entry)
{
    if (step_ != Step::TypeDepth)
        return Entry::Taken;
    const qrt95::EarthEntry e = qrt95::Earth_DepthEntry(Earth_EntryText(window(), entry));
    if (!e.taken()) {
        Earth_ErrorSay(e.refusal);
        calcDepth();
        return Entry::Taken;
    }
    depthTaken(e.value);
    return Entry::Taken;
}

// ------------------------------------------------------------------ 敷地ライン作図

bool SekouLineCommand::mayStart()
{
    return auxEnough(
        state(), QStringLiteral("敷地ラインを引くための補助点・線がないので、この命令は使えません"),
        QStringLiteral("以下は敷地ラインの概要です。"),
        {QStringLiteral("工事敷地がせまい場合、他人の敷地を掘削するわけにはいきません。"), kGap,
         QStringLiteral("元設計図の敷地求積などを参考に敷地境界線を描く必要があります。"), kGap,
         QStringLiteral("注意するのは"), kGap,
         QStringLiteral("例えば、道路に面した部分だけ敷地境界線の制限を受ける場合でも、残りの面を"), kGap,
         QStringLiteral("影響のない適当な距離に敷地ラインを作図し、最終的に「閉じた図形」にすることです。"), kGap, kGap,
         QStringLiteral("敷地境界線全体に土留めを巡らし、総堀りを行うような場合、敷地ライン作図は必要なく"), kGap,
         QStringLiteral("総堀ライン作図だけで結構です。"), QStringLiteral(" "),
         QStringLiteral("敷地ライン作図は1つの「閉じた図形」しか描くことはできません。")});
}

// The same list serves as working list and finished site line, so starting this command drops a
// line stored before.
void SekouLineCommand::listsStart() { state().SekouLine.clear(); }

std::vector<LineArc> SekouLineCommand::edges() const
{
    std::vector<LineArc> r;
    for (const qrt95::EarthDimLine& d : state().SekouLine)
        r.push_back(d.line);
    return r;
}

EarthListAdd SekouLineCommand::edgeAdd(const LineArc& e) { return qrt95::SekouLineMemory(state(), e); }
// Needs a non-empty list; stepBack() checks that before it calls this.
void SekouLineCommand::edgePop() { state().SekouLine.pop_back(); }
void SekouLineCommand::edgesDrop() { state().SekouLine.clear(); }

bool SekouLineCommand::refused(const LineArc& e) const
{
    // Crossing a structure line is what refuses an edge. The message is given here, so click()
    // does not add one.
    if (!qrt95::Earth_KutaiLine_Cross_Check(snap(), e))
        return false;
    Earth_ErrorSay(QStringLiteral("躯体ラインと交わる敷地境界ラインは引けません"));
    return true;
}

void SekouLineCommand::closed()
{
    qrt95::EarthworkState& s = state();
    // Dimensions are worked out for the whole closed outline from bare edges, replacing the
    // records built up while drawing. The auxiliary lines are dropped before save(), so the saved
    // state no longer has them.
    const std::vector<qrt95::EarthDimLine> dims = qrt95::Earth_EdgeDims(edges(), s.HeikoSnpo);
    s.SekouLine = dims;
    hojoSenOff();
    save();
    finish();
}

// ------------------------------------------------------------------ regions with a depth

template <class Area> void RegionOutlineCommand<Area>::listsStart()
{
    (state().*lists_.lines).clear();
    // The half-built record goes with the working lines, so no edges or depth from an abandoned
    // region carry over.
    pending_ = {};
}

template <class Area> void RegionOutlineCommand<Area>::regionsFullSay() const
{
    Earth_ErrorSay(regionsFullText(lists_.areaName, lists_.areaLimit));
}

// Splits the closed figure in two: edges go into the record to be stored, while a plain copy of
// the working lines is kept for drawing until the depth arrives.
template <class Area>
void RegionOutlineCommand<Area>::regionClose(decltype(Area::edges) edges, int32_t colour, const QString& askText)
{
    std::vector<LineArc>& lines = state().*lists_.lines;
    pending_ = {};
    pending_.edges = std::move(edges);
    // Copied before the list is cleared; depthAsk() needs the outline to draw it and to find the
    // label point.
    const std::vector<LineArc> outline = lines;
    lines.clear();
    depthAsk(outline, colour, askText);
    // label_ is set inside depthAsk(), so the record can take its label position only after that
    // call.
    pending_.LabelX = label_.x;
    pending_.LabelY = label_.y;
}

// The limit is checked again at storing time. At the limit the region is dropped with a message
// and nothing is saved; either way the record is emptied and the command finishes.
template <class Area> void RegionOutlineCommand<Area>::regionStore(const QString& value)
{
    std::vector<Area>& areas = state().*lists_.areas;
    if (int(areas.size()) >= lists_.areaLimit) {
        regionsFullSay();
    } else {
        pending_.Fukasa = value;
        areas.push_back(pending_);
        save();
    }
    pending_ = {};
    pendingOutline_.clear();
    finish();
}

// The template's member bodies are in this source file, so a further area type needs its own
// instantiation here to link.
template class RegionOutlineCommand<qrt95::SouHoriAreaRec>;
template class RegionOutlineCommand<qrt95::MysetuAreaRec>;

// ------------------------------------------------------------------ 総掘りライン作図

bool SouHoriLineCommand::mayStart()
{
    // The region limit comes before the auxiliary check, so nobody is asked to draw helper lines
    // for a region that cannot be stored.
    const qrt95::EarthworkState& s = state();
    if (int(s.SouHoriArea.size()) >= qrt95::kMaxSouHoriAreas) {
        Earth_ErrorSay(regionsFullText(QStringLiteral("総掘り領域"), qrt95::kMaxSouHoriAreas));
        return false;
    }
    return auxEnough(
        s, QStringLiteral("総掘りラインを引くための補助点・補助線がありません"),
        QStringLiteral("以下は総掘りラインの概要です。"),
        {QStringLiteral("本プログラムで自動処理を行うのは「つぼ堀り」だけです。"), kGap,
         QStringLiteral("総堀りを行う場合、総掘り範囲を作図し、総掘り深さを入力する必要があります。"), kGap,
         QStringLiteral("複数の総掘り範囲を指定できます。"), kGap,
         QStringLiteral("また、建物の地下のある部分だけを総掘り範囲として指定できます。"), kGap,
         QStringLiteral("地下のない通常の建物全体を総掘り範囲指定し、地中梁底までの深さを"), kGap,
         QStringLiteral("入力した後に残りの根切りを「全自動つぼ堀り」を行う、などの操作により、"), kGap,
         QStringLiteral("つぼ堀だけの場合と総堀り・つぼ堀りを組み合わせた土工事数量算出ができます。"), QStringLiteral(" "),
         QStringLiteral("この場合、埋設躯体外壁ﾗｲﾝの設定は必要ありません。"), QStringLiteral(" "),
         QStringLiteral("地下がある場合は総掘りﾗｲﾝ作図のあとで埋設躯体外壁ﾗｲﾝを作図する必要があります。")});
}

// The base works through these pointers to members, which name the working list and the stored
// areas it reads and writes in the state.
SouHoriLineCommand::SouHoriLineCommand(qrt95::PlanCommandForm& w)
    : RegionOutlineCommand(w, {&qrt95::EarthworkState::SouHoriLine, &qrt95::EarthworkState::SouHoriArea,
                               qrt95::SouHoriLineMemory, qrt95::EarthList::SouHoriLine, qrt95::kMaxSouHoriAreas,
                               QStringLiteral("総掘り領域")})
{
}

void SouHoriLineCommand::closed()
{
    qrt95::EarthworkState& s = state();
    hojoSenOff();
    // The dimensioned edges are built as an argument, before regionClose() empties SouHoriLine.
    regionClose(qrt95::Earth_EdgeDims(s.SouHoriLine, s.HeikoSnpo), kEarthBlue,
                QStringLiteral("現状ＧＬからの総掘り深さを入力"));
}

// ------------------------------------------------------------------ 埋設躯体外壁ライン

bool MysetuLineCommand::mayStart()
{
    const qrt95::EarthworkState& s = state();
    // Mysetu_Gather() reads floors 1 to Kai - 1, so below 2 there would be no structure to trace.
    // Auxiliary points are not checked, since corners snap to that structure instead.
    if (dokoji().Kai < 2) {
        Earth_ErrorSay(QStringLiteral("現地盤の下に階がない場合「埋設躯体外壁ライン」は入力できません。"));
        return false;
    }
    if (s.SouHoriArea.empty()) {
        Earth_ErrorSay(QStringLiteral("｢総掘り」の領域内部に「埋設される地下階部分の躯体の形」を作図してください"));
        return false;
    }
    if (int(s.MysetuArea.size()) >= qrt95::kMaxMysetuAreas) {
        Earth_ErrorSay(regionsFullText(QStringLiteral("埋設躯体外壁ライン"), qrt95::kMaxMysetuAreas));
        return false;
    }
    return true;
}

QString MysetuLineCommand::sayText(Say s) const
{
    switch (s) {
    case Say::Start:
        return QStringLiteral("角点を繋いで外壁線を作図");
    case Say::Arc:
        return QStringLiteral("円弧の終点をを指示");
    case Say::End:
    case Say::Next:
    case Say::ArcMiss:
        return QStringLiteral("次の角点をを指示");
    }
    return QString();
}

void MysetuLineCommand::start()
{
    // The base start comes first because it reaches listsStart(), which empties the gathered
    // structure; in the other order it would wipe what Mysetu_Gather() had just collected.
    EarthOutlineCommand::start();
    Mysetu_Gather();
}

MysetuLineCommand::MysetuLineCommand(qrt95::PlanCommandForm& w)
    : RegionOutlineCommand(w, {&qrt95::EarthworkState::MysetuLine, &qrt95::EarthworkState::MysetuArea,
                               qrt95::MysetuLineMemory, qrt95::EarthList::MysetuLine, qrt95::kMaxMysetuAreas,
                               QStringLiteral("埋設躯体外壁ライン")})
{
}

void MysetuLineCommand::listsStart()
{
    dokoji().Mysetu = {};
    walls_.clear();
    RegionOutlineCommand::listsStart();
}

void MysetuLineCommand::Mysetu_Gather()
{
    qrt95::PlanBusy busy(window());
    qrt95::EarthMysetuLists& m = dokoji().Mysetu;
    bool full = false;
    // Takes the floors below the one shown: with Kai 3, floors 1 and 2. The loop ends as soon as a
    // list is full.
    for (int n = 1; n < dokoji().Kai && !full; ++n) {
        std::vector<qrt95::EarthColumnIn> columns;
        for (const qrt95::ColumnRec& c : qrt95::TogoClum_Read(n)) {
            qrt95::EarthColumnIn in;
            in.name = c.Name;
            in.at = {c.X, c.Y};
            for (const LineArc& e : c.Edges)
                in.edges.push_back(qrt95::ArcEnds_FromCentre(e));
            columns.push_back(std::move(in));
        }
        // If the columns already fill the lists, the walls of that floor are not read.
        full = qrt95::Earth_MysetuClm_Collect(m, n, columns) == EarthListAdd::Full ||
               qrt95::Earth_MysetuWall_Collect(m, walls_, n, qrt95::Wall_Read(n)) == EarthListAdd::Full;
    }
    if (!full)
        full = qrt95::Earth_MysetuKutaiTen_Build(m) == EarthListAdd::Full;
    if (full)
        Earth_ErrorSay(QStringLiteral("下階の柱・壁が多すぎて、一部を取り込めませんでした。"));
    dokoji().MysetuTrace_Draw();
}

void MysetuLineCommand::redrawn()
{
    // The structure lines of the floors below stay shown while the outline is traced on them.
    if (step_ != Step::TypeDepth)
        for (const LineArc& e : dokoji().Mysetu.MysetuKutaiLine)
            qrt95::Shape_DrawElement(e, kEarthRed);
    // The outline is painted after the structure lines, so it lies on top where they coincide.
    EarthOutlineCommand::redrawn();
}

std::optional<PlanPoint> MysetuLineCommand::cornerSnap(PlanPoint p) const
{
    // Corners come from the points built from the columns and walls below, not from the auxiliary
    // points the base uses.
    return qrt95::Earth_MysetuKutaiTen_Snap(dokoji().Mysetu, p);
}

std::optional<LineArc> MysetuLineCommand::lineFind(PlanPoint p) const
{
    return qrt95::Earth_MysetuKutaiLine_Find(dokoji().Mysetu, p, qrt95::planTolerance());
}

void MysetuLineCommand::edgeErase(const LineArc& e) const
{
    // Painted black, then the red structure line it was traced along shown again.
    qrt95::Shape_DrawElement(e, 0);
    if (qrt95::Earth_Line_Along(dokoji().Mysetu.MysetuKutaiLine, e))
        qrt95::Rubber_DrawElement(e, kEarthRed);
}

void MysetuLineCommand::closed()
{
    // The edges are passed by value, so the record has its own copy before regionClose() clears
    // MysetuLine. They carry no dimensions, unlike the other region, and the auxiliary lines are
    // left alone.
    regionClose(state().MysetuLine, kEarthYellow, QStringLiteral("埋設躯体の深さを入力"));
}

// ------------------------------------------------------------------ deletions

void SekouDeleteCommand::start()
{
    buttonsHide();
    buttonsShow();
    hojoShowOnce();
}

void SekouDeleteCommand::Earth_SekouLine_Delete(const PlanPoint& p)
{
    qrt95::EarthworkState& s = state();
    const qrt95::PlanTolerance t = qrt95::planTolerance();
    // Hitting any one edge removes the whole site line. The return right after it is needed,
    // because clearing the list ends the validity of d and of the loop itself.
    for (const qrt95::EarthDimLine& d : s.SekouLine) {
        if (!qrt95::Element_Pick_Check(p, d.line, t))
            continue;
        s.SekouLine.clear();
        save();
        redraw();
        return;
    }
}

QString AreaDeleteCommand::prompt() const
{
    return buried_ ? QStringLiteral("削除する外壁ライン領域を指示") : QStringLiteral("削除する総掘り領域を指示");
}

void AreaDeleteCommand::start()
{
    buttonsHide();
    buttonsShow();
}

void AreaDeleteCommand::click(PlanPoint& p)
{
    if (buried_)
        Earth_MysetuArea_Delete(p);
    else
        Earth_SouHoriArea_Delete(p);
}

void AreaDeleteCommand::Earth_SouHoriArea_Delete(const PlanPoint& p)
{
    // The qualifier matters: without it the name would find this member and not the function that
    // works on the state.
    const int removed = qrt95::Earth_SouHoriArea_Delete(state(), p);
    deleted(removed, state().SouHoriArea.empty());
}

void AreaDeleteCommand::Earth_MysetuArea_Delete(const PlanPoint& p)
{
    const int removed = qrt95::Earth_MysetuArea_Delete(state(), p);
    deleted(removed, state().MysetuArea.empty());
}

// Saves and redraws only if something was removed. While regions remain the command stays active
// for another pick; an empty list returns to the menu, even when this click removed nothing.
void AreaDeleteCommand::deleted(int removed, bool empty)
{
    if (removed > 0) {
        save();
        redraw();
    }
    if (empty)
        window().Return_Menu();
}

} // namespace earthwork
