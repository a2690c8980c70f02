/*
 * Drives the controls, menus, clipboard, processes, timers and simulated input of the platform
 * library, and checks what a caller would see. Most cases make a bare QWidget as parent, hang
 * lambdas on the control's on... hooks, then act through a setter or a hand-made Qt event and
 * compare the recorded events, text or sizes. Cases about real focus show and activate the window
 * and let DoEvents run before they move the focus, since the order of events depends on it.
 * Painting is judged by grabbing a widget into an image and counting pixels. The clipboard, the
 * focus, the override cursor and the URL opener belong to the whole process, so those cases touch
 * state beyond their own locals.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "platform/core/vb_error.h"
#include "platform/ui/color.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"

#include <climits>
#include <cstdlib>
#include "support/test_support.h"

using namespace vbui;

namespace {

TEST(ControlsTest, ColoursAreBgrIntegers) {
  // Red sits in the low byte: 0x0080FF splits into blue 0x00, green 0x80 and red 0xFF, hence
  // QColor(255, 128, 0).
  EXPECT_EQ(toQColor(0x0080FF), QColor(255, 128, 0));
  EXPECT_EQ(fromQColor(QColor(255, 128, 0)), 0x0080FF);
  EXPECT_EQ(RGB(255, 255, 0), 0x00FFFF);
  // With the top bit set the value is not read as BGR: its low bytes would give a red of 5 and
  // nothing else, yet white is expected. The cast is needed because the literal does not fit a
  // signed int.
  EXPECT_EQ(toQColor(int(0x80000005)), QColor(255, 255, 255));
}

TEST(ControlsTest, PixelsOfColoursAreThoseOfTheirQColors) {
  // Plain colours stand beside values with bits above the low 24 and negative ones, so both pixel
  // shortcuts must choose the same reading as toQColor at the edges too.
  std::vector<int> colours = {0, 0xFFFFFF, 0x0080FF, 0x123456, 0x00FFFF, 0x7FFFFFFF, 0x01000000, int(0x80000005),
                              int(0x8000000F), int(0x80000012), int(0x800000FF), int(0xFFFFFFFF), -1, INT_MIN};
  // A fixed seed keeps the list the same from run to run with one C library, so a failing colour
  // can be met again.
  std::srand(5);
  for (int i = 0; i < 200; ++i) colours.push_back(std::rand() * 131 + std::rand());
  for (int c : colours) {
    EXPECT_EQ(pixelOf(c), toQColor(c).rgb()) << std::hex << c;
    // QColor::rgb() carries an alpha of 0xFF, which pixelOf keeps and toPixelRgb leaves out: for
    // 0x0080FF the two give 0xFFFF8000 and 0x00FF8000.
    EXPECT_EQ(toPixelRgb(c), toQColor(c).rgb() & 0xFFFFFFu) << std::hex << c;
  }
}

TEST(ControlsTest, JapaneseFontNamesMapToIpaFonts) {
  // Full-width and ASCII spellings of one face must lead to the same family; the proportional face
  // further down has a family of its own and must not fall back to the fixed-width one.
  EXPECT_EQ(fontFamilyFor(QStringLiteral("ＭＳ ゴシック")), QStringLiteral("IPAGothic"));
  EXPECT_EQ(fontFamilyFor(QStringLiteral("MS Gothic")), QStringLiteral("IPAGothic"));
  EXPECT_EQ(fontFamilyFor(QStringLiteral("ＭＳ 明朝")), QStringLiteral("IPAMincho"));
  EXPECT_EQ(fontFamilyFor(QStringLiteral("MS Mincho")), QStringLiteral("IPAMincho"));
  EXPECT_EQ(fontFamilyFor(QStringLiteral("ＭＳ Ｐゴシック")), QStringLiteral("IPAPGothic"));
  // QFontInfo names the family Qt really matched, not the one asked for, so this line also needs
  // the IPA fonts installed on the machine.
  EXPECT_EQ(QFontInfo(makeFont(QStringLiteral("ＭＳ 明朝"), 10)).family(), QStringLiteral("IPAMincho"));
}

TEST(ControlsTest, AutoSizeLabelTakesTheSizeOfItsText) {
  QWidget w;
  Label lbl(&w);
  lbl.setAutoSize(true);
  lbl.setFontName(QStringLiteral("ＭＳ ゴシック"));
  lbl.setFontSize(12);
  lbl.setCaption(QStringLiteral("国"));
  // One full-width character gives the unit by which the four-character caption is measured below.
  const double one = lbl.Width();
  lbl.setCaption(QStringLiteral("国国国国"));
  // the caption stands one pixel in from the left edge
  const double inset = Screen::TwipsPerPixelX();
  // The inset occurs once however long the caption is, so it is taken off both widths before the
  // four-fold comparison; two pixels are left for rounding.
  EXPECT_NEAR(lbl.Width() - inset, 4 * (one - inset), 2 * Screen::TwipsPerPixelX());
  // width() is in pixels while Width() is in twips; the extra 1 is the inset at the left edge.
  EXPECT_GE(lbl.width(), QFontMetrics(lbl.font()).horizontalAdvance(lbl.Caption()) + 1);
  const double h = lbl.Height();
  lbl.setFontSize(24);
  // Twice the font size gives about twice the height; 1.8 leaves room for metrics rounded to whole
  // pixels.
  EXPECT_GT(lbl.Height(), 1.8 * h);
  lbl.setBorderStyle(1);
  lbl.setBackStyle(0);
  EXPECT_EQ(lbl.BorderStyle(), 1);
  EXPECT_EQ(lbl.BackStyle(), 0);
}

// A label keeps the sizes it has measured: cases that differ in one input each come in turn, so
// a kept size taken for the wrong case would show against a fresh measure, and a second round
// of the same cases, all looked up, gives the sizes of the first.
TEST(ControlsTest, AutoSizeLabelKeepsTheSizesOfItsCaptions) {
  // Each field is one input of the measured size. A width of 0 means the label starts 10 pixels
  // wide, which has no bearing on the result when wrap is off.
  struct Case {
    const char16_t* caption;
    const char16_t* font;
    double size;
    bool bold;
    int border;
    bool wrap;
    int width;
  };
  // The positions matter: the checks after the loops pick cases by index, so a new case belongs at
  // the end.
  const Case cases[] = {
      {u"始点を指示してください", u"ＭＳ ゴシック", 9, false, 0, false, 0},
      {u"始点を指示してください", u"ＭＳ ゴシック", 9, false, 1, false, 0},
      {u"始点を指示してください", u"ＭＳ ゴシック", 9, true, 0, false, 0},
      {u"始点を指示してください", u"ＭＳ ゴシック", 11, false, 0, false, 0},
      {u"始点を指示してください", u"ＭＳ 明朝", 9, false, 0, false, 0},
      {u"始点を指示してください", u"ＭＳ ゴシック", 9, false, 0, true, 60},
      {u"始点を指示してください", u"ＭＳ ゴシック", 9, false, 0, true, 200},
      {u"始点を指示してください", u"ＭＳ ゴシック", 9, false, 1, true, 60},
      {u"終点を指示してください", u"ＭＳ ゴシック", 9, false, 0, false, 0},
      {u"通り芯 X1\n通り芯 Y1", u"ＭＳ ゴシック", 9, false, 0, false, 0},
      {u"", u"ＭＳ ゴシック", 9, false, 0, false, 0},
  };
  QWidget w;
  std::vector<QSize> first;
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      // A new label for each case, so a size looked up in the second round has outlived the label
      // that measured it.
      Label lbl(&w);
      lbl.resize(c.width ? c.width : 10, 10);
      lbl.setFontName(QString::fromUtf16(c.font));
      lbl.setFontSize(c.size);
      lbl.setFontBold(c.bold);
      lbl.setBorderStyle(c.border);
      lbl.setWordWrap(c.wrap);
      lbl.setAutoSize(true);
      // Set last, so that the size compared below is fitted with the font, border, wrap and
      // starting width already in place.
      lbl.setCaption(QString::fromUtf16(c.caption));
      // fitUncached measures afresh, which makes it the reference for a size that may have been
      // looked up.
      EXPECT_EQ(lbl.size(), lbl.fitUncached()) << "round " << round << " case " << i;
      if (round == 0) {
        first.push_back(lbl.size());
      } else {
        EXPECT_EQ(lbl.size(), first[i]) << "case " << i;
      }
    }
  }
  // the inputs do tell the cases apart
  EXPECT_NE(first[0], first[1]);
  // Font size 9 against 11, all else equal; were these the same, a mix-up between the two cases
  // could not be noticed.
  EXPECT_NE(first[0], first[3]);
  EXPECT_NE(first[5], first[6]);
  // A wrapping label keeps the width it was given and fits its height alone, so 60 pixels must
  // come back unchanged.
  EXPECT_EQ(first[5].width(), 60);
  // The line break in case 9 makes two lines even without wrapping.
  EXPECT_GT(first[9].height(), first[0].height());
}

// Controls start visible: made in a shown container they show at once; made in a window not yet
// shown they come up with it, a placed one at its place and an unplaced one at its natural size;
// one hidden before the window shows stays hidden.
TEST(ControlsTest, ControlsComeUpWithTheirWindow) {
  QWidget shown;
  shown.resize(300, 200);
  shown.show();
  // Qt leaves a child made in a shown parent hidden until show() is called; no such call stands
  // here, so the control has to show itself.
  auto* late = new CommandButton(&shown, QStringLiteral("後"));
  EXPECT_TRUE(late->isVisible());
  EXPECT_TRUE(late->Visible());

  QWidget window;
  window.resize(300, 200);
  auto* placed = new CommandButton(&window, QStringLiteral("実行"));
  placed->setGeometry(10, 10, 120, 40);
  auto* unplaced = new CommandButton(&window, QStringLiteral("終了"));
  auto* hidden = new TextBox(&window, QStringLiteral("abc"));
  // An explicit hide before the window shows must win over the rule that controls come up by
  // themselves.
  hidden->hide();
  auto* inner = new Frame(&window, QStringLiteral("枠"));
  auto* innerLabel = new Label(inner, QStringLiteral("ラベル"));
  // The window is not shown yet, so isVisible() would be false for both; Visible() answers for the
  // control's own setting.
  EXPECT_TRUE(placed->Visible());
  EXPECT_FALSE(hidden->Visible());
  window.show();
  EXPECT_TRUE(placed->isVisible());
  EXPECT_EQ(placed->geometry(), QRect(10, 10, 120, 40));
  EXPECT_TRUE(unplaced->isVisible());
  // No geometry was ever set on this button, so the size it shows with has to come from its
  // sizeHint.
  EXPECT_EQ(unplaced->size(), unplaced->sizeHint());
  EXPECT_FALSE(hidden->isVisible());
  // The label is a grandchild of the window: coming up must reach through the Frame as well.
  EXPECT_TRUE(innerLabel->isVisible());
}

TEST(ControlsTest, BorderedLabelCaptionStandsClearOfTheBorderWhateverItsAlignment) {
  // A figure in a box as wide as the figure and its border: a column of white on either side.
  for (const int alignment : {0, 1, 2}) {
    QWidget w;
    Label lbl(&w, QStringLiteral("172.37m3"));
    lbl.setFontName(QStringLiteral("ＭＳ ゴシック"));
    lbl.setFontSize(12);
    lbl.setBackColor(0xFFFFFF);
    lbl.setForeColor(0x000000);
    lbl.setBorderStyle(1);
    lbl.setAlignment(alignment);
    // Rounded up, so a fractional advance does not cost the last glyph a column.
    const int text = int(std::ceil(QFontMetricsF(lbl.font()).horizontalAdvance(lbl.Caption())));
    lbl.resize(text + 2 + 2 + 2, QFontMetrics(lbl.font()).height() + 4);
    const QImage im = lbl.grab().toImage();
    // Columns 0 and width - 1 hold the border, so 1 and width - 2 are the ones right inside it.
    // Rows 0 and height - 1 are skipped for the same reason, as the border would count as dark.
    for (const int x : {1, im.width() - 2}) {
      int dark = 0;
      for (int y = 1; y < im.height() - 1; ++y) dark += qGray(im.pixel(x, y)) < 128 ? 1 : 0;
      EXPECT_EQ(dark, 0) << "alignment " << alignment << " x " << x;
    }
  }
}

TEST(ControlsTest, LabelClickAndMouseDown) {
  QWidget w;
  Label lbl(&w, QStringLiteral("柱"));
  lbl.resize(40, 20);
  int clicks = 0, button = 0;
  lbl.onClick = [&] { ++clicks; };
  lbl.onMouseDown = [&](int b, int, double, double) { button = b; };
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // The buttons argument is the state after the event: LeftButton for the press, NoButton for the
  // release. Click is counted over the whole pair, MouseDown comes from the press.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&lbl, &press);
  QCoreApplication::sendEvent(&lbl, &release);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button, vbLeftButton);
}

// A label tells of a new caption (Change) and of a new place or size (Placed), each only when
// something changed; an auto-sized label's new caption or font is a new size.
TEST(ControlsTest, LabelRaisesChangeAndPlacedWhenTheyChange) {
  QWidget w;
  Label lbl(&w, QStringLiteral("柱"));
  lbl.setAutoSize(true);
  lbl.setFontSize(12);
  int changes = 0, placed = 0;
  lbl.onChange = [&] { ++changes; };
  lbl.onPlaced = [&] { ++placed; };
  // The expected counts are for the one action alone. The cases run in order on the same label, so
  // "same left" changes nothing just because the case "left" has already put it at 300.
  struct Case {
    const char* what;
    std::function<void()> act;
    int changes, placed;
  } cases[] = {
      {"same caption", [&] { lbl.setCaption(QStringLiteral("柱")); }, 0, 0},
      {"longer caption", [&] { lbl.setCaption(QStringLiteral("柱線の方向")); }, 1, 1},
      {"caption of the same width", [&] { lbl.setCaption(QStringLiteral("梁線の方向")); }, 1, 0},
      {"left", [&] { lbl.setLeft(300); }, 0, 1},
      {"same left", [&] { lbl.setLeft(300); }, 0, 0},
      {"top", [&] { lbl.setTop(150); }, 0, 1},
      {"larger font", [&] { lbl.setFontSize(18); }, 0, 1},
      {"width and height", [&] { lbl.Move(300, 150, 1500, 600); }, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset before the action, as each row states its own counts and not running totals. In the
    // last row Move repeats the left of 300 and the top of 150, so its two Placed come from the
    // width and the height, one each.
    changes = placed = 0;
    c.act();
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(placed, c.placed);
  }
}

TEST(ControlsTest, TextBoxKeyPressCancelsOrReplacesKeys) {
  QWidget w;
  TextBox box(&w);
  QList<int> downs;
  // The code arrives by reference here as in KeyPress; this handler merely records it, so the keys
  // go on to KeyPress.
  box.onKeyDown = [&](int& k, int) { downs << k; };
  box.onKeyPress = [](int& k) {
    // The character is passed by reference and what the handler leaves in it is what gets typed; 0
    // means nothing is typed.
    if (k == 'a') k = 0;        // cancelled
    else if (k == 'b') k = 'B';  // replaced
  };
  for (auto [key, text] : {std::pair{Qt::Key_A, "a"}, {Qt::Key_B, "b"}, {Qt::Key_1, "1"}}) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
    QCoreApplication::sendEvent(&box, &e);
  }
  // The same Qt::Key_5 as on the top row, told apart by the keypad modifier: KeyDown reports 101
  // for it.
  QKeyEvent pad(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
  QCoreApplication::sendEvent(&box, &pad);
  // From a, b, 1 and keypad 5 the first is cancelled and the second replaced, which leaves B15.
  EXPECT_EQ(box.Text(), QStringLiteral("B15"));
  // 65 is in the list although its character was cancelled: KeyDown comes before KeyPress and is
  // not undone by it.
  EXPECT_EQ(downs, (QList<int>{65, 66, 49, 101}));
  box.setText(QStringLiteral("1996/11/23"));
  box.setSelStart(0);
  box.setSelLength(4);
  EXPECT_EQ(box.SelText(), QStringLiteral("1996"));
  EXPECT_EQ(box.SelLength(), 4);
  // The IME mode shows in Qt's WA_InputMethodEnabled attribute, off for vbIMEOff and on again for
  // vbIMEHiragana.
  box.setIMEMode(vbIMEOff);
  EXPECT_FALSE(box.testAttribute(Qt::WA_InputMethodEnabled));
  box.setIMEMode(vbIMEHiragana);
  EXPECT_TRUE(box.testAttribute(Qt::WA_InputMethodEnabled));
}

// MaxLength limits what is typed; a text set from code stands whole and may be typed back to
// its own length after the user shortened it.
TEST(ControlsTest, TextBoxMaxLengthLimitsTypingNotTheTextSetFromCode) {
  QWidget w;
  TextBox box(&w);
  // Sends one key press per character up to the terminating zero. The cast to Qt::Key holds for
  // digits, whose Qt codes equal their ASCII codes.
  auto type = [&box](const char* keys) {
    for (const char* k = keys; *k; ++k) {
      QKeyEvent e(QEvent::KeyPress, Qt::Key(*k), Qt::NoModifier, QString(QLatin1Char(*k)));
      QCoreApplication::sendEvent(&box, &e);
    }
  };
  box.setMaxLength(4);
  EXPECT_EQ(box.MaxLength(), 4);
  type("123456");
  EXPECT_EQ(box.Text(), QStringLiteral("1234"));
  box.setText(QStringLiteral("1234567"));
  EXPECT_EQ(box.Text(), QStringLiteral("1234567"));
  box.setMaxLength(3);
  // Lowering the limit below the present length must not cut the text that is already there.
  EXPECT_EQ(box.Text(), QStringLiteral("1234567"));
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &back);
  type("89");
  // Backspace leaves 123456, six characters. The 8 brings the text back to the seven set from code
  // and is accepted; the 9 would make eight and is refused, although MaxLength is 3 throughout.
  EXPECT_EQ(box.Text(), QStringLiteral("1234568"));
  // Zero means no limit, so the 9 refused a moment ago is now accepted.
  box.setMaxLength(0);
  type("9");
  EXPECT_EQ(box.Text(), QStringLiteral("12345689"));
}

TEST(ControlsTest, FocusAwayToAnotherWindowIsNoFocusChange) {
  QWidget w;
  TextBox box(&w);
  QStringList events;
  box.onGotFocus = [&] { events << "got"; };
  box.onLostFocus = [&] { events << "lost"; };
  // Focus events are sent by hand with their reason, so no window has to be shown and the result
  // does not hang on a window manager.
  auto send = [&](QEvent::Type t, Qt::FocusReason r) {
    QFocusEvent e(t, r);
    QCoreApplication::sendEvent(&box, &e);
  };
  send(QEvent::FocusIn, Qt::ActiveWindowFocusReason);   // window first shown
  send(QEvent::FocusOut, Qt::ActiveWindowFocusReason);  // a message box takes the focus
  send(QEvent::FocusIn, Qt::ActiveWindowFocusReason);   // and gives it back
  send(QEvent::FocusOut, Qt::TabFocusReason);           // the user moves on
  // The first and third events are identical, yet one raises GotFocus and the other does not: the
  // box has to remember that it never gave the focus up when the window lost its activation.
  EXPECT_EQ(events, QStringList({"got", "lost"}));
}

TEST(ControlsTest, MultiLineTextBoxKeepsWindowsLineEnds) {
  QWidget w;
  MultiLineTextBox remark(&w);
  int changes = 0;
  remark.onChange = [&] { ++changes; };
  remark.setText(QStringLiteral("一行目\r\n二行目"));
  EXPECT_EQ(remark.Text(), QStringLiteral("一行目\r\n二行目"));
  // A lower bound, because setting a text of two lines may raise Change more than once.
  EXPECT_GE(changes, 1);
  // Positions count a line end as one: three characters and the line end put the second line at 4,
  // although Text() returns the line end as two characters.
  remark.setSelStart(4);
  remark.setSelLength(3);
  EXPECT_EQ(remark.SelText(), QStringLiteral("二行目"));
  remark.onKeyPress = [](int& k) {
    if (k == 'q') k = 0;
  };
  QKeyEvent q(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
  QCoreApplication::sendEvent(&remark, &q);
  EXPECT_EQ(remark.Text(), QStringLiteral("一行目\r\n二行目"));
}

TEST(ControlsTest, ComboAndListBoxes) {
  QWidget w;
  ComboBox combo(&w);
  combo.setText(QStringLiteral("計算器"));
  // Index 0 inserts at the front, so the 3 added next pushes 12.5 down to position 1. Neither
  // insertion may disturb the text in the edit field, which is no entry of the list.
  combo.AddItem(QStringLiteral("12.5"), 0);
  combo.AddItem(QStringLiteral("3"), 0);
  EXPECT_EQ(combo.ListCount(), 2);
  EXPECT_EQ(combo.List(0), QStringLiteral("3"));
  EXPECT_EQ(combo.Text(), QStringLiteral("計算器"));
  combo.Clear();
  EXPECT_EQ(combo.ListCount(), 0);

  ListBox list(&w);
  int clicks = 0;
  list.onClick = [&] { ++clicks; };
  list.AddItem(QStringLiteral("a"));
  list.AddItem(QStringLiteral("b"));
  // Choosing an entry from code raises Click just as a choice by the user does.
  list.setListIndex(1);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.List(1), QStringLiteral("b"));
}

TEST(ControlsTest, EditableComboBoxRaisesFocusKeyAndClickEvents) {
  QWidget w;
  ComboBox combo(&w);
  TextBox other(&w);
  combo.AddItem(QStringLiteral("10"));
  combo.AddItem(QStringLiteral("20"));
  QStringList events;
  combo.onClick = [&] { events << "click"; };
  combo.onGotFocus = [&] { events << "got"; };
  combo.onLostFocus = [&] { events << "lost"; };
  combo.onDblClick = [&] { events << "dblclick"; };
  combo.onKeyDown = [&](int& code, int) { events << QStringLiteral("down %1").arg(code); };
  // The character is noted before it is cancelled, so the x shows up in the event list but not in
  // the text.
  combo.onKeyPress = [&](int& ascii) {
    events << QStringLiteral("press %1").arg(QChar(ascii));
    if (ascii == 'x') ascii = 0;
  };
  w.show();
  w.activateWindow();
  // Lets the activation be handled first; SetFocus in a window that is not active yet would raise
  // its events later or not at all.
  DoEvents();
  combo.SetFocus();
  // keys go to the box that has the focus, as the keyboard sends them
  for (auto [key, text] : {std::pair{Qt::Key_2, "2"}, {Qt::Key_X, "x"}, {Qt::Key_0, "0"}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
    QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
  }
  EXPECT_EQ(combo.Text(), QStringLiteral("20"));   // the cancelled key typed nothing
  // the text of a list entry, then the box is left: Qt selects the entry, the user chose nothing
  other.SetFocus();
  DoEvents();
  EXPECT_EQ(events, QStringList({"got", "down 50", "press 2", "down 88", "press x", "down 48", "press 0", "lost"}));
  events.clear();
  combo.setListIndex(0);   // a choice from the list
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  // Sent to the inner edit field, where a real double click lands; the combo box has to pass it on
  // as its own DblClick.
  QCoreApplication::sendEvent(combo.lineEdit(), &dbl);
  EXPECT_EQ(events, QStringList({"click", "dblclick"}));
}

TEST(ControlsTest, EnterInABoxRunsItsOkAndIsNotTyped) {
  for (auto [key, taken] : {std::pair{13, true}, {10, false}, {27, false}, {65, false}}) {
    // EnterTaken changes its argument, so every round works on a copy: 13 becomes 0 and gives
    // true, while 10, 27 and 65 keep their value and give false.
    int k = key;
    EXPECT_EQ(EnterTaken(k), taken) << key;
    EXPECT_EQ(k, taken ? 0 : key) << key;
  }
  QWidget w;
  ComboBox combo(&w);
  combo.AddItem(QStringLiteral("10"));
  combo.AddItem(QStringLiteral("20"));
  int ok = 0;
  // From here on Enter in the combo box runs the lambda; other keys are typed as before.
  EnterRuns(combo, [&] { ++ok; });
  w.show();
  combo.SetFocus();
  testsupport::typeText(&combo, QStringLiteral("35"));
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(combo.Text(), QStringLiteral("35"));
  // Pressed twice to show that the action stays attached after the first run and that no Enter
  // alters the text.
  testsupport::pressKey(&combo, 13);
  testsupport::pressKey(&combo, 13);
  EXPECT_EQ(ok, 2);
  EXPECT_EQ(combo.Text(), QStringLiteral("35"));
}

TEST(ControlsTest, TextBoxWithoutBorderPaintsItsBackColour) {
  QWidget w;
  TextBox box(&w, QStringLiteral("1"));
  box.setBorderStyle(0);
  box.setBackColor(0x000000);
  box.resize(80, 24);
  w.show();
  const QImage img = box.grab().toImage();
  // In a box of 80 by 24 the point (70, 12) lies at half height, far right of the single digit, so
  // it shows the background and no glyph.
  EXPECT_EQ(img.pixelColor(70, 12), QColor(0, 0, 0));   // right of the text
}

// A button hidden with the focus, itself or with its container, hands it on to the canvas past
// the next button; with nothing but buttons left no control keeps it and an Enter presses none.
TEST(ControlsTest, AHiddenButtonHandsTheFocusOnToNoButton) {
  enum Kind { kCommand, kCheck, kOption };
  const struct {
    Kind kind;
    // container hides the button's parent instead of the button; canvas says whether the picture
    // box, the one place left for the focus to go, is visible.
    bool container, canvas;
  } cases[] = {{kCommand, false, true}, {kCommand, true, true}, {kCheck, false, true},
               {kOption, true, true},   {kCommand, false, false}};
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.kind) + (c.container ? " in its container" : "") +
                             (c.canvas ? "" : " without a canvas");
    // Parent first, then the children on the stack: they are destroyed in reverse order and leave
    // the parent before it would delete them. The button made with new belongs to box and goes
    // with it.
    QWidget w;
    w.resize(300, 200);
    QWidget box(&w);
    box.setGeometry(0, 0, 100, 100);
    QWidget* button = c.kind == kCommand ? static_cast<QWidget*>(new CommandButton(&box, QStringLiteral("閉じる")))
                      : c.kind == kCheck ? static_cast<QWidget*>(new CheckBox(&box, QStringLiteral("鉄筋")))
                                         : static_cast<QWidget*>(new OptionButton(&box, QStringLiteral("鉄筋")));
    int clicks = 0;
    // Made after the button under test, so it comes later in Qt's focus chain and would be the
    // natural heir of the focus.
    CommandButton next(&w, QStringLiteral("ヘルプ"));
    next.onClick = [&] { ++clicks; };
    next.setGeometry(100, 0, 80, 30);
    PictureBox canvasBox(&w);
    canvasBox.setGeometry(0, 100, 300, 100);
    canvasBox.QWidget::setVisible(c.canvas);
    w.show();
    w.activateWindow();
    DoEvents();
    button->setFocus();
    // An assertion and not an expectation, since hiding a button that never had the focus would
    // prove nothing.
    ASSERT_TRUE(button->hasFocus()) << what;
    if (c.container) box.hide();
    else button->hide();
    EXPECT_FALSE(next.hasFocus()) << what;
    EXPECT_EQ(canvasBox.hasFocus(), c.canvas) << what;
    if (!c.canvas) {
      EXPECT_EQ(QApplication::focusWidget(), nullptr) << what;
      // With no focus widget left the key goes to the window itself, which must not press the
      // remaining button with it.
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      QCoreApplication::sendEvent(&w, &enter);
      EXPECT_EQ(clicks, 0) << what;
    }
  }
}

TEST(ControlsTest, OptionButtonReportsItsFocus) {
  QWidget w;
  OptionButton a(&w, QStringLiteral("SD390なし"));
  TextBox other(&w);
  QStringList events;
  a.onGotFocus = [&] { events << "got"; };
  a.onLostFocus = [&] { events << "lost"; };
  w.show();
  w.activateWindow();
  DoEvents();
  // Here the focus really moves between two controls of an active window, so got and lost come
  // from Qt and not from hand-made events.
  a.SetFocus();
  other.SetFocus();
  DoEvents();
  EXPECT_EQ(events, QStringList({"got", "lost"}));
}

TEST(ControlsTest, EditableComboRaisesKeysWhetherTheBoxOrItsEditFieldGetsThem) {
  QWidget w;
  ComboBox combo(&w);
  QString seen;
  combo.onKeyPress = [&](int& k) {
    seen += QChar(k);
    if (k == 'x') k = 0;
  };
  // The focus widget of an editable box is the box; it hands keys to the edit field itself.
  for (QWidget* target : {static_cast<QWidget*>(&combo), static_cast<QWidget*>(combo.lineEdit())}) {
    seen.clear();
    combo.setText(QString());
    for (const char* t : {"1", "x", "\r"}) {
      const QString text = QString::fromLatin1(t);
      // Qt key codes for letters are those of the capitals, hence toUpper for the x; the carriage
      // return needs its own code.
      const int key = text == QStringLiteral("\r") ? int(Qt::Key_Return) : text.toUpper().at(0).unicode();
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
      QCoreApplication::sendEvent(target, &press);
    }
    // Each key appears once. A key sent to the box travels on to the edit field, and raising
    // KeyPress at both stations would double it.
    EXPECT_EQ(seen, QStringLiteral("1x\r"));
    EXPECT_EQ(combo.Text(), QStringLiteral("1")) << "a swallowed key is not typed";
  }
}

// An arrow key whose code the KeyDown handler sets to 0 is the handler's: the box does not
// browse its list as well; one the handler leaves alone browses it.
TEST(ControlsTest, ComboBoxLeavesAnArrowItsKeyDownTook) {
  QWidget w;
  ComboBox combo(&w);
  for (const char* item : {"10", "20", "30"}) combo.AddItem(QString::fromLatin1(item));
  bool take = true;
  combo.onKeyDown = [&](int& k, int) {
    // 38 is the code KeyDown reports for the up arrow. The lambda reads take by reference, so the
    // loop can switch it between key presses.
    if (take && k == 38) k = 0;
  };
  for (QWidget* target : {static_cast<QWidget*>(&combo), static_cast<QWidget*>(combo.lineEdit())}) {
    for (bool taken : {true, false}) {
      take = taken;
      // Starts each round on 20, the middle entry: an arrow left to the box moves up to 10, a
      // taken one leaves 20 standing.
      combo.setCurrentIndex(1);
      QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &up);
      EXPECT_EQ(combo.Text(), QString::fromLatin1(taken ? "20" : "10")) << (taken ? "taken" : "left");
    }
  }
}

TEST(ControlsTest, OptionButtonsInOneContainerExcludeEachOther) {
  QWidget w;
  Frame f(&w, QStringLiteral("鉄筋圧接"));
  OptionButton a(&f, QStringLiteral("全て重ね継手")), b(&f, QStringLiteral("全て圧接"));
  int clicks = 0;
  b.onClick = [&] { ++clicks; };
  a.setValue(true);
  // Setting b clears a, because both sit in the same Frame, and raises b's Click once although it
  // was set from code.
  b.setValue(true);
  EXPECT_FALSE(a.Value());
  EXPECT_TRUE(b.Value());
  EXPECT_EQ(clicks, 1);
  CheckBox c(&w, QStringLiteral("x"));
  c.setValue(1);
  EXPECT_EQ(c.Value(), 1);
}

TEST(ControlsTest, ControlArrayLoadCopiesTheFirstElementAndPassesTheIndex) {
  QWidget w;
  ControlArray<CommandButton> CalcCom;
  // Element 0 is the pattern for Load: its font size and its size are set before any other element
  // is loaded from it.
  auto* k0 = CalcCom.add(0, new CommandButton(&w, QStringLiteral("0")));
  k0->setFontSize(11);
  k0->resize(30, 20);
  // Element 16 is supplied by hand, so the loop below leaves it out; with 0 and the 18 loaded ones
  // that makes 20.
  CalcCom.add(16, new CommandButton(&w));
  for (int i = 1; i <= 19; ++i)
    if (i != 16) CalcCom.Load(i);
  EXPECT_EQ(CalcCom.Count(), 20);
  EXPECT_EQ(CalcCom.Load(5), CalcCom.at(5));  // loading again keeps the element
  EXPECT_EQ(CalcCom.Count(), 20);
  EXPECT_DOUBLE_EQ(CalcCom(7).FontSize(), 11);
  EXPECT_EQ(CalcCom(7).size(), QSize(30, 20));
  // A loaded copy starts hidden even though its pattern does not, so the caller has to show it.
  EXPECT_FALSE(CalcCom(7).Control::Visible());
  QList<int> pressed;
  // One handler serves the whole array and learns from the index which element was pressed, be it
  // a loaded one or one added by hand.
  CalcCom.onClick = [&](int i) { pressed << i; };
  // Qt's click() works on an enabled button whether or not it is on the screen, so the hidden copy
  // can be pressed.
  CalcCom(7).click();
  CalcCom(16).click();
  EXPECT_EQ(pressed, (QList<int>{7, 16}));
  // An index without an element throws; it neither creates one nor returns a null.
  EXPECT_THROW(CalcCom(20), vb::Error);
  // UBound is the highest index and so one less than the count here, as the indices run from 0
  // without a gap.
  EXPECT_EQ(CalcCom.UBound(), 19);
}

TEST(ControlsTest, TabControlShowsOnlyTheCurrentTabsControls) {
  QWidget w;
  SSTab tab(&w, 3);
  // The page given as parent ties a control to its tab. The window is never shown, so Visible()
  // below follows the current tab and not the screen.
  Label onFirst(tab.page(0), QStringLiteral("a"));
  Label onSecond(tab.page(1), QStringLiteral("b"));
  QList<int> prev;
  tab.onTabClick = [&](int p) { prev << p; };
  EXPECT_TRUE(onFirst.Visible());
  EXPECT_FALSE(onSecond.Visible());
  tab.setTab(1);  // also raised when set by code
  EXPECT_FALSE(onFirst.Visible());
  EXPECT_TRUE(onSecond.Visible());
  // The argument is the tab that was left, 0, and not the tab 1 now selected.
  EXPECT_EQ(prev, QList<int>{0});
  tab.setTabCaption(1, QStringLiteral("鉄筋"));
  EXPECT_EQ(tab.TabCaption(1), QStringLiteral("鉄筋"));
}

TEST(ControlsTest, TabControlOfSeveralRowsKeepsTheSelectedRowNextToThePages) {
  QWidget w;
  w.resize(400, 300);
  SSTab tab(&w, 5);
  tab.setGeometry(0, 0, 400, 300);
  EXPECT_EQ(tab.TabRows(), 1);  // one row unless told
  tab.setTabsPerRow(2);
  // Five tabs at two per row need three rows: 0 and 1, then 2 and 3, then 4 by itself.
  ASSERT_EQ(tab.TabRows(), 3);
  tab.setTabCaption(4, QStringLiteral("とても長いタブの見出し"));
  const int rowH = tab.TabRect(0).height();
  // Tab 0 is selected, so its row moves to the bottom next to the pages, while the other rows keep
  // their order above: 2 and 3 at the top, 4 in the middle.
  EXPECT_EQ(tab.TabRect(0).top(), 2 * rowH);  // the selected tab's row last
  EXPECT_EQ(tab.TabRect(2).top(), 0);
  EXPECT_EQ(tab.TabRect(4).top(), rowH);
  // QRect::right() is the last pixel inside the rectangle, so the neighbour begins one further on
  // with no gap between them.
  EXPECT_EQ(tab.TabRect(1).left(), tab.TabRect(0).right() + 1);
  EXPECT_GE(tab.TabRect(4).width(), tab.fontMetrics().horizontalAdvance(tab.TabCaption(4)));
  QList<int> prev;
  tab.onTabClick = [&](int p) { prev << p; };
  tab.setTab(3);
  // Selecting tab 3 brings its row to the bottom and lets the row of tabs 0 and 1 go back to the
  // top.
  EXPECT_EQ(tab.TabRect(3).top(), 2 * rowH);
  EXPECT_EQ(tab.TabRect(0).top(), 0);
  EXPECT_EQ(prev, QList<int>{0});
}

TEST(SystemTest, ClipboardByFormatName) {
  // The length is given with the bytes, so the data is taken as a block and not as a text; it must
  // come back byte for byte under the same name.
  SetClipboardData(QStringLiteral("Jw_win"), QByteArray("\x01\x02jw", 4));
  EXPECT_TRUE(ClipboardHasFormat(QStringLiteral("Jw_win")));
  EXPECT_EQ(GetClipboardData(QStringLiteral("Jw_win")), QByteArray("\x01\x02jw", 4));
  EXPECT_FALSE(ClipboardHasFormat(QStringLiteral("Other")));
#ifndef Q_OS_WIN
  // Another X11 program (or a Windows program under a compatibility layer) sees the plain name.
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("Jw_win")));
#endif
}

TEST(SystemTest, WaitingForAProgramKeepsTheWindowsPaintedUnderTheWaitPointer) {
  // Each paint while the program runs, with the pointer shown at that moment.
  struct Painted : QWidget {
    QString marker;
    QList<int> pointers;
    void paintEvent(QPaintEvent*) override {
      // The program creates this file when it starts and removes it when it ends, so paints before
      // and after the run are not counted.
      if (QFile::exists(marker)) {
        // overrideCursor() is null when no override is set; -1 records that as a shape of its own,
        // which then fails the comparison with WaitCursor.
        const QCursor* c = QGuiApplication::overrideCursor();
        pointers << (c ? int(c->shape()) : -1);
      }
    }
  };
  QTemporaryDir dir;
  Painted w;
  w.marker = dir.filePath(QStringLiteral("running"));
  w.resize(80, 60);
  w.show();
  // Gets the first paint of the newly shown window out of the way before the program starts.
  QCoreApplication::processEvents();
  // The last argument is the working directory, so the relative name running is the very file the
  // marker points at.
  const qint64 pid = StartProgram(QStringLiteral("/bin/sh"),
                                  {QStringLiteral("-c"), QStringLiteral("touch running; sleep 0.8; rm running")}, dir.path());
  ASSERT_NE(pid, 0);
  EXPECT_EQ(WaitProcessExit(pid), 0);
  // Five paints in about 0.8 s mean the wait has to return to the windows several times a second,
  // not just at its start and end.
  EXPECT_GE(w.pointers.size(), 5) << "painted again while the program ran";
  // Equal counts mean that every recorded paint saw the wait pointer.
  EXPECT_EQ(w.pointers.count(int(Qt::WaitCursor)), w.pointers.size());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer back after the wait";
}

TEST(SystemTest, StartedProgramIsWaitedForAndGivesItsExitCode) {
  const qint64 pid = StartProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")});
  ASSERT_NE(pid, 0);
  // GetExitCodeProcess does not block: it gives STILL_ACTIVE until the program has ended, so it is
  // asked every 10 ms.
  int code;
  while ((code = GetExitCodeProcess(pid)) == STILL_ACTIVE) Sleep(10);
  EXPECT_EQ(code, 3);
  // The exit code can be had a second time after it was read once.
  EXPECT_EQ(WaitProcessExit(pid), 3);  // already ended: returns after one pause
  // A program that cannot be started gives 0, which is why the other calls check for a pid other
  // than 0 first.
  EXPECT_EQ(StartProgram(QStringLiteral("/nonexistent/CadPick")), 0);

  QTemporaryDir dir;
  const qint64 inDir = StartProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("pwd > here.txt")},
                                    dir.path());
  ASSERT_NE(inDir, 0);
  EXPECT_EQ(WaitProcessExit(inDir), 0);
  QFile here(dir.filePath(QStringLiteral("here.txt")));
  ASSERT_TRUE(here.open(QIODevice::ReadOnly));
  // Canonical paths on both sides, since a temporary directory may be reached through a symbolic
  // link that pwd resolves; trimmed() drops the line end pwd writes.
  EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(here.readAll().trimmed())).canonicalFilePath(),
            QFileInfo(dir.path()).canonicalFilePath());
}

TEST(SystemTest, WaitSecondsHandlesEvents) {
  bool fired = false;
  // A timer of 0 ms fires as soon as events are handled, but never without that, so the flag
  // proves the wait is no plain sleep.
  QTimer::singleShot(0, [&] { fired = true; });
  WaitSeconds(0.02);
  EXPECT_TRUE(fired);
}

TEST(SystemTest, TimerFiresWhileEnabled) {
  Timer t;
  int ticks = 0;
  t.onTimer = [&] { ++ticks; };
  // Setting an interval is enough to start it; nothing here enables the timer first.
  t.setInterval(5);
  WaitSeconds(0.1);
  // 100 ms at an interval of 5 ms allows about 20 ticks, but a busy machine may deliver far fewer,
  // so one is enough.
  EXPECT_GT(ticks, 0);
  t.setEnabled(false);
  // Counted after the timer was switched off, so ticks from the first wait do not blur the
  // comparison.
  const int seen = ticks;
  WaitSeconds(0.05);
  EXPECT_EQ(ticks, seen);
}

TEST(SystemTest, OpenUrlGoesThroughTheOpener) {
  QUrl seen;
  // The installed function receives the URL, and its return value, true here, is what OpenUrl
  // reports back.
  setUrlOpener([&](const QUrl& u) {
    seen = u;
    return true;
  });
  EXPECT_TRUE(OpenUrl(QUrl(QStringLiteral("https://example.com/video"))));
  EXPECT_EQ(seen.host(), QStringLiteral("example.com"));
}

}  // namespace

namespace {

TEST(DrivingTest, ClicksOnAPictureBoxArriveInItsUserScale) {
  QWidget w;
  PictureBox pic(&w);
  pic.setGeometry(0, 0, 204, 104);  // 2-pixel border each side
  // Left, top, right, bottom: 200 units over 200 pixels and 100 over 100, with y growing upwards.
  // One unit is one pixel, so the point (25, -10) lies 125 pixels in and 60 down from the inner
  // corner and comes back exactly.
  pic.Scale(-100, 50, 100, -50);
  QList<QPointF> downs;
  int clicks = 0, button = 0;
  pic.onMouseDown = [&](int b, int, double x, double y) {
    button = b;
    downs << QPointF(x, y);
  };
  pic.onClick = [&] { ++clicks; };
  testsupport::clickAt(pic, 25, -10);
  testsupport::clickAt(pic, -60, 30, vbui::vbRightButton);
  ASSERT_EQ(downs.size(), 2);
  EXPECT_EQ(downs[0], QPointF(25, -10));
  EXPECT_EQ(downs[1], QPointF(-60, 30));
  EXPECT_EQ(button, vbui::vbRightButton);
  EXPECT_EQ(clicks, 1);  // Click only for the left button
}

TEST(DrivingTest, ClickCellAndKeys) {
  QWidget w;
  w.resize(400, 300);
  FlexGrid g(&w, 10, 4);
  g.setGeometry(0, 0, 380, 280);
  int clicks = 0;
  g.onClick = [&] { ++clicks; };
  // Goes through a simulated mouse click, so MouseRow is set along with Row and Col.
  testsupport::clickCell(g, 3, 2);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.MouseRow(), 3);
  EXPECT_EQ(clicks, 1);
  // 40 is the down arrow, which takes the current cell from row 3 to row 4.
  testsupport::pressKey(&g, 40);
  EXPECT_EQ(g.Row(), 4);
  // Dragging from a cell selects the range up to the cell under the pointer.
  const QRect from = g.visualRect(g.model()->index(2, 1)), to = g.visualRect(g.model()->index(5, 1));
  // An item view gets its mouse events on the viewport, and visualRect is in viewport coordinates
  // too. The cell pressed first stays as Row, and the one under the pointer at the end becomes
  // RowSel.
  testsupport::mouseDown(g.viewport(), from.center());
  testsupport::mouseMove(g.viewport(), to.center(), vbui::vbLeftButton);
  testsupport::mouseUp(g.viewport(), to.center());
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.RowSel(), 5);
  EXPECT_EQ(g.ColSel(), 1);

  TextBox box(&w);
  QList<int> codes;
  box.onKeyDown = [&](int& k, int) { codes << k; };
  testsupport::typeText(&box, QStringLiteral("12.5"));
  // The keypad key types its digit as well, which adds the second 5 to 12.5.
  testsupport::pressKey(&box, 101);  // keypad 5
  testsupport::pressKey(&box, 13);
  EXPECT_EQ(box.Text(), QStringLiteral("12.55"));
  EXPECT_EQ(codes.back(), 13);
  EXPECT_EQ(codes[codes.size() - 2], 101);
}

}  // namespace

namespace {

// Pixels of an image within a few steps of a grey level.
int greyPixels(const QImage& im, int level) {
  int n = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) {
      const QColor c = im.pixelColor(x, y);
      // All three channels have to be near the level, so a strong colour never counts. Level 0x80
      // takes in 120 to 136 and 0xFF takes in 247 to 255; the face grey 0xC0, which is 192, falls
      // in neither.
      if (std::abs(c.red() - level) <= 8 && std::abs(c.green() - level) <= 8 && std::abs(c.blue() - level) <= 8) ++n;
    }
  return n;
}

}  // namespace

TEST(ControlsTest, DisabledCaptionsAreGreyWithAWhiteEmbossOnTheButtonFace) {
  Form f(QStringLiteral("Disabled"));
  f.setBackColor(0xC0C0C0);
  MenuItem title(&f, QStringLiteral("作図指示"));
  MenuItem item(&title, QStringLiteral("柱作図"));
  title.setEnabled(false);
  item.setEnabled(false);
  auto* label = new Label(&f, QStringLiteral("階高さ"));
  label->setAutoSize(true);
  // Text colours of their own, red here and blue on the frame, so that a disabled caption still
  // drawn in its colour would lack the grey.
  label->setForeColor(0x0000FF);
  label->setBackColor(0xC0C0C0);
  auto* button = new CommandButton(&f, QStringLiteral("入力終了"));
  auto* frame = new Frame(&f, QStringLiteral("割増率"));
  frame->setForeColor(0xFF0000);
  frame->setBackColor(0xC0C0C0);
  auto* option = new OptionButton(&f, QStringLiteral("あり"));
  option->setBackColor(0xC0C0C0);
  for (QWidget* w : std::initializer_list<QWidget*>{label, button, frame, option}) {
    // At least 120 by 30 pixels, or more where the caption asks for it, so that no text is cut off
    // in the image.
    w->resize(std::max(w->sizeHint().width(), 120), std::max(w->sizeHint().height(), 30));
    w->setEnabled(false);
  }
  f.resize(400, 300);
  f.show();
  f.menuBar()->adjustSize();
  const struct {
    const char* what;
    QWidget* w;
  } captions[] = {{"menu title", f.menuBar()}, {"label", label}, {"button", button}, {"frame", frame}, {"option", option}};
  for (const auto& c : captions) {
    SCOPED_TRACE(c.what);
    const QImage im = c.w->grab().toImage();
    // A lower bound, as the exact number of pixels depends on the font and its smoothing.
    EXPECT_GT(greyPixels(im, 0x80), 10);    // the text
    EXPECT_GT(greyPixels(im, 0xFF), 10);    // its emboss
  }
  // a disabled item of an open menu: a grey that reads on the menu's white
  QMenu* menu = title.submenu();
  // The menu is painted without being opened, so it has to be given its size by hand first.
  menu->adjustSize();
  const QImage open = menu->grab().toImage();
  int text = 0;
  for (int y = 0; y < open.height(); ++y)
    for (int x = 0; x < open.width(); ++x) text += qGray(open.pixel(x, y)) <= 0x98 ? 1 : 0;
  EXPECT_GT(text, 50);
  // an enabled control keeps its own colour
  label->QWidget::setEnabled(true);
  const QImage on = label->grab().toImage();
  EXPECT_EQ(greyPixels(on, 0x80), 0);
  EXPECT_EQ(greyPixels(on, 0xFF), 0);
}

TEST(ControlsTest, TheMenuBarKeepsTheSystemColoursOnAColouredWindow) {
  // A window in blue (as in a drafting-program import) draws its bar as on the system grey:
  // enabled titles in black, disabled ones grey.
  QImage bars[2];
  // The first pass leaves the window colour alone and serves as the pattern for the second.
  for (int blue : {0, 1}) {
    Form f(QStringLiteral("Coloured"));
    MenuItem on(&f, QStringLiteral("作図指示"));
    MenuItem off(&f, QStringLiteral("柱作図"));
    off.setEnabled(false);
    f.resize(400, 300);
    f.show();
    // Set after the window is shown, so the bar must also withstand a colour change while it is
    // up. In BGR order 0xFF0000 is pure blue.
    if (blue) f.setBackColor(0xFF0000);
    f.menuBar()->adjustSize();
    bars[blue] = f.menuBar()->grab().toImage();
  }
  EXPECT_EQ(bars[1], bars[0]);
  int bluePixels = 0;
  // Image pixels are in RGB order, so the blue set above as 0xFF0000 would show up here as
  // 0x0000FF.
  for (int y = 0; y < bars[1].height(); ++y)
    for (int x = 0; x < bars[1].width(); ++x) bluePixels += (bars[1].pixel(x, y) & 0xFFFFFF) == 0x0000FF ? 1 : 0;
  EXPECT_EQ(bluePixels, 0);
  // Both kinds of title must really be drawn: two empty bars would be equal and free of blue as
  // well.
  EXPECT_GT(greyPixels(bars[1], 0x80), 10);
  EXPECT_GT(greyPixels(bars[1], 0x00), 10);
}
