// The slab calculation on a small job folder: what a floor writes, and what stops it.
#include "calc/slabcalc/slab_calculation.h"

#include "colcalc/colcalc_fixture.h"
#include "shared/model/jobfiles/beam_top_strip_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/zunb_file.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <QDir>
#include <algorithm>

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
        ASSERT_TRUE(qrt95::SlabFile_Write(1, {slabOver(), slabUnder()}));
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
        ASSERT_TRUE(qrt95::BemList_Write(1, marks).ok());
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
    qrt95::PartClum_Write(qrt95::JobFilePath(qrt95::ClmPartFileName(1)), {part});
    qrt95::TogoClum_Write(qrt95::JobFilePath(qrt95::ClmTogoFileName(1)), {wallColumn});
    ASSERT_TRUE(run().completed);
    EXPECT_TRUE(rowNames().contains("壁柱埋没差引(T=0.20)"));
}

TEST_F(SlabOnGroundBeamJob, AMissingOrDamagedBeamListStopsTheFloorNamingIt)
{
    CalcRunResult r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.file, "BEMlist01.d8e");
    EXPECT_EQ(r.failure.text, SlabJoint_BeamListText("BEMlist01.d8e", false, "S1", "FG1"));
    EXPECT_TRUE(writtenFiles().isEmpty());
    EXPECT_FALSE(exists("StzkArea00.d8e"));

    write("BEMlist01.d8e", {"x"});
    r = run();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.text, SlabJoint_BeamListText("BEMlist01.d8e", true, "S1", "FG1"));
}

TEST_F(SlabJob, AFloorWithoutBeamsWritesAnEmptyStripFile)
{
    writeList();
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {rectSlab("S1", 0, 0, 6000, 4500)}));
    ASSERT_TRUE(run().completed);
    EXPECT_EQ(read("StzkArea00.d8e").trimmed(), "0");
}
