// The lists of the first pass as a user walks them: a new job whose plans hold beams, slabs,
// walls, a stair area and openings on two floors; the beam, slab, wall, stair and openings lists
// filled by calculator and keyboard, each handing over to the next, a page printed, the wall
// list suspended and resumed from the start window; the last list hands back to the start window,
// whose board then opens the calculation start panel.
#include "e2e_road.h"

#include "calc/frm_keisan_ifm.h"
#include "lists/beam/bem_page.h"
#include "lists/beam/frm_bem_list.h"
#include "lists/door/door_page.h"
#include "lists/door/frm_door_list.h"
#include "lists/slab/frm_slb_list.h"
#include "lists/stair/frm_kdn_list.h"
#include "lists/stair/kdn_page.h"
#include "lists/wall/frm_wall_list.h"
#include "lists/wall/wal_figures.h"
#include "shared/model/doorlist/door_marks.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/jobfiles/wall_list_file.h"
#include "shared/model/slablist/slb_complete.h"
#include "shared/model/stairlist/kdn_record.h"
#include "support/list_window_keys.h"
#include "support/window_job_fixture.h"
#include "support/want_texts.h"

using namespace e2e;

// named: the tests of this folder build as one unit
namespace passroad {

constexpr int kFloors = 2;   // 1, 2 and the roof level
const QString kJobName = QStringLiteral("一巡目の工事");

qrt95::BeamRec beam(const QString& name)
{
    const float y = 17000, w = 300;
    return qrt95::BeamRec{0, int16_t(w), name, {10300, y, 0, 15700, y}, {10300, y + w / 2, 0, 15700, y + w / 2},
                          {10300, y - w / 2, 0, 15700, y - w / 2}, {}, {}};
}

qrt95::SlabRec slab(const QString& name)
{
    qrt95::SlabRec s;
    s.SlabName = name;
    s.SlabPosX = 13000;
    s.SlabPosY = 13500;
    const float xs[] = {10000, 16000, 16000, 10000}, ys[] = {10000, 10000, 17000, 17000};
    for (int i = 0; i < 4; ++i) {
        qrt95::SlabEdgeRec e;
        e.SlabEdge = {xs[i], ys[i], 0, xs[(i + 1) % 4], ys[(i + 1) % 4]};
        s.SlabEdges.push_back(e);
    }
    return s;
}

qrt95::AreaRec stairArea(const QString& name)
{
    qrt95::AreaRec a;
    a.AreaKind = want::kAreaStairs;
    a.AreaName = name;
    a.AreaX = 14500;
    a.AreaY = 15500;
    a.AreaHen = {{14000, 15000, 0, 15000, 15000}, {15000, 15000, 0, 15000, 16000},
                 {15000, 16000, 0, 14000, 16000}, {14000, 16000, 0, 14000, 15000}};
    return a;
}

qrt95::DoorRec opening(const QString& symbol, const QString& number)
{
    qrt95::DoorRec d;
    d.WallX = 13000, d.WallY = 10000, d.KigoX = 13000, d.KigoY = 8800;
    d.Kigo = symbol, d.Bango = number, d.WallName = QStringLiteral("W150");
    return d;
}

class FirstPassLists : public Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        registerSectionLists();
    }

    QString jobFile(const char* name) const { return qrt95::JobFilePath(QString::fromUtf8(name)); }
    int16_t progressOnDisk() const { return listkeys::progressOnDisk(jobFile("tytle.d8e")); }

    // A new job of two storeys on a grid of two lines each way, its column step ended without
    // columns; the plans of the steps between written as their windows write them.
    void preparedJob()
    {
        newJob(kJobName);
        if (HasFatalFailure())
            return;
        settings(kJobName, 0, kFloors);
        if (HasFatalFailure())
            return;
        grid({10000, 16000}, {10000, 17000}, 21000, 22000);
        if (HasFatalFailure())
            return;
        auto* c = shown<plan::frmCLM>(plan::frmCLM::kName);
        ASSERT_NE(c, nullptr) << qPrintable(boxes());
        for (int floor = 1; floor <= kFloors; ++floor)
            press(c->MnuToJyokai);
        testsupport::dialogs().answer(vbui::vbOK);   // the wall plan is not walked on this road
        press(c->MnuToJyokai);
        ASSERT_EQ(qrt95::jobContext().SinkouStep, 3) << qPrintable(boxes());
        for (int floor = 1; floor <= kFloors; ++floor) {
            ASSERT_TRUE(qrt95::WallFile_Write(floor, {winfix::straightWall("W150", 10300, 10000, 15700, 10000)}, qrt95::MayRewrite::Yes));
            ASSERT_TRUE(qrt95::DoorFile_Write(floor, {opening("AW", "1")}, qrt95::MayRewrite::Yes));
            ASSERT_TRUE(qrt95::BeamFile_Write(floor, {beam("G1")}, qrt95::MayRewrite::Yes));
            ASSERT_TRUE(qrt95::SlabFile_Write(floor, {slab("S1")}, qrt95::MayRewrite::Yes));
            ASSERT_TRUE(qrt95::AllAreaFile_Write(floor, {stairArea("KD1")}, qrt95::MayRewrite::Yes));
        }
    }

    // The program started again: every window gone, the start window shown anew.
    start::QRT95StartFrm* restart()
    {
        vbui::Forms::reset();
        vbui::DoEvents();
        vbui::Forms::show(start::QRT95StartFrm::kName);
        return shown<start::QRT95StartFrm>(start::QRT95StartFrm::kName);
    }

    // Beam list: G1 of each floor entered whole through its sheet, floor by floor; past the last
    // floor with beams the list ends complete and the slab list follows.
    void beamList()
    {
        start::QRT95StartFrm* f = reopenAfter(12);
        ASSERT_NE(f, nullptr) << qPrintable(boxes());
        ASSERT_EQ(qrt95::runState().BoardWork, 13);
        EXPECT_EQ(f->FuncCom(1).Caption(), QStringLiteral("梁リスト 実行"));
        press(&f->FuncCom(1));
        auto* w = shown<lists::FrmBEMlist>(lists::FrmBEMlist::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        for (int floor = 1; floor <= kFloors; ++floor) {
            SCOPED_TRACE(testing::Message() << "floor " << floor);
            ASSERT_EQ(w->floorShown(), floor);
            ASSERT_EQ(w->Marks.size(), 1u);
            listkeys::clickCard(*w->Picture1, lists::BemCard_Centre(w->PageGeom(), 1));
            ASSERT_TRUE(w->Picture2->Visible());
            listkeys::clickLabel(listkeys::label(*w, QStringLiteral("LblBvDanmenIFM1")));   // 全断として入力
            ASSERT_EQ(w->ItemName, "梁高入力");
            listkeys::type(*w, QStringLiteral("700"));
            listkeys::keys(*w, QStringLiteral("4"));   // 中上本数 by the calculator
            listkeys::clickLabel(listkeys::label(*w, QStringLiteral("LblBvUpMkei")));
            for (const char* v : {"22", "", "", "10", "200", "0"})
                listkeys::type(*w, QString::fromUtf8(v));
            EXPECT_EQ(w->ItemName, "");
            EXPECT_EQ(w->Marks[0].Mheigt, "700");
            EXPECT_EQ(w->Marks[0].DnMkei, "22");
            press(w->ComListClose);
            press(w->mnuToJyokai);
        }
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 13) << qPrintable(boxes());
        EXPECT_EQ(progressOnDisk(), 13);
        EXPECT_EQ(qrt95::BemList_Read(2).marks.at(0).Mheigt, "700");
    }

    // Slab list: S1, common to both floors, entered by continuous entry; the index page printed;
    // its end hands over to the wall list.
    void slabList()
    {
        auto* w = shown<lists::FrmSLBList>(lists::FrmSLBList::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        ASSERT_EQ(w->Marks.size(), 1u);
        listkeys::clickCard(*w->Picture1, w->CardCentre(1));
        ASSERT_EQ(w->ItemName, "ｽﾗﾌﾞ厚さ入力");
        listkeys::keys(*w, QStringLiteral("150"));
        listkeys::clickLabel(listkeys::label(*w, QStringLiteral("LblKei01")));
        listkeys::type(*w, QStringLiteral("13"));
        ASSERT_EQ(w->ItemName, "連続入力");
        listkeys::type(*w, QStringLiteral("200"));
        for (int i = 0; i < 22 && w->ItemName == "連続入力"; ++i)
            listkeys::type(*w, QString());
        EXPECT_TRUE(qrt95::SlbMark_IsComplete(w->Marks[0], QStringLiteral("1")));
        press(w->ComListClose);

        testsupport::dialogs().answer(vbui::vbOK);
        press(w->ComPrint);
        EXPECT_EQ(testsupport::dialogs().last().title, "現画面を印刷");
        const QStringList pdfs = testsupport::printedPdfs();
        ASSERT_EQ(pdfs.size(), 1);
        const QString text = testsupport::pdfText(pdfs.front());
        for (const char* t : {"床版リスト", "S1", "150"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();

        press(w->MnuSlabListEnd);
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 14) << qPrintable(boxes());
        EXPECT_EQ(progressOnDisk(), 14);
    }

    // An ordinary wall's sheet: single layout and its four bar values.
    static void enterWall(lists::FrmWAllList* w, int k)
    {
        listkeys::clickCard(*w->Picture1, lists::WalCard_Centre(w->PageGeom(), k));
        ASSERT_TRUE(w->Picture2->Visible());
        listkeys::clickLabel(listkeys::label(*w, QStringLiteral("LblSGLIFM")));
        for (const char* v : {"13", "200", "10+13", "250"})
            listkeys::type(*w, QString::fromUtf8(v));
        EXPECT_EQ(w->ItemName, "");
        press(w->ComListClose);
    }

    // Wall list: the first floor's W150 entered, the work suspended; the start window opens the
    // list again where it was, the second floor's W150 takes a data copy and the list ends.
    void wallList()
    {
        auto* w = shown<lists::FrmWAllList>(lists::FrmWAllList::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        ASSERT_EQ(w->Marks.size(), 2u);
        EXPECT_EQ(w->Marks[0].Key, "01870150.");
        EXPECT_EQ(w->Marks[1].Key, "02870150.");
        enterWall(w, 1);
        if (HasFatalFailure())
            return;
        testsupport::dialogs().answer(vbui::vbOK);
        press(w->mnuFileStop);
        EXPECT_EQ(programEnds, 1);
        EXPECT_EQ(testsupport::readCp932File(jobFile("StrStop.d8e")), "\"15*00+001\",14,0\r\n");

        start::QRT95StartFrm* f = restart();
        ASSERT_NE(f, nullptr) << qPrintable(boxes());
        testsupport::clickCell(*f->GridKojiList, 1, 1);
        press(f->KojiOkCom);   // the suspended step resumes
        w = shown<lists::FrmWAllList>(lists::FrmWAllList::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        EXPECT_EQ(w->PageNo, 1);
        EXPECT_FALSE(vb::FileExists(jobFile("StrStop.d8e")));
        EXPECT_EQ(w->Marks[0].HKan, "250");

        listkeys::clickCard(*w->Picture1, lists::WalCard_Centre(w->PageGeom(), 2));
        press(w->ComListCopy);
        listkeys::clickCard(*w->Picture1, lists::WalCard_Centre(w->PageGeom(), 1));
        ASSERT_EQ(w->OpenMark, 2);
        EXPECT_EQ(w->Marks[1].Key, "02870150.");
        EXPECT_EQ(w->Marks[1].VKei, "13");
        press(w->ComListClose);
        press(w->mnuWallListEnd);
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 15) << qPrintable(boxes());
        EXPECT_EQ(progressOnDisk(), 15);
        EXPECT_TRUE(qrt95::WallList_Read().whole());
    }

    // Stair list: KD1, common to both floors, walked through from its slab to its bottom bars.
    void stairList()
    {
        auto* w = shown<lists::FrmKDNList>(lists::FrmKDNList::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        ASSERT_EQ(w->Marks.size(), 1u);
        listkeys::clickCard(*w->Picture1, lists::KdnCard_Centre(w->PageGeom(), 1));
        ASSERT_EQ(w->ItemName, "斜版厚入力");
        listkeys::keys(*w, QStringLiteral("150"));
        listkeys::clickLabel(listkeys::label(*w, QStringLiteral("LBLStylo")));
        for (const char* v : {"0", "1", "0", "50", "100", "2", "13", "13", "10+13", "200", "0", "13", "200"}) {
            ASSERT_FALSE(w->ItemName.isEmpty()) << v;
            listkeys::type(*w, QString::fromUtf8(v));
        }
        EXPECT_TRUE(qrt95::KdnMark_IsComplete(w->Marks[0], QStringLiteral("1")));
        press(w->ComListClose);
        press(w->MnuKDNlistEnd);
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 16) << qPrintable(boxes());
        EXPECT_EQ(progressOnDisk(), 16);
    }

    // Openings list: AW1 of each floor, type 1 picked, its sizes and bars entered; the end opens
    // the calculation start panel.
    void openingList()
    {
        auto* w = shown<lists::FrmDoorList>(lists::FrmDoorList::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        ASSERT_EQ(w->Marks.size(), 2u);
        for (int k = 1; k <= 2; ++k) {
            SCOPED_TRACE(testing::Message() << "mark " << k);
            listkeys::clickCard(*w->Picture1, lists::DoorCard_Centre(w->PageGeom(), k));
            ASSERT_EQ(w->ItemName, "開口部タイプ");
            testsupport::clickAt(*w->Picture3, -90, 0);   // type 1
            ASSERT_EQ(w->ItemName, "最大横幅");
            listkeys::keys(*w, QStringLiteral("900"));
            listkeys::clickLabel(listkeys::label(*w, QStringLiteral("LblmaxH")));
            listkeys::type(*w, QStringLiteral("2000"));
            listkeys::type(*w, QStringLiteral("2"));
            for (int n = 0; n < 10 && !w->ItemName.isEmpty(); ++n)
                listkeys::type(*w, QStringLiteral("13"));
            EXPECT_TRUE(qrt95::DoorMark_IsComplete(w->Marks[size_t(k - 1)], QStringLiteral("1")));
            press(w->ComListClose);
            ASSERT_FALSE(w->Picture2->Visible()) << qPrintable(boxes());
        }
        press(w->MnuDoorListEnd);
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 17) << qPrintable(boxes());
        EXPECT_EQ(progressOnDisk(), 17);
        EXPECT_EQ(qrt95::DoorList_Read().marks.size(), 2u);
    }
};

} // namespace passroad

using passroad::FirstPassLists;

TEST_F(FirstPassLists, TheFiveListsHandOverAndTheBoardOffersTheCalculations)
{
    preparedJob();
    if (HasFatalFailure())
        return;
    beamList();
    if (HasFatalFailure())
        return;
    slabList();
    if (HasFatalFailure())
        return;
    wallList();
    if (HasFatalFailure())
        return;
    stairList();
    if (HasFatalFailure())
        return;
    openingList();
    if (HasFatalFailure())
        return;
    // The openings list hands back to the start window; the board then offers the calculations.
    ASSERT_NE(shown<start::QRT95StartFrm>(start::QRT95StartFrm::kName), nullptr) << qPrintable(boxes());
    EXPECT_EQ(vbui::Forms::find(lists::FrmDoorList::kName), nullptr);
    start::QRT95StartFrm* f = reopenAfter(17);
    ASSERT_NE(f, nullptr) << qPrintable(boxes());
    EXPECT_EQ(qrt95::runState().BoardWork, 18);
    press(&f->FuncCom(1));
    EXPECT_NE(shown<calc::FrmKeisanIFM>(calc::FrmKeisanIFM::kName), nullptr) << qPrintable(boxes());
    EXPECT_EQ(qrt95::SlbList_Read().marks.size(), 1u);
    EXPECT_EQ(qrt95::KdnList_Read().marks.size(), 1u);
}

// The wall list opened again from the board after the first pass and ended with a mark left
// empty: the progress falls back to the slab list and the start window comes back.
TEST_F(FirstPassLists, AnIncompleteWallListLowersTheProgressToTheStartWindow)
{
    preparedJob();
    if (HasFatalFailure())
        return;
    start::QRT95StartFrm* f = reopenAfter(17);
    ASSERT_NE(f, nullptr) << qPrintable(boxes());
    press(&f->WorkLabel(15));
    ASSERT_EQ(qrt95::runState().BoardWork, 15);
    press(&f->FuncCom(1));
    auto* w = shown<lists::FrmWAllList>(lists::FrmWAllList::kName);
    ASSERT_NE(w, nullptr) << qPrintable(boxes());
    enterWall(w, 1);
    if (HasFatalFailure())
        return;
    testsupport::dialogs().answer(vbui::vbOK);
    press(w->mnuWallListEnd);
    EXPECT_EQ(testsupport::dialogs().last().title, "壁リスト終了");
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 14);
    EXPECT_EQ(progressOnDisk(), 14);
    EXPECT_EQ(qrt95::WallList_Read().marks.at(0).HKan, "250");
    f = shown<start::QRT95StartFrm>(start::QRT95StartFrm::kName);
    ASSERT_NE(f, nullptr) << qPrintable(boxes());
    EXPECT_EQ(vbui::Forms::find(lists::FrmWAllList::kName), nullptr);
}
