/*
 * Checks the message, input, folder and file dialogs and the menus of the UI layer, first through
 * a scripted service that answers from a queue and records each request, then through the real Qt
 * widgets. A real dialog or popped menu blocks its caller in an event loop, so a test arms a timer
 * first and the callback acts on whatever is open. The keyboard tests cut one keystroke in two:
 * the box or menu takes events until it closes, and the index where it stopped tells which events
 * go on to the window behind. That window must note nothing of the rest, yet get the next
 * keystroke whole.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <string>

#include "platform/core/vbpath.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/folder_browser.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "support/test_support.h"

using namespace vbui;
using testsupport::DialogRecord;
using testsupport::dialogs;
using testsupport::closeLeftOpenBox;
using testsupport::keystroke;
using testsupport::toOpenBox;
using testsupport::toWindow;
using testsupport::WindowKey;

namespace {

// Answers are taken in the order they were queued, so the calls below must come in the same order:
// vbYes for the first box, vbCancel for the second, then the text, then the folder.
TEST(ScriptedDialogsTest, AnswersFromTheQueueAndRecordsEachPrompt) {
  const QString folder = vb::mapPath(QStringLiteral("C:\\x"));   // a folder on a drive
  dialogs().answer(vbYes).answer(vbCancel).answerInput(QStringLiteral("150")).answerFolder(folder);
  EXPECT_EQ(MsgBox(QStringLiteral("保存しますか？"), vbYesNoCancel + vbQuestion, QStringLiteral("終了")), vbYes);
  EXPECT_EQ(MsgBox(QStringLiteral("中断します。次にこのファイルを選ぶと、ここから再開します。"), vbOKCancel,
                   QStringLiteral("中断します。")),
            vbCancel);
  EXPECT_EQ(InputBox(QStringLiteral("縮尺"), QStringLiteral("入力"), QStringLiteral("100")), QStringLiteral("150"));
  EXPECT_EQ(BrowseForFolder(QStringLiteral("フォルダ"), QStringLiteral("/home")), folder);
  const auto& r = dialogs().records();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].kind, DialogRecord::MsgBox);
  EXPECT_EQ(r[0].title, QStringLiteral("終了"));
  // The style is a sum of a button set and an icon, and the masks take it apart: vbYesNoCancel +
  // vbQuestion is 3 + 32 = 35, 35 & 7 gives 3 and 35 & 0x70 gives 32.
  EXPECT_EQ(r[0].style & 7, vbYesNoCancel);
  EXPECT_EQ(r[0].style & 0x70, vbQuestion);
  EXPECT_EQ(r[1].text, QStringLiteral("中断します。次にこのファイルを選ぶと、ここから再開します。"));
  EXPECT_EQ(r[2].kind, DialogRecord::InputBox);
  EXPECT_EQ(r[2].defaultText, QStringLiteral("100"));
  EXPECT_EQ(r[3].kind, DialogRecord::Folder);
  EXPECT_EQ(r[3].text, QStringLiteral("/home"));
  // Nothing is left over: the four prompts used up the four queued answers.
  EXPECT_EQ(dialogs().pending(), 0);
}

TEST(ScriptedDialogsTest, CancelledInputGivesEmptyText) {
  dialogs().cancelInput();
  // Qt compares a null and an empty QString as equal, so this does not tell the two apart.
  EXPECT_EQ(InputBox(QStringLiteral("?")), QString());
}

TEST(ScriptedDialogsTest, UnexpectedBoxFailsTheTest) {
  int result = 0;
  // The macro catches the failure the scripted service raises and passes only if there is exactly
  // one, non-fatal, holding the given text. The non-fatal form lets the statement assign to the
  // local result.
  EXPECT_NONFATAL_FAILURE(result = MsgBox(QStringLiteral("想定外"), vbYesNo, QStringLiteral("t")), "unexpected message box");
  // The unanswered box still returns a value, so the calling code can run on: No for a Yes/No box,
  // and OK below for a box with only that button.
  EXPECT_EQ(result, vbNo);
  EXPECT_NONFATAL_FAILURE(result = MsgBox(QStringLiteral("想定外"), vbOKOnly), "想定外");
  EXPECT_EQ(result, vbOK);
  // An answer of the wrong kind at the head of the queue is reported too and not passed off as a
  // button.
  dialogs().answerInput(QStringLiteral("x"));
  EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("違う種類")), "expected a input box");
}

}  // namespace

namespace {

TEST(TestSupportTest, FixtureFilesAreWindows31JUnderTheDriveRoot) {
  testsupport::writeCp932File(QStringLiteral("D:\\VUZodeデータ\\d8e_001_テスト\\tytle.d8e"),
                              QStringList{QStringLiteral("\"テスト\",\"2025/04/09\",3,150")});
  const QString local = testsupport::localPath(QStringLiteral("D:\\VUZodeデータ\\d8e_001_テスト\\tytle.d8e"));
  EXPECT_TRUE(local.startsWith(testsupport::driveRoot() + QStringLiteral("/D/")));
  const QByteArray bytes = testsupport::readBytes(local);
  // Raw bytes are compared here, since a writer and a reader that shared a wrong encoding would
  // still agree with each other. The quote is one byte and each of the three characters two.
  EXPECT_TRUE(bytes.startsWith(QByteArray("\"\x83\x65\x83\x58\x83\x67\"")));  // テスト in Windows-31J
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  EXPECT_EQ(testsupport::readCp932File(local), QStringLiteral("\"テスト\",\"2025/04/09\",3,150\r\n"));
  {
    // A second root takes the place of the first for this block, and the same drive path then
    // leads to a place where nothing has been written.
    testsupport::TempDriveRoot other;
    EXPECT_EQ(testsupport::driveRoot(), other.path());
    EXPECT_FALSE(QFileInfo::exists(testsupport::localPath(QStringLiteral("D:\\VUZodeデータ"))));
  }
  // The variable local was worked out under the first root, so this shows that the file outlived
  // the inner root.
  EXPECT_TRUE(QFileInfo::exists(local));
}

}  // namespace

namespace {

// Button texts of a message box, in their order on the screen.
QStringList buttonTexts(const QMessageBox& box) {
  QList<QAbstractButton*> buttons = box.buttons();
  // The x positions mean something only once the box has been laid out, so the caller has to show
  // it first.
  std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
  QStringList out;
  for (QAbstractButton* b : buttons) out << b->text();
  return out;
}

TEST(QtDialogsTest, MessageBoxesHaveJapaneseButtons) {
  // defaultText is the button Enter would press. The vbDefaultButton flags count from one in the
  // order of texts: with vbYesNo + vbDefaultButton2 the second button, いいえ, is the default, and
  // without a flag it is the first.
  struct Case {
    int style;
    QStringList texts;
    QString defaultText;
  } cases[] = {
      {vbOKOnly, {"OK"}, "OK"},
      {vbOKCancel, {"OK", "キャンセル"}, "OK"},
      {vbYesNo + vbDefaultButton2, {"はい", "いいえ"}, "いいえ"},
      {vbYesNoCancel + vbQuestion + vbDefaultButton3, {"はい", "いいえ", "キャンセル"}, "キャンセル"},
      {vbRetryCancel, {"再試行", "キャンセル"}, "再試行"},
      {vbAbortRetryIgnore, {"中止", "再試行", "無視"}, "中止"},
  };
  for (const Case& c : cases) {
    const auto box = MakeMessageBox({QStringLiteral("保存しますか？"), c.style, QString()});
    box->show();   // lays the buttons out
    QStringList texts = buttonTexts(*box);
    // Both lists are sorted, so only the set of buttons is compared. A missing, extra or
    // untranslated button still shows up as a difference.
    QStringList sorted = texts, expected = c.texts;
    sorted.sort();
    expected.sort();
    EXPECT_EQ(sorted, expected) << c.style;   // the order follows the desktop's button layout
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), c.defaultText) << c.style;
    // The request carries no title, and the box falls back on this one.
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Frameqs"));
  }
}

TEST(QtDialogsTest, AShortMessageLeavesRoomForTheWholeTitle) {
  for (const char* title : {"柱名称エラー", "データ更新履歴　削除確認！！", "zize"}) {
    const auto box = MakeMessageBox({QStringLiteral("OK?"), vbOKOnly, QString::fromUtf8(title)});
    box->show();
    EXPECT_GE(box->width(), TitleBarWidth(box->windowTitle())) << title;
    // The width asked for has to exceed the bare text, as a title bar holds more than the title.
    // Without this check a TitleBarWidth that was too small would let the line above pass.
    EXPECT_GT(TitleBarWidth(box->windowTitle()), QFontMetrics(box->font()).horizontalAdvance(box->windowTitle()));
  }
}

TEST(QtDialogsTest, TheRealBoxesAnswerWithTheButtonsClicked) {
  // msgBox and inputBox do not return until their box is closed, so each click is scheduled before
  // the call. The zero timer fires from the event loop the box runs.
  QtDialogService qt;
  // clicks "いいえ" in the box as soon as it is open
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A fatal assertion in a callback leaves only the callback, not the test.
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* b : box->buttons())
      if (b->text() == QStringLiteral("いいえ")) b->click();
  });
  EXPECT_EQ(qt.msgBox({QStringLiteral("削除しますか？"), vbYesNoCancel, QStringLiteral("削除")}), vbNo);

  QTimer::singleShot(0, [] {
    auto* dlg = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    const QList<QPushButton*> buttons = dlg->findChildren<QPushButton*>();
    QStringList texts;
    for (QPushButton* b : buttons) texts << b->text();
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"OK", "キャンセル"}));
    // Replaces the default of 100 before accepting, so the 200 that comes back must be the edited
    // text and not the default.
    dlg->setTextValue(QStringLiteral("200"));
    dlg->accept();
  });
  EXPECT_EQ(qt.inputBox({QStringLiteral("縮尺"), QString(), QStringLiteral("100")}), std::optional<QString>("200"));
}

// A window that notes the keys it is given.
class KeyNotes : public QWidget {
 public:
  std::string notes;  // "press 1000004 release 1000004 "

 protected:
  // The key is written in hex without a prefix: Qt::Key_Return, 0x01000004, becomes "press 1000004
  // ". A repeat of a held key adds another entry. The event is not passed on to QWidget.
  void keyPressEvent(QKeyEvent* e) override { notes += QStringLiteral("press %1 ").arg(e->key(), 0, 16).toStdString(); }
  void keyReleaseEvent(QKeyEvent* e) override { notes += QStringLiteral("release %1 ").arg(e->key(), 0, 16).toStdString(); }
};

// The keys of a keystroke from `from` on to the popped menu while it is open; where it stopped.
size_t toPoppedMenu(int key, const std::vector<WindowKey>& keys, size_t from = 0) {
  // The result is the index of the first event not sent. If the menu closes on keys[0], it is 1,
  // and a caller hands that to toWindow to send the rest to the window behind. It equals
  // keys.size() when the menu outlasted the keystroke.
  for (; from < keys.size(); ++from) {
    // Looked up again for each event, because a key can close the menu or open a sub-menu, which
    // is then the active popup and gets the next event.
    QWidget* menu = QApplication::activePopupWidget();
    if (!menu) break;
    testsupport::windowKey(menu->windowHandle(), key, keys[from]);
  }
  return from;
}

// A program window that notes the keys it is given, as KeyNotes does.
class NotedForm : public Form {
 public:
  using Form::Form;
  std::string notes;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    notes += QStringLiteral("press %1 ").arg(e->key(), 0, 16).toStdString();
    // Unlike KeyNotes, the form goes on to handle the key itself after noting it.
    Form::keyPressEvent(e);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    notes += QStringLiteral("release %1 ").arg(e->key(), 0, 16).toStdString();
    Form::keyReleaseEvent(e);
  }
};

// A window's menu with an item and a sub-menu of one item, popped as the window pops it (at the
// pointer) or dropped down from its menu bar.
struct PoppedMenu {
  // The order of these members matters: each is built with a pointer to one above it, and
  // destruction runs the other way, so a parent outlives its children.
  NotedForm form{QStringLiteral("frmPop")};
  MenuItem title{&form, QStringLiteral("編集")};
  MenuItem item{&title, QStringLiteral("削除")};
  MenuItem more{&title, QStringLiteral("その他")};
  MenuItem moreItem{&more, QStringLiteral("全削除")};
  int chosen = 0;  // either item
  int opened = 0;  // the title's Click
  PoppedMenu() {
    // The handlers hold this, so a PoppedMenu must stay where it was built and not be copied or
    // moved.
    item.onClick = [this] { ++chosen; };
    moreItem.onClick = [this] { ++chosen; };
    title.onClick = [this] { ++opened; };
    // With no handler set, PopupMenu opens a real QMenu, which inMenu depends on.
    Form::setPopupHandler(nullptr);
  }
  // Pops the menu; `whileOpen` runs in it with its item active.
  void pop(const std::function<void()>& whileOpen) {
    // Scheduled first because PopupMenu returns only when the menu has closed. whileOpen is
    // captured by value, so the timer holds its own copy.
    QTimer::singleShot(0, [this, whileOpen] { inMenu(whileOpen); });
    form.PopupMenu(&title);
  }
  // Drops the menu down from the menu bar, as a click on its title does.
  void dropDown(const std::function<void()>& whileOpen) {
    form.show();
    // Activating the title opens the drop-down without waiting for it to close, so inMenu can be
    // called directly, with no timer as in pop.
    form.menuBar()->setActiveAction(title.action());
    inMenu(whileOpen);
  }

 private:
  void inMenu(const std::function<void()>& whileOpen) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, title.submenu());
    // Enter chooses the active item, so one is made active first. In the tests where nothing may
    // be chosen, this is what makes a count of 0 mean something.
    menu->setActiveAction(item.action());
    whileOpen();
    // A menu left open would keep pop from returning and would take the keys meant for the next
    // case. It is reported and then closed.
    if (QWidget* open = QApplication::activePopupWidget()) {
      ADD_FAILURE() << "the menu is still open";
      open->close();
    }
  }
};

// Each case closes a box or menu with one keystroke, sends what is left of it to the window
// behind, and expects silence there. A second, complete keystroke of the same key must then
// arrive, so the swallowing has to end with the first one.
TEST(QtDialogsTest, TheKeyThatClosesABoxOrMenuReachesNoWindowAfterIt) {
  KeyNotes behind;
  behind.resize(200, 100);
  behind.show();
  QtDialogService qt;
  PoppedMenu menu;
  enum class Opens { MessageBox, InputBox, Menu, MenuBar };
  const struct Case {
    const char* name;
    int key;
    bool held;
    Opens opens;
    int result;  // of a message box; the times the menu's item was chosen; an input box is taken or not
    bool inSubMenu = false;  // the key in the menu's sub-menu, opened with Right
  } cases[] = {
      {"Enter let go at once", Qt::Key_Return, false, Opens::MessageBox, vbOK},
      {"Enter held", Qt::Key_Return, true, Opens::MessageBox, vbOK},
      {"Esc held", Qt::Key_Escape, true, Opens::MessageBox, vbCancel},
      {"Space let go at once", Qt::Key_Space, false, Opens::MessageBox, vbOK},  // the button clicks on the release
      {"Space held", Qt::Key_Space, true, Opens::MessageBox, vbOK},             // ... on the first repeat's
      {"Enter held on an input box", Qt::Key_Return, true, Opens::InputBox, 0},
      {"Esc held on an input box", Qt::Key_Escape, true, Opens::InputBox, 0},
      {"Enter let go at once on a popped menu", Qt::Key_Return, false, Opens::Menu, 1},
      {"Enter held on a popped menu", Qt::Key_Return, true, Opens::Menu, 1},
      {"Esc held on a popped menu", Qt::Key_Escape, true, Opens::Menu, 0},
      {"Enter held on a menu of the menu bar", Qt::Key_Return, true, Opens::MenuBar, 1},
      {"Esc held on a menu of the menu bar", Qt::Key_Escape, true, Opens::MenuBar, 0},
      {"Enter held on a sub-menu of a popped menu", Qt::Key_Return, true, Opens::Menu, 1, true},
      {"Enter held on a sub-menu of the menu bar", Qt::Key_Return, true, Opens::MenuBar, 1, true},
      {"Esc held on a sub-menu of the menu bar", Qt::Key_Escape, true, Opens::MenuBar, 0, true},
  };
  // Cases start 10000 apart so that their keystrokes stay in order. The first has time 11000: a
  // sub-menu is opened at 9000, the key under test comes at 11000, a second Esc at 12000 and the
  // window's own keystroke at 14000, still well before the next case at 21000.
  quint64 time = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    time += 10000;
    const std::vector<WindowKey> keys = keystroke(time, c.held);
    // How many events the box or menu took, and so the index of the first one left for the window
    // behind.
    size_t sent = 0;
    if (c.opens == Opens::Menu || c.opens == Opens::MenuBar) {
      menu.chosen = 0;
      menu.opened = 0;
      const auto keysIn = [&] {
        if (c.inSubMenu) {
          // Right opens a sub-menu only from the item that owns it, so that item is made active
          // first. This is a complete keystroke of its own, over before the key under test begins.
          qobject_cast<QMenu*>(QApplication::activePopupWidget())->setActiveAction(menu.more.action());
          toPoppedMenu(Qt::Key_Right, keystroke(time - 2000, false));
          ASSERT_EQ(QApplication::activePopupWidget(), menu.more.submenu());
          // The sub-menu's item also adds to chosen, so the expected counts mean the same as for
          // the top menu.
          menu.more.submenu()->setActiveAction(menu.moreItem.action());
        }
        sent = toPoppedMenu(c.key, keys);
        // Esc closes the sub-menu only; its top menu is closed as the user would
        if (c.inSubMenu && c.key == Qt::Key_Escape) toPoppedMenu(Qt::Key_Escape, keystroke(time + 1000, false));
      };
      if (c.opens == Opens::Menu)
        menu.pop(keysIn);
      else
        menu.dropDown(keysIn);
      // One choice at most: the repeats of a held Enter must not choose again.
      EXPECT_EQ(menu.chosen, c.result);
      EXPECT_EQ(menu.opened, 1) << "the title's Click, once as the menu opens";
    } else {
      // Only armed here; it fires inside inputBox or msgBox below. The captured locals are still
      // alive then, since those calls do not return before their box is closed.
      QTimer::singleShot(0, [&] {
        sent = toOpenBox(c.key, keys);
        // If the keys failed to close the box, this does, so the call below returns and the test
        // can go on.
        closeLeftOpenBox();
      });
    }
    if (c.opens == Opens::InputBox) {
      const std::optional<QString> typed = qt.inputBox({QStringLiteral("縮尺"), QString(), QStringLiteral("100")});
      // Enter yields the text and Esc no value at all. For an input box the key decides what is
      // expected, and c.result is not read.
      EXPECT_EQ(typed.has_value(), c.key == Qt::Key_Return);
    } else if (c.opens == Opens::MessageBox) {
      EXPECT_EQ(qt.msgBox({QStringLiteral("削除しますか？"), vbOKCancel, QStringLiteral("削除")}), c.result);
    }
    // what the box left of the keystroke comes after it to the window behind
    behind.notes.clear();
    // Starts at index sent. When a held Enter closes the box on its press, sent is 1, and the
    // repeats and the release are what must not be noted.
    toWindow(behind.windowHandle(), c.key, keys, sent);
    EXPECT_EQ(behind.notes, "");
    // the next keystroke of that key is the window's again
    toWindow(behind.windowHandle(), c.key, keystroke(time + 3000, false));
    // arg fills both %1 places with the same number, so Enter reads "press 1000004 release 1000004
    // " and Space "press 20 release 20 ".
    EXPECT_EQ(behind.notes, QStringLiteral("press %1 release %1 ").arg(c.key, 0, 16).toStdString());
  }
}

TEST(QtDialogsTest, AKeyHeldWhenABoxOpensDoesNotAnswerIt) {
  KeyNotes behind;
  behind.resize(200, 100);
  behind.show();
  QtDialogService qt;
  // Enter pressed on the window opens the box; held on, its repeats and its release come to the box
  const std::vector<WindowKey> enter = keystroke(1000, true);
  // Only the first press goes to the window; the box gets the same keystroke from index 1 on.
  toWindow(behind.windowHandle(), Qt::Key_Return, {enter.front()});
  size_t sent = 0;
  QTimer::singleShot(0, [&] {
    sent = toOpenBox(Qt::Key_Return, enter, 1);
    // A fresh Esc ends the box. The result vbCancel therefore also shows that the repeats of Enter
    // did not press OK.
    toOpenBox(Qt::Key_Escape, keystroke(3000, false));
    closeLeftOpenBox();
  });
  EXPECT_EQ(qt.msgBox({QStringLiteral("削除しますか？"), vbOKCancel, QStringLiteral("削除")}), vbCancel);
  EXPECT_EQ(sent, enter.size());  // the box stayed open for all of it
  // a new Enter answers a box; its release after the box is gone reaches no window
  const std::vector<WindowKey> again = keystroke(5000, false);
  QTimer::singleShot(0, [&] {
    sent = toOpenBox(Qt::Key_Return, again);
    closeLeftOpenBox();
  });
  EXPECT_EQ(qt.msgBox({QStringLiteral("削除しますか？"), vbOKCancel, QStringLiteral("削除")}), vbOK);
  toWindow(behind.windowHandle(), Qt::Key_Return, again, sent);
  // The one entry is the press sent before the first box opened. Neither the release of that
  // keystroke, which the box took, nor the release of the second one is noted.
  EXPECT_EQ(behind.notes, "press 1000004 ");
}

TEST(QtDialogsTest, AKeyHeldWhenAMenuPopsDoesNotChooseInIt) {
  KeyNotes behind;
  behind.resize(200, 100);
  behind.show();
  PoppedMenu m;
  // Enter pressed on the window pops the menu; held on, its repeats and its release come to it
  const std::vector<WindowKey> enter = keystroke(1000, true);
  toWindow(behind.windowHandle(), Qt::Key_Return, {enter.front()});
  size_t sent = 0;
  // pop makes an item active before this runs, so a repeat of Enter that got through would raise
  // chosen. The separate Esc closes the menu after the whole keystroke has been taken.
  m.pop([&] {
    sent = toPoppedMenu(Qt::Key_Return, enter, 1);
    toPoppedMenu(Qt::Key_Escape, keystroke(3000, false));
  });
  EXPECT_EQ(sent, enter.size());  // the menu stayed open for all of it
  EXPECT_EQ(m.chosen, 0);
}

// Qt's own pop-up menus are boxes to the watch as the program's are: a text box's menu.
TEST(QtDialogsTest, TheKeyThatClosesATextBoxsMenuReachesNoWindowAfterIt) {
  QWidget window;
  window.resize(200, 100);
  TextBox box(&window);
  box.setText(QStringLiteral("150"));
  std::string notes;
  // The handlers get Windows-style key codes and not Qt's: Qt::Key_Return arrives as 13 and
  // Qt::Key_Escape as 27, hence the two columns in the cases.
  box.onKeyDown = [&](int& code, int) { notes += "down " + std::to_string(code) + " "; };
  box.onKeyUp = [&](int& code, int) { notes += "up " + std::to_string(code) + " "; };
  window.show();
  box.setFocus();
  const struct Case {
    const char* name;
    int key, code;
    bool all;  // the text selected by the menu's select-all
  } cases[] = {{"Enter held", Qt::Key_Return, 13, true}, {"Esc held", Qt::Key_Escape, 27, false}};
  quint64 time = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    time += 10000;
    // Drops the selection the Enter case made, or the Esc case would find the text still selected.
    box.deselect();
    QContextMenuEvent click(QContextMenuEvent::Keyboard, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
    // The menu is open when sendEvent returns, so the keys can follow without a timer.
    QCoreApplication::sendEvent(&box, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->setActiveAction(menu->findChild<QAction*>(QStringLiteral("select-all")));
    const std::vector<WindowKey> keys = keystroke(time, true);
    const size_t sent = toPoppedMenu(c.key, keys);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    // Enter on select-all selects the whole "150"; Esc leaves nothing selected, so the comparison
    // is false, as c.all is.
    EXPECT_EQ(box.selectedText() == QStringLiteral("150"), c.all);
    notes.clear();
    // The events go to the window's handle, but the text box has the focus, so its handlers would
    // note any that got through.
    toWindow(window.windowHandle(), c.key, keys, sent);
    EXPECT_EQ(notes, "");
    toWindow(window.windowHandle(), c.key, keystroke(time + 3000, false));
    EXPECT_EQ(notes, "down " + std::to_string(c.code) + " up " + std::to_string(c.code) + " ");
  }
}

// On an X screen under its window manager (FRAMEQS_SHOTS names the pictures' folder): from
// xdotool, Down and Enter held in a popped menu, then in the menu the menu bar drops down under
// a click, choose the item once, and the rest of the keystroke reaches no window after it.
TEST(QtDialogsTest, AKeyHeldThroughAPoppedMenusCloseOnTheXScreen) {
  const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
  if (out.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb") ||
      QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    GTEST_SKIP() << "needs FRAMEQS_SHOTS, an X screen and xdotool";
  // Real key events come from another process, so the test must keep handling events while it
  // waits. Time goes in steps of 25 ms: settle(300) makes 12 rounds, and a value below 25 makes
  // none.
  const auto settle = [](int ms) {
    for (int i = 0; i < ms / 25; ++i) {
      QCoreApplication::processEvents();
      QThread::msleep(25);
    }
  };
  KeyNotes behind;
  behind.setWindowTitle(QStringLiteral("後ろの窓"));
  behind.setGeometry(200, 200, 400, 300);
  behind.show();
  behind.activateWindow();
  settle(500);
  // the screen repeats a held key
  QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("Return"),
                                                QStringLiteral("sleep"), QStringLiteral("0.9"),
                                                QStringLiteral("keyup"), QStringLiteral("Return")});
  // execute blocks until xdotool is done, so the whole keystroke is waiting by now and is
  // delivered here.
  settle(300);
  // A single press means no repeats, and then a held key could not be tested at all, so the test
  // is skipped and not failed.
  if (QString::fromStdString(behind.notes).count(QStringLiteral("press 1000004")) < 2)
    GTEST_SKIP() << "the X screen gives no repeats of a held key: " << behind.notes;
  behind.notes.clear();
  PoppedMenu menu;
  QProcess keys;
  // Started without waiting, since PopupMenu below blocks. Counted from here, Down comes at about
  // 0.6 s, Enter goes down at 0.9 s and up at 1.8 s; the picture at 0.4 s shows the menu before
  // any key.
  keys.start(QStringLiteral("xdotool"),
             {QStringLiteral("sleep"), QStringLiteral("0.6"), QStringLiteral("key"), QStringLiteral("Down"),
              QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("keydown"), QStringLiteral("Return"),
              QStringLiteral("sleep"), QStringLiteral("0.9"), QStringLiteral("keyup"), QStringLiteral("Return")});
  QTimer::singleShot(400, [&] {
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                 out + QStringLiteral("/popped-menu-screen.png")});
  });
  const QPoint at = behind.mapToGlobal(QPoint(100, 80));
  // The menu pops at the pointer, which is placed over the window behind.
  QCursor::setPos(at);
  settle(100);
  menu.form.PopupMenu(&menu.title);
  // Enter closes the menu at about 0.9 s but stays down until 1.8 s. Waiting another 1.5 s lets
  // the late repeats and the release arrive before the notes are checked.
  settle(1500);
  keys.waitForFinished();
  EXPECT_EQ(menu.chosen, 1);
  EXPECT_EQ(behind.notes, "");
  // the next Enter is the window's again
  QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
  settle(300);
  EXPECT_EQ(behind.notes, "press 1000004 release 1000004 ");

  // The same in the menu the window's menu bar drops down under a click on its title.
  menu.chosen = 0;
  // Placed to the right of the first window, so the click on the title is not covered by it.
  menu.form.setGeometry(700, 200, 400, 300);
  menu.form.show();
  menu.form.activateWindow();
  settle(500);
  QMenuBar* bar = menu.form.menuBar();
  const QPoint title = bar->mapToGlobal(bar->actionGeometry(menu.title.action()).center());
  // The click drops the menu down and Down moves to its first item, the one Enter is to choose.
  QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(title.x()),
                                                QString::number(title.y()), QStringLiteral("click"),
                                                QStringLiteral("1"), QStringLiteral("key"), QStringLiteral("Down")});
  settle(400);
  QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                               out + QStringLiteral("/menu-bar-menu-screen.png")});
  // Fatal, because without the open menu the Enter below would go straight to the form.
  ASSERT_EQ(QApplication::activePopupWidget(), menu.title.submenu());
  // From here the form is itself the window behind the menu, so it must start with empty notes.
  menu.form.notes.clear();
  QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("Return"),
                                                QStringLiteral("sleep"), QStringLiteral("0.9"),
                                                QStringLiteral("keyup"), QStringLiteral("Return")});
  settle(500);
  EXPECT_EQ(menu.chosen, 1);
  EXPECT_EQ(menu.form.notes, "");
  QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
  settle(300);
  EXPECT_EQ(menu.form.notes, "press 1000004 release 1000004 ");
}

TEST(QtDialogsTest, QtsOwnTextsAreJapanese) {
  // the translations installed by the start-up (the system package of Qt's translations)
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
}

class FolderBrowserTest : public testsupport::UiTest {
 protected:
  void SetUp() override {
    // Drives come before their folders and a folder before the one inside it.
    vb::CreateDrive(QLatin1Char('C'));
    vb::CreateDrive(QLatin1Char('D'));
    vb::MkDir(QStringLiteral("D:\\データ"));
    vb::MkDir(QStringLiteral("D:\\データ\\工事"));
    vb::MkDir(QStringLiteral("C:\\temp"));
  }
};

TEST_F(FolderBrowserTest, ShowsAndReturnsTheProgramsDrivePaths) {
  // The path is given with a small drive letter, while the checks below expect it back as D:.
  FolderBrowser b(QStringLiteral("データフォルダを選んで下さい"), QStringLiteral("d:\\データ\\工事"));
  ASSERT_EQ(b.tree()->topLevelItemCount(), 2);
  EXPECT_EQ(b.tree()->topLevelItem(0)->text(0), QStringLiteral("C:"));
  EXPECT_EQ(b.tree()->topLevelItem(1)->text(0), QStringLiteral("D:"));
  // opened at the initial folder, shown as the program names it
  EXPECT_EQ(b.tree()->currentItem()->text(0), QStringLiteral("工事"));
  EXPECT_EQ(b.pathEdit()->text(), QStringLiteral("D:\\データ\\工事"));
  // Choosing an item rewrites the path line. A drive reads "C:" in the tree but "C:\" as a path,
  // with the root's backslash.
  b.tree()->setCurrentItem(b.tree()->topLevelItem(0));
  EXPECT_EQ(b.pathEdit()->text(), QStringLiteral("C:\\"));
  b.tree()->topLevelItem(0)->setExpanded(true);
  ASSERT_EQ(b.tree()->topLevelItem(0)->childCount(), 1);
  // temp is the only folder SetUp made on C:, so child 0 must be it.
  b.tree()->setCurrentItem(b.tree()->topLevelItem(0)->child(0));
  b.accept();
  EXPECT_EQ(b.result(), QDialog::Accepted);
  EXPECT_EQ(b.selectedFolder(), QStringLiteral("C:\\temp"));
}

TEST_F(FolderBrowserTest, ATypedFolderMustLieOnADrive) {
  // A typed path is tidied when taken: "d:\データ\" loses its last backslash and gets a capital drive
  // letter, while the bare "D:" gains the root's backslash. A refused one gives a message and no
  // folder.
  struct Case {
    QString typed;
    QString message;    // "" when taken
    QString selected;
  } cases[] = {
      {"d:\\データ\\", "", "D:\\データ"},
      {"D:", "", "D:\\"},
      {QDir::tempPath(), vbui::OutsideDrivesMessage(QDir::tempPath()), ""},
      {"Q:\\x", vbui::OutsideDrivesMessage("Q:\\x"), ""},
      {"C:\\ない", "フォルダ「C:\\ない」が見つかりません。", ""},
      {"", "フォルダを選んで下さい。", ""},
  };
  for (const Case& c : cases) {
    dialogs().reset();
    // A box is answered only where a message is expected, so a message in one of the accepted
    // cases would fail as an unexpected box.
    if (!c.message.isEmpty()) dialogs().answer(vbOK);
    FolderBrowser b(QStringLiteral("t"), QString());
    b.pathEdit()->setText(c.typed);
    b.accept();
    EXPECT_EQ(b.selectedFolder(), c.selected) << c.typed.toStdString();
    // A refused path leaves the browser unaccepted even though accept() was called; Rejected is
    // also the result a QDialog starts with.
    EXPECT_EQ(b.result(), c.message.isEmpty() ? QDialog::Accepted : QDialog::Rejected) << c.typed.toStdString();
    if (!c.message.isEmpty()) {
      EXPECT_EQ(dialogs().last().text, c.message);
    }
  }
}

TEST_F(FolderBrowserTest, AFolderOutsideTheDrivesIsNotSilentlyIgnored) {
  // whatever browser the service shows: a folder of this machine outside the drives
  dialogs().answerFolder(QDir::tempPath()).answer(vbOK);
  // The folder from the service is checked afterwards by BrowseForFolder itself. The second queued
  // answer, vbOK, is for the message it then shows, and the caller gets an empty path.
  EXPECT_EQ(BrowseForFolder(QStringLiteral("t")), QString());
  EXPECT_EQ(dialogs().last().kind, DialogRecord::MsgBox);
  EXPECT_EQ(dialogs().last().text, OutsideDrivesMessage(QDir::tempPath()));
  dialogs().answerFolder(vb::mapPath(QStringLiteral("D:\\データ")));
  EXPECT_EQ(BrowseForFolder(QStringLiteral("t")), vb::mapPath(QStringLiteral("D:\\データ")));

  // the real service returns the chosen drive folder as a folder of this machine
  QtDialogService qt;
  QTimer::singleShot(0, [] {
    auto* b = dynamic_cast<FolderBrowser*>(QApplication::activeModalWidget());
    ASSERT_NE(b, nullptr);
    // The service is given a folder of this machine and shows it as a drive path. On the way out
    // the chosen drive path is mapped back, as the check below expects.
    EXPECT_EQ(b->pathEdit()->text(), QStringLiteral("C:\\temp"));
    b->selectFolder(QStringLiteral("D:\\データ\\工事"));
    b->accept();
  });
  EXPECT_EQ(qt.browseFolder({QStringLiteral("t"), vb::mapPath(QStringLiteral("C:\\temp"))}),
            vb::mapPath(QStringLiteral("D:\\データ\\工事")));
}

TEST(FileDialogTest, TheRealDialogIsJapaneseTakesTheFilterAndGivesThePath) {
  // The input alternates descriptions and patterns between bars. A description that already shows
  // its pattern is kept, one without gets it added with spaces for semicolons, so 文書 with
  // *.txt;*.doc becomes "文書 (*.txt *.doc)", and the entries are joined with ";;".
  EXPECT_EQ(QtFileFilter(QStringLiteral("図面(*.jww)|*.jww|文書|*.txt;*.doc|すべて (*.*)|*.*")),
            QStringLiteral("図面(*.jww);;文書 (*.txt *.doc);;すべて (*.*)"));
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("a.jww"));
  QtDialogService qt;
  // Filled in while the dialog is open and checked after chooseFile returns, when the dialog can
  // no longer be asked.
  struct Seen { QString title, accept, reject, filter; bool open = false; } seen;
  // Opening comes first and creates the file, so in the second pass the path to save to already
  // exists.
  for (const bool open : {true, false}) {
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      seen = {d->windowTitle(), d->labelText(QFileDialog::Accept), d->labelText(QFileDialog::Reject),
              d->selectedNameFilter(), d->acceptMode() == QFileDialog::AcceptOpen};
      d->setDirectory(dir.path());
      d->selectFile(QStringLiteral("a.jww"));
      // accept() is protected in QFileDialog, so it is called by name through the meta-object.
      QMetaObject::invokeMethod(d, "accept");
    });
    if (open) {
      // An open dialog needs an existing file, and this runs before the armed timer can fire,
      // since no event loop runs until chooseFile.
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(qt.chooseFile({open, QStringLiteral("図面を開く"), QStringLiteral("図面(*.jww)|*.jww|すべて (*.*)|*.*")}),
              path);
    EXPECT_EQ(seen.title, QStringLiteral("図面を開く"));
    EXPECT_EQ(seen.accept, open ? QStringLiteral("開く") : QStringLiteral("保存"));
    EXPECT_EQ(seen.reject, QStringLiteral("キャンセル"));
    EXPECT_EQ(seen.filter, QStringLiteral("図面(*.jww)"));
    EXPECT_EQ(seen.open, open);
  }
  // Closing the dialog without a choice counts as cancelling and gives an empty path.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(qt.chooseFile({true, QStringLiteral("t"), QStringLiteral("すべて|*.*")}), QString());
  // the scripted service records the request and answers from its queue
  dialogs().answerFile(path);
  EXPECT_EQ(ChooseFile(false, QStringLiteral("保存"), QStringLiteral("x|*.x")), path);
  EXPECT_EQ(dialogs().last().kind, DialogRecord::File);
  EXPECT_EQ(dialogs().last().text, QStringLiteral("x|*.x"));
  // The record of a request to save, with false as the first argument, has style 0.
  EXPECT_EQ(dialogs().last().style, 0);
}

}  // namespace
