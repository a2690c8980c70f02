#pragma once
// The section lists kept per floor (the column list): the floor menus and the floor moves. Leaving
// a floor writes its list file first; the top floor's upward menu ends the step, floor 1's
// downward one returns to the start window. A member gives its floor, its top floor, what it does
// before leaving a floor, how it opens one, and the first incomplete entry of the whole list.
#include "lists/common/section_list_form.h"

namespace lists {

class FloorListForm : public SectionListForm {
public:
    using SectionListForm::SectionListForm;

    vbui::MenuItem* mnuToJyokai = nullptr;   // "上階へ"; "次処理へ" on the top floor
    vbui::MenuItem* mnuToKakai = nullptr;    // "下階へ"; "ﾒﾆｭｰ画面へ" on floor 1

    void mnuToKakai_Click();
    void mnuToJyokai_Click();
    // The floor menus' captions for the floor shown, 下階へ enabled.
    void FloorMenus_Set();

protected:
    // Adds the floor menus to the menu bar after the window's own (in its constructor).
    void FloorMenus_Add();
    // On activation: the floor of a pending resume code, the floor kept within 1 .. the top floor.
    void ListFloor_Resume();
    // The floor shown (1 .. ListTopFloor()) and the floor a move left last.
    virtual int& ListFloor() = 0;
    virtual int& ListFromFloor() = 0;
    virtual int ListTopFloor() const = 0;
    // Before the floor is left (its list file not yet written).
    virtual void ListFloor_Leave() {}
    // Opens the floor ListFloor() after a move.
    virtual void ListFloor_Open() = 0;
    // For the end of the step: the first incomplete entry of the floors' lists as the warning
    // names it ("2階 C3"); empty when every floor's list is complete.
    virtual QString ListFloors_Incomplete() = 0;

private:
    bool floorRefused(bool upward);
};

} // namespace lists
