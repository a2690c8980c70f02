/*
 * Turns the grid files into vectors of records and back, and carries out the edits that work on
 * whole files. Each record type has one reading and one writing routine, and their field order
 * must stay the same, since the text holds nothing but the values in sequence. The appenders add
 * to the A files; the split and the change take LineB as their source and write the result as
 * LineA, so LineB must hold the state to be edited before they are called. The save reads the A
 * files, corrects and extends the lines in memory and writes the job files. No records are kept
 * between calls: the files themselves are the shared state.
 */
#include "plan/kjs/kjs_grid_files.h"

#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"

#include <array>
#include <cmath>
#include <functional>

namespace plan {

// The parts are joined without adding a separator, so the folder must already end with one;
// otherwise its last part and the file name run together.
QString kjsWorkPath(const QString& name) { return qrt95::runState().PrgWorkFolder + name; }

QString kjsJobPath(const QString& name)
{
    const qrt95::JobContext& c = qrt95::jobContext();
    return c.DriveInUse + c.KojiFolder + name;
}

namespace {

// Reads records until the end or the first one that cannot be read whole.
template <class Rec>
QVector<Rec> readAll(const QString& winPath, const std::function<Rec(vb::InputFile&)>& one)
{
    QVector<Rec> out;
    // Opening and reading share the try block. A record reaches the result after one() has
    // returned, so a half-read one is never added.
    try {
        vb::InputFile in(winPath, vb::InputFile::MissingIsEmpty);
        while (!in.eof())
            out.push_back(one(in));
    } catch (const vb::Error&) {
        // A damaged record ends the reading; the whole records before it stay.
    }
    return out;
}

GridLineRec readLine(vb::InputFile& in)
{
    GridLineRec r;
    in.read(r.kind, r.x1, r.y1, r.r, r.x2, r.y2, r.mark);
    return r;
}

void writeLine(vb::OutputFile& out, const GridLineRec& r)
{
    out.write({r.kind, r.x1, r.y1, r.r, r.x2, r.y2, r.mark});
}

void writeDim(vb::OutputFile& out, const GridDimRec& d)
{
    writeLine(out, d.head);
    // The count stands before the groups because GridDims_Read needs it to know how many to take
    // before the next head begins.
    out.write({int16_t(d.groups.size())});
    for (const GridDimGroup& g : d.groups) {
        out.write({g.hx, g.hy});
        out.write({g.hxs, g.hys, g.hxe, g.hye});
        out.write({g.snp});
        out.write({g.mjK});
        out.write({g.mjx, g.mjy});
    }
}

void writeBall(vb::OutputFile& out, const GridBallRec& b)
{
    out.write({b.x, b.y, b.name, b.kind, b.x1, b.y1, b.r, b.x2, b.y2, b.mark});
}

// The lines of a text file as they stand (a missing file has none).
QStringList rawLines(const QString& winPath)
{
    QStringList lines;
    vb::InputFile in(winPath, vb::InputFile::MissingIsEmpty);
    while (!in.eof())
        lines << in.lineInput();
    return lines;
}

// The file's lines and then more, through the atomic rewrite.
void appendLines(const QString& winPath, const std::function<void(vb::OutputFile&)>& more)
{
    // The old lines are read before the same path is opened for writing. They are carried over as
    // text, not as records, so appending neither rounds their numbers nor loses anything behind a
    // damaged record.
    const QStringList old = rawLines(winPath);
    vb::OutputFile out(winPath);
    for (const QString& l : old)
        out.print(l);
    more(out);
    out.close();
}

// Tests whether the difference is under 1, not whether the truncated values agree: 999.6 and
// 1000.4 match, 1000 and 1001 do not. For an arc, x2 and y2 are the start angle and the sweep, so
// there the tolerance is one degree.
bool wholeMmEqual(double a, double b) { return std::trunc(double(a) - double(b)) == 0; }

} // namespace

QVector<GridLineRec> GridLines_Read(const QString& winPath)
{
    return readAll<GridLineRec>(winPath, readLine);
}

QVector<GridDimRec> GridDims_Read(const QString& winPath)
{
    return readAll<GridDimRec>(winPath, [](vb::InputFile& in) {
        GridDimRec d;
        d.head = readLine(in);
        int16_t n = 0;
        in.read(n);
        // A negative count is treated as damage: the throw ends readAll, and the dimensions before
        // this one stay.
        if (n < 0)
            throw vb::Error(13);
        for (int k = 0; k < n; ++k) {
            GridDimGroup g;
            in.read(g.hx, g.hy, g.hxs, g.hys, g.hxe, g.hye, g.snp, g.mjK, g.mjx, g.mjy);
            d.groups.push_back(g);
        }
        return d;
    });
}

QVector<GridBallRec> GridBalls_Read(const QString& winPath)
{
    return readAll<GridBallRec>(winPath, [](vb::InputFile& in) {
        GridBallRec b;
        in.read(b.x, b.y, b.name, b.kind, b.x1, b.y1, b.r, b.x2, b.y2, b.mark);
        return b;
    });
}

void GridLines_Write(const QString& winPath, const QVector<GridLineRec>& recs)
{
    vb::OutputFile out(winPath);
    for (const GridLineRec& r : recs)
        writeLine(out, r);
    out.close();
}

void GridDims_Write(const QString& winPath, const QVector<GridDimRec>& recs)
{
    vb::OutputFile out(winPath);
    for (const GridDimRec& d : recs)
        writeDim(out, d);
    out.close();
}

void GridBalls_Write(const QString& winPath, const QVector<GridBallRec>& recs)
{
    vb::OutputFile out(winPath);
    for (const GridBallRec& b : recs)
        writeBall(out, b);
    out.close();
}

void GridLine_Append(int16_t kind, double x1, double y1, double r, double x2, double y2)
{
    appendLines(kjsWorkPath(kLineA), [&](vb::OutputFile& out) {
        // The doubles go straight to the file. Passing them through a GridLineRec would cut them
        // to float, about seven digits.
        out.write({kind, x1, y1, r, x2, y2, int16_t(0)});
    });
}

void GridDim_Append(const GridDimRec& rec)
{
    GridDimRec d = rec;
    // The mark is cleared on a copy, so the new record starts unselected and the caller's record
    // is untouched.
    d.head.mark = 0;
    appendLines(kjsWorkPath(kSnpoA), [&](vb::OutputFile& out) { writeDim(out, d); });
}

void GridBall_Append(const GridBallRec& rec)
{
    GridBallRec b = rec;
    b.mark = 0;
    appendLines(kjsWorkPath(kBallA), [&](vb::OutputFile& out) { writeBall(out, b); });
}

QVector<GridLineRec> GridLines_Split(float xs1, float ys1, float xe1, float ye1, float xs11, float ys11,
                                     float xe11, float ye11, float xs22, float ys22, float xe22, float ye22,
                                     bool dropDegenerate)
{
    QVector<GridLineRec> pieces;
    QVector<GridLineRec> out;
    for (const GridLineRec& r : GridLines_Read(kjsWorkPath(kLineB))) {
        // Points never match, and the radius is not compared. The search does not stop at a hit,
        // so duplicates of the line are split as well.
        const bool match = r.kind > 1 && wholeMmEqual(r.x1, xs1) && wholeMmEqual(r.y1, ys1) &&
                           wholeMmEqual(r.x2, xe1) && wholeMmEqual(r.y2, ye1);
        if (!match) {
            out.push_back(r);
            continue;
        }
        // The pieces take the place of the split record, so the order of the file is kept. When
        // both are dropped as degenerate, the record disappears altogether.
        for (const auto& v : {std::array<float, 4>{xs11, ys11, xe11, ye11}, std::array<float, 4>{xs22, ys22, xe22, ye22}}) {
            GridLineRec p = r;
            p.x1 = v[0];
            p.y1 = v[1];
            p.x2 = v[2];
            p.y2 = v[3];
            if (dropDegenerate) {
                const bool arc = p.r > 0;
                // A sweep of 0.9 or -0.9 degrees truncates to 0 and is dropped; 1.0 stays.
                if (arc && std::trunc(double(p.y2)) == 0)
                    continue;
                if (!arc && wholeMmEqual(p.x2, p.x1) && wholeMmEqual(p.y2, p.y1))
                    continue;
            }
            pieces.push_back(p);
            out.push_back(p);
        }
    }
    GridLines_Write(kjsWorkPath(kLineA), out);
    return pieces;
}

void GridLines_Change(float mxs, float mys, float mr, float mxe, float mye, float nxs, float nys, float nxe,
                      float nye)
{
    QVector<GridLineRec> out;
    for (GridLineRec r : GridLines_Read(kjsWorkPath(kLineB))) {
        const bool match = r.kind > 1 && r.x1 != 0 && r.y1 != 0 && wholeMmEqual(r.x1, mxs) &&
                           wholeMmEqual(r.y1, mys) && wholeMmEqual(r.r, mr) && wholeMmEqual(r.x2, mxe) &&
                           wholeMmEqual(r.y2, mye);
        if (match) {
            // The zeros are compared exactly, since four zeros are the caller's sign for deletion;
            // a single value other than 0 makes it a change. Kind, radius and mark stay as they
            // were.
            if (nxs == 0 && nys == 0 && nxe == 0 && nye == 0)
                continue;
            r.x1 = nxs;
            r.y1 = nys;
            r.x2 = nxe;
            r.y2 = nye;
        }
        out.push_back(r);
    }
    GridLines_Write(kjsWorkPath(kLineA), out);
}

// ------------------------------------------------------------------ save

bool GridLine_IsEmpty(const GridLineRec& r)
{
    if (r.kind < 1 || r.kind > 3)
        return true;
    return r.x1 == 0 && r.y1 == 0 && r.r == 0 && r.x2 == 0 && r.y2 == 0;
}

namespace {

struct Pt {
    float x = 0, y = 0;
};

// Moves one end of E by 1000 mm (an arc by 1000 mm of arc) when a crossing lies within 100 mm.
void extendEnd(GridLineRec& e, const QVector<Pt>& crossings, Pt end, Pt mid, bool startEnd)
{
    bool near = false;
    for (const Pt& p : crossings) {
        float d = 0;
        qrt95::Dist(end.x, end.y, p.x, p.y, d);
        // The distance is truncated first, so 99.9 mm counts as near and 100.0 mm does not.
        if (std::trunc(double(d)) < 100) {
            near = true;
            break;
        }
    }
    if (!near)
        return;
    if (e.r == 0) {
        float vx = 0, vy = 0;
        qrt95::Unit_Vector(mid.x, mid.y, end.x, end.y, 1000, vx, vy);
        if (startEnd) {
            e.x1 += vx;
            e.y1 += vy;
        } else {
            e.x2 += vx;
            e.y2 += vy;
        }
        return;
    }
    // J is the angle in degrees that 1000 mm of arc covers. For a radius of 5000 it is 1000 /
    // 31415.9 * 360, about 11.46.
    const double J = 1000.0 / (2 * double(e.r) * 3.1415927) * 360;
    // Room for both ends is demanded at each call, so that the arc cannot overlap itself. With J
    // 11.46 a sweep of 340 gives 362.9 and stays unchanged. The call for the second end sees the
    // sweep already grown by the first.
    if (std::fabs(double(e.y2)) + 2 * J > 360)
        return;
    // The start moves back against the direction of the sweep, and the sweep then grows by the
    // same angle, which holds the far end still. Start 5 and sweep 90 with J 11.46 become 353.54
    // and 101.46; the end remains at 95.
    if (startEnd) {
        double s = e.y2 > 0 ? double(e.x2) - J : double(e.x2) + J;
        if (s < 0)
            s += 360;
        else if (s >= 360)
            s -= 360;
        e.x2 = float(s);
    }
    e.y2 = float(e.y2 >= 0 ? double(e.y2) + J : double(e.y2) - J);
}

} // namespace

void Grid_ExtendEnds(QVector<GridLineRec>& recs)
{
    for (int i = 0; i < recs.size(); ++i) {
        GridLineRec& e = recs[i];
        if (e.kind <= 1)
            continue;
        QVector<Pt> crossings;
        for (int j = 0; j < recs.size(); ++j) {
            const GridLineRec& o = recs[j];
            if (j == i || o.kind <= 1)
                continue;
            int16_t n = 0;
            double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
            qrt95::Element_Intersect_D(1, n, X1, Y1, X2, Y2, e.x1, e.y1, e.r, e.x2, e.y2, o.x1, o.y1, o.r, o.x2,
                                       o.y2);
            if (n >= 1)
                crossings.push_back({float(X1), float(Y1)});
            if (n >= 2)
                crossings.push_back({float(X2), float(Y2)});
        }
        if (crossings.isEmpty())
            continue;
        // Both ends and the midpoint are taken before anything moves, so extending the start does
        // not shift the point or the direction used for the other end.
        Pt s, en, m;
        qrt95::ArcEnds_FromCentre(e.x1, e.y1, e.r, e.x2, e.y2, s.x, s.y, en.x, en.y);
        qrt95::Element_MidPoint(e.x1, e.y1, e.r, e.x2, e.y2, m.x, m.y);
        extendEnd(e, crossings, s, m, true);
        extendEnd(e, crossings, en, m, false);
    }
}

void Grid_SaveJobFiles(bool writeReserve)
{
    QVector<GridLineRec> kept;
    for (GridLineRec r : GridLines_Read(kjsWorkPath(kLineA))) {
        // The kind is corrected before the empty test: a record of kind 0 with radius 500 becomes
        // an arc and is kept, where the reverse order would drop it.
        if (r.r > 0)
            r.kind = 3;
        if (!GridLine_IsEmpty(r))
            kept.push_back(r);
    }
    // Empty records are gone by now, so they cannot produce crossings. The extension changes kept
    // alone; LineA keeps the lines as drawn.
    Grid_ExtendEnds(kept);
    GridLines_Write(kjsJobPath(kJobLine), kept);
    if (writeReserve)
        GridLines_Write(kjsJobPath(kJobLineYobi), kept);
    // Dimensions and names pass through the record readers rather than being copied as files, so
    // what reaches the job file is the run of whole records.
    GridDims_Write(kjsJobPath(kJobSnpo), GridDims_Read(kjsWorkPath(kSnpoA)));
    GridBalls_Write(kjsJobPath(kJobBall), GridBalls_Read(kjsWorkPath(kBallA)));
}

} // namespace plan
