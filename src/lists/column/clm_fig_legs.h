#pragma once
// Hoop legs and diamond-hoop bars given by count, drawn across the hoop of an ordinary
// column (the outline 50 inside): vertical for a kind text beginning "V", horizontal for "H";
// the kind texts "V" and "H" are hoop legs, longer ones ("Vdia", "Hdia") diamond bars 30 aside.
#include "lists/column/clm_fig_data.h"

#include <QVector>

namespace clm {

struct HoopLeg {
    double x1, y1, x2, y2;
};

// The count text as a number of legs: its value brought to the nearest whole number (halves to
// the even one); 0 for a text without a number.
int legCount(const QString& count);

// Leg positions along one direction: low and high are the hoop box's bounds, centre the figure
// centre; n legs ("V"/"H") or diamond bars.
QVector<double> legPositions(bool diamond, int n, double low, double high, double centre);

// The legs of a kind text and count over the mark's hoop box (computed from its outline).
QVector<HoopLeg> hoopLegs(const QString& kind, const QString& count, ClmFig& m);

// On the mark's card, and first on the detail sheet while it is open.
void ClmHoopLegs_Draw(const QString& kind, const QString& count, ClmFig& m, int32_t colour);
// On the printer: legs black solid, diamond bars grey dotted; the colour is not used.
void ClmHoopLegs_Print(const QString& kind, const QString& count, ClmFig& m, int32_t colour);

} // namespace clm
