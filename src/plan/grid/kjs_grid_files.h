#pragma once
// The grid files of the grid-line window without a window: the records of the grid-line,
// dimension and grid-name files, the appenders and rewriters of the working files, and the
// save of the working files into the job files with the end extension of joined grid lines.
// Every file is written whole through the atomic rewrite (a temporary file renamed over it).
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "shared/model/grid/grid_files.h"
#include "shared/model/grid/grid_records.h"

namespace plan {

// ---- file names (built by the shared grid files) ----
inline const QString kLineA = qrt95::GridFile_Name(qrt95::GridFileKind::Lines, 'A');
inline const QString kLineB = qrt95::GridFile_Name(qrt95::GridFileKind::Lines, 'B');
inline const QString kLineC = qrt95::GridFile_Name(qrt95::GridFileKind::Lines, 'C');
inline const QString kSnpoA = qrt95::GridFile_Name(qrt95::GridFileKind::Dimensions, 'A');
inline const QString kSnpoB = qrt95::GridFile_Name(qrt95::GridFileKind::Dimensions, 'B');
inline const QString kSnpoC = qrt95::GridFile_Name(qrt95::GridFileKind::Dimensions, 'C');
inline const QString kBallA = qrt95::GridFile_Name(qrt95::GridFileKind::Balls, 'A');
inline const QString kBallB = qrt95::GridFile_Name(qrt95::GridFileKind::Balls, 'B');
inline const QString kBallC = qrt95::GridFile_Name(qrt95::GridFileKind::Balls, 'C');
inline const QString& kJobLine = qrt95::kGridLineJobFile;
inline const QString& kJobSnpo = qrt95::kGridDimJobFile;
inline const QString& kJobBall = qrt95::kGridBallJobFile;
inline const QString& kJobLineYobi = qrt95::kGridLineReserveJobFile;

// PrgWorkFolder & name, and drive in use & job folder & name.
QString kjsWorkPath(const QString& name);
QString kjsJobPath(const QString& name);

// ---- records (the shared grid records) ----
using qrt95::GridBall;
using qrt95::GridDimension;
using qrt95::GridLine;

using qrt95::GridBalls_Write;
using qrt95::GridDimensions_Write;
using qrt95::GridLines_Write;

// A grid line from its kind and five values (selection mark 0).
GridLine gridLine(int16_t kind, float x1, float y1, float r, float x2, float y2);

// ---- appenders (the working file gets one more record, rewritten whole) ----
// The values are stored as the record's Singles.
void GridLine_Append(int16_t kind, double x1, double y1, double r, double x2, double y2);
void GridDim_Append(const GridDimension& rec);
void GridBall_Append(const GridBall& rec);

// ---- rewriters of the working grid-line file ----
// Reads "LineB.d8e" and writes "LineA.d8e": every line or arc whose x1, y1, x2, y2 match the
// given ones to the whole millimetre becomes piece 1 and piece 2 (its own kind, radius and mark).
// dropDegenerate leaves out an arc piece whose sweep truncates to 0 and a line piece without
// length. Returns the pieces written (for the caller to draw).
QVector<GridLine> GridLines_Split(float xs1, float ys1, float xe1, float ye1, float xs11, float ys11,
                                     float xe11, float ye11, float xs22, float ys22, float xe22, float ye22,
                                     bool dropDegenerate);
// Reads "LineB.d8e" and writes "LineA.d8e": the line or arc matching all five values to the
// whole millimetre gets the new x1, y1, x2, y2, or is dropped when the new values are all 0.
void GridLines_Change(float mxs, float mys, float mr, float mxe, float mye, float nxs, float nys, float nxe,
                      float nye);

// ---- save ----
// A record that holds nothing: a kind outside 1 to 3, or all five values 0.
bool GridLine_IsEmpty(const GridLine& rec);
// The end extension of the save: every line or arc end that lies within 100 mm of a crossing
// with another grid element moves 1000 mm further (arcs by 1000 mm of arc). Elements are taken
// in order, each against the others as already changed.
void Grid_ExtendEnds(QVector<GridLine>& recs);
// The job files the user agreed to write over though not read whole ("LINE.d8e", "SNPO.d8e",
// "Ball.d8e").
struct GridRewrites {
    bool lines = false, dims = false, balls = false;
};
// Writes the working files into the job files: "LINE.d8e" with the end extension (and the same
// into "LINEyobi.d8e" when writeReserve and LINE.d8e was written), "SNPO.d8e" and "Ball.d8e",
// each with its reading's answer (`reads`, from the load), or, where `agreed` says so for it (the
// user agreed), written over whatever the reading answered. The names of the files left as they
// were (not read whole); vb::Error when a file cannot be written.
QStringList Grid_SaveJobFiles(bool writeReserve, const qrt95::GridJobReads& reads, GridRewrites agreed);

} // namespace plan
