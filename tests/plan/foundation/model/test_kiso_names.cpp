// The naming rules of footings, wall strips and mats, with the messages that refuse a name.
#include "kiso_test_helpers.h"

#include "plan/foundation/model/kiso_names.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

using namespace kisotest;

// Typed names and depths are run through the entry checks, which return a refusal message, empty
// when the name is accepted, and the text the entry restarts with. Footing and strip checks also
// look at the records given, because a name may be shared only by foundations of matching shape.
// Records with an empty name stand for the one being named. Positions passed to the proposal
// functions and to FootingName_UsedElsewhere count from 1.
const QString kFirstF = QStringLiteral("独立基礎名称の最初は大文字のＦです。");
const QString kSecondDigit = QStringLiteral("独立基礎名称の２番目の文字は数字です。");
const QString kThirdDigit = QStringLiteral("ﾏｯﾄｽﾗﾌﾞ内独立基礎名称の3番目の文字は数字です。");

// Only the area and perimeter describe the shape here; no outline is filled in.
KisoRec footing(const QString& name, float area, float perim)
{
    KisoRec f;
    f.DksName = name;
    f.DksArea = area;
    f.DksPerim = perim;
    return f;
}

TEST(KisoNames, FootingNameRulesInOrder)
{
    // The first character is judged before the second, so "G1" and the empty name get the
    // first-letter message. A digit must be 1 to 9, which refuses "F0". After V either a digit or
    // F may follow, and "VF" then needs its digit in third place. Letters after the digit pass, as
    // in "F3A".
    const std::vector<std::pair<const char*, QString>> cases = {
        {"F1", {}},          {"F12", {}},          {"F3A", {}},     {"V1", {}},          {"VF1", {}},
        {"F", kSecondDigit}, {"F0", kSecondDigit}, {"FA1", kSecondDigit}, {"V", kSecondDigit},
        {"f1", kFirstF},     {"G1", kFirstF},      {"", kFirstF},   {"VF", kThirdDigit}, {"VF0", kThirdDigit},
    };
    // A single unnamed footing leaves no namesake, so just the spelling is tested.
    const std::vector<KisoRec> one = {footing("", 2.25f, 6000)};
    for (const auto& [name, message] : cases) {
        const KisoNameCheck c = FootingName_Check(one, QString::fromLatin1(name));
        EXPECT_EQ(c.message, message) << name;
        EXPECT_EQ(c.restart, "F");
        if (c.ok()) {
            EXPECT_EQ(c.name, QString::fromLatin1(name));
        }
    }
}

// A name is shared only by footings of the same area and perimeter, as their lists print them.
TEST(KisoNames, FootingNameTakenByAnotherShape)
{
    struct Case {
        float area, perim;
        bool used;
    };
    const Case cases[] = {
        {2.25f, 6000, false}, {2.26f, 6000, true},   {2.25f, 6010, true},
        {2.25f, 6004, false},   // 6.00 m either way
        {2.25f, 6005, true},    // 6.01 m against 6.00 m
    };
    for (const Case& c : cases) {
        // Two footings are called F1: the case's shape comes first and one that fits the unnamed
        // footing second. A single differing namesake is enough to refuse, even though the other
        // fits.
        const std::vector<KisoRec> dks = {footing("F2", 1, 4000), footing("F1", c.area, c.perim),
                                          footing("F1", 2.25f, 6000), footing("", 2.25f, 6000)};
        const KisoNameCheck k = FootingName_Check(dks, "F1");
        EXPECT_EQ(!k.ok(), c.used) << c.area << " " << c.perim;
        // Position 4 is the unnamed footing at the end of the list.
        EXPECT_EQ(FootingName_UsedElsewhere(dks, 4, "F1"), c.used);
        if (c.used) {
            EXPECT_EQ(k.message, QStringLiteral("基礎名称（F1）は他の基礎に使用されています。別の名称を入力して下さい。"));
        }
        EXPECT_FALSE(FootingName_Check(dks, "F2").ok());   // F2 has another area
        EXPECT_TRUE(FootingName_Check(dks, "F3").ok());
    }
    // footings after the one named are not visited
    EXPECT_FALSE(FootingName_UsedElsewhere({footing("", 1, 4000), footing("F1", 2, 5000)}, 1, "F1"));
}

TEST(KisoNames, FootingNameProposal)
{
    std::vector<KisoRec> dks = {footing("F4", 2.25f, 6000), footing("", 2.25f, 6000), footing("", 1, 4000)};
    // The first footing has none before it, and its own name F4 is not offered back to it.
    EXPECT_EQ(FootingName_Proposal(dks, 1), "F");
    // Footing 2 has the area and perimeter of F4, so it is offered that name; footing 3 matches
    // nothing and gets the bare prefix.
    EXPECT_EQ(FootingName_Proposal(dks, 2), "F4");
    EXPECT_EQ(FootingName_Proposal(dks, 3), "F");
}

// The wall-strip entry takes only what the commit and the lists read as a wall strip.
TEST(KisoNames, WallStripNames)
{
    const QString second = QStringLiteral("壁下布基礎名称の２番目の文字は数字です。");
    const QString first = QStringLiteral("壁下布基礎名称の最初の文字はｆです。");
    // Each row holds the typed text, the name returned and the message. Only a leading F is
    // lowered, so "F2" becomes "f2" while "fA" keeps its capital. The name comes back for refused
    // entries too.
    const std::vector<std::tuple<const char*, const char*, QString>> cases = {
        {"f1", "f1", {}},        {"F2", "f2", {}},     {"f12", "f12", {}},  {"f3a", "f3a", {}},
        {"f0", "f0", second},    {"f05", "f05", second}, {"f", "f", second}, {"fA", "fA", second},
        {"x1", "x1", first},     {"1", "1", first},     {"", "", first},
    };
    for (const auto& [typed, stored, message] : cases) {
        const std::vector<WkCftRec> one = {strip("", 3, 1000, 1000, 5000, 1000)};
        const KisoNameCheck c = WallStripName_Check(one, QString::fromLatin1(typed));
        EXPECT_EQ(c.message, message) << typed;
        EXPECT_EQ(c.name, QString::fromLatin1(stored)) << typed;
        EXPECT_EQ(c.restart, "f");
    }
}

TEST(KisoNames, WallStripNameInBatch)
{
    // The two strips lie at different places and have different sources, but their sides are
    // offset alike, so they may share f1.
    std::vector<WkCftRec> batch = {strip("f1", 1, 1000, 1000, 5000, 1000), strip("", 2, 1000, 3000, 5000, 3000)};
    EXPECT_TRUE(WallStripName_Check(batch, "f1").ok());
    EXPECT_EQ(WallStripName_Proposal(batch, 2), "f1");
    // Offsets of 225 on both sides make it another shape: f1 is no longer proposed and is refused
    // if typed.
    batch[1] = strip("", 2, 1000, 3000, 5000, 3000, 225, 225);
    EXPECT_EQ(WallStripName_Proposal(batch, 2), "f");
    // The capital is lowered before the comparison, so "F1" collides with f1 and the message
    // quotes the lowered form.
    const KisoNameCheck c = WallStripName_Check(batch, "F1");
    EXPECT_EQ(c.message, QStringLiteral("布基礎名称（f1）は他の基礎に使用されています。別の名称を入力して下さい。"));
    EXPECT_TRUE(WallStripName_Check(batch, "f2").ok());
}

TEST(KisoNames, MatNames)
{
    const QString digit = QStringLiteral("FSのあと、数字が続きます。");
    const QString start = QStringLiteral("べた基礎名称はFS(fs)と数字です。");
    // Both letters must have the same case, so "Fs1" fails at the start. Unlike the footing and
    // strip names, a 0 may follow the letters, and letters may come after the digit.
    const std::vector<std::pair<const char*, QString>> cases = {
        {"FS1", {}},     {"fs0", {}},     {"FS12A", {}},   {"FS", digit},   {"FSA", digit},
        {"fsx", digit},  {"SF-1", start}, {"Fs1", start},  {"F1", start},   {"", start},
    };
    for (const auto& [name, message] : cases) {
        // The check receives no floor, so it judges spelling alone and cannot tell whether another
        // mat has the name.
        const KisoNameCheck c = MatName_Check(QString::fromLatin1(name));
        EXPECT_EQ(c.message, message) << name;
        EXPECT_EQ(c.restart, "FS");
    }
}

TEST(KisoNames, MatDepthEntry)
{
    struct Case {
        const char *entry, *prefilled, *text;
        bool keepOpen, confirm;
    };
    // An entry without "GL-" is dropped for the prefilled text: "300" over "GL-450" gives
    // "GL-450". If what remains is a bare "GL-", the entry stays open. Confirmation is asked from
    // 5000 upwards, so 4999 passes without it.
    const Case cases[] = {
        {"GL-300", "GL-", "GL-300", false, false}, {"GL-", "GL-", "GL-", true, false},
        {"300", "GL-450", "GL-450", false, false}, {"", "GL-", "GL-", true, false},
        {"GL-5000", "GL-", "GL-5000", false, true}, {"GL-4999", "GL-", "GL-4999", false, false},
        {"GL-0", "GL-", "GL-0", false, false},   // a depth of zero is a depth
    };
    for (const Case& c : cases) {
        const MatDepthEntry d = MatDepth_Entry(QString::fromLatin1(c.entry), QString::fromLatin1(c.prefilled));
        EXPECT_EQ(d.text, QString::fromLatin1(c.text)) << c.entry;
        EXPECT_EQ(d.keepOpen, c.keepOpen) << c.entry;
        EXPECT_EQ(d.confirm, c.confirm) << c.entry;
    }
    // The warning quotes five characters after "GL-".
    EXPECT_EQ(MatDepth_Entry(QStringLiteral("GL-123456"), QStringLiteral("GL-")).depth, QStringLiteral("12345"));
    // Shortening the quoted depth does not lose the warning, as 123456 and 12345 are both above
    // 5000.
    EXPECT_TRUE(MatDepth_Entry(QStringLiteral("GL-123456"), QStringLiteral("GL-")).confirm);
}

} // namespace
} // namespace plan
