#include "lists/common/list_entry.h"

#include "platform/ui/dialogs.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace lists;

namespace {

// A host that records what the driver asks of the window.
struct Host : ListEntryHost {
    QString item = QStringLiteral("主筋本数");
    QStringList calls;
    bool takeAt = false;
    bool Entry_OwnKey(int& keyAscii) override
    {
        if (!takeAt || keyAscii != '@')
            return false;
        keyAscii = 0;
        ListEntry::Text() += QLatin1Char('@');
        return true;
    }
    ListEntryCell Entry_OpenCell() const override { return {item, 2}; }
    void Entry_Commit() override { calls << QStringLiteral("commit:") + ListEntry::Text(); item.clear(); }
    void Entry_Next(const ListEntryCell& saved) override
    {
        calls << QStringLiteral("next:%1/%2").arg(saved.item).arg(saved.sub);
    }
};

class ListEntryTest : public testsupport::UiTest {
protected:
    qrt95::ListForm_Shell* form = nullptr;
    void SetUp() override
    {
        form = new qrt95::ListForm_Shell(QStringLiteral("frmListEntryTest"));
        form->Load();
        ListEntry::Text().clear();
    }
    void TearDown() override
    {
        delete form;
        testsupport::UiTest::TearDown();
    }
    // Types the characters; the ones the box would still show.
    static QString type(ListEntry& e, const QString& keys)
    {
        QString shown;
        for (QChar c : keys) {
            int k = c.unicode();
            e.KeyPress(k);
            if (k != 0)
                shown += QChar(char16_t(k));
        }
        return shown;
    }
};

} // namespace

TEST_F(ListEntryTest, KeysBuildTheEntryByTheWindowsRules)
{
    struct Case {
        const char* name;
        ListEntryRules rules;
        bool takeAt;
        QString keys;
        QString entry;   // the entry afterwards
        QString shown;   // characters left for the box to show
    };
    const QString bs(QChar(8));
    const Case cases[] = {
        {"card: digits and operators", {}, false, QStringLiteral("12+3"), QStringLiteral("12+3"), QString()},
        {"card: full-width digits", {}, false, QStringLiteral("２５"), QStringLiteral("25"), QString()},
        {"card: Backspace empties", {}, false, QStringLiteral("123") + bs + QStringLiteral("4"), QStringLiteral("4"), QString()},
        {"card: a letter is left to the box", {}, false, QStringLiteral("1D"), QStringLiteral("1"), QStringLiteral("D")},
        {"column: Backspace takes one off", {false, false, false}, false, QStringLiteral("123") + bs, QStringLiteral("12"), QString()},
        {"column: a letter is dropped", {false, false, false}, false, QStringLiteral("1D"), QStringLiteral("1"), QString()},
        {"column: its own @ first", {false, false, false}, true, QStringLiteral("@150"), QStringLiteral("@150"), QString()},
    };
    for (const Case& c : cases) {
        Host h;
        h.takeAt = c.takeAt;
        ListEntry e(*form, h, c.rules);
        e.Clear();
        EXPECT_EQ(type(e, c.keys), c.shown) << c.name;
        EXPECT_EQ(ListEntry::Text(), c.entry) << c.name;
        EXPECT_TRUE(h.calls.isEmpty()) << c.name;
    }
}

TEST_F(ListEntryTest, EnterCommitsThenOpensTheNextCellAndAsksAboutADecimalPoint)
{
    const QString enter(QChar(13));
    {   // the column's Enter: no question, the cell as it stood before the commit
        Host h;
        ListEntry e(*form, h, {false, false, false});
        e.Clear();
        type(e, QStringLiteral("2.5") + enter);
        EXPECT_EQ(h.calls, (QStringList{QStringLiteral("commit:2.5"), QStringLiteral("next:主筋本数/2")}));
    }
    {   // the card's Enter on an empty entry takes the proposal in the box
        Host h;
        ListEntry e(*form, h, {});
        e.Clear();
        form->CalcDspCombo->setText(QStringLiteral("12"));
        type(e, enter);
        EXPECT_EQ(h.calls, (QStringList{QStringLiteral("commit:12"), QStringLiteral("next:主筋本数/2")}));
    }
    {   // a decimal point refused: nothing committed, entry and box emptied
        Host h;
        ListEntry e(*form, h, {});
        e.Clear();
        testsupport::dialogs().answer(vbui::vbCancel);
        type(e, QStringLiteral("1.5") + enter);
        EXPECT_TRUE(h.calls.isEmpty());
        EXPECT_EQ(ListEntry::Text(), QString());
        EXPECT_EQ(form->CalcDspCombo->Text(), QString());
        EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("数値ﾁｪｯｸ"));
    }
    {   // and accepted
        Host h;
        ListEntry e(*form, h, {});
        e.Clear();
        testsupport::dialogs().answer(vbui::vbOK);
        type(e, QStringLiteral("1.5") + enter);
        EXPECT_EQ(h.calls.value(0), QStringLiteral("commit:1.5"));
    }
    {   // the calculator's Enter key commits and opens no next cell
        Host h;
        ListEntry e(*form, h, {});
        e.Clear();
        type(e, QStringLiteral("7"));
        e.Key(16);
        EXPECT_EQ(h.calls, QStringList{QStringLiteral("commit:7")});
    }
    {   // and on an empty entry commits the proposal standing in the box, not an empty text
        Host h;
        ListEntry e(*form, h, {});
        e.Clear();
        form->CalcDspCombo->setText(QStringLiteral("150"));
        e.Key(16);
        EXPECT_EQ(h.calls, QStringList{QStringLiteral("commit:150")});
    }
}
