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

// The texts a writer's line of `line` holds before the first that is not in the writer's form
// ("text" up to a comma or the line's end; a plain value up to a comma, as older files may hold
// it; blanks around either passed over), at most `n`; `bad` the 1-based place of that first one,
// 0 when the line holds n texts in that form and nothing after them.
QStringList writerTexts(const QString& line, int n, int& bad)
{
    QStringList texts;
    qsizetype pos = 0;
    bad = 0;
    auto blanks = [&] {
        while (pos < line.size() && (line[pos] == QLatin1Char(' ') || line[pos] == QLatin1Char('\t')))
            ++pos;
    };
    for (int k = 1; k <= n; ++k) {
        blanks();
        if (pos < line.size() && line[pos] == QLatin1Char('"')) {
            const qsizetype close = line.indexOf(QLatin1Char('"'), pos + 1);
            if (close < 0) {
                bad = k;
                return texts;
            }
            texts << line.mid(pos + 1, close - pos - 1);
            pos = close + 1;
            blanks();
            if (pos < line.size() && line[pos] != QLatin1Char(',')) {
                bad = k;
                texts.removeLast();
                return texts;
            }
        } else {
            if (pos >= line.size()) {   // the line ends before this text
                bad = k;
                return texts;
            }
            qsizetype comma = line.indexOf(QLatin1Char(','), pos);
            if (comma < 0)
                comma = line.size();
            const QString plain = line.mid(pos, comma - pos);
            if (plain.contains(QLatin1Char('"'))) {
                bad = k;
                return texts;
            }
            texts << plain.trimmed();
            pos = comma;
        }
        if (k < n) {
            if (pos >= line.size() || line[pos] != QLatin1Char(',')) {
                bad = k + 1;
                return texts;
            }
            ++pos;
        }
    }
    blanks();
    if (pos < line.size())
        bad = n + 1;
    return texts;
}

// Line `i` holds n texts in the writer's form.
bool writerLine(ListFileLines& file, qsizetype i, int n)
{
    const ListLineValues& v = file.split(i);
    if (v.failed || v.values.size() != n)
        return false;
    int bad = 0;
    writerTexts(file.line(i), n, bad);
    return bad == 0;
}

// The line of a mark that begins at line `first`: that line alone when it holds the mark's n
// texts in the writer's form; else that line with the next one or two when the texts run over
// their line ends (a text with a line break in it), unless the next line is a mark of its own;
// else that line alone, damaged.
struct MarkLines {
    bool blank = false;     // the line holds no value and so no mark
    qsizetype last = 0;     // the mark's last line
    QStringList values;     // its texts as Input # reads them, when it holds n
    QString text;           // its lines, joined by their line ends, when it holds n
    bool whole = false;     // it holds n texts
};
MarkLines markLines(ListFileLines& file, qsizetype first, int n)
{
    MarkLines m;
    m.last = first;
    const ListLineValues& own = file.split(first);
    if (!own.failed && own.values.isEmpty()) {
        m.blank = true;
        return m;
    }
    if (!own.failed && own.values.size() == n) {
        m.values = own.values;
        m.text = file.line(first);
        m.whole = true;
        int bad = 0;
        writerTexts(m.text, n, bad);
        if (bad == 0)
            return m;
        // Input # reads n texts, but one is out of the writer's form: a text that goes on on
        // the next line, or a quote left open at the line's end
    }
    QString joined = file.line(first);
    for (qsizetype next = first + 1; next < file.size() && next <= first + 2; ++next) {
        if (writerLine(file, next, n))
            break;   // the next line is a mark of its own
        joined += QStringLiteral("\r\n") + file.line(next);
        const ListLineValues v = ListLine_Split(joined);
        if (!v.failed && v.values.size() == n) {
            int bad = 0;
            writerTexts(joined, n, bad);
            if (bad == 0) {
                m.last = next;
                m.values = v.values;
                m.text = joined;
                m.whole = true;
                return m;
            }
        }
        if (!v.failed && v.values.size() > n)
            break;
    }
    return m;
}

// The list file's marks, each from its own line or lines; `names(n)` names value n.
template <class Rec>
ListTextsRead<Rec> readList(const QString& fileName, int limit, const QString& listName, QString (*itemName)(int))
{
    constexpr int n = int(std::tuple_size_v<decltype(Rec::Items)>);
    ListTextsRead<Rec> r;
    r.report = ReadReport(ReadReport::Rewrite::AskFirst, listName);
    r.report.file = fileName;
    ListFileLines file(JobFilePath(fileName));
    r.report.found = file.found();
    if (!file.found() || file.size() == 0)
        return r;
    int claimed = 0;
    const bool counted = ListLine_Count(file.line(0), claimed);
    // a first line of more than one value is no count line gone wrong but a mark whose count
    // line is missing: it is read as the first mark
    const qsizetype firstMark = !counted && file.split(0).values.size() > 1 ? 0 : 1;
    int place = 0;
    QStringList pastLimit;
    for (qsizetype i = firstMark; i < file.size(); ++i) {
        const MarkLines lines = markLines(file, i, n);
        if (lines.blank)
            continue;
        ++place;
        Rec rec;
        QStringList damaged;
        std::vector<int> unreadItems;
        if (lines.whole) {
            // a text out of the writer's form (a quote left open at the line's end) is damaged
            // though Input # reads it
            int bad = 0;
            writerTexts(lines.text, n, bad);
            for (int k = 1; k <= n; ++k) {
                const QString& t = lines.values[k - 1];
                // the writer never writes a quote into a text
                if (vb::Field_ReadsBack(t) && !t.contains(QLatin1Char('"')) && k != std::min(bad, n)) {
                    rec.item(k) = t;
                } else {
                    damaged << itemName(k);
                    unreadItems.push_back(k);
                }
            }
        } else {
            int bad = 0;
            const QStringList texts = writerTexts(file.line(i), n, bad);
            for (int k = 1; k <= int(texts.size()); ++k)
                rec.item(k) = texts[k - 1];
            for (int k = int(texts.size()) + 1; k <= n; ++k)
                unreadItems.push_back(k);
            damaged << (bad > n ? QStringLiteral("最後の値の後") : itemName(bad == 0 ? n : bad));
        }
        const bool named = !damaged.contains(itemName(1));
        if (place > limit) {
            if (named)
                pastLimit << rec.item(1);
            else
                ++r.report.leftOut;
            i = lines.last;
            continue;
        }
        if (!named) {
            const QString unread = QStringLiteral("%1 番目の符号").arg(place);
            r.unread << unread;
            r.report.problem(QStringLiteral("%1の%2が読めません。").arg(unread, damaged.join(QStringLiteral("・"))));
        } else {
            r.marks.push_back(rec);
            r.places.push_back(place);
            QByteArray kept;
            if (!damaged.isEmpty()) {
                for (qsizetype k = i; k <= lines.last; ++k)
                    kept += file.bytes(k) + "\r\n";
                r.report.problem(
                    QStringLiteral("符号 %1 の%2が読めません。").arg(rec.item(1), damaged.join(QStringLiteral("・"))));
            }
            r.keptLines.push_back(kept);
            r.unreadItems.push_back(unreadItems);
        }
        i = lines.last;
    }
    if (!pastLimit.isEmpty()) {
        r.unread << pastLimit;
        r.report.problem(QStringLiteral("%1符号を超える %2 は読んでいません。").arg(limit).arg(ListMarkNames_Text(pastLimit)));
    }
    if (r.report.leftOut > 0)
        r.unread << QStringLiteral("%1符号を超える%2符号").arg(limit).arg(r.report.leftOut);
    if (!counted)
        r.report.countDamaged = true;
    else if (claimed > place)
        r.report.cut = true;
    else if (claimed < place)
        r.report.problem(QStringLiteral("%1 の符号数 %2 は、ファイルにある%3符号より少なくなっています。")
                             .arg(fileName)
                             .arg(claimed)
                             .arg(place));
    return r;
}

// The count line and each mark's texts on one line; a damaged mark still unchanged as the file
// held it.
template <class Rec>
bool writeList(const QString& fileName, const std::vector<Rec>& marks, int limit, const ListTextsRead<Rec>* read)
{
    if (marks.size() > size_t(limit))
        return false;
    const std::vector<const QByteArray*> back = read ? read->linesBack(marks) : std::vector<const QByteArray*>();
    return JobFile_Rewrite(JobFilePath(fileName), [&](vb::OutputFile& out) {
        out.write({int16_t(marks.size())});
        for (size_t i = 0; i < marks.size(); ++i) {
            if (i < back.size() && back[i]) {
                out.printBytes(*back[i]);
                continue;
            }
            QStringList line;
            for (const QString& t : marks[i].Items)
                line << vb::Field(t).writeText();
            out.print(line.join(QLatin1Char(',')));
        }
    });
}

const QString kDksItemNames[kDksListItems] = {
    QStringLiteral("符号"),     QStringLiteral("柱脚長"),   QStringLiteral("法面高"),   QStringLiteral("ベース高"),
    QStringLiteral("捨ｺﾝ高"),   QStringLiteral("砂利高"),   QStringLiteral("縦筋本数"), QStringLiteral("縦筋径"),
    QStringLiteral("横筋本数"), QStringLiteral("横筋径"),   QStringLiteral("斜筋本数"), QStringLiteral("斜筋径"),
    QStringLiteral("ﾊｶﾏ筋縦"),  QStringLiteral("ﾊｶﾏ筋横"),  QStringLiteral("端筋径"),   QStringLiteral("ﾍﾞｰｽ立上"),
};
const QString kCftItemNames[kCftListItems] = {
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

template <class Rec>
std::vector<const QByteArray*> ListTextsRead<Rec>::linesBack(const std::vector<Rec>& written) const
{
    std::vector<const QByteArray*> back(written.size(), nullptr);
    std::vector<bool> given(marks.size(), false);
    for (size_t w = 0; w < written.size(); ++w) {
        for (size_t i = 0; i < marks.size(); ++i) {
            if (marks[i].item(1) != written[w].item(1))
                continue;
            // the first mark of the name read is the one a gathering takes
            if (!given[i] && !keptLines[i].isEmpty() && marks[i] == written[w]) {
                back[w] = &keptLines[i];
                given[i] = true;
            }
            break;
        }
    }
    return back;
}

template <class Rec> QStringList ListTextsRead<Rec>::lostBy(const std::vector<Rec>& written) const
{
    QStringList lost = unread;
    const std::vector<const QByteArray*> back = linesBack(written);
    for (size_t i = 0; i < marks.size(); ++i) {
        if (keptLines[i].isEmpty() || std::find(back.begin(), back.end(), &keptLines[i]) != back.end())
            continue;
        const QString& name = marks[i].item(1);
        const bool first = std::find_if(marks.begin(), marks.end(), [&](const Rec& m) { return m.item(1) == name; }) ==
                           marks.begin() + qsizetype(i);
        const auto w = std::find_if(written.begin(), written.end(), [&](const Rec& m) { return m.item(1) == name; });
        const bool entered = first && w != written.end() &&
                             std::all_of(unreadItems[i].begin(), unreadItems[i].end(),
                                         [&](int k) { return !w->item(k).isEmpty(); });
        if (!entered)
            lost << name;
    }
    return lost;
}

template struct ListTextsRead<DksListRec>;
template struct ListTextsRead<CftListRec>;

DksListRead DksList_Read(int limit)
{
    return readList<DksListRec>(DksListFileName(), limit, QStringLiteral("独立基礎リスト"), DksListItem_Name);
}

CftListRead CftList_Read(int limit)
{
    return readList<CftListRec>(CftListFileName(), limit, QStringLiteral("布基礎リスト"), CftListItem_Name);
}

std::vector<DksListRec> DksListFile_Read(int limit) { return DksList_Read(limit).marks; }
std::vector<CftListRec> CftListFile_Read(int limit) { return CftList_Read(limit).marks; }

bool DksListFile_Write(const std::vector<DksListRec>& marks)
{
    return writeList<DksListRec>(DksListFileName(), marks, kMaxDksListMarks, nullptr);
}

bool CftListFile_Write(const std::vector<CftListRec>& marks)
{
    return writeList<CftListRec>(CftListFileName(), marks, kMaxCftListMarks, nullptr);
}

bool DksListFile_Write(const std::vector<DksListRec>& marks, const DksListRead& read)
{
    return writeList(DksListFileName(), marks, kMaxDksListMarks, &read);
}

bool CftListFile_Write(const std::vector<CftListRec>& marks, const CftListRead& read)
{
    return writeList(CftListFileName(), marks, kMaxCftListMarks, &read);
}

} // namespace qrt95
