// The beam calculation of a job folder: its files per level, and what a failure leaves.
#include "beamcalc_job.h"

#include "calc/beamcalc/beam_output.h"
#include "calc/beamcalc/beam_run.h"
#include "shared/model/jobfiles/zunb_file.h"
#include "platform/core/file_trace.h"
#include "shared/model/jobfiles/kept_reads.h"
#include "shared/model/sheets/deduction_files.h"

#include <chrono>
#include <map>
#include <thread>

using namespace beamtest;
using namespace calc;

// Runs the beam calculation on a job folder and checks the files it writes for each level: beam
// sheets, drawing numbers, end deductions and the working copy of the column sheet. BeamCalc_Run
// goes through the floors in order, while some tests call BeamFloor_Output directly with a result
// made by hand and write it with CalcOutput_Write. Floor index f belongs to the files of level f -
// 1, so floor 2 writes level 01. A run that stops on any floor must leave no beam sheets behind,
// not even those of floors finished before it.
TEST_F(BeamJob, EveryLevelGetsItsSheetsDrawingNumbersAndDeductions)
{
    // floor indexes 1 to KaiSu + 1 in order, the window's events let run once before each is read
    QStringList seen;
    // The three callbacks write into one list, so the order between them is checked and not only
    // that each was called.
    CalcProgress progress;
    progress.floorStart = [&](int16_t f) { seen << QStringLiteral("start %1").arg(f); };
    progress.processEvents = [&] { seen << QStringLiteral("events"); };
    progress.floorLoaded = [&](int16_t f) { seen << QStringLiteral("loaded %1").arg(f); };
    const CalcRunResult r = BeamCalc_Run(progress);
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    EXPECT_EQ(r.floors, 2);
    EXPECT_EQ(seen, QStringList({"start 1", "events", "loaded 1", "start 2", "events", "loaded 2"}));
    for (int nn : {0, 1}) {
        SCOPED_TRACE(nn);
        const QVector<qrt95::SheetRow> rows = sheet(qrt95::BEAM, nn, false);
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_TRUE(rows[0].C_MeiSyo.endsWith(QStringLiteral("(G1)")));
        EXPECT_EQ(rows[0].C_ConcSiki, QStringLiteral("0.30*0.60*5.40"));
        // The sheet keeps amounts rounded to two decimals: 0.30 * 0.60 * 5.40 = 0.972 becomes
        // 0.97.
        EXPECT_EQ(rows[0].C_ConcTi, vb::Currency::fromDouble(0.97));
        EXPECT_EQ(sheet(qrt95::BEAM, nn, true).size(), rows.size());
        // One type with one place: the drawing number is put at the middle of the beam, (300 +
        // 5700) / 2 = 3000.
        const auto types = qrt95::ZuNbFile_ReadPath(qrt95::JobFilePath(qrt95::ZuNbFile_Name(qrt95::ZuNbFile::Beam, nn)));
        ASSERT_EQ(types.size(), 1u);
        ASSERT_EQ(types[0].size(), 1u);
        EXPECT_EQ(types[0][0].ZuNbNo, 1);
        EXPECT_FLOAT_EQ(types[0][0].ZuNbX, 3000);

        // both ends at columns, under setting 2: one line of two -0.18
        const qrt95::DeductionFileRec ded = qrt95::DeductionFile_Read(qrt95::DeductionFile::ColmMBem, nn);
        ASSERT_EQ(ded.rows.size(), 1);
        EXPECT_EQ(ded.rows[0].C_KataSiki, QStringLiteral("-1*0.30*0.60"));
        EXPECT_EQ(ded.rows[0].C_KataTi, vb::Currency::fromDouble(-0.18));
        EXPECT_EQ(ded.rows[0].C_KataKasyo, 2);
        // The total is the value of one end times the number of places, -0.18 * 2 = -0.36.
        EXPECT_EQ(ded.rows[0].C_HeimenKata, vb::Currency::fromDouble(-0.36));
    }
    // level 01's column working copy: its automatic sheet and the deduction line
    const QVector<qrt95::SheetRow> copy = sheet(qrt95::COLM, 1, true);
    ASSERT_EQ(copy.size(), 2);
    EXPECT_EQ(copy[0].C_MeiSyo, QStringLiteral("柱・(C1)"));
    EXPECT_EQ(copy[1].C_KataSiki, QStringLiteral("-1*0.30*0.60"));
    // level 00 has no automatic foundation-column sheet: no working copy is made
    EXPECT_FALSE(exists(qrt95::SheetFile_Name(qrt95::KCLM, 0, true)));
}

TEST_F(BeamJob, AFloorThatCannotBeCalculatedWritesNothingAndIsNamed)
{
    struct Case {
        const char* title;
        std::function<void()> spoil;
        const char* file;
        const char* mark;
        const char* named = "";   // what the message says besides the floor
    };
    // Each case spoils only what floor 2 reads, so floor 1 can still be calculated before the run
    // stops. The expected file is the one the message has to point to, and the mark stays empty
    // where the file as a whole cannot be read.
    const std::vector<Case> cases = {
        {"damaged list",
         [] { testsupport::writeCp932File(jobFile(QStringLiteral("BEMlist02.d8e")), QStringList{"3", "\"G1\",\"300\""}); },
         "BEMlist02.d8e", ""},
        {"no mark",
         [] {
             // The list is sound but holds only G2, so the beam G1 on the plan finds no entry and
             // is named as the missing mark.
             std::vector<qrt95::BeamMarkRecord> marks = {mark(QStringLiteral("G2"))};
             ASSERT_TRUE(qrt95::BemList_Write(2, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
         },
         "BEMlist02.d8e", "G1"},
        {"a value too many on a mark's first line and one too few on its second (the values between moved)",
         [] {
             std::vector<qrt95::BeamMarkRecord> marks = {mark(QStringLiteral("G1"))};
             ASSERT_TRUE(qrt95::BemList_Write(2, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
             QList<QByteArray> lines = testsupport::readBytes(jobFile(QStringLiteral("BEMlist02.d8e"))).split('\n');
             ASSERT_GE(lines.size(), 3);
             // One value is added after the first on one line and the last is taken off the next,
             // so the mark's total number of values stays the same. Only a count per line can
             // notice that the values between have moved.
             lines[1].insert(lines[1].indexOf(','), ",\"9\"");
             // Splitting at the line feed leaves a carriage return at the end of the line. The
             // removal stops one character short of the end to keep it, so the line ending stays
             // whole.
             lines[2].remove(lines[2].lastIndexOf(','), lines[2].size() - 1 - lines[2].lastIndexOf(','));
             testsupport::writeBytes(jobFile(QStringLiteral("BEMlist02.d8e")), lines.join('\n'));
         },
         "BEMlist02.d8e", "", "の符号<G1>の値を読めません。"},
        {"damaged slab list under a void-slab step beam",
         [] {
             damageSlabList();
             // The damaged slab list matters only if a beam reads it, so floor 2 gets a void-slab
             // step beam together with a list entry for its mark.
             ASSERT_TRUE(qrt95::BeamFile_Write(2, {spanBeam(QStringLiteral("VG1"))}, qrt95::MayRewrite::Yes));
             std::vector<qrt95::BeamMarkRecord> marks = {mark(QStringLiteral("VG1"))};
             ASSERT_TRUE(qrt95::BemList_Write(2, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
         },
         "SLBlist.d8e", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The folder is set up anew for every case, so the damage of one case does not reach the
        // next.
        SetUp();
        // Any automatic sheet of level 01 is removed beforehand, so finding none after the run
        // means that the run wrote none.
        QFile::remove(jobFile(qrt95::SheetFile_Name(qrt95::BEAM, 1, false)));
        c.spoil();
        const CalcRunResult r = BeamCalc_Run();
        EXPECT_FALSE(r.completed);
        // Floor 1 was calculated but its files are withdrawn, so it is not counted either.
        EXPECT_EQ(r.floors, 0);
        EXPECT_EQ(r.failure.file, QString::fromUtf8(c.file));
        EXPECT_EQ(r.failure.mark, QString::fromUtf8(c.mark)) << r.failure.text.toStdString();
        EXPECT_TRUE(r.failure.text.contains(QStringLiteral("2階"))) << r.failure.text.toStdString();
        EXPECT_TRUE(r.failure.text.contains(QString::fromUtf8(c.named))) << r.failure.text.toStdString();
        // floor 1, written before the stop, taken back
        EXPECT_FALSE(exists(qrt95::SheetFile_Name(qrt95::BEAM, 0, false)));
        EXPECT_FALSE(exists(qrt95::SheetFile_Name(qrt95::BEAM, 1, false)));
    }
}

TEST_F(BeamJob, ADamagedSlabListDoesNotStopFloorsWithoutVoidSlabStepBeams)
{
    // a foundation beam named as a void-slab step beam is left out: it reads no slab list
    for (const bool foundationBeam : {false, true}) {
        SCOPED_TRACE(foundationBeam);
        // Set up again so that the second pass does not start from the files written by the first.
        SetUp();
        damageSlabList();
        if (foundationBeam) {
            ASSERT_TRUE(qrt95::BeamFile_Write(
                2, {spanBeam(QStringLiteral("G1")), beam(QStringLiteral("VFG1"), 300, 5700, 3000)}, qrt95::MayRewrite::Yes));
        }
        const CalcRunResult r = BeamCalc_Run();
        EXPECT_TRUE(r.completed) << r.failure.text.toStdString();
        EXPECT_EQ(r.floors, 2);
    }
}

TEST_F(BeamJob, AFloorWithoutBeamsStillGivesItsFiles)
{
    // A default result stands for a floor with no beams: no types, no deductions and no failure.
    const BeamFloorResult none;
    const BeamFloorOutput out = BeamFloor_Output(2, none);
    ASSERT_FALSE(out.failure);
    ASSERT_EQ(out.output.sheets.size(), 2);   // the beam sheet and the column working copy
    EXPECT_EQ(out.output.sheets[0].kind, qrt95::BEAM);
    // Floor index 2 gives level number 1.
    EXPECT_EQ(out.output.sheets[0].kaiNo, 1);
    ASSERT_EQ(out.output.drawingNumbers.size(), 1);
    EXPECT_TRUE(out.output.drawingNumbers[0].types.empty());
    ASSERT_EQ(out.output.deductions.size(), 1);
    EXPECT_EQ(out.output.deductions[0].file, qrt95::DeductionFile::ColmMBem);
    EXPECT_TRUE(out.output.deductions[0].rows.isEmpty());
    // the working copy is the automatic column sheet as it stands
    EXPECT_EQ(out.output.sheets[1].kind, qrt95::COLM);
    EXPECT_FALSE(out.output.sheets[1].automatic);
    // Without deductions nothing is appended, so the copy has just the one row of the automatic
    // sheet.
    EXPECT_EQ(out.output.sheets[1].rows.size(), 1);
}

TEST_F(BeamJob, OneTypeOfTwoBeamsAndThreeEqualColumnEnds)
{
    BeamFloorResult r;
    qrt95::CalcRow row;
    row.col(1) = QStringLiteral("梁・(G1)");
    row.col(2) = QStringLiteral("0.30*0.60*5.40");
    // Both beams bring the same row, so they must end up as two places of one type, keeping their
    // own numbers 3 and 5.
    for (const auto& [n, x] : {std::pair<int16_t, double>{3, 1000}, {5, 7000}}) {
        double px = x, py = 2000;
        ASSERT_TRUE(qrt95::BarRows_GroupSame({row}, n, px, py, r.groups));
    }
    const QString head = QStringLiteral("2階 梁の小口差引");
    // Head and formula are the same each time, so the three additions must become one line with a
    // count of 3, giving -0.18 * 3 = -0.54 in the deduction file.
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(qrt95::DeductionLines_Add(r.columnEnds, head, QStringLiteral("-1*0.30*0.60"), 128));
    ASSERT_TRUE(qrt95::DeductionLines_Add(r.beamEnds, QStringLiteral("梁小口差引(B1)"), QStringLiteral("-1*0.30*0.60"), 128));

    const BeamFloorOutput out = BeamFloor_Output(2, r);
    ASSERT_FALSE(out.failure);
    // The checks below read the files back from the job folder, so the output has to be written
    // first.
    ASSERT_FALSE(CalcOutput_Write(out.output, BeamCalc_Title()));

    // "BeamZuNb": 1, then 2, then 3,1000,2000 and 5,7000,2000
    QFile zunb(jobFile(qrt95::ZuNbFile_Name(qrt95::ZuNbFile::Beam, 1)));
    ASSERT_TRUE(zunb.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(zunb.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
              (QStringList{"1", "2", "3,1000,2000", "5,7000,2000"}));

    const qrt95::DeductionFileRec ded = qrt95::DeductionFile_Read(qrt95::DeductionFile::ColmMBem, 1);
    ASSERT_EQ(ded.rows.size(), 1);
    EXPECT_EQ(ded.rows[0].C_MeiSyo, head);
    EXPECT_EQ(ded.rows[0].C_KataTi, vb::Currency::fromDouble(-0.18));
    EXPECT_EQ(ded.rows[0].C_KataKasyo, 3);
    EXPECT_EQ(ded.rows[0].C_HeimenKata, vb::Currency::fromDouble(-0.54));

    // the end on another beam closes both beam sheets; the column copy ends with the column line
    for (bool working : {false, true}) {
        const QVector<qrt95::SheetRow> rows = sheet(qrt95::BEAM, 1, working);
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.last().C_MeiSyo, QStringLiteral("梁小口差引(B1)"));
        EXPECT_EQ(rows.last().C_KataKasyo, 1);
    }
    const QVector<qrt95::SheetRow> copy = sheet(qrt95::COLM, 1, true);
    ASSERT_EQ(copy.size(), 2);
    EXPECT_EQ(copy[1].C_KataKasyo, 3);

    // without beam types the ends on other beams go nowhere
    r.groups = qrt95::CalcRowGroups{};
    const BeamFloorOutput typeless = BeamFloor_Output(2, r);
    ASSERT_FALSE(typeless.output.sheets.isEmpty());
    for (const qrt95::SheetRow& s : typeless.output.sheets[0].rows)
        EXPECT_NE(s.C_MeiSyo, QStringLiteral("梁小口差引(B1)"));
}

TEST_F(BeamJob, FloorIndexOneRebuildsTheFoundationColumnCopy)
{
    // The lowest level takes its columns from the foundation-column sheet. Here the job has an
    // automatic one, so the run must make a working copy of it, with the deduction line after the
    // existing row, and must not make an ordinary column copy for that level.
    qrt95::SheetRow col;
    col.C_MeiSyo = QStringLiteral("基礎柱・(C1)");
    testsupport::addColumnFormwork(col);
    ASSERT_TRUE(qrt95::SheetFile_Write(sheetPath(qrt95::KCLM, 0, false), {col}));
    const CalcRunResult r = BeamCalc_Run();
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    const QVector<qrt95::SheetRow> copy = sheet(qrt95::KCLM, 0, true);
    ASSERT_EQ(copy.size(), 2);
    EXPECT_EQ(copy[0].C_MeiSyo, col.C_MeiSyo);
    EXPECT_EQ(copy[1].C_KataSiki, QStringLiteral("-1*0.30*0.60"));
    EXPECT_FALSE(exists(qrt95::SheetFile_Name(qrt95::COLM, 0, true)));
}

TEST_F(BeamJob, ColumnsKeptFromTheFloorBeforeReadAsTheFilesSay)
{
    // floor 2 stands other columns than floor 1 and one too fine to be kept whole
    qrt95::ColumnRec fine = column(QStringLiteral("C2"), 3000, 0).rec;
    // One edge more than the limit makes this column too fine. It stands between two ordinary
    // columns, so losing or shifting it would also show in its neighbours.
    fine.Edges.assign(size_t(qrt95::kClmMaxEdges + 1), fine.Edges.front());
    qrt95::TogoClum_Write(qrt95::JobFilePath(qrt95::ClmTogoFileName(2)),
                          {column(QStringLiteral("C3"), 0, 3000).rec, fine, column(QStringLiteral("C1"), 6000, 0).rec}, qrt95::MayRewrite::Yes);
    // older than the file system's clock tells apart: a run keeps what it read
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    struct Plain {
        BeamCalcInput in;
        QString floorNo;
    };
    // Both floors are loaded once with no keeping scope open in this test, as the reference for
    // the kept reads.
    std::map<int16_t, Plain> plain;
    for (int16_t f : {int16_t(1), int16_t(2)}) {
        QString damaged, file;
        plain[f].in = BeamCalcInput_Load(f, damaged, file);
        // Loading a floor also sets the floor name in the job context. It is noted here because a
        // load served from kept data must set it just the same.
        plain[f].floorNo = qrt95::jobContext().FloorNo;
    }
    struct ColumnReads : vb::testhooks::FileTrace {
        int count = 0;
        void read(const QString& path) override { count += path.contains(QStringLiteral("TogoCLUM")); }
        void written(const QString&, const QByteArray&) override {}
    } reads;
    // The former trace is remembered and put back at the end, since the counter is a local object
    // and must not stay installed after the test.
    vb::testhooks::FileTrace* const saved = vb::testhooks::setFileTrace(&reads);
    {
        const qrt95::KeptReadsScope scope;
        // Floor 2 is taken again after floor 1, so columns kept from the wrong floor would show up
        // in the third load. Three loads with two file reads mean that the third was served from
        // what was kept.
        for (int16_t f : {int16_t(2), int16_t(1), int16_t(2)}) {
            SCOPED_TRACE(f);
            QString damaged, file;
            const BeamCalcInput taken = BeamCalcInput_Load(f, damaged, file);
            EXPECT_EQ(taken.columns, plain[f].in.columns);
            EXPECT_EQ(taken.togo(), plain[f].in.togo());
            EXPECT_EQ(qrt95::jobContext().FloorNo, plain[f].floorNo);
        }
    }
    vb::testhooks::setFileTrace(saved);
    EXPECT_EQ(reads.count, 2);   // each floor's columns file once
}
