/*
 * Finds what each end of a member is attached to and writes it as a code, then cuts ends back at
 * columns of a kind above 0. Joint_Codes_Find goes through column corners, column edges and other
 * members' sides in that order, so a stronger attachment is settled before a weaker one is tried.
 * Wall_EndCut takes the codes as they stand, fills only the empty ones and shortens the three
 * lines together. The code text is also the link between steps: the cut reads the column number
 * back out of it.
 */
#include "shared/model/elements/joint_codes.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/elements/element_marks.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/formula/number_reading.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

// The code "kind*i".
QString code(const QString& kind, int i) { return kind % QLatin1Char('*') % IntDigits(i).view(); }

// Number i of a selection: its own number in the whole table, i when not given.
int numberIn(std::span<const int> numbers, int i)
{
    // An i of 0 wraps to a huge index and so falls back to i as well. With numbers {7, 9}, i = 2
    // gives 9 and i = 3 gives 3.
    return size_t(i - 1) < numbers.size() ? numbers[size_t(i - 1)] : i;
}

bool onElement(float px, float py, const LineArc& e)
{
    return Point_OnElement_Check({px, py}, e);
}

// Within 20 mm along both axes: the whole millimetres of the distances below 20 (a distance
// below 20 truncates to 19 at most; NaN passes neither test).
bool nearCorner(float cx, float cy, float px, float py)
{
    // The test is a square, not a circle: a corner 19 off along both axes passes though it is
    // nearly 27 away.
    return std::fabs(double(cx) - px) < 20 && std::fabs(double(cy) - py) < 20;
}

// Index limits that hold in all the column arrays at once, so the loops need no check at each
// read. They cover the upper bounds only; columns and edges are taken to start at 1.
struct ColumnRange {
    int last = 0;
    int edgeBound = 0;
    // A stored count of 0 or less makes the edge loops run no turn.
    int edges(const vb::Array1<int16_t>& edgeCount, int i) const { return std::min(int(edgeCount(i)), edgeBound); }
};

ColumnRange columnRange(const ColumnEdgesRef& c)
{
    ColumnRange r;
    r.last = std::min({int(c.count), c.kind.UBound(), c.edgeCount.UBound(), c.X1.UBound(1), c.Y1.UBound(1),
                       c.X2.UBound(1), c.Y2.UBound(1)});
    r.edgeBound = std::min({c.X1.UBound(2), c.Y1.UBound(2), c.X2.UBound(2), c.Y2.UBound(2)});
    return r;
}

// The column number written after "kind*" in a code; 0 when there is none.
int codeNumber(const QString& code, const QString& kindText)
{
    const int at = code.indexOf(kindText);
    if (at < 0)
        return 0;
    const int star = code.indexOf(QLatin1Char('*'), at);
    if (star < 0)
        return 0;
    // Five characters are enough for 32767, the largest column number an int16_t holds. "ScEN*12"
    // read for "ScEN" gives 12; a code of another kind has already given 0, which circleOf
    // refuses.
    const double v = qrt95::Stored_Number(code.mid(star + 1, 5));
    return (v >= 1 && v <= 32767) ? int(v) : 0;
}

// Takes the crossing nearest to the chosen end, since a line can meet the circle twice. x and y
// are written only when there is one.
bool crossNearEnd(const LineArc& e, bool start, const LineArc& circle, float& x, float& y)
{
    const PlanEnds ends = ArcEnds_FromCentre(e);
    const PlanPoint r = start ? ends.start : ends.end;
    int16_t count = 0;
    if (const auto nearest = Element_Cross_Nearest(0, r, e, circle)) {
        x = nearest->x;
        y = nearest->y;
        count = 1;
    } else {
        count = 0;
    }
    return count > 0;
}

// Cuts one end of the three lines at the circle; false (lines unchanged) when the centre
// line's carrier misses it.
bool cutAt(MemberPiece& m, bool start, const LineArc& circle)
{
    float x = 0, y = 0;
    if (!crossNearEnd(m.centre, start, circle, x, y))
        return false;
    // Built apart from m so that a miss on the centre line leaves m untouched. It starts empty, so
    // any field added to MemberPiece must be copied here too.
    MemberPiece out;
    out.centre = Element_WithEnd(m.centre, start, {x, y});
    const LineArc* sides[2] = {&m.sideA, &m.sideB};
    LineArc* outs[2] = {&out.sideA, &out.sideB};
    for (int k = 0; k < 2; ++k) {
        const LineArc& s = *sides[k];
        float sx = 0, sy = 0;
        if (!crossNearEnd(s, start, circle, sx, sy)) {
            // A side can pass outside the circle although the centre line meets it. It then ends
            // at the foot of the circle's centre on that side, or keeps its own end when there is
            // no foot.
            const PlanEnds ends = ArcEnds_FromCentre(s);
            const PlanPoint nearEnd = start ? ends.start : ends.end;
            sx = nearEnd.x;
            sy = nearEnd.y;
            if (const auto foot = Point_FootOnElement({circle.x1, circle.y1}, s)) {
                sx = foot->x;
                sy = foot->y;
            }
        }
        *outs[k] = Element_WithEnd(s, start, {sx, sy});
    }
    m = out;
    return true;
}

} // namespace

QString JointCode_Kind(const QString& code)
{
    const int star = code.indexOf(QLatin1Char('*'));
    return star < 0 ? code : code.left(star);
}

JointCodes Joint_Codes_Find(const MemberPiece& m, const ColumnEdgesRef& columns, int16_t memberCount,
                            std::span<const MemberPiece> members, std::span<const int> columnNumbers,
                            std::span<const int> memberNumbers, std::span<const int> lookedAt)
{
    // The columns are compared with the ends of the two sides, the other members with the ends of
    // the centre line, so all six points are needed.
    const PlanPoint cs = LineArc_Start(m.centre), ce = LineArc_End(m.centre);
    const PlanPoint as = LineArc_Start(m.sideA), ae = LineArc_End(m.sideA);
    const PlanPoint bs = LineArc_Start(m.sideB), be = LineArc_End(m.sideB);
    const float csx = cs.x, csy = cs.y, cex = ce.x, cey = ce.y, asx = as.x, asy = as.y, aex = ae.x, aey = ae.y;
    const float bsx = bs.x, bsy = bs.y, bex = be.x, bey = be.y;
    const vb::Array1<int16_t>& kind = columns.kind;
    const vb::Array1<int16_t>& edgeCount = columns.edgeCount;
    const vb::Array2<float>& X1 = columns.X1;
    const vb::Array2<float>& Y1 = columns.Y1;
    const vb::Array2<float>& X2 = columns.X2;
    const vb::Array2<float>& Y2 = columns.Y2;
    JointCodes codes;
    QString& startCode = codes.start;
    QString& endCode = codes.end;
    const ColumnRange cr = columnRange(columns);
    // the columns read, ascending: those looked at, else 1..last
    size_t pos = 0;
    // Restarts the walk for each of the two column passes. An empty lookedAt means all columns, so
    // it cannot be used to say that none should be read.
    auto first = [&] {
        pos = 0;
        return lookedAt.empty() ? 1 : lookedAt[0];
    };
    auto next = [&](int i) {
        if (lookedAt.empty())
            return i + 1;
        // The exhausted list returns last + 1 to end the loop. The list must ascend, because the
        // first number above cr.last ends the pass and anything after it is not read.
        return ++pos < lookedAt.size() ? lookedAt[pos] : cr.last + 1;
    };

    for (int i = first(); i <= cr.last; i = next(i)) {
        if (i < 1 || kind(i) != 0)
            continue;
        for (int k = 1; k <= cr.edges(edgeCount, i); ++k) {
            // Only the start of each edge is compared; in a closed outline every corner is the
            // start of one edge.
            const float cx = X1(i, k), cy = Y1(i, k);
            // Corner hits replace earlier ones until both codes are set: a start found at column 3
            // and again at column 5 is coded with 5 if the end is still free. At one corner, side
            // B is tested after side A and replaces it.
            if (nearCorner(cx, cy, asx, asy))
                startCode = code(kJointCornerA, numberIn(columnNumbers, i));
            if (nearCorner(cx, cy, aex, aey))
                endCode = code(kJointCornerA, numberIn(columnNumbers, i));
            if (nearCorner(cx, cy, bsx, bsy))
                startCode = code(kJointCornerB, numberIn(columnNumbers, i));
            if (nearCorner(cx, cy, bex, bey))
                endCode = code(kJointCornerB, numberIn(columnNumbers, i));
            if (codes.complete())
                return codes;
        }
    }

    // A pass of its own, so that a corner on a late column outranks an edge on an early one. Here
    // only empty codes are filled: the first column that fits stays, and side A goes before side
    // B.
    for (int i = first(); i <= cr.last; i = next(i)) {
        if (i < 1 || kind(i) != 0)
            continue;
        for (int k = 1; k <= cr.edges(edgeCount, i); ++k) {
            const LineArc edge{X1(i, k), Y1(i, k), 0, X2(i, k), Y2(i, k)};
            if (startCode.isEmpty() && onElement(asx, asy, edge))
                startCode = code(kJointEdgeA, numberIn(columnNumbers, i));
            if (endCode.isEmpty() && onElement(aex, aey, edge))
                endCode = code(kJointEdgeA, numberIn(columnNumbers, i));
            if (startCode.isEmpty() && onElement(bsx, bsy, edge))
                startCode = code(kJointEdgeB, numberIn(columnNumbers, i));
            if (endCode.isEmpty() && onElement(bex, bey, edge))
                endCode = code(kJointEdgeB, numberIn(columnNumbers, i));
            if (codes.complete())
                return codes;
        }
    }

    // The last resort for ends that no column took. The count is held to the span's size, and the
    // first member that fits wins, its side A before its side B.
    const int lastMember = std::min(int(memberCount), int(members.size()));
    for (int i = 1; i <= lastMember; ++i) {
        const MemberPiece& o = members[size_t(i - 1)];
        if (startCode.isEmpty()) {
            if (onElement(csx, csy, o.sideA))
                startCode = code(kJointMemberA, numberIn(memberNumbers, i));
            else if (onElement(csx, csy, o.sideB))
                startCode = code(kJointMemberB, numberIn(memberNumbers, i));
        }
        if (endCode.isEmpty()) {
            if (onElement(cex, cey, o.sideA))
                endCode = code(kJointMemberA, numberIn(memberNumbers, i));
            else if (onElement(cex, cey, o.sideB))
                endCode = code(kJointMemberB, numberIn(memberNumbers, i));
        }
    }
    return codes;
}

void Wall_EndCut(MemberPiece& piece, JointCodes& codes, const ColumnEdgesRef& columns, const vb::Array1<float>& centreX,
                 const vb::Array1<float>& centreY)
{
    LineArc& centre = piece.centre;
    QString& startCode = codes.start;
    QString& endCode = codes.end;
    const vb::Array1<int16_t>& kind = columns.kind;
    const vb::Array1<int16_t>& edgeCount = columns.edgeCount;
    const vb::Array2<float>& X1 = columns.X1;
    const vb::Array2<float>& Y1 = columns.Y1;
    const vb::Array2<float>& X2 = columns.X2;
    const vb::Array2<float>& Y2 = columns.Y2;
    ColumnRange cr = columnRange(columns);
    // The centres are read by the same column number, so they narrow the range too.
    cr.last = std::min({cr.last, centreX.UBound(), centreY.UBound()});
    // Both ends are taken from the uncut line, and piece is not written until the end, so a cut at
    // the start cannot affect the pick at the end.
    const auto [cS, cE] = ArcEnds_FromCentre(centre);
    const PlanTolerance t = planTolerance();

    for (int i = 1; i <= cr.last && (startCode.isEmpty() || endCode.isEmpty()); ++i) {
        // Leaves out the kind 0 columns, which Joint_Codes_Find deals with.
        if (kind(i) <= 0)
            continue;
        for (int k = 1; k <= cr.edges(edgeCount, i); ++k) {
            int16_t hit = 0;
            if (startCode.isEmpty()) {
                hit = Element_Pick_Check(cS, LineArc{X1(i, k), Y1(i, k), 0, X2(i, k), Y2(i, k)}, t);
                // Uses the plain index i, with no number table, because codeNumber reads it back
                // below as an index into these same arrays.
                if (hit > 0)
                    startCode = code(kJointCutStart, i);
            }
            if (endCode.isEmpty()) {
                hit = Element_Pick_Check(cE, LineArc{X1(i, k), Y1(i, k), 0, X2(i, k), Y2(i, k)}, t);
                if (hit > 0)
                    endCode = code(kJointCutEnd, i);
            }
            if (!startCode.isEmpty() && !endCode.isEmpty())
                break;
        }
    }

    // Refuses column 0 (no cut code), a column out of range or without edges, an unset centre and
    // a radius that is not positive. The radius is rounded to a whole number: a first edge of 601
    // gives 301.
    auto circleOf = [&](int c, LineArc& circle) {
        if (c < 1 || c > cr.last || cr.edges(edgeCount, c) < 1)
            return false;
        float len = Dist({X1(c, 1), Y1(c, 1)}, {X2(c, 1), Y2(c, 1)});
        const float r = std::floor(len / 2 + 0.5f);
        if (!std::isfinite(r) || r <= 0 || !Point_IsSet(centreX(c), centreY(c)))
            return false;
        circle = LineArc{centreX(c), centreY(c), r, 0, 360};
        return true;
    };
    MemberPiece m = piece;
    LineArc circle;
    // A cut code that was already there on entry is cut as well, not just one found above. The
    // ends are cut one after the other on the same copy; one that fails leaves the other's cut in
    // place, and its code stays.
    const bool cutStart = circleOf(codeNumber(startCode, kJointCutStart), circle) && cutAt(m, true, circle);
    const bool cutEnd = circleOf(codeNumber(endCode, kJointCutEnd), circle) && cutAt(m, false, circle);
    if (cutStart || cutEnd)
        piece = m;
}

} // namespace qrt95
