/*
 * Checks how typed bar texts turn into stored texts, refusals or entries that are ignored. The
 * parse functions return a BemEntry, and expect() compares its outcome, stored text and message
 * with a table row; the proposal is checked separately where it matters. The last two tests turn
 * to the record: which stirrup type fields belong to a position, and how a first entry spreads to
 * the empty positions of its family.
 */
#include "shared/model/beamlist/bem_entry.h"

#include <gtest/gtest.h>

using namespace qrt95;
using O = BemEntry::Outcome;

namespace {

// Only one of the last two texts counts in a row: stored for a Stored outcome, takes for a Refused
// one. The other is left "".
struct Case {
    const char* entry;
    O outcome;
    const char* stored;     // Stored: the field's text
    const char* takes;      // Refused: a piece of the message
};

void expect(const BemEntry& e, const Case& c)
{
    // The checks fail inside this helper, so the trace is what tells which entry was being parsed.
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(e.outcome, c.outcome);
    // The fields must also be empty where they do not apply: a refused or ignored entry has no
    // stored text, and only a refused one has a message.
    if (c.outcome == O::Stored)
        EXPECT_EQ(e.stored, QString::fromUtf8(c.stored));
    else
        EXPECT_EQ(e.stored, "");
    if (c.outcome == O::Refused)
        EXPECT_TRUE(e.message.contains(QString::fromUtf8(c.takes))) << e.message.toStdString();
    else
        EXPECT_EQ(e.message, "");
}

} // namespace

TEST(BemEntry, MainBarCounts)
{
    // A single count may go up to 127, but each half of a pair only up to 49, and the message
    // names the limit that applies. "3+" already counts as a pair and is refused with 49. A third
    // part is dropped: "3+2+1" stores "3+2".
    const Case cases[] = {
        {"4", O::Stored, "4", ""},          {"03", O::Stored, "3", ""},        {"3.0", O::Stored, "3", ""},
        {"127", O::Stored, "127", ""},      {"3+2", O::Stored, "3+2", ""},     {"3+2+1", O::Stored, "3+2", ""},
        {"49+49", O::Stored, "49+49", ""},  {"+3", O::Stored, "3", ""},        {"128", O::Refused, "", "127"},
        {"0", O::Refused, "", "127"},       {"", O::Refused, "", "127"},       {"abc", O::Refused, "", "127"},
        {"3+50", O::Refused, "", "49"},     {"50+1", O::Refused, "", "49"},    {"0+3", O::Refused, "", "49"},
        {"3+", O::Refused, "", "49"},       {"-3", O::Refused, "", "負の数"}, {"3+-2", O::Refused, "", "負の数"},
        {"-3+2", O::Refused, "", "負の数"},
        // the full-width plus joins two counts as "+" does, stored narrow
        {"3＋2", O::Stored, "3+2", ""},     {"3＋50", O::Refused, "", "49"},   {"-3＋2", O::Refused, "", "負の数"},
    };
    for (const Case& c : cases)
        expect(BemMainHon_Parse(QString::fromUtf8(c.entry)), c);
    EXPECT_EQ(BemMainHon_Parse("3+2").proposal, "3+2");
}

TEST(BemEntry, MainBarDiameters)
{
    // The count beside the entry decides how many diameters are wanted: "4" refuses "22+19", and
    // "3+2" refuses a lone "22". An empty count accepts either form.
    const struct {
        Case c;
        const char* count;
    } cases[] = {
        {{"22", O::Stored, "22", ""}, "4"},
        {{"41", O::Stored, "41", ""}, ""},
        {{"22+19", O::Stored, "22D19", ""}, "3+2"},
        {{"22+19", O::Stored, "22D19", ""}, ""},
        {{"40", O::Refused, "", "38･41"}, ""},
        {{"022", O::Refused, "", "38･41"}, ""},
        {{"2+", O::Refused, "", "38･41"}, ""},
        {{"22+6", O::Refused, "", "38･41"}, ""},
        {{"22+19", O::Refused, "", "１つ"}, "4"},
        {{"22", O::Refused, "", "２つ"}, "3+2"},
        {{"22", O::Refused, "", "２つ"}, "3＋2"},
        {{"22+19", O::Stored, "22D19", ""}, "3＋2"},
        {{"D22", O::Ignored, "", ""}, ""},
        {{"0", O::Ignored, "", ""}, ""},
        {{"", O::Ignored, "", ""}, ""},
        {{"-22", O::Ignored, "", ""}, ""},
    };
    for (const auto& k : cases)
        expect(BemMainKei_Parse(QString::fromUtf8(k.c.entry), k.count), k.c);
    // The stored form joins two diameters with "D", but the proposal keeps the "+" that is typed,
    // so it can be entered again as it stands.
    EXPECT_EQ(BemMainKei_Parse("22+19", "3+2").proposal, "22+19");
    EXPECT_EQ(BemMainKei_Parse("22", "").proposal, "22");
}

TEST(BemEntry, StirrupDiametersAndSpacings)
{
    // Stirrup pairs are stored with "+", unlike main bars, and only some are taken: "10+13" passes
    // and "10+16" does not. Small values such as 6 and 9 are ignored without a message, while 38
    // is refused with one.
    const Case kei[] = {
        {"13", O::Stored, "13", ""},        {"35", O::Stored, "35", ""},         {"10+13", O::Stored, "10+13", ""},
        {"22+25", O::Stored, "22+25", ""},  {"38", O::Refused, "", "32･35"},     {"10+16", O::Refused, "", "10+13"},
        {"1013", O::Refused, "", "32･35"},  {"6", O::Ignored, "", ""},           {"9", O::Ignored, "", ""},
        {"", O::Ignored, "", ""},
    };
    for (const Case& c : kei)
        expect(BemStrpKei_Parse(QString::fromUtf8(c.entry)), c);
    // Both ends of the range count: 25 and 300 are stored, 24 and 301 refused. Zero and negative
    // values are ignored instead.
    const Case kan[] = {
        {"25", O::Stored, "25", ""},   {"300", O::Stored, "300", ""}, {"150+50", O::Stored, "150+50", ""},
        {"24", O::Refused, "", "25以上300以内"}, {"301", O::Refused, "", "25以上300以内"}, {"0", O::Ignored, "", ""},
        {"-100", O::Ignored, "", ""},
    };
    for (const Case& c : kan)
        expect(BemStrpKan_Parse(QString::fromUtf8(c.entry)), c);
    // The first text wins unless it is empty; then the second takes its place.
    EXPECT_EQ(BemEntry_Recall("", "200"), "200");
    EXPECT_EQ(BemEntry_Recall("150", "200"), "150");
}

TEST(BemEntry, StirrupTypes)
{
    // legs is the text that is parsed, and proposed stands in when it is empty. The entry inside c
    // only labels the trace, hence "(proposal)".
    const struct {
        const char* item;
        const char* legs;
        const char* proposed;
        Case c;
    } cases[] = {
        {"普通ｽﾀﾗｯﾌﾟ", "2", "", {"2", O::Stored, "2", ""}},
        {"普通ｽﾀﾗｯﾌﾟ", "", "2", {"(proposal)", O::Stored, "2", ""}},
        {"Urboｽﾀﾗｯﾌﾟ", "4", "", {"4", O::Stored, "4Urbｽﾀﾗｯﾌﾟ", ""}},
        {"Sprl普中", "3", "", {"3", O::Stored, "3Spir普中子", ""}},
        {"SprlUr中", "10", "", {"10", O::Stored, "10SpirUrb中子", ""}},
        {"Sprl普中", "2", "", {"2", O::Refused, "", "3以上10以内"}},
        {"普通ｽﾀﾗｯﾌﾟ", "11", "", {"11", O::Refused, "", "1以上10以内"}},
        {"普通ｽﾀﾗｯﾌﾟ", "0", "", {"0", O::Refused, "", "1以上10以内"}},
        {"Urboｽﾀﾗｯﾌﾟ", "", "", {"", O::Refused, "", "1以上10以内"}},
    };
    for (const auto& k : cases) {
        BemStrpKind kind{};
        // Has to succeed before the parse, which needs the kind for the lower limit and the stored
        // suffix: 2 legs are stored for the ordinary stirrup but refused for "Sprl普中", which
        // starts at 3.
        ASSERT_TRUE(BemStrpKind_FromItem(QString::fromUtf8(k.item), kind)) << k.item;
        expect(BemStrpType_Parse(QString::fromUtf8(k.legs), k.proposed, kind), k.c);
    }
    // Starts from a known kind to show that an unknown item leaves the variable as it was.
    BemStrpKind kind = BemStrpKind::Urbo;
    EXPECT_FALSE(BemStrpKind_FromItem("Sprlｽﾀﾗｯﾌﾟ", kind));
    EXPECT_EQ(kind, BemStrpKind::Urbo);
}

TEST(BemEntry, StirrupTypeFieldsBySectionType)
{
    using R = BeamMarkRecord;
    using V = std::vector<BemText>;
    // The vectors are compared in order, so the middle field must come first. An empty list means
    // that the section type has no entry at that position.
    EXPECT_EQ(BemStrpType_Fields("全断", BemPos::M), (V{&R::MstrpType, &R::LstrpType, &R::RstrpType}));
    EXPECT_EQ(BemStrpType_Fields("全断", BemPos::L), V{});
    EXPECT_EQ(BemStrpType_Fields("両端中央", BemPos::L), V{&R::LstrpType});
    EXPECT_EQ(BemStrpType_Fields("両端中央", BemPos::R), V{});
    EXPECT_EQ(BemStrpType_Fields("始端中央終端", BemPos::R), V{&R::RstrpType});
    EXPECT_EQ(BemStrpType_Fields("元端先端", BemPos::M), V{});
    EXPECT_EQ(BemStrpType_Fields("元端先端", BemPos::R), V{&R::RstrpType});
    EXPECT_EQ(BemStrpType_Fields("", BemPos::M), V{});
}

TEST(BemEntry, FirstEntryFillsTheEmptyPositionsOfItsFamily)
{
    BeamMarkRecord r;
    r.DanmenType = "両端中央";
    r.UpLhon = "4";
    EXPECT_TRUE(Positions_FillEmpty(r, BemBarFamily::MainCount, "4"));
    // Five positions were empty and take "4". The next call finds none left, returns false and
    // does not write "5".
    EXPECT_EQ(r.UpMhon + r.UpRhon + r.DnLhon + r.DnMhon + r.DnRhon, "44444");
    EXPECT_FALSE(Positions_FillEmpty(r, BemBarFamily::MainCount, "5"));
    EXPECT_EQ(r.UpLkei, "");

    BeamMarkRecord z;
    z.DanmenType = "全断";
    // With "全断" a main-bar value goes to the middle only, top and bottom, whereas the stirrup
    // spacing below fills all three positions.
    EXPECT_TRUE(Positions_FillEmpty(z, BemBarFamily::MainDiameter, "22"));
    EXPECT_EQ(z.UpMkei + z.DnMkei, "2222");
    EXPECT_EQ(z.UpLkei + z.DnRkei, "");
    EXPECT_TRUE(Positions_FillEmpty(z, BemBarFamily::StirrupSpacing, "200"));
    EXPECT_EQ(z.LstrpKan + z.MstrpKan + z.RstrpKan, "200200200");

    BeamMarkRecord c;
    c.DanmenType = "元端先端";
    EXPECT_TRUE(Positions_FillEmpty(c, BemBarFamily::StirrupDiameter, "13"));
    EXPECT_EQ(c.LstrpKei + c.RstrpKei, "1313");
    EXPECT_EQ(c.MstrpKei, "");

    BeamMarkRecord none;
    // Without a section type there are no positions to fill, so the record must still equal a new
    // one.
    EXPECT_FALSE(Positions_FillEmpty(none, BemBarFamily::MainCount, "4"));
    EXPECT_EQ(none, BeamMarkRecord{});
}
