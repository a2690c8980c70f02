// The wall calculation on a small job folder: the wall sheets, the wall deduction files and the
// beam and column working copies rebuilt with every deduction of the chain; what stops a floor.
#include "calc/wallcalc/wall_calculation.h"
#include "wallcalc_fixture.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/sheets/deduction_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"

using namespace calc;
using namespace walltest;
using qrt95::DeductionFile;
using qrt95::SheetRow;

namespace {

// A row of an earlier calculation's sheet; where `area` is given, its plane formwork of one place.
SheetRow row(const QString& name, const QString& formwork, double area = 0)
{
    SheetRow r;
    r.C_MeiSyo = name;
    r.C_KataSiki = formwork;
    if (area != 0) {
        r.C_KataKasyo = 1;
        r.C_KataTi = r.C_HeimenKata = vb::Currency::fromDouble(area);
    }
    return r;
}

SheetRow deduction(const QString& name, const QString& formula, int16_t count = 1)
{
    return qrt95::DeductionLine_Row({name, formula, count});
}

class WallRun : public WallJob {
protected:
    static QString sheetPath(int kind, int nn, bool working)
    {
        return qrt95::JobFilePath(qrt95::SheetFile_Name(kind, nn, working));
    }
    static QVector<SheetRow> sheet(int kind, int nn, bool working)
    {
        return qrt95::SheetFile_ReadPath(sheetPath(kind, nn, working), kind);
    }
    static QVector<SheetRow> deductions(DeductionFile file, int nn) { return qrt95::DeductionFile_Read(file, nn).rows; }
    static void writeSheet(int kind, int nn, const QVector<SheetRow>& rows)
    {
        ASSERT_TRUE(qrt95::SheetFile_Write(sheetPath(kind, nn, false), rows));
    }
    static void writeDeductions(DeductionFile file, int nn, const QVector<SheetRow>& rows)
    {
        ASSERT_TRUE(qrt95::DeductionFile_Write({file, int16_t(nn), rows}));
    }
    // Walls on floor 1 with their list marks; a slab over them on floor 2.
    static void writeWalls(const std::vector<qrt95::WallRec>& walls, int floor = 1)
    {
        ASSERT_TRUE(qrt95::WallFile_Write(floor, walls, qrt95::MayRewrite::Yes));
        std::vector<qrt95::WallListRecord> marks;
        for (const qrt95::WallRec& w : walls)
            marks.push_back(listMark(w, int16_t(floor)));
        ASSERT_TRUE(qrt95::WallList_Write(marks, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok());
    }
    static void writeSlabAbove()
    {
        ASSERT_TRUE(qrt95::SlabFile_Write(2, {slab("S1", -1000, -3000, 7000, 3000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::SlbListFile_Write({slabMark("S1", "150")}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    }
    // Sheets and deduction files of the earlier calculations for floor index 1 and 2.
    static void writeEarlierFiles()
    {
        for (int nn = 1; nn <= 2; ++nn) {
            writeSheet(qrt95::BEAM, nn, {row("梁・G1", QStringLiteral("5.40*(0.30+0.45*2)"), 6.48)});
            writeSheet(qrt95::COLM, nn, {row("柱・C1", QStringLiteral("(0.60+0.60)*2*3.50"), 8.4)});
            writeDeductions(DeductionFile::BeamMSlb, nn, {deduction("G1部スラブ差引", "-1*(5.40*0.15)")});
            writeDeductions(DeductionFile::ColmMBem, nn, {deduction("柱梁差引", "-1*(0.30*0.60)")});
        }
    }
    static QStringList names(const QVector<SheetRow>& rows)
    {
        QStringList out;
        for (const SheetRow& r : rows)
            out << r.C_MeiSyo;
        return out;
    }
};

} // namespace

TEST_F(WallRun, WithoutJointDeductionsTheWorkingCopiesAreTheEarlierRows)
{
    writeWalls({spanWall()});
    writeEarlierFiles();
    const CalcRunResult run = WallCalc_Run();
    ASSERT_TRUE(run.completed) << run.failure.text.toStdString();
    EXPECT_EQ(run.floors, 2);

    const QVector<SheetRow> walls = sheet(qrt95::WALL, 1, false);
    ASSERT_EQ(walls.size(), 1);
    EXPECT_EQ(walls[0].C_ConcSiki, QStringLiteral("5.40*(3.50)*0.150"));
    EXPECT_EQ(read("WALL_CT01.d8e"), read("WALL_CTG_LST01.d8e"));
    EXPECT_TRUE(exists("WallZuNb01.d8e"));

    // both wall deduction files written empty, the beam one numbered floor + 1
    for (const char* f : {"BEAM_M_WAL02.d8e", "COLM_M_WAL01.d8e", "BEAM_M_WAL03.d8e", "COLM_M_WAL02.d8e"}) {
        EXPECT_TRUE(exists(QString::fromUtf8(f))) << f;
        EXPECT_EQ(read(QString::fromUtf8(f)), QString()) << f;
    }
    EXPECT_EQ(names(sheet(qrt95::BEAM, 1, true)), (QStringList{"梁・G1", "G1部スラブ差引"}));
    EXPECT_EQ(names(sheet(qrt95::COLM, 1, true)), (QStringList{"柱・C1", "柱梁差引"}));
    // the top floor index merges no column-beam deductions
    EXPECT_EQ(names(sheet(qrt95::COLM, 2, true)), (QStringList{"柱・C1"}));
    EXPECT_EQ(names(sheet(qrt95::BEAM, 2, true)), (QStringList{"梁・G1", "G1部スラブ差引"}));
}

TEST_F(WallRun, SequentialRunRaisesTheProgressAndAReEditLeavesIt)
{
    writeWalls({spanWall()});
    qrt95::JobContext& j = qrt95::jobContext();
    j.SinkouStep = 21;
    j.EntryWork = 23;
    ASSERT_TRUE(WallCalc_Run().completed);
    EXPECT_FALSE(exists("tytle.d8e"));
    EXPECT_EQ(j.SinkouStep, 21);
    j.EntryWork = 0;
    ASSERT_TRUE(WallCalc_Run().completed);
    EXPECT_EQ(j.SinkouStep, 22);
    EXPECT_EQ(read("tytle.d8e"), QStringLiteral("\"テスト\",\"2026_12_19\",22,150\r\n"));
}

TEST_F(WallRun, JointDeductionsAreGroupedIntoTheDeductionFilesAndTheWorkingCopies)
{
    qrt95::jobSettings().KataSasihiki = QStringLiteral("2");
    // two walls of one type under the slab, each with one end at a column
    qrt95::WallRec a = spanWall(), b = wall("", 150, 300, 1000, 5700, 1000);
    a.WallJointS = b.WallJointS = QStringLiteral("C1Eg*12");
    writeWalls({a, b});
    writeSlabAbove();
    writeEarlierFiles();
    ASSERT_TRUE(WallCalc_Run().completed);

    const QVector<SheetRow> beamLines = deductions(DeductionFile::BeamMWal, 2);
    ASSERT_EQ(beamLines.size(), 1);
    EXPECT_EQ(beamLines[0].C_KataSiki, QStringLiteral("-1*(5.40*0.150)"));
    EXPECT_EQ(beamLines[0].C_KataKasyo, 2);
    EXPECT_DOUBLE_EQ(beamLines[0].C_KataTi.toDouble(), -0.81);
    EXPECT_DOUBLE_EQ(beamLines[0].C_HeimenKata.toDouble(), -1.62);
    const QVector<SheetRow> columnLines = deductions(DeductionFile::ColmMWal, 1);
    ASSERT_EQ(columnLines.size(), 1);
    EXPECT_EQ(columnLines[0].C_KataSiki, QStringLiteral("-1*(3.50-0.15)*0.150"));
    EXPECT_EQ(columnLines[0].C_KataKasyo, 2);
    EXPECT_DOUBLE_EQ(columnLines[0].C_HeimenKata.toDouble(), -1.0);

    const QVector<SheetRow> beams = sheet(qrt95::BEAM, 1, true);
    ASSERT_EQ(beams.size(), 3);
    EXPECT_EQ(beams[2].C_KataSiki, beamLines[0].C_KataSiki);
    EXPECT_EQ(beams[2].C_HeimenKata, beamLines[0].C_HeimenKata);
    const QVector<SheetRow> columns = sheet(qrt95::COLM, 1, true);
    ASSERT_EQ(columns.size(), 3);
    EXPECT_EQ(columns[2].C_KataSiki, columnLines[0].C_KataSiki);

    // a second run on the same files gives the same files: no deduction doubled
    const QStringList files = {"BEAM_CTG_LST01.d8e", "COLM_CTG_LST01.d8e", "BEAM_M_WAL02.d8e", "COLM_M_WAL01.d8e",
                               "WALL_CT01.d8e", "WALL_CTG_LST01.d8e", "WallZuNb01.d8e"};
    QStringList first;
    for (const QString& f : files)
        first << read(f);
    ASSERT_TRUE(WallCalc_Run().completed);
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(read(files[i]), first[i]) << files[i].toStdString();
}

TEST_F(WallRun, OlderRowsAreWrittenWithTheLayoutMarksAndAMissingSheetCountsAsEmpty)
{
    writeWalls({});
    // an automatic column sheet of the older layout the sheet reader takes: no deck formwork, two
    // sub-base thicknesses and two spare values in place of the sub-base items, no marks
    QStringList values = qrt95::SheetRow_Line(row("柱・C1", "(0.60+0.60)*2*3.50")).split(QLatin1Char(','));
    values.removeAt(10);
    values = values.mid(0, 25) + QStringList{"0", "0", "0", "0"};
    QString older = values.join(QLatin1Char(','));
    older.replace(QStringLiteral("***"), QString());
    write("COLM_CT01.d8e", {older});
    writeDeductions(DeductionFile::BeamMSlb, 1, {deduction("G1部スラブ差引", "-1*(5.40*0.15)")});
    const CalcRunResult run = WallCalc_Run();
    ASSERT_TRUE(run.completed) << run.failure.text.toStdString();

    EXPECT_EQ(read("COLM_CTG_LST01.d8e").trimmed(),
              qrt95::SheetRow_Line(row("柱・C1", "(0.60+0.60)*2*3.50")));
    // no automatic beam sheet: the slab's deductions alone
    EXPECT_EQ(names(sheet(qrt95::BEAM, 1, true)), (QStringList{"G1部スラブ差引"}));
    // a floor without walls has its (empty) wall sheets
    EXPECT_TRUE(exists("WALL_CT01.d8e"));
    EXPECT_EQ(read("WALL_CT01.d8e"), QString());
    EXPECT_EQ(read("WallZuNb01.d8e").trimmed(), QStringLiteral("0"));
}

TEST_F(WallRun, RowOfFiftyOneValuesIsCopiedWithFiftyTwoAndBothMarks)
{
    writeWalls({});
    // a row without formwork formula, unmarked: no field 11, the sub-base items all there
    SheetRow r = row("梁・G1", "");
    r.C_HeimenKata = vb::Currency::fromDouble(2.5);
    r.StGr_MeiSyo = QStringLiteral("砂利");
    r.KisoJariAtu = 0.06f;
    QStringList values = qrt95::SheetRow_Line(r).split(QLatin1Char(','));
    ASSERT_EQ(values.size(), 52);
    values.removeAt(10);
    QString older = values.join(QLatin1Char(','));
    older.replace(QStringLiteral("***"), QString());
    write("BEAM_CT01.d8e", {older});
    const CalcRunResult run = WallCalc_Run();
    ASSERT_TRUE(run.completed) << run.failure.text.toStdString();

    const QString copied = read("BEAM_CTG_LST01.d8e").trimmed();
    EXPECT_EQ(copied, qrt95::SheetRow_Line(r));
    const QStringList fields = copied.split(QLatin1Char(','));
    ASSERT_EQ(fields.size(), 52);
    EXPECT_EQ(fields[5], QStringLiteral("\"***\""));
    EXPECT_EQ(fields[10], QStringLiteral("0"));
    EXPECT_EQ(fields[21], QStringLiteral("\"砂利***\""));
}

TEST_F(WallRun, DamagedEarlierFileStopsTheFloorNamingItWithNothingOfItWritten)
{
    writeWalls({spanWall()});
    writeEarlierFiles();
    write("COLM_M_BEM01.d8e", {"\"柱梁差引\",\"\",abc"});
    write("COLM_CTG_LST01.d8e", {"kept"});
    const CalcRunResult run = WallCalc_Run();
    EXPECT_FALSE(run.completed);
    EXPECT_EQ(run.floors, 0);
    EXPECT_EQ(run.failure.file, QStringLiteral("COLM_M_BEM01.d8e"));
    EXPECT_TRUE(run.failure.text.contains(QStringLiteral("COLM_M_BEM01.d8e")));
    EXPECT_FALSE(exists("WALL_CT01.d8e"));
    EXPECT_FALSE(exists("BEAM_CTG_LST01.d8e"));
    EXPECT_EQ(read("COLM_CTG_LST01.d8e").trimmed(), QStringLiteral("kept"));
}

TEST_F(WallRun, InvalidCountOfAListMarkIsListedOnceAndShownNowhere)
{
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    ASSERT_TRUE(qrt95::WallFile_Write(1, {spanWall()}, qrt95::MayRewrite::Yes));
    qrt95::WallListRecord m = listMark(spanWall());
    m.VKan = QStringLiteral("0");   // a count over a spacing of 0
    ASSERT_TRUE(qrt95::WallList_Write({m}, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok());
    int shown = 0;
    qrt95::setFormulaMessageHook([&shown](const QString&, const QString&) { ++shown; });
    const CalcRunResult run = WallCalc_Run();
    qrt95::setFormulaMessageHook({});
    ASSERT_TRUE(run.completed);
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(run.invalidFormulas.size(), 1) << read("WALL_CT01.d8e").toStdString();
    EXPECT_TRUE(run.invalidFormulas[0].tag.contains(QStringLiteral("鉄筋本数"))) << run.invalidFormulas[0].tag.toStdString();
}

// A spacing too large to hold ("1e999") is the spacing of 0 the rule counts it as: its count is
// listed as a formula that cannot be evaluated, never written as a count of one bar (nor, for two
// diameters, over a spacing read as 1).
TEST_F(WallRun, SpacingTooLargeToHoldIsListedAsASpacingOf0)
{
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    using Text = QString qrt95::WallListRecord::*;
    for (const auto& [spacing, dia] : {std::pair<Text, Text>{&qrt95::WallListRecord::VKan, &qrt95::WallListRecord::VKei},
                                       {&qrt95::WallListRecord::HKan, &qrt95::WallListRecord::HKei}})
        for (const QString& diameters : {QStringLiteral("13"), QStringLiteral("1013")}) {
            ASSERT_TRUE(qrt95::WallFile_Write(1, {spanWall()}, qrt95::MayRewrite::Yes));
            qrt95::WallListRecord m = listMark(spanWall());
            m.*dia = diameters;
            m.*spacing = QStringLiteral("1e999");
            ASSERT_TRUE(qrt95::WallList_Write({m}, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok());
            const CalcRunResult run = WallCalc_Run();
            ASSERT_TRUE(run.completed);
            EXPECT_FALSE(run.invalidFormulas.isEmpty()) << diameters.toStdString();
            const QString sheet = read("WALL_CT01.d8e");
            EXPECT_FALSE(sheet.contains("1e999")) << diameters.toStdString();
            EXPECT_FALSE(sheet.contains("@2+")) << diameters.toStdString();
        }
}

// A spacing the sheet would read as a formula ("3*5000": a run at 3 mm, then 5000 times as many
// bars) is written as the number the calculation counts, for one diameter and at twice it for two.
TEST_F(WallRun, SpacingReadAsAFormulaIsWrittenAsCounted)
{
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    using Text = QString qrt95::WallListRecord::*;
    for (const auto& [spacing, dia] : {std::pair<Text, Text>{&qrt95::WallListRecord::VKan, &qrt95::WallListRecord::VKei},
                                       {&qrt95::WallListRecord::HKan, &qrt95::WallListRecord::HKei}})
        for (const auto& [diameters, written] : {std::pair<QString, const char*>{QStringLiteral("13"), "@300+"},
                                                 {QStringLiteral("1013"), "@600+"}}) {
            SCOPED_TRACE(diameters.toStdString());
            ASSERT_TRUE(qrt95::WallFile_Write(1, {spanWall()}, qrt95::MayRewrite::Yes));
            qrt95::WallListRecord m = listMark(spanWall());
            m.*dia = diameters;
            m.*spacing = QStringLiteral("300*5000");
            ASSERT_TRUE(qrt95::WallList_Write({m}, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok());
            const CalcRunResult run = WallCalc_Run();
            ASSERT_TRUE(run.completed);
            const QString sheet = read("WALL_CT01.d8e");
            EXPECT_FALSE(sheet.contains("*5000"));
            EXPECT_TRUE(sheet.contains(written)) << sheet.toStdString();
        }
}

TEST_F(WallRun, DamagedListOfAFloorWithWallsStopsItNamingTheFile)
{
    // each list promises three marks and holds half of one: the message names the floor, the
    // list and what of it could not be read first
    const struct {
        const char* file;
        QStringList lines;
        const char* text;
    } damaged[] = {
        {"Walllist.d8e", {"3", "\"00000150.\",\"1\""}, "1階の壁リスト(Walllist.d8e)は途中で切れています（符号数 3）。"},
        {"BEMlist01.d8e", {"3", "\"G1\""}, "1階の梁リスト(BEMlist01.d8e)は途中で切れています（符号数 3）。"},
        {"BEMlist02.d8e", {"3", "\"G1\""}, "1階の梁リスト(BEMlist02.d8e)は途中で切れています（符号数 3）。"},
        {"SLBlist.d8e", {"3", "\"S1\",\"200\""}, "1階の床版リスト(SLBlist.d8e)は途中で切れています（符号数 3）。"},
    };
    for (const auto& [file, lines, text] : damaged) {
        QDir(jobDir()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(jobDir()));
        writeWalls({spanWall()});
        write(QString::fromUtf8(file), lines);
        // its bytes end within the mark: no line end after it
        testsupport::writeBytes(jobFile(QString::fromUtf8(file)), testsupport::readBytes(jobFile(QString::fromUtf8(file))).chopped(2));
        const CalcRunResult run = WallCalc_Run();
        EXPECT_FALSE(run.completed) << file;
        EXPECT_EQ(run.failure.file, QString::fromUtf8(file));
        EXPECT_EQ(run.failure.text, QString::fromUtf8(text) + "\r計算を中止しました。計算書は計算前のままです。");
        EXPECT_FALSE(exists("WALL_CT01.d8e")) << file;
        EXPECT_FALSE(exists("BEAM_CTG_LST01.d8e")) << file;
    }
}

TEST_F(WallRun, WallWithoutMarkStopsTheRunWithEveryFileAsItWas)
{
    writeWalls({spanWall()});
    ASSERT_TRUE(qrt95::WallFile_Write(2, {spanWall(QStringLiteral("EW9"))}, qrt95::MayRewrite::Yes));
    const CalcRunResult run = WallCalc_Run();
    EXPECT_FALSE(run.completed);
    EXPECT_EQ(run.floors, 0);
    EXPECT_TRUE(run.failure.nameError);
    EXPECT_EQ(run.failure.title, QStringLiteral("壁名称エラー"));
    EXPECT_FALSE(exists("WALL_CT01.d8e"));   // floor 1, written before the stop, taken back
    EXPECT_FALSE(exists("WALL_CT02.d8e"));
    EXPECT_FALSE(exists("COLM_CTG_LST02.d8e"));

    // without a wall list every wall meets it
    QFile::remove(jobFile("Walllist.d8e"));
    EXPECT_TRUE(WallCalc_Run().failure.nameError);
}

// A wall name whose number cannot be held ("1e999") is a name the list has no mark for: the floor
// stops with the name error, which names the wall's key, as for any other name without a mark.
TEST_F(WallRun, WallNameWithANumberTooLargeToHoldStopsNamingTheWall)
{
    for (const QString& name : {QStringLiteral("1e999H2400"), QStringLiteral("W1e999")}) {
        writeWalls({spanWall()});
        ASSERT_TRUE(qrt95::WallFile_Write(2, {spanWall(name)}, qrt95::MayRewrite::Yes));
        const CalcRunResult run = WallCalc_Run();
        EXPECT_FALSE(run.completed) << name.toStdString();
        EXPECT_EQ(run.floors, 0);
        EXPECT_TRUE(run.failure.nameError) << run.failure.text.toStdString();
        EXPECT_EQ(run.failure.title, QStringLiteral("壁名称エラー"));
        EXPECT_FALSE(run.failure.mark.isEmpty());
    }
}
