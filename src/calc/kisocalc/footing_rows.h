#pragma once
// The rows of one isolated footing: base and haunch concrete, base formwork and the blinding
// and gravel row (and, in footing_bars.h, its bars), into the foundation row table.
#include "calc/kisocalc/kiso_rows.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/sheets/left_out.h"

#include <QString>

namespace calc {

// What the rows of a footing are built from: the plan footing (straight edges), its list
// mark, the element name the mark gives and the section area of its column (m2).
struct FootingSection {
    const qrt95::KisoRec& footing;
    const qrt95::DksListRec& mark;
    QString elementName;
    float columnArea = 0;
};

// The texts the concrete rows leave to the bar rows.
struct FootingTexts {
    qrt95::SheetFormula H2;   // base height, m, two decimals
    qrt95::SheetFormula h2;   // haunch height, m, two decimals; "" without a haunch
    qrt95::SheetFormula P2;   // perimeter, m, two decimals
};

// The base concrete row ("ﾍﾞｰｽ", carrying the element name), the haunch row ("ﾊｶﾏ", only with
// a haunch height above 0: the frustum between the footing's area and the column's section)
// and the formwork row of the base edges.
FootingTexts FootingConcForm_Rows(const FootingSection& s, KisoRows& rows);

// The sub-base row: the blinding area of the outline 100 mm wider all round, with the
// blinding and gravel thicknesses (m, three decimals). The wider outline is marked in red. A
// thickness below 0 is no layer, named in `leftOut`.
void FootingSubBase_Row(const FootingSection& s, KisoRows& rows, qrt95::CalcMarks& marks,
                        QVector<qrt95::LeftOutPart>* leftOut = nullptr);

// The footing's outline as straight edges (R 0), as the calculation takes it.
std::vector<qrt95::LineArc> Footing_StraightEdges(const qrt95::KisoRec& footing);

// Edges 1 .. n of an outline in five 1-based arrays.
struct EdgeArrays {
    int16_t n = 0;
    vb::Array1<float> x1, y1, R, x2, y2;
    explicit EdgeArrays(int16_t count);   // empty edges
    explicit EdgeArrays(const std::vector<qrt95::LineArc>& edges);
};

} // namespace calc
