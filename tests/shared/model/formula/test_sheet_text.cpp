// Byte widths, cuts and marks of sheet texts; element kinds and sheet file names.
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/formula/sheet_text.h"

#include <gtest/gtest.h>

using namespace qrt95;

TEST(SheetText, ByteWidthsAndFitting)
{
    // A character counts one or two bytes, so "図001】C1" is 2 + 3 + 2 + 2 = 9. The last field is
    // the longest beginning that fits in 10 bytes: six full-width digits take 12, so five of them
    // stay.
    const struct {
        const char* text;
        int width;
        const char* fit10;
    } cases[] = {
        {"", 0, ""},
        {"C1", 2, "C1"},
        {"柱", 2, "柱"},
        {"ｽﾗﾌﾞ", 4, "ｽﾗﾌﾞ"},                 // half-width katakana are single-byte
        {"図001】C1", 9, "図001】C1"},
        {"600×600", 8, "600×600"},
        {"ABCDEFGHI柱", 11, "ABCDEFGHI"},     // the double-byte character would pass 10
        {"１２３４５６", 12, "１２３４５"},
        {"№√▲", 6, "№√▲"},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(StrByteWidth(t), c.width) << c.text;
        EXPECT_EQ(Str_FitWidth(10, t), QString::fromUtf8(c.fit10)) << c.text;
    }
    EXPECT_EQ(StrByteWidth(QString(QChar(0xD83D)) + QChar(0xDE00)), 2);   // no code: written as "??"
    // The text is filled with blanks on the left up to 30 bytes: "柱C1" takes 4, which leaves 26. A
    // text that is already wider comes back uncut.
    EXPECT_EQ(Str_PadLeftBytes("柱C1"), QString(26, ' ') + "柱C1");
    EXPECT_EQ(Str_PadLeftBytes(QString(31, 'x')), QString(31, 'x'));
}

TEST(SheetText, RemoveAndReplaceFirst)
{
    // What follows the removed mark is limited to 30 characters, so 35 letters shrink to 30.
    // Without the mark nothing is cut.
    QString t = "***" + QString(35, 'a');
    Str_RemoveFirst(t, "***");
    EXPECT_EQ(t, QString(30, 'a'));
    t = QString(40, 'b') + "***" + "cd";
    Str_RemoveFirst(t, "***");
    EXPECT_EQ(t, QString(40, 'b') + "cd");   // the text before is kept whole
    t = "no mark";
    Str_RemoveFirst(t, "***");
    EXPECT_EQ(t, "no mark");

    // An asterisk directly after the mark goes with it: "+12d*2" becomes "+P2", not "+P*2". A text
    // without the mark stays as it is.
    const struct {
        const char* text;
        const char* result;
    } cases[] = {{"+12d*2", "+P2"}, {"H+12d", "H+P"}, {"a12d*2", "aP2"}, {"3.5+40d", "3.5+40d"}, {"", ""}};
    for (const auto& c : cases) {
        QString s = c.text;
        Str_ReplaceFirst(s, "12d", "P");
        EXPECT_EQ(s, c.result) << c.text;
    }
}

TEST(SheetText, AppendFit30DropsHalfWidthBlanksOnlyWhenTooWide)
{
    // The prefix takes 2 + 2 + 1 + 1 + 1 = 7 bytes and is put in front of the second argument,
    // which receives the result. At exactly 30 bytes the blanks stay; one more letter makes 31,
    // and the blanks go from the prefix and the text alike.
    QString exact = QString("B1 ") + QString(20, 'x');   // 23 + 7 = 30
    Str_AppendFit30("図№1] ", exact);
    EXPECT_EQ(exact, "図№1] B1 " + QString(20, 'x'));
    QString over = QString("B1 ") + QString(21, 'x');
    Str_AppendFit30("図№1] ", over);
    EXPECT_EQ(over, "図№1]B1" + QString(21, 'x'));
    QString wide = "　" + QString(28, 'y') + " ";   // a full-width blank stays
    Str_AppendFit30("", wide);
    EXPECT_EQ(wide, "　" + QString(28, 'y'));
}

TEST(SheetKinds, NamesKeysAndFileNames)
{
    // The position in this table is the kind's number, so it needs one entry for each of the
    // kBuiKindCount kinds, in the same order.
    const char* names[] = {"基礎", "地中梁", "耐圧版", "土間", "地中壁", "基礎柱", "柱",
                           "梁",   "ｽﾗﾌﾞ",  "壁",     "階段", "雑①",   "雑②",   "雑③"};
    for (int k = 0; k < kBuiKindCount; ++k)
        EXPECT_EQ(BuiKind_Name(k), QString::fromUtf8(names[k])) << k;
    EXPECT_EQ(BuiKind_Name(-1), "");
    EXPECT_EQ(BuiKind_Name(14), "");
    EXPECT_EQ(BuiKind_Key(ZAT3), "ZAT3");
    // The last argument switches the middle part from _CT to _CTG_LST, and the number is padded to
    // two digits. Number 27 or kind 14 yields an empty name rather than a malformed one.
    EXPECT_EQ(SheetFile_Name(COLM, 3, false), "COLM_CT03.d8e");
    EXPECT_EQ(SheetFile_Name(COLM, 3, true), "COLM_CTG_LST03.d8e");
    EXPECT_EQ(SheetFile_Name(KISO, 0, true), "KISO_CTG_LST00.d8e");
    EXPECT_EQ(SheetFile_Name(ZAT3, 26, false), "ZAT3_CT26.d8e");
    EXPECT_EQ(SheetFile_Name(COLM, 27, false), "");
    EXPECT_EQ(SheetFile_Name(14, 1, false), "");
}
