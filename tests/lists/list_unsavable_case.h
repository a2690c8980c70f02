#pragma once
// A list window whose plans give it a mark it cannot save (a name holding a quote, which no list
// file holds): the save that refuses it always leaves a way on. The question names the mark and
// where its name is mended; キャンセル stays in the list, いいえ leaves it with the list file as it
// was, はい saves the other marks without that one.
#include "platform/ui/dialogs.h"
#include "support/test_support.h"

#include <QByteArray>
#include <QString>
#include <functional>

#include <gtest/gtest.h>

namespace listtest {

struct UnsavableCase {
    QString mark;    // the mark the list cannot save
    QString place;   // where the question says its name is mended ("2階の梁伏図")
    // Opens the window on the job and edits another mark through its model.
    std::function<void()> open;
    // The window's own way out of the list (its end or floor menu), the write's question answered
    // with `answer` (answers to what the window asks before it writes queued first).
    std::function<void(int answer)> end;
    // Whether the window was left (the step handed on, the floor left).
    std::function<bool()> left;
    // Closes the window, so that it opens afresh.
    std::function<void()> close;
    // The list file's bytes.
    std::function<QByteArray()> file;
    // After はい: the file holds the edit of the other mark and nothing of the unsavable one.
    std::function<void()> savedOthers;
};

inline void UnsavableMark_WayOut(const UnsavableCase& c)
{
    const QByteArray before = c.file();
    c.open();
    c.end(vbui::vbCancel);
    const QString asked = testsupport::dialogs().last().text;
    EXPECT_GE(asked.count(c.mark), 2) << asked.toStdString();   // the refusal and the question
    EXPECT_TRUE(asked.contains(QStringLiteral("「%1」の名称は%2で直して下さい。").arg(c.mark, c.place))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("はい: ほかの符号を保存します（「%1」は保存しません。ファイルにあった行はそのまま残します）。").arg(c.mark))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("いいえ: ファイルはそのまま残します"))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("キャンセル: リストに戻ります。"))) << asked.toStdString();
    EXPECT_EQ(testsupport::dialogs().last().style & 7, vbui::vbYesNoCancel);
    EXPECT_FALSE(c.left()) << "キャンセル stays in the list";
    EXPECT_EQ(c.file(), before);

    c.end(vbui::vbNo);
    EXPECT_TRUE(c.left()) << "いいえ leaves the list";
    EXPECT_EQ(c.file(), before) << "いいえ leaves the list file as it was";
    c.close();

    c.open();
    c.end(vbui::vbYes);
    EXPECT_TRUE(c.left()) << "はい leaves the list";
    EXPECT_NE(c.file(), before);
    c.savedOthers();
}

} // namespace listtest
