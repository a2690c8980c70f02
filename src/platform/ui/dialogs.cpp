/*
 * Shows message boxes, text prompts and file and folder pickers through one replaceable service.
 * The free functions pack their arguments into a request and pass it to whatever dialogService()
 * returns: the service installed with setDialogService, else a built-in Qt one. The Qt service
 * builds its dialog over the active window, runs it through ExecBox and turns the outcome into a
 * result code or a text. For callers of the free functions a cancelled prompt or picker is simply
 * an empty string.
 */
#include "platform/ui/dialogs.h"

#include <utility>

#include <QApplication>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QSpacerItem>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <vector>

#include "platform/core/vbpath.h"
#include "platform/ui/box_keys.h"

namespace vbui {

namespace {
// Null stands for the built-in service. The pointer is not owned, so an installed service has to
// live until it is replaced.
DialogService* g_service = nullptr;

// Null when none of the program's windows is active; the dialog then has no parent.
QWidget* activeParent() { return QApplication::activeWindow(); }
}  // namespace

namespace {

// Ties Qt's button to the code the caller gets and to its label. text points at string literals,
// so copies of the struct can share it.
struct ButtonSpec {
  QMessageBox::StandardButton button;
  int result;
  const char16_t* text;
};

// The order matters, since the default button is picked by its place in this list. The list is
// never empty: an unknown value gives OK alone, and MakeMessageBox relies on that when it takes
// size() - 1.
std::vector<ButtonSpec> buttonsOf(int buttons) {
  static const ButtonSpec ok{QMessageBox::Ok, vbOK, u"OK"}, cancel{QMessageBox::Cancel, vbCancel, u"キャンセル"},
      yes{QMessageBox::Yes, vbYes, u"はい"}, no{QMessageBox::No, vbNo, u"いいえ"},
      abort{QMessageBox::Abort, vbAbort, u"中止"}, retry{QMessageBox::Retry, vbRetry, u"再試行"},
      ignore{QMessageBox::Ignore, vbIgnore, u"無視"};
  switch (buttons) {
    case vbOKCancel: return {ok, cancel};
    case vbAbortRetryIgnore: return {abort, retry, ignore};
    case vbYesNoCancel: return {yes, no, cancel};
    case vbYesNo: return {yes, no};
    case vbRetryCancel: return {retry, cancel};
    default: return {ok};
  }
}

}  // namespace

// Builds the box without showing it; the caller owns it and runs it.
std::unique_ptr<QMessageBox> MakeMessageBox(const MsgBoxRequest& r, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(r.title.isEmpty() ? QStringLiteral("Frameqs") : r.title);
  box->setText(r.text);
  switch (r.icon()) {
    case vbCritical: box->setIcon(QMessageBox::Critical); break;
    case vbQuestion: box->setIcon(QMessageBox::Question); break;
    case vbExclamation: box->setIcon(QMessageBox::Warning); break;
    case vbInformation: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
  }
  const std::vector<ButtonSpec> bs = buttonsOf(r.buttons());
  // Japanese labels of our own: they never depend on an installed translation
  for (const ButtonSpec& b : bs) box->addButton(b.button)->setText(QString::fromUtf16(b.text));
  // The third button is tested first, so it wins if both bits are set. A place beyond the list
  // falls back to the last button: the third of Yes and No becomes index 1, No.
  const size_t def = (r.style & vbDefaultButton3) ? 2 : (r.style & vbDefaultButton2) ? 1 : 0;
  box->setDefaultButton(bs[std::min(def, bs.size() - 1)].button);
  // The box is at least as wide as its title with the title bar's icon and buttons beside it,
  // so a short message never cuts the title off.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(TitleBarWidth(box->windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  return box;
}

int TitleBarWidth(const QString& title) {
  QFont f = QApplication::font();
  f.setBold(true);
  // the window manager's title font is taken a fifth larger than ours; icon and three buttons
  constexpr int kDecorations = 120;
  // A title 200 pixels wide gives 240 + 120 = 360.
  return int(QFontMetricsF(f).horizontalAdvance(title) * 1.2) + kDecorations;
}

int QtDialogService::msgBox(const MsgBoxRequest& r) {
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(r, activeParent());
  ExecBox(*box);
  const std::vector<ButtonSpec> bs = buttonsOf(r.buttons());
  // If no button was clicked this is NoButton, which matches no entry, and the fallbacks below
  // decide.
  const auto clicked = box->standardButton(box->clickedButton());
  for (const ButtonSpec& b : bs)
    if (b.button == clicked) return b.result;
  // Closed without a button: Cancel when there is one, else the only button.
  for (const ButtonSpec& b : bs)
    if (b.result == vbCancel) return vbCancel;
  // Several buttons without a Cancel, such as Yes and No, also end in vbCancel, so callers can
  // receive that code though no such button was shown.
  return bs.size() == 1 ? bs[0].result : vbCancel;
}

std::optional<QString> QtDialogService::inputBox(const InputBoxRequest& r) {
  QInputDialog dlg(activeParent());
  dlg.setWindowTitle(r.title.isEmpty() ? QStringLiteral("Frameqs") : r.title);
  dlg.setLabelText(r.prompt);
  dlg.setTextValue(r.defaultText);
  dlg.setOkButtonText(QStringLiteral("OK"));
  dlg.setCancelButtonText(QStringLiteral("キャンセル"));
  // nullopt keeps a cancelled prompt apart from one accepted with an empty text; InputBox folds
  // the two together.
  if (ExecBox(dlg) != QDialog::Accepted) return std::nullopt;
  return dlg.textValue();
}

QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
  QStringList pairs;
  // Takes label and pattern in pairs; a last label without a pattern is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString shown = QLatin1Char('(') + parts[i + 1] + QLatin1Char(')');
    const QString patterns = QLatin1Char('(') + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    // Qt separates patterns with spaces and reads them from the brackets. "Text|*.txt;*.csv"
    // becomes "Text (*.txt *.csv)", and a label that already ends in "(*.txt;*.csv)" has that part
    // replaced, so the patterns don't appear twice.
    pairs << (parts[i].endsWith(shown) ? parts[i].chopped(shown.size()) + patterns : parts[i] + QLatin1Char(' ') + patterns);
  }
  return pairs.join(QStringLiteral(";;"));
}

QString QtDialogService::chooseFile(const FileRequest& r) {
  QFileDialog dlg(activeParent(), r.title.isEmpty() ? QStringLiteral("Frameqs") : r.title);
  // Set ahead of the other properties, as Qt asks for this option; the labels below are then those
  // of Qt's own dialog.
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setOption(QFileDialog::DontConfirmOverwrite);  // the caller asks, in its own words
  dlg.setAcceptMode(r.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dlg.setFileMode(r.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dlg.setNameFilter(QtFileFilter(r.filter));
  dlg.setLabelText(QFileDialog::LookIn, QStringLiteral("場所:"));
  dlg.setLabelText(QFileDialog::FileName, QStringLiteral("ファイル名:"));
  dlg.setLabelText(QFileDialog::FileType, QStringLiteral("ファイルの種類:"));
  dlg.setLabelText(QFileDialog::Accept, r.open ? QStringLiteral("開く") : QStringLiteral("保存"));
  dlg.setLabelText(QFileDialog::Reject, QStringLiteral("キャンセル"));
  if (ExecBox(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
  return dlg.selectedFiles().front();
}

DialogService& dialogService() {
  // Built on the first call and kept until the program ends, even while another service is
  // installed.
  static QtDialogService qt;
  return g_service ? *g_service : qt;
}

// Returns the service that was installed before, so a caller can put it back later; null brings
// the built-in one back.
DialogService* setDialogService(DialogService* s) { return std::exchange(g_service, s); }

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
  const QString chosen = dialogService().browseFolder(r);
  // A folder that has no Windows path is refused with a message, and the empty result looks like a
  // cancel to the caller. A real cancel is empty already and passes without the message.
  if (!chosen.isEmpty() && vb::WindowsPath(chosen).isEmpty()) {
    MsgBox(OutsideDrivesMessage(chosen), vbExclamation);
    return QString();
  }
  return chosen;
}

QString ChooseFile(bool open, const QString& title, const QString& filter) {
  return dialogService().chooseFile({open, title, filter});
}

QString OutsideDrivesMessage(const QString& folder) {
  return QStringLiteral("「%1」はドライブの外のフォルダです。\nドライブ（C:\\ など）の中のフォルダを選んで下さい。").arg(folder);
}

}  // namespace vbui
