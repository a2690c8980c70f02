// Type numbers of a written calculation sheet on the plan canvas.
#include "test_canvas_support.h"

#include "shared/ui/canvas/canvas_sheet_labels.h"

#include <gtest/gtest.h>

using namespace qrt95;
using canvas_test::Rig;
using vbui::Primitive;

TEST(CanvasSheetLabels, TypeNumbersAtThePlacesWithAnElementNumber)
{
    Rig rig;
    planView().ViewRitu = 4;
    CalcRowGroups g;
    for (int t = 0; t < 2; ++t) {
        CalcRowType type;
        type.rows << CalcRow{};
        type.places << CalcPlace{int16_t(t + 1), 1000.0 * (t + 1), 2000} << CalcPlace{0, 0, 0};
        g.types << type;
    }
    // the folder is missing: the file is not written, the plan is labelled all the same
    const SheetWriteResult r = CalcSheet_Write("Q:\\none\\COLM_CT01.d8e", g, CalcSheet_PlanLabels());
    EXPECT_FALSE(r.written);
    const auto texts = rig.rec(rig.p1).ofKind(Primitive::Text);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, "【1】");
    EXPECT_EQ(texts[1].text, "【2】");
    EXPECT_EQ(texts[0].color, 255);
    EXPECT_DOUBLE_EQ(texts[0].fontSize, 12);   // 6 × √4
    rig.p1->setFontSize(12);
    EXPECT_NEAR(texts[1].v[0], 2000 - rig.p1->TextWidth("【2】") / 2, 1e-6);
}
