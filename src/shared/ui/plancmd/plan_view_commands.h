#pragma once
// The view commands of every plan window: the view buttons (redraw, pan, zoom box, base view,
// zoom out, undo), the two magnifier windows (cut a region, paste it, close a window) and the
// size of the dimension texts. Pan, zoom box and the magnifier windows take the next clicks
// while the active command keeps its step ("interrupts").
#include <QString>

#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/plancmd/plan_command.h"

namespace vbui {
class CommandButton;
}

namespace qrt95 {

class PlanCommandForm;

class PlanViewCommands {
public:
    enum class Interrupt { None, Pan, ZoomBox, Cut, Paste, Close };
    // What the interrupt waits for.
    enum class Step { FirstPoint, SecondPoint, PasteFirst, PasteSecond };

    explicit PlanViewCommands(PlanCommandForm& w) : w_(w) {}

    Interrupt active() const { return active_; }
    Step step() const { return step_; }
    // The interrupt's caption ("画面移動", "画面拡大", "Window作成" …; empty when none).
    QString name() const;
    // The caption of the last view command, kept until the next (shown by help texts).
    const QString& lastName() const { return last_; }

    // A view button: redraw, pan, zoom box, base view, zoom out, undo.
    void button(ViewButton b);
    void makeWindow();   // W+
    void killWindow();   // W-
    // The dimension-text size button ("寸法文字→大" / "寸法文字→小").
    void textSize(vbui::CommandButton& button);

    // A left click on the plan while an interrupt waits: true when taken. (c) Earth_ZoomBox_Pick,
    // VezView_WindowPick
    bool click(PlanPoint& p);
    // Its band at the pointer; true when drawn.
    bool move(const PlanPoint& p);
    // A click in magnifier window k: true when taken by a view command (close, pan's end point).
    bool windowClick(int k, int button, const PlanPoint& p);
    // Enables W+, W- (and the zoom box on the plan canvas) by the open magnifier windows.
    void windowButtons(bool zoomBoxToo);
    bool windowOpen(int k) const;
    // Every interrupt ended and its bands taken off (a cancel, a new command).
    void reset();
    // The canvas was redrawn: the bands are no longer shown.
    void forget();
    // True while a finished zoom box redraws the plan (a window may draw it differently then).
    bool zoomBoxDrawing() const { return zoomDrawing_; }

private:
    void label(const QString& text);
    void redraw();
    void clearPoints();
    void before();
    void after();
    void pan(PlanPoint& p);   // (c) Earth_Pan_Pick, VezView_Move_Pick
    void box(const PlanPoint& p);
    void zoomDone();
    void pasteDone();
    void windowPan(int k, const PlanPoint& p);

    PlanCommandForm& w_;
    Interrupt active_ = Interrupt::None;
    Step step_ = Step::FirstPoint;
    QString last_;
    PlanPoint pointer_{};        // free end of the band at the last move
    bool pointerSet_ = false;
    // The view of the last completed zoom box (taken back when a zoom cannot be drawn).
    PlanViewState zoomMemory_{};
    bool zoomMemorySet_ = false;
    bool zoomDrawing_ = false;
};

} // namespace qrt95
