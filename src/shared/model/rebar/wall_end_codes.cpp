/*
 * Finds how the two ends of a wall's centre line join the other walls. WallEnds_JointCode takes
 * both end points from the line and calls endCode for each, which walks the walls in index order
 * and stops at the first one that settles the end.
 */
#include "shared/model/rebar/wall_end_codes.h"

#include "shared/model/geom/geom.h"

#include <algorithm>

namespace qrt95 {

namespace {

// The two axes are tested separately, not as one distance.
bool coincide(float ax, float ay, float bx, float by)
{
    return geom::fixZero(double(ax) - bx) && geom::fixZero(double(ay) - by);
}

QString endCode(float ex, float ey, int16_t own, const LineArc& o, int count, const ElementLines& centres,
                const ElementLines& faces1, const ElementLines& faces2)
{
    for (int i = 1; i <= count; ++i) {
        // Without this skip a straight wall would meet itself, find its far end on its own line
        // and end the search with no code.
        if (i == own)
            continue;
        const LineArc c = centres.at(i);
        const auto [cS, cE] = ArcEnds_FromCentre(c);
        QString code;
        // the wall's far end on the own line: one straight run
        auto meet = [&](float fx, float fy) {
            const bool onLine = Point_OnLineCircle_Check({fx, fy}, o);
            return o.R == 0 && onLine == 1 && c.R == 0;
        };
        if (coincide(ex, ey, cS.x, cS.y)) {
            // A straight continuation ends the whole search, so later walls are not looked at.
            if (meet(cE.x, cE.y))
                return {};
            code = QStringLiteral("j");
        }
        if (coincide(ex, ey, cE.x, cE.y)) {
            if (meet(cS.x, cS.y))
                return {};
            code = QStringLiteral("j");
        }
        // Faces count only when the centre lines do not meet end to end.
        if (code.isEmpty()) {
            for (const ElementLines* f : {&faces1, &faces2}) {
                const LineArc l = f->at(i);
                const bool on = Point_OnElement_Check({ex, ey}, l);
                if (on == 1)
                    code = QStringLiteral("A");
            }
        }
        if (!code.isEmpty())
            return code;
    }
    return {};
}

} // namespace

void WallEnds_JointCode(int16_t own, const LineArc& o, int16_t count, const ElementLines& centres,
                        const ElementLines& faces1, const ElementLines& faces2, QString& firstCode,
                        QString& secondCode)
{
    firstCode.clear();
    secondCode.clear();
    // Limiting the count to the shortest table keeps each index valid in all three.
    const int n = std::min({int(count), centres.size(), faces1.size(), faces2.size()});
    const auto [oS, oE] = ArcEnds_FromCentre(o);
    firstCode = endCode(oS.x, oS.y, own, o, n, centres, faces1, faces2);
    secondCode = endCode(oE.x, oE.y, own, o, n, centres, faces1, faces2);
}

} // namespace qrt95
