#pragma once
// The folder browser of the program: the drives and their folders as the program
// names them ("C:", "D:\データ"), never the folders of this machine behind them.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace vbui {

class FolderBrowser : public QDialog {
 public:
  // prompt: the caller's title, shown above the folders; initialFolder: a Windows path
  // to open at (ignored when it is no folder).
  FolderBrowser(const QString& prompt, const QString& initialFolder, QWidget* parent = nullptr);

  // The chosen folder as a Windows path ("D:\データ", "D:\" for a whole drive).
  QString selectedFolder() const { return chosen_; }
  // Expands the tree to a folder and makes it the current one; false when it is none.
  bool selectFolder(const QString& winPath);

  QTreeWidget* tree() const { return tree_; }
  QLineEdit* pathEdit() const { return path_; }

  // Takes the folder in the path box; a text that names no folder on a drive gets a
  // message and the browser stays open.
  void accept() override;

 private:
  QTreeWidgetItem* addFolder(QTreeWidgetItem* parent, const QString& name, const QString& winPath);
  void fillChildren(QTreeWidgetItem* item);
  QLabel* prompt_;
  QTreeWidget* tree_;
  QLineEdit* path_;
  QString chosen_;
};

}  // namespace vbui
