#pragma once
// Message boxes, input boxes and the folder browser, all through one replaceable service.
// Tests install a scripted service (tests/support) that records each prompt and answers from a queue.
#include <QString>
#include <memory>
#include <optional>

class QMessageBox;
class QWidget;

namespace vbui {

// MsgBox buttons, icons and defaults (add them), and its results.
enum MsgBoxStyle {
  vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
  vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
  vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512
};
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MsgBoxRequest {
  QString text;
  int style = vbOKOnly;  // buttons + icon + default
  QString title;
  int buttons() const { return style & 7; }
  int icon() const { return style & 0x70; }
};

struct InputBoxRequest {
  QString prompt;
  QString title;
  QString defaultText;
};

struct FolderRequest {
  QString title;
  QString initialFolder;  // path on this machine, may be empty
};

struct FileRequest {
  bool open = true;  // an open dialog, else a save dialog
  QString title;
  QString filter;  // "name|pattern|name|pattern...", the first pair chosen at the start
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual int msgBox(const MsgBoxRequest& r) = 0;
  // nullopt when cancelled.
  virtual std::optional<QString> inputBox(const InputBoxRequest& r) = 0;
  // Chosen folder (path on this machine), empty when cancelled.
  virtual QString browseFolder(const FolderRequest& r) = 0;
  // Chosen file (path on this machine), empty when cancelled. The save dialog does not ask
  // before an existing file is chosen. A service without a file dialog cancels.
  virtual QString chooseFile(const FileRequest&) { return QString(); }
};

// Real Qt dialogs, in Japanese: the message box of a request (buttons "はい", "いいえ",
// "キャンセル", "OK" …), an input box with "OK" and "キャンセル", a folder browser that
// shows and returns the program's drive paths (folder_browser.h), and a file dialog; each runs
// through ExecBox (box_keys.h), so the key that closes it goes no further.
class QtDialogService : public DialogService {
 public:
  int msgBox(const MsgBoxRequest& r) override;
  std::optional<QString> inputBox(const InputBoxRequest& r) override;
  QString browseFolder(const FolderRequest& r) override;
  QString chooseFile(const FileRequest& r) override;
};

// A filter of the form "name|pattern|name|pattern" as Qt's "name (pattern);;name (pattern)"; a name
// that already ends in its pattern in brackets keeps it there once; ";" between patterns becomes " ".
QString QtFileFilter(const QString& filter);

// Width in pixels a window needs for its title to show whole in the title bar.
int TitleBarWidth(const QString& title);

// The message box QtDialogService shows for a request (not yet shown).
std::unique_ptr<QMessageBox> MakeMessageBox(const MsgBoxRequest& r, QWidget* parent = nullptr);

// The service in use (the Qt one unless replaced); setDialogService(nullptr) restores it.
// setDialogService returns the service it replaces (nullptr for the Qt one), to be put back.
DialogService& dialogService();
DialogService* setDialogService(DialogService* s);

// VB MsgBox: returns vbOK, vbCancel, vbYes, vbNo ... An empty title shows the program name.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
// VB InputBox: the text entered, "" when cancelled.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());
// Folder browser: the chosen folder on this machine, "" when cancelled. A folder that lies
// on no drive of the program gets OutsideDrivesMessage and gives "".
QString BrowseForFolder(const QString& title, const QString& initialFolder = QString());
QString OutsideDrivesMessage(const QString& folder);
// File dialog: the chosen file on this machine, "" when cancelled.
QString ChooseFile(bool open, const QString& title, const QString& filter);

}  // namespace vbui
