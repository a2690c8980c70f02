#pragma once
// The beams and columns of one floor as the beam calculations hold them: beams as
// parallel arrays of their centre lines and two side lines, columns as the outlines of
// the column reader (edges indexed (column, edge), each edge a straight line).
#include "platform/core/vbarray.h"
#include "shared/model/calcgeom/element_lines.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/beam_file.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace qrt95 {

struct BeamPlan {
    int16_t Count = 0;
    vb::Array1<QString> Name;
    vb::Array1<float> Width;   // millimetres
    ElementLines Centre, Side1, Side2;

    explicit BeamPlan(int capacity = 0) { ReDim(capacity); }
    void ReDim(int n);
    bool valid(int i) const { return i >= 1 && i <= Count; }
    // Appends one beam; the arrays grow as needed.
    int add(const QString& name, float width, const LineArc& centre, const LineArc& side1, const LineArc& side2);
    // Appends beam k of `from`, its name a view of from's (PlanName_View).
    int addView(const BeamPlan& from, int k);
};

// A name reading `name`'s characters in place (null for a null name): copies of it share no
// data and count no references, and it is valid only while `name` lives unchanged.
QString PlanName_View(const QString& name);

// The beams of the beam file's records (the width, the centre line, faces A and B as sides 1
// and 2).
BeamPlan BeamPlan_FromRecords(const std::vector<BeamRec>& beams);

// Column outlines as the beam algorithms index them: (column) and (column, edge).
struct ClumOutlines {
    vb::Array1<QString> Name;
    vb::Array1<int16_t> EdgeCount;
    vb::Array2<float> X1, Y1, X2, Y2;

    void ReDim(int columns, int edges);
    // Puts column k of `from`, its first `edges` edges, in place i.
    void copyColumn(int i, const ClumOutlines& from, int k, int edges);
    // The same with the name a view of from's (PlanName_View).
    void viewColumn(int i, const ClumOutlines& from, int k, int edges);

private:
    void copyEdges(int i, const ClumOutlines& from, int k, int edges);
};

struct ColumnPlan {
    int16_t Count = 0;
    ClumOutlines Outlines;

    explicit ColumnPlan(int capacity = 0, int edges = kClmMaxEdges) { Outlines.ReDim(capacity, edges); }
    bool valid(int c) const { return c >= 1 && c <= Count; }
    int16_t edges(int c) const;   // the edge count, held within the arrays
    // Appends one column of straight edges from its corners in order.
    int addPolygon(const QString& name, const QVector<PlanPoint>& corners);
};

} // namespace qrt95
