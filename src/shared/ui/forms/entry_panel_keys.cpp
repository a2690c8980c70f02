#include "shared/ui/forms/entry_panel_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "platform/ui/controls.h"
#include "platform/ui/picturebox.h"

namespace qrt95 {

namespace {

class EntryPanelKeys : public QObject {
public:
    EntryPanelKeys(QWidget& panel, EntryOf entry, KeysHomeOf home)
        : QObject(&panel), panel_(panel), entryOf_(std::move(entry)), homeOf_(std::move(home))
    {
        watch(panel);
        if (entryOf_)
            connect(qApp, &QApplication::focusChanged, this, &EntryPanelKeys::focusMoved);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ChildAdded) {
            if (QObject* c = static_cast<QChildEvent*>(e)->child(); c && c->isWidgetType())
                watch(*static_cast<QWidget*>(c));
            return false;
        }
        // a key of the panel is built before it is watched or copied from one after: it is made
        // to take no focus once it is complete, before it is first shown
        if (entryOf_ && (e->type() == QEvent::Polish || e->type() == QEvent::Show))
            keyTakesNoFocus(o);
        if (e->type() != QEvent::Hide || !o->isWidgetType())
            return false;
        // only a control's own hiding: a window closing hides them too
        auto* hidden = static_cast<QWidget*>(o);
        if (!hidden->isHidden())
            return false;
        QWidget* focus = panel_.window()->focusWidget();
        if (!focus || (focus != hidden && !hidden->isAncestorOf(focus)))
            return false;
        if (QWidget* home = homeOf_ ? homeOf_() : nullptr; home && home->isVisible())
            home->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    void watch(QWidget& w)
    {
        w.installEventFilter(this);
        for (QWidget* c : w.findChildren<QWidget*>()) {
            c->installEventFilter(this);
            if (entryOf_)
                keyTakesNoFocus(c);
        }
    }
    static void keyTakesNoFocus(QObject* o)
    {
        if (auto* key = qobject_cast<QAbstractButton*>(o); key && key->focusPolicy() != Qt::NoFocus)
            key->setFocusPolicy(Qt::NoFocus);
    }
    // A button of the window holds the keys: once its press is over (a press moved off it ends
    // the button's press, so it waits for the release) and what it started has run, they go back
    // to the entry box if the panel is still shown and the button still holds them (an action
    // that gave them to another control, or hid the panel, is left as it did).
    void buttonHolds(QAbstractButton* button)
    {
        QTimer::singleShot(0, this, [this, b = QPointer<QAbstractButton>(button)] { handBackFrom(b); });
    }
    void handBackFrom(QAbstractButton* button)
    {
        if (!button || QApplication::focusWidget() != button)
            return;
        if (button->isDown()) {
            connect(button, &QAbstractButton::released, this, &EntryPanelKeys::buttonReleased,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
            return;
        }
        giveBack();
    }
    void buttonReleased()
    {
        auto* button = qobject_cast<QAbstractButton*>(sender());
        if (!button)
            return;
        disconnect(button, &QAbstractButton::released, this, &EntryPanelKeys::buttonReleased);
        handBackFrom(button);
    }
    // The toolkit gives the focus to the picture under a press (for the second press of a
    // double-click too, which reaches no MouseDown handler): from the panel, or from a button
    // pressed meanwhile, it goes back. So it does when the window, pressed while inactive, comes
    // to the front with a picture's focus.
    void focusMoved(QWidget* old, QWidget* now)
    {
        QWidget* entry = entryOf_ ? entryOf_() : nullptr;
        if (!entry || !now || now == entry || QApplication::focusWidget() != now)
            return;
        // a button of the window, pressed, reached by a key or given the keys back as a box it
        // opened closes
        if (auto* button = qobject_cast<QAbstractButton*>(now);
            button && button->window() == panel_.window() && panel_.isVisible()) {
            buttonHolds(button);
            return;
        }
        // the keys were in another entry of the window; a button only holds them since its press
        if (old && old->window() == panel_.window() && old != entry && !panel_.isAncestorOf(old) &&
            !dynamic_cast<vbui::CommandButton*>(old))
            return;
        // a picture takes the focus only by a press; the controls that take it otherwise are left it
        if (now->focusPolicy() != Qt::ClickFocus || !dynamic_cast<vbui::PictureBox*>(now) ||
            now->window() != panel_.window())
            return;
        giveBack();
    }
    // The keys to the entry box, while the panel and the box are shown and the box can take them.
    void giveBack()
    {
        QWidget* entry = entryOf_ ? entryOf_() : nullptr;
        if (panel_.isVisible() && entry && entry->isVisible() && entry->isEnabled())
            entry->setFocus(Qt::OtherFocusReason);
    }
    QWidget& panel_;
    EntryOf entryOf_;
    KeysHomeOf homeOf_;
};

} // namespace

void EntryPanel_KeepKeys(QWidget& panel, EntryOf entry, KeysHomeOf home)
{
    new EntryPanelKeys(panel, std::move(entry), std::move(home));
}

} // namespace qrt95
