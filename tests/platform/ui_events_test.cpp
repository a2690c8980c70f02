// Errors that escape event handlers: shown with their number and text, the handler
// ends, the program and its controls go on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/core/cp932.h"
#include "platform/core/vb_error.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/system.h"
#include "support/test_support.h"

using namespace vbui;
using testsupport::dialogs;

namespace {

const QString kFileNotFound = QStringLiteral("実行時エラー '53':\n\nファイルが見つかりません。");

class HandlerErrorTest : public testsupport::UiTest {};

// A window whose hooks fail on request.
class FailingForm : public Form {
 public:
  FailingForm() : Form(QStringLiteral("frmErr")) {}
  bool failKeys = false, failUnload = false;
  void Form_KeyDown(int&, int) override {
    if (failKeys) throw vb::Error(53);
  }
  void Form_QueryUnload(int&, int) override {
    if (failUnload) throw vb::Error(53);
  }
};

TEST_F(HandlerErrorTest, ControlEventsShowTheErrorAndEndOnlyThatHandler) {
  FailingForm form;
  form.Show();
  CommandButton button(&form, QStringLiteral("計算"));
  Label label(&form, QStringLiteral("前"));
  TextBox text(&form);
  PictureBox pic(&form);
  FlexGrid grid(&form, 4, 4);
  button.Move(0, 0, 1200, 400);
  label.Move(0, 600, 1200, 300);
  text.Move(0, 1000, 1200, 300);
  pic.Move(0, 1400, 1200, 900);
  grid.Move(1500, 0, 3000, 2000);

  int after = 0;
  auto fail = [&] {
    label.setCaption(QStringLiteral("途中"));
    throw vb::Error(53);
    ++after;   // never reached
  };
  struct Case {
    const char* label;
    std::function<void()> arm;   // gives a handler the failure
    std::function<void()> act;   // the user's action
  } cases[] = {
      {"button click", [&] { button.onClick = fail; }, [&] { testsupport::click(&button, QPoint(5, 5)); }},
      {"label click", [&] { label.onClick = fail; }, [&] { testsupport::click(&label, QPoint(5, 5)); }},
      {"mouse down", [&] { pic.onMouseDown = [&](int, int, double, double) { fail(); }; },
       [&] { testsupport::click(&pic, QPoint(5, 5)); }},
      {"key down", [&] { text.onKeyDown = [&](int&, int) { fail(); }; }, [&] { testsupport::pressKey(&text, 65); }},
      {"key press", [&] { text.onKeyPress = [&](int&) { fail(); }; }, [&] { testsupport::pressKey(&text, 66); }},
      {"text change", [&] { text.onChange = fail; }, [&] { testsupport::typeText(&text, QStringLiteral("x")); }},
      {"grid cell", [&] { grid.onEnterCell = fail; }, [&] { testsupport::clickCell(grid, 2, 2); }},
      {"grid key", [&] { grid.onKeyDown = [&](int&, int) { fail(); }; }, [&] { testsupport::pressKey(&grid, 40); }},
      {"form key preview",
       [&] {
         form.setKeyPreview(true);
         form.failKeys = true;
         label.setCaption(QStringLiteral("途中"));
       },
       [&] { testsupport::pressKey(&text, 67); }},
  };
  auto disarm = [&] {
    button.onClick = label.onClick = text.onChange = grid.onEnterCell = nullptr;
    pic.onMouseDown = nullptr;
    text.onKeyDown = grid.onKeyDown = nullptr;
    text.onKeyPress = nullptr;
  };
  for (const Case& c : cases) {
    disarm();
    dialogs().reset();
    dialogs().answer(vbOK);
    label.setCaption(QStringLiteral("前"));
    c.arm();
    EXPECT_NO_THROW(c.act()) << c.label;
    ASSERT_EQ(dialogs().records().size(), 1u) << c.label;
    EXPECT_EQ(dialogs().last().text, kFileNotFound) << c.label;
    EXPECT_EQ(dialogs().last().style & 0x70, vbCritical) << c.label;
    EXPECT_EQ(label.Caption(), QStringLiteral("途中")) << c.label;   // what ran before the error stays
  }
  EXPECT_EQ(after, 0);

  // the button still works afterwards
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  testsupport::click(&button, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);

  // an error while the title bar closes the window keeps it open
  dialogs().reset();
  dialogs().answer(vbOK);
  form.failUnload = true;
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isLoaded());
  EXPECT_EQ(dialogs().last().text, kFileNotFound);
  form.failUnload = false;
}

TEST_F(HandlerErrorTest, TimerMenuAndFormHooksAreGuardedToo) {
  Form form(QStringLiteral("frmHooks"));
  MenuItem menu(&form, QStringLiteral("ファイル"));
  Timer timer;
  int ticks = 0;
  timer.onTimer = [&] {
    ++ticks;
    timer.setEnabled(false);
    throw vb::Error(6);
  };
  dialogs().answer(vbOK);
  timer.setInterval(1);
  for (int i = 0; i < 500 && ticks == 0; ++i) WaitSeconds(0.01);
  EXPECT_EQ(ticks, 1);
  ASSERT_EQ(dialogs().records().size(), 1u);
  EXPECT_EQ(dialogs().last().text, QStringLiteral("実行時エラー '6':\n\nオーバーフローしました。"));

  menu.onClick = [] { throw std::out_of_range("index 9"); };
  dialogs().answer(vbOK);
  menu.action()->trigger();
  ASSERT_EQ(dialogs().records().size(), 2u);
  EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("実行時エラー '51':\n\n内部エラーです。")));
  EXPECT_TRUE(dialogs().last().text.contains(QStringLiteral("index 9")));
}

// An error thrown while Qt delivers an event to an object of the program's own.
class Thrower : public QObject {
 public:
  int seen = 0;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++seen;
    throw vb::Error(9);
  }
};

TEST_F(HandlerErrorTest, TheApplicationCatchesWhatEscapesAnyOtherEvent) {
  ASSERT_NE(dynamic_cast<Application*>(QCoreApplication::instance()), nullptr);
  Thrower t;
  dialogs().answer(vbOK).answer(vbOK);
  QEvent sent(QEvent::User);
  EXPECT_FALSE(QCoreApplication::sendEvent(&t, &sent));
  QCoreApplication::postEvent(&t, new QEvent(QEvent::User));
  QCoreApplication::sendPostedEvents(&t, QEvent::User);
  EXPECT_EQ(t.seen, 2);
  ASSERT_EQ(dialogs().records().size(), 2u);
  EXPECT_EQ(dialogs().last().text, QStringLiteral("実行時エラー '9':\n\nインデックスが有効範囲にありません。"));
}

// Stands for the screen: while its first box is open, a timer's handler fails too.
class BusyScreen : public DialogService {
 public:
  int boxes = 0;
  int msgBox(const MsgBoxRequest&) override {
    if (++boxes == 1) RunGuarded([] { throw vb::Error(5); });
    return vbOK;
  }
  std::optional<QString> inputBox(const InputBoxRequest&) override { return std::nullopt; }
  QString browseFolder(const FolderRequest&) override { return QString(); }
};

TEST_F(HandlerErrorTest, AnErrorWhileAnErrorBoxIsOpenShowsNoSecondBox) {
  BusyScreen screen;
  setDialogService(&screen);
  EXPECT_FALSE(RunGuarded([] { throw vb::Error(53); }));
  setDialogService(&dialogs());
  EXPECT_EQ(screen.boxes, 1);
  // and afterwards errors are shown again
  dialogs().answer(vbOK);
  EXPECT_FALSE(RunGuarded([] { throw vb::Error(53); }));
  EXPECT_EQ(dialogs().last().text, kFileNotFound);
}

}  // namespace

// The start-up helpers only save time: where no thread can be made (here: no address space left
// for a thread's stack), the program still starts.
TEST(StartUpHelpers, DoTheirWorkInPlaceWhenNoThreadCanBeMade) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The work done once beforehand, so that done again it needs next to no memory.
    vb::cp932Prepare();
    QFontDatabase::families();
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
      std::fclose(f);
    }
    const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (4u << 20);
    const rlimit space{room, room};
    if (pages == 0 || setrlimit(RLIMIT_AS, &space) != 0) _exit(3);
    // Threads are made (and kept) until none can be, stacks kept from ended threads included.
    for (int made = 0;; ++made) {
      if (made == 1000) _exit(4);   // the limit did not stop threads: the case is not shown
      try {
        std::thread([] { pause(); }).detach();
      } catch (const std::system_error&) {
        break;
      }
    }
    {
      vbui::StartUpWarmUp warmUp;
      warmUp.finish();
      const vbui::FontDatabaseWarmUp fontDatabase;
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
