#pragma once
// A stair of the stair list: its base-layer code read and rebuilt part by part, the older code
// widened, its completeness, the values a sheet settles and the data copy.
#include "shared/model/jobfiles/stair_list_file.h"

#include <QString>

namespace qrt95 {

// The number a stored value holds as the stair calculation counts it (ListField_Number: 0 for
// none and for one in a form no entry writes), and that number as plain text cut to `width`
// characters (N of the list's entry rules).
double KdnVal(const QString& text);
// Whether a diameter field gives a bar as the calculation reads it (BarDias_Read): one diameter,
// or where `pair` one or two joined by "+" (the zigzag and long bars).
bool KdnDia_Bar(const QString& text, bool pair);
QString KdnNum(const QString& text, int width = 5);

// A stair on the ground: its name begins with "KD".
bool KdnIsGround(const KdnListRec& r);

// The parts of the base-layer code, by their markers "Sc", "f", "p", "s".
enum class KdnBasePart { Blinding, Foam, Sheet, Sand };

// The two characters after the part's marker (characters 3 and 4 for "Sc"; from the code's start
// when the marker is missing).
QString KdnBase_Head(const QString& code, KdnBasePart part);
// The part as a sheet shows it: "nl" while not entered (the code empty, its head empty or "nl"),
// else the plain text of the number after the marker (up to ten characters).
QString KdnBase_Text(const QString& code, KdnBasePart part);
// The code rebuilt with the part's new text: each other part "nl" when its head is empty or "nl",
// else its number.
QString KdnBase_With(const QString& code, KdnBasePart part, const QString& text);

// An older code (neither "Sc" nor "f" in it) widened: the number it holds as the blinding, the
// other parts 0 ("0" gives Sc0f0p0s0). An empty code, not entered, stays empty.
QString KdnBaseCode_Upgrade(const QString& code);

// Complete by the bar-entry switch: the slab thickness alone with bars off; with bars on every
// bar value, and for a ground stair the gravel and the base code.
bool KdnMark_IsComplete(const KdnListRec& r, const QString& tekkinInpSw);
// The bar-entry switch is on (its number above 0).
bool KdnBars_On(const QString& tekkinInpSw);

// What the sheet shows settled in the record: no top bars ("0") have the spacing "0".
void KdnMark_SheetSettle(KdnListRec& r);

// The data copy: every value but the name; the base layers and the gravel only into a ground stair.
void KdnMark_Copy(const KdnListRec& from, KdnListRec& to);

} // namespace qrt95
