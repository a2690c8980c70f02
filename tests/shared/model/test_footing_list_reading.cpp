// The footing and strip-footing lists read mark by mark from damaged files: each kind of damage in
// the first, a middle or the last mark damages its own mark only, the message names the mark and
// the field, and a write puts every line back that it did not change; a file not read whole is
// written over only once the user agreed.
#include "shared/model/jobfiles/list_files.h"

#include "test_job_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

template <class Rec> struct FootingList;
template <> struct FootingList<DksListRec> {
    static constexpr const char* label = "DKSlist";
    static constexpr int limit = kMaxDksListMarks;
    static QString file() { return DksListFileName(); }
    static QString list() { return QStringLiteral("独立基礎リスト"); }
    static DksListRead read() { return DksList_Read(); }
    static ListFileWriteResult write(const std::vector<DksListRec>& m, const ListKept<DksListRec>& k)
    {
        return DksListFile_Write(m, k);
    }
    static QString itemName(int n) { return DksListItem_Name(n); }
};
template <> struct FootingList<CftListRec> {
    static constexpr const char* label = "CFTlist";
    static constexpr int limit = kMaxCftListMarks;
    static QString file() { return CftListFileName(); }
    static QString list() { return QStringLiteral("布基礎リスト"); }
    static CftListRead read() { return CftList_Read(); }
    static ListFileWriteResult write(const std::vector<CftListRec>& m, const ListKept<CftListRec>& k)
    {
        return CftListFile_Write(m, k);
    }
    static QString itemName(int n) { return CftListItem_Name(n); }
};

template <class Rec> constexpr int kItems = int(std::tuple_size_v<decltype(Rec::Items)>);

// Mark m: its name 01+F<m>, then m<m>v<k>.
template <class Rec> Rec mark(int m)
{
    Rec r;
    r.item(1) = QStringLiteral("01+F%1").arg(m);
    for (int k = 2; k <= kItems<Rec>; ++k)
        r.item(k) = QStringLiteral("m%1v%2").arg(m).arg(k);
    return r;
}
template <class Rec> QByteArray line(const Rec& r)
{
    QByteArrayList q;
    for (const QString& t : r.Items)
        q << '"' + t.toLatin1() + '"';
    return q.join(',');
}

// The file of `marks` marks as its writer writes it, each line without its line end.
template <class Rec> QByteArrayList validLines(int marks)
{
    QByteArrayList lines{QByteArray::number(marks)};
    for (int m = 1; m <= marks; ++m)
        lines << line(mark<Rec>(m));
    return lines;
}
QByteArray fileOf(const QByteArrayList& lines) { return lines.join("\r\n") + "\r\n"; }

// Where text f (1-based) of a writer's line stands: its opening and closing quotes.
std::pair<qsizetype, qsizetype> textAt(const QByteArray& l, int f)
{
    qsizetype open = -1;
    for (int k = 1; k <= f; ++k) {
        open = l.indexOf('"', open + 1);
        if (k < f)
            open = l.indexOf('"', open + 1);
    }
    return {open, l.indexOf('"', open + 1)};
}

// One kind of damage done to text f of a mark's line; f is the text it needs (0 any).
struct Damage {
    const char* what;
    std::function<QByteArray(QByteArray line, int f)> apply;
    bool lastText = false;   // done to the line's last text only
    bool notFirst = false;   // not to the first text (it damages the text before)
    bool notLast = false;    // not to the last text (it damages the text after)
};

const std::vector<Damage>& damages()
{
    static const std::vector<Damage> d{
        {"a line break inside a text",
         [](QByteArray l, int f) {
             const auto [o, c] = textAt(l, f);
             return l.insert(o + 1 + (c - o) / 2, "\r\n");
         }},
        {"a line break after a text, before its comma",
         [](QByteArray l, int f) { return l.insert(textAt(l, f).second + 1, "\r\n"); }, false, false, true},
        {"a line break after the comma before a text",
         [](QByteArray l, int f) { return l.insert(textAt(l, f).first, "\r\n"); }, false, true},
        {"a closing quote lost in mid-line", [](QByteArray l, int f) { return l.remove(textAt(l, f).second, 1); },
         false, false, true},
        {"a quote added inside a text", [](QByteArray l, int f) { return l.insert(textAt(l, f).first + 2, '"'); }},
        {"a quote added after a text", [](QByteArray l, int f) { return l.insert(textAt(l, f).second, '"'); }},
        {"a quote left open at the line's end", [](QByteArray l, int) { return l.chopped(1); }, true},
        {"a text that holds a quote and is then cut",
         [](QByteArray l, int f) {
             const qsizetype c = textAt(l, f).second;
             return l.insert(c, "\r\n").insert(textAt(l, f).first + 2, "\"x");
         }},
        {"one value too many", [](QByteArray l, int f) { return l.insert(textAt(l, f).first, "\"x\","); }},
        {"one value too few",
         [](QByteArray l, int f) {
             const auto [o, c] = textAt(l, f);
             return f == 1 ? l.remove(o, c - o + 2) : l.remove(o - 1, c - o + 2);
         }},
        {"a lone CR inside a text",
         [](QByteArray l, int f) {
             const auto [o, c] = textAt(l, f);
             return l.insert(o + 1 + (c - o) / 2, '\r');
         }},
        {"a lone CR between two values", [](QByteArray l, int f) { return l.insert(textAt(l, f).first, '\r'); },
         false, true},
        {"a lone CR after the line's last text", [](QByteArray l, int) { return l + '\r'; }, true},
    };
    return d;
}

template <class Rec> std::vector<Rec> marksOf(int n)
{
    std::vector<Rec> m;
    for (int k = 1; k <= n; ++k)
        m.push_back(mark<Rec>(k));
    return m;
}

// The table: every kind of damage in text 1, a middle text and the last of the first, a middle
// and the last of three marks. The other marks read as in the undamaged file; the damaged one is
// named; a write of what was read leaves the file as it was or writes every line as the file held
// it (the count line mended); the damaged mark entered again is written anew, the other lines as
// they were; left out of a write, it is named as lost.
template <class Rec> void damageTable(JobFolderTest& t, const std::function<void(const QString&, const QByteArray&)>& put,
                                      const std::function<QByteArray()>& get)
{
    using L = FootingList<Rec>;
    const std::vector<Rec> valid = marksOf<Rec>(3);
    const int items = kItems<Rec>;
    for (const Damage& d : damages())
        for (int f : {1, 4, items}) {
            if ((d.lastText && f != items) || (d.notFirst && f == 1) || (d.notLast && f == items))
                continue;
            for (int m = 1; m <= 3; ++m) {
                const std::string at = std::string(L::label) + ": " + d.what + ", text " + std::to_string(f) +
                                       " of mark " + std::to_string(m);
                QByteArrayList lines = validLines<Rec>(3);
                lines[m] = d.apply(lines[m], f);
                const QByteArray damaged = fileOf(lines);
                put(L::file(), damaged);
                const auto r = L::read();
                if (r.marks.size() != 3u) {
                    ADD_FAILURE() << at << ": " << r.marks.size() << " marks\n" << damaged.constData();
                    continue;
                }
                for (int k = 1; k <= 3; ++k) {
                    if (k != m) {
                        EXPECT_EQ(r.marks[size_t(k - 1)], valid[size_t(k - 1)]) << at << ": mark " << k;
                    }
                }
                const Rec& asRead = r.marks[size_t(m - 1)];
                if (r.damaged.isEmpty()) {
                    // a line break that leaves every value whole: read as it stands, its lines kept
                    EXPECT_EQ(asRead, valid[size_t(m - 1)]) << at;
                    EXPECT_TRUE(L::write(r.marks, r.kept).ok()) << at;
                    EXPECT_EQ(get(), damaged) << at;
                    continue;
                }
                EXPECT_EQ(r.damaged, QList<int>{m}) << at;
                EXPECT_FALSE(r.whole()) << at;
                EXPECT_EQ(r.mayRewrite(), MayRewrite::Yes) << at;
                // named by the name it read (the damage in another text: its own), else by its place
                const QString name = valid[size_t(m - 1)].item(1);
                if (f != 1) {
                    EXPECT_EQ(asRead.item(1), name) << at;
                }
                const QString told = asRead.item(1).isEmpty() ? QStringLiteral("%1 番目の符号").arg(m) : asRead.item(1);
                const QString message = r.message();
                EXPECT_TRUE(message.contains(asRead.item(1).isEmpty() ? ' ' + told : QStringLiteral("符号「%1」").arg(told)))
                    << at << message.toStdString();
                EXPECT_TRUE(message.startsWith(L::list() + ' ' + L::file())) << at << message.toStdString();

                // written as read: every line as the file held it, the count line as it was
                EXPECT_TRUE(ListTexts_LostBy(r, r.marks).isEmpty()) << at;
                EXPECT_TRUE(L::write(r.marks, r.kept).ok()) << at;
                EXPECT_EQ(get(), damaged) << at;

                // the damaged mark entered again: written anew, the others as they were; where its
                // name was not read as it stood, its lines are named as lost
                std::vector<Rec> entered = r.marks;
                entered[size_t(m - 1)] = valid[size_t(m - 1)];
                put(L::file(), damaged);
                EXPECT_EQ(ListTexts_LostBy(r, entered), asRead.item(1) == name ? QStringList() : QStringList{told}) << at;
                EXPECT_TRUE(L::write(entered, r.kept).ok()) << at;
                EXPECT_EQ(get(), fileOf(validLines<Rec>(3))) << at;

                // left out of the list: named as lost
                std::vector<Rec> without = r.marks;
                without.erase(without.begin() + (m - 1));
                const QStringList lost = ListTexts_LostBy(r, without);
                EXPECT_EQ(lost.size(), 1) << at;
            }
        }
    (void)t;
}

// The count line no number, empty, too small or too large: every mark read; the write mends it.
template <class Rec> void countTable(const std::function<void(const QString&, const QByteArray&)>& put,
                                     const std::function<QByteArray()>& get)
{
    using L = FootingList<Rec>;
    const std::vector<Rec> valid = marksOf<Rec>(3);
    struct Count {
        const char* line;
        bool countDamaged, extra, fewer;
    } counts[] = {{"x", true, false, false},  {"", true, false, false},  {"-1", true, false, false},
                  {"3.5", true, false, false}, {"2", false, true, false}, {"0", false, true, false},
                  {"9", false, false, true}};
    for (const Count& c : counts) {
        const std::string at = std::string(L::label) + ": count " + c.line;
        QByteArrayList lines = validLines<Rec>(3);
        lines[0] = c.line;
        put(L::file(), fileOf(lines));
        const auto r = L::read();
        EXPECT_EQ(r.marks, valid) << at;
        EXPECT_EQ(r.countDamaged, c.countDamaged) << at;
        EXPECT_EQ(r.extra, c.extra) << at;
        EXPECT_EQ(r.fewer, c.fewer) << at;
        EXPECT_FALSE(r.whole()) << at;
        EXPECT_FALSE(r.message().isEmpty()) << at;
        EXPECT_EQ(r.mayRewrite(), MayRewrite::Yes) << at;
        EXPECT_TRUE(ListTexts_LostBy(r, r.marks).isEmpty()) << at;
        ASSERT_TRUE(L::write(r.marks, r.kept).ok()) << at;
        EXPECT_EQ(get(), fileOf(validLines<Rec>(3))) << at;
    }
}

// The file cut at every byte of its last mark: the marks before it read as they stand; the file
// is then written over only once the user agreed, and then with their lines as they were.
template <class Rec> void cutTable(const std::function<void(const QString&, const QByteArray&)>& put,
                                   const std::function<QByteArray()>& get)
{
    using L = FootingList<Rec>;
    const std::vector<Rec> valid = marksOf<Rec>(3);
    const QByteArray whole = fileOf(validLines<Rec>(3));
    const QByteArray before = fileOf(validLines<Rec>(3).mid(0, 3));   // the count line and marks 1, 2
    for (qsizetype end = before.size(); end < whole.size(); ++end) {
        const std::string at = std::string(L::label) + ": cut after byte " + std::to_string(end);
        const QByteArray cut = whole.left(end);
        put(L::file(), cut);
        const auto r = L::read();
        ASSERT_GE(r.marks.size(), 2u) << at;
        EXPECT_EQ(r.marks[0], valid[0]) << at;
        EXPECT_EQ(r.marks[1], valid[1]) << at;
        if (end >= whole.size() - 2) {
            // only the last line end cut: every byte of the mark read, nothing lost
            EXPECT_EQ(r.marks, valid) << at;
            EXPECT_TRUE(ListTexts_LostBy(r, r.marks).isEmpty()) << at;
            EXPECT_TRUE(L::write(r.marks, r.kept).ok()) << at;
            EXPECT_EQ(get(), whole) << at;
            continue;
        }
        EXPECT_FALSE(r.whole()) << at;
        if (end == before.size()) {
            EXPECT_EQ(r.marks.size(), 2u) << at;
            EXPECT_TRUE(r.fewer) << at;
            continue;
        }
        ASSERT_EQ(r.marks.size(), 3u) << at;
        EXPECT_TRUE(r.cut) << at;
        EXPECT_EQ(r.mayRewrite(), MayRewrite::AskFirst) << at;
        EXPECT_EQ(ListTexts_LostBy(r, r.marks), QStringList{r.marks[2].item(1).isEmpty()
                                                                 ? QStringLiteral("3 番目の符号")
                                                                 : r.marks[2].item(1)})
            << at;
        // not asked: left as it was
        EXPECT_EQ(L::write(r.marks, r.kept).status, ListFileWriteStatus::NotReadWhole) << at;
        EXPECT_EQ(get(), cut) << at;
        // agreed: the marks before it as they were
        ASSERT_TRUE(L::write(r.marks, r.kept.agreed()).ok()) << at;
        EXPECT_TRUE(get().startsWith("3\r\n" + line(valid[0]) + "\r\n" + line(valid[1]) + "\r\n")) << at;
    }
}

class FootingListReading : public JobFolderTest {
protected:
    void put(const QString& name, const QByteArray& bytes) { writeBytes(name, bytes); }
    template <class Rec> QByteArray get() { return readAll(jobDir() + '/' + FootingList<Rec>::file()); }
    template <class Rec> void all()
    {
        auto p = [this](const QString& n, const QByteArray& b) { put(n, b); };
        auto g = [this] { return get<Rec>(); };
        damageTable<Rec>(*this, p, g);
        countTable<Rec>(p, g);
        cutTable<Rec>(p, g);
    }
};

} // namespace

TEST_F(FootingListReading, EachDamageStaysWithItsMarkAndGoesBackAsTheFileHeldIt) { all<DksListRec>(); }
TEST_F(FootingListReading, EachStripDamageStaysWithItsMarkAndGoesBackAsTheFileHeldIt) { all<CftListRec>(); }

// The three: a line break after a closed name, a name holding a quote cut by a line
// break, a strip mark's lost mid-line quote. None splits its mark, makes a mark of its own or
// lets a save write its unread values empty.
TEST_F(FootingListReading, ALineBreakAfterTheNameKeepsTheMarkWhole)
{
    const QByteArray l1 = line(mark<DksListRec>(1)), l2 = line(mark<DksListRec>(2));
    const QByteArray split = QByteArray(l2).insert(l2.indexOf(','), "\r\n");
    const QByteArray damaged = "2\r\n" + l1 + "\r\n" + split + "\r\n";
    writeBytes(DksListFileName(), damaged);
    const DksListRead r = DksList_Read();
    ASSERT_EQ(r.marks.size(), 2u);
    EXPECT_EQ(r.marks[1].item(1), "01+F2");
    EXPECT_FALSE(r.extra);
    ASSERT_TRUE(DksListFile_Write(r.marks, r.kept).ok());
    EXPECT_EQ(readAll(jobDir() + '/' + DksListFileName()), damaged);
}

TEST_F(FootingListReading, AMidLineQuoteLostInAStripMarkLeavesItsOtherValuesToItsLines)
{
    CftListRec m = mark<CftListRec>(1);
    m.item(CFTbs) = "400";
    m.item(CFTsc) = "50";
    QByteArray l = line(m);
    l.remove(l.indexOf("\"400\"") + 4, 1);   // "400,"50"
    writeBytes(CftListFileName(), "1\r\n" + l + "\r\n");
    const CftListRead r = CftList_Read();
    ASSERT_EQ(r.marks.size(), 1u);
    EXPECT_EQ(r.marks[0].item(1), "01+F1");
    EXPECT_EQ(r.marks[0].item(CFTkb), m.item(CFTkb));
    ASSERT_EQ(r.damage.size(), 1);
    EXPECT_TRUE(r.damage[0].fields.contains(QStringLiteral("ベース高"))) << r.message().toStdString();
    // unchanged: its line back as it was
    ASSERT_TRUE(CftListFile_Write(r.marks, r.kept).ok());
    EXPECT_EQ(readAll(jobDir() + '/' + CftListFileName()), "1\r\n" + l + "\r\n");
    // one value entered, the unread ones not: the write would lose them and says so
    std::vector<CftListRec> changed = r.marks;
    changed[0].item(CFTkb) = "9";
    EXPECT_EQ(ListTexts_LostBy(r, changed), QStringList{"01+F1"});
}

// Marks past the list's one limit: named, and the file written over only once the user agreed.
TEST_F(FootingListReading, MarksPastTheLimitAreNamedAndNeverWrittenOverUnasked)
{
    auto check = [&]<class Rec>(Rec*) {
        using L = FootingList<Rec>;
        writeBytes(L::file(), fileOf(validLines<Rec>(L::limit + 1)));
        const auto r = L::read();
        EXPECT_EQ(r.marks.size(), size_t(L::limit)) << L::label;
        EXPECT_EQ(r.leftOutNames, QStringList{QStringLiteral("01+F%1").arg(L::limit + 1)}) << L::label;
        EXPECT_TRUE(r.message().contains(QStringLiteral("01+F%1").arg(L::limit + 1))) << r.message().toStdString();
        EXPECT_EQ(r.mayRewrite(), MayRewrite::AskFirst) << L::label;
        EXPECT_EQ(ListTexts_LostBy(r, r.marks), QStringList{QStringLiteral("01+F%1").arg(L::limit + 1)}) << L::label;
        EXPECT_EQ(L::write(r.marks, r.kept).status, ListFileWriteStatus::NotReadWhole) << L::label;
        EXPECT_EQ(L::write(r.marks, r.kept.agreed()).status, ListFileWriteStatus::Written) << L::label;
        EXPECT_EQ(L::write(marksOf<Rec>(L::limit + 1), ListKept<Rec>::afresh()).status, ListFileWriteStatus::TooMany)
            << L::label;
    };
    check(static_cast<DksListRec*>(nullptr));
    check(static_cast<CftListRec*>(nullptr));
}

// Two marks of one name, one damaged: the damaged one's line goes back to itself only.
TEST_F(FootingListReading, KeptLinesGoBackToTheirOwnMarks)
{
    const DksListRec m1 = mark<DksListRec>(1);
    QByteArray broken = line(m1);
    broken.insert(textAt(broken, 4).first + 3, "\r\n");
    DksListRec emptied = m1;
    emptied.item(4).clear();

    // the first whole, the second damaged: a gathering takes the first; the second is lost
    writeBytes(DksListFileName(), "2\r\n" + line(emptied) + "\r\n" + broken + "\r\n");
    DksListRead r = DksList_Read();
    ASSERT_EQ(r.marks.size(), 2u);
    EXPECT_EQ(r.marks[0], r.marks[1]);
    EXPECT_EQ(ListTexts_LostBy(r, {r.marks[0]}), QStringList{"01+F1"});
    ASSERT_TRUE(DksListFile_Write({r.marks[0]}, r.kept).ok());
    EXPECT_EQ(readAll(jobDir() + '/' + DksListFileName()), "1\r\n" + line(emptied) + "\r\n");

    // the first damaged, the second whole: the first's lines go back to it
    writeBytes(DksListFileName(), "2\r\n" + broken + "\r\n" + line(emptied) + "\r\n");
    r = DksList_Read();
    ASSERT_EQ(r.marks.size(), 2u);
    EXPECT_TRUE(ListTexts_LostBy(r, {r.marks[0]}).isEmpty());
    ASSERT_TRUE(DksListFile_Write({r.marks[0]}, r.kept).ok());
    EXPECT_EQ(readAll(jobDir() + '/' + DksListFileName()), "1\r\n" + broken + "\r\n");
}

// Two marks that only a change after the reading makes alike (the form a window holds them in),
// the second damaged: each goes back to its own lines, in the file's order.
TEST_F(FootingListReading, MarksAChangeMakesAlikeGoBackEachToItsOwnLines)
{
    const DksListRec m1 = mark<DksListRec>(1);
    QByteArray broken = line(m1);
    broken.insert(textAt(broken, 4).first + 3, "\r\n");
    DksListRec whole = m1;
    whole.item(4).clear();
    whole.item(5) = whole.item(5).toUpper();
    const QByteArray bytes = "2\r\n" + line(whole) + "\r\n" + broken + "\r\n";
    writeBytes(DksListFileName(), bytes);
    DksListRead r = DksList_Read();
    ASSERT_EQ(r.damaged, QList<int>{2});
    std::vector<DksListRec> changed = r.marks;
    for (DksListRec& m : changed)
        m.item(5) = m.item(5).toUpper();
    ASSERT_EQ(changed[0], changed[1]);
    ListKept_AsChanged(r.kept, r.marks, changed);
    ASSERT_TRUE(DksListFile_Write(changed, r.kept).ok());
    EXPECT_EQ(readAll(jobDir() + '/' + DksListFileName()), bytes);
}

// Lines edited by hand that Input # reads as the writer's: blanks around the texts, plain values.
TEST_F(FootingListReading, MarksEditedByHandReadWhole)
{
    const DksListRec m1 = mark<DksListRec>(1);
    QStringList spaced, plain;
    for (const QString& t : m1.Items) {
        spaced << " \"" + t + "\" ";
        plain << t;
    }
    writeLines(DksListFileName(), {"2", spaced.join(','), plain.join(',')});
    const DksListRead r = DksList_Read();
    EXPECT_EQ(r.marks, (std::vector<DksListRec>{m1, m1}));
    EXPECT_TRUE(r.whole()) << r.message().toStdString();
}

// A mark whose only text holds a quote of its own at its line's end (the rest of the text lost),
// a blank line, then a mark named ",": its line, which begins as the rest of a cut text would, is
// its own mark, whole or cut by the end of the file, and a file cut within it, once written over
// as agreed, reads back as first read.
TEST_F(FootingListReading, NoTextRunsOnOverABlankLine)
{
    DksListRec comma = mark<DksListRec>(2);
    comma.item(1) = QStringLiteral(",");
    const QByteArray whole = "2\r\n\"01+F1\"x\r\n\r\n" + line(comma) + "\r\n";
    for (const QByteArray& bytes : {whole, whole.left(whole.indexOf("m2v3"))}) {
        const bool cut = bytes != whole;
        SCOPED_TRACE(cut ? "cut within mark 2" : "whole");
        writeBytes(DksListFileName(), bytes);
        const DksListRead r = DksList_Read();
        ASSERT_EQ(r.marks.size(), 2u) << r.message().toStdString();
        const QList<int> damaged = cut ? QList<int>{1, 2} : QList<int>{1};   // 2: the text the end cut within
        EXPECT_EQ(r.damaged, damaged);
        EXPECT_EQ(r.marks[1].item(1), ",");
        EXPECT_EQ(r.cut, cut);
        ASSERT_TRUE(DksListFile_Write(r.marks, r.kept.agreed()).ok());
        EXPECT_EQ(DksList_Read().marks, r.marks);
    }
}

// A mark with one value too many, or its last text cut after a quote it holds, before a mark named
// ",", whose line begins as a text's rest would: that mark is its own damage and the "," mark,
// which the count gives, a mark of its own, so the count line gives the marks read, stays through
// saves, and an entry of the damaged mark keeps the "," mark's line.
TEST_F(FootingListReading, ADamagedMarkKeepsTheNextMarkOfItsOwn)
{
    auto check = [&]<class Rec>(Rec*, bool tooMany) {
        using L = FootingList<Rec>;
        SCOPED_TRACE(tooMany ? "one value too many" : "the last text cut after a quote it holds");
        QByteArrayList lines = validLines<Rec>(4);
        if (tooMany)
            lines[2].insert(textAt(lines[2], kItems<Rec>).first, "\"x\",");
        else
            lines[2].insert(textAt(lines[2], kItems<Rec>).second + 1, "x");
        Rec comma = mark<Rec>(3);
        comma.item(1) = QStringLiteral(",");
        lines[3] = line(comma);
        const QByteArray damaged = fileOf(lines);
        writeBytes(L::file(), damaged);
        const auto r = L::read();
        ASSERT_EQ(r.marks.size(), 4u) << L::label << r.message().toStdString();
        EXPECT_EQ(r.damaged, QList<int>{2}) << L::label;
        EXPECT_FALSE(r.extra || r.fewer || r.cut) << L::label << r.message().toStdString();
        EXPECT_EQ(r.marks[0], mark<Rec>(1)) << L::label;
        EXPECT_EQ(r.marks[2], comma) << L::label;
        EXPECT_EQ(r.marks[3], mark<Rec>(4)) << L::label;
        EXPECT_FALSE(r.message().contains(QStringLiteral("ファイルにある"))) << L::label << r.message().toStdString();
        EXPECT_EQ(r.mayRewrite(), MayRewrite::Yes) << L::label;
        EXPECT_TRUE(ListTexts_LostBy(r, r.marks).isEmpty()) << L::label;
        // saved twice as read: the file as it was each time
        for (int save = 0; save < 2; ++save) {
            const auto again = L::read();
            ASSERT_TRUE(L::write(again.marks, again.kept).ok()) << L::label;
            EXPECT_EQ(get<Rec>(), damaged) << L::label << " save " << save;
        }
        // the damaged mark entered again: written anew, the "," mark's line as it was
        std::vector<Rec> entered = r.marks;
        entered[1] = mark<Rec>(2);
        EXPECT_TRUE(ListTexts_LostBy(r, entered).isEmpty()) << L::label;
        ASSERT_TRUE(L::write(entered, r.kept).ok()) << L::label;
        lines[2] = line(mark<Rec>(2));
        EXPECT_EQ(get<Rec>(), fileOf(lines)) << L::label;
        const auto back = L::read();
        EXPECT_TRUE(back.whole()) << L::label << back.message().toStdString();
        EXPECT_EQ(back.marks, entered) << L::label;
    };
    for (bool tooMany : {true, false}) {
        check(static_cast<DksListRec*>(nullptr), tooMany);
        check(static_cast<CftListRec*>(nullptr), tooMany);
    }
}

// Every kind of damage in a mark's first, a middle or its last text, the mark before one named
// "," (whose line begins as a text's rest would), the count giving every mark: the "," mark is a
// mark of its own, read as the file holds it, and the mark after it too.
TEST_F(FootingListReading, EveryDamageBeforeACommaMarkLeavesItItsOwn)
{
    auto check = [&]<class Rec>(Rec*) {
        using L = FootingList<Rec>;
        const int items = kItems<Rec>;
        Rec comma = mark<Rec>(3);
        comma.item(1) = QStringLiteral(",");
        for (const Damage& d : damages())
            for (int f : {1, 4, items}) {
                if ((d.lastText && f != items) || (d.notFirst && f == 1) || (d.notLast && f == items))
                    continue;
                const std::string at = std::string(L::label) + ": " + d.what + ", text " + std::to_string(f);
                QByteArrayList lines = validLines<Rec>(4);
                lines[2] = d.apply(lines[2], f);
                lines[3] = line(comma);
                const QByteArray damaged = fileOf(lines);
                writeBytes(L::file(), damaged);
                const auto r = L::read();
                ASSERT_EQ(r.marks.size(), 4u) << at << r.message().toStdString() << "\n" << damaged.constData();
                EXPECT_EQ(r.marks[0], mark<Rec>(1)) << at;
                EXPECT_EQ(r.marks[2], comma) << at << "\n" << damaged.constData();
                EXPECT_EQ(r.marks[3], mark<Rec>(4)) << at;
                EXPECT_FALSE(r.extra || r.fewer || r.cut) << at << r.message().toStdString();
                ASSERT_TRUE(L::write(r.marks, r.kept).ok()) << at;
                EXPECT_EQ(get<Rec>(), damaged) << at;
            }
    };
    check(static_cast<DksListRec*>(nullptr));
    check(static_cast<CftListRec*>(nullptr));
}

// The footing writers guard their file as every list writer does: a write given nothing read, or a
// reading's AskFirst the user did not agree to, leaves the file as it was whatever the marks hold
// (too many included); agreed, it is written; a file that cannot be written is told as failed.
TEST_F(FootingListReading, TheWriterGuardsItsFileInOneOrder)
{
    auto check = [&]<class Rec>(Rec*) {
        using L = FootingList<Rec>;
        const QByteArray valid = fileOf(validLines<Rec>(2));
        writeBytes(L::file(), valid);
        const std::vector<Rec> marks{mark<Rec>(3)};
        const std::vector<Rec> tooMany(size_t(L::limit) + 1, mark<Rec>(4));
        ListKept<Rec> asked = ListKept<Rec>::afresh();
        asked.rewrite = MayRewrite::AskFirst;
        for (const ListKept<Rec>& k : {ListKept<Rec>{}, asked}) {
            EXPECT_EQ(L::write(marks, k).status, ListFileWriteStatus::NotReadWhole) << L::label;
            EXPECT_EQ(L::write(tooMany, k).status, ListFileWriteStatus::NotReadWhole) << L::label;
            EXPECT_EQ(get<Rec>(), valid) << L::label;
        }
        EXPECT_EQ(L::write(tooMany, asked.agreed()).status, ListFileWriteStatus::TooMany) << L::label;
        EXPECT_EQ(get<Rec>(), valid) << L::label;
        ASSERT_TRUE(L::write(marks, asked.agreed()).ok()) << L::label;
        EXPECT_EQ(get<Rec>(), fileOf({"1", line(mark<Rec>(3))})) << L::label;
        const QString path = jobDir() + '/' + L::file();
        QFile::remove(path);
        ASSERT_TRUE(QDir().mkpath(path));   // a folder where the file belongs
        EXPECT_EQ(L::write(marks, ListKept<Rec>::afresh()).status, ListFileWriteStatus::Failed) << L::label;
        EXPECT_TRUE(QFileInfo(path).isDir()) << L::label;
        QDir(path).removeRecursively();
    };
    check(static_cast<DksListRec*>(nullptr));
    check(static_cast<CftListRec*>(nullptr));
}
