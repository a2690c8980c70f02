// Reading and writing "VuvSyoki.d8e" from the one description of its items.
#include "shared/model/jobfiles/job_settings.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_lines.h"
#include "shared/model/formula/number_reading.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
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

void readItems(const StoredTexts& stored, JobSettings& s, int firstLine, int lastLine)
{
    const std::span<const SettingsFileItem> items = settingsFileItems();
    for (size_t n = 0; n < items.size(); ++n) {
        const SettingsFileItem& it = items[n];
        if (it.kind != SettingsFileItem::Kind::Fixed || it.line < firstLine || it.line > lastLine || !stored[n])
            continue;
        if (!it.fixed->floorCount || countReadable(*stored[n]))
            s.*it.fixed->field = *stored[n];
    }
}

// ---- the file's lines as its writer lays them out ----

// The values each line of the layout holds (1-based; index 0 unused).
const std::vector<int>& layoutValues()
{
    static const std::vector<int> counts = [] {
        std::vector<int> c(size_t(kSettingsLines) + 1, 0);
        for (const SettingsFileItem& it : settingsFileItems())
            ++c[size_t(it.line)];
        return c;
    }();
    return counts;
}

// Lines of the file the alignment weighs; any further ones stand past the layout's last line.
constexpr qsizetype kLinesWeighed = kSettingsLines + 64;

// Where each line of the layout stands in the file: the file's lines it takes (first, count; a
// missing line takes none) and whether it was read whole (one line of exactly its values). The
// file's lines are paired with the layout's in order, as few of them damaged as can be: a line
// holding a value too many or too few is damaged itself, a missing line or one cut by a line
// break moves no other line's values. A file line that stands for no layout line (the rest of a
// line cut by a line break, a line added) goes with the damaged line before it, else it is held
// before the next line (`strays`: the layout line it precedes, kSettingsLines + 1 after the last).
struct LinePlace {
    qsizetype first = 0, count = 0;
    bool whole = false;
    bool absent = false;   // past the file's last line
};
struct LinesPlaced {
    std::vector<LinePlace> lines;   // per layout line, 0-based
    std::vector<std::pair<int, qsizetype>> strays;   // (the layout line it precedes, file line)
};

LinesPlaced placeLines(ListFileLines& file)
{
    const std::vector<int>& want = layoutValues();
    const qsizetype F = std::min(file.size(), kLinesWeighed);
    const int L = kSettingsLines;
    // per file line: its values, none where one could not be read
    std::vector<qsizetype> values(size_t(F), -1);
    for (qsizetype i = 0; i < F; ++i) {
        const ListLineValues& v = file.split(i);
        values[size_t(i)] = v.failed ? -1 : v.values.size();
    }
    // pairFits[i][j]: the file lines from i that hold exactly layout line j's values (a line
    // ending within a quoted text that the lines after it close: one line a line break cut
    // within that text, read across it as the file's older reading did); 0 none
    std::vector<std::vector<qsizetype>> pairFits(size_t(F), std::vector<qsizetype>(size_t(L), 0));
    for (qsizetype i = 0; i < F; ++i) {
        const bool open = file.splitInto(i, {}).open;
        qsizetype across[9] = {};
        for (int j = 0; j < L; ++j) {
            const int w = want[size_t(j + 1)];
            if (!open) {
                pairFits[size_t(i)][size_t(j)] = values[size_t(i)] == w ? 1 : 0;
                continue;
            }
            if (w < 1 || w > 8)
                continue;
            if (across[w] == 0) {
                const ListFileLines::MarkLine m = file.markLineCounted(i, w);
                across[w] = !m.failed && !m.open && m.values == w && i + m.lines <= F ? m.lines : -1;
            }
            pairFits[size_t(i)][size_t(j)] = std::max<qsizetype>(across[w], 0);
        }
    }
    // cost[i][j]: the fewest damaged or missing layout lines and stray file lines for file lines
    // i.. and layout lines j.. (the lines past the file's end are no damage: a file of an older
    // layout, or cut short)
    std::vector<std::vector<int>> cost(size_t(F) + 1, std::vector<int>(size_t(L) + 1, 0));
    for (qsizetype i = F - 1; i >= 0; --i)
        for (int j = L; j >= 0; --j) {
            int best = std::numeric_limits<int>::max();
            if (i < F && j < L) {
                const qsizetype n = pairFits[size_t(i)][size_t(j)];
                best = std::min(best, n > 0 ? cost[size_t(i + n)][size_t(j) + 1] : 1 + cost[size_t(i) + 1][size_t(j) + 1]);
            }
            if (j < L)
                best = std::min(best, 1 + cost[size_t(i)][size_t(j) + 1]);
            if (i < F)
                best = std::min(best, 1 + cost[size_t(i) + 1][size_t(j)]);
            cost[size_t(i)][size_t(j)] = best;
        }
    // the pairing that places each gap as late as it can, and the one that places it as early:
    // where the file cannot tell which of alike lines is missing or added, a line the two read
    // from different bytes is not read
    const auto trace = [&](bool gapsEarly) {
        LinesPlaced out;
        out.lines.assign(size_t(L), {});
        qsizetype i = 0;
        int j = 0;
        auto stray = [&](qsizetype at) {
            LinePlace* before = j > 0 ? &out.lines[size_t(j - 1)] : nullptr;
            if (before && !before->whole && (before->count == 0 || before->first + before->count == at)) {
                if (before->count == 0)
                    before->first = at;
                ++before->count;
            } else {
                out.strays.push_back({j + 1, at});
            }
        };
        while (i < F || j < L) {
            if (i == F) {
                // a line past the file's last one is one the file does not hold: its items keep
                // what the record holds
                out.lines[size_t(j)] = {i, 0, false, true};
                ++j;
                continue;
            }
            const int here = cost[size_t(i)][size_t(j)];
            const qsizetype n = i < F && j < L ? pairFits[size_t(i)][size_t(j)] : 0;
            const bool missing = j < L && here == 1 + cost[size_t(i)][size_t(j) + 1];
            const bool added = i < F && here == 1 + cost[size_t(i) + 1][size_t(j)];
            if (gapsEarly && missing) {
                out.lines[size_t(j)] = {i, 0, false};
                ++j;
            } else if (gapsEarly && added) {
                stray(i);
                ++i;
            } else if (n > 0 && here == cost[size_t(i + n)][size_t(j) + 1]) {
                out.lines[size_t(j)] = {i, n, true};
                i += n, ++j;
            } else if (i < F && j < L && here == 1 + cost[size_t(i) + 1][size_t(j) + 1]) {
                out.lines[size_t(j)] = {i, 1, false};
                ++i, ++j;
            } else if (missing) {
                out.lines[size_t(j)] = {i, 0, false};
                ++j;
            } else {
                stray(i);
                ++i;
            }
        }
        for (qsizetype k = F; k < file.size(); ++k)
            stray(k);
        return out;
    };
    LinesPlaced out = trace(false);
    // (a file whose lines are all whole and that ends before the layout's last line is one of an
    // older layout, or cut short: its lines are where they stand)
    if (out.strays.empty()
        && std::all_of(out.lines.begin(), out.lines.end(), [](const LinePlace& p) { return p.whole || p.absent; }))
        return out;
    const LinesPlaced early = trace(true);
    for (int j = 0; j < L; ++j) {
        LinePlace& late = out.lines[size_t(j)];
        const LinePlace& e = early.lines[size_t(j)];
        if (late.whole && !(e.whole && file.bytesOf(e.first, e.first + e.count - 1) == file.bytesOf(late.first, late.first + late.count - 1)))
            late.whole = false;
        // (the pairing taken holds the file's bytes for the line either way)
        if (late.absent && !e.absent)
            late.absent = false;
    }
    return out;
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
    // nor a line break: the item would be read across it
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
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
        const bool wasEmpty = (s.*field).isEmpty();
        noQuotes(s.*field, item.fixed->floorCount);
        // an empty projection reads as 100 mm (an item of quotes alone loses them all)
        if (field == &JobSettings::KBemSuteHaba && s.KBemSuteHaba.isEmpty())
            s.KBemSuteHaba = QStringLiteral("100");
        // a text the quotes' going leaves empty would read back as the item's default: it is
        // written as that default, and the record holds it
        if (!wasEmpty && (s.*field).isEmpty())
            for (const SettingsItem& it : settingsItems())
                if (it.field == field && it.emptyAs)
                    s.*field = QString::fromUtf8(it.emptyAs);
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

// Whether a text the reading gave goes back as it is: written as the writer writes an item, it
// reads back as the same one text. A quote no writer writes may stand in a damaged file
// (""35" reads as "35) and goes back so; a line break never does (the item would be read
// across it).
bool goesBackAsRead(const QString& text)
{
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return false;
    if (!text.contains(QLatin1Char('"')))
        return true;
    const ListLineValues v = ListLine_Split(vb::Field(text).writeText());
    return !v.failed && v.values.size() == 1 && v.values.front() == text;
}

// An item written as the file held it: the record's fields of it as a following reading gives them.
void keptInRecord(JobSettings& s, const SettingsFileItem& item, const QString& text)
{
    using K = SettingsFileItem::Kind;
    switch (item.kind) {
    case K::FloorName:
    case K::Level:
        return;   // the text itself
    case K::Floor:
        // the floor's own lengths, or the foundation lengths as they are written (they stand
        // before the floors)
        splitFloorItem(s, item.index, text);
        return;
    case K::Fixed:
        break;
    }
    const SettingsText field = item.fixed->field;
    if (field == &JobSettings::ConcClass || field == &JobSettings::Syoki3)
        s.*field = text;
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
        if (stored.present && goesBackAsRead(stored.text) && settingsItemValues(s, items[n]) == stored.read)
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

// An option left as the stored item selects it keeps that item; an item the file did not hold
// is written from its option (where the file holds lines not read and they stay, it is not
// written afresh: the item stays as the reading left it).
void takeOptions(JobSettings& s, bool conHaba100, bool clmTopHookAlways, SettingsHeldLines held)
{
    const bool afresh = s.heldLines.empty() || held == SettingsHeldLines::WriteAfresh;
    const auto notHeld = [&](SettingsText field) { return !storedFixed(s, field) && afresh; };
    if ((s.KBemSuteHaba.isEmpty() && notHeld(&JobSettings::KBemSuteHaba)) || conHaba100 != Settings_LeanConcrete100(s))
        s.KBemSuteHaba = conHaba100 ? QStringLiteral("100") : QStringLiteral("50");
    if ((s.ClmTopHook.isEmpty() && notHeld(&JobSettings::ClmTopHook)) || clmTopHookAlways != Settings_ColumnTopHookAlways(s))
        s.ClmTopHook = clmTopHookAlways ? QStringLiteral("0") : QStringLiteral("1");
}

// Every line of the file from the record, in the writer's form. The record then stands as a
// reading of what was written: every item found, no line held (so that a later write with the
// record as written leaves the file, and one undoing an edit writes it back).
void writeWhole(JobSettings& s)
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
    s.heldLines.clear();
    s.stored.assign(items.size(), {});
    for (size_t n = 0; n < items.size(); ++n)
        s.stored[n] = {true, texts[qsizetype(n)], settingsItemValues(s, items[n])};
}

} // namespace

QString SyokiFilePath() { return JobFilePath(kSettingsFile); }

void VuvSyoki_Open()
{
    JobSettings& s = jobSettings();
    const std::span<const SettingsFileItem> items = settingsFileItems();
    StoredTexts stored(items.size());
    ListFileLines file(SyokiFilePath());
    std::vector<JobSettings::HeldLine> held;
    if (file.found() && file.size() > 0) {
        // each line's items from that line alone
        const LinesPlaced placed = placeLines(file);
        size_t n = 0;
        for (int line = 1; line <= kSettingsLines; ++line) {
            const size_t first = n;
            while (n < items.size() && items[n].line == line)
                ++n;
            const LinePlace& p = placed.lines[size_t(line - 1)];
            if (p.absent)
                continue;
            if (p.whole) {
                std::vector<QString> v(n - first);
                std::vector<QString*> targets;
                for (QString& t : v)
                    targets.push_back(&t);
                file.markLine(p.first, targets);
                for (size_t k = first; k < n; ++k)
                    stored[k] = v[k - first];
                // a line read across line breaks is read, but no write could put it back so: the
                // file is held as it is (as a line standing for none)
                if (p.count > 1)
                    held.push_back({line, true});
                continue;
            }
            held.push_back({line, false});
        }
        for (const auto& [before, at] : placed.strays)
            held.push_back({before, true});
        // (the lines held stand in file order: a stray one after the damaged lines before it)
        std::stable_sort(held.begin(), held.end(), [](const JobSettings::HeldLine& a, const JobSettings::HeldLine& b) {
            return (a.stray ? a.line * 2 - 1 : a.line * 2) < (b.stray ? b.line * 2 - 1 : b.line * 2);
        });
    }
    s.heldLines = std::move(held);
    // a damaged line's items hold nothing read
    for (size_t n = 0; n < items.size(); ++n) {
        if (!Settings_LineUnread(s, items[n].line))
            continue;
        switch (items[n].kind) {
        case SettingsFileItem::Kind::Fixed:
            s.*items[n].fixed->field = QString();
            break;
        case SettingsFileItem::Kind::FloorName:
            s.KaiName(items[n].index).clear();
            break;
        case SettingsFileItem::Kind::Floor:
            break;   // split from an empty item below
        case SettingsFileItem::Kind::Level:
            s.KisoSyoki(items[n].index).clear();
            break;
        }
    }

    readItems(stored, s, 1, 2);
    deriveFloorCount(s);
    deriveLineOne(s);
    // an empty item of a line read counts as the settings window shows it, before the floors
    // take the lengths; a line not read keeps its items empty (counted as 0 and named)
    if (file.found())
        Settings_FillEmptyItems(s, 1, 2);
    for (size_t n = 0; n < items.size(); ++n) {
        const SettingsFileItem& it = items[n];
        if (it.kind == SettingsFileItem::Kind::FloorName && stored[n])
            s.KaiName(it.index) = *stored[n];
        else if (it.kind == SettingsFileItem::Kind::Floor)
            splitFloorItem(s, it.index, stored[n].value_or(QString()));
        else if (it.kind == SettingsFileItem::Kind::Level && stored[n])
            s.KisoSyoki(it.index) = *stored[n];
    }
    readItems(stored, s, kFirstLevelLine + kLevelCount, kSettingsLines);
    if (file.found())
        Settings_FillEmptyItems(s, kFirstLevelLine + kLevelCount, kSettingsLines);
    if (s.KBemSuteHaba.isEmpty())
        s.KBemSuteHaba = QStringLiteral("100");

    s.stored.assign(items.size(), {});
    for (size_t n = 0; n < items.size(); ++n)
        s.stored[n] = {bool(stored[n]), stored[n].value_or(QString()), settingsItemValues(s, items[n])};
}

bool Settings_LeanConcrete100(const JobSettings& s)
{
    return s.KBemSuteHaba.isEmpty() || s.KBemSuteHaba == QLatin1String("100");
}

bool Settings_ColumnTopHookAlways(const JobSettings& s) { return Settings_TopHookAlways(s.ClmTopHook); }

bool Settings_TopHookAlways(const QString& clmTopHook)
{
    return Settings_TopHookDamaged(clmTopHook) || !(CalcField_Entered(clmTopHook).orZero() > 0);
}

bool Settings_LeanConcreteDamaged(const QString& kBemSuteHaba)
{
    return !kBemSuteHaba.isEmpty() && kBemSuteHaba != QLatin1String("100") && kBemSuteHaba != QLatin1String("50");
}

bool Settings_TopHookDamaged(const QString& clmTopHook) { return StoredPlain_Damaged(clmTopHook); }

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

void VuvSyoki_Write(JobSettings& s, bool conHaba100, bool clmTopHookAlways, SettingsHeldLines held)
{
    takeOptions(s, conHaba100, clmTopHookAlways, held);
    if (held == SettingsHeldLines::WriteAfresh && !s.heldLines.empty()) {
        writeWhole(s);
        return;
    }
    VuvSyoki_Rewrite(s);
}

QStringList VuvSyoki_WriteRefuses(const JobSettings& s, bool conHaba100, bool clmTopHookAlways)
{
    if (s.heldLines.empty())
        return {};
    JobSettings taken = s;
    takeOptions(taken, conHaba100, clmTopHookAlways, SettingsHeldLines::Refuse);
    return Settings_EditedHeldLines(taken);
}

QStringList Settings_EditedHeldLines(const JobSettings& s)
{
    if (s.heldLines.empty())
        return {};
    // (the place of every line of such a file rests on the lines as the file holds them: a line
    // written otherwise may place the lines not read elsewhere at the next reading)
    const std::span<const SettingsFileItem> items = settingsFileItems();
    bool changed = false;
    // A floor name the reading did not find is no edit: the settings window names every floor
    // from the counts, themselves items compared here.
    for (size_t n = 0; n < items.size() && n < s.stored.size() && !changed; ++n)
        changed = !(items[n].kind == SettingsFileItem::Kind::FloorName && !s.stored[n].present)
                  && settingsItemValues(s, items[n]) != s.stored[n].read;
    QStringList lines;
    if (changed)
        for (const JobSettings::HeldLine& h : s.heldLines)
            if (!h.stray && !lines.contains(QString::number(h.line)))
                lines << QString::number(h.line);
    if (changed && lines.isEmpty())   // lines added only
        lines << QString::number(s.heldLines.front().line);
    return lines;
}

QString Settings_UnreadLinesSentence(const QStringList& lines)
{
    return QStringLiteral("初期設定(VuvSyoki.d8e)の %1 行目は値の数が違うため読めませんでした。")
        .arg(lines.join(QStringLiteral("・")));
}

bool Settings_AsRead(const JobSettings& s)
{
    const std::span<const SettingsFileItem> items = settingsFileItems();
    if (s.stored.size() != items.size())
        return false;
    for (size_t n = 0; n < items.size(); ++n)
        if (!s.stored[n].present || settingsItemValues(s, items[n]) != s.stored[n].read)
            return false;
    return true;
}

void VuvSyoki_Rewrite(JobSettings& s)
{
    // a file holding lines not read goes back as it is; once an item is changed it is not written
    if (const QStringList unread = Settings_EditedHeldLines(s); !unread.isEmpty())
        throw vb::Error(vb::ErrPathAccess, Settings_UnreadLinesSentence(unread) +
                                               QStringLiteral("値を変更したので書き込めません（ファイルはそのまま残します）。"));
    if (!s.heldLines.empty() || Settings_AsRead(s))
        return;
    writeWhole(s);
}

} // namespace qrt95
