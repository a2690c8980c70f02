/*
 * Reads and writes the slab list, in which a mark takes two lines: its five general values, then
 * the diameters and spacings of its bar cells. The numbering of SlbListRec::item ties the parts
 * together: the reader fills the values in that order, the field names stand in it, and the writer
 * checks and prints by it. Reading also gathers the marks past the limit, by a second pass over
 * the same lines.
 */
#include "shared/model/jobfiles/slab_list_file.h"

#include "platform/core/seqfile.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/kept_reads.h"
#include "shared/model/jobfiles/list_lines.h"

#include <utility>

namespace qrt95 {

namespace {

using R = SlbListRec;

// The file order of line A; line B is the diameters of cells 1 to 12, then the spacings.
const std::array<QString R::*, 5> kLineA{&R::SlbName, &R::SlbAtu, &R::SlbType, &R::SlbGuri, &R::SlbSubBase};
// Each cell has a diameter and a spacing, so 12 cells make 24 values.
constexpr int kLineBValues = 2 * kSlbBarCells;

} // namespace

QString& SlbListRec::item(int n)
{
    // n counts from 1 and is not checked. Items 1 to 5 are line A; item 6 is kei(1), item 17 is
    // kei(12), and item 18 gives b = 13, which is kan(1).
    if (n <= int(kLineA.size()))
        return this->*kLineA[size_t(n - 1)];
    const int b = n - int(kLineA.size());
    return b <= kSlbBarCells ? kei(b) : kan(b - kSlbBarCells);
}

// The cast is sound because the other overload only picks a reference and changes nothing in the
// record.
const QString& SlbListRec::item(int n) const { return const_cast<SlbListRec*>(this)->item(n); }

QString SlbListFileName() { return JobFileName(QStringLiteral("SLBlist")); }

namespace {

// The values of a mark by their names, in file order.
const std::array<QString, kSlbListItems>& slbFieldNames()
{
    // Built on the first call and shared by later ones.
    static const std::array<QString, kSlbListItems> names = [] {
        std::array<QString, kSlbListItems> n{QStringLiteral("符号"), QStringLiteral("スラブ厚さ"),
                                             QStringLiteral("配筋タイプ"), QStringLiteral("栗石厚さ"),
                                             QStringLiteral("下地")};
        const QString places[] = {QStringLiteral("中央部端部上筋"), QStringLiteral("中央部中央上筋"),
                                  QStringLiteral("両端部全域上筋"), QStringLiteral("中央部端部下筋"),
                                  QStringLiteral("中央部中央下筋"), QStringLiteral("両端部全域下筋")};
        // The first six cells are the short side, the next six the long side, with the same six
        // places in each. For c = 7 the place is places[1], the diameter's name goes to index 12
        // and the spacing's to index 24, one less than their numbers in item().
        for (int c = 0; c < kSlbBarCells; ++c) {
            const QString cell = (c < 6 ? QStringLiteral("短辺") : QStringLiteral("長辺")) + places[c % 6];
            n[size_t(5 + c)] = cell + QStringLiteral("径");
            n[size_t(5 + kSlbBarCells + c)] = cell + QStringLiteral("間隔");
        }
        return n;
    }();
    return names;
}

void readMark(ListMarkReading& in, SlbListRec& m)
{
    // The arrays hold pointers into the mark, so what is read lands in its fields directly.
    std::array<QString*, kLineA.size()> a;
    for (size_t k = 0; k < a.size(); ++k)
        a[k] = &(m.*kLineA[k]);
    std::array<QString*, kLineBValues> b;
    for (int k = 0; k < kLineBValues; ++k)
        b[size_t(k)] = &m.item(int(kLineA.size()) + 1 + k);
    static constexpr int counts[] = {int(kLineA.size()), kLineBValues};
    // The lengths of both lines are given before the first is read. Line B is read only when the
    // reading of line A succeeds.
    in.laidOut(counts, true);
    if (in.line(a))
        in.line(b);
    std::array<QString*, a.size() + b.size()> all;
    // The inner copy returns the place after line A's pointers, where line B's begin, so the whole
    // array runs in item order like the field names.
    std::copy(b.begin(), b.end(), std::copy(a.begin(), a.end(), all.begin()));
    in.asWholeLines(all);
}

SlbListRead slbListRead(const QString& winPath)
{
    SlbListRead r;
    ListFileLines lines(winPath);
    std::vector<SlbListRec> all;
    ListMarks_Read(lines, r, r.marks, r.kept, kMaxSlbListMarks, slbFieldNames(), readMark,
                   [](const SlbListRec& m) { return m.SlbName; });
    // the marks past the limit, read again for the gathering
    if (!r.leftOutNames.isEmpty()) {
        // The limit is raised to the marks read plus the names left out: with 100 read and 3 left
        // out, up to 103 are taken. The separate ListKept leaves r.kept as the first pass filled
        // it.
        SlbListRead past;
        ListKept<SlbListRec> none;
        ListMarks_Read(lines, past, past.marks, none, int(r.marks.size() + r.leftOutNames.size()), slbFieldNames(),
                       readMark, [](const SlbListRec& m) { return m.SlbName; });
        // The first pass's marks are skipped by position, so both passes must use the same reader
        // and take the marks in the same order.
        r.leftOutMarks.assign(past.marks.begin() + qsizetype(r.marks.size()), past.marks.end());
    }
    return r;
}

} // namespace

QString SlbListRead::message() const
{
    static const ListReadWords words{.list = QStringLiteral("床版リスト"),
                                     .unit = QStringLiteral("符号"),
                                     .holder = QStringLiteral("床版リスト")};
    return ListRead_Message(*this, words, SlbListFileName(),
                            {.read = qsizetype(marks.size()), .limit = kMaxSlbListMarks});
}

SlbListRead SlbList_ReadFile(const QString& winPath)
{
    return KeptRead<SlbListRead>(winPath, "", [&] { return slbListRead(winPath); });
}

SlbListRead SlbList_Read() { return SlbList_ReadFile(JobFilePath(SlbListFileName())); }

namespace {

bool readsBack(const SlbListRec& m)
{
    // One value that cannot be written fails the whole mark, its name included, since item 1 is
    // the name.
    for (int n = 1; n <= kSlbListItems; ++n)
        if (!ListText_Writable(m.item(n)))
            return false;
    return true;
}

QString lineText(const SlbListRec& m, int first, int last)
{
    QStringList values;
    // The join adds nothing but commas, so each value must already be in its written form.
    for (int n = first; n <= last; ++n)
        values << vb::Field(m.item(n)).writeText();
    return values.join(QLatin1Char(','));
}

} // namespace

SlbListWriteResult SlbListFile_WriteFile(const QString& winPath, const std::vector<SlbListRec>& marks,
                                         const ListKept<SlbListRec>& kept)
{
    // The split after item 5 must match the two arrays readMark fills; otherwise values would come
    // back in other fields.
    auto writeMark = [](vb::OutputFile& out, const SlbListRec& m) {
        out.print(lineText(m, 1, int(kLineA.size())));
        out.print(lineText(m, int(kLineA.size()) + 1, kSlbListItems));
    };
    // The last function gives a mark's name, the same field the reading uses to name marks.
    return ListFile_RewriteNamed(winPath, marks, kMaxSlbListMarks, kept, readsBack, writeMark,
                                 [](const SlbListRec& m) { return m.SlbName; });
}

SlbListWriteResult SlbListFile_Write(const std::vector<SlbListRec>& marks, const ListKept<SlbListRec>& kept)
{
    return SlbListFile_WriteFile(JobFilePath(SlbListFileName()), marks, kept);
}

QString SlbListWrite_Message(const SlbListWriteResult& r)
{
    return ListFileWrite_Message(r.status, r.markName, QStringLiteral("床版リスト"), QStringLiteral("床版リスト"),
                                 kMaxSlbListMarks, SlbListFileName());
}

} // namespace qrt95
