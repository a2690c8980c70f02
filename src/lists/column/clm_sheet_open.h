#pragma once
// The detail sheet of the column list: opened for a mark (an ordinary column framed with its
// card, a wall column with its outline and a margin), redrawn, and framed like the index page.
// Also the card figures of the index page and of its printed twin.
#include "lists/column/clm_list_model.h"
#include "lists/column/clm_sheet_env.h"

namespace clm {

// Where the sheet stands inside the index page and the user scale it gets, both in the index
// page's coordinates (y up).
struct SheetPlacement {
    bool shown = false;
    double left = 0, top = 0, width = 0, height = 0;                           // on the index page
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;       // the sheet's own
    float areaX1 = 0, areaY1 = 0, areaX2 = 0, areaY2 = 0;                      // framed rectangle
};
// The placement for mark k, given the index page's scale (left, top, width, height).
SheetPlacement sheetPlacement(const lists::ClmListModel& model, int k, double L, double T, double W, double H);
// How many times the framed rectangle fits into the index page.
float sheetRitu(float listZuScale, float x1, float y1, float x2, float y2);

void ClmSheet_Open(lists::ClmListModel& model, int k, ClmSheetEnv& env);
void ClmSheet_Redraw(lists::ClmListModel& model, ClmSheetEnv& env);
void ClmSheetFrame_Draw(const QString& title, lists::ClmListModel& model, ClmSheetEnv& env);

// Mark k on its card (figure, then the bar lines of an ordinary column) in the card colour;
// and its printed twin (figure in black, then the printed bar lines).
void ClmCard_Draw(lists::ClmListModel& model, int k, ClmSheetEnv& env, int32_t colour);
void ClmCard_Print(lists::ClmListModel& model, int k, ClmSheetEnv& env);

} // namespace clm
