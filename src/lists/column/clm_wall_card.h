#pragma once
// A wall column on its index card, on its open detail sheet and on paper: the grid lines
// passing by with their name balls, the completeness circle and heading, the outline, and on
// the sheet (paper) its section figure.
#include "lists/column/clm_sheet_env.h"

namespace clm {

// colour > 0 draws; 0 erases on the black page (the circle stays).
void WcFigure_Draw(ClmFig& m, ClmSheetEnv& env, int32_t colour);
void WcFigure_Print(ClmFig& m, ClmSheetEnv& env, int32_t colour);
void WcFigures_DrawAll(QVector<ClmFig>& marks, ClmSheetEnv& env, int32_t colour);

// The heading "<floor階>" and the mark name before its "+".
QString wallHeading(const QString& kaiName, const QString& clmName);

// A piece of a grid line near the column: its ends and reference point moved onto the card.
struct GridPiece {
    float refX, refY, x1, y1, x2, y2;
    QString name;
};
// The pieces of the straight grid lines that pass within 200 of the column's plan box.
QVector<GridPiece> wallGridPieces(const ClmFig& m, const QVector<FigGridLine>& grid);
void WcGridLines_Draw(int16_t flag, const ClmFig& m, const ClmPage& page);
void WcGridLine_Draw(int16_t flag, const GridPiece& piece);

} // namespace clm
