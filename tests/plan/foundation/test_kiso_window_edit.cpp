// The foundation window's strips under walls, strip ends, mats from boundary lines, deletion,
// help texts and the re-check of strips against changed beams, driven by clicks on the plan.
#include <gtest/gtest.h>

#include <functional>

#include "plan/column/clm_model.h"
#include "plan/foundation/frm_kiso.h"
#include "plan/foundation/kiso_boundary_cmd.h"
#include "plan/foundation/kiso_delete_cmd.h"
#include "plan/foundation/kiso_end_cmd.h"
#include "plan/foundation/kiso_help.h"
#include "plan/foundation/kiso_wall_strip_cmd.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/ui/forms/form_state.h"
#include "support/plan_window_test.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"

#include "foundation/kiso_window_fixture.h"
#include "support/want_texts.h"
#include "../plan_name_quote_case.h"

namespace {

// These tests write the floor files under the same names as the other window tests, so they work
// in a job folder of their own.
const QString kJobFolder = QStringLiteral("\\data\\d8e_002_基礎編集\\");

using qrt95::CfKisoRec;
using qrt95::KisoRec;
using qrt95::LineArc;
using kisowin::square;
using kisowin::stripUnderFG1;

// The sides lie 200 off the axis, across the run: in y for a beam with equal y values, in x
// otherwise. The first side is the one with the greater y or the smaller x, whichever way the beam
// was drawn. FG3, running from x = 15700 back to 10300 at y = 17000, gets 17200 first and 16800
// second.
qrt95::BeamRec beam(const QString& name, float x1, float y1, float x2, float y2)
{
    const bool across = y1 == y2;
    const float dx = across ? 0 : 200, dy = across ? 200 : 0;
    return qrt95::BeamRec{0, 400, name, {x1, y1, 0, x2, y2}, {x1 - dx, y1 + dy, 0, x2 - dx, y2 + dy},
                          {x1 + dx, y1 - dy, 0, x2 + dx, y2 - dy}, {}, {}};
}

// Window tests that click on beams, walls and strips at known places. The coordinates in the tests
// come from writeBay, so moving a beam or the wall there means moving the clicks as well.
class KisoEditWindowTest : public winfix::PlanWindowTest<plan::frmKISO> {
protected:
    void SetUp() override { setUpWindowJob(kJobFolder, QStringLiteral("基礎編集"), 7, {2, 9, 10}); }

    // Four ground beams round the bay (10000, 10000) to (16000, 17000); a wall across it at
    // y = 13500 from x = 8000 to 18000, crossed by FG2 and FG4.
    void writeBay(std::vector<qrt95::BeamRec> beams = {})
    {
        ASSERT_TRUE(plan::CLMdataOut(1, winfix::fourColumns(), qrt95::ClmFloorRewrite::afresh()).isEmpty());
        // An empty list stands for the full bay. A test that passes its own beams gets those
        // alone, and the wall is written in both cases.
        if (beams.empty())
            beams = {beam(QStringLiteral("FG1"), 10300, 10000, 15700, 10000),
                     beam(QStringLiteral("FG2"), 16000, 10300, 16000, 16700),
                     beam(QStringLiteral("FG3"), 15700, 17000, 10300, 17000),
                     beam(QStringLiteral("FG4"), 10000, 16700, 10000, 10300)};
        ASSERT_TRUE(qrt95::BeamFile_Write(1, beams, qrt95::MayRewrite::Yes));
        // The sides lie half the thickness of 150 off the axis, 13500 plus and minus 75. The two
        // crossing beams divide the wall into three pieces, and the tests click them at x = 9000,
        // 13000 and 17200.
        qrt95::WallRec wall;
        wall.WallAtu = 150;
        wall.Sin = {8000, 13500, 0, 18000, 13500};
        wall.L1 = {8000, 13575, 0, 18000, 13575};
        wall.L2 = {8000, 13425, 0, 18000, 13425};
        ASSERT_TRUE(qrt95::WallFile_Write(1, {wall.stored()}, qrt95::MayRewrite::Yes));
    }
    void keyEnter(const QString& text)
    {
        // The box and KeyText have to agree, because setText stands in for the key presses. Panel
        // key 39 is Enter.
        w->KeyDspText->setText(text);
        qrt95::formState().KeyText = text;
        testsupport::click(&w->KeyCom(39), QPoint(3, 3));
    }
    // The one end button serves several commands: it stores a batch of strips, closes the boundary
    // of a mat, or carries out the deletion of a box.
    void endList() { testsupport::click(w->SijiEndCom, QPoint(3, 3)); }
    // The help button's message box title; "" when it showed none.
    QString helpTitle()
    {
        // An answer is queued first. If the button shows a box, the answer is used and last() is
        // that box. If not, the answer is still pending: it is taken out so that a later box does
        // not get it, and last() is not read because it would be an older box.
        testsupport::dialogs().answer(vbui::vbOK);
        w->ComHelpBotn_Click();
        if (testsupport::dialogs().pending() > 0) {
            testsupport::dialogs().reset();
            return {};
        }
        return testsupport::dialogs().last().title;
    }
};

TEST_F(KisoEditWindowTest, AWallStripNameTakesNoQuote)
{
    writeBay();
    open();
    w->MnuWallCFT->click();
    click(13000, 13500);
    ASSERT_TRUE(w->Calc_Shown());
    // The first split is 300, and the empty entry after it takes the same value for the second.
    // The name is asked only after both.
    type(QStringLiteral("300"));
    type(QString());
    ASSERT_TRUE(w->KeyPicture->isVisible());
    // The name is read from the working list, since a wall strip stays there until the end button
    // is pressed. The empty string covers the time when the list has no entry.
    plantest::PlanName_QuoteRefused(*w, QStringLiteral("ダッシュは布基礎名称に使えない"),
                                    [&] { return w->Floor.WkCftCount() ? w->Floor.WkCft[0].CftName : QString(); });
    keyEnter(QStringLiteral("F1"));
    ASSERT_EQ(w->Floor.WkCftCount(), 1);
    EXPECT_EQ(w->Floor.WkCft[0].CftName, QStringLiteral("f1"));
}

TEST_F(KisoEditWindowTest, WallStripsAreNamedAndStoredAtTheInstructionEnd)
{
    writeBay();
    open();
    w->MnuWallCFT->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 布基礎を持つ壁を指示。"));
    // Help is asked in the middle of the command on purpose: the clicks that follow still have to
    // reach it.
    EXPECT_EQ(helpTitle(), QStringLiteral("布基礎　概要説明"));
    // The point lies on the wall's axis and on FG4 at once, so it is the beam that keeps the wall
    // from being picked.
    click(10000, 13500);
    EXPECT_FALSE(w->Calc_Shown()) << "a click on a beam picks no wall";
    click(13000, 13500);
    ASSERT_TRUE(w->Calc_Shown());
    type(QStringLiteral("300"));
    type(QString());
    ASSERT_TRUE(w->KeyPicture->isVisible()) << "the name of a wall strip is asked";
    EXPECT_EQ(prompt(), QStringLiteral(" ？の布基礎名称を入力。"));
    // The box shows the offer in the case of the panel's letter keys; the name is stored with "f".
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("F"));
    testsupport::dialogs().answer(vbui::vbOK);
    // "f0" is refused although it has a digit in second place, so the number may not begin with 0.
    // The keyboard stays open for another try.
    keyEnter(QStringLiteral("f0"));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("壁下布基礎名称の２番目の文字は数字です。"));
    EXPECT_TRUE(w->KeyPicture->isVisible());
    keyEnter(QStringLiteral("F1"));
    EXPECT_FALSE(w->KeyPicture->isVisible());
    ASSERT_EQ(w->Floor.WkCftCount(), 1);
    EXPECT_EQ(w->Floor.WkCft[0].CftName, QStringLiteral("f1"));
    // The first split was 300 and the second was left empty, so the width is 300 + 300 = 600.
    EXPECT_EQ(w->Floor.WkCft[0].CftWidth, 600) << "Enter on an empty second split takes the first";
    EXPECT_EQ(prompt(), QStringLiteral(" 布基礎を持つ壁を指示。"));

    click(13000, 13500);
    EXPECT_FALSE(w->Calc_Shown()) << "the piece carries a strip already";
    // The free piece beyond FG2: the same width offers the same name.
    click(17200, 13500);
    ASSERT_TRUE(w->Calc_Shown());
    // Both splits are entered empty. The strip still gets the width of the one before, 600, and
    // this equal width is what brings up the name "F1".
    type(QString());
    type(QString());
    ASSERT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("F1"));
    keyEnter(QStringLiteral("f1"));
    EXPECT_TRUE(qrt95::CfKisoFile_Read(1).empty()) << "nothing stored before the instruction end";
    endList();
    const auto stored = qrt95::CfKisoFile_Read(1);
    ASSERT_EQ(stored.size(), 2u);
    for (const CfKisoRec& c : stored) {
        EXPECT_EQ(c.CftName, QStringLiteral("f1"));
        EXPECT_EQ(c.CftWidth, 600);
    }
    // All four beams stay free for strips of their own, even FG2 and FG4, which the wall crosses.
    EXPECT_EQ(w->Floor.BemCftFlag, (std::vector<int16_t>{0, 0, 0, 0})) << "wall strips mark no beam";
    // A right click while the name is asked takes that strip back and keeps the batch.
    click(9000, 13500);
    ASSERT_TRUE(w->Calc_Shown());
    type(QString());
    type(QString());
    ASSERT_TRUE(w->KeyPicture->isVisible());
    click(9000, 13500, 2);
    EXPECT_FALSE(w->KeyPicture->isVisible());
    // The two earlier strips have already been stored, so the working list held only the strip
    // just taken back.
    EXPECT_EQ(w->Floor.WkCftCount(), 0);
    EXPECT_EQ(w->Command_Name(), want::kCmdWallCft);
}

// The panel's BS forgets the name kept for the next offer in each naming of the window; the
// keyboard's Backspace, which edits the box, and the panel's other keys keep it.
TEST_F(KisoEditWindowTest, ThePanelsBackspaceForgetsTheKeptNameInEveryNaming)
{
    writeBay();
    open();
    // Each entry leads the window as far as the open name box by its own route; the checks after
    // that are the same for both. A further command that names something can be added here as
    // another entry.
    const struct {
        const char* naming;
        std::function<void()> ask;
    } namings[] = {
        {"mat",
         [&] {
             w->BetaKiso1->click();
             click(13000, 12000);
         }},
        {"wall strip",
         [&] {
             w->MnuWallCFT->click();
             click(13000, 13500);
             type(QStringLiteral("300"));
             type(QString());
         }},
    };
    qrt95::FormServicesState& st = qrt95::formState();
    for (const auto& n : namings) {
        SCOPED_TRACE(n.naming);
        n.ask();
        ASSERT_TRUE(w->KeyPicture->isVisible());
        st.KeyMaeText = QStringLiteral("F7");
        // Key 8 is the Backspace of the keyboard. It works on the text in the box only, while the
        // panel's BS also clears the name kept for the next offer.
        testsupport::pressKey(w->KeyDspText, 8);
        EXPECT_EQ(st.KeyMaeText, QStringLiteral("F7"));
        for (int key : {1, qrt95::kKeyCaps, 11})
            testsupport::click(&w->KeyCom(key), QPoint(3, 3));
        EXPECT_EQ(st.KeyMaeText, QStringLiteral("F7"));
        testsupport::click(&w->KeyCom(qrt95::kKeyBs), QPoint(3, 3));
        EXPECT_TRUE(st.KeyMaeText.isEmpty());
        // The naming has to be closed before the next entry starts its own command, and it is
        // dropped without storing anything, so the bay stays empty.
        click(13000, 12000, 2);   // the naming dropped
        ASSERT_FALSE(w->KeyPicture->isVisible());
    }
}

// One end of a strip is picked and a length is typed. The tests compare both side lines of the
// strip, since an end moves as a whole, and then check that a cancelled pick changes nothing.
TEST_F(KisoEditWindowTest, AStripEndIsExtendedByTheLengthTyped)
{
    writeBay();
    // The strip is written before open(), because the menu item for strip ends is expected to be
    // enabled as soon as the floor is shown.
    ASSERT_TRUE(qrt95::CfKisoFile_Write(1, {stripUnderFG1()}, qrt95::MayRewrite::Yes));
    open();
    ASSERT_TRUE(w->MnuCFTEdg->Enabled()) << "the strip has free ends";
    w->MnuCFTEdg->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 布基礎端部を指示。"));
    EXPECT_EQ(helpTitle(), QStringLiteral("布基礎端部処理　概要説明"));
    // The click lies 200 inside the right end at x = 15700, so this is the end that moves: 15700 +
    // 500 = 16200.
    click(15500, 10100);
    ASSERT_TRUE(w->Calc_Shown());
    EXPECT_EQ(prompt(), QStringLiteral("伸ばす長さを入力。"));
    EXPECT_EQ(w->PlanCommand_State(), want::kCmdCftExtend);
    EXPECT_EQ(helpTitle(), QStringLiteral("布基礎端部処理　概要説明"));
    type(QStringLiteral("500"));
    EXPECT_FALSE(w->Calc_Shown());
    auto stored = qrt95::CfKisoFile_Read(1);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_FLOAT_EQ(stored[0].CftS1.x2, 16200);
    EXPECT_FLOAT_EQ(stored[0].CftS2.x2, 16200);
    EXPECT_FLOAT_EQ(stored[0].CftS1.x1, 10300) << "the other end stays";
    EXPECT_EQ(prompt(), QStringLiteral(" 布基礎端部を指示。"));

    // A length cancelled leaves the strip as it was.
    click(10500, 10100);
    ASSERT_TRUE(w->Calc_Shown());
    click(10500, 10100, 2);
    EXPECT_FALSE(w->Calc_Shown());
    // The floor still equals what the file held after the first extension, so the cancelled pick
    // at the left end left both ends alone.
    EXPECT_EQ(w->Floor.Cft, stored);
    // Undo gives back the strip before the extension.
    w->MnuCFTEdg->click();
    // Neither the cancelled pick nor choosing the command again has replaced the undo copy: the
    // right end goes back to 15700, where it stood before the 500 were added.
    wari(5);
    EXPECT_FLOAT_EQ(w->Floor.Cft[0].CftS1.x2, 15700);
}

// Takes one foundation of each kind through three deletions: single clicks on the footing and the
// strip, a click on the mat alone, and a box. The undo after each of the first two restores what
// the next one needs.
TEST_F(KisoEditWindowTest, DeletionByClickAndByBoxWritesTheKindsChangedAndUndoBringsThemBack)
{
    writeBay();
    ASSERT_TRUE(qrt95::KisoFile_Write(1, {kisowin::footing(QStringLiteral("F1"), 16000, 17000)}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::CfKisoFile_Write(1, {stripUnderFG1()}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::BetaKisoFile_Write(1, {kisowin::matFS1()}, qrt95::MayRewrite::Yes));
    open();

    w->MnuKisiKill01->click();
    EXPECT_EQ(prompt(), QStringLiteral("削除する基礎を指示して下さい。"));
    EXPECT_FALSE(w->ComHelpBotn->isVisible()) << "no help while deleting";
    click(16000, 17000);
    EXPECT_EQ(w->Floor.DksCount(), 0);
    EXPECT_TRUE(qrt95::KisoFile_Read(1).empty()) << "written at once";
    EXPECT_EQ(qrt95::CfKisoFile_Read(1).size(), 1u);
    click(13000, 10200);
    EXPECT_EQ(w->Floor.CftCount(), 0);
    // Removing a strip has to clear the mark of its beam too, or FG1 would be refused when a new
    // strip is drawn.
    EXPECT_EQ(w->Floor.BemCftFlag[0], 0) << "the beam is offered again";
    EXPECT_EQ(w->Command_Name(), want::kCmdKobetuKill) << "every click deletes again";
    // Two separate clicks removed the footing and the strip, and this one undo gives both back.
    wari(5);
    EXPECT_EQ(w->Floor.DksCount(), 1);
    EXPECT_EQ(w->Floor.CftCount(), 1);
    click(13000, 13500, 2);
    EXPECT_TRUE(w->ComHelpBotn->isVisible());

    // A footing drawn since the floor opened (drawing takes no undo copy) survives the undo of a
    // deletion of the mat alone.
    w->Floor.Dks.push_back(KisoRec{QStringLiteral("F2"), 30000, 30000, 4.0f, 8000, square(30000, 30000, 1000)});
    w->MnuKisiKill01->click();
    click(13000, 13500);
    EXPECT_EQ(w->Floor.BetaCount(), 0);
    wari(5);
    EXPECT_EQ(w->Floor.BetaCount(), 1);
    // An undo that put the whole floor back would return to the single footing known earlier and
    // lose F2. The count of 2 shows that only the deleted kind is restored.
    EXPECT_EQ(w->Floor.DksCount(), 2);
    // F2 has served its purpose; the checks after the box expect the one footing of the file.
    w->Floor.Dks.pop_back();
    click(13000, 13500, 2);

    // The box holds the mat; a click adds the strip; the footing stays.
    w->mnuKuiSakujyo->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 矩囲領域の第1点を指示。"));
    click(10500, 11000);
    click(15500, 16000);
    ASSERT_TRUE(w->SijiEndCom->isVisible());
    const auto* box = w->Command_As<plan::KuiKillCommand>();
    ASSERT_NE(box, nullptr);
    // The selection keeps one flag for each record of a kind, 1 for chosen. Nothing is deleted
    // yet: the flags only decide what the end button removes.
    EXPECT_EQ(box->selection().MatSelected, std::vector<int16_t>{1});
    EXPECT_EQ(box->selection().StripSelected, std::vector<int16_t>{0});
    click(13000, 10200);
    EXPECT_EQ(box->selection().StripSelected, std::vector<int16_t>{1});
    endList();
    EXPECT_EQ(w->Floor.DksCount(), 1);
    EXPECT_EQ(w->Floor.CftCount(), 0);
    EXPECT_EQ(w->Floor.BetaCount(), 0);
    EXPECT_TRUE(qrt95::CfKisoFile_Read(1).empty());
    EXPECT_TRUE(qrt95::BetaKisoFile_Read(1).empty());
    EXPECT_EQ(prompt(), QStringLiteral(" 矩囲領域の第1点を指示。")) << "ready for the next box";
    // The command is still running and waits for another box, so the floor cannot be changed yet.
    EXPECT_FALSE(w->MnuToJyoKai->Enabled());
}

TEST_F(KisoEditWindowTest, AMatFromBoundaryLinesIsClosedNamedAndSaved)
{
    writeBay();
    open();
    w->BetaKIso2->click();
    EXPECT_EQ(prompt(), QStringLiteral(" べた基礎の第1線を指示。"));
    EXPECT_EQ(helpTitle(), QStringLiteral("べた基礎　概要説明"));
    // The four lines picked are the inner sides of the beams: y = 10200 on FG1, x = 15800 on FG2,
    // y = 16800 on FG3 and x = 10200 on FG4. They are clicked in order round the bay.
    click(13000, 10200);
    EXPECT_EQ(prompt(), QStringLiteral(" べた基礎の第 2 線を指示。"));
    click(15800, 13500);
    click(13000, 16800);
    // A right click takes the last line back.
    click(13000, 16800, 2);
    EXPECT_EQ(prompt(), QStringLiteral(" べた基礎の第 3 線を指示。"));
    click(13000, 16800);
    click(10200, 13500);
    const auto* cmd = w->Command_As<plan::MatBoundaryCommand>();
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->BetaLineCount(), 4);
    ASSERT_TRUE(w->SijiEndCom->isVisible());
    // The end button closes the outline. From here on the mat goes through the same naming and
    // depth entry as one found by a single click.
    endList();
    ASSERT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(helpTitle(), QString()) << "no help while the mat is named";
    keyEnter(QStringLiteral("FS2"));
    type(QStringLiteral("1200"));
    const auto read = qrt95::BetaKisoFile_Read(1);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].BetaName, QStringLiteral("FS2"));
    EXPECT_EQ(read[0].BetaDepth, QStringLiteral("GL-1200"));
    ASSERT_EQ(read[0].BetaEdge.size(), 4u);
    // BetaX has to lie between the inner sides of FG4 and FG2. The comparison gives true or false,
    // which is checked here as 1 or 0.
    EXPECT_FLOAT_EQ(read[0].BetaX > 10200 && read[0].BetaX < 15800, true);
    EXPECT_EQ(prompt(), QStringLiteral(" べた基礎の第1線を指示。"));
}

// While the mat is being named, a click on a footing switches whether that footing is cut out of
// it, and the mat is traced again each time. The naming has to survive this, so the test ends by
// giving name and depth as usual.
TEST_F(KisoEditWindowTest, AClickOnAFootingWhileTheMatIsNamedChangesItsCutOut)
{
    writeBay();
    // A footing over the bay's lower-left corner.
    ASSERT_TRUE(qrt95::KisoFile_Write(1, {kisowin::footing(QStringLiteral("F1"), 10000, 10000)}, qrt95::MayRewrite::Yes));
    open();
    w->BetaKiso1->click();
    click(13000, 13500);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    // A copy and not a reference, because each new trace replaces the lines held by the mat.
    const std::vector<LineArc> cut = w->Floor.Beta.back().BetaCut;
    click(10500, 10500);
    EXPECT_EQ(w->Floor.DksNoCut, std::vector<int16_t>{1});
    ASSERT_EQ(w->Floor.BetaCount(), 1);
    EXPECT_NE(w->Floor.Beta.back().BetaCut, cut) << "traced again without the cut-out";
    EXPECT_TRUE(w->KeyPicture->isVisible()) << "the name is still asked";
    click(14000, 14000);
    EXPECT_EQ(w->Floor.DksNoCut, std::vector<int16_t>{1}) << "a click off the footings changes nothing";
    // The second click on the footing switches the cut-out on again, and the new trace gives
    // exactly the first lines.
    click(10500, 10500);
    EXPECT_EQ(w->Floor.Beta.back().BetaCut, cut);
    keyEnter(QStringLiteral("FS1"));
    type(QStringLiteral("1000"));
    // The mat was traced three times in all, yet there is one record: each trace replaced the last
    // one instead of adding a mat.
    EXPECT_EQ(qrt95::BetaKisoFile_Read(1).size(), 1u);
}

TEST_F(KisoEditWindowTest, StripsWhoseBeamMovedAreTakenOffWhenTheFloorOpens)
{
    // FG1 now lies at y = 12000: the strip drawn under it at y = 10000 has lost its beam.
    writeBay({beam(QStringLiteral("FG1"), 10300, 12000, 15700, 12000)});
    ASSERT_TRUE(qrt95::CfKisoFile_Write(1, {stripUnderFG1()}, qrt95::MayRewrite::Yes));
    // The message comes up while the floor is being opened, so its answer has to be waiting before
    // open().
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("布基礎追加作図"));
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(
        QStringLiteral("地中梁伏図変更の影響により、布基礎追加作図の必要があります")));
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("FG1")));
    EXPECT_EQ(w->Floor.CftCount(), 0);
    EXPECT_EQ(w->Floor.BemCftFlag, std::vector<int16_t>{0}) << "the moved beam is offered for a new strip";
    EXPECT_EQ(qrt95::CfKisoFile_Read(1).size(), 1u) << "the file changes only when the floor is saved";
    wari(5);
    EXPECT_EQ(w->Floor.CftCount(), 1) << "undo gives the strip back";
    // The undo has put the strip back, so it is cleared by hand to let the move up save a floor
    // without strips. That save, and not the check at opening, is what empties the file.
    w->Floor.Cft.clear();
    w->MnuToJyoKai->click();
    EXPECT_TRUE(qrt95::CfKisoFile_Read(1).empty());
}

TEST_F(KisoEditWindowTest, HelpFollowsTheCommandState)
{
    open();
    EXPECT_EQ(helpTitle(), QStringLiteral("基礎伏図　概要説明"));
    // Each command is paired with its help title, and an empty title means that no help is offered
    // in that state. The function is asked directly, so these states need not be reached by
    // clicks.
    const std::vector<std::pair<QString, QString>> cases = {
        {plan::kCmdSakuzuKiso, QStringLiteral("独立基礎　概要説明")},
        {plan::kCmdKisoKaiten, QStringLiteral("基礎回転　概要説明")},
        {plan::kCmdHeikoCopy, QStringLiteral("コピー　概要説明")},
        {want::kCmdTaisyoCopy, QStringLiteral("コピー　概要説明")},
        {want::kCmdBeamCft, QStringLiteral("布基礎　概要説明")},
        {want::kCmdRyoikiBeta, QStringLiteral("べた基礎　概要説明")},
        {want::kCmdCftExtend, QStringLiteral("布基礎端部処理　概要説明")},
        {plan::kCmdKisoName, QString()},
        {want::kCmdBetaName, QString()},
        {plan::kCmdKuiKill, QString()},
    };
    for (const auto& [cmd, title] : cases)
        EXPECT_EQ(plan::KisoHelp_For(cmd, false).title, title) << cmd.toStdString();
    // The naming of a mat has no help by itself, as the table shows. Getting a title here proves
    // that the flag is looked at before the command.
    EXPECT_EQ(plan::KisoHelp_For(want::kCmdBetaName, true).title, QStringLiteral("Jwc取込み　概要説明"))
        << "the imported-line mode whatever the command";
    const plan::KisoHelp overview = plan::KisoHelp_For(QString(), false);
    EXPECT_TRUE(overview.text.startsWith(QStringLiteral("｢Frameqs｣では基礎を下の種類に分けています。\r　\r")));
    // Nine carriage returns make ten lines. A line lost or added in the text changes this count
    // even where the opening words stay the same.
    EXPECT_EQ(overview.text.count(QLatin1Char('\r')), 9);
}

} // namespace

namespace {

// Right clicks work back one stage at a time: they drop an open pick, then release the strips of
// the batch from the last to the first, and only with nothing left do they end the command.
TEST_F(KisoEditWindowTest, ABeamOfTheBatchIsNotOfferedTwiceAndRightClicksReleaseTheBatchStripByStrip)
{
    writeBay();
    open();
    w->MnuBeamCFT->click();
    for (const auto& [x, y] : {std::pair{13000.f, 10000.f}, std::pair{16000.f, 12000.f}}) {
        click(x, y);
        ASSERT_TRUE(w->Calc_Shown());
        type(QStringLiteral("400"));
        type(QString());
    }
    ASSERT_EQ(w->Floor.WkCftCount(), 2);
    // Nothing has been stored yet, so the refusal comes from the working list and not from the
    // strips of the floor.
    click(13000, 10000);
    EXPECT_FALSE(w->Calc_Shown()) << "FG1 carries a strip of the batch";
    click(13000, 10000, 2);
    EXPECT_EQ(w->Floor.WkCftCount(), 1) << "the last strip is released";
    EXPECT_TRUE(w->SijiEndCom->isVisible());
    click(13000, 10000, 2);
    EXPECT_EQ(w->Floor.WkCftCount(), 0);
    // With the batch empty there is nothing to end, so the button goes away while the command
    // itself stays.
    EXPECT_FALSE(w->SijiEndCom->isVisible());
    EXPECT_EQ(w->Command_Name(), want::kCmdBeamCft);
    click(13000, 10000);
    EXPECT_TRUE(w->Calc_Shown()) << "FG1 is offered again";
    // The first of these two clicks closes the split entry just opened on FG1. The second finds
    // neither a pick nor a batch and ends the command, which leaves its name empty.
    click(13000, 10000, 2);
    click(13000, 10000, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_TRUE(qrt95::CfKisoFile_Read(1).empty());
}

} // namespace
