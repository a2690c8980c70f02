#pragma once
// The keys of an open calculator against what a user clicks while it is shown: its own keys, the
// window's view buttons, the help button and the box it opens. After each click the next key
// typed on the keyboard must reach the calculator's entry box. Header only: for test binaries
// that link the window shells.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "shared/ui/forms/form_shell.h"
#include "support/boxes_closed_by_pointer.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"

namespace testsupport {

// On the X screen the window is laid out for the screen it stands on (1366 x 768, 1920 x 1080 …),
// as a user sees it; offscreen the fixture's screen stays.
inline void screenOfTheWalk(const UserInput& user)
{
    if (user.real)
        vbui::Screen::setPixelSizeOverride(QSize());
}

// Events handled a few times over: what a press left for later (a focus handed back) is done.
inline void entryKeysSettle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The calculator of `w` shown and holding the keys: a click on its key keys[0], keys[1] typed on
// the keyboard, then a click on each of `buttons` (the help button's box closed with OK, where it
// shows one) with the next character of `keys` typed after each, what is left of `keys` typed at
// the end (by default 1 clicked, 5 typed, then 1, 2, 3 … after the buttons). The calculator
// stays shown, the keys stay in its entry box and every character reaches it. Gives the text the
// entry box shows, which Enter takes.
inline QString walkCalculatorKeys(qrt95::FormShell& w, const UserInput& user,
                                  const std::vector<QAbstractButton*>& buttons,
                                  QString keys = QString())
{
    if (keys.isEmpty()) {
        keys = QStringLiteral("15");
        for (size_t i = 0; i < buttons.size(); ++i)
            keys += QChar(u'0' + int((i + 1) % 10));
    }
    QWidget* entry = w.CalcDspCombo;
    const auto keysInEntry = [&](const char* after) {
        entryKeysSettle();
        EXPECT_TRUE(w.CalcPicture->isVisible()) << after;
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, entry) << after << ": the keys are in "
                                << (focus ? focus->objectName().toStdString() : "no control");
    };
    EXPECT_TRUE(w.CalcPicture->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), entry) << "the calculator opened with the keys";
    int next = 0;
    const auto typeNext = [&](QString& typed, const std::string& after) {
        if (next >= keys.size())
            return;
        user.type(&w, keys.mid(next, 1));
        typed += keys.at(next++);
        EXPECT_EQ(w.CalcDspCombo->Text(), typed) << "typed after " << after;
    };
    vbui::CommandButton& key = w.CalcCom(winfix::calcKeyIndex(keys.at(next++)));
    user.click(&key, key.rect().center());
    keysInEntry("the calculator's key");
    QString typed = w.CalcDspCombo->Text();   // an offer the key replaced, or a prefix, and the key
    EXPECT_TRUE(typed.endsWith(keys.at(0))) << typed.toStdString();
    typeNext(typed, "the calculator's key");
    for (QAbstractButton* b : buttons) {
        const std::string name = b->text().toStdString();
        SCOPED_TRACE("after " + name);
        if (!b->isVisible()) {
            ADD_FAILURE() << name << " is not shown";
            continue;
        }
        const bool help = b == w.ComHelpBotn;
        BoxesClosedByPointer real;
        vbui::DialogService* before = nullptr;
        const size_t asked = dialogs().records().size();
        if (help && user.real)
            before = vbui::setDialogService(&real);
        else if (help)
            dialogs().answer(vbui::vbOK);
        user.click(b, b->rect().center());
        // a window whose help has nothing to say at this point shows no box
        if (help && user.real)
            vbui::setDialogService(before);
        else if (help && dialogs().records().size() == asked)
            dialogs().reset();
        keysInEntry(name.c_str());
        typeNext(typed, name);
    }
    while (next < keys.size())
        typeNext(typed, "the others");
    return typed;
}

// The keys walked as walkCalculatorKeys walks them, the window shot as `shot` (on the X screen),
// then Enter pressed on it: gives the text the entry box showed, which Enter took.
inline QString walkKeysThenEnter(qrt95::FormShell& w, const UserInput& user, const QString& shot,
                                 const std::vector<QAbstractButton*>& buttons, QString keys = QString())
{
    const QString typed = walkCalculatorKeys(w, user, buttons, std::move(keys));
    xShot(&w, shot);
    user.type(&w, QStringLiteral("\r"));
    return typed;
}

} // namespace testsupport
