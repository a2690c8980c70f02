/*
 * Writes a slab's concrete and bottom formwork rows from the four edges of its calculation
 * outline, building the area text once so that both rows show the same figures.
 */
#include "calc/slabcalc/slab_conc_form.h"

#include "calc/slabcalc/slab_void.h"

#include "platform/core/vbarray.h"
#include "shared/model/calcgeom/area_formula.h"
#include "shared/model/formula/rounding.h"

#include <QStringBuilder>

using namespace qrt95;

namespace calc {

SheetFormula SlabOutline_AreaText(const std::array<LineArc, 4>& edges)
{
    vb::Array1<float> x1(4), y1(4), R(4), x2(4), y2(4);
    for (int k = 1; k <= 4; ++k) {
        const LineArc& e = edges[size_t(k - 1)];
        x1(k) = e.x1, y1(k) = e.y1, R(k) = e.R, x2(k) = e.x2, y2(k) = e.y2;
    }
    const AreaFormula f = Area_Formula(4, x1, y1, R, x2, y2);
    // Where no formula text comes back, the measured area itself goes in, so the concrete row is
    // never left with an empty factor.
    return f.area.isEmpty() ? SheetFormula::Counted(f.A, &Fmt2dec<float>) : f.area;
}

void Slab_ConcFormRows(const QString& name, const SlabIdentity& id, const std::array<LineArc, 4>& outline, bool onArch,
                       SlabRows& rows, int floor, QVector<LeftOutPart>* leftOut)
{
    const int k = rows.next(SlabRows::Concrete);
    rows.at(k, kSlabRowName) =
        name.contains(QLatin1Char('*')) ? id.keyName : QString(QStringLiteral("スラブ・(") % name % QLatin1Char(')'));
    const SheetFormula area = SlabOutline_AreaText(outline);
    rows.setConcrete(k, SheetFormula::Joined(QLatin1Char('('), area, ")*", id.thickText));
    Slab_VoidRows(name, rows, floor, leftOut);

    const int f = rows.next(SlabRows::Formwork);
    // The later name tests replace this text whole: an area of 6.00*4.50 gives "6.00*4.50B" on an
    // arch, but "6.00*4.50DPL" for the name DPL1, arch or not.
    SheetFormula form = onArch ? area + QLatin1Char('B') : area;
    if (name.startsWith(QLatin1String("DPL")))
        form = area + "DPL";
    if (name.startsWith(QLatin1String("SD")) || name.startsWith(QLatin1String("FV")))
        form = SheetFormula(u"土間仕様");
    rows.setFormwork(f, std::move(form));
}

} // namespace calc
