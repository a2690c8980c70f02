// The first estimate as a user makes it: a new job on the start window, its settings, a grid,
// columns on every floor, an opening on a wall of the first storey, a beam on the beam plan, the
// column list, the beam list and the column calculation, then the sheets it wrote.
#include "e2e_road.h"

#include "calc/frm_keisan_ifm.h"
#include "sheets/frm_qrt_edit.h"
#include "lists/beam/bem_page.h"
#include "lists/column/clm_list_model.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/grid/grid_records.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/wall_list_file.h"
#include "shared/model/rebar/wall_list_keys.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "support/frame_job.h"
#include "support/list_window_keys.h"

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <set>
#include "support/want_texts.h"

using namespace e2e;

namespace {

constexpr int kFloors = 7;   // B2, B1, 01 .. 05
const QString kJobName = QStringLiteral("柱の工事");
const std::vector<double> kXs = {10000, 16000, 22000};
const std::vector<double> kYs = {10000, 17000, 24000};

// The four columns of every floor: a crossing, its name, and whether it is turned round.
struct ColumnAt {
    double x, y;
    const char* name;
    bool round;
};
const ColumnAt kColumns[] = {
    {10000, 10000, "C1", false}, {16000, 10000, "C2", false}, {10000, 17000, "C2", false}, {16000, 17000, "C3", true}};

class FirstEstimate : public Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        lists::FrmBEMlist::registerWindow();
    }
    void place(plan::frmCLM* w, double cx, double cy)
    {
        if (w->Command_Name() != want::kCmdOkiCLM)
            press(w->MnuOkiCLM);
        testsupport::clickAt(*w->Picture1, cx + 40, cy - 40);
        testsupport::moveTo(*w->Picture1, cx, cy);
        testsupport::clickAt(*w->Picture1, cx, cy);   // the column centred on the crossing
        for (int key : {6, 0, 0})
            press(&w->CalcCom(key));
        press(&w->CalcCom(16));
    }

    // Column window: the four columns placed and named on the lowest floor, one of them turned
    // round; every floor above takes them with the copy of the floor below.
    void columns()
    {
        auto* w = shown<plan::frmCLM>(plan::frmCLM::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        ASSERT_EQ(w->GenKai, 1);
        for (const ColumnAt& c : kColumns)
            place(w, c.x, c.y);
        ASSERT_EQ(w->Floor.partSu(), 4) << qPrintable(boxes());
        press(w->MnuToEnCLM);
        for (const ColumnAt& c : kColumns)
            if (c.round)
                testsupport::clickAt(*w->Picture1, c.x + 300, c.y);   // on the right edge
        press(w->MnuCLMname);
        for (const ColumnAt& c : kColumns) {
            testsupport::clickAt(*w->Picture1, c.x + 100, c.y + 100);
            ASSERT_TRUE(w->KeyPicture->isVisible()) << c.name;
            w->KeyDspText->selectAll();
            testsupport::typeText(w->KeyDspText, QString::fromUtf8(c.name) + QLatin1Char('\r'));
        }
        ASSERT_EQ(w->Floor.clmSu(), 4) << qPrintable(boxes());
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(w->Floor.column(k).EnFlag, w->Floor.column(k).Name == QStringLiteral("C3") ? 1 : 0) << k;
        for (int floor = 2; floor <= kFloors; ++floor) {
            press(w->MnuToJyokai);
            ASSERT_EQ(w->GenKai, floor) << qPrintable(boxes());
            ASSERT_TRUE(w->ComClmCopy->isVisible()) << floor;
            testsupport::dialogs().answer(vbui::vbOK);
            press(w->ComClmCopy);
            ASSERT_EQ(w->Floor.clmSu(), 4) << floor;
            if (floor == 3) {   // down and up again: the floor below comes back from its files
                press(w->MnuToKakai);
                ASSERT_EQ(w->GenKai, 2);
                EXPECT_EQ(w->Floor.clmSu(), 4);
                EXPECT_FALSE(w->ComClmCopy->isVisible());
                press(w->MnuToJyokai);
                ASSERT_EQ(w->GenKai, 3);
                EXPECT_EQ(w->Floor.clmSu(), 4);
            }
        }
        // the roof level stays empty; going up from it ends the step
        press(w->MnuToJyokai);
        ASSERT_EQ(w->GenKai, kFloors + 1);
        testsupport::dialogs().answer(vbui::vbOK);   // the wall plan is not walked on this road
        press(w->MnuToJyokai);
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 3) << qPrintable(boxes());
    }

    // Openings window in the first pass: a wall between the first storey's columns C1 and C2 as
    // the wall plan writes it (not walked on this road); an opening is placed on it with its
    // symbol and number on the keyboard panel, and going up past the roof level ends the step.
    void openings()
    {
        const int storey = 3;   // B2, B1, then the first storey
        qrt95::WallRec wall;
        wall.WallAtu = 200;
        wall.WallZokusei = QStringLiteral("W20");
        wall.Sin = {10300, 10000, 0, 15700, 10000};
        wall.L1 = {10300, 9900, 0, 15700, 9900};
        wall.L2 = {10300, 10100, 0, 15700, 10100};
        ASSERT_TRUE(qrt95::WallFile_Write(storey, {wall}, qrt95::MayRewrite::Yes));
        start::QRT95StartFrm* f = reopenAfter(5);
        ASSERT_NE(f, nullptr) << qPrintable(boxes());
        ASSERT_EQ(qrt95::runState().BoardWork, 6);
        EXPECT_EQ(f->FuncCom(1).Caption(), QStringLiteral("建具伏図 実行"));
        press(&f->FuncCom(1));
        auto* w = shown<plan::frmDoor>(plan::frmDoor::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        EXPECT_EQ(qrt95::jobContext().EntryWork, 0) << "the first pass";
        while (w->DoorKai() < storey)
            press(w->MNuTojyokai);
        ASSERT_EQ(w->DoorWalls.size(), 1u);
        press(w->DoorHaiti);
        testsupport::clickAt(*w->Picture1, 13000, 10060);
        testsupport::moveTo(*w->Picture1, 13000, 8800);
        testsupport::clickAt(*w->Picture1, 13000, 8800);
        ASSERT_TRUE(w->KeyPicture->isVisible());
        for (int key : {21, 12, 39})   // a, w (upper case on this panel), Enter
            press(&w->KeyCom(key));
        for (int key : {1, 39})
            press(&w->KeyCom(key));
        const std::vector<qrt95::DoorRec> placed = qrt95::DoorFile_Read(storey);
        ASSERT_EQ(placed.size(), 1u) << qPrintable(boxes());
        EXPECT_EQ(placed[0].Kigo, QStringLiteral("AW"));
        EXPECT_EQ(placed[0].Bango, QStringLiteral("1"));
        EXPECT_EQ(placed[0].WallName, QStringLiteral("W20"));
        EXPECT_EQ(placed[0].WallY, 10000) << "on the wall's centre line";
        while (w->DoorKai() <= kFloors)
            press(w->MNuTojyokai);
        press(w->MNuTojyokai);   // past the roof level: the beam plan follows in the first pass
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 6) << qPrintable(boxes());
        EXPECT_EQ(qrt95::DoorFile_Read(storey), placed);
    }

    // Beam plan, handed over by the openings window in the first pass: on the storey above the
    // lowest floor one beam from C1 to C2 by 柱間梁, named G1 on the keyboard panel; then up to
    // the roof level and on, where the foundation plan would follow (not walked on this road).
    void beams()
    {
        auto* w = shown<plan::FrmBeam>(plan::FrmBeam::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        ASSERT_EQ(w->BemKai, 1);
        EXPECT_EQ(w->clmCount(), 4);
        press(w->MnuToJyokai);
        ASSERT_EQ(w->BemKai, 2);
        auto at = [w](double x, double y, int button = 1) { testsupport::clickAt(*w->Picture1, x, y, button); };
        press(w->MnuClmKanHari);
        at(10000, 10000);
        testsupport::moveTo(*w->Picture1, 16000, 10000);
        at(16000, 10000);
        testsupport::moveTo(*w->Picture1, 13000, 10050);
        at(13000, 10050);   // on the line: a beam centred on it
        for (int key : {4, 0, 0})
            press(&w->CalcCom(key));
        press(&w->CalcCom(16));
        ASSERT_EQ(w->bemCount(), 1) << qPrintable(boxes());
        EXPECT_EQ(w->Floor.beam(1).BemHaba, 400);
        // from the face of C1 to the face of C2
        EXPECT_GT(w->Floor.beam(1).Sin.x1, 10000);
        EXPECT_LT(w->Floor.beam(1).Sin.x1, 10400);
        EXPECT_GT(w->Floor.beam(1).Sin.x2, 15600);
        EXPECT_LT(w->Floor.beam(1).Sin.x2, 16000);
        at(13000, 10050, 2);

        press(w->MnuHariName);
        at(13000, 10100);
        ASSERT_TRUE(w->KeyPicture->isVisible()) << qPrintable(boxes());
        for (int n = 0; n < 20 && !w->KeyDspText->Text().isEmpty(); ++n)
            press(&w->KeyCom(38));   // back space
        for (int key : {25, 1, 39})  // G, 1, Return
            press(&w->KeyCom(key));
        ASSERT_EQ(w->Floor.beam(1).BemName, QStringLiteral("G1")) << qPrintable(boxes());
        at(13000, 10050, 2);

        for (int floor = 3; floor <= kFloors + 1; ++floor) {
            press(w->MnuToJyokai);
            ASSERT_EQ(w->BemKai, floor) << qPrintable(boxes());
        }
        testsupport::dialogs().answer(vbui::vbOK);   // the foundation plan is not registered here
        press(w->MnuToJyokai);
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 7) << qPrintable(boxes());
        const std::vector<qrt95::BeamRec> stored = qrt95::BeamFile_Read(2);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].BemName, QStringLiteral("G1"));
    }

    // Column list: every mark of every floor entered through the calculator, floor by floor.
    void list()
    {
        start::QRT95StartFrm* f = reopenAfter(11);
        ASSERT_NE(f, nullptr) << qPrintable(boxes());
        ASSERT_EQ(qrt95::runState().BoardWork, 12);
        EXPECT_EQ(f->FuncCom(1).Caption(), QStringLiteral("柱リスト 実行"));
        press(&f->FuncCom(1));
        auto* w = shown<lists::FrmCLMlist>(lists::FrmCLMlist::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        for (int floor = 1; floor <= kFloors; ++floor) {
            ASSERT_EQ(w->M.st.CurKai, floor) << qPrintable(boxes());
            ASSERT_EQ(w->M.ClmSu(), 3) << floor;
            for (int k = 1; k <= 3; ++k) {
                SCOPED_TRACE(testing::Message() << "floor " << floor << " " << w->M.mark(k).ClmName.toStdString());
                testsupport::clickAt(*w->Picture1, w->M.mark(k).FigX, w->M.mark(k).FigY);
                enterMark(w);
                if (HasFatalFailure())
                    return;
                press(w->ComListClose);
            }
            press(w->mnuToJyokai);
        }
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 12) << qPrintable(boxes());
        beamList();
    }
    // Beam list, handed over by the column list: G1 of the floor above the lowest entered whole,
    // 700 deep; the slab list that follows is walked on the lists' own road.
    void beamList()
    {
        auto* w = shown<lists::FrmBEMlist>(lists::FrmBEMlist::kName);
        ASSERT_NE(w, nullptr) << qPrintable(boxes());
        for (int n = 0; n < kFloors && w->floorShown() < 2; ++n)
            press(w->mnuToJyokai);
        ASSERT_EQ(w->floorShown(), 2) << qPrintable(boxes());
        ASSERT_EQ(w->Marks.size(), 1u);
        listkeys::clickCard(*w->Picture1, lists::BemCard_Centre(w->PageGeom(), 1));
        listkeys::clickLabel(listkeys::label(*w, QStringLiteral("LblBvDanmenIFM1")));   // 全断として入力
        ASSERT_EQ(w->ItemName, "梁高入力");
        listkeys::type(*w, QStringLiteral("700"));
        listkeys::keys(*w, QStringLiteral("4"));
        listkeys::clickLabel(listkeys::label(*w, QStringLiteral("LblBvUpMkei")));
        for (const char* v : {"22", "", "", "10", "200", "0"})
            listkeys::type(*w, QString::fromUtf8(v));
        EXPECT_EQ(w->ItemName, "");
        press(w->ComListClose);
        testsupport::dialogs().answer(vbui::vbOK);   // the slab list is not registered here
        press(w->mnuToJyokai);
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 13) << qPrintable(boxes());
        EXPECT_NE(shown<start::QRT95StartFrm>(start::QRT95StartFrm::kName), nullptr) << qPrintable(boxes());
        EXPECT_EQ(qrt95::BemList_Read(2).marks.at(0).Mheigt, "700");
    }
    // The items of one mark as the sheet asks for them, until none is left.
    void enterMark(lists::FrmCLMlist* w)
    {
        const std::map<QString, QString> values = {
            {QStringLiteral("主筋本数"), QStringLiteral("12")},       {QStringLiteral("主筋径"), QStringLiteral("25")},
            {QStringLiteral("柱脚筋本数"), QStringLiteral("0")},      {QStringLiteral("柱頭筋本数"), QStringLiteral("4")},
            {QStringLiteral("柱頭筋径"), QStringLiteral("22")},       {QStringLiteral("副筋本数"), QStringLiteral("0")},
            {QStringLiteral("柱フープ筋径"), QStringLiteral("13")},
            {QStringLiteral("柱フープ筋間隔"), QStringLiteral("100")}, {QStringLiteral("ダイヤフープ筋径"), QStringLiteral("10")},
            {QStringLiteral("ダイヤフープ筋間隔"), QStringLiteral("200")},
        };
        for (int n = 0; n < 20 && !w->M.st.ItemName.isEmpty(); ++n) {
            const QString item = w->M.st.ItemName;
            auto it = values.find(item);
            ASSERT_TRUE(it != values.end()) << "an item the road does not know: " << qPrintable(item);
            testsupport::typeText(w->CalcDspCombo, it->second + QLatin1Char('\r'));
            ASSERT_NE(w->M.st.ItemName, item) << qPrintable(item) << qPrintable(boxes());
        }
        EXPECT_TRUE(w->M.st.ItemName.isEmpty());
    }

    // Calculation start panel for the column calculation, which runs every floor.
    // Board step 26: the tally of the sheets, a rate changed, a floor area typed, 終 了 writes the
    // files and a second opening reads them back.
    void tallyStep()
    {
        start::QRT95StartFrm* f = reopenAfter(19);
        ASSERT_NE(f, nullptr) << qPrintable(boxes());
        press(&f->WorkLabel(26));
        ASSERT_EQ(qrt95::runState().BoardWork, 26);
        press(&f->FuncCom(1));
        auto* t = shown<tally::frmSyukeiHyo>(tally::frmSyukeiHyo::kName);
        ASSERT_NE(t, nullptr) << qPrintable(boxes());
        EXPECT_EQ(t->T.ShtCount(), kFloors + 2);   // the column sheets, the beam sheet of G1, the wall sheet of W20
        // Every tab shows the columns: concrete of every floor, bars of all classes.
        double concrete = 0;
        for (int k = 1; k <= kFloors; ++k)
            concrete += t->T.ConCel[size_t(k)][qrt95::COLM].toDouble();
        EXPECT_NEAR(concrete, (3 * 0.36 + 0.28) * (2 * 4.0 + 5 * 3.5), 0.05);
        EXPECT_FALSE(t->Con.ALLkeiLabel->Caption().isEmpty());
        EXPECT_EQ(t->T.SprUmu, 1);
        EXPECT_EQ(t->T.UrbUmu, 1);
        EXPECT_GT(t->T.SprSekkyKgKei, qrt95::Cur{});
        EXPECT_GT(t->T.UrbSekkyKgKei, qrt95::Cur{});
        EXPECT_GT(t->T.NomalSekkyKg[6], qrt95::Cur{}) << "D25 main bars";
        // The first tally row stands in the bottom row.
        EXPECT_FALSE(t->Spiral.MainGrid->TextMatrix(t->Spiral.MainGrid->Rows() - 1, 2).isEmpty());
        EXPECT_FALSE(t->Urbon.MainGrid->TextMatrix(t->Urbon.MainGrid->Rows() - 1, 4).isEmpty());
        EXPECT_FALSE(t->TeknKg.ALLkeiLabel->Caption().isEmpty());
        EXPECT_FALSE(t->MainGridKZ->TextMatrix(9, 5).isEmpty()) << "柱 rebar in the structure comparison";
        // 柱 (group 9) D25: rate 4 → 10.
        t->TabSyukei->setTab(tally::TabByElement);
        t->MgridT4->setRow(43);
        t->MgridT4->setCol(12);   // D25: column 2d
        int key = vbui::vbKeyReturn;
        t->MgridT4_KeyDown(key, 0);
        t->RituText->setText(QStringLiteral("10"));
        key = vbui::vbKeyReturn;
        t->RituText_KeyPress(key);
        EXPECT_EQ(t->T.TknRitu[9][6], 10.0f);
        t->TabSyukei->setTab(tally::TabKozo);
        t->FlrMNSKtext->setText(QStringLiteral("1,250"));
        key = vbui::vbKeyReturn;
        t->FlrMNSKtext_KeyPress(key);
        EXPECT_EQ(t->T.FlrMenseki.toDouble(), 1250);
        press(t->ComSyuukeiEnd);
        EXPECT_NE(shown<start::QRT95StartFrm>(start::QRT95StartFrm::kName), nullptr) << qPrintable(boxes());
        EXPECT_TRUE(vb::FileExists(qrt95::JobFilePath(QStringLiteral("SK_NomalTeknCel.n8s"))));

        f = reopenAfter(19);
        ASSERT_NE(f, nullptr);
        press(&f->WorkLabel(26));
        press(&f->FuncCom(1));
        t = shown<tally::frmSyukeiHyo>(tally::frmSyukeiHyo::kName);
        ASSERT_NE(t, nullptr) << qPrintable(boxes());
        EXPECT_EQ(t->T.TknRitu[9][6], 10.0f);
        EXPECT_EQ(t->T.FlrMenseki.toDouble(), 1250);
        press(t->ComSyuukeiEnd);
    }

    void calculate()
    {
        start::QRT95StartFrm* f = reopenAfter(18);
        ASSERT_NE(f, nullptr) << qPrintable(boxes());
        ASSERT_EQ(qrt95::runState().BoardWork, 20);
        EXPECT_EQ(f->FuncCom(1).Caption(), QStringLiteral("柱計算 実行"));
        press(&f->FuncCom(1));
        auto* p = shown<calc::FrmKeisanIFM>(calc::FrmKeisanIFM::kName);
        ASSERT_NE(p, nullptr) << qPrintable(boxes());
        // the wall list and the openings list of the wall W20 and its opening AW1 (not walked on
        // this road), so that the wall calculation takes them
        qrt95::WallListRecord w20;
        QString key2;
        qrt95::WallName_SortKeys(3, 200, QStringLiteral("W20"), w20.Key, key2);
        w20.Haikin = QStringLiteral("1");
        w20.VKei = w20.HKei = QStringLiteral("13");
        w20.VKan = w20.HKan = QStringLiteral("200");
        ASSERT_TRUE(qrt95::WallList_Write({w20}, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok());
        ASSERT_TRUE(qrt95::DoorList_Write({framejob::openingMarkAW1(key2)}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
        if (p->KosinALPicture->isVisible())
            press(p->ComKosinDataKeep);   // keep the keyboard edits
        press(p->comKeisan);
        vbui::DoEvents();
        EXPECT_NE(shown<start::QRT95StartFrm>(start::QRT95StartFrm::kName), nullptr) << qPrintable(boxes());
        // the opening takes its concrete off the wall of the first storey
        const QVector<qrt95::SheetRow> walls =
            qrt95::SheetFile_ReadPath(qrt95::JobFilePath(qrt95::SheetFile_Name(qrt95::WALL, 3, true)), qrt95::WALL);
        ASSERT_EQ(walls.size(), 4);   // the wall and its bars, the opening and the wall bars it cuts
        EXPECT_TRUE(walls[2].C_MeiSyo.endsWith(QStringLiteral("AW1▲t=0020W")));
        EXPECT_TRUE(walls[2].T_MeiSyo.endsWith(QStringLiteral("AW1▲縦筋(S)")));
        EXPECT_EQ(walls[2].C_ConcSiki, QStringLiteral("-1*1.80*2.10*0.200"));
    }

    // Step 25 from the board: the chooser marks the column sheets; the editor opens floor 1.
    sheets::frmQRTedit* openColumnSheet()
    {
        start::QRT95StartFrm* f = reopenAfter(23);
        if (!f)
            return nullptr;
        EXPECT_EQ(qrt95::runState().BoardWork, 25);
        press(&f->FuncCom(1));
        auto* c = shown<sheets::frmIFMqrtEdit>(sheets::frmIFMqrtEdit::kName);
        if (!c)
            return nullptr;
        const int rows = c->EditIFMgrid->Rows();
        for (int floor = 1; floor <= kFloors; ++floor)
            EXPECT_EQ(c->EditIFMgrid->TextMatrix(sheets::Chooser_Row(rows, floor), qrt95::COLM + 2), QStringLiteral("◎"));
        testsupport::clickCell(*c->EditIFMgrid, sheets::Chooser_Row(rows, 1), qrt95::COLM + 2);
        if (qrt95::runState().ZatuWarnFlag == 0)
            testsupport::dialogs().answer(vbui::vbOK);   // the automatic calculation's area
        press(c->comZatuBuiKettei);
        return shown<sheets::frmQRTedit>(sheets::frmQRTedit::kName);
    }

    // A formula typed over the first concrete row, kept across a recalculation by its history.
    void editSheets()
    {
        const QString resultName = qrt95::SheetFile_Name(qrt95::COLM, 1, false);
        const QByteArray automatic = testsupport::readBytes(qrt95::JobFilePath(resultName));
        sheets::frmQRTedit* e = openColumnSheet();
        ASSERT_NE(e, nullptr) << qPrintable(boxes());
        e->gridConc->setRow(1);
        e->gridConc->setCol(2);
        testsupport::pressKey(e->gridConc, 113);   // F2: the entry box
        ASSERT_TRUE(e->InputText->isVisible());
        e->InputText->setText(QStringLiteral("0.6*0.6*9"));
        testsupport::pressKey(e->InputText, 13);
        EXPECT_EQ(e->gridConc->TextMatrix(1, 3), QStringLiteral("3.24"));
        press(e->comF[1]);
        auto* c = shown<sheets::frmIFMqrtEdit>(sheets::frmIFMqrtEdit::kName);
        ASSERT_NE(c, nullptr) << qPrintable(boxes());
        EXPECT_TRUE(vb::FileExists(qrt95::JobFilePath(QStringLiteral("Kosin_COLM_Conc01.d8e"))));
        press(c->comZatuBuiCanSel);   // back to the start window

        calculate();   // the sheet is written anew; the history stays
        e = openColumnSheet();
        ASSERT_NE(e, nullptr) << qPrintable(boxes());
        EXPECT_NE(e->gridConc->TextMatrix(1, 2), QStringLiteral("0.6*0.6*9"));
        press(e->ComKosin);
        ASSERT_TRUE(e->Picture2->isVisible());
        testsupport::clickCell(*e->gridKosin, 1, 3);   // the concrete formula, behind the time and the row number
        EXPECT_EQ(e->gridKosin->CellForeColor(), 0xFF) << "the typed cell in red";
        {   // dragged from the paste button onto row 1 of the page
            const QRect cell = e->gridConc->visualRect(e->gridConc->model()->index(1, 2));
            const QPoint onRow1 = e->ComPaste->mapFromGlobal(e->gridConc->viewport()->mapToGlobal(cell.center()));
            testsupport::mouseDown(e->ComPaste, QPoint(4, 4));
            testsupport::mouseMove(e->ComPaste, onRow1, 1);
            testsupport::mouseUp(e->ComPaste, onRow1);
        }
        EXPECT_EQ(e->gridConc->TextMatrix(1, 2), QStringLiteral("0.6*0.6*9"));
        press(e->comF[1]);
        c = shown<sheets::frmIFMqrtEdit>(sheets::frmIFMqrtEdit::kName);
        ASSERT_NE(c, nullptr) << qPrintable(boxes());
        press(c->comZatuBuiCanSel);
        EXPECT_NE(shown<start::QRT95StartFrm>(start::QRT95StartFrm::kName), nullptr);
        EXPECT_EQ(testsupport::readBytes(qrt95::JobFilePath(resultName)), automatic) << "the automatic result stays";
        int16_t count = 0;
        vb::Array1<qrt95::SheetRow> rows(qrt95::kSheetMaxRows);
        qrt95::SheetCategory_Read(qrt95::COLM, 1, count, rows);
        EXPECT_EQ(rows(1).C_ConcSiki, QStringLiteral("0.6*0.6*9"));
    }
};

double value(const QString& formula) { return qrt95::LeadDecimal(qrt95::Formula_Eval(formula)); }

// The column sheet of a floor changed as the sheet editor saves it: the hoops of D10 marked as
// spiral bars ("SPR") and those of D13 as ウルボン bars ("URB").
void markHoops(int floor)
{
    int16_t count = 0;
    vb::Array1<qrt95::SheetRow> rows(qrt95::kSheetMaxRows);
    qrt95::SheetCategory_Read(qrt95::COLM, int16_t(floor), count, rows);
    for (int i = 1; i <= count; ++i) {
        qrt95::SheetRow& r = rows(i);
        if (r.T_Kei == 10 && !r.T_MeiSyo.isEmpty())
            r.T_MeiSyo = QStringLiteral("SPR") + r.T_MeiSyo;
        else if (r.T_Kei == 13 && !r.T_MeiSyo.isEmpty())
            r.T_MeiSyo = QStringLiteral("URB") + r.T_MeiSyo;
    }
    ASSERT_TRUE(qrt95::SheetCategory_Write(qrt95::COLM, int16_t(floor), count, rows));
}

// The column sheet of a floor: its automatic result and working copy are the same file, it
// holds concrete, formwork and bar rows for the four columns, and every formula text gives
// the value stored beside it.
void checkSheet(int floor, double height)
{
    SCOPED_TRACE(testing::Message() << "floor " << floor);
    const QByteArray result = testsupport::readBytes(qrt95::JobFilePath(qrt95::SheetFile_Name(qrt95::COLM, floor, false)));
    ASSERT_FALSE(result.isEmpty());
    EXPECT_EQ(testsupport::readBytes(qrt95::JobFilePath(qrt95::SheetFile_Name(qrt95::COLM, floor, true))), result);

    int16_t count = 0;
    vb::Array1<qrt95::SheetRow> rows(qrt95::kSheetMaxRows);
    qrt95::SheetCategory_Read(qrt95::COLM, int16_t(floor), count, rows);
    ASSERT_GT(count, 0);
    int places = 0, curved = 0, underBeam = 0;
    double concrete = 0;
    std::set<int> diameters;
    const QRegularExpression anchorage(QStringLiteral("k\\d+$"));
    for (int i = 1; i <= count; ++i) {
        const qrt95::SheetRow& r = rows(i);
        SCOPED_TRACE(testing::Message() << "row " << i << " " << r.C_MeiSyo.trimmed().toStdString());
        if (!r.C_ConcSiki.isEmpty()) {
            EXPECT_NEAR(value(r.C_ConcSiki), r.C_ConcTi.toDouble(), 0.005) << r.C_ConcSiki.toStdString();
            EXPECT_NEAR(r.C_ConcVol.toDouble(), r.C_ConcTi.toDouble() * r.C_ConcKasyo, 1e-9);
            places += r.C_ConcKasyo;
            concrete += r.C_ConcVol.toDouble();
        }
        if (!r.C_KataSiki.isEmpty()) {
            EXPECT_NEAR(value(r.C_KataSiki), r.C_KataTi.toDouble(), 0.005) << r.C_KataSiki.toStdString();
            EXPECT_GT(r.C_KataTi.toDouble(), 0);
            curved += r.C_KyokumenKata.toDouble() > 0 ? 1 : 0;
        }
        if (!r.T_NagaSiki.isEmpty()) {
            QString length = r.T_NagaSiki;
            length.remove(anchorage);
            const double unit = value(qrt95::Formula_dToDia(QString::number(r.T_Kei), length));
            EXPECT_NEAR(unit, r.T_TaniNaga.toDouble(), 0.005) << r.T_NagaSiki.toStdString();
            EXPECT_DOUBLE_EQ(value(r.T_HonSiki), r.T_HonSu.toDouble()) << r.T_HonSiki.toStdString();
            EXPECT_NEAR(r.T_ZenNaga.toDouble(), r.T_TaniNaga.toDouble() * r.T_HonSu.toDouble() * r.T_Kasyo, 0.01);
            EXPECT_GT(r.T_HonSu.toDouble(), 0);
            diameters.insert(r.T_Kei);
            // the head bars end in the depth of the beam G1 (700) drawn over C1 and C2
            if (r.T_NagaSiki.contains(QStringLiteral("-0.70)/2+0.70+")))
                ++underBeam;
        }
    }
    EXPECT_EQ(places, 4) << "the four columns of the floor";
    EXPECT_EQ(underBeam, floor == 1 ? 2 : 0) << "the beam of the storey above reaches C1 and C2";
    EXPECT_EQ(curved, 1) << "the round column's formwork is curved";
    // three square columns of 600 x 600 and the round one of 600 across, a storey high
    EXPECT_NEAR(concrete, (3 * 0.36 + 0.28) * height, 0.01);
    EXPECT_EQ(diameters, (std::set<int>{10, 13, 22, 25})) << "main, head, hoop and diamond hoop bars";
}

} // namespace

TEST_F(FirstEstimate, FromANewJobToTheColumnSheetsOfEveryFloor)
{
    newJob(kJobName);
    if (HasFatalFailure())
        return;
    settings(kJobName, 2, 5);
    if (HasFatalFailure())
        return;
    grid(kXs, kYs, 27000, 29000);
    if (HasFatalFailure())
        return;
    columns();
    if (HasFatalFailure())
        return;
    openings();
    if (HasFatalFailure())
        return;
    beams();
    if (HasFatalFailure())
        return;
    list();
    if (HasFatalFailure())
        return;
    calculate();
    if (HasFatalFailure())
        return;
    for (int floor = 1; floor <= kFloors; ++floor)
        checkSheet(floor, floor <= 2 ? 4.0 : 3.5);
    // the roof level has no columns: its sheet is written, empty
    EXPECT_TRUE(vb::FileExists(qrt95::JobFilePath(qrt95::SheetFile_Name(qrt95::COLM, kFloors + 1, false))));
    int16_t roofRows = -1;
    vb::Array1<qrt95::SheetRow> rows(qrt95::kSheetMaxRows);
    qrt95::SheetCategory_Read(qrt95::COLM, int16_t(kFloors + 1), roofRows, rows);
    EXPECT_EQ(roofRows, 0);

    QString name, date;
    int16_t progress = 0;
    float scale = 0;
    qrt95::Tytle_Read(qrt95::JobFilePath(QStringLiteral("tytle.d8e")), name, date, progress, scale);
    EXPECT_EQ(name, kJobName);
    EXPECT_EQ(progress, 23) << "the whole chain is done";

    markHoops(1);
    tallyStep();
    editSheets();
}
