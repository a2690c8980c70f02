/*
 * Builds the figure of one slab mark, either as a card for screen or paper or as a detail sheet
 * whose cells are labels. Both builders take the same route: SlbFigVoid_Of splits the name, the
 * base name is placed, the bar cells follow when bar entry is "1", SlbSection_Args turns the
 * stored thickness and sub-base into numbers for the section, and the type comes last, once the
 * bars are all filled. The mark is read only while drawing, so SlbMark_CardSettle has to run
 * before a card is built. Places are in page units, and a larger y is higher on the card.
 */
#include "lists/slab/slb_card.h"

#include "lists/slab/slb_page.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/slablist/slb_bar_entry.h"
#include "shared/model/slablist/slb_complete.h"
#include "shared/model/slablist/slb_names.h"

namespace lists {

namespace {

constexpr double u = kSlbZuScale;

// The card's bottom B and the body's left edge x0.
double cardBottom(const SlbPageGeom& g, int n) { return g.headH + (SlbCard_Row(n) - 1) * g.rowPitch; }
// The first 10 * u of a column is a margin beside the body. SlbCard_BarAnchor takes the same
// amount off colPitch to get the body's width, so the two must change together.
double bodyLeft(const SlbPageGeom& g, int n) { return (SlbCard_Column(n) - 1) * g.colPitch + 10 * u; }

QString twoDigits(int k) { return QString::number(k).rightJustified(2, QLatin1Char('0')); }

// The diameter is one of 10, 13, … 29: found in "10131619222529" first at an odd position.
bool isDiameter(const QString& two)
{
    // The digits stand in pairs, so a hit counts only at an even index: "13" is found at 2 and
    // accepted, "31" is found at 3, across two pairs, and refused. The length test keeps out the
    // empty string, which indexOf would find at 0.
    static const QString kDias = QStringLiteral("10131619222529");
    const int p = two.size() == 2 ? kDias.indexOf(two) : -1;
    return p >= 0 && p % 2 == 0;
}

// The type's place at the lower left of the card's figure area (the classifier's).
QPointF typePlace(const SlbPageGeom& g, int n, const QSizeF& sz)
{
    // Half the text's size is added on both axes because the text is placed by its middle; its
    // lower left corner then lies on the body's left edge, above two bar rows and three head rows.
    return {(SlbCard_Column(n) - 1) * g.colPitch + 10 * u + sz.width() / 2,
            (SlbCard_Row(n) - 1) * g.rowPitch + g.headH + 2 * g.cardH8 + 3 * g.cardH15 + sz.height() / 2};
}

const QString kUnclassified = QStringLiteral("【配筋判定不可!!】");

// The type as the classifier shows it.
QString typeShown(const QString& type)
{
    return type.isEmpty() ? kUnclassified : QStringLiteral("【") + type + QStringLiteral("】");
}

} // namespace

// The builders take the mark as const and cannot fill a spacing themselves; a void slab's cell
// left without a positive spacing would show as "-- --" on the card.
void SlbMark_CardSettle(SlbFigMark& m, const QString& tekkinInpSw)
{
    if (tekkinInpSw == QLatin1String("1"))
        qrt95::SlbVoidSpacings_Fill(m);
}

QString SlbCard_BarText(const SlbFigMark& m, int k, int voidKind)
{
    // the cell as the calculation reads it: one that gives no bar ("1e3", "13+1e999") is none
    const QString d = qrt95::SlbCell_DiaText(m.kei(k));
    const QString& s = m.kan(k);
    const QString none = QStringLiteral("-- --");
    if (d.isEmpty() || !(qrt95::ListField_Number(s) > 0))
        return none;
    // A void slab's diameter text brings its own count and "D", so nothing is put before it. With
    // kind 0 a pair such as "10+13" stays bare too, and just a single diameter gets the letter.
    if (voidKind != 0)
        return d == QLatin1String("0") ? none : d + QLatin1Char('@') + s;
    if (d.contains(QLatin1Char('+')))
        return d + QLatin1Char('@') + s;
    return QLatin1Char('D') + d + QLatin1Char('@') + s;
}

QString SlbSheet_KeiCaption(const QString& stored, int k, int voidKind)
{
    if (stored.isEmpty())
        return QStringLiteral("D??");
    // the cell as the calculation reads it; one that gives no bar is none
    const QString t = qrt95::SlbCell_DiaText(stored);
    if (qrt95::BarDia_Blank(t))
        return QStringLiteral("-- ");
    const bool plus = t.contains(QLatin1Char('+'));
    if (voidKind == 0)
        return plus ? t : QLatin1Char('D') + t;
    if (!plus)
        return t.contains(QLatin1Char('D')) ? t : QLatin1Char('D') + t;
    // From cell 7 on, two plain diameters are accepted as a void slab's pair: "10+13" has 10 at
    // index 0 and 13 at index 3, and passes unchanged.
    if (k >= 7 && isDiameter(t.left(2)) && isDiameter(t.mid(3, 2)))
        return t;
    // Searching from 1 looks for a "D" with a count before it. "3D10+2D13" has d = 1 and p = 4 and
    // is joined again from "3", "10", "2" and "13". The rebuild relies on a second count of one
    // digit and on diameters of two.
    const int d = t.indexOf(QLatin1Char('D'), 1);
    if (d > 0) {
        const int p = t.indexOf(QLatin1Char('+'));
        return t.left(d) + QLatin1Char('D') + t.mid(d + 1, 2) + QLatin1Char('+') + t.mid(p + 1, 1) + QLatin1Char('D') +
               t.right(2);
    }
    return t;
}

QPointF SlbCard_BarAnchor(const SlbPageGeom& g, int n, int k)
{
    const double D = g.colPitch - 10 * u, e = D / 120, x0 = bodyLeft(g, n);
    static const double kCol[6] = {1.0 / 12, 1.0 / 4, 5.0 / 12, 7.0 / 12, 9.0 / 12, 11.0 / 12};
    // Cells 1 to 3 are the upper row and 4 to 6 the lower row of the left half; 7 to 12 repeat
    // this on the right. Cell 8 gives col = 1 + 3 = 4 and top = true, so it sits at 9/12 of the
    // width in the upper row.
    const int col = (k - 1) % 3 + (k > 6 ? 3 : 0);
    const bool top = (k - 1) % 6 < 3;
    return {x0 + kCol[col] * D + e, cardBottom(g, n) + (top ? 1.5 : 0.5) * g.cardH8};
}

ListSheetFigure SlbCard_Draw(const SlbFigMark& m, const SlbFigEnv& env, const SlbPageGeom& g, int n, int colour)
{
    ListSheetFigure f;
    const bool paper = env.paper();
    const int p = paper ? kSlbBlack : colour;
    const QString& font = env.font();
    const double B = cardBottom(g, n), L = g.cardH8, D = g.cardW;
    const QPointF c = SlbCard_Centre(g, n);
    SlbFigVoid v = SlbFigVoid_Of(m.SlbName);
    const double F = env.size(10);
    auto name = [&] {
        const QSizeF sz = env.textSize(v.baseName, F);
        // The place comes from the size 10 measure on both targets; paper prints smaller around
        // the same middle point.
        f.text(v.baseName, c.x() - D / 2 + sz.width() / 2 + sz.height() / 2, B + 8 * L - sz.height() / 2, 1,
               ListFigText::Middle, paper ? kSlbBlack : kSlbOlive, paper ? env.size(8) : F, font);
    };
    name();
    const bool bars = env.tekkinInpSw == QLatin1String("1");
    if (bars)
        for (int k = 1; k <= 12; ++k) {
            const QPointF a = SlbCard_BarAnchor(g, n, k);
            f.text(SlbCard_BarText(m, k, v.kind), a.x(), a.y(), 1, ListFigText::Middle, p,
                   paper ? env.size(3) : env.size(v.kind != 0 ? 4 : 6), font);
        }
    // Needs v.dia, since a mark with no thickness entered is drawn with a depth that follows from
    // its void diameter.
    const SlbSectionArgs a = SlbSection_Args(m, v.dia);
    SlbSection_Draw(f, m, env, v, p, c.x(), B + 6 * L, a.thick, a.foam, a.sand, a.blinding, a.gravel);
    name();
    if (bars && qrt95::SlbBars_AllFilled(m)) {
        if (paper) {
            const QString t = QStringLiteral("【") + m.SlbType + QStringLiteral("】");
            const QSizeF sz = env.textSize(t, env.size(8));
            f.text(t, c.x() - D / 2 + sz.width() / 2, B + 4 * L + sz.height() / 4, 1, ListFigText::Middle, kSlbBlack,
                   env.size(5), font);
        } else {
            const QString t = typeShown(m.SlbType);
            const QPointF at = typePlace(g, n, env.textSize(t, env.size(6)));
            f.text(t, at.x(), at.y(), 1, ListFigText::Middle, m.SlbType.isEmpty() ? kSlbRed : kSlbOlive, env.size(6),
                   font);
        }
    }
    return f;
}

SlbSheetResult SlbSheet_Draw(const SlbFigMark& m, const SlbFigEnv& env, const SlbPageGeom& g, int n, int colour)
{
    SlbSheetResult r;
    ListSheetFigure& f = r.figure;
    const ListTextMeasure measure = [&env](const QString& t, double sz, bool) { return env.textSize(t, sz); };
    const double B = cardBottom(g, n), N = g.cardH8;
    const QPointF c = SlbCard_Centre(g, n);
    SlbFigVoid v = SlbFigVoid_Of(m.SlbName);
    const QSizeF nameSz = env.textSize(v.baseName, env.size(10));
    f.text(v.baseName, c.x() - g.cardW / 2 + nameSz.width() / 2 + nameSz.height() / 2, B + 8 * N - nameSz.height() / 2,
           1, ListFigText::Middle, kSlbYellow, env.size(8), kListGothic);
    const bool bars = env.tekkinInpSw == QLatin1String("1");
    if (bars)
        for (int k = 1; k <= 12; ++k) {
            const QPointF a = SlbCard_BarAnchor(g, n, k);
            const QString kei = m.kei(k);
            const QString keiCap = SlbSheet_KeiCaption(kei, k, v.kind);
            const double w = env.textSize(keiCap, env.size(4)).width();
            const QString keiName = QStringLiteral("LblKei") + twoDigits(k);
            // With kind-free names the diameter caption ends at the anchor (w / 2 to its left); a
            // void slab's reaches a little past it. A pair is set smaller but still placed by the
            // width measured at size 4.
            if (v.dia == 0)
                f.labelCentre(measure, keiName, keiCap, a.x() - w / 2, a.y(), kSlbYellow, kSlbBlack, env.size(4));
            else if (kei.indexOf(QLatin1Char('+'), 1) > 0)
                f.labelCentre(measure, keiName, keiCap, a.x() - w / 3, a.y(), kSlbYellow, kSlbBlack, env.size(3));
            else
                f.labelCentre(measure, keiName, keiCap, a.x() - w / 3, a.y(), kSlbYellow, kSlbBlack, env.size(4));
            const QString kanCap = qrt95::SlbKanCaption(m.kan(k));
            const double wk = env.textSize(kanCap, env.size(4)).width();
            f.labelCentre(measure, QStringLiteral("LblKan") + twoDigits(k), kanCap, a.x() + 0.7 * wk, a.y(), kSlbYellow,
                          kSlbBlack, env.size(4));
        }
    const SlbSectionArgs a = SlbSection_Args(m, v.dia);
    // True means the thickness is still empty; the sheet then opens on that cell, otherwise
    // openLabel stays "".
    if (SlbSheetSection_Draw(f, m, env, v, colour, c.x(), B + 6 * N, a.thick, a.foam, a.sheet, a.sand, a.blinding,
                             a.gravel))
        r.openLabel = kSlbLblAtu;
    if (bars && qrt95::SlbBars_AllFilled(m)) {
        const QString t = typeShown(m.SlbType);
        const QPointF at = typePlace(g, n, env.textSize(t, env.size(6)));
        f.labelCentre(measure, QStringLiteral("LblSLBtype"), t, at.x(), at.y(), m.SlbType.isEmpty() ? kSlbRed : kSlbYellow,
                      kSlbBlack, env.size(6), false, false);
    }
    return r;
}

} // namespace lists
