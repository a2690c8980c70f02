#pragma once
// The grid files of the grid-line window without a window: the records of the grid-line,
// dimension and grid-name files, the appenders and rewriters of the working files, and the
// save of the working files into the job files with the end extension of joined grid lines.
// Every file is written whole through the atomic rewrite (a temporary file renamed over it).
#include <QString>
#include <QVector>
#include <cstdint>

namespace plan {

// ---- file names ----
inline const QString kLineA = QStringLiteral("LineA.d8e");
inline const QString kLineB = QStringLiteral("LineB.d8e");
inline const QString kLineC = QStringLiteral("LineC.d8e");
inline const QString kSnpoA = QStringLiteral("SnpoA.d8e");
inline const QString kSnpoB = QStringLiteral("SnpoB.d8e");
inline const QString kSnpoC = QStringLiteral("SnpoC.d8e");
inline const QString kBallA = QStringLiteral("BallA.d8e");
inline const QString kBallB = QStringLiteral("BallB.d8e");
inline const QString kBallC = QStringLiteral("BallC.d8e");
inline const QString kJobLine = QStringLiteral("LINE.d8e");
inline const QString kJobSnpo = QStringLiteral("SNPO.d8e");
inline const QString kJobBall = QStringLiteral("Ball.d8e");
inline const QString kJobLineYobi = QStringLiteral("LINEyobi.d8e");

// PrgWorkFolder & name, and drive in use & job folder & name.
QString kjsWorkPath(const QString& name);
QString kjsJobPath(const QString& name);

// ---- records ----
// A grid line: kind 1 point, 2 straight line, 3 arc (an arc whatever the kind when r > 0).
struct GridLineRec {
    int16_t kind = 0;
    float x1 = 0, y1 = 0, r = 0, x2 = 0, y2 = 0;
    int16_t mark = 0;   // 1 while selected
    bool operator==(const GridLineRec&) const = default;
};

struct GridDimGroup {
    float hx = 0, hy = 0;                  // dimension point
    float hxs = 0, hys = 0, hxe = 0, hye = 0;   // its extension line
    QString snp;                           // text of the span to the next point
    float mjK = 0;                         // text angle
    float mjx = 0, mjy = 0;                // text point
};

struct GridDimRec {
    GridLineRec head;
    QVector<GridDimGroup> groups;
};

struct GridBallRec {
    float x = 0, y = 0;
    QString name;
    int16_t kind = 0;
    float x1 = 0, y1 = 0, r = 0, x2 = 0, y2 = 0;
    int16_t mark = 0;
};

// Readers: every whole record up to the end of the file or up to the first record that cannot
// be read (a damaged file gives what stands before the damage). A missing file reads as empty.
QVector<GridLineRec> GridLines_Read(const QString& winPath);
QVector<GridDimRec> GridDims_Read(const QString& winPath);
QVector<GridBallRec> GridBalls_Read(const QString& winPath);

// Writers: the whole file, through the atomic rewrite.
void GridLines_Write(const QString& winPath, const QVector<GridLineRec>& recs);
void GridDims_Write(const QString& winPath, const QVector<GridDimRec>& recs);
void GridBalls_Write(const QString& winPath, const QVector<GridBallRec>& recs);

// ---- appenders (the working file gets one more record, rewritten whole) ----
// Values given as double are written with up to 15 digits, as the constructions compute them.
void GridLine_Append(int16_t kind, double x1, double y1, double r, double x2, double y2);
void GridDim_Append(const GridDimRec& rec);
void GridBall_Append(const GridBallRec& rec);

// ---- rewriters of the working grid-line file ----
// Reads "LineB.d8e" and writes "LineA.d8e": every line or arc whose x1, y1, x2, y2 match the
// given ones to the whole millimetre becomes piece 1 and piece 2 (its own kind, radius and mark).
// dropDegenerate leaves out an arc piece whose sweep truncates to 0 and a line piece without
// length. Returns the pieces written (for the caller to draw).
QVector<GridLineRec> GridLines_Split(float xs1, float ys1, float xe1, float ye1, float xs11, float ys11,
                                     float xe11, float ye11, float xs22, float ys22, float xe22, float ye22,
                                     bool dropDegenerate);
// Reads "LineB.d8e" and writes "LineA.d8e": the line or arc matching all five values to the
// whole millimetre gets the new x1, y1, x2, y2, or is dropped when the new values are all 0.
void GridLines_Change(float mxs, float mys, float mr, float mxe, float mye, float nxs, float nys, float nxe,
                      float nye);

// ---- save ----
// A record that holds nothing: a kind outside 1 to 3, or all five values 0.
bool GridLine_IsEmpty(const GridLineRec& rec);
// The end extension of the save: every line or arc end that lies within 100 mm of a crossing
// with another grid element moves 1000 mm further (arcs by 1000 mm of arc). Elements are taken
// in order, each against the others as already changed.
void Grid_ExtendEnds(QVector<GridLineRec>& recs);
// Writes the working files into the job files: "LINE.d8e" with the end extension (and the same
// into "LINEyobi.d8e" when writeReserve), "SNPO.d8e" and "Ball.d8e".
void Grid_SaveJobFiles(bool writeReserve);

} // namespace plan
