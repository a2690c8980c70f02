// Parallel lines: copies of a picked line or arc at typed distances, and lines between two ends.
#include "plan/grid/kjs_parallel.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_calc.h"
#include "platform/core/palette.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"

namespace plan {

namespace {

constexpr int32_t kYellow = vb::palette::kYellow;
constexpr int32_t kNavy = vb::palette::kDarkBlue;
const QString kPickPrompt = QStringLiteral("線を指示して下さい。");

} // namespace

// One class serves both menu entries: the flag false makes 普通平行線, true makes 両端平行線. It decides the
// name and whether typed() finishes the job or goes on to ask for two ends.
void frmKJS::registerParallelCommands()
{
    Command_Add<ParallelLineCommand>(false);
    Command_Add<ParallelLineCommand>(true);
}

ParallelLineCommand::ParallelLineCommand(qrt95::PlanCommandForm& w, bool betweenEnds)
    : PlanCommand(w), kjs_(static_cast<frmKJS&>(w)), betweenEnds_(betweenEnds)
{
}

QString ParallelLineCommand::name() const { return betweenEnds_ ? kCmdRyotanHeiko : kCmdFutuuHeiko; }

QString ParallelLineCommand::prompt() const
{
    switch (step_) {
    // The menu's first prompt of 両端平行線 begins with a blank, the repeats do not.
    case Step::PickReference: return betweenEnds_ && fresh_ ? QStringLiteral(" ") + kPickPrompt : kPickPrompt;
    case Step::PickSide: return QString();   // the side arrow shows its own prompt
    case Step::TypeDistances: return QStringLiteral("移動量と個数を入力(例→1200×6[Ret])。");
    case Step::PickEnd1: return QStringLiteral("端点１を指示して下さい。");
    case Step::PickEnd2: return QStringLiteral("端点２を指示して下さい。");
    }
    return QString();
}

// Returns to the first step with nothing picked. Anything that still needs the reference, the side
// or the ends, such as unmark(), has to run before this, because they are all blanked here.
void ParallelLineCommand::reset()
{
    fresh_ = false;
    guided_ = false;
    step_ = Step::PickReference;
    reference_ = {};
    pickedAt_ = side_ = {};
    answer_.clear();
    end1_ = end2_ = ParallelBound{};
}

void ParallelLineCommand::start()
{
    reset();
    // Set after reset(), which clears it. The flag therefore holds only for the first round, and
    // the prompt loses its leading blank on repeats.
    fresh_ = true;
}

// Key clicks count only in the side step, and only once move() has seen Direction_Show answer
// true. pickReference() clears guided_, so each new reference has to earn this again.
bool ParallelLineCommand::takesKeyClicks() const
{
    return step_ == Step::PickSide && guided_;
}

void ParallelLineCommand::move(const qrt95::PlanPoint& p)
{
    if (step_ == Step::PickSide && qrt95::Direction_Show(p.x, p.y))
        guided_ = true;
}

void ParallelLineCommand::HeikoSen(qrt95::PlanPoint& p)
{
    switch (step_) {
    case Step::PickReference:
        pickReference(p);
        return;
    case Step::PickSide:
        side_ = p;
        step_ = Step::TypeDistances;
        kjs_.Calc_Open(p.x, p.y);
        return;
    case Step::PickEnd1:
    case Step::PickEnd2:
        pickEnd(p);
        return;
    // Clicks are ignored while the distances are awaited; only typed() leaves this step.
    case Step::TypeDistances:
        return;
    }
}

void ParallelLineCommand::pickReference(const qrt95::PlanPoint& p)
{
    frmKJS& w = kjs_;
    // LineA_Pick writes the element straight into the window's Siji fields, so they are zeroed
    // first. They stay filled until the lines are made, when they are zeroed again.
    w.SijiX1 = w.SijiY1 = w.SijiR = w.SijiX2 = w.SijiY2 = 0;
    float x = p.x, y = p.y;
    int16_t flag = 0, kind = 0;
    qrt95::LineA_Pick(x, y, kind, w.SijiX1, w.SijiY1, w.SijiR, w.SijiX2, w.SijiY2, flag);
    if (!flag)
        return;
    reference_ = qrt95::LineArc{w.SijiX1, w.SijiY1, w.SijiR, w.SijiX2, w.SijiY2};
    pickedAt_ = qrt95::PlanPoint{x, y};
    step_ = Step::PickSide;
    guided_ = false;
}

// The callback does the work on a completed entry. 普通平行線 makes its copies at once from the parsed
// blocks, while 両端平行線 only keeps the answer text and waits for two more clicks. The result is
// Refused only when the answer comes back as kCalcRefused.
qrt95::Entry ParallelLineCommand::typed(const QString& entry)
{
    QString answer;
    kjs_.KjsCalc_Complete(entry, answer, [this](const KjsEntry& e, QString& a) {
        // An expression is only evaluated into the history: the distances are still awaited.
        if (e.expression)
            return;
        answer_ = a;
        if (betweenEnds_) {
            step_ = Step::PickEnd1;
            return;
        }
        HeikoKettei(e.blok);
    });
    return answer == qrt95::kCalcRefused ? qrt95::Entry::Refused : qrt95::Entry::Taken;
}

void ParallelLineCommand::unmark()
{
    qrt95::Shape_DrawElement(reference_, 0);
    qrt95::Shape_DrawElement(reference_, kYellow);
    // An end whose four coordinates are all zero counts as not set and is skipped. An end taken
    // from a picked line goes back to yellow, but one built from a bare click is just blacked out,
    // as it is no line of the drawing.
    for (const ParallelBound* t : {&end1_, &end2_})
        if (t->element.x1 != 0 || t->element.y1 != 0 || t->element.x2 != 0 || t->element.y2 != 0)
            qrt95::Shape_DrawElement(t->element, t->picked ? kYellow : 0);
    kjs_.DirectionArrow_Erase();
}

void ParallelLineCommand::HeikoKettei(const QVector<QString>& blok)
{
    unmark();
    // The backup comes before the first LINEmemory, so one backup covers all the copies of this
    // entry.
    kjs_.Undo_Backup();
    for (const qrt95::LineArc& r : Parallel_Copies(reference_, side_.x, side_.y, blok)) {
        qrt95::Shape_DrawElement(r, kYellow);
        kjs_.LINEmemory(qrt95::LineArc_Kind(r), r.x1, r.y1, r.R, r.x2, r.y2);
    }
    qrt95::Marks_Erase();
    kjs_.SijiX1 = kjs_.SijiY1 = kjs_.SijiR = kjs_.SijiX2 = kjs_.SijiY2 = 0;
    reset();
}

// An end is either another line or arc, or a boundary built from the click itself. Picking the
// reference again counts as no other line: all five values are compared exactly, and the click is
// then snapped and passed to Parallel_ClickBound.
void ParallelLineCommand::pickEnd(qrt95::PlanPoint& p)
{
    ParallelBound b;
    qrt95::LineArc found;
    int16_t foundKind = 0, flag = 0;
    qrt95::LineA_Pick(p.x, p.y, foundKind, found.x1, found.y1, found.R, found.x2, found.y2, flag);
    const qrt95::LineArc& ref = reference_;
    const bool same = flag && found.x1 == ref.x1 && found.y1 == ref.y1 && found.R == ref.R && found.x2 == ref.x2 &&
                      found.y2 == ref.y2;
    if (flag && !same) {
        b.element = found;
        b.picked = true;
        b.clickX = p.x;
        b.clickY = p.y;
        int16_t n = 0;
        try {
            // The crossing count only decides whether the picked line is highlighted. A vb::Error
            // here is taken as no crossing, and the boundary is kept either way.
            const auto cross = qrt95::Element_Intersect({p.x, p.y}, 0, found, ref);
            n = cross.count;
        } catch (const vb::Error&) {
            n = 0;
        }
        if (n > 0)
            qrt95::Shape_DrawElement(found, kNavy);
    } else {
        int16_t snapped = 0;
        qrt95::LineA_Snap(p.x, p.y, snapped);
        b = Parallel_ClickBound(ref, p.x, p.y);
        qrt95::Shape_DrawElement(b.element, kNavy);
    }
    if (step_ == Step::PickEnd1) {
        end1_ = b;
        step_ = Step::PickEnd2;
        return;
    }
    end2_ = b;
    between();
}

// Runs once both ends are known. unmark() comes before the range test because both ways out call
// reset(), which forgets the elements to be redrawn.
void ParallelLineCommand::between()
{
    double d = 0;
    int n = 0;
    Parallel_SpacingCount(answer_, d, n);
    unmark();
    // A spacing of 10 and a count of 99 still pass; a spacing of 9.5 or a count of 100 ends the
    // round with no backup taken.
    if (d < 10 || n > 99) {
        // Nothing is made; the command starts again rather than refusing every further click.
        reset();
        qrt95::Marks_Erase();
        kjs_.Return_Menu();
        return;
    }
    kjs_.Undo_Backup();
    for (const qrt95::LineArc& r :
         Parallel_Between(reference_, side_.x, side_.y, pickedAt_.x, pickedAt_.y, end1_, end2_, d, n)) {
        qrt95::Shape_DrawElement(r, kYellow);
        kjs_.LINEmemory(qrt95::LineArc_Kind(r), r.x1, r.y1, r.R, r.x2, r.y2);
    }
    qrt95::Marks_Erase();
    kjs_.SijiX1 = kjs_.SijiY1 = kjs_.SijiR = kjs_.SijiX2 = kjs_.SijiY2 = 0;
    reset();
    // The same text prompt() gives from now on, since reset() has cleared fresh_.
    kjs_.Prompt_Show(kPickPrompt);
}

void ParallelLineCommand::cancel()
{
    // The picked reference (and the ends of 両端平行線) lose their highlight.
    if (step_ != Step::PickReference)
        unmark();
    reset();
}

} // namespace plan
