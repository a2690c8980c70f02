// The semi-frame wall window on a small job of two floors and the roof: opened from the board,
// a wall kind chosen, the floors moved up and down with their files, the previous-floor copy with
// its undo, a damaged wall file, and the close box.
#include "semiframe/draw/vez_wall_draw.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "shared/ui/forms/form_state.h"

#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/vez_files.h"
#include "platform/core/vbpath.h"
#include "support/plan_window_test.h"

#include <QFile>

namespace {

using semiframe::frmJnVuvWall;

const QString kJobFolder = QStringLiteral("\\data\\d8e_001_準躯体\\");

qrt95::VezWallRec vezWall(const char* kind, float x1, float y1, float x2, float y2, int16_t t)
{
    qrt95::VezWallRec w;
    w.Thick = t;
    w.KindText = kind;
    const float dx = y1 == y2 ? 0 : t / 2.0f, dy = y1 == y2 ? t / 2.0f : 0;
    w.Cen = {x1, y1, 0, x2, y2};
    w.Face1 = {x1 - dx, y1 - dy, 0, x2 - dx, y2 - dy};
    w.Face2 = {x1 + dx, y1 + dy, 0, x2 + dx, y2 + dy};
    return w;
}

std::vector<qrt95::VezWallRec> floorOneWalls()
{
    return {vezWall("CB100", 10300, 13000, 15700, 13000, 100), vezWall("ALC100", 13000, 10300, 13000, 12950, 100)};
}

qrt95::VezDoorRec doorOnCb()
{
    qrt95::VezDoorRec d;
    d.Drmx = 12000;
    d.Drmy = 13000;
    d.jDhjX = 12000;
    d.jDhjY = 13600;
    d.jDkg = "AW";
    d.jDnb = "1";
    d.jDtp = "1";
    d.SnpA = "0.9";
    d.SnpB = "1.2";
    return d;
}

class SemiFrameWindowTest : public winfix::PlanWindowTest<frmJnVuvWall> {
protected:
    void SetUp() override
    {
        setUpWindowJob(kJobFolder, QStringLiteral("準躯体"), 27, {});
        // Two floors and the roof.
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.TijoSu = QStringLiteral("2");
        s.KaiSu = 2;
        s.KaiName(3) = QStringLiteral("R");
        for (int floor = 1; floor <= 3; ++floor)
            winfix::writeCrossingColumns(floor);
        // A low RC wall on floor 1, beams and a slab over it, an area of each floor.
        ASSERT_TRUE(qrt95::WallFile_Write(1, {winfix::straightWall("W15H1000", 10300, 17000, 15700, 17000)}));
        qrt95::BeamRec beam;
        beam.BemHaba = 300;
        beam.BemName = "G1";
        beam.Sin = {10300, 10000, 0, 15700, 10000};
        beam.A = {10300, 9850, 0, 15700, 9850};
        beam.B = {10300, 10150, 0, 15700, 10150};
        ASSERT_TRUE(qrt95::BeamFile_Write(2, {beam}));
        qrt95::SlabRec slab;
        slab.SlabName = "S1";
        slab.SlabPosX = 13000;
        slab.SlabPosY = 13500;
        for (const qrt95::LineArc& e : {qrt95::LineArc{10000, 10000, 0, 16000, 10000}, {16000, 10000, 0, 16000, 17000},
                                        {16000, 17000, 0, 10000, 17000}, {10000, 17000, 0, 10000, 10000}}) {
            qrt95::SlabEdgeRec edge;
            edge.SlabEdge = e;
            slab.SlabEdges.push_back(edge);
        }
        ASSERT_TRUE(qrt95::SlabFile_Write(2, {slab}));
        qrt95::AreaRec area;
        area.AreaKind = "水平";
        area.AreaX = 13000;
        area.AreaY = 13500;
        area.AreaHen = {{10000, 10000, 0, 16000, 10000}, {16000, 10000, 0, 16000, 17000},
                        {16000, 17000, 0, 10000, 17000}, {10000, 17000, 0, 10000, 10000}};
        ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {area}));
        ASSERT_TRUE(qrt95::KyoKaiSenFile_Write(1, {{13000, 15000, 0, 16000, 15000}}));
        ASSERT_EQ(qrt95::VezWallFile_Write(1, floorOneWalls()), qrt95::VezWriteStatus::Written);
        ASSERT_EQ(qrt95::VezDoorFile_Write(1, {doorOnCb()}), qrt95::VezWriteStatus::Written);
    }

    QByteArray bytes(const QString& name) const
    {
        QFile f(vb::localPath(qrt95::JobFilePath(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::vector<qrt95::VezWallRec> wallFile(int floor) const { return qrt95::VezWallFile_Read(floor).recs; }
    // The kind item by its control name.
    vbui::MenuItem* kindMenu(const char* name) const
    {
        for (size_t i = 0; i < semiframe::kVezKindItems.size(); ++i)
            if (QString::fromUtf8(semiframe::kVezKindItems[i].name) == QString::fromUtf8(name))
                return w->KindMenus[i];
        return nullptr;
    }
};

TEST_F(SemiFrameWindowTest, OpensOnFloorOneAskingForAKind)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("準躯体壁伏図作成 工事名(準躯体)"));
    EXPECT_EQ(w->JnVuvWallMidasiLAbel->Caption(), QStringLiteral("1階準躯体壁伏図 "));
    EXPECT_EQ(prompt(), qrt95::kWallKindPrompt);
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0xFF00FF) << "the kind prompt stands on magenta";
    EXPECT_FALSE(w->mnuClmKanJnVuvKabe->Enabled());
    EXPECT_FALSE(w->mnuSakuzuJnVuvKabe->Enabled());
    EXPECT_TRUE(w->mnuSakujyo->Enabled()) << "the floor has walls";
    EXPECT_TRUE(w->MnuJnktyKaiko->Enabled());
    EXPECT_FALSE(w->mnuJnktySyukei->Enabled()) << "the tally is the roof level's";
    EXPECT_EQ(w->mnuToJyokai->Caption(), QStringLiteral("上階へ"));
    EXPECT_EQ(w->mnuToKakai->Caption(), QStringLiteral("ﾒﾆｭｰ画面へ"));
    EXPECT_EQ(w->Floor.walls, floorOneWalls());
    ASSERT_EQ(w->Floor.doors.size(), 1u);
    EXPECT_EQ(w->Floor.rcWalls.size(), 1u);
    EXPECT_EQ(w->Floor.columns.size(), 4u);
    EXPECT_EQ(w->Floor.beams.size(), 1u) << "the beams of the floor above";
    EXPECT_EQ(w->Floor.slabs.size(), 1u) << "the slabs of the floor above";
    EXPECT_EQ(w->Floor.areas.size(), 1u);
    EXPECT_EQ(w->VezOpeningTextOffset, 300.0f);
    EXPECT_TRUE(colourNear(14000, 12950, semiframe::kVezWallWhite)) << "the block wall's face";
    EXPECT_TRUE(colourNear(12000, 13000, 0)) << "the opening's gap is black";
    EXPECT_FALSE(w->ComWallCopy->isVisible()) << "not on the first floor shown";

    w->close();
    EXPECT_TRUE(w->isVisible()) << "the close box is refused";
    EXPECT_TRUE(testsupport::dialogs().records().empty());
}

TEST_F(SemiFrameWindowTest, ChoosingAKindShowsItAndOpensTheWallMenus)
{
    open();
    kindMenu("mnuLGSt65a300")->click();
    EXPECT_EQ(w->VezKind, QStringLiteral("LGS65_300"));
    EXPECT_TRUE(w->LabelJnkty->isVisible());
    EXPECT_EQ(w->LabelJnkty->Caption(), QStringLiteral("LGS t65@300"));
    EXPECT_TRUE(w->mnuClmKanJnVuvKabe->Enabled());
    EXPECT_TRUE(w->mnuSakuzuJnVuvKabe->Enabled());
    EXPECT_TRUE(w->mnuCopy->Enabled());
    EXPECT_EQ(prompt(), qrt95::kIdlePrompt);
    EXPECT_EQ(w->KindMenus.size(), 28u);
}

// Up saves walls and openings and forgets the kind; the empty floor above offers the copy, which
// the undo takes back and gives again; up from the roof and down from floor 1 reach the start.
TEST_F(SemiFrameWindowTest, FloorMovesSaveAndOfferThePreviousFloorCopy)
{
    open();
    kindMenu("mnuCB100")->click();
    QFile::remove(vb::localPath(qrt95::JobFilePath(qrt95::VezDoorFileName(1))));
    w->mnuToJyokai->click();
    EXPECT_EQ(w->VezFloor, 2);
    EXPECT_TRUE(w->VezKind.isEmpty()) << "each floor reached upwards starts without a kind";
    EXPECT_EQ(prompt(), qrt95::kWallKindPrompt);
    EXPECT_EQ(wallFile(1), floorOneWalls());
    EXPECT_EQ(qrt95::VezDoorFile_Read(1).recs.size(), 1u) << "going up writes the openings";
    ASSERT_TRUE(w->ComWallCopy->isVisible());
    EXPECT_EQ(w->ComWallCopy->Caption(), QStringLiteral("1階準壁コピー"));

    testsupport::dialogs().answer(vbui::vbOK);
    w->ComWallCopy->click();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("前階準壁データコピー"));
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("1 の準躯体壁データをコピーします。\r円弧壁を除き、柱ｻｲｽﾞの変化に伴う壁の変更を\r"
                             "可能な限り行います。あとで確認して下さい。"));
    EXPECT_FALSE(w->ComWallCopy->isVisible());
    EXPECT_EQ(w->Floor.walls, floorOneWalls());
    EXPECT_EQ(wallFile(2), floorOneWalls());
    EXPECT_EQ(qrt95::VezDoorFile_Read(2).recs, std::vector<qrt95::VezDoorRec>{doorOnCb()});
    EXPECT_EQ(prompt(), qrt95::kWallKindPrompt);

    wari(5);   // undo: the floor as it was, its opening gone with the walls
    EXPECT_TRUE(w->Floor.walls.empty());
    EXPECT_TRUE(w->Floor.doors.empty());
    EXPECT_EQ(wallFile(2), floorOneWalls()) << "the undo writes no wall file";
    wari(5);   // and again: the copy back with its opening
    EXPECT_EQ(w->Floor.walls, floorOneWalls());
    EXPECT_EQ(w->Floor.doors, std::vector<qrt95::VezDoorRec>{doorOnCb()});

    w->mnuToJyokai->click();
    EXPECT_EQ(w->VezFloor, 3);
    EXPECT_EQ(w->JnVuvWallMidasiLAbel->Caption(), QStringLiteral("R階準躯体壁伏図 "));
    EXPECT_EQ(w->mnuToJyokai->Caption(), QStringLiteral("次処理へ"));
    EXPECT_TRUE(w->mnuJnktySyukei->Enabled());
    EXPECT_TRUE(w->Floor.beamList.marks.empty() && !w->Floor.beamList.found) << "no lists on the roof";
    w->mnuToKakai->click();
    EXPECT_EQ(w->VezFloor, 2);
    EXPECT_FALSE(w->ComWallCopy->isVisible()) << "floor 2 has walls";
    w->mnuToKakai->click();
    w->mnuToKakai->click();
    EXPECT_TRUE(startShown());
    EXPECT_EQ(wallFile(1), floorOneWalls());
}

TEST_F(SemiFrameWindowTest, UpFromTheRoofReachesTheStartWindow)
{
    open();
    w->mnuToJyokai->click();
    w->mnuToJyokai->click();
    ASSERT_EQ(w->VezFloor, 3);
    w->mnuToJyokai->click();
    EXPECT_TRUE(startShown());
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 27) << "the progress is not the window's";
}

TEST_F(SemiFrameWindowTest, ReEnteredFromTheBoardFloorOneOffersOnlyTheWayUp)
{
    qrt95::jobContext().EntryWork = int16_t(qrt95::WorkStep::SemiFrame);
    open();
    EXPECT_FALSE(w->mnuToKakai->Enabled());
    EXPECT_TRUE(w->mnuToJyokai->Enabled());
}

TEST_F(SemiFrameWindowTest, CopyOntoAFloorWithASavedSheetDeletesTheSheetOnce)
{
    qrt95::VezSheetRec sheet;
    sheet.types = {{"CB100", 12.5f, 0}};
    sheet.rows = {{"[図番1]CB100", "5.40*2.50", "", "13.50", "", "CB100"}};
    ASSERT_EQ(qrt95::JnVuvKsansyoFile_Write(2, sheet), qrt95::VezWriteStatus::Written);
    open();
    w->mnuToJyokai->click();
    EXPECT_EQ(w->Floor.VezSheetLoaded, 1);
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    w->ComWallCopy->click();
    EXPECT_EQ(testsupport::dialogs().records().size(), 2u) << "one warning for all the walls copied";
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("準躯体壁計算書削除"));
    EXPECT_FALSE(qrt95::JobFileExists(qrt95::JnVuvKsansyoFileName(2)));
    EXPECT_TRUE(w->Floor.sheet.rows.empty());
}

TEST_F(SemiFrameWindowTest, DamagedWallFileOpensWithWhatWasReadAndIsNotWrittenOver)
{
    const QString name = qrt95::VezWallFileName(1);
    testsupport::writeCp932File(qrt95::JobFilePath(name),
                                {QStringLiteral("0,100,\"CB100\",13000,13000,0,15000,13000,13000,12950,0,15000,12950,"
                                                "13000,13050,0,15000,13050,\"\",\"\""),
                                 QStringLiteral("0,100,\"CB100\",x,13000")});
    const QByteArray before = bytes(name);
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(name));
    EXPECT_EQ(w->Floor.walls.size(), 1u);
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToJyokai->click();
    EXPECT_EQ(w->VezFloor, 2) << "the move goes on";
    EXPECT_EQ(bytes(name), before);
}

TEST_F(SemiFrameWindowTest, BoardButtonOpensTheWindow)
{
    frmJnVuvWall::registerWindow();
    ASSERT_TRUE(qrt95::handOverToStep(qrt95::WorkStep::SemiFrame, nullptr));
    w = dynamic_cast<frmJnVuvWall*>(vbui::Forms::find(frmJnVuvWall::kName));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->VezFloor, 1);
}

TEST_F(SemiFrameWindowTest, HelpTextIsTheOverview)
{
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->ComHelpBotn->click();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("準躯体壁　概要説明"));
    const QStringList lines = testsupport::dialogs().last().text.split(QLatin1Char('\r'));
    EXPECT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[14], QStringLiteral("RC立上り壁の上に準躯体壁が乗っている場合も対応します、作図して下さい。"));
    EXPECT_EQ(lines[15], QStringLiteral("RC立上り壁上に準躯体壁があり、「壁高さ」を入力する場合、RC壁も含めた高さを入力します。"));
}

} // namespace
