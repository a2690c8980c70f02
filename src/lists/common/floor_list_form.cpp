/*
 * Moves a list between floors through two menus and keeps their captions in step with the floor
 * shown. Both moves run in one order: floorRefused may stop them, the floor being left is noted,
 * ListFloor_Leave runs, the list file is written, and only then does the floor number change and
 * ListFloor_Open show the new floor. The floor numbers belong to the derived class and are changed
 * through the references it returns.
 */
#include "lists/common/floor_list_form.h"

#include "shared/ui/nav/step_handover.h"
#include "shared/ui/nav/step_resume.h"

#include <algorithm>

namespace lists {

void FloorListForm::FloorMenus_Add()
{
    mnuToJyokai = new vbui::MenuItem(this, QStringLiteral("上階へ"));
    mnuToKakai = new vbui::MenuItem(this, QStringLiteral("下階へ"));
    mnuToJyokai->onClick = [this] { mnuToJyokai_Click(); };
    mnuToKakai->onClick = [this] { mnuToKakai_Click(); };
}

void FloorListForm::ListFloor_Resume()
{
    int resumeFloor = 0;
    if (qrt95::takeResume(resumeFloor))
        ListFloor() = resumeFloor;
    // Applied after the resume floor as well, so a stored 7 in a list of 5 floors opens 5, and 0
    // opens 1.
    ListFloor() = std::min(std::max(ListFloor(), 1), ListTopFloor());
}

void FloorListForm::FloorMenus_Set()
{
    const int floor = ListFloor();
    mnuToKakai->setEnabled(true);
    if (floor == 1)
        mnuToKakai->setCaption(QStringLiteral("ﾒﾆｭｰ画面へ"));
    else {
        mnuToJyokai->setCaption(QStringLiteral("上階へ"));
        mnuToKakai->setCaption(QStringLiteral("下階へ"));
    }
    if (floor == ListTopFloor()) {
        mnuToJyokai->setCaption(QStringLiteral("次処理へ"));
        // With a single floor both ends meet: the downward menu must keep the start window's
        // caption set above.
        if (floor != 1)
            mnuToKakai->setCaption(QStringLiteral("下階へ"));
    }
}

bool FloorListForm::floorRefused(bool upward)
{
    if (ListBusy() || Picture2->Visible())
        return true;
    // a copy waits for a card of another floor: the moves that would leave the floors stay
    if (ListCopyPending())
        return upward ? ListFloor() >= ListTopFloor() : ListFloor() < 2;
    return false;
}

void FloorListForm::mnuToKakai_Click()
{
    if (floorRefused(false))
        return;
    ListFromFloor() = ListFloor();
    ListFloor_Leave();
    // A failed write stops the move with the floor number unchanged, though ListFloor_Leave has
    // already run.
    if (!ListFile_Write())
        return;
    if (ListFloor() < 2) {
        qrt95::returnToStartWindow(this);
        return;
    }
    WorkMidasiLAbel->setCaption(QString());
    --ListFloor();
    ListFloor_Open();
}

void FloorListForm::mnuToJyokai_Click()
{
    if (floorRefused(true))
        return;
    ListFromFloor() = ListFloor();
    ListFloor_Leave();
    if (ListFloor() >= ListTopFloor()) {
        // An empty text means that every floor is complete; it decides the first argument and is
        // also handed on for the warning.
        const QString incomplete = ListFloors_Incomplete();
        ListStep_End(incomplete.isEmpty(), incomplete);
        return;
    }
    if (!ListFile_Write())
        return;
    ++ListFloor();
    ListFloor_Open();
}

} // namespace lists
