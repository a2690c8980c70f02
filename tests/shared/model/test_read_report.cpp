// The report of a job-file reading: its message under either rule, and whether the file may be
// written over.
#include "shared/model/jobfiles/read_report.h"

#include <gtest/gtest.h>

namespace read_report_test {

using namespace qrt95;

TEST(ReadReport, MessageUnderEitherRule)
{
    // This rule puts a heading with the title and file name first, then the problems in the order
    // they were added. Its closing line does not say that the file will not be rewritten.
    ReadReport earth(RewriteRule::AskFirst, QStringLiteral("土工事データ"));
    earth.file = QStringLiteral("Dokoji.d8e");
    earth.found = true;
    // A title and a file name alone make no message.
    EXPECT_EQ(earth.message(), QString());
    earth.problem(QStringLiteral("根切り領域の数が読めません。"));
    earth.problem(QStringLiteral("終わりの後に読まないデータがあります。"));
    EXPECT_EQ(earth.message(), QStringLiteral("土工事データ Dokoji.d8e を全部は読めませんでした。\r根切り領域の数が読めません。\r"
                                              "終わりの後に読まないデータがあります。\r読めたデータで開きます。"));

    ReadReport vez;
    vez.file = QStringLiteral("VezWall01.d8e");
    vez.found = true;
    vez.note(QStringLiteral("VezWall01.d8e の厚さ0以下の壁2本は読み飛ばしました。"));
    EXPECT_TRUE(vez.whole()) << "a note leaves the reading whole";
    EXPECT_EQ(vez.message(), QStringLiteral("VezWall01.d8e の厚さ0以下の壁2本は読み飛ばしました。"));
    // The note was added before these, yet it is told after them: the order of the lines goes by
    // kind and not by time. With something unread, the closing line also says that the file will
    // not be rewritten.
    vez.countDamaged = true;
    vez.cut = true;
    vez.damagedLines = 3;
    vez.leftOut = 4;
    EXPECT_EQ(vez.message(), QStringLiteral("VezWall01.d8e の件数が読めません。\rVezWall01.d8e は途中で切れています。\r"
                                            "VezWall01.d8e の3行が読めません。\rVezWall01.d8e の上限を超える4件は読んでいません。\r"
                                            "VezWall01.d8e の厚さ0以下の壁2本は読み飛ばしました。\r"
                                            "読めたデータで開きます。このファイルは書き換えません。"));
}

// The rule counts only when something in an existing file went unread. A missing file or one read
// whole may be written under both rules, as far as the rows try them.
TEST(ReadReport, WhatMayBeWrittenOver)
{
    struct Case {
        const char* what;
        RewriteRule rule;
        bool found;
        int damagedLines;
        const char* problem;
        MayRewrite want;
    };
    // One damaged line or one problem is enough by itself to withhold a plain Yes, and the rule
    // then decides between No and AskFirst.
    const Case cases[] = {
        {"missing", RewriteRule::Refuse, false, 0, nullptr, MayRewrite::Yes},
        {"whole", RewriteRule::Refuse, true, 0, nullptr, MayRewrite::Yes},
        {"damaged, refused", RewriteRule::Refuse, true, 1, nullptr, MayRewrite::No},
        {"a problem, refused", RewriteRule::Refuse, true, 0, "x", MayRewrite::No},
        {"damaged, asked", RewriteRule::AskFirst, true, 1, nullptr, MayRewrite::AskFirst},
        {"a problem, asked", RewriteRule::AskFirst, true, 0, "x", MayRewrite::AskFirst},
        {"whole, asked", RewriteRule::AskFirst, true, 0, nullptr, MayRewrite::Yes},
    };
    for (const Case& c : cases) {
        ReadReport r(c.rule);
        r.found = c.found;
        r.damagedLines = c.damagedLines;
        // A null problem stands for a reading without one, so problem() is not called at all.
        if (c.problem)
            r.problem(QString::fromUtf8(c.problem));
        EXPECT_EQ(r.mayRewrite(), c.want) << c.what;
    }
}

TEST(ReadReport, FileNameOfAWindowsPath)
{
    // Backslashes must be taken as separators on every platform, as the path is in Windows form. A
    // bare name comes back unchanged.
    EXPECT_EQ(ReadReport_FileName(QStringLiteral("D:\\data\\d8e_001\\VezWall01.d8e")), QStringLiteral("VezWall01.d8e"));
    EXPECT_EQ(ReadReport_FileName(QStringLiteral("VezWall01.d8e")), QStringLiteral("VezWall01.d8e"));
}

} // namespace read_report_test
