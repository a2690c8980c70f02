#include "shared/model/jobfiles/column_list_file.h"

#include "platform/core/seqfile.h"
#include "shared/model/jobfiles/job_files.h"

#include <algorithm>
#include <array>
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

void readCorner(JobFileReader& in, ClmListCornerRec& c)
{
    in.get(c.WcSKx);
    in.get(c.WcSKy);
    in.get(c.WcSKhon);
    in.get(c.WcSKkei);
}

void readHoop(JobFileReader& in, ClmListHoopRec& h)
{
    for (QString* t : hoopTexts(h))
        in.get(*t);
    for (float* v : {&h.WcHPpx, &h.WcHPpy, &h.WcHPlx, &h.WcHPly, &h.WcHPsx1, &h.WcHPsy1, &h.WcHPsx2, &h.WcHPsy2})
        in.get(*v);
}

// Reads count sub-records into v, keeping those within the limit.
template <class Sub, class ReadOne>
void readSubs(JobFileReader& in, int count, std::vector<Sub>& v, ReadOne readOne)
{
    v.reserve(size_t(std::clamp(count, 0, kClmListMaxSubs)));
    const int stored = ReadSubRecords(in, count, kClmListMaxSubs, [&](int, bool fits) {
        Sub s;
        readOne(in, s);
        if (fits)
            v.push_back(std::move(s));
    });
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

std::vector<ClmListRec> ClmList_ReadFile(const QString& winPath, int maxMarks)
{
    std::vector<ClmListRec> marks;
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    if (!in.opened())
        return marks;
    const int16_t count = ReadCounted(in, [&](int i) {
        if (i > maxMarks)
            throw vb::Error(9);   // beyond the marks kept: the walk ends
        marks.emplace_back();
        ClmListRec& r = marks.back();
        in.get(r.EnFlag);
        in.get(r.ClmName);
        in.get(r.LayOfsX);
        in.get(r.LayOfsY);
        for (QString* t : itemTexts(r))
            in.get(*t);
        int16_t hoops = 0, corners = 0;
        in.get(hoops);
        in.get(corners);
        readSubs(in, corners, r.WcSK, readCorner);
        readSubs(in, hoops, r.WcHP, readHoop);
    });
    marks.resize(size_t(count));
    return marks;
}

std::vector<ClmListRec> ClmList_Read(double floor, int maxMarks)
{
    return ClmList_ReadFile(JobFilePath(ClmListFileName(floor)), maxMarks);
}

ListFileWriteResult ClmList_WriteFile(const QString& winPath, const std::vector<ClmListRec>& marks)
{
    ListFileWriteResult result;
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
