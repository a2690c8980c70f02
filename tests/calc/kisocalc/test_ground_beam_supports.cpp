// What the ends of ground beams rest on, searched among the beams and columns near the ends: the
// same kinds as a search of the whole floor.
#include "calc/kisocalc/ground_beam_bars.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/rebar/beam_wall_columns.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>

using namespace calc;
using qrt95::PlanPoint;

namespace {

// Columns of every kind of name on a 5 m grid (W, w, C, c and others, which ends pass over), one
// with an edge of no finite place, one far out; beams from face to face, some ending on the sides
// of others, some free.
struct SupportPlan {
    qrt95::ColumnPlan columns{0};
    qrt95::BeamPlan beams{0};

    SupportPlan()
    {
        const char* names[] = {"W", "w", "C", "c", "P", "K"};
        for (int k = 0; k < 60; ++k) {
            const float x = float(k % 10) * 5000, y = float(k / 10) * 5000;
            columns.addPolygon(names[k % 6] + QString::number(k),
                               {{x - 300, y - 300}, {x + 300, y - 300}, {x + 300, y + 300}, {x - 300, y + 300}});
        }
        const int odd = columns.addPolygon("W900", {{20000, 2000}, {20100, 2000}, {20100, 2100}});
        columns.Outlines.Y2(odd, 2) = std::numeric_limits<float>::quiet_NaN();
        columns.addPolygon("C901", {{2e8f, 0}, {2e8f + 600, 0}, {2e8f + 600, 600}});
        std::mt19937 rng(48);
        std::uniform_real_distribution<float> jitter(-0.2f, 0.2f);
        auto beam = [&](float x1, float y1, float x2, float y2) {
            const bool alongX = y1 == y2;
            const float dx = alongX ? 0 : 200, dy = alongX ? 200 : 0;
            beams.add("FG" + QString::number(beams.Count + 1), 400, {x1, y1, 0, x2, y2},
                      {x1 - dx, y1 + dy, 0, x2 - dx, y2 + dy}, {x1 + dx, y1 - dy, 0, x2 + dx, y2 - dy});
        };
        for (int k = 0; k < 54; ++k) {
            const float x = float(k % 9) * 5000, y = float(k / 9) * 5000;
            beam(x + 300, y, x + 5000 - 300 + (k % 4 == 0 ? jitter(rng) : 0), y);   // column face to face
            if (k % 3 == 0)   // across the bay onto the side of the beam beyond, or short of it
                beam(x + 2500, y + 300, x + 2500, y + 5000 - 200 - (k % 2 ? 0 : 50));
        }
        beam(20050, 2050, 20050, 4800);   // from the column of no finite edge
    }
};

} // namespace

TEST(GroundBeamSupports, KindsAsASearchOfTheWholeFloor)
{
    const SupportPlan plan;
    const PlanLinesGrid columnEdges = ColumnEdges_Grid(plan.columns), beamSides = BeamSides_Grid(plan.beams);
    std::mt19937 rng(49);
    for (const float scale : {150.0f, 1000.0f, 0.0f, -150.0f}) {
        qrt95::PlanToleranceScope scope({scale, 1, true});
        const float tol = std::max(1.0f, 2 * std::fabs(scale) / 1000);
        std::uniform_real_distribution<float> off(-tol, tol), at(-1000, 51000);
        std::map<QString, int> kinds;
        auto same = [&](PlanPoint s, PlanPoint e, int16_t n) {
            QString a1, b1, a2, b2;
            qrt95::BeamEnd_Support_Get(s.x, s.y, e.x, e.y, n, plan.columns, plan.beams, a1, b1);
            BeamEnd_Support_GetNear(s, e, n, plan.columns, plan.beams, columnEdges, beamSides, a2, b2);
            EXPECT_EQ(a1, a2) << scale << " " << n << " " << s.x << " " << s.y;
            EXPECT_EQ(b1, b2) << scale << " " << n << " " << e.x << " " << e.y;
            ++kinds[a1];
            ++kinds[b1];
        };
        for (int16_t n = 1; n <= plan.beams.Count; ++n) {
            const qrt95::LineArc c = plan.beams.Centre.at(n);
            same({c.x1, c.y1}, {c.x2, c.y2}, n);
        }
        // points about the column corners and faces, the beam sides and anywhere, as the ends of a beam
        const qrt95::ClumOutlines& o = plan.columns.Outlines;
        for (int q = 0; q < 3000; ++q) {
            const int k = 1 + q % plan.columns.Count, e = 1 + q % 3;
            const float t = float(q % 5) / 4;
            const qrt95::LineArc l = q % 3 == 2 ? plan.beams.Side1.at(1 + q % plan.beams.Count)
                                                : qrt95::LineArc{o.X1(k, e), o.Y1(k, e), 0, o.X2(k, e), o.Y2(k, e)};
            const PlanPoint s{l.x1 + t * (l.x2 - l.x1) + off(rng), l.y1 + t * (l.y2 - l.y1) + off(rng)};
            same(s, q % 2 ? PlanPoint{at(rng), at(rng)} : s, int16_t(1 + (q + q / 7) % plan.beams.Count));
        }
        same({std::numeric_limits<float>::quiet_NaN(), 0}, {2e8f + 300, 0}, 1);
        if (scale > 0) {   // every kind turns up
            for (const char* kind : {"W", "C", "B", ""})
                EXPECT_GT(kinds[QString::fromLatin1(kind)], 20) << scale << " " << kind;
        }
    }
}
