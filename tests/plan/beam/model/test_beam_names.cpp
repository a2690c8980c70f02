// Beam names: keywords, the checks Return makes, the level mark, the proposal of a pick and the
// keyboard panel's typing.
#include "plan/beam/model/beam_names.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

// Follows a beam name from typing to storing. BemKey_FromChar turns a character into a panel key,
// BemKey_Type applies the key to two strings the caller keeps, the entry and the remembered text,
// and BemName_Confirm takes both on Return. That call checks the entry, settles its level mark,
// compares it with the names in use and returns the texts to go on with. The keyword at the front
// of a name, read by get_kjnBemNam, links these steps: it is remembered while typing and given
// back after some refusals.
TEST(BeamKeyword, TheFiftySixKeywordsAndNoOthers)
{
    const char* stems[] = {"fg", "FG", "fb", "FB", "G", "g", "B", "b"};
    const char* prefixes[] = {"", "c", "C", "w", "W", "v", "V"};
    for (const char* p : prefixes)
        for (const char* s : stems) {
            const QString k = QString::fromLatin1(p) + QString::fromLatin1(s);
            // The 7 prefixes and 8 stems make the 56 keywords. The prefix must be part of the
            // result and the rest of the name must not be: "wfg1A" gives "wfg".
            EXPECT_EQ(get_kjnBemNam(k + QStringLiteral("1A")), k) << k.toStdString();
        }
    // Both letters of a stem share one case, so "Fg" and "fG" fail, also behind a prefix as in
    // "cfG1". The keyword must open the name; the G in "R1G" or "1G" comes too late.
    for (const char* none : {"Fg1", "fG1", "R1G", "X1G", "1G", "", "M1", "cfG1"}) {
        const QString n = QString::fromLatin1(none);
        const QString k = get_kjnBemNam(n);
        EXPECT_TRUE(k.isEmpty()) << none << " -> " << k.toStdString();
    }
    // The second form writes into a string that exists already; "old" shows that its content is
    // replaced, not added to.
    QString out = QStringLiteral("old");
    get_kjnBemNam(QStringLiteral("VFB2"), out);
    EXPECT_EQ(out, QStringLiteral("VFB"));
}

struct ConfirmCase {
    const char* entry;
    int floor;
    BemNameCheck check;
    // Null marks a refused case and switches the loop to the checks on the message.
    const char* stored;   // accepted: the name stored
};

// The order of the checks shows in the results: "X1" has no g or b at all and gives NoGB, while
// "X1G" has one, but not in front, and gives NoKeyword. A foundation name passes on floor 5 and
// fails on floor 6. The digit after the keyword cannot be 0, so "G0" counts as having none.
TEST(BeamNameConfirm, AcceptedAndRefusedEntries)
{
    // A small h becomes H when it is among the first four characters and a level follows: "b1h250"
    // is stored as "b1H250", but "b123h-250" has its h in fifth place and keeps it. "b1h" without
    // a level passes as a plain name, whereas "G1H" with a typed capital is refused. Ten
    // characters fit after the mark: "-123456789" is ten, "-1234567890" eleven.
    const ConfirmCase cases[] = {
        {"G1", 1, BemNameCheck::Accepted, "G1"},
        {"g1", 1, BemNameCheck::Accepted, "g1"},
        {"b2", 1, BemNameCheck::Accepted, "b2"},
        {"B1A", 1, BemNameCheck::Accepted, "B1A"},
        {"FG1", 1, BemNameCheck::Accepted, "FG1"},
        {"fb3", 1, BemNameCheck::Accepted, "fb3"},
        {"cg1", 1, BemNameCheck::Accepted, "cg1"},
        {"CFB2", 1, BemNameCheck::Accepted, "CFB2"},
        {"wG1", 1, BemNameCheck::Accepted, "wG1"},
        {"Vb1", 1, BemNameCheck::Accepted, "Vb1"},
        {"CFG1", 1, BemNameCheck::Accepted, "CFG1"},
        {"FG1", 5, BemNameCheck::Accepted, "FG1"},
        {"G1H250", 1, BemNameCheck::Accepted, "G1H250"},
        {"G1H-250", 1, BemNameCheck::Accepted, "G1H-250"},
        {"G1H+250", 1, BemNameCheck::Accepted, "G1H+250"},
        {"b1h250", 1, BemNameCheck::Accepted, "b1H250"},
        {"b1h-250", 1, BemNameCheck::Accepted, "b1H-250"},
        {"b123h-250", 1, BemNameCheck::Accepted, "b123h-250"},
        {"b1h", 1, BemNameCheck::Accepted, "b1h"},
        {"b1h-123456789", 1, BemNameCheck::Accepted, "b1H-123456789"},
        {"G", 1, BemNameCheck::NoDigit, nullptr},
        {"FG", 1, BemNameCheck::NoDigit, nullptr},
        {"G0", 1, BemNameCheck::NoDigit, nullptr},
        {"GA1", 1, BemNameCheck::NoDigit, nullptr},
        {"X1G", 1, BemNameCheck::NoKeyword, nullptr},
        {"R1G", 1, BemNameCheck::NoKeyword, nullptr},
        {"M1", 1, BemNameCheck::NoGB, nullptr},
        {"X1", 1, BemNameCheck::NoGB, nullptr},
        {"FG1", 6, BemNameCheck::FoundationFloor, nullptr},
        {"FG1H100", 1, BemNameCheck::FoundationLevel, nullptr},
        {"FG1-1", 1, BemNameCheck::FoundationLevel, nullptr},
        {"G1F", 1, BemNameCheck::FoundationLate, nullptr},
        {"G1H", 1, BemNameCheck::LevelMissing, nullptr},
        {"G1H0", 1, BemNameCheck::LevelMissing, nullptr},
        {"G1HX", 1, BemNameCheck::LevelMissing, nullptr},
        // Refused rather than cut to ten characters after the level mark.
        {"b1h-1234567890", 1, BemNameCheck::LevelTooLong, nullptr},
    };
    for (const ConfirmCase& c : cases) {
        const QString entry = QString::fromLatin1(c.entry);
        // With no names in use a duplicate cannot arise, so the width of 300 has no part in these
        // results.
        const BemNameOutcome o = BemName_Confirm(entry, QString(), c.floor, {}, 300);
        EXPECT_EQ(o.check, c.check) << c.entry << " on floor " << c.floor;
        if (c.stored) {
            EXPECT_EQ(o.name, QString::fromLatin1(c.stored)) << c.entry;
            // An accepted name also becomes the remembered text.
            EXPECT_EQ(o.keyMaeText, o.name);
        } else {
            // Empty comes without a message, so it must not stand in for a refusal.
            EXPECT_NE(o.check, BemNameCheck::Empty) << c.entry;
            EXPECT_FALSE(o.message.isEmpty()) << c.entry;
        }
    }
}

TEST(BeamNameConfirm, MessagesOfTheRefusals)
{
    auto msg = [](const char* entry, int floor = 1) {
        return BemName_Confirm(QString::fromLatin1(entry), QString(), floor, {}, 300).message;
    };
    EXPECT_EQ(msg("M1"), QStringLiteral("梁名称には Ｇ ｇ Ｂ ｂ が含まれている必要があります。"));
    EXPECT_EQ(msg("FG1", 6), QStringLiteral("この階には地中梁名称のキーワード Ｆ f は入力できません。"));
    EXPECT_EQ(msg("FG1-1"),
              QStringLiteral("地中梁名称に、－や＋、Hやｈは使用できません。地中梁天端の指定は梁リストで行います。"));
    EXPECT_EQ(msg("G1H"), QStringLiteral("Hのあとは数値（→250や-180など）が必要です。\r　\r逆さ梁の場合（例→G1H250・G1H＋250など）\r　\r"
                                         "通常梁が接するスラブより下がっている（上フカシ梁）場合（例→G1H－250など）"));
    EXPECT_EQ(msg("G1F"), QStringLiteral("地中梁名称のｷｰﾜｰﾄﾞであるＦ f が後半に含まれています。"));
    EXPECT_EQ(msg("X1G"), QStringLiteral("梁名称のキーワードは fg FG cfb CFB cG cg cB cb cfg CFG Cfb CFB\r"
                                         "CG Cg CB Cb wfg cFG wfb wFB wG wg WFG Wfg WFB WG Wg WB Wb です。"));
    // The refused entry appears twice in the text: as typed, and with "1A" added as an example of
    // a name that would do, GA1 becoming GA11A.
    EXPECT_EQ(msg("GA1"), QStringLiteral("梁名称のキーワード　[　GA1　]　だけでは無効です。\rｷｰﾜｰﾄﾞの次は数字です。[　GA11A　] などは可能です。"));
    // Only the mention of ten characters is checked; the rest of the wording may change.
    EXPECT_TRUE(msg("b1h-1234567890").contains(QStringLiteral("10文字")));
}

TEST(BeamNameConfirm, WhatTheEntryFallsBackToAfterARefusal)
{
    // Checks 1 to 5 give back the text remembered before; 6 an empty entry; 7 and 8 the keyword.
    BemNameOutcome o = BemName_Confirm(QStringLiteral("G1H"), QStringLiteral("G"), 1, {}, 300);
    EXPECT_EQ(o.check, BemNameCheck::LevelMissing);
    EXPECT_EQ(o.keyText, QStringLiteral("G"));
    o = BemName_Confirm(QStringLiteral("X1"), QStringLiteral("G"), 1, {}, 300);
    EXPECT_EQ(o.check, BemNameCheck::NoGB);
    EXPECT_EQ(o.keyText, QStringLiteral("G"));
    // No keyword can be read from "R1G", so the entry is emptied although "G" was remembered.
    o = BemName_Confirm(QStringLiteral("R1G"), QStringLiteral("G"), 1, {}, 300);
    EXPECT_EQ(o.keyText, QString());
    // The keyword read from the entry itself, "FG", wins over the remembered "G".
    o = BemName_Confirm(QStringLiteral("FGA"), QStringLiteral("G"), 1, {}, 300);
    EXPECT_EQ(o.keyText, QStringLiteral("FG"));
}

// The remembered text stands in for an empty entry and may be a full name or a bare keyword. With
// both texts empty there is nothing to judge, and the result is Empty with no message to show.
TEST(BeamNameConfirm, EmptyEntryTakesTheRememberedTextWithoutTheFirstChecks)
{
    // "FG1" on floor 6 would fail the floor check; remembered, it is not checked for it.
    BemNameOutcome o = BemName_Confirm(QString(), QStringLiteral("FG1"), 6, {}, 300);
    EXPECT_EQ(o.check, BemNameCheck::Accepted);
    EXPECT_EQ(o.name, QStringLiteral("FG1"));
    o = BemName_Confirm(QString(), QString(), 1, {}, 300);
    EXPECT_EQ(o.check, BemNameCheck::Empty);
    EXPECT_TRUE(o.message.isEmpty());
    // A remembered keyword alone still needs its digit.
    o = BemName_Confirm(QString(), QStringLiteral("G"), 1, {}, 300);
    EXPECT_EQ(o.check, BemNameCheck::NoDigit);
}

// Beams may share a name when their widths differ by at most 2: against G1 at 300 the widths 298
// and 302 pass, 303 and 350 do not.
TEST(BeamNameConfirm, DuplicatesByWidth)
{
    const std::vector<BemNameUse> beams = {{QStringLiteral("G1"), 300}, {QStringLiteral("b1H-250"), 200}};
    struct {
        const char* entry;
        int16_t width;
        bool ok;
    } cases[] = {
        {"G1", 350, false}, {"G1", 302, true}, {"G1", 298, true}, {"G1", 303, false}, {"G1", 300, true},
        // the duplicate is judged on the stored name: b1h-250 is stored as b1H-250
        {"b1h-250", 300, false}, {"b1h-250", 201, true},
    };
    for (const auto& c : cases) {
        const BemNameOutcome o = BemName_Confirm(QString::fromLatin1(c.entry), QString(), 1, beams, c.width);
        EXPECT_EQ(o.accepted(), c.ok) << c.entry << " width " << c.width;
        if (!c.ok) {
            EXPECT_EQ(o.check, BemNameCheck::Duplicate);
            EXPECT_TRUE(o.message.startsWith(QStringLiteral("梁名称（")));
        }
    }
    // The message quotes the stored form with the capital H, while the entry goes back to its
    // keyword "b".
    const BemNameOutcome o = BemName_Confirm(QStringLiteral("b1h-250"), QString(), 1, beams, 300);
    EXPECT_EQ(o.message, QStringLiteral("梁名称（b1H-250）は他の梁に使用されています。別の名称を入力して下さい。"));
    EXPECT_EQ(o.keyText, QStringLiteral("b"));
}

// False means more than ten characters after the mark: ten digits pass and get the H, eleven fail.
// In "g12h-50" the h is in fourth place, the last that counts. A 0 is no level, so "b1h0" passes
// unchanged.
TEST(BeamNameKettei, LevelMarkAmongTheFirstFourCharacters)
{
    struct {
        const char* name;
        bool ok;
        const char* stored;
    } cases[] = {
        {"b1h-250", true, "b1H-250"},     {"g12h-50", true, "g12H-50"},   {"b123h-250", true, "b123h-250"},
        {"b1h", true, "b1h"},             {"b1h0", true, "b1h0"},         {"G1H250", true, "G1H250"},
        {"b1h1234567890", true, "b1H1234567890"},
        {"b1h12345678901", false, "b1h12345678901"},
    };
    for (const auto& c : cases) {
        QString stored;
        EXPECT_EQ(BemName_KetteiText(QString::fromLatin1(c.name), stored), c.ok) << c.name;
        // The output is compared on failure too, where it holds the name as given.
        EXPECT_EQ(stored, QString::fromLatin1(c.stored)) << c.name;
    }
}

// Beams are counted from 1, so 0 and 6 lie outside the list of five and give an empty proposal. A
// beam's own name comes first, even when the width text differs. For the unnamed third beam the
// later of the two names at width 300 is proposed, G2 rather than G1. No named beam is 450 wide,
// so the fourth gets nothing.
TEST(BeamNameProposal, OwnNameThenLastNamedOfTheSameWidth)
{
    const std::vector<BemNameUse> beams = {{QStringLiteral("G1"), 300}, {QStringLiteral("G2"), 300},
                                           {QString(), 300},            {QString(), 450},
                                           {QStringLiteral("b1"), 200}};
    EXPECT_EQ(BemName_Proposal(beams, 1, QStringLiteral("200")), QStringLiteral("G1"));
    EXPECT_EQ(BemName_Proposal(beams, 3, QStringLiteral("200")), QStringLiteral("G2"));
    // the same width as the last named: the entry stays as it is
    EXPECT_EQ(BemName_Proposal(beams, 3, QStringLiteral("300")), QString());
    EXPECT_EQ(BemName_Proposal(beams, 4, QStringLiteral("300")), QString());
    EXPECT_EQ(BemName_Proposal(beams, 0, QString()), QString());
    EXPECT_EQ(BemName_Proposal(beams, 6, QString()), QString());
}

// The steps share text and mae, so their order matters. A typed character first saves the keyword
// of the entry as it stood before: at "G" the entry was empty and so is mae, at "1" it becomes
// "G", and at "H" it is read from "G1" and stays "G".
TEST(BeamNameKeys, TypingKeepsTheRememberedKeyword)
{
    QString text, mae;
    // G, then 1: the keyword of "G" is remembered when the digit is added.
    ASSERT_TRUE(BemKey_Type(25, QStringLiteral("G"), text, mae));
    EXPECT_EQ(mae, QString());
    ASSERT_TRUE(BemKey_Type(1, QStringLiteral("1"), text, mae));
    EXPECT_EQ(text, QStringLiteral("G1"));
    EXPECT_EQ(mae, QStringLiteral("G"));
    ASSERT_TRUE(BemKey_Type(26, QStringLiteral("H"), text, mae));
    EXPECT_EQ(mae, QStringLiteral("G"));
    // the refused G1H gives G back
    EXPECT_EQ(BemName_Confirm(text, mae, 1, {}, 300).keyText, QStringLiteral("G"));
    // CAPS on a non-empty entry is ignored; on an empty one it is taken
    EXPECT_FALSE(BemKey_Type(37, QString(), text, mae));
    EXPECT_EQ(text, QStringLiteral("G1H"));
    // BS forgets, then remembers the keyword of what is left
    ASSERT_TRUE(BemKey_Type(38, QString(), text, mae));
    EXPECT_EQ(text, QStringLiteral("G1"));
    EXPECT_EQ(mae, QStringLiteral("G"));
    // G1 shrinks to G and then to nothing, and the remembered keyword goes with it. Were "G" still
    // remembered, the Return below would take it up and report NoDigit instead of Empty.
    BemKey_Type(38, QString(), text, mae);
    BemKey_Type(38, QString(), text, mae);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(mae, QString());
    EXPECT_TRUE(BemKey_Type(37, QString(), text, mae));
    // Return on an entry emptied with BS does nothing
    EXPECT_EQ(BemName_Confirm(text, mae, 1, {}, 300).check, BemNameCheck::Empty);
}

// The first number is 1 for the big beam and 0 for the small one. A leading v or V adds the
// hollow-slab note. The remembered text counts only while the entry is empty, so "b" with a
// remembered "v" stays plain.
TEST(BeamNameKeys, LabelsAndCase)
{
    EXPECT_EQ(BemKey_BigSmallCaption(1, QString()), QStringLiteral("大梁"));
    EXPECT_EQ(BemKey_BigSmallCaption(0, QString()), QStringLiteral("小梁"));
    EXPECT_EQ(BemKey_BigSmallCaption(1, QStringLiteral("VG")), QStringLiteral("大梁(中空ｽﾗﾌﾞ)"));
    EXPECT_EQ(BemKey_BigSmallCaption(1, QString(), QStringLiteral("V")), QStringLiteral("大梁(中空ｽﾗﾌﾞ)"));
    EXPECT_EQ(BemKey_BigSmallCaption(0, QStringLiteral("vb"), QStringLiteral("G")), QStringLiteral("小梁(中空ｽﾗﾌﾞ)"));
    EXPECT_EQ(BemKey_BigSmallCaption(0, QStringLiteral("b"), QStringLiteral("v")), QStringLiteral("小梁"));
    // The key is labelled with the kind it switches to, not the present one.
    EXPECT_EQ(BemKey_CapsCaption(1), QStringLiteral("[CAPS]→小梁"));
    EXPECT_EQ(BemKey_CapsCaption(0), QStringLiteral("[CAPS]→大梁"));
    // The case is forced on the whole name, level mark included.
    EXPECT_EQ(BemKey_CaseForced(QStringLiteral("G1h250"), 1), QStringLiteral("G1H250"));
    EXPECT_EQ(BemKey_CaseForced(QStringLiteral("G1"), 0), QStringLiteral("g1"));
}

// Letters map by their place in the keyboard rows, in either case: q to p are 11 to 20, a to l 21
// to 29, z to m 30 to 36. The digit 0 follows 9 as key 10, which leaves index 0 for characters
// without a key. The two quotes give -1 and so can be told apart from those. Return and backspace
// arrive as codes 13 and 8.
TEST(BeamNameKeys, PhysicalKeysToPanelKeys)
{
    struct {
        int ascii;
        int index;
    } cases[] = {
        {'\'', -1}, {'"', -1}, {13, 39}, {8, 38}, {'1', 1}, {'9', 9}, {'0', 10}, {'q', 11}, {'P', 20},
        {'a', 21},  {'g', 25}, {'G', 25}, {'h', 26}, {'L', 29}, {'z', 30}, {'b', 34}, {'M', 36},
        {'-', 45},  {'+', 43}, {'@', 64}, {'.', 46}, {'*', 0}, {' ', 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BemKey_FromChar(c.ascii), c.index) << char(c.ascii);
    EXPECT_EQ(BemName_QuoteMessage().count(QLatin1Char('\r')), 2);
}

} // namespace
} // namespace plan
