// Number fields of the job files as the readers take them: every type, both reading modes,
// against the values the readers gave when each field was first decoded to a text and then
// parsed (recorded from that reader, bit for bit).
#include "test_job_fixture.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"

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
    QString outcomes(const QByteArray& field)
    {
        writeBytes(kName, field + "\r\n");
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

}  // namespace
}  // namespace qrt95
