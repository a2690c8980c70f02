#pragma once
// An opening mark's whole figure: its detail sheet with the cell labels of its type, its index
// card and its printed card, and the opening-type chooser.
#include "lists/door/door_fig_pieces.h"

namespace lists {

// The detail sheet (env target Sheet): the heading, the outline of the mark's type with its
// dimensions, bars and break marks, the cell labels placed on them. A mark without a type gets its
// heading only and wants the type chooser. The figure only reads; DoorMark_SheetSettle stores.
struct DoorSheetResult {
    ListSheetFigure figure;
    bool askType = false;
};
DoorSheetResult DoorSheet_Draw(const DoorMark& m, const DoorFigEnv& env);

// DoorCard_Draw and DoorCard_Print: the index card (target Card, in colour) or the printed card
// (target Paper, black): heading, outline, dimensions, bar texts and break marks.
// DoorMark_CardSettle stores its values.
ListFigure DoorCard_Draw(const DoorMark& m, const DoorFigEnv& env, int colour);

// The type chooser Picture3: its box on the sheet (a third of the sheet's width, a third as high,
// centred on the card), its scale (-150 to 150 across, 50 to -50 down) and three pictograms.
QRectF DoorTypeAsk_Box(double sheetWidth, double cx, double cy);
QRectF DoorTypeAsk_Scale();
ListFigure DoorTypeAsk_Figure();
// The type a press in the chooser's scale picks: "1", "2", "3", or "" outside the pictograms.
QString DoorTypeAsk_Hit(double x, double y);

inline const QString kDoorTypeItem = QStringLiteral("開口部タイプ");
inline const QString kDoorTypePrompt = QStringLiteral(" 建具開口部のタイプを指示して下さい");

} // namespace lists
