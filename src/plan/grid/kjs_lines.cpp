// Straight grid lines: two-point, horizontal, vertical and angle lines.
#include "plan/grid/kjs_lines.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_calc.h"
#include "plan/grid/kjs_part.h"

#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"

#include <cmath>

namespace plan {

namespace {

const QString kNitenStart = QStringLiteral(" 始点を指示して下さい(交点/端点/点を指示) ");
const QString kNitenEnd = QStringLiteral("  終点を指示して下さい(交点/端点/点を指示) ");
const QString kFreeStart = QStringLiteral(" 始点を指示して下さい(自由点でもOK) ");
const QString kFreeEnd = QStringLiteral("  終点を指示して下さい(自由点でもOK) ");
const QString kKakudoStart = QStringLiteral("基準点を指示して下さい(自由点でもOK) ");
const QString kKakudoReference = QStringLiteral("基準直線を指示(自由点ｸﾘｯｸした場合→Ｘ軸)");

// Band slots of the angle-line guide.
constexpr int kGuideLine = 1;
constexpr int kGuideArc = 2;

// Direction from (bx, by) to (x, y) in degrees. vecAtn2 is given the x difference first, unlike
// std::atan2.
double pointerDirection(float bx, float by, float x, float y)
{
    double m = qrt95::geom::vecAtn2(double(x) - bx, double(y) - by) / qrt95::kDegToRad;
    // Negative angles move up by a full turn, -90 to 270, so directions compare on one scale.
    if (m < 0)
        m += 360;
    return m;
}

QString baseAnglePrompt(double baseRay, const QString& ask)
{
    return QStringLiteral("(基準角度=") + AngleLine_Text(baseRay) + QStringLiteral("ﾟ)") + ask;
}

} // namespace

void frmKJS::registerLineCommands()
{
    using Kind = StraightLineCommand::Kind;
    // One class serves all three commands; the kind given here decides the name, the prompts and
    // how the end point is constrained.
    for (Kind k : {Kind::TwoPoint, Kind::Horizontal, Kind::Vertical})
        Command_Add<StraightLineCommand>(k);
    Command_Add<AngleLineCommand>();
}

// ------------------------------------------------------------------ ２点線, 水平線, 鉛直線

StraightLineCommand::StraightLineCommand(qrt95::PlanCommandForm& w, Kind kind)
    : PlanCommand(w), kjs_(static_cast<frmKJS&>(w)), kind_(kind)
{
}

QString StraightLineCommand::name() const
{
    switch (kind_) {
    case Kind::TwoPoint: return kCmdNitenSen;
    case Kind::Horizontal: return kCmdSuiheiSen;
    case Kind::Vertical: return kCmdEntyokuSen;
    }
    return QString();
}

QString StraightLineCommand::prompt() const
{
    const bool twoPoint = kind_ == Kind::TwoPoint;
    if (step_ == Step::PickEnd)
        return twoPoint ? kNitenEnd : kFreeEnd;
    if (twoPoint)
        return kNitenStart;
    // The menu's first prompt of 水平線 and 鉛直線 has no leading blank, the repeats have.
    return fresh_ ? kFreeStart.mid(1) : kFreeStart;
}

// Also discards a half-made line, since the start point is cleared. Being fresh is set here alone
// and ends with the first line made.
void StraightLineCommand::start()
{
    step_ = Step::PickStart;
    start_ = {};
    fresh_ = true;
}

void StraightLineCommand::NitenSen(qrt95::PlanPoint& p)
{
    if (step_ == Step::PickStart) {
        const bool snapped = snap(p.x, p.y);
        pickStart(p, snapped);
        return;
    }
    // Lives until the function returns, so it covers both the snap and the storing of the line.
    qrt95::PlanBusy busy(kjs_);
    const bool snapped = snap(p.x, p.y);
    pickEnd(p, snapped);
}

void StraightLineCommand::pickStart(const qrt95::PlanPoint& p, bool snapped)
{
    // Horizontal and vertical lines take any point. A free click for a two-point line leaves the
    // step at PickStart, so after the message the user simply clicks again.
    if (kind_ != Kind::TwoPoint || snapped) {
        start_ = p;
        step_ = Step::PickEnd;
        return;
    }
    vbui::MsgBox(QStringLiteral("自由点を2点線の始点・終点にすることはできません。\r"
                                "定義点(固定点・端点・交点など)を指示して下さい。"),
                 vbui::vbOKOnly, QStringLiteral("2点線の始点・終点指示エラー"));
}

void StraightLineCommand::pickEnd(const qrt95::PlanPoint& p, bool snapped)
{
    // A free end of ２点線 is refused silently: the busy text gives way to the end prompt.
    if (kind_ == Kind::TwoPoint && !snapped)
        return;
    // The fixed coordinate comes from the start point. From (1000, 2000) with a click at (5000,
    // 2300), a horizontal line ends at (5000, 2000), a vertical one at (1000, 2300) and a
    // two-point line at the click itself.
    const float ex = kind_ == Kind::Vertical ? start_.x : p.x;
    const float ey = kind_ == Kind::Horizontal ? start_.y : p.y;
    kjs_.Band().erase();
    qrt95::Shape_Draw(2, start_.x, start_.y, 0, ex, ey, kKjsYellow, 0);
    // The backup precedes LINEmemory, so that the undo copy is taken without the new line.
    kjs_.Undo_Backup();
    kjs_.LINEmemory(2, start_.x, start_.y, 0, ex, ey);
    // The command stays active for the next line, now with the prompt of a repeat.
    step_ = Step::PickStart;
    start_ = {};
    fresh_ = false;
}

void StraightLineCommand::move(const qrt95::PlanPoint& p)
{
    if (step_ != Step::PickEnd)
        return;
    // Same constraint as in pickEnd, so the band shows the line a click here would make, apart
    // from snapping. Change the two together.
    const float ex = kind_ == Kind::Vertical ? start_.x : p.x;
    const float ey = kind_ == Kind::Horizontal ? start_.y : p.y;
    kjs_.Band().show(qrt95::XorFigure::line(start_.x, start_.y, ex, ey));
}

// ------------------------------------------------------------------ 角度線

AngleLineCommand::AngleLineCommand(qrt95::PlanCommandForm& w) : PlanCommand(w), kjs_(static_cast<frmKJS&>(w)) {}

QString AngleLineCommand::name() const { return kCmdKakudoSen; }

QString AngleLineCommand::prompt() const
{
    switch (step_) {
    case Step::PickBase: return kKakudoStart;
    case Step::PickReference: return kKakudoReference;
    case Step::PickDirection: return QString();   // the guide shows its own prompt
    case Step::TypeAngle: return baseAnglePrompt(baseRay_, QStringLiteral("角度を入力(90以下) "));
    }
    return QString();
}

// Forgets picked_ without taking its mark off the screen; a caller that still shows the mark must
// unmark first.
void AngleLineCommand::reset()
{
    step_ = Step::PickBase;
    base_ = lengthAt_ = {};
    picked_ = {};
    reference_ = baseRay_ = pointerAngle_ = 0;
}

void AngleLineCommand::start() { reset(); }

void AngleLineCommand::KakudoSen(qrt95::PlanPoint& p)
{
    // Cleared at each click. pickReference sets it again, and after the direction click it is no
    // longer needed, because the typed angle works from baseRay_ and pointerAngle_.
    reference_ = 0;
    switch (step_) {
    case Step::PickBase:
        // The result is ignored: a free point is a valid base point.
        snap(p.x, p.y);
        base_ = p;
        lengthAt_ = {};
        step_ = Step::PickReference;
        return;
    case Step::PickReference:
        pickReference(p);
        step_ = Step::PickDirection;
        return;
    case Step::PickDirection:
        step_ = Step::TypeAngle;
        // The click gives only the point for the length. The base ray and the pointer's side stay
        // those of the last guide movement.
        lengthAt_ = p;
        kjs_.Calc_Open(p.x, p.y);
        return;
    case Step::TypeAngle:
        return;
    }
}

// Sets the reference direction from what lies under the click. With nothing there, a helper point
// 10000 mm to the right of the base stands for the X axis. For an arc, the direction from its
// centre is turned by 90 degrees: a click at 300 gives 390, reduced to 30. A line gives its own
// direction.
void AngleLineCommand::pickReference(const qrt95::PlanPoint& p)
{
    picked_ = pick(p.x, p.y);
    const qrt95::PickedElement& ref = picked_;
    if (!ref.found()) {
        reference_ = AngleLine_Reference(base_.x, base_.y, base_.x + 10000, base_.y);
    } else if (ref.r > 0) {
        // An arc gives its tangent at the click.
        reference_ = std::fmod(pointerDirection(ref.x1, ref.y1, p.x, p.y) + 90, 360.0);
    } else {
        reference_ = AngleLine_Reference(ref.x1, ref.y1, ref.x2, ref.y2);
    }
    // The form receives the picked values in every case, also when nothing was found.
    kjs_.SijiX1 = ref.x1;
    kjs_.SijiY1 = ref.y1;
    kjs_.SijiR = ref.r;
    kjs_.SijiX2 = ref.x2;
    kjs_.SijiY2 = ref.y2;
}

void AngleLineCommand::KakudoGuide(const qrt95::PlanPoint& p)
{
    if (step_ != Step::PickDirection)
        return;
    const double L = std::hypot(double(p.x) - base_.x, double(p.y) - base_.y);
    const double M = pointerDirection(base_.x, base_.y, p.x, p.y);
    // The reference is an undirected line with two rays from the base point; the pointer direction
    // M decides which one the angle is measured from.
    const double B = AngleLine_BaseRay(reference_, M);
    const double D = AngleLine_GuideSweep(B, M);
    kjs_.Band(kGuideLine).show(qrt95::XorFigure::line(base_.x, base_.y, p.x, p.y));
    kjs_.Band(kGuideArc).show(qrt95::XorFigure::arc(base_.x, base_.y, L, B, D));
    kjs_.Prompt_Show(baseAnglePrompt(B, QStringLiteral("角度の方向を指示")));
    // Fed back as the reference of the next movement, while baseRay_ and pointerAngle_ are kept
    // for KakudoKettei, which runs after the guide has stopped.
    reference_ = B;
    baseRay_ = B;
    pointerAngle_ = M;
}

qrt95::Entry AngleLineCommand::typed(const QString& entry)
{
    QString answer;
    kjs_.KjsCalc_Complete(entry, answer, [this](const KjsEntry&, QString& a) {
        KakudoKettei(a.toDouble());
        a.clear();
    });
    return answer == qrt95::kCalcRefused ? qrt95::Entry::Refused : qrt95::Entry::Taken;
}

void AngleLineCommand::KakudoKettei(double angle)
{
    double ex = 0, ey = 0;
    // The end must be computed, and the reference unmarked, before reset() clears the base point,
    // the angles and picked_.
    AngleLine_End(base_.x, base_.y, baseRay_, pointerAngle_, angle, lengthAt_.x, lengthAt_.y, ex, ey);
    kjs_.Undo_Backup();
    unmark(picked_);
    qrt95::Shape_Draw(2, base_.x, base_.y, 0, ex, ey, kKjsYellow, 0);
    kjs_.LINEmemory(2, base_.x, base_.y, 0, ex, ey);
    kjs_.Band(kGuideLine).erase();
    kjs_.Band(kGuideArc).erase();
    qrt95::Marks_Erase();
    kjs_.CMDdspLabel->setCaption(kCmdKakudoSen);
    reset();
}

} // namespace plan
