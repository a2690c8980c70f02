// The floor stepping that the plan windows and the lists kept per floor stand on, driven by a
// bare window: the floor on entry, the captions, the moves with their save, refusal and ends.
#include "shared/ui/nav/floor_steps.h"
#include "shared/ui/nav/step_handover.h"

#include "platform/core/vbpath.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "shared/model/jobfiles/resume_marker.h"
#include "shared/model/state/job_context.h"
#include "support/test_support.h"

namespace {

// Without a drive, as KojiFolder holds it, and with a closing backslash, which is cut off to
// create the folder and kept to form file names.
const QString kJob = QStringLiteral("\\Data\\d8e_008_階\\");

// Each callback of the setup writes to events, so a test can compare the exact order of a move.
// The members floor, busy and saveOk stand in for the window: they hold the current floor, refuse
// a move and make a save fail.
class FloorStepsTest : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        qrt95::resetJobContext();
        vb::CreateDrive(QLatin1Char('C'));
        vb::MkDir(QStringLiteral("C:\\Data"));
        vb::MkDir(QStringLiteral("C:") + kJob.chopped(1));
        qrt95::jobContext().DriveInUse = QStringLiteral("C:");
        qrt95::jobContext().KojiFolder = kJob;
        vbui::Forms::registerFactory(QStringLiteral("Floors"), [] { return new vbui::Form(QStringLiteral("Floors")); });
        // Stepping down from floor 1 leads to the start window, so it needs a factory although
        // SetUp does not show it.
        vbui::Forms::registerFactory(qrt95::kStartWindowName, [] { return new vbui::Form(qrt95::kStartWindowName); });
        vbui::Forms::show(QStringLiteral("Floors"));
        form = vbui::Forms::find(QStringLiteral("Floors"));
        up = new vbui::MenuItem(form, QStringLiteral("上階へ"));
        down = new vbui::MenuItem(form, QStringLiteral("下階へ"));

        qrt95::FloorStepSetup s;
        s.form = form;
        s.floor = [this] { return floor; };
        s.floor_Set = [this](int f) { floor = f; };
        s.top = [] { return 4; };
        s.up = up;
        s.down = down;
        s.refused = [this](bool) { return busy; };
        s.leaving = [this](int to) { events << QStringLiteral("leaving %1").arg(to); };
        // The floor is logged as it stands at the moment of saving, which shows whether the save
        // ran before or after the change of floor.
        s.save = [this] {
            events << QStringLiteral("save %1").arg(floor);
            return saveOk;
        };
        s.left = [this](int from, int to) { events << QStringLiteral("left %1 %2").arg(from).arg(to); };
        // Entering a floor refreshes the captions, so after a move the menus match the new floor
        // without a further call.
        s.enter = [this] {
            events << QStringLiteral("enter %1").arg(floor);
            steps.Menus_Set();
        };
        s.pastTop = [this] { events << QStringLiteral("end"); };
        steps.Setup_Set(std::move(s));
    }
    void TearDown() override
    {
        vbui::Forms::reset();
        qrt95::resetJobContext();
        testsupport::UiTest::TearDown();
    }
    QString menus() const { return up->Caption() + QLatin1Char('/') + down->Caption(); }

    vbui::Form* form = nullptr;
    vbui::MenuItem *up = nullptr, *down = nullptr;
    qrt95::FloorSteps steps;
    int floor = 0;
    bool busy = false, saveOk = true;
    QStringList events;
};

} // namespace

TEST_F(FloorStepsTest, TheFloorOnEntryIsTheResumeCodesKeptWithinTheFloors)
{
    // Without a code the window's own floor is kept within 1 to 4: 0 becomes 1 and 7 becomes 4. A
    // code's floor takes precedence and is limited in the same way, so 09 becomes 4. A floor of 00
    // in the code names none, and the window's floor 2 stays.
    struct Case {
        int floor;
        const char* code;   // "" none
        int entered;
    } cases[] = {{0, "", 1}, {3, "", 3}, {7, "", 4}, {2, "13*03+002", 3}, {2, "13*09+001", 4}, {2, "13*00+001", 2}};
    for (const Case& c : cases) {
        floor = c.floor;
        qrt95::jobContext().ResumeCode = QString::fromUtf8(c.code);
        // The marker file is written only for cases with a code. Enter uses up both the code in
        // memory and the file, so the same resume cannot happen twice.
        if (*c.code)
            qrt95::StrStop_Write(qrt95::jobContext().ResumeCode);
        EXPECT_EQ(steps.Enter(), c.entered) << c.floor << " " << c.code;
        EXPECT_EQ(floor, c.entered);
        EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
        EXPECT_FALSE(vb::FileExists(QStringLiteral("C:") + kJob + QStringLiteral("StrStop.d8e")));
    }
    // On floor 1 the lower item leads to the menu screen, and on the top floor 4 the upper item
    // leads to the next step. The upper item is disabled beforehand to show that Menus_Set enables
    // it again.
    for (auto [f, captions] : {std::pair{1, "上階へ/ﾒﾆｭｰ画面へ"}, {2, "上階へ/下階へ"}, {4, "次処理へ/下階へ"}}) {
        floor = f;
        up->setEnabled(false);
        steps.Menus_Set();
        EXPECT_EQ(menus(), QString::fromUtf8(captions)) << f;
        EXPECT_TRUE(up->Enabled() && down->Enabled());
    }
}

TEST_F(FloorStepsTest, MovesSaveFirstAFailedSaveOrARefusalKeepsTheFloorAndTheEndsLeave)
{
    floor = 3;
    steps.Up();
    // The window hears of the target before anything is saved; the save still sees floor 3, and
    // only then does the floor change and the new one get entered.
    EXPECT_EQ(events, (QStringList{"leaving 4", "save 3", "left 3 4", "enter 4"}));
    EXPECT_EQ(menus(), "次処理へ/下階へ");
    events.clear();
    steps.Up();
    // No save is logged here, so pastTop has to do its own saving.
    EXPECT_EQ(events, (QStringList{"leaving 5", "end"})) << "the top floor's end saves for itself";

    events.clear();
    // A refusal comes before the leaving notice, so the window sees no trace of the attempted
    // move.
    busy = true;
    steps.Down();
    EXPECT_TRUE(events.isEmpty());
    busy = false;
    saveOk = false;
    steps.Down();
    // The leaving notice has already gone out when the save fails. What a window does there must
    // therefore also hold if it stays on floor 4.
    EXPECT_EQ(events, (QStringList{"leaving 3", "save 4"}));
    EXPECT_EQ(floor, 4);

    // saveOk is still false from the step before, so this first attempt to leave for the start
    // window has to fail.
    floor = 1;
    steps.Down();
    EXPECT_EQ(vbui::Forms::find(qrt95::kStartWindowName), nullptr) << "a failed save keeps the window";
    saveOk = true;
    events.clear();
    steps.Down();
    // Leaving for the start window reports floor 0 as its target, and neither left nor enter
    // follows.
    EXPECT_EQ(events, (QStringList{"leaving 0", "save 1"}));
    ASSERT_NE(vbui::Forms::find(qrt95::kStartWindowName), nullptr);
    EXPECT_TRUE(vbui::Forms::find(qrt95::kStartWindowName)->isVisible());
}
