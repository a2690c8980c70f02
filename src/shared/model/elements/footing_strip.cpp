/*
 * Supplies the outline, wall face lines and naming rules of strip footings, and a view over the
 * strip arrays of a plan. The functions keep no state; a straight element has radius 0, and a
 * radius above 0 switches them to centre, start angle and sweep.
 */
#include "shared/model/elements/footing_strip.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

StripFootingListRef StripFootingListRef::of(int16_t count, const CfKisoArrays& a)
{
    // The initialisers go by position, so their order must match the members of
    // StripFootingListRef. The element views hold references, so the arrays must outlive the
    // result.
    return {count,
            a.CftStartCode,
            a.CftEndCode,
            a.CftSrc,
            a.Name,
            {a.CftAxisX1, a.CftAxisY1, a.CftAxisR, a.CftAxisX2, a.CftAxisY2},
            {a.CftS1X1, a.CftS1Y1, a.CftS1R, a.CftS1X2, a.CftS1Y2},
            {a.CftS2X1, a.CftS2Y1, a.CftS2R, a.CftS2X2, a.CftS2Y2}};
}

bool StripFootingListRef::has(int i) const
{
    return startCode.inRange(i) && endCode.inRange(i) && related.inRange(i) && names.inRange(i) && axis.has(i) &&
           side1.has(i) && side2.has(i);
}

// Goes round the footing as a closed loop: side 1 forwards, across the end, side 2 backwards,
// across the start.
std::array<LineArc, 4> StripFooting_Outline(const LineArc& side1, const LineArc& side2)
{
    const PlanEnds e1 = LineArc_Ends(side1), e2 = LineArc_Ends(side2);
    const float s1x = e1.start.x, s1y = e1.start.y, e1x = e1.end.x, e1y = e1.end.y;
    const float s2x = e2.start.x, s2y = e2.start.y, e2x = e2.end.x, e2y = e2.end.y;
    LineArc back{e2x, e2y, 0, s2x, s2y};
    if (side1.R > 0) {
        // Reversed, the arc begins at its old end with the opposite sweep: start 300, sweep 90
        // becomes 30 and -90; start 60, sweep -90 becomes 330 and 90. An end angle of exactly 0 is
        // raised to 360 and set back to 0.
        float start = side2.x2 + side2.y2;
        if (start >= 360) {
            start -= 360;
        } else if (start <= 0) {
            start += 360;
            if (start == 360)
                start = 0;
        }
        back = {side2.x1, side2.y1, side2.R, start, -side2.y2};
    }
    return {side1, LineArc{e1x, e1y, 0, e2x, e2y}, back, LineArc{s2x, s2y, 0, s1x, s1y}};
}

bool StripFooting_IsWallStrip(const QString& name)
{
    // Case matters: "f1" is a wall strip, "F1" and "f0" are not.
    return name.size() >= 2 && name.at(0) == QLatin1Char('f') && name.at(1) >= QLatin1Char('1') &&
           name.at(1) <= QLatin1Char('9');
}

StripNameRule StripFooting_NameRule(const QString& name)
{
    if (StripFooting_IsWallStrip(name))
        return StripNameRule::Wall;
    static const char* const beamPrefixes[] = {"FG", "FB", "fg", "CFG", "CFB", "cfg", "cfb"};
    for (const char* p : beamPrefixes)
        if (name.startsWith(QLatin1String(p)))
            return StripNameRule::Beam;
    if (!name.startsWith(QLatin1Char('f')))
        return StripNameRule::None;
    // "f" and a number that is no wall strip's ("f05", "f-2", one too large to hold) names nothing
    const qrt95::FieldNumber number = qrt95::CalcField_Read(name.mid(1, 10));
    // At most ten characters after the "f" are read; a value of 0, as in "f0", makes a beam strip.
    return !number.tooLarge() && number.value == 0 ? StripNameRule::Beam : StripNameRule::None;
}

void StripFooting_WallFaceLines(const LineArc& axis, const LineArc& wallSide1, const LineArc& wallSide2,
                                LineArc& face1, LineArc& face2)
{
    // On an arc axis the face is concentric with it: the axis gives centre and angles, the wall
    // side only the radius.
    if (axis.R > 0) {
        face1 = {axis.x1, axis.y1, wallSide1.R, axis.x2, axis.y2};
        face2 = {axis.x1, axis.y1, wallSide2.R, axis.x2, axis.y2};
        return;
    }
    auto project = [&axis](const LineArc& side, LineArc& face) {
        // An axis end with no foot on the side keeps its own position. Axis (1, 1) to (9, 1) and a
        // side from (0.5, 1.2) to (9.5, 1.2) give the face (1, 1.2) to (9, 1.2).
        float ax = axis.x1, ay = axis.y1, bx = axis.x2, by = axis.y2;
        if (const auto foot = Point_FootOnElement({axis.x1, axis.y1}, LineArc{side.x1, side.y1, 0, side.x2, side.y2})) {
            ax = foot->x;
            ay = foot->y;
        }
        if (const auto foot = Point_FootOnElement({axis.x2, axis.y2},
                                                   LineArc{side.x1, side.y1, 0, side.x2, side.y2})) {
            bx = foot->x;
            by = foot->y;
        }
        face = {ax, ay, 0, bx, by};
    };
    project(wallSide1, face1);
    project(wallSide2, face2);
}

} // namespace qrt95
