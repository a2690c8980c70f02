#pragma once
// FloorSteps: the floor stepping of every window that goes from floor to floor (the plan windows
// through PlanFloors, the section lists kept per floor), written once: the floor a window enters
// (a pending resume code's floor, kept within the window's floors), the floor menus' captions, and
// the moves:
//
//   Up / Down   refused by the window (busy, a sheet open …); the window told where the move leads
//               (leaving); between floors the floor saved and left for the next one (Move); above
//               the top floor the window's end of the step; below floor 1 the floor saved and the
//               start window shown
//
// A failed save (the window has told the user) keeps the floor.
#include <QString>
#include <functional>

namespace vbui {
class Form;
class MenuItem;
} // namespace vbui

namespace qrt95 {

// The captions of the floor menus on a floor of 1 .. top: "上階へ", on the top floor "次処理へ";
// "下階へ", on floor 1 "ﾒﾆｭｰ画面へ".
QString FloorUp_Caption(int floor, int top);
QString FloorDown_Caption(int floor);

// The floor a window enters: the floor of a pending resume code (its marker deleted) when it names
// one, else `floor`; kept within 1 .. top (a settings file changed since opens the nearest floor).
int Floor_OnEntry(int floor, int top);

struct FloorStepSetup {
    vbui::Form* form = nullptr;                 // unloaded for the start window
    std::function<int()> floor;
    std::function<void(int)> floor_Set;
    std::function<int()> top;                   // the top floor
    vbui::MenuItem* up = nullptr;               // 上階へ / 次処理へ
    vbui::MenuItem* down = nullptr;             // 下階へ / ﾒﾆｭｰ画面へ
    std::function<bool(bool up)> refused;       // true: the move is refused, nothing happens
    std::function<bool(bool up)> leavesUnsaved; // true: the move leaves for the start window, nothing saved
    bool plainCaptions = false;                 // the menus stay "上階へ" / "下階へ" on every floor
    std::function<void(int to)> leaving;        // before anything: the floor the move leads to
                                                // (0 below floor 1, top + 1 above the top floor)
    std::function<bool()> save;                 // before a move between floors
    std::function<bool()> endSave;              // before the start window; empty: save
    std::function<void(int from, int to)> left; // after the save, before the floor changes
    std::function<void()> enter;                // the new floor entered
    std::function<void(bool up)> moved;         // after it
    std::function<void()> pastTop;              // above the top floor: the end of the step
};

class FloorSteps {
public:
    void Setup_Set(FloorStepSetup setup) { s_ = std::move(setup); }
    const FloorStepSetup& setup() const { return s_; }

    int Floor() const { return s_.floor(); }
    int Top() const { return s_.top(); }
    // The floor on entry (Floor_OnEntry) set as the window's floor; returned.
    int Enter();
    // The floor menus captioned for the floor shown and both enabled.
    void Menus_Set();
    void Up();
    void Down();
    // Saves the floor and enters `to`; false (the floor kept) when the save failed.
    bool Move(int to);

private:
    FloorStepSetup s_;
};

} // namespace qrt95
