// ２直円弧 (menu 梁角丸め), 機械式定着 and the plain click that reverses a beam.
#include "plan/beam/beam_names_cmd.h"
#include "platform/core/palette.h"

#include "plan/beam/frm_beam.h"
#include "plan/beam/model/beam_anchor.h"
#include "plan/beam/model/beam_round.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom.h"
#include "shared/ui/elements/element_draw.h"
#include "shared/ui/forms/form_state.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

namespace {

// Turns clicks on the plan, and one typed radius, into changes of the floor's beams. The corner
// command advances through step_: two clicks on straight beams store their numbers and picked
// points, and only then does typed take a radius, give both beams new lines and append the arc.
// The anchorage and reversal commands finish within a single click. Tests and geometry come from
// model functions that work on plain lines, so linesOf and linesTo carry a beam's three lines out
// of its record and back.
constexpr int32_t kPickedOutline = vb::palette::kDarkCyan;
constexpr int32_t kChangedOutline = vb::palette::kYellow;
constexpr int32_t kNameColour = vb::palette::kWhite;

void beamDraw(const BeamRec& b, int32_t outline, int32_t name)
{
    qrt95::Beam_Name_Draw(b.BemName, b.Sin, b.A, b.B, outline, name);
}

// Moves the click onto the centre line, because a click passes the pick test without lying exactly
// on the beam. When no foot is found the point is returned as it was constructed.
qrt95::PlanPoint footOn(const LineArc& c, const qrt95::PlanPoint& p)
{
    qrt95::PlanPoint f;
    if (const auto foot = qrt95::Point_FootOnElement(p, c))
        f = *foot;
    return f;
}

qrt95::CornerMember linesOf(const BeamRec& b) { return {b.Sin, b.A, b.B}; }

void linesTo(BeamRec& b, const qrt95::CornerMember& m)
{
    b.Sin = m.centre;
    b.A = m.sideA;
    b.B = m.sideB;
}

} // namespace

// ------------------------------------------------------------------ ２直円弧

QString BeamRoundCommand::prompt() const
{
    switch (step_) {
    case Step::FirstBeam: return QStringLiteral(" 第１梁を指示して下さい。");
    case Step::SecondBeam: return QStringLiteral(" 第２壁を指示して下さい。");
    case Step::Radius: return BemEnko_Prompt(bound_);
    }
    return QString();
}

// k1_, k2_ and bound_ may still hold values of an earlier run here; the next click in the
// FirstBeam step clears them before they are used.
void BeamRoundCommand::start()
{
    step_ = Step::FirstBeam;
    w.CalcMae_Clear();
    w.BeamMenus_Disable();
    qrt95::setShown(*w.ComHelpBotn, true);
}

void BeamRoundCommand::highlight(int k) const { beamDraw(w.Floor.beam(k), kPickedOutline, kNameColour); }

void BeamRoundCommand::calcOpen()
{
    w.Calc_Open(pick2_.x, pick2_.y);
    w.CalcMae_Offer(true);
}

// A click that misses, hits the first beam again or makes a pair that BemEnko_SecondOk refuses
// leaves step_ as it is, so the user can simply click again. Clicks in the Radius step are
// ignored.
void BeamRoundCommand::BeamCorner_Round(qrt95::PlanPoint& p)
{
    if (step_ == Step::FirstBeam) {
        k1_ = k2_ = 0;
        bound_.clear();
        const int k = Bem_AtPoint_Find(w, p.x, p.y, true);
        if (k == 0)
            return;
        k1_ = k;
        highlight(k);
        pick1_ = footOn(w.Floor.beam(k).Sin, p);
        step_ = Step::SecondBeam;
        return;
    }
    if (step_ != Step::SecondBeam)
        return;
    // An undo in between may have taken the first beam away.
    if (k1_ > w.bemCount()) {
        step_ = Step::FirstBeam;
        return;
    }
    const int k = Bem_AtPoint_Find(w, p.x, p.y, true);
    if (k == 0 || k == k1_)
        return;
    const BeamRec& b1 = w.Floor.beam(k1_);
    const BeamRec& b2 = w.Floor.beam(k);
    if (!BemEnko_SecondOk(b1.Sin, b1.BemHaba, b2.Sin, b2.BemHaba))
        return;
    k2_ = k;
    highlight(k);
    pick2_ = footOn(b2.Sin, p);
    // Set before the step becomes Radius, because prompt builds that step's text from bound_;
    // typed later tests the radius against the same text.
    bound_ = BemEnko_HankeiMax(b1.Sin, b2.Sin, b1.BemHaba);
    step_ = Step::Radius;
    calcOpen();
}

// The checks all stand before Undo_Backup, so a rejected entry leaves both the beams and the undo
// copy alone. They end differently: a radius out of bounds asks again, a full floor is refused
// with the step kept, and a failed rounding is refused and goes back to the first beam.
qrt95::Entry BeamRoundCommand::typed(const QString& entry)
{
    if (step_ != Step::Radius || k1_ < 1 || k2_ < 1 || k1_ > w.bemCount() || k2_ > w.bemCount())
        return qrt95::Entry::Taken;
    QString t = entryValue(entry);
    w.CalcMae_Repeat(t, true);
    w.CalcMae_Set(t);
    const float r = float(qrt95::Entry_Number(t));
    BeamRec& b1 = w.Floor.beam(k1_);
    BeamRec& b2 = w.Floor.beam(k2_);
    const int16_t width = b1.BemHaba;
    // A radius out of bounds opens the calculator again.
    if (!BemEnko_RadiusOk(r, bound_, width)) {
        w.CalcText_Clear();
        calcOpen();
        return qrt95::Entry::Taken;
    }
    // The rounding adds one record, so with kMaxBeams - 1 beams the arc still fits and with
    // kMaxBeams it does not.
    if (w.bemCount() >= qrt95::kMaxBeams) {
        vbui::MsgBox(kBeamsFull, vbui::vbOKOnly, QStringLiteral("梁角丸め"));
        return qrt95::Entry::Refused;
    }
    // The rounding works on copies, and the records take over m1 and m2 only after it has
    // succeeded.
    qrt95::CornerMember m1 = linesOf(b1), m2 = linesOf(b2), arc;
    if (!BemEnko_Round(m1, m2, width, pick1_.x, pick1_.y, pick2_.x, pick2_.y, r, arc)) {
        step_ = Step::FirstBeam;
        return qrt95::Entry::Refused;
    }
    w.Undo_Backup();
    // The old lines have to be drawn over in colour 0 while b1 and b2 still hold them; after
    // linesTo their position is lost.
    beamDraw(b1, 0, 0);
    beamDraw(b2, 0, 0);
    linesTo(b1, m1);
    linesTo(b2, m2);
    beamDraw(b1, kChangedOutline, kNameColour);
    beamDraw(b2, kChangedOutline, kNameColour);
    BeamRec a;
    a.BemHaba = width;
    linesTo(a, arc);
    // b1 and b2 must not be used from here on, since appending can move the records they refer to.
    w.Floor.beams.push_back(a.stored());
    beamDraw(a, kChangedOutline, kNameColour);
    k1_ = k2_ = 0;
    step_ = Step::FirstBeam;
    w.BeamMenus_Restore();
    return qrt95::Entry::Taken;
}

// ------------------------------------------------------------------ 機械式定着

QString BeamAnchorCommand::prompt() const { return QStringLiteral("機械定着の梁端を指示して下さい"); }

void BeamAnchorCommand::start()
{
    selBem_ = 0;
    w.CalcMae_Clear();
    w.BeamMenus_Disable();
    qrt95::setShown(*w.ComHelpBotn, true);
}

void BeamAnchorCommand::SijiBeamTan(qrt95::PlanPoint& p)
{
    selBem_ = Bem_AtPoint_Find(w, p.x, p.y);
    if (selBem_ == 0)
        return;
    BeamRec& b = w.Floor.beam(selBem_);
    const BemEnd end = BemAnchor_End(b.Sin, p.x, p.y);
    if (end == BemEnd::None)
        return;
    w.BeforeChange();
    QString& code = end == BemEnd::Start ? b.BemTanS : b.BemTanE;
    if (!BemAnchor_Toggle(code))
        return;
    // Read after the toggle, so the flag tells the new state: "C" has become "CANC" and gives 1,
    // and a second click brings back "C" and gives 0.
    const int16_t flag = code.endsWith(kAnchorSuffix) ? 1 : 0;
    qrt95::Beam_EndMark_Make(flag, end == BemEnd::Start ? QStringLiteral("S") : QStringLiteral("E"), b.Sin);
}

// ------------------------------------------------------------------ plain click

void BeamReverseCommand::Beam_Reverse(qrt95::PlanPoint& p)
{
    // The first beam in list order that passes the test takes the click. The return keeps another
    // beam under the same point from being reversed too.
    for (BeamRec& b : w.Floor.beams) {
        if (!Beam_ReverseHit(b.Sin, p.x, p.y))
            continue;
        w.BeforeChange();
        beamDraw(b, 0, 0);
        qrt95::CornerMember m = linesOf(b);
        Beam_ReverseLines(m, b.BemTanS, b.BemTanE, b.BemName);
        linesTo(b, m);
        beamDraw(b, kChangedOutline, kNameColour);
        return;
    }
}

} // namespace plan
