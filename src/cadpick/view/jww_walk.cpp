/*
 * Draws a document onto a canvas and, as it draws, turns lines and circular arcs into hand-over
 * records. JwwDoc_Draw first sets the factors, the user scale and the screen colours, which the
 * element drawers then read from the shared view. JwwList_Draw takes the solids, then the other
 * elements in their stored order, and calls itself for the contents of block inserts. Each drawer
 * shown here tests the layer unless forced, draws in surface units, and hands over values in
 * drawing units times the group scale, so zoom does not affect the records.
 */
#include "cadpick/view/jww_walk.h"

#include "cadpick/geom/jww_geometry.h"
#include "cadpick/view/jww_number.h"
#include "cadpick/view/jww_shapes.h"
#include "cadpick/view/jww_text.h"

#include <cmath>

namespace cadpick {

namespace {

// Frameqs reads the hand-over values as singles and refuses larger magnitudes.
constexpr double kHandOverMax = 3.0e38;

// Must hold before a group number is cast to size_t, where a negative one would become a huge
// index.
bool inGroups(int v) { return v >= 0 && v < kGroups; }


bool handable(std::initializer_list<double> values)
{
    // The finite test is needed beside the magnitude test: a NaN compares false with kHandOverMax
    // and would pass.
    for (double v : values)
        if (!std::isfinite(v) || std::fabs(v) > kHandOverMax)
            return false;
    return true;
}

// The scale of the element's layer group, 0 when it has none a hand-over can use.
double groupScaleOf(const JwwHeader& h, const JwwEntityBase& e)
{
    if (!inGroups(e.layerGroup))
        return 0;
    const double s = h.groupScale[size_t(e.layerGroup)];
    // A usable scale is above 0, which leaves 0 free to tell the callers there is none.
    return std::isfinite(s) && s > 0 ? s : 0;
}

// One line of seven values: the kind, then the five values with 0 after them; for a line the
// third value is 0 too.
void handOver(JwwDrawing& d, char kind, std::initializer_list<double> values)
{
    // All values are tested before anything is written, so a record is appended whole or only
    // counted.
    if (!handable(values)) {
        ++d.notHandedOver;
        return;
    }
    // At most five numbers are written; the rest of the room takes the kind, the commas and the
    // zeros.
    char line[8 * kCadzNumberMax];
    char* p = line;
    *p++ = kind;
    int i = 0;
    const auto zero = [&p] {
        *p++ = ',';
        *p++ = '0';
    };
    for (double v : values) {
        *p++ = ',';
        p = Cadz_NumberTo(p, v);
        // A line brings four values and gets its zero after the second: 2,x1,y1,0,x2,y2,0. An arc
        // brings five and gets only the last zero: 3,x,y,R,A,span,0. Both have seven fields.
        if (kind == '2' && ++i == 2)
            zero();
    }
    zero();
    d.handOver->append(QByteArray(line, p - line));
}

}  // namespace

int32_t JwwScreen_Color(const JwwView& view, int16_t penColor)
{
    return penColor >= 0 && penColor < kPens ? view.screenColor[size_t(penColor)] : 0;
}

void JwwPen_Set(JwwDrawing& d, const JwwEntityBase& e, const JwwHeader& h, int32_t color)
{
    // A colour passed in replaces only the colour; style and width still follow the element's own
    // pen.
    d.canvas.setPen(color == kColorOwn ? JwwScreen_Color(d.view, e.penColor) : color, JwwPen_DrawStyle(e.penStyle),
                    JwwPen_DrawWidth(h, e.penColor, d.canvas.twipsPerPixelX()));
}

// A negative arc angle runs clockwise, so its end becomes lo. Start 0 with an arc of -pi/2 gives
// lo = 3pi/2 and hi = 0 after wrapping: lo may exceed hi when the arc passes angle 0, and callers
// must allow for that.
void JwwEnko_Range(const CDataEnko& e, float& lo, float& hi)
{
    const float c = float(e.startAngle + e.tiltAngle);
    if (e.arcAngle > 0) {
        lo = c;
        hi = float(c + e.arcAngle);
    } else {
        hi = c;
        lo = float(c + e.arcAngle);
    }
    lo = float(Angle_Wrap(lo));
    hi = float(Angle_Wrap(hi));
}

int32_t JwwPaper_Width(int32_t paperSize)
{
    // JwwDoc_Draw divides by this width, so it must not be 0; codes without a case, 5 to 7 among
    // them, get the default.
    switch (paperSize) {
    case 0: return 1188;
    case 1: return 840;
    case 2: return 594;
    case 3: return 420;
    case 4: return 297;
    case 8: return 1680;
    case 9: return 2376;
    case 10: return 3360;
    case 11: return 4752;
    case 12: return 10000;
    case 13: return 50000;
    default: return 100000;
    }
}

JwwLineStyle JwwPen_DrawStyle(uint8_t penStyle)
{
    switch (penStyle) {
    case 2: case 9: return JwwLineStyle::Dotted;
    case 3: case 4: return JwwLineStyle::Dashed;
    case 5: case 6: return JwwLineStyle::DashDot;
    case 7: case 8: return JwwLineStyle::DashDotDot;
    default: return JwwLineStyle::Solid;
    }
}

int16_t JwwPen_DrawWidth(const JwwHeader& h, int16_t c, double twipsPerPixel)
{
    if (c < 0 || c >= kPens)
        return 1;
    double w = h.penWidth[size_t(c)];
    // Only pens above 9 are converted to pixels: a width of 50 at 15 twips a pixel gives 1.89,
    // drawn as 2. Pens 0 to 9 use their width as it stands.
    if (c > 9)
        w = std::nearbyint(w * 0.567 / twipsPerPixel);   // halves to even
    // Written as a negation so that a NaN also ends as width 1.
    if (!(w >= 1))
        return 1;
    // The cap keeps the cast to int16_t in range.
    return int16_t(std::min(w, 32767.0));
}

// An element in the background's own colour would not be seen, so it takes the complement: white
// on white becomes black.
int32_t JwwColor_OnBack(int32_t color, int32_t back) { return color != back ? color : 0xFFFFFF - back; }

bool JwwLayer_Shown(const JwwHeader& h, const JwwEntityBase& e)
{
    // A group or layer out of range counts as hidden, and the test keeps both indexes below within
    // their tables.
    if (!inGroups(e.layerGroup) || e.layer < 0 || e.layer >= kLayers)
        return false;
    return h.groupState[size_t(e.layerGroup)] != 0 && h.layerState[size_t(e.layerGroup)][size_t(e.layer)] != 0;
}

namespace {

// The walk's bounds on the canvas, however the walk ends.
struct WalkOnCanvas {
    JwwCanvas& canvas;
    explicit WalkOnCanvas(JwwCanvas& c) : canvas(c) { canvas.walkBegins(); }
    ~WalkOnCanvas() { canvas.walkEnds(); }
    // A copy would call walkEnds a second time for one walkBegins.
    WalkOnCanvas(const WalkOnCanvas&) = delete;
    WalkOnCanvas& operator=(const WalkOnCanvas&) = delete;
};

}  // namespace

void JwwDoc_Draw(JwwDrawing& d, const JwwDocument& doc)
{
    const WalkOnCanvas walk(d.canvas);
    JwwView& v = d.view;
    // The flattening and expansion budgets start afresh with each whole walk, not with each list;
    // notHandedOver is not reset here and goes on counting.
    d.flatten.used = 0;
    d.expandFaults.placed = 0;
    const double P = JwwPaper_Width(doc.header.paperSize);
    const double W = d.canvas.width(), H = std::fabs(d.canvas.height());
    // Surface units per drawing unit: a canvas 10000 wide at zoom 1 with paper 420 wide gives
    // about 23.8. One factor serves both axes, so circles stay round.
    v.factorX = float(std::fabs(W) * v.zoom / P);
    v.factorY = v.factorX;
    const double cx = v.centerX * v.factorX, cy = v.centerY * v.factorY;
    // The top edge gets the larger y, so y grows upwards as in the drawing, with the view's centre
    // in the middle of the canvas.
    d.canvas.setUserScale(float(cx - W / 2), float(cy + H / 2), float(cx + W / 2), float(cy - H / 2));
    // Must run before the list is drawn, since the pens take their colours from this table. Entry
    // 0 is left as it is.
    for (int i = 1; i < kPens; ++i)
        v.screenColor[size_t(i)] = JwwColor_OnBack(doc.header.penColor[size_t(i)], d.canvas.background());
    JwwList_Draw(d, doc, doc.data.entities, kColorOwn, false);
    JwwGrid_Draw(d, doc.header);
    v.redrawn = -1;
}

void JwwList_Draw(JwwDrawing& d, const JwwDocument& doc, const JwwEntityLists& lists, int32_t color, bool force)
{
    const JwwHeader& h = doc.header;
    d.canvas.setDrawMode(kDrawCopyPen);
    // Solids go first whatever their place in the draw order, so that they do not cover the lines
    // and texts drawn after them.
    for (const CDataSolid& s : lists.solids)
        JwwSolid_Draw(d, s, h, color, force);
    for (const JwwOrderEntry& o : lists.drawOrder) {
        // Order entries count from 1 within their kind; one that points outside its list is
        // skipped.
        if (o.index < 1 || size_t(o.index) > lists.count(o.kind))
            continue;
        const size_t i = size_t(o.index - 1);
        switch (o.kind) {
        case kKindSen: JwwSen_Draw(d, lists.lines[i], h, color, force); break;
        case kKindEnko:
            if (lists.arcs[i].flatness == 1)
                JwwEnko_Draw(d, lists.arcs[i], h, color, force);
            else
                JwwDaen_Draw(d, lists.arcs[i], h, color, force);
            break;
        case kKindTen: JwwTen_Draw(d, lists.points[i], h, color, false); break;
        case kKindMoji: JwwMojiAny_Draw(d, lists.texts[i], h, color, force); break;
        case kKindSunpou: JwwSunpou_Draw(d, lists.dimensions[i], h, color, force); break;
        case kKindBlock: {
            const CDataBlock& b = lists.blockInserts[i];
            // In a forced walk the contents are forced too. Otherwise the insert's own layer
            // decides for the whole block, unless flag 0x40 leaves the decision to its elements,
            // in which case the insert's layer is not tested.
            bool walkForced = true;
            if (!force) {
                if (b.penStyle & 0x40)
                    walkForced = false;   // each element of the block tested on its own layer
                else if (!JwwLayer_Shown(h, b))
                    break;
            }
            // The faults object is shared through the recursion, so nested inserts draw on the
            // same budget. The colour is passed down as well.
            const JwwEntityLists placed = JwwBlock_Expand(doc, b, &d.expandFaults);
            JwwList_Draw(d, doc, placed, color, walkForced);
            break;
        }
        default: break;   // solids are drawn first; other kinds are none
        }
    }
}

void JwwSen_Draw(JwwDrawing& d, const CDataSen& e, const JwwHeader& h, int32_t color, bool force)
{
    if (!force && !JwwLayer_Shown(h, e))
        return;
    JwwPen_Set(d, e, h, color);
    const JwwView& v = d.view;
    d.canvas.line(e.startX * v.factorX, e.startY * v.factorY, e.endX * v.factorX, e.endY * v.factorY);
    if (!d.handOver)
        return;
    const double s = groupScaleOf(h, e);
    if (s == 0) {
        ++d.notHandedOver;
        return;
    }
    handOver(d, '2', {s * e.startX, s * e.startY, s * e.endX, s * e.endY});
}

void JwwEnko_Draw(JwwDrawing& d, const CDataEnko& e, const JwwHeader& h, int32_t color, bool force)
{
    if (!force && !JwwLayer_Shown(h, e))
        return;
    JwwPen_Set(d, e, h, color);
    const JwwView& v = d.view;
    const float cx = float(e.centerX * v.factorX), cy = float(e.centerY * v.factorY);
    const float r = float(e.radius * v.factorX);
    // Both stay 0 for a full circle, which makes its start angle below 0 and its span 360.
    float lo = 0, hi = 0;
    if (e.fullCircle == 1) {
        d.canvas.circle(cx, cy, r);
    } else {
        JwwEnko_Range(e, lo, hi);
        d.canvas.arc(cx, cy, r, lo, hi);
    }
    if (!d.handOver)
        return;
    const double s = groupScaleOf(h, e);
    // The radius test is negated so that a NaN is refused too. The arc has been drawn by now; only
    // its record is dropped.
    if (s == 0 || !(e.radius > 0)) {
        ++d.notHandedOver;
        return;
    }
    double A = lo / kDegree;
    if (A >= 360)
        A -= 360;   // a single just below 2pi may round up to it
    const double E = e.fullCircle == 1 ? 360 : hi / kDegree;
    // An arc through angle 0 has its start above its end: from 350 to 10 degrees the span is 360 -
    // 350 + 10 = 20.
    const double span = A > E ? 360 - A + E : E - A;
    const double x = s * e.centerX, y = s * e.centerY, R = s * e.radius;
    // A tiny scale times a tiny radius can still come out as 0.
    if (!(R > 0)) {
        ++d.notHandedOver;
        return;
    }
    handOver(d, '3', {x, y, R, A, span});
}

void JwwSunpou_Draw(JwwDrawing& d, const CDataSunpou& e, const JwwHeader& h, int32_t color, bool force)
{
    if (!force && !JwwLayer_Shown(h, e))
        return;
    // The dimension's own layer has decided, so its parts are drawn with force and their layers
    // are not consulted. The scale of a handed-over line still comes from that line's own layer
    // group.
    JwwMojiAny_Draw(d, e.text, h, color, true);
    JwwSen_Draw(d, e.line, h, color, true);
    if (e.sxfMode != 0) {
        JwwSen_Draw(d, e.line2, h, color, true);
        JwwSen_Draw(d, e.line3, h, color, true);
        for (const CDataTen* p : {&e.point1, &e.point2, &e.point3, &e.point4})
            JwwTen_Draw(d, *p, h, color, true);
    }
}

}  // namespace cadpick
