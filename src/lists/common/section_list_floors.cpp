// The floors of a section list kept per floor, on the floor stepping of the plan windows.
#include "lists/common/section_list_form.h"

#include "shared/model/jobfiles/job_settings.h"

namespace lists {

int SectionListForm::ListTopFloor() const { return qrt95::jobSettings().KaiSu + 1; }

// Must run before any floor move or FloorMenus_Set, since the menus do not exist and floors_ has
// no callbacks until then.
void SectionListForm::FloorMenus_Add()
{
    mnuToJyokai = new vbui::MenuItem(this, QStringLiteral("上階へ"));
    mnuToKakai = new vbui::MenuItem(this, QStringLiteral("下階へ"));
    mnuToJyokai->onClick = [this] { mnuToJyokai_Click(); };
    mnuToKakai->onClick = [this] { mnuToKakai_Click(); };

    qrt95::FloorStepSetup f;
    f.form = this;
    f.floor = [this] { return ListFloor(); };
    f.floor_Set = [this](int floor) { ListFloor() = floor; };
    f.top = [this] { return ListTopFloor(); };
    f.up = mnuToJyokai;
    f.down = mnuToKakai;
    f.refused = [this](bool up) { return floorRefused(up); };
    // The floor is recorded while ListFloor() still holds the one being left.
    // ListFloor_ReachedUpward compares the two after the move: from 2 to 3 reads as upward, from 3
    // to 2 does not.
    f.leaving = [this](int) {
        ListFromFloor() = ListFloor();
        ListFloor_Leave();
    };
    f.save = [this] { return ListFile_Write(); };
    f.left = [this](int, int) { WorkMidasiLAbel->setCaption(QString()); };
    f.enter = [this] { ListFloor_Open(); };
    f.pastTop = [this] {
        const QString incomplete = ListFloors_Incomplete();
        ListStep_End(incomplete.isEmpty(), incomplete);
    };
    floors_.Setup_Set(std::move(f));
}

void SectionListForm::ListFloor_Resume() { floors_.Enter(); }

void SectionListForm::FloorMenus_Set() { floors_.Menus_Set(); }

// With a copy waiting and a top floor of 4, up is refused on 4 and down on 1; the moves between
// stay open so the copy can reach another floor.
bool SectionListForm::floorRefused(bool upward)
{
    if (ListBusy() || Picture2->Visible())
        return true;
    // a copy waits for a card of another floor: the moves that would leave the floors stay
    if (ListCopyPending())
        return upward ? ListFloor() >= ListTopFloor() : ListFloor() < 2;
    return false;
}

bool SectionListForm::ListFloor_PassUpward()
{
    if (!ListFloor_ReachedUpward())
        return false;
    // A waiting copy would make floorRefused stop the move on the top floor, so the prompt goes
    // first. The true returned below says the move was asked for, not that it succeeded.
    ListPrompt_Show(QString(), kPromptGrey);
    mnuToJyokai_Click();
    return true;
}

void SectionListForm::mnuToKakai_Click() { floors_.Down(); }

void SectionListForm::mnuToJyokai_Click() { floors_.Up(); }

} // namespace lists
