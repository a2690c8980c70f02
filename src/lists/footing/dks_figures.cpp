/*
 * Turns one DksMark into drawing lists (lines, texts, circles) for four views: the section in its
 * pit, the section with skirt bars, the plan, and the base bars. Each builder fills a fresh
 * ListFigure from the mark, so no state passes between calls. Outlines are shifted by KisoInnerX
 * and KisoInnerY, while the two section views put y = 0 halfway down the excavation. The outline
 * part comes first, and a call with full false returns before dimensions, bar details and entry
 * prompts. Fields still empty get default heights or prompt words, so a half-entered mark can be
 * drawn.
 */
#include "lists/footing/dks_figures.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace lists {


namespace {

// Limits how many bars are drawn, in two ways: roundCount gives 0 from this value upward, while
// the base bar count in DksHakama_Figure is cut down to it.
constexpr int kMaxBars = 200;

// Only an empty text takes the default; an entered text, "0" included, goes through the number
// reading.
double height(const QString& t, double emptyDefault) { return t.isEmpty() ? emptyDefault : qrt95::ListField_Number(t); }

// Starts inverted so the first add sets both ends. With nothing added it stays at lo 1e6 and hi
// -1e6, which is why the section views use the column's extent only after checking that Clm is not
// empty.
struct Extent {
    double lo = 1e6, hi = -1e6;
    void add(double v) { lo = std::min(lo, v), hi = std::max(hi, v); }
};

// The x extent of an outline's start points, moved onto the anchor.
Extent xExtent(const std::vector<qrt95::LineArc>& edges, float innerX)
{
    Extent e;
    // Only start points are read: in a closed outline every corner starts one edge. The bulge of
    // an arc is not counted.
    for (const qrt95::LineArc& a : edges)
        e.add(double(a.x1) - innerX);
    return e;
}

// The raise of a pedestal whose mark name holds "H": the number after it plus the floor step.
bool pedestalRaise(const QString& markName, double step, double& raise)
{
    // The first "H" in the name decides, and at most ten characters after it are read. Without an
    // "H", raise is left untouched and the caller draws the column with its default height.
    const qsizetype p = markName.indexOf(QLatin1Char('H'));
    if (p < 0)
        return false;
    // The step is already included here, so callers add raise to the ground line alone: 300 after
    // the "H" with a step of -50 puts the top 250 above ground.
    raise = qrt95::Stored_Number(markName.mid(p + 1, 10)) + step;
    return true;
}

// A count out of range becomes 0 rather than the limit, and so does NaN or infinity, which could
// not be converted to int. Halves go to the even number in the default rounding mode (2.5 gives 2,
// 3.5 gives 4). The sign is kept, so callers must cope with a negative count.
int roundCount(double v) { return std::isfinite(v) && std::fabs(v) < kMaxBars ? int(std::nearbyint(v)) : 0; }

// A skirt text in its shown form: 9-10 gives k9-D10, 9-10+9-13 gives "k 9-D10+9-D13".
QString skirtCaption(const QString& t, const QString& word, const QString& prompt)
{
    // For 9-10+9-13, p is 1 and q is 4: the first diameter is the two characters after p, the
    // second count is read from "9-1", and the last diameter is the final two characters.
    // Diameters must therefore have two digits.
    const qsizetype p = t.indexOf(QLatin1Char('-')), q = t.indexOf(QLatin1Char('+'));
    const QString n1 = QString::number(std::fabs(qrt95::ListField_Number(t)), 'g', 7);
    if (p >= 0 && q < 0)
        return word + n1 + QStringLiteral("-D") + t.right(2);
    if (p >= 0 && q >= 0)
        return word + QLatin1Char(' ') + n1 + QStringLiteral("-D") + t.mid(p + 1, 2) + QLatin1Char('+') +
               QString::number(std::fabs(qrt95::ListField_Number(t.mid(q + 1, 3))), 'g', 7) + QStringLiteral("-D") + t.right(2);
    // A text without "-" is not a bar form, even if it holds "+", and shows the prompt.
    return prompt;
}

} // namespace

// The values must stay in the member order of DksHeights. The base default comes from the caller
// because the two section views differ: 300 in DksSection_Figure, 500 in DksHakama_Figure.
DksHeights DksHeights_Of(const DksMark& m, double baseDefault)
{
    return {height(m.v(DKSkb), 1000), height(m.v(DKSnr), 250), height(m.v(DKSbs), baseDefault),
            height(m.v(DKSsc), 50), height(m.v(DKSgr), 100)};
}

// Builds upward from the pit bottom Yb: gravel, lean concrete, base, slope, column. With all
// fields empty the base top lies 100 + 50 + 300 = 450 above the bottom and the slope ends at 700.
ListFigure DksSection_Figure(const DksMark& m, const QString& floorName, double step, bool full)
{
    ListFigure f;
    const DksHeights h = DksHeights_Of(m, 300);
    const double H = h.H(), Ygl = H / 2, Yb = -H / 2;
    const double Ybase = Yb + h.gr + h.sc + h.bs, Yslope = Ybase + h.nr;
    const Extent k = xExtent(m.Kiso, m.KisoInnerX), c = xExtent(m.Clm, m.KisoInnerX);
    // The pit floor reaches 300 past the footing on each side, and the walls lean out by 0.15 of
    // the depth: at H = 2000 the upper edge is 600 past the footing.
    const double X2 = k.lo - 300 - 0.15 * H, X3 = k.lo - 300, X4 = k.hi + 300, X5 = k.hi + 300 + 0.15 * H;
    // the ground line reaches 200 past the wider side of the pit
    const double half = std::max(-X2, X5) + 200, X1 = -half, X6 = half;
    auto line = [&](double x1, double y1, double x2, double y2, ListPen pen = ListPen::Outline) {
        f.lines.push_back({x1, y1, x2, y2, pen});
    };
    line(X1, Ygl, X6, Ygl, ListPen::Ground);
    f.texts.push_back({floorName + QStringLiteral("GL"), X1, Ygl, 0});
    line(X1, Ygl, X2, Ygl);
    line(X2, Ygl, X3, Yb);
    line(X3, Yb, X4, Yb);
    line(X4, Yb, X5, Ygl);
    line(X5, Ygl, X6, Ygl);
    // gravel, lean concrete, base
    for (auto [lo, hi, in] : {std::tuple{Yb, Yb + h.gr, 100.0}, std::tuple{Yb + h.gr, Yb + h.gr + h.sc, 100.0},
                              std::tuple{Yb + h.gr + h.sc, Ybase, 0.0}}) {
        // Each layer draws its top and two sides only; its underside is the top of the layer
        // below, or the pit floor for the gravel. Gravel and lean concrete stick out 100 on each
        // side, the base does not.
        line(k.lo - in, hi, k.hi + in, hi);
        line(k.hi + in, lo, k.hi + in, hi);
        line(k.lo - in, lo, k.lo - in, hi);
    }
    if (!m.Clm.empty()) {
        line(k.lo, Ybase, c.lo, Yslope);
        line(k.hi, Ybase, c.hi, Yslope);
        double raise = 0;
        // A name with "H" gives a pedestal of known height, closed by a top line. Otherwise the
        // column runs on to H / 2 above ground and is left open at the top.
        if (pedestalRaise(m.MarkName(), step, raise)) {
            line(c.lo, Yslope, c.lo, Ygl + raise);
            line(c.hi, Yslope, c.hi, Ygl + raise);
            line(c.lo, Ygl + raise, c.hi, Ygl + raise);
        } else {
            line(c.lo, Yslope, c.lo, Ygl + H / 2);
            line(c.hi, Yslope, c.hi, Ygl + H / 2);
        }
        f.texts.push_back({m.ClmName, (c.lo + c.hi) / 2, Ygl, 1});
    }
    // With no step the floor level would fall on the ground line, so neither line nor label is
    // added.
    if (step != 0) {
        line(X3, Ygl + step, X6, Ygl + step, ListPen::FloorLevel);
        f.texts.push_back({floorName + QStringLiteral("FL"), X6, Ygl + step, 2});
    }
    if (!full)
        return f;
    // the excavation depth and the chain of the five heights
    const double xa = (X1 + X2) / 2, xm = (X5 + X6) / 2;
    line(xa, Ygl, xa, Yb, ListPen::Dimension);
    line(xa - 100, Yb, xa + 100, Yb, ListPen::Dimension);
    // The total is shown only when all five heights are entered; otherwise H contains defaults and
    // would pass for an entered depth.
    bool all = true;
    for (DksItem i : {DKSkb, DKSnr, DKSbs, DKSsc, DKSgr})
        all = all && !m.v(i).isEmpty();
    f.texts.push_back({all ? QString::number(H, 'g', 7) : QStringLiteral("根伐深さ"), xa, (Ygl + Yb) / 2, 1,
                       ListFigText::Middle});
    line(xm, Ygl, xm, Yb, ListPen::Dimension);
    line(xm - 100, Yb, xm + 100, Yb, ListPen::Dimension);
    const struct {
        DksItem item;
        const char* word;
        double size;
        int align;
    } chain[] = {{DKSkb, "柱脚", h.kb, 1}, {DKSnr, "法高", h.nr, 2}, {DKSbs, "基礎高", h.bs, 0},
                 {DKSsc, "捨ｺﾝ", h.sc, 2}, {DKSgr, "砂利", h.gr, 0}};
    // Walks down from the ground line, so the table must stay in top-to-bottom order. With 1000
    // and 250 as the first two heights, their labels sit 500 and 1125 below ground.
    double y = Ygl;
    for (const auto& e : chain) {
        if (y != Ygl)
            line(xm - 100, y, xm + 100, y, ListPen::Dimension);
        QString t = m.v(e.item).isEmpty() ? QString::fromUtf8(e.word) : m.v(e.item);
        // Without a column there is no slope, so the label reads 0; y still drops by h.nr, which
        // keeps the labels below beside their layers.
        if (e.item == DKSnr && m.Clm.empty())
            t = QStringLiteral("0");
        f.texts.push_back({t, xm, y - e.size / 2, e.align, ListFigText::Middle, 0, true});
        y -= e.size;
    }
    return f;
}

// Uses the same vertical build-up as DksSection_Figure but leaves out the pit and the layers under
// the base. yB0 is the underside of the base, yB1 its top and yS the top of the slope.
ListFigure DksHakama_Figure(const DksMark& m, double step, bool full)
{
    ListFigure f;
    const DksHeights h = DksHeights_Of(m, 500);
    const double H = h.H(), yTop = H / 2, yBot = -H / 2;
    const double yB0 = yBot + h.gr + h.sc, yB1 = yB0 + h.bs, yS = yB1 + h.nr;
    const Extent k = xExtent(m.Kiso, m.KisoInnerX), c = xExtent(m.Clm, m.KisoInnerX);
    const double minX = k.lo, maxX = k.hi;
    const double half = std::max(-minX, maxX) + 1200, xL = -half, xR = half;
    const bool column = !m.Clm.empty();
    auto line = [&](double x1, double y1, double x2, double y2, ListPen pen = ListPen::Outline) {
        f.lines.push_back({x1, y1, x2, y2, pen});
    };
    line(xL, yTop, xR, yTop);
    line(maxX, yB1, maxX, yB0);
    line(minX, yB1, minX, yB0);
    line(minX, yB0, maxX, yB0);
    if (!column) {
        line(minX, yB1, maxX, yB1);
    } else {
        line(minX, yB1, c.lo, yS);
        line(maxX, yB1, c.hi, yS);
        double raise = 0;
        if (pedestalRaise(m.MarkName(), step, raise)) {
            line(c.lo, yS, c.lo, yTop + raise);
            line(c.hi, yS, c.hi, yTop + raise);
            line(c.lo, yTop + raise, c.hi, yTop + raise);
        } else {
            line(c.lo, yS, c.lo, H / 2 + H / 2);
            line(c.hi, yS, c.hi, H / 2 + H / 2);
        }
    }
    if (!full)
        return f;
    // a skirt text that is not a bar form counts as not entered
    auto skirtForm = [](const QString& t) {
        // "0" is kept because it means no skirt bars, unlike an empty text, which means not
        // entered. A plain "13" has neither sign and is treated as empty.
        return t == QLatin1String("0") || t.contains(QLatin1Char('-')) || t.contains(QLatin1Char('+')) ? t : QString();
    };
    const QString kei = skirtForm(m.v(DKSHakKei));
    // Three cases follow from kei: "0" draws no skirt bars and ends the figure early, empty still
    // draws them but with prompts, and a bar form draws them with its captions.
    const bool none = kei == QLatin1String("0");
    if (!none) {
        if (!column) {
            line(minX + 100, yB1 - 50, maxX - 100, yB1 - 50, ListPen::Bar);
        } else {
            line(c.lo, yS - 50, c.hi, yS - 50, ListPen::Bar);
            line(minX + 100, yB1 - 50, c.lo, yS - 50, ListPen::Bar);
            line(maxX - 100, yB1 - 50, c.hi, yS - 50, ListPen::Bar);
        }
        line(minX + 100, yB1 - 75, minX + 100, yB0 + 75, ListPen::Bar);
        line(maxX - 100, yB1 - 75, maxX - 100, yB0 + 75, ListPen::Bar);
    }
    // skirt texts hang under the left end of the ground line
    if (kei.isEmpty()) {
        f.texts.push_back({QStringLiteral("ﾊｶﾏ縦本･径"), xL, yTop - 100, 0, ListFigText::Hang});
        f.texts.push_back({QStringLiteral("ﾊｶﾏ横本･径"), xL, yTop - 100, 0, ListFigText::Hang, 1});
    } else if (none) {
        f.texts.push_back({QStringLiteral("ﾊｶﾏ筋-:"), xL, yTop - 100, 0, ListFigText::Hang});
        f.texts.push_back({QStringLiteral("なし"), xL, yTop - 100, 0, ListFigText::Hang, 1});
    } else {
        const QString kan = skirtForm(m.v(DKSHakKan));
        f.texts.push_back({skirtCaption(kei, QStringLiteral("ﾊｶﾏ縦"), QStringLiteral("ﾊｶﾏ縦本･径")), xL, yTop - 100, 0,
                           ListFigText::Hang});
        f.texts.push_back({qrt95::ListField_Number(kan) != 0 ? skirtCaption(kan, QStringLiteral("ﾊｶﾏ横"), QStringLiteral("ﾊｶﾏ横筋"))
                                         : QStringLiteral("ﾊｶﾏ横筋"),
                           xL, yTop - 100, 0, ListFigText::Hang, 1});
        // The leader starts on the skirt bar: halfway along the sloped piece with a column,
        // otherwise a quarter of the width in (-500 for a footing from -1000 to 1000).
        const double sx = column ? (minX + 100 + c.lo) / 2 : (minX + (minX + maxX) / 2) / 2;
        const double sy = column ? yB1 + h.nr / 2 - 50 : yB1 - 50;
        line(sx, sy, xL + (xR - xL) * 0.15, yTop - 300, ListPen::Dimension);
    }
    // the base bars in section, their rises and the bars crossing the section
    line(minX + 150, yB0 + 100, maxX - 150, yB0 + 100, ListPen::Bar);
    // The rise ends midway between the bottom bar and the base top: with h.bs = 500 it goes from
    // 100 to 300 above the underside.
    line(minX + 150, yB0 + 100, minX + 150, yB0 + (h.bs + 100) / 2, ListPen::Bar);
    line(maxX - 150, yB0 + 100, maxX - 150, yB0 + (h.bs + 100) / 2, ListPen::Bar);
    // The count handed to DksBar_Count takes one bar per 200 of width, and a further one once the
    // remainder reaches 20: 2010 gives 10, 2020 gives 11.
    const int nV = std::min(DksBar_Count(m.v(DKSVhon), int(std::floor((maxX - minX) / 200 + 0.9))), kMaxBars);
    for (double x : DksBar_Places(minX, maxX, nV))
        f.circles.push_back({x, yB0 + 100});
    line(maxX + 100, yB0 + h.bs / 2, maxX + 500, yB0 + h.bs / 2, ListPen::Dimension);
    line(maxX + 100, yB0, maxX + 500, yB0, ListPen::Dimension);
    const QString& rise = m.v(DKSTatiag);
    const double rv = qrt95::ListField_Number(rise);
    // A rise above 0 and up to 99 is shown with "d" (40 becomes 40d); a larger one such as 400 is
    // shown as entered.
    f.texts.push_back({rise.isEmpty() ? QStringLiteral("基礎立上?d") : (rv > 0 && rv <= 99 ? rise + QLatin1Char('d') : rise),
                       maxX + 550, yB0 + h.bs / 4, 0, ListFigText::Middle});
    if (none)
        return f;
    const QString& tan = m.v(DKSTanKei);
    line(maxX - 100, yB1 - 100, maxX + 100, yTop - 100, ListPen::Dimension);
    f.texts.push_back({qrt95::ListField_Number(tan) != 0 ? QStringLiteral("D") + tan : QStringLiteral("端筋径"), maxX + 100, yTop - 100, 0,
                       ListFigText::Hang});
    line(minX + 100, yB1 - 100, maxX - 100, yB1 - 100, ListPen::DottedBar);
    line(maxX - 125, yB1 - 125, maxX - 75, yB1 - 75, ListPen::FloorLevel);
    line(maxX - 125, yB1 - 75, maxX - 75, yB1 - 125, ListPen::FloorLevel);
    if (const qsizetype p = tan.indexOf(QLatin1Char('+')); p >= 0) {
        // The number after "+" adds bars between the bottom and the top end bar. For 13+2 with
        // h.bs = 500 the spacing is 400 / 3, placing them about 133 and 267 above the underside; a
        // third step would land on the top bar. Taking the absolute value keeps the divisor at 1
        // or more.
        const int nb = std::abs(roundCount(qrt95::ListField_Number(tan.mid(p + 1, 3))));
        const double sB = (h.bs - 100) / (nb + 1);
        for (int i = 1; i <= nb; ++i)
            line(minX + 100, yB0 + i * sB, maxX - 100, yB0 + i * sB, ListPen::DottedBar);
    }
    int nK = roundCount(qrt95::ListField_Number(kei));
    // With two groups the counts are added before rounding, so 9-10+9-13 marks 18 bars. A sum of
    // 200 or more becomes 0 and no crosses are drawn.
    if (const qsizetype q = kei.indexOf(QLatin1Char('+')); q >= 0)
        nK = roundCount(qrt95::ListField_Number(kei) + qrt95::ListField_Number(kei.mid(q + 1, 3)));
    const double sK = (maxX - minX - 200) / (nK + 1);
    for (int i = 1; i <= nK; ++i) {
        // Each bar is a cross 50 wide centred on minX + 100 + i * sK, spaced evenly between the
        // two side legs.
        line(minX + 75 + i * sK, yB1 - 50, minX + 125 + i * sK, yB1, ListPen::FloorLevel);
        line(minX + 75 + i * sK, yB1, minX + 125 + i * sK, yB1 - 50, ListPen::FloorLevel);
    }
    return f;
}

// Works in plan: footing and column outlines first, then for the full figure the slope lines, the
// edge lengths and the skirt bars, all moved by the same anchor so that they stay aligned.
ListFigure DksPlan_Figure(const DksMark& m, bool full)
{
    ListFigure f;
    const double ox = m.KisoInnerX, oy = m.KisoInnerY;
    for (const qrt95::LineArc& e : m.Kiso)
        f.lines.push_back({e.x1 - ox, e.y1 - oy, e.x2 - ox, e.y2 - oy});
    for (const qrt95::LineArc& e : m.Clm)
        f.lines.push_back({e.x1 - ox, e.y1 - oy, e.x2 - ox, e.y2 - oy, ListPen::Column});
    if (!full || m.Kiso.empty())
        return f;
    // slope lines: each footing corner to the nearest column corner (the first of equals)
    for (const qrt95::LineArc& e : m.Kiso) {
        const qrt95::LineArc* near = nullptr;
        double best = 1e6;
        // The strict comparison keeps the first of equally near corners. Without a column, near
        // stays null and the corner gets no slope line.
        for (const qrt95::LineArc& c : m.Clm)
            if (const double d = std::hypot(double(c.x1) - e.x1, double(c.y1) - e.y1); d < best)
                best = d, near = &c;
        if (near)
            f.lines.push_back({e.x1 - ox, e.y1 - oy, near->x1 - ox, near->y1 - oy});
    }
    // edge lengths 1000 outside (Element_Snpo_Draw): the outside is on the right of an anticlockwise
    // outline's edges
    double area2 = 0;
    // Sums twice the signed area, positive for an anticlockwise outline; only its sign is used.
    for (const qrt95::LineArc& e : m.Kiso)
        area2 += double(e.x1) * e.y2 - double(e.x2) * e.y1;
    const double side = area2 >= 0 ? 1 : -1;
    for (const qrt95::LineArc& e : m.Kiso) {
        const double x1 = e.x1 - ox, y1 = e.y1 - oy, x2 = e.x2 - ox, y2 = e.y2 - oy;
        const double len = std::hypot(x2 - x1, y2 - y1);
        // Also prevents a division by zero in the normal below.
        if (len < 1)
            continue;
        // Unit normal pointing outward: for an anticlockwise edge from (0,0) to (1000,0) it is
        // (0,-1), below the footing. A clockwise outline flips it through side.
        const double nx = side * (y2 - y1) / len, ny = -side * (x2 - x1) / len;
        const double dx = nx * 1000, dy = ny * 1000;
        f.lines.push_back({x1 + dx, y1 + dy, x2 + dx, y2 + dy, ListPen::Dimension});
        // The extension lines start 100 off the corner and pass the dimension line by 100.
        f.lines.push_back({x1 + nx * 100, y1 + ny * 100, x1 + nx * 1100, y1 + ny * 1100, ListPen::Dimension});
        f.lines.push_back({x2 + nx * 100, y2 + ny * 100, x2 + nx * 1100, y2 + ny * 1100, ListPen::Dimension});
        // Lengths are rounded to whole numbers, halves upward. The text stands on lines above the
        // footing, hangs under lines below it, and is centred on steep ones, so it stays outside
        // the outline.
        f.texts.push_back({QString::number(std::floor(len + 0.5), 'f', 0), (x1 + x2) / 2 + dx, (y1 + y2) / 2 + dy, 1,
                           std::fabs(ny) > 0.7 && ny > 0 ? ListFigText::Stand
                           : std::fabs(ny) > 0.7        ? ListFigText::Hang
                                                        : ListFigText::Middle});
    }
    for (const qrt95::LineArc& b : DksSkirtBar_Lines(m))
        f.lines.push_back({b.x1 - ox, b.y1 - oy, b.x2 - ox, b.y2 - oy, ListPen::FloorLevel});
    return f;
}

// Draws the footing outline, its bars and the bar texts; paper changes only how the texts are put
// together.
ListFigure DksBaseBar_Figure(const DksMark& m, bool full, bool paper)
{
    ListFigure f;
    const double ox = m.KisoInnerX, oy = m.KisoInnerY;
    Extent bx, by;
    for (const qrt95::LineArc& e : m.Kiso) {
        f.lines.push_back({e.x1 - ox, e.y1 - oy, e.x2 - ox, e.y2 - oy});
        bx.add(e.x1 - ox), by.add(e.y1 - oy);
    }
    if (!full || m.Kiso.empty())
        return f;
    for (const auto& bars : {DksBaseBar_Lines(m), DksDiagonalBar_Lines(m)})
        for (const qrt95::LineArc& b : bars)
            f.lines.push_back({b.x1 - ox, b.y1 - oy, b.x2 - ox, b.y2 - oy, ListPen::Bar});
    // The dimension lines run 300 beyond the top and right of the outline, with end ticks turned
    // 200 back towards it.
    const double yV = by.hi + 300, xH = bx.hi + 300;
    f.lines.push_back({bx.lo, yV, bx.hi, yV, ListPen::Dimension});
    f.lines.push_back({bx.lo, yV, bx.lo, yV - 200, ListPen::Dimension});
    f.lines.push_back({bx.hi, yV, bx.hi, yV - 200, ListPen::Dimension});
    f.lines.push_back({xH, by.lo, xH, by.hi, ListPen::Dimension});
    f.lines.push_back({xH, by.lo, xH - 200, by.lo, ListPen::Dimension});
    f.lines.push_back({xH, by.hi, xH - 200, by.hi, ListPen::Dimension});
    auto word = [](const QString& t, const char* w, const char* pre, const char* post) {
        return t.isEmpty() ? QString::fromUtf8(w) : QString::fromUtf8(pre) + t + QString::fromUtf8(post);
    };
    const QString &vh = m.v(DKSVhon), &vk = m.v(DKSVkei), &hh = m.v(DKSHhon), &hk = m.v(DKSHkei);
    const QString &bh = m.v(DKSBhon), &bk = m.v(DKSBkei);
    // the diameter as the calculation's row takes it, its placeholder where the field is no bar
    const QString bDia = qrt95::BarDia_RowText(bk);
    QString bHon = bh + QLatin1Char('-'), bKei = bDia.isEmpty() ? QStringLiteral("斜筋径") : QStringLiteral("D") + bDia;
    // An empty count brings back both prompts, even if a diameter is entered; a count of "0"
    // replaces the diameter with the word for none.
    if (bh.isEmpty())
        bHon = QStringLiteral("×→斜筋本数 "), bKei = QStringLiteral("斜筋径");
    else if (bh == QLatin1String("0"))
        bHon = QStringLiteral("斜筋-"), bKei = QStringLiteral("なし");
    // On screen each missing half shows its own prompt: count 10 without a diameter reads
    // "10-縦筋径". On paper the two fields are joined as they are, for example 10-D13.
    const QString v = paper ? vh + QStringLiteral("-D") + vk : word(vh, "縦筋本数:", "", "-") + word(vk, "縦筋径", "D", "");
    const QString h = paper ? hh + QStringLiteral("-D") + hk : word(hh, "横筋本数:", "", "-") + word(hk, "横筋径", "D", "");
    f.texts.push_back({v, (bx.lo + bx.hi) / 2, yV, 1});
    f.texts.push_back({h, xH + 100, (by.lo + by.hi) / 2, 0, ListFigText::Middle});
    f.texts.push_back({paper ? bHon + QStringLiteral("×→") + bKei : bHon + bKei, (bx.lo + bx.hi) / 2, by.lo - 300, 1,
                       ListFigText::Hang});
    return f;
}

} // namespace lists
