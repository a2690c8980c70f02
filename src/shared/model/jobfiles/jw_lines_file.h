#pragma once
// The drafting-program lines kept per floor: "JwWall"NN".d8e" (the wall window's, also read by the
// area-boundary window) and "JwCLM"NN".d8e" (the column window's, which the wall window reads and
// rewrites). A count line, then one line each: x1, y1, R, x2, y2 in plan millimetres (R = 0 a
// straight line; R > 0 an arc about (x1, y1) from the start angle x2 through the span y2).
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/read_report.h"

#include <QString>
#include <vector>

namespace qrt95 {

// At most this many lines are kept a floor, by every window that reads or writes these files
// (the wall window reads and rewrites the column window's).
inline constexpr int kJwLinesMax = 5000;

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
    // Not whole when the count line is no count, the count promised more than could be read, a
    // value was no number, or the file holds more lines than the limit: what was read is not the
    // whole file, which must not be written over.
    ReadReport report;
};

// The lines of the file at a Windows path, at most `limit`. A missing or empty file gives none.
// A damaged file gives the lines read whole before the damage; a file of more lines than the
// limit gives the first `limit` of them, marked damaged.
JwLinesRead JwLines_ReadPath(const QString& winPath, int limit = kJwLinesMax);

// Writes the file whole through the one guard (JobFile_GuardedRewrite; `rewrite` the answer of the
// file's reading, report.mayRewrite()); false, leaving the file as it was, when it cannot be
// written, may not be written over or the lines are more than `limit` (never a file cut short).
bool JwLines_WritePath(const QString& winPath, const std::vector<LineArc>& lines, MayRewrite rewrite,
                       int limit = kJwLinesMax);

// The same by file prefix and floor in the job folder; damage as for JwLines_ReadPath.
std::vector<LineArc> JwLines_Read(const QString& prefix, int floor, int limit = kJwLinesMax);
bool JwLines_Write(const QString& prefix, int floor, const std::vector<LineArc>& lines, MayRewrite rewrite,
                   int limit = kJwLinesMax);
bool JwLines_Exists(const QString& prefix, int floor);

} // namespace qrt95
