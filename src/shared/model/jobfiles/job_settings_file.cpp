// Reading and writing "VuvSyoki.d8e" from the one description of its items.
#include "shared/model/jobfiles/job_settings.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/formula/number_reading.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace qrt95 {

namespace {

const QString kSettingsFile = QStringLiteral("VuvSyoki.d8e");

// A floor count counts only when its value can be formed: "1e999" or a number of
// hundreds of digits overflows and is treated as an unreadable item.
bool countReadable(const QString& t)
{
    return !CalcField_Read(t).tooLarge();
}

void readItems(JobFileReader& in, JobSettings& s, int firstLine, int lastLine)
{
    for (const SettingsItem& it : settingsItems()) {
        if (it.line < firstLine || it.line > lastLine)
            continue;
        QString t = s.*it.field;
        if (in.get(t) && (!it.floorCount || countReadable(t)))
            s.*it.field = t;
    }
}

// Floor count from the three counts; a damaged file cannot push it past the per-floor arrays.
void deriveFloorCount(JobSettings& s)
{
    double sum = 0;
    for (const SettingsItem& it : settingsItems())
        if (it.floorCount && countReadable(s.*it.field))
            sum += CalcField_Read(s.*it.field).orZero();
    if (std::isnan(sum))
        return;
    s.KaiSu = sum <= 0 ? int16_t(0) : (sum >= kMaxFloors ? int16_t(kMaxFloors) : vb::CInt(sum));
}

void deriveLineOne(JobSettings& s)
{
    if (vb::InStr(1, s.ConcClass, QStringLiteral("*")) > 0) {
        s.Syoki_dmL1 = vb::Mid(s.ConcClass, 1, 2);
        s.Syoki_dmL2 = vb::Mid(s.ConcClass, 4, 2);
        s.Syoki_dmL3 = vb::Mid(s.ConcClass, 7, 2);
    } else {
        s.Syoki_dmL1 = QStringLiteral("40");
        s.Syoki_dmL2 = QStringLiteral("35");
        s.Syoki_dmL3 = QStringLiteral("20");
    }
    s.SD390Dia = s.Syoki3.size() >= 2 ? s.Syoki3 : QStringLiteral("0");
}

// ---- the form in which the file holds a text ----

// A floor count as the reader adds it (Val, which also skips line feeds); NaN when unreadable.
double countValue(const QString& t)
{
    return countReadable(t) ? CalcField_Read(t).orZero() : std::nan("");
}

bool sameCount(const QString& a, const QString& b)
{
    const double x = countValue(a), y = countValue(b);
    return x == y || (std::isnan(x) && std::isnan(y));
}

// An item of the file cannot hold a double quote: the reader would end the item there. The
// quotes go; where that would change the item's leading number (7"1" is 7, 71 without its
// quotes), or a floor count's value, the item ends before its first quote.
void noQuotes(QString& t, bool floorCount = false)
{
    const qsizetype q = t.indexOf(QLatin1Char('"'));
    if (q < 0)
        return;
    QString without = t;
    without.remove(QLatin1Char('"'));
    const bool same = LeadDecimal(without) == LeadDecimal(t) && (!floorCount || sameCount(without, t));
    t = same ? without : t.left(q);
}

// A storey height stands before the "-" of its floor item and before the "+" of L2;
// a sign in it would move L1 and L2, so such a height is written as its leading number, in
// plain digits (an exponent such as 1e+15 or 1e-05 would bring a sign back).
void heightForFile(QString& h)
{
    if (!h.contains(QLatin1Char('-')) && !h.contains(QLatin1Char('+')))
        return;
    const double v = LeadDecimal(h);
    h = v > 0 ? QString::number(v, 'f', QLocale::FloatingPointShortest) : QString();
}

// A length is read back as exactly two characters. Another non-empty text becomes the
// two digits of its whole value 1 to 99 when it has one; otherwise `fallback`.
void lengthForFile(QString& t, const QString& fallback, bool noPlus)
{
    if (t.isEmpty() || (t.size() == 2 && !(noPlus && t.contains(QLatin1Char('+')))))
        return;
    const double v = LeadDecimal(t);
    if (v >= 1 && v <= 99 && v == std::floor(v))
        t = QStringLiteral("%1").arg(static_cast<int>(v), 2, 10, QLatin1Char('0'));
    else
        t = fallback;
}

// Puts the record into the form in which the file holds it, so that it reads back unchanged,
// and derives the items the writer makes from other fields.
void prepareForFile(JobSettings& s)
{
    for (const SettingsItem& it : settingsItems())
        noQuotes(s.*it.field, it.floorCount);
    for (QString* f : {&s.SD390Dia, &s.Syoki_dmL1, &s.Syoki_dmL2, &s.Syoki_dmL3})
        noQuotes(*f);
    for (int i = 1; i <= kMaxFloors; ++i) {
        noQuotes(s.KaiName(i));
        noQuotes(s.KaiHeight(i));
        noQuotes(s.KaiL1(i));
        noQuotes(s.KaiL2(i));
        heightForFile(s.KaiHeight(i));
        // an empty length reads back as the foundation length
        lengthForFile(s.KaiL1(i), QString(), true);
        lengthForFile(s.KaiL2(i), QString(), false);
    }
    for (int k = 1; k <= kLevelCount; ++k)
        noQuotes(s.KisoSyoki(k));

    // the ground-slab lengths share one item, two characters each
    const std::pair<QString*, const char*> slab[] = {
        {&s.Syoki_dmL1, "40"}, {&s.Syoki_dmL2, "35"}, {&s.Syoki_dmL3, "20"}};
    for (const auto& [f, d] : slab) {
        lengthForFile(*f, QString::fromLatin1(d), false);
        if (f->isEmpty())
            *f = QString::fromLatin1(d);
    }
    s.ConcClass = s.Syoki_dmL1 + QLatin1Char('*') + s.Syoki_dmL2 + QLatin1Char('*') + s.Syoki_dmL3;

    // a one-character SD390 item reads as no SD390
    if (LeadDecimal(s.SD390Dia) == 0)
        s.SD390Dia = QStringLiteral("0");
    else if (s.SD390Dia.size() == 1)
        s.SD390Dia.prepend(QLatin1Char('0'));
    s.Syoki3 = s.SD390Dia;
}

// One Write # line of texts.
void writeTexts(vb::OutputFile& f, const QStringList& texts)
{
    QStringList parts;
    for (const QString& t : texts)
        parts << vb::Field(t).writeText();
    f.print(parts.join(QLatin1Char(',')));
}

void writeItems(vb::OutputFile& f, const JobSettings& s, int firstLine, int lastLine)
{
    for (int line = firstLine; line <= lastLine; ++line) {
        QStringList texts;
        for (const SettingsItem& it : settingsItems())
            if (it.line == line)
                texts << s.*it.field;
        writeTexts(f, texts);
    }
}

} // namespace

QString SyokiFilePath() { return JobFilePath(kSettingsFile); }

void VuvSyoki_Open()
{
    JobSettings& s = jobSettings();
    JobFileReader in(SyokiFilePath(), JobFileReader::SkipFailures);

    readItems(in, s, 1, 2);
    deriveFloorCount(s);
    deriveLineOne(s);
    for (int i = 1; i <= kMaxFloors; ++i) {
        QString item;
        in.get(s.KaiName(i));
        in.get(item);
        splitFloorItem(s, i, item);
    }
    for (int k = 1; k <= kLevelCount; ++k)
        in.get(s.KisoSyoki(k));
    readItems(in, s, kFirstLevelLine + kLevelCount, kSettingsLines);
    if (s.KBemSuteHaba.isEmpty())
        s.KBemSuteHaba = QStringLiteral("100");
    in.close();
}

void VuvSyoki_Write(JobSettings& s, bool conHaba100, bool clmTopHookAlways)
{
    s.KBemSuteHaba = conHaba100 ? QStringLiteral("100") : QStringLiteral("50");
    s.ClmTopHook = clmTopHookAlways ? QStringLiteral("0") : QStringLiteral("1");
    VuvSyoki_Rewrite(s);
}

void VuvSyoki_Rewrite(JobSettings& s)
{
    prepareForFile(s);

    vb::OutputFile f(SyokiFilePath());
    writeItems(f, s, 1, 2);
    for (int i = 1; i <= kMaxFloors; ++i)
        writeTexts(f, {s.KaiName(i), floorItem(s, i)});
    for (int k = 1; k <= kLevelCount; ++k)
        writeTexts(f, {s.KisoSyoki(k)});
    writeItems(f, s, kFirstLevelLine + kLevelCount, kSettingsLines);
    f.close();
}

} // namespace qrt95
