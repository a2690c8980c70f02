// Every calculation in one chain from the start panel, on a job with every element kind on two
// floors: the sheets of each kind open in the sheet editor, the tally shows and prints them, the
// run is repeatable byte for byte, and a re-edit entered at the foundations goes on to the slabs.
#include "whole_chain_job.h"

#include "calc/beamcalc/beam_run.h"
#include "calc/colcalc/column_run.h"
#include "calc/family/calc_run.h"
#include "calc/kisocalc/kiso_calculation.h"
#include "calc/slabcalc/slab_calculation.h"
#include "calc/staircalc/stair_calculation.h"
#include "calc/wallcalc/wall_calculation.h"
#include "shared/model/sheets/left_out.h"

#include <functional>
#include <set>

namespace wholechain {


TEST_F(WholeChain, EveryCalculationRunsAndItsSheetsOpenInTheEditorAndCountInTheTally)
{
    writeJob();
    if (HasFatalFailure())
        return;
    ASSERT_NE(runFrom(18, 0), nullptr);
    const qrt95::CalcChainReport& report = qrt95::runState().CalcReport;
    ASSERT_EQ(report.ran, (QVector<int16_t>{19, 20, 21, 22, 23, 24})) << qPrintable(boxes());
    EXPECT_EQ(report.failed, 0);
    // no formula the calculations wrote themselves is taken as invalid
    const qrt95::CalcErrorList& invalid = qrt95::calcErrors();
    EXPECT_EQ(invalid.SikiErrCount, 0) << qPrintable(invalid.SikiErrText.mid(1, invalid.SikiErrCount).join(u'\n'));
    EXPECT_NE(testsupport::shownWindow<vbui::Form>(qrt95::kStartWindowName), nullptr);
    EXPECT_EQ(read("tytle.d8e"), "\"テスト\",\"2026_12_17\",23,150\r\n");

    for (const Sheet& s : kSheets)
        EXPECT_FALSE(workingRows(s.kind, s.nn).isEmpty()) << qrt95::BuiKind_Key(s.kind).toStdString() << s.nn;
    // the opening takes its concrete off the ground floor's wall
    const QVector<SheetRow> walls = workingRows(qrt95::WALL, 1);
    EXPECT_TRUE(std::any_of(walls.begin(), walls.end(), [](const SheetRow& r) {
        return r.C_MeiSyo.contains(QStringLiteral("AW1▲")) && r.C_ConcSiki == QStringLiteral("-1*1.80*2.10*0.150");
    }));
    // the working copies carry the later calculations' deductions: the beam ends and the wall
    // ends on the columns, the slab joints and the wall top on the beam
    const QVector<SheetRow> columns = workingRows(qrt95::COLM, 1);
    ASSERT_GE(columns.size(), 2);
    EXPECT_TRUE(columns[columns.size() - 2].C_MeiSyo.contains(QStringLiteral("梁の小口差引")));
    EXPECT_TRUE(columns.back().C_MeiSyo.endsWith(QStringLiteral("1階･壁取継部差引")));
    EXPECT_EQ(columns.back().C_KataSiki, QStringLiteral("-1*(2.90)*0.150*2"));
    QStringList beamTail;
    const QVector<SheetRow> beams = workingRows(qrt95::BEAM, 1);
    for (qsizetype i = std::max<qsizetype>(0, beams.size() - 3); i < beams.size(); ++i)
        beamTail << beams[i].C_KataSiki;
    EXPECT_EQ(beamTail, (QStringList{"-1*6.00*0.150", "-1*6.00*0.300", "-1*(6.00*0.150)"}));
    // the ground stair's rows follow the slab on grade's in the ground floor's copy
    EXPECT_EQ(read("DOMA_CTG_LST00.d8e"), read("DOMA_CT00.d8e") + read("STEP_DM00.d8e"));
    EXPECT_FALSE(read("STEP_DM00.d8e").isEmpty());

    // the sheet chooser marks every sheet with rows, and the editor opens each
    vbui::Forms::show(sheets::frmIFMqrtEdit::kName);
    for (const Sheet& s : kSheets) {
        SCOPED_TRACE(qrt95::BuiKind_Key(s.kind).toStdString() + std::to_string(s.nn));
        auto* c = testsupport::shownWindow<sheets::frmIFMqrtEdit>(sheets::frmIFMqrtEdit::kName);
        ASSERT_NE(c, nullptr);
        const int row = sheets::Chooser_Row(c->EditIFMgrid->Rows(), s.nn);
        EXPECT_EQ(c->EditIFMgrid->TextMatrix(row, s.kind + 2), QStringLiteral("◎"));
        auto* e = testsupport::openSheet(*c, row, s.kind);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->session.sheet.kind, s.kind);
        EXPECT_EQ(e->session.sheet.kaiNo, s.nn);
        const QVector<SheetRow> rows = workingRows(s.kind, s.nn);
        const bool concreteCell = !rows[0].C_ConcSiki.isEmpty();
        if (concreteCell) {
            EXPECT_EQ(e->gridConc->TextMatrix(1, 2), rows[0].C_ConcSiki);
        }
        testsupport::click(e->comF[1], QPoint(4, 4));   // back to the chooser
    }
    // the tally carries the concrete of every kind on its floor, and prints it
    auto* t = testsupport::chooserClosedTallyShown();
    ASSERT_NE(t, nullptr);
    QStringList amounts;
    for (const Sheet& s : kSheets) {
        const qrt95::Cur sum = concrete(workingRows(s.kind, s.nn));
        EXPECT_EQ(t->T.ConCel[size_t(s.nn)][size_t(s.kind)], sum) << qrt95::BuiKind_Key(s.kind).toStdString() << s.nn;
        if (sum != qrt95::Cur{})
            amounts << qrt95::Tally_AmountText(sum);
    }
    EXPECT_GE(amounts.size(), 10);
    testsupport::dialogs().answer(vbui::vbOK);
    t->ComAllSyukeiPrint_Click();
    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_FALSE(pdfs.isEmpty());
    const QString con = testsupport::pdfText(pdfs[0]);
    if (!con.isEmpty()) {   // pdftotext installed
        EXPECT_TRUE(con.contains(QStringLiteral("ｺﾝｸﾘｰﾄ 集計表"))) << con.toStdString();
        for (const QString& a : amounts)
            EXPECT_TRUE(con.contains(a)) << a.toStdString();
    }
    t->Unload();
}

// The ground floor's beam list opened and left through its window: FG1, written without a plan
// width or a section type, keeps its height, blinding and gravel, and the chain runs on it whole.
TEST_F(WholeChain, TheGroundBeamListOpenedAndSavedKeepsFG1AndTheChainRuns)
{
    writeJob();
    if (HasFatalFailure())
        return;
    auto* w = listkeys::open<lists::FrmBEMlist>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->floorShown(), 1);
    w->mnuToJyokai->click();   // floor 1's list written as it is left
    EXPECT_EQ(w->floorShown(), 2) << qPrintable(boxes());
    const std::vector<qrt95::BeamMarkRecord> ground = qrt95::BemList_Read(1).marks;
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_EQ(ground[0].MarkName, "FG1");
    EXPECT_EQ(ground[0].Mheigt, "1500");
    EXPECT_EQ(ground[0].StCon, "50");
    EXPECT_EQ(ground[0].Guri, "75");

    vbui::Forms::reset();
    vbui::Forms::registerFactory(qrt95::kStartWindowName, [] { return new vbui::Form(qrt95::kStartWindowName); });
    ASSERT_NE(runFrom(18, 0), nullptr);
    EXPECT_EQ(qrt95::runState().CalcReport.ran, (QVector<int16_t>{19, 20, 21, 22, 23, 24})) << qPrintable(boxes());
    EXPECT_EQ(qrt95::runState().CalcReport.failed, 0) << qPrintable(boxes());
}

// Two runs of the whole chain in a row give the same files byte for byte; a re-edit entered at
// the foundations runs them, then the slabs, the walls and the stairs, and gives them again.
TEST_F(WholeChain, RunTwiceGivesTheSameFilesAndAReEditAtTheFoundationsGoesOnToTheSlabs)
{
    writeJob();
    if (HasFatalFailure())
        return;
    ASSERT_NE(runFrom(18, 0), nullptr);
    ASSERT_EQ(qrt95::runState().CalcReport.ran.size(), 6) << qPrintable(boxes());
    const std::map<QString, QByteArray> first = folderBytes();
    EXPECT_TRUE(first.count(QStringLiteral("BEAM_M_WAL02.d8e")));
    EXPECT_TRUE(first.count(QStringLiteral("COLM_M_BEM01.d8e")));

    vbui::Forms::reset();
    vbui::Forms::registerFactory(qrt95::kStartWindowName, [] { return new vbui::Form(qrt95::kStartWindowName); });
    ASSERT_NE(runFrom(18, 0), nullptr);
    ASSERT_EQ(qrt95::runState().CalcReport.ran.size(), 6) << qPrintable(boxes());
    EXPECT_EQ(folderBytes(), first);

    vbui::Forms::reset();
    vbui::Forms::registerFactory(qrt95::kStartWindowName, [] { return new vbui::Form(qrt95::kStartWindowName); });
    qrt95::runState().BoardWork = 19;
    qrt95::jobContext().EntryWork = 19;
    qrt95::openStepWindow(19);
    auto* p = dynamic_cast<calc::FrmKeisanIFM*>(vbui::Forms::find(calc::FrmKeisanIFM::kName));
    ASSERT_TRUE(p && p->Visible());
    EXPECT_EQ(p->CalcStepLabel->Caption(), "実行する計算：基礎計算");
    testsupport::click(p->comKeisan, QPoint(5, 5));
    vbui::DoEvents();
    EXPECT_EQ(qrt95::runState().CalcReport.ran, (QVector<int16_t>{19, 22, 23, 24})) << qPrintable(boxes());
    EXPECT_NE(testsupport::shownWindow<vbui::Form>(qrt95::kStartWindowName), nullptr);
    EXPECT_EQ(folderBytes(), first);
}

// The chain's files as recorded from an earlier run of the same job, each by the first twelve hex
// digits of its MD5: work on how the calculations run must leave every file as it was.
TEST_F(WholeChain, WritesTheRecordedFilesByteForByte)
{
    static const std::map<std::string, std::string> kRecorded = {
#include "whole_chain_files.inc"
    };
    writeJob();
    if (HasFatalFailure())
        return;
    ASSERT_NE(runFrom(18, 0), nullptr);
    ASSERT_EQ(qrt95::runState().CalcReport.ran.size(), 6) << qPrintable(boxes());
    std::map<std::string, std::string> written;
    for (const auto& [name, bytes] : folderBytes())
        written[name.toStdString()] = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().left(12).toStdString();
    for (const auto& [name, md5] : kRecorded) {
        const auto it = written.find(name);
        if (it == written.end())
            ADD_FAILURE() << "not written: " << name;
        else
            EXPECT_EQ(it->second, md5) << name;
    }
    for (const auto& w : written)
        EXPECT_TRUE(kRecorded.count(w.first)) << "not recorded: " << w.first;
}

// Every part of a row the calculations build that is written as a deduction ("-1*…", "▲…") and
// has a figure is marked a deduction by the calculation that built it, and every part so marked
// is written as one: the run's last check tells a deduction from a stored negative by the mark
// alone, and on this job of every element kind leaves nothing out for a figure's sign.
TEST_F(WholeChain, EveryDeductionTheCalculationsWriteIsMarked)
{
    writeJob();
    if (HasFatalFailure())
        return;
    const std::pair<const char*, unsigned> parts[] = {{"concrete", qrt95::kRowConcrete}, {"formwork", qrt95::kRowFormwork},
                                                      {"bars", qrt95::kRowBars}, {"sub-base", qrt95::kRowSubBase}};
    std::set<int> deducting;   // the kinds of the sheets with a marked deduction
    calc::CalcProgress progress;
    progress.floorChecked = [&](int16_t floor, const calc::CalcFloorOutput& out) {
        for (const calc::CalcSheetOut& s : out.sheets)
            for (const SheetRow& r : s.rows) {
                if (r.readFromFile)
                    continue;   // an earlier run's row, checked when that run wrote it
                const QString formulas[] = {r.C_ConcSiki, r.C_KataSiki, r.T_NagaSiki + r.T_HonSiki, r.StGr_Siki};
                const bool figures[] = {r.C_ConcTi.raw() != 0, r.C_KataTi.raw() != 0, r.T_ZenNaga.raw() != 0,
                                        r.StGr_Menseki != 0};
                for (size_t k = 0; k < std::size(parts); ++k) {
                    const bool written = qrt95::Formula_IsDeduction(formulas[k]) ||
                                         (k == 2 && qrt95::Formula_IsDeduction(r.T_HonSiki));
                    const bool marked = r.deducts & parts[k].second;
                    if (marked)
                        deducting.insert(s.kind);
                    EXPECT_TRUE(!written || !figures[k] || marked)
                        << floor << " " << qrt95::BuiKind_Key(s.kind).toStdString() << " " << parts[k].first
                        << " not marked: " << r.C_MeiSyo.toStdString() << " " << formulas[k].toStdString();
                    EXPECT_TRUE(!marked || formulas[k].isEmpty() || written)
                        << floor << " " << qrt95::BuiKind_Key(s.kind).toStdString() << " " << parts[k].first
                        << " marked, not written as a deduction: " << r.C_MeiSyo.toStdString() << " "
                        << formulas[k].toStdString();
                }
            }
    };
    const std::function<calc::Calculation()> chain[] = {
        [] { return calc::KisoCalculation(); },  [] { return calc::ColumnCalculation(); },
        [] { return calc::BeamCalculation(); },  [] { return calc::SlabCalculation(); },
        [] { return calc::WallCalculation(); },  [] { return calc::StairCalculation(); }};
    for (const auto& calculation : chain) {
        const calc::CalcRunResult r = calc::CalcRun(calculation(), progress, 150);
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        for (const calc::CalcLeftOut& p : r.leftOut)
            EXPECT_NE(p.reason, qrt95::LeftOut_BelowZero()) << qrt95::LeftOutPart_Text(p).toStdString();
    }
    // the opening off its wall, the ground beam inside the footings, the wall joints on the
    // columns and beams, the slab joints on the beams
    EXPECT_EQ(deducting, (std::set<int>{qrt95::KBEM, qrt95::COLM, qrt95::BEAM, qrt95::WALL}));
}

} // namespace wholechain
