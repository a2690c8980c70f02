#pragma once
// The drafting-program lines kept per floor: "JwWall"NN".d8e" (the wall window's, also read by the
// area-boundary window) and "JwCLM"NN".d8e" (the column window's, which the wall window reads and
// rewrites). A count line, then one line each: x1, y1, R, x2, y2 in plan millimetres (R = 0 a
// straight line; R > 0 an arc about (x1, y1) from the start angle x2 through the span y2).
#include "shared/model/geom/linearc.h"

#include <QString>
#include <vector>

namespace qrt95 {

// At most this many lines are kept a floor.
inline constexpr int kJwLinesMax = 3000;

inline const QString kJwWallPrefix = QStringLiteral("JwWall");
inline const QString kJwClmPrefix = QStringLiteral("JwCLM");
inline const QString kJwKyokaiPrefix = QStringLiteral("JwKyokai");
inline const QString kJwBeamPrefix = QStringLiteral("JwBeam");

// prefix & two-digit floor & ".d8e"; a floor of 0 or less gives no floor number (prefix & ".d8e").
QString JwLinesFileName(const QString& prefix, int floor);
// prefix & floor suffix ("01") & ".d8e" in the job folder (full Windows path).
QString JwLines_Path(const QString& prefix, const QString& floorSuffix);

struct JwLinesRead {
    std::vector<LineArc> lines;
    bool damaged = false;   // the count promised more than could be read, or a value was no number
};

// The lines of the file at a Windows path, at most `limit` (the window's own bound). A missing or
// empty file gives none. A damaged file gives the lines read whole before the damage.
JwLinesRead JwLines_ReadPath(const QString& winPath, int limit = kJwLinesMax);

// Writes the file whole (at most `limit` lines) through the atomic rewrite; false, leaving the
// file as it was, when it cannot be written.
bool JwLines_WritePath(const QString& winPath, const std::vector<LineArc>& lines, int limit = kJwLinesMax);

// The same by file prefix and floor in the job folder; damage as for JwLines_ReadPath.
std::vector<LineArc> JwLines_Read(const QString& prefix, int floor, int limit = kJwLinesMax);
bool JwLines_Write(const QString& prefix, int floor, const std::vector<LineArc>& lines, int limit = kJwLinesMax);
bool JwLines_Exists(const QString& prefix, int floor);

} // namespace qrt95
