#include "shared/model/jobfiles/column_list_file.h"

#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>
#include <utility>

namespace qrt95 {

namespace {

// Items 5 to 20 in file order.
template <class Rec> auto itemTexts(Rec& r)
{
    return std::array{&r.SKhon, &r.SKkei,  &r.KYhon,     &r.KYkei,  &r.CThon,  &r.CTkei,  &r.HKhon,    &r.HKkei,
                      &r.HoopDia, &r.HoopPitch, &r.HPtyp, &r.DHPkei, &r.DHPkan, &r.DHPtyp, &r.VhoopHon, &r.HhoopHon};
}

template <class Hoop> auto hoopTexts(Hoop& h)
{
    return std::array{&h.WcHPkj, &h.WcHPkei, &h.WcHPkan, &h.WcHKhon, &h.WcHKkei};
}

// Whether the file's last byte ends a line (a file cut within a line may end in a cut value).
bool endsWithLineBreak(const QString& winPath)
{
    QFile f(vb::mapPath(winPath));
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0 || !f.seek(f.size() - 1))
        return false;
    const QByteArray last = f.read(1);
    return last == "\n" || last == "\r";
}

// Takes the values of the marks, their lines and sub-lines, one by one, into places that stay
// put. A value that cannot be read marks the mark damaged; the last value taken can be given
// back when the end of the file, not at a line end, may have cut it. A text whose quote was left
// open at its line's end (ListText_RanOn) took the next lines' values: nothing is taken after it.
class MarkValues {
public:
    MarkValues(JobFileReader& in, const QString& winPath) : in(in), path_(winPath) {}
    template <class T> void operator()(T& target)
    {
        if (ranOn)
            return;
        const T was = target;
        if (in.get(target)) {
            undo_ = [&target, was] { target = was; };
        } else if (!in.ended()) {
            damaged = true;
            if constexpr (std::is_same_v<T, QString>)
                ranOn = in.refusedText() && ListText_RanOn(in.refusedBytes());
        }
    }
    // At the end of the file: the last value taken goes back unless the file ends a line.
    void dropCut()
    {
        if (!in.ended())
            return;
        if (undo_ && !endsWithLineBreak(path_))
            undo_();
        undo_ = nullptr;
    }
    // A value read for the reading only (a count): nothing to give back once it is read.
    void count(int16_t& target)
    {
        if (ranOn)
            return;
        if (in.get(target))
            undo_ = nullptr;
        else if (!in.ended())
            damaged = true;
    }
    // The last value taken is kept whatever follows (it is not stored).
    void forgetLast() { undo_ = nullptr; }
    JobFileReader& in;
    bool damaged = false;   // of the mark being read
    bool ranOn = false;     // the reading is out of step from the mark being read on

private:
    QString path_;
    std::function<void()> undo_;
};

void readCorner(MarkValues& take, ClmListCornerRec& c)
{
    take(c.WcSKx);
    take(c.WcSKy);
    take(c.WcSKhon);
    take(c.WcSKkei);
}

void readHoop(MarkValues& take, ClmListHoopRec& h)
{
    for (QString* t : hoopTexts(h))
        take(*t);
    for (float* v : {&h.WcHPpx, &h.WcHPpy, &h.WcHPlx, &h.WcHPly, &h.WcHPsx1, &h.WcHPsy1, &h.WcHPsx2, &h.WcHPsy2})
        take(*v);
}

// Reads count sub-records into v, keeping those within the limit (lines past it mark the mark
// damaged). A line the end of the file cuts short is not kept, nor the value the end of the file
// may have cut in the line before it.
template <class Sub, class ReadOne> void readSubs(MarkValues& take, int count, std::vector<Sub>& v, ReadOne readOne)
{
    // read in place: no line moves while its values may still be given back
    v.reserve(size_t(std::clamp(count, 0, kClmListMaxSubs)));
    const int stored = ReadSubRecords(take.in, count, kClmListMaxSubs, [&](int, bool fits) {
        if (fits) {
            readOne(take, v.emplace_back());
            return;
        }
        Sub past;
        readOne(take, past);
        take.forgetLast();
        take.damaged = true;
    });
    take.dropCut();
    v.resize(size_t(stored));
}

// Whether every text of the mark comes back as it is and no line is past what a read keeps.
bool clmMarkReadsBack(const ClmListRec& r)
{
    if (r.WcSK.size() > size_t(kClmListMaxSubs) || r.WcHP.size() > size_t(kClmListMaxSubs))
        return false;
    bool ok = vb::Field_ReadsBack(r.ClmName);
    for (const QString* t : itemTexts(r))
        ok = ok && vb::Field_ReadsBack(*t);
    for (const ClmListCornerRec& c : r.WcSK)
        ok = ok && vb::Field_ReadsBack(c.WcSKhon) && vb::Field_ReadsBack(c.WcSKkei);
    for (const ClmListHoopRec& h : r.WcHP)
        for (const QString* t : hoopTexts(h))
            ok = ok && vb::Field_ReadsBack(*t);
    return ok;
}

} // namespace

const QString& ClmListRec::item(int n) const
{
    static const QString none;
    if (n < 5 || n > 20)
        return none;
    static constexpr auto members = std::array{
        &ClmListRec::SKhon,   &ClmListRec::SKkei,     &ClmListRec::KYhon, &ClmListRec::KYkei,
        &ClmListRec::CThon,   &ClmListRec::CTkei,     &ClmListRec::HKhon, &ClmListRec::HKkei,
        &ClmListRec::HoopDia, &ClmListRec::HoopPitch, &ClmListRec::HPtyp, &ClmListRec::DHPkei,
        &ClmListRec::DHPkan,  &ClmListRec::DHPtyp,    &ClmListRec::VhoopHon, &ClmListRec::HhoopHon};
    return this->*members[size_t(n - 5)];
}

QString ClmListFileName(double floor) { return FloorFileName(QStringLiteral("CLMlist"), floor); }

QString ClmListRead::message(const QString& fileName) const
{
    static const ListReadWords words{.list = QStringLiteral("柱リスト"),
                                     .unit = QStringLiteral("符号"),
                                     .holder = QStringLiteral("この階の柱リスト")};
    return ListRead_Message(*this, words, fileName,
                            {.read = qsizetype(marks.size()),
                             .limit = claimed - leftOutUnnamed});
}

ClmListRead ClmList_ReadFileChecked(const QString& winPath, int maxMarks)
{
    ClmListRead out;
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    out.found = in.opened();
    if (in.ended())
        return out;
    in.refuseUnwritableTexts();   // a text the writer would refuse marks its mark damaged
    int16_t n = 0;
    if (!in.get(n) || n < 0) {
        out.countDamaged = !in.atEof() || n < 0;
        return out;
    }
    out.claimed = n;
    const int kept = std::min<int>(n, std::max(maxMarks, 0));
    out.leftOutUnnamed = n - kept;
    // read in place: no mark moves while its last value may still be given back
    out.marks.reserve(size_t(kept));
    MarkValues take(in, winPath);
    for (int i = 1; i <= kept; ++i) {
        const long before = in.fieldsRead();
        ClmListRec& r = out.marks.emplace_back();
        take.damaged = false;
        take(r.EnFlag);
        take(r.ClmName);
        take(r.LayOfsX);
        take(r.LayOfsY);
        for (QString* t : itemTexts(r))
            take(*t);
        int16_t hoops = 0, corners = 0;
        take.count(hoops);
        take.count(corners);
        if (in.ended()) {
            // The end of the file within the line, or before it, may have cut the last value.
            take.dropCut();
        } else {
            take.damaged = take.damaged || hoops < 0 || corners < 0;
            readSubs(take, corners, r.WcSK, readCorner);
            readSubs(take, hoops, r.WcHP, readHoop);
        }
        if (take.ranOn) {
            out.ranOnAt = i;
            out.marks.pop_back();
            break;
        }
        const bool cut = in.ended();
        if (cut && in.fieldsRead() == before)
            out.marks.pop_back();
        else if (take.damaged)
            out.damaged << i;
        if (cut) {
            out.cut = true;
            break;
        }
    }
    out.extra = !out.cut && out.ranOnAt == 0 && out.leftOut() == 0 && !in.atEof();
    return out;
}

std::vector<ClmListRec> ClmList_ReadFile(const QString& winPath, int maxMarks)
{
    return ClmList_ReadFileChecked(winPath, maxMarks).marks;
}

ClmListRead ClmList_ReadChecked(double floor, int maxMarks)
{
    return ClmList_ReadFileChecked(JobFilePath(ClmListFileName(floor)), maxMarks);
}

std::vector<ClmListRec> ClmList_Read(double floor, int maxMarks)
{
    return ClmList_ReadChecked(floor, maxMarks).marks;
}

ListFileWriteResult ClmList_WriteFile(const QString& winPath, const std::vector<ClmListRec>& marks, bool unreadRest)
{
    ListFileWriteResult result;
    if (unreadRest) {
        result.status = ListFileWriteStatus::NotReadWhole;
        return result;
    }
    if (marks.size() > size_t(kClmListMaxMarks)) {
        result.status = ListFileWriteStatus::TooMany;
        return result;
    }
    for (const ClmListRec& r : marks)
        if (!clmMarkReadsBack(r)) {
            result.status = ListFileWriteStatus::Unreadable;
            result.markName = r.ClmName;
            return result;
        }
    vb::OutputFile out(winPath);
    out.write({int16_t(marks.size())});
    for (const ClmListRec& r : marks) {
        QStringList line{vb::Field(r.EnFlag).writeText(), vb::Field(r.ClmName).writeText(),
                         vb::Field(r.LayOfsX).writeText(), vb::Field(r.LayOfsY).writeText()};
        for (const QString* t : itemTexts(r))
            line << vb::Field(*t).writeText();
        line << vb::Field(int16_t(r.WcHP.size())).writeText() << vb::Field(int16_t(r.WcSK.size())).writeText();
        out.print(line.join(QLatin1Char(',')));
        for (const ClmListCornerRec& c : r.WcSK)
            out.write({c.WcSKx, c.WcSKy, c.WcSKhon, c.WcSKkei});
        for (const ClmListHoopRec& h : r.WcHP)
            out.write({h.WcHPkj, h.WcHPkei, h.WcHPkan, h.WcHKhon, h.WcHKkei, h.WcHPpx, h.WcHPpy, h.WcHPlx, h.WcHPly,
                       h.WcHPsx1, h.WcHPsy1, h.WcHPsx2, h.WcHPsy2});
    }
    out.close();
    return result;
}

} // namespace qrt95
