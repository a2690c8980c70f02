/*
 * Works out where a name ball stands on a grid element, finds balls in a list and edits the name
 * being typed, all without a window. Both searches scan from the front and return the first match,
 * not the closest one. The two KeyName functions share the strings entry and last, which the
 * caller keeps between key presses: a key edits entry, and Enter leaves both strings equal.
 */
#include "plan/grid/kjs_ball_geom.h"

#include "plan/grid/kjs_geom_common.h"
#include "shared/model/plancmd/plan_entry.h"

#include <cmath>

namespace plan {

using namespace kjsgeom;

bool Ball_Position(int16_t kind, const qrt95::LineArc& e, float px, float py, float& bx, float& by)
{
    if (kind == 3 || e.R > 0) {
        // The centre's direction to p is scaled to the radius: centre (0, 0), R 1000 and p (300,
        // 400) give d = 500 and the ball (600, 800).
        const double d = std::hypot(double(px) - e.x1, double(py) - e.y1);
        if (!(d > 0.001))
            return false;
        // of the two crossings of the line from the centre, the one on p's side
        bx = float(e.x1 + (double(px) - e.x1) * e.R / d);
        by = float(e.y1 + (double(py) - e.y1) * e.R / d);
        return true;
    }
    double fx = 0, fy = 0;
    footOnLine(px, py, e.x1, e.y1, e.x2, e.y2, fx, fy);
    bx = float(fx);
    by = float(fy);
    return true;
}

int Ball_FindNamed(const QVector<qrt95::GridBall>& balls, int16_t kind, const qrt95::LineArc& e)
{
    for (int i = 0; i < balls.size(); ++i) {
        const qrt95::GridBall& b = balls[i];
        if (b.lvr == kind && same(b.line.x1, e.x1) && same(b.line.y1, e.y1) && same(b.line.x2, e.x2) &&
            same(b.line.y2, e.y2) && same(b.line.R, e.R))
            return i;
    }
    return -1;
}

int Ball_FindNear(const QVector<qrt95::GridBall>& balls, float x, float y, float zuScale)
{
    const double lim = 2.5 * zuScale;
    for (int i = 0; i < balls.size(); ++i) {
        const double dx = double(balls[i].x) - x, dy = double(balls[i].y) - y;
        if (dx * dx + dy * dy < lim * lim)
            return i;
    }
    return -1;
}

void KeyName_Key(QString& entry, QString& last, int index, const QString& ch)
{
    // BS does not return here. With last cleared and ch empty, the prefix step and the append
    // below change nothing.
    if (index == qrt95::kKeyBs) {
        last.clear();
        entry.chop(1);
    }
    const bool digit = ch.size() == 1 && ch[0].isDigit();
    if (entry.isEmpty() && !last.isEmpty() && digit) {
        int cut = -1;
        // A 0 is passed over as part of the prefix: "A05" is cut before the 5, so a typed 6 gives
        // "A06".
        for (int i = 0; i < last.size(); ++i)
            if (last[i] >= QLatin1Char('1') && last[i] <= QLatin1Char('9')) {
                cut = i;
                break;
            }
        // a name without a numbering digit offers no prefix
        const QString prefix = cut < 0 ? QString() : last.left(cut);
        if (!prefix.isEmpty()) {
            last = prefix;
            entry = prefix;
        }
    }
    entry += ch;
}

bool KeyName_Enter(QString& entry, QString& last)
{
    if (entry.isEmpty() && last.isEmpty())
        return false;
    if (!entry.isEmpty())
        last = entry;
    else
        entry = last;
    return true;
}

} // namespace plan
