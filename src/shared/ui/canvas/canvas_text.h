#pragma once
// Names and labels on the plan canvas and the open magnifier windows, growing with the zoom.
#include <QString>
#include <cstdint>

namespace qrt95 {

inline const QString kPlanFontName = QStringLiteral("ＭＳ ゴシック");

// Anchor of a name on an element: the middle of a line or arc, or the point itself.
void Name_Text_Anchor(double x1, double y1, double R, double x2, double y2, double& ax, double& ay);

void Name_Text_Draw(double x1, double y1, double R, double x2, double y2, const QString& text, double baseSize,
                    int32_t colour);
void Label_Text_Draw(double x, double y, const QString& text, double baseSize, int32_t colour);
void Label_Text_Draw2(double x, double y, float baseSize, const QString& text, int32_t colour);

} // namespace qrt95
