// Entity drawing beyond lines and arcs: point markers, solids and arc solids, grid marks, the
// pixel conversion, the solid decompositions, and texts with their codes and fits.
#include <gtest/gtest.h>

#include "cadpick/doc/jww_lists.h"
#include "cadpick/geom/jww_expand.h"
#include "cadpick/geom/jww_geometry.h"
#include "cadpick/view/jww_shapes.h"
#include "cadpick/view/jww_text.h"
#include "cadpick/app/surface_canvas.h"
#include "canvas_log.h"
#include "platform/ui/recording_surface.h"

#include <algorithm>
#include <cmath>

using namespace cadpick;
using cadpicktest::CanvasLog;
using cadpicktest::Drawn;

namespace {

struct View {
    JwwDocument doc;
    JwwView view;
    CanvasLog canvas;
    JwwDrawing d{view, canvas, nullptr, {}, 0, 0};

    // factorX = factorY = 2775 * zoom / paper width.
    explicit View(float zoom = 1)
    {
        JwwDoc_Init(doc);
        doc.header.paperSize = 3;   // 420 mm across
        view.zoom = zoom;
        JwwDoc_Draw(d, doc);
        canvas.drawn.clear();
    }
    double f() const { return view.factorX; }
};

CDataTen marker(int32_t code, double scale, double angle = 0)
{
    CDataTen p;
    p.x = 10;
    p.y = 20;
    p.penStyle = 100;
    p.code = code;
    p.scale = scale;
    p.angle = angle;
    p.penColor = 2;
    return p;
}

CDataSolid arcSolid(uint8_t penStyle, double r, double flat, double start, double span, double w)
{
    CDataSolid s;
    s.penStyle = penStyle;
    s.penColor = 2;
    s.x1 = 0, s.y1 = 0, s.x2 = r, s.y2 = flat, s.x3 = 0, s.y3 = start, s.x4 = span, s.y4 = w;
    return s;
}

}  // namespace

TEST(JwwShapes, PointsAndMarkers)
{
    {   // A point without a marker is a dot at least 3 pixels wide.
        View v;
        CDataTen p = marker(7, 2);
        p.penStyle = 1;
        v.doc.header.penWidth[2] = 1;
        JwwTen_Draw(v.d, p, v.doc.header, kColorOwn, false);
        ASSERT_EQ(v.canvas.drawn.size(), 1);
        EXPECT_EQ(v.canvas.drawn[0].kind, Drawn::Point);
        EXPECT_EQ(v.canvas.drawn[0].width, 3);
        EXPECT_DOUBLE_EQ(v.canvas.drawn[0].v[0], 10 * v.f());
    }
    {   // Code 7, scale 2: a filled disc of radius 2.5 and a ring of the same radius.
        View v;
        JwwTen_Draw(v.d, marker(7, 2), v.doc.header, kColorOwn, false);
        const QList<Drawn> fills = v.canvas.of(Drawn::Fill), rings = v.canvas.of(Drawn::Circle);
        ASSERT_EQ(fills.size(), 1);
        ASSERT_EQ(rings.size(), 1);
        EXPECT_EQ(fills[0].color, v.view.screenColor[2]);
        EXPECT_NEAR(rings[0].v[2], 2.5 * v.f(), 1e-9);
        // The disc's outline points lie 2.5 drawing units from the centre, in pixels.
        const QPoint c = JwwView_ToPixel(10, 20, v.d);
        const double rPx = 2.5 * v.f() / 15;
        for (const QPoint& q : fills[0].px)
            EXPECT_NEAR(std::hypot(q.x() - c.x(), q.y() - c.y()), rPx, 1.0);
        // Code 3 is white inside.
        v.canvas.drawn.clear();
        JwwTen_Draw(v.d, marker(3, 2), v.doc.header, kColorOwn, false);
        EXPECT_EQ(v.canvas.of(Drawn::Fill)[0].color, 0xFFFFFF);
    }
    {   // Code 9 turned a quarter: an open arrowhead, tip at the point, arms pointing down.
        View v;
        JwwTen_Draw(v.d, marker(9, 1, kPi / 2), v.doc.header, kColorOwn, false);
        const QList<Drawn> lines = v.canvas.of(Drawn::Line);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(v.canvas.of(Drawn::Fill).isEmpty());
        EXPECT_NEAR(lines[0].v[2], 10 * v.f(), 1e-6);   // the tip
        EXPECT_NEAR(lines[0].v[3], 20 * v.f(), 1e-6);
        EXPECT_NEAR(lines[0].v[1], 12.5 * v.f(), 1e-6);   // an arm's end, 7.5 below
        EXPECT_NEAR(lines[1].v[3], 12.5 * v.f(), 1e-6);
    }
    {   // Strokes in pairs, closed outlines, and points on hidden layers.
        View v;
        JwwTen_Draw(v.d, marker(-1, 1), v.doc.header, kColorOwn, false);
        EXPECT_EQ(v.canvas.of(Drawn::Line).size(), 3);
        v.canvas.drawn.clear();
        JwwTen_Draw(v.d, marker(-6, 1), v.doc.header, kColorOwn, false);
        EXPECT_EQ(v.canvas.of(Drawn::Line).size(), 3);
        v.canvas.drawn.clear();
        v.doc.header.layerState[0][0] = 0;
        JwwTen_Draw(v.d, marker(-6, 1), v.doc.header, kColorOwn, false);
        EXPECT_TRUE(v.canvas.drawn.isEmpty());
    }
}

TEST(JwwShapes, SolidsAndArcSolids)
{
    View v;
    const JwwHeader& h = v.doc.header;
    {   // Colour number 10 fills in the solid's own colour.
        CDataSolid s;
        s.penColor = 10;
        s.color = 0x0000FF;
        s.x2 = 10, s.x3 = 10, s.y3 = 10, s.y4 = 10;
        JwwSolid_Draw(v.d, s, h, kColorOwn, false);
        ASSERT_EQ(v.canvas.of(Drawn::Fill).size(), 1);
        EXPECT_EQ(v.canvas.of(Drawn::Fill)[0].color, 0x0000FF);
        EXPECT_EQ(v.canvas.of(Drawn::Fill)[0].px.size(), 4u);
    }
    struct Case {
        const char* what;
        uint8_t penStyle;
        double span, w;
        int fills, lines;
    };
    const Case cases[] = {
        {"sector", 101, kPi / 2, 0, 1, 0},
        {"segment", 101, kPi / 2, 5, 1, 0},
        {"whole disc", 101, kPi / 2, 100, 1, 0},
        {"tangent region", 101, kPi / 2, -1, 1, 0},
        {"unknown form", 101, kPi / 2, 7, 0, 0},
        {"ring, a whole turn in two halves", 105, kTwoPi, 6, 2, 0},
        {"ring part", 106, kPi / 2, 6, 1, 0},
        {"outline", 111, kPi / 2, 0, 0, -1},
        {"unknown style", 120, kPi / 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        v.canvas.drawn.clear();
        JwwSolid_Draw(v.d, arcSolid(c.penStyle, 10, 1, 0, c.span, c.w), h, kColorOwn, false);
        EXPECT_EQ(v.canvas.of(Drawn::Fill).size(), c.fills) << c.what;
        if (c.lines < 0)
            EXPECT_GT(v.canvas.of(Drawn::Line).size(), 2) << c.what;
        else
            EXPECT_EQ(v.canvas.of(Drawn::Line).size(), c.lines) << c.what;
    }
    // The sector closes at the centre; the segment does not.
    v.canvas.drawn.clear();
    JwwSolid_Draw(v.d, arcSolid(101, 10, 1, 0, kPi / 2, 0), h, kColorOwn, false);
    EXPECT_EQ(v.canvas.of(Drawn::Fill)[0].px.back(), JwwView_ToPixel(0, 0, v.d));
}

TEST(JwwShapes, GridMarksAndPixels)
{
    // Spacing 5 with four divisions: 300 twips a cell leaves the marks out (75 < 100), 400 shows
    // a 4 x 4 lattice in every cell with its corner mark heavier.
    const auto marks = [](double twipsPerCell) {
        View v(float(twipsPerCell / 5 * 420 / 2775));
        v.doc.header.gridMode = 4;
        v.doc.header.gridSpacingX = v.doc.header.gridSpacingY = 5;
        JwwDoc_Draw(v.d, v.doc);
        return v.canvas.of(Drawn::Point);
    };
    EXPECT_TRUE(marks(300).isEmpty());
    const QList<Drawn> p = marks(400);
    ASSERT_FALSE(p.isEmpty());
    int heavy = 0;
    for (const Drawn& d : p) {
        heavy += d.width == 2;
        EXPECT_EQ(d.mode, kDrawInvert);
    }
    EXPECT_EQ(p.size(), heavy * 16);
    // The surface shows 2775 / 400 cells across: about 7 or 8 columns, 3 or 4 rows.
    EXPECT_GE(heavy, 7 * 3);
    EXPECT_LE(heavy, 9 * 4);

    View v;
    v.view.centerX = 0;
    const QPoint mid = JwwView_ToPixel(0, 0, v.d);
    EXPECT_EQ(mid, QPoint(92, 36));   // 2775 / 2 / 15 = 92.5 and 1095 / 2 / 15 = 36.5, halves to even
}

TEST(JwwShapes, SolidDecompositions)
{
    // Four lines of a plain solid, in their order.
    CDataSolid q;
    q.x1 = 0, q.y1 = 0, q.x2 = 1, q.y2 = 0, q.x3 = 1, q.y3 = 1, q.x4 = 0, q.y4 = 1;
    q.layerGroup = 3;
    const JwwEntityLists lines = JwwSolid_ToEntities(q);
    ASSERT_EQ(lines.lines.size(), 4u);
    EXPECT_EQ(lines.lines[1].startX, 1);   // P3 -> P2
    EXPECT_EQ(lines.lines[1].startY, 1);
    EXPECT_EQ(lines.lines[3].layerGroup, 3);

    // A whole ring: two arcs and no lines; a segment: its arc and chord.
    const JwwEntityLists ring = JwwSolid_ToEntities(arcSolid(105, 10, 1, 0, kTwoPi, 8));
    EXPECT_EQ(ring.arcs.size(), 2u);
    EXPECT_TRUE(ring.lines.empty());
    EXPECT_EQ(ring.arcs[1].radius, 8);
    const JwwEntityLists seg = JwwSolid_ToEntities(arcSolid(101, 10, 1, 0, kPi / 2, 5));
    ASSERT_EQ(seg.arcs.size(), 1u);
    ASSERT_EQ(seg.lines.size(), 1u);
    EXPECT_NEAR(seg.lines[0].startX, 10, 1e-9);
    EXPECT_NEAR(seg.lines[0].endY, 10, 1e-9);
    EXPECT_EQ(seg.drawOrder.size(), 2u);

    // A ring of style 106 keeps one band width: outer flatness 0.5, radius 10, inner radius 8.
    const JwwEntityLists r106 = JwwSolid_ToEntities(arcSolid(106, 10, 0.5, 0, kPi / 2, 8));
    ASSERT_EQ(r106.arcs.size(), 2u);
    EXPECT_DOUBLE_EQ(r106.arcs[1].flatness, 0.375);
    EXPECT_EQ(r106.lines.size(), 2u);

    // The tangents at the ends of a quarter circle cross at (10, 10); those of a half circle
    // are parallel and give (0, 0) with code 0.
    CDataEnko quarter = JwwSolid_Arc(arcSolid(101, 10, 1, 0, kPi / 2, -1));
    const std::vector<JwwPickPoint> pq = JwwEnkoSolid_Points(quarter);
    EXPECT_NEAR(pq.back().x, 10, 1e-6);
    EXPECT_NEAR(pq.back().y, 10, 1e-6);
    CDataEnko half = JwwSolid_Arc(arcSolid(101, 10, 1, 0, kPi, -1));
    EXPECT_EQ(JwwEnkoSolid_Points(half).back().valid, 0);
    EXPECT_EQ(JwwEnkoSolid_Points(half).back().x, 0);
}

TEST(JwwShapes, AWalkDrawsBoundedFlattenings)
{
    // Flat ellipses of 100,000 points each and arc discs: past the walk's limit they are left
    // off, while lines and plain solids still draw; every walk starts afresh.
    View v;
    CDataSolid plain = arcSolid(1, 0, 0, 0, 0, 0);
    plain.x2 = 5, plain.y3 = 5;
    JwwEntityLists& e = v.doc.data.entities;
    JwwLists_AddSolid(e, arcSolid(101, 10, 1, 0, 0, 100));
    JwwLists_AddSolid(e, arcSolid(101, 10, 1, 0, 0, 100));
    JwwLists_AddSolid(e, plain);
    for (int i = 0; i < 3; ++i) {
        CDataEnko flat;
        flat.radius = 50;
        flat.flatness = 1e-6;
        flat.fullCircle = 1;
        flat.penColor = 2;
        JwwLists_AddEnko(e, flat);
    }
    CDataSen line;
    line.endX = 10;
    line.penColor = 2;
    JwwLists_AddSen(e, line);
    const auto count = [&](Drawn::Kind k) {
        return std::count_if(v.canvas.drawn.begin(), v.canvas.drawn.end(), [k](const Drawn& x) { return x.kind == k; });
    };
    struct Case {
        int64_t limit;
        long fills, ellipses;
    };
    for (const Case c : {Case{kDrawMaxFlattened, 3, 3}, Case{150000, 3, 2}, Case{50, 2, 0}}) {
        v.d.flatten.limit = c.limit;
        for (int walk = 0; walk < 2; ++walk) {
            v.canvas.drawn.clear();
            JwwDoc_Draw(v.d, v.doc);
            EXPECT_EQ(count(Drawn::Fill), c.fills) << c.limit;
            EXPECT_EQ(count(Drawn::Point), c.ellipses) << c.limit;   // an ellipse starts with its point
            ASSERT_FALSE(v.canvas.drawn.empty());
            EXPECT_EQ(v.canvas.drawn.back().kind, Drawn::Line);
            EXPECT_EQ(v.canvas.drawn.back().v, (std::vector<double>{0, 0, 10 * v.f(), 0}));
        }
    }
}

TEST(JwwShapes, AnArcItsStepCannotCarryIsLeftOut)
{
    // Steps below half a unit in the last place of the angle, or of nothing at all: no polyline,
    // and a walk over them, as ellipses and as arc solids of every form, still ends and draws the
    // rest.
    const struct {
        double start, span, flatness;
    } cases[] = {
        {7e-304, 3e-319, 1e-320},   // the step cannot move the angle
        {0, 1e-320, 1e-323},        // the step is 0
        {1, 1e-12, 1e-15},          // at an angle of 1
    };
    View v;
    JwwEntityLists& e = v.doc.data.entities;
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.start << " " << k.span << " " << k.flatness);
        CDataEnko a;
        a.radius = 10;
        a.startAngle = k.start;
        a.arcAngle = k.span;
        a.flatness = k.flatness;
        a.penColor = 2;
        EXPECT_TRUE(JwwEnko_Flatten(a).empty());
        EXPECT_TRUE(JwwEnkoSolid_Points(a).empty());
        EXPECT_TRUE(JwwSolidRing_Points(a, 2).empty());
        JwwLists_AddEnko(e, a);
        for (double form : {-1.0, 0.0, 5.0, 2.0})
            JwwLists_AddSolid(e, arcSolid(form == 2 ? 105 : 101, 10, k.flatness, k.start, k.span, form));
    }
    CDataSen line;
    line.endX = 10;
    line.penColor = 2;
    JwwLists_AddSen(e, line);
    JwwDoc_Draw(v.d, v.doc);
    const auto shown = std::count_if(v.canvas.drawn.begin(), v.canvas.drawn.end(),
                                     [](const Drawn& x) { return !x.v.empty() || !x.px.empty(); });
    EXPECT_EQ(shown, 1) << "only the line";
    ASSERT_FALSE(v.canvas.drawn.empty());
    EXPECT_EQ(v.canvas.drawn.back().kind, Drawn::Line);
}

namespace {

CDataMoji text(const QString& s, double sizeX = 4, double sizeY = 4)
{
    CDataMoji t;
    t.text = s;
    t.sizeX = sizeX;
    t.sizeY = sizeY;
    t.fontName = QStringLiteral("ＭＳ 明朝");
    t.penColor = 1;
    t.endX = sizeX * s.size() / 2;
    return t;
}

}  // namespace

TEST(JwwText, CodesDrawAsTheySay)
{
    View v(4);
    v.doc.header.penColor[3] = 0x00AA00;
    const JwwHeader& h = v.doc.header;
    struct Case {
        QString text;
        QString pieces;
        int bold;     // pieces drawn bold
        int italic;
    };
    const Case cases[] = {
        {QStringLiteral("^!AB"), QStringLiteral("A|B|"), 2, 0},
        {QStringLiteral("^!^/AB"), QStringLiteral("^|/|A|B|"), 4, 0},   // one format code a position
        {QStringLiteral("^*^!A"), QStringLiteral("^|!|A|"), 0, 0},
        {QStringLiteral("^*^!A^^B^!C"), QStringLiteral("^|!|A|B|C|"), 1, 0},
        {QStringLiteral("AB^m"), QStringLiteral("A|B|"), 0, 0},
        {QStringLiteral("A^mB"), QStringLiteral("A|^|m|B|"), 0, 0},
        {QStringLiteral("^w漢"), QStringLiteral("^|w|漢|"), 0, 0},
        {QStringLiteral("^wab"), QStringLiteral("ab|"), 0, 0},
        {QStringLiteral("^u2X"), QStringLiteral("2|X|"), 0, 0},
        {QStringLiteral("^$0X"), QStringLiteral("^|$|0|X|"), 0, 0},
        {QStringLiteral("^/^#A"), QStringLiteral("^|#|A|"), 0, 3},
    };
    for (const Case& c : cases) {
        v.canvas.drawn.clear();
        JwwMoji_Draw(v.d, text(c.text), h, kColorOwn, false);
        EXPECT_EQ(v.canvas.texts(), c.pieces) << c.text.toStdString();
        int bold = 0, italic = 0;
        for (const Drawn& d : v.canvas.of(Drawn::Text)) {
            bold += d.font.weight == 700;
            italic += d.font.italic;
        }
        EXPECT_EQ(bold, c.bold) << c.text.toStdString();
        EXPECT_EQ(italic, c.italic) << c.text.toStdString();
    }

    // Half-width characters step half a cell; "^u" draws half height and moves half a cell.
    v.canvas.drawn.clear();
    JwwMoji_Draw(v.d, text(QStringLiteral("^!AB")), h, kColorOwn, false);
    const QList<Drawn> ab = v.canvas.of(Drawn::Text);
    EXPECT_NEAR(ab[1].v[0] - ab[0].v[0], 2 * v.f(), 1e-3);
    EXPECT_NEAR(ab[0].v[1], 4 * v.f(), 1e-3);   // the top of the cell
    v.canvas.drawn.clear();
    JwwMoji_Draw(v.d, text(QStringLiteral("^u2X")), h, kColorOwn, false);
    const QList<Drawn> up = v.canvas.of(Drawn::Text);
    EXPECT_EQ(up[0].font.height, std::nearbyint(up[1].font.height / 2.0));

    // Colour codes take the header's colours, unless a colour is given.
    v.canvas.drawn.clear();
    JwwMoji_Draw(v.d, text(QStringLiteral("A^$3X")), h, kColorOwn, false);
    EXPECT_EQ(v.canvas.of(Drawn::Text)[0].color, v.view.screenColor[1]);
    EXPECT_EQ(v.canvas.of(Drawn::Text)[1].color, 0x00AA00);
    v.canvas.drawn.clear();
    JwwMoji_Draw(v.d, text(QStringLiteral("^$3X")), h, 0x123456, false);
    EXPECT_EQ(v.canvas.of(Drawn::Text)[0].color, 0x123456);
}

TEST(JwwText, FontsFitsAndSmallTexts)
{
    struct Kind {
        int32_t kind, weight, italic;
    };
    for (const Kind k : {Kind{3, 400, 0}, Kind{10003, 700, 0}, Kind{20003, 400, 1}, Kind{30003, 700, 1}}) {
        CDataMoji t;
        t.textKind = k.kind;
        const JwwFontSpec f = JwwMoji_Font(t);
        EXPECT_EQ(f.weight, k.weight) << k.kind;
        EXPECT_EQ(f.italic, k.italic) << k.kind;
    }

    // A trailing dot stretches the spacing to the end point: ABCD・, width 2, spacing 0, 6 long.
    CDataMoji dot = text(QStringLiteral("ABCD・"), 2, 2);
    dot.endX = 6;
    const CDataMoji fit = JwwMoji_Fit(dot);
    EXPECT_EQ(fit.text, QStringLiteral("ABCD"));
    EXPECT_DOUBLE_EQ(fit.spacing, 2);
    // A trailing "^n" shrinks a text longer than n half cells to its end point.
    CDataMoji shrink = text(QStringLiteral("ABCDEF^2"), 2, 2);
    shrink.endX = 4;
    const CDataMoji s2 = JwwMoji_Fit(shrink);
    EXPECT_EQ(s2.text, QStringLiteral("ABCDEF"));
    EXPECT_DOUBLE_EQ(s2.sizeX, 2 * 4.0 / 6);

    View v(4);
    JwwMoji_Draw(v.d, dot, v.doc.header, kColorOwn, false);
    EXPECT_EQ(v.canvas.texts(), QStringLiteral("A|B|C|D|"));
    v.canvas.drawn.clear();
    dot.flags = 0x20;
    JwwMojiAny_Draw(v.d, dot, v.doc.header, kColorOwn, false);
    EXPECT_EQ(v.canvas.texts(), QStringLiteral("A|B|C|D|・|"));
    EXPECT_EQ(v.canvas.of(Drawn::Text)[0].font.escapement, 900);

    // A text a pixel high is the outline of its box.
    View small(1);
    JwwMoji_Draw(small.d, text(QStringLiteral("AB"), 0.1, 0.1), small.doc.header, kColorOwn, false);
    EXPECT_TRUE(small.canvas.of(Drawn::Text).isEmpty());
    EXPECT_EQ(small.canvas.of(Drawn::Line).size(), 4);
}

TEST(JwwShapes, OnARecordingSurface)
{
    // The hidden picture box's size: a red solid fills its pixels, a text prints its characters.
    vbui::RecordingSurface surface(QSize(185, 73));
    SurfaceCanvas canvas(surface);
    JwwView view;
    view.zoom = 1;
    JwwDrawing d{view, canvas, nullptr, {}, 0, 0};
    JwwDocument doc;
    JwwDoc_Init(doc);
    doc.header.paperSize = 3;
    CDataSolid s;
    s.penColor = 10;
    s.color = 0x0000FF;
    s.x1 = -100, s.y1 = -50, s.x2 = 0, s.y2 = -50, s.x3 = 0, s.y3 = 50, s.x4 = -100, s.y4 = 50;
    JwwLists_AddSolid(doc.data.entities, s);
    CDataMoji t = text(QStringLiteral("AB"), 40, 40);
    t.startX = 20;
    JwwLists_AddMoji(doc.data.entities, t);
    JwwDoc_Draw(d, doc);
    EXPECT_EQ(surface.picture().pixel(70, 36) & 0xFFFFFF, 0xFF0000u);   // QRgb: red
    EXPECT_EQ(surface.texts(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}
