#include "platform/ui/menu.h"

#include <QMenuBar>

#include "platform/ui/form.h"

namespace vbui {

MenuItem::MenuItem(Form* form, const QString& caption) : owner_(form) {
  action_ = form->menuBar()->addAction(caption);
  if (caption == QLatin1String("-")) action_->setSeparator(true);
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    if (onClick) onClick();
  });
}

MenuItem::MenuItem(MenuItem* parent, const QString& caption) : owner_(parent->owner_), parent_(parent) {
  QMenu* pm = parent->submenu();
  action_ = caption == QLatin1String("-") ? pm->addSeparator() : pm->addAction(caption);
  parent->children_.push_back(this);
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    if (onClick) onClick();
  });
}

MenuItem::~MenuItem() {
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
}

QMenu* MenuItem::submenu() {
  if (!menu_) {
    menu_ = new QMenu(owner_);
    menu_->setTitle(action_->text());
    action_->setMenu(menu_);
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] {
      if (onClick) onClick();
    });
  }
  return menu_;
}

void MenuItem::setCaption(const QString& c) {
  action_->setText(c);
  if (menu_) menu_->setTitle(c);
}

void MenuItem::setChecked(bool c) {
  action_->setCheckable(true);
  action_->setChecked(c);
}

void MenuItem::click() {
  if (!action_->isEnabled() || !action_->isVisible()) return;
  if (parent_ && !parent_->Enabled()) return;
  if (onClick) onClick();
}

}  // namespace vbui
