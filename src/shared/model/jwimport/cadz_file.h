#pragma once
// The coordinate file "CADZFile.txt" that the companion program leaves in the program folder:
// one element per line, seven comma-separated numbers (kind, x1, y1, r, x2, y2, closing value);
// r = 0 a straight line (x1, y1)–(x2, y2), else an arc about (x1, y1) of radius r from the start
// angle x2 through the span y2 (degrees). Coordinates are relative to the reference point the
// user chose in the drafting program.
#include "shared/model/geom/linearc.h"

#include <QString>
#include <QVector>

namespace qrt95 {

inline const QString kCadzFileName = QStringLiteral("CADZFile.txt");
inline const QString kCadPickProgram = QStringLiteral("CadPick.exe");
// At most this many elements are taken from one file.
inline constexpr int kJwLineMax = 3000;

// The elements of the file in file order (the second to sixth values of each line), at most `limit`.
// A line that does not hold those values as numbers is passed over. False when the file does not exist.
bool CadzFile_Read(const QString& winPath, QVector<LineArc>& lines, int limit = kJwLineMax);

// The element placed with its reference point at (x, y): a line moved with both ends, an arc
// with its centre.
LineArc JwLine_Placed(const LineArc& l, float x, float y);

} // namespace qrt95
