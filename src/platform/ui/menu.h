#pragma once
// Menu items: top-level items on a form's menu bar and their sub-items.
// Caption "-" is a separator.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <map>
#include <QString>
#include <functional>
#include <vector>

namespace vbui {

class Form;

class MenuItem {
 public:
  MenuItem(Form* form, const QString& caption);         // top level
  MenuItem(MenuItem* parent, const QString& caption);   // sub-item
  // A new item placed right after another one (same menu), as loaded elements of a menu array are.
  MenuItem(const QString& caption, MenuItem* after);
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  QString Caption() const { return action_->text(); }
  void setCaption(const QString& c);
  bool Enabled() const { return action_->isEnabled(); }
  void setEnabled(bool e) { action_->setEnabled(e); }
  bool Checked() const { return action_->isChecked(); }
  void setChecked(bool c);
  bool Visible() const { return action_->isVisible(); }
  void setVisible(bool v) { action_->setVisible(v); }
  int Index() const { return index_; }
  void setIndex(int i) { index_ = i; }
  QString Name() const { return name_; }
  void setName(const QString& n) { name_ = n; }

  // Raises Click as the user's choice would (nothing when disabled or hidden).
  void click();
  QAction* action() const { return action_; }
  QMenu* submenu();
  const std::vector<MenuItem*>& children() const { return children_; }

  std::function<void()> onClick;

 private:
  QPointer<QAction> action_;
  QPointer<QMenu> menu_;
  QWidget* owner_;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> children_;
  int index_ = -1;
  QString name_;
};

// Indexed menu items with one handler taking the index (floor menus mnuKai(i) ...).
class MenuArray {
 public:
  ~MenuArray();
  std::function<void(int index)> onClick;
  // Adds an item made by the window (its design elements); the array takes ownership.
  MenuItem* add(int index, MenuItem* item);
  // VB Load: a new item after the last one, copying the caption and states of the lowest element.
  // Returns the existing item when the index is taken.
  MenuItem* Load(int index);
  void Unload(int index);
  bool exists(int index) const { return items_.count(index) != 0; }
  MenuItem& operator()(int index) const { return *at(index); }
  MenuItem* at(int index) const;  // vb::Error 340 when missing
  int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  int Count() const { return int(items_.size()); }

 private:
  std::map<int, MenuItem*> items_;
};

}  // namespace vbui
