// The stair calculation on a small job folder: the stair sheets, the ground-stair rows and the
// rebuilt ground-slab working copy, a second run, and what stops a floor.
#include "calc/staircalc/stair_calculation.h"

#include "colcalc/colcalc_fixture.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/run_state.h"
#include "staircalc_fixture.h"
#include "support/sheet_rows.h"

#include <QDir>
#include <algorithm>
#include <QMap>

using namespace calc;
using namespace colcalctest;
using namespace stairtest;

namespace {

// Fixture for a job of one storey with bar rows switched on. A test writes the stair list and the
// floor's stair areas, and where wanted the ground-slab sheet, then calls run() and reads the
// result back, either as parsed rows through rows() or as raw bytes through files(). The job
// settings are shared state outside the fixture, so a test that needs other values changes them
// before it calls run().
class StairJob : public ColumnJob {
protected:
    void SetUp() override
    {
        ColumnJob::SetUp();
        // One storey still gives two passes, floor 1 and the floor above it, which is why the
        // tests expect sheets of level 02 as well.
        setFloors(1, 3000);
        qrt95::JobSettings& s = qrt95::jobSettings();
        // With "1" an ordinary stair gets five rows; with "0" the two bar rows that carry no
        // concrete or formwork are gone and three remain.
        s.TekkinInpSw = QStringLiteral("1");
        // The bar length formulas take their lap lengths from these two settings. When both are
        // empty the lengths cannot be evaluated and come out as 0.
        s.KaiL1(1) = QStringLiteral("40");
        s.KaiL2(1) = QStringLiteral("35");
    }
    static CalcRunResult run(QVector<CalcLabel>* labels = nullptr)
    {
        CalcProgress progress;
        // The label callback is set only when a caller passes a list. The lambda keeps the bare
        // pointer, so the list has to outlive the run.
        if (labels)
            progress.label = [labels](double x, double y, const QString& t) { labels->append({x, y, t}); };
        return CalcRun(StairCalculation(), progress, 150);
    }
    // Takes a snapshot of the sheets by name and bytes. Inputs such as the stair list do not start
    // with either prefix and stay out of it, while a DOMA sheet the test wrote itself is in it.
    // The map sorts by name, so two snapshots compare equal whatever order the folder lists its
    // files in.
    static QMap<QString, QByteArray> files()
    {
        QMap<QString, QByteArray> out;
        for (const QString& f : QDir(jobDir()).entryList(QDir::Files))
            if (f.startsWith("STEP") || f.startsWith("DOMA"))
                out[f] = testsupport::readBytes(jobFile(f));
        return out;
    }
    // The kind decides how a line is read into a row: the ground-stair and ground-slab sheets need
    // DOMA passed, as the default is for the ordinary stair sheets.
    static QVector<qrt95::SheetRow> rows(const QString& name, int kind = qrt95::STEP)
    {
        return qrt95::SheetFile_ReadPath(qrt95::JobFilePath(name), kind);
    }
    // The slab calculation's ground-slab sheet of level 00: one slab row.
    static QString writeGroundSlabSheet()
    {
        qrt95::SheetRow r;
        r.C_MeiSyo = QStringLiteral("図001】土間・DS1");
        r.C_ConcSiki = QStringLiteral("6.00*4.50*0.15");
        // 6.00*4.50*0.15 = 4.05, for one place, so the unit volume and the total agree.
        r.C_ConcTi = vb::Currency::fromDouble(4.05);
        r.C_ConcKasyo = 1;
        r.C_ConcVol = vb::Currency::fromDouble(4.05);
        r.DomaSuteAtu = 0.05f;
        // The text is handed back as well as written, so that a test can show the slab sheet
        // unchanged and find it again at the head of the working copy.
        const QString text = qrt95::SheetFile_Text({r});
        testsupport::writeCp932File(jobFile("DOMA_CT00.d8e"), text);
        return text;
    }
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it; the test then
    // goes on with whatever list file is in the folder.
    static void writeList(const std::vector<qrt95::KdnListRec>& rows) { ASSERT_TRUE(qrt95::KdnList_Write(rows, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok()); }
};

} // namespace

TEST_F(StairJob, OrdinaryStairsMakeTheFloorsSheetsAndGroundStairsTheLevelBelows)
{
    // KD1's base code and gravel give the layers checked further down, in mm here and in m on the
    // sheet: 50 becomes 0.05, f30 0.03, s40 0.04 and the gravel 100 becomes 0.1.
    writeList({listRow("K1"), listRow("K2"), listRow("KD1", "Sc50f30p1s40", "100")});
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("K1", 1000, 1000), straightStair("K1", 5000, 1000),
                                             straightStair("K2", 9000, 1000), straightStair("KD1", 13000, 1000)}, qrt95::MayRewrite::Yes));
    const QString slab = writeGroundSlabSheet();
    QVector<CalcLabel> labels;
    const CalcRunResult r = run(&labels);
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    // Floor 1 and the pass after the top floor both count.
    EXPECT_EQ(r.floors, 2);
    EXPECT_TRUE(r.invalidFormulas.isEmpty());

    // K1 twice is one type of two places, K2 a second type: five rows each.
    EXPECT_EQ(read("STEP_CT01.d8e"), read("STEP_CTG_LST01.d8e"));
    const QVector<qrt95::SheetRow> steps = rows("STEP_CT01.d8e");
    // Asserted, not expected, because the lines below index into the rows.
    ASSERT_EQ(steps.size(), 10);
    EXPECT_EQ(steps[0].C_MeiSyo, QStringLiteral("図001】階段") + QString(13, ' ') + "K1斜版");
    // Width by sloping length by thickness: a run of 3.00 and a rise of 1.50 give a slope of
    // 3.354, written as 3.35.
    EXPECT_EQ(steps[0].C_ConcSiki, "1.20*3.35*0.15");
    // 1.20*3.35*0.15 = 0.603, rounded to 0.60 for one place before it is multiplied by the two
    // places, which gives the 1.2 below.
    EXPECT_EQ(steps[0].C_ConcTi.toDouble(), 0.6);
    EXPECT_EQ(steps[0].C_ConcKasyo, 2);
    EXPECT_EQ(steps[0].C_ConcVol.toDouble(), 1.2);
    EXPECT_EQ(steps[1].C_KataTi.toDouble(), 5.45);   // 0.14*1.20*11+0.30*1.20*10
    EXPECT_EQ(steps[2].C_KataTi.toDouble(), 1.47);   // (0.14*0.30/2*11+3.35*0.15)*2
    EXPECT_EQ(steps[0].T_Kei, 13);
    // Three bars for each of the 11 steps, 33 in all.
    EXPECT_EQ(steps[0].T_HonSiki, "3*11");
    EXPECT_EQ(steps[0].T_HonSu.toDouble(), 33);
    // Bars at 200 mm over a width of 1.20 m: 1.20/0.20 = 6 spaces, plus one bar to close the row,
    // is 7.
    EXPECT_EQ(steps[3].T_HonSiki, "1.20@200+1");
    EXPECT_EQ(steps[3].T_HonSu.toDouble(), 7);
    EXPECT_EQ(steps[3].T_TaniNaga.toDouble(), 3.67);   // 10d+3.35+10d, d 16
    EXPECT_TRUE(steps[5].C_MeiSyo.startsWith(QStringLiteral("図002】")));

    // KD1 goes to the ground rows of level 00, after the slab calculation's rows.
    const QVector<qrt95::SheetRow> ground = rows("STEP_DM00.d8e", qrt95::DOMA);
    // The ground stair has five rows too. The slab sheet's own row is not among them, as it is
    // joined in only in the working copy.
    ASSERT_EQ(ground.size(), 5);
    EXPECT_EQ(ground[0].C_KataTi.toDouble(), 0);
    EXPECT_EQ(ground[0].StGr_Siki, "1.20*3.35");
    // 1.20*3.35 = 4.02, the area each layer present on this row is measured by.
    EXPECT_FLOAT_EQ(ground[0].StGr_Menseki, 4.02f);
    EXPECT_FLOAT_EQ(ground[0].DomaSuteAtu, 0.05f);
    EXPECT_FLOAT_EQ(ground[0].DomaSuteM2, 4.02f);
    EXPECT_FLOAT_EQ(ground[0].DomaJariAtu, 0.1f);
    EXPECT_FLOAT_EQ(ground[0].DomaDannetuAtu, 0.03f);
    EXPECT_FLOAT_EQ(ground[0].DomaBousituM2, 4.02f);
    EXPECT_FLOAT_EQ(ground[0].DomaSunaAtu, 0.04f);
    EXPECT_FLOAT_EQ(ground[0].KisoSuteAtu, 0);
    // The slab calculation's sheet is only read. The stair rows go into their own file and into
    // the working copy, slab rows first.
    EXPECT_EQ(read("DOMA_CT00.d8e"), slab);
    EXPECT_EQ(read("DOMA_CTG_LST00.d8e"), slab + read("STEP_DM00.d8e"));

    // The last pass, floor KaiSu + 1: empty stair sheets of level 02, the working copy of 01 empty.
    EXPECT_TRUE(exists("STEP_CT02.d8e") && read("STEP_CT02.d8e").isEmpty());
    EXPECT_TRUE(exists("STEP_DM01.d8e") && read("STEP_DM01.d8e").isEmpty());
    EXPECT_TRUE(exists("DOMA_CTG_LST01.d8e") && read("DOMA_CTG_LST01.d8e").isEmpty());

    // Type numbers at the stairs' label points: K1 twice, K2 and KD1 (the ground table numbers its own).
    QStringList texts;
    for (const CalcLabel& l : labels)
        texts << l.text;
    // The labels come in the order of the stairs in the area file, so the repeated K1 shows its
    // number twice and KD1 starts again from 1.
    EXPECT_EQ(texts, QStringList({"【1】", "【1】", "【2】", "【1】"}));
}

TEST_F(StairJob, ASlabThicknessOrLayerBelowZeroWritesNoneOfItAndIsNamed)
{
    // One case changes one text field of one stair, picked by a pointer to member. When layers is
    // left null, the thicknesses on the sub-base row are not compared.
    struct Case {
        const char* what;
        const char* stair;
        QString qrt95::KdnListRec::*field;
        const char* value;
        bool stairRows;   // whether the stair's sheet holds its rows
        QStringList named;
        // the ground stair's blinding, foam, sand and gravel (m) on its sub-base row, where checked
        const char* layers = nullptr;
    } cases[] = {
        {"slab -549: no row of the stair", "K1", &qrt95::KdnListRec::KdnSyaAT, "-549", false,
         {"1階の階段<K1> 斜版厚さが0未満"}},
        {"slab -1", "K1", &qrt95::KdnListRec::KdnSyaAT, "-1", false, {"1階の階段<K1> 斜版厚さが0未満"}},
        {"slab 0 keeps its rows of 0", "K1", &qrt95::KdnListRec::KdnSyaAT, "0", true, {}},
        {"slab 1", "K1", &qrt95::KdnListRec::KdnSyaAT, "1", true, {}},
        {"ground stair slab -549", "KD1", &qrt95::KdnListRec::KdnSyaAT, "-549", false,
         {"1階の階段<KD1> 斜版厚さが0未満"}},
        {"gravel -549: no gravel layer", "KD1", &qrt95::KdnListRec::KdnGRisi, "-549", true,
         {"1階の階段<KD1> 砂利厚さが0未満"}},
        {"gravel -1", "KD1", &qrt95::KdnListRec::KdnGRisi, "-1", true, {"1階の階段<KD1> 砂利厚さが0未満"},
         "0.05 0.03 0.04 0"},
        {"gravel 0", "KD1", &qrt95::KdnListRec::KdnGRisi, "0", true, {}},
        {"blinding -549: no blinding layer, the others kept", "KD1", &qrt95::KdnListRec::KdnBaseCode,
         "Sc-549f30p1s40", true, {"1階の階段<KD1> 捨ｺﾝ厚さが0未満"}, "0 0.03 0.04 0.1"},
        {"sand -1: no sand layer", "KD1", &qrt95::KdnListRec::KdnBaseCode, "Sc50f30p1s-1", true,
         {"1階の階段<KD1> 砂敷き厚さが0未満"}, "0.05 0.03 0 0.1"},
        {"as entered", "KD1", &qrt95::KdnListRec::KdnGRisi, "100", true, {}, "0.05 0.03 0.04 0.1"},
        // a base code of the older layout holds the lean concrete alone
        {"older-layout blinding -60: no layer", "KD1", &qrt95::KdnListRec::KdnBaseCode, "-60", true,
         {"1階の階段<KD1> 捨ｺﾝ厚さが0未満"}, "0 0 0 0.1"},
        {"older-layout blinding 60", "KD1", &qrt95::KdnListRec::KdnBaseCode, "60", true, {}, "0.06 0 0 0.1"},
    };
    // The drawn stairs are the same for all cases, so they are written once; only the list changes
    // from case to case.
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("K1", 1000, 1000), straightStair("KD1", 13000, 1000)},
                                         qrt95::MayRewrite::Yes));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that a value below 0 from one case does not carry over into
        // the next.
        std::vector<qrt95::KdnListRec> list{listRow("K1"), listRow("KD1", "Sc50f30p1s40", "100")};
        for (qrt95::KdnListRec& m : list)
            if (m.KdnName == QLatin1String(c.stair))
                m.*c.field = QString::fromLatin1(c.value);
        writeList(list);
        const CalcRunResult r = run();
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        EXPECT_EQ(testsupport::leftOutTexts(r.leftOut), c.named);
        const bool ground = qstrcmp(c.stair, "KD1") == 0;
        // Both sheets are checked each time, to show that a stair left out of one does not take
        // the other stair's rows with it. The first entry names its pair type and the braced entry
        // takes the same.
        for (const auto& [file, kind] : {std::pair{"STEP_CT01.d8e", qrt95::STEP}, {"STEP_DM00.d8e", qrt95::DOMA}}) {
            const QVector<qrt95::SheetRow> sheet = rows(QString::fromLatin1(file), kind);
            // A sheet is expected empty only when the stair has no rows and this is the sheet of
            // its kind. For K1 at -549 that is STEP_CT01, while STEP_DM00 still holds KD1's rows.
            EXPECT_EQ(sheet.isEmpty(), !c.stairRows && ground == (kind == qrt95::DOMA)) << file;
            testsupport::expectSoundRows(sheet, file);
            if (kind != qrt95::DOMA || !c.layers)
                continue;
            // The sub-base row is found as the first one with an area formula, not by a fixed
            // index.
            const auto subBase = std::find_if(sheet.begin(), sheet.end(),
                                              [](const qrt95::SheetRow& row) { return !row.StGr_Siki.isEmpty(); });
            ASSERT_NE(subBase, sheet.end());
            // Printed through arg's default of six digits, a float widened to double reads 0.05
            // and not its full binary value, so the texts can be compared directly.
            EXPECT_EQ(QStringLiteral("%1 %2 %3 %4")
                          .arg(double(subBase->DomaSuteAtu))
                          .arg(double(subBase->DomaDannetuAtu))
                          .arg(double(subBase->DomaSunaAtu))
                          .arg(double(subBase->DomaJariAtu)),
                      QString::fromLatin1(c.layers));
        }
    }
}

// The step bars' count shares the slab's row: a stored count per step below 0 writes a count of 0
// on that row, the stair named once, for an ordinary and a ground stair alike.
TEST_F(StairJob, AStepBarCountBelowZeroWritesACountOf0AndIsNamed)
{
    // A count of 0 and a count below 0 write the same row; they differ only in that the one below
    // 0 is also named.
    const struct {
        const char* stair;
        const char* count;
        const char* written;
        double bars;
        QStringList named;   // the values named as counted as 0
    } cases[] = {
        {"K1", "-549", "0*11", 0, {"-549"}},
        {"K1", "-1", "0*11", 0, {"-1"}},
        {"K1", "0", "0*11", 0, {}},
        {"K1", "1", "1*11", 11, {}},
        {"KD1", "-549", "0*11", 0, {"-549"}},
        {"KD1", "0", "0*11", 0, {}},
        {"KD1", "1", "1*11", 11, {}},
    };
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("K1", 1000, 1000), straightStair("KD1", 13000, 1000)},
                                         qrt95::MayRewrite::Yes));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stair) + " " + c.count);
        std::vector<qrt95::KdnListRec> list{listRow("K1"), listRow("KD1", "Sc50f30p1s40", "100")};
        for (qrt95::KdnListRec& m : list)
            if (m.KdnName == QLatin1String(c.stair))
                m.KdnDanHon = QString::fromLatin1(c.count);
        writeList(list);
        const CalcRunResult r = run();
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        // a count below 0 counts as no bars and is named by its field with the values counted as 0,
        // not as a part left out
        EXPECT_TRUE(testsupport::leftOutTexts(r.leftOut).isEmpty());
        // Only entries for this field and this stair are gathered. The mark is matched with its
        // angle brackets, so K1 is not found inside a longer mark.
        QStringList zeroed;
        for (const qrt95::ZeroedValue& v : r.zeroed)
            if (v.field == QStringLiteral("段筋本数") && v.where.contains(QLatin1String("<") + QLatin1String(c.stair) + QLatin1Char('>')))
                zeroed << v.value;
        EXPECT_EQ(zeroed, c.named);
        const bool ground = qstrcmp(c.stair, "KD1") == 0;
        const QString file = ground ? QStringLiteral("STEP_DM00.d8e") : QStringLiteral("STEP_CT01.d8e");
        const QVector<qrt95::SheetRow> sheet = rows(file, ground ? qrt95::DOMA : qrt95::STEP);
        testsupport::expectSoundRows(sheet, file.toStdString());
        // Guards the reads of the first row below, which is the slab's row and the one that
        // carries the step bars.
        ASSERT_FALSE(sheet.isEmpty());
        EXPECT_TRUE(sheet[0].C_MeiSyo.endsWith(QLatin1String(c.stair) + QStringLiteral("斜版")));
        EXPECT_EQ(sheet[0].T_HonSiki, c.written);
        EXPECT_EQ(sheet[0].T_HonSu.toDouble(), c.bars);
    }
}

TEST_F(StairJob, ARiseBelowZeroWritesNoRowOfTheStairAndIsNamed)
{
    // A rise of 0 is a valid flat stair and keeps its rows; the limit lies just below it, at -1.
    const struct {
        float rise;
        bool rows;
        QStringList named;
    } cases[] = {
        {-1500, false, {"1階の階段<K1> 昇り高さが0未満"}},
        {-1, false, {"1階の階段<K1> 昇り高さが0未満"}},
        {0, true, {}},
        {1, true, {}},
    };
    writeList({listRow("K1")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rise);
        ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("K1", 1000, 1000, 1200, 3000, c.rise)},
                                             qrt95::MayRewrite::Yes));
        const CalcRunResult r = run();
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        EXPECT_EQ(testsupport::leftOutTexts(r.leftOut), c.named);
        const QVector<qrt95::SheetRow> sheet = rows(QStringLiteral("STEP_CT01.d8e"));
        EXPECT_EQ(!sheet.isEmpty(), c.rows);
        testsupport::expectSoundRows(sheet, "STEP_CT01");
    }
}

TEST_F(StairJob, ASecondRunGivesTheSameFiles)
{
    // KD1 has a blinding layer but no foam, film or sand here, and still gives five rows.
    writeList({listRow("K1"), listRow("KD1", "Sc50f0p0s0", "100")});
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("K1", 1000, 1000), straightStair("KD1", 5000, 1000)}, qrt95::MayRewrite::Yes));
    writeGroundSlabSheet();
    ASSERT_TRUE(run().completed);
    const QMap<QString, QByteArray> first = files();
    // One slab row and five stair rows. Checked after the first run, so that the comparison below
    // also shows the second run did not append the stair rows again, which would make eleven.
    EXPECT_EQ(rows("DOMA_CTG_LST00.d8e", qrt95::DOMA).size(), 1 + 5);
    ASSERT_TRUE(run().completed);
    EXPECT_EQ(files(), first);
}

// A missing ground-slab sheet counts as no slab rows: the run completes, the working copy holds
// the stair rows alone, and the slab sheet is not created.
TEST_F(StairJob, GroundRowsAloneWithoutTheSlabSheet)
{
    writeList({listRow("KD1")});
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("KD1", 1000, 1000)}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(run().completed);
    EXPECT_TRUE(read("STEP_CT01.d8e").isEmpty());
    EXPECT_FALSE(read("STEP_DM00.d8e").isEmpty());
    EXPECT_EQ(read("DOMA_CTG_LST00.d8e"), read("STEP_DM00.d8e"));
    EXPECT_FALSE(exists("DOMA_CT00.d8e"));
}

TEST_F(StairJob, WithoutTheBarSwitchOnlyConcreteAndFormworkRows)
{
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
    writeList({listRow("K1")});
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("K1", 1000, 1000)}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(run().completed);
    const QVector<qrt95::SheetRow> steps = rows("STEP_CT01.d8e");
    // The concrete and formwork rows only; with bars on, the same stair gives five.
    ASSERT_EQ(steps.size(), 3);
    for (const qrt95::SheetRow& r : steps)
        EXPECT_TRUE(r.T_HonSiki.isEmpty());
}

TEST_F(StairJob, StairAreasWithoutAListRowAreListedAndLeftOut)
{
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("K1", 1000, 1000), straightStair("K3", 5000, 1000)}, qrt95::MayRewrite::Yes));
    CalcRunResult r = run();   // no stair list at all
    ASSERT_TRUE(r.completed);
    // The number beside each tag is the stair's place among the floor's stairs, not its place in
    // the error list: K3 keeps 2 in the second run, where it is the only entry.
    EXPECT_EQ(r.invalidFormulas, QVector<CalcInvalidFormula>({{StairCalc_NoListTag(1, "K1"), 1},
                                                              {StairCalc_NoListTag(1, "K3"), 2}}));
    EXPECT_EQ(StairCalc_NoListTag(1, "K3"), "1階･階段リストなし(K3)");
    EXPECT_TRUE(read("STEP_CT01.d8e").isEmpty());
    // ... in the list the start window shows
    const qrt95::CalcErrorList& e = qrt95::calcErrors();
    ASSERT_EQ(e.SikiErrCount, 2);
    // The texts are counted from 1, so the two entries stand at 1 and 2.
    EXPECT_EQ(e.SikiErrText[1], "1階･階段リストなし(K1)");
    EXPECT_EQ(e.SikiErrText[2], "1階･階段リストなし(K3)");
    // This list is shared state and not part of the run's result, so it is emptied by hand before
    // the next run.
    qrt95::calcErrors().clear();

    writeList({listRow("K1")});
    r = run();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.invalidFormulas, QVector<CalcInvalidFormula>({{StairCalc_NoListTag(1, "K3"), 2}}));
    // K3 without a list row does not hold K1 back: K1 has its full five rows.
    EXPECT_EQ(rows("STEP_CT01.d8e").size(), 5);
}

TEST_F(StairJob, DamagedInputStopsTheFloorWithNothingWritten)
{
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("KD1", 1000, 1000)}, qrt95::MayRewrite::Yes));
    // The row breaks off after its second text, so the list itself cannot be read.
    write("KDNlist.d8e", {"3", "\"KD1\",\"150\""});
    CalcRunResult r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.file, qrt95::KdnListFileName());
    EXPECT_TRUE(r.failure.text.contains("KDNlist.d8e"));
    // No earlier run left any sheets, so an empty snapshot means that this run wrote none.
    EXPECT_TRUE(files().isEmpty());

    // A sound list again, so that the run gets as far as the damaged slab sheet.
    writeList({listRow("KD1")});
    write("DOMA_CT00.d8e", {"\"土間\",\"1.00*1.00*0.15\",x"});
    // Stands for a working copy edited by hand, which a stopped run has to leave byte for byte.
    write("DOMA_CTG_LST00.d8e", {"\"edited\""});
    r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.file, "DOMA_CT00.d8e");
    EXPECT_TRUE(r.failure.text.startsWith("DOMA_CT00.d8e"));
    EXPECT_EQ(files().keys(), QStringList({"DOMA_CT00.d8e", "DOMA_CTG_LST00.d8e"}));
    EXPECT_EQ(read("DOMA_CTG_LST00.d8e"), "\"edited\"\r\n");

    writeList({listRow("KD1")});
    // The last argument is the step count. One step is too few for a stair, and the stop names the
    // stair instead of a file.
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("KD1", 1000, 1000, 1200, 3000, 1500, 1)}, qrt95::MayRewrite::Yes));
    // An empty slab sheet takes the place of the damaged one, leaving the step count as the only
    // cause to stop.
    write("DOMA_CT00.d8e", {});
    r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.mark, "KD1");
}

// One damaged stair of the job's list stops the run with the floor, the list, the stair and the
// value named, and every file of the run as it
// was: the sheets of an earlier run stay, and nothing is written.
TEST_F(StairJob, ADamagedStairStopsTheRunNamingItWithEveryFileAsItWas)
{
    const struct {
        const char* what;
        const char* k2;     // K2's first two texts as the damaged file holds them
        const char* text;   // what the message begins with
        const char* mark;
    } cases[] = {
        {"a line break inside a text", "\"K2\",\"1\r\n50\"",
         "1階の階段リスト(KDNlist.d8e)の符号<K2>の値を読めません: 斜版厚さ", "K2"},
        {"a byte that is no character", "\"K2\",\"1\x81\"",
         "1階の階段リスト(KDNlist.d8e)の符号<K2>の値を読めません: 斜版厚さ", "K2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setFloors(2, 3000);
        // Writing the list again also removes the damage done by the case before.
        writeList({listRow("KD1"), listRow("K2")});
        ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("KD1", 1000, 1000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::AllAreaFile_Write(2, {straightStair("K2", 1000, 1000)}, qrt95::MayRewrite::Yes));
        // A complete run first, so that there are sheets of both floors whose bytes can be
        // compared after the stopped run.
        ASSERT_TRUE(run().completed);
        const QMap<QString, QByteArray> before = files();
        ASSERT_TRUE(before.contains("STEP_CT01.d8e"));
        ASSERT_TRUE(before.contains("STEP_CTG_LST02.d8e"));

        QByteArray list = testsupport::readBytes(jobFile("KDNlist.d8e"));
        const qsizetype k2 = list.indexOf("\"K2\",\"150\"");
        // indexOf gives -1 when the text is not found, and the replacement below would then not
        // hit K2's row.
        ASSERT_GE(k2, 0);
        // The damage goes in as raw bytes. 0x81 begins a two-byte character in code page 932, and
        // the closing quote after it cannot be the second byte.
        list.replace(k2, 10, c.k2);   // "K2","150" and no more
        testsupport::writeBytes(jobFile("KDNlist.d8e"), list);
        const CalcRunResult r = run();
        EXPECT_FALSE(r.completed);
        // K2 is drawn only on floor 2, yet the message names floor 1 and no floor counts as done:
        // the list's rows are read and checked in the first pass, whether or not that floor uses
        // them.
        EXPECT_EQ(r.floors, 0);
        EXPECT_EQ(r.failure.file, "KDNlist.d8e");
        EXPECT_EQ(r.failure.mark, QString::fromUtf8(c.mark));
        EXPECT_EQ(r.failure.text, QString::fromUtf8(c.text) + "\r計算を中止しました。計算書は計算前のままです。");
        EXPECT_EQ(files(), before);
    }
}

// Stair fields that hold no number the calculation can hold count as 0: a sub-base layer of
// "1e999" is no layer, and a step count beyond what a count holds is fewer than two steps, which
// stops the floor naming the stair.
TEST_F(StairJob, FieldsTooLargeToHoldCountAsZero)
{
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("KD1", 1000, 1000)}, qrt95::MayRewrite::Yes));
    writeList({listRow("KD1", "Sc1e999f1e999p0s0")});
    // Makes sure the list file really holds the oversized text; had the writer changed it, the run
    // below would prove nothing about reading it.
    ASSERT_TRUE(read("KDNlist.d8e").contains("Sc1e999f1e999p0s0"));
    writeGroundSlabSheet();
    CalcRunResult r = run();
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    const QVector<qrt95::SheetRow> ground = rows("DOMA_CT00.d8e", qrt95::DOMA);
    ASSERT_FALSE(ground.isEmpty());
    for (const qrt95::SheetRow& row : ground)
        for (const QString& t : {row.C_MeiSyo, row.C_ConcSiki, row.C_KataSiki, row.StGr_MeiSyo, row.StGr_Siki})
            EXPECT_FALSE(t.contains("inf", Qt::CaseInsensitive)) << t.toStdString();

    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("KD1", 1000, 1000, 1200, 3000, 1500, 40000)}, qrt95::MayRewrite::Yes));
    writeList({listRow("KD1")});
    r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.mark, "KD1");
    EXPECT_TRUE(r.failure.text.contains("<KD1>")) << r.failure.text.toStdString();
}

// A stair list field or lap setting of "1e999" writes what the same field of "0" writes: the
// thickness, a layer, an upper bar's diameter and the laps are read as 0, not as their first digit.
TEST_F(StairJob, AFieldTooLargeToHoldWritesWhatZeroWrites)
{
    using Set = void (*)(qrt95::KdnListRec&, const QString&);
    // The setters capture nothing, so they convert to plain function pointers. Those for the laps
    // ignore the record and change the shared job settings instead.
    struct Case {
        const char* field;
        const char* stair;
        Set set;
    };
    const Case cases[] = {
        {"KdnSyaAT", "K1", [](qrt95::KdnListRec& r, const QString& t) { r.KdnSyaAT = t; }},
        {"KdnSyaTyoUpKei", "K1", [](qrt95::KdnListRec& r, const QString& t) { r.KdnSyaTyoUpKei = t; }},
        {"KdnSyaTyoDnKei+", "K1", [](qrt95::KdnListRec& r, const QString& t) { r.KdnSyaTyoDnKei = t + "+13"; }},
        {"KdnGRisi", "KD1", [](qrt95::KdnListRec& r, const QString& t) { r.KdnGRisi = t; }},
        {"KdnBaseCode foam", "KD1", [](qrt95::KdnListRec& r, const QString& t) { r.KdnBaseCode = "Sc" + t + "f0p0s0"; }},
        {"KdnBaseCode film", "KD1", [](qrt95::KdnListRec& r, const QString& t) { r.KdnBaseCode = "Sc0f" + t + "p0s0"; }},
        {"KdnBaseCode older", "KD1", [](qrt95::KdnListRec& r, const QString& t) { r.KdnBaseCode = t; }},
        {"KaiL1", "K1", [](qrt95::KdnListRec&, const QString& t) { qrt95::jobSettings().KaiL1(1) = t; }},
        {"KaiL2", "K1", [](qrt95::KdnListRec&, const QString& t) { qrt95::jobSettings().KaiL2(1) = t; }},
    };
    for (const Case& c : cases) {
        QMap<QString, QByteArray> written[2];
        const QString texts[2] = {QStringLiteral("1e999"), QStringLiteral("0")};
        // Index 0 holds the files written with 1e999 and index 1 those written with 0.
        for (int i = 0; i < 2; ++i) {
            qrt95::JobSettings& s = qrt95::jobSettings();
            // The last two cases overwrite these shared settings, so both are put back before each
            // run. This has to come before c.set, which would otherwise be undone.
            s.KaiL1(1) = QStringLiteral("40");
            s.KaiL2(1) = QStringLiteral("35");
            qrt95::KdnListRec row = listRow(c.stair, "Sc50f30p1s40", "100");
            c.set(row, texts[i]);
            writeList({row});
            ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair(c.stair, 1000, 1000)}, qrt95::MayRewrite::Yes));
            writeGroundSlabSheet();
            const CalcRunResult r = run();
            ASSERT_TRUE(r.completed) << c.field << ": " << r.failure.text.toStdString();
            written[i] = files();
        }
        // Compares every STEP and DOMA file by its bytes, so a 1e999 read as its leading 1 would
        // show up as a difference.
        EXPECT_EQ(written[0], written[1]) << c.field;
    }
}

TEST_F(StairJob, BarLengthsThatCannotBeEvaluatedAreListedWithoutAMessage)
{
    qrt95::JobSettings& s = qrt95::jobSettings();
    s.KaiL1(1).clear();
    s.KaiL2(1).clear();   // "d+(0.14+0.30)*11+d": no lap length
    int shown = 0;
    // The hook counts messages in a local variable taken by reference, so it must not stay set
    // after the test returns.
    qrt95::setFormulaMessageHook([&shown](const QString&, const QString&) { ++shown; });
    writeList({listRow("K1")});
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {straightStair("K1", 1000, 1000)}, qrt95::MayRewrite::Yes));
    const CalcRunResult r = run();
    // Removed before the next assertion, because a failed ASSERT returns from the test at once and
    // would leave the hook pointing at a dead variable.
    qrt95::setFormulaMessageHook({});
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(shown, 0);
    // With an empty list the loop below would pass without checking a single tag.
    ASSERT_FALSE(r.invalidFormulas.isEmpty());
    for (const CalcInvalidFormula& f : r.invalidFormulas)
        EXPECT_TRUE(f.tag.endsWith(QStringLiteral("･鉄筋長さ"))) << f.tag.toStdString();
    const QVector<qrt95::SheetRow> steps = rows("STEP_CT01.d8e");
    ASSERT_EQ(steps.size(), 5);
    // The row is still written with its formula as text, the laps standing as a bare d without a
    // factor, and only the evaluated length falls to 0.
    EXPECT_EQ(steps[2].T_NagaSiki, "d+(0.14+0.30)*11+d");
    EXPECT_EQ(steps[2].T_TaniNaga.toDouble(), 0);
}
