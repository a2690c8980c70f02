/*
 * Derives wall records from the parts of wall columns: a part's longer pair of opposite edges
 * becomes the two side lines, the middles between their ends give the centre line, and the gap
 * between them gives the thickness.
 */
#include "calc/slabcalc/slab_wall_parts.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/formula/number_reading.h"

#include <cstdint>

using namespace qrt95;

namespace calc {

namespace {

bool isWallColumn(const QString& name)
{
    return name.startsWith(QLatin1Char('W')) || name.startsWith(QLatin1Char('w'));
}

PlanPoint middle(float xa, float ya, float xb, float yb) { return {(xa + xb) / 2, (ya + yb) / 2}; }

} // namespace

std::vector<WallRec> WallClum_ToWalls(const ClmFloorData& columns)
{
    std::vector<WallRec> walls;
    for (const ColumnRec& c : columns.columns) {
        if (!isWallColumn(c.Name))
            continue;
        for (int16_t n : c.Parts) {
            if (n < 1 || n > columns.partSu())
                continue;
            // Edges the part does not have are empty.
            std::array<LineArc, 4> e{};
            const std::vector<ClmEdge>& edges = columns.part(n).Edges;
            // The radius is set to 0, so the sides are taken as straight lines.
            for (size_t k = 0; k < 4 && k < edges.size(); ++k)
                e[k] = {edges[k].e.x1, edges[k].e.y1, 0, edges[k].e.x2, edges[k].e.y2};
            const bool firstLonger = Element_Length(e[0]).metres > Element_Length(e[1]).metres;
            const LineArc& a = firstLonger ? e[0] : e[1];
            const LineArc& b = firstLonger ? e[2] : e[3];
            WallRec w;
            w.L1 = a;
            // Opposite edges point opposite ways round the part; turned round, the second side
            // starts beside the first one's start. For sides (0,0)-(600,0) and (600,200)-(0,200)
            // the starts are 200 apart and the centre line runs from (0,100) to (600,100).
            w.L2 = Element_Reverse(b);
            const PlanPoint s = middle(a.x1, a.y1, b.x2, b.y2), t = middle(a.x2, a.y2, b.x1, b.y1);
            w.Sin = {s.x, s.y, 0, t.x, t.y};
            const QString thick = vb::Format(Dist({w.L1.x1, w.L1.y1}, {w.L2.x1, w.L2.y1}), QStringLiteral("#######"));
            const double mm = qrt95::CalcField_Entered(thick).orOverflow();
            // The thickness is held in an int16_t, so a distance above 32767 gives no wall instead
            // of a wrapped number.
            if (mm <= 0 || mm > INT16_MAX)
                continue;
            w.WallAtu = int16_t(mm);
            walls.push_back(w);
        }
    }
    return walls;
}

} // namespace calc
