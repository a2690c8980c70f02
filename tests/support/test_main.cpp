// GoogleTest main for every test executable: a QApplication on the offscreen platform, a fresh
// temporary drive root per test and the scripted dialog responder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/printer.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "test_support.h"

namespace testsupport {
void setDriveRootForTest(const QString& root);
void setPrintFolderForTest(const QString& folder);
}

namespace testsupport {
namespace {
// Null until setStateReset() is called, so OnTestStart tests it first; one function is kept, and a
// later call replaces it.
void (*stateReset)() = nullptr;
}
void setStateReset(void (*reset)()) { stateReset = reset; }
}  // namespace testsupport

namespace {

// OnTestStart runs before a test's fixture is constructed and OnTestEnd after it is destroyed, so
// fixture constructors and destructors both work with the fresh folders.
class PerTestSetup : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    dir_ = std::make_unique<QTemporaryDir>();
    const QString root = dir_->path() + QStringLiteral("/drives");
    QDir().mkpath(root);
    qputenv("FRAMEQS_DRIVES", root.toLocal8Bit());
    testsupport::setDriveRootForTest(root);
    // Prints of this test go to numbered PDF files in its own folder, never to a printer.
    const QString prints = dir_->path() + QStringLiteral("/prints");
    QDir().mkpath(prints);
    qputenv("FRAMEQS_PRINT_PDF", prints.toLocal8Bit());
    testsupport::setPrintFolderForTest(prints);
    testsupport::dialogs().reset();
    vbui::setDialogService(&testsupport::dialogs());
    // Reports success without opening anything, so a test that follows a link starts no browser.
    vbui::setUrlOpener([](const QUrl&) { return true; });
    vbui::Form::setPopupHandler([](vbui::MenuItem*) {});
    if (testsupport::stateReset) testsupport::stateReset();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    vbui::Forms::reset();
    vbui::setPrinter(nullptr);
    vbui::Screen::setPixelSizeOverride(QSize());
    vbui::Screen::setDpiOverride(0);
    vbui::Screen::setMousePointer(0);
    vbui::DoEvents();
    // Plain event processing outside a running event loop leaves deferred deletes waiting, so they
    // are sent by type here, before the temporary folder goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    testsupport::dialogs().reset();
    dir_.reset();
  }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform when the application object is created, so this comes first; a value
  // already in the environment wins, which lets a run choose xcb.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vbui::Application app(argc, argv);
  vbui::StartUp();
  // Otherwise closing a test's last window would ask the whole application to quit.
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
  // The listener list takes ownership and deletes it.
  listeners.Append(new PerTestSetup);
  return RUN_ALL_TESTS();
}
