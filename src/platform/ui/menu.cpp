/*
 * Builds menu entries on Qt actions and gives them VB-style Click handlers and control arrays.
 * Each MenuItem enters its form's menuItems_ list when made and leaves it when destroyed, and
 * ~Form deletes those that remain. A submenu is created the first time it is asked for, and
 * opening it counts as a Click of its item. MenuArray keeps items by index and sends their clicks
 * to one shared handler with that index.
 */
#include "platform/ui/menu.h"

#include <QCursor>
#include <QMenuBar>

#include "platform/core/vb_error.h"
#include "platform/ui/box_keys.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/form.h"

namespace vbui {

namespace {
std::function<void(MenuItem*)> g_popupHandler;
}

// The form's pop-up menus live here, beside the items they show.
void Form::PopupMenu(MenuItem* menu) {
  // A handler that is set replaces the real menu altogether, so no menu opens and waits for the
  // user.
  if (g_popupHandler) {
    g_popupHandler(menu);
    return;
  }
  // the menu's Click runs as it opens (aboutToShow), once
  if (menu) ExecMenu(*menu->submenu(), QCursor::pos());
}

void Form::setPopupHandler(std::function<void(MenuItem*)> handler) { g_popupHandler = std::move(handler); }

MenuItem::MenuItem(Form* form, const QString& caption) : owner_(form) {
  form->menuItems_.push_back(this);
  action_ = form->menuBar()->addAction(caption);
  if (caption == QLatin1String("-")) action_->setSeparator(true);
  // With the action as context object, the connection ends with the action.
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    fire(onClick);
  });
}

MenuItem::MenuItem(MenuItem* parent, const QString& caption) : owner_(parent->owner_), parent_(parent) {
  static_cast<Form*>(owner_)->menuItems_.push_back(this);
  QMenu* pm = parent->submenu();
  action_ = caption == QLatin1String("-") ? pm->addSeparator() : pm->addAction(caption);
  parent->children_.push_back(this);
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    fire(onClick);
  });
}

MenuItem::MenuItem(const QString& caption, MenuItem* after) : owner_(after->owner_), parent_(after->parent_) {
  static_cast<Form*>(owner_)->menuItems_.push_back(this);
  QWidget* container = parent_ ? static_cast<QWidget*>(parent_->submenu()) : static_cast<QWidget*>(static_cast<Form*>(owner_)->menuBar());
  // The action that follows `after` in its container, if any.
  const QList<QAction*> acts = container->actions();
  const qsizetype pos = acts.indexOf(after->action_.data());
  // When `after` is the last action or is not found, this is null and insertAction appends at the
  // end.
  QAction* before = pos >= 0 && pos + 1 < acts.size() ? acts[pos + 1] : nullptr;
  action_ = new QAction(caption, container);
  if (caption == QLatin1String("-")) action_->setSeparator(true);
  container->insertAction(before, action_);
  if (parent_) parent_->children_.push_back(this);
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    fire(onClick);
  });
}

MenuItem::~MenuItem() {
  auto& items = static_cast<Form*>(owner_)->menuItems_;
  items.erase(std::remove(items.begin(), items.end(), this), items.end());
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
  // Children are not deleted here; they lose their parent link and stay on the form's list.
  for (MenuItem* child : children_) child->parent_ = nullptr;
  delete action_.data();
  delete menu_.data();
}

QMenu* MenuItem::submenu() {
  if (!menu_) {
    menu_ = new QMenu(owner_);
    menu_->setTitle(action_->text());
    action_->setMenu(menu_.data());
    // This is what raises Click for an item with a submenu, each time the menu is about to open.
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] {
      fire(onClick);
    });
  }
  return menu_;
}

void MenuItem::setCaption(const QString& c) {
  action_->setText(c);
  if (menu_) menu_->setTitle(c);
}

void MenuItem::setChecked(bool c) {
  // An action shows no check mark unless it is checkable, so this comes first.
  action_->setCheckable(true);
  action_->setChecked(c);
}

void MenuItem::click() {
  // A click from code obeys the same limits as the user's: a disabled or hidden item, or one under
  // a disabled parent, does nothing.
  if (!action_ || !action_->isEnabled() || !action_->isVisible()) return;
  if (parent_ && !parent_->Enabled()) return;
  if (onClick) onClick();
}

// ---------------- MenuArray ----------------

MenuArray::~MenuArray() {
  // The array owns its items and must go before the form. Each item leaves the form's list as it
  // is deleted, so ~Form does not delete it again.
  for (auto& [i, m] : items_) delete m;
}

MenuItem* MenuArray::add(int index, MenuItem* item) {
  item->setIndex(index);
  // Replaces any handler the item had. It holds the array's address, so the array must not move
  // while its items live.
  item->onClick = [this, index] {
    if (onClick) onClick(index);
  };
  items_[index] = item;
  return item;
}

MenuItem* MenuArray::Load(int index) {
  if (exists(index)) return items_[index];
  if (items_.empty()) throw vb::Error(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
  // The lowest index is the pattern to copy and the highest gives the place: with items 0 and 1,
  // Load(2) copies 0 and inserts after 1.
  MenuItem* first = items_.begin()->second;
  MenuItem* last = items_.rbegin()->second;
  auto* m = new MenuItem(first->Caption(), last);
  m->setEnabled(first->Enabled());
  m->setVisible(first->Visible());
  // Only a checked pattern is copied, as setChecked would make the new item checkable even with
  // false.
  if (first->Checked()) m->setChecked(true);
  m->setName(first->Name());
  return add(index, m);
}

void MenuArray::Unload(int index) {
  auto it = items_.find(index);
  if (it == items_.end()) return;
  delete it->second;
  items_.erase(it);
}

// Unlike Load, this never creates an item; an unknown index is an error.
MenuItem* MenuArray::at(int index) const {
  auto it = items_.find(index);
  if (it == items_.end()) throw vb::Error(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
  return it->second;
}

}  // namespace vbui
