// The lines of a list file split from the file's bytes against the same file read line by line
// as texts, each line then split by a reader of its own.
#include "test_job_fixture.h"

#include "platform/core/cp932.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_lines.h"
#include "shared/model/jobfiles/list_read.h"

namespace qrt95 {
namespace {

using testing::JobFolderTest;

struct SplitLine {
    QStringList values;
    bool failed = false;
    bool operator==(const SplitLine&) const = default;
};

QString shown(const QList<SplitLine>& lines)
{
    QStringList out;
    for (const SplitLine& l : lines)
        out << (l.failed ? QStringLiteral("!") : QString()) + QLatin1Char('[') + l.values.join(QStringLiteral("|"))
                   + QLatin1Char(']');
    return out.join(QLatin1Char(' '));
}

// The file's lines as Line Input # gives them, trailing blank lines dropped, each split by
// Input # of a reader made of the line.
QList<SplitLine> byLineReaders(const QString& path)
{
    QStringList lines;
    try {
        vb::InputFile in(path);
        while (!in.eof())
            lines << in.lineInput();
    } catch (const vb::Error&) {
    }
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    QList<SplitLine> out;
    for (const QString& line : lines) {
        SplitLine s;
        if (!line.trimmed().isEmpty()) {
            try {
                vb::InputFile in = vb::InputFile::fromText(line);
                while (!in.eof()) {
                    QString t;
                    in.input(t);
                    s.values << t;
                }
            } catch (const vb::Error&) {
                s.failed = true;
            }
        }
        out << s;
    }
    return out;
}

QList<SplitLine> fromBytes(const QString& path)
{
    ListFileLines file(path);
    QList<SplitLine> out;
    for (qsizetype i = 0; i < file.size(); ++i) {
        const ListLineValues& v = file.split(i);
        out << SplitLine{v.values, v.failed};
    }
    return out;
}

QList<SplitLine> fromTexts(const QString& path)
{
    bool found = false;
    QList<SplitLine> out;
    for (const QString& line : ListFile_Lines(path, found)) {
        const ListLineValues v = ListLine_Split(line);
        out << SplitLine{v.values, v.failed};
    }
    return out;
}

TEST_F(JobFolderTest, ListLinesSplitFromBytesAsEachLineReadAlone)
{
    const QByteArray cases[] = {
        // quotes, a comma inside quotes, empty fields, blanks around unquoted fields
        "\"a\",\"b,c\",,  d  ,\"\",e\r\n2\r\n",
        // text after a closing quote, a quote that closes nothing on its line, a trailing comma
        "\"x\"y,z\r\n\"un\"closed,\"q\r\n1,2,\r\n\"a\" ,b,\"a\"\" b\",c\r\n",
        // Windows-31J texts whose second byte is a backslash, half-width kana, a lone lead byte
        // before a comma and inside quotes, a byte no character starts with
        "\"\x95\x5C\x8E\xA6\",\"\x83\x5C\",\x94\x5C\r\n\xB1\xB2,\x81,x,\"\x81\",\x80\xA0\r\n",
        // blank lines inside, a line of one full-width space, tabs, and blank lines at the end
        "1\r\n\r\n   \r\n\x81\x40\r\n\ta\t,\tb\r\n \r\n\x81\x40\r\n\r\n",
        // a carriage return alone, a line feed alone, and a last line cut short in a quote
        "a,b\rc,d\ne,\"f",
        // a Ctrl-Z ends the file
        "1,2\r\n3\x1A,4\r\n5\r\n",
        // only blanks, and nothing
        " \r\n\t\r\n",
        "",
    };
    const QString name = QStringLiteral("LIST01.d8e");
    for (const QByteArray& bytes : cases) {
        writeBytes(name, bytes);
        const QString path = JobFilePath(name);
        const QList<SplitLine> expected = byLineReaders(path);
        EXPECT_EQ(shown(fromBytes(path)), shown(expected)) << bytes.toHex().constData();
        EXPECT_EQ(shown(fromTexts(path)), shown(expected)) << bytes.toHex().constData();
    }
    ListFileLines missing(JobFilePath(QStringLiteral("NONE01.d8e")));
    EXPECT_FALSE(missing.found());
    EXPECT_EQ(missing.size(), 0);
}

// Texts that repeat share one text; each stays what the file holds when another is changed.
TEST_F(JobFolderTest, RepeatedTextsReadAsTheirOwnValues)
{
    writeBytes(QStringLiteral("T01.d8e"), "\"G1\",\"G1\",\"\",\"\x95\x5C\",\"\x95\x5C\",\"G1\"\r\n");
    JobFileReader in(JobFilePath(QStringLiteral("T01.d8e")), JobFileReader::StopAtFailure);
    QString t[6];
    for (QString& s : t)
        ASSERT_TRUE(in.get(s));
    t[0] += QLatin1Char('x');
    EXPECT_EQ(t[0], QStringLiteral("G1x"));
    EXPECT_EQ(t[1], QStringLiteral("G1"));
    EXPECT_EQ(t[5], QStringLiteral("G1"));
    EXPECT_TRUE(t[2].isEmpty());
    EXPECT_EQ(t[3], QStringLiteral("表"));
    EXPECT_EQ(t[4], QStringLiteral("表"));
}

// Texts of every length up to past the shared ones', each beside texts one byte apart from it
// at every place: each reads as itself, the first time and again.
TEST_F(JobFolderTest, TextsOneByteApartReadAsThemselves)
{
    QByteArray line;
    QStringList expected;
    for (int n = 1; n <= 25; ++n)
        for (int at = -1; at < n; ++at) {
            QByteArray t = QByteArray("abcdefghijklmnopqrstuvwxy").left(n);
            if (at >= 0)
                t[at] = 'Z';
            line += (line.isEmpty() ? "\"" : ",\"") + t + '"';
            expected << QString::fromLatin1(t);
        }
    writeBytes(QStringLiteral("T01.d8e"), line + "\r\n" + line + "\r\n");
    JobFileReader in(JobFilePath(QStringLiteral("T01.d8e")), JobFileReader::StopAtFailure);
    for (int round = 0; round < 2; ++round)
        for (const QString& e : expected) {
            QString t;
            ASSERT_TRUE(in.get(t));
            EXPECT_EQ(t, e) << round;
        }
}


// Random lines of the bytes that split fields and of Windows-31J lead and trail bytes.
TEST_F(JobFolderTest, ListLinesFromBytesMatchLineReadersOnRandomBytes)
{
    const char alphabet[] = {'"', ',', ' ', '\t', '\r', '\n', 'a', '0', '.', '\x81', '\x40', '\x5C', '\x95',
                             '\xB1', '\x80', '\xA0', '\xFC', '\xE0', '\x7F', '\x1A', '\x0B', '\xFD'};
    uint32_t seed = 12345;
    auto next = [&] { seed = seed * 1103515245u + 12345u; return (seed >> 16) & 0x7FFF; };
    const QString name = QStringLiteral("LIST01.d8e");
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int n = int(next() % 40);
        for (int i = 0; i < n; ++i)
            bytes += alphabet[next() % sizeof alphabet];
        writeBytes(name, bytes);
        const QString path = JobFilePath(name);
        const QList<SplitLine> expected = byLineReaders(path);
        ASSERT_EQ(shown(fromBytes(path)), shown(expected)) << bytes.toHex().constData();
    }
}

// The same random bytes as whole files: Input # of the file's bytes gives the texts that
// Input # of the decoded text gives, and ends where it ends.
TEST_F(JobFolderTest, FieldsFromBytesMatchFieldsOfTheTextOnRandomBytes)
{
    const char alphabet[] = {'"', ',', ' ', '\t', '\r', '\n', 'a', '0', '.', '\x81', '\x40', '\x5C', '\x95',
                             '\xB1', '\x80', '\xA0', '\xFC', '\xE0', '\x7F', '\x0B', '\xFD'};
    uint32_t seed = 54321;
    auto next = [&] { seed = seed * 1103515245u + 12345u; return (seed >> 16) & 0x7FFF; };
    const QString name = QStringLiteral("FIELDS01.d8e");
    auto fields = [](vb::InputFile& in) {
        QStringList out;
        try {
            for (int k = 0; k < 200 && !in.eof(); ++k) {
                QString t;
                in.input(t);
                out << QLatin1Char('[') + t + QLatin1Char(']');
            }
        } catch (const vb::Error& e) {
            out << QStringLiteral("error %1").arg(e.number);
        }
        return out;
    };
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int n = int(next() % 48);
        for (int i = 0; i < n; ++i)
            bytes += alphabet[next() % sizeof alphabet];
        writeBytes(name, bytes);
        vb::InputFile fromBytes(JobFilePath(name));
        vb::InputFile fromText = vb::InputFile::fromText(vb::fromCp932(bytes));
        ASSERT_EQ(fields(fromBytes), fields(fromText)) << bytes.toHex().constData();
    }
}

// Line Input # of a file's bytes against Line Input # of its decoded text: lines of every length
// with every line end, mostly long stretches without one.
TEST_F(JobFolderTest, LinesFromBytesMatchLinesOfTheTextOnRandomBytes)
{
    const char alphabet[] = {'a', 'a', 'a', 'a', 'a', 'a', '\x81', '\x40', '\x95', '\x5C', '\x0B', '\x0C', '\x8D',
                             '\x8A', '\xFF', ' ', '"', ',', '\r', '\n'};
    uint32_t seed = 777;
    auto next = [&] { seed = seed * 1103515245u + 12345u; return (seed >> 16) & 0x7FFF; };
    const QString name = QStringLiteral("LINES01.d8e");
    auto lines = [](vb::InputFile& in) {
        QStringList out;
        try {
            for (int k = 0; k < 200 && !in.eof(); ++k)
                out << QLatin1Char('[') + in.lineInput() + QLatin1Char(']');
        } catch (const vb::Error& e) {
            out << QStringLiteral("error %1").arg(e.number);
        }
        return out;
    };
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        const int n = int(next() % 64);
        // a line end at one byte in `gap` on average
        const unsigned gap = 1 + next() % 24;
        for (int i = 0; i < n; ++i)
            bytes += next() % gap == 0 ? alphabet[18 + next() % 2] : alphabet[next() % 18];
        writeBytes(name, bytes);
        vb::InputFile fromBytes(JobFilePath(name));
        vb::InputFile fromText = vb::InputFile::fromText(vb::fromCp932(bytes));
        ASSERT_EQ(lines(fromBytes), lines(fromText)) << bytes.toHex().constData();
    }
}

// Lines split into targets, again and again and among others (a line met before gives its
// values from then): each time as a split of the line alone gives them, with the targets past
// its values and the null ones left as they were.
TEST_F(JobFolderTest, RepeatedLinesSplitIntoTargetsAsEachLineAlone)
{
    const QByteArray kinds[] = {
        "\"a\",\"b\",\"c\"",   "\"a\",\"b\",\"c\",\"d\",\"e\"", "\"a\",\"b\"", "1,2,\"x\" y,3", "\"un\"closed,\"q",
        "   ",               "\"\x95\x5C\",\"\x83\x5C\",\x94\x5C",   "\"a\",\"b\",\"C\"", "",
    };
    uint32_t seed = 99;
    auto next = [&] { seed = seed * 1103515245u + 12345u; return (seed >> 16) & 0x7FFF; };
    QByteArray bytes;
    for (int i = 0; i < 200; ++i)
        bytes += kinds[next() % std::size(kinds)] + "\r\n";
    bytes += "\"last\"\r\n";
    const QString name = QStringLiteral("LIST02.d8e");
    writeBytes(name, bytes);
    ListFileLines file(JobFilePath(name));
    ListFileLines alone(JobFilePath(name));
    ASSERT_EQ(file.size(), 201);
    for (qsizetype i = 0; i < file.size(); ++i) {
        const size_t n = next() % 6;
        QString texts[6];
        std::array<QString*, 6> targets{};
        for (size_t k = 0; k < n; ++k) {
            texts[k] = QStringLiteral("before");
            targets[k] = next() % 4 == 0 ? nullptr : &texts[k];
        }
        const ListFileLines::Count c = file.splitInto(i, std::span<QString* const>(targets.data(), n));
        const ListLineValues& v = alone.split(i);
        ASSERT_EQ(c.values, v.values.size()) << i;
        ASSERT_EQ(c.failed, v.failed) << i;
        for (size_t k = 0; k < n; ++k)
            EXPECT_EQ(texts[k], targets[k] && qsizetype(k) < v.values.size() ? v.values[qsizetype(k)]
                                                                             : QStringLiteral("before"))
                << i << " " << k;
    }
}

// A mark of two lines whose second line is missing where the next mark begins: the reading of
// that line reads nothing, its targets holding what they held (a value, an empty text, none); a
// second line of its own, of a count no mark's first line holds, is read into them. Either way
// the next mark reads whole from its own lines.
TEST_F(JobFolderTest, ALineWhereTheNextMarkBeginsLeavesItsTargetsAsTheyHeld)
{
    struct Case {
        const char* label;
        QByteArray secondLine;   // mark 1's second line, none where empty
        bool read;
        QStringList values;      // the second line's targets after its reading
    };
    const Case cases[] = {
        {"missing", "", false, {QStringLiteral("held"), QStringLiteral(""), QString()}},
        {"its own", "\"p\",\"q\"", true, {QStringLiteral("p"), QStringLiteral("q"), QString()}},
    };
    static constexpr int counts[] = {3, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QByteArray bytes = "2\r\n\"A1\",\"x\",\"y\"\r\n";
        if (!c.secondLine.isEmpty())
            bytes += c.secondLine + "\r\n";
        bytes += "\"B1\",\"u\",\"v\"\r\n\"r\",\"s\"\r\n";
        const QString name = QStringLiteral("LIST03.d8e");
        writeBytes(name, bytes);
        ListFileLines file(JobFilePath(name));
        ListMarkReading in(file, 1, true);
        in.laidOut(counts, true);
        QString first[3];
        std::array<QString*, 3> firstTargets{&first[0], &first[1], &first[2]};
        ASSERT_TRUE(in.line(firstTargets));
        EXPECT_EQ(first[0], QStringLiteral("A1"));
        // held before the line is read: a value, an empty text, no text (each as it was)
        QString second[3] = {QStringLiteral("held"), QStringLiteral(""), QString()};
        std::array<QString*, 2> secondTargets{&second[0], &second[1]};
        EXPECT_EQ(in.line(secondTargets), c.read);
        for (qsizetype k = 0; k < 3; ++k) {
            EXPECT_EQ(second[k], c.values[k]) << k;
            EXPECT_EQ(second[k].isNull(), c.values[k].isNull()) << k;
        }
        EXPECT_EQ(in.damaged(), !c.read);
        // the next mark reads whole from its own first line
        ListMarkReading next(file, in.next(), false);
        next.laidOut(counts, true);
        QString b[3], r[2];
        std::array<QString*, 3> bTargets{&b[0], &b[1], &b[2]};
        std::array<QString*, 2> rTargets{&r[0], &r[1]};
        EXPECT_TRUE(next.line(bTargets));
        EXPECT_TRUE(next.line(rTargets));
        EXPECT_EQ(QStringList({b[0], b[1], b[2], r[0], r[1]}),
                  QStringList({QStringLiteral("B1"), QStringLiteral("u"), QStringLiteral("v"), QStringLiteral("r"),
                               QStringLiteral("s")}));
        EXPECT_FALSE(next.damaged());
    }
}

// A text told once keeps its answer only while it is that very text: a text changed after it was
// told, and one that only points at characters, are told afresh.
TEST(ListTextRead, TextsBeyondAsciiToldAfreshOnceChanged)
{
    QString plain = QString::fromUtf16(u"通常");   // (characters of its own, as a file's reading gives)
    EXPECT_TRUE(ListText_Read(plain));
    EXPECT_TRUE(ListText_Read(plain));
    plain[1] = QLatin1Char('"');
    EXPECT_FALSE(ListText_Read(plain));
    QString control = QString::fromUtf16(u"通常");
    EXPECT_TRUE(ListText_Read(control));
    control.append(QChar(0x01));   // a control character, told by the writer's round trip
    EXPECT_EQ(ListText_Read(control), ListText_Writable(control));
    control.chop(1);
    EXPECT_TRUE(ListText_Read(control));
    control.replace(0, 1, QChar(0xD800));   // a lone surrogate, told by the writer's round trip
    EXPECT_EQ(ListText_Read(control), ListText_Writable(control));
    static const char16_t pointedAt[] = u"通\"";
    EXPECT_FALSE(ListText_Read(QString::fromRawData(reinterpret_cast<const QChar*>(pointedAt), 2)));
    EXPECT_TRUE(ListText_Read(QString::fromRawData(reinterpret_cast<const QChar*>(pointedAt), 1)));
    // characters only pointed at may change under the text: told afresh after a text that read back
    char16_t changing[] = u"通常";
    const QString pointing = QString::fromRawData(reinterpret_cast<const QChar*>(changing), 2);
    EXPECT_TRUE(ListText_Read(pointing));
    changing[1] = u'"';
    EXPECT_FALSE(ListText_Read(pointing));
}

}  // namespace
}  // namespace qrt95
