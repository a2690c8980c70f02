#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vbui {

namespace {
DialogService* g_service = nullptr;

QWidget* activeParent() { return QApplication::activeWindow(); }
}  // namespace

int QtDialogService::msgBox(const MsgBoxRequest& r) {
  QMessageBox box(activeParent());
  box.setWindowTitle(r.title.isEmpty() ? QStringLiteral("Frameqs") : r.title);
  box.setText(r.text);
  switch (r.icon()) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  struct B { QMessageBox::StandardButton b; int result; };
  std::vector<B> bs;
  switch (r.buttons()) {
    case vbOKCancel: bs = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
      bs = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
      break;
    case vbYesNoCancel: bs = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbYesNo: bs = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: bs = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: bs = {{QMessageBox::Ok, vbOK}}; break;
  }
  for (const B& b : bs) box.addButton(b.b);
  const size_t def = (r.style & vbDefaultButton3) ? 2 : (r.style & vbDefaultButton2) ? 1 : 0;
  box.setDefaultButton(bs[std::min(def, bs.size() - 1)].b);
  box.exec();
  const auto clicked = box.standardButton(box.clickedButton());
  for (const B& b : bs)
    if (b.b == clicked) return b.result;
  // Closed without a button: Cancel when there is one, else the only button.
  for (const B& b : bs)
    if (b.result == vbCancel) return vbCancel;
  return bs.size() == 1 ? bs[0].result : vbCancel;
}

std::optional<QString> QtDialogService::inputBox(const InputBoxRequest& r) {
  bool ok = false;
  const QString t = QInputDialog::getText(activeParent(), r.title.isEmpty() ? QStringLiteral("Frameqs") : r.title,
                                          r.prompt, QLineEdit::Normal, r.defaultText, &ok);
  if (!ok) return std::nullopt;
  return t;
}

QString QtDialogService::browseFolder(const FolderRequest& r) {
  return QFileDialog::getExistingDirectory(activeParent(), r.title, r.initialFolder, QFileDialog::ShowDirsOnly);
}

DialogService& dialogService() {
  static QtDialogService qt;
  return g_service ? *g_service : qt;
}

void setDialogService(DialogService* s) { g_service = s; }

int MsgBox(const QString& text, int style, const QString& title) {
  MsgBoxRequest r;
  r.text = text;
  r.style = style;
  r.title = title;
  return dialogService().msgBox(r);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  InputBoxRequest r{prompt, title, defaultText};
  return dialogService().inputBox(r).value_or(QString());
}

QString BrowseForFolder(const QString& title, const QString& initialFolder) {
  FolderRequest r{title, initialFolder};
  return dialogService().browseFolder(r);
}

}  // namespace vbui
