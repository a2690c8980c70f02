#pragma once
// Where the cursor of the editor's page grids may rest and what the entry box takes there: the
// columns that take an entry, the rules that carry the cursor past the computed columns, the
// entry box's length limit per column, and whether the sub-base page is offered for a sheet.
#include "sheets/model/editor_logic.h"

#include <functional>

namespace sheets {

// Whether Enter on a column of the page opens an entry (on the rebar page's column 2 the
// diameter box, on its column 11 the anchorage count).
bool Page_TakesEntry(EditPage page, int col);

// The column the cursor rules carry the cursor to when it arrives on col from prevCol (the
// column it left): past the computed columns in the direction of travel; on the sub-base page
// only onto an empty cell (empty(c): the row's cell in column c is empty). fixedCols takes the
// fixed columns that the sub-base rules set while the user works right of column 15 (it stays
// as it is when no rule sets them). A column no rule moves from is col itself.
int Cursor_RuleColumn(EditPage page, int col, int prevCol, const std::function<bool(int)>& empty, int& fixedCols);

// The entry box's length limit in characters on a column of the page; 0 where the box keeps the
// limit it had.
int EntryBox_MaxLen(EditPage page, int col);

// The characters the entry box refuses, which the sheet files cannot hold.
bool EntryBox_Refuses(int keyAscii);

// Formula columns of a page, on which the entry box takes no spaces.
bool EntryBox_SpaceFree(EditPage page, int col);
// The text of the entry box on such a column: without half-width and full-width spaces, at most
// 30 characters.
QString EntryBox_SpacesOut(const QString& text);

// Whether the sheet's rows hold data on the sub-base page.
bool Sheet_HasSubBase(const EditorSession& s);
// Whether the sub-base page is offered: for every kind but the columns, beams, slabs, walls and
// stairs of the frame (KCLM .. STEP), which have no sub-base sheet, and for those too while
// their sheet holds sub-base data, which the tally counts.
bool SubBasePage_Offered(const EditorSession& s);

} // namespace sheets
