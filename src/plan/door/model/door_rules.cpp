/*
 * Decides by geometry and text tests which wall or opening a click means, which openings a floor
 * keeps, and whether a typed symbol or number is accepted. Positions returned count from 1, which
 * leaves 0 for no hit. The functions keep no state of their own. Doors_OnWalls reuses the click
 * test on the stored wall points, and DoorKigo_Check the character test of the keys.
 */
#include "plan/door/model/door_rules.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace door {

qrt95::PlanPoint DoorWall_Point(const qrt95::LineArc& e, float x, float y)
{
    // A positive R marks an arc with its centre in x1, y1: centre (0, 0), R 5 and a click at (0,
    // 9) give (0, 5).
    if (e.R > 0) {
        double a = qrt95::Vec_Atn2(double(x) - e.x1, double(y) - e.y1);
        return qrt95::PlanPoint{float(e.x1 + e.R * std::cos(a)), float(e.y1 + e.R * std::sin(a))};
    }
    float fx = 0, fy = 0;
    if (const auto foot = qrt95::Point_FootOnElement({x, y}, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2})) {
        fx = foot->x;
        fy = foot->y;
    }
    return qrt95::PlanPoint{fx, fy};
}

namespace {

bool picks(const qrt95::LineArc& e, float x, float y)
{
    return qrt95::Element_Pick_Check({x, y}, e);
}

} // namespace

int DoorWall_Pick(const std::vector<qrt95::WallRec>& walls, float x, float y, const qrt95::PlanTolerance& tol)
{
    // picks() is handed no tolerance, so the scope has to stand before the loop and last through
    // it.
    qrt95::PlanToleranceScope scope(tol);
    for (size_t i = 0; i < walls.size(); ++i)
        if (picks(walls[i].Sin, x, y))
            return int(i) + 1;
    return 0;
}

int Door_Pick(const std::vector<qrt95::DoorRec>& doors, float x, float y, float zuScale)
{
    const double r = DoorKigo_Radius(zuScale);
    for (size_t i = 0; i < doors.size(); ++i)
        if (std::hypot(double(doors[i].KigoX) - x, double(doors[i].KigoY) - y) <= r)
            return int(i) + 1;
    return 0;
}

std::vector<qrt95::DoorRec> Doors_OnWalls(const std::vector<qrt95::DoorRec>& doors,
                                          const std::vector<qrt95::WallRec>& walls, const qrt95::PlanTolerance& tol)
{
    std::vector<qrt95::DoorRec> kept;
    for (const qrt95::DoorRec& d : doors)
        if (DoorWall_Pick(walls, d.WallX, d.WallY, tol) > 0)
            kept.push_back(d);
    return kept;
}

std::vector<qrt95::DoorRec> Doors_TakeOver(const std::vector<qrt95::DoorRec>& from,
                                           const std::vector<qrt95::WallRec>& walls)
{
    std::vector<qrt95::DoorRec> taken;
    for (const qrt95::DoorRec& d : from) {
        if (int(taken.size()) >= qrt95::kMaxDoors)
            break;
        for (const qrt95::WallRec& w : walls) {
            const bool on = qrt95::Point_OnElement_Check({d.WallX, d.WallY}, w.Sin);
            if (on == 1) {
                // The inner loop ends at the first wall that fits, so an opening on the corner of
                // two walls is taken once, under the earlier wall's name.
                taken.push_back(d);
                taken.back().WallName = w.WallZokusei;
                break;
            }
        }
    }
    return taken;
}

EntryCheck DoorKigo_Check(const QString& text)
{
    // These tests come before the length: "ABC1" is ignored, while "ABCD" is too long.
    if (text.isEmpty() || qrt95::Entry_Number(text) != 0)
        return EntryCheck::Ignored;
    // a symbol holds no digit, also where one came in past the keys
    for (QChar ch : text)
        if (DoorEntry_Refuses(ch, true))
            return EntryCheck::Ignored;
    return text.size() >= 4 ? EntryCheck::TooLong : EntryCheck::Taken;
}

EntryCheck DoorBango_Check(const QString& text)
{
    // Here the length comes first: "1234" is too long, "12A" is taken, "0" is ignored.
    if (text.size() > 3)
        return EntryCheck::TooLong;
    if (text.contains(QLatin1Char('"')))
        return EntryCheck::Ignored;
    return !text.isEmpty() && qrt95::Entry_Number(text) > 0 ? EntryCheck::Taken : EntryCheck::Ignored;
}

bool DoorEntry_Refuses(QChar ch, bool symbol)
{
    // A full-width digit is narrowed first, so one range test covers both forms.
    const QChar narrow(char16_t(qrt95::NumberKey_Narrow(ch.unicode())));
    return ch == QLatin1Char('"') || (symbol && narrow >= QLatin1Char('0') && narrow <= QLatin1Char('9'));
}

} // namespace door
