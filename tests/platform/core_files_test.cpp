#include "platform/core/cp932.h"
#include "platform/core/file_commits.h"
#include "platform/core/file_trace.h"
#include "platform/core/folder_listing.h"
#include "platform/core/folder_names.h"
#include "platform/core/replace_file.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_runtime.h"
#include "platform/core/vbpath.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <atomic>
#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>
#include <limits>
#include <cstring>
#include <random>

#include <stdexcept>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vb;

namespace {

using testsupport::errorOf;

// A drive root in a temporary folder (drives/ inside it) with drive C.
class DriveFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp_.isValid());
        root_ = tmp_.path() + "/drives";
        saved_ = setDriveRoot(root_);
        CreateDrive('C');
    }
    void TearDown() override { setDriveRoot(saved_); }

    QString local(const QString& rel) const { return root_ + "/" + rel; }
    void put(const QString& rel, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(local(rel)).absolutePath());
        QFile f(local(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray get(const QString& rel) const
    {
        QFile f(local(rel));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList outsideRoot() const
    {
        return QDir(tmp_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir tmp_;
    QString root_;
    QString saved_;
};

// ---------------------------------------------------------------- Write # / Input #

using SeqFile = DriveFixture;

TEST_F(SeqFile, RecordRoundTripsInCp932)
{
    const QString name = QStringLiteral("工事ＡＢ,\"本社\"棟～－￥∥￢①㈱");
    {
        OutputFile out("C:\\job.d8e");
        out.write({name, int16_t(12), int32_t(-70000), 0.5, 1.5f, CCur(2.25), true, QString()});
        out.write({"He said \"hi\"", "\"", "a\"b", "end\""});
        out.print(QStringLiteral("行 末"));
        out.close();
    }
    const QByteArray disk = get("C/job.d8e");
    const QByteArray expect = QByteArray("\"")
        + QByteArray("\x8D\x48\x8E\x96\x82\x60\x82\x61,\"\x96\x7B\x8E\xD0\"\x93\x8F\x81\x60\x81\x7C\x81\x8F\x81\x61\x81\xCA\x87\x40\x87\x8A")
        + "\",12,-70000,.5,1.5,2.25,#TRUE#,\"\"\r\n"
          "\"He said \"hi\"\",\"\"\",\"a\"b\",\"end\"\"\r\n"
          "\x8D\x73 \x96\x96\r\n";
    EXPECT_EQ(disk.toHex(' ').toStdString(), expect.toHex(' ').toStdString());

    InputFile in("C:\\JOB.D8E");
    QString s, empty, q1, q2, q3, q4;
    int16_t i16 = 0;
    int32_t i32 = 0;
    double d = 0;
    float f = 0;
    Currency c;
    bool b = false;
    in.read(s, i16, i32, d, f, c, b, empty);
    EXPECT_EQ(s, name);
    EXPECT_EQ(i16, 12);
    EXPECT_EQ(i32, -70000);
    EXPECT_EQ(d, 0.5);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(c, CCur(2.25));
    EXPECT_TRUE(b);
    EXPECT_EQ(empty, "");
    in.read(q1, q2, q3, q4);
    EXPECT_EQ(q1, "He said \"hi\"");
    EXPECT_EQ(q2, "\"");
    EXPECT_EQ(q3, "a\"b");
    EXPECT_EQ(q4, "end\"");
    EXPECT_EQ(in.lineInput(), QStringLiteral("行 末"));
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(errorOf([&] { in.input(s); }), 62);
    EXPECT_EQ(errorOf([&] { in.lineInput(); }), 62);
}

// Write #, Print # and bytes given whole mixed in one file keep their order; a character made of
// two UTF-16 units split across two Print # parts is still one character.
TEST_F(SeqFile, MixedWritesKeepTheirOrder)
{
    const QString pair = QString::fromUcs4(U"\U00020BB7");
    {
        OutputFile out("C:\\mixed.d8e");
        out.printPart("柱");
        out.write({int16_t(1), QStringLiteral("梁"), 2.5f});
        out.printBytes(QByteArray("raw,"));
        out.write({});
        out.printPart(pair.left(1));
        out.print(pair.mid(1));
        out.write({CCur(-0.5)});
        out.close();
    }
    EXPECT_EQ(get("C/mixed.d8e"), QByteArray("\x92\x8C" "1,\"\x97\xC0\",2.5\r\nraw,\r\n?\r\n-.5\r\n"));
}

// Numbers written as bytes are the Windows-31J form of their Write # texts: whole values at the
// edges of the short form, fractions, exponents, signed zeros, values that are not numbers, and
// random bit patterns of both widths.
TEST(SeqFileFields, NumberBytesAreTheirWrittenTexts)
{
    auto check = [](const Field& f) {
        QByteArray bytes;
        f.appendWriteBytes(bytes);
        ASSERT_EQ(bytes, toCp932(f.writeText())) << f.writeText().toStdString();
    };
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    for (double v : {0.0, -0.0, 1.0, -1.0, 9999999.0, 10000000.0, -9999999.0, 16777217.0, 999999999999999.0,
                     1e15, -1e15, 0.5, -0.25, 1e-5, 123456.7, 1e20, -3.4e38, 1.7976931348623157e308, 5e-324, inf,
                     -inf, nan}) {
        check(Field(v));
        check(Field(float(v)));
    }
    std::mt19937_64 gen(3);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t bits = gen();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        float f;
        const uint32_t low = uint32_t(bits);
        std::memcpy(&f, &low, sizeof f);
        check(Field(d));
        check(Field(f));
        check(Field(double(int64_t(bits % 20000000) - 10000000) / (i % 2 ? 1 : 8)));
        check(Field(float(int32_t(low % 20000000) - 10000000)));
    }
}

TEST_F(SeqFile, ReadsPlainVbFiles)
{
    // LF or CRLF, blanks around fields, unquoted texts, a trailing blank line
    put("C/plain.d8e", "3\n\"a\" , 1.5 ,  x y  \r\n\"\",-.25,&H10\r\n,7\r\n\"multi\r\nline\",1\r\n\r\n");
    InputFile in("C:/plain.d8e");
    int16_t count = 0;
    in.input(count);
    EXPECT_EQ(count, 3);
    QString a, xy, e, m;
    double v = 0, w = 0, h = 0, blank = -1, seven = 0, one = 0;
    in.read(a, v, xy, e, w, h, blank, seven, m, one);
    EXPECT_EQ(a, "a");
    EXPECT_EQ(v, 1.5);
    EXPECT_EQ(xy, "x y");
    EXPECT_EQ(e, "");
    EXPECT_EQ(w, -0.25);
    EXPECT_EQ(h, 16);
    EXPECT_EQ(blank, 0);
    EXPECT_EQ(seven, 7);
    EXPECT_EQ(m, "multi\r\nline");
    EXPECT_EQ(one, 1);
    EXPECT_TRUE(in.eof());
}

TEST_F(SeqFile, MalformedRecordsGiveValuesOrErrorsNotCrashes)
{
    struct Case { const char* bytes; const char* first; const char* second; } cases[] = {
        {"\"abc\"xyz,2\r\n", "abc", "2"},        // text after the closing quote is skipped
        {"\"unclosed,2\r\n3\r\n", "unclosed,2", "3"},  // no quote: the line ends the field
        {"12abc,\"q\"", "12abc", "q"},
        {"\"a\" \t,2", "a", "2"},             // blanks after the closing quote
        {"\"a\"\"b\",2", "a\"\"b", "2"},      // a quote inside, not followed by a comma
        {"\x82", "\xEF\xBF\xBD", nullptr},         // broken double-byte character
    };
    for (const auto& c : cases) {
        put("C/bad.d8e", c.bytes);
        InputFile in("C:\\bad.d8e");
        QString first, second;
        in.input(first);
        EXPECT_EQ(first, QString::fromUtf8(c.first)) << c.bytes;
        if (c.second) {
            in.input(second);
            EXPECT_EQ(second, QString::fromUtf8(c.second)) << c.bytes;
        } else {
            EXPECT_EQ(errorOf([&] { in.input(second); }), 62);
        }
    }
    put("C/num.d8e", "99999,abc,1e999,#TRUE#\r\n");
    InputFile in("C:\\num.d8e");
    int16_t i = 0;
    double d = -1;
    EXPECT_EQ(errorOf([&] { in.input(i); }), 6);
    in.input(d);
    EXPECT_EQ(d, 0);  // no number
    EXPECT_EQ(errorOf([&] { in.input(d); }), 6);
    in.input(i);
    EXPECT_EQ(i, -1);
}

TEST_F(SeqFile, CurrencyFieldsReadExactlyAndRoundTrip)
{
    put("C/cur.d8e",
        "922337203685477.5807,-922337203685477.5808,12345678901234.5678,1.23455,-1.23465\r\n"
        "1e3, 3 4.5 ,abc,&H10,#TRUE#,\"2.5\",\r\n"
        "922337203685477.5808\r\n");
    InputFile in("C:\\cur.d8e");
    const int64_t expect[] = {INT64_MAX, INT64_MIN, 123456789012345678LL, 12346, -12346,
                              10000000, 345000, 0, 160000, -10000, 25000, 0};
    std::vector<Currency> read;
    for (int64_t raw : expect) {
        Currency c = CCur(99);
        in.input(c);
        EXPECT_EQ(c.raw(), raw) << read.size();
        read.push_back(c);
    }
    Currency c;
    EXPECT_EQ(errorOf([&] { in.input(c); }), 6);

    {
        OutputFile out("C:\\cur2.d8e");
        out.write({read[0], read[1], read[2], read[3]});
    }
    EXPECT_EQ(get("C/cur2.d8e"), "922337203685477.5807,-922337203685477.5808,12345678901234.5678,1.2346\r\n");
    InputFile again("C:\\cur2.d8e");
    for (int i = 0; i < 4; ++i) {
        again.input(c);
        EXPECT_EQ(c, read[size_t(i)]);
    }
}

TEST_F(SeqFile, LargeDamagedFilesReadInOnePass)
{
    // 1 MB of lines with an unclosed quote: each field ends at its line.
    QByteArray unclosed;
    const int lines = 48000;
    for (int i = 0; i < lines; ++i)
        unclosed += "\"never closed, text\r\n";
    put("C/open.d8e", unclosed);
    InputFile in("C:\\open.d8e");
    QString field;
    int fields = 0;
    while (!in.eof()) {
        in.input(field);
        ASSERT_EQ(field, "never closed, text") << fields;
        ++fields;
    }
    EXPECT_EQ(fields, lines);

    // One long line of quoted fields with stray text after each closing quote, then
    // a text that runs over two lines.
    QByteArray longLine;
    for (int i = 0; i < 60000; ++i)
        longLine += "\"ab\"x,";
    longLine += "\"two\r\nlines\"\r\n";
    put("C/long.d8e", longLine);
    InputFile one("C:\\long.d8e");
    for (int i = 0; i < 60000; ++i) {
        one.input(field);
        ASSERT_EQ(field, "ab") << i;
    }
    one.input(field);
    EXPECT_EQ(field, "two\r\nlines");
    EXPECT_TRUE(one.eof());
}

TEST_F(SeqFile, MissingFilesAndFolders)
{
    EXPECT_EQ(errorOf([] { InputFile("C:\\nofile.d8e"); }), 53);
    EXPECT_EQ(errorOf([] { InputFile("C:\\nofolder\\x.d8e"); }), 76);
    EXPECT_EQ(errorOf([] { InputFile("Q:\\x.d8e"); }), 76);
    EXPECT_EQ(errorOf([] { InputFile("C:\\"); }), 75);
    EXPECT_EQ(errorOf([] { InputFile("nodrive.d8e"); }), 52);
    InputFile empty("C:\\nofile.d8e", InputFile::MissingIsEmpty);
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(errorOf([] { OutputFile("C:\\nofolder\\x.d8e"); }), 76);
    EXPECT_EQ(errorOf([] { OutputFile("Q:\\x.d8e"); }), 76);
    put("C/dir/keep", "");
    EXPECT_EQ(errorOf([] { OutputFile("C:\\dir"); }), 75);
}

// What an output file's path holds decides its error, links followed as a folder listing does.
TEST_F(SeqFile, OutputPathsGiveTheirErrors)
{
    put("C/plain.d8e", "x");
    put("C/dir/keep", "");
    put("C/lock/old.d8e", "x");
    ASSERT_TRUE(QFile::link(local("C/none.d8e"), local("C/dangling.d8e")));
    ASSERT_TRUE(QFile::link(local("C/dir"), local("C/linked")));
    ASSERT_TRUE(QFile::link(local("C/dir"), local("C/dirlink.d8e")));
    const bool permissionsHold = ::geteuid() != 0;   // the superuser may write anywhere
    if (permissionsHold) {
        put("C/readonly.d8e", "x");
        QFile::setPermissions(local("C/readonly.d8e"), QFileDevice::ReadOwner);
        QFile::setPermissions(local("C/lock"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    struct Case {
        const char* path;
        int error;   // 0 none
        bool needsPermissions = false;
    };
    const Case cases[] = {
        {"C:\\plain.d8e", 0},          {"C:\\fresh.d8e", 0},           {"C:\\dir\\fresh.d8e", 0},
        {"C:\\linked\\fresh.d8e", 0},  {"C:\\dangling.d8e", 0},        {"C:\\nofolder\\x.d8e", 76},
        {"C:\\plain.d8e\\x.d8e", 76},  {"C:\\dir", 75},                {"C:\\dirlink.d8e", 75},
        {"C:\\dir\\..\\fresh.d8e", 52}, {"C:\\readonly.d8e", 75, true}, {"C:\\lock\\fresh.d8e", 70, true},
        {"C:\\lock\\old.d8e", 70, true},
    };
    for (const Case& c : cases) {
        if (c.needsPermissions && !permissionsHold)
            continue;
        EXPECT_EQ(errorOf([&] { OutputFile(c.path).abandon(); }), c.error) << c.path;
    }
    if (permissionsHold)
        QFile::setPermissions(local("C/lock"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(SeqFile, InterruptedRewriteKeepsThePreviousFile)
{
    put("C/data.d8e", "\"old\"\r\n");
    try {
        OutputFile out("C:\\data.d8e");
        out.write({"new"});
        throw std::runtime_error("failure while writing");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(get("C/data.d8e"), "\"old\"\r\n");
    {
        OutputFile out("C:\\data.d8e");
        out.write({"new"});
        out.abandon();
    }
    EXPECT_EQ(get("C/data.d8e"), "\"old\"\r\n");
    {
        OutputFile out("C:\\data.d8e");
        out.write({"new"});
    }  // the destructor commits
    EXPECT_EQ(get("C/data.d8e"), "\"new\"\r\n");
    {
        OutputFile out("C:\\DATA.d8e", OutputFile::Append);
        out.write({int16_t(1), 2.5});
        out.close();
    }
    EXPECT_EQ(get("C/data.d8e"), "\"new\"\r\n1,2.5\r\n");
    // no temporary files left behind
    EXPECT_EQ(QDir(local("C")).entryList(QDir::Files | QDir::Hidden), QStringList{"data.d8e"});
}

// ---------------------------------------------------------------- paths

using VbPath = DriveFixture;

TEST_F(VbPath, MapsDrivesSeparatorsAndCase)
{
    put("C/Data/Job1/TYTLE.d8e", "x");
    struct Case { const char* win; const char* rel; } cases[] = {
        {"C:\\Data\\Job1\\TYTLE.d8e", "C/Data/Job1/TYTLE.d8e"},
        {"c:\\data\\job1\\tytle.D8E", "C/Data/Job1/TYTLE.d8e"},
        {"C:/DATA/job1/", "C/Data/Job1"},
        {"C:\\data\\.\\\\job1\\new.txt", "C/Data/Job1/new.txt"},
        {"C:\\data\\New\\x", "C/Data/New/x"},
        {"C:\\data ", "C/Data"},           // trailing blank dropped as on Windows
        {"D:\\a", "D/a"},
        {"C:", "C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapPath(c.win), local(c.rel)) << c.win;
    EXPECT_TRUE(FileExists("c:\\DATA\\job1\\tytle.d8e"));
    EXPECT_FALSE(FileExists("C:\\Data\\Job1"));
    EXPECT_TRUE(DirExists("C:\\Data\\Job1\\"));
    EXPECT_FALSE(FileExists("C:\\..\\x"));
    EXPECT_EQ(GetDriveType('C'), 3);
    EXPECT_EQ(GetDriveType('c'), 3);
    EXPECT_EQ(GetDriveType('Q'), 1);
    EXPECT_EQ(FileLen("C:\\Data\\Job1\\tytle.d8e"), 1);
}

// Which name a path in another case finds, and what FileExists and DirExists say of it.
TEST_F(VbPath, NamesAlikeInAnyCaseAndTheirKinds)
{
    for (const char* n : {"Dup.d8e", "DUP.d8e", "dup.D8E", "Ärger.txt", "ａｂ.txt", "\xE2\x84\xAA" "elvin.txt", "Dir/x"})
        put(QStringLiteral("C/N/") + QString::fromUtf8(n), "x");
    put("C/N/Target.txt", "x");
    ASSERT_EQ(::mkfifo(local("C/N/Pipe.txt").toUtf8().constData(), 0600), 0);
    ASSERT_EQ(::symlink("Target.txt", local("C/N/Link.txt").toUtf8().constData()), 0);
    ASSERT_EQ(::symlink("Nowhere.txt", local("C/N/Dangling.txt").toUtf8().constData()), 0);
    struct Case { const char* win; const char* rel; bool file, dir; } cases[] = {
        {"C:\\n\\dup.d8e", "C/N/DUP.d8e", true, false},      // of several alike, always the first
        {"C:\\N\\DUP.D8E", "C/N/DUP.d8e", true, false},
        {"C:\\N\\Dup.d8e", "C/N/Dup.d8e", true, false},      // its own case first
        {"C:\\N\\ärger.TXT", "C/N/Ärger.txt", true, false},
        {"C:\\N\\ＡＢ.txt", "C/N/ａｂ.txt", true, false},
        {"C:\\N\\KELVIN.txt", "C/N/\xE2\x84\xAA" "elvin.txt", true, false},
        {"C:\\N\\dir", "C/N/Dir", false, true},
        {"C:\\N\\DIR\\X", "C/N/Dir/x", true, false},
        {"C:\\N\\pipe.txt", "C/N/Pipe.txt", false, false},
        {"C:\\N\\LINK.txt", "C/N/Link.txt", true, false},
        {"C:\\N\\Link.txt", "C/N/Link.txt", true, false},
        {"C:\\N\\dangling.txt", "C/N/Dangling.txt", false, false},
        {"C:\\N\\none.txt", "C/N/none.txt", false, false},
        {"C:\\none\\x.txt", "C/none/x.txt", false, false},
    };
    for (const auto& c : cases) {
        const QString win = QString::fromUtf8(c.win);
        EXPECT_EQ(mapPath(win), local(QString::fromUtf8(c.rel))) << c.win;
        EXPECT_EQ(FileExists(win), c.file) << c.win;
        EXPECT_EQ(DirExists(win), c.dir) << c.win;
    }
    // the alike names as they go
    auto remove = [&](const char* rel) { std::filesystem::remove(std::filesystem::path(local(rel).toStdString())); };
    remove("C/N/DUP.d8e");
    EXPECT_EQ(mapPath("C:\\n\\dup.d8e"), local("C/N/Dup.d8e"));
    remove("C/N/Dup.d8e");
    EXPECT_EQ(mapPath("C:\\n\\DUP.d8e"), local("C/N/dup.D8E"));
    remove("C/N/dup.D8E");
    EXPECT_FALSE(FileExists("C:\\n\\DUP.d8e"));
}

// A file's bytes as they stand, or false where no plain file can be read whole.
TEST_F(VbPath, FileBytesAsTheyStandOrNone)
{
    const QByteArray bytes("\"a\"\r\n\x1A\x81rest");   // an end-of-text byte and a lead byte kept as they are
    put("C/Job/copy.d8e", bytes);
    put("C/Job/dir/x", "");
    ASSERT_EQ(::mkfifo(local("C/Job/pipe.d8e").toUtf8().constData(), 0600), 0);
    QByteArray out = "before";
    EXPECT_TRUE(FileBytes_Read("C:\\job\\COPY.d8e", out));
    EXPECT_EQ(out, bytes);
    for (const char* none : {"C:\\Job\\none.d8e", "C:\\Job\\dir", "C:\\Job\\pipe.d8e", "C:\\..\\x", "nodrive.d8e"}) {
        out = "before";
        EXPECT_FALSE(FileBytes_Read(QString::fromLatin1(none), out)) << none;
        EXPECT_TRUE(out.isEmpty()) << none;
    }
    const QString saved = testhooks::setUnreadableFile(local("C/Job/copy.d8e"));
    EXPECT_FALSE(FileBytes_Read("C:\\Job\\copy.d8e", out));
    testhooks::setUnreadableFile(saved);
    EXPECT_TRUE(FileBytes_Read("C:\\Job\\copy.d8e", out));
}

// Names found in any case from a listing kept per folder.
class FolderNames : public DriveFixture {
protected:
    std::filesystem::path fsPath(const QString& rel) const { return std::filesystem::path(local(rel).toStdString()); }
    std::filesystem::file_time_type timeOf(const QString& rel) const { return std::filesystem::last_write_time(fsPath(rel)); }
    void setTime(const QString& rel, std::filesystem::file_time_type t) const { std::filesystem::last_write_time(fsPath(rel), t); }
    // The folder last changed an hour ago: a listing made now shows every later change by its time.
    void age(const QString& rel) const { setTime(rel, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1)); }
    // Another program's file, put there without the file layer.
    void putOutside(const QString& rel) const { std::ofstream(fsPath(rel)) << "x"; }
    int listings() const { return testhooks::folderNameListings(); }
};

TEST_F(FolderNames, FirstLookupInAFolderListsItLaterOnesDoNot)
{
    put("C/Job/TYTLE.d8e", "x");
    put("C/Job/Kiso01.D8E", "x");
    age("C/Job");
    age("C");
    const int before = listings();
    struct Case { const char* win; const char* rel; } cases[] = {
        {"C:\\job\\tytle.d8e", "C/Job/TYTLE.d8e"},
        {"C:\\JOB\\KISO01.d8e", "C/Job/Kiso01.D8E"},
        {"c:\\Job\\kiso01.d8e", "C/Job/Kiso01.D8E"},
        {"C:\\Job\\TYTLE.d8e", "C/Job/TYTLE.d8e"},
        {"C:\\job\\None.d8e", "C/Job/None.d8e"},
        {"C:\\job\\NONE.d8e", "C/Job/NONE.d8e"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapPath(c.win), local(c.rel)) << c.win;
    EXPECT_EQ(listings() - before, 2);   // C (for "JOB") and C/Job, each once
}

TEST_F(FolderNames, ChangesByOthersAfterTheListingAreFound)
{
    put("C/Job/a.d8e", "x");
    age("C/Job");
    EXPECT_EQ(mapPath("C:\\Job\\A.d8e"), local("C/Job/a.d8e"));
    putOutside("C/Job/Late.D8E");
    EXPECT_EQ(mapPath("C:\\Job\\late.d8e"), local("C/Job/Late.D8E"));
    std::filesystem::remove(fsPath("C/Job/a.d8e"));
    EXPECT_EQ(mapPath("C:\\Job\\A.d8e"), local("C/Job/A.d8e"));
}

// A change within the same tick of the folder's clock leaves its time as it was: a listing
// made that soon after the folder's last change is not relied on.
TEST_F(FolderNames, ChangesHiddenWithinTheFoldersTimeAreFound)
{
    using namespace std::chrono;
    const auto now = std::filesystem::file_time_type::clock::now();
    struct Case { const char* what; std::filesystem::file_time_type time; } cases[] = {
        {"changed within the clock's last tick", now + seconds(2)},
        {"whole seconds, as on FAT", floor<seconds>(now)},
    };
    int k = 0;
    for (const auto& c : cases) {
        const QString dir = QStringLiteral("C/Job%1").arg(++k);
        put(dir + "/a.d8e", "x");
        setTime(dir, c.time);
        EXPECT_EQ(mapPath("C:\\" + dir.mid(2) + "\\A.d8e"), local(dir + "/a.d8e")) << c.what;
        putOutside(dir + "/Late.D8E");
        setTime(dir, c.time);
        EXPECT_EQ(mapPath("C:\\" + dir.mid(2) + "\\late.d8e"), local(dir + "/Late.D8E")) << c.what;
    }
}

// What the file layer itself changes is seen at once, even where the folder's time would not show it.
TEST_F(FolderNames, TheLayersOwnChangesAreSeenAtOnce)
{
    put("C/Job/Old.d8e", "x");
    put("C/Job/Gone.d8e", "x");
    put("C/Job/Sub/In.d8e", "x");
    age("C/Job");
    age("C/Job/Sub");
    const auto listedAt = timeOf("C/Job");
    EXPECT_EQ(mapPath("C:\\job\\old.d8e"), local("C/Job/Old.d8e"));
    EXPECT_EQ(mapPath("C:\\job\\sub\\in.d8e"), local("C/Job/Sub/In.d8e"));
    struct Step { const char* what; std::function<void()> change; const char* win; const char* rel; } steps[] = {
        {"renamed", [] { Name("C:\\Job\\Old.d8e", "C:\\Job\\NEW.d8e"); }, "C:\\job\\new.d8e", "C/Job/NEW.d8e"},
        {"renamed away", [] {}, "C:\\job\\old.d8e", "C/Job/old.d8e"},
        {"killed", [] { Kill("C:\\Job\\gone.d8e"); }, "C:\\job\\GONE.d8e", "C/Job/GONE.d8e"},
        {"written", [] { OutputFile out("C:\\Job\\Fresh.d8e"); out.print("x"); out.close(); }, "C:\\job\\FRESH.d8e", "C/Job/Fresh.d8e"},
        {"appended", [] { OutputFile out("C:\\Job\\Log.d8e", OutputFile::Append); out.print("x"); out.close(); }, "C:\\job\\log.D8E", "C/Job/Log.d8e"},
        {"copied", [] { FileCopy("C:\\Job\\Fresh.d8e", "C:\\Job\\Copy.d8e"); }, "C:\\job\\copy.d8e", "C/Job/Copy.d8e"},
        {"folder made", [] { MkDir("C:\\Job\\Made"); }, "C:\\job\\MADE", "C/Job/Made"},
        {"folder renamed", [] { Name("C:\\Job\\Sub", "C:\\Job\\Moved"); }, "C:\\job\\moved\\IN.d8e", "C/Job/Moved/In.d8e"},
        {"folder removed", [] { RmDir("C:\\Job\\Made"); }, "C:\\job\\MADE", "C/Job/MADE"},
    };
    for (const auto& s : steps) {
        s.change();
        setTime("C/Job", listedAt);   // as if within the listing's tick
        EXPECT_EQ(mapPath(QString::fromUtf8(s.win)), local(s.rel)) << s.what;
    }
    // a folder made again where one was renamed away is listed anew
    put("C/Job/Sub/other.d8e", "x");
    EXPECT_EQ(mapPath("C:\\job\\sub\\IN.d8e"), local("C/Job/Sub/IN.d8e"));
    EXPECT_EQ(mapPath("C:\\job\\sub\\Other.d8e"), local("C/Job/Sub/other.d8e"));
    DeleteFolder("C:\\Job\\Moved");
    setTime("C/Job", listedAt);
    EXPECT_EQ(mapPath("C:\\job\\MOVED"), local("C/Job/MOVED"));
}

// The layer's own writes keep the folder's listing as it is, brought up to date: looking up new
// and missing names after them lists nothing again, while a change from outside still shows.
TEST_F(FolderNames, OwnWritesKeepTheListingOthersChangesRenewIt)
{
    put("C/Job/a.d8e", "x");
    age("C/Job");
    age("C");
    EXPECT_EQ(mapPath("C:\\job\\A.d8e"), local("C/Job/a.d8e"));
    const int before = listings();
    for (int i = 0; i < 5; ++i) {
        OutputFile out(QStringLiteral("C:\\Job\\New%1.d8e").arg(i));
        out.print("x");
        out.close();
        EXPECT_EQ(mapPath(QStringLiteral("C:\\job\\NEW%1.D8E").arg(i)), local(QStringLiteral("C/Job/New%1.d8e").arg(i)));
    }
    // a new file's name is a miss before its write: at most one listing each; the names
    // written are found in the listing the writes kept current
    EXPECT_LE(listings(), before + 5);
    Name("C:\\Job\\New1.d8e", "C:\\Job\\Renamed.d8e");
    const int written = listings();
    EXPECT_EQ(mapPath("C:\\job\\RENAMED.d8e"), local("C/Job/Renamed.d8e"));
    EXPECT_EQ(listings(), written);
    // a miss after own changes: a watched listing follows the folder's change events and lists
    // nothing again; else the folder is listed again (another program's change may hide behind
    // the folder's time)
    const bool watched = testhooks::folderNamesWatched(local("C/Job"));
    Kill("C:\\Job\\New0.d8e");
    EXPECT_EQ(mapPath("C:\\job\\NEW0.d8e"), local("C/Job/NEW0.d8e"));
    EXPECT_EQ(mapPath("C:\\job\\NEW1.d8e"), local("C/Job/NEW1.d8e"));
    if (watched)
        EXPECT_EQ(listings(), written);
    else
        EXPECT_GT(listings(), written);
    // another program's file: the folder's time moves past the listing's
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    putOutside("C/Job/Late.D8E");
    EXPECT_EQ(mapPath("C:\\job\\late.d8e"), local("C/Job/Late.D8E"));
}

// Another program's change that leaves the folder's time where the layer's own change put it
// (same tick), or that comes while the layer writes, is still found; the layer never makes a
// second file whose name differs only in case.
TEST_F(FolderNames, OthersChangesAroundOwnChangesAreFound)
{
    auto alike = [&](const QString& dir, const QString& name) {
        int n = 0;
        for (const QString& e : QDir(local(dir)).entryList(QDir::Files))
            n += e.compare(name, Qt::CaseInsensitive) == 0;
        return n;
    };
    // own rename of the case alone, within the listing's tick: still right
    put("C/J0/abc.d8e", "x");
    age("C/J0");
    age("C");
    EXPECT_EQ(mapPath("C:\\j0\\ABC.d8e"), local("C/J0/abc.d8e"));
    const auto listedAt = timeOf("C/J0");
    Name("C:\\J0\\abc.d8e", "C:\\J0\\Abc.D8E");
    setTime("C/J0", listedAt);
    EXPECT_EQ(mapPath("C:\\j0\\ABC.d8e"), local("C/J0/Abc.D8E"));
    // 1: foreign file within the tick that follows an own write
    put("C/J1/a.d8e", "x");
    age("C/J1");
    age("C");
    EXPECT_EQ(mapPath("C:\\j1\\A.d8e"), local("C/J1/a.d8e"));
    { OutputFile out("C:\\J1\\Own.d8e"); out.print("x"); out.close(); }
    const auto ownAt = timeOf("C/J1");
    putOutside("C/J1/Late.D8E");
    setTime("C/J1", ownAt);
    EXPECT_EQ(mapPath("C:\\j1\\late.d8e"), local("C/J1/Late.D8E")) << "same tick after own write";
    { OutputFile out("C:\\J1\\late.d8e"); out.print("y"); out.close(); }
    EXPECT_EQ(alike("C/J1", "late.d8e"), 1);

    // 2: a listing made too soon to be relied on, then an own write
    put("C/J2/a.d8e", "x");
    put("C/J2/b.d8e", "x");
    const auto soon = std::filesystem::file_time_type::clock::now() + std::chrono::seconds(2);
    setTime("C/J2", soon);
    EXPECT_EQ(mapPath("C:\\j2\\A.d8e"), local("C/J2/a.d8e"));
    putOutside("C/J2/Late.D8E");
    setTime("C/J2", soon);
    Kill("C:\\J2\\b.d8e");
    EXPECT_EQ(mapPath("C:\\j2\\late.d8e"), local("C/J2/Late.D8E")) << "listing made within the tick";

    // 3: foreign file made while the layer's copy is being written (source a pipe)
    put("C/Src/keep.txt", "x");
    put("C/J3/a.d8e", "x");
    age("C/J3");
    const std::string fifo = (local("C/Src") + "/Pipe.d8e").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread other([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        putOutside("C/J3/Late.D8E");
        (void)!::write(fd, "data", 4);
        ::close(fd);
    });
    CopyFolderFiles("C:\\Src", "C:\\J3", true);
    other.join();
    EXPECT_EQ(get("C/J3/Pipe.d8e"), "data");
    EXPECT_EQ(mapPath("C:\\j3\\late.d8e"), local("C/J3/Late.D8E")) << "made during the copy";
}

// Where a kept listing follows the folder's change events, the layer's own changes keep it as
// it is: looking up names that are not there after them lists nothing again.
TEST_F(FolderNames, MissesAfterOwnChangesListNothingWhenWatched)
{
    put("C/Job/a.d8e", "x");
    put("C/Job/Sub/b.d8e", "x");
    age("C/Job");
    age("C");
    age("C/Job/Sub");
    EXPECT_EQ(mapPath("C:\\job\\A.d8e"), local("C/Job/a.d8e"));
    EXPECT_EQ(mapPath("C:\\job\\sub\\B.d8e"), local("C/Job/Sub/b.d8e"));
    if (!testhooks::folderNamesWatched(local("C/Job")))
        GTEST_SKIP() << "folders are not watched here";
    const int before = listings();
    for (int i = 0; i < 20; ++i) {
        OutputFile out(QStringLiteral("C:\\Job\\Out%1.d8e").arg(i));
        out.print("x");
        out.close();
        EXPECT_EQ(mapPath(QStringLiteral("C:\\job\\MISSING%1.d8e").arg(i)), local(QStringLiteral("C/Job/MISSING%1.d8e").arg(i)));
    }
    Kill("C:\\Job\\Out3.d8e");
    Name("C:\\Job\\Out4.d8e", "C:\\Job\\OUT4.D8E");
    Name("C:\\Job\\Out5.d8e", "C:\\Job\\Sub\\Out5.d8e");
    MkDir("C:\\Job\\Made");
    FileCopy("C:\\Job\\a.d8e", "C:\\Job\\Copied.d8e");
    struct Case { const char* win; const char* rel; } cases[] = {
        {"C:\\job\\out3.d8e", "C/Job/out3.d8e"},
        {"C:\\job\\out4.d8e", "C/Job/OUT4.D8E"},
        {"C:\\job\\out5.d8e", "C/Job/out5.d8e"},
        {"C:\\job\\made", "C/Job/Made"},
        {"C:\\job\\COPIED.d8e", "C/Job/Copied.d8e"},
        {"C:\\job\\nothing.d8e", "C/Job/nothing.d8e"},
        {"C:\\job\\sub\\OUT5.d8e", "C/Job/Sub/Out5.d8e"},
        {"C:\\job\\sub\\none.d8e", "C/Job/Sub/none.d8e"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapPath(QString::fromUtf8(c.win)), local(c.rel)) << c.win;
    EXPECT_EQ(listings(), before);
}

// Another program's change within the same tick of the folder's clock as an own change, before
// or after it, is found: created, deleted, renamed, in another case, two names exchanged; with
// the folders watched and without (as where they cannot be).
class FolderNamesWatchedOrNot : public FolderNames, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        FolderNames::SetUp();
        saved_ = testhooks::setFolderWatching(GetParam());
    }
    void TearDown() override
    {
        testhooks::setFolderWatching(saved_);
        FolderNames::TearDown();
    }
    bool saved_ = true;
};
INSTANTIATE_TEST_SUITE_P(, FolderNamesWatchedOrNot, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Watched" : "Unwatched"; });

TEST_P(FolderNamesWatchedOrNot, OthersChangesInTheTickOfOwnChangesAreFound)
{
    auto write = [](const char* win, const char* text = "x") { OutputFile out(win); out.print(text); out.close(); };
    for (const char* n : {"a.d8e", "b.d8e", "old.d8e", "v.d8e", "e1.d8e", "E2.d8e", "same.d8e"})
        put(QStringLiteral("C/T/") + n, "x");
    age("C/T");
    age("C");
    EXPECT_EQ(mapPath("C:\\t\\A.d8e"), local("C/T/a.d8e"));
    EXPECT_EQ(testhooks::folderNamesWatched(local("C/T")), GetParam());
    const auto listedAt = timeOf("C/T");
    auto alike = [&](const QString& name) {
        int n = 0;
        for (const QString& e : QDir(local("C/T")).entryList(QDir::Files))
            n += e.compare(name, Qt::CaseInsensitive) == 0;
        return n;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::pair<const char*, const char*>> lookups;   // win, rel
    } steps[] = {
        {"created after an own write",
         [&] { write("C:\\T\\Own1.d8e"); putOutside("C/T/Other1.D8E"); },
         {{"C:\\t\\other1.d8e", "C/T/Other1.D8E"}, {"C:\\t\\OWN1.d8e", "C/T/Own1.d8e"}}},
        {"created before an own write",
         [&] { putOutside("C/T/Other2.D8E"); write("C:\\T\\Own2.d8e"); },
         {{"C:\\t\\other2.d8e", "C/T/Other2.D8E"}, {"C:\\t\\OWN2.d8e", "C/T/Own2.d8e"}}},
        {"deleted beside an own delete",
         [&] { Kill("C:\\T\\a.d8e"); std::filesystem::remove(fsPath("C/T/b.d8e")); },
         {{"C:\\t\\A.d8e", "C/T/A.d8e"}, {"C:\\t\\B.d8e", "C/T/B.d8e"}}},
        {"own write deleted by another",
         [&] { write("C:\\T\\Brief.d8e"); std::filesystem::remove(fsPath("C/T/Brief.d8e")); },
         {{"C:\\t\\BRIEF.d8e", "C/T/BRIEF.d8e"}}},
        {"own delete made again by another",
         [&] { Kill("C:\\T\\Own1.d8e"); putOutside("C/T/OWN1.D8E"); },
         {{"C:\\t\\own1.d8e", "C/T/OWN1.D8E"}}},
        {"renamed by another",
         [&] { std::filesystem::rename(fsPath("C/T/old.d8e"), fsPath("C/T/Moved.D8E")); write("C:\\T\\Own3.d8e"); },
         {{"C:\\t\\moved.d8e", "C/T/Moved.D8E"}, {"C:\\t\\OLD.d8e", "C/T/OLD.d8e"}}},
        {"case changed by another",
         [&] { write("C:\\T\\Own4.d8e"); std::filesystem::rename(fsPath("C/T/v.d8e"), fsPath("C/T/V.D8E")); },
         {{"C:\\t\\v.D8e", "C/T/V.D8E"}}},
        {"own case change, old case made again by another",
         [&] { Name("C:\\T\\Own2.d8e", "C:\\T\\own2.d8e"); putOutside("C/T/OWN2.D8E"); },
         {{"C:\\t\\Own2.D8E", "C/T/OWN2.D8E"}}},
#if defined(__linux__)
        {"two names exchanged by another",
         [&] {
             write("C:\\T\\Own5.d8e");
             ASSERT_EQ(::renameat2(AT_FDCWD, fsPath("C/T/e1.d8e").c_str(), AT_FDCWD, fsPath("C/T/E2.d8e").c_str(),
                                   RENAME_EXCHANGE), 0);
         },
         {{"C:\\t\\E1.d8e", "C/T/e1.d8e"}, {"C:\\t\\e2.D8E", "C/T/E2.d8e"}}},
#endif
        {"own create and delete of one name, then another program's",
         [&] { write("C:\\T\\Twice.d8e"); Kill("C:\\T\\Twice.d8e"); putOutside("C/T/TWICE.D8E"); },
         {{"C:\\t\\twice.d8e", "C/T/TWICE.D8E"}}},
    };
    for (const auto& s : steps) {
        s.change();
        setTime("C/T", listedAt);   // as if all within the listing's tick
        for (const auto& [win, rel] : s.lookups)
            EXPECT_EQ(mapPath(QString::fromUtf8(win)), local(rel)) << s.what << ": " << win;
    }
    // a name another program made just after an own write is written in its case, never
    // beside it in another
    write("C:\\T\\Own6.d8e");
    putOutside("C/T/Late.D8E");
    setTime("C/T", listedAt);
    write("C:\\T\\late.d8e", "y");
    EXPECT_EQ(alike("late.d8e"), 1);
    EXPECT_EQ(get("C/T/Late.D8E"), "y\r\n");
}

// A name another program took away or gave another case within the tick of an own change is
// not found in its old case, and writing it makes no second file in another case.
TEST_P(FolderNamesWatchedOrNot, NamesGoneInTheTickOfOwnChangesAreNotFound)
{
    for (const char* n : {"v.d8e", "gone.d8e"})
        put(QStringLiteral("C/U/") + n, "x");
    age("C/U");
    EXPECT_EQ(mapPath("C:\\U\\V.d8e"), local("C/U/v.d8e"));
    ASSERT_EQ(testhooks::folderNamesWatched(local("C/U")), GetParam());
    { OutputFile out("C:\\U\\Own.d8e"); out.print("x"); out.close(); }
    const auto ownAt = timeOf("C/U");
    std::filesystem::rename(fsPath("C/U/v.d8e"), fsPath("C/U/V.D8E"));
    std::filesystem::remove(fsPath("C/U/gone.d8e"));
    setTime("C/U", ownAt);   // as if within the own write's tick
    EXPECT_EQ(mapPath("C:\\U\\GONE.d8e"), local("C/U/GONE.d8e"));
    EXPECT_EQ(mapPath("C:\\U\\v.D8e"), local("C/U/V.D8E"));
    { OutputFile out("C:\\U\\v.d8e"); out.print("y"); out.close(); }
    int alike = 0;
    for (const QString& e : QDir(local("C/U")).entryList(QDir::Files))
        alike += e.compare("v.d8e", Qt::CaseInsensitive) == 0;
    EXPECT_EQ(alike, 1) << "a second file in another case";
}

// A replacing write that cannot be finished reports it, leaves the old file as it was and no
// temporary file behind.
TEST_F(FolderNames, FailedReplacingWritesLeaveTheOldFile)
{
    put("C/Job/keep.d8e", "old");
    QDir().mkpath(local("C/Job/Dir.d8e/x"));
    const QByteArray big(8192, 'x');
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* const oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int writeError = errorOf([&] { detail::writeReplacing(local("C/Job/keep.d8e"), big); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(writeError, 57);
    EXPECT_EQ(get("C/Job/keep.d8e"), "old");
    EXPECT_NE(errorOf([&] { detail::writeReplacing(local("C/Job/Dir.d8e"), "y"); }), 0);
    EXPECT_EQ(QDir(local("C/Job")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Dir.d8e", "keep.d8e"}));
}

// A set of files replaced together: the files before a failing one are replaced (a new one found
// in any case at once), it and those after it stay as they were, no temporary file is left.
TEST_F(FolderNames, ASetReplacedTogetherStopsAtTheFailingFile)
{
    const QByteArray big(8192, 'x');
    struct Case {
        const char* what;
        bool sizeLimit;      // file b too big for the process's file size limit: its write fails
        bool folderAtB;      // a folder with contents stands at b: its rename fails
        const char* failAt;  // a write made to fail
        size_t replaced;
        int error;
    } cases[] = {
        {"all", false, false, "", 3, 0},
        {"write of b", true, false, "", 1, 57},
        {"rename over b", false, true, "", 1, 75},
        {"first file", false, false, "C/Job/new.d8e", 0, 57},
        {"last file", false, false, "C/Job/c.d8e", 2, 57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(local("C/Job")).removeRecursively();
        put("C/Job/b.d8e", "old b");
        put("C/Job/c.d8e", "old c");
        if (c.folderAtB) {
            QFile::remove(local("C/Job/b.d8e"));
            QDir().mkpath(local("C/Job/b.d8e/x"));
        }
        EXPECT_FALSE(FileExists("C:\\JOB\\NEW.D8E"));
        const std::vector<FileBytes> set = {{local("C/Job/new.d8e"), "new"},
                                            {local("C/Job/b.d8e"), c.sizeLimit ? big : QByteArray("new b")},
                                            {local("C/Job/c.d8e"), "new c"}};
        const QString savedFailing = testhooks::setFailingWrite(*c.failAt ? local(c.failAt) : QString());
        struct rlimit saved {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto* const oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 4096;
        if (c.sizeLimit) {
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        const detail::ReplacedFiles r = detail::writeReplacingAll(set);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, oldHandler);
        testhooks::setFailingWrite(savedFailing);
        EXPECT_EQ(r.count, c.replaced);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(FileExists("C:\\JOB\\NEW.D8E"), c.replaced > 0);
        EXPECT_EQ(get("C/Job/new.d8e"), c.replaced > 0 ? "new" : "<missing>");
        if (!c.folderAtB) {
            EXPECT_EQ(get("C/Job/b.d8e"), c.replaced > 1 ? "new b" : "old b");
        }
        EXPECT_EQ(get("C/Job/c.d8e"), c.replaced > 2 ? "new c" : "old c");
        QStringList names = {"b.d8e", "c.d8e"};
        if (c.replaced > 0)
            names.append("new.d8e");
        EXPECT_EQ(QDir(local("C/Job")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), names);
    }
}

// A write whose flush is left for later has its file in place at once (permissions kept, no
// temporary file left); the flushes wait while held, take each file once however often it was
// replaced meanwhile, and a file gone before its flush is no failure.
TEST_F(FolderNames, WritesFlushedLaterAreInPlaceAtOnceAndFlushedOnce)
{
    put("C/Job/a.d8e", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(local("C/Job/a.d8e")).constData(), 0640), 0);
    QDir().mkpath(local("C/Job/Gone"));
    ASSERT_TRUE(WaitForLaterFlushes());
    const int before = testhooks::laterFlushedFiles();
    testhooks::setLaterFlushesHeld(true);
    for (const char* text : {"1", "22", "333"}) {
        detail::writeReplacingFlushLater(local("C/Job/a.d8e"), text);
        EXPECT_EQ(get("C/Job/a.d8e"), text);
    }
    detail::writeReplacingFlushLater(local("C/Job/Gone/b.d8e"), "b");
    EXPECT_EQ(get("C/Job/Gone/b.d8e"), "b");
    QDir(local("C/Job/Gone")).removeRecursively();
    EXPECT_EQ(testhooks::laterFlushedFiles(), before);
    EXPECT_EQ(QDir(local("C/Job")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"a.d8e"}));
    testhooks::setLaterFlushesHeld(false);
    EXPECT_TRUE(WaitForLaterFlushes());
    EXPECT_EQ(testhooks::laterFlushedFiles() - before, 2);
    EXPECT_EQ(QFileInfo(local("C/Job/a.d8e")).permissions() & 0x7777,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(get("C/Job/a.d8e"), "333");
}

// The file trace hears each file of a set replaced together, then the set's end, before anything
// is flushed; a file replaced alone is a set of its own.
TEST_F(FolderNames, TheFileTraceHearsEachSetWhole)
{
    struct Heard : testhooks::FileTrace {
        QStringList events;
        void read(const QString&) override {}
        void written(const QString& path, const QByteArray& bytes) override
        {
            events << QFileInfo(path).fileName() + QLatin1Char('=') + QString::fromLatin1(bytes);
        }
        void setEnded() override { events << QStringLiteral("|"); }
    } heard;
    put("C/Job/b.d8e", "old b");
    testhooks::FileTrace* const saved = testhooks::setFileTrace(&heard);
    detail::writeReplacingAll({{local("C/Job/a.d8e"), "1"}, {local("C/Job/b.d8e"), "2"}});
    detail::writeReplacing(local("C/Job/c.d8e"), "3");
    detail::writeReplacingAll({{local("C/Job/b.d8e"), "4"}});
    testhooks::setFileTrace(saved);
    EXPECT_EQ(heard.events, QStringList({"a.d8e=1", "b.d8e=2", "|", "c.d8e=3", "|", "b.d8e=4", "|"}));
    EXPECT_EQ(get("C/Job/b.d8e"), "4");
}

// While a set of files is being committed, a look-up of one of its files, or a listing of its
// folder, waits for it and finds the new file; look-ups of other files go on at once.
TEST_F(FolderNames, LookupsOfFilesBeingCommittedWaitForThem)
{
    using namespace std::chrono;
    const struct {
        const char* what;
        std::function<QString()> op;
        const char* expected;
    } cases[] = {
        {"read", [] { InputFile in("C:\\JOB\\KEEP.D8E"); return in.lineInput(); }, "new"},
        {"exists", [] { return QString::number(FileExists("c:\\job\\NEW.d8e")); }, "1"},
        {"length", [] { return QString::number(FileLen("C:\\Job\\keep.d8e")); }, "5"},
        {"listing", [] { return Dir("C:\\Job\\*.d8e").join(','); }, "keep.d8e,new.d8e,other.d8e"},
        {"folder listing", [] { return QString::number(ListFolder("C:\\Job").entries.size()); }, "3"},
        {"copy", [] { FileCopy("C:\\Job\\new.d8e", "C:\\Job2\\copy.d8e"); return QString::number(FileLen("C:\\Job2\\copy.d8e")); }, "7"},
        {"writer of the file", [] { OutputFile o("C:\\Job\\new.d8e"); o.print("again"); o.close(); return QString::number(FileLen("C:\\Job\\new.d8e")); }, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(local("C/Job")).removeRecursively();
        QDir(local("C/Job2")).removeRecursively();
        QDir().mkpath(local("C/Job2"));
        put("C/Job/keep.d8e", "old\r\n");
        put("C/Job/other.d8e", "other\r\n");
        EXPECT_FALSE(FileExists("C:\\Job\\new.d8e"));
        const bool savedHeld = testhooks::setCommitsHeld(true);
        {
            FileCommitter committer;
            committer.commit({{local("C/Job/keep.d8e"), "new\r\n"}, {local("C/Job/new.d8e"), "added\r\n"}});
            // other files are not held up
            const auto start = steady_clock::now();
            EXPECT_TRUE(FileExists("C:\\Job\\other.d8e"));
            EXPECT_EQ(InputFile("C:\\Job\\other.d8e").lineInput(), "other");
            // nor names that only begin as a file or folder of the set does
            EXPECT_FALSE(FileExists("C:\\Job\\keep.d8"));
            EXPECT_FALSE(FileExists("C:\\Jo"));
            EXPECT_LT(steady_clock::now() - start, milliseconds(500));
            EXPECT_EQ(get("C/Job/keep.d8e"), "old\r\n");
            std::thread release([] {
                std::this_thread::sleep_for(milliseconds(50));
                testhooks::setCommitsHeld(false);
            });
            EXPECT_EQ(c.op(), c.expected);
            release.join();
            EXPECT_FALSE(committer.failure());
        }
        testhooks::setCommitsHeld(savedHeld);
        EXPECT_EQ(get("C/Job/keep.d8e"), "new\r\n");
    }
}

// A file being committed whose name holds letters beyond ASCII holds up a look-up of it in
// another case of those letters, and of its folder; once committed, the look-up finds it. So do
// a letter whose other case is ASCII (the Kelvin sign and k, the long s and S) and a letter beyond
// 16 bits.
TEST_F(FolderNames, LookupsOfWideLetterNamesBeingCommittedWaitForThem)
{
    using namespace std::chrono;
    const struct {
        const char* what;
        const char16_t* file;   // the file committed, in its folder
        std::function<QString()> op;
        const char* expected;
    } cases[] = {
        {"the file", u"C/ＪＯＢ/ＷＩＤＥ.d8e", [] { return QString::number(FileLen(QStringLiteral("C:\\ｊｏｂ\\ｗｉｄｅ.D8E"))); }, "7"},
        {"its folder", u"C/ＪＯＢ/ＷＩＤＥ.d8e", [] { return Dir(QStringLiteral("C:\\Ｊｏｂ\\*.d8e")).join(','); }, "ＷＩＤＥ.d8e"},
        {"the Kelvin sign as k", u"C/Kel/\u212A.d8e", [] { return QString::number(FileLen(QStringLiteral("C:\\KEL\\k.d8e"))); }, "7"},
        {"S as the long s", u"C/Kel/S.d8e", [] { return QString::number(FileLen(QStringLiteral("C:\\kel\\\u017F.d8e"))); }, "7"},
        {"beyond 16 bits", u"C/Kel/\U00010400.d8e", [] { return QString::number(FileLen(QStringLiteral("C:\\Kel\\\U00010428.d8e"))); }, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = local(QString::fromUtf16(c.file)), folder = QFileInfo(file).path();
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const bool savedHeld = testhooks::setCommitsHeld(true);
        {
            FileCommitter committer;
            committer.commit({{file, "added\r\n"}});
            std::thread release([] {
                std::this_thread::sleep_for(milliseconds(50));
                testhooks::setCommitsHeld(false);
            });
            QString got;
            try {
                got = c.op();
            } catch (...) {   // not found: looked up before it was committed
                got = QStringLiteral("not found");
            }
            release.join();
            EXPECT_EQ(got, c.expected);
            EXPECT_FALSE(committer.failure());
        }
        testhooks::setCommitsHeld(savedHeld);
    }
}

// A set after a failed one is not committed; the failure names the set and its file.
TEST_F(FolderNames, CommitsStopAtTheFirstFailure)
{
    for (bool synchronous : {true, false}) {
        SCOPED_TRACE(synchronous);
        QDir(local("C/Job")).removeRecursively();
        put("C/Job/b.d8e", "old b");
        const bool savedSync = testhooks::setCommitsSynchronous(synchronous);
        const QString savedFailing = testhooks::setFailingWrite(local("C/Job/c.d8e"));
        std::optional<CommitFailure> failure;
        {
            FileCommitter committer;
            committer.commit({{local("C/Job/a.d8e"), "a"}});
            committer.commit({{local("C/Job/b.d8e"), "new b"}, {local("C/Job/c.d8e"), "c"}});
            committer.commit({{local("C/Job/d.d8e"), "d"}});
            committer.wait();
            failure = committer.failure();
        }
        testhooks::setFailingWrite(savedFailing);
        testhooks::setCommitsSynchronous(savedSync);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->set, 1u);
        EXPECT_EQ(failure->file, 1u);
        EXPECT_EQ(failure->error, 57);
        EXPECT_EQ(get("C/Job/a.d8e"), "a");
        EXPECT_EQ(get("C/Job/b.d8e"), "new b");
        EXPECT_EQ(QDir(local("C/Job")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"a.d8e", "b.d8e"}));
    }
}

TEST_F(FolderNames, LookupsFromSeveralThreadsAtOnce)
{
    for (int d = 0; d < 4; ++d)
        for (int f = 0; f < 20; ++f)
            put(QStringLiteral("C/Dir%1/File%2.D8E").arg(d).arg(f), "x");
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 400; ++i) {
                const int d = (i + t) % 4, f = (i * 7 + t) % 20;
                if (i % 50 == t)
                    detail::folderChanged(local(QStringLiteral("C/Dir%1").arg(d)));
                const QString got = mapPath(QStringLiteral("C:\\dir%1\\file%2.d8e").arg(d).arg(f));
                if (got != local(QStringLiteral("C/Dir%1/File%2.D8E").arg(d).arg(f)))
                    ++wrong;
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(VbPath, LocalFoldersMapBackToDrivePaths)
{
    struct Case { QString local; const char* win; } cases[] = {
        {local("C"), "C:\\"},
        {local("C/"), "C:\\"},
        {local("C/Data/Job1"), "C:\\Data\\Job1"},
        {local("c/データ/../x/"), "C:\\x"},
        {local("CC/x"), ""},                  // no drive folder
        {local("1/x"), ""},
        {root_, ""},                          // the root itself
        {tmp_.path() + "/other/C/x", ""},     // beside the root
        {root_ + "-not/C", ""},
        {QString(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowsPath(c.local), QString::fromUtf8(c.win)) << c.local.toStdString();
    EXPECT_EQ(WindowsPath(mapPath("D:\\工事\\一")), "D:\\工事\\一");
}

TEST_F(VbPath, RootFromEnvironmentUnlessSet)
{
    const QByteArray env = qgetenv("FRAMEQS_DRIVES");
    qputenv("FRAMEQS_DRIVES", QByteArray("/somewhere/drives"));
    const QString mine = setDriveRoot(QString());
    EXPECT_EQ(mine, root_);
    EXPECT_EQ(driveRoot(), "/somewhere/drives");
    EXPECT_EQ(mapPath("X:\\a"), "/somewhere/drives/X/a");
    qunsetenv("FRAMEQS_DRIVES");
    EXPECT_TRUE(driveRoot().endsWith("/.local/share/frameqs/drives"));
    setDriveRoot(mine);
    EXPECT_EQ(driveRoot(), root_);
    if (!env.isNull())
        qputenv("FRAMEQS_DRIVES", env);
}

TEST_F(VbPath, RefusesPathsLeavingTheDrive)
{
    put("C/a/f.txt", "x");
    const char* bad[] = {"C:\\..\\evil.txt", "C:\\a\\..\\..\\evil", "C:\\a\\...\\x", "relative\\x", "\\\\server\\share\\x",
                         "1:\\x", "C:\\a<b", "C:\\a\\f?.txt"};
    for (const char* p : bad) {
        EXPECT_EQ(errorOf([&] { mapPath(p); }), 52) << p;
        EXPECT_EQ(errorOf([&] { OutputFile out(p); out.print("x"); }), 52) << p;
        EXPECT_EQ(errorOf([&] { MkDir(p); }), 52) << p;
        EXPECT_EQ(errorOf([&] { FileCopy("C:\\a\\f.txt", p); }), 52) << p;
        EXPECT_EQ(errorOf([&] { Name("C:\\a\\f.txt", p); }), 52) << p;
        EXPECT_EQ(errorOf([&] { DeleteFolder(p); }), 52) << p;
    }
    EXPECT_EQ(errorOf([] { Dir("C:\\..\\*"); }), 52);
    EXPECT_EQ(outsideRoot(), QStringList{"drives"});
    EXPECT_EQ(QDir(root_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"C"});
    EXPECT_EQ(get("C/a/f.txt"), "x");
}

TEST_F(VbPath, DirListsWithWildcards)
{
    put("C/Data/d8e_001_本社/tytle.d8e", "");
    put("C/Data/d8e_002_Shop/tytle.d8e", "");
    put("C/Data/D8E_010_x/keep", "");
    put("C/Data/LINE01.d8e", "");
    put("C/Data/line02.D8E", "");
    put("C/Data/readme", "");
    put("C/Data/a.txt", "");
    struct Case { const char* pattern; int attr; QStringList names; } cases[] = {
        {"C:\\Data\\*.d8e", 0, {"LINE01.d8e", "line02.D8E"}},
        {"C:\\data\\line0?.d8e", 0, {"LINE01.d8e", "line02.D8E"}},
        {"C:\\Data\\*.*", 0, {"a.txt", "LINE01.d8e", "line02.D8E", "readme"}},
        {"C:\\Data\\", 0, {"a.txt", "LINE01.d8e", "line02.D8E", "readme"}},
        {"C:\\Data\\readme.*", 0, {"readme"}},
        {"C:\\Data\\d8e_*", vbDirectory, {"d8e_001_本社", "d8e_002_Shop", "D8E_010_x"}},
        {"C:\\Data\\d8e_0??_*", 0, {}},
        {"C:\\Data\\*", vbDirectory,
         {"a.txt", "d8e_001_本社", "d8e_002_Shop", "D8E_010_x", "LINE01.d8e", "line02.D8E", "readme"}},
        {"C:\\DATA\\A.TXT", 0, {"a.txt"}},
        {"C:\\Data", vbDirectory, {"Data"}},
        {"C:\\Missing\\*.*", 0, {}},
        {"Q:\\*.*", vbDirectory, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dir(c.pattern, c.attr), c.names) << c.pattern;
}

TEST_F(VbPath, DirMatchesManyStarsOverLongNames)
{
    const QString a64(64, QLatin1Char('a'));
    const QString a63b = QString(63, QLatin1Char('a')) + "b";
    put("C/Long/" + a64, "");
    put("C/Long/" + a64 + ".d8e", "");
    put("C/Long/" + a63b, "");
    // n letters each behind a star: "*a*a…"
    auto stars = [](int n, const QString& letter) {
        QString p;
        for (int i = 0; i < n; ++i)
            p += "*" + letter;
        return p;
    };
    struct Case { QString pattern; QStringList names; } cases[] = {
        {stars(6, "a") + "*b", {a63b}},
        {stars(6, "a") + "*c", {}},
        {stars(12, "A") + "*.D8E", {a64 + ".d8e"}},
        {stars(6, "a") + "*?", {a64, a64 + ".d8e", a63b}},
        {stars(65, "a") + "*", {}},
        {stars(64, "a") + "*", {a64, a64 + ".d8e"}},
        {"**********b", {a63b}},
        {"a?*?", {a64, a64 + ".d8e", a63b}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dir("C:\\Long\\" + c.pattern), c.names) << c.pattern.toStdString();
}

TEST_F(VbPath, TemporaryFilesOfInterruptedWritesAreRecognisedSkippedAndRemoved)
{
    // What an interrupted rewrite or copy leaves where the file system has no
    // unnamed temporary files, next to ordinary job files.
    QTemporaryFile probe(detail::tempFileTemplate(local("C")));
    ASSERT_TRUE(probe.open());
    const QString writeLeftover = QFileInfo(probe.fileName()).fileName();
    EXPECT_TRUE(IsTempLeftover(writeLeftover)) << writeLeftover.toStdString();
    for (const char* other : {"tytle.d8e", "frameqs-tmp-1.tmp", "~frameqs-tmp-x.d8e", "a.tmp"})
        EXPECT_FALSE(IsTempLeftover(other)) << other;

    const QString leftovers[] = {"~frameqs-tmp-Ab12Cd.tmp", "~FRAMEQS-TMP-zz.TMP", ".frameqs-copy-q1w2e3"};
    const QDateTime old(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    auto putLeftover = [&](const QString& rel, bool aged) {
        put(rel, "partial");
        QFile f(local(rel));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        if (aged) {
            ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
    };
    put("C/Data/d8e_001_a/tytle.d8e", "t");
    for (const QString& n : leftovers)
        putLeftover("C/Data/d8e_001_a/" + n, true);
    putLeftover("C/Data/" + leftovers[0], true);
    putLeftover("C/Data/d8e_001_a/~frameqs-tmp-fresh.tmp", false);   // a write under way

    // listings, Kill and folder copies never see them
    EXPECT_EQ(Dir("C:\\Data\\d8e_001_a\\*"), QStringList{"tytle.d8e"});
    EXPECT_EQ(Dir("C:\\Data\\*", vbDirectory), QStringList{"d8e_001_a"});
    MkDir("C:\\Copy");
    CopyFolderFiles("C:\\Data\\d8e_001_a", "C:\\Copy");
    EXPECT_EQ(QDir(local("C/Copy")).entryList(QDir::Files | QDir::Hidden), QStringList{"tytle.d8e"});
    Kill("C:\\Data\\d8e_001_a\\*.*");
    EXPECT_TRUE(QFile::exists(local("C/Data/d8e_001_a/" + leftovers[0])));

    // the data-folder scan removes the old ones, in the folder and its job folders
    EXPECT_EQ(RemoveTempLeftovers("C:\\Data"), 4);
    EXPECT_EQ(QDir(local("C/Data/d8e_001_a")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"~frameqs-tmp-fresh.tmp"});
    EXPECT_EQ(QDir(local("C/Data")).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_EQ(RemoveTempLeftovers("C:\\Missing"), 0);

    // a folder that Dir shows empty can be removed
    RmDir("C:\\Data\\d8e_001_a");
    EXPECT_FALSE(DirExists("C:\\Data\\d8e_001_a"));
    EXPECT_EQ(outsideRoot(), QStringList{"drives"});
}

// A write cut off (the program killed during a save) holds no lock on its temporary file any
// more: the next clean-up takes it once it is a minute old, and leaves one a write still holds.
TEST_F(VbPath, TemporaryFilesNoWriteHoldsGoAfterAMinute)
{
    put("C/Data/d8e_001_a/tytle.d8e", "t");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct Leftover { QString name; qint64 ageSecs; bool held; bool goes; } leftovers[] = {
        {"~frameqs-tmp-cut001.tmp", 120, false, true},
        {"~frameqs-tmp-held01.tmp", 120, true, false},
        {"~frameqs-tmp-young1.tmp", 5, false, false},
        {"~frameqs-tmp-oldhld.tmp", 3600, true, true},   // an hour: no write takes that long
    };
    std::vector<int> held;
    for (const Leftover& l : leftovers) {
        const QString path = local("C/Data/d8e_001_a/" + l.name);
        put("C/Data/d8e_001_a/" + l.name, "partial");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(now.addSecs(-l.ageSecs), QFileDevice::FileModificationTime));
        f.close();
        if (l.held) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            held.push_back(fd);
        }
    }
    EXPECT_EQ(RemoveTempLeftovers("C:\\Data"), 2);
    for (const Leftover& l : leftovers)
        EXPECT_EQ(QFile::exists(local("C/Data/d8e_001_a/" + l.name)), !l.goes) << l.name.toStdString();
    EXPECT_TRUE(QFile::exists(local("C/Data/d8e_001_a/tytle.d8e")));
    for (const int fd : held)
        ::close(fd);
}

// Makes the temporary files of a local folder two minutes old; returns how many there are.
int ageTempLeftovers(const QString& folder)
{
    int n = 0;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (!IsTempLeftover(name))
            continue;
        ++n;
        QFile f(folder + "/" + name);
        if (f.open(QIODevice::ReadOnly))
            f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-120), QFileDevice::FileModificationTime);
    }
    return n;
}

// A set of files keeps the locks of its temporary files until each is renamed, also while the
// others are still being flushed: a clean-up then, that finds them a minute old, takes none, and
// the whole set is replaced.
TEST_F(VbPath, ASetOfFilesHoldsItsTemporaryFilesUntilTheirRenames)
{
    put("C/Data/d8e_001_a/tytle.d8e", "t");
    put("C/Data/d8e_001_a/b.d8e", "old b");
    static QString folder;
    static int removed, seen;
    folder = local("C/Data/d8e_001_a");
    removed = seen = -1;
    auto* const saved = testhooks::setBeforeRenames([] {
        seen = ageTempLeftovers(folder);
        removed = RemoveTempLeftovers("C:\\Data");
    });
    const detail::ReplacedFiles r = detail::writeReplacingAll(
        {{local("C/Data/d8e_001_a/a.d8e"), "new a"}, {local("C/Data/d8e_001_a/b.d8e"), "new b"}});
    testhooks::setBeforeRenames(saved);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.count, 2u);
    EXPECT_EQ(get("C/Data/d8e_001_a/a.d8e"), "new a");
    EXPECT_EQ(get("C/Data/d8e_001_a/b.d8e"), "new b");
}

// A process killed in the middle of a save: while it lives (stopped with its temporary files
// flushed), a clean-up leaves them even when a minute old; once it is killed, the kernel has let
// its locks go and the next clean-up takes them; the files it was saving stay as they were.
TEST_F(VbPath, TheTemporaryFilesOfAKilledSaveGoAtTheNextCleanUp)
{
    put("C/Data/d8e_001_a/tytle.d8e", "t");
    put("C/Data/d8e_001_a/b.d8e", "old b");
    const QString a = local("C/Data/d8e_001_a/a.d8e"), b = local("C/Data/d8e_001_a/b.d8e");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        testhooks::setBeforeRenames([] { ::raise(SIGSTOP); });
        detail::writeReplacingAll({{a, "new a"}, {b, "new b"}});
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    const QString folder = local("C/Data/d8e_001_a");
    auto ageLeftovers = [&] { return ageTempLeftovers(folder); };
    EXPECT_EQ(ageLeftovers(), 2);
    EXPECT_EQ(RemoveTempLeftovers("C:\\Data"), 0);
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ageLeftovers(), 2);
    EXPECT_EQ(RemoveTempLeftovers("C:\\Data"), 2);
    EXPECT_EQ(ageLeftovers(), 0);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(get("C/Data/d8e_001_a/b.d8e"), "old b");
}

// The same killed save: the next write of each file it was saving takes that file's own temporary
// file once no write holds it (while the save lives, the write goes through another name and the
// held one stays), and leaves the other file's; a temporary file of its name younger than a minute
// stays too (a write may just have made it).
TEST_F(VbPath, TheNextWriteOfAFileTakesTheTemporaryFileAKilledSaveOfItLeft)
{
    put("C/Data/d8e_001_a/b.d8e", "old b");
    const QString folder = local("C/Data/d8e_001_a");
    const QString a = folder + "/a.d8e", b = folder + "/b.d8e";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        testhooks::setBeforeRenames([] { ::raise(SIGSTOP); });
        detail::writeReplacingAll({{a, "new a"}, {b, "new b"}});
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    const QStringList leftovers{"~frameqs-tmp-a.d8e.tmp", "~frameqs-tmp-b.d8e.tmp"};
    const auto temps = [&] {
        QStringList out;
        for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            if (IsTempLeftover(n))
                out << n;
        return out;
    };
    EXPECT_EQ(temps(), leftovers) << "the temporary files carry their files' names";
    EXPECT_EQ(ageTempLeftovers(folder), 2);
    detail::writeReplacing(b, "held b");
    EXPECT_EQ(get("C/Data/d8e_001_a/b.d8e"), "held b");
    EXPECT_EQ(temps(), leftovers) << "a temporary file a live save holds was taken";
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    put("C/Data/d8e_001_a/~frameqs-tmp-c.d8e.tmp", "just made");
    detail::writeReplacing(b, "next b");
    EXPECT_EQ(get("C/Data/d8e_001_a/b.d8e"), "next b");
    EXPECT_EQ(temps(), (QStringList{"~frameqs-tmp-a.d8e.tmp", "~frameqs-tmp-c.d8e.tmp"}));
    detail::writeReplacing(a, "next a");
    detail::writeReplacing(folder + "/c.d8e", "c");
    EXPECT_EQ(temps(), QStringList{"~frameqs-tmp-c.d8e.tmp"});
    EXPECT_EQ(get("C/Data/d8e_001_a/a.d8e"), "next a");
    EXPECT_EQ(get("C/Data/d8e_001_a/c.d8e"), "c");
}

// What stands under a file's temporary name and is no file a write left (a link to another file,
// a folder, both a minute old) stays, and so does what the link leads to: the write goes through
// another name. A name too long to carry the file's goes through a short one.
TEST_F(VbPath, AWriteTakesNothingButAPlainFileUnderItsTemporaryName)
{
    put("C/Data/d8e_001_a/other.d8e", "the user's");
    const QString folder = local("C/Data/d8e_001_a");
    const QString link = folder + "/~frameqs-tmp-a.d8e.tmp";
    ASSERT_EQ(::symlink("other.d8e", QFile::encodeName(link).constData()), 0);
    ASSERT_TRUE(QDir().mkpath(folder + "/~frameqs-tmp-b.d8e.tmp"));
    put("C/Data/d8e_001_a/~frameqs-tmp-b.d8e.tmp/kept", "kept");
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-120);
    const struct timespec times[2] = {{old.toSecsSinceEpoch(), 0}, {old.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(link).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder + "/~frameqs-tmp-b.d8e.tmp").constData(), times, 0), 0);
    detail::writeReplacing(folder + "/a.d8e", "a");
    detail::writeReplacing(folder + "/b.d8e", "b");
    const QString longName = QString(240, QLatin1Char('n')) + ".d8e";
    detail::writeReplacing(folder + "/" + longName, "long");
    EXPECT_EQ(get("C/Data/d8e_001_a/a.d8e"), "a");
    EXPECT_EQ(get("C/Data/d8e_001_a/b.d8e"), "b");
    EXPECT_EQ(get("C/Data/d8e_001_a/" + longName), "long");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(get("C/Data/d8e_001_a/other.d8e"), "the user's");
    EXPECT_EQ(get("C/Data/d8e_001_a/~frameqs-tmp-b.d8e.tmp/kept"), "kept");
    QStringList temps;
    for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (IsTempLeftover(n))
            temps << n;
    EXPECT_EQ(temps, QStringList{"~frameqs-tmp-a.d8e.tmp"}) << "a write left its temporary file";
}

// One listing stands for Dir(folder & "\*", vbDirectory) and a DirExists of each name, also for
// names the path rules take otherwise (a trailing dot, a backslash) and for links.
TEST_F(VbPath, FolderListingAnswersAsDirAndDirExists)
{
    put("C/Data/d8e_001_a/tytle.d8e", "t");
    put("C/Data/B.txt", "b");
    put("C/Data/sub./x", "x");          // DirExists drops the dot and finds no "sub"
    put("C/Data/back\\slash/x", "x");   // a separator to the path rules
    put("C/Data/~frameqs-tmp-q.tmp", "partial");
    put("C/Data/a", "file a");          // "a." below finds this file, not a folder
    put("C/Data/a./y", "y");
    ASSERT_TRUE(QFile::link(local("C/Data/d8e_001_a"), local("C/Data/link")));
    ASSERT_TRUE(QFile::link(local("C/Data/none"), local("C/Data/dangling")));

    const FolderListing l = ListFolder("c:\\data");
    EXPECT_EQ(l.local, local("C/Data"));
    QStringList names;
    for (const FolderEntry& e : l.entries) {
        names << e.name;
        EXPECT_EQ(e.isDir, DirExists("C:\\Data\\" + e.name)) << e.name.toStdString();
    }
    EXPECT_EQ(names, Dir("C:\\Data\\*", vbDirectory));
    EXPECT_EQ(l.leftovers, QStringList{"~frameqs-tmp-q.tmp"});
    for (const FolderEntry& e : l.entries)
        EXPECT_EQ(e.isLink, e.name == "link" || e.name == "dangling") << e.name.toStdString();

    EXPECT_TRUE(ListFolder("C:\\Missing").entries.isEmpty());
    EXPECT_TRUE(ListFolder("C:\\Missing").local.isEmpty());
    EXPECT_EQ(errorOf([] { ListFolder("C:\\a|b"); }), ErrBadFileName);
}

TEST_F(VbPath, FolderAndFileOperations)
{
    MkDir("C:\\Job");
    EXPECT_EQ(errorOf([] { MkDir("c:\\JOB"); }), 75);
    EXPECT_EQ(errorOf([] { MkDir("C:\\none\\sub"); }), 76);
    EXPECT_EQ(errorOf([] { MkDir("Q:\\sub"); }), 76);
    put("C/Job/a.d8e", "A");
    put("C/Job/b.d8e", "B");
    put("C/Job/sub/c.d8e", "C");

    FileCopy("C:\\job\\A.d8e", "C:\\copy.d8e");
    EXPECT_EQ(get("C/copy.d8e"), "A");
    FileCopy("C:\\job\\b.d8e", "C:\\COPY.d8e");  // replaces, keeps the existing name
    EXPECT_EQ(get("C/copy.d8e"), "B");
    EXPECT_EQ(errorOf([] { FileCopy("C:\\job\\none", "C:\\x"); }), 53);
    EXPECT_EQ(errorOf([] { FileCopy("C:\\job\\a.d8e", "C:\\none\\x"); }), 76);

    Name("C:\\copy.d8e", "C:\\Job\\moved.d8e");
    EXPECT_EQ(get("C/Job/moved.d8e"), "B");
    EXPECT_EQ(errorOf([] { Name("C:\\copy.d8e", "C:\\x"); }), 53);
    EXPECT_EQ(errorOf([] { Name("C:\\Job\\a.d8e", "C:\\Job\\B.D8E"); }), 58);
    Name("C:\\Job\\a.d8e", "C:\\Job\\A.d8e");  // case only
    EXPECT_EQ(Dir("C:\\Job\\a.*"), QStringList{"A.d8e"});

    MkDir("C:\\Target");
    put("C/Target/b.d8e", "old");
    EXPECT_EQ(errorOf([] { CopyFolderFiles("C:\\Job", "C:\\Target"); }), 58);
    EXPECT_EQ(get("C/Target/b.d8e"), "old");
    EXPECT_FALSE(FileExists("C:\\Target\\A.d8e"));  // nothing copied
    CopyFolderFiles("C:\\Job", "C:\\Target", true);
    EXPECT_EQ(Dir("C:\\Target\\*.*", vbDirectory), (QStringList{"A.d8e", "b.d8e", "moved.d8e"}));
    EXPECT_EQ(get("C/Target/b.d8e"), "B");
    EXPECT_EQ(errorOf([] { CopyFolderFiles("C:\\none", "C:\\Target"); }), 76);

    Kill("C:\\Target\\*.d8e");
    EXPECT_TRUE(Dir("C:\\Target\\*").isEmpty());
    EXPECT_EQ(errorOf([] { Kill("C:\\Target\\*.d8e"); }), 53);
    RmDir("C:\\Target");
    EXPECT_FALSE(DirExists("C:\\Target"));
    EXPECT_EQ(errorOf([] { RmDir("C:\\Job"); }), 75);  // not empty
    EXPECT_EQ(errorOf([] { RmDir("C:\\Target"); }), 76);

    EXPECT_EQ(errorOf([] { DeleteFolder("C:\\"); }), 75);  // never a whole drive
    // read-only contents are removed; a link out of the folder is removed, not followed
    QFile::setPermissions(local("C/Job/sub/c.d8e"), QFileDevice::ReadOwner);
    QFile::setPermissions(local("C/Job/sub"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QDir().mkpath(tmp_.path() + "/outside");
    put("../outside/keep.txt", "k");
    ASSERT_TRUE(QFile::link(tmp_.path() + "/outside", local("C/Job/link")));
    DeleteFolder("c:\\job");
    EXPECT_EQ(get("../outside/keep.txt"), "k");
    EXPECT_FALSE(DirExists("C:\\Job"));
    EXPECT_EQ(errorOf([] { DeleteFolder("C:\\Job"); }), 76);
    EXPECT_EQ(errorOf([] { FileDateTime("C:\\Job\\a.d8e"); }), 53);
    EXPECT_TRUE(DirExists("C:\\"));
}

}  // namespace

// The quick answer of Field_ReadsBack is the answer of writing the field and reading it again,
// for every character of the basic plane alone and between blanks, and for mixed texts.
TEST(SeqFileFields, ReadsBackAnswersAsTheRoundTrip)
{
    auto same = [](const QString& t) {
        return vb::Field_ReadsBack(t) == vb::detail::Field_ReadsBackByRoundTrip(t);
    };
    int differing = 0;
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QString c{QChar(char16_t(u))};
        for (const QString& t : {c, QStringLiteral(" ") + c + QStringLiteral(" "), QStringLiteral("ab") + c})
            if (!same(t) && ++differing <= 5)
                ADD_FAILURE() << "U+" << QString::number(u, 16).toStdString() << " in \"" << t.toStdString() << '"';
    }
    EXPECT_EQ(differing, 0);

    const QString pool = QStringLiteral("aZ09 ,.-*()\"\t\r\n\x1a\x7f壁柱ｱ～〜¥\\№①\uFFFD\u3000") + QChar(0xD83D) + QChar(0xDE00);
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        QString t;
        for (int n = int(rng() % 8); n > 0; --n)
            t += pool[int(rng() % pool.size())];
        EXPECT_TRUE(same(t)) << '"' << t.toStdString() << '"';
    }
    for (const char* t : {"", " ", "F1*C1", "壁に計上", "a\"b"})
        EXPECT_TRUE(same(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(vb::Field_ReadsBack(QStringLiteral("壁 W15")));
    EXPECT_FALSE(vb::Field_ReadsBack(QStringLiteral("a\r\nb")));
    EXPECT_FALSE(vb::Field_ReadsBack(QStringLiteral("〜")));   // written as ～
}
