// The calculation family without a calculation of its own: the floor loop and its progress, the
// output step (all of a floor's files or none), the progress of a sequential run and the
// invalid formulas a run gives out.
#include "calc/family/calc_run.h"
#include "calc/family/calc_list_damage.h"
#include "calc/family/calc_zeroed.h"

#include "colcalc/colcalc_fixture.h"
#include "support/sheet_rows.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/run_state.h"

#include "platform/core/file_commits.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"

#include <QDir>
#include <QMap>

#include <tuple>

using namespace calc;
using namespace colcalctest;

namespace {

class CalcFamily : public ColumnJob {};

// One type of one row per floor: "壁・(W<floor>)" with the concrete formula given.
qrt95::CalcRowGroups oneType(int floor, const QString& concrete)
{
    qrt95::CalcRowGroups g(qrt95::kWallGroups);
    qrt95::CalcRow row;
    row.col(1) = QStringLiteral("壁・(W%1)").arg(floor);
    row.col(2) = concrete;
    double x = 1000 * floor, y = 500;
    EXPECT_TRUE(qrt95::BarRows_GroupSame({row}, 1, x, y, g));
    return g;
}

// A calculation of walls over floors 1 .. 3 that writes the wall sheets, "WallZuNb" and the
// beam-wall deductions of each floor; floor `failAt` fails naming the wall "W<floor>".
Calculation walls(int failAt, QStringList& said, const QString& concrete = QStringLiteral("0.20*3.00"))
{
    Calculation c;
    c.step = qrt95::WorkStep::WallCalc;
    c.title = QStringLiteral("壁計算");
    c.firstFloor = 1;
    c.lastFloor = 3;
    c.floor = [failAt, &said, concrete](int16_t f, const CalcProgress& progress) {
        said << QStringLiteral("read %1").arg(f);
        if (progress.floorLoaded)
            progress.floorLoaded(f);
        CalcFloorResult r;
        if (f == failAt) {
            r.failure = CalcFailure{QStringLiteral("壁計算"), QStringLiteral("処理できない壁<W%1>があります。").arg(f),
                                    QString(), QStringLiteral("W%1").arg(f)};
            return r;
        }
        CalcOutput_AddTypes(r.output, qrt95::WALL, f, oneType(f, concrete), qrt95::ZuNbFile::Wall, f);
        r.output.deductions.append(
            {qrt95::DeductionFile::BeamMWal, int16_t(f + 1),
             qrt95::DeductionLines_Rows({{QStringLiteral("壁取合差引"), QStringLiteral("-1*0.20*0.60"), 2}})});
        return r;
    };
    return c;
}

CalcProgress recording(QStringList& said)
{
    CalcProgress p;
    p.floorStart = [&said](int16_t f) { said << QStringLiteral("start %1").arg(f); };
    p.floorLoaded = [&said](int16_t f) { said << QStringLiteral("loaded %1").arg(f); };
    p.label = [&said](double x, double y, const QString& text) { said << QStringLiteral("%1 at %2,%3").arg(text).arg(x).arg(y); };
    return p;
}

} // namespace

TEST_F(CalcFamily, FloorLoopShowsEachFloorAndWritesItsFilesBeforeTheNext)
{
    QStringList said;
    const CalcRunResult r = CalcRun(walls(0, said), recording(said), 0);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.floors, 3);
    EXPECT_EQ(said.mid(0, 5), (QStringList{"start 1", "read 1", "loaded 1", "【1】 at 1000,500", "start 2"}));
    for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(read(QStringLiteral("WALL_CT%1.d8e").arg(nn(f))), read(QStringLiteral("WALL_CTG_LST%1.d8e").arg(nn(f))));
        EXPECT_TRUE(read(QStringLiteral("WALL_CT%1.d8e").arg(nn(f))).startsWith(QStringLiteral("\"図001】")));
        EXPECT_EQ(read(QStringLiteral("WallZuNb%1.d8e").arg(nn(f))), QStringLiteral("1\r\n1\r\n1,%1,500\r\n").arg(1000 * f));
        EXPECT_TRUE(read(QStringLiteral("BEAM_M_WAL%1.d8e").arg(nn(f + 1))).startsWith(QStringLiteral("\"壁取合差引\",\"\",0,0,0,\"-1*0.20*0.60***\",-.12,2,-.24,")));
    }
}

// A floor that fails stops the run, and the run leaves every file as it was before it: the
// floors it wrote before are put back (a file it made taken away, one it replaced as it was).
TEST_F(CalcFamily, FailingFloorStopsTheRunWithEveryFileAsItWas)
{
    write("WALL_CT01.d8e", {"\"older\""});
    write("BEAM_M_WAL02.d8e", {"\"kept\""});
    write("WALL_CT02.d8e", {"\"old\""});
    write("WallZuNb02.d8e", {"7"});
    qrt95::calcErrors().clear();
    qrt95::calcErrors().add(QStringLiteral("before"), 1);
    QStringList said;
    const CalcRunResult r = CalcRun(walls(2, said, QStringLiteral("0.20*/3.00")), recording(said), 0);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.floors, 0);
    EXPECT_TRUE(r.invalidFormulas.isEmpty());
    EXPECT_EQ(qrt95::calcErrors().SikiErrCount, 1);   // floor 1's invalid formula taken back too
    EXPECT_EQ(r.failure.mark, "W2");
    EXPECT_EQ(r.failure.text, "処理できない壁<W2>があります。");
    EXPECT_EQ(read("WALL_CT01.d8e"), "\"older\"\r\n");
    EXPECT_EQ(read("BEAM_M_WAL02.d8e"), "\"kept\"\r\n");
    EXPECT_EQ(read("WALL_CT02.d8e"), "\"old\"\r\n");
    EXPECT_EQ(read("WallZuNb02.d8e"), "7\r\n");
    for (const char* f : {"WALL_CTG_LST01.d8e", "WallZuNb01.d8e", "WALL_CTG_LST02.d8e", "BEAM_M_WAL03.d8e", "WALL_CT03.d8e"})
        EXPECT_FALSE(exists(f)) << f;
    EXPECT_FALSE(said.contains("start 3"));
}

// A stopped run puts each file back on its own: one that cannot be written keeps none of the others
// from going back and is named; the file whose write stopped the run, left as it was by that
// write, is neither written again nor named.
TEST_F(CalcFamily, AFileThatCannotBeWrittenKeepsNoneOfTheOthersFromGoingBack)
{
    const struct {
        const char* what;
        int failAt;            // the floor that fails on its own, 0 none
        const char* failing;   // the file whose writes fail from floor 2 on
        const char* text;
        const char* ct01;      // WALL_CT01.d8e after the run
    } cases[] = {
        {"floor 2's write fails at a file that was there", 0, "WALL_CT02.d8e", "WALL_CT02.d8e を書き込めませんでした。",
         "\"older\"\r\n"},
        {"floor 1's sheet cannot be put back", 2, "WALL_CT01.d8e",
         "処理できない壁<W2>があります。\rWALL_CT01.d8e を元に戻せませんでした。", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(jobDir()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(jobDir()));
        write("WALL_CT01.d8e", {"\"older\""});
        write("BEAM_M_WAL02.d8e", {"\"kept\""});
        write("WALL_CT02.d8e", {"\"old\""});
        const bool savedSync = vb::testhooks::setCommitsSynchronous(true);
        const QString savedFailing = vb::testhooks::setFailingWrite(QString());
        QStringList said;
        Calculation calc = walls(c.failAt, said);
        const auto wallFloor = calc.floor;
        const QString failing = vb::mapPath(qrt95::JobFilePath(QString::fromUtf8(c.failing)));
        calc.floor = [wallFloor, failing](int16_t f, const CalcProgress& progress) {
            if (f == 2)
                vb::testhooks::setFailingWrite(failing);
            return wallFloor(f, progress);
        };
        const CalcRunResult r = CalcRun(calc, {}, 0);
        vb::testhooks::setFailingWrite(savedFailing);
        vb::testhooks::setCommitsSynchronous(savedSync);
        EXPECT_FALSE(r.completed);
        EXPECT_EQ(r.floors, 0);
        EXPECT_EQ(r.failure.text, QString::fromUtf8(c.text));
        if (c.ct01)
            EXPECT_EQ(read("WALL_CT01.d8e"), QString::fromUtf8(c.ct01));
        else
            EXPECT_TRUE(read("WALL_CT01.d8e").startsWith(QStringLiteral("\"図001】")));   // floor 1's, named
        EXPECT_EQ(read("BEAM_M_WAL02.d8e"), "\"kept\"\r\n");
        EXPECT_EQ(read("WALL_CT02.d8e"), "\"old\"\r\n");
        for (const char* f : {"WALL_CTG_LST01.d8e", "WallZuNb01.d8e", "WALL_CTG_LST02.d8e", "WallZuNb02.d8e", "BEAM_M_WAL03.d8e"})
            EXPECT_FALSE(exists(f)) << f;
    }
}

// Whichever file of a floor cannot be written, the floor's other files stay as they were and
// the failure names that file.
TEST_F(CalcFamily, FileThatCannotBeWrittenIsNamedAndNothingOfTheFloorIsReplaced)
{
    const QStringList files{"WALL_CT01.d8e", "WALL_CTG_LST01.d8e", "WallZuNb01.d8e", "BEAM_M_WAL02.d8e"};
    for (const QString& blocked : files) {
        SCOPED_TRACE(blocked.toStdString());
        for (const QString& f : files) {
            QDir(jobFile(f)).removeRecursively();
            write(f, {"\"old\""});
        }
        QFile::remove(jobFile(blocked));
        ASSERT_TRUE(QDir().mkpath(jobFile(blocked)));   // a folder in the file's place
        QStringList said;
        const CalcRunResult r = CalcRun(walls(0, said), {}, 0);
        EXPECT_FALSE(r.completed);
        EXPECT_EQ(r.floors, 0);
        EXPECT_EQ(r.failure.file, blocked);
        EXPECT_EQ(r.failure.text, blocked + " を書き込めませんでした。");
        EXPECT_EQ(r.failure.title, "壁計算");
        for (const QString& f : files) {
            if (f != blocked) {
                EXPECT_EQ(read(f), "\"old\"\r\n") << f.toStdString();
            }
        }
        QDir(jobFile(blocked)).removeRecursively();
    }
}

TEST_F(CalcFamily, SequentialRunRaisesTheProgressToItsStep)
{
    qrt95::JobContext& j = qrt95::jobContext();
    const struct {
        int16_t entry;
        int16_t progressAfter;
        bool titleWritten;
    } cases[] = {{0, 22, true}, {23, 21, false}};
    for (const auto& c : cases) {
        QFile::remove(jobFile("tytle.d8e"));
        j.EntryWork = c.entry;
        j.SinkouStep = 21;
        QStringList said;
        ASSERT_TRUE(CalcRun(walls(0, said), {}, 0).completed);
        EXPECT_EQ(j.SinkouStep, c.progressAfter) << c.entry;
        EXPECT_EQ(exists("tytle.d8e"), c.titleWritten) << c.entry;
        if (c.titleWritten) {
            EXPECT_EQ(read("tytle.d8e"), "\"テスト\",\"2026_12_17\",22,150\r\n");
        }
    }
}

// A sequential run whose title file cannot be written stops as any run that cannot write a file:
// every file and the progress as they were before it.
TEST_F(CalcFamily, ATitleFileThatCannotBeWrittenPutsTheRunBack)
{
    qrt95::JobContext& j = qrt95::jobContext();
    j.EntryWork = 0;
    j.SinkouStep = 21;
    write("WALL_CT01.d8e", {"\"older\""});
    ASSERT_TRUE(QDir().mkpath(jobFile("tytle.d8e")));   // a folder where the title file stands
    QStringList said;
    const CalcRunResult r = CalcRun(walls(0, said), {}, 0);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.floors, 0);
    EXPECT_EQ(r.failure.file, "tytle.d8e");
    EXPECT_EQ(r.failure.text, "tytle.d8e を書き込めませんでした。");
    EXPECT_EQ(j.SinkouStep, 21);
    EXPECT_EQ(read("WALL_CT01.d8e"), "\"older\"\r\n");
    for (int f = 1; f <= 3; ++f)
        for (const QString& name : {QStringLiteral("WALL_CTG_LST%1.d8e"), QStringLiteral("WallZuNb%1.d8e")})
            EXPECT_FALSE(exists(name.arg(nn(f)))) << name.arg(nn(f)).toStdString();
    EXPECT_FALSE(exists("WALL_CT02.d8e"));
    EXPECT_FALSE(exists("BEAM_M_WAL02.d8e"));
}

TEST_F(CalcFamily, InvalidFormulasOfTheWrittenFloorsAreGivenOut)
{
    QStringList said;
    const CalcRunResult r = CalcRun(walls(0, said, QStringLiteral("0.20*/3.00")), {}, 0);
    EXPECT_TRUE(r.completed);
    // every floor was written: their invalid concrete formulas, listed for the start window too
    ASSERT_EQ(r.invalidFormulas.size(), 3);
    EXPECT_EQ(r.invalidFormulas[0].tag, QStringLiteral("1階･(W1)･ｺﾝｸﾘｰﾄ"));
    EXPECT_EQ(r.invalidFormulas[1].tag, QStringLiteral("2階･(W2)･ｺﾝｸﾘｰﾄ"));
    EXPECT_EQ(qrt95::calcErrors().SikiErrCount, 3);
}

// A run whose files of floor 2 cannot be written ends as a run that writes each floor before
// the next one does, though floor 2's files were still being committed while floor 3 was
// calculated: the same files, result and invalid-formula list, floor 3's work dropped; and as
// every stopped run, with every file as it was before it (floor 1's and floor 2's put back).
TEST_F(CalcFamily, CommitFailingWhileTheNextFloorIsCalculatedEndsAsWrittenOneByOne)
{
    const struct {
        const char* what;
        const char* folderAt;   // a folder in this file's place
        const char* failing;    // this file's write fails
    } cases[] = {
        {"folder at a file of floor 2", "WallZuNb02.d8e", ""},
        {"write of floor 2 fails", "", "WALL_CTG_LST02.d8e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        struct Outcome {
            CalcRunResult result;
            qrt95::CalcErrorList errors;
            QMap<QString, QByteArray> files;
        };
        auto run = [&](bool synchronous) {
            QDir(jobDir()).removeRecursively();
            EXPECT_TRUE(QDir().mkpath(jobDir()));
            write("WALL_CT02.d8e", {"\"old\""});
            if (*c.folderAt) {
                EXPECT_TRUE(QDir().mkpath(jobFile(c.folderAt)));
            }
            qrt95::calcErrors().clear();
            qrt95::calcErrors().add(QStringLiteral("before"), 1);
            const bool savedSync = vb::testhooks::setCommitsSynchronous(synchronous);
            const QString savedFailing =
                vb::testhooks::setFailingWrite(*c.failing ? vb::mapPath(qrt95::JobFilePath(c.failing)) : QString());
            // floor 1's files wait until floor 2 is calculated; floor 3 goes on once floor 2's are done
            const bool savedHeld = vb::testhooks::setCommitsHeld(!synchronous);
            QStringList said;
            Calculation calc = walls(0, said, QStringLiteral("0.20*/3.00"));
            const auto wallFloor = calc.floor;
            calc.floor = [wallFloor](int16_t f, const CalcProgress& progress) {
                if (f == 2)
                    vb::testhooks::setCommitsHeld(false);
                if (f == 3)
                    vb::FileExists(qrt95::JobFilePath(QStringLiteral("WALL_CT02.d8e")));
                CalcFloorResult r = wallFloor(f, progress);
                r.output.invalidFormulas.append({QStringLiteral("own %1").arg(f), int16_t(f)});
                r.output.droppedRows = f;
                return r;
            };
            Outcome o;
            o.result = CalcRun(calc, {}, 0);
            vb::testhooks::setCommitsHeld(savedHeld);
            vb::testhooks::setFailingWrite(savedFailing);
            vb::testhooks::setCommitsSynchronous(savedSync);
            o.errors = qrt95::calcErrors();
            for (const QString& f : QDir(jobDir()).entryList(QDir::Files | QDir::Hidden)) {
                QFile file(jobFile(f));
                o.files.insert(f, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
            }
            return o;
        };
        const Outcome one = run(true), overlapped = run(false);
        const CalcRunResult& r = overlapped.result;
        EXPECT_FALSE(r.completed);
        EXPECT_EQ(r.floors, 0);
        EXPECT_EQ(r.droppedRows, 0);
        EXPECT_TRUE(r.invalidFormulas.isEmpty());
        EXPECT_EQ(r.failure.file, *c.folderAt ? c.folderAt : c.failing);
        EXPECT_EQ(r.failure.text, r.failure.file + " を書き込めませんでした。");
        // refused before anything of floor 2 is written, or failing after its first file: put back
        EXPECT_EQ(overlapped.files.value("WALL_CT02.d8e"), "\"old\"\r\n");
        EXPECT_EQ(overlapped.files.keys(), QStringList{"WALL_CT02.d8e"});
        EXPECT_EQ(r.completed, one.result.completed);
        EXPECT_EQ(r.floors, one.result.floors);
        EXPECT_EQ(r.droppedRows, one.result.droppedRows);
        EXPECT_EQ(r.invalidFormulas, one.result.invalidFormulas);
        EXPECT_EQ(r.failure.title, one.result.failure.title);
        EXPECT_EQ(r.failure.text, one.result.failure.text);
        EXPECT_EQ(r.failure.file, one.result.failure.file);
        // "before" only: the entries of the floors put back are taken away with them
        EXPECT_EQ(overlapped.errors.SikiErrCount, 1);
        EXPECT_EQ(overlapped.errors.SikiErrCount, one.errors.SikiErrCount);
        EXPECT_EQ(overlapped.errors.SikiErrText, one.errors.SikiErrText);
        EXPECT_EQ(overlapped.errors.SikiErrRow, one.errors.SikiErrRow);
        EXPECT_EQ(overlapped.files.keys(), one.files.keys());
        EXPECT_EQ(overlapped.files, one.files);
        if (*c.folderAt)
            QDir(jobFile(c.folderAt)).removeRecursively();
    }
}

TEST(CalcFamilyOutput, TypeNumbersStandAtTheNumberedElementsOnly)
{
    qrt95::CalcRowGroups g = oneType(2, QStringLiteral("0.20*3.00"));
    qrt95::CalcRow deduction;
    deduction.col(1) = QStringLiteral("1階･G1部埋壁差引");
    deduction.col(3) = QStringLiteral("-1*(5.40*0.60)");
    double x = 0, y = 0;
    ASSERT_TRUE(qrt95::BarRows_GroupSame({deduction}, 0, x, y, g));
    CalcFloorOutput out;
    CalcOutput_AddTypes(out, qrt95::WALL, 2, g, qrt95::ZuNbFile::Wall, 2);
    ASSERT_EQ(out.labels.size(), 1);
    EXPECT_EQ(out.labels[0].text, QStringLiteral("【1】"));
    EXPECT_DOUBLE_EQ(out.labels[0].x, 2000);
    ASSERT_EQ(out.sheets.size(), 1);
    EXPECT_EQ(out.sheets[0].rows.size(), 2);   // both types on the sheet
    ASSERT_EQ(out.drawingNumbers.size(), 1);
    EXPECT_EQ(out.drawingNumbers[0].types.size(), 2u);
}

// Whole values in the two- and three-decimal texts keep every place, as the column sheets hold
// them ("(0.60*0.60)*(3.00)"): the rule of every calculation's formula texts.
TEST(CalcFamilyTexts, WholeAndShortValuesKeepEveryDecimalPlace)
{
    const struct {
        double value;
        const char* two;
        const char* three;
    } cases[] = {
        {2, "2.00", "2.000"}, {1000 / 1000.0, "1.00", "1.000"}, {0.5, "0.50", "0.500"},
        {0.2, "0.20", "0.200"}, {0.05, "0.05", "0.050"},        {5, "5.00", "5.000"},
        {3.5, "3.50", "3.500"}, {0, "0.00", "0.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qrt95::Fmt2dec(c.value), c.two) << c.value;
        EXPECT_EQ(qrt95::Fmt3dec(c.value), c.three) << c.value;
        EXPECT_EQ(qrt95::Fmt2dec(float(c.value)), c.two) << c.value;
    }
}

// Every floor of the job, the top storey too; a floor's error named by the floor's own name.
TEST_F(CalcFamily, EveryFloorCalculationAndAFloorsErrorMessage)
{
    setFloors(3, 3000);
    qrt95::jobSettings().KaiName(2) = QStringLiteral("M2");
    const Calculation c = Calculation_EveryFloor(qrt95::WorkStep::WallCalc, QStringLiteral("壁計算"));
    EXPECT_EQ(c.step, qrt95::WorkStep::WallCalc);
    EXPECT_EQ(c.title, "壁計算");
    EXPECT_EQ(c.firstFloor, 1);
    EXPECT_EQ(c.lastFloor, 4);
    EXPECT_FALSE(c.floor);

    const CalcFailure f = CalcFailure_Floor(QStringLiteral("壁計算"), 2, QStringLiteral("壁"), QStringLiteral("型が一致しません。"));
    EXPECT_EQ(f.title, "壁計算");
    EXPECT_EQ(f.text, "M2階の壁を計算できませんでした。\r型が一致しません。");
    EXPECT_TRUE(f.file.isEmpty());
    EXPECT_TRUE(f.mark.isEmpty());
    EXPECT_FALSE(f.nameError);
}

// A reading that lost its step is told with one cause by the list window and by the calculation
// that stops at it, the mark named by its name or by its place.
TEST_F(CalcFamily, AReadingThatLostItsStepIsToldWithTheWindowsCause)
{
    setFloors(2, 3000);
    const qrt95::ListReadWords words{QStringLiteral("柱リスト"), QStringLiteral("符号"), QStringLiteral("この階の柱リスト")};
    for (const char* name : {"C3", ""}) {
        SCOPED_TRACE(name);
        qrt95::ListReadReport r;
        r.found = true;
        r.claimed = 4;
        r.ranOnAt = 3;
        r.ranOnName = QString::fromUtf8(name);
        const QString window = qrt95::ListRead_Message(r, words, QStringLiteral("CLMlist02.d8e"), {2, 4}).split('\r').first();
        const std::optional<CalcFailure> stop =
            CalcFailure_ListOf(QStringLiteral("柱計算"), r, 2, QStringLiteral("柱リスト"), QStringLiteral("CLMlist02.d8e"),
                               QStringLiteral("符号"), [](int) { return QString(); });
        ASSERT_TRUE(stop);
        const QString cause = QStringLiteral("から後は、その符号の行の数が読めないため読んでいません。");
        EXPECT_TRUE(window.endsWith(cause)) << window.toStdString();
        EXPECT_EQ(stop->text.split('\r').first(),
                  QStringLiteral("2階の柱リスト(CLMlist02.d8e)") +
                      (*name ? QStringLiteral("の符号<C3>") : QStringLiteral("の 3 番目の符号")) + cause);
    }
}

// The one message of a damaged list: the floor, the list and its file, then the mark by its name
// where the reading gives one (else by its place) and the field where it says which; each kind of
// damage the reading reports, the first in the file's order.
TEST_F(CalcFamily, ADamagedListsMessageNamesTheFloorTheListTheMarkAndTheField)
{
    setFloors(2, 3000);
    auto nameAt = [](int place) { return place == 2 ? QStringLiteral("K2") : QString(); };
    const struct {
        const char* what;
        std::function<void(qrt95::ListReadReport&)> damage;
        const char* field;
        const char* text;
        const char* mark;
    } cases[] = {
        {"a damaged mark with its name", [](qrt95::ListReadReport& r) { r.damaged = {2, 3}; }, "",
         "2階の階段リスト(KDNlist.d8e)の符号<K2>の値を読めません。", "K2"},
        {"and its field", [](qrt95::ListReadReport& r) { r.damaged = {2}; }, "ｽﾀﾗｯﾌﾟ間隔",
         "2階の階段リスト(KDNlist.d8e)の符号<K2>の値を読めません: ｽﾀﾗｯﾌﾟ間隔", "K2"},
        {"a mark without a name", [](qrt95::ListReadReport& r) { r.damaged = {3}; }, "",
         "2階の階段リスト(KDNlist.d8e)の 3 番目の階段の値を読めません。", ""},
        {"a count line that is no count", [](qrt95::ListReadReport& r) { r.countDamaged = true; }, "",
         "2階の階段リスト(KDNlist.d8e)の符号数を読めません。", ""},
        {"a reading that lost its step before a damaged mark after it",
         [](qrt95::ListReadReport& r) {
             r.ranOnAt = 2;
             r.damaged = {4};
         },
         "", "2階の階段リスト(KDNlist.d8e)の符号<K2>から後は、その階段の行の数が読めないため読んでいません。", "K2"},
        {"a cut file",
         [](qrt95::ListReadReport& r) {
             r.cut = true;
             r.claimed = 5;
         },
         "", "2階の階段リスト(KDNlist.d8e)は途中で切れています（符号数 5）。", ""},
        {"values after the last mark", [](qrt95::ListReadReport& r) { r.extra = true; }, "",
         "2階の階段リスト(KDNlist.d8e)の符号数より後にデータがあります。", ""},
        {"fewer marks than the count line gives",
         [](qrt95::ListReadReport& r) {
             r.fewer = true;
             r.claimed = 5;
             r.inFile = 3;
         },
         "", "2階の階段リスト(KDNlist.d8e)の符号数 5 は、ファイルにある3階段より多くなっています。", ""},
        {"marks past the limit",
         [](qrt95::ListReadReport& r) {
             r.leftOutNames = {QStringLiteral("K193"), QStringLiteral("K194")};
         },
         "", "2階の階段リスト(KDNlist.d8e)の上限を超える 2 個の符号を読めません（符号<K193>から）。", "K193"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qrt95::ListReadReport r;
        r.found = true;
        c.damage(r);
        std::optional<CalcListDamage> d =
            CalcListDamage_Of(r, 2, QStringLiteral("階段リスト"), QStringLiteral("KDNlist.d8e"), QStringLiteral("階段"), nameAt);
        ASSERT_TRUE(d);
        d->field = QString::fromUtf8(c.field);
        EXPECT_EQ(CalcListDamage_Text(*d), QString::fromUtf8(c.text));
        const CalcFailure f = CalcFailure_List(QStringLiteral("階段計算"), *d);
        EXPECT_EQ(f.title, "階段計算");
        EXPECT_EQ(f.text, QString::fromUtf8(c.text) + "\r計算を中止しました。計算書は計算前のままです。");
        EXPECT_EQ(f.file, "KDNlist.d8e");
        EXPECT_EQ(f.mark, QString::fromUtf8(c.mark));
    }
    qrt95::ListReadReport whole;
    whole.found = true;
    EXPECT_FALSE(CalcListDamage_Of(whole, 2, QStringLiteral("階段リスト"), QStringLiteral("KDNlist.d8e"), QStringLiteral("階段"), nameAt));
    EXPECT_FALSE(CalcFailure_ListOf(QStringLiteral("階段計算"), whole, 2, QStringLiteral("階段リスト"), QStringLiteral("KDNlist.d8e"),
                                    QStringLiteral("階段"), nameAt));
}

// The stored values the floors counted as 0 are gathered each once, in the order met, from the
// written floors only: a run that stops names none of them (its stop says what stopped it); the
// message names each with its floor, place and field.
TEST_F(CalcFamily, ValuesCountedAsZeroAreNamedOnceWhereTheRunEnds)
{
    // each floor's reading names what it counted as 0 with the floor's result
    const auto zeroedBy = [](Calculation c) {
        c.floor = [floor = c.floor](int16_t f, const CalcProgress& progress) {
            CalcFloorResult r = floor(f, progress);
            r.zeroed = {{0, QStringLiteral("初期設定(VuvSyoki.d8e)"), QStringLiteral("L1"), QStringLiteral("4e1")}};
            if (f == 2)
                r.zeroed.append({2, QStringLiteral("柱リスト(CLMlist02.d8e)の符号<C1>"), QStringLiteral("主筋径"), QStringLiteral("1e999")});
            return r;
        };
        return c;
    };
    QStringList said;
    const CalcRunResult r = CalcRun(zeroedBy(walls(0, said)), {}, 0);
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.zeroed.size(), 2);
    EXPECT_EQ(CalcZeroed_Message(r.zeroed), "入力できない値を 0 として計算しました。\r初期設定(VuvSyoki.d8e)のL1 4e1\r"
                                            "2階の柱リスト(CLMlist02.d8e)の符号<C1>の主筋径 1e999");
    EXPECT_EQ(CalcZeroed_Message({}), "");

    const CalcRunResult stopped = CalcRun(zeroedBy(walls(3, said)), {}, 0);
    EXPECT_FALSE(stopped.completed);
    EXPECT_TRUE(stopped.zeroed.isEmpty());
}

namespace {

// A calculation of one floor whose sheet holds the given rows, each an element of its own.
Calculation oneFloorOf(const QVector<qrt95::CalcRow>& rows)
{
    Calculation c;
    c.step = qrt95::WorkStep::WallCalc;
    c.title = QStringLiteral("壁計算");
    c.firstFloor = c.lastFloor = 2;
    c.floor = [rows](int16_t f, const CalcProgress&) {
        CalcFloorResult r;
        qrt95::CalcRowGroups g(qrt95::kWallGroups);
        for (int k = 0; k < rows.size(); ++k) {
            double x = 1000.0 * k, y = 0;
            EXPECT_TRUE(qrt95::BarRows_GroupSame({rows[k]}, int16_t(k + 1), x, y, g));
        }
        CalcOutput_AddTypes(r.output, qrt95::WALL, f, g, qrt95::ZuNbFile::Wall, f);
        return r;
    };
    return c;
}

// The parts of an opening's rows, written as deductions.
constexpr unsigned kDeducted = qrt95::kRowConcrete | qrt95::kRowFormwork | qrt95::kRowBars;

qrt95::CalcRow wallRow(const char* name, const char* concrete, const char* formwork, const char* length = "",
                       const char* count = "", unsigned deducts = 0)
{
    qrt95::CalcRow r;
    r.deduct(deducts);
    r.col(1) = QString::fromUtf8(name);
    r.col(2) = QString::fromUtf8(concrete);
    r.col(3) = QString::fromUtf8(formwork);
    if (*length) {
        r.col(4) = QStringLiteral("横筋");
        r.col(5) = QStringLiteral("10");
        r.col(6) = QString::fromUtf8(length);
        r.col(8) = QString::fromUtf8(count);
    }
    return r;
}

} // namespace

// Whatever a calculation hands over, the run writes no figure below 0 (nor a deduction above 0)
// and no total below 0: such a part is left out of its row and named, with the sheet's floor and
// kind, where the run ends; a deduction within what the sheet holds stays.
TEST_F(CalcFamily, NoSheetFigureBelowZeroIsWrittenAndEachLeftOutIsNamed)
{
    const struct Case {
        const char* what;
        QVector<qrt95::CalcRow> rows;
        double concrete, formwork, bars;   // the sheet's totals
        QStringList named;
    } cases[] = {
        {"a wall of negative height",
         {wallRow("壁・(W1)", "6.00*(0.00-0.80)*0.180", "6.00*(0.00-0.80)*2", "6.00+40d", "(-0.80@200+1)*2")},
         0, 0, 0, {"2階の壁計算書の壁 (W1) 数量が0未満"}},
        {"a stored negative at a formula's start, not a deduction",
         {wallRow("壁・(W1)", "-0.50*3.00*0.180", "-0.50*3.00*2", "-0.50+40d", "(3.00@200+1)*2")},
         0, 0, 0, {"2階の壁計算書の壁 (W1) 数量が0未満"}},
        {"a stored negative at a formula's start by a negative height, its figure above 0",
         {wallRow("壁・(W1)", "-0.50*(0.00-0.80)*0.180", "-0.50*(0.00-0.80)*2")},
         0, 0, 0, {"2階の壁計算書の壁 (W1) 数量が0未満"}},
        {"a deduction that adds", {wallRow("壁・(W1)", "6.00*3.00*0.180", "6.00*3.00*2"), wallRow("差引", "▲6.00*(0.00-0.80)*0.15", "", "", "", kDeducted)},
         3.24, 36, 0, {"2階の壁計算書の差引 数量が0未満"}},
        {"a deduction within the wall, a deducted bar length",
         {wallRow("壁・(W1)", "6.00*3.00*0.180", "6.00*3.00*2", "6.00+40d", "(3.00@200+1)*2"),
          wallRow("AW1▲t=0180", "-1*1.80*2.10*0.180", "-1*1.80*2.10*2", "-1.80", "2.10@200", kDeducted)},
         3.24 - 0.68, 36 - 7.56, 6.4 * 32 - 1.8 * 11, {}},
        {"a deduction beyond the wall, bars beyond the wall's",
         {wallRow("壁・(W1)", "6.00*0.50*0.180", "6.00*0.50*2", "6.00+40d", "(0.50@200+1)*2"),
          wallRow("AW1▲t=0180", "-1*1.80*2.10*0.180", "-1*1.80*2.10*2", "-1.80", "21@200", kDeducted)},
         0.54, 6, 6.4 * 8, {"2階の壁計算書のAW1▲t=0180 差引が数量を超える"}},
        {"a deduction the sheet holds, after one beyond its wall",
         {wallRow("壁・(W1)", "6.00*0.50*0.180", "6.00*0.50*2"), wallRow("AW1▲t=0180", "-1*1.80*2.10*0.180", "-1*1.80*2.10*2", "", "", kDeducted),
          wallRow("壁・(W2)", "1.00*0.50*0.180", "1.00*0.50*2"), wallRow("AW2▲t=0180", "-1*0.30*0.30*0.180", "-1*0.30*0.30*2", "", "", kDeducted)},
         0.54 + 0.09 - 0.02, 6 + 1 - 0.18, 0, {"2階の壁計算書のAW1▲t=0180 差引が数量を超える"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CalcRunResult r = CalcRun(oneFloorOf(c.rows), {}, 0);
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        QStringList named;
        for (const CalcLeftOut& p : r.leftOut)
            named << qrt95::LeftOutPart_Text(p);
        EXPECT_EQ(named, c.named);
        for (bool working : {false, true}) {
            double concrete = 0, formwork = 0, bars = 0;
            for (const qrt95::SheetRow& s : qrt95::SheetFile_ReadPath(qrt95::JobFilePath(qrt95::SheetFile_Name(qrt95::WALL, 2, working)), qrt95::WALL)) {
                EXPECT_EQ(qrt95::SheetRow_UnsoundParts(s), 0u) << s.C_MeiSyo.toStdString();
                concrete += s.C_ConcVol.toDouble();
                formwork += s.C_HeimenKata.toDouble();
                bars += s.T_ZenNaga.toDouble();
            }
            EXPECT_NEAR(concrete, c.concrete, 0.005);
            EXPECT_NEAR(formwork, c.formwork, 0.005);
            EXPECT_NEAR(bars, c.bars, 0.005);
        }
    }
}

// Deductions appended to an earlier calculation's sheet deduct only what that sheet holds: from a
// column sheet without rows (its columns left no height) nothing, named with the working copy;
// from one with formwork, as they are.
TEST_F(CalcFamily, DeductionsAppendedToASheetTakeOnlyFromWhatItHolds)
{
    const qrt95::SheetRow deduction = qrt95::DeductionLine_Row({QStringLiteral("2階 梁の小口差引(G1)"), QStringLiteral("-1*0.30*0.60"), 2});
    qrt95::SheetRow column = testsupport::columnRow(QStringLiteral("柱・(C1)"));
    testsupport::addColumnFormwork(column);
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        const QString automatic = qrt95::JobFilePath(qrt95::SheetFile_Name(qrt95::COLM, 1, false));
        ASSERT_TRUE(qrt95::SheetFile_Write(automatic, held ? QVector<qrt95::SheetRow>{column} : QVector<qrt95::SheetRow>{}));
        CalcFloorOutput out;
        ASSERT_FALSE(CalcOutput_AddWorkingCopy(out, qrt95::COLM, 1, {deduction}, QStringLiteral("梁計算"), QStringLiteral("柱")));
        ASSERT_EQ(out.sheets.size(), 1);
        const QVector<qrt95::SheetRow>& rows = out.sheets[0].rows;
        ASSERT_EQ(rows.size(), held ? 2 : 1);
        EXPECT_EQ(rows.back().C_HeimenKata.toDouble(), held ? -0.36 : 0);
        QStringList named;
        for (const CalcLeftOut& p : out.leftOut)
            named << qrt95::LeftOutPart_Text(p);
        EXPECT_EQ(named, held ? QStringList{} : QStringList{"1階の柱計算書の2階 梁の小口差引(G1) 差引が数量を超える"});
    }
}

// A row left out is named by its type's name without the type's label, whichever sheet's label
// it carries.
TEST(SheetRowsLeftOut, AreNamedByTheirTypesNameWithoutItsLabel)
{
    const struct Case {
        const char* name;
        const char* element;
    } cases[] = {{"図001】壁・(W1)", "壁・(W1)"},
                 {"図№1]               柱脚C1-F1", "柱脚C1-F1"},
                 {"[№2] ﾍﾞｰｽ筋", "ﾍﾞｰｽ筋"},
                 {"梁の小口差引 (G1)", "梁の小口差引 (G1)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVector<qrt95::SheetRow> rows(1);
        rows[0].StGr_MeiSyo = rows[0].C_MeiSyo = QString::fromUtf8(c.name);
        rows[0].C_ConcSiki = QStringLiteral("(0.60*0.60)*-2.95");
        rows[0].C_ConcTi = vb::Currency::fromDouble(-1.06);
        QVector<qrt95::LeftOutPart> out;
        qrt95::SheetRows_LeaveOutUnsound(rows, out);
        ASSERT_EQ(out.size(), 1);
        EXPECT_EQ(out[0].element, QString::fromUtf8(c.element));
        EXPECT_TRUE(rows[0].C_ConcSiki.isEmpty());
    }
}

// A sheet keeps each of its totals (concrete, each formwork area, the sub-base area, the bars of
// each diameter) not below 0 by leaving out the last deductions that take it below; a total
// that is not below 0 loses nothing, however the other totals stand.
TEST(SheetRowsLeftOut, EachTotalBelowZeroLosesItsLastDeductionsAndNoOtherDoes)
{
    struct Row {
        const char* name;
        double concrete = 0, plane = 0, deck = 0, subBase = 0;
        int dia = 0;
        double bars = 0;
    };
    const struct Case {
        const char* what;
        std::vector<Row> rows;
        std::vector<unsigned> emptied;   // the parts each row loses
        QStringList named;
    } cases[] = {
        {"no deduction", {{"A", 1, 2, 3, 4, 10, 5}, {"B", 0.0001, 0, 0, 0, 13, 0.0001}}, {0, 0}, {}},
        {"every total at 0", {{"A", 1, 2, 3, 4, 10, 5}, {"B", -1, -2, -3, -4, 10, -5}}, {0, 0}, {}},
        {"bars of a diameter no other row holds, the sheet's bars above 0",
         {{"A", 0, 0, 0, 0, 10, 50}, {"B", 0, 0, 0, 0, 13, -0.0001}}, {0, qrt95::kRowBars}, {"B 差引が数量を超える"}},
        {"bars within their diameter's, others of a diameter of their own",
         {{"A", 0, 0, 0, 0, 13, 10}, {"B", 0, 0, 0, 0, 13, -5}, {"C", 0, 0, 0, 0, 10, 3}, {"D", 0, 0, 0, 0, 19, -1}},
         {0, 0, 0, qrt95::kRowBars}, {"D 差引が数量を超える"}},
        {"deck formwork beyond the deck, the plane formwork above 0",
         {{"A", 1, 10, 1}, {"B", -0.5, 0, -2}}, {0, qrt95::kRowFormwork}, {"B 差引が数量を超える"}},
        {"concrete beyond: the deductions from the last on until it holds, a later one it holds after all kept",
         {{"A", 5}, {"B", -3}, {"C", -4}, {"D", -1}}, {0, 0, qrt95::kRowConcrete, 0}, {"C 差引が数量を超える"}},
        {"the sub-base area a ten-thousandth below 0", {{"A", 0, 0, 0, 1}, {"B", 0, 0, 0, -1.0001}}, {0, qrt95::kRowSubBase},
         {"B 差引が数量を超える"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QVector<qrt95::SheetRow> rows;
        for (const Row& in : c.rows) {
            qrt95::SheetRow r;
            r.C_MeiSyo = QString::fromUtf8(in.name);
            r.C_ConcVol = vb::Currency::fromDouble(in.concrete);
            r.C_HeimenKata = vb::Currency::fromDouble(in.plane);
            r.C_DeckKata = vb::Currency::fromDouble(in.deck);
            r.StGr_MensekiKei = vb::Currency::fromDouble(in.subBase);
            r.T_Kei = in.dia;
            r.T_ZenNaga = vb::Currency::fromDouble(in.bars);
            rows.append(r);
        }
        QVector<qrt95::LeftOutPart> out;
        qrt95::SheetRows_KeepTotalsSound(rows, out);
        QStringList named;
        for (const qrt95::LeftOutPart& p : out)
            named << qrt95::LeftOutPart_Text(p);
        EXPECT_EQ(named, c.named);
        for (size_t k = 0; k < c.rows.size(); ++k) {
            SCOPED_TRACE(c.rows[k].name);
            const qrt95::SheetRow& r = rows[qsizetype(k)];
            const Row& in = c.rows[k];
            const auto kept = [&](unsigned part, double value) { return c.emptied[k] & part ? 0 : value; };
            EXPECT_EQ(r.C_ConcVol.toDouble(), kept(qrt95::kRowConcrete, in.concrete));
            EXPECT_EQ(r.C_HeimenKata.toDouble(), kept(qrt95::kRowFormwork, in.plane));
            EXPECT_EQ(r.C_DeckKata.toDouble(), kept(qrt95::kRowFormwork, in.deck));
            EXPECT_EQ(r.StGr_MensekiKei.toDouble(), kept(qrt95::kRowSubBase, in.subBase));
            EXPECT_EQ(r.T_ZenNaga.toDouble(), kept(qrt95::kRowBars, in.bars));
        }
    }
}

// A row's figure is unsound where its sign is against its part's, by as little as a
// ten-thousandth: a deduction's above 0, any other's below 0. A calculation's row is a deduction
// where the calculation marked it one, whatever its formula begins with ("-500*…" is a stored
// negative, not a deduction, and unsound by either sign); a row read from a file, where its
// formula is written as one.
TEST(SheetRowsLeftOut, AFigureIsUnsoundWhereItsSignIsAgainstItsPart)
{
    const struct {
        const char16_t* formula;
        int64_t raw;   // the figure in ten-thousandths
        bool read, built, marked;   // unsound: read from a file, built unmarked, built as a deduction
    } cases[] = {
        {u"1.00*2.00", -1, true, true, false},   {u"1.00*2.00", 1, false, false, true},
        {u"1.00*2.00", 0, false, false, false},  {u"-1*2.00", 1, true, true, true},
        {u"-1*2.00", -1, false, true, false},    {u"-1*2.00", 0, false, false, false},
        {u" ▲2.00", 1, true, true, true},        {u"　－2.00", 1, true, true, true},
        {u"-500*2.00", -1, false, true, false},  {u"2.00-3.00", -1, true, true, false},
        {u"", -1, true, true, false},            {u"", 1, false, false, true},
    };
    const unsigned all = qrt95::kRowConcrete | qrt95::kRowFormwork | qrt95::kRowBars | qrt95::kRowSubBase;
    for (const auto& c : cases) {
        const QString formula = QString::fromUtf16(c.formula);
        SCOPED_TRACE(formula.toStdString() + " " + std::to_string(c.raw));
        for (const auto& [readFromFile, deducts, unsound] :
             {std::tuple{true, 0u, c.read}, std::tuple{false, 0u, c.built}, std::tuple{false, all, c.marked}}) {
            SCOPED_TRACE(readFromFile ? "read" : deducts ? "marked" : "built");
            // every part, the bars one bar of the length
            qrt95::SheetRow r;
            r.readFromFile = readFromFile;
            r.deducts = uint8_t(deducts);
            r.C_ConcSiki = r.C_KataSiki = r.T_NagaSiki = r.StGr_Siki = formula;
            r.C_ConcTi = r.C_KataTi = r.T_TaniNaga = vb::Currency::fromRaw(c.raw);
            r.StGr_Menseki = float(c.raw) / 10000;
            r.T_HonSiki = QStringLiteral("1");
            r.T_HonSu = vb::Currency::fromRaw(10000);
            EXPECT_EQ(qrt95::SheetRow_UnsoundParts(r), unsound ? all : 0u);
            // the bar count alone, of bars 1 m long
            qrt95::SheetRow count;
            count.readFromFile = readFromFile;
            count.deducts = uint8_t(deducts);
            count.T_NagaSiki = QStringLiteral("1.00");
            count.T_TaniNaga = vb::Currency::fromRaw(10000);
            count.T_HonSiki = formula;
            count.T_HonSu = vb::Currency::fromRaw(c.raw);
            EXPECT_EQ(qrt95::SheetRow_UnsoundParts(count), unsound ? unsigned(qrt95::kRowBars) : 0u);
        }
    }
}
