#pragma once
// The drafting-program lines placed on the beam plan of a floor, "JwBeam"NN".d8e" in the job
// folder: a count line, then one line or arc a line (x1, y1, r, x2, y2; r = 0 a straight line,
// else an arc about (x1, y1) from the start angle x2 through the sweep y2, degrees). The file
// name, its reader and its writer.
#include "shared/model/geom/linearc.h"

#include <QString>
#include <vector>

namespace qrt95 {

inline constexpr int kJwBeamMaxLines = 3000;   // placed lines a floor

// "JwBeam" & two-digit floor & ".d8e".
QString JwBeamFileName(int floor);

// The lines of a file in file order, at most `limit` (a larger count keeps the first ones). A
// missing file gives none; a damaged field reads as 0 and reading goes on; a file cut short keeps
// the lines that were read.
std::vector<LineArc> JwBeamFile_ReadPath(const QString& winPath, int limit = kJwBeamMaxLines);
std::vector<LineArc> JwBeamFile_Read(int floor, int limit = kJwBeamMaxLines);
bool JwBeamFile_Exists(int floor);

// The whole file through the atomic rewrite (an empty set writes the single line 0); false,
// leaving the file as it was, when it cannot be written.
bool JwBeamFile_WritePath(const QString& winPath, const std::vector<LineArc>& lines);
bool JwBeamFile_Write(int floor, const std::vector<LineArc>& lines);

} // namespace qrt95
