// The isolated footings of the foundation window with real clicks: drawn by construction lines and
// named, copied in parallel and mirrored, turned, and made from the drafting program's lines.
#include <gtest/gtest.h>

#include <QImage>
#include <QMenuBar>

#include "plan/column/clm_model.h"
#include "plan/foundation/frm_kiso.h"
#include "plan/foundation/kiso_copy_cmd.h"
#include "plan/foundation/kiso_delete_cmd.h"
#include "plan/foundation/kiso_footing_cmd.h"
#include "plan/foundation/kiso_jw_cmd.h"
#include "platform/core/vbpath.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/ui/forms/form_state.h"
#include "support/plan_window_test.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"
#include "support/want_texts.h"
#include "../plan_name_quote_case.h"

namespace {

using qrt95::KisoRec;
using qrt95::LineArc;

const QString kJobFolder = QStringLiteral("\\data\\d8e_001_独立基礎\\");

KisoRec square(const QString& name, float cx, float cy, float half)
{
    const float l = cx - half, r = cx + half, b = cy - half, t = cy + half;
    return KisoRec{name, cx, cy, 4 * half * half / 1e6f, 8 * half, {{l, b, 0, r, b}, {r, b, 0, r, t}, {r, t, 0, l, t}, {l, t, 0, l, b}}}
        .stored();
}

class KisoFootingWindowTest : public winfix::PlanWindowTest<plan::frmKISO> {
protected:
    void SetUp() override
    {
        setUpWindowJob(kJobFolder, QStringLiteral("独立基礎"), 7, {2, 9, 10});
        ASSERT_TRUE(plan::CLMdataOut(1, winfix::fourColumns(), qrt95::ClmFloorRewrite::afresh()).isEmpty());
    }
    void keyEnter(const QString& text)
    {
        w->KeyDspText->setText(text);
        qrt95::formState().KeyText = text;
        testsupport::click(&w->KeyCom(39), QPoint(3, 3));
    }
    void endButton() { testsupport::click(w->SijiEndCom, QPoint(3, 3)); }
    plan::FootingDrawCommand* draw() const { return w->Command_As<plan::FootingDrawCommand>(); }
    // Pixels of the colour within `half` mm of the plan point.
    int pixelsNear(float x, float y, float half, int colour) const
    {
        const double px = std::fabs(w->Picture1->ScaleWidth()) / w->Picture1->pixelSize().width();
        int n = 0;
        for (double u = x - half; u <= x + half; u += px)
            for (double v = y - half; v <= y + half; v += px)
                n += w->Picture1->Point(u, v) == colour;
        return n;
    }
    // One construction line: the slope shown by the pointer at (x, y), clicked there, the distance typed.
    void kariSen(float x, float y, const QString& distance)
    {
        move(x, y);
        click(x, y);
        ASSERT_TRUE(w->Calc_Shown());
        type(distance);
    }
};

TEST_F(KisoFootingWindowTest, AFootingByConstructionLinesIsNamedAndWrittenAtOnce)
{
    open();
    w->MnuDokurituKiso->click();
    EXPECT_FALSE(w->MnuKisoHeikoCopy->Enabled()) << "no footing to copy yet";
    EXPECT_FALSE(w->MnuKisoKaiten->Enabled());
    w->MnuSakuzuKiso->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 基準点または柱を指示して下さい。"));
    EXPECT_FALSE(w->MnuToJyoKai->Enabled());
    click(12000, 12000);
    EXPECT_EQ(draw()->step(), plan::FootingDrawCommand::Step::PickBase) << "neither a grid point nor a column";
    click(10100, 10150);   // column C1, off the grid point: its centre
    EXPECT_FLOAT_EQ(draw()->KisoCenter.x, 10000);
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示。"));
    click(13000, 10000);   // the grid line y = 10000
    ASSERT_EQ(draw()->step(), plan::FootingDrawCommand::Step::PickSlope);
    EXPECT_EQ(prompt(), QStringLiteral(" 基礎仮線の傾きを指示。"));

    kariSen(10000, 12000, QStringLiteral("750"));   // parallel to the grid line, above
    EXPECT_TRUE(colourNear(13000, 10750, plan::kKisoOlive));
    wari(0);
    EXPECT_TRUE(colourNear(13000, 10750, plan::kKisoOlive)) << "the construction line is drawn again after a redraw";
    wari(5);
    EXPECT_TRUE(colourNear(13000, 10750, plan::kKisoOlive)) << "and after an undo";
    move(12000, 10000);
    EXPECT_EQ(w->LabelKaku->Caption(), QStringLiteral("90度"));
    EXPECT_TRUE(w->LabelKaku->isVisible());
    kariSen(10000, 8000, QString());                  // an empty entry takes the last distance
    ASSERT_EQ(draw()->KariSen.size(), 2u);
    EXPECT_FLOAT_EQ(draw()->KariSen[1].y1, 9250);
    kariSen(10000, 8000, QStringLiteral("750"));    // the same line again is not added
    EXPECT_EQ(draw()->KariSen.size(), 2u);
    EXPECT_TRUE(w->Calc_Shown()) << "the distance is asked again";
    type(QStringLiteral("1500"));
    EXPECT_EQ(draw()->KariSen.size(), 3u);
    EXPECT_FALSE(w->KariEndCom->isVisible()) << "no crossings yet";
    kariSen(12000, 10000, QStringLiteral("600"));
    EXPECT_TRUE(w->KariEndCom->isVisible()) << "three crossings";
    kariSen(8000, 10000, QStringLiteral("600"));
    ASSERT_EQ(draw()->KariTen.size(), 6u);
    // A right click takes the last line back; the crossings follow.
    click(8000, 10000, 2);
    EXPECT_EQ(draw()->KariSen.size(), 4u);
    EXPECT_EQ(draw()->KariTen.size(), 3u);
    EXPECT_FALSE(w->KariEndCom->isVisible());
    kariSen(8000, 10000, QStringLiteral("600"));
    ASSERT_TRUE(w->KariEndCom->isVisible());
    testsupport::click(w->KariEndCom, QPoint(3, 3));
    EXPECT_EQ(prompt(), QStringLiteral(" 基礎実線の始点を指示して下さい。"));
    EXPECT_FALSE(w->LabelKaku->isVisible());

    // Six crossings: the outline is picked point by point and closed on its first point.
    click(9400, 9250);
    EXPECT_EQ(prompt(), QStringLiteral(" 基礎実線の 第2点 を指示して下さい。"));
    click(10600, 9250);
    click(9400, 9250);     // a point already picked
    EXPECT_EQ(draw()->JituTen.size(), 2u);
    click(10600, 10750);
    EXPECT_EQ(draw()->JituTen.size(), 3u);
    click(9400, 10750);
    EXPECT_EQ(prompt(), QStringLiteral(" 基礎実線の 第5点 を指示して下さい。"));
    click(9400, 9250);
    ASSERT_EQ(w->Floor.DksCount(), 1);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("F"));
    EXPECT_EQ(w->KeyDspText->SelText(), QStringLiteral("F")) << "the proposal stands selected";
    EXPECT_EQ(prompt(), want::kFootingNamePrompt);
    // The panel's BS takes the last character off and forgets the name remembered for the next offer.
    qrt95::formState().KeyMaeText = QStringLiteral("F7");
    testsupport::click(&w->KeyCom(qrt95::kKeyBs), QPoint(3, 3));
    EXPECT_TRUE(w->KeyDspText->Text().isEmpty());
    EXPECT_TRUE(qrt95::formState().KeyMaeText.isEmpty());
    testsupport::dialogs().answer(vbui::vbOK);
    keyEnter(QStringLiteral("G1"));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("独立基礎名称の最初は大文字のＦです。"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("基礎名称エラー"));
    EXPECT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("F"));
    // The "F" offered again stands selected: the name typed on the keyboard replaces it.
    EXPECT_EQ(w->KeyDspText->SelText(), QStringLiteral("F"));
    testsupport::typeText(w->KeyDspText, QStringLiteral("F1\r"));
    EXPECT_FALSE(w->KeyPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral(" 基準点または柱を指示して下さい。")) << "ready for the next footing";
    EXPECT_TRUE(w->MnuToJyoKai->Enabled());

    const auto read = qrt95::KisoFile_Read(1);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].DksName, QStringLiteral("F1"));
    EXPECT_FLOAT_EQ(read[0].DksArea, 1.8f);
    EXPECT_FLOAT_EQ(read[0].DksPerim, 5400);
    EXPECT_FLOAT_EQ(read[0].DksX, 10000) << "the base point";
    EXPECT_EQ(read[0].DksEdge.size(), 4u);
    EXPECT_FLOAT_EQ(read[0].DksEdge[0].x1, 9400) << "the first side picked is edge 1";
    EXPECT_FLOAT_EQ(read[0].DksEdge[0].x2, 10600);
    EXPECT_TRUE(colourNear(10300, 10500, plan::kKisoGrey)) << "drawn filled";
    w->MnuDokurituKiso->click();
    EXPECT_TRUE(w->MnuKisoHeikoCopy->Enabled());
}

TEST_F(KisoFootingWindowTest, TheSlopeIsTakenByAKeypadKeyOrEnterAndAZeroDistanceReusesTheLast)
{
    open();
    w->MnuSakuzuKiso->click();
    click(10000, 10000);
    click(13000, 10000);
    move(10000, 12000);
    int key = 103;   // keypad 7
    w->Picture1_KeyDown(key, 0);
    ASSERT_TRUE(w->Calc_Shown()) << "the pointer is the slope click";
    type(QStringLiteral("50"));
    ASSERT_EQ(draw()->KariSen.size(), 1u);
    EXPECT_FLOAT_EQ(draw()->KariSen[0].y1, 10750) << "the keypad digit starts the entry";
    move(10000, 8000);
    key = 13;
    w->Picture1_KeyDown(key, 0);
    ASSERT_TRUE(w->Calc_Shown());
    EXPECT_EQ(w->CalcDspCombo->Text(), QStringLiteral("750")) << "the last distance is offered";
    type(QStringLiteral("0"));
    ASSERT_EQ(draw()->KariSen.size(), 2u);
    EXPECT_FLOAT_EQ(draw()->KariSen[1].y1, 9250) << "0 takes the last distance";
}

TEST_F(KisoFootingWindowTest, AFootingNameTakesNoQuote)
{
    open();
    w->MnuSakuzuKiso->click();
    click(16000, 17000);
    click(16000, 13000);
    kariSen(18000, 17000, QStringLiteral("500"));
    kariSen(14000, 17000, QStringLiteral("500"));
    kariSen(16000, 19000, QStringLiteral("500"));
    kariSen(16000, 19000, QStringLiteral("-500"));
    testsupport::click(w->KariEndCom, QPoint(3, 3));
    click(15500, 16500);
    click(16500, 16500);
    click(16500, 17500);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    auto stored = [&] {
        const std::vector<KisoRec> f = qrt95::KisoFile_Read(1);
        return f.empty() ? QString() : f[0].DksName;
    };
    plantest::PlanName_QuoteRefused(*w, QStringLiteral("ダッシュは基礎名称に使えない"), stored);
    w->KeyDspText->selectAll();
    testsupport::typeText(w->KeyDspText, QStringLiteral("F1\r"));
    EXPECT_EQ(stored(), QStringLiteral("F1"));
}

TEST_F(KisoFootingWindowTest, ARightClickWhileTheNameIsAskedDropsTheFootingAndUndoNamesNothing)
{
    open();
    // Construction lines 500 either side of the grid point (16000, 17000), then the first corner.
    auto guides = [&] {
        w->MnuSakuzuKiso->click();
        click(16000, 17000);   // grid point
        click(16000, 13000);   // the grid line x = 16000
        kariSen(18000, 17000, QStringLiteral("500"));
        kariSen(14000, 17000, QStringLiteral("500"));
        kariSen(16000, 19000, QStringLiteral("500"));
        kariSen(16000, 19000, QStringLiteral("-500"));   // a negative distance: the other side
        testsupport::click(w->KariEndCom, QPoint(3, 3));
        click(15500, 16500);
    };
    guides();
    click(16500, 16500);
    click(16500, 17500);
    ASSERT_TRUE(w->KeyPicture->isVisible()) << "four crossings: the rectangle is complete";
    click(16000, 17000, 2);
    EXPECT_EQ(w->Floor.DksCount(), 0);
    EXPECT_FALSE(w->KeyPicture->isVisible());
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    guides();
    click(16500, 16500);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    wari(5);
    EXPECT_FALSE(w->KeyPicture->isVisible()) << "the naming ends first";
    EXPECT_EQ(w->Floor.DksCount(), 0);
    keyEnter(QStringLiteral("F1"));
    EXPECT_TRUE(qrt95::KisoFile_Read(1).empty());
}

// 矩囲削除 marks a chosen footing as the copies do: its name light cyan, yellow again when a
// click takes it out; the instruction end deletes what is chosen.
TEST_F(KisoFootingWindowTest, BoxDeleteShowsTheChosenFootingsNameInLightCyan)
{
    ASSERT_TRUE(qrt95::KisoFile_Write(1, {square(QStringLiteral("F1"), 10000, 10000, 1000)}, qrt95::MayRewrite::Yes));
    open();
    w->MnuKisoKill->click();
    w->mnuKuiSakujyo->click();
    click(8000, 8000);
    click(12000, 12000);
    const auto* box = w->Command_As<plan::KuiKillCommand>();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->selection().FootingSelected, std::vector<int16_t>{1});
    auto nameIn = [&](int colour) { return pixelsNear(9375, 9375, 250, colour) > 0; };
    EXPECT_TRUE(nameIn(plan::kKisoLightCyan));
    EXPECT_FALSE(nameIn(plan::kKisoYellow));
    click(10500, 10500);
    ASSERT_EQ(box->selection().FootingSelected, std::vector<int16_t>{0});
    EXPECT_TRUE(nameIn(plan::kKisoYellow));
    EXPECT_FALSE(nameIn(plan::kKisoLightCyan));
    click(10500, 10500);
    EXPECT_TRUE(nameIn(plan::kKisoLightCyan));
    endButton();
    EXPECT_EQ(w->Floor.DksCount(), 0);
    EXPECT_TRUE(qrt95::KisoFile_Read(1).empty());
}

// The copies' long prompts stand whole on the heading with a button's width of room before the
// first of its buttons (W+), at the window's size on a 768-pixel-high screen.
TEST_F(KisoFootingWindowTest, TheCopyPromptsKeepRoomBeforeTheHeadingsButtons)
{
    ASSERT_TRUE(qrt95::KisoFile_Write(1, {square(QStringLiteral("F1"), 10000, 10000, 1000)}, qrt95::MayRewrite::Yes));
    open();
    const auto roomBeforeButtons = [&](const char* text) {
        const QString want = QString::fromUtf8(text);
        EXPECT_EQ(prompt(), want);
        const vbui::Label& ifm = *w->CMDIfmLabel;
        ASSERT_TRUE(w->ComMakeWindow->isVisible());
        EXPECT_LE(ifm.Left() + ifm.Width() + w->ComMakeWindow->Width(), w->ComMakeWindow->Left()) << text;
    };
    w->MnuDokurituKiso->click();
    w->MnuKisoHeikoCopy->click();
    click(8000, 8000);
    click(12000, 12000);
    endButton();
    roomBeforeButtons(" コピーの基準となる基礎を指示して下さい。");
    click(10500, 9000);
    roomBeforeButtons(" コピー先の柱またはコピー先の基点を指示。");
    click(0, 0, 2);
    click(0, 0, 2);
    w->MnuKisoTaiSyoCopy->click();
    click(8000, 8000);
    click(12000, 12000);
    endButton();
    roomBeforeButtons(" 対称コピーの基準線を指示して下さい。");
}

TEST_F(KisoFootingWindowTest, ParallelAndMirrorCopiesWithTheirRefusalsAndATurn)
{
    ASSERT_TRUE(qrt95::KisoFile_Write(1, {square(QStringLiteral("F1"), 10000, 10000, 1000)}, qrt95::MayRewrite::Yes));
    open();
    w->MnuDokurituKiso->click();
    ASSERT_TRUE(w->MnuKisoHeikoCopy->Enabled());
    w->MnuKisoHeikoCopy->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 平行コピー領域の第1点を指示。"));
    click(8000, 8000);
    EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第２点を指示して下さい。"));
    click(12000, 12000);
    EXPECT_EQ(prompt(), QStringLiteral(" 追加・削除があれば指示して下さい。"));
    auto* copy = w->Command_As<plan::FootingCopyCommand>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Sel.FootingSelected, std::vector<int16_t>{1});
    // The name, halfway between the label point and the first corner (beside column C1's outline):
    // light cyan while selected, yellow again when a click takes the footing out.
    auto nameIn = [&](int colour) { return pixelsNear(9375, 9375, 250, colour) > 0; };
    EXPECT_TRUE(nameIn(plan::kKisoLightCyan));
    EXPECT_FALSE(nameIn(plan::kKisoYellow));
    click(10500, 10500);
    EXPECT_EQ(copy->Sel.FootingSelected, std::vector<int16_t>{0}) << "a click takes it out";
    EXPECT_TRUE(nameIn(plan::kKisoYellow));
    EXPECT_FALSE(nameIn(plan::kKisoLightCyan));
    click(10500, 10500);
    EXPECT_EQ(copy->Sel.FootingSelected, std::vector<int16_t>{1});
    EXPECT_TRUE(nameIn(plan::kKisoLightCyan));
    endButton();
    EXPECT_EQ(prompt(), QStringLiteral(" コピーの基準となる基礎を指示して下さい。"));
    click(13000, 13000);
    EXPECT_EQ(copy->step(), plan::FootingCopyCommand::Step::PickBase1) << "no edge of a selected footing";
    click(10500, 9000);    // its lower edge: the base is column C1's centre
    EXPECT_EQ(prompt(), QStringLiteral(" コピー先の柱またはコピー先の基点を指示。"));
    click(16100, 17150);   // column C4
    ASSERT_EQ(w->Floor.DksCount(), 2);
    EXPECT_FLOAT_EQ(w->Floor.Dks[1].DksEdge[0].x1, 15000);
    EXPECT_FLOAT_EQ(w->Floor.Dks[1].DksEdge[0].y1, 16000);
    EXPECT_EQ(qrt95::KisoFile_Read(1).size(), 2u) << "written at once";
    EXPECT_EQ(prompt(), QStringLiteral(" 平行コピー領域の第1点を指示。"));

    // The same copy again lands on the first copy.
    click(8000, 8000);
    click(12000, 12000);
    endButton();
    click(10500, 9000);
    testsupport::dialogs().answer(vbui::vbOK);
    click(16000, 17000);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("前の基礎と重なりました。平行コピーを中止します。"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("基礎平行コピーエラー"));
    EXPECT_EQ(w->Floor.DksCount(), 2);
    // Undo after the copy takes it away again.
    wari(5);
    EXPECT_EQ(w->Floor.DksCount(), 2) << "the refused copy's undo copy is what stays";
    click(0, 0, 2);

    // Mirror: an axis through the footing is refused; one beside it gives a copy.
    w->MnuKisoTaiSyoCopy->click();
    click(8000, 8000);
    click(12000, 12000);
    endButton();
    EXPECT_EQ(prompt(), QStringLiteral(" 対称コピーの基準線を指示して下さい。"));
    testsupport::dialogs().answer(vbui::vbOK);
    click(10000, 13000);   // the grid line x = 10000 passes through F1
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("前の基礎と重なりました。対称コピーを中止します。"));
    EXPECT_EQ(w->Floor.DksCount(), 2);
    click(8000, 8000);
    click(12000, 12000);
    endButton();
    click(13000, 17000);   // the grid line y = 17000
    ASSERT_EQ(w->Floor.DksCount(), 3);
    EXPECT_FLOAT_EQ(w->Floor.Dks[2].DksY, 24000);
    EXPECT_EQ(w->Floor.Dks[2].DksName, QStringLiteral("F1"));
    EXPECT_EQ(qrt95::KisoFile_Read(1).size(), 3u);
    wari(5);
    EXPECT_EQ(w->Floor.DksCount(), 2) << "undo takes the copy away";
    click(0, 0, 2);

    // A turn about the column inside.
    w->MnuSakuzuKiso->click();
    click(0, 0, 2);
    w->MnuKisoKaiten->click();
    EXPECT_EQ(prompt(), QStringLiteral("回転する基礎を指示して下さい"));
    EXPECT_TRUE(w->MnuToJyoKai->Enabled()) << "the turn leaves the menus free";
    w->Floor.Dks[0] = square(QStringLiteral("F1"), 10500, 10000, 1000);
    w->Floor.Dks[0].DksEdge[0].x1 = 9500;   // (9500, 9000) is the first corner
    click(10500, 10500);
    EXPECT_FLOAT_EQ(w->Floor.Dks[0].DksEdge[0].x1, 11000);
    EXPECT_FLOAT_EQ(w->Floor.Dks[0].DksEdge[0].y1, 9500);
    EXPECT_FLOAT_EQ(qrt95::KisoFile_Read(1)[0].DksEdge[0].x1, 11000) << "written at once";
}

} // namespace

namespace {

class KisoJwWindowTest : public KisoFootingWindowTest {
protected:
    // A square of lines about the reference point, 2000 wide, its sides running on, and a stroke
    // too short to keep.
    const QStringList kSquare{QStringLiteral("2,-1500,-1000,0,1500,-1000,0"), QStringLiteral("2,1000,-1500,0,1000,1500,0"),
                              QStringLiteral("2,1500,1000,0,-1500,1000,0"), QStringLiteral("2,-1000,1500,0,-1000,-1500,0"),
                              QStringLiteral("2,0,0,0,100,0,0")};
    plan::JwFootingCommand* jw() const { return w->Command_As<plan::JwFootingCommand>(); }
    QString helpTitle()
    {
        testsupport::dialogs().answer(vbui::vbOK);
        w->ComHelpBotn_Click();
        return testsupport::dialogs().last().title;
    }
};

TEST_F(KisoJwWindowTest, AFootingOfImportedLinesTakesNoQuoteInItsName)
{
    winfix::writeCompanion(kSquare);
    open();
    w->mnuOpenJW->click();
    w->mnuGetNewJW->click();
    ASSERT_NE(jw(), nullptr);
    click(16030, 9980);
    click(16300, 10400);
    ASSERT_EQ(w->Floor.DksCount(), 1);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    plantest::PlanName_QuoteRefused(*w, QStringLiteral("ダッシュは基礎名称に使えない"), [&] { return w->Floor.Dks[0].DksName; });
    keyEnter(QStringLiteral("F2"));
    EXPECT_EQ(w->Floor.Dks[0].DksName, QStringLiteral("F2"));
}

TEST_F(KisoJwWindowTest, ImportedLinesArePlacedKeptAndMakeFootingsByRegionAndByPicks)
{
    open();
    EXPECT_FALSE(w->mnuOpenJW->Visible()) << "no import program";
    w->Unload();
    winfix::writeCompanion(kSquare);
    open();
    ASSERT_TRUE(w->mnuOpenJW->Visible());
    w->mnuOpenJW->click();
    EXPECT_FALSE(w->mnuUseJWdata->Enabled());
    w->mnuGetNewJW->click();
    ASSERT_NE(jw(), nullptr);
    EXPECT_EQ(jw()->Lines.waiting.lines.size(), 4u) << "the stroke of 100 is left out";
    EXPECT_EQ(w->BackColor(), plan::kJwKisoModeBack);
    EXPECT_TRUE(w->ImportMode());
    EXPECT_EQ(helpTitle(), QStringLiteral("Jwc取込み　概要説明"));
    EXPECT_EQ(prompt(), QStringLiteral("基準点を指示して下さい"));
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("JW 取込 閉じる"));
    EXPECT_FALSE(w->MnuDokurituKiso->Enabled());
    EXPECT_FALSE(w->MnuToJyoKai->Enabled());
    {
        // The menu bar keeps the system grey: the disabled titles read as disabled on it.
        const QImage bar = w->menuBar()->grab().toImage();
        int blue = 0, grey = 0;
        for (int y = 0; y < bar.height(); ++y)
            for (int x = 0; x < bar.width(); ++x) {
                const QRgb c = bar.pixel(x, y) & 0xFFFFFF;
                blue += c == 0x0000FF ? 1 : 0;
                grey += c == 0x808080 ? 1 : 0;
            }
        EXPECT_EQ(blue, 0);
        EXPECT_GT(grey, 100);
    }
    move(13000, 13000);
    click(13000, 13000);
    EXPECT_EQ(jw()->Lines.waiting.lines.size(), 4u) << "off the grid points nothing is placed";
    click(16030, 9980);   // the grid crossing (16000, 10000)
    ASSERT_EQ(jw()->Lines.placed.size(), 4u);
    EXPECT_FLOAT_EQ(jw()->Lines.placed[0].x1, 14500);
    EXPECT_EQ(prompt(), QStringLiteral("独立基礎の線を(順に)選んで下さい"));
    EXPECT_FALSE(w->MnuToJyoKai->Enabled()) << "the menus stay locked in the mode";
    EXPECT_FALSE(w->MnuDokurituKiso->Enabled());
    EXPECT_FALSE(w->MnuFile->Enabled());
    EXPECT_EQ(qrt95::JwLines_ReadPath(plan::JwKeep_Path()).lines, jw()->Lines.placed) << "kept at once";

    // A click inside the square: the footing at once, named.
    click(16300, 10400);
    ASSERT_EQ(w->Floor.DksCount(), 1);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    keyEnter(QStringLiteral("F2"));
    EXPECT_EQ(qrt95::KisoFile_Read(1).size(), 1u);
    EXPECT_FLOAT_EQ(w->Floor.Dks[0].DksArea, 4.0f);
    EXPECT_EQ(w->Command_Name(), want::kCmdJwKiso) << "the lines stay in use";
    EXPECT_EQ(prompt(), QStringLiteral("独立基礎線の第１線を指示"));
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("JW 領域指示 終了"));

    testsupport::dialogs().answer(vbui::vbOK);
    click(16300, 10400);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("前の基礎と重なりました"));
    EXPECT_EQ(w->Floor.DksCount(), 1);

    // The same square by its lines: closed at the first line's start, refused as the same footing.
    click(17300, 9000);
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("JW 線指示 終了"));
    click(17000, 11200);
    click(15300, 11000);
    click(15000, 9300);
    EXPECT_EQ(jw()->Picks.count(), 4);
    click(15000, 9300, 2);
    EXPECT_EQ(jw()->Picks.count(), 3) << "a right click takes the last pick back";
    click(15000, 9300);
    testsupport::dialogs().answer(vbui::vbOK);
    endButton();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("基礎作図エラー"));
    EXPECT_EQ(jw()->Picks.count(), 0);
    EXPECT_EQ(w->Floor.DksCount(), 1);
    // Two parallel lines do not close: dropped without a word.
    const size_t messages = testsupport::dialogs().records().size();
    click(17300, 9000);
    click(15300, 11000);
    endButton();
    EXPECT_EQ(testsupport::dialogs().records().size(), messages);
    EXPECT_EQ(jw()->Picks.count(), 0);
    EXPECT_EQ(prompt(), QStringLiteral("独立基礎の線を(順に)選んで下さい"));

    // The end button with nothing picked ends the mode; the kept lines come back from the menu.
    endButton();
    EXPECT_EQ(w->Command_Name(), QString());
    EXPECT_NE(w->BackColor(), plan::kJwKisoModeBack);
    EXPECT_FALSE(w->ImportMode()) << "the mode ends with the blue";
    EXPECT_EQ(helpTitle(), QStringLiteral("基礎伏図　概要説明"));
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("指示終了"));
    EXPECT_TRUE(w->MnuToJyoKai->Enabled());
    w->mnuOpenJW->click();
    ASSERT_TRUE(w->mnuUseJWdata->Enabled());
    w->mnuUseJWdata->click();
    ASSERT_NE(jw(), nullptr);
    EXPECT_EQ(jw()->Lines.placed.size(), 4u);
    EXPECT_TRUE(w->ImportMode()) << "the kept lines too";
    EXPECT_EQ(prompt(), QStringLiteral("独基礎第１線を指示(領域ｸﾘｯｸ可能？)"));
    // A right click on a placed line with nothing picked takes it away; the keep file keeps it.
    click(17300, 9000, 2);
    EXPECT_EQ(jw()->Lines.placed.size(), 3u);
    EXPECT_EQ(qrt95::JwLines_ReadPath(plan::JwKeep_Path()).lines.size(), 4u);
}

TEST_F(KisoJwWindowTest, EveryPickTakenBackLeavesTheCanvasAsBeforeArcsIncluded)
{
    // A line through an upper half circle: an outline may start on either.
    const std::vector<LineArc> kept{{16000, 8000, 0, 16000, 13000}, {16000, 10000, 1500, 0, 180}};
    const qrt95::PlanPoint onLine{16000, 9200}, onArc{14939.34f, 11060.66f};
    const std::vector<std::pair<const char*, std::vector<qrt95::PlanPoint>>> orders{
        {"the line, then the arc", {onLine, onArc}}, {"the arc, then the line", {onArc, onLine}}};
    winfix::writeCompanion(kSquare);
    open();
    for (const auto& [what, picks] : orders) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(qrt95::JwLines_WritePath(plan::JwKeep_Path(), kept, qrt95::MayRewrite::Yes));
        w->mnuOpenJW->click();
        w->mnuUseJWdata->click();
        ASSERT_NE(jw(), nullptr);
        ASSERT_EQ(jw()->Lines.placed.size(), 2u);
        const QImage before = w->Picture1->picture().copy();
        for (const qrt95::PlanPoint& p : picks)
            click(p.x, p.y);
        ASSERT_EQ(jw()->Picks.count(), 2);
        EXPECT_NE(w->Picture1->picture(), before);
        click(onLine.x, onLine.y, 2);
        EXPECT_EQ(jw()->Picks.count(), 1);
        click(onLine.x, onLine.y, 2);
        EXPECT_EQ(jw()->Picks.count(), 0);
        EXPECT_EQ(w->Picture1->picture(), before) << "no trace of the picks stays";
        EXPECT_EQ(jw()->Lines.placed.size(), 2u) << "the take-backs remove no placed line";
        endButton();
        ASSERT_EQ(w->Command_Name(), QString());
    }
}

} // namespace
