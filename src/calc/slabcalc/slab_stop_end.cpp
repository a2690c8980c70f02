/*
 * Measures the side formwork of one slab and writes at most two Formwork rows, one for straight
 * and one for arc lengths. Slab_StopEndRows leads: a slab that takes stop ends sums its free
 * edges, a step slab the neighbours' edges that its own sides overlap, with the thickness
 * difference as height. SlabStop_Rows then turns the sums and the thickness text into rows, and a
 * sum that reads 0 gets none.
 */
#include "calc/slabcalc/slab_stop_end.h"

#include "calc/family/calc_fields.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/slablist/slb_names.h"

#include <cmath>

using namespace qrt95;

namespace calc {

void SlabLengths_Append(SheetFormula& list, const SheetFormula& length)
{
    list = list.isEmpty() ? length : list + QLatin1Char('+') + length;
}

SheetFormula SlabStop_FormText(const SheetFormula& lengths, const SheetFormula& thick)
{
    // Only a sum longer than 20 characters is worked out to one figure. 3.60+2.40 with a thickness
    // of 0.20 stays readable as (3.60+2.40)*0.20, while 3.60+2.40+3.60+2.40+1.20 has 24 characters
    // and is evaluated first.
    if (lengths.text().contains(QLatin1Char('+')) && lengths.text().size() > 20)
        return Formula_Eval(lengths) + QLatin1Char('*') + thick;
    return SheetFormula::Joined(QLatin1Char('('), lengths, ")*", thick);
}

SlabStopTexts SlabStop_FreeEdges(const std::vector<SlabEdgeRec>& edges)
{
    SlabStopTexts t;
    for (const SlabEdgeRec& e : edges)
        if (e.SlabEdgeKind == QLatin1String("E"))
            SlabLengths_Append(e.SlabEdge.R != 0 ? t.arcText : t.edgeText, SheetFormula::Figure(Element_Length(e.SlabEdge).text));
    return t;
}

void SlabStop_Rows(const SlabStopTexts& t, const QString& straightLabel, const SheetFormula& thickText, SlabRows& rows)
{
    // A row of its own: never over the name of a void deduction row.
    if (LeadNum(t.edgeText.text()) != 0) {
        const int f = rows.nextUnnamed(SlabRows::Formwork, SlabRows::Concrete);
        rows.at(f, kSlabRowName) = straightLabel;
        rows.setFormwork(f, SlabStop_FormText(t.edgeText, thickText));
    }
    if (LeadNum(t.arcText.text()) != 0) {
        const int f = rows.nextUnnamed(SlabRows::Formwork, SlabRows::Concrete);
        rows.at(f, kSlabRowName) = Str_PadLeftBytes(QStringLiteral("止め型枠"));
        rows.setFormwork(f, SlabStop_FormText(t.arcText, thickText) + QLatin1Char('B'));
    }
}

bool SlabName_IsStep(const QString& name)
{
    const bool v = name.startsWith(QLatin1Char('V')) || name.mid(1, 1) == QLatin1String("V");
    return v && !SlbName_IsVoid(name);
}

// Not the opposite of SlabName_IsStep: a V further back than the second character, in a name that
// is not a void slab's, makes both false, and the slab gets no stop-end rows.
bool SlabName_TakesStopEnds(const QString& name)
{
    return !name.contains(QLatin1Char('V')) || SlbName_IsVoid(name);
}

SlabStepSum SlabStep_EdgeSum(size_t slab, float thick, const std::vector<SlabEntry>& slabs,
                             const std::vector<SlbListRec>& marks)
{
    double total = 0;
    float height = 0;
    SlabStepSum r;
    for (const SlabEdgeRec& a : slabs[slab].slab.SlabEdges) {
        const std::optional<LineArc> S = Element_Extend(a.SlabEdge, -100);
        if (!S)
            continue;
        for (size_t k = 0; k < slabs.size(); ++k) {
            if (k == slab || !SlabName_TakesStopEnds(slabs[k].slab.SlabName))
                continue;
            for (const SlabEdgeRec& b : slabs[k].slab.SlabEdges) {
                if (!Element_Overlap_Check(*S, b.SlabEdge))
                    continue;
                // The neighbour's edge counts with its whole length, not just the overlapped part.
                const float len = Element_Length(b.SlabEdge).metres;
                // The first overlapped neighbour with a different thickness sets the height for
                // the whole slab; while the difference is 0 the next one is tried. A slab of 0.15
                // m beside a mark of 200 mm gives 0.05.
                if (height == 0) {
                    const QString key = SlabName_Key(slabs[k].slab.SlabName);
                    QString neighbourThick;
                    for (const SlbListRec& m : marks)
                        if (m.SlbName == key) {
                            neighbourThick = m.SlbAtu;
                            break;
                        }
                    height = std::fabs(thick - Field_Single(Field_Value(neighbourThick) / 1000));
                    r.heightText = SheetFormula::Figure(Fmt3dec(height));
                }
                if (len > 0)
                    total += len;
            }
        }
    }
    r.lengthText = SheetFormula::Counted(float(total), &Fmt3dec<float>);
    return r;
}

SlabStopTexts Slab_StopEndRows(size_t slab, const std::vector<SlabEntry>& slabs, const std::vector<SlbListRec>& marks,
                               SlabIdentity& id, SlabRows& rows)
{
    const SlabRec& s = slabs[slab].slab;
    const bool step = SlabName_IsStep(s.SlabName);
    SlabStopTexts t;
    if (SlabName_TakesStopEnds(s.SlabName))
        t = SlabStop_FreeEdges(s.SlabEdges);
    // A step slab takes no stop ends, so its texts are still empty here and the sum fills the
    // straight one alone.
    if (step) {
        const SlabStepSum sum = SlabStep_EdgeSum(slab, id.thick, slabs, marks);
        t.edgeText = sum.lengthText;
        // Changes the caller's identity: whoever reads the thickness text afterwards gets the step
        // height, while id.thick keeps the slab's own value.
        if (LeadNum(sum.heightText.text()) > 0)
            id.thickText = sum.heightText;
    }
    if (LeadNum(t.edgeText.text()) == 0 && LeadNum(t.arcText.text()) == 0)
        return t;   // no rows
    const QString label = step ? QStringLiteral("床段差型枠") : QStringLiteral("止め型枠");
    SlabStop_Rows(t, Str_PadLeftBytes(label), id.thickText, rows);
    return t;
}

} // namespace calc
