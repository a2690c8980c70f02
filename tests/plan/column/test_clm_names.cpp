/*
 * Checks how a typed or clicked column name is judged against the column it is meant for. Both
 * paths run on one small floor whose composed columns differ in shape: ClmName_Return takes a
 * finished entry, ClmKey_Click a single key press, and the outcome carries an action, a text and
 * in some cases a message. Column numbers in the tables are the order in which the floor composes
 * its parts, so reordering the floor changes what the rows mean. Messages are mostly compared in
 * full, so a change of wording breaks these tests.
 */
#include "clm_test_fixture.h"

#include "plan/column/clm_compose.h"
#include "plan/column/clm_names.h"

using namespace plan;
using namespace clmtest;

namespace {

// The messages break their lines with a carriage return alone, not a line feed; a "\n" here would
// fail the comparisons.
const QString kBreak(QChar(13));

// Columns: 1 a 600 square, 2 a wall column of two rectangles, 3 an L drawn as one six-edged
// part, 4 a slender 300 x 1200 rectangle, 5 a 300 x 900 rectangle, 6 a 600 x 800 rectangle.
ClmFloorData namingFloor()
{
    // Seven parts give six columns: composing part 2 also takes in part 3, which overlaps it at
    // the corner (3000, 1000). Part numbers therefore run one ahead of column numbers from the L
    // on, e.g. part 4 is column 3.
    ClmFloorData f;
    f.parts = {rectPart(1000, 1000, 1600, 1600),
               rectPart(3000, 1000, 3100, 1300),
               rectPart(3000, 1000, 3300, 1100),
               polyPart({{5000, 1000}, {5300, 1000}, {5300, 1100}, {5100, 1100}, {5100, 1300}, {5000, 1300}}),
               rectPart(7000, 1000, 7300, 2200),
               rectPart(9000, 1000, 9300, 1900),
               rectPart(11000, 1000, 11600, 1800)};
    // Part 3 is left out because it already belongs to column 2 by then. The order of this list
    // fixes the column numbers used by the tests.
    for (int p : {1, 2, 4, 5, 6, 7})
        ClmParts_Compose(f, p);
    return f;
}

} // namespace

TEST_F(ClmTest, NameEntryRules)
{
    const ClmFloorData f = namingFloor();
    // The rows below address columns by number, so the test stops here if the parts were joined in
    // another way.
    ASSERT_EQ(f.clmSu(), 6);
    const QString rule1 = QStringLiteral("Ｃ、ＷＣの前に、階数やFなどは入力できません。(pはﾎﾟｰﾙ柱として認識します)");
    const QString rule2 = QStringLiteral("半柱(増築柱)を認識する［Ｈ］が含まれています。") + kBreak +
                          QStringLiteral("また、［Ｈ］は柱記号の１部としては使えません。");
    const QString rule3a = QStringLiteral("半柱(増築柱)の高さは［Ｈ１２００］のように入力してください。");
    const QString rule3b = QStringLiteral("「C」「ｗC」のあと数字が続きます(→C1、ｗC2、C1H500など)");
    const QString rule3c = QStringLiteral("FLより下の半柱は柱名称[Ｃ1など]のあとに[Ｈ]") + kBreak +
                           QStringLiteral("続けて[－２００]のように入力してください。");
    const QString rule4 = QStringLiteral("半柱(増築柱)の高さは大文字の［Ｈ］を使ってください。");
    const QString rule5 = QStringLiteral("この柱は「壁柱」とは認識できません。作図操作を間違えている可能性があります。") +
                          kBreak + QStringLiteral("「壁柱」は「長方形を重ね継いで」作図して下さい。この柱は削除します。");
    const QString rule7 = QStringLiteral("柱名称には wC か C が先頭に付く必要があります。");
    const QString rule8 = QStringLiteral("柱名称は wC、C だけでは無効です。");
    const QString wallQuestion = QStringLiteral("この柱は「壁柱」ではありませんか？壁柱であれば、Cを消して、") + kBreak +
                                 QStringLiteral("WC3などと入力して下さい。") + kBreak + QStringLiteral("　") + kBreak +
                                 QStringLiteral("このまま続ける→OK　名称を変える→ｷｬﾝｾﾙ");

    using A = ClmNameAction;
    // Here name is the text expected back. A refused entry comes back as the bare prefix for the
    // column, "wC" for the wall column and "C" for the others. Some limits lie between
    // neighbouring rows: C100 is accepted and C101 refused, and a 300 x 900 column passes as C6
    // while the 300 x 1200 one brings up the wall question. Column 0 stands for no column, where
    // even X1 is applied.
    struct Case {
        QString text, remembered;
        int column;
        A action;
        QString name, message;
    } cases[] = {
        {"C1", "", 1, A::Apply, "C1", ""},
        {"C12", "", 1, A::Apply, "C12", ""},
        {"C1H500", "", 1, A::Apply, "C1H500", ""},
        {"C1H-200", "", 1, A::Apply, "C1H-200", ""},
        {"C1H0", "", 1, A::Apply, "C1H0", ""},
        {"pC1", "", 1, A::Apply, "pC1", ""},
        {"wC3", "", 1, A::Apply, "wC3", ""},
        {"WC3", "", 2, A::Apply, "wC3", ""},
        {"CW3", "", 2, A::Refuse, "wC", rule3b},
        {"1C", "", 1, A::Refuse, "C", rule1},
        {"FC1", "", 1, A::Refuse, "C", rule1},
        {"bC2", "", 2, A::Refuse, "wC", rule1},
        {"rC2", "", 1, A::Refuse, "C", rule1},
        {"C", "", 1, A::Refuse, "C", rule3b},
        {"C", "C1", 1, A::Refuse, "C", rule3b},
        {"CA", "", 1, A::Refuse, "C", rule3b},
        {"C101", "", 1, A::Refuse, "C", rule3a},
        {"C100", "", 1, A::Apply, "C100", ""},
        {"C1-200", "", 1, A::Refuse, "C", rule3c},
        {"C1H", "", 1, A::Refuse, "C", rule2},
        {"C1HX", "", 1, A::Refuse, "C", rule2},
        {"C1h500", "", 1, A::Refuse, "C", rule4},
        {"C1h50", "", 1, A::Apply, "C1h50", ""},
        {"X1", "", 1, A::Refuse, "C", rule7},
        {"c1", "", 1, A::Refuse, "C", rule7},
        {"wC", "", 2, A::Refuse, "wC", rule8},
        {"", "", 1, A::Refuse, "C", rule8},
        {"", "", 2, A::Refuse, "wC", rule8},
        {"", "C1", 1, A::Nothing, "", ""},
        {"WC", "wC1", 2, A::Apply, "wC1", ""},
        {"wC1", "", 3, A::RefuseDelete, "C", rule5},
        {"C3", "", 3, A::Apply, "C3", ""},
        {"C5", "", 4, A::AskWall, "wC", wallQuestion},
        {"wC5", "", 4, A::Apply, "wC5", ""},
        {"C6", "", 5, A::Apply, "C6", ""},
        {"X1", "", 0, A::Apply, "X1", ""},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the label tells
    // which row failed.
    for (const Case& c : cases) {
        const ClmNameOutcome r = ClmName_Return(c.text, c.remembered, ClmNameTarget{&f, c.column});
        const QString label = c.text + " / " + c.remembered + " / " + QString::number(c.column);
        // The casts make a failure print the action as a number, as a scoped enum has no readable
        // form of its own in the test output.
        EXPECT_EQ(int(r.action), int(c.action)) << qPrintable(label);
        EXPECT_EQ(r.name, c.name) << qPrintable(label);
        EXPECT_EQ(r.message, c.message) << qPrintable(label);
    }
}

TEST_F(ClmTest, SlenderColumnKeepsItsNameWhenTheWallQuestionIsAnsweredOk)
{
    const ClmFloorData f = namingFloor();
    // The last argument says that the question has been answered with OK. C5 is then applied as
    // typed, where the same entry without the answer gives AskWall and "wC".
    const ClmNameOutcome r = ClmName_Return("C5", "", ClmNameTarget{&f, 4}, true);
    EXPECT_EQ(r.action, ClmNameAction::Apply);
    EXPECT_EQ(r.name, "C5");
    // The rules before the question still apply.
    EXPECT_EQ(ClmName_Return("C", "", ClmNameTarget{&f, 4}, true).action, ClmNameAction::Refuse);
}

TEST_F(ClmTest, NameOfAColumnOfAnotherShapeIsRefused)
{
    ClmFloorData f = namingFloor();
    // The name is set directly on the record, so the checks below meet a floor where C1 is already
    // in use.
    f.column(1).Name = "C1";  // 600 x 600
    // Column 1 may be given its own name again. Column 6 is 600 x 800 and column 2 a wall column,
    // so neither can share C1 with a 600 x 600 one.
    struct Case {
        int column;
        bool accepted;
    } cases[] = {{1, true}, {6, false}, {2, false}};
    f.parts.push_back(rectPart(20000, 1000, 20600, 1600));
    // Part numbers start at 1, so partSu() is the number of the part just added. Composing it
    // gives a second 600 x 600 column elsewhere on the floor.
    const int same = ClmParts_Compose(f, f.partSu()).column;
    for (const Case& c : cases) {
        const ClmNameOutcome r = ClmName_Return("C1", "", ClmNameTarget{&f, c.column});
        if (c.accepted) {
            EXPECT_EQ(r.action, ClmNameAction::Apply) << c.column;
        } else {
            EXPECT_EQ(r.action, ClmNameAction::Refuse) << c.column;
            EXPECT_EQ(r.message,
                      QStringLiteral("柱名称（C1）は他の柱に使用されています。別の名称を入力して下さい。"));
        }
    }
    // One name may serve several columns of equal shape; their position plays no part.
    EXPECT_EQ(ClmName_Return("C1", "", ClmNameTarget{&f, same}).action, ClmNameAction::Apply);
}

TEST(ClmNameNumber, NumberAfterAMark)
{
    // A missing mark and a mark without digits both give 0, so a caller can't tell them from a
    // written 0. At most ten characters after the mark are read: 12345678901 becomes 1234567890. A
    // value beyond the range of a double, such as 1e999, gives 0 and not infinity.
    struct Case {
        const char* text;
        const char* mark;
        double value;
    } cases[] = {
        {"C1H500", "H", 500}, {"C1H-200", "H", -200}, {"C12", "C", 12}, {"CA", "C", 0},
        {"C1", "H", 0},       {"C1H", "H", 0},        {"C1H12345678901", "H", 1234567890},
        {"C1H1e999", "H", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClmName_NumberAfter(c.text, c.mark), c.value) << c.text;
}

TEST_F(ClmTest, NamePanelKeys)
{
    const ClmFloorData f = namingFloor();
    // Here index is the number of the key on the panel, text the entry before the press and result
    // the entry after it. Back-space stops at "wC" on the wall column but empties a plain "C", and
    // it asks for the remembered name to be forgotten even when nothing is left to delete. The W
    // key turns a lone "C" into "wC" and is an ordinary letter after "C1".
    struct Case {
        const char* label;
        int index;
        QString ch, text;
        int column;
        QString result;
        bool forget;
        ClmNameAction action;
    } cases[] = {
        {"digit", 1, "1", "C", 1, "C1", false, ClmNameAction::Nothing},
        {"letter", 16, "H", "C1", 1, "C1H", false, ClmNameAction::Nothing},
        {"back-space over C", 38, "", "C", 1, "", true, ClmNameAction::Nothing},
        {"back-space over wC of a wall column", 38, "", "wC", 2, "wC", true, ClmNameAction::Nothing},
        {"back-space of a wall column name", 38, "", "wC12", 2, "wC1", true, ClmNameAction::Nothing},
        {"back-space on an empty entry", 38, "", "", 1, "", true, ClmNameAction::Nothing},
        {"w replaces the prefix", 12, "W", "C", 1, "wC", false, ClmNameAction::Nothing},
        {"w after two characters", 12, "W", "C1", 1, "C1W", false, ClmNameAction::Nothing},
        {"w on a six-edged single part", 12, "W", "C", 3, "C", false, ClmNameAction::RefuseDelete},
        {"caps", 37, "", "C1", 1, "C1", false, ClmNameAction::Nothing},
    };
    for (const Case& c : cases) {
        const ClmKeyOutcome r = ClmKey_Click(c.index, c.ch, c.text, ClmNameTarget{&f, c.column});
        EXPECT_EQ(r.keyText, c.result) << c.label;
        EXPECT_EQ(r.forgetRemembered, c.forget) << c.label;
        EXPECT_EQ(int(r.action), int(c.action)) << c.label;
        // Comparing the start is enough to identify the message; NameEntryRules compares the whole
        // text for the same column.
        if (c.action == ClmNameAction::RefuseDelete) {
            EXPECT_TRUE(r.message.startsWith(QStringLiteral("この柱は「壁柱」とは認識できません。"))) << c.label;
        }
    }
}
