#pragma once
// The coordinate file "CADZFile.txt" that the companion program leaves in the program folder
// (docs/CADZFILE.md): one element per line, seven comma-separated numbers; kind 2 a straight
// line (x1, y1, 0, x2, y2), kind 3 an arc about (x1, y1) of radius r from the start angle through
// the span (degrees). Coordinates are relative to the reference point the user chose in the
// drafting program.
#include "shared/model/geom/linearc.h"

#include <QString>
#include <QVector>

namespace qrt95 {

inline const QString kCadzFileName = QStringLiteral("CADZFile.txt");
inline const QString kCadPickProgram = QStringLiteral("CadPick.exe");
// At most this many elements are taken from one file.
inline constexpr int kJwLineMax = 3000;

// The elements of the file in file order, at most `limit`; the elements beyond it are counted in
// `leftOut` when given. A line of another kind, without its values as finite numbers, or an arc
// whose radius is not above 0, is passed over. False when the file does not exist.
bool CadzFile_Read(const QString& winPath, QVector<LineArc>& lines, int limit = kJwLineMax, int* leftOut = nullptr);

// The element placed with its reference point at (x, y): a line moved with both ends, an arc
// with its centre.
LineArc JwLine_Placed(const LineArc& l, float x, float y);

} // namespace qrt95
