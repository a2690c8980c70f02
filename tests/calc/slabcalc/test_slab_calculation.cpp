// The slab calculation on a small job folder: what a floor writes, and what stops it.
#include "calc/slabcalc/slab_calculation.h"

#include "colcalc/colcalc_fixture.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/zunb_file.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <QDir>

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
        ASSERT_TRUE(qrt95::SlbListFile_Write({s1, ds1}).ok());
    }
    static CalcRunResult run() { return CalcRun(SlabCalculation(), {}, 150); }
    static QStringList writtenFiles()
    {
        QStringList out;
        for (const QString& f : QDir(jobDir()).entryList(QDir::Files))
            if (f.contains("_CT") || f.contains("ZuNb"))
                out << f;
        return out;
    }
};

} // namespace

TEST_F(SlabJob, FloorWritesItsSlabSheetsAndNumbersByFileRow)
{
    writeList();
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("DS1", 0, 0, 6000, 4500), rectSlab("S1", 0, 0, 6000, 4500),
                                          rectSlab("S1", 6000, 0, 6000, 4500)}));
    const CalcRunResult r = run();
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    EXPECT_EQ(writtenFiles(), QStringList({"DOMA_CT00.d8e", "DOMA_CTG_LST00.d8e", "DomaZuNb00.d8e", "SLAB_CT00.d8e",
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
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500)}));
    write("SLBlist.d8e", {"3", "\"S1\",\"150\""});
    CalcRunResult r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.file, qrt95::SlbListFileName());
    EXPECT_TRUE(writtenFiles().isEmpty());

    writeList();
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500), rectSlab("S5*2", 0, 0, 6000, 4500)}));
    r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.failure.nameError);
    EXPECT_EQ(r.failure.mark, "S5");
    EXPECT_TRUE(writtenFiles().isEmpty());
}

TEST_F(SlabJob, BarRowsWithTheSwitchOnAndRowsWithoutADiameterListed)
{
    qrt95::SlbListRec s1;
    s1.SlbName = "S1";
    s1.SlbAtu = "150";
    s1.SlbType = "A形配筋";
    ASSERT_TRUE(qrt95::SlbListFile_Write({s1}).ok());
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500)}));
    CalcRunResult r = run();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(qrt95::SheetFile_ReadPath(qrt95::JobFilePath("SLAB_CT00.d8e"), qrt95::SLAB).size(), 1);
    EXPECT_TRUE(r.invalidFormulas.isEmpty());

    qrt95::jobSettings().TekkinInpSw = "1";
    r = run();
    ASSERT_TRUE(r.completed);
    const QVector<qrt95::SheetRow> rows = qrt95::SheetFile_ReadPath(qrt95::JobFilePath("SLAB_CT00.d8e"), qrt95::SLAB);
    EXPECT_EQ(rows.size(), 14);
    ASSERT_FALSE(r.invalidFormulas.isEmpty());
    EXPECT_EQ(r.invalidFormulas[0].tag, SlabBar_NoDiameterTag(1, "S1", "ｽﾗﾌﾞ・S1.短辺ﾍﾞﾝﾄﾞ筋"));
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
    ASSERT_TRUE(qrt95::SlbListFile_Write({s1, ds1, sd1}).ok());
    qrt95::SlabRec free = rectSlab("DS1", 0, 0, 6000, 4000);
    for (qrt95::SlabEdgeRec& e : free.SlabEdges)
        e.SlabEdgeKind = "E";
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500), free, rectSlab("SD1", 6000, 0, 6000, 4000)}));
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

TEST_F(SlabJob, GroundSlabWithoutAMarkOrADamagedListStopsWithNothingWritten)
{
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("DS1", 0, 0, 6000, 4500), rectSlab("DS5*2", 0, 0, 6000, 4500)}));
    write("SLBlist.d8e", {"2", "\"DS1\",\"150\",\"\",\"\",\"\""});
    CalcRunResult r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.file, qrt95::SlbListFileName());
    EXPECT_TRUE(writtenFiles().isEmpty());

    writeList();
    r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.failure.nameError);
    EXPECT_EQ(r.failure.mark, "DS5");
    EXPECT_TRUE(writtenFiles().isEmpty());
}
