/*
 * Turns one footing into rows of the foundation table. The edges are straightened, copied into
 * 1-based arrays and turned into area and perimeter formulas; a formula too wide for its cell
 * gives way to the counted figure. The concrete step also returns the height and perimeter texts
 * for the bar rows, while the sub-base step works on its own, from an outline offset outwards.
 */
#include "calc/kisocalc/footing_rows.h"

#include "calc/family/calc_fields.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/calcgeom/area_formula.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_polygon.h"

#include <QStringBuilder>

using namespace qrt95;

namespace calc {

namespace {

constexpr int kFormulaWidth = 20;          // byte columns a shape formula may take
constexpr float kBlindingMargin = -100.0f; // offset outwards, mm
constexpr int32_t kNoDraw = 999;

AreaFormula outlineTexts(const EdgeArrays& e)
{
    return Area_Formula(e.n, e.x1, e.y1, e.R, e.x2, e.y2);
}

bool fits(const SheetFormula& formula)
{
    // An empty formula does not fit either, so a shape without a formula text is written by its
    // counted figure.
    const int w = StrByteWidth(formula.text());
    return w >= 1 && w <= kFormulaWidth;
}

// The blinding area in square metres as the sub-base cell writes a figure of it.
QString blindingArea(float a)
{
    return vb::Format(a, QStringLiteral("#####0.0#"));
}

// A height entry in mm as metres, rounded to 0.01.
float metres(const QString& mm)
{
    // The millimetre entry is divided first and rounded afterwards: 1234 gives 1.234 and then
    // 1.23.
    float v = Field_Single(Field_Value(mm) / 1000);
    Round_ToUnit(0.01f, v);
    return v;
}

} // namespace

std::vector<LineArc> Footing_StraightEdges(const KisoRec& footing)
{
    std::vector<LineArc> edges = footing.DksEdge;
    for (LineArc& e : edges)
        e.R = 0;
    return edges;
}

// The arrays are sized from n, which is declared first and so is set first. At least one element
// is reserved, so an outline without edges still has valid arrays while n stays 0.
EdgeArrays::EdgeArrays(int16_t count)
    : n(count), x1(std::max<int>(n, 1)), y1(std::max<int>(n, 1)), R(std::max<int>(n, 1)), x2(std::max<int>(n, 1)),
      y2(std::max<int>(n, 1))
{
}

EdgeArrays::EdgeArrays(const std::vector<LineArc>& edges) : EdgeArrays(int16_t(edges.size()))
{
    for (int i = 1; i <= n; ++i) {
        const LineArc& e = edges[size_t(i - 1)];
        x1(i) = e.x1;
        y1(i) = e.y1;
        R(i) = e.R;
        x2(i) = e.x2;
        y2(i) = e.y2;
    }
}

FootingTexts FootingConcForm_Rows(const FootingSection& s, KisoRows& rows)
{
    const AreaFormula o = outlineTexts(EdgeArrays(Footing_StraightEdges(s.footing)));
    const SheetFormula A2 = SheetFormula::Counted(o.A, &Fmt2dec<float>);
    FootingTexts t;
    t.P2 = SheetFormula::Counted(o.P, &Fmt2dec<float>);
    t.H2 = SheetFormula::Counted(metres(s.mark.v(DKSbs)), &Fmt2dec<float>);   // the base height as counted

    const int r = rows.nextConcrete();
    rows.at(r, kKisoName) = KisoRow_FirstName(s.elementName, QStringLiteral("ﾍﾞｰｽ"));
    // Up to 20 byte columns the shape formula itself is shown; a wider one is replaced by the
    // labelled area with two decimals. The haunch row below uses the counted area in either case.
    const bool areaFits = fits(o.area);
    rows.setConcrete(r, areaFits ? SheetFormula::Joined("(", o.area, ")*", t.H2) : SheetFormula::Joined(u"(面積= ", A2, ")*", t.H2));

    // Without a haunch height there is no haunch row and t.h2 stays empty.
    if (Field_Value(s.mark.v(DKSnr)) > 0) {
        t.h2 = SheetFormula::Counted(metres(s.mark.v(DKSnr)), &Fmt2dec<float>);
        const SheetFormula c = SheetFormula::Counted(s.columnArea, &PlainText);
        const int k = rows.nextConcrete();
        rows.at(k, kKisoName) = KisoRow_Label(QStringLiteral("ﾊｶﾏ"));
        // Frustum volume from its two end areas: with 4.00 below, 1 above and a height of 0.30 the
        // text is (4.00+1+√(4.00*1))*0.30/3, which comes to 0.70.
        rows.setConcrete(k, SheetFormula::Joined(QLatin1Char('('), A2, QLatin1Char('+'), c, u"+√(", A2, QLatin1Char('*'), c, "))*",
                                                 t.h2, "/3"));
    }

    const int f = rows.nextFormwork();
    const bool perimeterFits = fits(o.perimeter);
    rows.setFormwork(f, perimeterFits ? SheetFormula::Joined("(", o.perimeter, ")*", t.H2)
                                      : SheetFormula::Joined(u"(周長= ", t.P2, ")*", t.H2));
    return t;
}

void FootingSubBase_Row(const FootingSection& s, KisoRows& rows, CalcMarks& marks, QVector<LeftOutPart>* leftOut)
{
    QVector<LeftOutPart> unnamed;
    // A caller that passes no list still gets the clamping to zero; the names of the left-out
    // layers then go into a local list that ends with the call.
    QVector<LeftOutPart>& out = leftOut ? *leftOut : unnamed;
    const double blinding = LeftOut_AtLeastZero(Field_Value(s.mark.v(DKSsc)), out, s.elementName, QStringLiteral("捨ｺﾝ高"));
    const double gravel = LeftOut_AtLeastZero(Field_Value(s.mark.v(DKSgr)), out, s.elementName, QStringLiteral("砂利高"));
    OutlineRow outline(Footing_StraightEdges(s.footing));
    const int16_t n = outline.n;
    const std::vector<LineArc> edges =
        Polygon_Offset(1, n, kBlindingMargin, kNoDraw, 0, outline.X1, outline.Y1, outline.R, outline.X2, outline.Y2);
    for (const LineArc& e : edges)
        marks.shape(kMarkLine, e, kMarkRed);
    const AreaFormula o = outlineTexts(EdgeArrays(edges));

    const int r = rows.nextSubBase();
    rows.at(r, kKisoSubName) = s.elementName;
    rows.setSubArea(r, fits(o.area) ? o.area : SheetFormula::Joined(u"(捨ｺﾝ面積= ", SheetFormula::Counted(o.A, &blindingArea), QLatin1Char(')')));
    rows.at(r, kKisoSub11) = QStringLiteral("0");
    rows.at(r, kKisoSub12) = QStringLiteral("0");
    rows.at(r, kKisoSub13) = QStringLiteral("0");
    // Thicknesses are entered in millimetres and written in metres, so 50 becomes 0.050.
    rows.at(r, kKisoBlinding) = Fmt3dec(blinding / 1000);
    rows.at(r, kKisoGravel) = Fmt3dec(gravel / 1000);
}

} // namespace calc
