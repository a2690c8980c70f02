#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "platform/core/cp932.h"
#include "platform/core/vbpath.h"

namespace testsupport {

namespace {
QString g_root;
QString g_prints;
}

void setPrintFolderForTest(const QString& folder) { g_prints = folder; }

void setDriveRootForTest(const QString& root);

TempDriveRoot::TempDriveRoot() : previous_(g_root), dir_(std::make_unique<QTemporaryDir>()) {
  path_ = dir_->path();
  setDriveRootForTest(path_);
  qputenv("FRAMEQS_DRIVES", path_.toLocal8Bit());
}

TempDriveRoot::~TempDriveRoot() {
  setDriveRootForTest(previous_);
  qputenv("FRAMEQS_DRIVES", previous_.toLocal8Bit());
}

QStringList printedPdfs() {
  QStringList r;
  if (g_prints.isEmpty()) return r;
  const QDir d(g_prints);
  for (const QString& n : d.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) r << d.filePath(n);
  return r;
}

QString pdfText(const QString& pdfPath) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
  if (!p.waitForFinished(30000)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

void setDriveRootForTest(const QString& root) {
  g_root = root;
  vb::setDriveRoot(root);
}

QString driveRoot() { return g_root; }

QString localPath(const QString& winPath) {
  QString p = winPath;
  if (p.size() >= 2 && p.at(1) == QLatin1Char(':') && p.at(0).isLetter()) {
    QString rest = p.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
    return QDir(g_root).filePath(QString(p.at(0).toUpper()) + QLatin1Char('/') + rest);
  }
  return p;
}

static QByteArray encode932(const QString& text) { return vb::toCp932(text); }

void writeCp932File(const QString& path, const QString& text) {
  const QString lp = localPath(path);
  QDir().mkpath(QFileInfo(lp).absolutePath());
  QFile f(lp);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    ADD_FAILURE() << "cannot write fixture " << lp.toStdString();
    return;
  }
  f.write(encode932(text));
}

void writeCp932File(const QString& path, const QStringList& lines) {
  QString t;
  for (const QString& l : lines) t += l + QStringLiteral("\r\n");
  writeCp932File(path, t);
}

QByteArray readBytes(const QString& path) {
  QFile f(localPath(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QString readCp932File(const QString& path) {
  return vb::fromCp932(readBytes(path));
}

// ---------------- ScriptedDialogs ----------------

ScriptedDialogs& ScriptedDialogs::answer(int r) {
  queue_.push_back({DialogRecord::MsgBox, r, std::nullopt});
  return *this;
}
ScriptedDialogs& ScriptedDialogs::answerInput(const QString& text) {
  queue_.push_back({DialogRecord::InputBox, 0, text});
  return *this;
}
ScriptedDialogs& ScriptedDialogs::cancelInput() {
  queue_.push_back({DialogRecord::InputBox, 0, std::nullopt});
  return *this;
}
ScriptedDialogs& ScriptedDialogs::answerFolder(const QString& folder) {
  queue_.push_back({DialogRecord::Folder, 0, folder});
  return *this;
}

const DialogRecord& ScriptedDialogs::last() const {
  static DialogRecord none{DialogRecord::MsgBox, {}, {}, 0, {}};
  return records_.empty() ? none : records_.back();
}

void ScriptedDialogs::reset() {
  queue_.clear();
  records_.clear();
}

static const char* kindName(DialogRecord::Kind k) {
  switch (k) {
    case DialogRecord::MsgBox: return "message box";
    case DialogRecord::InputBox: return "input box";
    default: return "folder browser";
  }
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::next(DialogRecord::Kind kind, const DialogRecord& rec) {
  records_.push_back(rec);
  if (queue_.empty()) {
    ADD_FAILURE() << "unexpected " << kindName(kind) << ": title \"" << rec.title.toStdString() << "\", text \""
                  << rec.text.toStdString() << "\"";
    return std::nullopt;
  }
  Answer a = queue_.front();
  queue_.pop_front();
  if (a.kind != kind) {
    ADD_FAILURE() << "expected a " << kindName(a.kind) << " but got a " << kindName(kind) << ": title \""
                  << rec.title.toStdString() << "\", text \"" << rec.text.toStdString() << "\"";
    return std::nullopt;
  }
  return a;
}

int ScriptedDialogs::msgBox(const vbui::MsgBoxRequest& r) {
  const auto a = next(DialogRecord::MsgBox, {DialogRecord::MsgBox, r.title, r.text, r.style, {}});
  if (a) return a->result;
  return r.buttons() == vbui::vbOKOnly ? vbui::vbOK : r.buttons() == vbui::vbYesNo ? vbui::vbNo : vbui::vbCancel;
}

std::optional<QString> ScriptedDialogs::inputBox(const vbui::InputBoxRequest& r) {
  const auto a = next(DialogRecord::InputBox, {DialogRecord::InputBox, r.title, r.prompt, 0, r.defaultText});
  if (a) return a->text;
  return std::nullopt;
}

QString ScriptedDialogs::browseFolder(const vbui::FolderRequest& r) {
  const auto a = next(DialogRecord::Folder, {DialogRecord::Folder, r.title, r.initialFolder, 0, {}});
  return a && a->text ? *a->text : QString();
}

ScriptedDialogs& dialogs() {
  static ScriptedDialogs d;
  return d;
}

void UiTest::TearDown() {
  EXPECT_EQ(dialogs().pending(), 0) << "queued dialog answers were not used";
}

}  // namespace testsupport
