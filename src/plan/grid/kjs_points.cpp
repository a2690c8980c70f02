// Construction points: single, relative, division and interval points.
#include "plan/grid/kjs_points.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_ball_geom.h"
#include "plan/grid/kjs_edit_geom.h"
#include "plan/grid/kjs_geom_common.h"
#include "plan/grid/kjs_part.h"
#include "plan/grid/kjs_point_geom.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

namespace {

const QString kBasePrompt = QStringLiteral("基準点を指示して下さい。");
constexpr int kArrowBand = 40;   // the direction arrow of the interval points

// Widens a click to the double coordinates that the geometry functions take.
qrt95::PlanPointD pt(const qrt95::PlanPoint& p) { return qrt95::PlanPointD{p.x, p.y}; }

} // namespace

void frmKJS::registerPointCommands()
{
    Command_Add<SinglePointCommand>();
    Command_Add<RelativePointCommand>();
    Command_Add<DividePointCommand>();
    Command_Add<OnLinePointCommand>();
}

// ---------------------------------------------------------------- single point

QString SinglePointCommand::name() const { return kCmdTandokuTen; }

QString SinglePointCommand::prompt() const { return QStringLiteral("点を指示して下さい。"); }

void SinglePointCommand::TanDokuTen(qrt95::PlanPoint& p)
{
    if (snap(p.x, p.y))
        return;   // a defined point is there already
    w.Undo_Backup();
    storePoint(p.x, p.y);
}

// ---------------------------------------------------------------- relative point

QString RelativePointCommand::name() const { return kCmdSoutaiTen; }

QString RelativePointCommand::prompt() const
{
    return step_ == Step::PickBase ? kBasePrompt : QStringLiteral("X,Y方向数値を入力(例→5500,3000[RET])");
}

void RelativePointCommand::reset()
{
    step_ = Step::PickBase;
    base_ = {};
    baseSnapped_ = false;
}

void RelativePointCommand::SoutaiTen(qrt95::PlanPoint& p)
{
    // Also after an entry without a comma: the next click is a new base.
    baseSnapped_ = snap(p.x, p.y);
    // Taken after snap(), which works on p itself, so the base is the defined point when one was
    // hit and the raw click otherwise.
    base_ = p;
    step_ = Step::TypeOffsets;
    w.Calc_Open(p.x, p.y);
}

qrt95::Entry RelativePointCommand::typed(const QString& entry)
{
    // The answer goes by reference so that SoutaiKettei can overwrite it with kCalcRefused.
    return entered(entry, [this](QString& answer) { SoutaiKettei(answer); });
}

void RelativePointCommand::SoutaiKettei(QString& answer)
{
    int dx = 0, dy = 0;
    const RelativeEntry r = Relative_Offsets(answer, dx, dy);
    // The base and the step stay as they are, so either a corrected entry or a new base click can
    // follow.
    if (r == RelativeEntry::Ignored)
        return;
    if (r == RelativeEntry::OutOfRange) {
        answer = qrt95::kCalcRefused;
        return;
    }
    const double bx = base_.x, by = base_.y;
    const double n = qrt95::planView().ZuScale;
    // Two guide legs, first along X and then along Y. With the base at (1000, 2000) and
    // "5500,3000" they meet at (6500, 2000), and the new point is stored at (6500, 5000).
    qrt95::Rubber_Line_Draw(bx + dx, by, bx, by, 15, 3 * n);
    qrt95::Rubber_Line_Draw(bx + dx, by + dy, bx + dx, by, 15, 3 * n);
    w.Undo_Backup();
    storePoint(bx + dx, by + dy);
    // A base that did not snap had no defined point, so it is stored along with the new one. Both
    // come after the single Undo_Backup.
    if (!baseSnapped_)
        storePoint(bx, by);
    w.Calc_Close();
    reset();
}

// ---------------------------------------------------------------- points on an element

void ElementPointCommand::redrawn() { draw(element_, kKjsLightGrey); }

void ElementPointCommand::resetElement()
{
    element_ = qrt95::PickedElement{};
    pickedAt_ = first_ = second_ = {};
}

// On a miss the earlier element_ is left untouched, and the callers stay in their picking step.
bool ElementPointCommand::pickElement(const qrt95::PlanPoint& p)
{
    const qrt95::PickedElement e = pick(p.x, p.y);
    if (!e.found())
        return false;
    element_ = e;
    return true;
}

// The check on the element uses the snapped position, so the order matters. p may have been moved
// even when the answer is false.
bool ElementPointCommand::definedPointOnElement(qrt95::PlanPoint& p) const
{
    if (!snap(p.x, p.y))
        return false;
    const qrt95::PickedElement& e = element_;
    return qrt95::Element_Pick_Check(p, qrt95::LineArc{e.x1, e.y1, e.r, e.x2, e.y2});
}

// Common ending of the division and interval commands. The highlight comes off first because
// reset() forgets element_, and one backup is taken ahead of all the points. An empty list still
// goes through the whole ending and starts the command over.
void ElementPointCommand::storePoints(const QVector<qrt95::PlanPointD>& points)
{
    unmark(element_);
    w.Undo_Backup();
    for (const qrt95::PlanPointD& p : points)
        storePoint(p.x, p.y);
    qrt95::Marks_Erase();
    w.Calc_Close();
    reset();
}

// ---------------------------------------------------------------- division points

QString DividePointCommand::name() const { return kCmdDivideTen; }

QString DividePointCommand::prompt() const
{
    switch (step_) {
    case Step::PickElement: return QStringLiteral(" 分割する線を指示して下さい。");
    case Step::PickStart: return QStringLiteral(" 線上の始点を指示して下さい");
    case Step::PickEnd: return QStringLiteral(" 線上の終点を指示して下さい");
    case Step::TypeCount: return QStringLiteral("何分割するか数値を入力して下さい。");
    }
    return QString();
}

void DividePointCommand::reset()
{
    resetElement();
    step_ = Step::PickElement;
}

void DividePointCommand::DivideTen(qrt95::PlanPoint& p)
{
    switch (step_) {
    case Step::PickElement:
        // The raw click is kept beside the element because on an arc it tells which way round the
        // points run.
        pickedAt_ = p;
        first_ = {};
        if (pickElement(p))
            step_ = Step::PickStart;
        return;
    case Step::PickStart:
        if (!definedPointOnElement(p))
            return;
        first_ = p;
        step_ = Step::PickEnd;
        return;
    case Step::PickEnd:
        if (!definedPointOnElement(p))
            return;
        // An end on the start point would leave nothing to divide. The step stays at PickEnd, so
        // the next click is tried as the end again.
        if (kjsgeom::samePoint(p.x, p.y, first_.x, first_.y)) {
            w.Erase1CatTen(p.x, p.y, 1);
            return;
        }
        second_ = p;
        step_ = Step::TypeCount;
        w.Calc_Open(p.x, p.y);
        return;
    case Step::TypeCount:
        return;
    }
}

qrt95::Entry DividePointCommand::typed(const QString& entry)
{
    // The typed number is the count of parts, not of points: 4 stores 3 points. Divide_Points is
    // evaluated before storePoints() runs, so it still sees the picks that reset() clears.
    const auto DivideKettei = [this](QString& answer) {
        qrt95::Marks_Erase();
        storePoints(Divide_Points(arcOf(element_), pt(pickedAt_), pt(first_), pt(second_), qrt95::Entry_Number(answer)));
    };
    return entered(entry, DivideKettei);
}

// ---------------------------------------------------------------- points at an interval

QString OnLinePointCommand::name() const { return kCmdSenjyoTen; }

QString OnLinePointCommand::prompt() const
{
    switch (step_) {
    case Step::PickElement: return QStringLiteral(" 線を指示して下さい。");
    case Step::PickBase: return QStringLiteral(" 線上の基点を指示して下さい");
    case Step::PickDirection: return QStringLiteral(" 点方向を指示して下さい");
    case Step::TypeInterval: return QStringLiteral("点間隔と個数を入力(例→1200×6[Ret])。");
    }
    return QString();
}

void OnLinePointCommand::reset()
{
    resetElement();
    step_ = Step::PickElement;
}

void OnLinePointCommand::SenjyoTen(qrt95::PlanPoint& p)
{
    switch (step_) {
    case Step::PickElement:
        if (!pickElement(p))
            return;
        // Kept only after a successful pick. OnLine_Points uses it to find the sense of travel on
        // an arc.
        pickedAt_ = p;
        step_ = Step::PickBase;
        return;
    case Step::PickBase:
        if (!definedPointOnElement(p))
            return;
        first_ = p;
        step_ = Step::PickDirection;
        return;
    case Step::PickDirection:
        pickDirection(p);
        return;
    case Step::TypeInterval:
        return;
    }
}

// Settles which way the points run from the base. The step moves on only when a direction point
// different from the base is found; otherwise second_ stays cleared and the next click tries
// again.
void OnLinePointCommand::pickDirection(qrt95::PlanPoint& p)
{
    second_ = {};
    if (snap(p.x, p.y))
        w.Erase1CatTen(p.x, p.y, 1);
    const qrt95::LineArc e = arcOf(element_);
    const qrt95::PlanViewState& v = qrt95::planView();
    double tx = 0, ty = 0, bx = 0, by = 0;
    // The arrow is only a display. Whether the click is accepted is decided by the Ball_Position
    // test below.
    if (Stretch_Arrow(e, p.x, p.y, v.ZuScale, v.ViewRitu, true, first_.x, first_.y, tx, ty, bx, by))
        w.Band(kArrowBand).show(qrt95::XorFigure::arrow(tx, ty, bx, by));
    float dx = p.x, dy = p.y;
    // dx and dy start as the click and are passed to Ball_Position to be adjusted; the result, not
    // the click, becomes the direction point.
    if (!Ball_Position(element_.kind, e, p.x, p.y, dx, dy) || kjsgeom::samePoint(dx, dy, first_.x, first_.y))
        return;   // no direction from the base point
    second_ = qrt95::PlanPoint{dx, dy};
    step_ = Step::TypeInterval;
    w.Calc_Open(p.x, p.y);
}

qrt95::Entry OnLinePointCommand::typed(const QString& entry)
{
    const auto SenjyoKettei = [this](QString& answer) {
        double a = 0;
        int count = 0;
        // A refused answer returns before anything is erased or stored, so the arrow, the picks
        // and the step remain for another entry.
        if (!OnLine_Entry(answer, a, count)) {
            answer = qrt95::kCalcRefused;
            return;
        }
        w.Band(kArrowBand).erase();
        // "1200@6" gives a = 1200 and count = 6, so on a straight line the last point lies 7200
        // from the base, even if that is beyond the direction point.
        storePoints(OnLine_Points(arcOf(element_), pt(pickedAt_), pt(first_), pt(second_), a, count));
    };
    return entered(entry, SenjyoKettei);
}

} // namespace plan
