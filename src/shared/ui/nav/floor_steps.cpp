/*
 * Steps a window from floor to floor through the callbacks of its setup, keeping no floor number
 * itself. Up and Down first ask whether the move is refused or leaves without saving, then
 * announce the target floor, and then call Move or end the step. The callbacks floor, floor_Set,
 * top, save, enter and pastTop are called without a check, so the setup has to supply them.
 */
#include "shared/ui/nav/floor_steps.h"

#include "platform/ui/menu.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/ui/nav/step_resume.h"

#include <algorithm>

namespace qrt95 {

QString FloorUp_Caption(int floor, int top)
{
    return floor >= top ? QStringLiteral("次処理へ") : QStringLiteral("上階へ");
}

QString FloorDown_Caption(int floor)
{
    return floor == 1 ? QStringLiteral("ﾒﾆｭｰ画面へ") : QStringLiteral("下階へ");
}

int Floor_OnEntry(int floor, int top)
{
    int resumed = 0;
    if (takeResume(resumed) && resumed > 0)
        floor = resumed;
    // A resumed floor 7 with top 5 enters floor 5. A top below 1 counts as 1, because clamp needs
    // its bounds in order.
    return std::clamp(floor, 1, std::max(top, 1));
}

int FloorSteps::Enter()
{
    const int floor = Floor_OnEntry(s_.floor(), s_.top());
    s_.floor_Set(floor);
    return floor;
}

void FloorSteps::Menus_Set()
{
    const int floor = s_.floor();
    s_.up->setCaption(s_.plainCaptions ? QStringLiteral("上階へ") : FloorUp_Caption(floor, s_.top()));
    s_.down->setCaption(s_.plainCaptions ? QStringLiteral("下階へ") : FloorDown_Caption(floor));
    s_.up->setEnabled(true);
    s_.down->setEnabled(true);
}

bool FloorSteps::Move(int to)
{
    const int from = s_.floor();
    if (!s_.save())
        return false;
    // Runs while the window still reports the old floor.
    if (s_.left)
        s_.left(from, to);
    s_.floor_Set(to);
    s_.enter();
    if (s_.moved)
        s_.moved(to > from);
    return true;
}

void FloorSteps::Up()
{
    if (s_.refused && s_.refused(true))
        return;
    if (s_.leavesUnsaved && s_.leavesUnsaved(true)) {
        returnToStartWindow(s_.form);
        return;
    }
    const int floor = s_.floor();
    if (s_.leaving)
        s_.leaving(floor + 1);
    if (floor < s_.top())
        Move(floor + 1);
    else
        s_.pastTop();
}

void FloorSteps::Down()
{
    if (s_.refused && s_.refused(false))
        return;
    if (s_.leavesUnsaved && s_.leavesUnsaved(false)) {
        returnToStartWindow(s_.form);
        return;
    }
    const int floor = s_.floor();
    if (s_.leaving)
        s_.leaving(floor - 1);
    if (floor >= 2) {
        Move(floor - 1);
        return;
    }
    if (!(s_.endSave ? s_.endSave() : s_.save()))
        return;
    returnToStartWindow(s_.form);
}

} // namespace qrt95
