// Deleting footings, strips and mats: by one click (each kind on its own) and by a selection from
// a box and corrections, with the undo copies of the kinds changed.
#include "kiso_test_helpers.h"

#include "plan/foundation/model/kiso_select.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

using namespace kisotest;

KisoRec footing(const QString& name, float x, float y, float side)
{
    KisoRec k;
    k.DksName = name;
    k.DksEdge = squareEdges(x, y, side);
    return k;
}

BetaKisoRec mat(float x, float y, float side)
{
    BetaKisoRec m;
    m.BetaName = QStringLiteral("FS1");
    m.BetaEdge = squareEdges(x, y, side);
    m.BetaX = x + side / 2;
    m.BetaY = y + side / 2;
    return m;
}

// Two overlapping footings at the left, a beam strip across the middle under beam FG1, a mat
// over the footings' corner.
KisoFloor plan4()
{
    KisoFloor f;
    f.Dks = {footing(QStringLiteral("F1"), 0, 0, 2000), footing(QStringLiteral("F2"), 1000, 1000, 2000),
             footing(QStringLiteral("F3"), 8000, 0, 1000)};
    f.DksNoCut = {0, 1, 0};
    f.Bem = {beam(QStringLiteral("FG1"), 0, 5000, 10000, 5000)};
    f.Cft = {strip(QStringLiteral("FG1"), 1, 0, 5000, 10000, 5000)};
    f.BemCftFlag = {1};
    f.Beta = {mat(1500, 1500, 3000)};
    return f;
}

TEST(KisoDeleteTest, OneClickTakesTheFirstOfEachKindUnderIt)
{
    KisoFloor f = plan4();
    // Inside F1, F2 and the mat: the first footing and the mat go.
    KisoDeleted d = Foundation_DeleteAtClick(f, 1800, 1800);
    EXPECT_TRUE(d.footings);
    EXPECT_FALSE(d.strips);
    EXPECT_TRUE(d.mats);
    ASSERT_EQ(f.DksCount(), 2);
    EXPECT_EQ(f.Dks[0].DksName, QStringLiteral("F2")) << "the others keep their order";
    EXPECT_EQ(f.DksNoCut, (std::vector<int16_t>{1, 0})) << "the cut-out marks follow their footings";
    EXPECT_EQ(f.DksB.size(), 3u);
    EXPECT_EQ(f.BetaCount(), 0);
    EXPECT_EQ(f.BetaB.size(), 1u);
    EXPECT_TRUE(f.CftB.empty()) << "a kind not hit keeps its undo copy";

    // On the strip: it goes and its beam is offered again.
    d = Foundation_DeleteAtClick(f, 5000, 5100);
    EXPECT_TRUE(d.strips);
    EXPECT_FALSE(d.footings);
    EXPECT_EQ(f.CftCount(), 0);
    EXPECT_EQ(f.BemCftFlag, std::vector<int16_t>{0});

    // Nowhere: nothing changes.
    EXPECT_FALSE(Foundation_DeleteAtClick(f, 20000, 20000).any());
    EXPECT_EQ(f.DksCount(), 2);
}

TEST(KisoDeleteTest, BoxSelectsWhatLiesWhollyInsideAndClicksCorrectIt)
{
    KisoFloor f = plan4();
    KisoSelection sel;
    Foundation_BoxSelect(f, sel, -100, -100, 4600, 4600, true);
    EXPECT_EQ(sel.FootingSelected, (std::vector<int16_t>{1, 1, 0}));
    EXPECT_EQ(sel.StripSelected, std::vector<int16_t>{0}) << "the strip reaches out of the box";
    EXPECT_EQ(sel.MatSelected, std::vector<int16_t>{1});

    // Copies select footings only.
    KisoSelection copySel;
    Foundation_BoxSelect(f, copySel, -100, -100, 11000, 6000, false);
    EXPECT_EQ(copySel.FootingSelected, (std::vector<int16_t>{1, 1, 1}));
    EXPECT_EQ(copySel.StripSelected, std::vector<int16_t>{0});

    // A click on a footing toggles the footing only; off the footings the strip, then the mat.
    EXPECT_TRUE(Foundation_ToggleSelect(f, sel, 500, 500, true).footings);
    EXPECT_EQ(sel.FootingSelected[0], 0);
    EXPECT_TRUE(Foundation_ToggleSelect(f, sel, 5000, 5100, true).strips);
    EXPECT_EQ(sel.StripSelected[0], 1);
    EXPECT_TRUE(Foundation_ToggleSelect(f, sel, 4000, 4000, true).mats);
    EXPECT_EQ(sel.MatSelected[0], 0);
    EXPECT_FALSE(Foundation_ToggleSelect(f, sel, 5000, 5100, false).any()) << "copies pass strips over";

    const KisoDeleted d = Foundation_DeleteSelected(f, sel);
    EXPECT_TRUE(d.footings);
    EXPECT_TRUE(d.strips);
    EXPECT_FALSE(d.mats) << "the unselected mat's file is not written";
    ASSERT_EQ(f.DksCount(), 2);
    EXPECT_EQ(f.Dks[0].DksName, QStringLiteral("F1"));
    EXPECT_EQ(f.Dks[1].DksName, QStringLiteral("F3"));
    EXPECT_EQ(f.DksNoCut, (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(f.CftCount(), 0);
    EXPECT_EQ(f.BetaCount(), 1);
    EXPECT_TRUE(f.BetaB.empty());
    EXPECT_FALSE(sel.any()) << "the selection is emptied";

    // Undo of the footings gives the three back.
    Footing_UndoSwap(f);
    EXPECT_EQ(f.DksCount(), 3);
}

} // namespace
} // namespace plan
