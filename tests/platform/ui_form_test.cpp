/*
 * Exercises the form registry and the Form window: loading, activation, unloading, sizes in twips,
 * border styles, menus, control lookup, key preview and text measures. In the lifecycle tests,
 * factories registered by name build StepForm objects whose handlers append "name:Event" strings
 * to the global g_log, and comparing the whole list checks the order of events as well as their
 * presence. The same global carries an unload mode the other way, from the test into
 * Form_QueryUnload. Tests about geometry, menus and controls build a Form on the stack instead and
 * need no factory.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <cmath>

#include "platform/core/vb_error.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "support/test_support.h"

using namespace vbui;

namespace {

struct Log {
  QStringList events;
  int refuseMode = -1;  // QueryUnload cancels for this unload mode
};
Log g_log;

class StepForm : public Form {
 public:
  explicit StepForm(const QString& name) : Form(name) {}
  void Form_Load() override { g_log.events << Name() + QStringLiteral(":Load"); }
  void Form_Activate() override { g_log.events << Name() + QStringLiteral(":Activate"); }
  void Form_QueryUnload(int& cancel, int mode) override {
    // Logged before the refusal is decided, so a refused attempt leaves an entry too.
    g_log.events << Name() + QStringLiteral(":QueryUnload%1").arg(mode);
    // The default of -1 equals neither mode the tests meet (0 for the title bar, 1 for the
    // program's own unload), so cancel then stays untouched and the form unloads.
    if (mode == g_log.refuseMode) cancel = 1;
  }
  void Form_Unload(int&) override { g_log.events << Name() + QStringLiteral(":Unload"); }
};

class FormTest : public testsupport::UiTest {
 protected:
  void SetUp() override {
    // The log is global: without this reset, events and a refusal mode set by one test would carry
    // over into the next.
    g_log = Log{};
    for (const char* n : {"frmA", "frmB", "frmC"}) {
      const QString name = QString::fromLatin1(n);
      // The name is captured by value because the factory runs after SetUp has returned, when a
      // reference to the loop's local would dangle.
      Forms::registerFactory(name, [name] { return new StepForm(name); });
    }
  }
};

TEST_F(FormTest, GetLoadsOnceAndShowActivates) {
  // Registering a factory does not load a form: find reports loaded forms, while get creates the
  // form on first use.
  EXPECT_EQ(Forms::find(QStringLiteral("frmA")), nullptr);
  Form* a = Forms::get(QStringLiteral("frmA"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Forms::get(QStringLiteral("frmA")), a);
  EXPECT_EQ(Forms::find(QStringLiteral("frmA")), a);
  a->Show();
  a->Show();  // already active: no second Activate
  Forms::show(QStringLiteral("frmB"));
  EXPECT_EQ(Forms::activeForm(), Forms::find(QStringLiteral("frmB")));
  EXPECT_EQ(g_log.events, (QStringList{"frmA:Load", "frmA:Activate", "frmB:Load", "frmB:Activate"}));
  EXPECT_EQ(Forms::get(QStringLiteral("frmUnknown")), nullptr);
}

TEST_F(FormTest, ShowingItselfDuringLoadActivatesAfterTheLoad) {
  struct SelfShowing : Form {
    SelfShowing() : Form(QStringLiteral("frmSelf")) {}
    void Form_Load() override {
      // Showing from inside the load must not run Form_Activate at once. It waits until Form_Load
      // has returned, so "load end" comes before "activate".
      setVisible(true);
      g_log.events << QStringLiteral("load end");
    }
    void Form_Activate() override { g_log.events << QStringLiteral("activate"); }
  };
  Forms::registerForm<SelfShowing>(QStringLiteral("frmSelf"));
  Form* f = Forms::get(QStringLiteral("frmSelf"));
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(g_log.events, (QStringList{"load end", "activate"}));
}

TEST_F(FormTest, UnloadRemovesTheFormAndAFreshOneLoadsNextTime) {
  // A QPointer turns null when its object is destroyed, which lets the test tell a form that is
  // merely unloaded from one that is deleted.
  QPointer<Form> a = Forms::get(QStringLiteral("frmA"));
  EXPECT_TRUE(a->Unload());
  EXPECT_EQ(Forms::find(QStringLiteral("frmA")), nullptr);
  DoEvents();
  EXPECT_FALSE(a.isNull());  // DoEvents leaves the deletion to the outer event loop
  // Delivers the pending deletion by hand, as a turn of the outer event loop would.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(a.isNull());
  Form* again = Forms::get(QStringLiteral("frmA"));
  ASSERT_NE(again, nullptr);
  // The second Load comes from a new object. The 1 after QueryUnload is the mode of an unload made
  // by the program.
  EXPECT_EQ(g_log.events, (QStringList{"frmA:Load", "frmA:QueryUnload1", "frmA:Unload", "frmA:Load"}));
  // Unloading a form that is not loaded has no effect.
  EXPECT_TRUE(Forms::unload(QStringLiteral("frmC")));
  EXPECT_EQ(Forms::find(QStringLiteral("frmC")), nullptr);
}

TEST_F(FormTest, TitleBarCloseCanBeRefused) {
  // Refuses mode 0 alone, so close() fails but the later Unload(), which asks with mode 1, goes
  // through.
  g_log.refuseMode = vbFormControlMenu;
  Form* a = Forms::get(QStringLiteral("frmA"));
  a->Show();
  EXPECT_FALSE(a->close());
  EXPECT_EQ(Forms::find(QStringLiteral("frmA")), a);
  EXPECT_TRUE(a->isVisible());
  // The program's own unload still works.
  EXPECT_TRUE(a->Unload());
  EXPECT_EQ(Forms::find(QStringLiteral("frmA")), nullptr);
  EXPECT_TRUE(g_log.events.contains(QStringLiteral("frmA:QueryUnload0")));
}

TEST_F(FormTest, AFormTheCallerOwnsIsHiddenNotDeletedByUnload) {
  // This object lives on the stack, so Unload must not queue a deletion for it. Sending the
  // deferred deletions below would bring such a mistake out here.
  StepForm own(QStringLiteral("frmOwn"));
  own.Show();
  EXPECT_EQ(Forms::find(QStringLiteral("frmOwn")), &own);
  EXPECT_TRUE(own.Unload());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(own.isVisible());
  EXPECT_EQ(Forms::find(QStringLiteral("frmOwn")), nullptr);
  own.Show();  // loads again
  EXPECT_EQ(g_log.events.count(QStringLiteral("frmOwn:Load")), 2);
}

TEST_F(FormTest, TitleBarCloseUnloadsWhenAllowed) {
  Form* a = Forms::get(QStringLiteral("frmA"));
  a->Show();
  EXPECT_TRUE(a->close());
  EXPECT_EQ(Forms::find(QStringLiteral("frmA")), nullptr);
}

TEST_F(FormTest, UnloadAllExceptKeepsTheNamedForms) {
  Forms::get(QStringLiteral("frmA"));
  Forms::get(QStringLiteral("frmB"));
  Forms::get(QStringLiteral("frmC"));
  g_log.refuseMode = vbFormCode;  // a refusing form stays loaded
  // frmB stays because it is named, frmA and frmC because they refuse; once the refusal is lifted,
  // the second call removes those two.
  Forms::unloadAllExcept({QStringLiteral("frmB")});
  EXPECT_EQ(Forms::loadedNames(), (QStringList{"frmA", "frmB", "frmC"}));
  g_log.refuseMode = -1;
  Forms::unloadAllExcept({QStringLiteral("frmB")});
  EXPECT_EQ(Forms::loadedNames(), QStringList{"frmB"});
}

TEST_F(FormTest, SizesAreInTwipsAndReadBackInWholePixels) {
  Form f(QStringLiteral("frmSize"));
  const double tpp = f.TwipsPerPixelX();
  EXPECT_DOUBLE_EQ(tpp, Screen::TwipsPerPixelX());
  f.setWidth(20088.4);
  // A size is rounded to whole pixels and read back from them. At 15 twips a pixel, 20088.4 gives
  // 1339.2, so 1339 pixels, and reads back as 20085.
  EXPECT_DOUBLE_EQ(f.Width(), std::round(20088.4 / tpp) * tpp);
  f.setHeight(15390);
  EXPECT_DOUBLE_EQ(f.Height(), std::round(15390 / f.TwipsPerPixelY()) * f.TwipsPerPixelY());
  f.setLeft(300);
  EXPECT_DOUBLE_EQ(f.Left(), std::round(300 / tpp) * tpp);
  Screen::setPixelSizeOverride(QSize(1920, 1080));
  EXPECT_DOUBLE_EQ(Screen::Height(), 1080 * Screen::TwipsPerPixelY());
}

TEST_F(FormTest, FixedSingleBorderOffersNoMaximiseButton) {
  // Run hidden and shown, because Qt hides a visible widget when its window flags change; the
  // style setter has to show it again.
  for (const bool shown : {false, true}) {
    Form f(QStringLiteral("frmFixed"));
    f.setWidth(6000);
    f.setHeight(4000);
    if (shown) f.QWidget::setVisible(true);
    f.setBorderStyle(1);
    // Explicit hints: without CustomizeWindowHint the system adds its own maximise button.
    const Qt::WindowFlags fixed = f.windowFlags();
    EXPECT_TRUE(fixed.testFlag(Qt::CustomizeWindowHint)) << shown;
    EXPECT_FALSE(fixed.testFlag(Qt::WindowMaximizeButtonHint)) << shown;
    EXPECT_TRUE(fixed.testFlag(Qt::WindowTitleHint)) << shown;
    EXPECT_TRUE(fixed.testFlag(Qt::WindowMinimizeButtonHint)) << shown;
    EXPECT_TRUE(fixed.testFlag(Qt::WindowCloseButtonHint)) << shown;
    EXPECT_EQ(f.isVisible(), shown);
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    f.setBorderStyle(2);
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::CustomizeWindowHint)) << shown;
    EXPECT_EQ(f.isVisible(), shown);
    EXPECT_NE(f.minimumSize(), f.maximumSize());
  }
}

TEST_F(FormTest, AWindowIsFixedUnlessMadeSizable) {
  Form f(QStringLiteral("frmPlain"));   // no border style set, as most windows
  EXPECT_EQ(f.BorderStyle(), 1);
  f.setWidth(9000);
  f.setHeight(6000);
  f.QWidget::setVisible(true);
  const QSize laidOut = f.size();
  EXPECT_EQ(f.minimumSize(), laidOut);
  EXPECT_EQ(f.maximumSize(), laidOut);
  EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // the window manager's maximise and a drag of the border leave it as laid out
  f.QWidget::setWindowState(Qt::WindowMaximized);
  QCoreApplication::processEvents();
  // QWidget bounds a resize by the minimum size, so asking for half the size changes nothing.
  f.resize(laidOut / 2);
  QCoreApplication::processEvents();
  EXPECT_EQ(f.size(), laidOut);
  // the program itself still sizes it
  f.setWidth(6000);
  // The setter has to move the fixed limits along with the size, or the old minimum would hold the
  // width. At 15 twips a pixel it goes from 600 to 400 pixels.
  EXPECT_EQ(f.width(), int(std::lround(6000 / f.TwipsPerPixelX())));
}

TEST_F(FormTest, ControlsOnTheFormSitBelowTheMenuBarInTwips) {
  Form f(QStringLiteral("frmMenu"));
  MenuItem file(&f, QStringLiteral("ファイル"));
  MenuItem open(&file, QStringLiteral("開く"));
  int clicks = 0;
  open.onClick = [&] { ++clicks; };
  Label lbl(&f, QStringLiteral("x"));
  lbl.setTop(0);
  lbl.setLeft(150);
  // y() counts from the top of the window, whereas Top() counts from below the menu bar, hence 0
  // there.
  EXPECT_GT(lbl.y(), 0);  // below the menu bar
  EXPECT_DOUBLE_EQ(lbl.Top(), 0);
  EXPECT_DOUBLE_EQ(lbl.Left(), 150);
  open.click();
  open.setEnabled(false);
  // Clicking a disabled item is ignored, so the count stays at 1.
  open.click();
  EXPECT_EQ(clicks, 1);
  open.setEnabled(true);
  open.action()->trigger();
  EXPECT_EQ(clicks, 2);
  open.setChecked(true);
  EXPECT_TRUE(open.Checked());
}

TEST_F(FormTest, MenuArrayLoadsItemsAfterTheLastAndPassesTheIndex) {
  Form f(QStringLiteral("frmFloors"));
  MenuItem floors(&f, QStringLiteral("階"));
  MenuItem after(&floors, QStringLiteral("終了"));
  MenuArray mnuKai;
  mnuKai.add(1, new MenuItem(QStringLiteral("1F"), &after));
  QList<int> picked;
  mnuKai.onClick = [&](int i) { picked << i; };
  // Load puts the new item behind the last one of the array, giving the order after, 1F, 2F, 3F in
  // the submenu.
  for (int i = 2; i <= 3; ++i) mnuKai.Load(i)->setCaption(QStringLiteral("%1F").arg(i));
  const QList<QAction*> acts = floors.submenu()->actions();
  ASSERT_EQ(acts.size(), 4);
  EXPECT_EQ(acts[0]->text(), QStringLiteral("終了"));
  EXPECT_EQ(acts[1]->text(), QStringLiteral("1F"));
  EXPECT_EQ(acts[3]->text(), QStringLiteral("3F"));
  mnuKai(3).click();
  acts[1]->trigger();
  // Both routes, click() on an element and a trigger of its QAction, reach the array's handler
  // with the element's own index.
  EXPECT_EQ(picked, (QList<int>{3, 1}));
  mnuKai.Unload(3);
  EXPECT_EQ(floors.submenu()->actions().size(), 3);
  // Indexing an unloaded element throws; it does not create the item again.
  EXPECT_THROW(mnuKai(3), vb::Error);
}

TEST_F(FormTest, ControlsAreFoundByNameAndIndex) {
  Form f(QStringLiteral("frmNames"));
  Label prompt(&f);
  prompt.setName(QStringLiteral("CMDIfmLabel"));
  Frame frame(&f);
  ControlArray<Label> WorkLabel;
  for (int i = 1; i <= 3; ++i) {
    // These labels sit on the frame, so the form's lookup has to search inside containers. They
    // share one name, and the index tells them apart; without an index the lookup gives null.
    auto* l = WorkLabel.add(i, new Label(&frame));
    l->setName(QStringLiteral("WorkLabel"));
  }
  EXPECT_EQ(f.control(QStringLiteral("CMDIfmLabel")), &prompt);
  EXPECT_EQ(f.control(QStringLiteral("WorkLabel"), 2), WorkLabel.at(2));
  EXPECT_EQ(f.control(QStringLiteral("WorkLabel")), nullptr);
  EXPECT_EQ(f.control(QStringLiteral("Nothing")), nullptr);
}

TEST_F(FormTest, KeyPreviewSeesKeysBeforeTheControl) {
  struct PreviewForm : Form {
    PreviewForm() : Form(QStringLiteral("frmKeys")) { setKeyPreview(true); }
    void Form_KeyPress(int& k) override {
      seen << k;
      // Setting the key to 0 swallows it: the form has seen both keys, but the text box receives
      // just the y.
      if (k == 'x') k = 0;
    }
    QList<int> seen;
  } f;
  TextBox box(&f);
  QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QCoreApplication::sendEvent(&box, &x);
  QKeyEvent y(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
  QCoreApplication::sendEvent(&box, &y);
  EXPECT_EQ(f.seen, (QList<int>{'x', 'y'}));
  EXPECT_EQ(box.Text(), QStringLiteral("y"));
}

TEST_F(FormTest, TextMeasuresFollowTheFormFont) {
  Form f(QStringLiteral("frmText"));
  f.setFontName(QStringLiteral("ＭＳ ゴシック"));
  f.setFontSize(12);
  const double w1 = f.TextWidth(QStringLiteral("国"));
  EXPECT_GT(w1, 0);
  // Widths are compared within two pixels, since rounding of glyph advances can keep four
  // characters from measuring exactly four times one.
  EXPECT_NEAR(f.TextWidth(QStringLiteral("国国国国")), 4 * w1, 2 * f.TwipsPerPixelX());
  f.setFontSize(24);
  // Doubling the font size need not double the width exactly, so 1.8 times is enough.
  EXPECT_GT(f.TextWidth(QStringLiteral("国")), 1.8 * w1);
  EXPECT_GT(f.TextHeight(QStringLiteral("国")), 0);
}

}  // namespace
