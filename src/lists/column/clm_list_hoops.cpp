/*
 * Holds the text and geometry rules for hoop shapes and keeps no state between calls. Both picking
 * functions get the part edges through a callback, inset them with WcHoop_Outline and return the
 * side with the foot of the point on it. One starts from a click, the other from a stored anchor
 * and label point. The side picked is what WcHoop_MiddleLine later shifts to the middle of the
 * part.
 */
#include "lists/column/clm_list_hoops.h"

#include "lists/column/clm_outline.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/formula/number_reading.h"

namespace lists {

using qrt95::LineArc;

QString WcHoopShape_Text(WcHoopChoice choice)
{
    // These texts are stored in the segment and matched again by ClmEntry::drawShape, partly by
    // their beginning, so a change here has to be made there too. A value outside the enum gives
    // an empty text.
    switch (choice) {
    case WcHoopChoice::Single: return QStringLiteral("単線ﾌｰﾌﾟ");
    case WcHoopChoice::Normal: return QStringLiteral("普通ﾌｰﾌﾟ");
    case WcHoopChoice::Seven: return QStringLiteral("７形ﾌｰﾌﾟ");
    case WcHoopChoice::SingleAnchor: return QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ");
    case WcHoopChoice::NormalAnchor: return QStringLiteral("普通ﾌｰﾌﾟｱﾝｶｰ");
    }
    return {};
}

WcHoopChoice WcHoopShape_Fallback(WcHoopChoice choice)
{
    if (choice == WcHoopChoice::SingleAnchor)
        return WcHoopChoice::Single;
    if (choice == WcHoopChoice::NormalAnchor)
        return WcHoopChoice::Normal;
    return choice;
}

bool WcHoopShape_IsAnchored(WcHoopChoice choice)
{
    return choice == WcHoopChoice::SingleAnchor || choice == WcHoopChoice::NormalAnchor;
}

QString WcHoopAnchor_Refusal(WcHoopChoice choice)
{
    return QStringLiteral("ここでは「%1」はできません。「%2」にします。")
        .arg(WcHoopShape_Text(choice), WcHoopShape_Text(WcHoopShape_Fallback(choice)));
}

QString WcHoopAnchor_Suffix(float s1x, float s1y, float s2x, float s2y, float e1x, float e1y, float e2x, float e2y)
{
    // An end counts as anchored when one or more of its four numbers is not zero: (0, 0, 0, 5) at
    // the start and zeros at the end give "*S".
    const bool start = !(s1x == 0 && s1y == 0 && s2x == 0 && s2y == 0);
    const bool end = !(e1x == 0 && e1y == 0 && e2x == 0 && e2y == 0);
    if (start && end)
        return QStringLiteral("*SE");
    if (end)
        return QStringLiteral("*E");
    if (start)
        return QStringLiteral("*S");
    return {};
}

QString WcHoopShape_Label(const QString& stored)
{
    const qsizetype star = stored.indexOf(QLatin1Char('*'));
    return star < 0 ? stored : stored.left(star);
}

std::vector<LineArc> WcHoop_Outline(const std::vector<LineArc>& part)
{
    const int n = int(part.size());
    // An empty part gives an empty outline, which neither picking function can select.
    if (n == 0)
        return {};
    qrt95::OutlineRow a(part);
    return qrt95::Polygon_Offset(1, a.n, 30, 999, 0, a.X1, a.Y1, a.R, a.X2, a.Y2);
}

namespace {

// The lengths are only compared with each other, so their unit does not affect the result.
float lengthOf(const LineArc& e)
{
    float len = 0;
    QString text;
    const auto len2 = qrt95::Element_Length(e);
    len = len2.metres;
    text = len2.text;
    return len;
}

bool parallel(const LineArc& a, const LineArc& b)
{
    return qrt95::Element_Parallel_Check(a, b);
}

bool onElement(float x, float y, const LineArc& e)
{
    return qrt95::Point_OnElement_Check({x, y}, e);
}

// When there is no foot, fx and fy keep the values they came in with, so callers set them
// beforehand.
bool footOn(float x, float y, const LineArc& e, float& fx, float& fy)
{
    int16_t err = 0;
    if (const auto foot = qrt95::Point_FootOnElement({x, y}, e)) {
        fx = foot->x;
        fy = foot->y;
    } else {
        err = 1;
    }
    return err == 0;
}

} // namespace

std::pair<int, int> WcHoop_ExcludedSides(const std::vector<LineArc>& o, std::pair<int, int> prev)
{
    if (o.size() < 4)
        return prev;
    // Later tests override earlier ones. Lengths 800, 200, 800, 200 exclude the short sides 2 and
    // 4, and 200, 800, 200, 800 exclude 3 and 1. Four equal sides match neither length test, so
    // prev stands unless a pair of opposite sides is not parallel; when neither pair is, 2 and 4
    // are excluded.
    const float L1 = lengthOf(o[0]), L2 = lengthOf(o[1]), L3 = lengthOf(o[2]), L4 = lengthOf(o[3]);
    std::pair<int, int> pair = prev;
    if (L1 > L2 && L3 > L4)
        pair = {2, 4};
    if (L2 > L3 && L4 > L1)
        pair = {3, 1};
    if (!parallel(o[0], o[2]))
        pair = {1, 3};
    if (!parallel(o[1], o[3]))
        pair = {2, 4};
    return pair;
}

std::optional<WcHoopPick> WcHoop_PickAt(float x, float y, int segments, const WcPartEdgesOf& partEdges)
{
    for (int s = 1; s <= segments; ++s) {
        const std::vector<LineArc> outline = WcHoop_Outline(partEdges(s));
        if (!ClmOutline_Contains(x, y, outline))
            continue;
        int best = 0;
        float bestDist = 0;
        for (int k = 1; k <= int(outline.size()); ++k) {
            float fx = 0, fy = 0;
            footOn(x, y, outline[size_t(k - 1)], fx, fy);
            float d = qrt95::Dist({x, y}, {fx, fy});
            // The strict comparison keeps the lower side number when two sides are equally near.
            if (best == 0 || d < bestDist) {
                best = k;
                bestDist = d;
            }
        }
        if (best == 0)
            continue;
        WcHoopPick pick;
        pick.seg = s;
        pick.side = outline[size_t(best - 1)];
        if (!footOn(x, y, pick.side, pick.fx, pick.fy))
            continue;
        return pick;
    }
    return std::nullopt;
}

std::optional<WcHoopPick> WcHoop_PickStored(float ax, float ay, float lx, float ly, int segments,
                                            const WcPartEdgesOf& partEdges)
{
    // Carried from segment to segment: an outline that no rule decides inherits the pair of the
    // one before it. Side numbers start at 1, so 0 excludes nothing.
    std::pair<int, int> excluded{0, 0};
    for (int s = 1; s <= segments; ++s) {
        const std::vector<LineArc> outline = WcHoop_Outline(partEdges(s));
        excluded = WcHoop_ExcludedSides(outline, excluded);
        const int sides = std::min<int>(4, int(outline.size()));
        auto allowed = [&](int k) { return k != excluded.first && k != excluded.second; };
        float px = ax, py = ay;
        bool found = false;
        // An anchor lying on an allowed side is used as it is, before crossings are tried.
        for (int k = 1; k <= sides && !found; ++k)
            found = allowed(k) && onElement(ax, ay, outline[size_t(k - 1)]);
        // Otherwise the line from anchor to label is crossed with the allowed sides in turn. The
        // crossing has to lie on the side itself, and it then replaces the anchor as the point to
        // pick with.
        for (int k = 1; k <= sides && !found; ++k) {
            if (!allowed(k))
                continue;
            const LineArc& e = outline[size_t(k - 1)];
            // none where the anchor and the label point are one place
            const auto cross = qrt95::Element_Crossing(ax, ay, 1, qrt95::LineArc{ax, ay, 0, lx, ly}, e);
            if (cross && onElement(cross->x, cross->y, e)) {
                px = cross->x;
                py = cross->y;
                found = true;
            }
        }
        if (!found)
            continue;
        // This pass runs over all sides, excluded ones too, so at a corner the side returned can
        // differ from the one that matched above.
        for (int k = 1; k <= int(outline.size()); ++k) {
            const LineArc& e = outline[size_t(k - 1)];
            const bool flag = qrt95::Element_Pick_Check({px, py}, e);
            if (flag == 0)
                continue;
            WcHoopPick pick;
            pick.seg = s;
            pick.side = e;
            if (!footOn(px, py, e, pick.fx, pick.fy))
                break;   // the foot fails: the search goes on with the next segment
            return pick;
        }
    }
    return std::nullopt;
}

LineArc WcHoop_MiddleLine(const std::vector<LineArc>& part, const LineArc& side)
{
    const int n = int(part.size());
    if (n == 0)
        return side;
    qrt95::OutlineRow a(part);
    // The shift is the vector from the foot on the side to the inner point. For a side from (0, 0)
    // to (100, 0) and inner point (40, 25) the foot is (40, 0), so both ends move by (0, 25) and
    // the line keeps its length and direction.
    float qx = 0, qy = 0;
    const auto inner = qrt95::ArcPolygon_InnerPoint(1, a.n, a.X1, a.Y1, a.R, a.X2, a.Y2);
    qx = inner.x;
    qy = inner.y;
    float fx = 0, fy = 0;
    footOn(qx, qy, side, fx, fy);
    LineArc mid = side;
    mid.x1 = side.x1 + (qx - fx);
    mid.y1 = side.y1 + (qy - fy);
    mid.x2 = side.x2 + (qx - fx);
    mid.y2 = side.y2 + (qy - fy);
    return mid;
}

int WcHoop_DiameterCellToOpen(const ClmListMark& m)
{
    if (m.WcHPsu() == 0)
        return 0;
    // Diameters "13" and "" give segment 2, which is empty and opens. "13" and "13" leave k at 1,
    // whose cell is filled, so the result is 0. A cell holding "0" is chosen by its number but is
    // not empty, so it does not open either.
    int k = 1;
    for (int j = 1; j <= m.WcHPsu(); ++j) {
        if (qrt95::ListField_Number(m.hp(j).WcHPkei) == 0) {
            k = j;
            break;
        }
    }
    return m.hp(k).WcHPkei.isEmpty() ? k : 0;
}

} // namespace lists
