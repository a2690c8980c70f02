#pragma once
// Rules of the work-progress board: which steps are done, which can be
// picked at a progress, the key order, the captions.
#include "shared/model/state/work_step.h"

#include <QString>
#include <QVector>

namespace start {

enum class BoardColour { Grey, White, Silver, Cyan };

// Label caption of board step 1..27 ("初期設定│｜｜│｜01").
QString workLabelCaption(int step);
// Run button caption of board step 1..27 ("初期設定 実行"), "" outside.
QString runCaption(int step);
inline const QString kSemiFrameCaption = QStringLiteral("準躯体壁伏図");

// Step that follows the progress P (P+1 up to 17, P+2 from 18).
int nextStep(int P);
// Colour the board paints label k with at progress P (no selection).
BoardColour boardColour(int k, int P);
// Re-edit: step B done again at progress P.
bool isReEdit(int B, int P);
// Step a click on label k selects at progress P.
int clickTarget(int k, int P);
// Step the Right / Left key moves to from `cur`; `cur` when the key does nothing.
int rightMove(int cur, int P);
int leftMove(int cur, int P);
// Step that WorkLabel_NextSelect selects at progress P, 0 for none.
int nextSelectStep(int P);
// The order of the Right key at progress P.
QVector<int> keyOrder(int P);

} // namespace start

namespace start {
// Progress as the board uses it: a damaged title's value kept within 0 and the number on the
// label of the last step (26).
inline int boardProgress(int sinkouStep)
{
    const int top = qrt95::stepCode(qrt95::WorkStep::DrawingPrint) - 1;
    return sinkouStep < 0 ? 0 : (sinkouStep > top ? top : sinkouStep);
}
}
