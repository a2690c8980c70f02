/*
 * Runs the view commands as a small state machine: active_ holds the interrupt that waits for
 * clicks, step_ the point it waits for next. The view buttons act at once or start an interrupt,
 * which then advances through clicks on the plan or in a magnifier window, while pointer moves
 * draw its band. The picked points lie in the shared planPick() state and the view in planView(),
 * so a finished command must use the points before reset() clears them, and only then redraw.
 */
#include "shared/ui/plancmd/plan_view_commands.h"
#include "platform/core/palette.h"

#include "platform/ui/picturebox.h"
#include "shared/model/state/plan_view_box.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"
#include "shared/ui/plancmd/plan_command_form.h"

namespace qrt95 {

namespace {

const QString kPan = QStringLiteral("画面移動");
const QString kZoom = QStringLiteral("画面拡大");
const QString kCut = QStringLiteral("Window作成");
const QString kPaste = QStringLiteral("Window貼付");
const QString kClose = QStringLiteral("Window閉鎖");
const QString kCutFirst = QStringLiteral("切り取る領域の第１点を指示して下さい");
const QString kPanSecond = QStringLiteral(" 移動先を指示して下さい。");
const QString kZoomSecond = QStringLiteral("拡大矩形領域の第２点を指示して下さい");
const QString kCutSecond = QStringLiteral("切り取る領域の第２点を指示して下さい");
constexpr int32_t kBandRed = vb::palette::kRed;
// Band slots of the view commands (the commands' own slots are below 90).
constexpr int kViewBand = 90;    // pan arrow, zoom box, cut region
// A slot of its own, because the cut box in kViewBand stays on the canvas while the paste box is
// dragged.
constexpr int kPasteBand = 91;   // paste region

} // namespace

QString PlanViewCommands::name() const
{
    switch (active_) {
    case Interrupt::Pan: return kPan;
    case Interrupt::ZoomBox: return kZoom;
    case Interrupt::Cut: return kCut;
    case Interrupt::Paste: return kPaste;
    case Interrupt::Close: return kClose;
    case Interrupt::None: break;
    }
    return QString();
}

// WCLabel_Show takes no argument, so the text has to be in the form state before the call; an
// empty text clears the prompt.
void PlanViewCommands::label(const QString& text)
{
    formState().WcLabelText = text;
    WCLabel_Show();
}

// The busy guard lives exactly as long as this scope, so a caller's label or state changes after
// redraw() run outside it.
void PlanViewCommands::redraw()
{
    PlanBusy busy(w_);
    w_.Plan_Redraw();
}

// Drops the points but keeps active_; reset() is the one that also ends the interrupt and takes
// its bands off.
void PlanViewCommands::clearPoints()
{
    step_ = Step::FirstPoint;
    pointerSet_ = false;
    resetPlanPick();
}

void PlanViewCommands::reset()
{
    clearPoints();
    w_.Band(kViewBand).erase();
    w_.Band(kPasteBand).erase();
    active_ = Interrupt::None;
}

// Differs from reset() in that nothing is drawn and the interrupt goes on. An XOR figure is taken
// off by drawing it a second time, so erasing one that a repaint already removed would put it
// back.
void PlanViewCommands::forget()
{
    w_.Band(kViewBand).forget();
    w_.Band(kPasteBand).forget();
}

// The command's bands go while the view changes; the next pointer move draws them afresh.
void PlanViewCommands::before()
{
    w_.Bands_Erase();
    w_.DirectionArrow_Erase();
}

void PlanViewCommands::after()
{
    label(QString());
    w_.View_Done();
}

// The existence test comes first, so PicWindow(k) is not fetched for a window the form does not
// have.
bool PlanViewCommands::windowOpen(int k) const { return w_.PicWindow.exists(k) && w_.PicWindow(k).isVisible(); }

// With only window 1 open, W+ and W- are both enabled and the zoom box is disabled; with both
// open, W+ is disabled too. The state is read from visibility, so call this after a window was
// shown or hidden.
void PlanViewCommands::windowButtons(bool zoomBoxToo)
{
    const bool w1 = windowOpen(1), w2 = windowOpen(2);
    auto enable = [](vbui::Control* c, bool e) {
        if (c)
            c->setEnabled(e);
    };
    enable(w_.ComMakeWindow, !(w1 && w2));
    enable(w_.ComKillWindow, w1 || w2);
    if (zoomBoxToo && w_.WariCom.exists(int(ViewButton::ZoomBox)))
        enable(&w_.WariCom(int(ViewButton::ZoomBox)), !(w1 || w2));
}

// ---------------------------------------------------------------- view buttons

void PlanViewCommands::button(ViewButton b)
{
    if (w_.Busy())
        return;
    // Pressing a view button gives up whatever interrupt was waiting, its points and bands
    // included. textSize() relies on knowing this and puts the wait back itself.
    reset();
    PlanViewState& v = planView();
    switch (b) {
    case ViewButton::Redraw:
        last_ = QStringLiteral("画面清書");
        redraw();
        label(QString());
        break;
    case ViewButton::Pan:
        active_ = Interrupt::Pan;
        last_ = kPan;
        label(QStringLiteral("移動起点を指示して下さい"));
        break;
    case ViewButton::ZoomBox:
        active_ = Interrupt::ZoomBox;
        last_ = kZoom;
        label(QStringLiteral("拡大矩形領域の第１点を指示して下さい"));
        break;
    case ViewButton::BaseView:
        last_ = QStringLiteral("基準画面");
        label(QString());
        PlanView_Base(v);
        redraw();
        break;
    case ViewButton::ZoomOut:
        last_ = QStringLiteral("画面縮小");
        {
            // One guard covers the change of view and its redraw together, which is why this case
            // does not go through redraw().
            PlanBusy busy(w_);
            View_ZoomOut();
            w_.Plan_Redraw();
        }
        label(QString());
        break;
    case ViewButton::Undo:
        last_ = QStringLiteral("UNDO");
        {
            PlanBusy busy(w_);
            w_.Undo_Run();
        }
        label(QString());
        break;
    default:
        break;
    }
    // Also reached for Pan and ZoomBox, which have only been started here and still wait for their
    // points.
    if (PlanDocument* d = w_.Document())
        d->viewButtonDone(b);
}

// ---------------------------------------------------------------- pan and zoom box

bool PlanViewCommands::click(PlanPoint& p)
{
    // Close is not taken here, since it waits for a click in a magnifier window (windowClick). The
    // point is passed by reference because pan() hands its coordinates to the snap.
    switch (active_) {
    case Interrupt::Pan:
        pan(p);
        return true;
    case Interrupt::ZoomBox:
    case Interrupt::Cut:
    case Interrupt::Paste:
        box(p);
        return true;
    case Interrupt::Close:
    case Interrupt::None:
        break;
    }
    return false;
}

// A click of 画面移動 on the plan (the windows' WcIdoSiji, WcIdo, WcIdo_Pick, WallView_Move,
// View_PanStep, KisoView_Move, DoorView_Pan).
void PlanViewCommands::pan(PlanPoint& p)
{
    int16_t snapped = 0;
    LineA_Snap(p.x, p.y, snapped);
    PlanPickState& pick = planPick();
    if (step_ == Step::FirstPoint) {
        step_ = Step::SecondPoint;
        pick.WcX2 = p.x;
        pick.WcY2 = p.y;
        label(kPanSecond);
        before();
        return;
    }
    pick.WcX3 = p.x;
    pick.WcY3 = p.y;
    w_.Band(kViewBand).erase();
    label(QString());
    PlanViewState& v = planView();
    // The offset is start minus end: a drag from x 100 to x 130 gives PanX -30. It is worked out
    // before reset(), which clears both points.
    v.PanX = pick.WcX2 - pick.WcX3;
    v.PanY = pick.WcY2 - pick.WcY3;
    reset();
    redraw();
    after();
    // The offset belongs to this one move; left set, it would still be there at the next redraw.
    v.PanX = v.PanY = 0;
}

// A click of 画面拡大, Window作成 or Window貼付 on the plan (the windows' WcKakuSiji, WcKakudai,
// WcKakudai_Pick, WallView_Box_Step, PicWindow_MakeStep, KisoView_Window_Pick, DoorView_ZoomBox).
void PlanViewCommands::box(const PlanPoint& p)
{
    // Four clicks make a magnifier window: the two corners of the cut go to WcX2/WcY2 and
    // WcX3/WcY3, the two of the paste region to WcPixRect 0-1 and 2-3. The zoom box uses the first
    // pair alone and ends there.
    PlanPickState& pick = planPick();
    if (active_ == Interrupt::ZoomBox || active_ == Interrupt::Cut) {
        if (step_ == Step::FirstPoint) {
            before();
            step_ = Step::SecondPoint;
            pick.WcX2 = p.x;
            pick.WcY2 = p.y;
            label(active_ == Interrupt::ZoomBox ? kZoomSecond : kCutSecond);
            return;
        }
        pick.WcX3 = p.x;
        pick.WcY3 = p.y;
        if (active_ == Interrupt::Cut) {
            // The cut region stays shown while the paste region is given.
            active_ = Interrupt::Paste;
            step_ = Step::PasteFirst;
            // The remembered pointer was the free corner of the cut box and means nothing for the
            // paste box.
            pointerSet_ = false;
            label(QStringLiteral("貼り付ける領域の第１点を指示して下さい"));
            return;
        }
        w_.Band(kViewBand).erase();
        label(QString());
        zoomDone();
        return;
    }
    if (step_ == Step::PasteFirst) {
        pick.WcPixRect[0] = p.x;
        pick.WcPixRect[1] = p.y;
        step_ = Step::PasteSecond;
        label(QStringLiteral("貼り付ける領域の第２点を指示して下さい"));
        return;
    }
    pick.WcPixRect[2] = p.x;
    pick.WcPixRect[3] = p.y;
    pasteDone();
}

void PlanViewCommands::zoomDone()
{
    PlanPickState& pick = planPick();
    PlanViewState& v = planView();
    // A copy, taken before PlanView_ZoomBox changes v, so that a zoom that fails can be taken
    // back.
    const PlanViewState shown = v;
    const bool zoomed = PlanView_ZoomBox(v, pick.WcX2, pick.WcY2, pick.WcX3, pick.WcY3);
    // Cleared just before the redraw, so that a 6 found afterwards comes from drawing the new view
    // and not from something earlier.
    ErrNo() = 0;
    // The plan may be drawn twice below; the count is put back at the end so that the snap marks
    // stand as before the zoom.
    const int16_t marks = SnapFlag().count;
    zoomDrawing_ = true;
    redraw();
    if (!zoomed || ErrNo() == 6) {
        // The view that was shown stays.
        ErrNo() = 0;
        v = shown;
        // Where an earlier zoom box succeeded, its extent and ratio replace those just restored;
        // the remaining fields stay as they were in `shown`.
        if (zoomMemorySet_) {
            v.ViewWidth = zoomMemory_.ViewWidth;
            v.ViewHeight = zoomMemory_.ViewHeight;
            v.ViewLeft = zoomMemory_.ViewLeft;
            v.ViewTop = zoomMemory_.ViewTop;
            v.ViewRitu = zoomMemory_.ViewRitu;
        }
        v.PanX = v.PanY = 0;
        redraw();
    } else {
        // Remembered only after the view has been drawn without error 6, so the fallback is a view
        // known to draw.
        zoomMemory_ = v;
        zoomMemorySet_ = true;
    }
    zoomDrawing_ = false;
    SnapFlag().count = marks;
    reset();
    after();
}

void PlanViewCommands::pasteDone()
{
    PlanPickState& pick = planPick();
    w_.Band(kViewBand).erase();
    w_.Band(kPasteBand).erase();
    // Needs all four corners, so it runs before reset() clears them.
    PicWindow_Fit(pick.WcX2, pick.WcY2, pick.WcX3, pick.WcY3, pick.WcPixRect[0], pick.WcPixRect[1],
                  pick.WcPixRect[2], pick.WcPixRect[3]);
    reset();
    zoomMemorySet_ = false;
    redraw();
    // While one of the two windows is still closed, the cut starts over at once, so a second
    // window can be made without pressing W+ again.
    if (windowOpen(1) && windowOpen(2)) {
        label(QString());
        Canvas_HideWcLabel();
    } else {
        active_ = Interrupt::Cut;
        last_ = kCut;
        label(kCutFirst);
    }
    windowButtons(true);
}

bool PlanViewCommands::move(const PlanPoint& p)
{
    const PlanPickState& pick = planPick();
    bool drawn = true;
    if (active_ == Interrupt::Pan && step_ == Step::SecondPoint)
        w_.Band(kViewBand).show(XorFigure::arrow(p.x, p.y, pick.WcX2, pick.WcY2));
    else if ((active_ == Interrupt::ZoomBox || active_ == Interrupt::Cut) && step_ == Step::SecondPoint)
        w_.Band(kViewBand).show(XorFigure{kKindBox, pick.WcX2, pick.WcY2, 0, p.x, p.y, kBandRed});
    else if (active_ == Interrupt::Paste && step_ == Step::PasteSecond)
        w_.Band(kPasteBand).show(XorFigure{kKindBox, pick.WcPixRect[0], pick.WcPixRect[1], 0, p.x, p.y, kBandRed});
    else
        drawn = false;
    // The pointer is kept only for a band really drawn; textSize() uses it to draw the same band
    // again after its redraw.
    if (drawn) {
        pointer_ = p;
        pointerSet_ = true;
    }
    return drawn;
}

// ---------------------------------------------------------------- magnifier windows

void PlanViewCommands::makeWindow()
{
    if (w_.Busy() || (windowOpen(1) && windowOpen(2)))
        return;
    reset();
    active_ = Interrupt::Cut;
    last_ = kCut;
    label(kCutFirst);
}

void PlanViewCommands::killWindow()
{
    if (w_.Busy())
        return;
    reset();
    active_ = Interrupt::Close;
    last_ = kClose;
    label(QStringLiteral("閉じるウィンドウを指示して下さい"));
}

bool PlanViewCommands::windowClick(int k, int button, const PlanPoint& p)
{
    // Any mouse button closes the window clicked. The interrupt stays active while the other
    // window is open, so two clicks close both.
    if (active_ == Interrupt::Close) {
        setShown(w_.PicWindow(k), false);
        planView().WinRitu[k] = 0;
        windowButtons(true);
        if (!windowOpen(1) && !windowOpen(2)) {
            // The close ends, and the running command answers as to the right button.
            reset();
            label(QString());
            Canvas_HideWcLabel();
            w_.Plan_RightClick();
        }
        return true;
    }
    // Only the end point of a pan is taken here; the start point must already have been given.
    if (button == 1 && active_ == Interrupt::Pan && step_ == Step::SecondPoint) {
        windowPan(k, p);
        return true;
    }
    return false;
}

// The end click of 画面移動 in magnifier window k (the windows' WinIdoSiji, WcIdo_PicWindowEnd,
// WallView_Move_End, PicWindow_PanStep, KisoView_Move_End, WcIdo_PicWindow, BeamView_Move_End).
void PlanViewCommands::windowPan(int k, const PlanPoint& p)
{
    w_.Band(kViewBand).erase();
    label(QString());
    vbui::PictureBox& win = w_.PicWindow(k);
    const PlanPickState& pick = planPick();
    // Moves the window so that the start point comes to lie where the click was. With ScaleLeft
    // 200, a click at 250 and a start at 100, the new left is 100 - (250 - 200) = 50, and 100 is
    // again 50 from the left edge.
    win.setScaleLeft(pick.WcX2 - (p.x - win.ScaleLeft()));
    win.setScaleTop(pick.WcY2 - (p.y - win.ScaleTop()));
    reset();
    redraw();
    after();
    planView().PanX = planView().PanY = 0;
}

// ---------------------------------------------------------------- text size

// The button CmSpMJ (CmSpMJ_Click).
void PlanViewCommands::textSize(vbui::CommandButton& b)
{
    PlanViewState& v = planView();
    v.SnpoMojiSize = v.SnpoMojiSize == 2 ? 1 : 2;
    // The caption names the size the next press gives, not the present one.
    b.setCaption(v.SnpoMojiSize == 2 ? QStringLiteral("寸法文字→小") : QStringLiteral("寸法文字→大"));
    // A pan or box waiting for its second point survives the redraw.
    const Interrupt waiting = active_;
    const Step step = step_;
    const PlanPoint at = pointer_;
    const bool atSet = pointerSet_;
    // Copied by value, since the redraw below goes through reset(), which clears the shared pick
    // state.
    const PlanPickState pick = planPick();
    forget();
    button(ViewButton::Redraw);
    // Only a wait for a second point is restored; an interrupt at another step ends with the
    // redraw.
    const bool second = step == Step::SecondPoint &&
                        (waiting == Interrupt::Pan || waiting == Interrupt::ZoomBox || waiting == Interrupt::Cut);
    if (!second)
        return;
    active_ = waiting;
    step_ = step;
    planPick() = pick;
    label(waiting == Interrupt::Pan ? kPanSecond : (waiting == Interrupt::ZoomBox ? kZoomSecond : kCutSecond));
    // Comes last, because move() reads the interrupt, the step and the start point put back above.
    if (atSet)
        move(at);
}

} // namespace qrt95
