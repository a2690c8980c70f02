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

struct OutlineTexts {
    QString area, perimeter;
    float A = 0, P = 0;
};

OutlineTexts outlineTexts(const EdgeArrays& e)
{
    OutlineTexts t;
    Area_Formula_Text(e.n, e.x1, e.y1, e.R, e.x2, e.y2, t.area, t.perimeter, t.A, t.P);
    return t;
}

bool fits(const QString& formula)
{
    const int w = StrByteWidth(formula);
    return w >= 1 && w <= kFormulaWidth;
}

// A height entry in mm as metres, rounded to 0.01.
float metres(const QString& mm)
{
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
    const OutlineTexts o = outlineTexts(EdgeArrays(Footing_StraightEdges(s.footing)));
    const QString A2 = Fmt2dec(o.A);
    FootingTexts t;
    t.P2 = SheetFormula::Figure(Fmt2dec(o.P));
    t.H2 = SheetFormula::Counted(metres(s.mark.v(DKSbs)), &Fmt2dec<float>);   // the base height as counted

    const int r = rows.nextConcrete();
    rows.at(r, kKisoName) = KisoRow_FirstName(s.elementName, QStringLiteral("ﾍﾞｰｽ"));
    const bool areaFits = fits(o.area);
    rows.at(r, kKisoConcrete) = (areaFits ? QStringLiteral("(") : QStringLiteral("(面積= ")) % (areaFits ? o.area : A2) %
                                QLatin1String(")*") % t.H2.text();

    if (Field_Value(s.mark.v(DKSnr)) > 0) {
        t.h2 = Fmt2dec(metres(s.mark.v(DKSnr)));
        const QString c = PlainText(s.columnArea);
        const int k = rows.nextConcrete();
        rows.at(k, kKisoName) = KisoRow_Label(QStringLiteral("ﾊｶﾏ"));
        rows.at(k, kKisoConcrete) = QLatin1Char('(') % A2 % QLatin1Char('+') % c % QStringLiteral("+√(") % A2 %
                                    QLatin1Char('*') % c % QLatin1String("))*") % t.h2 % QLatin1String("/3");
    }

    const int f = rows.nextFormwork();
    const bool perimeterFits = fits(o.perimeter);
    rows.at(f, kKisoFormwork) = (perimeterFits ? QStringLiteral("(") : QStringLiteral("(周長= ")) %
                                (perimeterFits ? o.perimeter : t.P2.text()) % QLatin1String(")*") % t.H2.text();
    return t;
}

void FootingSubBase_Row(const FootingSection& s, KisoRows& rows, CalcMarks& marks, QVector<LeftOutPart>* leftOut)
{
    QVector<LeftOutPart> unnamed;
    QVector<LeftOutPart>& out = leftOut ? *leftOut : unnamed;
    const double blinding = LeftOut_AtLeastZero(Field_Value(s.mark.v(DKSsc)), out, s.elementName, QStringLiteral("捨ｺﾝ高"));
    const double gravel = LeftOut_AtLeastZero(Field_Value(s.mark.v(DKSgr)), out, s.elementName, QStringLiteral("砂利高"));
    OutlineRow outline(Footing_StraightEdges(s.footing));
    const int16_t n = outline.n;
    const std::vector<LineArc> edges =
        Polygon_Offset(1, n, kBlindingMargin, kNoDraw, 0, outline.X1, outline.Y1, outline.R, outline.X2, outline.Y2);
    for (const LineArc& e : edges)
        marks.shape(kMarkLine, e, kMarkRed);
    const OutlineTexts o = outlineTexts(EdgeArrays(edges));

    const int r = rows.nextSubBase();
    rows.at(r, kKisoSubName) = s.elementName;
    rows.at(r, kKisoSubArea) =
        fits(o.area) ? o.area : QStringLiteral("(捨ｺﾝ面積= ") + vb::Format(o.A, QStringLiteral("#####0.0#")) + QLatin1Char(')');
    rows.at(r, kKisoSub11) = QStringLiteral("0");
    rows.at(r, kKisoSub12) = QStringLiteral("0");
    rows.at(r, kKisoSub13) = QStringLiteral("0");
    rows.at(r, kKisoBlinding) = Fmt3dec(blinding / 1000);
    rows.at(r, kKisoGravel) = Fmt3dec(gravel / 1000);
}

} // namespace calc
