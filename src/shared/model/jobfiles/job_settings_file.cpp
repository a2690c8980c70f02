// Reading and writing "VuvSyoki.d8e" from the one description of its items.
#include "shared/model/jobfiles/job_settings.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/formula/number_reading.h"

#include <QStringList>
#include <cmath>
#include <optional>

namespace qrt95 {

namespace {

const QString kSettingsFile = QStringLiteral("VuvSyoki.d8e");

// A floor count counts only when its value can be formed: "1e999" or a number of
// hundreds of digits overflows and is treated as an unreadable item.
bool countReadable(const QString& t)
{
    return !CalcField_Read(t).tooLarge();
}

// The items as the file holds them, in file order (settingsFileItems); nullopt where the
// reading found none.
using StoredTexts = std::vector<std::optional<QString>>;

void readItems(JobFileReader& in, JobSettings& s, int firstLine, int lastLine, StoredTexts& stored)
{
    for (const SettingsItem& it : settingsItems()) {
        if (it.line < firstLine || it.line > lastLine)
            continue;
        QString t = s.*it.field;
        const bool got = in.get(t);
        stored.push_back(got ? std::optional<QString>(t) : std::nullopt);
        if (got && (!it.floorCount || countReadable(t)))
            s.*it.field = t;
    }
}

// Floor count from the three counts; a damaged file cannot push it past the per-floor arrays.
void deriveFloorCount(JobSettings& s)
{
    double sum = 0;
    for (const SettingsItem& it : settingsItems())
        if (it.floorCount)
            sum += Settings_FloorCount(s.*it.field);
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

// Puts an item the writer writes from the record into the form in which the file holds it, so
// that it reads back unchanged, and gives its text.
QString preparedItem(JobSettings& s, const SettingsFileItem& item)
{
    using K = SettingsFileItem::Kind;
    switch (item.kind) {
    case K::FloorName:
        noQuotes(s.KaiName(item.index));
        return s.KaiName(item.index);
    case K::Floor: {
        const int i = item.index;
        noQuotes(s.KaiHeight(i));
        noQuotes(s.KaiL1(i));
        noQuotes(s.KaiL2(i));
        // an empty length reads back as the foundation length, and so does one that reads as 0
        // ("m4"): the item cannot hold it, the record keeps it empty
        lengthForFile(s.KaiL1(i), QString(), true);
        lengthForFile(s.KaiL2(i), QString(), false);
        for (QString* l : {&s.KaiL1(i), &s.KaiL2(i)})
            if (Stored_Number(*l) == 0)
                l->clear();
        return floorItem(s, i);
    }
    case K::Level:
        noQuotes(s.KisoSyoki(item.index));
        return s.KisoSyoki(item.index);
    case K::Fixed:
        break;
    }
    const SettingsText field = item.fixed->field;
    if (field == &JobSettings::ConcClass) {
        // the ground-slab lengths share one item, two characters each
        const std::pair<QString*, const char*> slab[] = {
            {&s.Syoki_dmL1, "40"}, {&s.Syoki_dmL2, "35"}, {&s.Syoki_dmL3, "20"}};
        for (const auto& [f, d] : slab) {
            noQuotes(*f);
            lengthForFile(*f, QString::fromLatin1(d), false);
            if (f->isEmpty())
                *f = QString::fromLatin1(d);
        }
        s.ConcClass = s.Syoki_dmL1 + QLatin1Char('*') + s.Syoki_dmL2 + QLatin1Char('*') + s.Syoki_dmL3;
    } else if (field == &JobSettings::Syoki3) {
        // a one-character SD390 item reads as no SD390
        noQuotes(s.SD390Dia);
        if (LeadDecimal(s.SD390Dia) == 0)
            s.SD390Dia = QStringLiteral("0");
        else if (s.SD390Dia.size() == 1)
            s.SD390Dia.prepend(QLatin1Char('0'));
        s.Syoki3 = s.SD390Dia;
    } else {
        noQuotes(s.*field, item.fixed->floorCount);
        // an empty projection reads as 100 mm (an item of quotes alone loses them all)
        if (field == &JobSettings::KBemSuteHaba && s.KBemSuteHaba.isEmpty())
            s.KBemSuteHaba = QStringLiteral("100");
    }
    return s.*field;
}

// Whether the last reading found the fixed-line item of the field.
bool storedFixed(const JobSettings& s, SettingsText field)
{
    const std::span<const SettingsFileItem> items = settingsFileItems();
    for (size_t n = 0; n < items.size() && n < s.stored.size(); ++n)
        if (items[n].kind == SettingsFileItem::Kind::Fixed && items[n].fixed->field == field)
            return s.stored[n].present;
    return false;
}

// An item written as the file held it: the record's fields of it as a following reading gives them.
void keptInRecord(JobSettings& s, const SettingsFileItem& item, const QString& text)
{
    using K = SettingsFileItem::Kind;
    switch (item.kind) {
    case K::FloorName:
        noQuotes(s.KaiName(item.index));
        return;
    case K::Floor:
        for (QString* f : {&s.KaiHeight(item.index), &s.KaiL1(item.index), &s.KaiL2(item.index)})
            noQuotes(*f);
        return;
    case K::Level:
        noQuotes(s.KisoSyoki(item.index));
        return;
    case K::Fixed:
        break;
    }
    const SettingsText field = item.fixed->field;
    if (field == &JobSettings::ConcClass || field == &JobSettings::Syoki3)
        s.*field = text;
    else
        noQuotes(s.*field, item.fixed->floorCount);
}

// The text of every item of the file, in file order: as the file held it where the record holds
// what the reading gave for it, else from the record. Which items are kept is settled on the
// record as it came, before any item is put into the file's form: a foundation length losing
// its quotes does not make the floors that read it edited.
QStringList fileTexts(JobSettings& s)
{
    const std::span<const SettingsFileItem> items = settingsFileItems();
    std::vector<const JobSettings::StoredItem*> kept(items.size(), nullptr);
    for (size_t n = 0; n < items.size() && n < s.stored.size(); ++n) {
        const JobSettings::StoredItem& stored = s.stored[n];
        // a text holding a quote (read from an item written without quotes) cannot go back as it is
        if (stored.present && !stored.text.contains(QLatin1Char('"')) && settingsItemValues(s, items[n]) == stored.read)
            kept[n] = &stored;
    }
    QStringList texts;
    texts.reserve(qsizetype(items.size()));
    for (size_t n = 0; n < items.size(); ++n) {
        if (kept[n]) {
            // the record as a following reading gives it: the item's own text, and a value taken
            // from another item (a floor's length from the foundation length) without the quotes
            // that item loses
            keptInRecord(s, items[n], kept[n]->text);
            texts << kept[n]->text;
        } else {
            texts << preparedItem(s, items[n]);
        }
    }
    return texts;
}

} // namespace

QString SyokiFilePath() { return JobFilePath(kSettingsFile); }

void VuvSyoki_Open()
{
    JobSettings& s = jobSettings();
    JobFileReader in(SyokiFilePath(), JobFileReader::SkipFailures);
    StoredTexts stored;
    const auto get = [&](QString& t) {
        const bool got = in.get(t);
        stored.push_back(got ? std::optional<QString>(t) : std::nullopt);
    };

    readItems(in, s, 1, 2, stored);
    deriveFloorCount(s);
    deriveLineOne(s);
    // an empty item counts as the settings window shows it, before the floors take the lengths
    if (in.opened())
        Settings_FillEmptyItems(s, 1, 2);
    for (int i = 1; i <= kMaxFloors; ++i) {
        QString item;
        get(s.KaiName(i));
        get(item);
        splitFloorItem(s, i, item);
    }
    for (int k = 1; k <= kLevelCount; ++k)
        get(s.KisoSyoki(k));
    readItems(in, s, kFirstLevelLine + kLevelCount, kSettingsLines, stored);
    if (in.opened())
        Settings_FillEmptyItems(s, kFirstLevelLine + kLevelCount, kSettingsLines);
    if (s.KBemSuteHaba.isEmpty())
        s.KBemSuteHaba = QStringLiteral("100");
    in.close();

    const std::span<const SettingsFileItem> items = settingsFileItems();
    s.stored.assign(items.size(), {});
    for (size_t n = 0; n < items.size() && n < stored.size(); ++n)
        if (stored[n])
            s.stored[n] = {true, *stored[n], settingsItemValues(s, items[n])};
}

bool Settings_LeanConcrete100(const JobSettings& s)
{
    return s.KBemSuteHaba.isEmpty() || s.KBemSuteHaba == QLatin1String("100");
}

bool Settings_ColumnTopHookAlways(const JobSettings& s) { return LeadDecimal(s.ClmTopHook) == 0; }

double Settings_FloorCount(const QString& count)
{
    return countReadable(count) ? CalcField_Read(count).orZero() : 0;
}

void Settings_KeepStoredFloorNames(JobSettings& s)
{
    const std::span<const SettingsFileItem> items = settingsFileItems();
    const size_t n = std::min(items.size(), s.stored.size());
    for (size_t k = 0; k < n; ++k)
        if (items[k].kind == SettingsFileItem::Kind::Fixed && items[k].fixed->floorCount
            && (!s.stored[k].present || settingsItemValues(s, items[k]) != s.stored[k].read))
            return;
    for (size_t k = 0; k < n; ++k)
        if (items[k].kind == SettingsFileItem::Kind::FloorName && s.stored[k].present)
            s.KaiName(items[k].index) = s.stored[k].read.value(0);
}

void VuvSyoki_Write(JobSettings& s, bool conHaba100, bool clmTopHookAlways)
{
    // An option left as the stored item selects it keeps that item; an item the file did not
    // hold is written from its option.
    if ((s.KBemSuteHaba.isEmpty() && !storedFixed(s, &JobSettings::KBemSuteHaba)) || conHaba100 != Settings_LeanConcrete100(s))
        s.KBemSuteHaba = conHaba100 ? QStringLiteral("100") : QStringLiteral("50");
    if ((s.ClmTopHook.isEmpty() && !storedFixed(s, &JobSettings::ClmTopHook)) || clmTopHookAlways != Settings_ColumnTopHookAlways(s))
        s.ClmTopHook = clmTopHookAlways ? QStringLiteral("0") : QStringLiteral("1");
    VuvSyoki_Rewrite(s);
}

void VuvSyoki_Rewrite(JobSettings& s)
{
    const QStringList texts = fileTexts(s);
    const std::span<const SettingsFileItem> items = settingsFileItems();
    vb::OutputFile f(SyokiFilePath());
    // one Write # line of texts for each line of the file
    QStringList parts;
    for (size_t n = 0; n < items.size(); ++n) {
        parts << vb::Field(texts[qsizetype(n)]).writeText();
        if (n + 1 == items.size() || items[n + 1].line != items[n].line) {
            f.print(parts.join(QLatin1Char(',')));
            parts.clear();
        }
    }
    f.close();
}

} // namespace qrt95
