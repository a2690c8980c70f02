/*
 * Builds the pieces of a beam mark's figure in page units, y up: outlines, dimensions, stirrups,
 * joint bars, ground line and bar labels. The pieces share the section's top through f.secTopY.
 * The outline and the two joint pieces set it, and the height, end width, stirrup and ground line
 * pieces read it, so an outline has to be drawn before them. Drawn heights are mostly kept to 2000
 * while the texts show the entered values. The env's target picks ink, font and whether a value
 * becomes a text in the figure or a label of the sheet.
 */
#include "lists/beam/bem_fig_pieces.h"

#include "shared/model/formula/number_text.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

constexpr double kSlab = 150;   // the slab stubs' thickness

// The colour of a piece's lines on its target: black on paper.
int ink(const BemFigEnv& env, int colour) { return env.paper() ? kBemBlack : colour; }
const QString& face(const BemFigEnv& env) { return env.paper() ? kBemMincho : kBemGothic; }

// A layer's thickness: 50 when its text is empty (or, with zeroToo, reads 0).
double layer(const QString& t, bool zeroToo)
{
    // An empty text gives 50 and "60" gives 60. "0" gives 0 where the layer itself is drawn, but
    // 50 with zeroToo, which the callers use when they centre the figure on y.
    const double v = qrt95::ListField_Number(t);
    return t.isEmpty() || (zeroToo && v == 0) ? 50 : v;
}

// Keeps a height drawable: 0 (not entered) becomes 1000, 2500 becomes 2000, and 600 stays 600.
double capped(double h) { return h == 0 ? 1000 : h > 2000 ? 2000 : h; }

// Takes left, bottom, right, top and gives the corners clockwise from the upper left.
std::vector<QPointF> rect(double l, double b, double r, double t) { return {{l, t}, {r, t}, {r, b}, {l, b}}; }

// The grey zone of a joint: filled on screen, hatched on paper.
void zone(BemFigure& f, const BemFigEnv& env, std::vector<QPointF> pts)
{
    ListFigFill fill;
    fill.points = std::move(pts);
    fill.colour = env.paper() ? kBemBlack : kBemGrey;
    fill.hatch = 60;
    f.fig.fills.push_back(fill);
}

bool positive(const QString& t) { return qrt95::ListField_Number(t) > 0; }

} // namespace

// Gives the one height by which all sections of a mark are centred, so that sections of different
// heights hang from the same top line. A result of 0 means that no height is entered; the callers
// then pass it through capped, which makes it 1000.
double BemRefHeight(const BeamMarkRecord& m, double h, bool withH)
{
    const double L = qrt95::ListField_Number(m.Lheigt), M = qrt95::ListField_Number(m.Mheigt), R = qrt95::ListField_Number(m.Rheigt);
    const QString& t = m.DanmenType;
    if (t == kBemZendan || t.isEmpty())
        return M;
    // The greater of the left and middle heights: 600 and 800 give 800. The right height plays no
    // part in this type.
    if (t == kBemRyotanChuo)
        return L > 0 || M > 0 ? (M > L ? M : L) : 0;
    if (t == kBemMotoSaki) {
        if (L > 0 || R > 0)
            return R > L ? R : L;
        // With neither end entered the section's own height stands in. The foundation joint asks
        // without it and gets 0.
        return withH ? h : 0;
    }
    // M only decides whether R counts while L is 0; the result is the greater end height, not M.
    if (t == kBemShitanChuoShutan)
        return L > 0 || (M > 0 && R > 0) ? (R > L ? R : L) : 0;
    return 0;
}

// Draws one section centred on x, hanging from the mark's common top T, in one of four shapes: V
// mark, floor beam, foundation beam, and foundation beam with a V mark. Only the reference height
// is capped here. The bottom edge lies h under T with h as passed, so the caller settles how tall
// the section is drawn.
void BemSection_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, double x, double y, double w, double h,
                     int colour)
{
    const bool v = qrt95::BemName_IsVMark(m.MarkName), fnd = qrt95::BemName_IsFoundation(m.MarkName);
    // How far the blinding stands out beside the beam. Only the exact texts "100" and "50" count;
    // any other gives no projection.
    const double sw = env.kBemSuteHaba == QLatin1String("100") ? 100 : env.kBemSuteHaba == QLatin1String("50") ? 50 : 0;
    // The level step S applies to floor beams only and the two layers to foundation beams only, so
    // the values that don't apply stay 0 in the sums below.
    double S = 0, tb = 0, tg = 0;
    if (fnd)
        tb = layer(m.StCon, true), tg = layer(m.Guri, true);
    else if (!v)
        S = BemFig_LevelStepInt(m.MarkName);
    double Hr = BemRefHeight(m, h, true);
    Hr = capped(Hr);
    // Replaces whatever height was entered, since a V mark's figure has a fixed reference height.
    if (v && !fnd)
        Hr = 250;
    // Centres the whole stack, beam and layers, on y. With a height of 800 and two layers of 50, T
    // is y + 450.
    const double T = y + (Hr + tb + tg) / 2;
    // Later pieces measure from this value, so it has to be set before the early returns below.
    f.secTopY = T;
    const double xl = x - w / 2, xr = x + w / 2, yb = T - h;
    const int c = ink(env, colour);
    // The top edge is optional because on paper the slab's surface line already runs across the
    // beam.
    auto edges = [&](bool top) {
        f.line(xl, yb, xr, yb, c);
        f.line(xr, yb, xr, T, c);
        if (top)
            f.line(xr, T, xl, T, c);
        f.line(xl, T, xl, yb, c);
    };
    // The figure is closed at the left and open at the right, where its lines run 500 past the
    // section's edge.
    if (v && !fnd) {
        f.line(xl - 200, yb, xr + 500, yb, c);
        f.line(xl - 200, yb + kSlab, xl, yb + kSlab, c);
        f.line(xl, yb + kSlab, xl, T, c);
        f.line(xl, T, xr + 500, T, c);
        return;
    }
    if (!v && !fnd) {
        // The slab's surface: a step of 50 puts it 50 under the beam's top, and a step of −200
        // puts it 200 above.
        const double s = T - S;
        if (env.paper()) {
            f.line(xl - 200, s, xr + 200, s, c);
            f.line(xl - 200, s - kSlab, xl, s - kSlab, c);
            f.line(xr, s - kSlab, xr + 200, s - kSlab, c);
            edges(false);
        } else {
            f.line(xl - 200, s, xl, s, c);
            f.line(xr, s, xr + 200, s, c);
            // The slab stands higher than the beam's top. The gap between them is the joint zone,
            // and the surface line has to cross the beam's width as well, since the two stubs stop
            // at its sides.
            if (S < 0) {
                zone(f, env, rect(xl, T, xr, s));
                f.line(xl - 200, s, xr + 200, s, c);
            }
            f.line(xl - 200, s - kSlab, xl, s - kSlab, c);
            f.line(xr, s - kSlab, xr + 200, s - kSlab, c);
            edges(true);
            if (S < 0 && env.sheet())
                f.line(xr, T, xl, T, kBemBlue);
        }
        // The step is greater than the slab's thickness, so the slab's underside is above the
        // beam's top and the sides have to be carried up to it. With S = −200 the underside is at
        // T + 50 and each side grows by 50.
        if (S < -kSlab) {
            f.line(xl, s - kSlab, xl, T, c);
            f.line(xr, s - kSlab, xr, T, c);
        }
        return;
    }
    // A foundation V mark is drawn 800 long from its left edge whatever w is, and has no right
    // side.
    if (v) {
        f.line(xl, yb, xl + 800, yb, c);
        f.line(xl + 800, T, xl, T, c);
        f.line(xl, T, xl, yb, c);
    } else {
        edges(true);
    }
    // the blinding and the gravel under a foundation beam; "0" draws a layer of no thickness
    const double yb1 = yb - layer(m.StCon, false), yb2 = yb1 - layer(m.Guri, false);
    // The layers end flush with the open end of a V mark; the projection sw is added at the right
    // only for a closed section.
    const double right = v ? xl + 800 : xr + sw;
    for (double ly : {yb, yb1, yb2})
        f.line(xl - sw, ly, right, ly, c);
    f.line(xl - sw, yb, xl - sw, yb2, c);
    if (!v)
        f.line(xr + sw, yb, xr + sw, yb2, c);
}

// Draws the height dimension at the right of a section and, for a name with an "H", the level step
// at its left. It needs f.secTopY from the outline. The drawn length D is limited while the text
// is printed as given: for h = 2500 the line is 2000 long.
void BemMidHeight_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, double x, double y, double w,
                       double h, const QString& text, int colour)
{
    const bool v = qrt95::BemName_IsVMark(m.MarkName), fnd = qrt95::BemName_IsFoundation(m.MarkName);
    const double T = f.secTopY;
    double D = h > 2000 ? 2000 : h;
    if (h == 0)
        D = 1000;
    // The same 250 as in the outline, so that the dimension matches the V mark's figure.
    if (v && !fnd)
        D = 250;
    const int c = ink(env, colour);
    const bool paper = env.paper();
    const double textSize = paper ? env.size(3) : env.size(4);
    // the dimension line stands so that its text keeps inside the card
    const double wL = env.textSize(text, env.sheet() ? env.size(4) : textSize).width();
    // Half the text's width in from the card's right edge, so a centred text ends at the edge.
    // With three sections the line goes halfway between the middle section and the right one, a
    // sixth of the card from the centre. With two different ends it keeps to its own section,
    // about 1500 from the section's centre.
    double xm = env.cardX + env.cardW / 2 - wL / 2;
    if (m.DanmenType == kBemShitanChuoShutan)
        xm = env.cardX + env.cardW / 6;
    else if (m.DanmenType == kBemMotoSaki)
        xm = x + 1500 - wL / 2;
    const bool hasStep = m.MarkName.contains(QLatin1Char('H'));
    const double P = qrt95::BemName_LevelStep(m.MarkName);
    // For P = 50 the ticks are at T and T − 50 and the line between them runs 100 past both. The
    // text carries no sign, so −50 also reads "50", with its tick above T.
    if (hasStep) {
        const double xd = x - 2 * w;
        f.line(xd, T + 100, xd, T - P - 100, c);
        f.line(xd - 100, T, xd + 100, T, c);
        f.line(xd - 100, T - P, xd + 100, T - P, c);
        f.text(BemFig_Number(P), xd, T - P / 2, 1, ListFigText::Middle, c, paper ? env.size(3) : env.size(4), face(env));
    }
    // Where the extension lines begin, top and bottom. 250 clears the slab stub, which reaches 200
    // past the section's edge; a V mark needs 1000 because its figure runs on to the right.
    double xs = x + w / 2 + 250, xb = x + w / 2 + 100;
    if (v)
        xs = xb = x + w / 2 + 1000;
    if (env.sheet()) {
        if (m.DanmenType == kBemShitanChuoShutan)
            xs = env.cardX + w / 2 + 100, xb = env.cardX + w / 2 + 150;
        else if (v)
            xb = x + w / 2 + 1150;
        else
            xb = x + w / 2 + 150;
    }
    ListFigDim d;
    d.a = {xm, T}, d.b = {xm, T - D};
    d.overrun = 100;
    d.colour = c;
    // Both extension lines end 100 beyond the dimension line.
    ListFigLine top{xs, T, xm + 100, T}, bottom{xb, T - D, xm + 100, T - D};
    d.ext = {top, bottom};
    // the index card and paper print the height text; the sheet shows it in a label
    if (!env.sheet()) {
        d.text = {text, xm, y, 1, ListFigText::Middle};
        d.text.colour = paper ? kBemBlack : kBemYellow;
        d.text.size = textSize;
        d.text.font = face(env);
    }
    f.fig.dims.push_back(d);
    if (!env.sheet() || m.DanmenType.isEmpty())
        return;
    // Each end has its own label, chosen by the side of the card's centre on which the section
    // stands. A section exactly on the centre gets the dimension but no label.
    if (m.DanmenType == kBemMotoSaki) {
        if (x != env.cardX)
            f.labelCentre(env, x < env.cardX ? QStringLiteral("LblBvLheigt") : QStringLiteral("LblBvRheigt"), text, xm,
                          T - D / 2, kBemYellow, kBemBlack, env.size(4));
    } else {
        f.labelCentre(env, QStringLiteral("LblBvMheigt"), text, xm, y, kBemYellow, kBemBlack, env.size(4));
    }
}

// Writes the section's width beneath it, on a V mark nothing. The text drops by half the height
// and by both layers. Empty layers count 50 each on a floor beam too: with h = 600 the text starts
// at y − 400.
void BemMidWidth_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, const QString& label, double x,
                      double y, double w, double h, int)
{
    if (qrt95::BemName_IsVMark(m.MarkName))
        return;
    const double SG = layer(m.StCon, false) + layer(m.Guri, false);
    const QString t = BemFig_Number(w);
    const double y0 = y - h / 2 - SG;
    switch (env.target) {
    case BemTarget::Card:
        f.text(t, x, y0, 1, ListFigText::Hang, kBemYellow, env.size(3), kBemGothic);
        break;
    case BemTarget::Sheet:
        f.labelCentre(env, label, t, x, y0, kBemYellow, kBemBlack, env.fitOf(4));
        break;
    case BemTarget::Paper: {
        const double th = env.textSize(t, env.size(3)).height();
        f.text(t, x, y0 - th / 2, 1, ListFigText::Hang, kBemBlack, env.size(3), kBemMincho);
        break;
    }
    }
}

// Draws the width dimension above an end section, on the sheet and on paper. It hangs from the
// card's upper edge by text rows, while its extension lines start 100 above the section's top,
// which f.secTopY must already hold.
void BemEndWidth_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, const QString& label, double x,
                      double y, double w)
{
    if (env.target == BemTarget::Card)
        return;
    QString t = BemFig_Number(w);
    double DW = w;
    // An end without a width borrows the plan width, for the text as well as for the length drawn.
    // The sheet marks the borrowed value with olive on blue.
    if (w == 0)
        t = m.PlanWidth, DW = qrt95::ListField_Number(m.PlanWidth);
    const double T = f.secTopY;
    double L = 0;
    if (env.sheet()) {
        const double size = env.size(4);
        const double hL = env.textSize(t, size).height();
        const double v = y + env.cardH / 2 - 4 * env.textH;
        if (w == 0)
            f.labelCentre(env, label, t, x, v - hL / 2, kBemOlive, kBemBlue, size);
        else
            f.labelCentre(env, label, t, x, v - hL / 2, kBemYellow, kBemBlack, size);
        // The line lies one text height under v and the label halfway between them, so the label
        // stands on the line.
        L = v - hL;
    } else {
        L = y + env.cardH / 2 - 4.5 * env.textH;
        f.text(t, x, L, 1, ListFigText::Middle, kBemBlack, env.size(3), kBemMincho);
    }
    const int c = env.sheet() ? kBemOlive : kBemBlack;
    f.line(x - DW / 2 - 100, L, x + DW / 2 + 100, L, c);
    f.line(x - DW / 2, T + 100, x - DW / 2, L + 100, c);
    f.line(x + DW / 2, T + 100, x + DW / 2, L + 100, c);
}

void BemEndHeight_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, const QString& label, double x,
                       double w, double h)
{
    if (env.target == BemTarget::Card || x == env.cardX)
        return;
    QString t = BemFig_Number(h);
    double D = h;
    // A missing height is drawn 1000 high with the word in place of a number. Above 2000 only the
    // drawing is cut, so 2500 still reads "2500".
    if (h == 0)
        t = QStringLiteral("梁高"), D = 1000;
    else if (h > 2000)
        D = 2000;
    const double DW = w == 0 ? qrt95::ListField_Number(m.PlanWidth) : w;
    const double T = f.secTopY;
    const bool left = x < env.cardX;
    const double size = env.sheet() ? env.size(4) : env.size(3);
    const double tw = env.textSize(t, size).width();
    // Keeps the text 100 inside the card's edge. With a card 6000 wide and a text of 400, the left
    // one is centred 2700 left of the card's centre.
    const double xt = left ? env.cardX - env.cardW / 2 + 100 + tw / 2 : env.cardX + env.cardW / 2 - 100 - tw / 2;
    if (env.sheet()) {
        // The record's field decides this, not h, so a height that the caller filled in for an
        // empty end still shows in the placeholder's colours, with a border.
        const bool empty = qrt95::ListField_Number(left ? m.Lheigt : m.Rheigt) == 0;
        if (empty)
            f.labelCentre(env, label, t, xt, T - D / 2, kBemOlive, left ? kBemBlue : kBemBlack, size, true, true);
        else
            f.labelCentre(env, label, t, xt, T - D / 2, kBemYellow, kBemBlack, size);
    } else {
        f.text(t, xt, T - D / 2, 1, ListFigText::Middle, kBemBlack, size, kBemMincho);
    }
    const int c = env.sheet() ? kBemOlive : kBemBlack;
    if (left) {
        f.line(xt, T - D - 100, xt, T + 100, c);
        f.line(xt - 100, T, x - DW / 2 - 100, T, c);
        f.line(xt - 100, T - D, x - DW / 2 - 100, T - D, c);
    } else {
        f.line(xt, T - D, xt, T + 100, c);
        f.line(xt + 100, T, x + DW / 2 + 100, T, c);
        f.line(xt + 100, T - D, x + DW / 2 + 100, T - D, c);
    }
}

// Cuts the leg count off a stirrup type and keeps at most ten characters of the rest. A count
// above 9 takes two places, a smaller one takes one; a bare "2" or "12" leaves an empty word.
QString BemStirrup_Word(const QString& type)
{
    const double n = qrt95::ListField_Number(type);
    return type.mid(n > 9 ? 2 : 1, 10);
}

// Draws the stirrups inside an outline whose top is already in f.secTopY. h is the caller's own
// variable: the limit of 2000 set here stays in force for whatever the caller draws with it next.
void BemStirrup_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, const QString& type, double x,
                     double y, double w, double& h, int colour)
{
    if (h > 2000)
        h = 2000;
    const double n = qrt95::ListField_Number(type);
    const bool v = qrt95::BemName_IsVMark(m.MarkName), fnd = qrt95::BemName_IsFoundation(m.MarkName);
    const bool paper = env.paper();
    const int c = ink(env, colour);
    const double T = f.secTopY;
    // The stirrups lie 50 inside the outline on all four sides.
    const double xL = x - w / 2 + 50, xR = x + w / 2 - 50, yB = T - h + 50, yT = T - 50;
    auto leg = [&](double x1, double y1, double x2, double y2, bool voidFigure) {
        f.line(x1, y1, x2, y2, c, paper && voidFigure ? 2 : 0, !paper);
    };
    auto circle = [&](double cx, double cy, double r) {
        ListFigArc a;
        a.cx = cx, a.cy = cy, a.r = r, a.colour = c, a.style = 2;
        f.fig.arcs.push_back(a);
    };
    if (!v) {
        // One leg is a single upright in the middle, two or more make a closed hoop. A count under
        // 1 draws no legs.
        if (n == 1) {
            leg(x, yB, x, yT, false);
        } else if (n >= 2) {
            leg(xL, yB, xR, yB, false);
            leg(xR, yB, xR, yT, false);
            leg(xR, yT, xL, yT, false);
            leg(xL, yT, xL, yB, false);
            // the legs evenly spaced, hoop sides included; a count beyond any beam's is cut
            const int legs = int(std::min(std::floor(n), 60.0));
            // For w = 500 the hoop is 400 wide; four legs give a spacing of 133.3 and two inner
            // legs. Two legs divide by 1 and skip the loop. A single leg would divide by 0, and
            // the branch above keeps it out.
            const double s = std::fabs(xR - xL) / (legs - 1);
            for (int i = 1; i <= legs - 2; ++i)
                leg(xL + i * s, yT, xL + i * s, yB, false);
        }
    } else if (!fnd) {
        leg(xL, yT, xL, yT - 180, true);
        leg(xL, yT, xL + 450, yT, true);
        leg(xL, yT - 180, xL + 450, yT - 180, true);
        for (double dx : {100.0, 350.0, 600.0})
            circle(xL + dx, yT - 90, 80);
    } else {
        leg(xL, yB, xL, yT, true);
        leg(xL, yB, xL + 450, yB, true);
        leg(xL, yT, xL + 450, yT, true);
        // The radius works out as (h − 200) / 2: 300 for h = 800. At 200 or less no circle fits
        // and none is drawn.
        const double r = (yT - yB - 100) / 2;
        if (r > 0)
            circle(xL + 50 + r, (yT + yB) / 2, r);
    }
    // Paper shows the stirrup figure without its word.
    if (paper)
        return;
    QString word = BemStirrup_Word(type);
    // A type that is just a count gets the word for ordinary stirrups.
    if (word.isEmpty())
        word = QStringLiteral("普通ｽﾀﾗｯﾌﾟ");
    f.text(word, x, y - h / 4, 1, ListFigText::Middle, kBemOlive, env.size(3), kBemGothic);
}

void BemBreakMark_Draw(BemFigure& f, const BemFigEnv& env, double x, double y, double w, int colour)
{
    ListFigBreak b;
    b.x1 = x - w / 2 - 100, b.x2 = x + w / 2 + 100, b.xc = x, b.y = y;
    b.colour = ink(env, colour);
    // The band stays black on every target, while the lines follow the ink.
    b.band = kBemBlack;
    f.fig.breaks.push_back(b);
}

// Draws the joint over a floor beam whose slab stands higher than its top, with the added stirrup,
// its leaders and texts. A step of 0 or more draws nothing and leaves f.secTopY alone. Otherwise
// the top is worked out as for a floor beam's outline, so both pieces agree when given the same y
// and h.
void BemJointBars_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, double x, double y, double w,
                       double h, int colour)
{
    const int step = BemFig_LevelStepInt(m.MarkName);
    if (step >= 0)
        return;
    const double Hr = capped(BemRefHeight(m, h, true));
    const double T = y + Hr / 2;
    f.secTopY = T;
    // S is the slab's surface. A step of −200 gives D = 200 and S = T + 200.
    const double L = x - w / 2, R = x + w / 2, D = -step, S = T + D;
    const bool sheet = env.sheet();
    const int c = ink(env, colour);
    f.line(L - 200, S, L, S, c);
    f.line(R, S, R + 200, S, c);
    zone(f, env, {{L, T}, {R, T}, {R, S}, {L, S}});
    f.line(L - 200, S, R + 200, S, c);
    f.line(L - 200, S - kSlab, L, S - kSlab, c);
    f.line(R, S - kSlab, R + 200, S - kSlab, c);
    f.line(R, T, L, T, kBemBlue);
    // As in the outline, the sides are lengthened once the slab's underside is above the beam's
    // top.
    if (D > kSlab) {
        f.line(L, S - kSlab, L, T, c);
        f.line(R, S - kSlab, R, T, c);
    }
    const int sc = sheet ? kBemAqua : c;
    // The added stirrup is open below: its legs start 350 under the beam's top and close 50 under
    // the slab's surface, with a small cross for the hook in each upper corner.
    f.line(L + 25, S - 50, R - 25, S - 50, sc);
    f.line(L + 25, T - 350, L + 25, S - 50, sc);
    f.line(R - 25, T - 350, R - 25, S - 50, sc);
    f.line(L + 25, S - 50, L + 125, S - 150, sc);
    f.line(L + 25, S - 150, L + 125, S - 50, sc);
    f.line(R - 25, S - 50, R - 125, S - 150, sc);
    f.line(R - 25, S - 150, R - 125, S - 50, sc);
    // "0" in the bar count stands for a joint without reinforcement; an empty count means not
    // entered yet and shows placeholders instead.
    const bool none = m.RkSkHon == QLatin1String("0");
    auto receiving = [&] {
        f.line(L + 75, S - 125, R + 100, S + 500, c);
        f.line(R - 75, S - 125, 2 * R - L - 75, S + 500, c);
        f.line(R + 100, S + 500, 2 * R - L + 425, S + 500, c);
    };
    auto stirrupLeader = [&] {
        f.line(x, S - 50, L - 100, S + 500, c);
        f.line(L - 100, S + 500, L - 500, S + 500, c);
    };
    auto anchorage = [&] {
        f.line(R + 200, T - 400, R + 200, T + 50, c);
        f.line(R + 75, T - 350, R + 275, T - 350, c);
        f.line(R + 75, T, R + 275, T, c);
    };
    if (sheet) {
        const double size = env.fitOf(6);
        if (none) {
            f.labelLeft(env, QStringLiteral("LblRkSkHon"), QStringLiteral("補強筋なし"), R + 100,
                        T + 750 + env.textSize(QStringLiteral("補強筋なし"), size).height() / 2, kBemYellow, kBemBlack,
                        size);
            // One label says that there is no reinforcement, so the diameter's label is hidden and
            // neither leaders nor stirrup labels follow.
            f.hide(QStringLiteral("LblRkSkKei"));
            return;
        }
        // a field neither empty nor positive shows as stored
        auto caption = [](const QString& v, const char* empty, const char* pre) {
            return v.isEmpty() ? QString::fromUtf8(empty) : QString::fromUtf8(pre) + v;
        };
        // An entered diameter of 19 reads "-D19" and joins the count before it, as in "3-D19".
        const QString hon = caption(m.RkSkHon, "受主筋本数", ""), kei = caption(m.RkSkKei, "-径", "-D");
        const QString sKei = caption(m.RkStrpKei, "補strp径", "D"), sKan = caption(m.RkStrpKan, "-@", "-@");
        stirrupLeader();
        const double hs = env.textSize(sKei, size).height();
        const BemLabelPlace& k = f.labelLeft(env, QStringLiteral("LblRkStrpKei"), sKei, L - 1200, S + 500 + hs / 2,
                                             kBemYellow, kBemBlack, size);
        // The right edge is taken from k before the next label is added, as a reference into the
        // growing label list may not outlast that. The spacing then starts where the diameter
        // ends, whatever its length.
        const double kRight = k.left + k.width;
        f.labelLeft(env, QStringLiteral("LblRkStrpKan"), sKan, kRight, S + 500 + hs / 2, kBemYellow, kBemBlack, size);
        receiving();
        const BemLabelPlace& n = f.labelLeft(env, QStringLiteral("LblRkSkHon"), hon, R + 100, S + 500 + hs / 2,
                                             kBemYellow, kBemBlack, size);
        const double nRight = n.left + n.width;
        f.labelLeft(env, QStringLiteral("LblRkSkKei"), kei, nRight, S + 500 + hs / 2, kBemYellow, kBemBlack, size);
        anchorage();
        f.labelLeft(env, QStringLiteral("LblRkStrpAnkL"), QStringLiteral("L2"), R + 100, T - 175, colour, kBemBlack,
                    env.fitOf(4));
        return;
    }
    // the index card and paper print the texts at a size of 6
    receiving();
    // An empty count puts the placeholder in place of the whole text, even if a diameter is
    // entered.
    QString rec = none ? QStringLiteral("補強筋なし")
                       : m.RkSkHon.isEmpty() ? QStringLiteral("受本数-D受筋径")
                                             : m.RkSkHon + QStringLiteral("-D") + m.RkSkKei;
    f.text(rec, R + 100, S + 500, 0, ListFigText::Stand, c, 6, face(env));
    if (!none) {
        stirrupLeader();
        // Three outcomes: no diameter gives the placeholder followed by the spacing, 10 and 200
        // give "D10@200", and "0" leaves the text empty so that only the leader is drawn.
        QString st;
        if (m.RkStrpKei.isEmpty())
            st = QStringLiteral("補ｽﾀﾗｯﾌﾟ径@間隔") + m.RkStrpKan;
        else if (positive(m.RkStrpKei))
            st = QStringLiteral("D") + m.RkStrpKei + QLatin1Char('@') + m.RkStrpKan;
        if (!st.isEmpty())
            f.text(st, L - 100, S + 500, 2, ListFigText::Stand, c, 6, face(env));
    }
    anchorage();
    f.text(QStringLiteral("L2"), R + 100, T - 135, 0, ListFigText::Hang, c, 6, face(env));
}

// Draws the joint between a foundation beam and the slab on it. f.secTopY is set first and for
// every mark, so a mark that is no foundation beam gets no figure but still has its top replaced.
void BemFndJointBars_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, double x, double y, double w,
                          int colour)
{
    const bool fnd = qrt95::BemName_IsFoundation(m.MarkName);
    // The layers count as in the outline, "0" as 50, to put both pieces on the same top.
    const double St = fnd ? layer(m.StCon, true) : 0, Gr = fnd ? layer(m.Guri, true) : 0;
    const double H = capped(BemRefHeight(m, 0, false));
    const double T = y + (H + St + Gr) / 2;
    f.secTopY = T;
    if (!fnd)
        return;
    const bool sheet = env.sheet(), paper = env.paper();
    const int c = ink(env, colour);
    const double L = x - w / 2, R = x + w / 2;
    zone(f, env, {{R, T}, {R, T + 360}, {L, T + 360}, {L, T}});
    const int slab = sheet ? kBemGrey : c;
    f.line(L - 500, T + 400, R + 500, T + 400, slab);
    f.line(L - 500, T + 180, L, T + 180, slab);
    f.line(R, T + 180, R + 500, T + 180, slab);
    f.line(L, T, L, T + 180, slab);
    f.line(R, T, R, T + 180, slab);
    // The concrete is complete here. Bars, leaders and texts follow only when the bar input switch
    // reads above 0.
    if (!(qrt95::ListField_Number(env.tekkinInpSw) > 0))
        return;
    const bool none = m.RkSkHon == QLatin1String("0");
    // On the sheet a joint without reinforcement still has its bars drawn, in black instead of
    // green.
    const int bar = sheet ? (none ? kBemBlack : kBemGreen) : c;
    // With the exact text "L2" there are two separate bent bars, each running 100 past the
    // opposite side. Any other value gives one stirrup closed at the top.
    if (m.RkStrpAnkL == QLatin1String("L2")) {
        f.line(L + 75, T - 500, L + 75, T + 280, bar);
        f.line(L + 75, T + 300, R + 100, T + 300, bar);
        f.line(R - 75, T - 500, R - 75, T + 250, bar);
        f.line(R - 75, T + 250, L - 100, T + 250, bar);
    } else {
        f.line(L + 25, T - 500, L + 25, T + 300, bar);
        f.line(L + 25, T + 300, R - 25, T + 300, bar);
        f.line(R - 25, T + 300, R - 25, T - 500, bar);
    }
    f.line(L + 75, T + 300, L + 100, T + 250, bar);
    f.line(L + 75, T + 250, L + 100, T + 300, bar);
    f.line(R - 75, T + 250, R - 50, T + 200, bar);
    f.line(R - 75, T + 200, R - 100, T + 200, bar);
    // Line style 1 is used for the leaders on paper; on screen they are plain.
    const int dashed = paper ? 1 : 0;
    f.line(L + 100, T + 250, R + 100, T + 700, c, dashed);
    f.line(R - 100, T + 250, env.target == BemTarget::Card ? 2 * R - L - 100 : 2 * R - L, T + 700, c, dashed);
    f.line(R + 100, T + 700, R + 700, T + 700, c, dashed);
    auto stirrupLeader = [&] {
        f.line(x, T + 250, L - 100, T + 700, c, dashed);
        f.line(L - 800, T + 700, L - 100, T + 700, c, dashed);
    };
    auto anchorage = [&](int col) {
        f.line(R + 200, T - 500, R + 200, T + 50, col);
        f.line(R + 75, T - 500, R + 275, T - 500, col);
        f.line(R + 75, T, R + 275, T, col);
    };
    // A length given as a number gets a "d", so 40 reads "40d"; what reads as 0 falls back to
    // "L2".
    const QString anchorText =
        qrt95::ListField_Number(m.RkStrpAnkL) != 0 ? m.RkStrpAnkL + QLatin1Char('d') : QStringLiteral("L2");
    const QString caption = QStringLiteral("打継厚(自動計算)");
    if (sheet) {
        const double size = env.fitOf(6);
        if (none) {
            const QString t = QStringLiteral("補強筋なし");
            f.labelLeft(env, QStringLiteral("LblRkSkHon"), t, R + 100, T + 750 + env.textSize(t, size).height() / 2,
                        kBemYellow, kBemBlack, size);
            f.hide(QStringLiteral("LblRkSkKei"));
            return;
        }
        auto cap = [](const QString& v, const char* empty, const char* pre) {
            return v.isEmpty() ? QString::fromUtf8(empty) : QString::fromUtf8(pre) + v;
        };
        const QString hon = cap(m.RkSkHon, "受主筋本数", ""), kei = cap(m.RkSkKei, "-径", "-D");
        const QString sKei = cap(m.RkStrpKei, "補strp径", "D"), sKan = cap(m.RkStrpKan, "-@", "-@");
        const double hl = env.textSize(hon, size).height();
        const BemLabelPlace& n =
            f.labelLeft(env, QStringLiteral("LblRkSkHon"), hon, R + 100, T + 750 + hl / 2, kBemYellow, kBemBlack, size);
        // Read before the next label is added, as for the floor beam's joint, so that the diameter
        // follows the count directly.
        const double nRight = n.left + n.width;
        f.labelLeft(env, QStringLiteral("LblRkSkKei"), kei, nRight, T + 750 + hl / 2, kBemYellow, kBemBlack, size);
        stirrupLeader();
        const double hs = env.textSize(sKei, size).height();
        const BemLabelPlace& k = f.labelLeft(env, QStringLiteral("LblRkStrpKei"), sKei, L - 800, T + 750 + hs / 2,
                                             kBemYellow, kBemBlack, size);
        const double kRight = k.left + k.width;
        f.labelLeft(env, QStringLiteral("LblRkStrpKan"), sKan, kRight, T + 750 + hs / 2, kBemYellow, kBemBlack, size);
        anchorage(bar);
        f.labelLeft(env, QStringLiteral("LblRkStrpAnkL"), anchorText, R + 100, T - 250, bar, kBemBlack, env.fitOf(4));
        f.text(caption, R + 550, T + 175, 0, ListFigText::Hang, kBemRed, env.fitOf(4), kBemGothic);
        return;
    }
    // Paper scales its text with the view's font factor; the card uses a fixed size.
    const double size = paper ? 4 * env.viewRitu : 5;
    const QString rec = none ? QStringLiteral("補強筋なし")
                             : m.RkSkHon.isEmpty() ? QStringLiteral("受本数-D受筋径")
                                                   : m.RkSkHon + QStringLiteral("-D") + m.RkSkKei;
    f.text(rec, R + 100, T + 750, 0, ListFigText::Stand, c, size, face(env));
    if (!none)
        stirrupLeader();
    QString st;
    if (m.RkStrpKei.isEmpty())
        st = QStringLiteral("径@間隔") + m.RkStrpKan;
    else if (positive(m.RkStrpKei))
        st = QStringLiteral("D") + m.RkStrpKei + QLatin1Char('@') + m.RkStrpKan;
    // Unlike the floor beam's joint, a joint without reinforcement drops this text as well,
    // placeholder included.
    if (!st.isEmpty() && m.RkStrpKei != QLatin1String("0") && !none)
        f.text(st, L - 800, T + 700, 0, ListFigText::Stand, c, size, face(env));
    // The card ends here: the anchorage and the note on the joint's thickness are for the sheet
    // and paper.
    if (!paper)
        return;
    anchorage(c);
    f.text(anchorText, R + 100, T - 250, 0, ListFigText::Hang, c, size, face(env));
    f.text(caption, R + 550, T + 175, 0, ListFigText::Hang, c, size, face(env));
}

// Draws the ground line round the sections and dimensions its depth under the beam's top, which it
// reads from f.secTopY. h goes back to the caller limited to 2000 and, where the end heights are
// entered, replaced by the greatest that counts for the type. An unknown type returns with h
// unchanged and nothing drawn.
void BemGLCL_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, double w, double& h, int colour)
{
    const QString& type = m.DanmenType;
    const double L = qrt95::ListField_Number(m.Lheigt), M = qrt95::ListField_Number(m.Mheigt), R = qrt95::ListField_Number(m.Rheigt), W = env.cardW, cx = env.cardX;
    std::vector<double> centres;
    size_t dimAt = 0;   // the leftmost centre carries the dimension
    if (type == kBemZendan || type.isEmpty()) {
        h = std::min(h, 2000.0);
        centres = {cx};
    } else if (type == kBemRyotanChuo || type == kBemMotoSaki) {
        const double other = type == kBemRyotanChuo ? M : R;
        // With neither height entered, h stays as the caller passed it, without the limit.
        if (L > 0 || other > 0)
            h = std::min(other > L ? other : L, 2000.0);
        centres = {cx - W / 4, cx + W / 4};
    } else if (type == kBemShitanChuoShutan) {
        if (L > 0 || (M > 0 && R > 0))
            h = std::min(R > L ? R : L, 2000.0);
        centres = {cx, cx - W / 3, cx + W / 3};
        // The middle section comes first in this list, so the leftmost one is at index 1.
        dimAt = 1;
    } else {
        return;
    }
    const double K = f.secTopY, d = qrt95::ListField_Number(m.GLCL);
    // The full depth of the pit, from the beam's top to the underside of the gravel.
    const double T = h + layer(m.StCon, false) + layer(m.Guri, false);
    // E is the width of slope and level part together. For h = 800 and two layers of 50, T is 900
    // and E is 270, so the slope takes 135.
    const double E = float(0.3 * T), D = float(W / 6 - w / 2 - 300 - E / 2);
    // The ground lies d under the beam's top: an entered 300 puts it at K − 300, an entry that
    // reads as 0 level with the top.
    const double yb = K - T, yg = K - d;
    const int c = ink(env, colour);
    const QString text = m.GLCL.isEmpty() ? QStringLiteral("GLCL") : m.GLCL;
    for (size_t i = 0; i < centres.size(); ++i) {
        const double X = centres[i], xl = X - w / 2 - 300, xr = X + w / 2 + 300;
        f.line(xl, yb, xr, yb, c);
        f.line(xl, yb, xl - E / 2, yg, c);
        f.line(xl - E / 2, yg, xl - E, yg, c);
        f.line(xr, yb, xr + E / 2, yg, c);
        f.line(xr + E / 2, yg, xr + E / 2 + D / 2, yg, c);
        if (i != dimAt)
            continue;
        const double tick = X - w / 2 - 200 - E / 2;
        ListFigDim dim;
        dim.a = {X - w / 2 - 150 - E / 4, K}, dim.b = {X - w / 2 - 150 - E / 4, yg};
        dim.colour = c;
        dim.ext = {ListFigLine{tick, K, X - w / 2 - 100, K}, ListFigLine{tick, yg, X - w / 2 - 100, yg}};
        if (env.sheet()) {
            // The label's width is known only once it has been placed, so it goes to 0 first and
            // is then moved to end at the tick.
            f.labelLeft(env, QStringLiteral("LblGLCL"), text, 0, K - d / 2, kBemYellow, kBemBlack, env.size(4));
            BemLabelPlace& l = f.labels.back();
            l.left = tick - l.width;
        } else {
            // an entered value stands 200 further left than the placeholder
            const double right = m.GLCL.isEmpty() ? tick : tick - 200;
            dim.text = {text, right, K - d / 2, 2, ListFigText::Middle};
            dim.text.colour = env.paper() ? kBemBlack : colour;
            dim.text.size = env.paper() ? env.size(3) : env.size(5);
            dim.text.font = face(env);
        }
        f.fig.dims.push_back(dim);
    }
}

// Sets three rows of label pairs that meet at x: upper bars, lower bars, stirrups. The left label
// of a pair ends at x and the right one begins there, so "4-" and "D22" read as "4-D22" whatever
// their widths. Each row lies one card text row under the one before.
void BemBarLabels_Set(BemFigure& f, const BemFigEnv& env, const BemBarTexts& t, const BemBarLabelNames& n, double x,
                      double y)
{
    const double size = env.size(5), rowH = env.textH;
    auto put = [&](const QString& name, const QString& caption, bool right, double ry) {
        BemLabelPlace& l = f.labelLeft(env, name, caption, x, ry, kBemYellow, kBemBlack, size);
        // The label was placed with its left edge at x; taking off its measured width puts the
        // right edge there.
        if (right)
            l.left = x - l.width;
    };
    auto or_ = [](const QString& v, const char* p) { return v.isEmpty() ? QString::fromUtf8(p) : v; };
    put(n.upHon, or_(t.upHon, "本数") + QLatin1Char('-'), true, y);
    put(n.upKei, QStringLiteral("D") + or_(t.upKei, "??"), false, y);
    put(n.dnHon, or_(t.dnHon, "本数") + QLatin1Char('-'), true, y - rowH);
    put(n.dnKei, QStringLiteral("D") + or_(t.dnKei, "??"), false, y - rowH);
    put(n.strpKei, QStringLiteral("D") + or_(t.strpKei, "径") + QLatin1Char('-'), true, y - 2 * rowH);
    put(n.strpKan, QStringLiteral("@") + or_(t.strpKan, "???"), false, y - 2 * rowH);
}

} // namespace lists
