/*
 * Turns an opening mark's text fields into a drawn figure, once for the detail sheet and once for
 * the index or printed card, and handles the chooser that asks for a missing type. Both drawing
 * paths run alike: the heading, then a set of drawable sizes with defaults and limits applied,
 * then the outline, the dimensions and, where bars apply, the bars and break marks. Numbers and
 * texts of a size travel in one struct, so a default and its placeholder are set in the same step.
 * The chooser draws and hit-tests one shared table of polygons.
 */
#include "lists/door/door_card.h"

#include <QPolygonF>

#include <cmath>

namespace lists {

namespace {

const QString kOne = QStringLiteral("1"), kTwo = QStringLiteral("2"), kThree = QStringLiteral("3");

// The empty type counts as known because the cards draw it as a plain rectangle; the sheet returns
// for it before this test.
bool knownType(const QString& t) { return t.isEmpty() || t == kOne || t == kTwo || t == kThree; }

// The drawn opening and its six dimension texts.
struct DoorSizes {
    DoorOutline o;
    QString text[6];   // by DoorDim
    // Set for a type-2 opening beyond 5500 by 3500, where fixed proportions replace the real ones;
    // the sheet then draws bars even with the bar switch off.
    bool overSize = false;
};

// Takes the number to draw and the text to show from the same field, so a text keeps the record's
// spelling while later steps limit or replace the number.
DoorSizes startSizes(const DoorMark& m, const DoorFigEnv& env)
{
    DoorSizes s;
    s.o.cx = env.cardX, s.o.cy = env.cardY;
    s.o.W = DoorFig_Val(m.maxW), s.o.H = DoorFig_Val(m.maxH);
    s.o.dwR = DoorFig_Val(m.wR), s.o.dhR = DoorFig_Val(m.hR), s.o.dwL = DoorFig_Val(m.wL), s.o.dhL = DoorFig_Val(m.hL);
    // The pointers must follow DoorDim's order, because the texts are read back by int(DoorDim);
    // another order would put one size's text on another's line.
    const QString* t[6] = {&m.maxW, &m.maxH, &m.wR, &m.hR, &m.wL, &m.hL};
    for (int i = 0; i < 6; ++i)
        s.text[i] = *t[i];
    return s;
}

// Number and text go together, so a type without this notch shows nothing of a value left in the
// record.
void clearLeft(DoorSizes& s) { s.o.dwL = s.o.dhL = 0, s.text[int(DoorDim::wL)] = s.text[int(DoorDim::hL)] = {}; }
void clearRight(DoorSizes& s) { s.o.dwR = s.o.dhR = 0, s.text[int(DoorDim::wR)] = s.text[int(DoorDim::hR)] = {}; }

// The sheet's sizes of a type, with the names of missing sizes as their texts.
DoorSizes sheetSizes(const DoorMark& m, const DoorFigEnv& env)
{
    DoorSizes s = startSizes(m, env);
    const QString& t = m.OpeningType;
    DoorOutline& o = s.o;
    QString* text = s.text;
    // Tested before the limits below cut the sizes, or it could never hold. A 6000 by 3000 opening
    // becomes a 2000 square with a 1000 notch, while its texts still show the record's sizes.
    if (t == kTwo && (o.W > 5500 || o.H > 3500)) {
        s.overSize = true;
        o.W = o.H = 2000, o.dwR = o.dhR = 1000, o.dwL = o.dhL = 0;
        return s;
    }
    o.W = std::min(o.W, 5500.0), o.H = std::min(o.H, 3500.0);
    if (t == kOne)
        clearLeft(s), clearRight(s);
    else if (t == kTwo)
        clearLeft(s);
    const bool two = t == kTwo, three = t == kThree;
    // A missing width also replaces notch widths the record does give: type 2 with no maxW and a
    // wR of 800 is drawn 2000 wide with a notch of 1000.
    if (DoorFig_Val(m.maxW) == 0) {
        o.W = three ? 3000 : 2000, text[int(DoorDim::maxW)] = QStringLiteral("開口巾");
        if (two || three)
            o.dwR = 1000, text[int(DoorDim::wR)] = QStringLiteral("横欠込");
        if (three)
            o.dwL = 1000, text[int(DoorDim::wL)] = QStringLiteral("横欠込");
    }
    if (DoorFig_Val(m.maxH) == 0) {
        o.H = two || three ? 2000 : 1000, text[int(DoorDim::maxH)] = QStringLiteral("開口高");
        if (two || three)
            o.dhR = 1000, text[int(DoorDim::hR)] = QStringLiteral("縦欠込");
        if (three)
            o.dhL = 1000, text[int(DoorDim::hL)] = QStringLiteral("縦欠込");
    }
    // Must follow the opening's defaults, because it divides the final W and H and overrides the
    // 1000 set above. With maxW and wR both missing in type 2, dwR goes from 1000 to 2000 / 3,
    // about 667, and its text changes with it.
    if (two || three) {
        if (DoorFig_Val(m.wR) == 0)
            o.dwR = o.W / 3, text[int(DoorDim::wR)] = QStringLiteral("右横欠込巾");
        if (DoorFig_Val(m.hR) == 0)
            o.dhR = two ? o.H / 3 : o.H / 2, text[int(DoorDim::hR)] = QStringLiteral("右縦欠込巾");
    }
    if (three) {
        if (DoorFig_Val(m.wL) == 0)
            o.dwL = o.W / 3, text[int(DoorDim::wL)] = QStringLiteral("左横欠込巾");
        if (DoorFig_Val(m.hL) == 0)
            o.dhL = o.H / 2, text[int(DoorDim::hL)] = QStringLiteral("左縦欠込巾");
    }
    return s;
}

// The card's sizes of a type, "????" for a size that decides the figure and is missing.
DoorSizes cardSizes(const DoorMark& m, const DoorFigEnv& env)
{
    DoorSizes s = startSizes(m, env);
    const QString& t = m.OpeningType;
    DoorOutline& o = s.o;
    QString* text = s.text;
    const QString unknown = QStringLiteral("????");
    // Whatever sizes the record holds, an unset type gets this fixed rectangle without notches.
    if (t.isEmpty()) {
        o.W = 2000, o.H = 1000;
        clearLeft(s), clearRight(s);
        text[int(DoorDim::maxW)] = text[int(DoorDim::maxH)] = unknown;
        return s;
    }
    const bool two = t == kTwo, three = t == kThree;
    if (two && (o.W > 5500 || o.H > 3500)) {
        s.overSize = true;
        o.W = o.H = 2000, o.dwR = o.dhR = 1000;
        clearLeft(s);
        return s;
    }
    // These defaults fill only the drawn size. The tests further down read the record again, so a
    // defaulted 2000 still counts as missing there.
    if (o.W == 0)
        o.W = three ? 3000 : 2000;
    if (o.H == 0)
        o.H = two || three ? 2000 : 1000;
    o.W = std::min(o.W, 5500.0), o.H = std::min(o.H, 3500.0);
    if (t == kOne)
        clearLeft(s), clearRight(s);
    else if (two)
        clearLeft(s);
    // The notch texts become unknown too, even where the record gives them. A notch size missing
    // alone keeps 0 and its own text here, while the sheet names it and draws a third or a half.
    if ((two || three) && DoorFig_Val(m.maxW) == 0) {
        o.dwR = 1000, text[int(DoorDim::maxW)] = text[int(DoorDim::wR)] = unknown;
        if (three)
            o.dwL = 1000, text[int(DoorDim::wL)] = unknown;
    }
    if ((two || three) && DoorFig_Val(m.maxH) == 0) {
        o.dhR = 1000, text[int(DoorDim::maxH)] = text[int(DoorDim::hR)] = unknown;
        if (three)
            o.dhL = 1000, text[int(DoorDim::hL)] = unknown;
    }
    return s;
}

// Leaves out the notches a type lacks, so their blanked texts are never placed. The empty type
// shares the last return with type 1.
std::vector<DoorDim> dimsOf(const QString& type)
{
    if (type == kTwo)
        return {DoorDim::maxW, DoorDim::maxH, DoorDim::wR, DoorDim::hR};
    if (type == kThree)
        return {DoorDim::maxW, DoorDim::maxH, DoorDim::wR, DoorDim::hR, DoorDim::wL, DoorDim::hL};
    return {DoorDim::maxW, DoorDim::maxH};
}

void strokes(ListFigure& f, const std::vector<QLineF>& lines, int colour)
{
    for (const QLineF& l : lines)
        ListFigLine_Add(f, l.x1(), l.y1(), l.x2(), l.y2(), colour);
}

// Compares the record's width with the drawn one, so a cut size gives a break: 6000 drawn as 5500
// is broken, 5500 is not. The empty type is drawn 2000 wide, so there 2500 is enough. A defaulted
// size gives no break, as 0 is not above it.
bool breakWidth(const DoorMark& m, const DoorSizes& s) { return DoorFig_Val(m.maxW) > s.o.W; }
bool breakHeight(const DoorMark& m, const DoorSizes& s) { return DoorFig_Val(m.maxH) > s.o.H; }

// One bar position on the sheet: its bar and its two labels, or "なし" alone for a count of "0".
void sheetBar(ListSheetFigure& f, const DoorBarPos& p, const DoorMark& m, const DoorOutline& o, const DoorFigEnv& env)
{
    const double s3 = env.fitOf(3) * env.listRitu;
    const DoorBarGeom g = DoorBar_Geom(p, o);
    // The position holds pointers to members, so one function serves every position. The count is
    // copied because a placeholder may replace it while the record stays as it is.
    QString count = m.*(p.hon);
    const bool none = count == QStringLiteral("0");
    if (count.isEmpty())
        count = QStringLiteral("本");
    strokes(f.fig, g.strokes, none ? kDoorBlack : kDoorOlive);
    if (none) {
        f.labelCentre(env.measure, p.honLabel(), QStringLiteral("なし"), g.anchor.x(), g.anchor.y(), kDoorBlack,
                      kDoorBlue, s3, false);
        // The single word takes the count's label, which leaves the diameter's label without a
        // text.
        f.hide(p.keiLabel());
        return;
    }
    QString dia = m.*(p.kei);
    if (dia.isEmpty())
        dia = QStringLiteral("径");
    const QString hon = count + QLatin1Char('-'), kei = QLatin1Char('D') + dia;
    const QSizeF c = env.textSize(hon, s3), d = env.textSize(kei, s3);
    const double ax = g.anchor.x(), ay = g.anchor.y();
    QPointF pc, pd;
    switch (g.layout) {
    case DoorBarLayout::Straight:
        // The count ends at the anchor and the diameter begins there, so two separate labels read
        // as one text such as "2-D13".
        pc = {ax - c.width() / 2, ay}, pd = {ax + d.width() / 2, ay};
        break;
    case DoorBarLayout::LeftBelow:
    case DoorBarLayout::LeftAbove: {
        const double sy = g.layout == DoorBarLayout::LeftAbove ? 1 : -1;
        // The pair ends 100 short of the anchor. With widths 200 and 300 and ax at 0, the count
        // spans -600 to -400 and the diameter -400 to -100.
        pc = {ax - d.width() - c.width() / 2 - 100, ay + sy * (c.height() / 2 + 100)};
        pd = {ax - d.width() / 2 - 100, ay + sy * (d.height() / 2 + 100)};
        break;
    }
    case DoorBarLayout::RightAbove:
    case DoorBarLayout::RightBelow: {
        const double sy = g.layout == DoorBarLayout::RightAbove ? 1 : -1;
        // On the right the count comes first, starting 100 past the anchor, so the pair still
        // reads count, then diameter.
        pc = {ax + c.width() / 2 + 100, ay + sy * (c.height() / 2 + 100)};
        pd = {ax + c.width() + d.width() / 2 + 100, ay + sy * (d.height() / 2 + 100)};
        break;
    }
    }
    f.labelCentre(env.measure, p.honLabel(), hon, pc.x(), pc.y(), kDoorYellow, kDoorBlack, s3);
    f.labelCentre(env.measure, p.keiLabel(), kei, pd.x(), pd.y(), kDoorYellow, kDoorBlack, s3);
}

// One bar position on a card: its bar and its text, no text for a count of "0".
void cardBar(ListFigure& f, const DoorBarPos& p, const DoorMark& m, const DoorOutline& o, const DoorFigEnv& env,
             int colour)
{
    const double s3 = env.fitOf(3);
    const DoorBarGeom g = DoorBar_Geom(p, o);
    const QString& count = m.*(p.hon);
    if (count == QStringLiteral("0")) {
        strokes(f, g.strokes, kDoorBlack);
        return;
    }
    strokes(f, g.strokes, colour);
    const QString& dia = m.*(p.kei);
    const QString t = (count.isEmpty() ? QStringLiteral("?") : count) + QStringLiteral("-D") +
                      (dia.isEmpty() ? QStringLiteral("??") : dia);
    QPointF at = g.cardAt;
    // A corner text is shifted by its own size, so its place is known only after measuring;
    // straight bars use the stored point.
    if (g.layout != DoorBarLayout::Straight) {
        const QSizeF sz = env.textSize(t, s3);
        at = DoorBar_CornerCentre(g.layout, g.anchor, sz.width(), sz.height());
    }
    ListFigText ft{t, at.x(), at.y(), 1, ListFigText::Middle};
    ft.colour = colour, ft.size = s3, ft.font = env.paper() ? kListMincho : kListGothic;
    f.texts.push_back(ft);
}

// The heading standing on the card's bottom edge.
void heading(ListFigure& f, const QString& t, const DoorFigEnv& env, double size, int colour)
{
    const double h = env.textSize(t, size).height();
    // Page y grows upward, so half the text height added to the bottom edge puts the text's lower
    // side on that edge.
    ListFigText ft{t, env.cardX, env.cardY - env.cardH / 2 + h / 2, 1, ListFigText::Middle};
    ft.colour = colour, ft.size = size, ft.font = env.paper() ? kListMincho : kListGothic;
    f.texts.push_back(ft);
}

} // namespace

DoorSheetResult DoorSheet_Draw(const DoorMark& m, const DoorFigEnv& env)
{
    DoorSheetResult r;
    ListSheetFigure& f = r.figure;
    const QString& t = m.OpeningType;
    heading(f.fig, DoorSheet_Heading(m, env.kaiName), env, env.fitOf(6) * env.listRitu, kDoorYellow);
    if (t.isEmpty()) {
        r.askType = true;
        return r;
    }
    // A type such as "4" also stops after the heading, but without asking for a type.
    if (!knownType(t))
        return r;
    const DoorSizes s = sheetSizes(m, env);
    DoorOutline_Draw(f.fig, s.o, t, kDoorOlive);
    const double s3 = env.fitOf(3) * env.listRitu;
    for (DoorDim d : dimsOf(t)) {
        const QString& text = s.text[int(d)];
        const QSizeF sz = env.textSize(text, s3);
        const DoorDimGeom g = DoorDim_Geom(d, s.o, env.cardW, env.cardH, sz.width(), sz.height());
        strokes(f.fig, g.lines, kDoorOlive);
        f.labelCentre(env.measure, DoorDim_Label(d), text, g.at.x(), g.at.y(), kDoorYellow, kDoorBlack, s3);
    }
    // The same condition under which DoorMark_SheetSettle writes zero diameters, so the two must
    // change together. With bars switched off, type 1 also goes without its break marks.
    if (!env.bars() && !s.overSize)
        return r;
    for (const DoorBarPos* p : DoorBar_OfType(t))
        sheetBar(f, *p, m, s.o, env);
    // An oversize type 2 is already drawn in fixed proportions, and type 3 is cut to the limits
    // without a mark.
    if (t == kOne)
        DoorBreakMarks_Draw(f.fig, s.o, breakWidth(m, s), breakHeight(m, s), kDoorOlive);
    return r;
}

ListFigure DoorCard_Draw(const DoorMark& m, const DoorFigEnv& env, int colour)
{
    ListFigure f;
    const QString& t = m.OpeningType;
    // The colour passed in applies to the index card only; paper is black throughout.
    const int c = env.paper() ? kDoorBlack : colour;
    heading(f, DoorCard_Heading(m, env.kaiName), env, env.fitOf(env.paper() ? 4 : 6) * env.viewRitu,
            env.paper() ? kDoorBlack : kDoorYellow);
    if (!knownType(t))
        return f;
    const DoorSizes s = cardSizes(m, env);
    DoorOutline_Draw(f, s.o, t, c);
    // Dimension and bar texts leave out viewRitu, so on a card that factor scales the heading
    // alone.
    const double s3 = env.fitOf(3);
    const QString& font = env.paper() ? kListMincho : kListGothic;
    for (DoorDim d : dimsOf(t)) {
        const QString& text = s.text[int(d)];
        const QSizeF sz = env.textSize(text, s3);
        const DoorDimGeom g = DoorDim_Geom(d, s.o, env.cardW, env.cardH, sz.width(), sz.height());
        strokes(f, g.lines, c);
        ListFigText ft{text, g.at.x(), g.at.y(), 1, ListFigText::Middle};
        ft.colour = c, ft.size = s3, ft.font = font;
        f.texts.push_back(ft);
    }
    // Unlike on the sheet, an oversize type 2 gets no bars here while the switch is off.
    if (!env.bars())
        return f;
    for (const DoorBarPos* p : DoorBar_OfType(t))
        cardBar(f, *p, m, s.o, env, c);
    if (t.isEmpty() || t == kOne)
        DoorBreakMarks_Draw(f, s.o, breakWidth(m, s), breakHeight(m, s), c);
    return f;
}

QRectF DoorTypeAsk_Box(double sheetWidth, double cx, double cy)
{
    // The magnitude is taken, so a negative sheet width gives the same box. A width of 9000 gives
    // 3000 by 1000, with the rectangle's y at cy + 500.
    const double w = std::fabs(sheetWidth) / 3, h = w / 3;
    return QRectF(cx - w / 2, cy + h / 2, w, h);
}

// The negative height makes y fall from 50 to -50, matching pictograms drawn with y up. At 300 by
// 100 it has the box's proportion of 3 to 1, so squares stay square.
QRectF DoorTypeAsk_Scale() { return QRectF(-150, 50, 300, -100); }

namespace {

// The chooser's pictograms as closed outlines, types 1 to 3 left to right.
const std::vector<QPolygonF>& typePictograms()
{
    // Each polygon repeats its first point, because the strokes run only from one point to the
    // next and the last side would stay open. The index plus one is the type, so the order must
    // stay.
    static const std::vector<QPolygonF> p = {
        QPolygonF({{-120, 30}, {-60, 30}, {-60, -30}, {-120, -30}, {-120, 30}}),
        QPolygonF({{-30, 30}, {30, 30}, {30, 0}, {0, 0}, {0, -30}, {-30, -30}, {-30, 30}}),
        QPolygonF({{60, 30}, {120, 30}, {120, 0}, {100, 0}, {100, -30}, {80, -30}, {80, 0}, {60, 0}, {60, 30}}),
    };
    return p;
}

} // namespace

ListFigure DoorTypeAsk_Figure()
{
    ListFigure f;
    for (const QPolygonF& p : typePictograms())
        for (int i = 0; i + 1 < p.size(); ++i)
            ListFigLine_Add(f, p[i].x(), p[i].y(), p[i + 1].x(), p[i + 1].y(), kDoorBlack);
    return f;
}

QString DoorTypeAsk_Hit(double x, double y)
{
    const std::vector<QPolygonF>& p = typePictograms();
    // Presses are tested on the drawn shapes themselves, so a notch counts as outside: (90, -20)
    // gives "3", but (110, -20), beside that shape's stem, gives "".
    for (size_t i = 0; i < p.size(); ++i)
        if (p[i].containsPoint(QPointF(x, y), Qt::OddEvenFill))
            return QString::number(i + 1);
    return {};
}

} // namespace lists
