// The semi-frame wall window's files: round trips, damaged files read as far as they go and
// never written over, limits.
#include "shared/model/jobfiles/vez_files.h"
#include "platform/core/cp932.h"
#include "shared/model/jobfiles/record_fields.h"
#include "shared/model/jobfiles/wall_file.h"
#include "test_job_fixture.h"

#include <gtest/gtest.h>

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

// Tests the wall, door and sheet files of the semi-frame wall window, mostly as a cycle of
// reading, checking the report and writing back. Each reading returns its records with a report,
// and the report's mayRewrite() is the answer handed to the writer. A reading that was not whole
// therefore ends in NotReadWhole and leaves the file's bytes as they were. The two sample lines
// below are the sound records from which the damaged and overlong files are made.
const QString kVezWallLine = QStringLiteral(
    "0,100,\"CB100\",1000,2000,0,5000,2000,1000,2050,0,5000,2050,1000,1950,0,5000,1950,\"\",\"\"");
// Four numbers are followed by ten quoted texts. Values such as "1.8" are texts here, not singles.
const QString kVezDoorLine = QStringLiteral("1200,3000,1800,3600,\"AW\",\"1\",\"\",\"1\",\"1.8\",\"2\",\"\",\"\",\"\",\"\"");

// Used to build files that go just past a limit.
QStringList vezRepeated(const QString& line, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << line;
    return out;
}

// The three lines are arcs about one centre, written as centre, radius, start angle and sweep. The
// faces lie 60 to either side of the radius 3000, half the thickness of 120. The radius of Face2
// has more digits than the file keeps, which tests the rounding.
VezWallRec vezArcWall()
{
    VezWallRec w;
    w.SelMark = 1;
    w.Thick = 120;
    w.KindText = QStringLiteral("ALC100H1200");
    w.Cen = {0, 0, 3000, 0, 90};
    w.Face1 = {0, 0, 3060, 0, 90};
    w.Face2 = {0, 0, 2940.123456f, 0, 90};
    return w;
}

} // namespace

TEST_F(JobFolderTest, VezFilesRoundTripWithTheirNames)
{
    // The three names differ in the case of their first letter, and the comparison is exact.
    EXPECT_EQ(VezWallFileName(3), "VezWall03.d8e");
    EXPECT_EQ(VezDoorFileName(3), "vezDoor03.d8e");
    EXPECT_EQ(JnVuvKsansyoFileName(12), "jnVuvKsansyo12.d8e");

    std::vector<VezWallRec> walls{vezArcWall()};
    // The file holds 2940.123 for this radius, so the expected wall must carry the rounded value
    // before the comparison.
    walls[0].Face2.R = StoredSingle(walls[0].Face2.R);
    ASSERT_EQ(VezWallFile_Write(3, walls, MayRewrite::Yes), VezWriteStatus::Written);
    auto w = VezWallFile_Read(3);
    EXPECT_EQ(w.recs, walls);
    EXPECT_TRUE(w.report.whole());
    EXPECT_EQ(w.report.message(), "");

    VezDoorRec d;
    d.Drmx = 1200;
    d.Drmy = -3000.5f;
    d.jDkg = QStringLiteral("AW");
    // The leading zero here, and the ".9" without one further down, survive only because these
    // fields stay texts from end to end.
    d.jDnb = QStringLiteral("01");
    d.jDrsv = QStringLiteral("壁");   // reserved value kept as read
    d.jDtp = QStringLiteral("5");
    d.SnpA = QStringLiteral(".9");
    d.SnpF = QStringLiteral("2.1");
    // The second record is left at its defaults, to show that an opening with nothing filled in
    // still takes a line and comes back.
    ASSERT_EQ(VezDoorFile_Write(3, {d, VezDoorRec{}}, MayRewrite::Yes), VezWriteStatus::Written);
    EXPECT_EQ(readAll(jobDir() + "/vezDoor03.d8e").left(3), "2\r\n");
    auto o = VezDoorFile_Read(3);
    EXPECT_EQ(o.recs, (std::vector<VezDoorRec>{d, VezDoorRec{}}));

    VezSheetRec s;
    s.types = {{QStringLiteral("CB100"), 12.5f, 3.6f}, {QStringLiteral("ALC100"), 0, 0}};
    // The second row has six empty texts and must still count as a row.
    s.rows = {{"X1", "3*2.5", "1.8", "7.5", "1.8", "1"}, {"", "", "", "", "", ""}};
    ASSERT_EQ(JnVuvKsansyoFile_Write(12, s, MayRewrite::Yes), VezWriteStatus::Written);
    auto k = JnVuvKsansyoFile_Read(12);
    EXPECT_EQ(k.recs, s);
    EXPECT_TRUE(k.report.whole());

    // an empty floor: an empty wall file, a door count of 0, an empty sheet
    ASSERT_EQ(VezWallFile_Write(4, {}, MayRewrite::Yes), VezWriteStatus::Written);
    ASSERT_EQ(VezDoorFile_Write(4, {}, MayRewrite::Yes), VezWriteStatus::Written);
    ASSERT_EQ(JnVuvKsansyoFile_Write(4, {}, MayRewrite::Yes), VezWriteStatus::Written);
    // The wall file has no count line, so no walls means no bytes at all, while the door file
    // still holds its count.
    EXPECT_EQ(readAll(jobDir() + "/VezWall04.d8e"), "");
    for (const auto& r : {VezWallFile_Read(4).report, VezDoorFile_Read(4).report, JnVuvKsansyoFile_Read(4).report}) {
        EXPECT_TRUE(r.found);
        EXPECT_TRUE(r.whole());
    }
    const auto missing = VezDoorFile_Read(9);
    // A missing file counts as whole, because nothing in it was lost. Only found tells it from an
    // empty floor.
    EXPECT_FALSE(missing.report.found);
    EXPECT_TRUE(missing.recs.empty());
    EXPECT_TRUE(missing.report.whole());
}

TEST_F(JobFolderTest, VezWallFileDamagedLinesAndLimits)
{
    // The three numbers at the end are kept apart because they differ in effect: damaged and
    // leftOut stop the file from being written over, thin does not.
    struct Case {
        const char* label;
        QStringList lines;
        size_t walls;
        int damaged, thin, leftOut;
    };
    // Cutting at the last comma leaves 19 of the 20 values. A line one value short is damaged just
    // as one with a value too many is.
    const QString cutLine = kVezWallLine.left(kVezWallLine.lastIndexOf(QLatin1Char(',')));
    // 40000 is past 32767, the largest 16-bit integer, so that line is damaged rather than thin.
    // In the last case three lines more than the limit give exactly the limit in records and 3
    // left out.
    const Case cases[] = {
        {"whole", {kVezWallLine, kVezWallLine}, 2, 0, 0, 0},
        {"thickness 0 and below", {QString(kVezWallLine).replace(",100,", ",0,"), QString(kVezWallLine).replace(",100,", ",-5,"), kVezWallLine}, 1, 0, 2, 0},
        {"cut line", {kVezWallLine, cutLine}, 1, 1, 0, 0},
        {"a value no number", {QString(kVezWallLine).replace("5000,2050", "5000,2x50"), kVezWallLine}, 1, 1, 0, 0},
        {"thickness past 16 bits", {QString(kVezWallLine).replace(",100,", ",40000,")}, 0, 1, 0, 0},
        {"a value too many", {kVezWallLine + ",1"}, 0, 1, 0, 0},
        {"past the limit", vezRepeated(kVezWallLine, kMaxVezWalls + 3), size_t(kMaxVezWalls), 0, 0, 3},
    };
    for (const Case& c : cases) {
        writeLines("VezWall02.d8e", c.lines);
        const QByteArray before = readAll(jobDir() + "/VezWall02.d8e");
        const auto r = VezWallFile_Read(2);
        EXPECT_EQ(r.recs.size(), c.walls) << c.label;
        EXPECT_EQ(r.report.damagedLines, c.damaged) << c.label;
        // Walls of thickness 0 or below are dropped with a single note that gives their number, 2
        // in the second case.
        const QStringList thinNote =
            c.thin == 0 ? QStringList()
                        : QStringList{QStringLiteral("VezWall02.d8e の厚さ0以下の壁%1本は読み飛ばしました。").arg(c.thin)};
        EXPECT_EQ(r.report.notes, thinNote) << c.label;
        EXPECT_EQ(r.report.leftOut, c.leftOut) << c.label;
        // Thin walls are not part of this. With thicknesses 0, -5 and 100 the reading is whole,
        // its message is not empty, and the write back goes through with the one wall that is
        // left.
        const bool whole = c.damaged == 0 && c.leftOut == 0;
        EXPECT_EQ(r.report.whole(), whole) << c.label;
        EXPECT_EQ(r.report.message().isEmpty(), whole && c.thin == 0) << c.label;
        if (!whole) {
            EXPECT_TRUE(r.report.message().contains("VezWall02.d8e")) << c.label;
        }
        // The answer comes from the reading just made. A fixed Yes here would let the shortened
        // list replace the damaged file.
        const VezWriteStatus st = VezWallFile_Write(2, r.recs, r.report.mayRewrite());
        EXPECT_EQ(st, whole ? VezWriteStatus::Written : VezWriteStatus::NotReadWhole) << c.label;
        if (!whole) {
            EXPECT_EQ(readAll(jobDir() + "/VezWall02.d8e"), before) << c.label;
        }
    }
}

TEST_F(JobFolderTest, VezDoorAndSheetFilesDamaged)
{
    // countDamaged means that a count line could not be used, cut that the file ended before the
    // lines its counts call for, and damaged that a line was there but could not be read.
    struct Case {
        const char* label;
        QString file;
        QStringList lines;
        size_t records;   // openings, or the sheet's types + rows
        bool countDamaged, cut;
        int damaged, leftOut;
    };
    const QString door = VezDoorFileName(1), sheet = JnVuvKsansyoFileName(1);
    const QString type = QStringLiteral("\"CB100\",12.5,3.6"), row = QStringLiteral("\"a\",\"b\",\"c\",\"d\",\"e\",\"1\"");
    // After 1000 types come a row count and one row. The expected records are the type limit plus
    // 1, so types past the limit must be stepped over for the row count to be found in its place.
    QStringList manyTypes{QString::number(1000)};
    manyTypes << vezRepeated(type, 1000) << "1" << row;
    QStringList manyDoors{QString::number(kMaxVezDoors + 1)};
    manyDoors << vezRepeated(kVezDoorLine, kMaxVezDoors + 1);
    // left(20) keeps "1200,3000,1800,3600,", the four numbers without a text: a damaged line, not
    // a cut file. In the sheet a missing row count is a cut, while "zz" in its place is a damaged
    // count, and the types before it are kept either way.
    const Case cases[] = {
        {"door count past its lines", door, {"3", kVezDoorLine, kVezDoorLine}, 2, false, true, 0, 0},
        {"door count no count", door, {"x", kVezDoorLine}, 0, true, false, 0, 0},
        {"door count negative", door, {"-1", kVezDoorLine}, 0, true, false, 0, 0},
        {"door line cut", door, {"2", kVezDoorLine, kVezDoorLine.left(20)}, 1, false, false, 1, 0},
        {"doors past the limit", door, manyDoors, size_t(kMaxVezDoors), false, false, 0, 1},
        {"1000 types", sheet, manyTypes, size_t(kMaxVezSheetTypes) + 1, false, false, 0, 1000 - kMaxVezSheetTypes},
        {"type count past its lines", sheet, {"3", type, type}, 2, false, true, 0, 0},
        {"row count missing", sheet, {"1", type}, 1, false, true, 0, 0},
        {"row count damaged", sheet, {"1", type, "zz", row}, 1, true, false, 0, 0},
        {"row cut", sheet, {"1", type, "2", row, "\"a\",\"b\""}, 2, false, false, 1, 0},
        {"rows past the limit", sheet, QStringList{"0", QString::number(kMaxVezSheetRows + 2)} + vezRepeated(row, kMaxVezSheetRows + 2),
         size_t(kMaxVezSheetRows), false, false, 0, 2},
    };
    for (const Case& c : cases) {
        writeLines(c.file, c.lines);
        const QByteArray before = readAll(jobDir() + "/" + c.file);
        ReadReport report;
        size_t records = 0;
        VezWriteStatus st;
        // The two files give different record types, so each branch reads and at once tries to
        // write back; the checks after it are shared.
        if (c.file == door) {
            const auto r = VezDoorFile_Read(1);
            report = r.report;
            records = r.recs.size();
            st = VezDoorFile_Write(1, r.recs, r.report.mayRewrite());
        } else {
            const auto r = JnVuvKsansyoFile_Read(1);
            report = r.report;
            // The sheet has two lists but one expected number: the row cut short gives 1 type + 1
            // row = 2.
            records = r.recs.types.size() + r.recs.rows.size();
            st = JnVuvKsansyoFile_Write(1, r.recs, r.report.mayRewrite());
        }
        EXPECT_EQ(records, c.records) << c.label;
        EXPECT_EQ(report.countDamaged, c.countDamaged) << c.label;
        EXPECT_EQ(report.cut, c.cut) << c.label;
        EXPECT_EQ(report.damagedLines, c.damaged) << c.label;
        EXPECT_EQ(report.leftOut, c.leftOut) << c.label;
        EXPECT_FALSE(report.whole()) << c.label;
        EXPECT_TRUE(report.message().contains(c.file)) << c.label;
        // None of these cases reads whole, so every write back must be refused, even where most of
        // the records were read.
        EXPECT_EQ(st, VezWriteStatus::NotReadWhole) << c.label;
        EXPECT_EQ(readAll(jobDir() + "/" + c.file), before) << c.label;
    }
}

// A text the writer could not write back (bytes that do not decode) makes its line damaged at the reading, so the file is said at opening and left as it is,
// never read whole and then refused at the save.
TEST_F(JobFolderTest, VezTextsTheWriterRefusesAreDamagedAtTheReading)
{
    struct Case {
        const char* label;
        QString file;
        // Held as raw bytes, since these codes have no character that a QString could carry to the
        // file.
        QByteArray bytes;
    };
    const QString door = VezDoorFileName(1), wall = VezWallFileName(1), sheet = JnVuvKsansyoFileName(1);
    // The wall literal is split after \x41 because a hex escape takes in every hex digit that
    // follows, and the 1 of 100 would become part of it.
    const Case cases[] = {
        {"door symbol with a double-byte code that is no character", door,
         "1\r\n1200,3000,1800,3600,\"A\x85\x40\",\"1\",\"\",\"1\",\"0.9\",\"2.1\",\"\",\"\",\"\",\"\"\r\n"},
        {"door number half a double-byte character", door,
         "1\r\n1200,3000,1800,3600,\"AW\",\"1\x81\",\"\",\"1\",\"0.9\",\"2.1\",\"\",\"\",\"\",\"\"\r\n"},
        {"door reserved text with a lead byte before a blank", door,
         "1\r\n1200,3000,1800,3600,\"AW\",\"1\",\"\x81 \",\"1\",\"0.9\",\"2.1\",\"\",\"\",\"\",\"\"\r\n"},
        {"wall kind with a code that is no character", wall,
         "0,100,\"CB\xeb\x41" "100\",1000,2000,0,5000,2000,1000,2050,0,5000,2050,1000,1950,0,5000,1950,\"\",\"\"\r\n"},
        {"sheet type with a code that is no character", sheet, "1\r\n\"CB\x85\x40\",12.5,3.6\r\n0\r\n"},
    };
    for (const Case& c : cases) {
        writeBytes(c.file, c.bytes);
        ReadReport report;
        VezWriteStatus st;
        if (c.file == door) {
            const auto r = VezDoorFile_Read(1);
            report = r.report;
            // The one line in the file is damaged as a whole: the opening is not kept with its bad
            // text emptied or replaced.
            EXPECT_TRUE(r.recs.empty()) << c.label;
            st = VezDoorFile_Write(1, r.recs, r.report.mayRewrite());
        } else if (c.file == wall) {
            const auto r = VezWallFile_Read(1);
            report = r.report;
            EXPECT_TRUE(r.recs.empty()) << c.label;
            st = VezWallFile_Write(1, r.recs, r.report.mayRewrite());
        } else {
            const auto r = JnVuvKsansyoFile_Read(1);
            report = r.report;
            EXPECT_TRUE(r.recs.types.empty()) << c.label;
            st = JnVuvKsansyoFile_Write(1, r.recs, r.report.mayRewrite());
        }
        EXPECT_EQ(report.damagedLines, 1) << c.label;
        EXPECT_FALSE(report.whole()) << c.label;
        EXPECT_TRUE(report.message().contains(c.file)) << c.label;
        EXPECT_EQ(st, VezWriteStatus::NotReadWhole) << c.label;
        // The undecodable bytes must still be there, which holds only if nothing was written.
        EXPECT_EQ(readAll(jobDir() + "/" + c.file), c.bytes) << c.label;
    }
    // Full-width and other double-byte texts read whole and are written back as they were.
    const QByteArray kanji = vb::toCp932(QStringLiteral("1\r\n1200,3000,1800,3600,\"ＡＷ\",\"１\",\"\",\"1\",\"0.9\",\"2.1\",\"\",\"\",\"\",\"\"\r\n"));
    writeBytes(door, kanji);
    const auto r = VezDoorFile_Read(1);
    EXPECT_TRUE(r.report.whole());
    ASSERT_EQ(r.recs.size(), 1u);
    EXPECT_EQ(r.recs[0].jDkg, QStringLiteral("ＡＷ"));
    EXPECT_EQ(VezDoorFile_Write(1, r.recs, r.report.mayRewrite()), VezWriteStatus::Written);
    // Full-width letters and digits go back as they are, not turned into their narrow forms.
    EXPECT_EQ(readAll(jobDir() + "/" + door), kanji);
}

TEST_F(JobFolderTest, VezWritersRefuseWhatTheFileCannotHold)
{
    // A sound file is put in place first, so that a refused write has something it could spoil.
    // The writes below pass Yes, which leaves the content as the reason for refusal.
    writeLines("VezWall01.d8e", {kVezWallLine});
    const QByteArray before = readAll(jobDir() + "/VezWall01.d8e");
    VezWallRec w = vezArcWall();
    w.KindText = QStringLiteral("CB\"100");
    // The text is now CB"100",x. Inside a quoted field its quotes and comma would end the text
    // early and shift the values after it.
    w.KindText += QStringLiteral("\",x");
    EXPECT_EQ(VezWallFile_Write(1, {w}, MayRewrite::Yes), VezWriteStatus::Unreadable);
    EXPECT_EQ(VezWallFile_Write(1, std::vector<VezWallRec>(size_t(kMaxVezWalls) + 1, vezArcWall()), MayRewrite::Yes), VezWriteStatus::TooMany);
    VezSheetRec s;
    s.types.resize(size_t(kMaxVezSheetTypes) + 1);
    EXPECT_EQ(JnVuvKsansyoFile_Write(1, s, MayRewrite::Yes), VezWriteStatus::TooMany);
    EXPECT_EQ(readAll(jobDir() + "/VezWall01.d8e"), before);
    // There was no sheet file before, and a refused write must not leave a new one behind.
    EXPECT_FALSE(jobFileExists(JnVuvKsansyoFileName(1)));
    // A refusal has to give the caller a text to show.
    EXPECT_FALSE(VezWrite_Message(VezWriteStatus::TooMany, "VezWall01.d8e").isEmpty());
}

// A semi-frame file is written over on the reading's Yes alone: No and AskFirst leave it as it was.
TEST_F(JobFolderTest, VezFilesAreWrittenOverOnTheReadingsYesAlone)
{
    // All three files exist beforehand, since the answer is about writing over a file.
    writeLines("VezWall01.d8e", {kVezWallLine});
    writeLines("vezDoor01.d8e", {"0"});
    writeLines("jnVuvKsansyo01.d8e", {"0", "0"});
    const QByteArray wall = readAll(jobDir() + "/VezWall01.d8e"), door = readAll(jobDir() + "/vezDoor01.d8e"),
                     sheet = readAll(jobDir() + "/jnVuvKsansyo01.d8e");
    // AskFirst is no permission to the writer: it gives the same status as No.
    for (MayRewrite answer : {MayRewrite::No, MayRewrite::AskFirst}) {
        // An empty list would leave an empty file, so a wall file written by mistake would show in
        // the bytes compared below.
        EXPECT_EQ(VezWallFile_Write(1, {}, answer), VezWriteStatus::NotReadWhole);
        EXPECT_EQ(VezDoorFile_Write(1, {VezDoorRec{}}, answer), VezWriteStatus::NotReadWhole);
        EXPECT_EQ(JnVuvKsansyoFile_Write(1, VezSheetRec{}, answer), VezWriteStatus::NotReadWhole);
    }
    EXPECT_EQ(readAll(jobDir() + "/VezWall01.d8e"), wall);
    EXPECT_EQ(readAll(jobDir() + "/vezDoor01.d8e"), door);
    EXPECT_EQ(readAll(jobDir() + "/jnVuvKsansyo01.d8e"), sheet);
    // The same call as in the loop but with Yes: only the answer kept it from writing.
    EXPECT_EQ(VezWallFile_Write(1, {}, MayRewrite::Yes), VezWriteStatus::Written);
}

TEST_F(JobFolderTest, VezFilesAreWrittenInTheirLineLayout)
{
    // SelMark is left at its default and comes out as the leading 0. After it follow the
    // thickness, the kind, five values each for Cen, Face1 and Face2, and two empty texts.
    VezWallRec w;
    w.Thick = 100;
    w.KindText = QStringLiteral("CB100");
    w.Cen = {1000, 2000, 0, 5000, 2000};
    w.Face1 = {1000, 2050, 0, 5000, 2050};
    w.Face2 = {1000, 1950, 0, 5000, 1950};
    ASSERT_EQ(VezWallFile_Write(1, {w}, MayRewrite::Yes), VezWriteStatus::Written);
    EXPECT_EQ(readAll(jobDir() + "/VezWall01.d8e"), kVezWallLine.toLatin1() + "\r\n");

    // a count, one line per type with its sums as bare numbers, a count, one line per row
    VezSheetRec s;
    s.types = {{QStringLiteral("CB100"), 12.5f, 3.6f}, {QStringLiteral("ALC100"), 0, 0}};
    // Every value of a row is a quoted text, so "7.50" keeps its last zero, where the single 12.5
    // of a type is written bare and in its shortest form.
    s.rows = {{"A", "3*2.5", "", "7.50", "", "CB100"},
              {"B", "▲1*1.8", "1.8", "-1.80", "1.80", "CB100"},
              {"C", "2*1", "", "2.00", "", "ALC100"}};
    ASSERT_EQ(JnVuvKsansyoFile_Write(1, s, MayRewrite::Yes), VezWriteStatus::Written);
    // Decoded before the comparison because the ▲ of the second row is a double-byte character in
    // the file.
    const QString text = vb::fromCp932(readAll(jobDir() + "/jnVuvKsansyo01.d8e"));
    EXPECT_EQ(text, QStringLiteral("2\r\n\"CB100\",12.5,3.6\r\n\"ALC100\",0,0\r\n3\r\n"
                                   "\"A\",\"3*2.5\",\"\",\"7.50\",\"\",\"CB100\"\r\n"
                                   "\"B\",\"▲1*1.8\",\"1.8\",\"-1.80\",\"1.80\",\"CB100\"\r\n"
                                   "\"C\",\"2*1\",\"\",\"2.00\",\"\",\"ALC100\"\r\n"));
}
