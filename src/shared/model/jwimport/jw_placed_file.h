#pragma once
// The files of drafting-program lines placed on a floor ("JwCLM", "JwKyokai", "JwWall" with the
// floor suffix and ".d8e" in the job folder): a count line, then one line of x1, y1, r, x2, y2 per
// element, in plan millimetres at their placed position.
#include "shared/model/geom/linearc.h"

#include <QString>
#include <vector>

namespace qrt95 {

// stem & floor suffix & ".d8e" in the job folder (full Windows path).
QString JwPlacedFile_Path(const QString& stem, const QString& floorSuffix);

// The placed lines, at most `limit`; a missing file gives none. A damaged file gives the lines
// read before the damage and sets `damaged`.
std::vector<LineArc> JwPlacedFile_Read(const QString& winPath, int limit, bool* damaged = nullptr);
// Writes the lines, replacing the file; false when it could not be written (the old file stays).
bool JwPlacedFile_Write(const QString& winPath, const std::vector<LineArc>& lines);

} // namespace qrt95
