/*
 * Tests what happens when a typed value is stored in a column sheet cell: range checks, falling
 * back to the last value, filling related cells, and the outcome that steers the next entry. One
 * store function handles every item, changing the section, the last values and the entry text in
 * place. The fixture keeps the section and last values between calls, so a test can follow a
 * sequence such as vertical count, then horizontal count. A result of 0 means accepted and 1 means
 * refused or unknown, while the kind gives the detail.
 */
#include "lists/column/clm_list_store.h"

#include <gtest/gtest.h>

using namespace lists;

namespace {

// Bundles the state that the store function works on. Successive puts on one object build on each
// other, so a test that needs a clean start makes a new one.
struct Store {
    ClmSection cells;
    ClmLastValues last;
    QString hoopRitu = QStringLiteral("1.0");
    bool footAnswer = false;
    // Counts how often the foot bar question was put, which shows that the question is left out
    // when it isn't needed.
    int footAsked = 0;

    StoreOutcome put(const QString& itemName, const QString& typed)
    {
        // The store function may empty the entry text, so it gets a copy and the caller's string
        // stays as it was.
        QString calc = typed;
        return ClmCell_Store(itemName, calc, hoopRitu, cells, last, [this] {
            ++footAsked;
            return footAnswer;
        });
    }
};

struct ValueCase {
    QString item;
    QString typed;
    int result;
    QString stored;   // the field afterwards
};

QString fieldOf(const ClmSection& c, const QString& itemName)
{
    if (itemName == item::SKhon) return c.SKhon;
    if (itemName == item::SKkei) return c.SKkei;
    if (itemName == item::HKhon) return c.HKhon;
    if (itemName == item::HPkei) return c.HPkei;
    if (itemName == item::HPkan) return c.HPkan;
    if (itemName == item::TopHPkan) return c.TopHPkan;
    if (itemName == item::DHPkei) return c.DHPkei;
    if (itemName == item::DHPkan) return c.DHPkan;
    if (itemName == item::CTkei) return c.CTkei;
    // An item missing from this list yields "?", which matches no expected value. An empty string
    // would let cases that expect an empty field pass by accident.
    return QStringLiteral("?");
}

} // namespace

// The range depends on the item: "38" is a valid main bar diameter but is refused for hoops.
// Spacings run from 25 to 999, except the diamond hoop's, which run from 26 to 1499.
TEST(ClmCellStore, ValueRulesOfThePlainCells)
{
    const ValueCase cases[] = {
        // diameters: two characters in the list; other lengths are taken as empty
        {item::SKkei, "38", 0, "38"},
        {item::SKkei, "41", 0, "41"},
        {item::HPkei, "38", 1, ""},
        {item::SKkei, "12", 1, ""},
        {item::HPkei, "31", 1, ""},
        {item::CTkei, "62", 1, ""},
        {item::SKkei, "3", 0, ""},
        {item::DHPkei, "100", 0, ""},
        // spacings
        {item::HPkan, "25", 0, "25"},
        {item::HPkan, "999", 0, "999"},
        {item::HPkan, "24", 1, ""},
        {item::TopHPkan, "1000", 1, ""},
        {item::DHPkan, "26", 0, "26"},
        {item::DHPkan, "1499", 0, "1499"},
        {item::DHPkan, "25", 1, ""},
        {item::DHPkan, "1500", 1, ""},
        // counts keep the text as typed
        {item::SKhon, "256", 0, "256"},
        {item::SKhon, "12+3", 0, "12+3"},
        {item::SKhon, "257", 1, ""},
        {item::SKhon, "0", 1, ""},
    };
    for (const ValueCase& vc : cases) {
        // The last values are empty in a new store, so "3" or "100" as a diameter, taken as an
        // empty entry, ends as an accepted empty field.
        Store s;
        const StoreOutcome out = s.put(vc.item, vc.typed);
        EXPECT_EQ(out.result, vc.result) << qPrintable(vc.item) << " " << qPrintable(vc.typed);
        EXPECT_EQ(fieldOf(s.cells, vc.item), vc.stored) << qPrintable(vc.item) << " " << qPrintable(vc.typed);
    }
}

TEST(ClmCellStore, EmptyEntryTakesTheLastValue)
{
    Store s;
    // Typing nothing repeats the last value: the field becomes "25" and the cell's label shows it
    // as "D25".
    s.last.SKkei = "25";
    StoreOutcome out = s.put(item::SKkei, "");
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(s.cells.SKkei, "25");
    ASSERT_EQ(out.captions.size(), 1);
    EXPECT_EQ(out.captions[0].label, "LblCvSKkei");
    EXPECT_EQ(out.captions[0].caption, "D25");

    s.last.SKkei.clear();
    s.cells.SKkei.clear();
    // With no last value to repeat, a diameter may stay empty and is still accepted. The count
    // below is refused in the same situation.
    EXPECT_EQ(s.put(item::SKkei, "").result, 0);
    EXPECT_EQ(s.cells.SKkei, "");

    // a count whose last value is empty (or 0) is refused
    out = s.put(item::SKhon, "");
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.kind, StoreKind::Refused);
    s.last.SKhon = "12";
    EXPECT_EQ(s.put(item::SKhon, "").result, 0);
    EXPECT_EQ(s.cells.SKhon, "12");
    EXPECT_EQ(s.last.SKhon, "12");
}

TEST(ClmCellStore, RefusedValueEmptiesFieldAndEntry)
{
    Store s;
    s.cells.HPkan = "100";
    s.last.HPkan = "100";
    QString calc = "20";
    // The function is called directly because the fixture's put hides the entry text, and this
    // test has to see it emptied.
    const StoreOutcome out = ClmCell_Store(item::HPkan, calc, "1.0", s.cells, s.last, {});
    EXPECT_EQ(out.result, 1);
    EXPECT_TRUE(s.cells.HPkan.isEmpty());
    EXPECT_TRUE(calc.isEmpty());
    // A refused value never reaches the last values, so the next empty entry still offers "100".
    EXPECT_EQ(s.last.HPkan, "100");
}

TEST(ClmCellStore, HoopDiameterFillsEmptyJointDiameters)
{
    Store s;
    StoreOutcome out = s.put(item::HPkei, "13");
    EXPECT_EQ(out.result, 0);
    // Both joint diameters were empty, so they take the hoop's "13", and so do their last values.
    EXPECT_EQ(s.cells.TopHPkei, "13");
    EXPECT_EQ(s.cells.BotHPkei, "13");
    EXPECT_EQ(s.last.TopHPkei, "13");
    EXPECT_EQ(s.last.BotHPkei, "13");

    Store keep;
    // A joint diameter that is already set must survive, while the other one is still filled.
    keep.cells.TopHPkei = "10";
    out = keep.put(item::HPkei, "13");
    EXPECT_EQ(keep.cells.TopHPkei, "10");
    EXPECT_EQ(keep.cells.BotHPkei, "13");
    bool botCaptioned = false;
    for (const LabelCaption& lc : out.captions) {
        // Only a cell that was filled gets a caption. The kept head diameter must not appear, or
        // its label would show a change that did not happen.
        EXPECT_NE(lc.label, "LblCvTopHPkei");
        botCaptioned |= lc.label == "LblCvBotHPkei" && lc.caption == "D13";
    }
    EXPECT_TRUE(botCaptioned);
}

TEST(ClmCellStore, HoopSpacingFillsEmptyJointSpacingsByTheFactor)
{
    struct Case {
        QString ritu, typed, joint;
    } cases[] = {{"1.0", "100", "100"}, {"1.5", "100", "150"}, {"1.5", "75", "113"}, {"2.0", "100", ""}};
    for (const Case& c : cases) {
        Store s;
        s.hoopRitu = c.ritu;
        EXPECT_EQ(s.put(item::HPkan, c.typed).result, 0);
        EXPECT_EQ(s.cells.TopHPkan, c.joint) << qPrintable(c.ritu) << " " << qPrintable(c.typed);
        EXPECT_EQ(s.cells.BotHPkan, c.joint);
        EXPECT_EQ(s.last.TopHPkan, c.joint);
    }
    Store held;
    held.hoopRitu = "1.5";
    // Head and foot are judged separately: the foot keeps "200" while the empty head gets 100 ×
    // 1.5 = 150.
    held.cells.BotHPkan = "200";
    held.put(item::HPkan, "100");
    EXPECT_EQ(held.cells.TopHPkan, "150");
    EXPECT_EQ(held.cells.BotHPkan, "200");
}

TEST(ClmCellStore, JointMarkersKeptOnlyByTheHighStrengthCounts)
{
    Store s;
    s.cells.TopHPkan = "150普";
    s.cells.BotHPkan = "100普";
    s.put(item::VUrBon, "3");
    EXPECT_EQ(s.cells.TopHPkan, "150普");
    // Storing a main bar count strips the markers from both joint spacings, although it has
    // nothing to do with them. The same would happen to a marker set before any such entry.
    s.put(item::SKhon, "12");
    EXPECT_EQ(s.cells.TopHPkan, "150");
    EXPECT_EQ(s.cells.BotHPkan, "100");
    // an unknown item drops them as well and stays open
    s.cells.TopHPkan = "150普";
    const StoreOutcome out = s.put("", "5");
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.kind, StoreKind::NotACell);
    EXPECT_EQ(s.cells.TopHPkan, "150");
}

TEST(ClmCellStore, ZeroCountDeclaresTheGroupAbsent)
{
    Store s;
    // Zero is a valid answer for this count, unlike for the main bars. The diameter is set to "0"
    // as well and its label hidden, so no diameter is asked for.
    StoreOutcome out = s.put(item::HKhon, "0");
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.kind, StoreKind::ZeroCount);
    EXPECT_EQ(s.cells.HKhon, "0");
    EXPECT_EQ(s.cells.HKkei, "0");
    EXPECT_EQ(s.last.HKhon, "0");
    EXPECT_EQ(out.hiddenLabel, "LblCvHKkei");

    // a text that does not begin with a number counts as zero; an empty count is refused
    out = s.put(item::CThon, "x");
    EXPECT_EQ(out.kind, StoreKind::ZeroCount);
    EXPECT_EQ(s.cells.CTkei, "0");
    // An empty entry is not read as zero: it looks for a last value, finds none and is refused.
    EXPECT_EQ(s.put(item::KYhon, "").result, 1);
}

TEST(ClmCellStore, HeadAndFootBarsAgainstTheMainBars)
{
    Store s;
    s.cells.SKhon = "12";
    // Head bars equal in number to the main bars are already refused, without a question. The main
    // count stays and the refused one isn't remembered.
    StoreOutcome out = s.put(item::CThon, "12");
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.kind, StoreKind::HeadBarsRefused);
    EXPECT_TRUE(s.cells.CThon.isEmpty());
    EXPECT_EQ(s.cells.SKhon, "12");
    EXPECT_TRUE(s.last.CThon.isEmpty());
    EXPECT_EQ(s.put(item::CThon, "4").result, 0);

    // Too many foot bars lead to a question instead of an outright refusal. Answering no empties
    // the field, answering yes keeps the same "12".
    s.footAnswer = false;
    out = s.put(item::KYhon, "12");
    EXPECT_EQ(s.footAsked, 1);
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.kind, StoreKind::FootBarsRefused);
    EXPECT_TRUE(s.cells.KYhon.isEmpty());
    EXPECT_EQ(s.cells.CThon, "4");

    s.footAnswer = true;
    out = s.put(item::KYhon, "12");
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(s.cells.KYhon, "12");
    EXPECT_EQ(s.put(item::KYhon, "4").result, 0);
    // The entry of "4" is below the main bars' number and must not ask again, so the total stays
    // at the two earlier questions.
    EXPECT_EQ(s.footAsked, 2);

    Store noMain;
    // Without a main bar count even one head bar is too many, so the main bars have to be entered
    // first.
    EXPECT_EQ(noMain.put(item::CThon, "1").kind, StoreKind::HeadBarsRefused);
}

TEST(ClmCellStore, VerticalThenHorizontalHoopCounts)
{
    Store s;
    // This remembered horizontal count should turn up in the entry box once the vertical count is
    // taken.
    s.last.HhoopHon = "3";
    // A vertical 0 is accepted for now, since hoops may run in one direction only. The pair is
    // judged when the horizontal count arrives.
    StoreOutcome out = s.put(item::VHoop, "0");
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.kind, StoreKind::VerticalTaken);
    EXPECT_EQ(out.nextItem, item::HHoop);
    EXPECT_EQ(out.horizontalLabel, "LblHhoopHon");
    EXPECT_TRUE(out.horizontalCaption.isEmpty());
    EXPECT_EQ(out.prompt, " 横方向のフープ筋本数を入力して下さい ");
    EXPECT_EQ(out.entryBoxText, "3");
    EXPECT_EQ(out.hiddenLabel, "LblVhoopHon");
    EXPECT_TRUE(isHorizontalCountItem(out.nextItem));

    // a sum of 0 refuses the horizontal count and empties the vertical one
    out = s.put(item::HHoop, "0");
    EXPECT_EQ(out.result, 1);
    // Emptying the vertical count sends the user back to the start of the pair; the horizontal
    // field still holds the "0" just typed.
    EXPECT_TRUE(s.cells.VhoopHon.isEmpty());
    EXPECT_EQ(s.cells.HhoopHon, "0");

    s.put(item::VHoop, "3");
    out = s.put(item::HHoop, "4");
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.kind, StoreKind::HorizontalTaken);
    EXPECT_EQ(s.cells.VhoopHon, "3");
    EXPECT_EQ(s.cells.HhoopHon, "4");
    EXPECT_EQ(s.last.VhoopHon, "3");
    EXPECT_EQ(s.last.HhoopHon, "4");
    EXPECT_EQ(s.put(item::HHoop, "20").result, 1);
}

TEST(ClmCellStore, RefusedVerticalCounts)
{
    Store s;
    StoreOutcome out = s.put(item::VHoop, "20");
    EXPECT_EQ(out.result, 1);
    // The two refusals leave different traces: the plain hoop count keeps the typed "20" in the
    // field, the VNakago count clears it.
    EXPECT_EQ(s.cells.VhoopHon, "20");
    out = s.put(item::VNakago, "20");
    EXPECT_EQ(out.result, 1);
    EXPECT_TRUE(s.cells.VhoopHon.isEmpty());

    out = s.put(item::VUrBon, "2");
    // Each vertical item leads to its own horizontal partner and caption, although all of them
    // share the VhoopHon field.
    EXPECT_EQ(out.nextItem, item::HUrBon);
    EXPECT_EQ(out.horizontalCaption, "横方向のウルボン筋本数");
    out = s.put(item::VNakago, "2");
    EXPECT_EQ(out.horizontalCaption, "横中子本数");
}

TEST(ClmCellStore, DiamondCountsWriteTheDiamondType)
{
    struct Case {
        QString v, h, type, vStored, hStored;
        bool clearsSaved;
    } cases[] = {
        {"2", "3", "2diaVH3", "2", "3", false},
        {"2", "0", "2diaVH0", "2", "0", false},
        {"0", "0", "", "", "", true},
        {"0", "25", "0diaVH25", "0", "25", false},   // no range test on the horizontal count
    };
    // The type text joins the two counts, so 2 and 3 give "2diaVH3". One count above 0 is enough;
    // with both at 0 the type and counts are emptied.
    for (const Case& c : cases) {
        Store s;
        // Starting from "*" makes it visible that the old type is replaced or cleared.
        s.cells.DHPtyp = "*";
        s.last.DHPtyp = "*";
        EXPECT_EQ(s.put(item::VDia, c.v).kind, StoreKind::VerticalTaken);
        const StoreOutcome out = s.put(item::HDia, c.h);
        EXPECT_EQ(out.result, 0);
        EXPECT_EQ(out.kind, StoreKind::HorizontalDiaTaken);
        EXPECT_EQ(s.cells.DHPtyp, c.type) << qPrintable(c.v) << "," << qPrintable(c.h);
        EXPECT_EQ(s.cells.VdiaHon, c.vStored);
        EXPECT_EQ(s.cells.HdiaHon, c.hStored);
        EXPECT_EQ(out.clearSavedDiamond, c.clearsSaved);
        // For 0 and 0 the last values go too, and the outcome's flag tells the caller to clear the
        // saved diamond.
        if (c.clearsSaved) {
            EXPECT_TRUE(s.last.DHPtyp.isEmpty());
            EXPECT_TRUE(s.last.VdiaHon.isEmpty());
        }
    }
}

TEST(ClmCellStore, DiamondDiameterZeroMeansNoDiamondHoops)
{
    Store s;
    s.cells.VdiaHon = "2";
    s.cells.HdiaHon = "3";
    s.last.DHPkei = "13";
    const StoreOutcome out = s.put(item::DHPkei, "0");
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.kind, StoreKind::NoDiamond);
    EXPECT_EQ(s.cells.DHPtyp, "0");
    EXPECT_EQ(s.cells.DHPkei, "0");
    EXPECT_EQ(s.cells.DHPkan, "0");
    EXPECT_TRUE(s.cells.VdiaHon.isEmpty());
    EXPECT_TRUE(s.cells.HdiaHon.isEmpty());
    // The "0" is not remembered, so the last real diameter remains on offer. This differs from a
    // zero count, which does go into the last values.
    EXPECT_EQ(s.last.DHPkei, "13");
}

TEST(ClmCellStore, CountCaptionsAreRightAlignedInTwoPlaces)
{
    EXPECT_EQ(countCaption("4"), " 4");
    EXPECT_EQ(countCaption("12"), "12");
    // Only the last two characters are shown, so "12+3" keeps just its added part, while shorter
    // texts are padded with blanks on the left.
    EXPECT_EQ(countCaption("12+3"), "+3");
    EXPECT_EQ(countCaption(""), "  ");
}

TEST(ClmCellStore, WarningTexts)
{
    // The texts separate their lines with carriage returns around a full-width blank. Only the
    // beginning or the end is pinned, so the rest can be reworded.
    EXPECT_TRUE(headBarsWarning().startsWith("柱頭筋が主筋本数より多くなっています。\r　\r"));
    EXPECT_TRUE(footBarsWarning().endsWith("\r　\rこのまま続けますか？"));
}
