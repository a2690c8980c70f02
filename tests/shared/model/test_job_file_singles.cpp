// Job files that must not change on saving: Singles written in their seven-digit form and held
// as that form reads back, one reader per file, and written texts that read back as they were.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/clm_list_joints.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_readers_walls.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/model/jobfiles/record_fields.h"
#include "shared/model/jobfiles/slit_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "platform/core/vb_runtime.h"

#include <QRegularExpression>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include "support/want_texts.h"

namespace qrt95 {
namespace {

using testing::JobFolderTest;

// Values as the constructions compute them: not one of them has a seven-digit text.
const float kA = float(313.049133300781);
const float kB = float(6514.849609375);
const float kC = float(10160.5986328125);
const LineArc kLine{kA, kB, 0, kC, kB};
const LineArc kArc{kA, kB, kC, 0, 90};

class SingleFieldsTest : public JobFolderTest {
protected:
    QString text(const QString& name) const
    {
        return QString::fromLatin1(readAll(jobDir() + QLatin1Char('/') + name));
    }
};

// Every writer writes the Singles as Write # writes a Single, and what reads back is what was
// first read (the computed values held as their stored form).
TEST_F(SingleFieldsTest, EveryWriterWritesSevenDigitsAndReadsBackTheSame)
{
    struct Case {
        const char* file;
        std::function<void(const QString&)> write;
        std::function<bool(const QString&)> readsBackAsStored;   // the read of the written file
    };
    const WallRec wall{0, 150, QStringLiteral("A150"), kLine, kLine, kArc, {}, {}};
    const BeamRec beam{0, 300, QStringLiteral("G1"), kLine, LineArc{kA, 2000, 0, kC, 2000},
                       LineArc{kA, 2300, 0, kC, 2300}, {}, {}};
    const DoorRec door{kA, kB, kC, kB, QStringLiteral("AW"), QStringLiteral("1"), {}};
    SlitRec slit;
    slit.SlitX = kA;
    slit.SlitY = kB;
    slit.SlitFace1 = kLine;
    slit.SlitFace2 = kArc;
    AreaRec area;
    area.AreaKind = want::kAreaLevel;
    area.AreaX = kA;
    area.AreaY = kB;
    area.AreaHen = {LineArc{kA, kB, 0, kC, kB}, LineArc{kC, kB, 0, kC, kC}, LineArc{kC, kC, 0, kA, kB}};
    area.AreaName = QStringLiteral("+350");
    area.Height = kC;

    const auto stored = [](auto rec, auto round) {
        round(rec);
        return rec;
    };
    const auto storedLine = [](LineArc& e) { e = StoredLineArc(e); };
    const Case cases[] = {
        {"Wall01.d8e", [&](const QString& p) { WallFile_WritePath(p, {wall}, qrt95::MayRewrite::Yes, true); },
         [&](const QString& p) {
             return WallFile_ReadPath(p, WallReadMode::All) ==
                    std::vector{stored(wall, [&](WallRec& w) {
                        for (LineArc* e : {&w.Sin, &w.L1, &w.L2})
                            storedLine(*e);
                    })};
         }},
        {"Beam01.d8e", [&](const QString& p) { BeamFile_WritePath(p, {beam}, qrt95::MayRewrite::Yes); },
         [&](const QString& p) {
             return BeamFile_ReadPath(p) == std::vector{stored(beam, [&](BeamRec& b) {
                        for (LineArc* e : {&b.Sin, &b.A, &b.B})
                            storedLine(*e);
                    })};
         }},
        {"Door01.d8e", [&](const QString& p) { DoorFile_WritePath(p, {door}, qrt95::MayRewrite::Yes); },
         [&](const QString& p) {
             return DoorFile_ReadPath(p) == std::vector{stored(door, [](DoorRec& d) {
                        for (float* v : {&d.WallX, &d.WallY, &d.KigoX, &d.KigoY})
                            *v = StoredSingle(*v);
                    })};
         }},
        {"Slit01.d8e", [&](const QString& p) { SlitFile_WritePath(p, {slit}, qrt95::MayRewrite::Yes); },
         [&](const QString& p) {
             return SlitFile_ReadPath(p) == std::vector{stored(slit, [&](SlitRec& s) {
                        s.SlitX = StoredSingle(s.SlitX);
                        s.SlitY = StoredSingle(s.SlitY);
                        storedLine(s.SlitFace1);
                        storedLine(s.SlitFace2);
                    })};
         }},
        {"SlitKakuKai01.d8e", [&](const QString& p) { SlitKakuKaiFile_WritePath(p, {SlitSheetRow{QStringLiteral("縦"), kC}}, qrt95::MayRewrite::Yes); },
         [&](const QString& p) {
             return SlitKakuKaiFile_ReadPath(p) == std::vector{SlitSheetRow{QStringLiteral("縦"), StoredSingle(kC)}};
         }},
        {"KyoKaiSen01.d8e", [&](const QString& p) { KyoKaiSenFile_WritePath(p, {kLine, kArc}, qrt95::MayRewrite::Yes); },
         [&](const QString& p) {
             return KyoKaiSenFile_ReadPath(p) == std::vector{StoredLineArc(kLine), StoredLineArc(kArc)};
         }},
        {"AllArea01.d8e", [&](const QString& p) { AllAreaFile_WritePath(p, {area}, qrt95::MayRewrite::Yes); },
         [&](const QString& p) {
             return AllAreaFile_ReadPath(p) == std::vector{stored(area, [&](AreaRec& a) {
                        a.AreaX = StoredSingle(a.AreaX);
                        a.AreaY = StoredSingle(a.AreaY);
                        for (LineArc& e : a.AreaHen)
                            storedLine(e);
                        for (float AreaRec::* f : kAreaValueFields)
                            a.*f = StoredSingle(a.*f);
                    })};
         }},
        {"JwCLM01.d8e", [&](const QString& p) { JwLines_WritePath(p, {kLine, kArc}, qrt95::MayRewrite::Yes); },
         [&](const QString& p) {
             return JwLines_ReadPath(p).lines == std::vector{StoredLineArc(kLine), StoredLineArc(kArc)};
         }},
    };
    // A number of eight significant digits or more.
    const QRegularExpression longNumber(QStringLiteral("(^|[,\\r\\n])-?\\d*\\.?\\d{8,}"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString name = QString::fromLatin1(c.file);
        c.write(JobFilePath(name));
        const QString written = text(name);
        ASSERT_FALSE(written.isEmpty());
        EXPECT_FALSE(longNumber.match(written).hasMatch()) << written.toStdString();
        EXPECT_TRUE(written.contains(QStringLiteral("10160.6"))) << written.toStdString();
        EXPECT_TRUE(c.readsBackAsStored(JobFilePath(name)));
    }
}

// A file made before holds the double form: it still reads, as the Single that its seven-digit
// text gives, so that writing it changes nothing that was read.
TEST_F(SingleFieldsTest, DoubleFormValuesOfOlderFilesReadAsTheirStoredForm)
{
    writeLines(QStringLiteral("Wall01.d8e"),
               {QStringLiteral("0,150,\"\",313.049133300781,6514.849609375,0,10160.5986328125,6514.849609375,"
                               "1000,2075,0,6000,2075,1000,1925,0,6000,1925,\"\",\"\"")});
    const std::vector<WallRec> first = WallFile_ReadPath(JobFilePath(QStringLiteral("Wall01.d8e")));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Sin.x1, 313.0491f);
    EXPECT_EQ(first[0].Sin.y1, 6514.85f);
    EXPECT_EQ(first[0].Sin.x2, 10160.6f);
    ASSERT_TRUE(WallFile_WritePath(JobFilePath(QStringLiteral("Wall02.d8e")), first, qrt95::MayRewrite::Yes, true));
    EXPECT_EQ(text(QStringLiteral("Wall02.d8e")),
              QStringLiteral("0,150,\"\",313.0491,6514.85,0,10160.6,6514.85,1000,2075,0,6000,2075,1000,1925,0,6000,"
                             "1925,\"\",\"\"\r\n"));
    EXPECT_EQ(WallFile_ReadPath(JobFilePath(QStringLiteral("Wall02.d8e"))), first);
}

// The beam window and the calculations read the beam file through one reader: a last line cut
// short counts for both, however short.
TEST_F(SingleFieldsTest, BeamReadersAgreeOnACutLastLine)
{
    const QString whole = QStringLiteral("0,300,\"G1\",1000,2000,0,6000,2000,1000,2150,0,6000,2150,1000,1850,0,6000,"
                                         "1850,\"\",\"\"");
    for (const QString& cut : {QStringLiteral("0"), QStringLiteral("0,250"), QStringLiteral("0,250,\"G2\",1000")}) {
        SCOPED_TRACE(cut.toStdString());
        writeLines(QStringLiteral("Beam01.d8e"), {whole, cut});
        const std::vector<BeamRec> window = BeamFile_Read(1);
        const std::vector<BeamRec> calc = Beam_Read(1);
        EXPECT_EQ(calc.size(), 2u);
        EXPECT_EQ(calc, window);
    }
}

// A wall file read by the calculations' reader gives the wall window's walls (a thickness of
// 0 or less dropped by both).
TEST_F(SingleFieldsTest, WallReadersAgree)
{
    writeLines(QStringLiteral("Wall01.d8e"),
               {QStringLiteral("0,150,\"\",1000,2000,0,6000,2000,1000,2075,0,6000,2075,1000,1925,0,6000,1925,\"\",\"\""),
                QStringLiteral("0,0,\"\",1,2,0,3,4,1,2,0,3,4,1,2,0,3,4,\"\",\"\""),
                QStringLiteral("1,180,\"A\",1000,2000")});
    const std::vector<WallRec> window = WallFile_Read(1);
    const std::vector<WallRec> calc = Wall_Read(1);
    EXPECT_EQ(calc.size(), 2u);
    EXPECT_EQ(calc, window);
}

// Column outline edges are straight in the file: a radius read is dropped, so that what was
// read is what is written (R 0) and read back.
TEST_F(SingleFieldsTest, ColumnEdgeRadiusReadIsDropped)
{
    writeLines(QStringLiteral("TogoCLUM01.d8e"),
               {QStringLiteral("1"), QStringLiteral("\"C1\",0,0,1,1300,1300,.36,2.4"), QStringLiteral("1"),
                QStringLiteral("2"), QStringLiteral("3,1000,1000,500,1600,1000"),
                QStringLiteral("2,1600,1000,0,1600,1600")});
    const std::vector<ColumnRec> first = TogoClum_ReadFile(JobFilePath(QStringLiteral("TogoCLUM01.d8e")));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(first[0].Edges.size(), 2u);
    EXPECT_EQ(first[0].Edges[0], (LineArc{1000, 1000, 0, 1600, 1000}));
    TogoClum_Write(JobFilePath(QStringLiteral("TogoCLUM02.d8e")), first, qrt95::MayRewrite::Yes);
    EXPECT_EQ(TogoClum_ReadFile(JobFilePath(QStringLiteral("TogoCLUM02.d8e"))), first);
}

// A Single field reads as its text's value taken to a Single, then held as that Single's
// seven-digit text reads back; a text out of a Single's range fails the field.
TEST_F(SingleFieldsTest, SingleFieldReadsAsItsSevenDigitTextWouldReadBack)
{
    const auto heldForm = [](const QString& text) -> std::optional<float> {
        try {
            const float v = vb::CSng(vb::Val(text.trimmed()));
            return float(vb::Val(vb::NumText(v)));
        } catch (const vb::Error&) {
            return std::nullopt;
        }
    };
    const QStringList texts = {
        // as the writers write them
        "0", "150", "-96000", "313.0491", "6514.85", "10160.6", ".5", "-.5", "1.5E-08", "1E+07", "3.402823E+38",
        "1.401298E-45",
        // ties and carries at the seventh digit, and more digits than a Single holds
        "654322.25", "1234566.5", "12345675", "9999999.5", "99999995", "313.049133300781", "0.30000001192092896",
        "16777217", "8.5899735E+09", "1.00000005", "-1.00000005",
        // signs, blanks, exponents and garbage as Input # takes them
        "-0", "+7", " 12 ", "1d2", "2e-3", "1.e5", "&H1F", "12abc", "abc", "#TRUE#",
        // too small for a Single, too large for one, too large for a Double
        "1e-50", "-1e-46", "3.4028236E+38", "1e39", "1e400",
    };
    writeLines(QStringLiteral("Singles.d8e"), texts);
    JobFileReader in(JobFilePath(QStringLiteral("Singles.d8e")), JobFileReader::SkipFailures);
    for (const QString& t : texts) {
        SCOPED_TRACE(t.toStdString());
        float v = 12345;
        const bool read = in.get(v);
        const std::optional<float> expected = t == QStringLiteral("#TRUE#") ? std::optional<float>(-1) : heldForm(t);
        ASSERT_EQ(read, expected.has_value());
        if (read) {
            uint32_t got = 0, want = 0;
            std::memcpy(&got, &v, sizeof got);
            std::memcpy(&want, &*expected, sizeof want);
            EXPECT_EQ(got, want) << v << " " << *expected;
        }
    }
}

// The main hoop diameter of a list mark is held as the text of its leading number; a number
// whose text would take an exponent keeps its digits, so that it reads back as itself.
TEST(ClmHoopNumbers, MainDiameterReadsBackAsItself)
{
    const QString kRitu = QStringLiteral("1.5");
    struct Case {
        const char* item13;
        const char* heldDia;
    };
    const Case cases[] = {
        {"13T10B10", "13"},
        {"013T10B10", "13"},
        {"1234567890123456T10B10", "1234567890123456"},
        {"12345678901234567890T10B10", "12345678901234567890"},
        {"0.00000000000000001T10B10", "0.00000000000000001"},
        {"999999999999999T10B10", "999999999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item13);
        const ClmHoopValues v = ClmHoop_Split(QString::fromLatin1(c.item13), QStringLiteral("100T150B150"), kRitu);
        EXPECT_EQ(v.HPkei, QString::fromLatin1(c.heldDia));
        const ClmHoopItems items = ClmHoop_Items(v, kRitu);
        EXPECT_EQ(ClmHoop_Split(items.dia, items.pitch, kRitu), v);
    }
}

// A reader that refuses unwritable texts reads ahead the texts it would take and leaves the
// others to get(), which refuses them.
TEST_F(JobFolderTest, ReadAheadTakesOnlyTextsThatWouldBeTaken)
{
    writeBytes(QStringLiteral("Texts.d8e"), QByteArray("\"W15\",\"1\x81\x7f" "5\",\"\x95\xC7\"\r\n"));
    JobFileReader in(JobFilePath(QStringLiteral("Texts.d8e")), JobFileReader::SkipFailures);
    in.refuseUnwritableTexts();
    vb::InputFile::Ahead a = in.ahead();
    QString t;
    ASSERT_TRUE(a.text(t));
    EXPECT_EQ(t, QStringLiteral("W15"));
    EXPECT_FALSE(a.text(t));   // bytes that are no character
    in.took(a, 1);
    t = QStringLiteral("kept");
    EXPECT_FALSE(in.get(t));
    EXPECT_TRUE(in.refusedText());
    EXPECT_EQ(t, QStringLiteral("kept"));
    vb::InputFile::Ahead b = in.ahead();
    ASSERT_TRUE(b.text(t));
    EXPECT_EQ(t, QStringLiteral("壁"));
}

// A line read at once (LineArc_ReadAhead, with its kind or without) gives what reading its fields
// one by one gives: the same values to the bit, the reader where it would stand, and a line of any
// other form read field by field as ever.
TEST_F(JobFolderTest, ALineReadAtOnceIsReadAsItsFieldsOneByOne)
{
    const char* const lines[] = {
        "2,-400,-350,0,400,-350", "0,-0,-1234567,7654321,0,1", "1,12345678,2,3,4,5", "2,1.5,0,3,4,5",
        "32768,1,2,3,4,5", "-32768,1,2,3,4,5", "2,1,2,3,4,5x", "2,1,2,\"3\",4,5", "2,1E+308,0,3,4,5",
        "2,1,2", "3,4,5,6", "2, 1,2,3,4,5", "2,1,2,3,4,",
        // signs, zeros, blanks and line ends of other forms; kinds past a 16-bit field; fields
        // missing or more than a line holds
        "+2,1,2,3,4,5", "2,+1,2,3,4,5", "007,-0000,0010,3,4,5", "2,1\t,2,3,4,5", "2,1 ,2,3,4,5", "2,1,2\r3,4,5",
        "2,1,2,3\r4,5", "2,,1,2,3,4", "40000,1,2,3,4,5", "-32769,1,2,3,4,5", "2,1,2,3,4,5,6,7", "2,1,2,3,4,5,",
        "1234567,1,2,3,4,5", "2,-,1,2,3,4", "2,1,2,3,4,5\r",
    };
    struct Read {
        int16_t kind = -7;
        LineArc e{-1, -1, -1, -1, -1};
        bool failed = false;
        long fields = 0;
        bool ended = false;
        bool atOnce = false;
        QString failedText;
        QString next;   // the field after: where reading stands
    };
    const auto bits = [](float f) {
        uint32_t b = 0;
        std::memcpy(&b, &f, sizeof b);
        return b;
    };
    for (const bool withKind : {true, false})
        for (const char* const& line : lines) {
            SCOPED_TRACE(::testing::Message() << line << (withKind ? " with its kind" : ""));
            writeBytes(QStringLiteral("Lines.d8e"), QByteArray(line) + "\r\n" + line);
            const QString path = JobFilePath(QStringLiteral("Lines.d8e"));
            for (int k = 0; k < 2; ++k) {
                JobFileReader atOnce(path, JobFileReader::StopAtFailure), oneByOne(path, JobFileReader::StopAtFailure);
                Read a, b;
                for (Read* r : {&a, &b}) {
                    JobFileReader& in = r == &a ? atOnce : oneByOne;
                    if (k == 1)   // the second line, where reading stands after the first
                        for (int n = 0; n < 6 && !in.ended(); ++n) {
                            QString skipped;
                            in.get(skipped);
                        }
                    r->atOnce = r == &a && LineArc_ReadAhead(in, r->e, withKind ? &r->kind : nullptr);
                    if (!r->atOnce) {
                        if (withKind)
                            in.get(r->kind);
                        in.get(r->e.x1);
                        in.get(r->e.y1);
                        in.get(r->e.R);
                        in.get(r->e.x2);
                        in.get(r->e.y2);
                    }
                    r->failed = in.lastFailed();
                    r->fields = in.fieldsRead();
                    r->ended = in.ended();
                    r->failedText = in.failedText();
                    in.get(r->next);
                }
                EXPECT_EQ(a.kind, b.kind);
                EXPECT_EQ(bits(a.e.x1), bits(b.e.x1));
                EXPECT_EQ(bits(a.e.y1), bits(b.e.y1));
                EXPECT_EQ(bits(a.e.R), bits(b.e.R));
                EXPECT_EQ(bits(a.e.x2), bits(b.e.x2));
                EXPECT_EQ(bits(a.e.y2), bits(b.e.y2));
                EXPECT_EQ(a.failed, b.failed);
                EXPECT_EQ(a.fields, b.fields);
                EXPECT_EQ(a.ended, b.ended);
                EXPECT_EQ(a.failedText, b.failedText);
                EXPECT_EQ(a.next, b.next);
                // (the plain lines are read at once)
                if (k == 0 && &line - lines < 2) {
                    EXPECT_TRUE(a.atOnce);
                }
            }
        }
}

} // namespace
} // namespace qrt95
