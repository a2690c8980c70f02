/*
 * Lets the user pick a folder by its Windows path, from a tree of fixed drives or by typing into a
 * path box. The constructor adds the drives; the folders below them are read only when an item is
 * first opened or when selectFolder walks through it. Choosing a tree item writes its path into
 * the box, and accept reads the box alone, so the tree is just a way to fill it. Paths stay in
 * Windows form inside the dialog; browseFolder converts them on the way in and out.
 */
#include "platform/ui/folder_browser.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "platform/ui/box_keys.h"
#include "platform/ui/dialogs.h"

namespace vbui {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kFilledRole = Qt::UserRole + 1;

QString pathOf(const QTreeWidgetItem* item) { return item->data(0, kPathRole).toString(); }

// "C:" + "\" + name, without doubling the separator of a drive root.
QString joinWin(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('\\')) ? folder + name : folder + QLatin1Char('\\') + name;
}

// The folders of a Windows folder, in listing order.
QStringList subFolders(const QString& winFolder) {
  QStringList out;
  try {
    // DirExists keeps only the names that are folders. An error ends the listing quietly, so an
    // unreadable folder looks like one without subfolders.
    for (const QString& n : vb::Dir(joinWin(winFolder, QStringLiteral("*")), vb::vbDirectory))
      if (vb::DirExists(joinWin(winFolder, n))) out << n;
  } catch (const vb::Error&) {
  }
  return out;
}

// A typed folder in the program's form ("d:" → "D:\", "d:\a\" → "D:\a"), "" when it
// names no folder on a drive.
QString normalised(const QString& typed) {
  const QString t = typed.trimmed();
  if (!vb::DirExists(t)) return QString();
  const QString win = vb::WindowsPath(vb::mapPath(t));
  return win;
}

}  // namespace

FolderBrowser::FolderBrowser(const QString& prompt, const QString& initialFolder, QWidget* parent)
    : QDialog(parent),
      prompt_(new QLabel(prompt, this)),
      tree_(new QTreeWidget(this)),
      path_(new QLineEdit(this)) {
  setWindowTitle(QStringLiteral("フォルダの参照"));
  prompt_->setWordWrap(true);
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  tree_->header()->setStretchLastSection(true);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt_);
  layout->addWidget(tree_, 1);
  layout->addWidget(new QLabel(QStringLiteral("フォルダ:"), this));
  layout->addWidget(path_);
  layout->addWidget(buttons);
  resize(420, 460);

  // Drives become the top level in letter order; a letter that is not a fixed drive is left out
  // and cannot be reached through the tree.
  for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
    if (vb::GetDriveType(QChar(letter)) != vb::DRIVE_FIXED) continue;
    const QString drive = QString(QChar(letter)) + QLatin1Char(':');
    addFolder(nullptr, drive, drive + QLatin1Char('\\'));
  }
  connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { fillChildren(item); });
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) path_->setText(pathOf(item));
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &FolderBrowser::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &FolderBrowser::reject);

  // This must follow the connects: selecting an item fills the path box through
  // currentItemChanged, and an earlier selection would leave the box empty. A start folder that
  // cannot be selected falls back to the first drive.
  if (initialFolder.isEmpty() || !selectFolder(initialFolder)) {
    if (tree_->topLevelItemCount() > 0) tree_->setCurrentItem(tree_->topLevelItem(0));
  }
}

QTreeWidgetItem* FolderBrowser::addFolder(QTreeWidgetItem* parent, const QString& name, const QString& winPath) {
  auto* item = parent ? new QTreeWidgetItem(parent, QStringList{name}) : new QTreeWidgetItem(tree_, QStringList{name});
  item->setData(0, kPathRole, winPath);
  item->setIcon(0, style()->standardIcon(parent ? QStyle::SP_DirIcon : QStyle::SP_DriveHDIcon));
  // folders are listed when first opened
  item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return item;
}

void FolderBrowser::fillChildren(QTreeWidgetItem* item) {
  if (item->data(0, kFilledRole).toBool()) return;
  // Marked before listing, so a folder is read at most once per dialog, even an empty one. Folders
  // created on disk later do not appear under it.
  item->setData(0, kFilledRole, true);
  const QString folder = pathOf(item);
  const QStringList names = subFolders(folder);
  for (const QString& n : names) addFolder(item, n, joinWin(folder, n));
  // With nothing to open, the expand arrow set by addFolder is taken away again.
  if (names.isEmpty()) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

bool FolderBrowser::selectFolder(const QString& winPath) {
  const QString target = normalised(winPath);
  if (target.isEmpty()) return false;
  // walk down from the drive, component by component, in any case
  const QStringList parts = target.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  QTreeWidgetItem* item = nullptr;
  for (int i = 0; i < tree_->topLevelItemCount(); ++i)
    if (pathOf(tree_->topLevelItem(i)).compare(target.left(3), Qt::CaseInsensitive) == 0)
      item = tree_->topLevelItem(i);
  for (const QString& part : parts) {
    // Null here means that the drive is not in the tree or that the previous part had no match.
    if (!item) return false;
    // The children must exist before the search below. The expansion that follows may call
    // fillChildren again through the signal, which then returns at the filled mark.
    fillChildren(item);
    item->setExpanded(true);
    QTreeWidgetItem* next = nullptr;
    for (int i = 0; i < item->childCount(); ++i)
      if (item->child(i)->text(0).compare(part, Qt::CaseInsensitive) == 0) next = item->child(i);
    item = next;
  }
  if (!item) return false;
  tree_->setCurrentItem(item);
  tree_->scrollToItem(item);
  return true;
}

void FolderBrowser::accept() {
  const QString typed = path_->text().trimmed();
  QString folder;
  try {
    folder = normalised(typed);
  } catch (const vb::Error&) {
    folder.clear();
  }
  if (folder.isEmpty()) {
    bool onADrive = false;
    try {
      // The result is dropped; what counts is whether the call throws, which leaves onADrive false
      // and leads to the message about paths outside the drives.
      vb::mapPath(typed);   // a path of the program's form, on one of its drives
      onADrive = vb::GetDriveType(typed[0]) == vb::DRIVE_FIXED;
    } catch (const vb::Error&) {
    }
    if (typed.isEmpty()) MsgBox(QStringLiteral("フォルダを選んで下さい。"), vbExclamation);
    else if (onADrive) MsgBox(QStringLiteral("フォルダ「%1」が見つかりません。").arg(typed), vbExclamation);
    else MsgBox(OutsideDrivesMessage(typed), vbExclamation);
    return;
  }
  // Set only on success, so selectedFolder() stays empty after a cancel.
  chosen_ = folder;
  QDialog::accept();
}

// The program's own folder pick, here so that the dialogs need not know the browser.
QString QtDialogService::browseFolder(const FolderRequest& r) {
  // An empty result tells the caller that nothing was chosen.
  FolderBrowser dlg(r.title, vb::WindowsPath(r.initialFolder), QApplication::activeWindow());
  if (ExecBox(dlg) != QDialog::Accepted || dlg.selectedFolder().isEmpty()) return QString();
  return vb::mapPath(dlg.selectedFolder());
}

}  // namespace vbui
