/*
 * Works out the hoop rows of one wall-column part from its shape text, bar sizes, pitch and side
 * lengths. Plain shapes take their length from the first two edges of the part's outline, while
 * anchored shapes measure a line that WcHoopAnchor_Line places in the part and trims at the
 * neighbouring parts. The shape text drives both functions through anchorOf, so its spelling has
 * to match exactly. Each step of the trimming is also drawn into the calculation marks, which do
 * not affect the result.
 */
#include "calc/colcalc/colcalc_wall_hoops.h"
#include "platform/core/palette.h"

#include "calc/colcalc/colcalc_wall_parts.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/formula/sheet_text.h"

#include <cmath>

namespace calc {

using namespace qrt95;

namespace {

using vb::palette::kCyan;
// Distance in mm by which an anchored end is drawn back along the hoop line before trimming.
constexpr float kPullBack = 30;

// Tells which ends of the hoop line carry an anchorage; only these ends are pulled back and
// trimmed.
enum class Anchor { None, End, Start, Both };

// Compares the whole text, so "普通ﾌｰﾌﾟｱﾝｶｰ*SE" gives Both, while a plain hoop or an anchored name
// without its suffix gives None.
Anchor anchorOf(const QString& shape)
{
    for (const QString& base : {QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ"), QStringLiteral("普通ﾌｰﾌﾟｱﾝｶｰ")}) {
        if (shape == base + QStringLiteral("*E"))
            return Anchor::End;
        if (shape == base + QStringLiteral("*S"))
            return Anchor::Start;
        if (shape == base + QStringLiteral("*SE"))
            return Anchor::Both;
    }
    return Anchor::None;
}

// Writes three decimals only when the plain value has at least that many: 0.125 keeps all three,
// 0.25 is written with two.
QString sideText(float v)
{
    const QString plain = PlainText(v);
    const int dot = int(plain.indexOf(QLatin1Char('.')));
    return dot >= 0 && plain.size() - dot - 1 >= 3 ? Fmt3dec(v) : Fmt2dec(v);
}

// Straight distance between the edge's ends, in metres to 0.01, so an arc edge counts by its
// chord. 604 mm gives 0.60.
float sideLength(const LineArc& e)
{
    float d = Dist({e.x1, e.y1}, {e.x2, e.y2});
    float v = d / 1000;
    Round_ToUnit(0.01f, v);
    return v;
}

// The pointer leads into the caller's list and holds only while that list is unchanged. A number
// that is not in the list gives nullptr.
const WallOutline* partEdges(const QVector<WallPartShape>& parts, int16_t number)
{
    for (const WallPartShape& p : parts)
        if (p.number == number)
            return &p.edges;
    return nullptr;
}

} // namespace

// Works in three steps: shift the listed line so that its middle comes to the part's inner point,
// draw back the anchored ends, then cut those ends where they run into another part. A shape
// without anchored ends returns after the shift, with no marks drawn.
LineArc WcHoopAnchor_Line(const QString& shape, const LineArc& hoopLine, int16_t number,
                          const QVector<WallPartShape>& parts, CalcMarks& marks)
{
    const Anchor anchor = anchorOf(shape);
    float mx = 0, my = 0;
    const auto mid = Element_MidPoint(LineArc{hoopLine.x1, hoopLine.y1, 0, hoopLine.x2, hoopLine.y2});
    mx = mid.x;
    my = mid.y;
    float px = 0, py = 0;
    if (const WallOutline* own = partEdges(parts, number))
        WallOutline_InnerPoint(*own, px, py);
    float sx = 0, sy = 0, ex = 0, ey = 0;
    const auto moved = Seg_Move({hoopLine.x1, hoopLine.y1}, {hoopLine.x2, hoopLine.y2}, {mx, my}, {px, py});
    sx = moved.start.x;
    sy = moved.start.y;
    ex = moved.end.x;
    ey = moved.end.y;

    LineArc line{sx, sy, 0, ex, ey};
    switch (anchor) {
    case Anchor::End: {
        // The negative length points from the end back to the start: a line from x = 0 to x = 500
        // then ends at 470. The Start case uses the positive length and would begin at 30.
        const PlanPoint u = Unit_Vector({sx, sy}, {ex, ey}, -kPullBack);
        line.x2 = ex + u.x;
        line.y2 = ey + u.y;
        break;
    }
    case Anchor::Start: {
        const PlanPoint u = Unit_Vector({sx, sy}, {ex, ey}, kPullBack);
        line.x1 = sx + u.x;
        line.y1 = sy + u.y;
        break;
    }
    case Anchor::Both: {
        // A negative extension shortens the line at both ends. When no line comes back, the
        // shifted line is kept as it was.
        if (const auto extended = Element_Extend(LineArc{sx, sy, 0, ex, ey}, -kPullBack)) {
            line.x1 = extended->x1;
            line.y1 = extended->y1;
            line.x2 = extended->x2;
            line.y2 = extended->y2;
        }
        break;
    }
    case Anchor::None:
        return line;
    }
    marks.shape(kMarkLine, line, kCyan);

    // Each end is trimmed at most once, and these flags also tell the loops when to stop.
    bool startMoved = false, endMoved = false;
    float lastX = 0, lastY = 0;
    bool found = false;
    // A hoop line never drawn in the list has no length to trim.
    const bool drawn = line.x1 != line.x2 || line.y1 != line.y2;
    for (const WallPartShape& g : parts) {
        if (!drawn)
            break;
        // The part's own outline is passed over, since the line is meant to run inside it.
        if (g.number == number)
            continue;
        for (const LineArc& edge : g.edges) {
            marks.shape(kMarkLine, edge, kMarkRed);
            int16_t count = 0;
            float X = 0, Y = 0;
            // The line is taken as trimmed so far, so a cut made at one part affects the crossings
            // looked for at the next.
            const auto cross = Element_Intersect({line.x1, line.y1}, 1, LineArc{line.x1, line.y1, 0, line.x2, line.y2},
                                                 edge);
            count = cross.count;
            X = cross.at.x;
            Y = cross.at.y;
            if (count < 1)
                continue;
            marks.circle(X, Y, kCyan, 30);
            // An end moves to the crossing only while it lies inside the neighbouring part. With
            // the end at x = 470 and a neighbour reaching from 400 to 600, the crossing at its 400
            // edge makes the end 400. The start is tested first, and the unanchored end is never
            // moved.
            const bool startIn = anchor != Anchor::End && !startMoved && WallOutline_Contains(g.edges, line.x1, line.y1);
            const bool endIn = !startIn && anchor != Anchor::Start && !endMoved &&
                               WallOutline_Contains(g.edges, line.x2, line.y2);
            if (!startIn && !endIn)
                continue;
            if (startIn) {
                line.x1 = X;
                line.y1 = Y;
                startMoved = true;
            } else {
                line.x2 = X;
                line.y2 = Y;
                endMoved = true;
            }
            lastX = X;
            lastY = Y;
            found = true;
            // One cut per neighbour is enough; the remaining edges of this part are not tried.
            break;
        }
        // A line anchored at one end is finished after its first cut, while one anchored at both
        // ends goes on until both have moved.
        if (anchor != Anchor::Both && (startMoved || endMoved))
            break;
        if (startMoved && endMoved)
            break;
    }

    marks.shape(kMarkLine, line, kMarkWhite);
    if (found)
        marks.circle(lastX, lastY, kMarkWhite, 50);
    if (anchor == Anchor::Both) {
        marks.circle(line.x1, line.y1, kCyan, 50);
        marks.circle(line.x2, line.y2, kCyan, 50);
    }
    return line;
}

void WallPart_Hoop_Rows(const WallHoopInput& in, ClmBarRowList& rows, CalcMarks& marks)
{
    const WallHoopSegment& seg = in.segment;
    const WallOutline* own = partEdges(in.parts, in.number);
    float first = 0, second = 0;
    // Without an outline of at least two edges both sides stay 0.
    if (own && own->size() >= 2) {
        first = sideLength(own->at(0));
        second = sideLength(own->at(1));
    }
    // From here on first is the longer side and second the shorter, whichever edge the outline
    // begins with.
    if (first < second)
        std::swap(first, second);
    const QString t1 = sideText(first);
    const QString t2 = sideText(second);
    const SheetFormula f1 = SheetFormula::Counted(first, &sideText), f2 = SheetFormula::Counted(second, &sideText);

    QString dia1, dia2;
    WallDia_Split(seg.dia, dia1, dia2);
    const SheetCount pitch = CalcField_SpacingAsEntered(seg.pitch);
    // Two alternating sizes each take every second place, so the pitch doubles: "13+10" at 100
    // gives each size a spacing of 200. The title below still shows the entered pitch.
    const SheetCount spacing = dia2.isEmpty() ? pitch : SheetCount::Counted(2 * CalcField_Entered(pitch.text()).orZero(), &vb::Str);

    ClmBarRow r;
    r.dia = dia1;
    r.count = SheetCount(QLatin1Char('(') + in.concreteFormula) + ")@" + spacing + "-1";

    const QString& shape = seg.shape;
    const SheetDimension& L2 = in.L2;
    QString label;
    SheetFormula len;
    const Anchor anchor = anchorOf(shape);
    // Searched for as a part of the text because the anchor suffix follows the name.
    const bool single = shape.contains(QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ"));
    const bool normal = shape.contains(QStringLiteral("普通ﾌｰﾌﾟｱﾝｶｰ"));
    if (single || normal) {
        label = single ? QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ") : QStringLiteral("普ﾌｰﾌﾟｱﾝｶｰ");
        if (anchor != Anchor::None) {
            const LineArc line = WcHoopAnchor_Line(shape, seg.line, in.number, in.parts, marks);
            const auto len2 = Element_Length(LineArc{line.x1, line.y1, 0, line.x2, line.y2});
            len = SheetFormula::Counted(len2.metres, &Fmt2dec<float>);
        }
        const SheetFormula L2d = SheetFormula(L2) + QLatin1Char('d');
        // A single line gets one L2 anchorage for each anchored end. An ordinary hoop has two
        // legs: anchored at one end it adds the short side once, as in "0.20+(0.85+35d)*2", and
        // anchored at both ends it has no closing side.
        if (single && anchor == Anchor::End)
            r.length = SheetFormula::Joined(len, QLatin1Char('+'), L2d);
        else if (single && anchor == Anchor::Start)
            r.length = SheetFormula::Joined(L2d, QLatin1Char('+'), len);
        else if (single && anchor == Anchor::Both)
            r.length = SheetFormula::Joined(L2d, QLatin1Char('+'), len, QLatin1Char('+'), L2d);
        else if (anchor == Anchor::End)
            r.length = SheetFormula::Joined(f2, "+(", len, QLatin1Char('+'), L2d, ")*2");
        else if (anchor == Anchor::Start)
            r.length = SheetFormula::Joined(QLatin1Char('('), L2d, QLatin1Char('+'), len, ")*2+", f2);
        else if (anchor == Anchor::Both)
            r.length = SheetFormula::Joined(QLatin1Char('('), L2d, QLatin1Char('+'), len, QLatin1Char('+'), L2d, ")*2");
    } else if (shape == QStringLiteral("単線ﾌｰﾌﾟ")) {
        label = shape;
        // A single-line hoop runs along the longer side only.
        r.length = f1;
    } else if (shape == QStringLiteral("普通ﾌｰﾌﾟ")) {
        label = shape;
        r.length = SheetFormula::Joined(QLatin1Char('('), f1, QLatin1Char('+'), f2, ")*2");
    } else if (shape == QStringLiteral("７形ﾌｰﾌﾟ")) {
        label = shape;
        // Two pieces, each running along one long and one short side with an L1 lap added.
        r.length = SheetFormula::Joined(QLatin1Char('('), f1, QLatin1Char('+'), f2, QLatin1Char('+'), in.L1, "d)*2");
    }

    // An unrecognised shape still gives a row with its size and count, but without title, length
    // and joint.
    const bool known = !label.isEmpty();
    if (known) {
        r.title = Str_PadLeftBytes(label + QLatin1Char('(') + t1 + QStringLiteral("×") + t2 + QStringLiteral(")@") +
                                   seg.pitch);
        // Comes after the length is set, because the joint is worked out from the bar size and
        // that length.
        Joint_Count_Text(r.dia, r.length, r.joint);
    }
    rows.append(r);
    if (dia2.isEmpty())
        return;
    // The second size shares length and count with the first row. The joint is worked out again
    // because it depends on the diameter, and the title stays on the first row only.
    ClmBarRow s = r;
    s.title.clear();
    s.dia = dia2;
    Joint_Count_Text(s.dia, s.length, s.joint);
    rows.append(s);
}

} // namespace calc
