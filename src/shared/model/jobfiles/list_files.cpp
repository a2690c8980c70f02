#include "shared/model/jobfiles/list_files.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_lines.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <tuple>
#include <type_traits>

namespace qrt95 {

namespace {

QString listFile(const char* stem) { return JobFileName(QLatin1String(stem)); }

// The values of a mark's lines (its bytes, line ends between them) out of its writer's form,
// 0-based, and how many values the lines hold by that form: a quoted text with anything but blanks
// between its closing quote and the comma or line end after it, a text left open, or a plain
// value holding a quote (no entry of these lists writes one). Values are parted by commas and by
// line ends; a comma at a line's end runs on on the next line. Quotes, commas and line ends are
// single bytes in Windows-31J, never the second byte of a character.
struct OutOfForm {
    std::vector<int> values;
    int held = 0;
};
OutOfForm outOfForm(const QByteArray& text)
{
    OutOfForm out;
    const qsizetype n = text.size();
    auto blank = [&](qsizetype i) { return text[i] == ' ' || text[i] == '\t'; };
    auto lineEnd = [&](qsizetype i) { return text[i] == '\r' || text[i] == '\n'; };
    qsizetype p = 0;
    bool lineStart = true;
    while (p < n) {
        while (p < n && blank(p))
            ++p;
        if (lineStart && p < n && lineEnd(p)) {   // a blank line, which holds no value
            ++p;
            continue;
        }
        lineStart = false;
        bool wrong = false;
        if (p < n && text[p] == '"') {
            const qsizetype close = text.indexOf('"', p + 1);
            wrong = close < 0;
            p = close < 0 ? n : close + 1;
            while (p < n && blank(p))
                ++p;
            wrong = wrong || (p < n && text[p] != ',' && !lineEnd(p));
        }
        for (; p < n && text[p] != ',' && !lineEnd(p); ++p)
            wrong = wrong || text[p] == '"';
        if (wrong)
            out.values.push_back(out.held);
        ++out.held;
        if (p < n && text[p] == ',')
            ++p;
        while (p < n && lineEnd(p)) {
            ++p;
            lineStart = true;
        }
    }
    return out;
}

// A mark: its one line of texts, as its writer writes it (the rest of a line a line break cut is
// the reading's). A value out of the writer's form is damaged, and so is every value after it.
template <class Rec> void readMark(ListMarkReading& in, Rec& m)
{
    constexpr qsizetype want = qsizetype(std::tuple_size_v<decltype(Rec::Items)>);
    std::array<QString*, want> texts;
    for (size_t k = 0; k < texts.size(); ++k)
        texts[k] = &m.Items[k];
    // a line that holds a mark's values is a mark of its own, never the rest of the one before
    // (a mark named "," begins as a text's rest would)
    static constexpr std::array<int, 1> counts{int(want)};
    in.laidOut(counts, false);
    if (!in.line(texts))
        return;
    in.asWholeLines(texts);
    // the values before the first one out of form read as their writer wrote them; from it on the
    // values do not stand as laid out, and none is taken (nor any text holding a quote)
    const OutOfForm bad = outOfForm(in.bytes());
    const int first = bad.values.empty() ? int(want) : bad.values.front();
    for (int k = 0; k < int(want); ++k)
        if (k >= first || texts[size_t(k)]->contains(QLatin1Char('"'))) {
            texts[size_t(k)]->clear();
            in.fieldDamaged(k);
        }
}

template <class Rec> const QString& nameOf(const Rec& m) { return m.item(1); }

// The list file's marks, each from its own line; `names` names its values in file order.
template <class Rec> ListTextsRead<Rec> readList(const QString& fileName, int limit, std::span<const QString> names)
{
    ListTextsRead<Rec> r;
    r.rule = RewriteRule::AskFirst;
    ListFileLines lines(JobFilePath(fileName));
    ListMarks_Read(lines, r, r.marks, r.kept, limit, names, readMark<Rec>, nameOf<Rec>);
    return r;
}

// The count line and each mark's texts on one line; a mark that is one of `kept` unchanged as the
// file held it.
template <class Rec>
ListFileWriteResult writeList(const QString& fileName, const std::vector<Rec>& marks, int limit, const ListKept<Rec>& kept)
{
    auto writable = [](const Rec& m) {
        return std::all_of(m.Items.begin(), m.Items.end(), [](const QString& t) { return ListText_Writable(t); });
    };
    auto writeMark = [](vb::OutputFile& out, const Rec& m) {
        QStringList line;
        for (const QString& t : m.Items)
            line << vb::Field(t).writeText();
        out.print(line.join(QLatin1Char(',')));
    };
    return ListFile_RewriteNamed(JobFilePath(fileName), marks, limit, kept, writable, writeMark, nameOf<Rec>);
}

const std::array<QString, kDksListItems> kDksItemNames = {
    QStringLiteral("符号"),     QStringLiteral("柱脚長"),   QStringLiteral("法面高"),   QStringLiteral("ベース高"),
    QStringLiteral("捨ｺﾝ高"),   QStringLiteral("砂利高"),   QStringLiteral("縦筋本数"), QStringLiteral("縦筋径"),
    QStringLiteral("横筋本数"), QStringLiteral("横筋径"),   QStringLiteral("斜筋本数"), QStringLiteral("斜筋径"),
    QStringLiteral("ﾊｶﾏ筋縦"),  QStringLiteral("ﾊｶﾏ筋横"),  QStringLiteral("端筋径"),   QStringLiteral("ﾍﾞｰｽ立上"),
};
const std::array<QString, kCftListItems> kCftItemNames = {
    QStringLiteral("符号"),           QStringLiteral("立上壁厚さ"),       QStringLiteral("立上壁高さ"),
    QStringLiteral("法面高"),         QStringLiteral("ベース高"),         QStringLiteral("捨ｺﾝ高"),
    QStringLiteral("砂利高"),         QStringLiteral("基礎両端筋径"),     QStringLiteral("基礎短辺主筋径"),
    QStringLiteral("基礎短辺主筋間隔"), QStringLiteral("基礎長辺残本数"),   QStringLiteral("基礎長辺残筋径"),
    QStringLiteral("布基礎壁上端筋本数"), QStringLiteral("布基礎壁上端筋径"), QStringLiteral("布基礎壁下端筋本数"),
    QStringLiteral("布基礎壁下端筋径"), QStringLiteral("布基礎壁縦筋径"),   QStringLiteral("布基礎壁縦筋間隔"),
    QStringLiteral("布基礎壁横筋本数"), QStringLiteral("布基礎壁横筋径"),   QStringLiteral("ﾊｶﾏ筋径"),
    QStringLiteral("ﾊｶﾏ間隔"),        QStringLiteral("ﾊｶﾏ端筋本数"),     QStringLiteral("ﾊｶﾏ端筋径"),
    QStringLiteral("ﾊｶﾏ残り筋本数"),   QStringLiteral("ﾊｶﾏ残り筋径"),
};

} // namespace

QString DksListFileName() { return listFile("DKSlist"); }
QString CftListFileName() { return listFile("CFTlist"); }

QString DksListItem_Name(int n) { return n >= 1 && n <= kDksListItems ? kDksItemNames[n - 1] : QString(); }
QString CftListItem_Name(int n) { return n >= 1 && n <= kCftListItems ? kCftItemNames[n - 1] : QString(); }

namespace {

const ListReadWords kDksWords{.list = QStringLiteral("独立基礎リスト"), .unit = QStringLiteral("符号"),
                              .holder = QStringLiteral("独立基礎リスト")};
const ListReadWords kCftWords{.list = QStringLiteral("布基礎リスト"), .unit = QStringLiteral("符号"),
                              .holder = QStringLiteral("布基礎リスト")};

template <class Rec> struct ListOf;
template <> struct ListOf<DksListRec> {
    static QString file() { return DksListFileName(); }
    static const ListReadWords& words() { return kDksWords; }
    static constexpr int limit = kMaxDksListMarks;
    static QString itemName(int n) { return DksListItem_Name(n); }
};
template <> struct ListOf<CftListRec> {
    static QString file() { return CftListFileName(); }
    static const ListReadWords& words() { return kCftWords; }
    static constexpr int limit = kMaxCftListMarks;
    static QString itemName(int n) { return CftListItem_Name(n); }
};

} // namespace

template <class Rec> QString ListTextsRead<Rec>::message() const
{
    return ListRead_Message(*this, ListOf<Rec>::words(), ListOf<Rec>::file(),
                            {.read = qsizetype(marks.size()), .limit = ListOf<Rec>::limit});
}

template <class Rec> QStringList ListTexts_LostBy(const ListTextsRead<Rec>& read, const std::vector<Rec>& written)
{
    auto named = [&](int number) {
        const QString& name = nameOf(read.marks[size_t(number - 1)]);
        return name.isEmpty() ? QStringLiteral("%1 番目の符号").arg(number) : name;
    };
    QStringList lost;
    // what was not read: the marks past the limit, those after a reading that lost its step
    lost << read.leftOutNames;
    if (read.leftOutUnnamed > 0)
        lost << QStringLiteral("%1符号を超える%2符号").arg(ListOf<Rec>::limit).arg(read.leftOutUnnamed);
    if (read.ranOnAt > 0)
        lost << (read.ranOnName.isEmpty() ? QStringLiteral("%1 番目の符号").arg(read.ranOnAt) : read.ranOnName) +
                    QStringLiteral("から後の符号");
    // the kept marks whose lines the write puts back
    std::vector<bool> back(read.kept.marks.size(), false);
    ListKeptLines keptLines(read.kept);
    for (const Rec& w : written)
        if (const QByteArray* line = keptLines.lineOf(w))
            for (size_t i = 0; i < back.size(); ++i)
                back[i] = back[i] || line == &read.kept.marks[i].line;
    // each mark's kept lines (in file order), -1 none
    std::vector<int> keptOf(read.marks.size(), -1);
    for (size_t n = 0, k = 0; n < read.marks.size() && k < read.kept.marks.size(); ++n) {
        const ListKeptMark<Rec>& kept = read.kept.marks[k];
        if (!(kept.asRead == read.marks[n]))
            continue;
        const int alike = int(std::count(read.marks.begin(), read.marks.begin() + qsizetype(n), read.marks[n]));
        if (kept.alike == alike)
            keptOf[n] = int(k++);
    }
    // the mark the end of a cut file fell within, whose bytes the write does not put back
    if (read.cut && !read.marks.empty())
        lost << named(int(read.marks.size()));
    // a damaged mark whose lines do not go back loses its unread values unless they were entered
    // since: the written mark of its name holds them, where it is the first of its name (the one
    // a gathering takes)
    for (const ListMarkDamage& d : read.damage) {
        if (d.number < 1 || size_t(d.number) > read.marks.size())
            continue;
        const int kept = keptOf[size_t(d.number - 1)];
        if (kept >= 0 && back[size_t(kept)])
            continue;
        const Rec& asRead = read.marks[size_t(d.number - 1)];
        const QString& name = nameOf(asRead);
        auto ofName = [&](const Rec& m) { return nameOf(m) == name; };
        const auto w = std::find_if(written.begin(), written.end(), ofName);
        bool entered = !name.isEmpty() && w != written.end() &&
                       std::find_if(read.marks.begin(), read.marks.end(), ofName) - read.marks.begin() == d.number - 1;
        for (int n = 2; entered && n <= int(asRead.Items.size()); ++n)
            if (d.fields.isEmpty() || d.fields.contains(ListOf<Rec>::itemName(n)))
                entered = !w->item(n).isEmpty();
        if (!entered && !lost.contains(named(d.number)))
            lost << named(d.number);
    }
    return lost;
}

template struct ListTextsRead<DksListRec>;
template struct ListTextsRead<CftListRec>;
template QStringList ListTexts_LostBy(const DksListRead&, const std::vector<DksListRec>&);
template QStringList ListTexts_LostBy(const CftListRead&, const std::vector<CftListRec>&);

DksListRead DksList_Read() { return readList<DksListRec>(DksListFileName(), kMaxDksListMarks, kDksItemNames); }

CftListRead CftList_Read() { return readList<CftListRec>(CftListFileName(), kMaxCftListMarks, kCftItemNames); }

std::vector<DksListRec> DksListFile_Read() { return DksList_Read().marks; }
std::vector<CftListRec> CftListFile_Read() { return CftList_Read().marks; }

ListFileWriteResult DksListFile_Write(const std::vector<DksListRec>& marks, const ListKept<DksListRec>& kept)
{
    return writeList(DksListFileName(), marks, kMaxDksListMarks, kept);
}

ListFileWriteResult CftListFile_Write(const std::vector<CftListRec>& marks, const ListKept<CftListRec>& kept)
{
    return writeList(CftListFileName(), marks, kMaxCftListMarks, kept);
}

} // namespace qrt95
