/*
 * Checks the width dimension drawn where a member is clicked: a line across the member between its
 * two side lines, with the width as text. Members are collected in a helper and passed as a count
 * and their pieces, and the recorded primitives show which member was hit.
 */
#include "elements_test_support.h"

#include "shared/model/elements/element_names.h"
#include "shared/ui/elements/width_dim.h"
#include "shared/ui/forms/form_state.h"

#include <gtest/gtest.h>

using namespace qrt95;
using canvas_test::Rig;
using elements_test::hasLine;
using elements_test::Members;
using vbui::Primitive;

namespace {

struct WidthRig : Rig {
    WidthRig() { formState().ScrnFit[2] = 8; }
    ~WidthRig() { resetFormState(); }
};

TEST(WidthDimDraw, DimensionAcrossTheMemberWithItsWholeWidth)
{
    WidthRig rig;
    Members m;
    // The sides are 180.04 apart, so the text "180" shows that the width is printed without its
    // fraction.
    m.add(QStringLiteral("W1"), {1000, 3000, 0, 9000, 3000}, {1000, 2909.98f, 0, 9000, 2909.98f},
          {1000, 3090.02f, 0, 9000, 3090.02f});
    Width_Dim_Draw(5000, 3000, kOutlineOlive, m.n, m.pieces());
    const auto& p1 = rig.rec(rig.p1);
    EXPECT_TRUE(hasLine(p1, 5000, 2909.98, 5000, 3090.02, kOutlineOlive, 0.01));
    const auto texts = p1.ofKind(Primitive::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, QStringLiteral("180"));
    EXPECT_EQ(texts[0].escapement, 900);   // reads upwards along the dimension
    EXPECT_EQ(texts[0].color, kOutlineYellow);
}

TEST(WidthDimDraw, ClickOutsideEveryMemberDrawsNothing)
{
    WidthRig rig;
    Members m;
    m.straight(QStringLiteral("W1"), 1000, 9000, 3000, 200);
    m.straight(QStringLiteral("W2"), 1000, 9000, 6000, 150);
    // W1 covers y 2900..3100 and W2 5925..6075. A click at 4500 misses both, while 6020 is off
    // W2's axis but still within its width.
    Width_Dim_Draw(5000, 4500, kOutlineOlive, m.n, m.pieces());
    EXPECT_TRUE(rig.rec(rig.p1).primitives().isEmpty());
    Width_Dim_Draw(5000, 6020, kOutlineOlive, m.n, m.pieces());
    EXPECT_EQ(rig.rec(rig.p1).texts(), QStringList{QStringLiteral("150")});
}

} // namespace
