// "VuvSyoki.d8e": the settings read from the input read back as the writer left them, and
// the writer changes no item nobody edited: written with no edit, every item the reading found
// reads back as first read (a damaged one too), a file holding lines not read or whose every
// item was read is left byte for byte, what the writer wrote is read whole and a second write
// gives the same bytes; one item edited, every other item still reads back as first read, or, in
// a file holding lines not read, the write is refused with the file as it was; the edit then
// undone, the file reads back as the record undone.
#include "fuzz_job.h"
#include "fuzz_reread.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_lines.h"

#include <algorithm>
#include <cmath>

namespace {

using fuzzjob::checkSame;
using qrt95::JobSettings;
using qrt95::kLevelCount;
using qrt95::kMaxFloors;

// A floor count's value as the reader adds it; NaN when it cannot be formed.
double countValue(const QString& t)
{
    try {
        const double v = vb::Val(t);
        return std::isfinite(v) ? v : std::nan("");
    } catch (const vb::Error&) {
        return std::nan("");
    }
}

// The quotes an item cannot hold go, or the item ends before them where their going would
// change its leading number, or a floor count's value.
QString withoutQuotes(const QString& t, bool floorCount = false)
{
    QString without = t;
    without.remove(QLatin1Char('"'));
    const double a = countValue(without), b = countValue(t);
    const bool sameCount = !floorCount || a == b || (std::isnan(a) && std::isnan(b));
    return qrt95::LeadDecimal(without) == qrt95::LeadDecimal(t) && sameCount ? without
                                                                       : t.left(t.indexOf(QLatin1Char('"')));
}

// The record as the writer left it and as it reads back. A length the file holds as empty
// reads back as the foundation length.
// The floor count is the reader's sum of the three counts: after an edit of one it is compared
// with the counts' sum no more (`countEdited`).
void checkReadBack(const JobSettings& written, const JobSettings& back, bool countEdited = false)
{
    for (const qrt95::SettingsItem& it : qrt95::settingsItems())
        checkSame(written.*it.field, back.*it.field, it.name);
    if (!countEdited)
        checkSame(QString::number(written.KaiSu), QString::number(back.KaiSu), "KaiSu");
    for (const auto f : {&JobSettings::Syoki_dmL1, &JobSettings::Syoki_dmL2, &JobSettings::Syoki_dmL3,
                         &JobSettings::SD390Dia})
        checkSame(written.*f, back.*f, "derived item");
    for (int i = 1; i <= kMaxFloors; ++i) {
        checkSame(written.KaiName(i), back.KaiName(i), "KaiName");
        checkSame(written.KaiHeight(i), back.KaiHeight(i), "KaiHeight");
        checkSame(written.KaiL1(i).isEmpty() ? written.Syoki_L1 : written.KaiL1(i), back.KaiL1(i), "KaiL1");
        checkSame(written.KaiL2(i).isEmpty() ? written.Syoki_L2 : written.KaiL2(i), back.KaiL2(i), "KaiL2");
    }
    for (int k = 1; k <= kLevelCount; ++k)
        checkSame(written.KisoSyoki(k), back.KisoSyoki(k), "KisoSyoki");
}

// Whether the text goes back as the file held it: one holding a quote goes back where, written
// as an item, it reads back as itself (""35" read as "35); else it goes into the form the file
// can hold. A text holding a line break never goes back as it is.
bool keepable(const QString& t)
{
    if (t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')))
        return false;
    if (!t.contains(QLatin1Char('"')))
        return true;
    const qrt95::ListLineValues v = qrt95::ListLine_Split(vb::Field(t).writeText());
    return !v.failed && v.values == QStringList{t};
}

// A fixed-line item's text as the writer writes it: kept, or without the quotes it cannot hold,
// and a text their going leaves empty as the item's default.
QString asWritten(qrt95::SettingsText field, const QString& t, bool floorCount = false)
{
    if (keepable(t))
        return t;
    QString want = withoutQuotes(t, floorCount);
    if (want.isEmpty() && !t.isEmpty())
        for (const qrt95::SettingsItem& it : qrt95::settingsItems())
            if (it.field == field && it.emptyAs)
                want = QString::fromUtf8(it.emptyAs);
    return want;
}

// What the first read gave and the writer keeps: every item nobody edited (`edited`: the file
// item's index, -1 for none; an item whose values the edit changed, a floor's lengths read as
// the foundation lengths, is edited too), less the double quotes an item cannot hold.
void checkKept(const JobSettings& first, const JobSettings& back, int edited, const JobSettings* editedRecord = nullptr)
{
    const auto items = qrt95::settingsFileItems();
    for (size_t n = 0; n < items.size(); ++n) {
        if (int(n) == edited
            || (editedRecord && qrt95::settingsItemValues(*editedRecord, items[n]) != qrt95::settingsItemValues(first, items[n])))
            continue;
        const QStringList a = qrt95::settingsItemValues(first, items[n]);
        const QStringList b = qrt95::settingsItemValues(back, items[n]);
        const bool kept = n < first.stored.size() && first.stored[n].present && keepable(first.stored[n].text);
        if (kept) {
            // the file holds it as it did; with no edit at all it reads back as it first read
            checkSame(first.stored[n].text, n < back.stored.size() ? back.stored[n].text : QString(), "an item nobody edited");
            // (a value taken from another item, a floor's length from the foundation length, less
            // the quotes that item loses)
            if (edited < 0) {
                const bool count = items[n].kind == qrt95::SettingsFileItem::Kind::Fixed && items[n].fixed->floorCount;
                // (a floor's values: height, lengths, the foundation lengths, which its lengths
                // copy where its item holds none)
                const bool floor = items[n].kind == qrt95::SettingsFileItem::Kind::Floor;
                QStringList unquoted;
                for (qsizetype k = 0; k < a.size(); ++k)
                    unquoted << (floor && k > 0 ? asWritten(k % 2 ? &JobSettings::Syoki_L1 : &JobSettings::Syoki_L2, a[k])
                                 : keepable(a[k]) ? a[k]
                                                  : withoutQuotes(a[k], count));
                checkSame(unquoted.join(QLatin1Char('|')), b.join(QLatin1Char('|')), "the values of an item nobody edited");
            }
        } else if (items[n].kind == qrt95::SettingsFileItem::Kind::Fixed && !a.isEmpty()
                   && items[n].fixed->field != &JobSettings::ConcClass && items[n].fixed->field != &JobSettings::Syoki3
                   && items[n].fixed->field != &JobSettings::KBemSuteHaba && items[n].fixed->field != &JobSettings::ClmTopHook) {
            checkSame(asWritten(items[n].fixed->field, a[0], items[n].fixed->floorCount), b[0], items[n].fixed->name);
        }
    }
    if (edited < 0)
        checkSame(QString::number(first.KaiSu), QString::number(back.KaiSu), "KaiSu");
}

// One item edited as an entry writes it, chosen by the input's last byte: a storey height, a
// length, a level step or a fixed-line item.
int editOne(JobSettings& s, uint8_t pick)
{
    const auto items = qrt95::settingsFileItems();
    const size_t n = pick % items.size();
    const qrt95::SettingsFileItem& it = items[n];
    using K = qrt95::SettingsFileItem::Kind;
    switch (it.kind) {
    case K::Floor:
        (pick & 0x80 ? s.KaiL1(it.index) : s.KaiHeight(it.index)) = pick & 0x80 ? QStringLiteral("45") : QStringLiteral("3200");
        break;
    case K::FloorName:
        s.KaiName(it.index) = QStringLiteral("P1");
        break;
    case K::Level:
        s.KisoSyoki(it.index) = QStringLiteral("150");
        break;
    case K::Fixed:
        if (it.fixed->field == &JobSettings::ConcClass)
            s.Syoki_dmL1 = QStringLiteral("45");
        else if (it.fixed->field == &JobSettings::Syoki3)
            s.SD390Dia = QStringLiteral("32");
        else
            s.*it.fixed->field = it.fixed->floorCount ? QStringLiteral("1") : QStringLiteral("2");
        break;
    }
    return int(n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzzjob::decodable(data, size))
        return 0;
    fuzzjob::putJobFile(QStringLiteral("VuvSyoki.d8e"), data, size);
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
    const JobSettings first = qrt95::jobSettings();
    // false: refused, as it must be only for a file holding lines not read whose record was
    // changed, the file then as it was
    const auto write = [](JobSettings& s, bool rewrite) {
        const QByteArray before = fuzzjob::jobFileBytes(QStringLiteral("VuvSyoki.d8e"));
        try {
            if (rewrite)
                qrt95::VuvSyoki_Rewrite(s);
            else
                qrt95::VuvSyoki_Write(s, qrt95::Settings_LeanConcrete100(s), qrt95::Settings_ColumnTopHookAlways(s));
        } catch (const vb::Error&) {
            if (qrt95::Settings_EditedHeldLines(s).isEmpty() || fuzzjob::jobFileBytes(QStringLiteral("VuvSyoki.d8e")) != before)
                std::abort();   // the job folder is writable
            return false;
        }
        return true;
    };
    const auto reread = [] {
        qrt95::resetJobSettings();
        qrt95::VuvSyoki_Open();
        return qrt95::jobSettings();
    };

    // no edit: the window's end, then a calculation's rewrite of what it read
    JobSettings written = first;
    if (!write(written, false))
        std::abort();   // nothing was edited
    const QByteArray once = fuzzjob::jobFileBytes(QStringLiteral("VuvSyoki.d8e"));
    // a file holding lines not read is left as it is, and so is one whose every item was read
    const bool everyItem = std::all_of(first.stored.begin(), first.stored.end(),
                                       [](const JobSettings::StoredItem& i) { return i.present; });
    if ((!first.heldLines.empty() || everyItem) && once != QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)))
        std::abort();
    JobSettings back = reread();
    checkReadBack(written, back);
    // what the writer wrote is read whole, every item as written: a later write with no edit
    // leaves it, and one with an edit keeps every other item
    if (first.heldLines.empty() && !qrt95::Settings_AsRead(back))
        std::abort();
    if (first.heldLines.empty())   // (else the file is as it was, the reading with it)
        checkKept(first, back, -1);
    if (!write(back, true))
        std::abort();
    checkSame(QString::fromLatin1(once.toHex()), QString::fromLatin1(fuzzjob::jobFileBytes(QStringLiteral("VuvSyoki.d8e")).toHex()),
              "a second write");

    // one item edited
    fuzzjob::putJobFile(QStringLiteral("VuvSyoki.d8e"), data, size);
    JobSettings edited = reread();
    const int n = editOne(edited, size ? data[size - 1] : 0);
    const JobSettings asEdited = edited;
    const qrt95::SettingsFileItem& item = qrt95::settingsFileItems()[size_t(n)];
    if (!write(edited, false))
        return 0;   // a file holding lines not read: refused, the file as it was
    back = reread();
    if (!first.heldLines.empty()) {
        // written where the edit is none of the lines not read (a floor name the settings window
        // gives a storey row the reading did not find): the file is as it was, and so its reading
        if (fuzzjob::jobFileBytes(QStringLiteral("VuvSyoki.d8e")) != QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)))
            std::abort();
        checkReadBack(first, back);
        return 0;
    }
    checkReadBack(edited, back, item.kind == qrt95::SettingsFileItem::Kind::Fixed && item.fixed->floorCount);
    checkKept(first, back, n, &asEdited);

    // the edit undone on the record the write left: written back, the file reads as that record
    JobSettings undone = first;
    undone.stored = edited.stored;
    undone.heldLines = edited.heldLines;
    if (!write(undone, false))
        std::abort();   // the file holds no line not read
    checkReadBack(undone, reread());
    return 0;
}
