// The beam list's size, level, joint, web and tie entries as texts to stored values or refusals.
#include "shared/model/beamlist/bem_entry_items.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

// One row drives one parse function, which is held as a pointer, so only functions taking an entry
// and a proposal fit in the table. name becomes part of the test's name and must be unique, with
// letters and digits only. A null stored means refused; "" is a real result, as an empty blinding
// entry is stored empty.
struct Case {
    const char* name;
    BemEntry (*parse)(const QString&, const QString&);
    const char* entry;
    const char* proposal;
    const char* stored;   // nullptr: refused
};

class BemEntryItems : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(BemEntryItems, StoresOrRefuses)
{
    const Case& c = GetParam();
    // Haunch rows show the part of the second argument: an empty entry with the proposal "300"
    // stores "300", and with no proposal it stores "0".
    const BemEntry e = c.parse(QString::fromUtf8(c.entry), QString::fromUtf8(c.proposal));
    if (c.stored == nullptr) {
        EXPECT_TRUE(e.isRefused()) << e.stored.toStdString();
        EXPECT_FALSE(e.message.isEmpty());   // says what the cell takes
    } else {
        // Stops the case here if the entry was refused, and prints the refusal's message as the
        // reason.
        ASSERT_TRUE(e.isStored()) << e.message.toStdString();
        EXPECT_EQ(e.stored, QString::fromUtf8(c.stored));
        // In these cells the next proposal is the stored text itself, changes included: "1500" for
        // a level is both stored and proposed as "+1500".
        EXPECT_EQ(e.proposal, e.stored);
    }
}

// Most limits are pinned by a pair of neighbouring values: haunch 100 is refused and 101 stored,
// joint spacing 1000 is stored and 1001 refused. Not all cells refuse what they can't use: an
// anchorage of 10, 50 or "abc" becomes "L2", and a level that is no number becomes "+0". Empty
// entries differ as well, as a height without a proposal is refused. A joint count keeps the
// full-width plus as typed, where the main-bar count stores it narrow.
INSTANTIATE_TEST_SUITE_P(
    Texts, BemEntryItems,
    ::testing::Values(Case{"HaunchEmptyNoProposal", BemHaunch_Parse, "", "", "0"},
                      Case{"HaunchEmptyTakesProposal", BemHaunch_Parse, "", "300", "300"},
                      Case{"Haunch100", BemHaunch_Parse, "100", "", nullptr},
                      Case{"Haunch101", BemHaunch_Parse, "101", "", "101"},
                      Case{"Haunch5000", BemHaunch_Parse, "5000", "", "5000"},
                      Case{"Height100", BemHeight_Parse, "100", "", nullptr},
                      Case{"HeightAsTyped", BemHeight_Parse, "150+50", "", "150+50"},
                      Case{"HeightProposal", BemHeight_Parse, "", "800", "800"},
                      Case{"HeightEmpty", BemHeight_Parse, "", "", nullptr},
                      Case{"Level1500", BemGLCL_Parse, "1500", "", "+1500"},
                      Case{"LevelNegative", BemGLCL_Parse, "-300", "", "-300"},
                      Case{"LevelZero", BemGLCL_Parse, "0", "", "+0"},
                      Case{"LevelNoNumber", BemGLCL_Parse, "L2", "", "+0"},
                      Case{"LevelEmpty", BemGLCL_Parse, "", "", nullptr},
                      Case{"JointNone", BemJointCount_Parse, "0", "", "0"},
                      Case{"JointMixed", BemJointCount_Parse, "3+2", "", "3+2"},
                      Case{"Joint127", BemJointCount_Parse, "127", "", "127"},
                      Case{"Joint128", BemJointCount_Parse, "128", "", nullptr},
                      Case{"Joint50Plus1", BemJointCount_Parse, "50+1", "", nullptr},
                      Case{"JointMixedFullWidthPlus", BemJointCount_Parse, "3＋2", "", "3＋2"},
                      Case{"Joint50FullWidthPlus1", BemJointCount_Parse, "50＋1", "", nullptr},
                      Case{"Joint0Plus3", BemJointCount_Parse, "0+3", "", nullptr},
                      Case{"JointNegative", BemJointCount_Parse, "-3", "", nullptr},
                      Case{"JointNegativeHalf", BemJointCount_Parse, "3+-2", "", nullptr},
                      Case{"JointStrpPair", BemJointStrpKei_Parse, "10+13", "", "10+13"},
                      Case{"JointStrpSingle", BemJointStrpKei_Parse, "13", "", "13"},
                      Case{"JointStrp41", BemJointStrpKei_Parse, "41", "", nullptr},
                      Case{"JointSpacing26", BemJointStrpKan_Parse, "26", "", "26"},
                      Case{"JointSpacing1000", BemJointStrpKan_Parse, "1000", "", "1000"},
                      Case{"JointSpacing25", BemJointStrpKan_Parse, "25", "", nullptr},
                      Case{"JointSpacing1001", BemJointStrpKan_Parse, "1001", "", nullptr},
                      Case{"Anchor40", BemJointAnkL_Parse, "40", "", "40"},
                      Case{"Anchor50", BemJointAnkL_Parse, "50", "", "L2"},
                      Case{"Anchor10", BemJointAnkL_Parse, "10", "", "L2"},
                      Case{"AnchorText", BemJointAnkL_Parse, "abc", "", "L2"},
                      Case{"WebNone", BemWebCount_Parse, "0", "", "0"},
                      Case{"WebFour", BemWebCount_Parse, "4", "", "4"},
                      Case{"WebNegative", BemWebCount_Parse, "-2", "", nullptr},
                      Case{"WebEmpty", BemWebCount_Parse, "", "", nullptr},
                      Case{"WebDia", BemWebKei_Parse, "10", "", "10"},
                      Case{"WebDia11", BemWebKei_Parse, "11", "", nullptr},
                      Case{"TieNone", BemTieKei_Parse, "0", "", "0"},
                      Case{"TieDia", BemTieKei_Parse, "13", "", "13"},
                      Case{"TieSpacing2000", BemTieKan_Parse, "2000", "", "2000"},
                      Case{"TieSpacing2001", BemTieKan_Parse, "2001", "", nullptr},
                      Case{"TieSpacing0", BemTieKan_Parse, "0", "", nullptr},
                      Case{"Blinding0", BemStCon_Parse, "0", "", "0"},
                      Case{"BlindingEmpty", BemStCon_Parse, "", "", ""},
                      Case{"Blinding5000", BemStCon_Parse, "5000", "", nullptr},
                      Case{"Gravel1999", BemGuri_Parse, "1999", "", "1999"},
                      Case{"Gravel2000", BemGuri_Parse, "2000", "", nullptr}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// These two functions take a third text from another field of the mark, so they don't fit the
// table's two-argument pointer and are tested here. For the width it is the plan width, a lower
// limit; for the joint diameter it is the bar count, which decides between one diameter and two.
TEST(BemEntryItemsTest, WidthsAndJointDiametersReadTheirNeighbours)
{
    EXPECT_TRUE(BemWidth_Parse("300", "", "300").isStored());   // the plan width itself
    EXPECT_TRUE(BemWidth_Parse("299", "", "300").isRefused());
    EXPECT_TRUE(BemWidth_Parse("299", "", "300").message.contains("300"));
    // The proposal replaces an empty entry and lies above the plan width of 300.
    EXPECT_EQ(BemWidth_Parse("", "450", "300").stored, "450");
    EXPECT_TRUE(BemWidth_Parse("", "", "").isStored());   // no plan width: any width, even none

    // a mixed receiving-bar count takes a pair, a single count one diameter
    EXPECT_TRUE(BemJointKei_Parse("13", "", "3+2").isRefused());
    // The pair is stored with "+" as typed, not with the "D" that joins main-bar diameters.
    EXPECT_EQ(BemJointKei_Parse("13+16", "", "3+2").stored, "13+16");
    // Two equal diameters do not make a mixed pair, even when the count has two halves.
    EXPECT_TRUE(BemJointKei_Parse("13+13", "", "3+2").isRefused());
    EXPECT_EQ(BemJointKei_Parse("16", "", "4").stored, "16");
    EXPECT_TRUE(BemJointKei_Parse("13+16", "", "4").isRefused());
    // a count joined by the full-width plus is mixed as one joined by "+"
    EXPECT_TRUE(BemJointKei_Parse("13", "", "3＋2").isRefused());
    // The plus sign in the count only decides that a pair is needed; the stored diameters are the
    // same as with the narrow one.
    EXPECT_EQ(BemJointKei_Parse("13+16", "", "3＋2").stored, "13+16");
}
