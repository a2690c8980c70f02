#include "lists/strip/cft_figures.h"
#include "platform/core/palette.h"

#include "lists/common/list_colours.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace lists {


namespace {
double size(const QString& t, double emptyDefault) { return t.isEmpty() ? emptyDefault : qrt95::ListField_Number(t); }
// colours on paper besides black
constexpr int kPaperCyan = vb::palette::kCyan;
constexpr int kPaperGrey = vb::palette::kGrey;

// The section's sizes and levels: the depths (kb, nr, bs, sc, gr) with their defaults, the base's and
// the wall's faces, the levels from the pit bottom up and the pit's slope feet.
struct CftGeom {
    double K, N, B, S, G, H, h, r;
    bool wall;
    double W, xL, xR, wL, wR, yGL, yB, yG, yS, yF, yW, yM, P2, P3, P4, P5, e;

    explicit CftGeom(const CftMark& m)
    {
        K = size(m.v(CFTkb), 500), N = size(m.v(CFTnr), 250), B = size(m.v(CFTbs), 300);
        S = size(m.v(CFTsc), 50), G = size(m.v(CFTgr), 100);
        H = K + N + B + S + G, h = H / 2, r = H * 0.15;
        wall = m.CftName().contains(QLatin1Char('+'));
        W = double(m.CftWallWidth) + (wall ? 50 : 0);
        xL = -double(m.CftBaseLeft), xR = double(m.CftBaseRight), wL = -W / 2, wR = W / 2;
        yGL = h, yB = -h, yG = yB + G, yS = yG + S, yF = yS + B, yW = yF + N, yM = yW + K / 2;
        P2 = xL - 300 - r, P3 = xL - 300, P4 = xR + 300, P5 = xR + 300 + r;
        // the ground line reaches 200 past the wider side of the pit
        e = std::max(-P2, P5) + 200;
    }
};

// The ground line and the pit.
template <class Line> void excavationLines(const CftGeom& g, Line&& line)
{
    line(-g.e, g.yGL, g.P2, g.yGL);
    line(g.P2, g.yGL, g.P3, g.yB);
    line(g.P3, g.yB, g.P4, g.yB);
    line(g.P4, g.yB, g.P5, g.yGL);
    line(g.P5, g.yGL, g.e, g.yGL);
}

// The gravel, the blinding, the base and its slopes up to the wall.
template <class Line> void baseLines(const CftGeom& g, Line&& line)
{
    line(g.xL - 100, g.yG, g.xR + 100, g.yG);
    line(g.xR + 100, g.yG, g.xR + 100, g.yB);
    line(g.xL - 100, g.yB, g.xL - 100, g.yG);
    line(g.xL - 100, g.yS, g.xR + 100, g.yS);
    line(g.xR + 100, g.yS, g.xR + 100, g.yG);
    line(g.xL - 100, g.yS, g.xL - 100, g.yG);
    line(g.xR, g.yF, g.xR, g.yS);
    line(g.xL, g.yF, g.xL, g.yS);
    line(g.xL, g.yF, g.wL, g.yW);
    line(g.xR, g.yF, g.wR, g.yW);
}

// The rising wall of a "+" mark, stepped 25 in at GL.
template <class Line> void wallFaceLines(const CftGeom& g, Line&& line)
{
    line(g.wL + 25, g.yGL, g.wL + 25, g.yGL + g.K);
    line(g.wR - 25, g.yGL, g.wR - 25, g.yGL + g.K);
    line(g.wL, g.yGL, g.wL + 25, g.yGL);
    line(g.wR - 25, g.yGL, g.wR, g.yGL);
    line(g.wL, g.yW, g.wL, g.yGL);
    line(g.wR, g.yW, g.wR, g.yGL);
}
} // namespace

ListFigure CftSection_Figure(const CftMark& m, const QString& floorName, const CftBeamLevels& beam, bool full)
{
    ListFigure f;
    const CftGeom g(m);
    const auto& [K, N, B, S, G, H, h, r, wall, W, xL, xR, wL, wR, yGL, yB, yG, yS, yF, yW, yM, P2, P3, P4, P5, e] = g;
    double T = 100, D = 800;
    if (!wall && m.CftName().contains(QLatin1Char('*'))) {
        T = beam.top.isEmpty() ? 100 : qrt95::ListField_Number(beam.top);
        D = qrt95::ListField_Number(beam.depth) == 0 ? 800 : qrt95::ListField_Number(beam.depth);
    }
    auto line = [&](double x1, double y1, double x2, double y2, ListPen pen = ListPen::Outline) {
        f.lines.push_back({x1, y1, x2, y2, pen});
    };
    f.texts.push_back({floorName + QStringLiteral("GL"), -e, yGL, 0});
    excavationLines(g, line);
    baseLines(g, line);
    if (wall) {
        wallFaceLines(g, line);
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
    // on paper the ticks at the tops of the base, the blinding and the gravel keep the sheet's olive
    for (double y : {yB, yW, yF, yS, yG})
        f.lines.push_back({x2 - 100, y, x2 + 100, y, ListPen::Dimension, y == yB || y == yW ? -1 : kListOlive});
    const struct {
        CftItem item;
        const char* word;
        double y;
        int align;
    } chain[] = {{CFTkb, "柱脚", yGL - K / 2, 0}, {CFTnr, "法高", yW - N / 2, 0}, {CFTbs, "基礎高", yF - B / 2, 0},
                 {CFTsc, "捨ｺﾝ", yG, 2}, {CFTgr, "砂利", yB, 0}};
    // the blinding's text on the left of the chain line at the top of the gravel
    for (const auto& c : chain)
        f.texts.push_back({m.v(c.item).isEmpty() ? QString::fromUtf8(c.word) : m.v(c.item), x2, c.y, c.align,
                           ListFigText::Middle, 0, true});
    return f;
}

namespace {
// A cell's text in its shown form: pre, the text and post; the item word when it is empty.
QString shown(const QString& t, const char* word, const char* pre, const char* post)
{
    return t.isEmpty() ? QString::fromUtf8(word) : QString::fromUtf8(pre) + t + QString::fromUtf8(post);
}

// The reinforcement figure of one mark, built step by step: the outline of the look, the hakama bar
// with its texts and, for a wall strip, the wall bars with theirs.
class CftRebarFigure {
public:
    CftRebarFigure(const CftMark& m, const CftBeamLevels& beam, CftRebarLook look)
        : m_(m), g_(m), paper_(look == CftRebarLook::Paper)
    {
        double T = 0, D = 0;
        if (!g_.wall && m.CftName().contains(QLatin1Char('*')))
            T = qrt95::ListField_Number(beam.top), D = qrt95::ListField_Number(beam.depth);
        // here a top of 0 is taken as none
        T_ = T == 0 ? 100 : T;
        D_ = D == 0 ? 800 : D;
        // the leader levels of the top and bottom wall bars, and where the wall-bar texts start
        yT_ = g_.yGL + g_.K, yU_ = g_.yB, xQ_ = g_.xR + 300;
        f_.paperCircles = kListBlue;
    }

private:
    // on paper the bars print blue and most leaders dark grey
    void line(double x1, double y1, double x2, double y2, ListPen pen = ListPen::Outline)
    {
        f_.lines.push_back({x1, y1, x2, y2, pen, pen == ListPen::Bar || pen == ListPen::Stirrup ? kListBlue : -1});
    }
    auto lineFn()
    {
        return [this](double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2); };
    }

public:
    // On a card: the pit, the layers, the base and the wall or the beam's stirrup.
    ListFigure card()
    {
        excavationLines(g_, lineFn());
        baseLines(g_, lineFn());
        wallLines();
        return std::move(f_);
    }

    // On the sheet and on paper: the base without layers (the pit on paper), the hakama bar and,
    // for a wall strip, the wall bars.
    ListFigure bars()
    {
        if (paper_)
            excavationLines(g_, lineFn());
        baseOutline();
        wallLines();
        const bool noHakama = hakamaBar();
        if (!noHakama || paper_)
            hakamaPairs();
        if (!g_.wall)
            return std::move(f_);
        const double n = wallBars();
        wallBarTexts(n);
        return std::move(f_);
    }

private:
    void leader(double x1, double y1, double x2, double y2, int onPaper = kPaperGrey)
    {
        f_.lines.push_back({x1, y1, x2, y2, ListPen::Outline, onPaper});
    }
    // a pair shows on paper only when its guarding value is above 0
    bool shows(CftItem guard) const { return !paper_ || qrt95::ListField_Number(m_.v(guard)) > 0; }
    bool above0(CftItem i) const { return qrt95::ListField_Number(m_.v(i)) > 0; }

    // A pair reads as one text on paper and when its first value is above 0; else on the sheet the
    // second hangs under the first. The rows the pair took.
    int pair(const QString& a, const QString& b, bool entered, double x, double y, int align, ListFigText::VAlign v,
             int row)
    {
        if (paper_ || entered) {
            f_.texts.push_back({a + b, x, y, align, v, row});
            return 1;
        }
        if (v == ListFigText::Hang) {
            f_.texts.push_back({a, x, y, align, v, row});
            f_.texts.push_back({b, x, y, align, v, row + 1});
        } else {
            f_.texts.push_back({a, x, y, align, ListFigText::Stand});
            f_.texts.push_back({b, x, y, align, ListFigText::Hang});
        }
        return 2;
    }

    // The rising wall of a "+" mark, else the foundation beam with its stirrup at a cover of 50.
    void wallLines()
    {
        if (g_.wall) {
            wallFaceLines(g_, lineFn());
            return;
        }
        const double wL = g_.wL, wR = g_.wR, yW = g_.yW;
        const double top = g_.yGL + T_, under = g_.yGL + T_ - D_;
        line(wL, top, wL, yW);
        line(wR, top, wR, yW);
        line(wL, top, wR, top);
        line(wL + 50, under + 50, wL + 50, top - 50, ListPen::Stirrup);
        line(wR - 50, under + 50, wR - 50, top - 50, ListPen::Stirrup);
        line(wL + 50, under + 50, wR - 50, under + 50, ListPen::Stirrup);
        line(wL + 50, top - 50, wR - 50, top - 50, ListPen::Stirrup);
    }

    // The base's faces, underside and haunch slopes.
    void baseOutline()
    {
        const auto& [K, N, B, S, G, H, h, r, wall, W, xL, xR, wL, wR, yGL, yB, yG, yS, yF, yW, yM, P2, P3, P4, P5, e] =
            g_;
        line(xR, yF, xR, yS);
        line(xL, yF, xL, yS);
        line(xL, yS, xR, yS);
        line(xL, yF, wL, yW);
        line(xR, yF, wR, yW);
    }

    // The hakama bar: 100 under the top of the base and the slopes, down to 100 above its
    // underside; its diameter and spacing text with the leader. True when the mark has none ("0").
    bool hakamaBar()
    {
        const auto& [K, N, B, S, G, H, h, r, wall, W, xL, xR, wL, wR, yGL, yB, yG, yS, yF, yW, yM, P2, P3, P4, P5, e] =
            g_;
        line(wL, yW - 100, wR, yW - 100, ListPen::Bar);
        line(xL + 100, yF - 100, wL, yW - 100, ListPen::Bar);
        line(xR - 100, yF - 100, wR, yW - 100, ListPen::Bar);
        line(xL + 100, yF - 100, xL + 100, yS + 100, ListPen::Bar);
        line(xR - 100, yF - 100, xR - 100, yS + 100, ListPen::Bar);
        const QString& hak = m_.v(CFTHakKei);
        const bool noHakama = hak == QLatin1String("0");
        QString hakama = QStringLiteral("ﾊｶﾏ径:ﾊｶﾏ間隔");
        if (noHakama)
            hakama = QStringLiteral("ﾊｶﾏ筋-:なし");
        else if (!hak.isEmpty())
            hakama = QStringLiteral("D") + hak + QLatin1Char('-') +
                     (qrt95::ListField_Number(m_.v(CFTHakKan)) != 0 ? QStringLiteral("@") + m_.v(CFTHakKan) : QStringLiteral("ﾊｶﾏ間隔"));
        f_.texts.push_back({hakama, P2, yGL, 2});
        // without hakama its leader prints black
        leader((xL + wL) / 2, yF + N / 2 - 100, P2, yGL, noHakama ? 0 : kPaperGrey);
        return noHakama;
    }

    // The hakama's end bars and remaining bars of the long side, each pair with its leader.
    void hakamaPairs()
    {
        const auto& [K, N, B, S, G, H, h, r, wall, W, xL, xR, wL, wR, yGL, yB, yG, yS, yF, yW, yM, P2, P3, P4, P5, e] =
            g_;
        int rows = 0;
        if (shows(CFTHakEdgHon)) {
            rows = pair(shown(m_.v(CFTHakEdgHon), "ﾊｶﾏ長辺端筋本数", "", "-"),
                        shown(m_.v(CFTHakEdgKei), "ﾊｶﾏ長辺端部筋径", "D", ""), above0(CFTHakEdgHon), P3, yB, 2,
                        ListFigText::Hang, 0);
            leader(xL + 100, yF - 100, P3, yB);
        }
        if (shows(CFTHaktyoKei)) {
            pair(shown(m_.v(CFTHaktyoHon), "ﾊｶﾏ長辺残り筋本数", "", "-"),
                 shown(m_.v(CFTHaktyoKei), "ﾊｶﾏ長辺残り筋径", "D", ""), above0(CFTHaktyoKei), 0, yB, 1,
                 ListFigText::Hang, std::max(rows, 1));
            leader((xR - 100 + wR) / 2, yF + N / 2 - 100, 0, yB);
        }
    }

    // The wall bars, one or two by the top-bar count alone, with their leaders to the top and
    // bottom texts. The count.
    double wallBars()
    {
        const auto& [K, N, B, S, G, H, h, r, wall, W, xL, xR, wL, wR, yGL, yB, yG, yS, yF, yW, yM, P2, P3, P4, P5, e] =
            g_;
        const QString& top = m_.v(CFTtopHon);
        const double n = top.isEmpty() ? 2 : qrt95::ListField_Number(top), d = wR - wL - 50, yBot = yS + 50;
        if (n == 1) {
            f_.circles.push_back({0, yGL});
            f_.circles.push_back({0, yBot});
            line(0, yGL, 0, yBot, ListPen::Bar);
            line(-195, yBot, 0, yBot, ListPen::Bar);
            leader(0, yGL, xR, yT_);
            leader(0, yBot, xR, yU_);
        } else if (n >= 2) {
            for (double x : {wL + 25, wR - 25}) {
                f_.circles.push_back({x, yGL});
                f_.circles.push_back({x, yBot});
                line(x, yGL, x, yBot, ListPen::Bar);
            }
            line(wL + 25 - 195, yBot, wL + 25, yBot, ListPen::Bar);
            line(wR - 25 + 195, yBot, wR - 25, yBot, ListPen::Bar);
            leader(wL + 25, yGL, xR, yT_);
            leader(wR - 25, yGL, xR + d, yT_);
            leader(wL + 25, yBot, xR, yU_);
            leader(wR - 25, yBot, xR + d, yU_);
        }
        if (n == 1 || n >= 2) {
            leader(xR, yT_, xR + 300, yT_);
            leader(xR, yU_, xR + 300, yU_);
        }
        return n;
    }

    // The top and bottom bar texts, then the vertical and horizontal wall bars with their leader.
    void wallBarTexts(double n)
    {
        const auto& [K, N, B, S, G, H, h, r, wall, W, xL, xR, wL, wR, yGL, yB, yG, yS, yF, yW, yM, P2, P3, P4, P5, e] =
            g_;
        const double d = wR - wL - 50;
        if (shows(CFTtopHon))
            pair(shown(m_.v(CFTtopHon), "上端筋本数", "", "-"), shown(m_.v(CFTtopKei), "壁上端筋径", "D", ""),
                 above0(CFTtopHon), xR + 350, yT_, 0, ListFigText::Middle, 0);
        if (shows(CFTbotHon))
            pair(shown(m_.v(CFTbotHon), "下端筋本数", "", "-"), shown(m_.v(CFTbotKei), "壁下端筋径", "D", ""),
                 above0(CFTbotHon), xR + 350, yU_, 0, ListFigText::Middle, 0);
        if (n == 1) {
            line(0, yS + B / 2, xR, yM);
            line(xR, yM, xQ_, yM);
        } else if (n >= 2) {
            line(wL + 25, yS + B / 2, xR, yM);
            line(wR - 25, yS + B / 2, xR + d, yM);
            line(xR, yM, xQ_, yM);
        }
        if (!shows(CFTVkei))
            return;
        // the vertical-bar pair stands on yM, the horizontal one hangs under it
        const QString v1 = shown(m_.v(CFTVkei), "立上壁縦筋径", "D-", ""), v2 = shown(m_.v(CFTVkan), "立上壁縦筋間隔", "@", "");
        int row = 0;
        if (paper_ || above0(CFTVkei)) {
            f_.texts.push_back({v1 + v2, xQ_, yM, 0});
        } else {
            f_.texts.push_back({v1, xQ_, yM, 0});
            f_.texts.push_back({v2, xQ_, yM, 0, ListFigText::Hang});
            row = 1;
        }
        pair(shown(m_.v(CFTHhon), "立上壁横筋本数", "", "-"), shown(m_.v(CFTHkei), "立上壁横筋径", "D", ""),
             above0(CFTHhon), xQ_, yM, 0, ListFigText::Hang, row);
    }

    const CftMark& m_;
    const CftGeom g_;
    const bool paper_;
    double T_ = 0, D_ = 0;
    double yT_ = 0, yU_ = 0, xQ_ = 0;
    ListFigure f_;
};
} // namespace

// CftRebar_Draw (card and sheet) and CftRebar_Print (paper): the figure they draw.
ListFigure CftRebar_Figure(const CftMark& m, const CftBeamLevels& beam, CftRebarLook look)
{
    CftRebarFigure fig(m, beam, look);
    return look == CftRebarLook::Card ? fig.card() : fig.bars();
}

namespace {
// Half the length of the plan piece: at least 500, else six tenths of the base width.
double pieceHalf(const CftMark& m) { return std::max(500.0, 0.6 * (double(m.CftBaseLeft) + m.CftBaseRight)); }
} // namespace

ListFigure CftOutline_Figure(const CftMark& m, bool full)
{
    ListFigure f;
    const double B = pieceHalf(m), A = B + 150, L = m.CftBaseLeft, R = m.CftBaseRight, w = m.CftWallWidth / 2.0;
    f.lines.push_back({0, -A, 0, A, ListPen::Centre});
    for (double x : {-w, w, -L, R})
        f.lines.push_back({x, -B, x, B});
    if (full) {
        // the base width dimension (Dim_Line_Draw)
        f.lines.push_back({-L, A, R, A, ListPen::Dimension});
        f.lines.push_back({-L, B, -L, A + 50, ListPen::Dimension});
        f.lines.push_back({R, B, R, A + 50, ListPen::Dimension});
        f.texts.push_back({QString::number(L + R, 'g', 7), (R - L) / 2, A, 1});
    }
    return f;
}

ListFigure CftBasePlan_Figure(const CftMark& m, bool full)
{
    ListFigure f;
    const double B = pieceHalf(m), A = B + 150, L = m.CftBaseLeft, R = m.CftBaseRight;
    const double xL = -L, xR = R, yB = -B, yT = B;
    auto line = [&](double x1, double y1, double x2, double y2, ListPen pen = ListPen::Outline) {
        f.lines.push_back({x1, y1, x2, y2, pen});
    };
    line(0, -A, 0, A, ListPen::Centre);
    line(xL, yB, xL, yT);
    line(xR, yB, xR, yT);
    if (!full)
        return f;
    // on paper: end and short-side bars blue, the end bars' leaders cyan, the long-side bars black
    const int blue = kListBlue;
    f.lines.push_back({xL + 100, yB, xL + 100, yT, ListPen::Bar, blue});
    f.lines.push_back({xR - 100, yB, xR - 100, yT, ListPen::Bar, blue});
    f.lines.push_back({xL + 100, yT, xR + R / 2, yT + R, ListPen::Outline, kPaperCyan});
    f.lines.push_back({xR - 100, yT, xR + R / 2, yT + R, ListPen::Outline, kPaperCyan});
    const QString& edge = m.v(CFTEdgKei);
    f.texts.push_back({edge.isEmpty() ? QStringLiteral("端筋径") : QStringLiteral("D") + edge, xR + R / 2 + 100, yT + R, 0,
                       ListFigText::Middle});
    // short-side bars at their spacing from the lower end; a spacing of 0 or less draws none
    const QString& kan = m.v(CFTtanKan);
    const double V = kan.isEmpty() ? 200 : qrt95::ListField_Number(kan);
    const int n = V > 0 ? int(std::min((yT - yB) / V, 500.0)) : -1;
    for (int i = 0; i <= n; ++i)
        f.lines.push_back({xL + 100, yB + i * V, xR - 100, yB + i * V, ListPen::Bar, blue});
    line(xR + 300, yB, xR + 300, yT);
    line(xR + 200, yT, xR + 300, yT);
    line(xR + 200, yB, xR + 300, yB);
    const QString& tan = m.v(CFTtankei);
    f.texts.push_back({(tan.isEmpty() ? QStringLiteral("短筋径") : QStringLiteral("D") + tan) +
                           (kan.isEmpty() ? QStringLiteral("短筋間隔") : QStringLiteral("@") + kan),
                       xR + 350, 0, 0, ListFigText::Middle});
    // long-side bars evenly between the end bars
    const QString &hon = m.v(CFTtyoHon), &kei = m.v(CFTtyoKei);
    const double nv = qrt95::ListField_Count(hon);
    const int N = std::isfinite(nv) && nv >= 1 && nv < 500 ? int(std::nearbyint(nv)) : 0;
    const double s = N < 1 ? 0 : (xR - xL - 200) / (N + 1);
    for (int i = 1; i <= N; ++i)
        line(xL + 100 + i * s, yB, xL + 100 + i * s, yT, ListPen::Bar);
    const double d0 = xL + 100 + s / 2, d1 = d0 + N * s;
    line(d0, yB - 300, d1, yB - 300);
    line(d0, yB - 100, d0, yB - 300);
    line(d1, yB - 100, d1, yB - 300);
    QString honCaption = hon.isEmpty() ? QStringLiteral("長筋本数")
                         : hon == QLatin1String("0") ? QStringLiteral("長筋")
                                                     : hon + QLatin1Char('-');
    QString keiCaption = QStringLiteral("長筋径");
    if (!kei.isEmpty() && hon == QLatin1String("0") && kei == QLatin1String("0"))
        keiCaption = QStringLiteral("-なし");
    else if (!kei.isEmpty() && kei != QLatin1String("0"))
        keiCaption = QStringLiteral("D") + kei;
    f.texts.push_back({honCaption + keiCaption, 0, yB - 300, 1, ListFigText::Hang});
    return f;
}

} // namespace lists
