/*
 * Decides what a click of the slit step means, fills in the texts of a new slit, and lays an
 * opening on its wall. Slit_AtClick only reads the floor and answers with a SlitClick;
 * Slit_Complete then needs a record whose point and kind are already set, as placed() sets them.
 * Tategu_OnePlan stands apart and returns lines to draw, but shares the pick test and the
 * end-point helper with the slit functions. Straight lines and arcs travel in the same LineArc,
 * told apart by R being 0 or not.
 */
#include "plan/wall/model/wall_slit.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom.h"
#include "shared/model/slits/slit_floor_read.h"
#include "shared/model/slits/slit_sheet.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

using qrt95::SlitRec;

namespace {

float dist(float x1, float y1, float x2, float y2)
{
    return qrt95::Dist({x1, y1}, {x2, y2});
}

struct Ends {
    float ax = 0, ay = 0, bx = 0, by = 0;
};

// Takes straight lines and arcs alike, so callers can measure to a wall's ends without branching
// on R.
Ends endsOf(const LineArc& e)
{
    Ends p;
    const qrt95::PlanEnds ends = qrt95::ArcEnds_FromCentre(e);
    p.ax = ends.start.x;
    p.ay = ends.start.y;
    p.bx = ends.end.x;
    p.by = ends.end.y;
    return p;
}

// A point on an axis (a coordinate under 1 mm in size) takes no slit.
bool onAxis(float x, float y) { return std::trunc(x) == 0 || std::trunc(y) == 0; }

bool picks(float x, float y, const LineArc& e)
{
    return qrt95::Element_Pick_Check({x, y}, e);
}

// Some column edge crosses the circle of reach about the point.
bool columnNear(float x, float y, const WallColumns& cols)
{
    // Columns and their edges are counted from 1. The circle is a LineArc of radius kSlitReach
    // sweeping 0 to 360, the edge one of radius 0; the first edge with a crossing settles the
    // answer.
    for (int c = 1; c <= cols.count; ++c)
        for (int k = 1; k <= cols.c.EdgeCount(c); ++k) {
            int16_t n = 0;
            const auto crossings2 = qrt95::Element_Intersect_D(
                1, qrt95::LineArc{x, y, kSlitReach, 0, 360},
                qrt95::LineArc{cols.c.X1(c, k), cols.c.Y1(c, k), 0, cols.c.X2(c, k), cols.c.Y2(c, k)});
            n = crossings2.count;
            if (n > 0)
                return true;
        }
    return false;
}

// The point of the wall's centre line kSlitInset inside the end nearer the click; (0, 0) when an
// arc wall gives none.
qrt95::PlanPoint insetPoint(float x, float y, const LineArc& c)
{
    const Ends p = endsOf(c);
    // A click equally far from both ends goes to the second end, as the comparison is strict.
    const bool nearA = dist(x, y, p.ax, p.ay) < dist(x, y, p.bx, p.by);
    const float ex = nearA ? p.ax : p.bx, ey = nearA ? p.ay : p.by;
    const float ox = nearA ? p.bx : p.ax, oy = nearA ? p.by : p.ay;
    if (c.R == 0) {
        float vx = 0, vy = 0;
        // The vector runs from the far end to the near one, so the negative length turns it back
        // into the wall: ends (0, 0) and (4000, 0) with the click near the second give (-150, 0)
        // and the point (3850, 0).
        const auto v = qrt95::Unit_Vector({ox, oy}, {ex, ey}, -kSlitInset);
        vx = v.x;
        vy = v.y;
        return {ex + vx, ey + vy};
    }
    // Of the crossings with the wall's arc, the one nearer the click.
    int16_t n = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const auto crossings3 = qrt95::Element_Intersect_D(1, qrt95::LineArc{ex, ey, kSlitInset, 0, 360}, c);
    n = crossings3.count;
    x1 = crossings3.first.x;
    y1 = crossings3.first.y;
    x2 = crossings3.second.x;
    y2 = crossings3.second.y;
    // The empty point is the sign for "no place": placed() drops it through onAxis, and the click
    // then does nothing.
    if (n == 0)
        return {};
    if (n == 2 && dist(x, y, float(x2), float(y2)) < dist(x, y, float(x1), float(y1)))
        return {float(x2), float(y2)};
    return {float(x1), float(y1)};
}

// Fills a new slit at p with the wall's thickness and faces. A point on an axis leaves the kind
// None; a floor already holding kMaxSlits gives Full with the wall and record still filled in, so
// the caller must look at the kind before adding the record.
SlitClick placed(const WallFloor& floor, const std::vector<SlitRec>& slits, int wall, qrt95::PlanPoint p,
                 int16_t kind)
{
    SlitClick r;
    if (onAxis(p.x, p.y))
        return r;
    const WallRec& w = floor.wall(wall);
    r.kind = int(slits.size()) >= qrt95::kMaxSlits ? SlitClick::Kind::Full : SlitClick::Kind::Place;
    r.wall = wall;
    r.rec.SlitX = p.x;
    r.rec.SlitY = p.y;
    r.rec.SlitThick = w.WallAtu;
    r.rec.SlitKind = kind;
    r.rec.SlitFace1 = w.L1;
    r.rec.SlitFace2 = w.L2;
    return r;
}

} // namespace

// Tries existing slits first, then wall ends, then wall middles, and the first match in list order
// wins. The order matters: a click within reach of a slit selects it even when a wall end or
// middle lies there too, so a second slit cannot be placed by a click that close.
SlitClick Slit_AtClick(float x, float y, const WallFloor& floor, const std::vector<SlitRec>& slits)
{
    for (size_t i = 0; i < slits.size(); ++i)
        if (dist(x, y, slits[i].SlitX, slits[i].SlitY) < kSlitReach) {
            SlitClick r;
            r.kind = SlitClick::Kind::Select;
            r.slit = int(i) + 1;
            return r;
        }
    for (int i = 1; i <= floor.wallSu(); ++i) {
        const LineArc& c = floor.wall(i).Sin;
        if (!picks(x, y, c))
            continue;
        const Ends p = endsOf(c);
        // A click on the wall but 300 or more from both ends passes on to the next wall, and in
        // the end to the search for a middle.
        if (!(dist(x, y, p.ax, p.ay) < kSlitReach || dist(x, y, p.bx, p.by) < kSlitReach))
            continue;
        // A wall end: a vertical slit or, without a column there, nothing.
        if (!columnNear(x, y, floor.columns))
            return {};
        return placed(floor, slits, i, insetPoint(x, y, c), 1);
    }
    // Only the distance to the middle counts here, not the pick test, and walls whose attribute
    // holds "H" are passed over. On a wall 500 long the middle is 250 from either end, so a click
    // there that picks the wall has already been settled by the loop above.
    for (int i = 1; i <= floor.wallSu(); ++i) {
        const WallRec& w = floor.wall(i);
        float mx = 0, my = 0;
        const auto mid = qrt95::Element_MidPoint(w.Sin);
        mx = mid.x;
        my = mid.y;
        if (dist(x, y, mx, my) < kSlitReach && !w.WallZokusei.contains(QLatin1Char('H')))
            return placed(floor, slits, i, {mx, my}, 2);
    }
    return {};
}

// Works from the slit's point and kind and overwrites the door fields, name, length and deduction
// text. The door fields are emptied first, so a slit that finds no marked opening keeps number 0
// and no values from before.
void Slit_Complete(SlitRec& s, const WallRec& w, const std::vector<qrt95::SlitOpening>& openings,
                   const std::vector<qrt95::SlitDoorMark>& marks, const qrt95::SlitFloorData& d)
{
    const bool vertical = s.SlitKind == 1;
    const LineArc& c = w.Sin;
    s.SlitDoorNo = 0;
    s.SlitDoorV.clear();
    s.SlitDoorH.clear();
    QString label;
    for (const qrt95::SlitOpening& o : openings) {
        const bool overlap = qrt95::Lines_Overlap_Check(o.line, c);
        if (overlap == 0)
            continue;
        if (vertical) {
            const Ends p = endsOf(o.line);
            if (!(dist(p.ax, p.ay, s.SlitX, s.SlitY) < kSlitReach || dist(p.bx, p.by, s.SlitX, s.SlitY) < kSlitReach))
                continue;
        } else if (!o.symbol.contains(QLatin1Char('D'))) {
            continue;
        }
        // Set before the mark is looked up, so an opening without a mark still leaves its label
        // for the deduction text unless a later opening replaces it.
        label = QStringLiteral("▲") + o.symbol + o.number;
        const int m = qrt95::SlitDoorMark_Find(marks, qrt95::SlitDoor_Key(o.symbol, o.number));
        if (m == 0)
            continue;
        const qrt95::SlitDoorMark& k = marks[size_t(m - 1)];
        s.SlitDoorNo = int16_t(m);
        // Both texts are filled whatever the slit's kind: the height goes with one notch, the
        // width with the left and right ones. The last line of the function chooses which of them
        // the deduction text shows.
        s.SlitDoorV = qrt95::SlitDoor_ValueText(k.height, {k.notchLeftV});
        s.SlitDoorH = qrt95::SlitDoor_ValueText(k.width, {k.notchLeft, k.notchRight});
        break;
    }
    if (vertical) {
        // A vertical slit takes its name and length from a formula over the floor data; a
        // horizontal one needs only the wall's thickness and the length of its centre line.
        const qrt95::SlitFormula f = qrt95::SlitVkeisan(s.SlitX, s.SlitY, c, w.WallAtu, w.WallZokusei, d);
        s.SlitName = f.SltName;
        s.SlitSki = f.SltSki;
    } else {
        s.SlitName = qrt95::SlitType_Text(false, w.WallAtu);
        const auto len2 = qrt95::Element_Length(c);
        s.SlitSki = len2.text;
    }
    s.SlitDoorText = qrt95::SlitDoor_Text(label, vertical ? s.SlitDoorV : s.SlitDoorH);
}

// ------------------------------------------------------------------ openings on the walls

namespace {

qrt95::PlanPoint foot(float x, float y, const LineArc& e)
{
    qrt95::PlanPoint f;
    if (const auto foot = qrt95::Point_FootOnElement({x, y}, e))
        f = *foot;
    return f;
}

bool onElement(const qrt95::PlanPoint& p, const LineArc& e)
{
    return qrt95::Point_OnElement_Check({p.x, p.y}, e);
}

// The piece of an arc line's circle that the circle of radius h about (x, y) cuts out, running
// through the direction of the point; a piece of no sweep at the point's foot when they do not
// cross or the opening has no width (a radius of 0 would make that circle a line).
LineArc arcPiece(float x, float y, float h, const LineArc& e)
{
    int16_t n = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (h > 0) {
        const auto crossings4 = qrt95::Element_Intersect_D(0, qrt95::LineArc{x, y, h, 0, 360}, e);
        n = crossings4.count;
        x1 = crossings4.first.x;
        y1 = crossings4.first.y;
        x2 = crossings4.second.x;
        y2 = crossings4.second.y;
    }
    LineArc out{};
    // Still a piece on the same circle, with start angle a and sweep 0, so the caller can take its
    // ends as usual.
    if (n < 2) {
        float a = qrt95::Seg_Angle({e.x1, e.y1}, {x, y});
        return {e.x1, e.y1, e.R, a, 0};
    }
    out = qrt95::Arc_FromCentre3Points(e, {float(x1), float(y1)}, {x, y}, {float(x2), float(y2)});
    return out;
}

// The four corners of an opening in a straight wall: p1 and p2 on the first face, q1 and q2 on the
// second, with 1 on the side the vector points to and 2 opposite. One vector serves both faces,
// which relies on them being parallel.
struct Corners {
    qrt95::PlanPoint p1, p2, q1, q2;
    void set(const qrt95::PlanPoint& f1, const qrt95::PlanPoint& f2, float ux, float uy)
    {
        p1 = {f1.x + ux, f1.y + uy};
        p2 = {f1.x - ux, f1.y - uy};
        q1 = {f2.x + ux, f2.y + uy};
        q2 = {f2.x - ux, f2.y - uy};
    }
    void move(float dx, float dy)
    {
        for (qrt95::PlanPoint* p : {&p1, &p2, &q1, &q2}) {
            p->x += dx;
            p->y += dy;
        }
    }
    // The mean of the two faces, which is the centre line when they lie equally far from it:
    // corners at y 75 and y -75 give a piece at y 0.
    LineArc piece() const
    {
        return {(p1.x + q1.x) / 2, (p1.y + q1.y) / 2, 0, (p2.x + q2.x) / 2, (p2.y + q2.y) / 2};
    }
};

LineArc segment(const qrt95::PlanPoint& a, const qrt95::PlanPoint& b) { return {a.x, a.y, 0, b.x, b.y}; }

} // namespace

TateguPlan Tategu_OnePlan(float x, float y, const QString& width, const std::vector<WallRec>& walls)
{
    TateguPlan t;
    // Half the width, since the opening is measured both ways from its centre: "900" gives 450.
    const float h = float(qrt95::ListField_Number(width) / 2);
    for (size_t i = 0; i < walls.size() && t.wall == 0; ++i)
        if (picks(x, y, walls[i].Sin))
            t.wall = int(i) + 1;
    if (t.wall == 0)
        return t;
    const WallRec& w = walls[size_t(t.wall - 1)];

    if (w.Sin.R != 0) {
        // The same circle about the point cuts the centre line and both faces, and the jambs are
        // straight lines between matching ends of the two face pieces.
        t.line = arcPiece(x, y, h, w.Sin);
        const LineArc s1 = arcPiece(x, y, h, w.L1), s2 = arcPiece(x, y, h, w.L2);
        const Ends e1 = endsOf(s1), e2 = endsOf(s2);
        t.lines = {{t.line, kTateguGrey},
                   {s1, kTateguGrey},
                   {{e1.ax, e1.ay, 0, e2.ax, e2.ay}, kTateguWhite},
                   {s2, kTateguGrey},
                   {{e1.bx, e1.by, 0, e2.bx, e2.by}, kTateguWhite}};
        return t;
    }

    const LineArc& f = w.L1;
    const qrt95::PlanPoint f1 = foot(x, y, f), f2 = foot(x, y, w.L2);
    float ux = 0, uy = 0;
    // Points from the foot towards the start of the first face, so p1 is the corner on the start
    // side and p2 the one on the end side.
    const auto v2 = qrt95::Unit_Vector(f1, {f.x1, f.y1}, h);
    ux = v2.x;
    uy = v2.y;
    Corners k;
    k.set(f1, f2, ux, uy);
    const bool p1On = onElement(k.p1, f), p2On = onElement(k.p2, f);
    // Neither corner on the face, as with an opening wider than its wall: the direction is taken
    // afresh from the face's middle, which lies between its ends, while the foot may lie beyond
    // them. The opening stays centred on the foot and is not moved.
    if (!p1On && !p2On) {
        float mx = 0, my = 0;
        const auto mid2 = qrt95::Element_MidPoint(f);
        mx = mid2.x;
        my = mid2.y;
        const auto v3 = qrt95::Unit_Vector({mx, my}, {f.x1, f.y1}, h);
        ux = v3.x;
        uy = v3.y;
        k.set(f1, f2, ux, uy);
    } else if (p1On != p2On) {
        // Past the start of the face (only P2 on it) the opening moves back, past the end forward,
        // in growing steps until the end of its piece on that side reaches the centre line.
        const float sign = p2On ? -1.0f : 1.0f;
        // The moves add up: with h 450 the steps are 45, 90, 135 and so on, so the opening has
        // shifted 45, 135, then 270. Ten steps come to 5.5 times h, here 2475, and the loop stops
        // there even if the end has not reached the line.
        for (int i = 1; i <= 10; ++i) {
            k.move(sign * i * ux / 10, sign * i * uy / 10);
            const LineArc piece = k.piece();
            if (p1On)
                t.trials.push_back({piece, kTateguTrial});
            const qrt95::PlanPoint end = p2On ? qrt95::PlanPoint{piece.x1, piece.y1} : qrt95::PlanPoint{piece.x2, piece.y2};
            if (onElement(end, w.Sin))
                break;
        }
    }
    // Read after any move, so the centre piece and the faces and jambs below show the final
    // position.
    t.line = k.piece();
    t.lines = {{t.line, kTateguGrey},
               {segment(k.p1, k.p2), kTateguGrey},
               {segment(k.p1, k.q1), kTateguWhite},
               {segment(k.q1, k.q2), kTateguGrey},
               {segment(k.p2, k.q2), kTateguWhite}};
    return t;
}

} // namespace plan
