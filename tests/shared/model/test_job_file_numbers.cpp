// Number fields of the job files as the readers take them: every type, both reading modes,
// against the values the readers gave when each field was first decoded to a text and then
// parsed (recorded from that reader, bit for bit).
#include "test_job_fixture.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

namespace qrt95 {
namespace {

using testing::JobFolderTest;

const QString kName = QStringLiteral("Numbers.d8e");

template <class T> QString bitsOf(T v)
{
    uint64_t b = 0;
    std::memcpy(&b, &v, sizeof v);
    return QString::number(b, 16);
}

// One line of the reader's outcomes for a field: each JobFileReader type in both modes,
// then the InputFile types that have no JobFileReader form; "x" a refusal (with the error
// number where InputFile raises one).
class NumberFieldsTest : public JobFolderTest {
protected:
    // `after` follows the field's line: blanks there leave what the field reads as it was.
    QString outcomes(const QByteArray& field, const QByteArray& after = QByteArray())
    {
        writeBytes(kName, field + "\r\n" + after);
        const QString path = JobFilePath(kName);
        QStringList out;
        for (bool whole : {false, true}) {
            auto reader = [&] {
                auto r = std::make_unique<JobFileReader>(path, JobFileReader::StopAtFailure);
                if (whole)
                    r->requireWholeNumbers();
                return r;
            };
            float f = 0;
            double d = 0;
            int16_t i = 0;
            vb::Currency c;
            out << (reader()->get(f) ? bitsOf(f) : QStringLiteral("x"));
            out << (reader()->get(d) ? bitsOf(d) : QStringLiteral("x"));
            out << (reader()->get(i) ? QString::number(i) : QStringLiteral("x"));
            out << (reader()->get(c) ? QString::number(c.raw()) : QStringLiteral("x"));
        }
        auto raw = [&](auto read) {
            try {
                vb::InputFile in(path);
                return read(in);
            } catch (const vb::Error& e) {
                return QStringLiteral("x%1").arg(e.number);
            }
        };
        out << raw([](vb::InputFile& in) { float v = 0; in.input(v); return bitsOf(v); });
        out << raw([](vb::InputFile& in) { int32_t v = 0; in.input(v); return QString::number(v); });
        out << raw([](vb::InputFile& in) { bool v = false; in.input(v); return QString::number(v); });
        out << raw([](vb::InputFile& in) { return in.inputAny().toString(); });
        return out.join(QLatin1Char(' '));
    }
};

struct NumberCase {
    const char* field;     // the bytes of the field (Windows-31J)
    const char* outcomes;  // as outcomes() writes them
};

// Singles at their seventh digit, currency at its fourth decimal, the range ends, signs,
// blanks, radix forms, Boolean words, exponents and fields no number can be read from.
const NumberCase kCases[] = {
#include "test_job_file_numbers_table.inc"
};

TEST_F(NumberFieldsTest, EveryFieldReadsAsTheTextReaderReadIt)
{
    for (const NumberCase& c : kCases)
        EXPECT_EQ(outcomes(QByteArray(c.field)), QString::fromLatin1(c.outcomes)) << c.field;
}

// A field with eight bytes or more after its start is scanned eight bytes at a time.
TEST_F(NumberFieldsTest, FieldsWithMoreBytesAfterThemReadTheSame)
{
    for (const NumberCase& c : kCases)
        EXPECT_EQ(outcomes(QByteArray(c.field), "        "), QString::fromLatin1(c.outcomes)) << c.field;
}

// Whole numbers of every length, each sign and every end a field can have, in the middle of
// a file and at its end: the value, and the field after it read next.
TEST_F(NumberFieldsTest, WholeNumbersOfEveryLengthReadWithTheFieldAfterThem)
{
    for (const char* digits : {"98765432", "10203040", "00000009"})
        for (int len = 1; len <= 8; ++len)
            for (const char* sign : {"", "-"})
                for (const char* end : {",", "\r\n", "\n", "\r", " ,", "\t\r\n"})
                    for (const char* next : {"5,0,0,0,0", "5"}) {
                        const QByteArray field = QByteArray(sign) + QByteArray(digits, len);
                        writeBytes(kName, "7," + field + end + next);
                        const double value = (*sign ? -1 : 1) * QByteArray(digits, len).toDouble();
                        auto reader = [&] {
                            auto r = std::make_unique<JobFileReader>(JobFilePath(kName), JobFileReader::SkipFailures);
                            int16_t first = 0;
                            EXPECT_TRUE(r->get(first));
                            return r;
                        };
                        const QByteArray what = field + "|" + end + "|" + next;
                        auto r = reader();
                        double d = 0;
                        int16_t after = 0;
                        EXPECT_TRUE(r->get(d)) << what.constData();
                        EXPECT_EQ(bitsOf(d), bitsOf(value)) << what.constData();
                        EXPECT_TRUE(r->get(after) && after == 5) << what.constData();
                        float f = 0;
                        EXPECT_TRUE(reader()->get(f)) << what.constData();
                        if (len < 8) {
                            EXPECT_EQ(bitsOf(f), bitsOf(value == 0 ? 0.0f : float(value))) << what.constData();
                        }
                        int32_t l = 0;
                        EXPECT_TRUE(reader()->get(l) && l == int32_t(value)) << what.constData();
                        int16_t i = 0;
                        EXPECT_EQ(reader()->get(i), std::abs(value) <= 32767) << what.constData();
                        if (std::abs(value) <= 32767) {
                            EXPECT_EQ(i, int16_t(value)) << what.constData();
                        }
                    }
}

// A long as the double read rounds it, out of range a failure, in both modes and at any place.
TEST_F(NumberFieldsTest, LongFieldsReadAsTheDoubleRounded)
{
    for (const NumberCase& c : kCases)
        for (const QByteArray& after : {QByteArray(), QByteArray("        ")})
            for (bool whole : {false, true}) {
                writeBytes(kName, QByteArray(c.field) + "\r\n" + after);
                JobFileReader asLong(JobFilePath(kName), JobFileReader::StopAtFailure);
                JobFileReader asDouble(JobFilePath(kName), JobFileReader::StopAtFailure);
                if (whole) {
                    asLong.requireWholeNumbers();
                    asDouble.requireWholeNumbers();
                }
                int32_t l = 0;
                double d = 0;
                QString expected = QStringLiteral("x");
                if (asDouble.get(d)) {
                    try {
                        expected = QString::number(vb::CLng(d));
                    } catch (const vb::Error&) {
                    }
                }
                EXPECT_EQ(asLong.get(l) ? QString::number(l) : QStringLiteral("x"), expected) << c.field;
                EXPECT_EQ(asLong.lastFailed(), expected == QStringLiteral("x")) << c.field;
            }
}

}  // namespace
}  // namespace qrt95
