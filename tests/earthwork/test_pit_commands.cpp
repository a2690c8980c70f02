// The pit excavation on the earthwork window with clicks and keys: the current-GL panel, the
// full-automatic run with its busy state, the click pit beside a region, deleting one region,
// deleting all and the reset; the job's files after each.
#include "earthwork/commands/pit_auto_cmd.h"
#include "earthwork/commands/pit_click_cmd.h"
#include "earthwork/commands/pit_delete_cmd.h"
#include "earthwork/commands/pit_gl_cmd.h"
#include "earthwork/frm_dokoji.h"
#include "earthwork/model/pit_auto.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_files.h"
#include "support/plan_window_test.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace {

using earthwork::FrmDokoji;
using qrt95::LineArc;

// The job folder each test starts from; SetUp hands it over, and the files written by floor() or
// by a test are added to that job before the window opens.
const QString kPitJob = QStringLiteral("\\data\\d8e_003_つぼ掘り\\");

// Builds a closed loop of four straight edges, each starting where the one before it ended and the
// last returning to the first corner. `half` is half the side, so 600 gives a square of 1200: for
// F1 the corners run from (10400, 10400) to (11600, 11600).
std::vector<LineArc> pitSquare(float cx, float cy, float half)
{
    const float x0 = cx - half, x1 = cx + half, y0 = cy - half, y1 = cy + half;
    return {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
}

// Drives the earthwork window the way a user does and compares three things: what it shows, its
// State, and the job's files. The order matters: floor() and any prepared earthwork file are
// written first, because open() loads the window from them, while `w` and the helpers that use it
// need open() to have run. Result sheets are laid down with sheetFiles() after a run that is only
// preparation, since a run deletes them.
class PitCommandsTest : public winfix::PlanWindowTest<FrmDokoji> {
protected:
    void SetUp() override { setUpWindowJob(kPitJob, QStringLiteral("つぼ掘り"), 20, {}); }

    // Footings F1 at (11000, 11000), F2 at (15000, 15000) and, with `beside`, F3 at (13000, 11000),
    // each 1200 square and 1550 deep below the design GL; the ground beam FG1 along y 13000.
    void floor(bool beside = false)
    {
        // The three file kinds belong together: the placed footings, the list that gives their
        // depths by mark, and the beam with its own list entry. The ASSERTs below leave floor() on
        // failure, not the test that called it.
        std::vector<qrt95::KisoRec> footings;
        // Captures the vector by reference and appends to it, so the order of the calls is the
        // order of the footings in the file, which later shows in the region names.
        auto footing = [&](const char* name, float cx, float cy) {
            qrt95::KisoRec f;
            f.DksName = QString::fromUtf8(name);
            f.DksX = cx;
            f.DksY = cy;
            // The area is in square metres, 1.2 × 1.2 = 1.44, while the perimeter beside it is in
            // millimetres, 4 × 1200 = 4800. A change of the 600 passed to pitSquare needs both
            // changed with it.
            f.DksArea = 1.44f;
            f.DksPerim = 4800;
            f.DksEdge = pitSquare(cx, cy, 600);
            footings.push_back(f);
        };
        footing("F1", 11000, 11000);
        footing("F2", 15000, 15000);
        // F3 stands 2000 from F1, which leaves 800 between the two squares. That is less than two
        // pit margins of 732.5, so pits dug for both at full depth must meet.
        if (beside)
            footing("F3", 13000, 11000);
        ASSERT_TRUE(qrt95::KisoFile_Write(1, footings, qrt95::MayRewrite::Yes));
        std::vector<qrt95::DksListRec> list;
        // The list holds F3 even when it is not placed on the floor. The number before the plus
        // sign is the floor's, matching the 1 given to the file writers, and 1500 + 50 makes the
        // depth of 1550 the tests count with.
        for (const char* mark : {"01+F1", "01+F2", "01+F3"}) {
            qrt95::DksListRec dk;
            dk.MarkName() = QString::fromUtf8(mark);
            dk.v(qrt95::DKSbs) = QStringLiteral("1500");
            dk.v(qrt95::DKSsc) = QStringLiteral("50");
            list.push_back(dk);
        }
        ASSERT_TRUE(qrt95::DksListFile_Write(list, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
        // With these values the beam's pit reaches 1300 below the design GL, the figure behind the
        // 950 and the +700 expected further down. A change here moves both.
        std::vector<qrt95::BeamMarkRecord> marks(1);
        marks[0].MarkName = QStringLiteral("FG1");
        marks[0].GLCL = QStringLiteral("50");
        marks[0].Mheigt = QStringLiteral("1200");
        marks[0].StCon = QStringLiteral("50");
        marks[0].Guri = QStringLiteral("100");
        ASSERT_TRUE(qrt95::BemList_Write(1, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
        qrt95::BeamRec b;
        b.BemName = QStringLiteral("FG1");
        b.BemHaba = 400;
        // The two sides lie 200 either way from the centre line, half of the width of 400. A click
        // at (13000, 13000) therefore falls on the middle of the beam.
        b.Sin = {10000, 13000, 0, 16000, 13000};
        b.A = {10000, 12800, 0, 16000, 12800};
        b.B = {10000, 13200, 0, 16000, 13200};
        ASSERT_TRUE(qrt95::BeamFile_Write(1, {b}, qrt95::MayRewrite::Yes));
    }
    void menu(vbui::MenuItem* parent, vbui::MenuItem* item)
    {
        // The parent is clicked first, as when a user opens the menu, so whatever its click
        // prepares is done before the item's own click comes.
        parent->click();
        item->click();
    }
    earthwork::PitGLPanel& panel() const { return *w->PictureNowGLset; }
    // The level typed into the panel's box and taken with Enter.
    void typeLevel(const QString& level)
    {
        // The box opens with the level in force, for example "-200"; without clearing it the typed
        // characters would join that text.
        panel().ComboGLset->setText(QString());
        testsupport::typeText(panel().ComboGLset, level);
        // Key 13 is Enter. It takes the level, and where the panel was opened for the automatic
        // run it also starts the run.
        testsupport::pressKey(panel().ComboGLset, 13);
    }
    void press(vbui::CommandButton* b) { testsupport::click(b, QPoint(3, 3)); }
    // Reads the file anew at each call, so comparing it with stateRec() shows that what the window
    // holds has really reached the disk.
    static qrt95::DokojiRec saved() { return qrt95::DokojiFile_Read().rec; }
    qrt95::DokojiRec stateRec() const { return w->State.Dokoji().stored(); }
    static void sheetFiles()
    {
        for (const char* f : {"DoKJKsanSyo.d8e", "MoridoKsanSyo.d8e", "NegiriZuNb.d8e"})
            testsupport::writeCp932File(qrt95::JobFilePath(QString::fromUtf8(f)), QStringList{"1"});
    }
    static bool exists(const char* f) { return qrt95::JobFileExists(QString::fromUtf8(f)); }
    static void shot(const QString& name)
    {
        // Pictures are taken only when the environment variable names a folder; an ordinary run
        // returns here and leaves no files.
        const QString dir = qEnvironmentVariable("FRAMEQS_SHOTS");
        if (dir.isEmpty())
            return;
        // Pending paint events are handled first, otherwise the picture could show the window
        // before its last redraw.
        QApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    QStringList regionNames() const
    {
        QStringList n;
        for (const qrt95::NGRAreaRec& r : w->State.NGRArea)
            n << r.Name;
        return n;
    }
    // The full-automatic run at -350, as a user makes it.
    void autoRun()
    {
        // The menu opens the level panel and the Enter in typeLevel sets the run going. The run
        // has ended when this returns, so tests read its result straight after. It needs a floor
        // without regions, since the command is refused while some stand.
        menu(w->NGR, w->mnuAutoTubo);
        typeLevel(QStringLiteral("-350"));
    }
};

// One panel serves two purposes here: opened from the label it only sets the ground level, opened
// from the menu it asks for the level of a run. The test goes through the first, then a refused
// level, then a complete run, and ends with the refusal of a second run.
TEST_F(PitCommandsTest, TheLevelPanelRefusesAPositiveLevelAndTheRunBuildsAndSavesEveryPit)
{
    floor();
    open();
    // The sheets are laid down before anything is done, so each step can be checked for whether it
    // spares or deletes them.
    sheetFiles();

    // the label's panel: the level taken and drawn, nothing built or saved
    testsupport::click(w->LblGenjyoGL, QPoint(3, 3));
    ASSERT_TRUE(panel().Shown());
    EXPECT_EQ(panel().LabelNowGLset->Caption(), QStringLiteral("必要なら設計GLを基準とした\n現状GLを数値入力して下さい"));
    // "±0" stands for a level not yet given, when State.GenjyoGL is still empty.
    EXPECT_EQ(panel().ComboGLset->Text(), "±0");
    typeLevel(QStringLiteral("-200"));
    EXPECT_FALSE(panel().Shown());
    EXPECT_EQ(w->State.GenjyoGL, "-200");
    EXPECT_EQ(w->LblGenjyoGL->Caption(), "現GLは、設計GL-200");
    EXPECT_TRUE(w->State.NGRArea.empty());
    EXPECT_FALSE(exists("Dokoji.d8e"));
    EXPECT_TRUE(exists("DoKJKsanSyo.d8e")) << "a level taken keeps the sheet";

    // the saved sheet goes with the run: asked before the panel opens, deleted when it builds
    testsupport::dialogs().answer(vbui::vbOK);
    // The answer is queued beforehand because the question comes up inside this click, before
    // control returns to the test.
    menu(w->NGR, w->mnuAutoTubo);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("土工事計算書　削除"));
    EXPECT_TRUE(exists("DoKJKsanSyo.d8e"));
    ASSERT_TRUE(panel().Shown());
    EXPECT_EQ(panel().LabelNowGLset->Caption(), QStringLiteral("設計GLを基準とした\n現状GLを数値入力して下さい"));
    EXPECT_EQ(panel().ComboGLset->Text(), "-200");
    shot(QStringLiteral("pit_gl_panel"));
    // Clears the earlier records so that the count of one below belongs to the help text alone.
    testsupport::dialogs().reset();
    testsupport::dialogs().answer(vbui::vbOK);
    press(w->ComHelpBotn);
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_EQ(testsupport::dialogs().last().title, "土工事処理　概要説明") << "the help tells of the level";
    testsupport::dialogs().reset();
    testsupport::dialogs().answer(vbui::vbOK);
    typeLevel(QStringLiteral("100"));
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_EQ(testsupport::dialogs().last().title, "現状ＧＬ設定エラー");
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith("現状地盤が設計ＧＬより上にある場合は"));
    EXPECT_TRUE(panel().Shown()) << "the panel stays";
    // A refused level puts the box back to "0" but leaves State at the level last accepted, so the
    // two differ until a valid one is typed.
    EXPECT_EQ(panel().ComboGLset->Text(), "0");
    EXPECT_EQ(w->State.GenjyoGL, "-200");

    // during the run the window is busy: clicks and menus do nothing
    auto* run = w->Command_As<earthwork::PitAutoCommand>();
    ASSERT_NE(run, nullptr);
    std::vector<int> progress;
    // Gathers the result of all callbacks. It would stay true if the callback were not reached at
    // all, which is why the progress list is compared as well.
    bool busyEveryTime = true;
    // Called from within the run after each member: two footings and one beam make the total of 3.
    // The click and the two menu calls at its end are attempts to disturb the run, and the checks
    // after it show that they changed nothing.
    run->progressSeen = [&](int done, int total) {
        progress.push_back(done);
        EXPECT_EQ(total, 3);
        busyEveryTime = busyEveryTime && w->Busy() && w->DokojiProgressBar->isVisible() &&
                        int(w->DokojiProgressBar->Value()) == done && !w->WariCom(0).isVisible();
        click(11000, 11000);
        w->mnuClickTubo->click();
        w->MnuToUp->click();
    };
    panel().ComboGLset->setText(QString());
    testsupport::typeText(panel().ComboGLset, QStringLiteral("-350"));
    // This time the level is taken with the panel's button in place of Enter; both ways lead to
    // the run. The lines after this find it finished.
    press(panel().ComNowGLset);
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(busyEveryTime);
    EXPECT_EQ(w->Kai, 1) << "the floor move refused while busy";
    EXPECT_EQ(w->Command_Active(), nullptr) << "the run ends the command";
    EXPECT_FALSE(w->DokojiProgressBar->isVisible());
    EXPECT_TRUE(w->WariCom(0).isVisible());
    EXPECT_TRUE(w->ComHelpBotn->isVisible());
    EXPECT_FALSE(w->Busy());

    // footings first, each in its order, then the beam
    ASSERT_EQ(regionNames(), (QStringList{"T1K1独基1-F1", "T2K1独基2-F2", "T3K1梁1-FG1"}));
    EXPECT_EQ(w->State.NGRArea[0].Fukasa, "1200") << "1550 below the design GL, the ground 350 lower";
    // The beam's 1300 less the 350 by which the ground lies lower.
    EXPECT_EQ(w->State.NGRArea[2].Fukasa, "950");
    EXPECT_EQ(w->State.GenjyoGL, "-350");
    EXPECT_EQ(w->LblGenjyoGL->Caption(), "現GLは、設計GL-350");
    // EarthKai now holds the floor the regions belong to, the same 1 as Kai; deleting all regions
    // sets it back to 0.
    EXPECT_EQ(w->State.EarthKai, 1);
    EXPECT_EQ(saved(), stateRec());
    EXPECT_EQ(qrt95::SkMrFlg_Read().flag, 0);
    EXPECT_FALSE(exists("DoKJKsanSyo.d8e")) << "the sheet made from the old regions is dropped";
    EXPECT_TRUE(w->ComPaint->isVisible());
    shot(QStringLiteral("pit_auto"));

    // a second run is refused while the regions stand
    testsupport::dialogs().reset();
    testsupport::dialogs().answer(vbui::vbOK);
    // The refusal comes before the panel, so no level is asked and no command is left active.
    menu(w->NGR, w->mnuAutoTubo);
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("全自動処理　不可認"));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("         すでに、根切りデータがあります。\r[根切り削除]→[全根切り削除]ののち、やり直して下さい。"));
    EXPECT_FALSE(panel().Shown());
    EXPECT_EQ(w->Command_Active(), nullptr);
    testsupport::click(w->LblGenjyoGL, QPoint(3, 3));
    EXPECT_FALSE(panel().Shown()) << "the label's panel neither";
}

// Regions lie in a plain sequence, so removing the first shifts the others to lower places. The
// test makes sure they move unchanged, that the file follows, and that the command goes on for
// further regions.
TEST_F(PitCommandsTest, DeletingOneRegionMovesTheOthersDownAndSaves)
{
    floor();
    open();
    autoRun();
    ASSERT_EQ(w->State.NGRArea.size(), 3u);
    // Copies, not references: the deletion moves the elements, and a reference to place 1 would
    // then show the former third region.
    const qrt95::NGRAreaRec second = w->State.NGRArea[1], third = w->State.NGRArea[2];
    sheetFiles();

    menu(w->NGRsakujyo, w->EchNGRkill);
    ASSERT_NE(w->Command_As<earthwork::PitDeleteCommand>(), nullptr);
    EXPECT_EQ(prompt(), QStringLiteral("削除する根切り領域を指示"));
    EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral("根切り領域削除"));
    click(20000, 20000);   // outside every region
    EXPECT_EQ(w->State.NGRArea.size(), 3u);
    EXPECT_TRUE(exists("DoKJKsanSyo.d8e")) << "nothing changed, nothing written";
    testsupport::dialogs().answer(vbui::vbOK);   // the saved sheet goes with the region
    click(11000, 11000);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("土工事計算書　削除"));
    ASSERT_EQ(w->State.NGRArea.size(), 2u);
    EXPECT_EQ(w->State.NGRArea[0], second);
    EXPECT_EQ(w->State.NGRArea[1], third);
    // DomaHydo has to lose its entry together with NGRArea: three regions less one leaves two in
    // both.
    EXPECT_EQ(w->State.DomaHydo.size(), 2u);
    EXPECT_EQ(saved(), stateRec());
    EXPECT_FALSE(exists("DoKJKsanSyo.d8e"));
    EXPECT_FALSE(w->ComPaint->isVisible());
    // 9900 is 11000 − 600 − 500, the footing's left side moved out by the fixed margin without the
    // part that grows with depth. The colour has red in its low byte, so 0x0000FF is red.
    EXPECT_TRUE(colourNear(9900, 11000, 0x0000FF))
        << "outlined red until the next redraw";
    shot(QStringLiteral("pit_delete"));
    EXPECT_EQ(w->Command_Name(), QStringLiteral("根切り領域削除")) << "the command waits for the next region";
    click(11000, 11000);   // nothing there any more
    EXPECT_EQ(w->State.NGRArea.size(), 2u);
    // F2 and then the beam, the two left over. No answer is queued for them, since the saved sheet
    // went with the first region.
    click(15000, 15000);
    click(13000, 13000);
    EXPECT_TRUE(w->State.NGRArea.empty());
    EXPECT_TRUE(saved().NGRArea.empty());
    // Button 2 is the right one; it ends the waiting command.
    click(0, 0, 2);
    EXPECT_EQ(w->Command_Active(), nullptr);
}

// Pits are dug one click at a time and must fit round what is already there. F1 gets a full
// outline, a click in that region is refused, and F3's outline is cut where the region begins.
TEST_F(PitCommandsTest, AClickPitBesideARegionRunsAlongIt)
{
    floor(true);
    open();
    testsupport::dialogs().reset();
    menu(w->NGR, w->mnuClickTubo);
    auto* pit = w->Command_As<earthwork::PitClickCommand>();
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral("ｸﾘｯｸつぼ掘り"));
    // a level of 0 and no region: the panel asks first, clicks wait for it
    ASSERT_TRUE(panel().Shown());
    EXPECT_EQ(panel().ComboGLset->Text(), "±0");
    click(11000, 11000);
    EXPECT_TRUE(w->State.NGRArea.empty());
    press(panel().ComNowGLcancel);
    EXPECT_FALSE(panel().Shown());
    // Cancelling the panel leaves the level empty, which counts as the design GL; the pit that
    // follows is therefore the full 1550 deep.
    EXPECT_TRUE(w->State.GenjyoGL.isEmpty());
    EXPECT_EQ(w->Command_Active(), pit) << "the command stays";
    EXPECT_EQ(prompt(), QStringLiteral("対象の部材を指示して下さい"));

    click(11000, 11000);
    ASSERT_EQ(w->State.NGRArea.size(), 1u);
    // Kept as a copy to show later that the second pit leaves it untouched; adding a region may
    // also move the vector's elements.
    const qrt95::NGRAreaRec first = w->State.NGRArea[0];
    EXPECT_EQ(first.Name, "T1K1独基1-F1");
    EXPECT_EQ(first.Fukasa, "1550");
    // 1550 deep: grown by 500 and half of 0.3 × 1550
    EXPECT_NEAR(first.edges[0].x1, 11000 - 600 - 732.5, 0.5);
    EXPECT_EQ(saved(), stateRec());
    // Building the outline must leave no auxiliary lines or points behind: lines left in HojoSen
    // would bar the automatic run.
    EXPECT_TRUE(w->State.HojoSen.empty());
    EXPECT_TRUE(w->State.HojoTen.empty());
    EXPECT_EQ(prompt(), QStringLiteral("対象の部材を指示して下さい"));
    EXPECT_EQ(w->Plan.DokuKiso[0].Labels.depth, "GL-1550") << "the member's texts at the click";

    // inside the region: refused
    testsupport::dialogs().answer(vbui::vbOK);
    // F1's region ends at 11000 + 600 + 732.5 = 12332.5, so this point is 132.5 inside it, though
    // outside the footing itself and outside F3, whose side is at 12400.
    click(12200, 11000);
    ASSERT_FALSE(testsupport::dialogs().records().empty());
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("すでに根切りが行われている領域です"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("鋤取処理　エラー"));
    EXPECT_EQ(w->State.NGRArea.size(), 1u);

    // F3 beside it: its grown outline reaches into the first region and stops at its side
    click(13300, 11000);
    ASSERT_EQ(w->State.NGRArea.size(), 2u);
    EXPECT_EQ(w->State.NGRArea[0], first);
    const qrt95::NGRAreaRec& beside = w->State.NGRArea[1];
    // The first number counts the regions, the one before the hyphen gives the member's place
    // among its own kind: the second region, made for the third footing.
    EXPECT_EQ(beside.Name, "T2K1独基3-F3");
    // Looks at both ends of every edge, because the cut outline need not start at a particular
    // corner.
    float left = 1e9f;
    for (const LineArc& e : beside.edges)
        left = std::min({left, e.x1, e.x2});
    // Left uncut, the outline would begin at 13000 − 600 − 732.5 = 11667.5, that is 665 inside the
    // first region.
    EXPECT_NEAR(left, 11000 + 600 + 732.5, 1) << "it starts at the first region's side";
    EXPECT_EQ(saved(), stateRec());
    shot(QStringLiteral("pit_click"));
    click(0, 0, 2);
    EXPECT_EQ(w->Command_Active(), nullptr);
}

// No member on the floor: nothing built or saved. A file that cannot be written: its message, the
// regions not kept, the files as they were.
TEST_F(PitCommandsTest, TheRunWithoutMembersBuildsAndSavesNothing)
{
    open();
    // the right button while the level is asked: the panel closes, the command ends
    menu(w->NGR, w->mnuAutoTubo);
    ASSERT_TRUE(panel().Shown());
    // The right button works even while the panel waits, unlike the left button in the click-pit
    // test, which is ignored until the panel is closed.
    click(20000, 20000, 2);
    EXPECT_FALSE(panel().Shown());
    EXPECT_EQ(w->Command_Active(), nullptr);
    // A second start after the abandoned one, now carried through: with no member to dig for, it
    // ends without a file.
    autoRun();
    EXPECT_TRUE(w->State.NGRArea.empty());
    EXPECT_FALSE(exists("Dokoji.d8e"));
    EXPECT_EQ(w->Command_Active(), nullptr);
    // The buttons and the busy state have to come back on this path too, not just after a run that
    // built something.
    EXPECT_TRUE(w->WariCom(0).isVisible());
    EXPECT_TRUE(w->ComHelpBotn->isVisible());
    EXPECT_FALSE(w->Busy());
}

// Auxiliary lines on the floor keep the automatic run out of reach until they are deleted.
TEST_F(PitCommandsTest, TheRunIsOfferedOnlyWithoutAuxiliaryLines)
{
    floor();
    open();
    // The line is put straight into State, which is what the menu goes by; the item becomes
    // available again once the list is empty.
    w->State.HojoSen = {LineArc{7000, 9000, 0, 22000, 9000}};
    menu(w->NGR, w->mnuAutoTubo);
    EXPECT_FALSE(w->mnuAutoTubo->Enabled());
    EXPECT_FALSE(panel().Shown()) << "no level asked";
    EXPECT_EQ(w->Command_Active(), nullptr);

    w->State.HojoSen.clear();
    menu(w->NGR, w->mnuAutoTubo);
    EXPECT_TRUE(w->mnuAutoTubo->Enabled());
    EXPECT_TRUE(panel().Shown());
}

// A member not below the current ground gets its texts at the click and no region; a floor
// without members leaves the click pit without its caption.
TEST_F(PitCommandsTest, AClickPitOnAMemberAboveTheGroundMakesNoRegion)
{
    floor();
    qrt95::DokojiRec d;
    d.GenjyoGL = QStringLiteral("-2000");
    // Written before open(), so the window starts with this level and the panel does not stand in
    // the way of the click.
    ASSERT_TRUE(qrt95::DokojiFile_WritePath(qrt95::JobFilePath(qrt95::DokojiFileName()), d, qrt95::MayRewrite::Yes));
    open();
    menu(w->NGR, w->mnuClickTubo);
    EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral("ｸﾘｯｸつぼ掘り"));
    click(13000, 13000);   // the beam, 1300 below the design GL
    EXPECT_TRUE(w->State.NGRArea.empty());
    // 1300 deep with the ground at 2000 below the design GL puts the beam's underside 700 above
    // the ground, hence the plus sign and no pit.
    EXPECT_EQ(w->Plan.KisoBeam[0].Labels.depth, "現GL+700");
    EXPECT_TRUE(saved().NGRArea.empty()) << "nothing saved";
    EXPECT_EQ(prompt(), QStringLiteral("対象の部材を指示して下さい"));
}

TEST_F(PitCommandsTest, AClickPitOnAFloorWithoutMembersShowsNoCaption)
{
    open();
    menu(w->NGR, w->mnuClickTubo);
    ASSERT_NE(w->Command_As<earthwork::PitClickCommand>(), nullptr);
    EXPECT_TRUE(w->CMDdspLabel->Caption().isEmpty());
    // The panel comes up even without members, and clicks wait for it, so it has to be closed
    // before the click can show anything.
    press(panel().ComNowGLcancel);
    click(11000, 11000);
    EXPECT_TRUE(w->State.NGRArea.empty());
}

TEST_F(PitCommandsTest, AFileThatCannotBeWrittenStopsTheRunWithItsMessage)
{
    floor();
    // A folder bearing the file's name makes the write fail whatever the user's rights are, so the
    // failure comes up on any machine.
    ASSERT_TRUE(QDir().mkpath(testsupport::localPath(qrt95::JobFilePath(qrt95::DoKJmoridoFileName()))))
        << "a folder where a file should go";
    open();
    testsupport::dialogs().reset();
    testsupport::dialogs().answer(vbui::vbOK);
    autoRun();
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_TRUE(testsupport::dialogs().last().text.contains("DoKJmorido.d8e"));
    EXPECT_TRUE(w->State.NGRArea.empty()) << "the regions not kept";
    // Neither file existed before the run and neither may appear after it: a failed save must not
    // leave a half-written set.
    EXPECT_FALSE(exists("Dokoji.d8e"));
    EXPECT_FALSE(exists("SkMrFlg.d8e"));
    EXPECT_EQ(w->Command_Active(), nullptr);
}

// Left from a run whose last pass kept the loops outside the overall excavations, a click pit
// inside one still keeps the loop that lies in it.
TEST_F(PitCommandsTest, AClickPitInAnOverallExcavationKeepsTheLoopInsideIt)
{
    // Both pits have to fit in the overall excavation, x 9000 to 15000 and y 9000 to 12500. At a
    // depth of 900 the margin is 500 + 0.3 × 900 / 2 = 635, so F1's outline spans 9765 to 12235
    // both ways and F3's ends at x 14235.
    floor(true);
    qrt95::DokojiRec d;
    d.GenjyoGL = QStringLiteral("-350");
    qrt95::SouHoriAreaRec overall;
    overall.Fukasa = QStringLiteral("300");
    for (const LineArc& e : std::vector<LineArc>{{9000, 9000, 0, 15000, 9000}, {15000, 9000, 0, 15000, 12500},
                                                 {15000, 12500, 0, 9000, 12500}, {9000, 12500, 0, 9000, 9000}})
        overall.edges.push_back(qrt95::EarthDimLine{e});
    d.SouHoriArea = {overall};
    ASSERT_TRUE(qrt95::DokojiFile_WritePath(qrt95::JobFilePath(qrt95::DokojiFileName()), d, qrt95::MayRewrite::Yes));
    open();
    // Sets the flag by hand to the value such a run leaves. The click command must set it to 1
    // itself and not rely on what it finds.
    w->SouHoriNaiFlag = 0;
    menu(w->NGR, w->mnuClickTubo);
    EXPECT_FALSE(panel().Shown()) << "a level is set";
    click(11000, 11000);
    click(13300, 11000);
    ASSERT_EQ(regionNames(), (QStringList{"T1K1独基1-F1", "T2K1独基3-F3"}));
    // The ground level and the overall excavation are both taken off: 1550 − 350 − 300 = 900.
    EXPECT_EQ(w->State.NGRArea[1].Fukasa, "900") << "1550 at the ground 350 lower, less the overall's 300";
    EXPECT_EQ(w->SouHoriNaiFlag, 1);
    EXPECT_EQ(saved(), stateRec());
}

// Two commands of different reach. Deleting all regions keeps the site line, the auxiliary lines
// and the ground level, while the reset clears the level and the site line and removes the
// earthwork file.
TEST_F(PitCommandsTest, DeletingAllKeepsTheOutlinesTheResetTakesEverything)
{
    floor();
    open();
    autoRun();
    qrt95::EarthDimLine site{{7000, 7000, 0, 22000, 7000}};
    w->State.SekouLine = {site};
    // The site line is saved as well as set, so it can be followed in the file and not only in
    // State.
    ASSERT_TRUE(w->Earth_Data_Save());
    sheetFiles();
    // Starts the flag at 1, otherwise the 0 expected after the deletion would prove nothing.
    ASSERT_TRUE(qrt95::SkMrFlg_Write(1, qrt95::MayRewrite::Yes));

    testsupport::dialogs().reset();
    testsupport::dialogs().answer(vbui::vbCancel);
    menu(w->NGRsakujyo, w->ALLNGRKILL);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("全根切りデータを削除します"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("根切りデータ　削除"));
    EXPECT_EQ(w->State.NGRArea.size(), 3u) << "Cancel changes nothing";
    EXPECT_TRUE(exists("NegiriZuNb.d8e"));
    EXPECT_EQ(qrt95::SkMrFlg_Read().flag, 1);

    // the saved sheets are asked about after the command's own question; Cancel keeps all
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbCancel);
    // Two questions in a row: OK to the command's own, Cancel to the one about the sheets. Neither
    // regions nor sheets may go before both are agreed to.
    menu(w->NGRsakujyo, w->ALLNGRKILL);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("土工事計算書　削除"));
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(
        QStringLiteral("保存されている根切り計算書と盛土計算書を削除します。")));
    EXPECT_EQ(w->State.NGRArea.size(), 3u);
    EXPECT_TRUE(exists("DoKJKsanSyo.d8e"));
    EXPECT_TRUE(exists("MoridoKsanSyo.d8e"));

    w->State.HojoSen = {LineArc{7000, 9000, 0, 22000, 9000}};
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    menu(w->NGRsakujyo, w->ALLNGRKILL);
    EXPECT_TRUE(w->State.NGRArea.empty());
    EXPECT_EQ(w->State.HojoSen.size(), 1u) << "the auxiliary lines stay";
    EXPECT_EQ(w->State.EarthKai, 0);
    EXPECT_EQ(w->State.GenjyoGL, "-350");
    EXPECT_EQ(w->State.SekouLine.size(), 1u);
    EXPECT_EQ(saved(), stateRec());
    EXPECT_EQ(saved().SekouLine.size(), 1u);
    // Besides the three sheets, the two data files that go with the regions have to disappear too.
    for (const char* f : {"Doma_Hydo.d8e", "DoKJmorido.d8e", "DoKJKsanSyo.d8e", "MoridoKsanSyo.d8e", "NegiriZuNb.d8e"})
        EXPECT_FALSE(exists(f)) << f;
    EXPECT_EQ(qrt95::SkMrFlg_Read().flag, 0);
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_TRUE(w->Prompt_Idle());
    EXPECT_TRUE(w->WariCom(0).isVisible());

    testsupport::dialogs().answer(vbui::vbOK);
    // One answer is enough now, because the sheets were deleted a step earlier and there is
    // nothing more to ask about.
    menu(w->NGRsakujyo, w->DokojiReset);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("土工事データ　リセット"));
    EXPECT_TRUE(w->State.SekouLine.empty());
    EXPECT_TRUE(w->State.GenjyoGL.isEmpty());
    EXPECT_FALSE(exists("Dokoji.d8e"));
    EXPECT_EQ(qrt95::SkMrFlg_Read().flag, 0);
    EXPECT_EQ(w->LblGenjyoGL->Caption(), "現GLは、設計GLと同じ");
}


// The member's texts move to the click in white; the region made there takes them over, so no
// white member text is left over the region's own labels, neither at once nor after 清.
TEST_F(PitCommandsTest, AClickPitRegionLeavesNoMemberTextOverItsLabels)
{
    floor();
    qrt95::DokojiRec d;
    d.GenjyoGL = QStringLiteral("-350");
    ASSERT_TRUE(qrt95::DokojiFile_WritePath(qrt95::JobFilePath(qrt95::DokojiFileName()), d, qrt95::MayRewrite::Yes));
    open();
    // Counts the white pixels in a box 2000 wide and 1400 high round a point, sampling the picture
    // itself; a single leftover character would make the count differ from 0.
    auto whiteAround = [&](double cx, double cy) {
        vbui::PictureBox& c = *w->Picture1;
        // The width of one pixel in drawing units, so the loops step pixel by pixel. The absolute
        // value covers a scale that runs backwards.
        const double step = std::fabs(c.ScaleWidth()) / c.pixelSize().width();
        int white = 0;
        for (double x = cx - 1000; x <= cx + 1000; x += step)
            for (double y = cy - 700; y <= cy + 700; y += step)
                white += c.Point(x, y) == 0xFFFFFF;
        return white;
    };
    menu(w->NGR, w->mnuClickTubo);
    // Off the footing's centre on purpose: the member's texts move to the click, which still lies
    // within the box searched.
    click(11200, 11100);
    ASSERT_EQ(w->State.NGRArea.size(), 1u);
    EXPECT_EQ(whiteAround(11000, 11000), 0) << "the region made";
    wari(0);   // 清
    EXPECT_EQ(whiteAround(11000, 11000), 0) << "drawn again";
    shot(QStringLiteral("pit_click_labels"));
}


// Every command that deletes the saved sheets asks first, and deletes nothing before the OK: at
// the question the sheets are still there, and a Cancel keeps them, the regions and the earthwork
// file as they were. Among them the refused automatic run followed by 全根切り削除.
TEST_F(PitCommandsTest, NoCommandDeletesASheetBeforeItsQuestionIsAnswered)
{
    // the sheets' files as the question finds them
    struct Watch : vbui::DialogService {
        // One entry for each time the sheets' question comes up, telling whether both files were
        // still there at that moment.
        std::vector<bool> sheetsThere;
        int msgBox(const vbui::MsgBoxRequest& r) override
        {
            if (r.title == QStringLiteral("土工事計算書　削除"))
                sheetsThere.push_back(exists("DoKJKsanSyo.d8e") && exists("MoridoKsanSyo.d8e"));
            // The answer still comes from the scripted dialogs; this layer only looks on, so
            // queueing and recording work as in the other tests.
            return testsupport::dialogs().msgBox(r);
        }
        std::optional<QString> inputBox(const vbui::InputBoxRequest& r) override { return testsupport::dialogs().inputBox(r); }
        QString browseFolder(const vbui::FolderRequest& r) override { return testsupport::dialogs().browseFolder(r); }
    } watch;
    floor();
    open();
    autoRun();
    ASSERT_EQ(w->State.NGRArea.size(), 3u);
    // Put in place after the preparing run, so only the cases below are observed.
    vbui::setDialogService(&watch);

    // A command and the answers it uses up, in the order of its questions. The last is a Cancel in
    // each case, so after it everything must be as before.
    struct Case {
        const char* what;
        std::vector<int> answers;   // the last one the sheets' question's
        std::function<void()> run;
    } cases[] = {
        {"全自動つぼ掘り refused, then 全根切り削除", {vbui::vbOK, vbui::vbOK, vbui::vbCancel},
         [&] {
             // Three answers are used: OK to the refusal, OK to the deletion's own question, then
             // Cancel to the one about the sheets.
             menu(w->NGR, w->mnuAutoTubo);
             menu(w->NGRsakujyo, w->ALLNGRKILL);
         }},
        {"処理全リセット", {vbui::vbOK, vbui::vbCancel}, [&] { menu(w->NGRsakujyo, w->DokojiReset); }},
        {"ｸﾘｯｸつぼ掘り", {vbui::vbCancel}, [&] { menu(w->NGR, w->mnuClickTubo); }},
        {"点指示つぼ掘り", {vbui::vbCancel}, [&] { menu(w->NGR, w->mnuTenSijiTubo); }},
        {"個別根切り削除", {vbui::vbCancel},
         [&] {
             // Here the question comes with the click on a region, not with the menu; the right
             // click then ends the command.
             menu(w->NGRsakujyo, w->EchNGRkill);
             click(11000, 11000);
             click(0, 0, 2);
         }},
    };
    for (const Case& k : cases) {
        // The sheets are written anew for each case, and the earthwork file is read before it, so
        // a case is compared with its own start.
        sheetFiles();
        const QString dokoji = testsupport::readCp932File(qrt95::JobFilePath(qrt95::DokojiFileName()));
        testsupport::dialogs().reset();
        watch.sheetsThere.clear();
        for (int a : k.answers)
            testsupport::dialogs().answer(a);
        k.run();
        // No answer left over means that each question counted on was really asked.
        EXPECT_EQ(testsupport::dialogs().pending(), 0) << k.what;
        // A vector holding a single true covers two things: the question came exactly once, and
        // both sheets were there when it did.
        EXPECT_EQ(watch.sheetsThere, std::vector<bool>{true}) << k.what << ": asked once, the sheets still there";
        EXPECT_TRUE(exists("DoKJKsanSyo.d8e")) << k.what;
        EXPECT_TRUE(exists("MoridoKsanSyo.d8e")) << k.what;
        EXPECT_EQ(w->State.NGRArea.size(), 3u) << k.what;
        EXPECT_EQ(testsupport::readCp932File(qrt95::JobFilePath(qrt95::DokojiFileName())), dokoji) << k.what;
        // Leaves any command still active after the Cancel, so the next case begins from the menu.
        w->Return_Menu();
    }
}

} // namespace
