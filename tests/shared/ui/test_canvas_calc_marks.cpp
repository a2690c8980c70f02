// The calculations' marks on the plan canvas: exclusive-or marks of a support-code search
// vanish when the search is run again, plain marks of a measurement stay.
#include "test_canvas_support.h"

#include "shared/model/calcgeom/slope_quantity.h"
#include "shared/model/rebar/beam_supports.h"
#include "shared/ui/canvas/canvas_calc_marks.h"

#include <gtest/gtest.h>

using namespace qrt95;
using canvas_test::Rig;
using vbui::Primitive;

TEST(CanvasCalcMarks, SupportSearchMarksBeamsAndColumnsInExclusiveOr)
{
    Rig rig(true);
    ColumnPlan columns;
    columns.addPolygon("C1", {{5700, 4700}, {6300, 4700}, {6300, 5300}, {5700, 5300}});
    BeamPlan beams;
    beams.add("G1", 300, {0, 5000, 0, 5700, 5000}, {0, 5150, 0, 5700, 5150}, {0, 4850, 0, 5700, 4850});
    beams.add("G2", 300, {6300, 5000, 0, 12000, 5000}, {6300, 5150, 0, 12000, 5150}, {6300, 4850, 0, 12000, 4850});
    const QImage before = rig.image(rig.p1);
    CanvasCalcMarks marks;
    vb::Array1<QString> c1, c2;
    BeamEnds_SupportCodes(beams, columns, c1, c2, marks);
    EXPECT_EQ(c2(1), "0.60/2№2(G2");
    EXPECT_NE(rig.image(rig.p1), before);
    BeamEnds_SupportCodes(beams, columns, c1, c2, marks);
    EXPECT_EQ(rig.image(rig.p1), before);
}

TEST(CanvasCalcMarks, MeasuredElementIsDrawnInWhite)
{
    Rig rig;
    AllAreaArrays areas;
    areas.ReDim(1, 4);
    CanvasCalcMarks marks;
    SlopeResult r;
    Slope_Quantity_Calc({0, 0, 0, 6000, 0}, r, 0, areas, marks);
    const auto lines = rig.rec(rig.p1).ofKind(Primitive::Line);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].color, 0xFFFFFF);
    EXPECT_EQ(lines[0].drawMode, 13);
    EXPECT_EQ(r.lengthText, "6.00");
}

// The calculations hold outlines by (element, edge): the outline of element 2 is its own
// edges, for tables of more elements than edges as for fewer.
TEST(CanvasCalcMarks, OutlineOfOneElementOfTheTables)
{
    for (auto [elements, edges] : {std::pair{3, 2}, std::pair{1, 5}, std::pair{70, 4}}) {
        Rig rig;
        vb::Array2<float> x1(elements, edges), y1(elements, edges), R(elements, edges), x2(elements, edges),
            y2(elements, edges);
        for (int i = 1; i <= elements; ++i)
            for (int k = 1; k <= edges; ++k) {
                x1(i, k) = float(1000 * i + k);
                y1(i, k) = 500;
                x2(i, k) = float(1000 * i + k);
                y2(i, k) = 900;
            }
        const int row = std::min(2, elements);
        CanvasCalcMarks marks;
        marks.outline(int16_t(row), int16_t(edges), x1, y1, R, x2, y2, 0xFF);
        const auto lines = rig.rec(rig.p1).ofKind(Primitive::Line);
        ASSERT_EQ(lines.size(), edges) << elements;
        for (int k = 1; k <= edges; ++k)
            EXPECT_EQ(lines[k - 1].v.value(0), 1000 * row + k) << elements << " " << k;
    }
}
