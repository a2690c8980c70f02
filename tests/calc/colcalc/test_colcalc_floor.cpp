// The floor loop and the run over all floors: column kinds, grouping, the files written,
// the progress, and what a stopped run leaves.
#include "calc/colcalc/column_output.h"
#include "calc/colcalc/column_run.h"
#include "platform/core/vb_error.h"

#include "colcalc/colcalc_fixture.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"

using namespace calc;
using namespace colcalctest;

namespace {

class ColumnFloorTest : public ColumnJob {};

// Builders that give every column one bar row finished by the shared rule.
ColumnRowBuilders oneBarRow(QStringList& seen)
{
    ColumnRowBuilders b;
    b.ordinaryBars = [&seen](ColumnCalc& c) {
        seen << c.name;
        const int r = c.rows.nextBar();
        c.rows.at(r, kRowBarTitle) = c.title + QStringLiteral("主筋");
        c.rows.at(r, kRowDiameter) = QStringLiteral("22");
        c.rows.at(r, kRowLength) = c.h.barValueText.text() + QStringLiteral("+600d");
        c.rows.at(r, kRowCount) = QStringLiteral("12");
        c.BarRow_Finish();
    };
    b.wallColumn = [&seen](ColumnCalc& c) { seen << c.name; };
    return b;
}

} // namespace

TEST_F(ColumnFloorTest, FloorWithoutColumnsWritesEmptySheetsAndATypeCountOfZero)
{
    const ColumnRunResult r = ColumnCalc_Run();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.floors, 2);   // KaiSu 1: floors 1 and 2
    for (const char* f : {"COLM_CT01.d8e", "COLM_CTG_LST01.d8e", "COLM_CT02.d8e", "COLM_CTG_LST02.d8e"}) {
        EXPECT_TRUE(exists(f)) << f;
        EXPECT_EQ(read(f), "") << f;
    }
    EXPECT_EQ(read("ClmZuNb01.d8e"), "0\r\n");
    EXPECT_FALSE(exists("COLM_CT03.d8e"));
}

TEST_F(ColumnFloorTest, IdenticalColumnsBecomeOneTypeListedInTheDrawingNumberFile)
{
    writeColumns(1, {{"C1", 1000, 2000}, {"C2", 0, 0}, {"C1", 7000.5, 2000}, {"C1H3200", 0, 5000}});
    writeList(1, {{"C1"}, {"C2"}, {"C1H3200"}});
    QStringList seen;
    ASSERT_TRUE(ColumnCalc_Run({}, oneBarRow(seen)).completed);
    EXPECT_EQ(read("ClmZuNb01.d8e"), "3\r\n2\r\n1,1000,2000\r\n3,7000.5,2000\r\n1\r\n2,0,0\r\n1\r\n4,0,5000\r\n");
    const QVector<qrt95::SheetRow> rows = sheet(1);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].C_ConcKasyo, 2);               // two columns of the first type
    EXPECT_DOUBLE_EQ(rows[0].T_TugiteSu, 1);       // joints of a plain name
    EXPECT_DOUBLE_EQ(rows[2].T_TugiteSu, 2);       // C1H3200: 3.20+600d = 16.40 m of D22, a joint every 7 m
    EXPECT_EQ(read("COLM_CT01.d8e"), read("COLM_CTG_LST01.d8e"));
}

TEST_F(ColumnFloorTest, ColumnKindsDecideRowsAndNameChecks)
{
    // CW1 gets no rows and no check; W1 is a wall column and is checked whatever the switch.
    writeColumns(1, {{"C1", 0, 0}, {"CW1", 3000, 0}, {"W1", 6000, 0}});
    writeList(1, {{"W1+60"}});
    QStringList seen;
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
    ASSERT_TRUE(ColumnCalc_Run({}, oneBarRow(seen)).completed);
    EXPECT_EQ(seen, QStringList{"W1+60"});   // no bars for C1 without the switch
    EXPECT_EQ(read("ClmZuNb01.d8e"), "1\r\n1\r\n1,0,0\r\n");

    writeList(1, {{"C1"}});
    const ColumnRunResult r = ColumnCalc_Run({}, oneBarRow(seen));
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.errorTitle, "柱名称エラー");
    EXPECT_TRUE(r.errorText.contains("<W1+60>"));
}

TEST_F(ColumnFloorTest, StoppedRunLeavesEveryFileAsItWas)
{
    setFloors(2, 3500);
    writeColumns(1, {{"C1", 0, 0}});
    writeList(1, {{"C1"}});
    writeColumns(2, {{"C9", 0, 0}});   // no list on floor 2
    const QStringList old{"\"old\",\"(1)\",1,1,1,\"\",0,0,0,0,0,\"\",0,\"\",0,0,\"\",0,0,0,0,\"\",\"\",0,0,0"};
    for (const char* f : {"COLM_CT02.d8e", "COLM_CTG_LST02.d8e", "COLM_CT01.d8e"})
        write(f, old);
    write("ClmZuNb02.d8e", {"7"});
    const QString before = read("COLM_CTG_LST02.d8e");

    const ColumnRunResult r = ColumnCalc_Run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.floors, 0);
    EXPECT_EQ(r.errorText.left(11), "処理できない柱<C9>");
    EXPECT_EQ(read("COLM_CT01.d8e"), before);                 // floor 1 as before the run
    EXPECT_FALSE(exists("COLM_CTG_LST01.d8e"));               // and what it made taken away
    EXPECT_FALSE(exists("ClmZuNb01.d8e"));
    EXPECT_EQ(read("COLM_CTG_LST02.d8e"), before);            // floor 2 untouched
    EXPECT_EQ(read("COLM_CT02.d8e"), before);
    EXPECT_EQ(read("ClmZuNb02.d8e"), "7\r\n");
    EXPECT_FALSE(exists("COLM_CT03.d8e"));
}

// A storey height in a column's name too large to hold (past a double's range, or past the
// single a height is held in) stops the run at that column as any runtime error does, naming the
// field and its text as a damaged list's stop does; the column's quantities never go on with a
// height of 0 or one no single holds.
TEST_F(ColumnFloorTest, AHeightTooLargeToHoldStopsTheRunNamingTheColumn)
{
    for (const char* height : {"1e999", "1e39", "1e99", "-1e39"}) {
        SCOPED_TRACE(height);
        const QString name = QStringLiteral("C1H") + QString::fromLatin1(height);
        setFloors(1, 3500);
        writeColumns(1, {{name, 0, 0}});
        writeList(1, {{"C1"}});
        const ColumnRunResult r = ColumnCalc_Run({}, {});
        EXPECT_FALSE(r.completed);
        EXPECT_EQ(r.errorTitle, "柱計算");
        EXPECT_EQ(r.errorText, QStringLiteral("1階の柱<%1>を計算できませんでした。\rオーバーフローしました。\r値を読めません: 名前の高さ %2")
                                   .arg(name, QString::fromLatin1(height)));
        EXPECT_FALSE(exists("COLM_CT01.d8e"));
    }
}

TEST_F(ColumnFloorTest, SheetThatCannotBeWrittenStopsTheRunBeforeTheDrawingNumberFile)
{
    writeColumns(1, {{"C1", 0, 0}});
    writeList(1, {{"C1"}});
    ASSERT_TRUE(QDir().mkpath(jobFile("COLM_CTG_LST01.d8e")));   // a folder in the file's place
    const ColumnRunResult r = ColumnCalc_Run();
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.errorText.contains("COLM_CTG_LST01.d8e"));
    EXPECT_FALSE(exists("ClmZuNb01.d8e"));
}

TEST_F(ColumnFloorTest, SequentialRunRaisesTheProgressAndWritesTheDefaultScale)
{
    qrt95::JobContext& j = qrt95::jobContext();
    j.EntryWork = 0;
    j.SinkouStep = 18;
    ASSERT_TRUE(ColumnCalc_Run({}, columnRowBuilders(), 0).completed);
    EXPECT_EQ(read("tytle.d8e"), "\"テスト\",\"2026_12_17\",19,150\r\n");
    EXPECT_EQ(j.SinkouStep, 19);

    QFile::remove(jobFile("tytle.d8e"));
    j.EntryWork = 20;
    j.SinkouStep = 22;
    ASSERT_TRUE(ColumnCalc_Run().completed);
    EXPECT_FALSE(exists("tytle.d8e"));
    EXPECT_EQ(j.SinkouStep, 22);
}

TEST_F(ColumnFloorTest, NoFloorsCalculatesTheFirstStoreyOnly)
{
    setFloors(0, 3000);
    writeColumns(1, {{"C1", 0, 0}});
    writeColumns(2, {{"C1", 0, 0}});
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
    const ColumnRunResult r = ColumnCalc_Run();
    EXPECT_EQ(r.floors, 1);
    EXPECT_EQ(sheet(1).at(0).C_ConcSiki, "(0.60*0.60)*(3.00)");
    EXPECT_FALSE(exists("COLM_CT02.d8e"));
}

TEST_F(ColumnFloorTest, DamagedSettingsFileFallsBackToWhatItCouldRead)
{
    // Floor counts that are no numbers: the count stays 0, floor 1 is still calculated.
    write("VuvSyoki.d8e", {"\"1\",\"1\",\"\",\"\",\"\",\"45\",\"40\",\"20\"", "\"0\",\"\",\"x\",\"y\",\"z\"", "garbage"});
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
    writeColumns(1, {{"C1", 0, 0}});
    writeList(1, {{"C1"}});
    const ColumnRunResult r = ColumnCalc_Run();
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.floors, 1);
    EXPECT_EQ(sheet(1).size(), 0);   // no storey height: concrete height 0, no rows
}

TEST_F(ColumnFloorTest, InvalidFormulaIsRecordedForTheStartWindow)
{
    writeColumns(1, {{"C1", 0, 0}});
    writeList(1, {{"C1"}});
    ColumnRowBuilders b;
    b.ordinaryBars = [](ColumnCalc& c) {
        const int r = c.rows.nextBar();
        c.rows.at(r, kRowBarTitle) = QStringLiteral("主筋");
        c.rows.at(r, kRowDiameter) = QStringLiteral("22");
        c.rows.at(r, kRowLength) = QStringLiteral("3.50");
        c.rows.at(r, kRowCount) = QStringLiteral("12//");
    };
    ASSERT_TRUE(ColumnCalc_Run({}, b).completed);
    const qrt95::CalcErrorList& e = qrt95::calcErrors();
    ASSERT_GE(e.SikiErrCount, 1);
    EXPECT_TRUE(e.SikiErrText[1].startsWith(QStringLiteral("1階･"))) << e.SikiErrText[1].toStdString();
    EXPECT_TRUE(e.SikiErrText[1].endsWith(QStringLiteral("鉄筋本数"))) << e.SikiErrText[1].toStdString();
}

// The calculation works to the job's drawing scale at zoom 1: the zoom, pan and magnifier a
// plan window left behind change neither the files it writes nor the view itself.
TEST_F(ColumnFloorTest, FilesDoNotDependOnThePlanViewLeftBehind)
{
    // G2 ends 100 from the column's face: on it at zoom 1 (tolerance 150), off it zoomed in.
    writeColumns(1, {{"C1", 0, 0}});
    writeList(1, {{"C1"}});
    writeBeams(2, {{"G2", 400, 0, 20000, 0, 400}});
    writeBeamList(2, {{"G2", "0", "750"}});
    struct View {
        const char* what;
        float zoom;
        int16_t window;
        float windowZoom;
    };
    const View views[] = {
        {"no view yet", 0, 0, 0},   {"home view", 1, 0, 0},        {"zoomed in", 4, 0, 0},
        {"zoomed out", 0.25f, 0, 0}, {"magnifier at 8", 1, 1, 8}, {"closed magnifier", 1, 2, 0},
    };
    const QStringList files = {"COLM_CT01.d8e", "COLM_CTG_LST01.d8e", "ClmZuNb01.d8e", "COLM_CT02.d8e"};
    QStringList first;
    for (const View& v : views) {
        SCOPED_TRACE(v.what);
        qrt95::resetPlanView();
        qrt95::PlanViewState& view = qrt95::planView();
        view.ZuScale = 150;
        view.ViewRitu = v.zoom;
        view.PickWinNo = v.window;
        view.WinRitu[v.window] = v.windowZoom;
        view.PanX = 5000;
        const qrt95::PlanViewState before = view;
        ASSERT_TRUE(ColumnCalc_Run({}, columnRowBuilders(), 150).completed);
        QStringList got;
        for (const QString& f : files)
            got << read(f);
        if (first.isEmpty())
            first = got;
        EXPECT_EQ(got, first);
        auto fields = [](const qrt95::PlanViewState& p) {
            return std::vector<float>{p.ZuScale,   p.ViewRitu,   p.ViewLeft,   p.ViewTop,    p.ViewWidth,
                                      p.ViewHeight, p.PanX,      p.PanY,       p.WinRitu[1], p.WinRitu[2],
                                      float(p.WinNo), float(p.PickWinNo), float(p.SnpoMojiSize)};
        };
        EXPECT_EQ(fields(view), fields(before)) << "the calculation changed the plan view";
    }
    EXPECT_TRUE(first[0].contains("0.75")) << "G2's depth counts as a connected beam";
}

// A row builder that raises a runtime error stops the run at its column: the message names the
// floor and the column, and nothing of that floor is written.
TEST_F(ColumnFloorTest, RowBuilderErrorStopsTheRunNamingTheColumn)
{
    setFloors(2, 3500);
    writeColumns(1, {{"C1", 0, 0}});
    writeList(1, {{"C1"}});
    writeColumns(2, {{"C2", 0, 0}});
    writeList(2, {{"C2"}});
    ColumnRowBuilders b;
    b.ordinaryBars = [](ColumnCalc& c) {
        if (c.floor() == 2)
            throw vb::Error(13, QStringLiteral("型が一致しません。"));
    };
    const ColumnRunResult r = ColumnCalc_Run({}, b);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.floors, 0);
    EXPECT_EQ(r.errorTitle, "柱計算");
    EXPECT_EQ(r.errorText, "2階の柱<C2>を計算できませんでした。\r型が一致しません。");
    EXPECT_FALSE(exists("COLM_CT01.d8e"));   // floor 1 taken back with the stop
    for (const char* f : {"COLM_CT02.d8e", "COLM_CTG_LST02.d8e", "ClmZuNb02.d8e"})
        EXPECT_FALSE(exists(f)) << f;
}

// A storey height in the settings file that no entry could have written counts as no height at
// all: the run completes as with an empty height, no formula carries the number and none is
// invalid. Heights in the entry's form stay as they are, also below what the entry takes.
TEST_F(ColumnFloorTest, AStoreyHeightNoEntryCouldHaveWrittenCountsAsNoHeight)
{
    const struct {
        const char* height;
        const char* concrete;   // the column's concrete formula; "" for no rows
    } cases[] = {
        {"3500", "(0.60*0.60)*(3.50)"},   {"99999", "(0.60*0.60)*(100.00)"}, {"50", "(0.60*0.60)*(0.05)"},
        {"", ""},                         {"99999999999999999999", ""},      {"100000", ""},
        {"1e999", ""},                    {"3.5e3", ""},                     {"&H1000", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        setFloors(1, 3000);
        qrt95::JobSettings& s = qrt95::jobSettings();
        for (int f = 1; f <= 2; ++f)
            s.KaiHeight(f) = QString::fromLatin1(c.height);
        writeSettings();
        qrt95::resetJobSettings();
        qrt95::VuvSyoki_Open();
        ASSERT_EQ(qrt95::jobSettings().KaiHeight(1), c.height);   // read as the file holds it
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
        qrt95::calcErrors() = qrt95::CalcErrorList{};
        writeColumns(1, {{"C1", 0, 0}});
        writeList(1, {{"C1"}});
        const ColumnRunResult r = ColumnCalc_Run();
        EXPECT_TRUE(r.completed) << r.errorText.toStdString();
        EXPECT_EQ(qrt95::calcErrors().SikiErrCount, 0);
        const QVector<qrt95::SheetRow> rows = sheet(1);
        EXPECT_EQ(rows.isEmpty() ? QString() : rows.at(0).C_ConcSiki, QString::fromLatin1(c.concrete));
        for (const qrt95::SheetRow& row : rows) {
            EXPECT_FALSE(row.C_ConcSiki.contains("0000000")) << row.C_ConcSiki.toStdString();
            EXPECT_FALSE(row.T_MeiSyo.contains("0000000")) << row.T_MeiSyo.toStdString();
        }
    }
}
