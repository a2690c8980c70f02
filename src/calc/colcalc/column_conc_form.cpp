/*
 * Turns a column's outline into area and perimeter texts, then multiplies each by the height
 * formula to give one concrete row and one formwork row. Texts are looked for first with the kept
 * column of the floor below, then in the run's table by outline, and are worked out from the edges
 * when neither has them. A separate path gives the section's extents and shares the run's key
 * buffer with the text lookup. Without a run memo both paths calculate directly.
 */
#include "calc/colcalc/column_conc_form.h"
#include "platform/core/palette.h"

#include "calc/colcalc/colcalc_bars_column.h"
#include "calc/colcalc/colcalc_hoops.h"
#include "shared/model/calcgeom/area_formula.h"
#include "shared/model/elements/element_marks.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/formula/sheet_text.h"

#include <QByteArray>
#include <QStringBuilder>

#include <algorithm>
#include <vector>

using namespace qrt95;

namespace calc {

namespace {

// A text of exactly 12 stays: "0.3*0.3*3.14" fits, while "0.35*0.35*3.14" takes 14 and gives way
// to a labelled figure.
constexpr int kFormulaWidth = 12;   // byte columns a section formula may take
// The row formulas search for these labels to tell a figure from a formula, so they must match the
// two marks below to the character, trailing space included.
const QString kAreaLabel = QStringLiteral("面積= ");
const QString kPerimeterLabel = QStringLiteral("周長= ");
constexpr char16_t kPerimeterMark[] = u"周長= ";   // the same before a figure
constexpr char16_t kAreaMark[] = u"面積= ";
constexpr int32_t kBlack = vb::palette::kBlack;

float round2(float v)
{
    Round_ToUnit(0.01f, v);
    return v;
}

} // namespace

namespace {

void sectionTexts(ColumnCalc& c, SheetFormula& areaText, SheetFormula& perimeterText);
// The section texts through the run's table by outline.
void sectionTextsKept(ColumnCalc& c, SheetFormula& areaText, SheetFormula& perimeterText);

// The column's outline and kind and the tolerance the geometry works to, as bytes in `v`;
// the key is over them.
QByteArray sectionKey(const ColumnRec& col, std::vector<float>& v)
{
    const PlanTolerance t = planTolerance();
    // Four leading values, then five per edge, so a four-edged outline makes 24 floats. The
    // tolerance belongs in the key because the same edges may measure differently under another
    // one.
    v.assign({float(col.EnFlag), t.scale, t.zoom, t.zoomKnown ? 1.0f : 0.0f});
    for (const LineArc& e : col.Edges)
        v.insert(v.end(), {e.x1, e.y1, e.R, e.x2, e.y2});
    // The key borrows the vector's memory without copying it, so `v` must stay alive and unchanged
    // for as long as the key is used.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(v.data()), qsizetype(v.size() * sizeof(float)));
}

} // namespace

// Replaces each arc by its chord: the end points stay and the radius becomes 0.
QVector<LineArc> ColumnOutline_Straight(const ColumnRec& col)
{
    QVector<LineArc> out;
    out.reserve(qsizetype(col.Edges.size()));
    for (const LineArc& e : col.Edges)
        out.append(LineArc{e.x1, e.y1, 0, e.x2, e.y2});
    return out;
}

ClmSection ClmSection_Extents(ColumnCalc& c)
{
    const ColumnRec& col = c.in.columns.column(c.column);
    if (!c.memo)
        return ClmSection_Of(ColumnOutline_Straight(col));
    std::vector<float> bytes;
    std::swap(bytes, c.memo->sectionBytes);   // its room, and no other key over it meanwhile
    const QByteArray key = sectionKey(col, bytes);
    auto known = c.memo->extents.constFind(key);
    const ClmSection s = known != c.memo->extents.cend()
                             ? *known
                             : ColumnRunMemo::keep(c.memo->extents, key, ClmSection_Of(ColumnOutline_Straight(col)));
    // Handed back after the last use of `key`, which still points into this buffer; the next
    // caller will overwrite it.
    std::swap(bytes, c.memo->sectionBytes);
    return s;
}

void ClmSection_Texts(ColumnCalc& c, SheetFormula& areaText, SheetFormula& perimeterText)
{
    // While marks are being drawn, a round column is always worked out anew, since sectionTexts
    // also draws the outline and circle, and a kept text would leave them out.
    const ColumnRec& col = c.in.columns.column(c.column);
    // a round column marks its circle
    if (!c.memo || (col.EnFlag > 0 && c.marks.draws())) {
        sectionTexts(c, areaText, perimeterText);
        return;
    }
    const ColumnRunMemo::FloorColumn* below = c.lookups.keptBelow ? c.memo->keptBelow(c.in, c.column) : nullptr;
    ColumnRunMemo::FloorColumn* own = c.memo->kept(c.column);
    if (below && below->sectionKnown) {
        areaText = below->area;
        perimeterText = below->perimeter;
    } else {
        sectionTextsKept(c, areaText, perimeterText);
    }
    // Noted whichever way the texts were found; `sectionKnown` is the flag tested above before a
    // kept column's texts are taken.
    if (own) {
        own->sectionKnown = true;
        own->area = areaText;
        own->perimeter = perimeterText;
    }
}

namespace {

// Needs `c.memo`, which the caller has checked.
void sectionTextsKept(ColumnCalc& c, SheetFormula& areaText, SheetFormula& perimeterText)
{
    const ColumnRec& col = c.in.columns.column(c.column);
    std::vector<float> bytes;
    std::swap(bytes, c.memo->sectionBytes);   // its room, and no other key over it meanwhile
    const QByteArray key = sectionKey(col, bytes);
    if (const auto known = c.memo->sections.constFind(key); known != c.memo->sections.cend()) {
        areaText = known->first;
        perimeterText = known->second;
    } else {
        sectionTexts(c, areaText, perimeterText);
        ColumnRunMemo::keep(c.memo->sections, key, std::pair{areaText, perimeterText});
    }
    std::swap(bytes, c.memo->sectionBytes);
}

} // namespace

namespace {

void sectionTexts(ColumnCalc& c, SheetFormula& areaText, SheetFormula& perimeterText)
{
    const ColumnRec& col = c.in.columns.column(c.column);
    const OutlineRow o(col.Edges, kColumnOutlineEdges);
    // every edge taken as the straight line between its ends
    vb::Array1<float> X1(kColumnOutlineEdges), Y1(kColumnOutlineEdges), R(kColumnOutlineEdges),
        X2(kColumnOutlineEdges), Y2(kColumnOutlineEdges);
    for (int k = 1; k <= o.n; ++k) {
        X1(k) = o.X1(1, k);
        Y1(k) = o.Y1(1, k);
        X2(k) = o.X2(1, k);
        Y2(k) = o.Y2(1, k);
    }
    areaText = SheetFormula();
    // the formula of the measured edges, or of the round column's radius
    SheetFormula formula;
    float area = 0, perimeter = 0;

    // A negative flag enters neither branch, leaving both texts empty, so the fallbacks further
    // down supply the figures.
    if (col.EnFlag == 0) {
        AreaFormula f = Area_Formula(o.n, X1, Y1, R, X2, Y2);
        areaText = std::move(f.area);
        formula = std::move(f.perimeter);
        area = f.A;
        perimeter = f.P;
    } else if (col.EnFlag > 0) {
        const QuadCircle quad = ColumnQuad_Circle(1, o.X1, o.Y1, o.X2, o.Y2, false).value_or(QuadCircle{});
        const float cx = quad.centre.x, cy = quad.centre.y, radius = quad.r;
        c.marks.outline(1, std::min<int16_t>(o.n, 4), o.X1, o.Y1, o.R, o.X2, o.Y2, kBlack);
        c.marks.circle(cx, cy, kBlack, radius);
        // The radius goes from mm to metres and is rounded before use, so the figures agree with
        // the printed formula. Radius 350 gives 0.35, hence an area of 0.38465 and a perimeter of
        // 2.198 before their own rounding. The area formula is then too wide and becomes a figure,
        // while "0.35*2*3.14" has 11 characters and stays.
        const float r = round2(radius / 1000);
        const SheetFormula R = SheetFormula::Counted(r, &Fmt2dec<float>);
        areaText = SheetFormula::Joined(R, QLatin1Char('*'), R, "*3.14");
        area = round2(float(double(r) * r * 3.14));
        formula = R + "*2*3.14";
        perimeter = round2(float((double(r) + r) * 3.14));
    }

    if (!areaText.isEmpty() && StrByteWidth(areaText.text()) > kFormulaWidth) {
        areaText = kAreaMark + SheetFormula::Counted(area, &Fmt2dec<float>);
    } else if (areaText.isEmpty()) {
        // Measured with the edges' own radii, so arcs count here, unlike in the straight copies
        // above.
        area = ArcPolygon_Area(1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2);
        areaText = kAreaMark + SheetFormula::Counted(area, &Fmt2dec<float>);
    }

    if (!formula.isEmpty() && StrByteWidth(formula.text()) > kFormulaWidth) {
        perimeterText = kPerimeterMark + SheetFormula::Figure(Fmt2dec(perimeter));
    } else if (formula.isEmpty()) {
        // With no formula, the perimeter is the sum of the straight edge lengths in metres.
        float sum = 0;
        for (int k = 1; k <= o.n; ++k) {
            float length = 0;
            QString text;
            const auto len = Element_Length(LineArc{X1(k), Y1(k), 0, X2(k), Y2(k)});
            length = len.metres;
            text = len.text;
            sum += length;
        }
        perimeterText = kPerimeterMark + SheetFormula::Figure(Fmt2dec(sum));
    } else {
        perimeterText = formula;
    }
}

} // namespace

void ClmConcForm_Rows(ColumnCalc& c)
{
    SheetFormula area;
    SheetFormula perimeter;
    ClmSection_Texts(c, area, perimeter);
    c.sectionPerimeter = perimeter;
    const QString& areaText = area.text();
    const QString& perimeterText = perimeter.text();
    c.sectionKnown = true;
    const SheetFormula& height = c.h.concFormula;
    const QString& H = height.text();

    const int r = c.rows.nextConcrete();
    // A plus sign marks a wall column, and the title keeps what stands before it: "C1+2" is titled
    // with C1.
    const qsizetype plus = c.name.indexOf(QLatin1Char('+'));
    if (plus >= 0)
        c.title = u"壁柱・(" % QStringView(c.name).left(plus) % u')';
    else
        c.title = u"柱・(" % c.name % u')';
    c.rows.at(r, kRowTitle) = c.title;
    const bool round = c.in.columns.column(c.column).EnFlag != 0;
    // Columns with equal texts share one entry. Anything further that the formulas come to depend
    // on must join this comparison, or a column would receive another's formula.
    const ColumnCalc::FloorLookups::ConcForm& t = c.lookups.concForms.get(
        [&](const auto& k) {
            return k.round == round && SameText(k.height, H) && SameText(k.area, areaText) &&
                   SameText(k.perimeter, perimeterText);
        },
        [&](auto& k) {
            k.round = round;
            k.area = areaText;
            k.perimeter = perimeterText;
            k.height = H;
            // A labelled figure is multiplied as it stands, "面積= 0.38*(3.5-0.6)", whereas a
            // formula is bracketed first, "(0.6*0.6)*(3.5-0.6)".
            k.concrete = areaText.contains(kAreaLabel)
                             ? SheetFormula::Joined(area, "*(", height, QLatin1Char(')'))
                             : SheetFormula::Joined(QLatin1Char('('), area, ")*(", height, QLatin1Char(')'));
            // Goes at the end of the formwork formula alone; the concrete formula has no such
            // suffix.
            const SheetFormula b = round ? SheetFormula(u"B") : SheetFormula();
            k.formwork = perimeterText.contains(kPerimeterLabel)
                             ? SheetFormula::Joined(perimeter, "*(", height, QLatin1Char(')'), b)
                             : SheetFormula::Joined(QLatin1Char('('), perimeter, ")*(", height, QLatin1Char(')'), b);
        });
    c.rows.setConcrete(r, t.concrete);

    const int s = c.rows.nextFormwork();
    c.rows.setFormwork(s, t.formwork);
}

} // namespace calc
