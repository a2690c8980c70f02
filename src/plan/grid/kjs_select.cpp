// Selection by click and by box, the delete of the selection, and the steps of the selection
// commands.
#include "plan/grid/kjs_select.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_geom_common.h"
#include "plan/grid/kjs_part.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/grid/grid_draw.h"

namespace plan {

namespace {

// The move band serves two steps that cannot overlap: the arrow from the move base, and the line
// from the rotation centre while the rotation start is picked. The reference band holds the fixed
// line from the centre to that start.
constexpr int kBoxBand = 70;
constexpr int kMoveBand = 71;
constexpr int kRefBand = 72;

} // namespace

// The kind handed to Dim_Draw is chosen by the radius of the head alone, 3 with a radius and 2
// without, so head.kind has no say in it.
void SelectionCommand::drawDim(qrt95::GridDimension d, int32_t colour)
{
    qrt95::Dim_Draw(d.head.e.R > 0 ? 3 : 2, d, colour);
}

// Registers one command class twelve times: six actions, each once by element and once by box. An
// action added here also needs its route in endList and its wording in firstPrompt.
void frmKJS::registerSelectionCommands()
{
    using A = SelectionCommand::Action;
    const struct {
        const QString& name;
        A action;
        bool byBox;
    } commands[] = {
        {kCmdKjsYosoSakujyo, A::Delete, false},        {kCmdKjsWakuSakujyo, A::Delete, true},
        {kCmdHeikoIdoYoso, A::Move, false},         {kCmdHeikoIdoWaku, A::Move, true},
        {kCmdKaitenIdoYoso, A::Rotate, false},      {kCmdKaitenIdoWaku, A::Rotate, true},
        {kCmdHeikoCopyYoso, A::Copy, false},        {kCmdHeikoCopyWaku, A::Copy, true},
        {kCmdKaitenCopyYoso, A::RotateCopy, false}, {kCmdKaitenCopyWaku, A::RotateCopy, true},
        {kCmdTaisyoCopyYoso, A::Mirror, false},     {kCmdTaisyoCopyWaku, A::Mirror, true},
    };
    for (const auto& c : commands)
        Command_Add<SelectionCommand>(c.name, c.action, c.byBox);
}

// The form must really be a frmKJS, since the static_cast does not check it. Action and box mode
// are fixed for the life of the command; only the step and the clicked points change.
SelectionCommand::SelectionCommand(qrt95::PlanCommandForm& w, const QString& name, Action action, bool byBox)
    : PlanCommand(w), kjs_(static_cast<frmKJS&>(w)), name_(name), action_(action), byBox_(byBox)
{
}

QString SelectionCommand::firstPrompt() const
{
    if (action_ == Action::Delete)
        return byBox_ ? QStringLiteral(" 矩形の第1点を指示して下さい。") : QStringLiteral(" 削除する点・線を指示。");
    if (!byBox_)
        return QStringLiteral("点・線を指示して下さい。");
    // The mirror falls under the copy wording here, because it adds images and leaves the
    // originals.
    return action_ == Action::Move || action_ == Action::Rotate ? QStringLiteral("移動領域の第１点を指示して下さい")
                                                                : QStringLiteral("ｺﾋﾟｰ領域の第１点を指示して下さい");
}

QString SelectionCommand::prompt() const
{
    switch (step_) {
    case Step::PickElements: return firstPrompt();
    case Step::PickFirstCorner:
        return mirrored_ ? QStringLiteral(" 対称コピー領域の第1点を指示。") : firstPrompt();
    case Step::PickSecondCorner: return QStringLiteral(" 矩形の第２点を指示して下さい。");
    case Step::AddOrRemove: return QStringLiteral(" 追加・削除があれば指示 ");
    case Step::PickMoveBase: return QStringLiteral(" 移動起点を指示して下さい");
    case Step::PickMoveEnd: return QStringLiteral(" 終点を指示して下さい");
    case Step::PickCentre: return QStringLiteral(" 回転芯を指示して下さい");
    case Step::PickRotationStart: return QStringLiteral(" 回転移動起点を指示して下さい");
    case Step::PickRotationEnd: return QStringLiteral(" 回転移動終点を指示して下さい");
    case Step::PickMirrorLine: return QStringLiteral(" 対称ｺﾋﾟｰの基線を指示して下さい");
    }
    return QString();
}

// Back to the first step, the clicked points forgotten.
void SelectionCommand::reset()
{
    // Only the step and the clicked points go back. Marks already written to the working files
    // stay, and so does mirrored_, which the prompt for the first corner still needs.
    step_ = byBox_ ? Step::PickFirstCorner : Step::PickElements;
    corner_ = base_ = centre_ = rotationStart_ = {};
    startAngle_ = 0;
}

void SelectionCommand::start()
{
    reset();
    mirrored_ = false;
}

void SelectionCommand::cancel() { reset(); }

// The click side of the step machine. Selection clicks are handled at once and written to the
// files; the later clicks collect points until moveEnd, rotationEnd or mirrorLine has what it
// needs. endList makes the change from the first group to the second.
void SelectionCommand::WakuSakujyo(qrt95::PlanPoint& p)
{
    switch (step_) {
    case Step::PickElements:
    case Step::AddOrRemove:
        YosoHani(p);
        return;
    case Step::PickFirstCorner:
        corner_ = p;
        step_ = Step::PickSecondCorner;
        return;
    case Step::PickSecondCorner:
        // The box is taken from the raw corners, without snap. From the next click on, AddOrRemove
        // toggles single elements exactly as PickElements does.
        WakuHani(corner_, p);
        kjs_.Band(kBoxBand).erase();
        placeEndButton(p);
        step_ = Step::AddOrRemove;
        return;
    case Step::PickMoveBase:
        // snap comes before the copy, so that base_ holds the coordinates snap leaves in p and not
        // the bare click.
        snap(p.x, p.y);
        base_ = p;
        step_ = Step::PickMoveEnd;
        return;
    case Step::PickMoveEnd:
        moveEnd(p);
        return;
    case Step::PickCentre:
        snap(p.x, p.y);
        centre_ = p;
        step_ = Step::PickRotationStart;
        return;
    case Step::PickRotationStart:
        kjs_.Band(kMoveBand).erase();
        snap(p.x, p.y);
        rotationStart_ = p;
        // The line that followed the pointer gives way to a fixed one through the snapped start,
        // which stays as the reference while the end is picked.
        kjs_.Band(kRefBand).show(qrt95::XorFigure::line(centre_.x, centre_.y, p.x, p.y));
        // Measured from the snapped point, so the sweep is counted from the same direction as the
        // reference line on the canvas.
        startAngle_ = kjsgeom::dirTo(centre_.x, centre_.y, p.x, p.y);
        step_ = Step::PickRotationEnd;
        return;
    case Step::PickRotationEnd:
        rotationEnd(p);
        return;
    case Step::PickMirrorLine:
        mirrorLine(p);
        return;
    }
}

// The bands at the pointer.
void SelectionCommand::move(const qrt95::PlanPoint& p)
{
    // Steps without a case show no band. The figures start from points stored by earlier clicks,
    // so a step may only be entered after its point is set: corner_, base_ or centre_.
    switch (step_) {
    case Step::PickSecondCorner:
        kjs_.Band(kBoxBand).show(qrt95::XorFigure{qrt95::kKindBox, corner_.x, corner_.y, 0, p.x, p.y, kKjsRed});
        return;
    case Step::PickMoveEnd:
        kjs_.Band(kMoveBand).show(qrt95::XorFigure::arrow(p.x, p.y, base_.x, base_.y));
        return;
    case Step::PickRotationStart:
        kjs_.Band(kMoveBand).show(qrt95::XorFigure::line(centre_.x, centre_.y, p.x, p.y));
        return;
    case Step::PickRotationEnd:
        Kaiten_Guide(p);
        return;
    default:
        return;
    }
}

// 指示終了: the delete, or the clicks of the move, rotation or mirror.
void SelectionCommand::endList()
{
    // Delete needs no more clicks and runs straight away. The others only change the step here:
    // Move and Copy share the base and end clicks, Rotate and RotateCopy the centre, start and
    // end.
    if (action_ == Action::Delete) {
        Sakujyo();
        return;
    }
    if (action_ == Action::Mirror)
        step_ = Step::PickMirrorLine;
    else if (rotates())
        step_ = Step::PickCentre;
    else
        step_ = Step::PickMoveBase;
}

// ---------------------------------------------------------------- selection and delete

void SelectionCommand::rewrite(const GridWork& g)
{
    // The records go in as the undo copies, which the exchange makes the working files.
    kjs_.Undo_BackupFile(kjsWorkPath(kLineA), [&](const QString& b) { GridLines_Write(b, g.lines); });
    kjs_.Undo_BackupFile(kjsWorkPath(kSnpoA), [&](const QString& b) { GridDimensions_Write(b, g.dims); });
    kjs_.Undo_BackupFile(kjsWorkPath(kBallA), [&](const QString& b) { GridBalls_Write(b, g.balls); });
    // The exchange comes last, after all three copies are written, so lines, dimensions and balls
    // change over together. All three are written even if only one list changed, which keeps them
    // at the same step for undo.
    kjs_.KJSrikabari();
}

void SelectionCommand::placeEndButton(const qrt95::PlanPoint& p)
{
    // A button already showing stays where it is, so further selection clicks do not make it jump
    // about.
    if (!kjs_.SijiEndCom->isVisible())
        qrt95::SijiEndCom_Place(p.x, p.y);
}

void SelectionCommand::YosoHani(qrt95::PlanPoint& p)
{
    qrt95::PlanBusy busy(kjs_);
    GridWork g = GridWork_Read();
    bool snapped = false;
    // The click may be moved onto a construction point here. The marker and the end button below
    // then use the moved position, and so does the caller, as p is a reference.
    const GridChanged c = Selection_Toggle(g, p.x, p.y, gridOnly(), snapped);
    if (snapped)
        qrt95::Marker_Blink(p.x, p.y);
    // The marks have already been toggled, so flag 1 means newly selected and is drawn navy, while
    // anything else has just been unselected and gets its plain colour back.
    for (int i : c.lines) {
        const qrt95::GridLine& r = g.lines[i];
        draw(r.kind, r.e, r.flag == 1 ? kKjsNavy : kKjsYellow);
    }
    for (int i : c.dims)
        drawDim(g.dims[i], g.dims[i].head.flag == 1 ? kKjsNavy : kKjsOlive);
    for (int i : c.balls) {
        const qrt95::GridBall& b = g.balls[i];
        qrt95::Ball_Draw(b.x, b.y, b.name, b.flag == 1 ? 0 : kKjsYellow);
    }
    placeEndButton(p);
    // Also reached when the click hit nothing; the records then go back unchanged.
    rewrite(g);
}

void SelectionCommand::WakuHani(const qrt95::PlanPoint& a, const qrt95::PlanPoint& b)
{
    qrt95::PlanBusy busy(kjs_);
    GridWork g = GridWork_Read();
    const GridChanged c = Selection_Box(g, a.x, a.y, b.x, b.y, gridOnly());
    for (int i : c.lines)
        draw(g.lines[i].kind, g.lines[i].e, kKjsNavy);
    for (int i : c.dims)
        drawDim(g.dims[i], kKjsNavy);
    for (int i : c.balls)
        qrt95::Ball_Draw(g.balls[i].x, g.balls[i].y, g.balls[i].name, 0);
    rewrite(g);
}

void SelectionCommand::Sakujyo()
{
    {
        // The inner block ends the busy object before reset, once erasing and rewriting are done.
        qrt95::PlanBusy busy(kjs_);
        GridWork g = GridWork_Read();
        // Selection_Remove leaves the kept records in g and hands back the others. Those are
        // needed only for erasing, while g is what gets written.
        const GridWork removed = Selection_Remove(g);
        for (const qrt95::GridLine& r : removed.lines)
            draw(r.kind, r.e, 0);
        for (const qrt95::GridDimension& d : removed.dims)
            drawDim(d, 0);
        // Balls have their own erase, because drawing one in colour 0 is how a selected ball is
        // shown.
        for (const qrt95::GridBall& b : removed.balls)
            ballErase(b);
        rewrite(g);
    }
    reset();
}

} // namespace plan
