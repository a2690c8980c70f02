#pragma once
// The records of the grid files (grid lines, dimensions, grid-name balls), read and
// written item by item as Input # and Write # do, and whole-file readers and writers.
// The file names are built in grid_files.h. Same pattern as jobfiles/column_files.h.
#include "platform/core/seqfile.h"
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/job_files.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace qrt95 {

// One line of the grid-line files: kind (1 point, 2 line, 3 arc), the element, selection flag.
struct GridLine {
    int16_t kind = 0;
    LineArc e;
    int16_t flag = 0;
    bool operator==(const GridLine&) const = default;
};

// One point of a dimension with its extension line and the text of the span to the next point.
struct GridDimPoint {
    float hx = 0, hy = 0;
    float hxs = 0, hys = 0, hxe = 0, hye = 0;
    QString snp;
    float mj_k = 0;
    float mjx = 0, mjy = 0;
    bool operator==(const GridDimPoint&) const = default;
};

// A dimension: its line as a head record, the point count h and the points (max(h, 0) of them).
struct GridDimension {
    GridLine head;
    int16_t h = 0;
    QVector<GridDimPoint> pts;
    bool operator==(const GridDimension&) const = default;
};

// A grid-name ball: centre, name, and the grid line it names (kind and element).
struct GridBall {
    float x = 0, y = 0;
    QString name;
    int16_t lvr = 0;
    LineArc line;
    int16_t flag = 0;
    bool operator==(const GridBall&) const = default;
};

// Readers raise vb::Error when a field cannot be read or the file ends inside the record.
void readRecord(vb::InputFile& in, GridLine& r);
void readRecord(vb::InputFile& in, GridDimension& r);
void readRecord(vb::InputFile& in, GridBall& r);
void writeRecord(vb::OutputFile& out, const GridLine& r);
void writeRecord(vb::OutputFile& out, const GridDimension& r);
void writeRecord(vb::OutputFile& out, const GridBall& r);

// The complete records of a grid file from its start up to its end or its first fault;
// a missing or unreadable file gives none.
QVector<GridLine> GridLines_Read(const QString& winPath);
QVector<GridDimension> GridDimensions_Read(const QString& winPath);
QVector<GridBall> GridBalls_Read(const QString& winPath);

// Whole-file writers, through the atomic rewrite; vb::Error when the file cannot be written.
void GridLines_Write(const QString& winPath, const QVector<GridLine>& recs);
void GridDimensions_Write(const QString& winPath, const QVector<GridDimension>& recs);
void GridBalls_Write(const QString& winPath, const QVector<GridBall>& recs);
// A job's grid file written over whole through the one guard (JobFile_GuardedRewrite; `rewrite`
// the answer of the file's reading, its error number in `error` when it could not be written).
JobFileWriteStatus GridLines_Rewrite(const QString& winPath, const QVector<GridLine>& recs, MayRewrite rewrite,
                                     int* error = nullptr);
JobFileWriteStatus GridDimensions_Rewrite(const QString& winPath, const QVector<GridDimension>& recs,
                                          MayRewrite rewrite, int* error = nullptr);
JobFileWriteStatus GridBalls_Rewrite(const QString& winPath, const QVector<GridBall>& recs, MayRewrite rewrite,
                                     int* error = nullptr);
// One record added at the end of a file, its lines before kept as they stand (a missing file is
// made); through the atomic rewrite, vb::Error when the file cannot be written.
void GridRecord_Append(const QString& winPath, const GridLine& r);
void GridRecord_Append(const QString& winPath, const GridDimension& r);
void GridRecord_Append(const QString& winPath, const GridBall& r);

// Drawing kind of a stored element: 3 whenever the radius is above 0.
int16_t GridLine_Kind(const GridLine& r);

// Whether a record can be drawn: every value finite, and no point of it on an empty slot
// (x or y exactly 0), so that a damaged record is not drawn as a line to the origin.
bool GridLine_Drawable(const GridLine& r);
bool GridDimension_Drawable(const GridDimension& d);
bool GridBall_Drawable(const GridBall& b);

// A dimension held by its callers as parallel 1-based arrays (one entry per point).
struct DimArrays {
    vb::Array1<QString>& snp;
    vb::Array1<float>& mjx;
    vb::Array1<float>& mjy;
    vb::Array1<float>& mj_k;
    vb::Array1<float>& hx;
    vb::Array1<float>& hy;
    vb::Array1<float>& hxs;
    vb::Array1<float>& hys;
    vb::Array1<float>& hxe;
    vb::Array1<float>& hye;
};

// The dimension of a head element and points 1..h of the arrays (kind from the sign of the radius).
GridDimension GridDimension_FromArrays(const LineArc& head, int16_t h, const DimArrays& a);
// Writes the points of d back into entries 1..d.pts.size() of the arrays.
void GridDimension_ToArrays(const GridDimension& d, const DimArrays& a);

} // namespace qrt95
