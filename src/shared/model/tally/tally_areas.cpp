/*
 * Sums the plan areas of slabs and beams over floors 1 to KaiSu + 1 for the tally. Both sums load
 * one floor at a time, add it up in single precision and convert to currency once per floor, so
 * currency rounding falls on floor sums and not on single elements.
 */
#include "shared/model/tally/tally_areas.h"

#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/jobfiles/job_readers_walls.h"
#include "shared/model/jobfiles/job_settings.h"

namespace qrt95 {

namespace {
constexpr int kSlabsMax = 640, kSlabEdgesMax = 64, kBeamsMax = 999;
}

bool Tally_SlabCounts(const QString& name)
{
    return name.startsWith(QLatin1Char('S')) || name.startsWith(QLatin1Char('D'))
        || name.contains(QStringLiteral("VS")) || name.contains(QStringLiteral("DPL"));
}

void Tally_SlabArea_Sum(vb::Currency& total)
{
    total = {};
    SlabArrays a;
    a.ReDim(kSlabsMax, kSlabEdgesMax);
    for (int f = 1; f <= jobSettings().KaiSu + 1; ++f) {
        int16_t count = 0;
        Slab_Read(f, count, a);
        float s = 0;
        // Slab indices start at 1, both for the names and for the corner arrays handed to the area
        // routine.
        for (int16_t j = 1; j <= count; ++j) {
            if (!Tally_SlabCounts(a.Name(j)))
                continue;
            float area = ArcPolygon_Area(j, a.EdgeCount(j), a.X1, a.Y1, a.R, a.X2, a.Y2);
            s += area;
        }
        total += vb::CCur(double(s));
    }
}

void Tally_BeamArea_Sum(vb::Currency& total)
{
    total = {};
    for (int f = 1; f <= jobSettings().KaiSu + 1; ++f) {
        float s = 0;
        for (const BeamRec& b : Beam_Read(f, kBeamsMax)) {
            float length = 0;
            QString text;
            const auto len = Element_Length(b.Sin);
            length = len.metres;
            text = len.text;
            // BemHaba is in millimetres and the length in metres: 400 wide and 6 m long gives 0.4
            // * 6 = 2.4 m2.
            s += float(b.BemHaba / 1000.0 * double(length));
        }
        total += vb::CCur(double(s));
    }
}

} // namespace qrt95
