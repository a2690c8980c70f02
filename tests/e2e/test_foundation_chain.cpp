// The foundation calculation first in the chain, on a job with footings, a strip footing, a mat
// slab and a ground beam: the panel starts it, the column and beam calculations follow, and the
// foundation sheets open in the sheet editor and count in the tally.
#include "calc/calc_windows_register.h"
#include "calc/frm_beam_keisan.h"
#include "calc/frm_keisan_ifm.h"
#include "calc/frm_kiso_keisan.h"
#include "calc/frm_slab_keisan.h"

#include "colcalc/colcalc_fixture.h"
#include "support/chain_job_fixture.h"
#include "support/frame_job.h"
#include "kisocalc/ground_beam_fixture.h"
#include "kisocalc/kisocalc_test_data.h"
#include "kisocalc/strip_footing_fixture.h"
#include "platform/core/vbpath.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "sheets/frm_ifm_qrt_edit.h"
#include "sheets/frm_qrt_edit.h"
#include "sheets/model/chooser_logic.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/sheets/deduction_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/run_state.h"
#include "shared/model/tally/tally_view.h"
#include "shared/ui/nav/calc_windows.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "tally/frm_syukei_hyo.h"

#include <QDir>
#include <QDirIterator>
#include <QTimer>

#include <map>

using namespace colcalctest;

namespace {

class FoundationChain : public testsupport::ChainJob {
protected:
    void SetUp() override
    {
        ChainJob::SetUp();
        qrt95::registerCalcWindow(qrt95::WorkStep::FoundationCalc, [] { vbui::Forms::show(calc::FrmKisoKeisan::kName); });
        qrt95::registerCalcWindow(qrt95::WorkStep::BeamCalc, [] { vbui::Forms::show(calc::FrmBEAMkeisan::kName); });
        // the slab calculation only notes that the chain reached it
        qrt95::registerCalcWindow(qrt95::WorkStep::SlabCalc, [this] { ++slabsReached; });
        qrt95::jobSettings().KataSasihiki = QStringLiteral("2");
        qrt95::jobSettings().KBemSuteHaba = QStringLiteral("100");
    }
    // Foundation floor 1: footings F1 under both C1, the ground beam FG1 between them, the
    // strip S1 and the mat B1 apart; storey 2 has the beam G1 over the same columns.
    static void writeJob()
    {
        using namespace kisotest;
        for (int f : {1, 2}) {
            writeColumns(f, {{"C1", 1000, 5000}, {"C1", 7600, 5000}});
            writeList(f, {{"C1"}});
        }
        ASSERT_NO_FATAL_FAILURE(framejob::writeFoundations());
        ASSERT_TRUE(qrt95::SlbListFile_Write({framejob::slabMark("B1", "150", "Sc50")}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());

        ASSERT_TRUE(qrt95::BeamFile_Write(2, {straight("G1", 1300, 7300, 5000, 300)}, qrt95::MayRewrite::Yes));
        std::vector<qrt95::BeamMarkRecord> storey{framejob::beamMark("G1")};
        ASSERT_TRUE(qrt95::BemList_Write(2, storey, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
        writeSettings();
    }

    // The all-calculations panel, its button pressed.
    static void runAll()
    {
        qrt95::runState().BoardWork = 18;
        qrt95::jobContext().EntryWork = 0;
        qrt95::openStepWindow(18);
        auto* p = dynamic_cast<calc::FrmKeisanIFM*>(vbui::Forms::find(calc::FrmKeisanIFM::kName));
        ASSERT_TRUE(p && p->Visible());
        testsupport::click(p->comKeisan, QPoint(5, 5));
        vbui::DoEvents();
    }

    // Every file of the job folder with its bytes.
    static std::map<QString, QByteArray> folderBytes()
    {
        std::map<QString, QByteArray> out;
        for (const QString& f : QDir(jobDir()).entryList(QDir::Files))
            out[f] = testsupport::readBytes(jobFile(f));
        return out;
    }

    int slabsReached = 0;
};


} // namespace

TEST_F(FoundationChain, FoundationsThenColumnsThenBeamsAndTheirSheetsInEditorAndTally)
{
    writeJob();
    if (HasFatalFailure())
        return;
    // the window in each floor's mat step (its last state), saved where FRAMEQS_SHOTS says
    const QString shots = qEnvironmentVariable("FRAMEQS_SHOTS");
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* w = dynamic_cast<calc::FrmKisoKeisan*>(vbui::Forms::find(calc::FrmKisoKeisan::kName));
        if (w && w->KisoKeisanMidasiLAbel && w->KisoKeisanMidasiLAbel->Caption().contains(QStringLiteral("耐圧版"))) {
            const QString floor = w->KisoKeisanMidasiLAbel->Caption().section(QStringLiteral("階"), 0, 0);
            w->grab().save(shots + QStringLiteral("/kiso-chain-mat-step-%1.png").arg(floor));
        }
    });
    if (!shots.isEmpty())
        poll.start();
    runAll();
    poll.stop();

    const qrt95::CalcChainReport& report = qrt95::runState().CalcReport;
    EXPECT_EQ(report.ran, (QVector<int16_t>{19, 20, 21})) << testsupport::dialogs().last().text.toStdString();
    EXPECT_EQ(slabsReached, 1);
    EXPECT_EQ(vbui::Forms::find(calc::FrmKisoKeisan::kName), nullptr);
    EXPECT_EQ(vbui::Forms::find(calc::FrmBEAMkeisan::kName), nullptr);

    // what each calculation wrote for its floors
    const QVector<qrt95::SheetRow> kiso = workingRows(qrt95::KISO, 0);
    const QVector<qrt95::SheetRow> kbem = workingRows(qrt95::KBEM, 0);
    const QVector<qrt95::SheetRow> kslb = workingRows(qrt95::KSLB, 0);
    const QVector<qrt95::SheetRow> kclm = workingRows(qrt95::KCLM, 0);
    ASSERT_FALSE(kiso.isEmpty());
    EXPECT_EQ(kiso[0].C_ConcKasyo, 2) << "both F1 of one type";
    EXPECT_TRUE(std::any_of(kiso.begin(), kiso.end(), [](const auto& r) { return r.C_MeiSyo.contains("布基礎"); }));
    ASSERT_FALSE(kbem.isEmpty());
    EXPECT_EQ(kbem[0].C_ConcSiki, "0.45*1.50*6.00");
    ASSERT_EQ(kslb.size(), 1);
    EXPECT_EQ(kslb[0].C_ConcSiki, "8.00*3.00*0.15");
    EXPECT_FALSE(kclm.isEmpty());
    EXPECT_TRUE(workingRows(qrt95::KWAL, 0).isEmpty()) << "no foundation walls on this job";
    EXPECT_FALSE(workingRows(qrt95::COLM, 1).isEmpty());
    const QVector<qrt95::SheetRow> beam = workingRows(qrt95::BEAM, 1);
    ASSERT_FALSE(beam.isEmpty());
    EXPECT_EQ(beam[0].C_ConcSiki, "0.30*0.60*6.00");   // face to face of the columns
    EXPECT_TRUE(workingRows(qrt95::BEAM, 0).isEmpty()) << "the ground beam is the foundation's";

    // the sheet chooser marks the foundation sheets that hold rows, and the editor opens each
    vbui::Forms::show(sheets::frmIFMqrtEdit::kName);
    for (int kind : {qrt95::KISO, qrt95::KBEM, qrt95::KSLB, qrt95::KCLM, qrt95::KWAL}) {
        SCOPED_TRACE(qrt95::BuiKind_Key(kind).toStdString());
        auto* c = testsupport::shownWindow<sheets::frmIFMqrtEdit>(sheets::frmIFMqrtEdit::kName);
        ASSERT_NE(c, nullptr);
        const int row = sheets::Chooser_Row(c->EditIFMgrid->Rows(), 0);
        const QVector<qrt95::SheetRow> rows = workingRows(kind, 0);
        EXPECT_EQ(c->EditIFMgrid->TextMatrix(row, kind + 2), rows.isEmpty() ? QString() : QStringLiteral("◎"));
        if (rows.isEmpty())
            continue;
        auto* e = testsupport::openSheet(*c, row, kind);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->session.sheet.kind, kind);
        EXPECT_EQ(e->session.sheet.kaiNo, 0);
        EXPECT_EQ(e->gridConc->TextMatrix(1, 2), rows[0].C_ConcSiki);
        testsupport::click(e->comF[1], QPoint(4, 4));   // back to the chooser
    }
    // the tally's concrete tab carries each foundation sheet in the foundation row
    auto* t = testsupport::chooserClosedTallyShown();
    ASSERT_NE(t, nullptr);
    const int foundationRow = 27;
    for (int kind : {qrt95::KISO, qrt95::KBEM, qrt95::KSLB, qrt95::KCLM}) {
        const qrt95::Cur sum = concrete(workingRows(kind, 0));
        EXPECT_GT(sum, qrt95::Cur{}) << kind;
        EXPECT_EQ(t->T.ConCel[0][size_t(kind)], sum) << kind;
        EXPECT_EQ(t->Con.MainGrid->TextMatrix(foundationRow, 2 + kind), qrt95::Tally_AmountText(sum)) << kind;
    }
    EXPECT_EQ(t->T.ConCel[0][qrt95::BEAM], qrt95::Cur{});
    EXPECT_GT(t->T.ConCel[1][qrt95::BEAM], qrt95::Cur{});
    t->Unload();
}

// A foundation sheet that cannot be written stops the chain at the panel before the columns;
// the floor's earlier results stay byte for byte and nothing new of it is left.
TEST_F(FoundationChain, UnwritableFoundationSheetStopsTheChainAndLeavesTheFloorAsItWas)
{
    writeJob();
    if (HasFatalFailure())
        return;
    // results of an earlier run
    for (const char* name : {"KISO_CT00.d8e", "KBEM_CT00.d8e", "KCLM_CT00.d8e", "DokKisoZuNb00.d8e",
                             "KSbeamZuNb01.d8e", "COLM_CT01.d8e"})
        write(QString::fromLatin1(name), {QStringLiteral("earlier"), QString::fromLatin1(name)});
    ASSERT_TRUE(QDir().mkpath(jobFile("KSLB_CT00.d8e")));
    const std::map<QString, QByteArray> before = folderBytes();

    testsupport::dialogs().answer(vbui::vbOK);
    runAll();
    EXPECT_EQ(testsupport::dialogs().last().title, "基礎計算");
    auto* p = dynamic_cast<calc::FrmKeisanIFM*>(vbui::Forms::find(calc::FrmKeisanIFM::kName));
    ASSERT_TRUE(p && p->Visible());
    EXPECT_TRUE(p->CalcReportLabel->isVisible());
    EXPECT_EQ(p->CalcReportLabel->Caption(),
              "基礎計算：中止（KSLB_CT00.d8e を書き込めませんでした。）\n柱計算：未実行\n梁計算：未実行\n"
              "床計算：未実行\n壁計算：未実行\n階段計算：未実行");
    EXPECT_EQ(slabsReached, 0);
    EXPECT_EQ(vbui::Forms::find(calc::FrmKisoKeisan::kName), nullptr);
    EXPECT_EQ(folderBytes(), before);
}

// The whole chain up to the slabs on the same job with slabs on storey 2 (S1 and the void slab
// VS1 either side of G1) and a slab on grade on floor 1: the slab sheets open in the editor and
// count in the tally with the slab on grade's, the beam working copy carries the slabs' joint
// deductions.
TEST_F(FoundationChain, SlabsAfterTheBeamsTheirSheetsInEditorAndTallyAndTheBeamDeductions)
{
    writeJob();
    if (HasFatalFailure())
        return;
    qrt95::registerCalcWindow(qrt95::WorkStep::SlabCalc, [] { vbui::Forms::show(calc::FrmSLABkeisan::kName); });
    using framejob::slab;
    using framejob::slabMark;
    ASSERT_TRUE(qrt95::SlbListFile_Write({slabMark("B1", "150", "Sc50"), slabMark("S1", "150"),
                                          slabMark("VS1-150@500", "300"), slabMark("DS1", "150")}, qrt95::ListKept<qrt95::SlbListRec>::afresh())
                    .ok());
    using kisotest::box;
    // G1 runs along y = 5000, 300 wide: S1 rests on its face y = 5150, VS1 on its face y = 4850
    ASSERT_TRUE(qrt95::SlabFile_Write(2, {slab("S1", box(1300, 5150, 7300, 9150), "AEEE"),
                                          slab("VS1-150@500", box(1300, 850, 7300, 4850), "EEAE")}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {slab("DS1", box(12000, 5000, 20000, 8000), "EEEE")}, qrt95::MayRewrite::Yes));
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
    writeSettings();
    const QString shots = qEnvironmentVariable("FRAMEQS_SHOTS");
    QTimer poll;
    poll.setInterval(0);
    QStringList headings;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* w = dynamic_cast<calc::FrmSLABkeisan*>(vbui::Forms::find(calc::FrmSLABkeisan::kName));
        if (!w || !w->SLABKeisanMidasiLAbel || !w->isVisible())
            return;
        const QString now = w->SLABKeisanMidasiLAbel->Caption();
        if (!headings.isEmpty() && headings.last() == now)
            return;
        headings << now;
        if (!shots.isEmpty())
            w->grab().save(shots + QStringLiteral("/slab-chain-%1.png").arg(headings.size()));
    });
    poll.start();
    runAll();
    poll.stop();

    // the walls and the stairs follow the slabs to the end of the chain
    const qrt95::CalcChainReport& report = qrt95::runState().CalcReport;
    EXPECT_EQ(report.ran, (QVector<int16_t>{19, 20, 21, 22, 23, 24})) << testsupport::dialogs().last().text.toStdString();
    EXPECT_EQ(vbui::Forms::find(calc::FrmSLABkeisan::kName), nullptr);
    EXPECT_EQ(read("tytle.d8e"), "\"テスト\",\"2026_12_17\",23,150\r\n");
    for (const char* h : {"1階 スラブ計算 ", "1階 土間計算 ", "2階 スラブ計算 ", "2階 土間計算 "})
        EXPECT_TRUE(headings.contains(QString::fromUtf8(h))) << headings.join('|').toStdString();

    // the slabs of storey 2, both of one row each; floor 1 holds its slab on grade only
    const QVector<qrt95::SheetRow> slabs = workingRows(qrt95::SLAB, 1);
    ASSERT_GE(slabs.size(), 2);
    EXPECT_EQ(slabs[0].C_ConcSiki, "(6.00*4.00)*0.150");
    EXPECT_TRUE(workingRows(qrt95::SLAB, 0).isEmpty());
    const QVector<qrt95::SheetRow> ground = workingRows(qrt95::DOMA, 0);
    ASSERT_FALSE(ground.isEmpty());
    EXPECT_TRUE(ground[0].C_MeiSyo.contains("DS1"));

    // the joint deductions of both slabs on G1: in BEAM_M_SLB and, as the wall calculation merges
    // it again, in the copy after the beam rows
    const QVector<qrt95::SheetRow> ded = qrt95::DeductionFile_Read(qrt95::DeductionFile::BeamMSlb, 1).rows;
    ASSERT_EQ(ded.size(), 2);
    EXPECT_EQ(ded[0].C_KataSiki, "-1*6.00*0.150");
    EXPECT_EQ(ded[1].C_KataSiki, "-1*6.00*0.300");
    const QVector<qrt95::SheetRow> beamCt =
        qrt95::SheetFile_ReadPath(qrt95::JobFilePath(qrt95::SheetFile_Name(qrt95::BEAM, 1, false)), qrt95::BEAM);
    const QVector<qrt95::SheetRow> beam = workingRows(qrt95::BEAM, 1);
    ASSERT_GE(beam.size(), beamCt.size() + 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(beam[beamCt.size() + k].C_KataSiki, ded[k].C_KataSiki);
        EXPECT_EQ(beam[beamCt.size() + k].C_HeimenKata, ded[k].C_HeimenKata);
    }
    EXPECT_NEAR(ded[1].C_HeimenKata.toDouble(), -1.80, 1e-9);
    EXPECT_EQ(read("KBEM_CTG_LST00.d8e"), read("KBEM_CT00.d8e"));
    EXPECT_EQ(read("BemWallMyns02.d8e").trimmed(), "0");

    // the sheet editor opens the slab sheet of storey 2
    vbui::Forms::show(sheets::frmIFMqrtEdit::kName);
    auto* c = testsupport::shownWindow<sheets::frmIFMqrtEdit>(sheets::frmIFMqrtEdit::kName);
    ASSERT_NE(c, nullptr);
    const int row = sheets::Chooser_Row(c->EditIFMgrid->Rows(), 1);
    EXPECT_EQ(c->EditIFMgrid->TextMatrix(row, qrt95::SLAB + 2), QStringLiteral("◎"));
    auto* e = testsupport::openSheet(*c, row, qrt95::SLAB);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->session.sheet.kind, qrt95::SLAB);
    EXPECT_EQ(e->session.sheet.kaiNo, 1);
    EXPECT_EQ(e->gridConc->TextMatrix(1, 2), slabs[0].C_ConcSiki);
    testsupport::click(e->comF[1], QPoint(4, 4));
    c = testsupport::shownWindow<sheets::frmIFMqrtEdit>(sheets::frmIFMqrtEdit::kName);
    ASSERT_NE(c, nullptr);
    testsupport::click(c->comZatuBuiCanSel, QPoint(4, 4));

    // the tally counts the slab concrete on storey 2
    vbui::Forms::show(tally::frmSyukeiHyo::kName);
    auto* t = testsupport::shownWindow<tally::frmSyukeiHyo>(tally::frmSyukeiHyo::kName);
    ASSERT_NE(t, nullptr);
    const qrt95::Cur sum = concrete(slabs);
    EXPECT_GT(sum, qrt95::Cur{});
    EXPECT_EQ(t->T.ConCel[1][qrt95::SLAB], sum);
    EXPECT_EQ(t->T.ConCel[0][qrt95::DOMA], concrete(ground));
    EXPECT_GT(concrete(ground), qrt95::Cur{});
    t->Unload();
}

// A void-step beam VG1 inside the void slab VS12 on storey 2 beside G1: its concrete and formwork
// cells hold the note that the slab books them, the row counts neither, and the tally's storey
// total is the other rows' alone.
TEST_F(FoundationChain, VoidStepBeamNoteCountsNoQuantityOnItsRowNorInTheTally)
{
    writeJob();
    if (HasFatalFailure())
        return;
    using kisotest::box;
    using kisotest::straight;
    ASSERT_TRUE(qrt95::BeamFile_Write(2, {straight("G1", 1300, 7300, 5000, 300), straight("VG1", 1300, 7300, 2000, 300)},
                                      qrt95::MayRewrite::Yes));
    std::vector<qrt95::BeamMarkRecord> storey{framejob::beamMark("G1"), framejob::beamMark("VG1")};
    ASSERT_TRUE(qrt95::BemList_Write(2, storey, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    ASSERT_TRUE(qrt95::SlbListFile_Write({framejob::slabMark("B1", "150", "Sc50"), framejob::slabMark("VS12", "300")},
                                         qrt95::ListKept<qrt95::SlbListRec>::afresh())
                    .ok());
    const qrt95::SlabRec vs12 = framejob::slab("VS12*1", box(1300, 850, 7300, 4850), "EEEE");
    ASSERT_TRUE(qrt95::SlabFile_Write(2, {vs12}, qrt95::MayRewrite::Yes));
    // and the void-slab ground beam VFG1 in the same void slab on floor 1
    ASSERT_TRUE(qrt95::BeamFile_Write(1, {straight("FG1", 1300, 7300), straight("VFG1", 1300, 7300, 2000)}, qrt95::MayRewrite::Yes));
    std::vector<qrt95::BeamMarkRecord> ground = qrt95::BemList_Read(1).marks;
    qrt95::BeamMarkRecord vfg1 = ground.at(0);
    vfg1.MarkName = QStringLiteral("VFG1");
    vfg1.Mheigt = QStringLiteral("900");
    ground.push_back(vfg1);
    ASSERT_TRUE(qrt95::BemList_Write(1, ground, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {vs12}, qrt95::MayRewrite::Yes));
    runAll();
    EXPECT_EQ(qrt95::runState().CalcReport.ran, (QVector<int16_t>{19, 20, 21})) << testsupport::dialogs().last().text.toStdString();

    const QVector<qrt95::SheetRow> beam = workingRows(qrt95::BEAM, 1);
    const QString note = QStringLiteral("ﾎﾞｲﾄﾞｽﾗﾌﾞVS12に含む");
    const auto v = std::find_if(beam.begin(), beam.end(), [&](const qrt95::SheetRow& r) { return r.C_ConcSiki == note; });
    ASSERT_NE(v, beam.end());
    EXPECT_EQ(v->C_KataSiki, note);
    EXPECT_EQ(v->C_ConcVol, qrt95::Cur{});
    EXPECT_EQ(v->C_HeimenKata, qrt95::Cur{});
    const auto g = std::find_if(beam.begin(), beam.end(), [](const qrt95::SheetRow& r) { return r.C_ConcSiki == "0.30*0.60*6.00"; });
    ASSERT_NE(g, beam.end());
    EXPECT_EQ(concrete(beam), g->C_ConcVol);

    const QVector<qrt95::SheetRow> kbem = workingRows(qrt95::KBEM, 0);
    const auto vg = std::find_if(kbem.begin(), kbem.end(), [&](const qrt95::SheetRow& r) { return r.C_ConcSiki == note; });
    ASSERT_NE(vg, kbem.end());
    EXPECT_EQ(vg->C_ConcVol, qrt95::Cur{});
    EXPECT_GT(concrete(kbem), qrt95::Cur{}) << "FG1's concrete stays";

    vbui::Forms::show(tally::frmSyukeiHyo::kName);
    auto* t = testsupport::shownWindow<tally::frmSyukeiHyo>(tally::frmSyukeiHyo::kName);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->T.ConCel[1][qrt95::BEAM], g->C_ConcVol);
    EXPECT_EQ(t->T.ConCel[0][qrt95::KBEM], concrete(kbem));
    qrt95::Cur forms{};
    for (const qrt95::SheetRow& r : beam)
        forms = forms + r.C_HeimenKata;
    EXPECT_EQ(t->T.StFrmCel[1][qrt95::BEAM], forms);
    t->Unload();
}
