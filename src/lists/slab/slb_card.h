#pragma once
// A slab mark's card on the index page and on paper, and its detail sheet with the cell labels:
// the name, the twelve bar cells, the section figure and the reinforcement type.
#include "lists/slab/slb_fig.h"

#include <QPointF>

namespace lists {

// The page measures a frame fixes (the screen's, the printer's or the sheet's).
struct SlbPageGeom {
    double headH = 0;     // HeadH: the title band, the bottom of card row 1
    double rowPitch = 0;  // RowPitch
    double colPitch = 0;  // ColPitch
    double cardX0 = 0, cardY0 = 0, cardW = 0, cardH = 0;
    int cardH8 = 0;       // CardH8: one bar row
    int cardH15 = 0;      // CardH15: one head row
};

// The values an index card settles in the mark before it is drawn: with bar entry on, a void
// slab's empty or zero spacings take the void pitch.
void SlbMark_CardSettle(SlbFigMark& m, const QString& tekkinInpSw);

// The text of bar cell k on a card: "-- --", "D10@200", "10+13@200", a void slab's "3D10@500".
QString SlbCard_BarText(const SlbFigMark& m, int k, int voidKind);
// The caption of diameter cell k on the detail sheet (the spacing's is SlbKanCaption): for the
// stored forms SlbKeiCaption's; a void slab's pair of other forms rebuilt around its "D"s.
QString SlbSheet_KeiCaption(const QString& t, int k, int voidKind);

// The anchor x of bar cell k's column and its row's y, on mark n's card.
QPointF SlbCard_BarAnchor(const SlbPageGeom& g, int n, int k);

// SlbCard_Draw (target Card, in the completeness colour) and SlbCard_Print (Paper, black).
ListSheetFigure SlbCard_Draw(const SlbFigMark& m, const SlbFigEnv& env, const SlbPageGeom& g, int n, int colour);

// SlbSheet_Draw: the detail sheet's contents of mark n (env target Sheet): the name, the 24 bar
// cell labels, the section with its cell labels and the type label; openLabel names the cell the
// sheet opens at once ("" none).
struct SlbSheetResult {
    ListSheetFigure figure;
    QString openLabel;
};
SlbSheetResult SlbSheet_Draw(const SlbFigMark& m, const SlbFigEnv& env, const SlbPageGeom& g, int n, int colour);

} // namespace lists
