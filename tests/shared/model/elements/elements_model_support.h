#pragma once
// Member and column lists for the outline model tests.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/job_readers_walls.h"

#include <QString>
#include <utility>
#include <vector>

namespace elements_model_test {

struct Members {
    std::vector<qrt95::MemberPiece> list;
    int16_t n = 0;
    explicit Members(int cap = 8) : list(size_t(cap)) {}
    int add(qrt95::LineArc centre, qrt95::LineArc a, qrt95::LineArc b)
    {
        ++n;
        list[size_t(n - 1)] = {centre, a, b};
        return n;
    }
    // Straight member from (x1, y1) to (x2, y2) of the given width; side A on the right.
    int straight(float x1, float y1, float x2, float y2, float width)
    {
        const float dx = x2 - x1, dy = y2 - y1;
        const float len = std::sqrt(dx * dx + dy * dy);
        const float nx = dy / len * width / 2, ny = -dx / len * width / 2;
        return add({x1, y1, 0, x2, y2}, {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny}, {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny});
    }
};

// Columns: kinds, names, centres, edges indexed (column, edge).
struct Columns {
    vb::Array1<int16_t> kind, counts;
    vb::Array1<QString> names;
    vb::Array1<float> cx, cy;
    vb::Array2<float> X1, Y1, X2, Y2;
    int16_t n = 0;
    explicit Columns(int columns = 8, int edges = 8)
        : kind(columns), counts(columns), names(columns), cx(columns), cy(columns), X1(columns, edges),
          Y1(columns, edges), X2(columns, edges), Y2(columns, edges)
    {
    }
    int polygon(const std::vector<std::pair<float, float>>& pts, int16_t k = 0, const QString& name = QString())
    {
        ++n;
        float sx = 0, sy = 0;
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            X1(n, int(i) + 1) = a.first;
            Y1(n, int(i) + 1) = a.second;
            X2(n, int(i) + 1) = b.first;
            Y2(n, int(i) + 1) = b.second;
            sx += a.first;
            sy += a.second;
        }
        counts(n) = int16_t(pts.size());
        kind(n) = k;
        names(n) = name;
        cx(n) = sx / float(pts.size());
        cy(n) = sy / float(pts.size());
        return n;
    }
    // Square of side s centred on (x, y), corners anticlockwise from the lower left.
    int square(float x, float y, float s, int16_t k = 0, const QString& name = QString())
    {
        const float h = s / 2;
        return polygon({{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}}, k, name);
    }
};

} // namespace elements_model_test
