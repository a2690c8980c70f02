/*
 * Builds the stair section as lines, arcs, dots and texts in page units, with y growing upward,
 * and paints nothing itself. Both drawing functions take the same path: flightOf fixes the sloping
 * flight inside the card, drawLines fills a Builder and returns anchor points, and the words are
 * then set at those anchors. The detail sheet gets most of its words as named cell labels, the
 * index card gets them as texts in the figure. Values not entered are drawn at default sizes and
 * named by placeholder words, so a half-filled stair still gives a complete section.
 */
#include "lists/stair/kdn_figure.h"

#include "shared/model/stairlist/kdn_record.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

using qrt95::KdnBase_Text;
using qrt95::KdnBasePart;
using qrt95::KdnListRec;
using qrt95::KdnVal;

// Degrees to radians with pi taken as 3.1415927. flightOf divides by it after atan2 and multiplies
// by it before cos and sin, so both ways must use this same value.
constexpr double kRad = 0.01745329277777778;

struct P {
    double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double k, P a) { return {k * a.x, k * a.y}; }
double len(P a) { return std::hypot(a.x, a.y); }
// The vector of the given length pointing from one point to the other: (0,0) to (30,40) with
// length 10 gives (6,8). Coinciding points have no direction and give the zero vector instead of a
// division by zero.
P unit(P from, P to, double length)
{
    const double r = len(to - from);
    return r == 0 ? P{} : (length / r) * (to - from);
}
double roundEven(double v) { return std::nearbyint(v); }

// The flight's geometry about the card centre.
struct Flight {
    // p0 is the lower left end of the step line and p1 the upper right one, s leads from one step
    // to the next, and n points square to the flight toward its under side with length T.
    P p0, p1, s, n;
    double len = 0, L = 0, T = 120;
    // A depth d counts from the step line downward, square to the slope. Dividing by T cancels the
    // length of n, so T must not be 0; flightOf puts 120 in its place.
    P start(double d) const { return p0 + (d / T) * n; }
    P end(double d) const { return p1 + (d / T) * n; }
    P along(double d, double dist) const { return start(d) + unit(start(d), end(d), dist); }
};

Flight flightOf(const KdnListRec& r, const KdnFigEnv& e)
{
    Flight f;
    const double W = e.cardW, H = e.cardH;
    // Both ends lie on the card's diagonal. On a card of 6000 by 4500 they are 500 in from the
    // sides and 375 in from top and bottom.
    f.p0 = {e.cx - W / 2 + 500, e.cy - H / 2 + 500 * H / W};
    f.p1 = {e.cx + W / 2 - 500, e.cy + H / 2 - 500 * H / W};
    f.len = len(f.p1 - f.p0);
    f.L = f.len / 6;
    f.T = KdnVal(r.KdnSyaAT) == 0 ? 120 : KdnVal(r.KdnSyaAT);
    // The angle is that of the way down, from p1 to p0, and adding 90 turns it to the under side.
    // For a slope of 45 degrees a is 225 and n points at 315, right and down.
    const P v = f.p0 - f.p1;
    double a = std::atan2(v.y, v.x) / kRad;
    if (a < 0)
        a += 360;
    // An angle that rounds to a multiple of 90 becomes exactly that multiple, 179.8 becoming 180,
    // so a level flight is not skewed.
    if (int(std::lround(a)) % 90 == 0)
        a = double(std::lround(a));
    f.n = {f.T * std::cos((a + 90) * kRad), f.T * std::sin((a + 90) * kRad)};
    f.s = unit(f.p0, f.p1, f.L);
    return f;
}

struct Builder {
    KdnFigure out;
    const KdnFigEnv& env;
    int colour;
    void line(P a, P b, int c = -2)
    {
        ListFigLine l{a.x, a.y, b.x, b.y};
        l.colour = c == -2 ? colour : c;
        out.fig.lines.push_back(l);
    }
    void by(P a, P d) { line(a, a + d); }
    void circle(P c, double r)
    {
        ListFigArc a{c.x, c.y, r};
        a.colour = colour;
        out.fig.arcs.push_back(a);
    }
    void cross(P x)
    {
        line(x + P{-20, -20}, x + P{20, 20});
        line(x + P{-20, 20}, x + P{20, -20});
    }
    // A text: align 0 left, 1 centre, 2 right at x; centred on y, or its top at y (hang).
    void text(const QString& t, double x, double y, int align, bool hang, int c, double size, const QString& font)
    {
        ListFigText ft{t, x, y, align, hang ? ListFigText::Hang : ListFigText::Middle};
        ft.colour = c, ft.size = size, ft.font = font;
        out.fig.texts.push_back(ft);
    }
    // A label left-aligned at x or centred on x, its middle at y; its width comes back.
    double label(const QString& name, const QString& caption, double x, double y, bool centre, bool placeholder,
                 bool opaqueAlways)
    {
        const double size = env.fitOf(6);
        const QSizeF sz = env.textSize(caption, size);
        ListCellPlace p;
        p.label = name, p.caption = caption, p.size = size;
        p.left = centre ? x - sz.width() / 2 : x;
        p.top = y + sz.height() / 2;
        p.fore = kKdnYellow, p.back = kKdnBlack;
        // An always opaque label never has a border; the others get backing and border only while
        // they show a placeholder.
        p.opaque = opaqueAlways || placeholder;
        p.border = !opaqueAlways && placeholder;
        out.labels.push_back(p);
        return sz.width();
    }
    // Adds an entry that only switches the label off. A visible entry for the same name may follow
    // it in the list, and the later one has to win.
    void hide(const QString& name)
    {
        ListCellPlace p;
        p.label = name;
        p.visible = false;
        out.labels.push_back(p);
    }
};

// The figure's lines (steps, slab, callout, layers, bars); the layer and bar anchors come back.
struct Anchors {
    // Anchors of the ground layers and the bars stay at the origin when that part is not drawn, so
    // read them only under the same ground and bars conditions.
    P thick, foamMid, blind, x3, z, b3, u, d;
    double L = 0;
    int N = 2;
};

Anchors drawLines(Builder& b, const KdnListRec& r, const Flight& f, bool ground, bool bars)
{
    Anchors a;
    a.L = f.L;
    const double L = f.L;
    // soffit, steps
    b.line(f.start(f.T), f.end(f.T));
    // Point q is the inner corner of step m. The riser goes up from it by sy, and the tread goes
    // back by sx to the top of the riser before. The first point has no tread and the last no
    // riser, so seven points give six steps.
    const P sx{f.s.x, 0}, sy{0, f.s.y};
    for (int m = 0; m <= 6; ++m) {
        const P q = f.p0 + double(m) * f.s;
        if (m >= 1)
            b.by(q, P{-sx.x, 0});
        if (m <= 5)
            b.by(q, sy);
    }
    // thickness callout beyond the upper end
    for (double d : {0.0, f.T})
        b.line(f.along(d, f.len + 50), f.along(d, f.len + 250));
    a.thick = 0.5 * (f.along(0, f.len + 200) + f.along(f.T, f.len + 200));
    if (ground) {
        const QString& code = r.KdnBaseCode;
        auto val = [&](KdnBasePart p, double def) {
            const QString t = KdnBase_Text(code, p);
            return t == QLatin1String("nl") ? def : KdnVal(t);
        };
        // A layer not entered is drawn at its default thickness, while an entered 0 is kept. With
        // a slab of 120 and nothing entered, the layer lines lie at depths 170, 200, 250 and 350.
        const double F = val(KdnBasePart::Foam, 50), S = val(KdnBasePart::Sand, 30), C = val(KdnBasePart::Blinding, 50);
        const double G = r.KdnGRisi.isEmpty() ? 100 : KdnVal(r.KdnGRisi);
        const double T = f.T;
        // foam and its crosses
        b.line(f.start(T + F), f.end(T + F));
        // One cross for every 10 units of length, between the soffit and the foam's under side.
        // With a foam of 0 the diagonals fall flat on the soffit line.
        const P h = unit(f.start(T + F), f.end(T + F), 10);
        const int m = int(roundEven(f.len / 10));
        for (int i = 0; i < m; ++i) {
            b.line(f.start(T + F) + double(i) * h, f.start(T) + double(i + 1) * h);
            b.line(f.start(T + F) + double(i + 1) * h, f.start(T) + double(i) * h);
        }
        const P e1 = f.along(T + F, f.len + 50), e2 = f.along(T + F, f.len + 250);
        b.line(e1, e2);
        a.foamMid = 0.5 * (e1 + e2);
        // sand
        const double sd = T + F + S;
        b.line(f.start(sd), f.end(sd));
        if (S > 0) {
            const P p = unit(f.start(sd), f.start(T + F), 15), q = unit(f.start(sd), f.end(sd), 15);
            // Rows stand 15 apart counted from the sand's under side, which gets no dots itself. A
            // sand of 30 gives two rows, the upper one on the foam's line; a sand of 7 gives none,
            // as 7 / 15 rounds to 0.
            const int rows = int(roundEven(S / 15)), dots = int(roundEven(f.len / 15 - 1));
            for (int j = 1; j <= rows; ++j)
                for (int i = 0; i < dots; ++i) {
                    const P d = f.start(sd) + double(j) * p + double(i) * q;
                    b.out.fig.dots.push_back({d.x, d.y, b.colour});
                }
        }
        // blinding
        const double cd = sd + C;
        if (C > 0) {
            // The hatch comes in groups of three strokes 10 apart, each leaning by half the
            // layer's thickness. A new group starts every 20 v: with a blinding of 50 they begin
            // 250, 750 and 1250 along the slope, as far as the flight reaches.
            const P v = unit(f.start(cd), f.end(cd), C / 2), hh = unit(f.start(cd), f.end(cd), 10);
            for (int i = 10; i <= int(roundEven(f.len / 5)); i += 20) {
                for (int e = 0; e <= 2; ++e)
                    b.line(f.start(cd) + double(i) * v + double(e) * hh, f.start(sd) + double(i + 1) * v + double(e) * hh);
                if (f.start(cd).x + double(i + 20) * v.x + 2 * hh.x > f.end(cd).x)
                    break;
            }
        }
        b.line(f.start(cd), f.end(cd));
        a.blind = f.along(cd, 5 * L);
        // gravel
        const double gd = cd + G;
        if (G > 0) {
            const P v = unit(f.start(gd), f.end(gd), G / 2);
            const P gs = f.start(gd), bs = f.start(cd);
            // On screen at most 50 pattern groups are drawn; on paper the number grows with the
            // flight and the thickness. The limit of 32767 keeps the conversion to int in range
            // for a huge gravel entry.
            double cap = 50;
            if (b.env.paper())
                cap = std::min(32767.0, roundEven(L * G / 2));
            for (int i = 1; i <= int(cap); ++i) {
                b.line(gs + double(i) * v, bs + double(i + 1) * v);
                b.line(gs + (i + 1.0 / 3) * v, P{gs.x + (i - 1.0 / 3) * v.x, gs.y + (i + 1) * v.y});
                b.line(bs + (i + 1.0 / 3) * v, P{gs.x + (i - 1.0 / 3) * v.x, bs.y + (i - 1.0 / 3) * v.y});
                if (bs.x + double(i + 4) * v.x > f.end(gd).x)
                    break;
            }
        }
        b.line(f.start(gd), f.end(gd));
    }
    if (bars) {
        // c is a depth of 30. B(m) is step corner m moved to 30 above the soffit: in a slab of 120
        // that is 90 below the step line.
        const P c = (30 / f.T) * f.n;
        auto B = [&](int m) { return f.p0 + f.n - c + double(m) * f.s; };
        for (int m = 0; m <= 6; ++m)
            b.circle(B(m), 10);
        for (int m = 0; m <= 6; ++m) {
            if (m >= 1)
                b.by(B(m), P{-sx.x, 0});
            if (m <= 5)
                b.by(B(m), sy);
        }
        // A count that reads as 0 is taken as 2. Only 2 gives the second cross and its leader; a
        // count of 3 is drawn with one cross a step, and the caption carries the number.
        a.N = KdnVal(r.KdnDanHon) == 0 ? 2 : int(KdnVal(r.KdnDanHon));
        for (int m = 0; m <= 5; ++m) {
            b.cross(B(m) + sy);
            if (a.N == 2)
                b.cross(B(m) + sy + P{50, 0});
        }
        // Only the exact text 0 means no top bar; an empty diameter still draws the line. The ring
        // at a.u is drawn in either case, as the caption saying there is none belongs to it.
        if (r.KdnSyaTyoUpKei != QLatin1String("0"))
            b.line(f.p0 + c, f.p1 + c);
        // markers and leaders
        a.x3 = B(3) + sy;
        b.by(a.x3, P{-L, L});
        b.by(a.x3 + P{-L, L}, P{-L, 0});
        if (a.N == 2) {
            b.line(a.x3 + P{50, 0}, a.x3 + P{50 - L, L});
            b.by(a.x3 + P{50 - L, L}, P{-50, 0});
        }
        a.z = B(2) + 0.5 * sy;
        b.circle(a.z, 30);
        b.by(a.z, P{-L, L});
        a.b3 = B(3);
        b.circle(a.b3, 30);
        b.by(a.b3, P{L, -L});
        b.by(a.b3 + P{L, -L}, P{L, 0});
        a.u = (f.p0 + c) + unit(f.p0 + c, f.p1 + c, 4.5 * L);
        b.circle(a.u, 30);
        b.by(a.u, P{-L, L});
        a.d = B(0) + 1.5 * f.s;
        b.circle(a.d, 30);
        b.by(a.d, P{L, -L});
        b.by(a.d + P{L, -L}, P{L, 0});
    }
    return a;
}

bool placeholderOf(const QString& t) { return t == QLatin1String("nl"); }

} // namespace

// Finds the font factor for a size in tenths: 6 is entry 4 and 16 is entry 11. A size the table
// lacks, such as 11, gives 0.
double KdnFigEnv::fitOf(int tenths) const
{
    static const int kTenths[13] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18};
    for (int i = 1; i <= 12; ++i)
        if (kTenths[i] == tenths)
            return fit[i];
    return 0;
}

QSizeF KdnFigEnv::textSize(const QString& text, double size, const QString& font) const
{
    return measure ? measure(text, size, font) : QSizeF(text.size() * size * 10, size * 15);
}

// The names must match those KdnSheet_Draw places, letter case included, because it hides by this
// list; a name left out would get no hiding entry when its part is not drawn.
const std::vector<QString>& KdnSheet_Labels()
{
    static const std::vector<QString> names = [] {
        std::vector<QString> v;
        for (const char* n : {"LblSyaAT", "LblSTcon", "LBLStylo", "LBLPolyFilm", "LBLsuna", "LblGRisi", "LblDanHon",
                              "LblDanKei", "LblInaZumaKei", "LblInaZumaKan", "LblDanDneKei", "LblSyaTyoUpKei",
                              "LblSyaTyoUpKan", "LblSyaTyoDnKei", "LblSyaTyoDnKan"})
            v.push_back(QString::fromLatin1(n));
        return v;
    }();
    return names;
}

namespace {

// The text of a ground layer (foam, sheet, sand, blinding, gravel), "nl" while not entered.
QString layerText(const KdnListRec& r, int part)
{
    // Gravel is part 4 and has its own field, so the table stops at 3; part must lie between 0 and
    // 4.
    static const KdnBasePart parts[] = {KdnBasePart::Foam, KdnBasePart::Sheet, KdnBasePart::Sand, KdnBasePart::Blinding};
    return part == 4 ? (r.KdnGRisi.isEmpty() ? QStringLiteral("nl") : qrt95::KdnNum(r.KdnGRisi, 15))
                     : KdnBase_Text(r.KdnBaseCode, parts[part]);
}

} // namespace

// Three wordings for a layer: the bare name while not entered, the name with its value, or the
// name with 無し. Foam 50 reads 断熱ﾌｫｰﾑ=50 and foam 0 reads 断熱ﾌｫｰﾑ無し. The sheet only says whether it
// is there.
QString KdnCaption_Layer(const KdnListRec& r, int part)
{
    const QString t = layerText(r, part);
    const bool nl = placeholderOf(t);
    const double v = KdnVal(t);
    switch (part) {
    case 0: return nl ? QStringLiteral("断熱ﾌｫｰﾑ") : v > 0 ? QStringLiteral("断熱ﾌｫｰﾑ=") + t : QStringLiteral("断熱ﾌｫｰﾑ無し");
    case 1: return nl ? QStringLiteral("防湿ｼｰﾄ") : v > 0 ? QStringLiteral("防湿ｼｰﾄ有り") : QStringLiteral("防湿ｼｰﾄ無し");
    case 2: return nl ? QStringLiteral("砂敷") : v > 0 ? QStringLiteral("砂敷=") + t : QStringLiteral("砂敷無し");
    case 3: return nl ? QStringLiteral("捨ｺﾝ") : v != 0 ? QStringLiteral("捨ｺﾝ=") + t : QStringLiteral("捨ｺﾝ無し");
    default: return nl ? QStringLiteral("砂利") : v != 0 ? QStringLiteral("砂利=") + t : QStringLiteral("砂利無し");
    }
}

// A missing value becomes question marks and the caption keeps its form: two bars of 13 read
// 2-D13, and without the count ?-D13.
QString KdnCaption_CardBar(const KdnListRec& r, int bar)
{
    auto or_ = [](const QString& v, const char* ph) { return KdnVal(v) == 0 ? QString::fromLatin1(ph) : v; };
    // a diameter as the calculation reads it (one, or a mixed pair where the field takes one)
    auto dia = [](const QString& v, bool pair) { return qrt95::KdnDia_Bar(v, pair) ? v : QStringLiteral("??"); };
    switch (bar) {
    case 0: return or_(r.KdnDanHon, "?") + QStringLiteral("-D") + dia(r.KdnDanKei, false);
    case 1: return QStringLiteral("D") + dia(r.KdnInaZumaKei, true) + QStringLiteral("@") + or_(r.KdnInaZumaKan, "???");
    case 2: return QStringLiteral("D") + dia(r.KdnDanDneKei, false);
    case 3:
        if (r.KdnSyaTyoUpKei == QLatin1String("0"))
            return QStringLiteral("上筋なし");
        return QStringLiteral("D") + dia(r.KdnSyaTyoUpKei, true) + QStringLiteral("@") +
               (r.KdnSyaTyoUpKan.isEmpty() ? QStringLiteral("???") : r.KdnSyaTyoUpKan);
    default:
        return QStringLiteral("D") + dia(r.KdnSyaTyoDnKei, true) + QStringLiteral("@") + or_(r.KdnSyaTyoDnKan, "???");
    }
}

KdnFigure KdnSheet_Draw(const KdnListRec& r, const KdnFigEnv& env)
{
    Builder b{{}, env, kKdnOlive};
    const Flight f = flightOf(r, env);
    const bool ground = qrt95::KdnIsGround(r), bars = qrt95::KdnBars_On(env.tekkinInpSw);
    // the name
    const QSizeF n = env.textSize(QStringLiteral("KD88"), env.fitOf(16));
    // The name starts one width of the sample KD88 in from the card's left side, so its start does
    // not shift with its length.
    b.text(r.KdnName, env.cx - env.cardW / 2 + n.width(), env.cy + env.cardH / 2 - n.height() / 2, 0, true, kKdnYellow,
           env.fitOf(16), kKdnGothic);
    const Anchors a = drawLines(b, r, f, ground, bars);
    // Hides all the cells first and places the ones in use again below, so a stair without ground
    // layers or bars keeps no label of the stair shown before.
    for (const QString& l : KdnSheet_Labels())
        b.hide(l);
    const QString at = KdnVal(r.KdnSyaAT) == 0 ? QStringLiteral("斜版厚さ") : r.KdnSyaAT;
    b.label(QStringLiteral("LblSyaAT"), at, a.thick.x, a.thick.y, true, false, true);
    if (ground) {
        const double th = env.textSize(KdnCaption_Layer(r, 0), env.fitOf(6)).height();
        const char* names[] = {"LBLStylo", "LBLPolyFilm", "LBLsuna", "LblSTcon", "LblGRisi"};
        // Foam, sheet and sand are stacked downward from the foam's callout, one caption height
        // each. With a height of 40 their middles lie 0, 40 and 80 below it; gravel goes one
        // height below blinding in the same way.
        const P at2[] = {a.foamMid, a.foamMid + P{0, -th}, a.foamMid + P{0, -2 * th}, a.blind, a.blind};
        const double cth = env.textSize(KdnCaption_Layer(r, 3), env.fitOf(6)).height();
        for (int i = 0; i < 5; ++i) {
            const QString cap = KdnCaption_Layer(r, i);
            const bool ph = placeholderOf(layerText(r, i));
            const double y = i == 4 ? at2[i].y - cth : at2[i].y;
            b.label(QString::fromLatin1(names[i]), cap, at2[i].x, y, false, ph, false);
        }
    }
    if (bars) {
        auto cap = [](const QString& v, const char* pre, const char* post, const char* ph) {
            return KdnVal(v) == 0 ? QString::fromUtf8(ph) : QString::fromLatin1(pre) + v + QString::fromLatin1(post);
        };
        const double L = a.L;
        auto lbl = [&](const char* name, const QString& c, double x, double y, bool ph) {
            return b.label(QString::fromLatin1(name), c, x, y, true, ph, true);
        };
        auto wOf = [&](const QString& c) { return env.textSize(c, env.fitOf(6)).width(); };
        // step bars: diameter with its right edge at the leader's end, the count left of it
        // a diameter as the calculation reads it (one, or a mixed pair where the field takes one)
        auto diaCap = [](const QString& v, bool pair, const char* ph) {
            return qrt95::KdnDia_Bar(v, pair) ? QStringLiteral("D") + v : QString::fromUtf8(ph);
        };
        const QString kei = diaCap(r.KdnDanKei, false, "段筋径"), hon = cap(r.KdnDanHon, "", "-", "段筋本数");
        // Labels are centred on x, so setting one against the next takes half its own width and
        // the neighbour's full width. With kei 100 wide and hon 60, their centres lie 50 and 130
        // left of right and they touch at 100.
        const double right = a.x3.x + (a.N == 2 ? 50 : 0) - 2 * L;
        lbl("LblDanKei", kei, right - wOf(kei) / 2, a.x3.y + L, !qrt95::KdnDia_Bar(r.KdnDanKei, false));
        lbl("LblDanHon", hon, right - wOf(kei) - wOf(hon) / 2, a.x3.y + L, KdnVal(r.KdnDanHon) == 0);
        const QString zk = cap(r.KdnInaZumaKan, "@", "", "稲妻間隔"), zd = diaCap(r.KdnInaZumaKei, true, "稲妻径");
        lbl("LblInaZumaKan", zk, a.z.x - L - wOf(zk) / 2, a.z.y + L, KdnVal(r.KdnInaZumaKan) == 0);
        lbl("LblInaZumaKei", zd, a.z.x - L - wOf(zk) - wOf(zd) / 2, a.z.y + L, !qrt95::KdnDia_Bar(r.KdnInaZumaKei, true));
        const QString dd = diaCap(r.KdnDanDneKei, false, "段下筋径");
        lbl("LblDanDneKei", dd, a.b3.x + 2 * L + wOf(dd) / 2, a.b3.y - L, !qrt95::KdnDia_Bar(r.KdnDanDneKei, false));
        if (r.KdnSyaTyoUpKei == QLatin1String("0")) {
            const QString none = QStringLiteral("上筋なし");
            lbl("LblSyaTyoUpKei", none, a.u.x - L - wOf(none) / 2, a.u.y + L, false);
            b.hide(QStringLiteral("LblSyaTyoUpKan"));
        } else {
            // a spacing neither empty nor above 0 shows its placeholder at its place
            const QString uk = KdnVal(r.KdnSyaTyoUpKan) > 0 ? QStringLiteral("@") + r.KdnSyaTyoUpKan : QStringLiteral("間隔");
            // a diameter the calculation takes as no bar ("1E+308") shows its placeholder, as an empty one
            const QString ud = diaCap(r.KdnSyaTyoUpKei, true, "斜長上筋径");
            lbl("LblSyaTyoUpKan", uk, a.u.x - L - wOf(uk) / 2, a.u.y + L, !(KdnVal(r.KdnSyaTyoUpKan) > 0));
            lbl("LblSyaTyoUpKei", ud, a.u.x - L - wOf(uk) - wOf(ud) / 2, a.u.y + L, !qrt95::KdnDia_Bar(r.KdnSyaTyoUpKei, true));
        }
        const QString bd = diaCap(r.KdnSyaTyoDnKei, true, "斜長下筋径"), bk = cap(r.KdnSyaTyoDnKan, "@", "", "間隔");
        lbl("LblSyaTyoDnKei", bd, a.d.x + 2 * L + wOf(bd) / 2, a.d.y - L, !qrt95::KdnDia_Bar(r.KdnSyaTyoDnKei, true));
        lbl("LblSyaTyoDnKan", bk, a.d.x + 2 * L + wOf(bd) + wOf(bk) / 2, a.d.y - L, KdnVal(r.KdnSyaTyoDnKan) == 0);
    }
    // Only an empty thickness opens its cell for entry; a 0 shows the placeholder too but opens
    // nothing.
    if (r.KdnSyaAT.isEmpty())
        b.out.openLabel = QStringLiteral("LblSyaAT");
    return b.out;
}

KdnFigure KdnIndexCard_Draw(const KdnListRec& r, const KdnFigEnv& env, int colour)
{
    const bool paper = env.paper();
    Builder b{{}, env, paper ? kKdnBlack : colour};
    const Flight f = flightOf(r, env);
    const bool ground = qrt95::KdnIsGround(r), bars = qrt95::KdnBars_On(env.tekkinInpSw);
    // The offset comes from the stair's own name at size 12, so a longer name starts further
    // right, unlike on the detail sheet. Paper keeps this measure but writes at size 8.
    const QSizeF n = env.textSize(r.KdnName, env.fitOf(12));
    b.text(r.KdnName, env.cx - env.cardW / 2 + n.width(), env.cy + env.cardH / 2 - n.height() / 4, 0, true,
           paper ? kKdnBlack : kKdnYellow, env.fitOf(paper ? 8 : 12), paper ? kKdnMincho : kKdnGothic);
    const Anchors a = drawLines(b, r, f, ground, bars);
    const int olive = paper ? kKdnBlack : kKdnOlive;
    const double small = env.fitOf(4);
    const double hc = env.textSize(QStringLiteral("斜版厚さ"), small).height();
    const QString at = KdnVal(r.KdnSyaAT) == 0 ? QStringLiteral("斜版厚さ") : r.KdnSyaAT;
    b.text(at, a.thick.x, a.thick.y, 0, false, olive, small, kKdnGothic);
    if (ground) {
        // The thickness text is centred on the anchor, so the layers begin half a height below it.
        // With hc at 20 their tops lie 10, 30 and 50 below the anchor.
        for (int i = 0; i < 3; ++i)
            b.text(KdnCaption_Layer(r, i), a.thick.x, a.thick.y - (2 * i + 1) * hc / 2, 0, true, olive, small, kKdnGothic);
        b.text(KdnCaption_Layer(r, 3), a.blind.x, a.blind.y, 0, false, olive, small, kKdnGothic);
        b.text(KdnCaption_Layer(r, 4), a.blind.x, a.blind.y - hc / 2, 0, true, olive, small, kKdnGothic);
    }
    if (bars) {
        const double size = env.fitOf(paper ? 4 : 6) * (env.viewRitu == 0 ? 1 : env.viewRitu);
        const QString& font = paper ? kKdnMincho : kKdnGothic;
        const double L = a.L;
        // Each caption is one text aligned right or left at its leader, so no widths need adding
        // up as on the sheet.
        b.text(KdnCaption_CardBar(r, 0), a.x3.x + (a.N == 2 ? 50 : 0) - 2 * L, a.x3.y + L, 2, false, b.colour, size, font);
        b.text(KdnCaption_CardBar(r, 1), a.z.x - L, a.z.y + L, 2, false, b.colour, size, font);
        b.text(KdnCaption_CardBar(r, 2), a.b3.x + 2 * L, a.b3.y - L, 0, false, b.colour, size, font);
        b.text(KdnCaption_CardBar(r, 3), a.u.x - L, a.u.y + L, 2, false, b.colour, size, font);
        b.text(KdnCaption_CardBar(r, 4), a.d.x + 2 * L, a.d.y - L, 0, false, b.colour, size, font);
    }
    return b.out;
}

} // namespace lists
