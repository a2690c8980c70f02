/*
 * Reads, writes and checks the records of the grid files. The whole-file functions are thin loops
 * over the overloaded readRecord and writeRecord, which must pass the same items in the same
 * order, since nothing in the file marks where a record begins. Reading swallows a fault and keeps
 * what came before it, while plain writing and appending let vb::Error out and rewriting reports a
 * status. The drawable tests screen records for the callers, and the two array functions carry a
 * dimension to and from parallel 1-based arrays.
 */
#include "shared/model/grid/grid_records.h"

#include <QStringList>

#include <cmath>
#include <initializer_list>

namespace qrt95 {

namespace {

// Needed beside the zero test: a NaN compares unequal to 0, so onEmptySlot alone would let it pass
// as a real point.
bool finiteAll(std::initializer_list<float> v)
{
    for (float f : v)
        if (!std::isfinite(f))
            return false;
    return true;
}

// One zero coordinate is enough, so (0, 500) counts as empty just as (0, 0) does.
bool onEmptySlot(float x, float y) { return x == 0 || y == 0; }

void readElement(vb::InputFile& in, LineArc& e) { in.read(e.x1, e.y1, e.R, e.x2, e.y2); }

// Reads records until the end of the file or the first fault; a record cut short is dropped.
template <class Rec>
QVector<Rec> readAll(const QString& winPath)
{
    QVector<Rec> out;
    try {
        vb::InputFile in(winPath, vb::InputFile::MissingIsEmpty);
        while (!in.eof()) {
            // A fresh record each round, stored only after readRecord has returned; a throw
            // halfway therefore leaves just whole records in out.
            Rec r;
            readRecord(in, r);
            out.push_back(std::move(r));
        }
    } catch (const vb::Error&) {
    }
    return out;
}

} // namespace

void readRecord(vb::InputFile& in, GridLine& r)
{
    in.input(r.kind);
    readElement(in, r.e);
    in.input(r.flag);
}

// The head is a full grid-line record with its own flag, then come h and ten values per point.
// With h = 3 that makes 7 + 1 + 30 = 38 values.
void readRecord(vb::InputFile& in, GridDimension& r)
{
    readRecord(in, r.head);
    in.input(r.h);
    // Without this a record object used for a second read would keep its earlier points in front
    // of the new ones.
    r.pts.clear();
    // A count of 0 or below reads no points, yet h keeps the value found in the file.
    for (int k = 1; k <= r.h; ++k) {
        GridDimPoint p;
        in.read(p.hx, p.hy);
        in.read(p.hxs, p.hys, p.hxe, p.hye);
        in.input(p.snp);
        in.input(p.mj_k);
        in.read(p.mjx, p.mjy);
        r.pts.push_back(std::move(p));
    }
}

void readRecord(vb::InputFile& in, GridBall& r)
{
    in.read(r.x, r.y, r.name, r.lvr);
    readElement(in, r.line);
    in.input(r.flag);
}

void writeRecord(vb::OutputFile& out, const GridLine& r)
{
    out.write({r.kind, r.e.x1, r.e.y1, r.e.R, r.e.x2, r.e.y2, r.flag});
}

void writeRecord(vb::OutputFile& out, const GridDimension& r)
{
    writeRecord(out, r.head);
    out.write({r.h});
    // The loop follows pts, not h, so the two must agree. With h = 3 and two points stored, a
    // later read would take the start of the next record as the third point.
    for (const GridDimPoint& p : r.pts) {
        out.write({p.hx, p.hy});
        out.write({p.hxs, p.hys, p.hxe, p.hye});
        out.write({p.snp});
        out.write({p.mj_k});
        out.write({p.mjx, p.mjy});
    }
}

void writeRecord(vb::OutputFile& out, const GridBall& r)
{
    out.write({r.x, r.y, r.name, r.lvr, r.line.x1, r.line.y1, r.line.R, r.line.x2, r.line.y2, r.flag});
}

namespace {

template <class Rec>
void writeAll(const QString& winPath, const QVector<Rec>& recs)
{
    vb::OutputFile out(winPath);
    for (const Rec& r : recs)
        writeRecord(out, r);
    out.close();
}

template <class Rec>
JobFileWriteStatus rewriteAll(const QString& winPath, const QVector<Rec>& recs, MayRewrite rewrite, int* error)
{
    // The callback borrows recs by reference, so it is valid only while this call runs. The
    // guard's status goes back to the caller unchanged.
    return JobFile_GuardedRewrite(
        winPath, rewrite, false, {},
        [&](vb::OutputFile& out) {
            for (const Rec& r : recs)
                writeRecord(out, r);
        },
        error);
}

// The old content is carried over as raw text lines and never parsed, so a damaged record earlier
// in the file neither stops the append nor gets altered.
template <class Rec> void append(const QString& winPath, const Rec& r)
{
    // The inner block ends the life of the input file before the same path is opened for writing.
    QStringList old;
    {
        vb::InputFile in(winPath, vb::InputFile::MissingIsEmpty);
        while (!in.eof())
            old << in.lineInput();
    }
    vb::OutputFile out(winPath);
    for (const QString& l : old)
        out.print(l);
    writeRecord(out, r);
    out.close();
}

} // namespace

void GridRecord_Append(const QString& winPath, const GridLine& r) { append(winPath, r); }
void GridRecord_Append(const QString& winPath, const GridDimension& r) { append(winPath, r); }
void GridRecord_Append(const QString& winPath, const GridBall& r) { append(winPath, r); }

void GridLines_Write(const QString& winPath, const QVector<GridLine>& recs) { writeAll(winPath, recs); }
void GridDimensions_Write(const QString& winPath, const QVector<GridDimension>& recs) { writeAll(winPath, recs); }
void GridBalls_Write(const QString& winPath, const QVector<GridBall>& recs) { writeAll(winPath, recs); }

JobFileWriteStatus GridLines_Rewrite(const QString& winPath, const QVector<GridLine>& recs, MayRewrite rewrite,
                                     int* error)
{
    return rewriteAll(winPath, recs, rewrite, error);
}
JobFileWriteStatus GridDimensions_Rewrite(const QString& winPath, const QVector<GridDimension>& recs,
                                          MayRewrite rewrite, int* error)
{
    return rewriteAll(winPath, recs, rewrite, error);
}
JobFileWriteStatus GridBalls_Rewrite(const QString& winPath, const QVector<GridBall>& recs, MayRewrite rewrite,
                                     int* error)
{
    return rewriteAll(winPath, recs, rewrite, error);
}

QVector<GridLine> GridLines_Read(const QString& winPath) { return readAll<GridLine>(winPath); }
QVector<GridDimension> GridDimensions_Read(const QString& winPath) { return readAll<GridDimension>(winPath); }
QVector<GridBall> GridBalls_Read(const QString& winPath) { return readAll<GridBall>(winPath); }

// A positive radius outranks the stored kind: kind 2 with R = 500 is handled as 3. With R at 0 or
// below the stored kind stands.
int16_t GridLine_Kind(const GridLine& r) { return r.e.R > 0 ? int16_t(3) : r.kind; }

bool GridLine_Drawable(const GridLine& r)
{
    const LineArc& e = r.e;
    if (!finiteAll({e.x1, e.y1, e.R, e.x2, e.y2}) || onEmptySlot(e.x1, e.y1))
        return false;
    switch (GridLine_Kind(r)) {
    case 1:
    case 3:
        return true;
    // Only a line has a second point here. For an arc x2 and y2 are the start angle and sweep,
    // where 0 is an ordinary value, so testing them would lose arcs that start at 0 degrees.
    case 2:
        return !onEmptySlot(e.x2, e.y2);
    default:
        return false;
    }
}

bool GridDimension_Drawable(const GridDimension& d)
{
    const LineArc& e = d.head.e;
    if (!finiteAll({e.x1, e.y1, e.R, e.x2, e.y2}) || onEmptySlot(e.x1, e.y1))
        return false;
    // The same distinction for the head: its second point is tested only when the radius is 0.
    if (e.R == 0 && onEmptySlot(e.x2, e.y2))
        return false;
    for (int k = 0; k < d.pts.size(); ++k) {
        const GridDimPoint& p = d.pts[k];
        if (!finiteAll({p.hx, p.hy, p.hxs, p.hys, p.hxe, p.hye, p.mj_k, p.mjx, p.mjy}))
            return false;
        if (onEmptySlot(p.hx, p.hy) || onEmptySlot(p.hxs, p.hys) || onEmptySlot(p.hxe, p.hye))
            return false;
        // The text position belongs to the span towards the next point, so the last point is
        // exempt. Of three points, the first two are tested. Its values must still be finite, as
        // checked above.
        if (k + 1 < d.pts.size() && onEmptySlot(p.mjx, p.mjy))
            return false;
    }
    return true;
}

GridDimension GridDimension_FromArrays(const LineArc& head, int16_t h, const DimArrays& a)
{
    GridDimension d;
    // The sign of the radius plus 2: R = 500 gives 3, R = 0 gives 2, and a negative R gives 1.
    d.head.kind = int16_t((head.R > 0 ? 1 : (head.R < 0 ? -1 : 0)) + 2);
    d.head.e = head;
    d.h = h;
    // The arrays must hold entries 1 to h. An h of 0 or less yields a dimension without points,
    // and the head's flag stays 0.
    for (int k = 1; k <= h; ++k)
        d.pts.push_back({a.hx(k), a.hy(k), a.hxs(k), a.hys(k), a.hxe(k), a.hye(k), a.snp(k), a.mj_k(k), a.mjx(k),
                         a.mjy(k)});
    return d;
}

// The arrays must already reach d.pts.size(). Entries beyond it keep their old values, and neither
// the head nor h is handed back, so the caller has to take those from d itself.
void GridDimension_ToArrays(const GridDimension& d, const DimArrays& a)
{
    for (int k = 1; k <= d.pts.size(); ++k) {
        const GridDimPoint& p = d.pts[k - 1];
        a.hx(k) = p.hx;
        a.hy(k) = p.hy;
        a.hxs(k) = p.hxs;
        a.hys(k) = p.hys;
        a.hxe(k) = p.hxe;
        a.hye(k) = p.hye;
        a.snp(k) = p.snp;
        a.mj_k(k) = p.mj_k;
        a.mjx(k) = p.mjx;
        a.mjy(k) = p.mjy;
    }
}

// Only the centre is looked at; the element of the named line has no say in whether the ball is
// drawn.
bool GridBall_Drawable(const GridBall& b) { return std::isfinite(b.x) && std::isfinite(b.y); }

} // namespace qrt95
