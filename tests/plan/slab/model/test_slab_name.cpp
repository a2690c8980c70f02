// The slab name while typed (interpreter, box changes, prompts) and at Enter (the rules).
#include "plan/slab/model/slab_name.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace plan::slab {
namespace {

const char* const KEPT = "";
// Rows are recognised as refused by the address of this constant, not by its text, so a row has to
// name REFUSED; a literal written out there need not share the address.
const char* const REFUSED = "!";

struct Case {
    const char* text;
    const char* becomes;   // REFUSED, or the returned text
    const char* label;     // KEPT: no label
};

TEST(SlabNameInterpret, AcceptedCompletedAndRefused)
{
    // Short texts are judged by their form, but the rows of eight or more characters come back
    // unchanged and without a label: 1234567 is refused, 12345678 passes. What a long name holds
    // is left to the check at Enter: VS1-150@500L passes here, and SlabName_Check turns it down
    // with rule 26.
    const Case cases[] = {
        {"V", "VS", "(中空ｽﾗﾌﾞ)"},
        {"F", "FVS", "(中空マットｽﾗﾌﾞ)"},
        {"P", "PS", "(塔屋上ｽﾗﾌﾞ)"},
        {"R", "R", "(屋上ｽﾗﾌﾞ)"},
        {"S", "S", "(普ｽﾗﾌﾞor構造土間)"},
        {"D", "D", "(土間orﾃﾞｯｷ)"},
        {"T", REFUSED, KEPT},
        {"X", REFUSED, KEPT},
        {"-", REFUSED, KEPT},
        {"2", "2", KEPT},
        {"123", REFUSED, KEPT},
        {"SD", "SD", "(構造土間)"},
        {"DP", "DPL", "(ﾃﾞｯｷｽﾗﾌﾞ)"},
        {"FV", "FVS", "(中空マットｽﾗﾌﾞ)"},
        {"S123", "S123", "(通常ｽﾗﾌﾞ)"},
        {"S1234", REFUSED, KEPT},
        {"S1A", "S1A", "(通常ｽﾗﾌﾞ)"},
        {"S1D", REFUSED, KEPT},
        {"S12Z", "S12Z", "(通常ｽﾗﾌﾞ)"},
        {"DS12A", "DS12A", "(土間)"},
        {"DS123", REFUSED, KEPT},
        {"1DS1-", REFUSED, KEPT},
        {"12DS", "12DS", "(土間)"},
        {"12D1", REFUSED, KEPT},
        {"1SD1", "1SD1", "(構造土間ｽﾗﾌﾞ)"},
        {"12DPL1", "12DPL1", "(ﾃﾞｯｷｽﾗﾌﾞ)"},
        {"1DP", "1DPL", "(ﾃﾞｯｷｽﾗﾌﾞ)"},
        {"1DPL", "1DPL", KEPT},
        {"VS1+", "VS1+0.0", "(座布団型中空ｽﾗﾌﾞ)"},
        {"VS12+", "VS12+0.0", "(座布団型中空ｽﾗﾌﾞ)"},
        {"VS12+0", "VS12+0.0", "(座布団型中空ｽﾗﾌﾞ)"},
        {"VS12+0.", "VS12+0.0", "(座布団型中空ｽﾗﾌﾞ)"},
        {"1VS1+", "1VS1+0.0", "(座布団型中空ｽﾗﾌﾞ)"},
        {"12VS1+", "12VS1+0.0", "(座布団型中空ｽﾗﾌﾞ)"},
        // a completion supplies only what of "0.0" is not typed yet
        {"VS1+0", "VS1+0.0", "(座布団型中空ｽﾗﾌﾞ)"},
        {"VS1+5", REFUSED, KEPT},
        {"1VS1+0", "1VS1+0.0", "(座布団型中空ｽﾗﾌﾞ)"},
        {"1VS1+5", REFUSED, KEPT},
        {"VS1+05", REFUSED, KEPT},
        {"VS1+0.1", "VS1+0.1", "(座布団型中空ｽﾗﾌﾞ)"},
        {"VS1+0.2", REFUSED, KEPT},
        {"VS1-", "VS1-", "(パイプ型中空ｽﾗﾌﾞ)"},
        {"VS1-150", "VS1-150", "(パイプ型中空ｽﾗﾌﾞ)"},
        {"VS1-099", REFUSED, KEPT},
        {"VS1-15@", REFUSED, KEPT},
        {"VS12-54", "VS12-54", "(パイプ型中空ｽﾗﾌﾞ)"},
        {"VS12-55", REFUSED, KEPT},
        {"FVS1-0", REFUSED, KEPT},
        {"FVS1-1", "FVS1-1", "(中空マットｽﾗﾌﾞ)"},
        {"FVS1-1@", REFUSED, KEPT},
        {"FVS1-12", "FVS1-12", "(中空マットｽﾗﾌﾞ)"},
        // P and R after leading digits go on as CS does
        {"1P", "1PS", "(塔屋上ｽﾗﾌﾞ)"},
        {"1PS", "1PS", "(塔屋上ｽﾗﾌﾞ)"},
        {"1PS2", "1PS2", "(塔屋上ｽﾗﾌﾞ)"},
        {"12PS3A", "12PS3A", "(塔屋上ｽﾗﾌﾞ)"},
        {"2R", "2R", "(屋上ｽﾗﾌﾞ)"},
        {"2RS", "2RS", "(屋上ｽﾗﾌﾞ)"},
        {"2RS1B", "2RS1B", "(屋上ｽﾗﾌﾞ)"},
        {"1CS123", REFUSED, KEPT},
        {"1234567", REFUSED, KEPT},
        {"12345678", "12345678", KEPT},
        {"VS1-150@500L", "VS1-150@500L", KEPT},
        {"**@@**@@", "**@@**@@", KEPT},
    };
    for (const Case& c : cases) {
        const SlabNameResult r = SlabName_Interpret(QString::fromUtf8(c.text));
        const bool refused = c.becomes == REFUSED;
        EXPECT_EQ(r.refused, refused) << c.text;
        // For a refused text neither the returned text nor the label is part of what these rows
        // promise.
        if (refused)
            continue;
        EXPECT_EQ(r.text, QString::fromUtf8(c.becomes)) << c.text;
        EXPECT_EQ(r.label, QString::fromUtf8(c.label)) << c.text;
    }
}

// Every text the interpreter returns is accepted unchanged when it comes back: the box settles.
TEST(SlabNameInterpret, ReturnedTextsAreStable)
{
    // Grows texts one character at a time over these 19 characters, up to length 5, and extends
    // only those accepted. Without that cut there would be 19^5, about 2.5 million, texts of the
    // last length alone.
    const QString alphabet = QStringLiteral("0129SDPLRVCFABZ-+.@");
    QStringList level{QString()};
    int checked = 0;
    for (int len = 1; len <= 5; ++len) {
        QStringList next;
        for (const QString& base : level)
            for (QChar c : alphabet) {
                const QString t = base + c;
                const SlabNameResult r = SlabName_Interpret(t);
                if (r.refused)
                    continue;
                // The typed text is carried on, not the completed one: V comes back as VS, yet V1
                // and the like are tried as well.
                next << t;
                const SlabNameResult again = SlabName_Interpret(r.text);
                ASSERT_FALSE(again.refused) << qPrintable(t) << " -> " << qPrintable(r.text);
                ASSERT_EQ(again.text, r.text) << qPrintable(t);
                ++checked;
            }
        level = next;
    }
    // Were everything refused, the loops would check nothing and pass; the count rules that out.
    EXPECT_GT(checked, 100);
}

// Typing key by key as the box does it: each key appended, then the change settled.
QString typeKeys(const QString& keys, QString* label = nullptr)
{
    QString box;
    for (QChar k : keys) {
        // The settled text becomes the box the next key is added to, so completions pile up: d
        // gives D, p then gives DPL, and 3 gives DPL3.
        const SlabNameChange c = SlabName_Change(box, box + k);
        box = c.text;
        // Keys that bring no label leave the last one standing, so the caller gets the latest
        // label that was given.
        if (label && !c.label.isEmpty())
            *label = c.label;
    }
    return box;
}

TEST(SlabNameChange, TypingSmallLettersRefusalsAndPastes)
{
    QString label;
    // v gives VS, 1 gives VS1 and + gives VS1+0.0, so the typed 294 completes the volume 0.0294.
    EXPECT_EQ(typeKeys(QStringLiteral("v1+294@600"), &label), QStringLiteral("VS1+0.0294@600"));
    EXPECT_EQ(label, QStringLiteral("(座布団型中空ｽﾗﾌﾞ)"));
    // f alone already becomes FVS, so the v typed after it must not add a second V.
    EXPECT_EQ(typeKeys(QStringLiteral("fv1-1200@1500")), QStringLiteral("FVS1-1200@1500"));
    EXPECT_EQ(typeKeys(QStringLiteral("s1x2")), QStringLiteral("S12")) << "x refused, box as it was";
    EXPECT_EQ(typeKeys(QStringLiteral("dp3")), QStringLiteral("DPL3"));

    // a refused edit gives back the box before it, whatever was pasted
    const SlabNameChange r = SlabName_Change(QStringLiteral("VS1"), QStringLiteral("VS1XYZ"));
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.text, QStringLiteral("VS1"));
    // every result settles: edited again with nothing changed, it stays
    for (const char* paste : {"s12", "vs1-150@500", "p", "f", "2s1", "xyzxyzxyzxyz", "ds1+", "vs1+0.0294@600*90"}) {
        const SlabNameChange a = SlabName_Change(QString(), QString::fromUtf8(paste));
        // The same text as old and new box stands for an edit that changes nothing. A refused
        // paste gives back the empty box, which has to settle as well.
        const SlabNameChange b = SlabName_Change(a.text, a.text);
        EXPECT_FALSE(b.refused) << paste;
        EXPECT_EQ(b.text, a.text) << paste;
    }
    // a long paste of any characters neither hangs nor fails
    const QString junk = QString(5000, QChar(0x3042)) + QStringLiteral("@+-");
    // 5003 characters, far past the short forms, come back whole.
    EXPECT_EQ(SlabName_Change(QString(), junk).text, junk);
}

TEST(SlabNamePrompt, VoidParameters)
{
    struct P {
        const char* t;
        const char* prompt;   // nullptr: unchanged
    } cases[] = {
        {"VS", "VS1 VS2A の 1 2Aを入力。以後－(ﾊﾟｲﾌﾟ型)＋(座布団型)と続く"},
        {"VS1-", "パイプ型ボイド(通常ボイド)の管径を入力(100以上2000未満)"},
        {"VS1-1", "管径入力終了→＠(ｷｰﾎﾞｰﾄﾞから)"},
        {"VS1+0.0", "座布団型ボイドの1個体積m3を入力(例→0.0294など)"},
        {"VS1+0.02", "体積入力終了→＠(ｷｰﾎﾞｰﾄﾞから)"},
        {"VS1-150@", "ボイドの間隔を入力(450 500など㍉単位)"},
        {"VS1-150@5", nullptr},
        {"S1", nullptr},
    };
    for (const P& c : cases) {
        const auto p = SlabName_Prompt(QString::fromUtf8(c.t));
        // A nullptr row expects no prompt at all, which leaves the one on show as it is. Both
        // sides must agree before going on, so c.prompt is a real text wherever p holds one.
        ASSERT_EQ(p.has_value(), c.prompt != nullptr) << c.t;
        if (p) {
            EXPECT_EQ(*p, QString::fromUtf8(c.prompt)) << c.t;
        }
    }
}

TEST(SlabNameReuse, PrefixOfThePreviousName)
{
    // A leading S, SD, DS, DPL, VS or FVS is kept and the number and all after it dropped. The PS,
    // CS and leading-digit names are returned whole, number included.
    const char* cases[][2] = {{"S12", "S"},  {"S", "S"},     {"SD3", "SD"},         {"DS1A", "DS"},
                              {"DPL2", "DPL"}, {"VS1-150@500*90L1L2.00p1p4", "VS"}, {"FVS1-1200@1500", "FVS"},
                              {"PS1", "PS1"}, {"2S1", "2S1"}, {"CS3", "CS3"}};
    for (const auto& c : cases)
        EXPECT_EQ(SlabName_ReusePrefix(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}

TEST(SlabNameCheck, RulesAndMessages)
{
    // Six rules share this message, 5 to 9 and 16, so the message alone would not show which one
    // fired; the rule number is checked with it.
    const QString NUM = QStringLiteral("記号に続き番号を入力して下さい。");
    struct C {
        // A name can break more than one rule: VS1-150@500*90L1L2.00p1p4 has text after its
        // spacing, as in rule 26, but is reported for its * under rule 1. Upper bounds are
        // exclusive and differ by kind: a diameter of 1200 passes for FVS, 1000 fails for VS, and
        // a volume of 0.09 fails.
        const char* name;
        int rule;
        QString message;
    } cases[] = {
        {"S1", 0, {}},
        {"2S1", 0, {}},
        {"DS12A", 0, {}},
        {"CS1", 0, {}},
        {"DPL1", 0, {}},
        {"FVS1-1200@1500", 0, {}},
        {"VS1-150@500", 0, {}},
        {"VS1+0.0294@600", 0, {}},
        {"S1*", 1, QStringLiteral("*は無効です。")},
        {"S1×", 2, QStringLiteral("×は無効です。")},
        {"ST1", 3, QStringLiteral("Tは無効です。")},
        {"S", 5, NUM},
        {"PS", 6, NUM},
        {"SX1", 6, NUM},
        {"SDA", 7, NUM},
        {"DPLA", 8, NUM},
        {"FVSA", 9, NUM},
        {"FVS1", 10, QStringLiteral("中空ﾏｯﾄスラブの管径入力用－記号を入力して下さい。")},
        {"FVS1-", 11, QStringLiteral("中空ﾏｯﾄスラブの管径を入力して下さい。")},
        {"FVS1-50@500", 12, QStringLiteral("管径は100以上2000未満の数値です。")},
        {"FVS1-1200", 13, QStringLiteral("管の間隔入力のため、@をキーボードから入力して下さい。")},
        {"FVS1-1200@", 14, QStringLiteral("中空ﾏｯﾄスラブ管の間隔を入力して下さい。")},
        {"FVS1-1200@2000", 15, QStringLiteral("管間隔は100以上2000未満の数値です。")},
        {"VSA", 16, NUM},
        {"VS1", 17, QStringLiteral("中空スラブの管径入力用－記号か、座布団型中空スラブの＋記号を入力して下さい。")},
        {"VS1-", 18, QStringLiteral("中空スラブの管径を入力して下さい。")},
        {"VS1-1000@500", 19, QStringLiteral("管径は100以上1000未満の数値です。")},
        {"VS1+0.0294", 20, QStringLiteral("中空スラブの間隔入力のため、@をキーボードから入力して下さい。")},
        {"VS1+@600", 21, QStringLiteral("座布団型中空スラブの体積を入力して下さい。")},
        {"VS1+0.1@600", 22, QStringLiteral("座布団型中空スラブの体積は0.01以上0.09未満の数値です。")},
        {"VS1+0.09@600", 22, QStringLiteral("座布団型中空スラブの体積は0.01以上0.09未満の数値です。")},
        {"VS1+0.15@600", 22, QStringLiteral("座布団型中空スラブの体積は0.01以上0.09未満の数値です。")},
        {"VS1-150", 23, QStringLiteral("中空スラブの間隔入力のため、@をキーボードから入力して下さい。")},
        {"VS1-150@", 24, QStringLiteral("中空スラブの間隔を入力して下さい。")},
        {"VS1-150@50", 25, QStringLiteral("間隔は100以上2000未満の数値です。")},
        // nothing may follow a hollow slab's spacing: what the layout appends is not typed
        {"VS1-150@500L", 26, QStringLiteral("間隔の後には何も入力できません。")},
        {"VS1+0.0294@600ヵ所3", 26, QStringLiteral("間隔の後には何も入力できません。")},
        {"FVS1-1200@1500L", 26, QStringLiteral("間隔の後には何も入力できません。")},
        {"VS1-150@500*90L1L2.00p1p4", 1, QStringLiteral("*は無効です。")},
    };
    for (const C& c : cases) {
        // Typing is looser than this check: the interpreter accepts VS1+0.1, but with its spacing
        // added VS1+0.1@600 fails here under rule 22.
        const SlabNameCheck r = SlabName_Check(QString::fromUtf8(c.name));
        EXPECT_EQ(r.rule, c.rule) << c.name;
        EXPECT_EQ(r.message, c.message) << c.name;
    }
}

} // namespace
} // namespace plan::slab
