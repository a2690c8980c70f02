#pragma once
// Column lists and member lists for the outline drawing tests, and filters over what a
// recording surface received.
#include "test_canvas_support.h"

#include "platform/core/vbarray.h"
#include "platform/ui/recording_surface.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/beam_file.h"

#include <QVector>
#include <cmath>
#include <utility>
#include <vector>

namespace elements_test {

// Columns in the readers' shape: edges indexed (column, edge).
struct ColumnSet {
    vb::Array1<int16_t> flags, counts;
    vb::Array2<float> X1, Y1, X2, Y2;
    int16_t n = 0;
    explicit ColumnSet(int columns = 8, int edges = 64)
        : flags(columns), counts(columns), X1(columns, edges), Y1(columns, edges), X2(columns, edges),
          Y2(columns, edges)
    {
    }
    // A closed polygon through the points; returns the column number.
    int polygon(const std::vector<std::pair<float, float>>& pts, bool round = false)
    {
        ++n;
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            X1(n, int(i) + 1) = a.first;
            Y1(n, int(i) + 1) = a.second;
            X2(n, int(i) + 1) = b.first;
            Y2(n, int(i) + 1) = b.second;
        }
        counts(n) = int16_t(pts.size());
        flags(n) = round ? 1 : 0;
        return n;
    }
    int rect(float cx, float cy, float w, float h, bool round = false)
    {
        return polygon({{cx - w / 2, cy - h / 2}, {cx + w / 2, cy - h / 2}, {cx + w / 2, cy + h / 2},
                        {cx - w / 2, cy + h / 2}},
                       round);
    }
};

inline QVector<vbui::Primitive> linesIn(const vbui::RecordingSurface& s, int colour)
{
    QVector<vbui::Primitive> r;
    for (const vbui::Primitive& p : s.ofKind(vbui::Primitive::Line))
        if (p.color == colour)
            r.append(p);
    return r;
}

// True when a recorded line joins the two points (either way round) within tol.
inline bool hasLine(const vbui::RecordingSurface& s, double ax, double ay, double bx, double by, int colour = -1,
                    double tol = 0.05)
{
    for (const vbui::Primitive& p : s.ofKind(vbui::Primitive::Line)) {
        if (colour >= 0 && p.color != colour)
            continue;
        auto near = [&](double x, double y, double u, double v) {
            return std::fabs(x - u) <= tol && std::fabs(y - v) <= tol;
        };
        if ((near(p.v[0], p.v[1], ax, ay) && near(p.v[2], p.v[3], bx, by)) ||
            (near(p.v[0], p.v[1], bx, by) && near(p.v[2], p.v[3], ax, ay)))
            return true;
    }
    return false;
}

// No recorded line or circle has a point at a coordinate of exactly 0.
inline bool nothingAtZero(const vbui::RecordingSurface& s)
{
    for (const vbui::Primitive& p : s.primitives()) {
        if (p.kind == vbui::Primitive::Line && (p.v[0] == 0 || p.v[1] == 0 || p.v[2] == 0 || p.v[3] == 0))
            return false;
        if (p.kind == vbui::Primitive::Circle && (p.v[0] == 0 || p.v[1] == 0))
            return false;
    }
    return true;
}

// A member list in the readers' shape.
struct Members {
    std::vector<qrt95::BeamRec> list;
    int16_t n = 0;
    explicit Members(int cap = 8) : list(size_t(cap)) {}
    int add(const QString& name, qrt95::LineArc centre, qrt95::LineArc a, qrt95::LineArc b,
            const QString& t1 = QString(), const QString& t2 = QString())
    {
        ++n;
        qrt95::BeamRec& r = list[size_t(n - 1)];
        r.BemName = name;
        r.Sin = centre;
        r.A = a;
        r.B = b;
        r.BemTanS = t1;
        r.BemTanE = t2;
        return n;
    }
    std::vector<qrt95::MemberPiece> pieces() const { return qrt95::MemberPieces(list); }
    // A straight member along x at height y, `width` wide.
    int straight(const QString& name, float x1, float x2, float y, float width)
    {
        return add(name, {x1, y, 0, x2, y}, {x1, y - width / 2, 0, x2, y - width / 2},
                   {x1, y + width / 2, 0, x2, y + width / 2});
    }
};

} // namespace elements_test
