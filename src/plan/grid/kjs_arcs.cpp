// Arcs: radius circle, two-point, three-point and two-line (fillet) arcs.
#include "plan/grid/kjs_arcs.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_geom_common.h"
#include "plan/grid/kjs_part.h"
#include "platform/core/vb_runtime.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/model/formula/number_reading.h"

#include <QApplication>
#include <cmath>

namespace plan {

namespace {

const QString kRadiusPrompt = QStringLiteral("円弧の半径を入力して下さい。");
constexpr int kGuideBand = 50;   // the guide arc
constexpr int kLineBand = 51;    // the three-point arc's rubber line

// The guide as the canvas holds it, in single precision, shown in the guide band.
KjsArc showArc(qrt95::PlanCommandForm& w, const KjsArc& g)
{
    // The returned arc is rebuilt from the float values, so a caller that stores it holds the very
    // figure on screen. The three-point command appends this rounded arc to the grid lines.
    const qrt95::LineArc s = g.element();
    w.Band(kGuideBand).show(qrt95::XorFigure::arc(s.x1, s.y1, s.R, s.x2, s.y2));
    return KjsArc{s.x1, s.y1, s.R, s.x2, s.y2};
}

} // namespace

void frmKJS::registerArcCommands()
{
    Command_Add<RadiusCircleCommand>();
    Command_Add<TwoPointArcCommand>();
    Command_Add<ThreePointArcCommand>();
    Command_Add<FilletArcCommand>();
}

// ---------------------------------------------------------------- common

void ArcCommand::start()
{
    // Cleared here and not in reset(), because complete() calls reset() after each arc and the
    // flag has to outlast that call.
    again_ = false;
    KjsFigureCommand::start();
}

void ArcCommand::complete(const KjsArc& arc)
{
    // Guides come off before the arc is drawn. The fillet shows nothing in these bands and skips
    // this step.
    if (erasesGuides()) {
        qrt95::Marks_Erase();
        w.Band(kGuideBand).erase();
        w.Band(kLineBand).erase();
    }
    // The undo copy must precede both LINEmemory and storePoint: it then holds the state without
    // the arc and without its centre, and one undo takes back the two together.
    w.Undo_Backup();
    qrt95::Shape_Draw(3, arc.cx, arc.cy, arc.r, arc.start, arc.sweep, kKjsYellow, 0);
    w.LINEmemory(3, arc.cx, arc.cy, arc.r, arc.start, arc.sweep);
    storePoint(arc.cx, arc.cy);
    reset();
    again_ = true;
    w.CMDdspLabel->setCaption(name());
}

// ---------------------------------------------------------------- radius circle

QString RadiusCircleCommand::name() const { return kCmdHankeiEn; }

QString RadiusCircleCommand::prompt() const
{
    if (step_ == Step::TypeRadius)
        return QStringLiteral("半径を入力して下さい。");
    return again_ ? QStringLiteral("基準点を指示して下さい。") : QStringLiteral("円の中心点を指示して下さい。");
}

void RadiusCircleCommand::reset()
{
    step_ = Step::PickCentre;
    centre_ = {};
}

void RadiusCircleCommand::HankeiEn(qrt95::PlanPoint& p)
{
    // The result of snap is ignored, so a centre may lie where there is no defined point. The
    // two-point and three-point arcs refuse such a click for the points they pass through.
    snap(p.x, p.y);
    centre_ = p;
    step_ = Step::TypeRadius;
    w.Calc_Open(p.x, p.y);
}

qrt95::Entry RadiusCircleCommand::HankeiKettei(const QString& entry)
{
    return entered(entry, [this](QString& answer) {
        w.Calc_Close();
        const float r = float(qrt95::Entry_Number(answer));
        // Written as a negation so that NaN is refused along with zero and negative numbers.
        if (!(r > 0)) {
            // a circle without a radius is no grid line
            answer = qrt95::kCalcRefused;
            return;
        }
        // A circle is stored as an arc that starts at 0 and sweeps 360, so it shares the drawing,
        // storing and undo path of the other arcs.
        complete(KjsArc{centre_.x, centre_.y, r, 0, 360});
        answer.clear();
    });
}

// ---------------------------------------------------------------- two-point arc

QString TwoPointArcCommand::name() const { return kCmdNitenEnko; }

QString TwoPointArcCommand::prompt() const
{
    switch (step_) {
    case Step::PickFirst: return QStringLiteral("２点円弧の第１点を指示して下さい。");
    case Step::PickSecond: return QStringLiteral("円弧の第２点を指示して下さい。");
    case Step::PickSide: return QStringLiteral("円弧の中心方向を指示して下さい。");
    case Step::TypeRadius: return kRadiusPrompt;
    }
    return QString();
}

void TwoPointArcCommand::reset()
{
    step_ = Step::PickFirst;
    p1_ = p2_ = {};
    guide_ = KjsArc{};
}

// Serves twice: for the least radius shown in the calculator and as the lower limit handed to
// entered(). The coordinates are widened to double before they are subtracted.
double TwoPointArcCommand::halfChord() const
{
    return std::hypot(double(p2_.x) - p1_.x, double(p2_.y) - p1_.y) / 2;
}

void TwoPointArcCommand::Enko2Ten(qrt95::PlanPoint& p)
{
    switch (step_) {
    case Step::PickFirst:
        if (!snap(p.x, p.y))
            return;
        p1_ = p;
        step_ = Step::PickSecond;
        return;
    case Step::PickSecond:
        // A second point equal to the first would leave a chord without length, hence without a
        // bisector; the command goes on waiting for another point.
        if (!snap(p.x, p.y) || kjsgeom::samePoint(p.x, p.y, p1_.x, p1_.y))
            return;
        p2_ = p;
        step_ = Step::PickSide;
        return;
    case Step::PickSide: {
        // The click only tells a side, so it need not hit a defined point. The guide is worked out
        // again from this position, since the last pointer move may have been elsewhere.
        snap(p.x, p.y);
        if (!Enko2TenGuide(p))
            return;   // on the chord's line: no side
        w.Calc_Open(p.x, p.y);
        step_ = Step::TypeRadius;
        // the least radius, one above half the chord
        const float h = float(halfChord());
        QString least = vb::NumText(float(h + 1));
        least.remove(QLatin1Char('-'));
        w.CalcDspCombo->setText(QStringLiteral("（") + least.left(10) + QStringLiteral("以上）"));
        return;
    }
    // Clicks are ignored while the radius is awaited, so the two points and the guide it depends
    // on stay fixed.
    case Step::TypeRadius:
        return;
    }
}

void TwoPointArcCommand::move(const qrt95::PlanPoint& p)
{
    // The guide follows the pointer only until the side is clicked. After that its centre decides
    // the side of the final arc and must not move.
    if (step_ == Step::PickSide)
        Enko2TenGuide(p);
}

bool TwoPointArcCommand::Enko2TenGuide(const qrt95::PlanPoint& p)
{
    KjsArc g;
    // When there is no side, both guide_ and the arc on screen stay as they were.
    if (!Arc2_Guide(p1_.x, p1_.y, p2_.x, p2_.y, p.x, p.y, g))
        return false;
    guide_ = showArc(w, g);
    return true;
}

qrt95::Entry TwoPointArcCommand::Enko2tenKettei(const QString& entry)
{
    return entered(
        entry,
        [this](QString& answer) {
            KjsArc a;
            // Only the side is taken from the guide's centre, not its distance. With points (0,0)
            // and (60,0), a guide centre of (30,12) and a typed radius of 50, the arc's centre is
            // (30,40).
            if (!Arc2_Make(p1_.x, p1_.y, p2_.x, p2_.y, guide_.cx, guide_.cy, qrt95::Entry_Number(answer), a)) {
                answer = qrt95::kCalcRefused;
                return;
            }
            complete(a);
            answer.clear();
        },
        halfChord());
}

// ---------------------------------------------------------------- three-point arc

QString ThreePointArcCommand::name() const { return kCmdEnko3Ten; }

QString ThreePointArcCommand::prompt() const
{
    switch (step_) {
    case Step::PickStart:
        return again_ ? QStringLiteral("３点円弧の第１点を指示して下さい。") : QStringLiteral("３点円弧の始点を指示して下さい。");
    case Step::PickMiddle: return QStringLiteral("円弧の中間点を指示して下さい。");
    case Step::PickEnd: return QStringLiteral("円弧の第３点を指示して下さい。");
    }
    return QString();
}

void ThreePointArcCommand::reset()
{
    step_ = Step::PickStart;
    p1_ = p2_ = {};
    guide_ = KjsArc{};
}

void ThreePointArcCommand::Enko3ten(qrt95::PlanPoint& p)
{
    // The check stands before the switch because all three points must be defined ones; a click
    // that misses changes neither the step nor the points.
    if (!snap(p.x, p.y))
        return;
    switch (step_) {
    case Step::PickStart:
        p1_ = p;
        step_ = Step::PickMiddle;
        return;
    case Step::PickMiddle:
        p2_ = p;
        // From the next step on the guide is an arc in the other band, so the rubber line has to
        // go now.
        w.Band(kLineBand).erase();
        step_ = Step::PickEnd;
        return;
    case Step::PickEnd: {
        guide_ = KjsArc{};
        // The guide is computed once more from the snapped point, as move() used the bare pointer
        // position. On collinear points the first two are kept and another end point can be
        // clicked.
        if (!Enko3TenGuide(p))
            return;   // the three points lie on one line
        // A copy is passed because complete() takes a reference and calls reset(), which clears
        // guide_.
        const KjsArc arc = guide_;
        complete(arc);
        return;
    }
    }
}

void ThreePointArcCommand::move(const qrt95::PlanPoint& p)
{
    if (step_ != Step::PickStart)
        Enko3TenGuide(p);
}

bool ThreePointArcCommand::Enko3TenGuide(const qrt95::PlanPoint& p)
{
    if (step_ == Step::PickMiddle) {
        w.Band(kLineBand).show(qrt95::XorFigure::line(p1_.x, p1_.y, p.x, p.y));
        return true;
    }
    if (step_ != Step::PickEnd)
        return false;
    KjsArc g;
    if (!Arc3_Make(p1_.x, p1_.y, p2_.x, p2_.y, p.x, p.y, g))
        return false;
    guide_ = showArc(w, g);
    return true;
}

// ---------------------------------------------------------------- two-line arc

QString FilletArcCommand::name() const { return kCmdEnko2Sen; }

QString FilletArcCommand::prompt() const
{
    switch (step_) {
    case Step::PickFirstLine:
        return again_ ? QStringLiteral("２直円弧の第１点を指示して下さい。") : QStringLiteral(" 第1線を指示して下さい。");
    case Step::PickSecondLine: return QStringLiteral(" 第２線を指示して下さい。");
    case Step::TypeRadius: return kRadiusPrompt;
    }
    return QString();
}

void FilletArcCommand::reset()
{
    step_ = Step::PickFirstLine;
    line1_ = line2_ = qrt95::PickedElement{};
    foot1X_ = foot1Y_ = foot2X_ = foot2Y_ = cornerX_ = cornerY_ = 0;
}

void FilletArcCommand::redrawn()
{
    if (step_ == Step::PickSecondLine)
        draw(line1_, kKjsLightGrey);
    else if (step_ == Step::TypeRadius)
        draw(line2_, kKjsLightGrey);
}

void FilletArcCommand::Enko2Sen(qrt95::PlanPoint& p)
{
    if (step_ == Step::TypeRadius)
        return;
    const qrt95::PickedElement e = pick(p.x, p.y);
    if (!e.found())
        return;
    // Only straight lines have a foot and a corner here. Another element is drawn yellow again and
    // the step does not change.
    if (e.kind != 2) {
        draw(e, kKjsYellow);
        return;
    }
    double fx = 0, fy = 0;
    // The feet decide which of the four corners at the crossing is rounded. For lines along the
    // axes, clicks at (500,20) and (-10,300) give the feet (500,0) and (0,300), so the arc goes
    // into the quadrant where x and y are positive.
    kjsgeom::footOnLine(p.x, p.y, e.x1, e.y1, e.x2, e.y2, fx, fy);
    if (step_ == Step::PickFirstLine) {
        line1_ = e;
        foot1X_ = fx;
        foot1Y_ = fy;
        step_ = Step::PickSecondLine;
        return;
    }
    // The same line picked twice has no corner with itself. Unlike the refusals around it, this
    // one beeps and leaves the command.
    if (e.x1 == line1_.x1 && e.y1 == line1_.y1 && e.x2 == line1_.x2 && e.y2 == line1_.y2) {
        QApplication::beep();
        w.Return_Menu();
        return;
    }
    double vx = 0, vy = 0;
    if (!Fillet_Corner(arcOf(line1_), arcOf(e), p.x, p.y, vx, vy)) {
        draw(e, kKjsYellow);   // parallel lines have no corner
        return;
    }
    // The second line, its foot and the corner are stored only once the corner exists, so a
    // refused pick leaves the first line ready for another try.
    line2_ = e;
    foot2X_ = fx;
    foot2Y_ = fy;
    cornerX_ = vx;
    cornerY_ = vy;
    w.Calc_Open(p.x, p.y);
    step_ = Step::TypeRadius;
}

qrt95::Entry FilletArcCommand::Enko2SenKettei(const QString& entry)
{
    return entered(entry, [this](QString& answer) {
        // The calculator is closed and both lines get their yellow back before the fillet is
        // tried, so this happens for a refused radius too.
        w.Calc_Close();
        draw(line1_, kKjsYellow);
        draw(line2_, kKjsYellow);
        KjsArc a;
        if (!Fillet_Make(foot1X_, foot1Y_, foot2X_, foot2Y_, cornerX_, cornerY_, qrt95::Entry_Number(answer), a)) {
            answer = qrt95::kCalcRefused;
            return;
        }
        // The two lines are not trimmed to the tangent points; only the arc and its centre point
        // are added.
        complete(a);
        answer.clear();
    });
}

} // namespace plan
