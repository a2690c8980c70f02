/*
 * Pins down when a slab mark counts as complete. The second argument of SlbMark_IsComplete picks
 * the rule: "1" wants thickness, type and bar cells, "0" wants the thickness without the bars, and
 * with the other values tried here a missing thickness no longer matters. A slab on the ground
 * needs its sub-base under every one of these values. The tests start from a filled record, take
 * one entry away and compare the answer.
 */
#include "shared/model/slablist/slb_complete.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

SlbListRec entered(const QString& name, const QString& bars = "13")
{
    SlbListRec m;
    m.SlbName = name;
    m.SlbAtu = "150";
    m.SlbType = "D形配筋";
    for (int n = 1; n <= kSlbBarCells; ++n) {
        m.kei(n) = bars;
        // Spacing follows the diameter to "0", so entered(name, "0") is a mark with every cell
        // filled but no bars, which is not the same as empty cells.
        m.kan(n) = bars == "0" ? "0" : "200";
    }
    return m;
}

} // namespace

TEST(SlbComplete, ByBarEntrySwitchAndKind)
{
    SlbListRec noType = entered("S1");
    noType.SlbType.clear();
    SlbListRec oneBarEmpty = entered("S1");
    oneBarEmpty.kan(12).clear();
    SlbListRec ground = entered("DS1");
    SlbListRec groundDone = entered("DS1");
    groundDone.SlbGuri = "100";
    groundDone.SlbSubBase = "Sc50f0p0s0";
    SlbListRec roofThickOnly;
    roofThickOnly.SlbName = "R1";
    roofThickOnly.SlbAtu = "150";
    SlbListRec matThickOnly = roofThickOnly;
    matThickOnly.SlbName = "FS1";
    SlbListRec noThick = entered("S1");
    noThick.SlbAtu.clear();
    const struct {
        const char* label;
        SlbListRec m;
        const char* sw;
        bool complete;
    } cases[] = {
        {"all entered", entered("S1"), "1", true},
        {"all bars 0", entered("S1", "0"), "1", true},
        {"no type", noType, "1", false},
        {"a spacing empty", oneBarEmpty, "1", false},
        {"ground slab without sub-base", ground, "1", false},
        {"ground slab with sub-base", groundDone, "1", true},
        {"roof, thickness only, no bar entry", roofThickOnly, "0", true},
        {"roof, thickness only, bar entry", roofThickOnly, "1", false},
        {"mat without gravel", matThickOnly, "0", false},
        {"no thickness, no bar entry", noThick, "0", false},
        {"another switch: only the sub-base counts", noThick, "", true},
        {"another switch, ground", matThickOnly, "2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SlbMark_IsComplete(c.m, c.sw), c.complete) << c.label;

    // entered() leaves the sub-base empty, so the answer depends on the name alone. Case matters:
    // "SD1" needs a sub-base, "Sd1" does not.
    for (auto [name, needsSubBase] : {std::pair{"SD1", true}, {"DPL1", false}, {"C1", false}, {"R1", false},
                                      {"F1", true}, {"f1", true}, {"Sd1", false}})
        EXPECT_EQ(SlbMark_IsComplete(entered(name), "1"), !needsSubBase) << name;
}

TEST(SlbComplete, BarsFilledAndBlank)
{
    SlbListRec empty;
    SlbListRec zeros = entered("S1", "0");
    SlbListRec mixed = zeros;
    // One cleared diameter among zeros is neither filled nor blank, while all zeros are both, so
    // the two functions are not opposites.
    mixed.kei(3).clear();
    EXPECT_FALSE(SlbBars_AllFilled(empty));
    EXPECT_TRUE(SlbBars_AllFilled(zeros));
    EXPECT_FALSE(SlbBars_AllFilled(mixed));
    EXPECT_TRUE(SlbBars_Blank(empty));
    EXPECT_TRUE(SlbBars_Blank(zeros));
    EXPECT_FALSE(SlbBars_Blank(mixed));
    EXPECT_FALSE(SlbBars_Blank(entered("S1")));
}
