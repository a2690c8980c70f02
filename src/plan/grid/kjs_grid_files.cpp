/*
 * Rewrites the working grid files and saves them into the job files. The appenders add a record to
 * the A files, while GridLines_Split and GridLines_Change read line file B and write their result
 * to line file A, so B must hold the state to edit before either is called. The save goes the
 * other way: it reads the A files, drops empty lines, lengthens line ends near crossings and
 * writes lines, dimensions and balls in that order. Folders come from the global run state and job
 * context at each call.
 */
#include "plan/grid/kjs_grid_files.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"

#include <array>
#include <cmath>
#include <functional>

namespace plan {

QString kjsWorkPath(const QString& name) { return qrt95::runState().PrgWorkFolder + name; }

// The parts are joined as they stand, with no separator put in, so DriveInUse and KojiFolder must
// bring their own.
QString kjsJobPath(const QString& name)
{
    const qrt95::JobContext& c = qrt95::jobContext();
    return c.DriveInUse + c.KojiFolder + name;
}

namespace {

bool wholeMmEqual(double a, double b) { return std::trunc(double(a) - double(b)) == 0; }

} // namespace

GridLine gridLine(int16_t kind, float x1, float y1, float r, float x2, float y2)
{
    GridLine g;
    g.kind = kind;
    g.e = qrt95::LineArc{x1, y1, r, x2, y2};
    return g;
}

void GridLine_Append(int16_t kind, double x1, double y1, double r, double x2, double y2)
{
    qrt95::GridRecord_Append(kjsWorkPath(kLineA), gridLine(kind, float(x1), float(y1), float(r), float(x2), float(y2)));
}

void GridDim_Append(const GridDimension& rec)
{
    GridDimension d = rec;
    // The copy is stored unselected whatever mark the caller's record carries, and the caller's
    // record stays as it is.
    d.head.flag = 0;
    // The point count is derived here from pts, so a stale h in the caller's record cannot reach
    // the file.
    d.h = int16_t(d.pts.size());
    qrt95::GridRecord_Append(kjsWorkPath(kSnpoA), d);
}

void GridBall_Append(const GridBall& rec)
{
    GridBall b = rec;
    b.flag = 0;
    qrt95::GridRecord_Append(kjsWorkPath(kBallA), b);
}

QVector<GridLine> GridLines_Split(float xs1, float ys1, float xe1, float ye1, float xs11, float ys11,
                                     float xe11, float ye11, float xs22, float ys22, float xe22, float ye22,
                                     bool dropDegenerate)
{
    QVector<GridLine> pieces;
    QVector<GridLine> out;
    for (const GridLine& r : qrt95::GridLines_Read(kjsWorkPath(kLineB))) {
        // The radius takes no part in the match, and records of kind 1 or below pass through
        // untouched. Several records may match; each is split.
        const bool match = r.kind > 1 && wholeMmEqual(r.e.x1, xs1) && wholeMmEqual(r.e.y1, ys1) &&
                           wholeMmEqual(r.e.x2, xe1) && wholeMmEqual(r.e.y2, ye1);
        if (!match) {
            out.push_back(r);
            continue;
        }
        // Both pieces start as copies of the record, so kind, radius and mark carry over, and they
        // take its place in the file order.
        for (const auto& v : {std::array<float, 4>{xs11, ys11, xe11, ye11}, std::array<float, 4>{xs22, ys22, xe22, ye22}}) {
            GridLine p = r;
            p.e.x1 = v[0];
            p.e.y1 = v[1];
            p.e.x2 = v[2];
            p.e.y2 = v[3];
            if (dropDegenerate) {
                // For an arc x1, y1 is the centre, x2 the start angle and y2 the sweep in degrees.
                // A sweep of 0.9 or -0.9 truncates to 0 and is left out, 1.0 stays. If both pieces
                // are left out, the original disappears.
                const bool arc = p.e.R > 0;
                if (arc && std::trunc(double(p.e.y2)) == 0)
                    continue;
                if (!arc && wholeMmEqual(p.e.x2, p.e.x1) && wholeMmEqual(p.e.y2, p.e.y1))
                    continue;
            }
            pieces.push_back(p);
            out.push_back(p);
        }
    }
    // Written even when nothing matched; file A then holds the records of file B unchanged.
    GridLines_Write(kjsWorkPath(kLineA), out);
    return pieces;
}

void GridLines_Change(float mxs, float mys, float mr, float mxe, float mye, float nxs, float nys, float nxe,
                      float nye)
{
    QVector<GridLine> out;
    for (GridLine r : qrt95::GridLines_Read(kjsWorkPath(kLineB))) {
        const qrt95::LineArc& e = r.e;
        // For arcs x2 and y2 are angles, so the same test there allows a difference of less than
        // one degree.
        const bool match = r.kind > 1 && !GridLine_IsEmpty(r) && wholeMmEqual(e.x1, mxs) &&
                           wholeMmEqual(e.y1, mys) && wholeMmEqual(e.R, mr) && wholeMmEqual(e.x2, mxe) &&
                           wholeMmEqual(e.y2, mye);
        if (match) {
            // Four zeros are the delete request, tested exactly. Otherwise kind, radius and mark
            // stay and the four values are replaced.
            if (nxs == 0 && nys == 0 && nxe == 0 && nye == 0)
                continue;
            r.e.x1 = nxs;
            r.e.y1 = nys;
            r.e.x2 = nxe;
            r.e.y2 = nye;
        }
        out.push_back(r);
    }
    GridLines_Write(kjsWorkPath(kLineA), out);
}

// ------------------------------------------------------------------ save

bool GridLine_IsEmpty(const GridLine& r)
{
    // The kind is judged first: a record with coordinates but a kind of 0 or 4 still counts as
    // empty. The selection mark is not looked at.
    if (r.kind < 1 || r.kind > 3)
        return true;
    const qrt95::LineArc& e = r.e;
    return e.x1 == 0 && e.y1 == 0 && e.R == 0 && e.x2 == 0 && e.y2 == 0;
}

namespace {

// Moves one end of E by 1000 mm (an arc by 1000 mm of arc) when a crossing lies within 100 mm.
void extendEnd(qrt95::LineArc& e, const QVector<qrt95::PlanPoint>& crossings, qrt95::PlanPoint end, qrt95::PlanPoint mid, bool startEnd)
{
    bool near = false;
    for (const qrt95::PlanPoint& p : crossings) {
        float d = qrt95::Dist(end, p);
        // The distance is truncated, so 99.9 mm counts as near and 100 mm does not.
        if (std::trunc(double(d)) < 100) {
            near = true;
            break;
        }
    }
    if (!near)
        return;
    if (e.R == 0) {
        float vx = 0, vy = 0;
        // The direction runs from the midpoint to this end, so it points outwards whichever way
        // the line was drawn.
        const auto v2 = qrt95::Unit_Vector(mid, end, 1000);
        vx = v2.x;
        vy = v2.y;
        if (startEnd) {
            e.x1 += vx;
            e.y1 += vy;
        } else {
            e.x2 += vx;
            e.y2 += vy;
        }
        return;
    }
    // 1000 mm of arc as an angle: with R = 5000 the circumference is about 31416 mm and J about
    // 11.46 degrees.
    const double J = 1000.0 / (2 * double(e.R) * 3.1415927) * 360;
    // Room for an extension at both ends is demanded even when one end moves, so the arc cannot
    // close on itself. With J = 11.46, a sweep of 340 gives 362.9 and the arc stays as it is.
    if (std::fabs(double(e.y2)) + 2 * J > 360)
        return;
    if (startEnd) {
        // The start moves against the sweep and is brought back into 0 to 360. A start of 5 with a
        // sweep of 90 and J = 11.46 becomes 353.54; the sweep then grows to 101.46, which leaves
        // the far end at 95.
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

void Grid_ExtendEnds(QVector<GridLine>& recs)
{
    for (int i = 0; i < recs.size(); ++i) {
        // Records of kind 1 or below are neither lengthened nor, in the inner loop, counted as
        // crossing partners.
        if (recs[i].kind <= 1)
            continue;
        qrt95::LineArc& e = recs[i].e;
        QVector<qrt95::PlanPoint> crossings;
        for (int j = 0; j < recs.size(); ++j) {
            const qrt95::LineArc& o = recs[j].e;
            if (j == i || recs[j].kind <= 1)
                continue;
            int16_t n = 0;
            double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
            const auto crossings2 = qrt95::Element_Intersect_D(1, e, o);
            n = crossings2.count;
            X1 = crossings2.first.x;
            Y1 = crossings2.first.y;
            X2 = crossings2.second.x;
            Y2 = crossings2.second.y;
            if (n >= 1)
                crossings.push_back({float(X1), float(Y1)});
            if (n >= 2)
                crossings.push_back({float(X2), float(Y2)});
        }
        if (crossings.isEmpty())
            continue;
        qrt95::PlanPoint s, en, m;
        // Ends and midpoint are taken before either extension, because e refers into recs and the
        // first extendEnd may change it. Both ends are thus judged on the shape the crossings were
        // computed for.
        const qrt95::PlanEnds ends = qrt95::ArcEnds_FromCentre(e);
        s = ends.start;
        en = ends.end;
        m = qrt95::Element_MidPoint(e);
        extendEnd(e, crossings, s, m, true);
        extendEnd(e, crossings, en, m, false);
    }
}

namespace {

// One job file's write: its name among those left when its reading may not write it over; a file
// that cannot be written raises its error.
bool jobFileWritten(qrt95::JobFileWriteStatus status, int error, const QString& name, QStringList& left)
{
    // A file not read whole is noted and the save goes on to the next one. A failure throws
    // instead, so later files are not attempted, while those already written stay written.
    if (status == qrt95::JobFileWriteStatus::Written)
        return true;
    if (status == qrt95::JobFileWriteStatus::NotReadWhole) {
        left << name;
        return false;
    }
    throw vb::Error(error != 0 ? error : vb::ErrDeviceIO);
}

} // namespace

QStringList Grid_SaveJobFiles(bool writeReserve, const qrt95::GridJobReads& reads, GridRewrites agreed)
{
    // The user's agreement wins; without it the answer of the reading decides.
    auto answer = [](const qrt95::ReadReport& r, bool yes) { return yes ? qrt95::MayRewrite::Yes : r.mayRewrite(); };
    QVector<GridLine> kept;
    for (GridLine r : qrt95::GridLines_Read(kjsWorkPath(kLineA))) {
        // The kind is worked out anew before the emptiness test, since that test depends on it.
        r.kind = qrt95::GridLine_Kind(r);
        if (!GridLine_IsEmpty(r))
            kept.push_back(r);
    }
    // Lengthens the copy in memory; the working file keeps its lines, so saving twice does not add
    // the 1000 mm twice.
    Grid_ExtendEnds(kept);
    QStringList left;
    int error = 0;
    // The job file write stands first in the condition, so it runs whatever writeReserve says.
    if (jobFileWritten(qrt95::GridLines_Rewrite(kjsJobPath(kJobLine), kept, answer(reads.lines, agreed.lines), &error), error,
                       kJobLine, left) &&
        writeReserve)
        GridLines_Write(kjsJobPath(kJobLineYobi), kept);
    jobFileWritten(qrt95::GridDimensions_Rewrite(kjsJobPath(kJobSnpo), qrt95::GridDimensions_Read(kjsWorkPath(kSnpoA)),
                                                 answer(reads.dims, agreed.dims), &error),
                   error, kJobSnpo, left);
    jobFileWritten(qrt95::GridBalls_Rewrite(kjsJobPath(kJobBall), qrt95::GridBalls_Read(kjsWorkPath(kBallA)),
                                            answer(reads.balls, agreed.balls), &error),
                   error, kJobBall, left);
    return left;
}

} // namespace plan
