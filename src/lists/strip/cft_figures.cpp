#include "lists/strip/cft_figures.h"

#include "platform/core/vb_runtime.h"

#include <algorithm>
#include <cmath>

namespace lists {

using vb::Val;

namespace {
double size(const QString& t, double emptyDefault) { return t.isEmpty() ? emptyDefault : Val(t); }
} // namespace

ListFigure CftSection_Figure(const CftMark& m, const QString& floorName, const CftBeamLevels& beam, bool full)
{
    ListFigure f;
    const double K = size(m.v(CFTkb), 500), N = size(m.v(CFTnr), 250), B = size(m.v(CFTbs), 300),
                 S = size(m.v(CFTsc), 50), G = size(m.v(CFTgr), 100);
    const double H = K + N + B + S + G, h = H / 2, r = H * 0.15;
    const bool wall = m.CftName().contains(QLatin1Char('+'));
    const double W = double(m.CftWallWidth) + (wall ? 50 : 0);
    double T = 100, D = 800;
    if (!wall && m.CftName().contains(QLatin1Char('*'))) {
        T = beam.top.isEmpty() ? 100 : Val(beam.top);
        D = Val(beam.depth) == 0 ? 800 : Val(beam.depth);
    }
    const double xL = -double(m.CftBaseLeft), xR = double(m.CftBaseRight), wL = -W / 2, wR = W / 2;
    const double yGL = h, yB = -h, yG = yB + G, yS = yG + S, yF = yS + B, yW = yF + N, yM = yW + K / 2;
    const double P2 = xL - 300 - r, P3 = xL - 300, P4 = xR + 300, P5 = xR + 300 + r;
    // the ground line reaches 200 past the wider side of the pit
    const double e = std::max(-P2, P5) + 200;
    auto line = [&](double x1, double y1, double x2, double y2, ListPen pen = ListPen::Outline) {
        f.lines.push_back({x1, y1, x2, y2, pen});
    };
    f.texts.push_back({floorName + QStringLiteral("GL"), -e, yGL, 0});
    line(-e, yGL, P2, yGL);
    line(P2, yGL, P3, yB);
    line(P3, yB, P4, yB);
    line(P4, yB, P5, yGL);
    line(P5, yGL, e, yGL);
    line(xL - 100, yG, xR + 100, yG);
    line(xR + 100, yG, xR + 100, yB);
    line(xL - 100, yB, xL - 100, yG);
    line(xL - 100, yS, xR + 100, yS);
    line(xR + 100, yS, xR + 100, yG);
    line(xL - 100, yS, xL - 100, yG);
    line(xR, yF, xR, yS);
    line(xL, yF, xL, yS);
    line(xL, yF, wL, yW);
    line(xR, yF, wR, yW);
    if (wall) {
        line(wL + 25, yGL, wL + 25, yGL + K);
        line(wR - 25, yGL, wR - 25, yGL + K);
        line(wL, yGL, wL + 25, yGL);
        line(wR - 25, yGL, wR, yGL);
        line(wL, yW, wL, yGL);
        line(wR, yW, wR, yGL);
    } else {
        const double top = yGL + T, under = yGL + T - D;
        line(wL, top, wL, yW);
        line(wR, top, wR, yW);
        line(wL, under, wL, yW);
        line(wR, under, wR, yW);
        line(wL, under, wR, top);
        line(wR, under, wL, top);
        line(wL, under, wR, under);
        line(wL, top, wR, top);
    }
    // the plan name: in the base of a "+" mark, in the wall below GL of any other
    f.texts.push_back({m.CftName().mid(3, 10), 0, wall ? yS + B / 2 : yW + K / 2, 1, ListFigText::Middle});
    if (!full)
        return f;
    if (wall) {
        line(wL - 50, yM, wR + 50, yM, ListPen::Dimension);
        f.circles.push_back({wL, yM});
        f.circles.push_back({wR, yM});
        line(0, yM, xR, yGL + K, ListPen::Dimension);
        f.texts.push_back({m.v(CFTHb).isEmpty() ? QStringLiteral("立上壁巾") : m.v(CFTHb), xR, yGL + K, 0});
    }
    const double x1 = (-e + P2) / 2, x2 = (P5 + e) / 2;
    line(x1, yGL, x1, yB, ListPen::Dimension);
    line(x1 - 100, yB, x1 + 100, yB, ListPen::Dimension);
    bool all = true;
    for (CftItem i : {CFTkb, CFTnr, CFTbs, CFTsc, CFTgr})
        all = all && !m.v(i).isEmpty();
    f.texts.push_back({all ? QString::number(H, 'g', 7).left(5) : QStringLiteral("根伐深さ"), x1, (yGL + yB) / 2, 1,
                       ListFigText::Middle});
    line(x2, yGL, x2, yB, ListPen::Dimension);
    for (double y : {yB, yW, yF, yS, yG})
        line(x2 - 100, y, x2 + 100, y, ListPen::Dimension);
    const struct {
        CftItem item;
        const char* word;
        double y;
        int align;
    } chain[] = {{CFTkb, "柱脚", yGL - K / 2, 0}, {CFTnr, "法高", yW - N / 2, 0}, {CFTbs, "基礎高", yF - B / 2, 0},
                 {CFTsc, "捨ｺﾝ", yG + S / 2, 0}, {CFTgr, "砂利", yB, 0}};
    for (const auto& c : chain)
        f.texts.push_back({m.v(c.item).isEmpty() ? QString::fromUtf8(c.word) : m.v(c.item), x2 + 50, c.y, c.align,
                           ListFigText::Middle});
    return f;
}

} // namespace lists
