#pragma once
// The slit calculation sheet and the all-floor slit tally as the wall window reaches them: the
// window offers its floor's slits and kinds, walls, openings and plan through SlitSheetHost, and
// gets the two panels on its canvas from the library that registered them.
//
// The wall window, once when it loads:
//   slitPanels_ = qrt95::makeSlitPanels(*this);   // null when no library registered them
//   if (slitPanels_) slitPanels_->SlitKsanPicture_Load();
// then SlitGrid_Clear / SlitGrid_RowSet to fill the sheet, SlitSheet_Select on a click on a slit,
// SlitSyukeiPicture_Hide when it moves to the floor below or is left.
#include "shared/model/jobfiles/slit_file.h"
#include "shared/model/slits/slit_sheet_edit.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace qrt95 {

class PlanForm_Shell;

// What the wall window holds for the panels and does for them.
class SlitSheetHost {
public:
    virtual ~SlitSheetHost() = default;
    // The wall window: its canvas Picture1 carries the panels, its prompt line the questions.
    virtual PlanForm_Shell& slitForm() = 0;
    // The floor's slits (slit n is sheet row n) and its kinds with their totals, as Slit_Write
    // stores them; the panels keep the kinds up to date.
    virtual std::vector<SlitRec>& slits() = 0;
    virtual std::vector<SlitSheetRow>& slitKinds() = 0;
    // The floor shown (WallKai).
    virtual int slitFloor() const = 0;
    // The floor's walls, its openings with their lines on the walls and the openings list, for the
    // opening list of a horizontal slit.
    virtual std::vector<WallRec> slitWalls() const = 0;
    virtual std::vector<SlitOpening> slitOpenings() const = 0;
    virtual std::vector<SlitDoorMark> slitDoorMarks() const = 0;
    // Redraws the plan (refilling the sheet while the slit command is active).
    virtual void WallPlan_Redraw() = 0;
    // The window's cancel: ends the slit command.
    virtual void Wall_Return_Menu() = 0;
    // Saves the floor's slits and kinds; false when a file could not be written.
    virtual bool Slit_Write() = 0;
    // Before the sheet changes a slit (a cell typed, rows deleted): the window's question before
    // a file not read whole is written over.
    virtual void Slit_Changing() {}
};

// The slit sheet panel SlitKsanPicture and the tally panel SlitSyukeiPicture on the host's canvas.
class SlitPanels {
public:
    virtual ~SlitPanels() = default;
    // Lays out both panels and hides them (the window's load, while its canvas measures in twips).
    virtual void SlitKsanPicture_Load() = 0;
    // Empties the sheet's cells and the total row.
    virtual void SlitGrid_Clear() = 0;
    // Writes row n and works out its value, its kind column and the kind totals.
    virtual void SlitGrid_RowSet(int row, const QString& type, const QString& formula, const QString& doorText) = 0;
    // A click on slit n at (x, y): the sheet's caption, the panel away from the point, row n
    // current in the deduction column, the grid focused.
    virtual void SlitSheet_Select(int n, float x, float y) = 0;
    virtual void SlitKsanPicture_Hide() = 0;
    virtual void SlitSyukeiPicture_Hide() = 0;
};

using SlitPanelsFactory = std::function<std::unique_ptr<SlitPanels>(SlitSheetHost&)>;
// Registers (or with an empty factory removes) the maker of the panels.
void registerSlitPanels(SlitPanelsFactory factory);
// The panels for a window; null when none are registered.
std::unique_ptr<SlitPanels> makeSlitPanels(SlitSheetHost& host);

} // namespace qrt95
