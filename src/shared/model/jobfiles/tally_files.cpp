/*
 * Keeps the tally's data in small job files: the remark texts, the table of rates by group and bar
 * size, two areas and one further note. Text files hold a single quoted field that may span lines,
 * and readOneText and oneTextLine must agree on that form. Rates are checked by a round trip
 * through their written text, in reading as in writing. TallyFiles_Write saves everything and
 * gathers the failures, while the readers replace what is absent by a default or report it as
 * nullopt.
 */
#include "shared/model/jobfiles/tally_files.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace qrt95 {

namespace {

// Bar sizes are numbered from 1 elsewhere, so size d sits at d - 1: TeknKei_Code(3) is 16 and
// TeknKei_Of(16) is 3. Both use 0 for no such size, as TeknKei_Of(12) gives.
constexpr int kCodes[kTeknKei] = {10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};

const QString kAreas = QStringLiteral("YukaMNSK.d8e");
const QString kKozoBiko = QStringLiteral("KozoBiko.d8e");

// A file of one text field: the text between its first and its last double quote (lines
// joined), so that quotes and line breaks inside it come back; an unquoted field as read.
QString readOneText(const QString& fileName)
{
    try {
        // A missing file reads as empty and an error below also gives an empty text, so callers
        // cannot tell these cases apart here.
        vb::InputFile in(JobFilePath(fileName), vb::InputFile::MissingIsEmpty);
        QStringList lines;
        while (!in.eof())
            lines << in.lineInput();
        // Blank lines after the closing quote would hide it from the endsWith test; blank lines
        // inside the quotes stay.
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        const QString all = lines.join(QLatin1Char('\n'));
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        // Inner quotes need no escaping: "a "b" c" gives a "b" c.
        if (all.size() >= 2 && all.startsWith(QLatin1Char('"')) && all.endsWith(QLatin1Char('"')))
            return all.mid(1, all.size() - 2);
        if (all.isEmpty())
            return {};
        vb::InputFile first = vb::InputFile::fromText(all);
        QString s;
        first.input(s);
        return s;
    } catch (const vb::Error&) {
        return {};
    }
}

// One text written as a quoted field; line breaks as CRLF.
QString oneTextLine(QString text)
{
    // The order matters: everything becomes LF first, then LF becomes CRLF. Without the first step
    // an existing CRLF would end up as two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool writeFile(const QString& fileName, const std::function<void(vb::OutputFile&)>& body, QStringList& failed)
{
    try {
        vb::OutputFile out(JobFilePath(fileName));
        body(out);
        // Closed inside the try, so that an error raised on closing is reported as a failed write
        // and not as success.
        out.close();
        return true;
    } catch (const vb::Error& e) {
        failed << fileName + QStringLiteral(": ") + e.text;
        return false;
    }
}

} // namespace

int TeknKei_Code(int d)
{
    return d >= 1 && d <= kTeknKei ? kCodes[d - 1] : 0;
}

int TeknKei_Of(int code)
{
    for (int d = 1; d <= kTeknKei; ++d)
        if (kCodes[d - 1] == code)
            return d;
    return 0;
}

QString RituGroup_Name(int g)
{
    static const char16_t* const names[kRituGroups] = {u"雑③", u"雑②", u"雑①", u"土間", u"階段",
                                                       u"壁",   u"ｽﾗﾌﾞ", u"梁",  u"柱",   u"基礎"};
    return g >= 1 && g <= kRituGroups ? QString::fromUtf16(names[g - 1]) : QString();
}

QString TallyRemark_FileName(int i)
{
    // Counted from 0, unlike the bar sizes and rate groups, which count from 1; the position
    // matches the index into TallyRemarks.
    static const char* const names[kTallyRemarks] = {"C_SYUK_Text.d8e",     "SF_SYUK_Text.d8e",
                                                     "BF_SYUK_Text.d8e",    "TK_SYUK_Text.d8e",
                                                     "sprTK_SYUK_Text.d8e", "urbTK_SYUK_Text.d8e",
                                                     "SG_SYUK_Text.d8e"};
    return i >= 0 && i < kTallyRemarks ? QString::fromLatin1(names[i]) : QString();
}

QString TallyText_Read(const QString& fileName)
{
    return readOneText(fileName);
}

QString TallyRemark_Read(int i)
{
    const QString s = readOneText(TallyRemark_FileName(i));
    // A remark saved as empty therefore comes back as this heading.
    return s.isEmpty() ? QStringLiteral("備考:") : s;
}

namespace {

// The rate a value is written and read back as: its single's seven-digit text taken again.
// None for a value past the single range, or whose written text would be.
std::optional<float> rateAsWritten(double v)
{
    // Written as a negated comparison so that NaN, which compares false, is refused along with
    // values too large.
    if (!(std::abs(v) <= double(std::numeric_limits<float>::max())))
        return std::nullopt;
    // The stored text is what counts: 1.05 becomes the nearest single, is written as "1.05" and is
    // read back to that same single.
    const double back = qrt95::FileField_Number(vb::NumText(float(v)));
    if (!(std::abs(back) <= double(std::numeric_limits<float>::max())))
        return std::nullopt;
    return float(back);
}

} // namespace

TallyRatesFile TallyRatesFile_Read(float jobRate)
{
    TallyRatesFile f;
    JobFileReader in(JobFilePath(TknRituFileName()), JobFileReader::SkipFailures);
    // The file has no labels, so position alone assigns a value: group 2, size 3 is value 11 + 3 =
    // 14. The writer uses the same nesting.
    for (size_t g = 1; g <= kRituGroups; ++g) {
        for (size_t d = 1; d <= kTeknKei; ++d) {
            // Fresh for each cell, so once the file has ended the text stays empty and the
            // remaining cells take jobRate.
            QString text;
            if (!in.ended() && !in.atEof())
                in.get(text);
            if (text.trimmed().isEmpty()) {
                f.rates[g][d] = jobRate;
                continue;
            }
            double v = 0;
            try {
                v = FileField_Number(text);   // a file's field: full-width characters are no digits there
            } catch (const vb::Error&) {   // past the double range
                // The cell keeps the value TallyRatesFile gave it, not jobRate, and damaged tells
                // the caller of it. Reading goes on with the next cell.
                f.damaged = true;
                continue;
            }
            const std::optional<float> rate = rateAsWritten(v);
            if (!rate) {
                f.damaged = true;
                continue;
            }
            // Zero, a negative value or a text without a number leaves the cell at its initial
            // value and does not count as damage.
            if (v > 0)
                f.rates[g][d] = *rate;
        }
    }
    return f;
}

bool TallyRate_IsWritable(float rate)
{
    return std::isfinite(rate) && rateAsWritten(rate).has_value();
}

QString TallyRatesFile_Write(const GrpDiaF& rates)
{
    // All rates are checked before the file is opened, so one refused rate leaves the existing
    // file as it was.
    for (size_t g = 1; g <= kRituGroups; ++g)
        for (size_t d = 1; d <= kTeknKei; ++d)
            if (!TallyRate_IsWritable(rates[g][d]))
                return QStringLiteral("割増率 %1 %2 の値 %3 は書き込めません")
                    .arg(RituGroup_Name(int(g)))
                    .arg(QStringLiteral("D%1").arg(TeknKei_Code(int(d))))
                    .arg(double(rates[g][d]));
    QStringList failed;
    writeFile(TknRituFileName(), [&](vb::OutputFile& out) {
        for (size_t g = 1; g <= kRituGroups; ++g)
            for (size_t d = 1; d <= kTeknKei; ++d)
                out.write({rates[g][d]});
    }, failed);
    return failed.isEmpty() ? QString() : failed.first();
}

std::optional<TallyAreas> TallyAreasFile_Read()
{
    if (!JobFileExists(kAreas))
        return std::nullopt;
    // One read of both values: a value that cannot be read gives neither.
    JobFileReader in(JobFilePath(kAreas), JobFileReader::StopAtFailure);
    TallyAreas a;
    // The order is that of the write in TallyFiles_Write. If the second value fails, the first is
    // dropped too.
    if (in.get(a.FlrMenseki) && in.get(a.KntkMenseki))
        return a;
    return std::nullopt;
}

std::optional<QString> TallyKozoBikoFile_Read()
{
    // nullopt means there is no file; a file that is there but empty or unreadable gives an empty
    // text.
    if (!JobFileExists(kKozoBiko))
        return std::nullopt;
    return readOneText(kKozoBiko);
}

QStringList TallyFiles_Write(const TallyRemarks& remarks, const GrpDiaF& rates, const TallyAreas& areas,
                             const QString& kozoBiko)
{
    // No failure stops the files after it, and those already written stay. An empty list means
    // everything was saved.
    QStringList failed;
    for (int i = 0; i < kTallyRemarks; ++i)
        writeFile(TallyRemark_FileName(i), [&](vb::OutputFile& out) { out.print(oneTextLine(remarks[size_t(i)])); },
                  failed);
    // A failed write already begins with the file name, a refused rate does not, so the name is
    // added only to the latter.
    if (const QString why = TallyRatesFile_Write(rates); !why.isEmpty())
        failed << (why.startsWith(TknRituFileName()) ? why : TknRituFileName() + QStringLiteral(": ") + why);
    writeFile(kAreas, [&](vb::OutputFile& out) { out.write({areas.FlrMenseki, areas.KntkMenseki}); }, failed);
    writeFile(kKozoBiko, [&](vb::OutputFile& out) { out.print(oneTextLine(kozoBiko)); }, failed);
    return failed;
}

} // namespace qrt95
