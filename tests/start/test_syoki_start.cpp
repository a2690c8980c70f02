// The settings window with the real start window: dispatch, resume and return.
#include "start_test_util.h"

#include "start/start_form.h"
#include "start/start_jobs.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "start/syoki_set_frm.h"

#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "shared/model/jobfiles/job_settings.h"
#include "support/test_support.h"

#include <QComboBox>

using namespace starttest;
using start::QRT95StartFrm;
using syoki::SyokiSetFrm;

namespace {

// Puts the start window and the settings window through one run of the program on a drive root
// made for each test. Both windows' ways of ending the program are redirected to the counter
// `ended`, so a test can see an end without the process stopping.
class SyokiWithStart : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        vbui::Screen::setPixelSizeOverride(QSize(1280, 1024));
        vbui::Screen::setDpiOverride(96);
        root_ = std::make_unique<DriveRoot>();
        qrt95::jobContext().DataFolder.clear();
        qrt95::resetJobSettings();
        start::prepareFirstStart(QStringLiteral("C:"), QStringLiteral("/opt/frameqs/Frameqs"));
        // The step table is emptied before the two windows register; clearing it later would drop
        // the entry that openStepWindow(1) needs in the suspend test.
        qrt95::clearStepWindows();
        QRT95StartFrm::setClock([] { return QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7)); });
        QRT95StartFrm::setProgramEnd([this] { ++ended; });
        QRT95StartFrm::registerForm();
        syoki::registerSyokiSetFrm();
        SyokiSetFrm::EndProgramHook() = [this] { ++ended; };
    }
    void TearDown() override
    {
        vbui::Forms::reset();
        vbui::DoEvents();
        qrt95::clearStepWindows();
        // The callback captures this fixture, so it is taken out before the fixture is destroyed.
        QRT95StartFrm::setProgramEnd({});
        QRT95StartFrm::setClock({});
        vbui::Screen::setDpiOverride(0);
        testsupport::UiTest::TearDown();
    }
    QRT95StartFrm* showStart()
    {
        vbui::Forms::show(QRT95StartFrm::kName);
        vbui::DoEvents();
        vbui::DoEvents();
        // Gives null when no window stands under the name or it has another type, so callers
        // assert on the result before using it.
        return dynamic_cast<QRT95StartFrm*>(vbui::Forms::find(QRT95StartFrm::kName));
    }
    // Passing false looks the window up without creating it, which is why null can stand for
    // "closed" in the checks.
    static SyokiSetFrm* settings() { return syoki::syokiSetFrm(false); }

    std::unique_ptr<DriveRoot> root_;
    int ended = 0;
};

} // namespace

TEST_F(SyokiWithStart, SuspendedSettingsStepResumesAndFinishesBackToTheStartWindow)
{
    const QString folder = makeJob(1, QStringLiteral("甲"));
    {
        vb::OutputFile f(folder + QStringLiteral("\\StrStop.d8e"));
        f.write({QStringLiteral("01*00+000"), int16_t(0), int16_t(0)});
        f.close();
    }
    QRT95StartFrm* st = showStart();
    ASSERT_NE(st, nullptr);
    st->GridKojiList->setRow(1);
    st->GridKojiList_Click();
    st->KojiOkCom->click();
    vbui::DoEvents();

    // the start window gave way to the settings window, which consumed the marker
    SyokiSetFrm* f = settings();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(vbui::Forms::find(QRT95StartFrm::kName), nullptr);
    // Resuming uses the marker up: both the file and the resume code are gone once the window is
    // open.
    EXPECT_FALSE(vb::FileExists(folder + QStringLiteral("\\StrStop.d8e")));
    EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
    EXPECT_TRUE(f->TikaCombo()->isEnabled());

    // a small job, then 入力終了 (first pass: confirmed)
    auto& s = qrt95::jobSettings();
    f->TikaCombo()->setEditText("0");
    // The handler receives the key code as a variable, so 13 (Enter) is set again before each call
    // and no earlier call can affect the next.
    int a = 13;
    f->Count_KeyPress(0, a);
    f->TijoCombo()->setEditText("02");
    a = 13;
    f->Count_KeyPress(1, a);
    f->ToyaCombo()->setEditText("0");
    a = 13;
    f->Count_KeyPress(2, a);
    for (int i = 1; i <= 2; ++i) {
        f->KaiText[i]->setText("3000");
        a = 13;
        f->KaiText_KeyPress(i, a);
    }
    // With "02" entered there are two heights, at 1 and 2, but three line boxes; the third belongs
    // to the level above, whose name is read back as "R" below.
    for (int k = 1; k <= 3; ++k) {
        a = 13;
        f->ClGlText_KeyPress(k, a);
    }
    // Focus on the end button shows that the entries above were accepted and led on to the last
    // control.
    ASSERT_EQ(f->focused(), f->SyokiEndCom);
    // no grid-line window in this build: said before the start window comes back
    testsupport::dialogs().answer(vbui::vbYes).answer(vbui::vbOK);
    // Both answers are queued beforehand because the boxes come up inside this call: Yes to the
    // confirmation, then OK to the message that step 2 is missing.
    f->SyokiEndCom_Click();
    vbui::DoEvents();
    EXPECT_EQ(testsupport::dialogs().last().text, qrt95::stepMissingText(2));

    EXPECT_TRUE(vb::FileExists(folder + QStringLiteral("\\VuvSyoki.d8e")));
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 1);
    EXPECT_EQ(settings(), nullptr);
    EXPECT_NE(vbui::Forms::find(QRT95StartFrm::kName), nullptr);
    // Memory is wiped and refilled from VuvSyoki.d8e, so the values checked through `s` come from
    // the saved file and not from what was typed.
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
    EXPECT_EQ(s.TijoSu, "02");
    EXPECT_EQ(s.KaiHeight[2], "3000");
    EXPECT_EQ(s.KaiName[3], "R");
}

TEST_F(SyokiWithStart, SuspendFromTheSettingsWindowLeavesTheMarkerForTheNextOpening)
{
    const QString folder = makeJob(1, QStringLiteral("乙"));
    QRT95StartFrm* st = showStart();
    ASSERT_NE(st, nullptr);
    st->GridKojiList->setRow(1);
    st->GridKojiList_Click();
    st->KojiOkCom->click();
    // the board of the job is shown; open the settings step through the dispatch table
    st->Unload();
    ASSERT_TRUE(qrt95::openStepWindow(1));
    SyokiSetFrm* f = settings();
    ASSERT_NE(f, nullptr);
    testsupport::dialogs().answer(vbui::vbOK);
    f->SyokiEscCom_Click();
    // Either window's end would raise this counter, so 1 means the program was ended exactly once.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(vb::FileExists(folder + QStringLiteral("\\StrStop.d8e")));
    // Suspending writes the marker but not the settings file, unlike finishing the step in the
    // test above.
    EXPECT_FALSE(vb::FileExists(folder + QStringLiteral("\\VuvSyoki.d8e")));
}
