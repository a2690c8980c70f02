#include "shared/model/jobfiles/tally_files.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"

#include <cmath>
#include <functional>
#include <limits>

namespace qrt95 {

namespace {

const QString kAreas = QStringLiteral("YukaMNSK.d8e");
const QString kKozoBiko = QStringLiteral("KozoBiko.d8e");

// A file of one text field: the text between its first and its last double quote (lines
// joined), so that quotes and line breaks inside it come back; an unquoted field as read.
QString readOneText(const QString& fileName)
{
    try {
        vb::InputFile in(JobFilePath(fileName), vb::InputFile::MissingIsEmpty);
        QStringList lines;
        while (!in.eof())
            lines << in.lineInput();
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        const QString all = lines.join(QLatin1Char('\n'));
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
        out.close();
        return true;
    } catch (const vb::Error& e) {
        failed << fileName + QStringLiteral(": ") + e.text;
        return false;
    }
}

} // namespace

QString TallyRemark_FileName(int i)
{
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
    return s.isEmpty() ? QStringLiteral("備考:") : s;
}

TallyRatesFile TallyRatesFile_Read(float jobRate)
{
    TallyRatesFile f;
    JobFileReader in(JobFilePath(TknRituFileName()), JobFileReader::SkipFailures);
    for (size_t g = 1; g <= kRituGroups; ++g) {
        for (size_t d = 1; d <= kTeknKei; ++d) {
            QString text;
            if (!in.ended() && !in.atEof())
                in.get(text);
            if (text.trimmed().isEmpty()) {
                f.rates[g][d] = jobRate;
                continue;
            }
            double v = 0;
            try {
                v = vb::Val(text);
            } catch (const vb::Error&) {   // past the double range
                f.damaged = true;
                continue;
            }
            if (std::abs(v) > double(std::numeric_limits<float>::max())) {
                f.damaged = true;
                continue;
            }
            if (v > 0)
                f.rates[g][d] = float(v);
        }
    }
    return f;
}

bool TallyRate_IsWritable(float rate)
{
    return std::isfinite(rate);
}

QString TallyRatesFile_Write(const GrpDiaF& rates)
{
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

void Tally_RatesRead(TallyData& t)
{
    const TallyRatesFile f = TallyRatesFile_Read(float(LeadNum(jobSettings().TekkinRitu)));
    t.TknRitu = f.rates;
    if (f.damaged)
        t.DamagedFiles << TknRituFileName();
}

void Tally_AreasRead(TallyData& t)
{
    if (!JobFileExists(kAreas))
        return;
    // One read of both values: a value that cannot be read leaves both as they were.
    JobFileReader in(JobFilePath(kAreas), JobFileReader::StopAtFailure);
    Cur flr, kntk;
    if (in.get(flr) && in.get(kntk)) {
        t.FlrMenseki = flr;
        t.KntkMenseki = kntk;
    }
}

QString Tally_KozoBikoDefault(bool withSpiralOrUrubon)
{
    return withSpiralOrUrubon
        ? QStringLiteral("備考：本表の鉄筋重量は、｢普通鉄筋｣｢スパイラル筋｣｢ウルボン筋｣の合計値です。")
        : QStringLiteral("備考：");
}

void Tally_KozoBikoRead(TallyData& t)
{
    if (JobFileExists(kKozoBiko))
        t.KozoBikoStr = readOneText(kKozoBiko);
    const QString D = Tally_KozoBikoDefault(t.SprUmu > 0 || t.UrbUmu > 0);
    const QString& s = t.KozoBikoStr;
    if (s.isEmpty() || s == Tally_KozoBikoDefault(false) || s == Tally_KozoBikoDefault(true)
        || s.contains(QStringLiteral("全重量")))
        t.KozoBikoStr = D;
}

QStringList Tally_JobFilesWrite(const TallyData& t, const TallyRemarks& remarks)
{
    QStringList failed;
    for (int i = 0; i < kTallyRemarks; ++i)
        writeFile(TallyRemark_FileName(i), [&](vb::OutputFile& out) { out.print(oneTextLine(remarks[size_t(i)])); },
                  failed);
    if (const QString why = TallyRatesFile_Write(t.TknRitu); !why.isEmpty())
        failed << (why.startsWith(TknRituFileName()) ? why : TknRituFileName() + QStringLiteral(": ") + why);
    writeFile(kAreas, [&](vb::OutputFile& out) { out.write({t.FlrMenseki, t.KntkMenseki}); }, failed);
    writeFile(kKozoBiko, [&](vb::OutputFile& out) { out.print(oneTextLine(t.KozoBikoStr)); }, failed);
    return failed;
}

} // namespace qrt95
