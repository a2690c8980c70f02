// Every list file read mark by mark: one kind of damage at a time in a file its writer wrote, the
// other marks read as in the undamaged file and a save leaving the file's lines as they were.
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/jobfiles/wall_list_file.h"

#include "platform/core/cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>
#include <vector>

#include "support/list_harm.h"
#include "test_job_fixture.h"

using namespace qrt95;
using qrt95::testing::JobFolderTest;
using testsupport::Harm;
using testsupport::kHarms;

namespace {

QString markName(int i) { return QStringLiteral("N%1").arg(i, 4, 10, QLatin1Char('0')); }

enum class Saved { Written, Kept, Failed, Other };

// A reading's message (a list per floor names its floor's file).
template <class Read> QString told(const Read& r, const QString& file)
{
    if constexpr (requires { r.message(); })
        return r.message();
    else
        return r.message(file);
}

template <class Status> Saved savedOf(Status s)
{
    return s == Status::Written        ? Saved::Written
           : s == Status::NotReadWhole ? Saved::Kept
           : s == Status::Failed       ? Saved::Failed
                                       : Saved::Other;
}

// Each list: its record, file, layout and writer. `text` is a value of a mark's first line that
// holds a text of two characters or more and is no part of the mark's name.
// `subTexts`: a line of a mark after its first and a quoted value of it, for each such line.
struct SubText {
    int line, value;
};

struct WallList {
    using Rec = WallListRecord;
    static constexpr int lines = 1, limit = kWallListMaxMarks, text = 2;
    static constexpr std::array<SubText, 0> subTexts{};
    static QString file() { return WallListFileName(); }
    static Rec make(int i) { return {markName(i), "2", "1013", "200", "13", "150", "2", "16"}; }
    static WallListRead read() { return WallList_Read(); }
    static Saved write(const std::vector<Rec>& m, const ListKept<Rec>& k) { return savedOf(WallList_Write(m, k).status); }
};

struct StairList {
    using Rec = KdnListRec;
    static constexpr int lines = 1, limit = kMaxKdnListMarks, text = 1;
    static constexpr std::array<SubText, 0> subTexts{};
    static QString file() { return KdnListFileName(); }
    static Rec make(int i)
    {
        return {markName(i), "150", "Sc50f0p1s0", "100", "2", "13", "10", "200", "13", "10", "200", "13", "200"};
    }
    static KdnListRead read() { return KdnList_Read(); }
    static Saved write(const std::vector<Rec>& m, const ListKept<Rec>& k) { return savedOf(KdnList_Write(m, k).status); }
};

struct DoorList {
    using Rec = DoorMark;
    static constexpr int lines = 2, limit = kMaxDoorListMarks, text = 7;
    static constexpr std::array subTexts{SubText{1, 0}, SubText{1, 15}};
    static QString file() { return DoorListFileName(); }
    static Rec make(int i)
    {
        DoorMark m;
        m.Symbol = "N";
        m.Number = markName(i).mid(1);
        m.OpeningType = "1";
        m.Places = 2;
        m.SymbolKey = "780000";
        m.NumberKey = "00" + m.Number;
        m.WallKey = "0187150.";
        for (const DoorItem& it : kDoorItems)
            m.*it.field = it.kind == DoorItemKind::Size ? "900" : "13";
        return m;
    }
    static DoorListRead read() { return DoorList_Read(); }
    static Saved write(const std::vector<Rec>& m, const ListKept<Rec>& k) { return savedOf(DoorList_Write(m, k).status); }
};

struct SlabList {
    using Rec = SlbListRec;
    static constexpr int lines = 2, limit = kMaxSlbListMarks, text = 1;
    static constexpr std::array subTexts{SubText{1, 0}, SubText{1, 23}};
    static QString file() { return SlbListFileName(); }
    static Rec make(int i)
    {
        SlbListRec m{markName(i), "150", QStringLiteral("B形配筋"), "100", "Sc50f25p1s0"};
        m.SlbKei.fill("13");
        m.SlbKan.fill("200");
        return m;
    }
    static SlbListRead read() { return SlbList_Read(); }
    static Saved write(const std::vector<Rec>& m, const ListKept<Rec>& k)
    {
        return savedOf(SlbListFile_Write(m, k).status);
    }
};

struct BeamList {
    using Rec = BeamMarkRecord;
    static constexpr int lines = 4, limit = kBemListMaxMarks, text = 1;
    static constexpr std::array subTexts{SubText{1, 0}, SubText{2, 3}, SubText{3, 8}};
    static QString file() { return BemListFileName(1); }
    static Rec make(int i)
    {
        BeamMarkRecord m;
        m.MarkName = markName(i);
        m.PlanWidth = "300";
        m.DanmenType = QStringLiteral("始端中央終端");
        for (BemText f : {&Rec::UpLhon, &Rec::UpMhon, &Rec::UpRhon, &Rec::DnLhon, &Rec::DnMhon, &Rec::DnRhon})
            m.*f = "3";
        for (BemText f : {&Rec::UpLkei, &Rec::UpMkei, &Rec::UpRkei, &Rec::DnLkei, &Rec::DnMkei, &Rec::DnRkei})
            m.*f = "22";
        for (BemText f : {&Rec::LstrpType, &Rec::MstrpType, &Rec::RstrpType})
            m.*f = QStringLiteral("2本");
        for (BemText f : {&Rec::LstrpKei, &Rec::MstrpKei, &Rec::RstrpKei, &Rec::BodyKei, &Rec::HBtomeKei, &Rec::RkStrpKei})
            m.*f = "10";
        for (BemText f : {&Rec::LstrpKan, &Rec::MstrpKan, &Rec::RstrpKan, &Rec::RkStrpKan})
            m.*f = "200";
        m.BodyHon = "2";
        m.HBtomeKan = "1000";
        for (BemText f : {&Rec::Lwide, &Rec::Mwide, &Rec::Rwide})
            m.*f = "300";
        for (BemText f : {&Rec::Lheigt, &Rec::Mheigt, &Rec::Rheigt})
            m.*f = "600";
        m.RkSkKei = "13";
        m.RkSkHon = "2";
        m.RkStrpAnkL = "35";
        return m;
    }
    static BemListRead read() { return BemList_Read(1); }
    static Saved write(const std::vector<Rec>& m, const ListKept<Rec>& k)
    {
        std::vector<Rec> marks = m;
        return savedOf(BemList_Write(1, marks, k).status);
    }
};

struct ColumnList {
    using Rec = ClmListRec;
    static constexpr int lines = 3, limit = kClmListMaxMarks, text = 4;
    // a corner line, a hoop line; the mark line's counts of them, which are no texts; and a corner
    // line's first value, a number whose line's rest holds as many values as a corner line
    static constexpr std::array subTexts{SubText{1, 2}, SubText{1, 3}, SubText{2, 0}, SubText{2, 4}, SubText{0, 20},
                                         SubText{0, 21}, SubText{1, 0}};
    static QString file() { return ClmListFileName(1); }
    static Rec make(int i)
    {
        ClmListRec m;
        m.ClmName = markName(i);
        m.LayOfsY = -250.5f;
        m.SKhon = "12";
        m.SKkei = "25";
        m.HoopDia = "13";
        m.HoopPitch = "100";
        m.HPtyp = QStringLiteral("普通");
        m.WcSK.push_back({150.5f, -200, "12", "D22"});
        ClmListHoopRec h;
        h.WcHPkj = QStringLiteral("外周");
        h.WcHPkei = "D13";
        h.WcHPkan = "100";
        h.WcHKhon = "22";
        h.WcHKkei = "D10";
        h.WcHPsx2 = 600;
        m.WcHP.push_back(h);
        return m;
    }
    static ClmListRead read() { return ClmList_ReadChecked(1); }
    static Saved write(const std::vector<Rec>& m, const ListKept<Rec>& k)
    {
        return savedOf(ClmList_WriteFile(JobFilePath(file()), m, k).status);
    }
};

// The file's lines as they stand (each without its line end) and back.
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> l = bytes.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    for (QByteArray& line : l)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return l;
}

QByteArray bytesOf(const QList<QByteArray>& lines)
{
    QByteArray b;
    for (const QByteArray& l : lines)
        b += l + "\r\n";
    return b;
}

// One value of a line (the fixtures hold no comma inside a value) changed.
template <class Change> QByteArray withValue(const QByteArray& line, qsizetype v, Change change)
{
    QList<QByteArray> values = line.split(',');
    values[v] = change(values[v]);
    return values.join(',');
}

enum class Damage { BreakInText, CloseLostMidLine, OpenAtLineEnd };

// The first line of mark m of a file damaged so.
QByteArray damagedLine(const QByteArray& line, Damage d, qsizetype text)
{
    switch (d) {
    case Damage::BreakInText:   // "150" -> "1 CR LF 50"
        return withValue(line, text, [](const QByteArray& v) { return v.left(2) + "\r\n" + v.mid(2); });
    case Damage::CloseLostMidLine:   // "13","200" -> "13,"200"
        return withValue(line, text, [](const QByteArray& v) { return v.chopped(1); });
    case Damage::OpenAtLineEnd:
        return line.chopped(1);
    }
    return line;
}

class ListDamageTest : public JobFolderTest {
protected:
    // The file of marks `from` to `to` as the writer writes it.
    template <class L> QByteArray writeValid(int from, int to)
    {
        std::vector<typename L::Rec> recs;
        for (int i = from; i <= to; ++i)
            recs.push_back(L::make(i));
        EXPECT_EQ(L::write(recs, ListKept<typename L::Rec>::afresh()), Saved::Written);
        return readAll(jobDir() + '/' + L::file());
    }
    QByteArray onDisk(const QString& file) const { return readAll(jobDir() + '/' + file); }

    // A file whose marks were not all read opens with what was read, says the file is kept and
    // is left as it was by a save of what was read.
    template <class L> void expectKept(const QByteArray& bytes)
    {
        const auto r = L::read();
        EXPECT_EQ(r.mayRewrite(), MayRewrite::No);
        EXPECT_TRUE(told(r, L::file()).contains(QStringLiteral("このファイルは書き換えません。"))) << told(r, L::file()).toStdString();
        EXPECT_EQ(L::write(r.marks, r.kept), Saved::Kept);
        EXPECT_EQ(onDisk(L::file()), bytes);
    }

    // One damage in mark m of the file: every other mark reads as in the undamaged file at its
    // place, the damaged one is named where its values were not read (never a file cut short),
    // and a save writes every line back as the file holds it.
    template <class L> void expectOwnDamage(const QByteArray& bytes, const std::vector<typename L::Rec>& undamaged, int m)
    {
        writeBytes(L::file(), bytes);
        const auto r = L::read();
        EXPECT_FALSE(r.cut);
        EXPECT_FALSE(r.countDamaged);
        EXPECT_FALSE(r.extra);
        EXPECT_FALSE(r.fewer);
        EXPECT_EQ(r.ranOnAt, 0);
        EXPECT_TRUE(r.damaged.isEmpty() || r.damaged == QList<int>{m}) << told(r, L::file()).toStdString();
        ASSERT_EQ(r.marks.size(), undamaged.size()) << told(r, L::file()).toStdString() << "\n" << bytes.toStdString();
        for (size_t k = 0; k < undamaged.size(); ++k)
            if (int(k) + 1 != m) {
                EXPECT_TRUE(r.marks[k] == undamaged[k]) << "mark " << k + 1 << "\n" << bytes.toStdString();
            }
        EXPECT_EQ(r.mayRewrite(), MayRewrite::Yes);
        EXPECT_EQ(L::write(r.marks, r.kept), Saved::Written);
        EXPECT_EQ(onDisk(L::file()), bytes);
    }

    // Files a writer writes, in every form its values take: each reads whole and a save of what
    // was read gives the same bytes.
    template <class L> void validForms()
    {
        const QByteArray valid = writeValid<L>(1, 3);
        const QList<QByteArray> lines = linesOf(valid);
        ASSERT_EQ(lines.size(), 1 + 3 * L::lines);
        // same: the writer writes these bytes back (a text it quotes, read unquoted, comes back quoted)
        auto expectWhole = [&](const QByteArray& bytes, size_t marks, bool same = true) {
            writeBytes(L::file(), bytes);
            const auto r = L::read();
            EXPECT_TRUE(r.whole()) << told(r, L::file()).toStdString();
            EXPECT_EQ(r.mayRewrite(), MayRewrite::Yes);
            EXPECT_EQ(r.marks.size(), marks);
            EXPECT_EQ(L::write(r.marks, r.kept), Saved::Written);
            QByteArray back = onDisk(L::file());
            if (!bytes.endsWith('\n'))
                back.chop(2);
            if (same) {
                EXPECT_EQ(back, bytes);
            }
        };
        const QByteArray texts[] = {"\"\"", "\"1,5\"", "\" 15 \"", "\",\"", vb::toCp932(QStringLiteral("\"１５，　\"")), "15"};
        for (const QByteArray& text : texts)
            for (int m : {1, 3}) {
                SCOPED_TRACE(::testing::Message() << text.toStdString() << " in mark " << m);
                QList<QByteArray> l = lines;
                const qsizetype first = 1 + (m - 1) * L::lines;
                l[first] = withValue(l[first], L::text, [&](const QByteArray&) { return text; });
                const bool quoted = text.startsWith('"');
                expectWhole(bytesOf(l), 3, quoted);
                expectWhole(bytesOf(l).chopped(2), 3, quoted);   // the last line without its line end
            }
        expectWhole(valid.chopped(2), 3);
        expectWhole(QByteArray(valid).replace("\r\n", "\n"), 3, false);   // line ends of LF alone
        // the file's last value a text with a comma or an empty one, without a line end after it
        if (lines.last().endsWith('"'))
            for (const QByteArray& text : {QByteArray("\"1,5\""), QByteArray("\"\""), QByteArray("\" \"")}) {
                SCOPED_TRACE(text.toStdString());
                QList<QByteArray> l = lines;
                l.last() = withValue(l.last(), l.last().count(',') , [&](const QByteArray&) { return text; });
                expectWhole(bytesOf(l).chopped(2), 3);
                expectWhole(bytesOf(l), 3);
            }
        expectWhole("0\r\n", 0);
        expectWhole("0", 0);
    }

    template <class L> void everyDamage()
    {
        const QByteArray valid = writeValid<L>(1, 3);
        const auto undamaged = L::read();
        ASSERT_TRUE(undamaged.whole()) << told(undamaged, L::file()).toStdString();
        ASSERT_EQ(undamaged.marks.size(), 3u);
        const QList<QByteArray> lines = linesOf(valid);
        ASSERT_EQ(lines.size(), 1 + 3 * L::lines);

        // every kind of damage in the first, a middle and the last mark, on its first line and on
        // each later line: the other marks read as in the undamaged file at their places, the
        // damaged one is its own damage (never a file cut short), and a save either leaves the
        // file as it was or writes every line back as the file holds it
        std::vector<SubText> places{{0, L::text}, {0, 0}};
        places.insert(places.end(), L::subTexts.begin(), L::subTexts.end());
        // the last value of a mark's last line (of the last mark, the file's last value)
        places.push_back({L::lines - 1, int(lines[L::lines].count(','))});
        for (Harm h : kHarms)
            for (int m : {1, 2, 3})
                for (const SubText& place : places) {
                    const qsizetype line = 1 + (m - 1) * L::lines + place.line;
                    const QByteArray harmedLine = testsupport::harmed(lines[line].split(','), h, place.value);
                    if (harmedLine.isEmpty())
                        continue;
                    SCOPED_TRACE(::testing::Message() << "harm " << int(h) << " in mark " << m << " line " << place.line
                                                      << " value " << place.value);
                    QList<QByteArray> l = lines;
                    l[line] = harmedLine;
                    expectOwnDamage<L>(bytesOf(l), undamaged.marks, m);
                    // a line broken where a comma stood reads whole, as it stands
                    if (h == Harm::BreakForComma) {
                        const auto r = L::read();
                        EXPECT_TRUE(r.damaged.isEmpty());
                        EXPECT_TRUE(r.marks == undamaged.marks);
                    }
                }

        // a line's first value a text holding a quote, broken by a line break or a lone CR before
        // that quote: the line's rest reads alone as a whole line too, and the count tells it for
        // the text's rest (that mark damaged, not a mark more)
        if constexpr (!std::is_same_v<L, ColumnList>)
            for (int m : {1, 2, 3})
                for (const SubText& place : places)
                    for (Harm h : {Harm::BreakInText, Harm::LoneCr}) {
                        if (place.value != 0)
                            continue;
                        SCOPED_TRACE(::testing::Message() << "harm " << int(h) << " before a quote in mark " << m
                                                          << " line " << place.line);
                        QList<QByteArray> l = lines;
                        const qsizetype line = 1 + (m - 1) * L::lines + place.line;
                        l[line] = withValue(l[line], 0, [](const QByteArray&) { return QByteArray("\"8\"\""); });
                        l[line] = testsupport::harmed(l[line].split(','), h, 0);
                        ASSERT_FALSE(l[line].isEmpty());
                        expectOwnDamage<L>(bytesOf(l), undamaged.marks, m);
                    }

        // a mark's last line cut within its first text (after a comma in it or not), the rest of
        // the line lost, before whole marks, the count one too small, right or none: each whole
        // line after it stays its own mark (never the cut text's rest), the cut mark alone
        // damaged, a save writing every line back; so too an earlier line of the mark that begins
        // with a text, its next line the mark's own
        for (int m : {1, 2})
            for (int cutLine = L::lines - 1; cutLine >= 0; --cutLine)
                for (const char* count : {"2", "3", "x"})
                    for (const char* cutAfter : {"", ","}) {
                        SCOPED_TRACE(::testing::Message() << "line " << cutLine << " of mark " << m << " cut" << cutAfter
                                                          << ", count " << count);
                        QList<QByteArray> l = lines;
                        const qsizetype line = (m - 1) * L::lines + 1 + cutLine;
                        const bool emptyText = l[line].startsWith("\"\"");
                        if (cutLine + 1 < L::lines && (emptyText || !l[line].startsWith('"')))
                            continue;   // an earlier line that begins with no text
                        if (*cutAfter && emptyText)
                            continue;   // an empty first text: no text to cut within
                        l[line] = l[line].left(2) + cutAfter;
                        l[0] = count;
                        writeBytes(L::file(), bytesOf(l));
                        const auto r = L::read();
                        ASSERT_EQ(r.marks.size(), 3u) << told(r, L::file()).toStdString();
                        EXPECT_EQ(r.damaged, QList<int>{m}) << told(r, L::file()).toStdString();
                        for (size_t k = 0; k < 3; ++k)
                            if (int(k) + 1 != m) {
                                EXPECT_TRUE(r.marks[k] == undamaged.marks[k]) << "mark " << k + 1;
                            }
                        EXPECT_EQ(L::write(r.marks, r.kept), Saved::Written);
                        l[0] = "3";
                        EXPECT_EQ(onDisk(L::file()), bytesOf(l));
                    }

        // the file's bytes end anywhere within its last mark, that mark whole or its first one
        // damaged: the marks before it read as they stand; a save leaves a cut file as it was
        const qsizetype lastFrom = bytesOf(lines.mid(0, 1 + 2 * L::lines)).size();
        QList<QByteArray> firstOpen = lines;
        firstOpen[1] = testsupport::harmed(lines[1].split(','), Harm::CloseLostMidLine, 0);
        for (const QByteArray& file : {valid, bytesOf(firstOpen)})
            for (qsizetype n = lastFrom - 1; n <= file.size(); ++n) {
                SCOPED_TRACE(::testing::Message() << "cut at byte " << n << (file == valid ? "" : ", mark 1 damaged"));
                const QByteArray bytes = file.left(n);
                writeBytes(L::file(), bytes);
                const auto r = L::read();
                ASSERT_GE(r.marks.size(), 2u);
                EXPECT_EQ(r.ranOnAt, 0);
                EXPECT_TRUE(r.marks[1] == undamaged.marks[1]);
                if (file == valid) {
                    EXPECT_TRUE(r.marks[0] == undamaged.marks[0]);
                }
                const Saved saved = L::write(r.marks, r.kept);
                if (r.mayRewrite() != MayRewrite::Yes) {
                    EXPECT_EQ(saved, Saved::Kept);
                    EXPECT_EQ(onDisk(L::file()), bytes);
                    continue;
                }
                EXPECT_FALSE(r.cut);
                EXPECT_EQ(saved, Saved::Written);
                const auto back = L::read();
                EXPECT_TRUE(back.marks == r.marks);
            }

        // one text damaged in mark 1 or mark 2: that mark alone damaged, named, and kept as it is
        for (Damage d : {Damage::BreakInText, Damage::CloseLostMidLine, Damage::OpenAtLineEnd})
            for (int m : {1, 2}) {
                SCOPED_TRACE(::testing::Message() << "damage " << int(d) << " in mark " << m);
                QList<QByteArray> damagedLines = lines;
                const qsizetype first = 1 + (m - 1) * L::lines;
                damagedLines[first] = damagedLine(lines[first], d, L::text);
                const QByteArray damaged = bytesOf(damagedLines);
                writeBytes(L::file(), damaged);
                const auto r = L::read();
                EXPECT_EQ(r.damaged, QList<int>{m});
                EXPECT_FALSE(r.cut);
                EXPECT_FALSE(r.extra);
                EXPECT_FALSE(r.countDamaged);
                EXPECT_EQ(r.mayRewrite(), MayRewrite::Yes);
                ASSERT_EQ(r.marks.size(), 3u);
                for (size_t k = 0; k < 3; ++k) {
                    if (int(k) + 1 != m) {
                        EXPECT_TRUE(r.marks[k] == undamaged.marks[k]) << "mark " << k + 1;
                    }
                }
                ASSERT_EQ(r.damage.size(), 1);
                EXPECT_EQ(r.damage[0].name, markName(m));
                EXPECT_FALSE(r.damage[0].fields.isEmpty());
                EXPECT_TRUE(told(r, L::file()).contains(QStringLiteral("「%1」の").arg(markName(m)))) << told(r, L::file()).toStdString();
                EXPECT_EQ(L::write(r.marks, r.kept), Saved::Written);
                EXPECT_EQ(onDisk(L::file()), damaged);
            }

        // a count line that is no count, too small or too large: every mark read as it stands,
        // named, and a save writes the marks with their count
        for (const char* count : {"x", "", "-1", "3.5", "1 2", "1", "0", "7"}) {
            SCOPED_TRACE(count);
            QList<QByteArray> l = lines;
            l[0] = count;
            writeBytes(L::file(), bytesOf(l));
            const auto r = L::read();
            EXPECT_FALSE(r.whole());
            EXPECT_TRUE(r.damaged.isEmpty());
            EXPECT_TRUE(r.marks == undamaged.marks);
            EXPECT_TRUE(told(r, L::file()).contains(QStringLiteral("数"))) << told(r, L::file()).toStdString();
            EXPECT_EQ(r.mayRewrite(), MayRewrite::Yes);
            EXPECT_EQ(L::write(r.marks, r.kept), Saved::Written);
            EXPECT_EQ(onDisk(L::file()), valid);
        }

        // two marks that read alike, the second damaged: each goes back as its own lines
        {
            QList<QByteArray> mark(lines.mid(1, L::lines));
            mark[0] = withValue(mark[0], L::text, [](const QByteArray&) { return QByteArray("\"\""); });
            QList<QByteArray> twice{"2"};
            twice << mark;
            mark[0] = withValue(mark[0], L::text, [](const QByteArray&) { return QByteArray("\"1\r\n5\""); });
            twice << mark;
            const QByteArray bytes = bytesOf(twice);
            writeBytes(L::file(), bytes);
            const auto r = L::read();
            EXPECT_EQ(r.damaged, QList<int>{2});
            ASSERT_EQ(r.marks.size(), 2u);
            EXPECT_TRUE(r.marks[0] == r.marks[1]);
            EXPECT_EQ(L::write(r.marks, r.kept), Saved::Written);
            EXPECT_EQ(onDisk(L::file()), bytes);
            // the damaged one changed: the first written as ever, the second entered anew
            auto marks = r.marks;
            marks[1] = L::make(9);
            EXPECT_EQ(L::write(marks, r.kept), Saved::Written);
            const auto again = L::read();
            EXPECT_TRUE(again.whole()) << told(again, L::file()).toStdString();
            EXPECT_TRUE(again.marks == marks);
        }

        // a mark's lines broken elsewhere than its writer breaks them, in the first, a middle or
        // the last mark: all on one line, read whole as it stands; parted at another value (as a
        // value too many on one line and one too few on the next leave them, the values between
        // moved to other items), that mark damaged, the others read as ever; a save writing the
        // file as it was
        if (L::lines > 1 && !std::is_same_v<L, ColumnList>)
            for (int m : {1, 2, 3})
                for (int breakAt : {0, 1, 20}) {
                    SCOPED_TRACE(::testing::Message() << "mark " << m << " re-broken after value " << breakAt);
                    QList<QByteArray> values;
                    const qsizetype first = 1 + (m - 1) * L::lines;
                    for (qsizetype k = first; k < first + L::lines; ++k)
                        values << lines[k].split(',');
                    QList<QByteArray> l = lines.mid(0, first);
                    if (breakAt == 0)
                        l << values.join(',');
                    else
                        l << values.mid(0, breakAt).join(',') << values.mid(breakAt).join(',');
                    l << lines.mid(first + L::lines);
                    const QByteArray bytes = bytesOf(l);
                    writeBytes(L::file(), bytes);
                    if (breakAt == 0) {
                        const auto r = L::read();
                        EXPECT_TRUE(r.whole()) << told(r, L::file()).toStdString();
                        EXPECT_TRUE(r.marks == undamaged.marks);
                    }
                    expectOwnDamage<L>(bytes, undamaged.marks, m);
                    if (breakAt != 0) {
                        EXPECT_EQ(L::read().damaged, QList<int>{m});
                    }
                }

        // a value too many on one line of a mark and one too few on the next (or the other way),
        // so that its lines together hold its values, moved from one item to another between the
        // two damages: that mark damaged, none of its values taken where it stands ("9", the
        // value added, in no item), the others read as ever, a save writing the file as it was
        if constexpr (L::lines > 1)
            for (int m : {1, 2, 3})
                for (int upper = 0; upper + 1 < L::lines; ++upper)
                    for (const bool moreFirst : {true, false}) {
                        SCOPED_TRACE(::testing::Message() << "mark " << m << " lines " << upper << " and " << upper + 1
                                                          << (moreFirst ? ", more on the first" : ", fewer on the first"));
                        QList<QByteArray> l = lines;
                        const qsizetype more = 1 + (m - 1) * L::lines + upper + (moreFirst ? 0 : 1);
                        const qsizetype fewer = 1 + (m - 1) * L::lines + upper + (moreFirst ? 1 : 0);
                        l[more] = testsupport::harmed(l[more].split(','), Harm::ValueTooMany, 1);
                        const QList<QByteArray> v = l[fewer].split(',');
                        l[fewer] = testsupport::harmed(v, Harm::ValueTooFew, v.size() - 1);
                        expectOwnDamage<L>(bytesOf(l), undamaged.marks, m);
                        const auto r = L::read();
                        EXPECT_EQ(r.damaged, QList<int>{m});
                        ASSERT_EQ(r.marks.size(), 3u);
                        EXPECT_EQ(L::write({r.marks[size_t(m - 1)]}, ListKept<typename L::Rec>::afresh()), Saved::Written);
                        EXPECT_FALSE(onDisk(L::file()).contains("\"9\"")) << onDisk(L::file()).toStdString();
                    }

        // a line of the first mark missing (any but its first), the second mark's first line whole
        // or broken before or in place of the comma after its eleventh value (or its last but
        // one): the first mark alone damaged, no file told cut, the others read as ever, a save
        // writing the file as it was
        if constexpr (L::lines > 1)
            for (int missing = 1; missing < L::lines; ++missing)
                for (const std::optional<Harm> broken :
                     {std::optional<Harm>(), std::optional(Harm::BreakBeforeComma), std::optional(Harm::BreakForComma)})
                    for (const char* count : {"3", "x"}) {
                        SCOPED_TRACE(::testing::Message() << "line " << missing << " missing, broken "
                                                          << (broken ? int(*broken) : -1) << ", count " << count);
                        QList<QByteArray> l = lines;
                        l[0] = count;
                        if (broken) {
                            const QList<QByteArray> values = lines[1 + L::lines].split(',');
                            l[1 + L::lines] = testsupport::harmed(values, *broken,
                                                                  std::min<qsizetype>(10, values.size() - 2));
                        }
                        l.removeAt(1 + missing);
                        const QByteArray bytes = bytesOf(l);
                        writeBytes(L::file(), bytes);
                        const auto r = L::read();
                        EXPECT_FALSE(r.cut) << told(r, L::file()).toStdString();
                        EXPECT_EQ(r.damaged, QList<int>{1}) << told(r, L::file()).toStdString();
                        ASSERT_EQ(r.marks.size(), 3u) << told(r, L::file()).toStdString();
                        EXPECT_TRUE(r.marks[1] == undamaged.marks[1]);
                        EXPECT_TRUE(r.marks[2] == undamaged.marks[2]);
                        EXPECT_EQ(L::write(r.marks, r.kept), Saved::Written);
                        l[0] = lines[0];   // a count line that is no count written anew
                        EXPECT_EQ(onDisk(L::file()), bytesOf(l));
                    }

        // two marks, the first lacking its last two lines: as many lines as two marks of the older
        // layout hold, the count line 2 or none; read alike in the newer layout, the first mark
        // alone damaged, and a save writes the file back so (its count line mended)
        if constexpr (std::is_same_v<L, BeamList>)
            for (const char* count : {"2", "x"}) {
                SCOPED_TRACE(::testing::Message() << "two lines missing, count " << count);
                QList<QByteArray> l{count};
                l << lines.mid(1, 2) << lines.mid(1 + L::lines, L::lines);
                writeBytes(L::file(), bytesOf(l));
                const auto r = L::read();
                EXPECT_FALSE(r.olderLayout) << told(r, L::file()).toStdString();
                EXPECT_EQ(r.damaged, QList<int>{1}) << told(r, L::file()).toStdString();
                ASSERT_EQ(r.marks.size(), 2u);
                EXPECT_TRUE(r.marks[1] == undamaged.marks[1]);
                EXPECT_EQ(L::write(r.marks, r.kept), Saved::Written);
                l[0] = "2";
                EXPECT_EQ(onDisk(L::file()), bytesOf(l));
            }

        // a value too few on one line of a mark and one too many on a line not next to it (its
        // values as many as its own, on as many lines): two damages, no value moved between its
        // lines; the other marks read as ever and a save writes the file as it was
        if constexpr (std::is_same_v<L, BeamList>)   // the list of more than two lines a mark
            for (int m : {1, 2, 3}) {
                SCOPED_TRACE(::testing::Message() << "mark " << m << " a value too few and one too many");
                const qsizetype first = 1 + (m - 1) * L::lines, last = first + L::lines - 1;
                QList<QByteArray> l = lines;
                l[first + 1] = testsupport::harmed(lines[first + 1].split(','), Harm::ValueTooFew, 0);
                l[last] = testsupport::harmed(lines[last].split(','), Harm::ValueTooMany, 0);
                const QByteArray bytes = bytesOf(l);
                writeBytes(L::file(), bytes);
                const auto r = L::read();
                EXPECT_EQ(r.damaged, QList<int>{m}) << told(r, L::file()).toStdString();
                ASSERT_EQ(r.marks.size(), undamaged.marks.size());
                for (size_t k = 0; k < r.marks.size(); ++k)
                    EXPECT_TRUE(int(k) + 1 == m || r.marks[k] == undamaged.marks[k]) << k;
                EXPECT_EQ(r.marks[size_t(m - 1)].MarkName, undamaged.marks[size_t(m - 1)].MarkName);
                EXPECT_EQ(L::write(r.marks, r.kept), Saved::Written);
                EXPECT_EQ(onDisk(L::file()), bytes);
            }

        // marks past the limit: named, the file kept
        {
            QList<QByteArray> l = linesOf(writeValid<L>(1, L::limit));
            l[0] = QByteArray::number(L::limit + 1);
            l << linesOf(writeValid<L>(L::limit + 1, L::limit + 1)).mid(1);
            const QByteArray bytes = bytesOf(l);
            writeBytes(L::file(), bytes);
            const auto r = L::read();
            EXPECT_EQ(int(r.marks.size()), L::limit);
            EXPECT_EQ(r.leftOutNames, QStringList{markName(L::limit + 1)});
            EXPECT_TRUE(told(r, L::file()).contains(markName(L::limit + 1))) << told(r, L::file()).toStdString();
            expectKept<L>(bytes);
        }
    }
};

} // namespace

namespace {

// Every list writer guards its file in one order: a write given nothing read, or a reading's
// AskFirst the user did not agree to, leaves the file as it was whatever the marks hold (too many
// included); a file that cannot be written is told as failed (never thrown), the file as it was.
class ListWriteGuardTest : public ListDamageTest {
protected:
    template <class L> void guarded()
    {
        using Rec = typename L::Rec;
        const QByteArray valid = writeValid<L>(1, 2);
        std::vector<Rec> marks{L::make(3)};
        std::vector<Rec> tooMany(size_t(L::limit) + 1, L::make(4));
        ListKept<Rec> asked = ListKept<Rec>::afresh();
        asked.rewrite = MayRewrite::AskFirst;
        for (const ListKept<Rec>& k : {ListKept<Rec>{}, asked}) {
            EXPECT_EQ(L::write(marks, k), Saved::Kept);
            EXPECT_EQ(L::write(tooMany, k), Saved::Kept);
            EXPECT_EQ(onDisk(L::file()), valid);
        }
        EXPECT_EQ(L::write(marks, asked.agreed()), Saved::Written);
        QFile::remove(JobFileLocalPath(L::file()));
        ASSERT_TRUE(QDir().mkpath(JobFileLocalPath(L::file())));   // a folder where the file belongs
        EXPECT_EQ(L::write(marks, ListKept<Rec>::afresh()), Saved::Failed);
        EXPECT_TRUE(QFileInfo(JobFileLocalPath(L::file())).isDir());
    }
    QString JobFileLocalPath(const QString& file) const { return jobDir() + '/' + file; }
};

} // namespace

TEST_F(ListWriteGuardTest, WallList) { guarded<WallList>(); }
TEST_F(ListWriteGuardTest, StairList) { guarded<StairList>(); }
TEST_F(ListWriteGuardTest, OpeningsList) { guarded<DoorList>(); }
TEST_F(ListWriteGuardTest, SlabList) { guarded<SlabList>(); }
TEST_F(ListWriteGuardTest, BeamList) { guarded<BeamList>(); }
TEST_F(ListWriteGuardTest, ColumnList) { guarded<ColumnList>(); }

TEST_F(ListDamageTest, WallList) { everyDamage<WallList>(); }
TEST_F(ListDamageTest, StairList) { everyDamage<StairList>(); }
TEST_F(ListDamageTest, OpeningsList) { everyDamage<DoorList>(); }
TEST_F(ListDamageTest, SlabList) { everyDamage<SlabList>(); }
TEST_F(ListDamageTest, BeamList) { everyDamage<BeamList>(); }
TEST_F(ListDamageTest, ColumnList) { everyDamage<ColumnList>(); }

TEST_F(ListDamageTest, WallListValidForms) { validForms<WallList>(); }
TEST_F(ListDamageTest, StairListValidForms) { validForms<StairList>(); }
TEST_F(ListDamageTest, OpeningsListValidForms) { validForms<DoorList>(); }
TEST_F(ListDamageTest, SlabListValidForms) { validForms<SlabList>(); }
TEST_F(ListDamageTest, BeamListValidForms) { validForms<BeamList>(); }
TEST_F(ListDamageTest, ColumnListValidForms) { validForms<ColumnList>(); }

// The column list's numbers in every form its writer gives them (an exponent for the very small and
// the very large, a negative zero) read whole, a save giving the same bytes.
TEST_F(ListDamageTest, ColumnListNumbersInEveryWrittenForm)
{
    std::vector<ClmListRec> marks;
    for (float v : {1e-5f, 1.5e20f, -0.0f, -3.4e38f, 0.1f, 1234567.0f}) {
        ClmListRec m = ColumnList::make(int(marks.size()) + 1);
        m.LayOfsX = v;
        m.LayOfsY = -v;
        m.WcSK = {{v, -v, "2", "D19"}};
        marks.push_back(m);
    }
    ASSERT_EQ(ColumnList::write(marks, ListKept<ClmListRec>::afresh()), Saved::Written);
    const QByteArray bytes = onDisk(ColumnList::file());
    const auto r = ColumnList::read();
    EXPECT_TRUE(r.whole()) << r.message(ColumnList::file()).toStdString();
    ASSERT_EQ(r.marks.size(), marks.size());
    for (size_t k = 0; k < marks.size(); ++k) {
        EXPECT_EQ(r.marks[k].LayOfsX, marks[k].LayOfsX) << k;
        ASSERT_EQ(r.marks[k].WcSK.size(), 1u) << k;
        EXPECT_EQ(r.marks[k].WcSK[0].WcSKy, marks[k].WcSK[0].WcSKy) << k;
    }
    EXPECT_EQ(ColumnList::write(r.marks, r.kept), Saved::Written);
    EXPECT_EQ(onDisk(ColumnList::file()), bytes);
}

namespace {

// A quote added within a value of mark 2 ("150" -> "1"50", a text no entry writes): the mark is
// named damaged, or reads as in the undamaged file.
class QuoteAddedTest : public ListDamageTest {
protected:
    template <class L> void quoteAdded()
    {
        const QList<QByteArray> lines = linesOf(writeValid<L>(1, 3));
        const auto undamaged = L::read();
        QList<QByteArray> l = lines;
        l[1 + L::lines] = testsupport::harmed(lines[1 + L::lines].split(','), Harm::QuoteAdded, L::text);
        writeBytes(L::file(), bytesOf(l));
        const auto r = L::read();
        ASSERT_EQ(r.marks.size(), 3u);
        EXPECT_TRUE(r.damaged == QList<int>{2} || r.marks[1] == undamaged.marks[1])
            << l[1 + L::lines].toStdString() << " reads otherwise, named nowhere: " << told(r, L::file()).toStdString();
    }
};

} // namespace

TEST_F(QuoteAddedTest, WallList) { quoteAdded<WallList>(); }
TEST_F(QuoteAddedTest, StairList) { quoteAdded<StairList>(); }
TEST_F(QuoteAddedTest, OpeningsList) { quoteAdded<DoorList>(); }
TEST_F(QuoteAddedTest, SlabList) { quoteAdded<SlabList>(); }
TEST_F(QuoteAddedTest, BeamList) { quoteAdded<BeamList>(); }
TEST_F(QuoteAddedTest, ColumnList) { quoteAdded<ColumnList>(); }

// A lone CR within a number of a corner line or within a hoop line's last number: that mark alone
// is damaged, no other line is read as a mark of its own, and the count of marks stays.
TEST_F(ListDamageTest, ColumnListLoneCrDamagesItsMarkOnlyAndGoesBackAsHeld)
{
    writeValid<ColumnList>(1, 3);
    QList<QByteArray> l = linesOf(onDisk(ColumnList::file()));
    l[2] = testsupport::harmed(l[2].split(','), Harm::LoneCr, 0);   // 15 CR 0.5,-200,"12","D22"
    writeBytes(ColumnList::file(), bytesOf(l));
    const auto r = ColumnList::read();
    EXPECT_FALSE(r.extra) << r.message(ColumnList::file()).toStdString();
    EXPECT_EQ(r.marks.size(), 3u);
    EXPECT_EQ(r.marks.size() > 1 ? r.marks[1].ClmName : QString(), markName(2));

    // a lone CR within the last number of a hoop line (400 -> 4 CR 00) of the first, a middle or
    // the last mark: the rest is that number's, under the count line and under one that is no
    // count, and the file saved with its count mended is written again alike
    std::vector<ClmListRec> marks;
    for (int i = 1; i <= 3; ++i) {
        marks.push_back(ColumnList::make(i));
        marks.back().WcHP[0].WcHPsy2 = 400;
    }
    for (int m : {1, 2, 3}) {
        SCOPED_TRACE(m);
        ASSERT_EQ(ColumnList::write(marks, ListKept<ClmListRec>::afresh()), Saved::Written);
        l = linesOf(onDisk(ColumnList::file()));
        QByteArray& hoop = l[m * ColumnList::lines];
        const QList<QByteArray> values = hoop.split(',');
        hoop = testsupport::harmed(values, Harm::LoneCr, values.size() - 1);
        ASSERT_TRUE(hoop.endsWith("4\r00"));
        expectOwnDamage<ColumnList>(bytesOf(l), marks, m);
        EXPECT_TRUE(ColumnList::read().marks == marks);
        const QByteArray counted = bytesOf(l);
        l[0] = "x";
        writeBytes(ColumnList::file(), bytesOf(l));
        const auto noCount = ColumnList::read();
        EXPECT_TRUE(noCount.marks == marks);
        ASSERT_EQ(ColumnList::write(noCount.marks, noCount.kept), Saved::Written);
        EXPECT_EQ(onDisk(ColumnList::file()), counted);
    }

    // two lone CRs, each decided on its own: one within a hoop line's last number (400 -> 4 CR
    // 00) of one mark, the other a line end that lost its LF after another mark's line, before
    // its corner line broken where the comma after its first value stood (that first value a
    // number alone on its line, which is no rest of the corner count before it). Under the count
    // line, one that neither reading makes (one too few, two too many) or none: the three marks
    // read as written, 400 the hoop's, and a save writes the file back as it was, read again alike
    for (const auto& [hoopAt, breakAt] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 1}})
        for (const char* count : {"3", "2", "5", "x"}) {
            SCOPED_TRACE(::testing::Message() << "hoop of mark " << hoopAt << ", mark " << breakAt << "'s line end, count "
                                              << count);
            ASSERT_EQ(ColumnList::write(marks, ListKept<ClmListRec>::afresh()), Saved::Written);
            l = linesOf(onDisk(ColumnList::file()));
            QByteArray& hoop = l[hoopAt * ColumnList::lines];
            const QList<QByteArray> values = hoop.split(',');
            hoop = testsupport::harmed(values, Harm::LoneCr, values.size() - 1);
            const qsizetype markLine = 1 + (breakAt - 1) * ColumnList::lines;
            l[markLine] += '\r' + testsupport::harmed(l[markLine + 1].split(','), Harm::BreakForComma, 0);
            l.removeAt(markLine + 1);
            l[0] = count;
            const QByteArray bytes = bytesOf(l);
            writeBytes(ColumnList::file(), bytes);
            const auto r = ColumnList::read();
            EXPECT_TRUE(r.damaged.isEmpty()) << r.message(ColumnList::file()).toStdString();
            EXPECT_TRUE(r.marks == marks) << r.message(ColumnList::file()).toStdString();
            ASSERT_EQ(ColumnList::write(r.marks, r.kept), Saved::Written);
            l[0] = "3";
            EXPECT_EQ(onDisk(ColumnList::file()), bytesOf(l));
            EXPECT_TRUE(ColumnList::read().marks == marks);
        }

    // a lone CR after the file's last value, before its line end: a save leaves the file as it was
    writeValid<ColumnList>(1, 3);
    l = linesOf(onDisk(ColumnList::file()));
    l.last() += '\r';
    const QByteArray bytes = bytesOf(l);
    writeBytes(ColumnList::file(), bytes);
    const auto back = ColumnList::read();
    EXPECT_EQ(ColumnList::write(back.marks, back.kept), Saved::Written);
    EXPECT_EQ(onDisk(ColumnList::file()), bytes);
}

// A lone CR within a wall mark's last number, its rest alone on the next line, decided as where
// no line is left within a text: a line of another mark left within a text before a whole line
// of the list's moves no other mark, under the count of the marks or a count line that is no
// count, and the file saved reads as it was read.
TEST_F(ListDamageTest, WallListLoneCrDecidedBesideALineLeftWithinAText)
{
    const std::vector<WallListRecord> written{WallList::make(1), WallList::make(2), WallList::make(3)};
    QList<QByteArray> l = linesOf(writeValid<WallList>(1, 3));
    // mark 2's end-bar diameter "16" written as the number 1 CR 6
    ASSERT_TRUE(l[2].endsWith(",\"16\""));
    l[2] = l[2].chopped(4) + "1\r6";
    l.insert(1, "\"2");
    for (const char* count : {"4", "x"}) {
        SCOPED_TRACE(count);
        l[0] = count;
        writeBytes(WallList::file(), bytesOf(l));
        const auto r = WallList::read();
        ASSERT_EQ(r.marks.size(), 4u) << told(r, WallList::file()).toStdString();
        for (size_t k = 0; k < written.size(); ++k)
            EXPECT_TRUE(r.marks[k + 1] == written[k]) << k;
        ASSERT_EQ(WallList::write(r.marks, r.kept), Saved::Written);
        EXPECT_TRUE(WallList::read().marks == r.marks);
    }
}

// Lone CRs within three walls' last numbers (1 CR 6) and a mark without a name whose last texts
// lone CRs part, under a count line that is no count: the rests decided by the marks damaged (two
// of the three joined, the marks read not those of any one rest alone) are the rests a reading
// under the count a save writes joins, so the file saved reads the same marks and saves again
// byte for byte.
TEST_F(ListDamageTest, WallListLoneCrRestsDecidedSavedWithTheirCountReadAlike)
{
    const QByteArray wall = "\"1\",\"10\",\"250\",\"10\",\"250\",\"\",1\r6\r\n";
    writeBytes(WallList::file(), "x\r\n\"02870150.\"," + wall + "\"02870160.\"," + wall
                                     + "\"\",\"1\",\"10\",\"250\",\"10\",\"250\"\r\"\"\r\"\"\r\n\"02870180.\"," + wall);
    const auto first = WallList::read();
    ASSERT_TRUE(first.countDamaged);
    ASSERT_EQ(WallList::write(first.marks, first.kept), Saved::Written);
    const QByteArray saved = onDisk(WallList::file());
    const auto again = WallList::read();
    EXPECT_FALSE(again.countDamaged);
    EXPECT_TRUE(again.marks == first.marks) << told(again, WallList::file()).toStdString();
    EXPECT_EQ(again.damaged, first.damaged);
    ASSERT_EQ(WallList::write(again.marks, again.kept), Saved::Written);
    EXPECT_EQ(onDisk(WallList::file()), saved);
}

// A wall mark's values each on a line of its own, parted by LFs alone, its texts' closing quotes
// lost (a line a reading takes over more of the file's lines than one, its values whole), with or
// without a line beginning with a comma after it: its lines go back as the file holds them, never
// as its writer lays them out (which that comma's line would then run on), and the file saved
// reads the same marks.
TEST_F(ListDamageTest, WallListMarkReadOverLinesPartedByLfsGoesBackAsHeld)
{
    const QByteArray wall = "\"1\",\"10\",\"250\",\"10\",\"250\",\"\",\"\"\r\n";
    const QByteArray parted = "\"02870160.\n\"1\n\"10\n\"250\n\"10\n\"250\n\"2\n16\r\n";
    for (const QByteArray& after : {QByteArray(), QByteArray(",2\r\n")}) {
        SCOPED_TRACE(after.toStdString());
        const QByteArray bytes = (after.isEmpty() ? "3" : "4") + QByteArray("\r\n\"02870150.\",") + wall + parted + after
                                 + "\"02870170.\"," + wall;
        writeBytes(WallList::file(), bytes);
        const auto r = WallList::read();
        ASSERT_GE(r.marks.size(), 3u);
        EXPECT_TRUE(r.marks[1] == (WallListRecord{"02870160.", "1", "10", "250", "10", "250", "2", "16"}));
        ASSERT_EQ(WallList::write(r.marks, r.kept), Saved::Written);
        EXPECT_EQ(onDisk(WallList::file()), bytes);
        EXPECT_TRUE(WallList::read().marks == r.marks);
        // edited, the mark goes back as its writer lays it out, on one line, and reads as edited
        std::vector<WallListRecord> edited = r.marks;
        edited[1].HKan = "200";
        ASSERT_EQ(WallList::write(edited, r.kept), Saved::Written);
        EXPECT_TRUE(onDisk(WallList::file()).contains("\"02870160.\",\"1\",\"10\",\"250\",\"10\",\"200\","))
            << onDisk(WallList::file()).toStdString();
        const auto back = WallList::read();
        ASSERT_GE(back.marks.size(), 2u);
        EXPECT_TRUE(back.marks[1] == edited[1]);
    }
}

// Two lone CRs within numbers, each rest alone joining it giving the marks one count, under a
// count line that is no count: the reading joins the rest that leaves fewer marks damaged, and
// the file saved, its count the marks read, reads the same marks and saves again byte for byte.
TEST_F(ListDamageTest, ColumnListLoneCrsEachMakingTheCountSavedReadAlike)
{
    const QByteArray bytes = QByteArray::fromHex(
        "332c2230222c330d322c302c752c302c300d0a300a0a330d2c0a30223143222c302c2d320d330d302c2d2c302c352c302c30"
        "0d0a2c3235302e352c223135220d332c223235222c000000000000001e302c352c302c300d0a2c322c302c752c332c0a2243"
        "2c223031302c2d320d330d33090a330d0a302c223143222c302c2d322e330d33090a330d0a2c302c2d2c302c3030350d2c2c"
        "0a2c3235302e352c223135220d332c223235222c000000000000001e302c352c302c300d0a2c322c302c752c302c300d0a30"
        "0a4a4950530a330d2c0a30223143222c302c2d320d330d33090a330d0ab02c223143226a6970732c302c2d32330d33090a33"
        "0d0a2c302c2d0a0a330d2c0a30223143222c302c2d320d330d33090a330d0a302c223143222c302c2d322e330d33090a330d"
        "0a2c302c2d2c302c352c330d0a302c223143222c302c2d322e330d33090a330d0a2c302c2d2c302c352c302c300d0a2c3235"
        "302e352c002c300d0a300a");
    writeBytes(ColumnList::file(), bytes);
    const auto first = ColumnList::read();
    ASSERT_TRUE(first.countDamaged);
    ASSERT_EQ(ColumnList::write(first.marks, first.kept), Saved::Written);
    const QByteArray saved = onDisk(ColumnList::file());
    const auto again = ColumnList::read();
    EXPECT_TRUE(again.marks == first.marks) << told(again, ColumnList::file()).toStdString();
    ASSERT_EQ(ColumnList::write(again.marks, again.kept), Saved::Written);
    EXPECT_EQ(onDisk(ColumnList::file()), saved);
}

// A mark's line with a value too few and its corner line broken before the comma after its first
// value (a mark's line whose counts cannot be taken, its lines found by their values): the corner
// line's rest begins with the comma, so it and its first value are one corner line of the mark,
// never a mark of their own; that mark alone is damaged and a save leaves the file as it was.
TEST_F(ListDamageTest, ColumnListValueTooFewBeforeACornerLineBrokenBeforeAComma)
{
    const QList<QByteArray> lines = linesOf(writeValid<ColumnList>(1, 3));
    const std::vector<ClmListRec> undamaged = ColumnList::read().marks;
    for (int m : {1, 2, 3})
        for (qsizetype tooFew : {0, 4, 21}) {
            SCOPED_TRACE(::testing::Message() << "mark " << m << " value " << tooFew);
            QList<QByteArray> l = lines;
            const qsizetype first = 1 + (m - 1) * ColumnList::lines;
            l[first] = testsupport::harmed(l[first].split(','), Harm::ValueTooFew, tooFew);
            l[first + 1] = testsupport::harmed(l[first + 1].split(','), Harm::BreakBeforeComma, 0);
            expectOwnDamage<ColumnList>(bytesOf(l), undamaged, m);
        }
}

// A hoop line ended by a lone CR (its line end's LF lost) before the next mark's line cut after its
// first value, that mark without corner or hoop lines: under the count of the marks so read, the
// line is what is left of that mark (damaged, named by its place), never the rest of the hoop
// line's last number; that number may be cut there all the same, so the hoop's mark is damaged
// too (its 400 as read, its lines going back as held); a save keeps the count, and the file saved
// reads as it did. The same of a hoop line's 400 cut (4 CR 00) under a count line one too many,
// in the first, a middle or the last mark: that mark and the rest's are damaged, the others read
// as written, and a save writes the file back byte for byte.
TEST_F(ListDamageTest, ColumnListLoneCrBeforeWhatIsLeftOfAMarkUnderItsCount)
{
    std::vector<ClmListRec> marks;
    for (int i = 1; i <= 3; ++i) {
        marks.push_back(ColumnList::make(i));
        marks.back().WcHP[0].WcHPsy2 = 400;
    }
    marks[1].WcSK.clear();
    marks[1].WcHP.clear();
    ASSERT_EQ(ColumnList::write(marks, ListKept<ClmListRec>::afresh()), Saved::Written);
    QList<QByteArray> l = linesOf(onDisk(ColumnList::file()));
    ASSERT_TRUE(l[3].endsWith(",400"));
    l[3] += "\r" + l[4].split(',')[0];   // ...,400 CR 0
    l.removeAt(4);
    writeBytes(ColumnList::file(), bytesOf(l));
    const auto r = ColumnList::read();
    EXPECT_FALSE(r.fewer) << told(r, ColumnList::file()).toStdString();
    ASSERT_EQ(r.marks.size(), 3u);
    EXPECT_TRUE(r.marks[0] == marks[0]);
    EXPECT_TRUE(r.marks[2] == marks[2]);
    EXPECT_EQ(r.damaged, (QList<int>{1, 2}));
    ASSERT_EQ(ColumnList::write(r.marks, r.kept), Saved::Written);
    EXPECT_EQ(linesOf(onDisk(ColumnList::file())).value(0), "3");
    EXPECT_TRUE(ColumnList::read().marks == r.marks);

    marks[1] = ColumnList::make(2);
    marks[1].WcHP[0].WcHPsy2 = 400;
    for (int m : {1, 2, 3}) {
        SCOPED_TRACE(m);
        ASSERT_EQ(ColumnList::write(marks, ListKept<ClmListRec>::afresh()), Saved::Written);
        l = linesOf(onDisk(ColumnList::file()));
        l[0] = "4";
        QByteArray& hoop = l[m * ColumnList::lines];
        const QList<QByteArray> values = hoop.split(',');
        hoop = testsupport::harmed(values, Harm::LoneCr, values.size() - 1);
        ASSERT_TRUE(hoop.endsWith("4\r00"));
        const QByteArray bytes = bytesOf(l);
        writeBytes(ColumnList::file(), bytes);
        const auto cut = ColumnList::read();
        EXPECT_EQ(cut.damaged, (QList<int>{m, m + 1})) << told(cut, ColumnList::file()).toStdString();
        ASSERT_EQ(cut.marks.size(), 4u);
        for (int k = 0; k < 3; ++k)
            if (k + 1 != m) {
                EXPECT_TRUE(cut.marks[size_t(k >= m ? k + 1 : k)] == marks[size_t(k)]) << k;
            }
        ASSERT_FALSE(cut.damage.isEmpty());
        EXPECT_TRUE(cut.damage[0].fields.contains(QStringLiteral("帯筋区分1の辺 Y2")))
            << cut.damage[0].fields.join(',').toStdString();
        ASSERT_EQ(ColumnList::write(cut.marks, cut.kept), Saved::Written);
        EXPECT_EQ(onDisk(ColumnList::file()), bytes);
    }
}

// A line of a mark after its first broken in place of the comma that leaves before the break as
// many values as a mark's first line holds, the part after it and the next mark's first line
// making the values of a mark's second line: the line is its mark's, broken so, and the next mark
// begins where it stands (a line that reads whole as a mark's first is never joined into another),
// in the first, a middle or the last mark, under the count of the marks or no count.
TEST_F(ListDamageTest, ALinePartedWhereItsFirstPartReadsAsAMarksFirstLine)
{
    auto parted = [&]<class L>(L) {
        const QList<QByteArray> lines = linesOf(writeValid<L>(1, 3));
        const std::vector<typename L::Rec> undamaged = L::read().marks;
        const qsizetype firstValues = lines[1].split(',').size();
        for (int m = 1; m <= 3; ++m)
            for (int line = 1; line < L::lines; ++line) {
                const qsizetype at = 1 + (m - 1) * L::lines + line;
                const QList<QByteArray> values = lines[at].split(',');
                if (values.size() <= firstValues)
                    continue;
                for (const char* count : {"3", "x"}) {
                    SCOPED_TRACE(::testing::Message() << L::file().toStdString() << " mark " << m << " line " << line
                                                      << " count " << count);
                    QList<QByteArray> l = lines;
                    l[0] = count;
                    l[at] = testsupport::harmed(values, Harm::BreakForComma, firstValues - 1);
                    writeBytes(L::file(), bytesOf(l));
                    const auto r = L::read();
                    ASSERT_EQ(r.marks.size(), undamaged.size()) << told(r, L::file()).toStdString();
                    EXPECT_FALSE(r.cut);
                    for (size_t k = 0; k < undamaged.size(); ++k)
                        if (int(k) + 1 != m) {
                            EXPECT_TRUE(r.marks[k] == undamaged[k]) << "mark " << k + 1;
                        }
                    ASSERT_EQ(L::write(r.marks, r.kept), Saved::Written);
                    l[0] = "3";
                    EXPECT_EQ(onDisk(L::file()), bytesOf(l));
                }
            }
    };
    parted(SlabList{});
    parted(BeamList{});
    parted(DoorList{});
    parted(ColumnList{});
}
