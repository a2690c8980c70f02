// The slab calculation on a small job folder: what a floor writes, and what stops it.
#include "calc/slabcalc/slab_calculation.h"
#include "calc/slabcalc/slab_gb_joint.h"
#include "calc/slabcalc/slab_joint_output.h"
#include "calc/slabcalc/slab_rows.h"

#include "calc/family/calc_zeroed.h"
#include "colcalc/colcalc_fixture.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/beam_top_strip_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/zunb_file.h"
#include "shared/model/sheets/deduction_files.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "support/sheet_count.h"
#include "support/sheet_rows.h"

#include <QDir>
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

using namespace calc;
using namespace colcalctest;

namespace {

qrt95::SlabRec rectSlab(const QString& name, float x, float y, float w, float d)
{
    qrt95::SlabRec s;
    s.SlabName = name;
    s.SlabPosX = x + w / 2;
    s.SlabPosY = y + d / 2;
    const std::pair<float, float> p[] = {{x, y}, {x + w, y}, {x + w, y + d}, {x, y + d}};
    for (int i = 0; i < 4; ++i)
        s.SlabEdges.push_back({"A", 0, 0, {p[i].first, p[i].second, 0, p[(i + 1) % 4].first, p[(i + 1) % 4].second}});
    return s;
}

class SlabJob : public ColumnJob {
protected:
    void SetUp() override
    {
        ColumnJob::SetUp();
        setFloors(0, 3000);
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
    }
    static void writeList()
    {
        qrt95::SlbListRec s1, ds1;
        s1.SlbName = "S1";
        s1.SlbAtu = "150";
        ds1.SlbName = "DS1";
        ds1.SlbAtu = "150";
        ASSERT_TRUE(qrt95::SlbListFile_Write({s1, ds1}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    }
    static CalcRunResult run() { return CalcRun(SlabCalculation(), {}, 150); }
};

} // namespace

TEST_F(SlabJob, FloorWritesItsSlabSheetsAndNumbersByFileRow)
{
    writeList();
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("DS1", 0, 0, 6000, 4500), rectSlab("S1", 0, 0, 6000, 4500),
                                          rectSlab("S1", 6000, 0, 6000, 4500)}, qrt95::MayRewrite::Yes));
    const CalcRunResult r = run();
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    EXPECT_EQ(writtenSheets(), QStringList({"DOMA_CT00.d8e", "DOMA_CTG_LST00.d8e", "DomaZuNb00.d8e", "SLAB_CT00.d8e",
                                           "SLAB_CTG_LST00.d8e", "SlabZuNb00.d8e"}));
    EXPECT_EQ(read("SLAB_CT00.d8e"), read("SLAB_CTG_LST00.d8e"));
    const QVector<qrt95::SheetRow> rows = qrt95::SheetFile_ReadPath(qrt95::JobFilePath("SLAB_CT00.d8e"), qrt95::SLAB);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].C_ConcKasyo, 2);
    const std::vector<qrt95::ZuNbType> numbers = qrt95::ZuNbFile_ReadPath(qrt95::JobFilePath("SlabZuNb00.d8e"));
    ASSERT_EQ(numbers.size(), 1u);
    ASSERT_EQ(numbers[0].size(), 2u);
    EXPECT_EQ(numbers[0][0].ZuNbNo, 2);
    EXPECT_EQ(numbers[0][1].ZuNbNo, 3);
}

TEST_F(SlabJob, FloorWithoutSlabsWritesEmptySheetsAndACountOfNone)
{
    writeList();
    ASSERT_TRUE(run().completed);
    EXPECT_EQ(read("SlabZuNb00.d8e").trimmed(), "0");
    EXPECT_TRUE(qrt95::SheetFile_ReadPath(qrt95::JobFilePath("SLAB_CT00.d8e"), qrt95::SLAB).isEmpty());
}

TEST_F(SlabJob, DamagedSlabListOrUnknownSlabStopsWithNothingWritten)
{
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500)}, qrt95::MayRewrite::Yes));
    testsupport::writeBytes(jobFile("SLBlist.d8e"), "3\r\n\"S1\",\"150\"");   // its bytes end within the mark
    CalcRunResult r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.file, qrt95::SlbListFileName());
    EXPECT_EQ(r.failure.text, "1階の床版リスト(SLBlist.d8e)は途中で切れています（符号数 3）。\r計算を中止しました。計算書は計算前のままです。");
    EXPECT_TRUE(writtenSheets().isEmpty());

    writeList();
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500), rectSlab("S5*2", 0, 0, 6000, 4500)}, qrt95::MayRewrite::Yes));
    r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.failure.nameError);
    EXPECT_EQ(r.failure.mark, "S5");
    EXPECT_TRUE(writtenSheets().isEmpty());
}

TEST_F(SlabJob, BarRowsWithTheSwitchOnAndRowsWithoutADiameterListed)
{
    qrt95::SlbListRec s1;
    s1.SlbName = "S1";
    s1.SlbAtu = "150";
    s1.SlbType = "A形配筋";
    ASSERT_TRUE(qrt95::SlbListFile_Write({s1}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500)}, qrt95::MayRewrite::Yes));
    CalcRunResult r = run();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(qrt95::SheetFile_ReadPath(qrt95::JobFilePath("SLAB_CT00.d8e"), qrt95::SLAB).size(), 1);
    EXPECT_TRUE(r.invalidFormulas.isEmpty());

    qrt95::jobSettings().TekkinInpSw = "1";
    r = run();
    ASSERT_TRUE(r.completed);
    const QVector<qrt95::SheetRow> rows = qrt95::SheetFile_ReadPath(qrt95::JobFilePath("SLAB_CT00.d8e"), qrt95::SLAB);
    // a bar without a diameter is no bar: no row of its own, the support bars and concrete only
    EXPECT_EQ(rows.size(), 3);
    for (const qrt95::SheetRow& row : rows)
        EXPECT_FALSE(row.T_Kei == 0 && (!row.T_NagaSiki.isEmpty() || !row.T_HonSiki.isEmpty())) << row.T_MeiSyo.toStdString();
    ASSERT_FALSE(r.invalidFormulas.isEmpty());
    EXPECT_EQ(r.invalidFormulas[0].tag, SlabBar_NoDiameterTag(1, "S1", "ｽﾗﾌﾞ・S1.短辺ﾍﾞﾝﾄﾞ筋"));
}

// A slab's bar cell is read by the one reading of its cell (a diameter, a mixed pair, the void
// slab's counted groups): a text of no whole diameters writes what the cell of no diameter writes,
// never a row of its leading number or of a damaged half; full-width digits are the diameter.
TEST_F(SlabJob, ABarCellOfNoWholeDiametersWritesWhatTheCellOfNoDiameterWrites)
{
    qrt95::jobSettings().TekkinInpSw = "1";
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500)}, qrt95::MayRewrite::Yes));
    const auto sheet = [&](const char* cell1) {
        qrt95::SlbListRec s1;
        s1.SlbName = "S1";
        s1.SlbAtu = "150";
        s1.SlbType = "A形配筋";
        for (int cell = 1; cell <= 4; ++cell) {
            s1.kei(cell) = cell == 1 ? QString::fromUtf8(cell1) : QStringLiteral("13");
            s1.kan(cell) = "200";
        }
        EXPECT_TRUE(qrt95::SlbListFile_Write({s1}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
        const CalcRunResult r = run();
        EXPECT_TRUE(r.completed) << r.failure.text.toStdString();
        return read("SLAB_CT00.d8e");
    };
    const QString none = sheet(""), d16 = sheet("16");
    EXPECT_NE(none, d16);
    EXPECT_EQ(sheet("１６"), d16);
    // ("22D19" is the void slab's form: 22 bars of D19)
    for (const char* cell : {"1E+308", "13+1e999", "10+3D3", "2＋2", "4*5000", "4+99999", "D13+", "100",
                             "3D100", "16.5"}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(sheet(cell), none);
    }
}

// Slab-list fields that hold no number the calculation can hold ("1e999") count as 0, as empty ones
// do: the floor is calculated and no such number reaches a row as another number. A spacing the bar
// rows write as entered (the edge strips') is written as 0, in the slab's rows and the ground slab's.
TEST_F(SlabJob, ListFieldsTooLargeToHoldCountAsZero)
{
    qrt95::SlbListRec s1;
    s1.SlbName = "S1";
    s1.SlbAtu = "1e999";
    s1.SlbType = "A形配筋";
    s1.SlbGuri = "1e999";
    for (int cell = 1; cell <= 4; ++cell) {
        s1.kei(cell) = "13";
        s1.kan(cell) = cell == 1 || cell == 3 ? "1e999" : "200";
    }
    qrt95::SlbListRec ds1 = s1;
    ds1.SlbName = "DS1";
    ASSERT_TRUE(qrt95::SlbListFile_Write({s1, ds1}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    ASSERT_TRUE(read("SLBlist.d8e").contains("\"1e999\""));
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500), rectSlab("DS1", 0, 4500, 6000, 4500)}, qrt95::MayRewrite::Yes));
    qrt95::jobSettings().TekkinInpSw = "1";
    const CalcRunResult r = run();
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    for (const auto& [file, kind] : {std::pair{"SLAB_CT00.d8e", qrt95::SLAB}, std::pair{"DOMA_CT00.d8e", qrt95::DOMA}}) {
        EXPECT_FALSE(read(file).contains("1e999")) << file;
        const QVector<qrt95::SheetRow> rows = qrt95::SheetFile_ReadPath(qrt95::JobFilePath(file), kind);
        ASSERT_FALSE(rows.isEmpty()) << file;
        EXPECT_TRUE(std::any_of(rows.cbegin(), rows.cend(),
                                [](const qrt95::SheetRow& row) { return row.T_HonSiki.endsWith("@0)*2"); }))
            << file;
        for (const qrt95::SheetRow& row : rows)
            for (const QString& t : {row.C_MeiSyo, row.C_ConcSiki, row.C_KataSiki, row.T_MeiSyo, row.T_NagaSiki, row.T_HonSiki})
                EXPECT_FALSE(t.contains("inf", Qt::CaseInsensitive) || t.contains("nan", Qt::CaseInsensitive) ||
                             t.contains("e+", Qt::CaseInsensitive))
                    << file << ": " << t.toStdString();
    }
    const QVector<qrt95::SheetRow> rows = qrt95::SheetFile_ReadPath(qrt95::JobFilePath("SLAB_CT00.d8e"), qrt95::SLAB);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows[0].C_ConcSiki.contains("0.000")) << rows[0].C_ConcSiki.toStdString();
}

TEST_F(SlabJob, GroundSlabSheetsCarryTheirRowsAndSubBaseAndNumbersByFileRow)
{
    qrt95::SlbListRec s1, ds1, sd1;
    s1.SlbName = "S1";
    s1.SlbAtu = "150";
    ds1.SlbName = "DS1";
    ds1.SlbAtu = "150";
    ds1.SlbSubBase = "Sc50f30p1s40";
    ds1.SlbGuri = "100";
    sd1.SlbName = "SD1";
    sd1.SlbAtu = "200";
    ASSERT_TRUE(qrt95::SlbListFile_Write({s1, ds1, sd1}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    qrt95::SlabRec free = rectSlab("DS1", 0, 0, 6000, 4000);
    for (qrt95::SlabEdgeRec& e : free.SlabEdges)
        e.SlabEdgeKind = "E";
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500), free, rectSlab("SD1", 6000, 0, 6000, 4000)}, qrt95::MayRewrite::Yes));
    const CalcRunResult r = run();
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    EXPECT_TRUE(r.invalidFormulas.isEmpty()) << r.invalidFormulas.value(0).tag.toStdString();
    EXPECT_EQ(read("DOMA_CT00.d8e"), read("DOMA_CTG_LST00.d8e"));
    const QVector<qrt95::SheetRow> rows = qrt95::SheetFile_ReadPath(qrt95::JobFilePath("DOMA_CT00.d8e"), qrt95::DOMA);
    ASSERT_EQ(rows.size(), 3);
    // the slab on grade: concrete, its sub-base, the stop-ends and the gravel beyond them
    EXPECT_EQ(rows[0].C_ConcSiki, "(6.00*4.00)*0.150");
    EXPECT_DOUBLE_EQ(rows[0].C_ConcTi.toDouble(), 3.6);
    EXPECT_FLOAT_EQ(rows[0].StGr_Menseki, 24);
    EXPECT_FLOAT_EQ(rows[0].DomaSuteAtu, 0.05f);
    EXPECT_FLOAT_EQ(rows[0].DomaJariAtu, 0.1f);
    EXPECT_FLOAT_EQ(rows[0].DomaJariM3, 2.4f);
    EXPECT_FLOAT_EQ(rows[0].DomaDannetuAtu, 0.03f);
    EXPECT_FLOAT_EQ(rows[0].DomaSunaAtu, 0.04f);
    EXPECT_FLOAT_EQ(rows[0].DomaBousituM2, 24);
    EXPECT_DOUBLE_EQ(rows[1].C_KataTi.toDouble(), 3);
    EXPECT_DOUBLE_EQ(rows[1].C_HeimenKata.toDouble(), 3);
    EXPECT_FLOAT_EQ(rows[1].StGr_Menseki, 2);
    EXPECT_FLOAT_EQ(rows[1].DomaJariAtu, 0.1f);
    EXPECT_FLOAT_EQ(rows[1].DomaDannetuAtu, 0);
    // the structural one books no concrete of its own
    EXPECT_EQ(rows[2].C_ConcSiki, "(構造)");
    EXPECT_DOUBLE_EQ(rows[2].C_ConcTi.toDouble(), 0);
    EXPECT_FLOAT_EQ(rows[2].StGr_Menseki, 24);
    const std::vector<qrt95::ZuNbType> numbers = qrt95::ZuNbFile_ReadPath(qrt95::JobFilePath("DomaZuNb00.d8e"));
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0][0].ZuNbNo, 2);
    EXPECT_EQ(numbers[1][0].ZuNbNo, 3);
}

TEST_F(SlabJob, AThicknessOrLayerBelowZeroWritesNoneOfItAndIsNamed)
{
    struct Case {
        const char* what;
        QString slabThick, groundThick, gravel, subBase;
        bool slabRows, groundRows;   // whether the sheet keeps the element's rows
        QStringList named;
        // the slab on grade's concrete and its blinding, gravel and foam (m), where it is checked
        const char* figures = nullptr;
    } cases[] = {
        {"as entered", "150", "150", "100", "Sc50", true, true, {}, "3.6 0.05 0.1 0"},
        {"slab -549: no row of it", "-549", "150", "100", "Sc50", false, true, {"1階のスラブ(S1) ｽﾗﾌﾞ厚さが0未満"}},
        {"slab -1", "-1", "150", "100", "Sc50", false, true, {"1階のスラブ(S1) ｽﾗﾌﾞ厚さが0未満"}},
        {"slab 0 keeps its rows of 0", "0", "150", "100", "Sc50", true, true, {}},
        {"slab 1", "1", "150", "100", "Sc50", true, true, {}},
        {"slab on grade -549: no row of it", "150", "-549", "100", "Sc50", true, false, {"1階の土間(DS1) ｽﾗﾌﾞ厚さが0未満"}},
        {"slab on grade -1", "150", "-1", "100", "Sc50", true, false, {"1階の土間(DS1) ｽﾗﾌﾞ厚さが0未満"}},
        {"slab on grade 0", "150", "0", "100", "Sc50", true, true, {}, "0 0.05 0.1 0"},
        {"slab on grade -0", "150", "-0", "100", "Sc50", true, true, {}, "0 0.05 0.1 0"},
        {"slab on grade \" -5\"", "150", " -5", "100", "Sc50", true, false, {"1階の土間(DS1) ｽﾗﾌﾞ厚さが0未満"}},
        {"slab on grade of a full-width minus", "150", "－549", "100", "Sc50", true, false,
         {"1階の土間(DS1) ｽﾗﾌﾞ厚さが0未満"}},
        {"slab on grade -1e3: damaged, counted as 0", "150", "-1e3", "100", "Sc50", true, true, {}, "0 0.05 0.1 0"},
        {"slab on grade 1", "150", "1", "100", "Sc50", true, true, {}},
        {"gravel -549: no gravel layer", "150", "150", "-549", "Sc50", true, true, {"1階の土間(DS1) 砂利厚さが0未満"},
         "3.6 0.05 0 0"},
        {"gravel -1", "150", "150", "-1", "Sc50", true, true, {"1階の土間(DS1) 砂利厚さが0未満"}},
        {"gravel 0", "150", "150", "0", "Sc50", true, true, {}},
        {"blinding -549: no blinding layer, the others kept", "150", "150", "100", "Sc-549f30", true, true,
         {"1階の土間(DS1) 捨ｺﾝ厚さが0未満"}, "3.6 0 0.1 0.03"},
        {"foam -1", "150", "150", "100", "Sc50f-1", true, true, {"1階の土間(DS1) 断熱ﾌｫｰﾑ厚さが0未満"},
         "3.6 0.05 0.1 0"},
        // a code of the older layout holds the lean concrete alone
        {"older-layout blinding -60: no layer", "150", "150", "100", "-60", true, true,
         {"1階の土間(DS1) 捨ｺﾝ厚さが0未満"}, "3.6 0 0.1 0"},
        {"older-layout blinding 60", "150", "150", "100", "60", true, true, {}, "3.6 0.06 0.1 0"},
        {"parts without Sc: no lean concrete", "150", "150", "100", "f25p1s40", true, true, {}, "3.6 0 0.1 0.025"},
    };
    qrt95::SlabRec free = rectSlab("DS1", 6000, 0, 6000, 4000);
    for (qrt95::SlabEdgeRec& e : free.SlabEdges)
        e.SlabEdgeKind = "E";
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500), free}, qrt95::MayRewrite::Yes));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qrt95::SlbListRec s1, ds1;
        s1.SlbName = "S1";
        s1.SlbAtu = c.slabThick;
        ds1.SlbName = "DS1";
        ds1.SlbAtu = c.groundThick;
        ds1.SlbGuri = c.gravel;
        ds1.SlbSubBase = c.subBase;
        ASSERT_TRUE(qrt95::SlbListFile_Write({s1, ds1}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
        const CalcRunResult r = run();
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        EXPECT_EQ(testsupport::leftOutTexts(r.leftOut), c.named);
        for (const auto& [file, kind, kept] :
             {std::tuple{"SLAB_CT00.d8e", qrt95::SLAB, c.slabRows}, {"DOMA_CT00.d8e", qrt95::DOMA, c.groundRows}}) {
            const QVector<qrt95::SheetRow> rows = qrt95::SheetFile_ReadPath(qrt95::JobFilePath(file), kind);
            EXPECT_EQ(!rows.isEmpty(), kept) << file;
            testsupport::expectSoundRows(rows, file);
            if (kind == qrt95::DOMA && c.figures && !rows.isEmpty()) {
                EXPECT_EQ(QStringLiteral("%1 %2 %3 %4")
                              .arg(rows[0].C_ConcVol.toDouble())
                              .arg(double(rows[0].DomaSuteAtu))
                              .arg(double(rows[0].DomaJariAtu))
                              .arg(double(rows[0].DomaDannetuAtu)),
                          QString::fromLatin1(c.figures));
            }
        }
    }
}

TEST_F(SlabJob, GroundSlabWithoutAMarkOrADamagedListStopsWithNothingWritten)
{
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("DS1", 0, 0, 6000, 4500), rectSlab("DS5*2", 0, 0, 6000, 4500)}, qrt95::MayRewrite::Yes));
    write("SLBlist.d8e", {"2", "\"DS1\",\"150\",\"\",\"\",\"\""});
    CalcRunResult r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.file, qrt95::SlbListFileName());
    EXPECT_TRUE(writtenSheets().isEmpty());

    writeList();
    r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.failure.nameError);
    EXPECT_EQ(r.failure.mark, "DS5");
    EXPECT_TRUE(writtenSheets().isEmpty());
}

namespace {

// A slab job with the ground beam FG1 along y = 0 (400 wide, its top 700 below GL, the floor's
// GCL 150: joints 0.85 high) and a slab on either side of it.
class SlabOnGroundBeamJob : public SlabJob {
protected:
    void SetUp() override
    {
        SlabJob::SetUp();
        qrt95::jobSettings().KisoSyoki(1) = "150";
        qrt95::jobSettings().Syoki_L2 = "40";
        writeList();
        writeBeams(1, {{"FG1", 0, 0, 6000, 0}});
        ASSERT_TRUE(qrt95::SlabFile_Write(1, {slabOver(), slabUnder()}, qrt95::MayRewrite::Yes));
    }
    static qrt95::SlabRec slabOver()
    {
        qrt95::SlabRec s = rectSlab("S1", 0, 200, 6000, 4500);
        std::rotate(s.SlabEdges.begin(), s.SlabEdges.begin() + 1, s.SlabEdges.end());   // the beam's edge last
        return s;
    }
    static qrt95::SlabRec slabUnder()
    {
        qrt95::SlabRec s = rectSlab("S1", 0, -4700, 6000, 4500);
        std::rotate(s.SlabEdges.begin(), s.SlabEdges.begin() + 3, s.SlabEdges.end());
        return s;
    }
    static void writeGroundBeamList()
    {
        qrt95::BeamMarkRecord m;
        m.MarkName = "FG1";
        m.PlanWidth = "400";
        m.DanmenType = "全断";
        m.GLCL = "-700";
        std::vector<qrt95::BeamMarkRecord> marks{m};
        ASSERT_TRUE(qrt95::BemList_Write(1, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    }
    static QStringList rowNames()
    {
        QStringList out;
        for (const qrt95::SheetRow& r : qrt95::SheetFile_ReadPath(qrt95::JobFilePath("SLAB_CT00.d8e"), qrt95::SLAB))
            out << r.C_MeiSyo.trimmed();
        return out;
    }
};

} // namespace

TEST_F(SlabOnGroundBeamJob, TheBeamTopIsRecordedOnceAndTheFirstSlabGetsTheJoint)
{
    writeGroundBeamList();
    const CalcRunResult r = run();
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    const std::vector<qrt95::BeamTopStripRec> strips = qrt95::BeamTopStripFile_Read(0);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].StzkAreaName, "Slab");
    EXPECT_EQ(strips[0].StzkAreaSides[0], (qrt95::LineArc{0, 200, 0, 6000, 200}));
    // the two slabs are types of their own: only the first has the joint and its perimeter
    const QStringList names = rowNames();
    ASSERT_EQ(names.size(), 4) << names.join("|").toStdString();
    EXPECT_EQ(names[1], "FG1梁打継・S1(H=0.85)");
    EXPECT_EQ(names[2], "外周型枠");
    EXPECT_TRUE(names[3].endsWith("(S1)"));
}

TEST_F(SlabOnGroundBeamJob, AWallColumnInTheJointIsDeducted)
{
    writeGroundBeamList();
    qrt95::ColumnPartRec part;
    for (const qrt95::LineArc& e : {qrt95::LineArc{1000, -100, 0, 2000, -100}, qrt95::LineArc{2000, -100, 0, 2000, 100},
                                    qrt95::LineArc{2000, 100, 0, 1000, 100}, qrt95::LineArc{1000, 100, 0, 1000, -100}})
        part.Edges.push_back({2, e});
    qrt95::ColumnRec wallColumn;
    wallColumn.Name = "W1";
    wallColumn.Parts = {1};
    qrt95::PartClum_Write(qrt95::JobFilePath(qrt95::ClmPartFileName(1)), {part}, qrt95::MayRewrite::Yes);
    qrt95::TogoClum_Write(qrt95::JobFilePath(qrt95::ClmTogoFileName(1)), {wallColumn}, qrt95::MayRewrite::Yes);
    const CalcRunResult r = run();
    ASSERT_TRUE(r.completed);
    EXPECT_TRUE(rowNames().contains("壁柱埋没差引(T=0.20)"));
    // its formwork, "▲壁に計上", is no invalid formula
    EXPECT_TRUE(r.invalidFormulas.isEmpty()) << r.invalidFormulas.size();
}

TEST_F(SlabOnGroundBeamJob, ASlabOnGradeOnAGroundBeamGetsItsJointAndItsPerimeterLessTheOuterWall)
{
    writeGroundBeamList();
    qrt95::SlabRec onGrade = slabOver();
    onGrade.SlabName = "DS1";
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {onGrade}, qrt95::MayRewrite::Yes));
    // a wall flush with the slab's face over the beam
    qrt95::WallRec w;
    w.WallAtu = 100;
    w.Sin = {500, 150, 0, 3500, 150};
    w.L1 = {500, 200, 0, 3500, 200};
    w.L2 = {500, 100, 0, 3500, 100};
    ASSERT_TRUE(qrt95::WallFile_Write(1, {w}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(run().completed);
    QStringList names, forms;
    for (const qrt95::SheetRow& r : qrt95::SheetFile_ReadPath(qrt95::JobFilePath("DOMA_CT00.d8e"), qrt95::DOMA)) {
        names << r.C_MeiSyo.trimmed();
        forms << r.C_KataSiki;
    }
    EXPECT_TRUE(names.contains("FG1梁打継・DS1(H=0.85)")) << names.join("|").toStdString();
    EXPECT_TRUE(names.contains("壁埋没部差引(T=0.10)")) << names.join("|").toStdString();
    EXPECT_TRUE(forms.contains("(21.00-3.00)*0.150")) << forms.join("|").toStdString();
    const std::vector<qrt95::BeamTopStripRec> strips = qrt95::BeamTopStripFile_Read(0);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].StzkAreaName, "Doma");
    EXPECT_TRUE(qrt95::BemWallPairFile_Read(1).pairs.isEmpty());
}

TEST_F(SlabOnGroundBeamJob, TheSlabOwnsTheBeamTopBeforeTheSlabOnGradeBeyond)
{
    writeGroundBeamList();
    qrt95::SlabRec onGrade = slabUnder();
    onGrade.SlabName = "DS1";
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {onGrade, slabOver()}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(run().completed);
    const std::vector<qrt95::BeamTopStripRec> strips = qrt95::BeamTopStripFile_Read(0);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].StzkAreaName, "Slab");
    for (const qrt95::SheetRow& r : qrt95::SheetFile_ReadPath(qrt95::JobFilePath("DOMA_CT00.d8e"), qrt95::DOMA))
        EXPECT_FALSE(r.C_MeiSyo.contains("梁打継"));
}

TEST_F(SlabOnGroundBeamJob, AMissingOrDamagedBeamListStopsTheFloorNamingIt)
{
    CalcRunResult r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.file, "BEMlist01.d8e");
    EXPECT_EQ(r.failure.text, SlabJoint_BeamListText("BEMlist01.d8e", false, "S1", "FG1"));
    EXPECT_TRUE(writtenSheets().isEmpty());
    EXPECT_FALSE(exists("StzkArea00.d8e"));

    // a damaged list: the message of every damaged list
    write("BEMlist01.d8e", {"x"});
    r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.file, "BEMlist01.d8e");
    EXPECT_EQ(r.failure.text, "1階の梁リスト(BEMlist01.d8e)の符号数を読めません。\r計算を中止しました。計算書は計算前のままです。");
    EXPECT_TRUE(writtenSheets().isEmpty());
}

TEST_F(SlabOnGroundBeamJob, ASlabOnGradeBeyondTheBeamTakesTheBeamsEdgeOutOfThePerimeter)
{
    writeGroundBeamList();
    qrt95::SlabRec over = slabOver(), beyond = slabUnder();
    over.SlabName = beyond.SlabName = "DS1";
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {over, beyond}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(run().completed);
    const QVector<qrt95::SheetRow> rows = qrt95::SheetFile_ReadPath(qrt95::JobFilePath("DOMA_CT00.d8e"), qrt95::DOMA);
    QStringList names;
    for (const qrt95::SheetRow& r : rows)
        names << r.C_MeiSyo.trimmed();
    // the first owns the beam top: its joint, and 6.00 + 4.50 + 4.50 m outside; the second no rows of its edges
    ASSERT_EQ(names.size(), 4) << names.join("|").toStdString();
    EXPECT_EQ(names[1], "FG1梁打継・DS1(H=0.85)");
    EXPECT_EQ(names[2], "全外周");
    EXPECT_EQ(rows[2].C_KataSiki, "15.00*0.150");
    EXPECT_DOUBLE_EQ(rows[2].C_KataTi.toDouble(), 2.25);
    EXPECT_TRUE(names[3].endsWith("(DS1)"));
}

TEST_F(SlabOnGroundBeamJob, ALowJointKeepsItsNameBesideTheOuterPerimeter)
{
    // H = 0.10, below the slab: a joint row without formwork, the perimeter on a row of its own
    qrt95::jobSettings().KisoSyoki(1) = "-600";
    writeGroundBeamList();
    qrt95::SlabRec onGrade = slabOver();
    onGrade.SlabName = "DS1";
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {onGrade}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(run().completed);
    const QVector<qrt95::SheetRow> rows = qrt95::SheetFile_ReadPath(qrt95::JobFilePath("DOMA_CT00.d8e"), qrt95::DOMA);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].C_MeiSyo.trimmed(), "FG1梁打継・DS1(H=0.10)");
    EXPECT_EQ(rows[1].C_ConcSiki, "0.40*6.00*0.100");
    EXPECT_EQ(rows[1].C_KataSiki, "");
    EXPECT_EQ(rows[2].C_MeiSyo.trimmed(), "全外周");
    EXPECT_EQ(rows[2].C_KataSiki, "21.00*0.150");
}

TEST_F(SlabOnGroundBeamJob, ASlabOnGradeOnAGroundBeamWithoutABeamListStopsTheFloorNamingIt)
{
    qrt95::SlabRec onGrade = slabOver();
    onGrade.SlabName = "DS1";
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {onGrade}, qrt95::MayRewrite::Yes));
    const CalcRunResult r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.file, "BEMlist01.d8e");
    EXPECT_EQ(r.failure.mark, "DS1");
    EXPECT_EQ(r.failure.text, SlabJoint_BeamListText("BEMlist01.d8e", false, "DS1", "FG1"));
    EXPECT_TRUE(writtenSheets().isEmpty());
}

TEST_F(SlabOnGroundBeamJob, ADamagedWallFileStopsTheFloorWhenAJointNeedsItsWalls)
{
    writeGroundBeamList();
    // the second wall's line ends after its centre line
    write("Wall01.d8e", {"0,150,\"\",500,3000,0,5500,3000,500,3075,0,5500,3075,500,2925,0,5500,2925,\"\",\"\"",
                         "0,150,\"\",500,0,0,5500,0"});
    CalcRunResult r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.file, "Wall01.d8e");
    EXPECT_EQ(r.failure.text, SlabJoint_WallFileText("Wall01.d8e", 2, "S1", "FG1"));
    EXPECT_TRUE(writtenSheets().isEmpty());

    // without a ground beam under a slab the walls are not needed
    writeBeams(1, {{"G1", 0, 0, 6000, 0}});
    r = run();
    EXPECT_TRUE(r.completed) << r.failure.text.toStdString();
}

TEST_F(SlabJob, AFloorWithoutBeamsWritesAnEmptyStripFile)
{
    writeList();
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500)}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(run().completed);
    EXPECT_EQ(read("StzkArea00.d8e").trimmed(), "0");
}

namespace {

qrt95::SheetRow sheetRow(const QString& name, const QString& form, double value)
{
    qrt95::SheetRow r;
    r.C_MeiSyo = name;
    r.C_KataSiki = form;
    r.C_KataTi = vb::Currency::fromDouble(value);
    r.C_KataKasyo = 1;
    r.C_HeimenKata = vb::Currency::fromDouble(value);
    return r;
}

QVector<qrt95::SheetRow> sheetAt(const QString& name, int kind)
{
    return qrt95::SheetFile_ReadPath(qrt95::JobFilePath(name), kind);
}

} // namespace

TEST(SlabJointMerge, IdenticalRowsCountedInOrderOfFirstAppearance)
{
    const QString s1 = QString(15, ' ') + "S1.ｽﾗﾌﾞ取継差引", s2 = QString(15, ' ') + "S2.ｽﾗﾌﾞ取継差引";
    QVector<qrt95::DeductionLine> merged;
    ASSERT_TRUE(SlabJoints_Merge({{s1, "-1*6.00*0.150", 1}, {s2, "-1*6.00*0.150", 1}, {s1, "-1*6.00*0.150", 1},
                                  {s1, "-1*6.00*0.150B", 1}},
                                 merged));
    EXPECT_EQ(merged, (QVector<qrt95::DeductionLine>{
                          {s1, "-1*6.00*0.150", 2}, {s2, "-1*6.00*0.150", 1}, {s1, "-1*6.00*0.150B", 1}}));
    QVector<qrt95::DeductionLine> many;
    for (int k = 0; k <= kSlabJointsMax; ++k)
        many.append({s1, QStringLiteral("-1*%1*0.150").arg(k), 1});
    EXPECT_FALSE(SlabJoints_Merge(many, merged));
    many.removeLast();
    EXPECT_TRUE(SlabJoints_Merge(many, merged));
}

// Rows never written read empty and come out as empty rows up to the row count.
TEST(SlabRowTable, UnwrittenRowsReadEmptyAndFillTheTableToItsRowCount)
{
    SlabRows rows;
    EXPECT_TRUE(rows.rows().isEmpty());
    rows.at(rows.next(SlabRows::Concrete), kSlabRowName) = "S1";
    rows.next(SlabRows::Bars);
    rows.next(SlabRows::Bars);
    const int k = rows.next(SlabRows::Bars);
    EXPECT_TRUE(std::as_const(rows).at(k, kSlabBarName).isNull());
    EXPECT_TRUE(std::as_const(rows).at(kSlabRowsMax, kSlabRowName).isNull());
    EXPECT_EQ(rows.nextUnnamed(SlabRows::Formwork, SlabRows::Concrete), 2);
    rows.at(2, kSlabForm) = "1.0";
    // a row never written carries no name
    EXPECT_EQ(rows.nextUnnamed(SlabRows::Formwork, SlabRows::Concrete), 3);
    QVector<qrt95::CalcRow> expected(3);
    expected[0].col(kSlabRowName) = "S1";
    expected[1].col(kSlabForm) = "1.0";
    const auto cols = [](const QVector<qrt95::CalcRow>& t) {
        QVector<std::array<QString, qrt95::kCalcColumns>> out;
        for (const qrt95::CalcRow& r : t)
            out.append(r.cols);
        return out;
    };
    EXPECT_EQ(cols(rows.rows()), cols(expected));
    EXPECT_EQ(cols(rows.takeRows()), cols(expected));
    EXPECT_THROW(rows.at(kSlabRowsMax + 1, kSlabRowName), SlabRowsFull);
    EXPECT_THROW(std::as_const(rows).at(kSlabRowsMax + 1, kSlabRowName), SlabRowsFull);
}

TEST_F(SlabJob, JointDeductionsOnTheBeamSheetsAndTheFilesForTheWalls)
{
    writeList();
    // S1 twice and S2 on the face y = 0 of G1, S1's right side on the face x = 6000 of G2
    writeBeams(1, {{"G1", -500, -200, 13000, -200, 400}, {"G2", 6200, -500, 6200, 5000, 400}});
    qrt95::SlbListRec s2;
    s2.SlbName = "S2";
    s2.SlbAtu = "150";
    qrt95::SlbListRec s1;
    s1.SlbName = "S1";
    s1.SlbAtu = "150";
    ASSERT_TRUE(qrt95::SlbListFile_Write({s1, s2}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    auto anchored = [](qrt95::SlabRec s, const char* kinds) {
        for (size_t j = 0; j < 4; ++j)
            s.SlabEdges[j].SlabEdgeKind = QString(QLatin1Char(kinds[j])).trimmed();
        return s;
    };
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {anchored(rectSlab("S1", 0, 0, 6000, 4500), "AAEE"),
                                          anchored(rectSlab("S1", 0, 0, 6000, 4500), "AAEE"),
                                          anchored(rectSlab("S2", 7000, 0, 6000, 4500), "AEEE")}, qrt95::MayRewrite::Yes));
    const QVector<qrt95::SheetRow> beamCt{sheetRow("G1", "13.00*0.60", 7.8)};
    const QVector<qrt95::SheetRow> kbemCt{sheetRow("FG1", "6.00*1.20", 7.2)};
    ASSERT_TRUE(qrt95::SheetFile_Write(qrt95::JobFilePath("BEAM_CT00.d8e"), beamCt));
    ASSERT_TRUE(qrt95::SheetFile_Write(qrt95::JobFilePath("KBEM_CT00.d8e"), kbemCt));
    const QString beamCtBefore = read("BEAM_CT00.d8e");

    const CalcRunResult r = run();
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    const QVector<qrt95::SheetRow> ded = sheetAt("BEAM_M_SLB00.d8e", qrt95::BEAM);
    ASSERT_EQ(ded.size(), 2);
    EXPECT_EQ(ded[0].C_MeiSyo, QString(15, ' ') + "S1.ｽﾗﾌﾞ取継差引");
    EXPECT_EQ(ded[0].C_KataSiki, "-1*10.50*0.150");
    EXPECT_EQ(ded[0].C_KataKasyo, 2);
    EXPECT_NEAR(ded[0].C_KataTi.toDouble(), -1.58, 1e-9);
    EXPECT_NEAR(ded[0].C_HeimenKata.toDouble(), -3.16, 1e-9);
    EXPECT_EQ(ded[1].C_MeiSyo, QString(15, ' ') + "S2.ｽﾗﾌﾞ取継差引");
    EXPECT_EQ(ded[1].C_KataSiki, "-1*6.00*0.150");
    EXPECT_EQ(ded[1].C_KataKasyo, 1);

    // the working copy: the automatic sheet, then the deductions; the automatic sheet as it was
    const QVector<qrt95::SheetRow> copy = sheetAt("BEAM_CTG_LST00.d8e", qrt95::BEAM);
    ASSERT_EQ(copy.size(), 3);
    EXPECT_EQ(copy[0].C_MeiSyo, "G1");
    EXPECT_EQ(copy[1].C_KataSiki, ded[0].C_KataSiki);
    EXPECT_EQ(copy[2].C_KataSiki, ded[1].C_KataSiki);
    EXPECT_EQ(read("BEAM_CT00.d8e"), beamCtBefore);
    // no ground beam met: the ground-beam copy is the automatic sheet's
    EXPECT_EQ(read("KBEM_CTG_LST00.d8e"), read("KBEM_CT00.d8e"));
    // the beam-wall file carries the floor index itself
    EXPECT_EQ(read("BemWallMyns01.d8e").trimmed(), "0");
    EXPECT_FALSE(exists("BemWallMyns00.d8e"));
}

TEST_F(SlabJob, JointOutputByFloorIndexAndAutomaticSheet)
{
    ASSERT_TRUE(qrt95::SheetFile_Write(qrt95::JobFilePath("KBEM_CT04.d8e"), {sheetRow("FG1", "6.00*1.20", 7.2)}));
    ASSERT_TRUE(qrt95::SheetFile_Write(qrt95::JobFilePath("KBEM_CT05.d8e"), {sheetRow("FG1", "6.00*1.20", 7.2)}));
    ASSERT_TRUE(qrt95::SheetFile_Write(qrt95::JobFilePath("BEAM_CT05.d8e"), {sheetRow("G1", "6.00*0.60", 3.6)}));
    SlabFloorJoints joints;
    joints.KbemJointRows = {{"S1.ｽﾗﾌﾞ取継差引", "-1*6.00*0.050B", 1}};
    joints.BemWallPairs = {{"W1部埋壁差引", "-1*2.00*0.30"}};
    struct Case {
        int16_t floor;
        QStringList sheets;   // the working copies rebuilt
    } cases[] = {
        {5, {"KBEM_CTG_LST04"}},   // no automatic beam sheet: its copy left alone
        {6, {"BEAM_CTG_LST05"}},   // past floor index 5 the ground-beam sheets are not touched
    };
    for (const Case& c : cases) {
        CalcFloorOutput out;
        ASSERT_FALSE(SlabJoint_Output(c.floor, joints, out));
        QStringList sheets;
        for (const CalcSheetOut& s : out.sheets) {
            EXPECT_FALSE(s.automatic);
            sheets << qrt95::SheetFile_Name(s.kind, s.kaiNo, true).section('.', 0, 0);
        }
        EXPECT_EQ(sheets, c.sheets) << c.floor;
        ASSERT_EQ(out.deductions.size(), 1);
        EXPECT_EQ(out.deductions[0].file, qrt95::DeductionFile::BeamMSlb);
        EXPECT_EQ(out.deductions[0].nn, c.floor - 1);
        ASSERT_EQ(out.beamWallPairs.size(), 1);
        EXPECT_EQ(out.beamWallPairs[0].floor, c.floor);
    }
    // a curved joint is booked as curved formwork
    CalcFloorOutput out;
    ASSERT_FALSE(SlabJoint_Output(5, joints, out));
    const qrt95::SheetRow& curved = out.sheets[0].rows.last();
    EXPECT_NEAR(curved.C_KyokumenKata.toDouble(), -0.30, 1e-9);
    EXPECT_EQ(curved.C_HeimenKata.toDouble(), 0);

    // a row of the older layout (no mark, no deck formwork, four sub-base values) comes back in
    // the copy in the present one
    const QString line = qrt95::SheetRow_Line(sheetRow("G1", "6.00*0.60", 3.6));
    QStringList fields = line.split(',');
    ASSERT_EQ(fields.size(), qrt95::kSheetFieldCount);
    fields[5].remove("***");
    fields[21].remove("***");
    const QStringList older = fields.mid(0, 10) + fields.mid(11, 15) + QStringList{"0", "0", "0", "0"};
    write("BEAM_CT05.d8e", {older.join(',')});
    CalcFloorOutput copied;
    ASSERT_FALSE(SlabJoint_Output(6, {}, copied));
    ASSERT_EQ(copied.sheets.size(), 1);
    ASSERT_EQ(copied.sheets[0].rows.size(), 1);
    EXPECT_EQ(qrt95::SheetRow_Line(copied.sheets[0].rows[0]), line);

    // an automatic sheet that cannot be read whole stops the floor, naming it
    write("BEAM_CT05.d8e", {"\"G1\",\"***6.00\",x"});
    const std::optional<CalcFailure> f = SlabJoint_Output(6, joints, out);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->file, "BEAM_CT05.d8e");
}

TEST_F(SlabJob, BeamWallPairFileReadsBackWhatWasWritten)
{
    const qrt95::BemWallPairFileRec rec{3, {{"W1部埋壁差引", "-1*2.00*0.30"}, {"W2部埋壁差引", "-1*(1.00+2.50)*0.25B"}}};
    ASSERT_TRUE(qrt95::BemWallPairFile_WritePath(rec));
    EXPECT_EQ(read("BemWallMyns03.d8e").split("\r\n").first(), "2");
    bool whole = false;
    EXPECT_EQ(qrt95::BemWallPairFile_Read(3, &whole), rec);
    EXPECT_TRUE(whole);
    // a file cut short keeps the pairs before the cut and says so
    write("BemWallMyns03.d8e", {"2", "\"W1部埋壁差引\",\"-1*2.00*0.30\""});
    const qrt95::BemWallPairFileRec cut = qrt95::BemWallPairFile_Read(3, &whole);
    EXPECT_FALSE(whole);
    ASSERT_EQ(cut.pairs.size(), 1);
    EXPECT_EQ(qrt95::BemWallPairFile_Read(4, &whole).pairs.size(), 0);
    EXPECT_TRUE(whole);
}

// The joints of a slab on a ground beam count the beam list's top, plan width and joint bars: a
// value of them in a form no entry writes counts as 0 (every sheet as with 0) and is named where
// the run ends, with the floor, the beam list and the mark; a valid job names none.
TEST_F(SlabJob, ABeamListValueTheJointsCountAsZeroIsNamedWhereTheRunEnds)
{
    using Beam = qrt95::BeamMarkRecord;
    writeList();
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    qrt95::jobSettings().KisoSyoki(1) = QStringLiteral("150");
    qrt95::jobSettings().Syoki_L2 = QStringLiteral("40");
    // S1 beside the ground beam FG1 along x = -200, its face x = 0 the slab's last edge
    writeBeams(1, {{"FG1", -200, 0, -200, 4500, 400}});
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500)}, qrt95::MayRewrite::Yes));
    const auto writeMark = [](QString Beam::*field, const QString& value) {
        Beam m;
        m.MarkName = QStringLiteral("FG1");
        m.PlanWidth = QStringLiteral("400");
        m.GLCL = QStringLiteral("-700");
        m.RkSkKei = QStringLiteral("13");
        m.RkSkHon = QStringLiteral("4");
        m.RkStrpKei = QStringLiteral("10");
        m.RkStrpKan = QStringLiteral("200");
        m.RkStrpAnkL = QStringLiteral("35d");
        if (field)
            m.*field = value;
        std::vector<Beam> marks{m};
        ASSERT_TRUE(qrt95::BemList_Write(1, marks, qrt95::ListKept<Beam>::afresh()).ok());
    };
    const auto sheets = [this] {
        std::map<QString, QString> out;
        for (const QString& f : writtenSheets())
            out[f] = read(f);
        return out;
    };
    writeMark(nullptr, {});
    const CalcRunResult valid = run();
    ASSERT_TRUE(valid.completed) << valid.failure.text.toStdString();
    EXPECT_TRUE(valid.zeroed.isEmpty());
    const QVector<qrt95::SheetRow> rows = sheetAt("SLAB_CT00.d8e", qrt95::SLAB);
    ASSERT_TRUE(std::any_of(rows.begin(), rows.end(), [](const qrt95::SheetRow& r) {
        return r.T_MeiSyo.contains(QStringLiteral("FG1打継補強主筋"));
    })) << "the joint bars are written";

    const struct {
        QString Beam::*field;
        const char* name;
    } cases[] = {
        {&Beam::GLCL, "地中梁天端位置"},   {&Beam::PlanWidth, "平面の梁幅"},       {&Beam::RkSkKei, "補強受筋径"},
        {&Beam::RkSkHon, "補強受筋本数"},  {&Beam::RkStrpKei, "補強ｽﾀﾗｯﾌﾟ径"},  {&Beam::RkStrpKan, "補強ｽﾀﾗｯﾌﾟ間隔"},
        {&Beam::RkStrpAnkL, "補強ｽﾀﾗｯﾌﾟ定着"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeMark(c.field, QStringLiteral("0"));
        const CalcRunResult zero = run();
        ASSERT_TRUE(zero.completed) << zero.failure.text.toStdString();
        EXPECT_TRUE(zero.zeroed.isEmpty());
        const std::map<QString, QString> withZero = sheets();

        writeMark(c.field, QStringLiteral("1e3"));
        const CalcRunResult damaged = run();
        ASSERT_TRUE(damaged.completed) << damaged.failure.text.toStdString();
        EXPECT_EQ(damaged.zeroed, (QVector<CalcZeroedValue>{{1, QStringLiteral("梁リスト(BEMlist01.d8e)の符号<FG1>"),
                                                             QString::fromUtf8(c.name), QStringLiteral("1e3")}}));
        EXPECT_EQ(sheets(), withZero);
    }
}

// The cantilever slabs' end-bar diameters and counts of the settings. A count its entry never
// writes (below 0, of no number, an exponent's form), whole or as the second of a pair, and a
// diameter of a number but no whole bar of the pair reading (a fraction, an exponent's form, a
// damaged half, below 0) write no bar of their own and are named once where the run ends, by the
// settings file and its item, though two slabs read them; a diameter of no number is no bar named
// by nothing, and what the entry writes is named by nothing and written as entered.
TEST_F(SlabJob, ACantileverEndCountCountedAsZeroIsNamedOnceByTheSettings)
{
    qrt95::SlbListRec cs1;
    cs1.SlbName = "CS1";
    cs1.SlbAtu = "150";
    ASSERT_TRUE(qrt95::SlbListFile_Write({cs1}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("CS1", 0, 0, 6000, 1500), rectSlab("CS1", 0, 1500, 6000, 1500)},
                                      qrt95::MayRewrite::Yes));
    qrt95::JobSettings& s = qrt95::jobSettings();
    s.TekkinInpSw = "1";
    s.Syoki_L2 = "40";
    enum Named { None, Count, Dia };
    const struct {
        const char* kei;
        const char* hon;
        QStringList bars;   // the root end's rows, in row order: diameter and count cell
        Named named;
    } cases[] = {
        {"13", "3", {"13 3"}, None},
        {"13", "-5", {}, Count},
        {"13", "x", {}, Count},
        {"13", "1e+15", {}, Count},
        {"13+16", "2+1", {"13 2", "16 1"}, None},
        {"13+16", "2＋1", {"13 2", "16 1"}, None},
        {"13+16", "3", {"13 3", "16 3"}, None},
        {"13+16", "2+-5", {"13 2", "16 0"}, Count},
        {"13+16", "2+x", {"13 2", "16 0"}, Count},
        {"13+16", "2+", {"13 2", "16 "}, Count},
        // a second count damaged as a whole, never the count its first characters make
        {"13+16", "2+1e3", {"13 2", "16 0"}, Count},
        {"13+16", "2+1E+308", {"13 2", "16 0"}, Count},
        {"13.5", "3", {}, Dia},
        {"1E+308", "3", {}, Dia},
        {"1e3", "3", {}, Dia},
        {"13+1e999", "2+1", {}, Dia},
        {"-13", "3", {}, Dia},
        {"13+", "2+1", {}, Dia},
        {"x", "3", {}, None},
        // the entry's no bar, with a count stored as the entry lets it be
        {"", "3", {}, None},
        {"0", "3", {}, None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kei) + " " + c.hon);
        s.cSlabBotKei = c.kei;
        s.cSlabBotHon = c.hon;
        // the tip end of the root end's diameter, its count damaged as the root end's, whole
        s.cSlabTopKei = c.kei;
        s.cSlabTopHon = c.named == Count && QString(c.hon).contains('+') ? "x" : c.hon;
        const CalcRunResult r = run();
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        const QVector<qrt95::SheetRow> rows = sheetAt("SLAB_CT00.d8e", qrt95::SLAB);
        testsupport::expectSoundRows(rows, "SLAB_CT00.d8e");
        QStringList bars;
        for (const qrt95::SheetRow& row : rows) {
            if (row.T_MeiSyo.contains(QStringLiteral("庇元端補強筋")))
                bars << QString::number(row.T_Kei) + ' ' + row.T_HonSiki;
            if (!row.T_HonSiki.isEmpty()) {
                EXPECT_GE(sheetcount::sheetCount(row.T_HonSiki), 0) << row.T_MeiSyo.toStdString();
            }
            EXPECT_GE(row.T_HonSu.toDouble(), 0) << row.T_MeiSyo.toStdString();
            EXPECT_GE(row.T_TaniNaga.toDouble(), 0) << row.T_MeiSyo.toStdString();
            EXPECT_GE(row.T_ZenNaga.toDouble(), 0) << row.T_MeiSyo.toStdString();
        }
        EXPECT_EQ(bars, c.bars);
        QStringList named;
        for (const CalcZeroedValue& v : r.zeroed)
            named << CalcZeroedValue_Text(v);
        const QString where = QStringLiteral("初期設定(VuvSyoki.d8e)の");
        const QStringList expected =
            c.named == Count ? QStringList{where + QStringLiteral("片持ちスラブ元端筋本数 ") + c.hon,
                                           where + QStringLiteral("片持ちスラブ先端筋本数 ") + s.cSlabTopHon}
            : c.named == Dia ? QStringList{where + QStringLiteral("片持ちスラブ元端筋径 ") + c.kei,
                                           where + QStringLiteral("片持ちスラブ先端筋径 ") + c.kei}
                             : QStringList();
        EXPECT_EQ(named, expected);
        // the settings window names the same values when it opens the file
        QStringList opening;
        for (const QString& n : expected)
            opening << n.mid(where.size());
        EXPECT_EQ(qrt95::Settings_DamagedValues(s), opening);
    }
}

// Joint deductions beyond the formwork of the beam sheet they are appended to are left out and
// named by the floor whose beams the sheet holds: the sheet of index n is the floor above's.
TEST_F(SlabJob, JointDeductionsBeyondTheBeamSheetAreNamedByTheFloorOfItsBeams)
{
    setFloors(1, 3000);
    writeList();
    for (const int16_t floor : {int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(floor);
        for (const int16_t other : {int16_t(1), int16_t(2)}) {
            writeBeams(other, other == floor ? QList<BeamSpec>{{"G1", -500, -200, 7000, -200, 400}} : QList<BeamSpec>{});
            ASSERT_TRUE(qrt95::SlabFile_Write(other, other == floor ? std::vector<qrt95::SlabRec>{rectSlab("S1", 0, 0, 6000, 4500)}
                                                                    : std::vector<qrt95::SlabRec>{},
                                              qrt95::MayRewrite::Yes));
            // the beam sheet holds less formwork than the slab's joint (6.00*0.150)
            const QString name = qrt95::SheetFile_Name(qrt95::BEAM, int16_t(other - 1), false);
            ASSERT_TRUE(qrt95::SheetFile_Write(qrt95::JobFilePath(name), {sheetRow("G1", "1.00*0.50", 0.5)}));
        }
        const CalcRunResult r = run();
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        QStringList named;
        for (const CalcLeftOut& p : r.leftOut)
            named << qrt95::LeftOutPart_Text(p);
        EXPECT_EQ(named, QStringList{QString::number(floor) + "階の梁計算書のS1.ｽﾗﾌﾞ取継差引 差引が数量を超える"});
        const QVector<qrt95::SheetRow> copy =
            sheetAt(qrt95::SheetFile_Name(qrt95::BEAM, int16_t(floor - 1), true), qrt95::BEAM);
        ASSERT_EQ(copy.size(), 2);
        EXPECT_EQ(copy[1].C_HeimenKata.toDouble(), 0.0);
    }
}
