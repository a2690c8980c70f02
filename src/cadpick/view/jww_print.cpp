/*
 * Prints a document on one page of a device, turning millimetres on paper into device pixels.
 * JwwDoc_Print first fills the page size, the colours and fresh counters in JwwPrinter, and the
 * other functions rely on those fields. JwwList_Print then walks the lists, solids before the
 * rest, and calls itself for expanded blocks. The functions for single entities choose pen and
 * colour and pass their points through JwwPrint_ToDevice; ellipses and solids are flattened under
 * one budget for the run.
 */
#include "cadpick/view/jww_print.h"
#include "platform/core/palette.h"

#include "cadpick/geom/jww_expand.h"
#include "cadpick/geom/jww_geometry.h"
#include "cadpick/view/jww_shapes.h"
#include "cadpick/view/jww_text.h"
#include "cadpick/view/jww_walk.h"

#include <cmath>

namespace cadpick {

namespace {

using vb::palette::kWhite;

int32_t rounded(double v)
{
    // The negated test also catches NaN, which gives INT32_MIN; converting NaN or a value beyond
    // int32_t would be undefined. Infinities and values from 2.0e9 on go to the limit of their
    // sign.
    if (!(std::fabs(v) < 2.0e9))
        return v > 0 ? INT32_MAX : INT32_MIN;
    return int32_t(std::nearbyint(v));
}

// Millimetres on paper to device pixels across.
double pixelsPerMm(const JwwPrinter& p) { return p.pageWidth != 0 ? double(p.pageWidthPx) / p.pageWidth : 0; }

int32_t colorOf(const JwwPrinter& p, int16_t c) { return c >= 0 && c < kPens ? p.color[size_t(c)] : 0; }
int32_t headerColor(const JwwHeader& h, int16_t c) { return c >= 0 && c < kPens ? h.penColor[size_t(c)] : 0; }

void pen(JwwPrinter& p, const JwwEntityBase& e, int32_t color, int32_t width)
{
    p.device->setPen(color, JwwPen_DrawStyle(e.penStyle), width);
}

void polyline(JwwPrinter& p, const std::vector<JwwPickPoint>& pts, bool closed)
{
    if (pts.empty())
        return;
    p.device->moveTo(JwwPrint_ToDevice(pts[0].x, pts[0].y, p));
    for (size_t i = 1; i < pts.size(); ++i)
        p.device->lineTo(JwwPrint_ToDevice(pts[i].x, pts[i].y, p));
    if (closed)
        p.device->lineTo(JwwPrint_ToDevice(pts[0].x, pts[0].y, p));
}

// e is the radius in pixels. Start and end are the same point right of the centre, which stands
// for the whole circle.
void fullArc(JwwPrinter& p, QPoint c, int32_t e)
{
    p.device->arc(QPoint(c.x() - e, c.y() - e), QPoint(c.x() + e, c.y() + e), QPoint(c.x() + e, c.y()),
                  QPoint(c.x() + e, c.y()));
}

// codes gives the text and the font, T the size and angle to print with. dX and dY are the step of
// `cell` millimetres along that angle.
void moji(JwwPrinter& p, const CDataMoji& codes, const CDataMoji& T, const JwwHeader& h, double x, double y,
          double cell, int32_t escapement, int32_t color, bool fixedColor)
{
    JwwFontSpec spec = JwwMoji_Font(codes);
    const double th = T.angle * kDegree;
    spec.escapement = escapement;
    // At 10 pixels per millimetre both ways, a size of 4 by 4 gives a height of 40 and a width of
    // 20: the font width is half the character size.
    spec.height = rounded(T.sizeY * p.pageWidthPx / double(p.pageWidth));
    spec.width = rounded(T.sizeX * p.pageHeightPx / double(p.pageHeight) / 2);
    JwwMojiLayout l;
    l.factor = 1;
    l.h = float(T.sizeY);
    l.w = float(T.sizeX);
    l.sinT = std::sin(th);
    l.cosT = std::cos(th);
    l.dX = float(cell * l.cosT);
    l.dY = float(cell * l.sinT);
    for (const JwwMojiRun& r : JwwMoji_Pieces(codes, T, h, float(x), float(y), l, spec, color,
                                               fixedColor ? color : kColorOwn))
        JwwMoji_PrintOut(p, r.piece.text, r.piece.x, r.piece.y, r.piece.spec, r.color);
}

}  // namespace

// The point (centerX, centerY) falls on the middle of the page, and y is turned round because
// device rows count downwards. On 200 by 100 mm at 2000 by 1000 pixels, centred on (0, 0), the
// point (50, 20) gives (1500, 300). A page without size gives (0, 0) instead of a division by
// zero.
QPoint JwwPrint_ToDevice(double x, double y, const JwwPrinter& p)
{
    const double W = p.pageWidth, H = p.pageHeight;
    if (W == 0 || H == 0)
        return QPoint();
    return QPoint(rounded((x - p.centerX + W / 2) / W * p.pageWidthPx),
                  rounded((H - (y - p.centerY + H / 2)) / H * p.pageHeightPx));
}

int32_t JwwPen_PrintWidth(const JwwPrinter& p, const JwwHeader& h, int16_t c)
{
    // Colours above 9 take a width in hundredths of a millimetre: 50 at 20 pixels per millimetre
    // gives 10. Colours 0 to 9 have theirs in pixels already, and one outside the table gets 1.
    int32_t w = 1;
    if (c > 9 && c < kPens)
        w = rounded(h.penWidth[size_t(c)] / 100.0 * pixelsPerMm(p));
    else if (c >= 0 && c <= 9)
        w = h.printPenWidth[size_t(c)];
    return w <= 0 ? 1 : w;
}

void JwwDoc_Print(JwwPrinter& p, const JwwDocument& doc)
{
    JwwPrintDevice& dev = *p.device;
    p.pageWidth = dev.pageWidthMm();
    p.pageHeight = dev.pageHeightMm();
    p.pageWidthPx = dev.pageWidthPx();
    p.pageHeightPx = dev.pageHeightPx();
    for (int i = 1; i < kPens; ++i)
        p.color[size_t(i)] = JwwColor_OnBack(doc.header.penColor[size_t(i)], kWhite);
    // Both counts start again for each run, or a second print would begin with a budget already
    // partly used.
    p.flatten.used = 0;
    p.expandFaults.placed = 0;
    dev.startDoc();
    dev.startPage();
    // A page without size still goes through the document and page calls, with nothing drawn.
    if (p.pageWidth > 0 && p.pageHeight > 0)
        JwwList_Print(p, doc, doc.data.entities);
    dev.endPage();
    dev.endDoc();
}

void JwwList_Print(JwwPrinter& p, const JwwDocument& doc, const JwwEntityLists& lists)
{
    const JwwHeader& h = doc.header;
    // Solids come first, so that lines and texts lie on top of them; the draw order below has no
    // case for them.
    for (const CDataSolid& s : lists.solids)
        if (JwwLayer_Shown(h, s))
            JwwSolid_Print(p, s, h, colorOf(p, s.penColor));
    for (const JwwOrderEntry& o : lists.drawOrder) {
        // Order entries count from 1; one that points outside its list is passed over.
        if (o.index < 1 || size_t(o.index) > lists.count(o.kind))
            continue;
        const size_t i = size_t(o.index - 1);
        switch (o.kind) {
        case kKindSen:
            if (JwwLayer_Shown(h, lists.lines[i]))
                JwwSen_Print(p, lists.lines[i], h, colorOf(p, lists.lines[i].penColor));
            break;
        case kKindEnko: {
            const CDataEnko& a = lists.arcs[i];
            if (!JwwLayer_Shown(h, a))
                break;
            if (a.flatness == 1)
                JwwEnko_Print(p, a, h, colorOf(p, a.penColor));
            else
                JwwDaen_Print(p, a, h, colorOf(p, a.penColor));
            break;
        }
        case kKindTen:
            if (JwwLayer_Shown(h, lists.points[i]))
                JwwTen_Print(p, lists.points[i], h, colorOf(p, lists.points[i].penColor));
            break;
        case kKindMoji: {
            const CDataMoji& t = lists.texts[i];
            if (!JwwLayer_Shown(h, t))
                break;
            if (t.flags & 0x20)
                JwwMojiTate_Print(p, t, h, colorOf(p, t.penColor), false);
            else
                JwwMoji_Print(p, t, h, colorOf(p, t.penColor), false);
            break;
        }
        case kKindSunpou:
            if (JwwLayer_Shown(h, lists.dimensions[i]))
                JwwSunpou_Print(p, lists.dimensions[i], h);
            break;
        case kKindBlock:
            // The insert's layer is tested here and the layers of its contents in the inner call,
            // which shares the budget and the fault record in p. The expanded lists live until
            // that call returns.
            if (JwwLayer_Shown(h, lists.blockInserts[i]))
                JwwList_Print(p, doc, JwwBlock_Expand(doc, lists.blockInserts[i], &p.expandFaults));
            break;
        default: break;
        }
    }
}

void JwwSen_Print(JwwPrinter& p, const CDataSen& e, const JwwHeader& h, int32_t color)
{
    pen(p, e, color, JwwPen_PrintWidth(p, h, e.penColor));
    p.device->moveTo(JwwPrint_ToDevice(e.startX, e.startY, p));
    p.device->lineTo(JwwPrint_ToDevice(e.endX, e.endY, p));
}

void JwwEnko_Print(JwwPrinter& p, const CDataEnko& e, const JwwHeader& h, int32_t color)
{
    pen(p, e, color, JwwPen_PrintWidth(p, h, e.penColor));
    const QPoint c = JwwPrint_ToDevice(e.centerX, e.centerY, p);
    const int32_t r = rounded(e.radius * pixelsPerMm(p));
    if (e.fullCircle == 1) {
        fullArc(p, c, r);
        return;
    }
    float lo = 0, hi = 0;
    JwwEnko_Range(e, lo, hi);
    // Subtracting the sine turns an upward y into downward rows: centre (100, 100), radius 50 and
    // a quarter turn give (100, 50).
    const auto radial = [&](float a) {
        return QPoint(rounded(c.x() + std::cos(a) * r), rounded(c.y() - std::sin(a) * r));
    };
    p.device->arc(QPoint(c.x() - r, c.y() - r), QPoint(c.x() + r, c.y() + r), radial(lo), radial(hi));
}

void JwwDaen_Print(JwwPrinter& p, const CDataEnko& e, const JwwHeader& h, int32_t color)
{
    const std::vector<JwwPickPoint> pts = JwwEnko_FlattenWithin(p.flatten, e);
    // Without points, as when the budget is spent, the entity is left off.
    if (pts.empty())
        return;
    pen(p, e, color, JwwPen_PrintWidth(p, h, e.penColor));
    polyline(p, pts, false);
}

void JwwTen_Print(JwwPrinter& p, const CDataTen& e, const JwwHeader& h, int32_t color)
{
    const int32_t code = JwwTen_Code(e);
    int32_t width = JwwPen_PrintWidth(p, h, e.penColor);
    if (code == 0) {
        if (width <= 0)
            width = 3;
    } else if (code == -3) {
        if (width == 1)
            width = 3;
    } else if (code < 1 || code > 7) {
        width = 1;
    }
    const std::vector<JwwPickPoint> S = JwwTen_Shape(e);
    // The fill goes first so that the outline stays visible. Codes 1 to 3 fill in white and so
    // hide what was printed beneath.
    switch (code) {
    case 1: case 2: JwwPolygon_PrintFill(p, S, kWhite, width); break;
    case 5: case 6: JwwPolygon_PrintFill(p, S, color, width); break;
    case 3: case 7: {
        JwwSolid_Print(p, JwwTen_Disc(e, S[0]), h, code == 3 ? kWhite : color);
        break;
    }
    default: break;
    }
    // Set after the fill, since JwwSolid_Print can leave another pen set through its outline case.
    pen(p, e, color, width);
    switch (code) {
    case 0: case -3: {
        // A line from the point to itself, so the mark gets its size from the pen width.
        const QPoint s0 = JwwPrint_ToDevice(S[0].x, S[0].y, p);
        p.device->moveTo(s0);
        p.device->lineTo(s0);
        break;
    }
    case 1: case 2: case 5: case 6: case 11: case -5: case -6: polyline(p, S, true); break;
    case 8: case 9: polyline(p, S, false); break;
    case 3: case 4: case 7: case -2:
        // The radius is 1.25 mm at scale 1; 20 pixels per millimetre and scale 2 give 50 pixels.
        fullArc(p, JwwPrint_ToDevice(S[0].x, S[0].y, p), rounded(1.25 * pixelsPerMm(p) * e.scale));
        break;
    case 10: case -1: case -4: case -7:
        // Points are taken in pairs, each a line of its own.
        for (size_t i = 0; i + 1 < S.size(); i += 2) {
            p.device->moveTo(JwwPrint_ToDevice(S[i].x, S[i].y, p));
            p.device->lineTo(JwwPrint_ToDevice(S[i + 1].x, S[i + 1].y, p));
        }
        break;
    default: break;
    }
}

void JwwSolid_Print(JwwPrinter& p, const CDataSolid& e, const JwwHeader& h, int32_t color)
{
    // Pen colour 10 means the solid carries its own colour; otherwise the colour passed in is
    // used.
    const int32_t c = e.penColor == 10 ? e.color : color;
    const JwwSolidShape shape = JwwSolid_ShapeWithin(p.flatten, e);
    switch (shape.kind) {
    case JwwSolidShape::Fill: JwwPolygon_PrintFill(p, shape.polygons[0], c, JwwPen_PrintWidth(p, h, e.penColor)); break;
    case JwwSolidShape::Ring: JwwSolidRing_Print(p, shape.arc, e.y4, c, 0); break;
    case JwwSolidShape::Outer: JwwSolidOuter_Print(p, shape.arc, c, 0); break;
    case JwwSolidShape::Outline: JwwDaen_Print(p, shape.arc, h, c); break;
    case JwwSolidShape::None: break;
    }
}

void JwwSolidRing_Print(JwwPrinter& p, const CDataEnko& arc, double w, int32_t color, int32_t width)
{
    for (const std::vector<JwwPickPoint>& poly : JwwSolidRing_Points(arc, w))
        JwwPolygon_PrintFill(p, poly, color, width);
}

void JwwSolidOuter_Print(JwwPrinter& p, const CDataEnko& arc, int32_t color, int32_t width)
{
    JwwPolygon_PrintFill(p, JwwEnkoSolid_Points(arc), color, width);
}

void JwwPolygon_PrintFill(JwwPrinter& p, const std::vector<JwwPickPoint>& points, int32_t color, int32_t width)
{
    std::vector<QPoint> px;
    px.reserve(points.size());
    for (const JwwPickPoint& q : points)
        px.push_back(JwwPrint_ToDevice(q.x, q.y, p));
    p.device->polygon(px, color, width);
}

void JwwSunpou_Print(JwwPrinter& p, const CDataSunpou& e, const JwwHeader& h)
{
    const int32_t tc = headerColor(h, e.text.penColor);
    if (e.text.flags & 0x20)
        JwwMojiTate_Print(p, e.text, h, tc, false);
    else
        JwwMoji_Print(p, e.text, h, tc, false);
    JwwSen_Print(p, e.line, h, headerColor(h, e.line.penColor));
    if (e.sxfMode != 0) {
        JwwSen_Print(p, e.line2, h, headerColor(h, e.line2.penColor));
        JwwSen_Print(p, e.line3, h, headerColor(h, e.line3.penColor));
        for (const CDataTen* q : {&e.point1, &e.point2, &e.point3, &e.point4})
            JwwTen_Print(p, *q, h, headerColor(h, q->penColor));
    }
}

void JwwMoji_Print(JwwPrinter& p, const CDataMoji& e, const JwwHeader& h, int32_t color, bool fixedColor)
{
    const CDataMoji T = JwwMoji_Fit(e);
    const double th = T.angle * kDegree;
    // The offset of sizeY at right angles to the text leads from the start point to the top-left
    // corner of the first cell. Start (10, 20) with sizeY 4 gives (10, 24) at 0 degrees and (6,
    // 20) at 90.
    moji(p, e, T, h, T.startX - T.sizeY * std::sin(th), T.startY + T.sizeY * std::cos(th), T.sizeX + T.spacing,
         rounded(T.angle * 10), color, fixedColor);
}

void JwwMojiTate_Print(JwwPrinter& p, const CDataMoji& e, const JwwHeader& h, int32_t color, bool fixedColor)
{
    // The cells step by their height along the angle while the characters are turned 90 degrees
    // further. At 270 degrees the text runs down the page, and the escapement of 3600 is a full
    // turn, so the characters stand upright.
    moji(p, e, e, h, e.startX, e.startY, e.sizeY + e.spacing, rounded(e.angle * 10 + 900), color, fixedColor);
}

void JwwMoji_PrintOut(JwwPrinter& p, const QString& piece, float x, float y, const JwwFontSpec& spec, int32_t color)
{
    p.device->textOut(JwwPrint_ToDevice(x, y, p), piece, spec, color);
}

}  // namespace cadpick
