#pragma once
// The start window shown on a fresh drive root, driven by the tests as a user would.
#include "start_test_util.h"

#include "start/start_form.h"
#include "start/start_jobs.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/nav/step_dispatch.h"

#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "support/test_support.h"

#include <memory>

namespace starttest {

using start::QRT95StartFrm;

inline const QString kBase = QStringLiteral("C:\\VUZodeデータ");

class StartWindowTest : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        vbui::Screen::setPixelSizeOverride(QSize(1280, 1024));
        vbui::Screen::setDpiOverride(96);
        root_ = std::make_unique<DriveRoot>();
        qrt95::jobContext().DataFolder.clear();
        start::prepareFirstStart(QStringLiteral("C:"), QStringLiteral("/opt/frameqs/Frameqs"));
        qrt95::clearStepWindows();
        QRT95StartFrm::setClock([] { return QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7)); });
        QRT95StartFrm::setProgramEnd([this] { ++ended; });
        QRT95StartFrm::registerForm();
    }
    void TearDown() override
    {
        vbui::Forms::reset();
        vbui::DoEvents();
        qrt95::clearStepWindows();
        QRT95StartFrm::setProgramEnd({});
        QRT95StartFrm::setClock({});
        // Windows tested elsewhere in this program that return to the start
        // window get a plain one, not this test's start-up.
        vbui::Forms::registerFactory(QRT95StartFrm::kName, [] { return new vbui::Form(QRT95StartFrm::kName); });
        vbui::Screen::setDpiOverride(0);
        root_.reset();
        testsupport::UiTest::TearDown();
    }

    // The window shown and painted once: the job list is read after the first paint.
    QRT95StartFrm* show()
    {
        vbui::Forms::show(QRT95StartFrm::kName);
        vbui::DoEvents();
        vbui::DoEvents();
        return dynamic_cast<QRT95StartFrm*>(vbui::Forms::find(QRT95StartFrm::kName));
    }
    static bool loaded() { return vbui::Forms::find(QRT95StartFrm::kName) != nullptr; }

    // Picks a row of the job list as a click would, then 実行.
    static void openRow(QRT95StartFrm* f, int row)
    {
        f->GridKojiList->setRow(row);
        f->GridKojiList_Click();
        f->KojiOkCom->click();
    }
    static void pressEnter(QRT95StartFrm* f, void (QRT95StartFrm::*handler)(int&))
    {
        int k = 13;
        (f->*handler)(k);
    }

    std::unique_ptr<DriveRoot> root_;
    int ended = 0;
};

} // namespace starttest
