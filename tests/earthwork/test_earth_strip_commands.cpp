// The point pit on its guides, the manual excavation lines with the right button, the stripping by
// region and by points and the fill regions, driven with clicks on the plan job's grid (x 10000 and
// 16000, y 10000 and 17000), with the earthwork files after each step.
#include "earthwork/commands/manual_line_cmd.h"
#include "earthwork/commands/pit_cmd.h"
#include "earthwork/commands/pit_point_cmd.h"
#include "earthwork/commands/strip_point_cmd.h"
#include "earthwork/commands/strip_region_cmd.h"
#include "earthwork/frm_dokoji.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/earth_sheet_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "support/box_seen_whole.h"
#include "support/plan_window_test.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

using earthwork::FrmDokoji;
using qrt95::LineArc;
using qrt95::PlanPoint;

const QString kStripJob = QStringLiteral("\\data\\d8e_003_土工事鋤取り\\");

std::vector<LineArc> stripRect(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
}

qrt95::SlabRec stripSlab(const QString& name, const std::vector<LineArc>& edges, PlanPoint at)
{
    qrt95::SlabRec s;
    s.SlabName = name;
    s.SlabPosX = at.x;
    s.SlabPosY = at.y;
    for (const LineArc& e : edges)
        s.SlabEdges.push_back(qrt95::SlabEdgeRec{QStringLiteral("A"), e.x1, e.y1, e});
    return s;
}

class EarthStripTest : public winfix::PlanWindowTest<FrmDokoji> {
protected:
    void SetUp() override
    {
        setUpWindowJob(kStripJob, QStringLiteral("土工事鋤取り"), 20, {});
        // DS1 under the grid's square, 450 below the ground; DS2 beside it on a level 800 up
        ASSERT_TRUE(qrt95::SlabFile_Write(
            1, {stripSlab(QStringLiteral("DS1"), stripRect(10500, 10500, 15500, 16500), {15000, 16000}),
                stripSlab(QStringLiteral("DS2"), stripRect(17000, 11000, 21000, 15000), {19000, 13000})}, qrt95::MayRewrite::Yes));
        qrt95::AreaRec up;
        up.AreaKind = QStringLiteral("水平");
        up.AreaName = QStringLiteral("800");
        up.AreaX = 19000;
        up.AreaY = 13000;
        up.AreaHen = stripRect(16500, 10500, 21500, 15500);
        ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {up}, qrt95::MayRewrite::Yes));
        qrt95::SlbListRec d1, d2;
        d1.SlbName = QStringLiteral("DS1");
        d1.SlbAtu = QStringLiteral("150");
        d1.SlbGuri = QStringLiteral("100");
        d2 = d1;
        d2.SlbName = QStringLiteral("DS2");
        ASSERT_TRUE(qrt95::SlbListFile_Write({d1, d2}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    }

    FrmDokoji& openWithFooting()
    {
        open();
        qrt95::EarthPlan& p = w->Plan;
        p.KaiFukasa = {QString(), QStringLiteral("0")};
        qrt95::DokuKisoRec f;
        f.Name = QStringLiteral("01+F1");
        f.Edges = stripRect(12000, 12000, 14000, 14000);
        f.kb = QStringLiteral("1500");
        f.nr = QStringLiteral("50");
        f.bs = QStringLiteral("100");
        p.DokuKiso = {f};
        w->State.GenjyoGL = QStringLiteral("-200");   // the footing 1450 below: grown by 500
        return *w;
    }
    // The point pit's manual lines started on the footing.
    void openManualLines()
    {
        openWithFooting();
        menu(w->NGR, w->mnuTenSijiTubo);
        click(13000, 13000);
        ASSERT_EQ(state(), QStringLiteral("手動根切り線"));
    }
    void menu(vbui::MenuItem* parent, vbui::MenuItem* item)
    {
        parent->click();
        item->click();
    }
    void clicks(std::initializer_list<PlanPoint> points)
    {
        for (const PlanPoint& p : points)
            click(p.x, p.y);
    }
    void rightClick(PlanPoint p) { click(p.x, p.y, 2); }
    static void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("FRAMEQS_SHOTS");
        if (dir.isEmpty())
            return;
        QApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    static void expectMessage() { testsupport::dialogs().answer(vbui::vbOK); }
    QString lastMessage() const
    {
        return testsupport::dialogs().records().empty() ? QString() : testsupport::dialogs().last().text;
    }
    QString state() const { return w->PlanCommand_State(); }
    earthwork::ManualLineCommand* lines() const { return w->Command_As<earthwork::ManualLineCommand>(); }
};

// The footing's outline grown by 500: its corners are the guides' points.
const PlanPoint A{11500, 11500}, B{14500, 11500}, C{14500, 14500}, D{11500, 14500};

TEST_F(EarthStripTest, APointPitIsDrawnOnItsGuidesWithTheRightButtonTakingLinesBack)
{
    openWithFooting();
    // a saved earthwork sheet: the command deletes it at its start, asked first; Cancel starts nothing
    const QString sheet = qrt95::DoKJKsanSyoFileName();
    testsupport::writeCp932File(qrt95::JobFilePath(sheet), QStringList{QStringLiteral("0")});
    testsupport::dialogs().answer(vbui::vbCancel);
    menu(w->NGR, w->mnuTenSijiTubo);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("土工事計算書　削除"));
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_TRUE(qrt95::JobFileExists(sheet));
    testsupport::dialogs().answer(vbui::vbOK);
    menu(w->NGR, w->mnuTenSijiTubo);
    EXPECT_FALSE(qrt95::JobFileExists(sheet)) << "the sheet goes with the start";
    EXPECT_EQ(w->Command_Name(), QStringLiteral("点指示つぼ掘り"));
    EXPECT_EQ(prompt(), "対象の部材を指示して下さい");

    click(16500, 16500);   // on no member: nothing
    EXPECT_EQ(state(), QStringLiteral("点指示つぼ掘り"));
    click(13000, 13000);
    EXPECT_EQ(state(), QStringLiteral("手動根切り線"));
    EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral("点指示つぼ掘り")) << "the caption stays the owner's";
    EXPECT_EQ(prompt(), "線端、交点をｸﾘｯｸして根切領域を指示");
    EXPECT_EQ(w->State.HojoSen.size(), 4u);
    EXPECT_EQ(w->State.HojoTen.size(), 4u);
    shot(QStringLiteral("e62b_pit_guides"));

    clicks({A, B, C});
    EXPECT_EQ(w->State.NGRLine.size(), 2u);
    EXPECT_EQ(prompt(), "始点(補助点/補線交点)を指示");
    rightClick(C);
    EXPECT_EQ(w->State.NGRLine.size(), 1u) << "the last line taken back";
    rightClick(B);
    EXPECT_TRUE(w->State.NGRLine.empty());
    EXPECT_EQ(state(), QStringLiteral("手動根切り線")) << "the only line taken back: the figure goes on from its first point";
    EXPECT_EQ(lines()->manualStep(), earthwork::ManualLineCommand::ManualStep::NextPoint);

    clicks({B, C, D, A});
    ASSERT_EQ(w->State.NGRArea.size(), 1u);
    const qrt95::NGRAreaRec& r = w->State.NGRArea[0];
    EXPECT_EQ(r.Name, "T1K1独基1-F1");
    EXPECT_EQ(r.Fukasa, "1450");
    EXPECT_EQ(r.edges.size(), 4u);
    EXPECT_EQ(w->State.EarthKai, 1);
    EXPECT_TRUE(w->State.HojoSen.empty());
    EXPECT_TRUE(w->State.HojoTen.empty());
    EXPECT_TRUE(w->State.NGRLine.empty());
    EXPECT_EQ(state(), QStringLiteral("点指示つぼ掘り")) << "back to the owner for the next member";
    EXPECT_EQ(prompt(), "対象の部材を指示して下さい");
    const qrt95::DokojiRec saved = qrt95::DokojiFile_Read().rec;
    ASSERT_EQ(saved.NGRArea.size(), 1u);
    EXPECT_EQ(saved.NGRArea[0].Name, r.Name);
    EXPECT_EQ(saved.NGRArea[0].edges.size(), 4u);
    EXPECT_EQ(qrt95::DomaHydoFile_Read().outlines.size(), 1u);
    shot(QStringLiteral("e62b_pit_region"));

    // A new figure starts empty; the right button with no line ends the command with its owner.
    click(12500, 12500);   // inside the region now, still the member
    EXPECT_EQ(state(), QStringLiteral("手動根切り線"));
    click(A.x, A.y);
    rightClick(A);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_TRUE(w->State.HojoSen.empty());
    EXPECT_EQ(w->State.NGRArea.size(), 1u);
}

TEST_F(EarthStripTest, ASegmentMayNotGoOnAlongTheLineBeforeItFromTheThirdOn)
{
    ASSERT_NO_FATAL_FAILURE(openManualLines());
    // two more points: beyond B on the line through A and B, beyond C on the line through B and C
    w->State.HojoTen.push_back({16000, 11500});
    w->State.HojoTen.push_back({14500, 16000});
    clicks({A, B, C});
    click(14500, 16000);
    EXPECT_EQ(w->State.NGRLine.size(), 2u) << "the third along the second: refused";
    EXPECT_EQ(prompt(), "終点(補助点/補助線交点)を指示");
    rightClick(C);
    click(16000, 11500);
    EXPECT_EQ(w->State.NGRLine.size(), 2u) << "the second along the first: taken";
}

// A circle picked from A, then an end point off it: the segment still runs along the circle, to
// the point of the circle in the end point's direction, and the next segment starts there.
TEST_F(EarthStripTest, AnEndOffAPickedCircleEndsTheArcInItsDirection)
{
    ASSERT_NO_FATAL_FAILURE(openManualLines());
    w->State.HojoSen.push_back({B.x, B.y, 3000, 90, 90});   // about B, through C and A
    const double h = 3000 / std::sqrt(2.0);
    click(A.x, A.y);
    click(float(B.x - h), float(B.y + h));   // on the arc, off the points
    EXPECT_EQ(prompt(), "終点(補助点/補助線交点)を指示");
    click(D.x, D.y);   // 4243 from B, in the direction of 135 degrees
    ASSERT_EQ(w->State.NGRLine.size(), 1u) << "an arc, not the straight line A-D";
    const LineArc arc = w->State.NGRLine[0];
    EXPECT_EQ(arc.R, 3000);
    EXPECT_EQ(arc.x1, B.x);
    EXPECT_EQ(arc.y1, B.y);
    EXPECT_NEAR(arc.x2, 180, 0.01);
    EXPECT_NEAR(arc.y2, -45, 0.01) << "from A the shorter way, as the pick chose";
    const PlanPoint end = qrt95::ArcEnds_FromCentre(arc).end;
    EXPECT_NEAR(end.x, B.x - h, 1);
    EXPECT_NEAR(end.y, B.y + h, 1);
    EXPECT_EQ(prompt(), "始点(補助点/補線交点)を指示");
    click(C.x, C.y);
    ASSERT_EQ(w->State.NGRLine.size(), 2u);
    const LineArc next = w->State.NGRLine[1];
    EXPECT_EQ(next.R, 0) << "the pending circle used up";
    EXPECT_NEAR(next.x1, B.x - h, 1);
    EXPECT_NEAR(next.y1, B.y + h, 1);
    EXPECT_EQ(next.x2, C.x);
    EXPECT_EQ(next.y2, C.y);
}

TEST_F(EarthStripTest, StrippingByRegionWaitsForTheEndButtonAndRecordsThatItWasDone)
{
    openWithFooting();
    // before any excavation region the menu is off, and the command refused
    EXPECT_FALSE(w->MnuDmSKTR->Enabled());
    expectMessage();
    w->Dokoji_Command(qrt95::kCmdDomaSukiArea);
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("いきなり、鋤き取りはできません。")));

    // a pit across the slab's left edge
    w->State.NGRArea = {qrt95::NGRAreaRec{QStringLiteral("T1K1独基1-F1"), QStringLiteral("1450"), 0xC0E0FF, 0, 0, 0, 0,
                                          stripRect(9500, 11500, 12500, 14500)}};
    w->State.DomaHydo.resize(1);
    w->PlanMenus_Set();
    ASSERT_TRUE(qrt95::SkMrFlg_Write(0, qrt95::MayRewrite::Yes));
    menu(w->MnuDmSKTR, w->MnuRoikiSukitori);
    EXPECT_EQ(w->Command_Name(), QStringLiteral("土間鋤き取り(領域)"));
    EXPECT_EQ(prompt(), "土間の鋤き取り領域を指示して下さい");
    auto* c = w->Command_As<earthwork::StripRegionCommand>();
    ASSERT_TRUE(c);
    ASSERT_EQ(c->slabs().size(), 2u);
    EXPECT_LT(qrt95::EarthSlab_Level(c->slabs()[0]), 0) << c->slabs()[0].height.toStdString();
    EXPECT_EQ(qrt95::SkMrFlg_Read().flag, 0) << "nothing stripped yet";

    expectMessage();
    click(11000, 13000);
    EXPECT_EQ(lastMessage(), "すでに根切りが行われている領域です");
    expectMessage();
    click(8000, 8000);
    EXPECT_EQ(lastMessage(), "この場所には土間がありません");
    EXPECT_TRUE(c->StripPickList().empty());

    click(15000, 16000);
    ASSERT_EQ(c->StripPickList().size(), 1u);
    EXPECT_TRUE(w->SijiEndCom->isVisible());
    EXPECT_FALSE(w->MnuDokojiEND->Enabled()) << "the menus wait for the end button";
    shot(QStringLiteral("e62b_strip_pick"));
    // a saved earthwork sheet goes with the regions made: asked at the end button; Cancel makes none
    const QString sheet = qrt95::DoKJKsanSyoFileName();
    testsupport::writeCp932File(qrt95::JobFilePath(sheet), QStringList{QStringLiteral("0")});
    testsupport::dialogs().answer(vbui::vbCancel);
    testsupport::click(w->SijiEndCom, QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("土工事計算書　削除"));
    EXPECT_EQ(w->State.NGRArea.size(), 1u);
    EXPECT_TRUE(c->StripPickList().empty());
    EXPECT_TRUE(w->MnuDokojiEND->Enabled());
    EXPECT_TRUE(qrt95::JobFileExists(sheet));
    click(15000, 16000);
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->SijiEndCom, QPoint(3, 3));
    EXPECT_FALSE(qrt95::JobFileExists(sheet));

    ASSERT_EQ(w->State.NGRArea.size(), 2u);
    const qrt95::NGRAreaRec& g = w->State.NGRArea[1];
    EXPECT_EQ(g.Name, "DS1");
    EXPECT_FALSE(qrt95::Point_InOutline({11000, 13000}, qrt95::OutlineRow(g.edges))) << "kept out of the pit";
    EXPECT_TRUE(qrt95::Point_InOutline({11000, 16000}, qrt95::OutlineRow(g.edges)));
    EXPECT_TRUE(qrt95::Point_InOutline({15000, 16000}, qrt95::OutlineRow(g.edges)));
    ASSERT_EQ(w->State.DomaHydo.size(), 2u);
    EXPECT_EQ(w->State.DomaHydo[1].Name, "DS1* 1");
    EXPECT_EQ(w->State.DomaHydo[1].edges.size(), 4u) << "the slab's outline";
    EXPECT_TRUE(w->MnuDokojiEND->Enabled());
    EXPECT_EQ(w->Command_Name(), QStringLiteral("土間鋤き取り(領域)")) << "the command stays for more picks";
    const std::vector<qrt95::DomaHydoRec> strips = qrt95::DomaHydoFile_Read().outlines;
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[1].Name, "DS1* 1");
    EXPECT_EQ(qrt95::DokojiFile_Read().rec.NGRArea.size(), 2u);
    EXPECT_EQ(qrt95::SkMrFlg_Read().flag, 1);
    shot(QStringLiteral("e62b_strip_region"));

    // 土工事終了 no longer warns of stripping not done
    const size_t before = testsupport::dialogs().records().size();
    w->MnuDokojiEND->click();
    for (size_t i = before; i < testsupport::dialogs().records().size(); ++i)
        EXPECT_NE(testsupport::dialogs().records()[i].title, QStringLiteral("鋤取り・盛土が未処理"));
}

// A stripping region whose file cannot be written: the message names it, the state and the
// builders' working lists stay as before the region, the command ends.
TEST_F(EarthStripTest, AStrippingRegionNotWrittenIsTakenBackAndEndsTheCommand)
{
    openWithFooting();
    w->State.NGRArea = {qrt95::NGRAreaRec{QStringLiteral("T1K1独基1-F1"), QStringLiteral("1450"), 0xC0E0FF, 0, 0, 0, 0,
                                          stripRect(9500, 11500, 12500, 14500)}};
    w->State.DomaHydo.resize(1);
    w->PlanMenus_Set();
    menu(w->MnuDmSKTR, w->MnuRoikiSukitori);
    ASSERT_EQ(w->Command_Name(), QStringLiteral("土間鋤き取り(領域)"));
    click(15000, 16000);
    const qrt95::EarthworkState before = w->State;
    const qrt95::PitWorkLists workBefore = w->PitWork;
    const QString file = testsupport::localPath(qrt95::JobFilePath(qrt95::DomaHydoFileName()));
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkdir(file));   // a folder in its place
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->SijiEndCom, QPoint(3, 3));
    EXPECT_TRUE(lastMessage().contains(qrt95::DomaHydoFileName())) << lastMessage().toStdString();
    EXPECT_EQ(w->State.NGRArea.size(), before.NGRArea.size());
    EXPECT_EQ(w->State.DomaHydo.size(), before.DomaHydo.size());
    EXPECT_EQ(w->PitWork.WorkArea.size(), workBefore.WorkArea.size());
    EXPECT_EQ(w->PitWork.UsedArea.size(), workBefore.UsedArea.size());
    EXPECT_TRUE(w->Command_Name().isEmpty());
    ASSERT_TRUE(QDir().rmdir(file));
}

TEST_F(EarthStripTest, TheEndWarnsWhileNothingWasStrippedEvenAfterTheCommandRan)
{
    openWithFooting();
    w->State.NGRArea = {qrt95::NGRAreaRec{QStringLiteral("T1K1独基1-F1"), QStringLiteral("1450"), 0xC0E0FF, 0, 0, 0, 0,
                                          stripRect(9500, 11500, 12500, 14500)}};
    w->PlanMenus_Set();
    ASSERT_TRUE(qrt95::SkMrFlg_Write(0, qrt95::MayRewrite::Yes));
    menu(w->MnuDmSKTR, w->MnuSyuDoSukitori);
    rightClick({13000, 13000});
    EXPECT_TRUE(w->Command_Name().isEmpty());
    testsupport::dialogs().answer(vbui::vbCancel);
    w->MnuDokojiEND->click();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("鋤取り・盛土が未処理"));
}

TEST_F(EarthStripTest, TheEndWarnsAgainOnceTheStrippingRegionIsDeleted)
{
    openWithFooting();
    w->State.NGRArea = {qrt95::NGRAreaRec{QStringLiteral("T1K1独基1-F1"), QStringLiteral("1450"), 0xC0E0FF, 0, 0, 0, 0,
                                          stripRect(9500, 11500, 12500, 14500)}};
    w->State.DomaHydo.resize(1);
    w->PlanMenus_Set();
    ASSERT_TRUE(qrt95::SkMrFlg_Write(0, qrt95::MayRewrite::Yes));
    menu(w->MnuDmSKTR, w->MnuRoikiSukitori);
    click(15000, 16000);
    testsupport::click(w->SijiEndCom, QPoint(3, 3));
    ASSERT_EQ(w->State.NGRArea.size(), 2u);
    ASSERT_EQ(qrt95::SkMrFlg_Read().flag, 1);

    menu(w->NGRsakujyo, w->EchNGRkill);
    ASSERT_EQ(w->Command_Name(), QStringLiteral("根切り領域削除"));
    click(15000, 16000);   // in DS1's stripping, clear of the pit
    ASSERT_EQ(w->State.NGRArea.size(), 1u);
    EXPECT_EQ(w->State.NGRArea[0].Name, "T1K1独基1-F1");
    EXPECT_EQ(qrt95::DomaHydoFile_Read().outlines.size(), 1u);
    EXPECT_EQ(qrt95::SkMrFlg_Read().flag, 0) << "DS1 is to strip again";

    testsupport::dialogs().answer(vbui::vbCancel);
    const size_t before = testsupport::dialogs().records().size();
    w->MnuDokojiEND->click();
    ASSERT_GT(testsupport::dialogs().records().size(), before);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("鋤取り・盛土が未処理"));
}

// A run flag file not read whole is written over by a stripping only with the user's word (いいえ
// the default), asked at its first write: はい records the stripping, いいえ and the question's
// close box leave the file byte for byte and are not asked again while the window is open; the
// stripping itself is saved either way.
TEST_F(EarthStripTest, AStrippingAsksBeforeARunFlagNotReadWholeIsWrittenOver)
{
    const QString flagPath = qrt95::JobFilePath(qrt95::SkMrFlgFileName());
    for (const int answer : {vbui::vbYes, vbui::vbNo, vbui::vbCancel}) {
        SCOPED_TRACE(answer);
        if (w) {
            winfix::tearDownWindows();
            w = nullptr;
        }
        testsupport::dialogs().reset();
        for (const QString& f : {qrt95::DokojiFileName(), qrt95::DomaHydoFileName(), qrt95::DoKJmoridoFileName(),
                                 qrt95::SkMrFlgFileName()})
            qrt95::JobFile_KillQuietly(f);
        openWithFooting();
        w->State.NGRArea = {qrt95::NGRAreaRec{QStringLiteral("T1K1独基1-F1"), QStringLiteral("1450"), 0xC0E0FF, 0, 0,
                                              0, 0, stripRect(9500, 11500, 12500, 14500)}};
        w->State.DomaHydo.resize(1);
        w->PlanMenus_Set();
        testsupport::writeCp932File(flagPath, QStringList{QStringLiteral("0"), QStringLiteral("済")});
        const QString before = testsupport::readCp932File(flagPath);
        testsupport::dialogs().answer(answer);   // the menu's fill regions record the flag first
        menu(w->MnuDmSKTR, w->MnuRoikiSukitori);
        EXPECT_EQ(testsupport::dialogs().last().text, qrt95::EarthFiles_ConsentText(qrt95::SkMrFlgFileName()));
        EXPECT_EQ(testsupport::dialogs().last().style, vbui::vbYesNo | vbui::vbExclamation | vbui::vbDefaultButton2);
        const size_t asked = testsupport::dialogs().records().size();
        click(15000, 16000);
        testsupport::click(w->SijiEndCom, QPoint(3, 3));
        EXPECT_EQ(testsupport::dialogs().records().size(), asked) << "not asked again";
        EXPECT_EQ(qrt95::DokojiFile_Read().rec.NGRArea.size(), 2u) << "the stripping saved";
        if (answer == vbui::vbYes) {
            const qrt95::SkMrFlgRead flag = qrt95::SkMrFlg_Read();
            EXPECT_EQ(flag.flag, 1);
            EXPECT_TRUE(flag.status.whole());
        } else {
            EXPECT_EQ(testsupport::readCp932File(flagPath), before);
        }
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }
}

// 処理全リセット answered いいえ for a run flag not read whole leaves the file byte for byte; the end
// then warns and names it, whether it reads 1 or 0: such a flag tells nothing of the stripping
// the reset took away. キャンセル stays in the window, OK ends with the flag still as it was.
TEST_F(EarthStripTest, ARunFlagLeftNotReadWholeByTheResetIsNamedAtTheEnd)
{
    const QString flagPath = qrt95::JobFilePath(qrt95::SkMrFlgFileName());
    for (const QStringList& damaged : {QStringList{QStringLiteral("1"), QStringLiteral("済")},
                                       QStringList{QStringLiteral("済")}}) {
        SCOPED_TRACE(damaged.join(QLatin1Char('|')).toStdString());
        if (w) {
            winfix::tearDownWindows();
            w = nullptr;
        }
        testsupport::dialogs().reset();
        testsupport::writeCp932File(flagPath, damaged);
        const QByteArray before = testsupport::readBytes(flagPath);
        testsupport::dialogs().answer(vbui::vbOK);   // the opening names the flag
        openWithFooting();
        w->State.NGRArea = {qrt95::NGRAreaRec{QStringLiteral("T1K1独基1-F1"), QStringLiteral("1450"), 0xC0E0FF, 0, 0,
                                              0, 0, stripRect(9500, 11500, 12500, 14500)}};
        w->State.DomaHydo.resize(1);
        w->PlanMenus_Set();
        testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbNo);
        menu(w->NGRsakujyo, w->DokojiReset);
        ASSERT_TRUE(w->State.NGRArea.empty()) << "reset";
        EXPECT_EQ(testsupport::dialogs().last().text, qrt95::EarthFiles_ConsentText(qrt95::SkMrFlgFileName()));
        EXPECT_EQ(testsupport::readBytes(flagPath), before) << "いいえ leaves the flag";

        testsupport::dialogs().answer(vbui::vbCancel);
        w->MnuDokojiEND->click();
        EXPECT_EQ(testsupport::dialogs().last().title, earthwork::kSkMrTitle);
        EXPECT_EQ(testsupport::dialogs().last().text, earthwork::SkMrMissing_Text(qrt95::SkMrFlgFileName()));
        EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「SkMrFlg.d8e」")));
        EXPECT_FALSE(startShown()) << "キャンセル stays";
        testsupport::dialogs().answer(vbui::vbOK);
        w->MnuDokojiEND->click();
        EXPECT_TRUE(startShown());
        EXPECT_EQ(testsupport::readBytes(flagPath), before) << "nothing written over without the user's word";
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }
}

// The question before a run flag file not read whole is written over, as the user sees it at the
// screen's own size: whole, いいえ taken by the Enter key, the file as it was, the keys back on the
// canvas.
TEST_F(EarthStripTest, TheRunFlagQuestionReadsWholeOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    vbui::Screen::setPixelSizeOverride(QSize());
    openWithFooting();
    testsupport::activate(w);
    w->State.NGRArea = {qrt95::NGRAreaRec{QStringLiteral("T1K1独基1-F1"), QStringLiteral("1450"), 0xC0E0FF, 0, 0, 0, 0,
                                          stripRect(9500, 11500, 12500, 14500)}};
    w->State.DomaHydo.resize(1);
    w->PlanMenus_Set();
    const QString flagPath = qrt95::JobFilePath(qrt95::SkMrFlgFileName());
    testsupport::writeCp932File(flagPath, QStringList{QStringLiteral("0"), QStringLiteral("済")});
    const QString before = testsupport::readCp932File(flagPath);
    const QString shot = qEnvironmentVariable("FRAMEQS_SHOTS");
    testsupport::BoxSeenWhole seen(shot.isEmpty() ? QString() : shot + QStringLiteral("/run-flag-question"));
    seen.key = QStringLiteral("Return");
    testsupport::UserInput{true}.click(w->Picture1, testsupport::pixelOf(*w->Picture1, 30000, 30000));
    ASSERT_EQ(w->focusWidget(), static_cast<QWidget*>(w->Picture1)) << "the keys on the canvas";
    vbui::DialogService* service = vbui::setDialogService(&seen);
    menu(w->MnuDmSKTR, w->MnuRoikiSukitori);
    testsupport::xSettle();
    vbui::setDialogService(service);
    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.text, qrt95::EarthFiles_ConsentText(qrt95::SkMrFlgFileName()));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("いいえ"));
    EXPECT_EQ(testsupport::readCp932File(flagPath), before) << "いいえ by the Enter key";
    EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->Picture1)) << "the keys back on the canvas";
}

// The end's warning over a run flag not read whole, as the user sees it at the screen's own size:
// whole, the flag named; キャンセル stays in the window and the flag is as it was.
TEST_F(EarthStripTest, TheEndsWarningOverARunFlagNotReadWholeReadsWholeOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    vbui::Screen::setPixelSizeOverride(QSize());
    const QString flagPath = qrt95::JobFilePath(qrt95::SkMrFlgFileName());
    testsupport::writeCp932File(flagPath, QStringList{QStringLiteral("1"), QStringLiteral("済")});
    const QByteArray before = testsupport::readBytes(flagPath);
    testsupport::dialogs().answer(vbui::vbOK);   // the opening names the flag
    openWithFooting();
    testsupport::activate(w);
    const QString shot = qEnvironmentVariable("FRAMEQS_SHOTS");
    testsupport::BoxSeenWhole seen(shot.isEmpty() ? QString() : shot + QStringLiteral("/run-flag-end-warning"));
    vbui::DialogService* service = vbui::setDialogService(&seen);
    w->MnuDokojiEND->click();
    testsupport::xSettle();
    vbui::setDialogService(service);
    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.text, earthwork::SkMrMissing_Text(qrt95::SkMrFlgFileName()));
    EXPECT_FALSE(startShown()) << "キャンセル stays";
    EXPECT_EQ(testsupport::readBytes(flagPath), before);
}

TEST_F(EarthStripTest, StrippingByPointsOnTheSlabsGuides)
{
    openWithFooting();
    w->State.NGRArea = {qrt95::NGRAreaRec{QStringLiteral("T1K1独基1-F1"), QStringLiteral("1450"), 0xC0E0FF, 0, 0, 0, 0,
                                          stripRect(11500, 11500, 14500, 14500)}};
    w->State.DomaHydo.resize(1);
    w->PlanMenus_Set();
    menu(w->MnuDmSKTR, w->MnuSyuDoSukitori);
    EXPECT_EQ(w->Command_Name(), QStringLiteral("土間鋤き取り(点指示)"));
    EXPECT_EQ(prompt(), "対象の土間を指示して下さい");
    expectMessage();
    click(13000, 13000);
    EXPECT_EQ(lastMessage(), "すでに根切りが行われている領域です");
    EXPECT_EQ(state(), QStringLiteral("土間鋤き取り(点指示)"));

    click(15000, 16000);
    EXPECT_EQ(state(), QStringLiteral("手動根切り線"));
    // the slab grown by 100 and the pit's four edges inside it
    EXPECT_EQ(w->State.HojoSen.size(), 8u);
    shot(QStringLiteral("e62b_strip_guides"));
    const PlanPoint a{10400, 10400}, b{15600, 10400}, c{15600, 16600}, d{10400, 16600};
    clicks({a, b, c, d, a});
    ASSERT_EQ(w->State.NGRArea.size(), 2u);
    EXPECT_EQ(w->State.NGRArea[1].Name, "DS1");
    ASSERT_EQ(w->State.DomaHydo.size(), 2u);
    EXPECT_EQ(w->State.DomaHydo[1].Name, "DS1* 1");
    EXPECT_EQ(w->State.DomaHydo[1].Fukasa, w->State.NGRArea[1].Fukasa);
    EXPECT_EQ(w->State.DomaHydo[1].edges.size(), 4u);
    EXPECT_EQ(state(), QStringLiteral("土間鋤き取り(点指示)")) << "back for the next slab";
    EXPECT_EQ(prompt(), "対象の土間を指示して下さい");
    EXPECT_TRUE(w->State.HojoSen.empty());
    const std::vector<qrt95::DomaHydoRec> strips = qrt95::DomaHydoFile_Read().outlines;
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[1].Name, "DS1* 1");
    EXPECT_EQ(qrt95::SkMrFlg_Read().flag, 1);
}

TEST_F(EarthStripTest, OpeningTheMenuBuildsTheFillRegionsOnce)
{
    openWithFooting();
    w->State.NGRArea = {qrt95::NGRAreaRec{QStringLiteral("T1K1独基1-F1"), QStringLiteral("1450"), 0xC0E0FF, 0, 0, 0, 0,
                                          stripRect(9500, 11500, 12500, 14500)}};
    w->PlanMenus_Set();
    ASSERT_TRUE(qrt95::SkMrFlg_Write(0, qrt95::MayRewrite::Yes));
    w->MnuDmSKTR->click();
    ASSERT_EQ(w->State.MoridoArea.size(), 1u);
    EXPECT_EQ(w->State.MoridoArea[0].Name, "№2-01+DS2");
    EXPECT_GT(w->State.MoridoArea[0].Atusa.toDouble(), 0);
    const qrt95::MoridoRead saved = qrt95::MoridoFile_Read();
    ASSERT_EQ(saved.areas.size(), 1u);
    EXPECT_EQ(saved.areas[0].Name, "№2-01+DS2");
    EXPECT_EQ(qrt95::SkMrFlg_Read().flag, 0) << "filled, but DS1 still to strip";
    shot(QStringLiteral("e62b_fill"));
    w->MnuDmSKTR->click();
    EXPECT_EQ(w->State.MoridoArea.size(), 1u) << "the same slabs: nothing changes";
}

// The only line of a manual excavation figure taken back: its first-point circle goes with it and
// the figure goes on from that point.
TEST_F(EarthStripTest, TheOnlyManualLineTakenBackTakesTheFirstPointCircleOff)
{
    ASSERT_NO_FATAL_FAILURE(openManualLines());
    const PlanPoint ring{A.x - 71, A.y - 71};   // on the circle of 100 around A, off the guides
    click(A.x, A.y);
    EXPECT_TRUE(colourNear(ring.x, ring.y, 0x0000FF));
    click(B.x, B.y);
    rightClick(B);
    EXPECT_TRUE(w->State.NGRLine.empty());
    EXPECT_FALSE(colourNear(ring.x, ring.y, 0x0000FF));
    EXPECT_EQ(lines()->manualStep(), earthwork::ManualLineCommand::ManualStep::NextPoint);
    clicks({B, C, D, A});
    EXPECT_EQ(w->State.NGRArea.size(), 1u);
    EXPECT_FALSE(colourNear(ring.x, ring.y, 0x0000FF));
}

} // namespace
