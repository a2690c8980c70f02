#pragma once
// Menu items: top-level items on a form's menu bar and their sub-items.
// Caption "-" is a separator.
#include <QAction>
#include <QMenu>
#include <QString>
#include <functional>
#include <vector>

namespace vbui {

class Form;

class MenuItem {
 public:
  MenuItem(Form* form, const QString& caption);         // top level
  MenuItem(MenuItem* parent, const QString& caption);   // sub-item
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
  QAction* action_;
  QMenu* menu_ = nullptr;
  QWidget* owner_;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> children_;
  int index_ = -1;
  QString name_;
};

}  // namespace vbui
