/*
 * Draws the cross-section of a slab mark for the card, the paper and the detail sheet, and reads
 * the mark's name and sub-base code into the values and captions the drawing needs.
 * SlbSection_Args supplies the depths, which the caller passes to SlbSection_Draw or
 * SlbSheetSection_Draw. Both leave the line work to sectionBody, then use the levels and layer
 * texts it returns to place plain texts or labels. The depths and the captions are read from the
 * same code by separate functions, so a change in how the code is read has to be made in both. A
 * layer text of "nl" means no value was given, which is kept apart from zero.
 */
#include "lists/slab/slb_fig.h"

#include "platform/core/palette.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/slablist/slb_names.h"
#include "shared/model/slablist/slb_void_strp.h"

#include <cmath>

namespace lists {

namespace {

// The at most `len` characters of t from position `start1` (1-based); "" past the end.
QString midOf(const QString& t, int start1, int len)
{
    // Positions count from 1 here and from 0 in QString::mid: midOf("abcde", 3, 2) gives "cd".
    if (start1 < 1 || start1 > t.size())
        return QString();
    return t.mid(start1 - 1, len);
}

// The value text of a layer after its letter: "nl" when the two characters after it are empty or
// "nl" (or the code is empty); a code without the letter reads from its start.
QString layerAfter(const QString& layer, QChar letter)
{
    if (layer.isEmpty())
        return QStringLiteral("nl");
    const int p = layer.indexOf(letter);
    if (p < 0)
        return qrt95::SlbNumText(qrt95::ListField_Number(layer.left(10)));
    // Two characters are enough to recognise "nl"; a real value is then read from up to ten
    // characters after the letter. The letter's first occurrence in the code decides.
    const QString two = layer.mid(p + 1, 2);
    if (two.isEmpty() || two == QLatin1String("nl"))
        return QStringLiteral("nl");
    return qrt95::SlbNumText(qrt95::ListField_Number(layer.mid(p + 1, 10)));
}

// A line from (x, y) by the step (dx, dy).
void step(ListSheetFigure& f, double x, double y, double dx, double dy, int colour)
{
    f.line(x, y, x + dx, y + dy, colour);
}

// A text with its top left corner at (x, top), as Text_PrintTopLeft prints it.
void textTopLeft(ListSheetFigure& f, const QString& t, double x, double top, int colour, double size,
                 const QString& font)
{
    f.text(t, x, top, 0, ListFigText::Hang, colour, size, font);
}

// The stirrup of a void slab at x: the vertical leg and the legs or hooks of its shape.
void stirrup(ListSheetFigure& f, const QString& type, double x, double t0, double b0, int c)
{
    // Other types, "0" and empty included, draw no stirrup at all. The vertical leg of a drawn one
    // keeps 20 clear of both faces.
    if (type != QLatin1String("1") && type != QLatin1String("2") && type != QLatin1String("3"))
        return;
    f.line(x, b0 + 20, x, t0 - 20, c);
    if (type == QLatin1String("1")) {
        f.line(x, t0 - 20, x + 75, t0 - 20, c);
        f.line(x, b0 + 20, x + 50, b0 + 75, c);
    } else if (type == QLatin1String("2")) {
        f.line(x, b0 + 20, x - 50, b0 + 70, c);
        f.line(x, t0 - 20, x + 50, t0 - 70, c);
    } else {
        f.line(x, t0 - 20, x + 75, t0 - 20, c);
        f.line(x, b0 + 20, x + 75, b0 + 20, c);
    }
}

// The common body of the card's and the sheet's section: faces, hatch, void block, thickness
// dimension, sub-base layers and the break mark; `sheet` picks the sheet's variant. Texts of the
// card and labels of the sheet are placed by the callers through `texts`.
struct SectionLevels {
    // t0 and b0 are the slab's top and bottom faces; b1 to b4 are the undersides of foam, sand,
    // blinding and gravel in that order.
    double t0, b0, b1, b2, b3, b4;
    double dDraw = 0, pDraw = 0;   // D' and P'
    bool layered = false;
    QString kind;
    SlbLayerTexts layers;
};

SectionLevels sectionBody(ListSheetFigure& f, const SlbFigMark& m, const SlbFigEnv& env, SlbFigVoid& v, int p, double X,
                          double Y, double s, double foam, double d, double b, double g)
{
    const bool sheet = env.sheet();
    SectionLevels L;
    // Renews the name parts of the caller's v from the mark, the stirrup only for a void name.
    // Kind, diameter and pitch stay as the caller set them.
    const SlbFigVoid named = SlbFigVoid_Of(m.SlbName);
    v.baseName = named.baseName;
    if (qrt95::SlbName_IsVoid(m.SlbName))
        v.strpType = named.strpType, v.strpKei = named.strpKei, v.strpKan = named.strpKan;
    L.kind = qrt95::SlbName_KindLetter(v.baseName);
    L.layered = qrt95::SlbName_OnGround(v.baseName);
    L.layers = SlbLayer_Texts(m.SlbSubBase, m.SlbGuri);
    // Each level hangs from the one above. With Y = 0, s = 120, foam 60, sand 30, blinding 50 and
    // gravel 100, t0 is 60 and b0 to b4 are -60, -120, -150, -200 and -300.
    L.t0 = Y + s / 2, L.b0 = Y - s / 2, L.b1 = L.b0 - foam, L.b2 = L.b1 - d, L.b3 = L.b2 - b, L.b4 = L.b3 - g;
    const double T0 = L.t0, B0 = L.b0;
    f.line(X - 500, T0, X + 500, T0, p);
    if (L.kind != QLatin1String("P")) {
        f.line(X - 500, B0, X + 500, B0, p);
    } else {
        // Kind "P" gets a grooved bottom face instead of a straight one. run moves the pen along
        // as it draws, and the last groove after the loop relies on that: it starts where the
        // third flat ended, at X + 230.
        double cx = 0, cy = 0;
        auto run = [&](double dx, double dy) {
            f.line(cx, cy, cx + dx, cy + dy, p);
            cx += dx, cy += dy;
        };
        for (int k = 0; k < 3; ++k) {
            cx = X - 300 + 170 * k, cy = B0 + 15;
            run(20, -30), run(20, 0), run(20, 30), run(130, 0);
        }
        run(20, -30), run(20, 0), run(20, 30);
    }
    // The hatch strokes rise by the full depth s over a width of 60, so they run from face to face
    // at any thickness.
    if (sheet) {
        for (int i : {1, 6, 12})
            for (double o : {-500.0, -480.0, -460.0})
                step(f, X + o + 60 * i, B0, 60, s, p);
    } else {
        for (double o : {60.0, 360.0})
            for (double e : {0.0, 20.0, 40.0})
                step(f, X - 300 + o + e, B0, 60, s, p);
    }
    if (v.dia > 0) {
        // Large voids are limited to fit the figure: a diameter of 500 is drawn as 450 and a pitch
        // of 650 as 550, while a pitch of 600 stays. The limited pitch also sets the stirrups and,
        // through L, the callers' stirrup text.
        L.dDraw = v.dia > 450 ? 450 : v.dia;
        L.pDraw = v.pitch > 600 ? 550 : v.pitch;
        const double D = L.dDraw, P = L.pDraw;
        f.fig.arcs.push_back(ListFigArc{X, Y, D / 2, 0, 360, ListPen::Outline, p, 0});
        const int c = env.paper() ? kSlbBlack : p == kSlbDarkBlue ? kSlbDarkBlue : kSlbYellow;
        stirrup(f, v.strpType, X - P / 2, T0, B0, c);
        stirrup(f, v.strpType, X + P / 2, T0, B0, c);
        // Leader lines run from both stirrups up to one horizontal line above the slab, where the
        // callers put the stirrup's type, diameter and spacing.
        f.line(X - P / 2, T0 - 130, X - P / 2 + 200, T0 + 50, p);
        f.line(X + P / 2, T0 - 130, X + P / 2 + 200, T0 + 50, p);
        f.line(X - P / 2 + 200, T0 + 50, X + P / 2 + 300, T0 + 50, p);
        // The neighbouring voids use the real pitch and appear only while their centres are nearer
        // than 500: a pitch of 240 gives two on each side (240 and 480), a pitch of 300 just one.
        for (int k = 1; k <= 2; ++k)
            if (k * v.pitch < 500)
                for (double sx : {1.0, -1.0})
                    f.fig.arcs.push_back(ListFigArc{X + sx * k * v.pitch, Y, v.dia / 2, 0, 360, ListPen::Outline, p, 0});
    }
    const double ext = sheet ? 850 : 700, dimX = sheet ? 800 : 650;
    f.line(X + 550, T0, X + ext, T0, p);
    f.line(X + 550, B0, X + ext, B0, p);
    f.line(X + dimX, B0 - 25, X + dimX, T0 + 25, p);
    if (L.layered) {
        const double B1 = L.b1, B2 = L.b2, B3 = L.b3, B4 = L.b4;
        f.line(X - 300, B1, X + 300, B1, p);
        // One stroke goes down from the slab and one up from the foam's underside at each step,
        // which makes a crossed hatch. The last pair starts at X + 240 and ends on the layer's
        // edge at X + 300.
        for (int k = 0; k <= 18; ++k) {
            step(f, X - 300 + 30 * k, B0, 60, -foam, p);
            step(f, X - 300 + 30 * k, B1, 60, foam, p);
        }
        // Rows of dots lie 10, 30, 50 and so on below the foam. For d = 30 the test fails at j = 1
        // (30 > 30) and holds at j = 2, so two rows are drawn. Ten rows are the limit, and deeper
        // sand stays undotted below 190.
        if (d > 0)
            for (int j = 1; j <= 10; ++j) {
                for (int i = 1; i <= 29; ++i)
                    f.fig.dots.push_back(ListFigDot{X - 300 + 20 * i, B1 + 10 - 20 * j, p});
                if (20 * j + 10 > d)
                    break;
            }
        f.line(X - 300, B2, X + 300, B2, p);
        if (b > 0)
            for (double o : {-240.0, -220.0, -200.0, 60.0, 80.0, 100.0})
                step(f, X + o, B3, 60, b, p);
        f.line(X - 300, B3, X + 300, B3, p);
        f.line(X + 350, B2, X + 650, B2, p);
        f.line(X + 350, B3, X + 650, B3, p);
        f.line(X + 600, B3 - 25, X + 600, B2 + 25, p);
        f.line(X - 300, B4, X + 300, B4, p);
        for (int k = 0; k <= 9; ++k)
            step(f, X - 300 + 60 * k, B4, 60, g, p);
        for (int k = 1; k <= 9; ++k)
            step(f, X - 340 + 60 * k, B3, 20, -g / 3, p);
        for (int k = 0; k <= 9; ++k)
            step(f, X - 260 + 60 * k, B4, -20, g / 3, p);
        f.line(X + 350, B4, X + 650, B4, p);
        f.line(X + 600, B4 - 25, X + 600, B3 + 25, p);
    }
    // Compares the stored thickness with the depth drawn. As SlbSection_Args limits the depth to
    // 500, a slab of 800 gets the break mark and one of 400 does not.
    if (qrt95::ListField_Number(m.SlbAtu) > s) {
        ListFigBreak br;
        br.x1 = X - 300, br.x2 = X + 300, br.xc = X, br.y = Y, br.gap = 25, br.colour = p;
        br.band = sheet ? kSlbDarkBlue : kSlbBlack;
        br.paperBand = vb::palette::kWhite;   // the paper's own white
        f.fig.breaks.push_back(br);
    }
    return L;
}

} // namespace

// Without the sign the value is read from the start of the text, the same rule as layerAfter, so
// the drawn depth and the caption come from the same characters.
double SlbText_ValueAfter(const QString& t, const QString& sign)
{
    const int p = t.indexOf(sign);
    return qrt95::ListField_Number(p < 0 ? t.left(10) : t.mid(p + sign.size(), 10));
}

SlbFigVoid SlbFigVoid_Of(const QString& name)
{
    SlbFigVoid v;
    v.baseName = name;
    // An ordinary name comes back whole as baseName with the void members untouched; callers take
    // v.dia > 0 as the sign of a void slab.
    if (!qrt95::SlbName_IsVoid(name))
        return v;
    const qrt95::SlbVoidName split = qrt95::SlbName_Split(name);
    v.baseName = split.Base;
    v.strpType = split.StrpType, v.strpKei = split.StrpKei, v.strpKan = split.StrpKan;
    const qrt95::SlbVoid voids = qrt95::SlbVoid_Of(name);
    v.kind = voids.kind, v.dia = voids.dia, v.pitch = voids.pitch;
    return v;
}

SlbLayerTexts SlbLayer_Texts(const QString& layer, const QString& guri)
{
    SlbLayerTexts t;
    t.foam = layerAfter(layer, QLatin1Char('f'));
    t.sheet = layerAfter(layer, QLatin1Char('p'));
    t.sand = layerAfter(layer, QLatin1Char('s'));
    // The blinding has no letter of its own: it is found by place, from the third character of the
    // code. SlbSection_Args reads it at the same place.
    const QString two = midOf(layer, 3, 2);
    t.blinding = two.isEmpty() || two == QLatin1String("nl") ? QStringLiteral("nl")
                                                             : qrt95::SlbNumText(qrt95::ListField_Number(midOf(layer, 3, 10)));
    t.gravel = guri.isEmpty() ? QStringLiteral("nl") : qrt95::SlbNumText(qrt95::ListField_Number(guri));
    return t;
}

QString SlbLayer_Caption(const QString& nl, const QString& none, const QString& withValue, const QString& v)
{
    // "nl" has to be tested before the number is read. For the foam, "nl" gives the bare heading,
    // "0" the heading with "無し", and "30" the heading with "=30".
    if (v == QLatin1String("nl"))
        return nl;
    return qrt95::ListField_Number(v) > 0 ? withValue : none;
}

SlbLayerCaptions SlbLayer_Captions(const SlbLayerTexts& t)
{
    auto of = [](const char* head, const QString& v) {
        const QString h = QString::fromUtf8(head);
        return SlbLayer_Caption(h, h + QStringLiteral("無し"), h + QLatin1Char('=') + v, v);
    };
    SlbLayerCaptions c;
    c.foam = of("断熱ﾌｫｰﾑ", t.foam);
    c.sheet = SlbLayer_Caption(QStringLiteral("防湿ｼｰﾄ"), QStringLiteral("防湿ｼｰﾄ無し"), QStringLiteral("防湿ｼｰﾄ有り"),
                               t.sheet);
    c.sand = of("砂敷", t.sand);
    c.blinding = of("捨ｺﾝ", t.blinding);
    c.gravel = of("砂利", t.gravel);
    return c;
}

SlbSectionArgs SlbSection_Args(const SlbFigMark& m, double voidDia)
{
    // With no thickness entered the figure still needs a shape, so fixed depths are used and the
    // sub-base code is not read. A void of 200 gives a slab of 250, leaving 25 above and below it;
    // a slab without voids gets 120.
    SlbSectionArgs a;
    if (m.SlbAtu.isEmpty()) {
        a.thick = voidDia > 0 ? voidDia + 50 : 120;
        a.blinding = 50, a.foam = 60, a.sheet = 0, a.sand = 30;
    } else {
        a.thick = qrt95::ListField_Number(m.SlbAtu);
        a.blinding = qrt95::ListField_Number(midOf(m.SlbSubBase, 3, 10));
        a.foam = std::fabs(SlbText_ValueAfter(m.SlbSubBase, QStringLiteral("f")));
        a.sheet = std::nearbyint(SlbText_ValueAfter(m.SlbSubBase, QStringLiteral("p")));
        a.sand = std::fabs(SlbText_ValueAfter(m.SlbSubBase, QStringLiteral("s")));
    }
    a.gravel = m.SlbGuri.isEmpty() ? 100 : qrt95::ListField_Number(m.SlbGuri);
    // Only an entered thickness is limited. SlbAtu itself keeps the full value, which the break
    // mark and the thickness text depend on.
    if (qrt95::ListField_Number(m.SlbAtu) > 500)
        a.thick = 500;
    return a;
}

double SlbFigEnv::size(int tenths) const
{
    // The sheet has its own scale factor; card and paper share the view's.
    return ListFit_Of(fit, tenths) * (sheet() ? listRitu : viewRitu);
}

QSizeF SlbFigEnv::textSize(const QString& text, double size) const
{
    // Without a measuring function the size is estimated from the character count: four characters
    // at size 2 give 80 by 30.
    return measure ? measure(text, size, false) : QSizeF(text.size() * size * 10, size * 15);
}

void SlbSection_Draw(ListSheetFigure& f, const SlbFigMark& m, const SlbFigEnv& env, SlbFigVoid& v, int colour, double X,
                     double Y, double s, double foam, double sand, double blinding, double gravel)
{
    const int p = env.paper() ? kSlbBlack : colour;
    const SectionLevels L = sectionBody(f, m, env, v, p, X, Y, s, foam, sand, blinding, gravel);
    // Texts are printed at size 3 but spaced by a measure at size 6, so changing one of the two
    // does not move or resize with the other.
    const double printSize = env.size(3), measureSize = env.size(6);
    const QString& font = env.font();
    if (v.dia > 0) {
        QString label = qrt95::SlbStrpType_Caption(v.strpType);
        // the stirrups as the calculation writes their row: a diameter or spacing it counts as 0
        // ("1e3") gives none
        if (qrt95::BarDia_Counted(v.strpKei) && qrt95::ListField_Number(v.strpKan) > 0)
            label += QLatin1Char('D') + v.strpKei + QLatin1Char('@') + v.strpKan;
        textTopLeft(f, label, X - L.pDraw / 2 + 200, L.t0 + 120, p, printSize, font);
    }
    // An empty thickness shows the word "床版", a positive one the text as stored, and a value that
    // is not positive shows nothing.
    const QString thick = m.SlbAtu.isEmpty() ? QStringLiteral("床版")
                          : qrt95::ListField_Number(m.SlbAtu) > 0 ? m.SlbAtu
                                                        : QString();
    const QSizeF sz = env.textSize(thick, measureSize);
    const double w = sz.width(), h = sz.height();
    textTopLeft(f, thick, X + 650, Y + h / 2, p, printSize, font);
    if (!L.layered)
        return;
    const SlbLayerCaptions c = SlbLayer_Captions(L.layers);
    // The w and h used for the layer texts are those of the thickness text, so a longer thickness
    // moves the three captions on the left further out.
    textTopLeft(f, c.foam, X - 650 - w, L.b1 + h / 2, p, printSize, font);
    textTopLeft(f, c.sheet, X - 650 - w, Y - s - foam / 2, p, printSize, font);
    textTopLeft(f, c.sand, X - 650 - w, Y - s - foam / 2 - h / 2, p, printSize, font);
    textTopLeft(f, c.blinding, X + 350, L.b3 + h, p, printSize, font);
    textTopLeft(f, c.gravel, X + 650, L.b4 + h / 2, p, printSize, font);
}

QString SlbAtu_Caption(const QString& atu)
{
    if (atu.isEmpty())
        return QStringLiteral("床版");
    // Unlike the card, the sheet spells out a stored "0", so the label keeps a text that can be
    // seen and clicked.
    return atu == QLatin1String("0") ? QStringLiteral("版厚０") : atu;
}

bool SlbSheetSection_Draw(ListSheetFigure& f, const SlbFigMark& m, const SlbFigEnv& env, SlbFigVoid& v, int colour,
                          double X, double Y, double s, double foam, double /*sheet*/, double sand, double blinding,
                          double gravel)
{
    const ListTextMeasure measure = [&env](const QString& t, double sz, bool) { return env.textSize(t, sz); };
    // The shape pictures and stirrup labels are hidden first for every mark; the labels are placed
    // again below only when the slab has voids.
    for (const char* n : {"PicVoidHuk1", "PicVoidHuk2", "PicVoidHuk3", "LabelVoidType", "LabelVoidKei", "LabelVoidKan"})
        f.hide(QString::fromLatin1(n));
    const SectionLevels L = sectionBody(f, m, env, v, colour, X, Y, s, foam, sand, blinding, gravel);
    if (v.dia > 0) {
        const double small = env.size(3), y = L.t0 + 70;
        double x = X - L.pDraw / 2 + 200;
        const QString parts[3][2] = {{QStringLiteral("LabelVoidType"), qrt95::SlbStrpType_Caption(v.strpType)},
                                     {QStringLiteral("LabelVoidKei"), QLatin1Char('D') + v.strpKei},
                                     {QStringLiteral("LabelVoidKan"), QLatin1Char('@') + v.strpKan}};
        // The type label is shown for any void slab, even one without a stirrup, because the shape
        // is chosen through it. Diameter and spacing show only when they count as a value.
        const bool shown[3] = {true, qrt95::BarDia_Counted(v.strpKei), qrt95::ListField_Number(v.strpKan) > 0};
        for (int i = 0; i < 3; ++i) {
            ListLabelPlace& l = f.labelLeft(measure, parts[i][0], parts[i][1], x, y, kSlbYellow, kSlbDarkBlue, small,
                                            false, false);
            l.visible = shown[i];
            // A hidden label still takes up its width, so the spacing keeps its place when the
            // diameter is not shown.
            x += l.width;
        }
    }
    const QString thick = SlbAtu_Caption(m.SlbAtu);
    const bool boxed = m.SlbAtu.isEmpty();
    const QSizeF sz = env.textSize(thick, env.size(5));
    const double w = sz.width(), h = sz.height();
    f.labelLeft(measure, kSlbLblAtu, thick, X + 850, Y, kSlbYellow, kSlbBlack, env.size(4), boxed, boxed);
    if (L.layered) {
        const SlbLayerCaptions c = SlbLayer_Captions(L.layers);
        // The caption and value members are references into c and L.layers, which must stay alive
        // until the loop is done. The three cells on the left are stacked one text height apart;
        // blinding and gravel sit at the middle of their layers.
        const struct {
            const char* name;
            const QString& caption;
            const QString& value;
            double left, y;
        } cells[] = {
            {"LBLStylo", c.foam, L.layers.foam, X - 650 - w, Y - s - foam / 2 + h / 2},
            {"LBLPolyFilm", c.sheet, L.layers.sheet, X - 650 - w, Y - s - foam / 2 - h / 2},
            {"LBLsuna", c.sand, L.layers.sand, X - 650 - w, Y - s - foam / 2 - 3 * h / 2},
            {"LblSLBstCon", c.blinding, L.layers.blinding, X + 350, L.b2 - blinding / 2},
            {"LblSLBGuri", c.gravel, L.layers.gravel, X + 650, L.b3 - gravel / 2},
        };
        for (const auto& cell : cells) {
            // A layer never entered passes the same two flags to labelLeft as an empty thickness
            // does; an entered zero does not.
            const bool never = cell.value == QLatin1String("nl");
            f.labelLeft(measure, QString::fromLatin1(cell.name), cell.caption, cell.left, cell.y, kSlbYellow,
                        kSlbBlack, env.size(4), never, never);
        }
    }
    return m.SlbAtu.isEmpty();
}

} // namespace lists
