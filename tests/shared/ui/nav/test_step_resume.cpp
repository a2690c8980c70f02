// Resuming a suspended job and handing over between windows through the
// navigation layer, without the start window.
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/ui/nav/step_resume.h"

#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"
#include "platform/ui/form.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/jobfiles/resume_marker.h"
#include "shared/model/state/job_context.h"
#include "support/test_support.h"

namespace {

using testsupport::dialogs;

const QString kJob = QStringLiteral("C:\\Data\\d8e_007_中断\\");

// Sets up an empty job on an emulated drive, with factories for a calling window and the start
// window. Each test begins without openers and without a pending code, since both are held in
// shared state.
class ResumeTest : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        qrt95::clearStepWindows();
        qrt95::resetJobContext();
        vb::CreateDrive(QLatin1Char('C'));
        vb::MkDir(QStringLiteral("C:\\Data"));
        vb::MkDir(kJob.chopped(1));
        auto& job = qrt95::jobContext();
        job.DriveInUse = QStringLiteral("C:");
        job.DataFolder = QStringLiteral("\\Data");
        job.KojiFolder = QStringLiteral("\\Data\\d8e_007_中断\\");
        vbui::Forms::registerFactory(QStringLiteral("Caller"), [] { return new vbui::Form(QStringLiteral("Caller")); });
        vbui::Forms::registerFactory(qrt95::kStartWindowName,
                                     [] { return new vbui::Form(qrt95::kStartWindowName); });
    }
    void TearDown() override
    {
        qrt95::clearStepWindows();
        qrt95::resetJobContext();
        testsupport::UiTest::TearDown();
    }
    // Shows a fresh window to hand over from. The pointer must not be used after a successful
    // hand-over, because the window is unloaded then; callerLoaded looks it up by name instead.
    static vbui::Form* caller()
    {
        vbui::Forms::show(QStringLiteral("Caller"));
        return vbui::Forms::find(QStringLiteral("Caller"));
    }
    static bool callerLoaded() { return vbui::Forms::find(QStringLiteral("Caller")) != nullptr; }
    // A marker as a suspend command writes it, read back as opening the job reads it.
    static void suspend(const QString& code, int16_t progress, int16_t reEdit)
    {
        // The progress and re-edit values travel through the job context, from which StrStop_Write
        // takes them. The context is zeroed before reading back, so what a test sees afterwards
        // can only come from the file.
        auto& job = qrt95::jobContext();
        job.SinkouStep = progress;
        job.EntryWork = reEdit;
        qrt95::StrStop_Write(code);
        job.SinkouStep = 0;
        job.EntryWork = 0;
        job.ResumeCode.clear();
        qrt95::StrStop_Read();
    }
};

TEST(ResumeCode, StepAndFloorOfACode)
{
    // A code reads as step*floor+number. Leading zeros and the last part may be missing, as in
    // "7*3", and an absent or unreadable part counts as 0, so "04*+000" is step 4 without a floor.
    const struct {
        const char* code;
        int step, floor;
    } cases[] = {
        {"01*00+000", 1, 0}, {"03*02+000", 3, 2}, {"12*15+007", 12, 15}, {"25*00+000", 25, 0},
        {"7*3", 7, 3},       {"", 0, 0},          {"abc", 0, 0},         {"04*+000", 4, 0},
    };
    for (const auto& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(qrt95::resumeCodeStep(code), c.step) << c.code;
        EXPECT_EQ(qrt95::resumeCodeFloor(code), c.floor) << c.code;
    }
    // Building a code pads step and floor to two digits and the last number to three.
    EXPECT_EQ(qrt95::makeResumeCode(3, 2, 0), QStringLiteral("03*02+000"));
    EXPECT_EQ(qrt95::makeResumeCode(13, 1, 12), QStringLiteral("13*01+012"));
}

TEST_F(ResumeTest, MarkerRoundTripAndTheResumedWindowTakesItsFloor)
{
    suspend(QStringLiteral("03*02+000"), 4, 3);
    // The file's exact bytes are checked: the quoted code, progress 4 and re-edit 3, closed by a
    // carriage return and line feed.
    EXPECT_EQ(testsupport::readBytes(kJob + QStringLiteral("StrStop.d8e")), QByteArray("\"03*02+000\",4,3\r\n"));
    auto& job = qrt95::jobContext();
    EXPECT_EQ(job.ResumeCode, QStringLiteral("03*02+000"));
    EXPECT_EQ(job.SinkouStep, 4);
    EXPECT_EQ(job.EntryWork, 3);

    int floor = -1;
    // Taking the resume gives the floor once, then clears the code and deletes the marker. With
    // nothing pending it returns false and leaves the argument alone, so a window can pass its
    // current floor as the default.
    EXPECT_TRUE(qrt95::takeResume(floor));
    EXPECT_EQ(floor, 2);
    EXPECT_TRUE(job.ResumeCode.isEmpty());
    EXPECT_FALSE(vb::FileExists(kJob + QStringLiteral("StrStop.d8e")));
    // Nothing pending any more: the floor stays as the window has it.
    floor = 5;
    EXPECT_FALSE(qrt95::takeResume(floor));
    EXPECT_EQ(floor, 5);
}

TEST_F(ResumeTest, SuspendedStepOpensItsWindowAndTheCallerUnloads)
{
    suspend(QStringLiteral("12*03+005"), 11, 0);
    int lists = 0;
    qrt95::registerStepWindow(12, [&] { ++lists; });
    vbui::Form* from = caller();
    ASSERT_NE(from, nullptr);
    // The opener runs and the caller is unloaded, but the code stays pending: the window just
    // opened is the one that takes it and so learns its floor, here 3.
    EXPECT_TRUE(qrt95::resumeSuspendedStep(from));
    EXPECT_EQ(lists, 1);
    EXPECT_FALSE(callerLoaded());
    // The opened window finds the code; the marker is still on disk until it takes it.
    EXPECT_EQ(qrt95::jobContext().ResumeCode, QStringLiteral("12*03+005"));
    EXPECT_TRUE(vb::FileExists(kJob + QStringLiteral("StrStop.d8e")));
}

TEST_F(ResumeTest, ACodeNoWindowCanTakeKeepsTheCallerAndTheMarker)
{
    // Step 20 is refused although an opener is registered for it, so having a window is not enough
    // to be resumed. Steps 99 and 5 have none.
    const struct {
        const char* code;
        bool registered;   // a window for the step is registered
    } cases[] = {{"99*00+000", false}, {"20*00+000", true}, {"05*01+000", false}};
    for (const auto& c : cases) {
        dialogs().reset();
        qrt95::clearStepWindows();
        const QString code = QString::fromUtf8(c.code);
        int opened = 0;
        if (c.registered)
            qrt95::registerStepWindow(qrt95::resumeCodeStep(code), [&] { ++opened; });
        suspend(code, 5, 0);
        vbui::Form* from = caller();
        // The answer is queued before the call, since the message appears inside it. One dialog
        // record is expected per refused code.
        dialogs().answer(vbui::vbOK);
        EXPECT_FALSE(qrt95::resumeSuspendedStep(from)) << c.code;
        EXPECT_EQ(opened, 0) << c.code;
        EXPECT_TRUE(callerLoaded()) << c.code;
        EXPECT_EQ(dialogs().records().size(), 1u) << c.code;
        // The code is dropped from memory, so a window opened later does not take it by mistake,
        // while the file stays and can be read again when the job is next opened.
        EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty()) << c.code;
        EXPECT_TRUE(vb::FileExists(kJob + QStringLiteral("StrStop.d8e"))) << c.code;
    }
}

TEST_F(ResumeTest, HandOverAndReturnToTheStartWindow)
{
    int grid = 0;
    qrt95::registerStepWindow(2, [&] { ++grid; });
    vbui::Form* from = caller();
    EXPECT_TRUE(qrt95::handOverToStep(2, from));
    EXPECT_EQ(grid, 1);
    EXPECT_FALSE(callerLoaded());

    // A new caller is needed, because the first hand-over unloaded the old one.
    from = caller();
    qrt95::returnToStartWindow(from);
    EXPECT_FALSE(callerLoaded());
    vbui::Form* start = vbui::Forms::find(qrt95::kStartWindowName);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
}

TEST_F(ResumeTest, ProgramEndCanBeReplaced)
{
    int ended = 0;
    // The replacement lets endProgram run without closing the test process. The lambda refers to a
    // local variable, so it has to be taken out again before the test returns.
    qrt95::setProgramEnd([&] { ++ended; });
    qrt95::endProgram();
    EXPECT_EQ(ended, 1);
    qrt95::setProgramEnd({});
}

} // namespace
