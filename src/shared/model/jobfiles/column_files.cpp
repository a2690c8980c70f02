/*
 * Reads and writes the two column files of a floor, and derives from them the columns that two
 * neighbouring floors have between them. Reading goes count line first, then record by record
 * until the count, a limit or the end of the input stops it; writing puts out the same fields in
 * the same order, so a change to one side needs the same change on the other. Column records refer
 * to parts by their 1-based position in the parts file, which ties the two files together:
 * CLMdataOut filters and renumbers them as a pair and withholds both when either may not be
 * rewritten. Several floor-level readers also set the shared FloorNo of the job context.
 */
#include "shared/model/jobfiles/column_files.h"

#include "platform/core/seqfile.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/kept_reads.h"
#include "shared/model/state/job_context.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace qrt95 {

std::vector<LineArc> ColumnPartRec::lineArcs() const
{
    std::vector<LineArc> v;
    for (const ClmEdge& e : Edges)
        v.push_back(e.e);
    return v;
}

namespace {

// One edge line of part or column number `number`: kind, x1, y1, R, x2, y2 (kind 2 and R 0
// unless the line gives them); a value too large to hold is kept as 0 in `unread`
// (PlanField_Get).
bool readEdge(JobFileReader& in, ClmEdge& edge, int number, PlanFieldsUnread& unread)
{
    // The reset matters because the same object may hold an earlier edge, and fields the line does
    // not give must fall back to the defaults. When the read-ahead does not take the line, the
    // fields are read one by one, and a false result then means that the input has ended.
    edge = ClmEdge{};
    if (LineArc_ReadAhead(in, edge.e, &edge.Kind))
        return true;
    in.get(edge.Kind);
    readLineArc(in, edge.e, number, unread, "外形線");
    return !in.ended();
}

void writeEdge(vb::OutputFile& out, int16_t kind, const LineArc& e)
{
    // Same order as readEdge takes them: the radius stands between the two end points, not after
    // them.
    out.write({kind, e.x1, e.y1, e.R, e.x2, e.y2});
}

// True when the whole-number part is 0: -0.4 and 0.99 are, 1.0 and -1.0 are not. NaN gives false,
// so callers test for finite values as well.
bool fixZero(float v) { return v > -1.0f && v < 1.0f; }

void tryWrite(JobFileWriteStatus status, const QString& path, QStringList& failed)
{
    // A refused rewrite is listed just like a write that failed.
    if (status != JobFileWriteStatus::Written)
        failed << path;
}

} // namespace

QString ClmPartFileName(double floor) { return FloorFileName(QStringLiteral("PartCLUM"), floor); }

QString ClmTogoFileName(double floor) { return FloorFileName(QStringLiteral("TogoCLUM"), floor); }

std::vector<ColumnPartRec> PartClum_Read(const QString& winPath, const ClmReadLimits& lim, ReadReport* report)
{
    std::vector<ColumnPartRec> result;
    JobFileReader in(winPath, JobFileReader::StopAtFailure);
    int16_t n = 0;   // none where the count cannot be read
    in.get(n);
    for (int i = 1; i <= n && i <= lim.maxRecords; ++i) {
        ColumnPartRec p;
        // The 1-based place this record will take if it is kept, used to name it in `unread`.
        const int number = int(result.size()) + 1;
        int16_t edgeCount = 0;
        in.get(p.TogoFlag);
        in.get(p.EnFlag);
        in.get(edgeCount);
        // Checked before any edge is read: with the limit at 64, a record claiming 65 ends the
        // reading and the records before it stay.
        if (lim.longEnds && edgeCount > lim.maxPartEdges)
            break;
        // The count comes from the file, so it is clamped first: -1 cast straight to size_t would
        // ask for an enormous reserve.
        p.Edges.reserve(size_t(std::clamp<int>(edgeCount, 0, lim.maxPartEdges)));
        for (int k = 1; k <= edgeCount && !in.ended(); ++k) {
            ClmEdge edge;
            // readEdge fails only once the input has ended, so this continue leads straight out of
            // the loop.
            if (!readEdge(in, edge, number, p.unread))
                continue;
            // Edges past the limit are still read, because the next record starts after them. Of
            // 70 edges 64 are kept, and the other 6 are consumed and noted as dropped.
            if (k <= lim.maxPartEdges)
                p.Edges.push_back(edge);
            else
                in.droppedPastLimit();
        }
        // The record in hand may be incomplete here, so it is left out and only the ones before it
        // are returned.
        if (in.ended())
            break;
        result.push_back(std::move(p));
    }
    if (report)
        JobFileReader_Report(in, winPath, *report);
    return result;
}

namespace {

// Room made at once for the records a file's count line claims, at most.
constexpr int kReserveMost = 4096;

// The records of a columns file; `whole` receives how many lead up to the first record with
// more outline edges than lim keeps (all of them when none has).
std::vector<ColumnRec> readTogoClum(const QString& winPath, const ClmReadLimits& lim, size_t* whole,
                                    ReadReport* report = nullptr)
{
    std::vector<ColumnRec> result;
    // Set at once so that the early return on an unreadable count leaves 0.
    if (whole)
        *whole = 0;
    bool cut = false;
    JobFileReader in(winPath, JobFileReader::StopAtFailure);
    int16_t n = 0;
    if (!in.get(n)) {
        if (report)
            JobFileReader_Report(in, winPath, *report);
        return result;
    }
    // Only the first allocation is bounded; a higher limit with more records still works, as the
    // vector grows.
    result.reserve(size_t(std::clamp<int>(std::min<int>(n, lim.maxRecords), 0, kReserveMost)));
    for (int i = 1; i <= n && i <= lim.maxRecords; ++i) {
        ColumnRec c;
        int16_t listLength = 0;
        in.get(c.Name);
        in.get(c.Yobi);
        in.get(c.EnFlag);
        in.get(listLength);
        const int number = int(result.size()) + 1;
        PlanField_Get(in, c.X, number, c.unread, "位置");
        PlanField_Get(in, c.Y, number, c.unread, "位置");
        PlanField_Get(in, c.Menseki, number, c.unread, "断面積");
        PlanField_Get(in, c.Syutyo, number, c.unread, "周長");
        c.Parts.reserve(size_t(std::clamp<int>(listLength, 0, lim.maxMembers)));
        for (int k = 1; k <= listLength && !in.ended(); ++k) {
            int16_t v = 0;
            if (!in.get(v))
                continue;
            // Surplus member numbers are consumed too, otherwise the edge count below would be
            // read from the wrong place.
            if (k <= lim.maxMembers)
                c.Parts.push_back(v);
            else
                in.droppedPastLimit();
        }
        int16_t edgeCount = 0;
        in.get(edgeCount);
        if (in.ended() || (lim.longEnds && edgeCount > lim.maxColumnEdges))
            break;
        // Taken before this record is added: if the third record is the first with too many edges,
        // `whole` becomes 2. The record is still kept with its edges trimmed, and `cut` stops
        // later long records from moving the mark.
        if (edgeCount > lim.maxColumnEdges && !cut && whole) {
            cut = true;
            *whole = result.size();
        }
        c.Edges.reserve(size_t(std::clamp<int>(edgeCount, 0, lim.maxColumnEdges)));
        for (int k = 1; k <= edgeCount && !in.ended(); ++k) {
            ClmEdge edge;
            // The file's outline edges are straight: a radius read is dropped, as it is written.
            if (!readEdge(in, edge, number, c.unread))
                continue;
            if (k <= lim.maxColumnEdges)
                c.Edges.push_back(LineArc{edge.e.x1, edge.e.y1, 0, edge.e.x2, edge.e.y2});
            else
                in.droppedPastLimit();
        }
        if (in.ended())
            break;
        result.push_back(std::move(c));
    }
    if (whole && !cut)
        *whole = result.size();
    if (report)
        JobFileReader_Report(in, winPath, *report);
    return result;
}

} // namespace

std::vector<ColumnRec> TogoClum_ReadFile(const QString& winPath, const ClmReadLimits& lim, ReadReport* report)
{
    // A kept result holds the records alone and could not fill the report, so a caller wanting one
    // gets a fresh read.
    if (report)
        return readTogoClum(winPath, lim, nullptr, report);
    // The limits decide which records come back, so they are part of the key. The commas keep 1,12
    // apart from 11,2.
    const std::string variant = std::to_string(lim.maxRecords) + ',' + std::to_string(lim.maxPartEdges) + ',' +
                                std::to_string(lim.maxColumnEdges) + ',' + std::to_string(lim.maxMembers) + ',' +
                                (lim.longEnds ? '1' : '0');
    return KeptRead<std::vector<ColumnRec>>(winPath, variant, [&] { return readTogoClum(winPath, lim, nullptr); });
}

JobFileWriteStatus PartClum_Write(const QString& winPath, const std::vector<ColumnPartRec>& parts, MayRewrite rewrite)
{
    return JobFile_GuardedRewrite(winPath, rewrite, false, {}, [&](vb::OutputFile& out) {
        // Counts go out as int16_t, so a list must stay under 32768 entries; ClmFloor_ForFile's
        // caps of 512 and 64 are far below that.
        out.write({int16_t(parts.size())});
        for (const ColumnPartRec& p : parts) {
            out.write({p.TogoFlag, p.EnFlag, int16_t(p.Edges.size())});
            for (const ClmEdge& e : p.Edges)
                writeEdge(out, e.Kind, e.e);
        }
    });
}

JobFileWriteStatus TogoClum_Write(const QString& winPath, const std::vector<ColumnRec>& columns, MayRewrite rewrite)
{
    return JobFile_GuardedRewrite(winPath, rewrite, false, {}, [&](vb::OutputFile& out) {
        out.write({int16_t(columns.size())});
        for (const ColumnRec& c : columns) {
            // The number of members stands before X, while the members themselves follow Syutyo on
            // lines of their own, as readTogoClum expects.
            out.write({c.Name, c.Yobi, c.EnFlag, int16_t(c.Parts.size()), c.X, c.Y, c.Menseki, c.Syutyo});
            for (int16_t m : c.Parts)
                out.write({m});
            out.write({int16_t(c.Edges.size())});
            for (const LineArc& e : c.Edges)
                writeEdge(out, 2, LineArc{e.x1, e.y1, 0, e.x2, e.y2});
        }
    });
}

ClmFloorData PartTogoClum_Read(double floor, const ClmReadLimits& lim, ClmFloorRewrite* rewrite)
{
    jobContext().FloorNo = FloorSuffix(floor);
    ClmFloorData d;
    ReadReport parts, columns;
    // Reports are asked for only when the caller wants the rewrite answers; without them the
    // columns may come from a kept read.
    d.parts = PartClum_Read(JobFilePath(ClmPartFileName(floor)), lim, rewrite ? &parts : nullptr);
    d.columns = TogoClum_ReadFile(JobFilePath(ClmTogoFileName(floor)), lim, rewrite ? &columns : nullptr);
    if (rewrite)
        *rewrite = {parts.mayRewrite(), columns.mayRewrite()};
    return d;
}

std::vector<ColumnRec> TogoClum_Read(double floor)
{
    jobContext().FloorNo = FloorSuffix(floor);
    return TogoClum_ReadFile(JobFilePath(ClmTogoFileName(floor)));
}

std::vector<ColumnRec> TogoClum_ReadLower(double floor) { return TogoClum_ReadFile(JobFilePath(ClmTogoFileName(floor - 1))); }

std::shared_ptr<const TogoClumRead> TogoClum_ReadWholeShared(const QString& winPath)
{
    // The default limits leave longEnds off, so reading goes on past an over-long record while
    // `whole` marks where it stood. The key "whole" cannot equal one of TogoClum_ReadFile's number
    // lists, which keeps the two result types apart.
    return KeptReadShared<TogoClumRead>(winPath, "whole", [&] {
        TogoClumRead r;
        r.columns = readTogoClum(winPath, ClmReadLimits{}, &r.whole);
        return r;
    });
}

// Hands out a copy, so the caller may change it without touching the shared one.
TogoClumRead TogoClum_ReadWholeFile(const QString& winPath) { return *TogoClum_ReadWholeShared(winPath); }

TogoClumRead TogoClum_ReadWhole(double floor)
{
    jobContext().FloorNo = FloorSuffix(floor);
    return TogoClum_ReadWholeFile(JobFilePath(ClmTogoFileName(floor)));
}

std::vector<ColumnRec> TogoClumRead::wholeColumns() const
{
    const std::span<const ColumnRec> v = wholeView();
    return {v.begin(), v.end()};
}

std::span<const ColumnRec> TogoClumRead::wholeView() const
{
    // The min covers a `whole` larger than the list, for which first() would be undefined. The
    // span is valid only while this object's columns live unchanged.
    return std::span<const ColumnRec>(columns).first(std::min(whole, columns.size()));
}

std::vector<FloorColumn> Clum_TwoFloor_Of(double floor, std::span<const ColumnRec> current,
                                          std::span<const ColumnRec> lower)
{
    std::vector<FloorColumn> out;
    if (floor < 1)
        return out;
    out.reserve(current.size() + (floor == 1 ? 0 : lower.size()));
    if (floor == 1) {
        for (const ColumnRec& c : current)
            out.push_back({c, QString()});
        return out;
    }
    // Half columns are left out of the result only. They still enter byX below, so a column
    // standing on one is not coded "NW".
    for (const ColumnRec& d : lower)
        if (!d.Name.contains(QLatin1Char('h'), Qt::CaseInsensitive))
            out.push_back({d, QStringLiteral("DN")});
    // the lower columns by x: only those less than 500 away in x can be less than 500 away
    std::vector<std::pair<double, const ColumnRec*>> byX;
    byX.reserve(lower.size());
    // NaN has no place in an ordering and would break the sort.
    for (const ColumnRec& d : lower)
        if (!std::isnan(d.X))
            byX.emplace_back(double(d.X), &d);
    std::sort(byX.begin(), byX.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const ColumnRec& c : current) {
        if (c.Name.startsWith(QLatin1Char('W')) || c.Name.startsWith(QLatin1Char('w')))
            continue;
        const double cx = double(c.X);
        // Finds the first lower column with x above cx - 500; the loop then runs while x is below
        // cx + 500. For cx 1000 that is 500 to 1500, both ends excluded.
        auto it = std::lower_bound(byX.begin(), byX.end(), cx,
                                   [](const auto& e, double x) { return e.first - x <= -500; });
        bool overLower = false;
        for (; !overLower && it != byX.end() && it->first - cx < 500; ++it) {
            // Being near in x is not enough, so the true distance decides: offsets 300 and 399
            // give about 499.2 and count as standing over, 300 and 400 give exactly 500 and do
            // not.
            const double dx = it->first - cx;
            const double dy = double(it->second->Y) - double(c.Y);
            overLower = std::trunc(std::sqrt(dx * dx + dy * dy)) < 500;
        }
        if (!overLower)
            out.push_back({c, QStringLiteral("NW")});
    }
    // The cut falls on the tail, so "NW" columns go before any "DN" one.
    if (int(out.size()) > kClmMaxColumns)
        out.resize(kClmMaxColumns);
    return out;
}

std::vector<FloorColumn> Clum_TwoFloor_Read(double floor)
{
    if (floor < 1) {
        jobContext().FloorNo = FloorSuffix(floor);
        return {};
    }
    ClmReadLimits lim;
    // Ends each file before its first over-long record, giving the same records as wholeView().
    lim.longEnds = true;
    const std::vector<ColumnRec> current = TogoClum_ReadFile(JobFilePath(ClmTogoFileName(floor)), lim);
    if (floor == 1) {
        jobContext().FloorNo = FloorSuffix(floor);
        return Clum_TwoFloor_Of(floor, current, {});
    }
    const std::vector<ColumnRec> lower = TogoClum_ReadFile(JobFilePath(ClmTogoFileName(floor - 1)), lim);
    // Above floor 1 the context is left on the lower floor: a call for floor 3 leaves FloorNo with
    // the suffix of 2.
    jobContext().FloorNo = FloorSuffix(floor - 1);
    return Clum_TwoFloor_Of(floor, current, lower);
}

bool ClmPart_IsWritable(const ColumnPartRec& p)
{
    if (p.Edges.empty() || int(p.Edges.size()) > kClmMaxEdges)
        return false;
    for (const ClmEdge& e : p.Edges) {
        if (e.Kind == 0)
            return false;
        // The finite test is needed beside the other two, since NaN passes both comparisons. The
        // radius is not looked at.
        for (float v : {e.e.x1, e.e.y1, e.e.x2, e.e.y2})
            if (fixZero(v) || !std::isfinite(v) || std::fabs(v) > 300000)
                return false;
    }
    return true;
}

bool ClmColumn_IsWritable(const ColumnRec& c)
{
    // Unlike a part, a column has no 300000 bound on its edge ends, and an empty member list does
    // not keep it out.
    if (c.Menseki == 0 || c.Syutyo == 0 || c.Name.isEmpty() || c.Edges.empty() ||
        int(c.Edges.size()) > kClmMaxEdges)
        return false;
    for (const LineArc& e : c.Edges)
        for (float v : {e.x1, e.y1, e.x2, e.y2})
            if (fixZero(v) || !std::isfinite(v))
                return false;
    return true;
}

ClmFloorData ClmFloor_ForFile(const ClmFloorData& floor)
{
    ClmFloorData out;
    // New number of each part (0 = left out).
    std::vector<int16_t> renumber(floor.parts.size() + 1, 0);
    // With parts 1, 2 and 3 of which 2 is not writable, `renumber` becomes {0, 1, 0, 2}, and a
    // member list {1, 2, 3} goes out as {1, 2}. Parts beyond the cap keep 0 as well.
    for (int i = 1; i <= floor.partSu(); ++i) {
        if (!ClmPart_IsWritable(floor.part(i)) || out.partSu() >= kClmMaxParts)
            continue;
        out.parts.push_back(floor.part(i));
        renumber[size_t(i)] = int16_t(out.partSu());
    }
    for (const ColumnRec& c : floor.columns) {
        if (!ClmColumn_IsWritable(c) || out.clmSu() >= kClmMaxColumns)
            continue;
        ColumnRec w = c;
        w.Parts.clear();
        // The range test has to come first, as it guards the index into `renumber`. The member cap
        // counts surviving numbers, not those in the source list.
        for (int16_t m : c.Parts)
            if (m >= 1 && m <= floor.partSu() && renumber[size_t(m)] > 0 && int(w.Parts.size()) < kClmMaxMembers)
                w.Parts.push_back(renumber[size_t(m)]);
        for (LineArc& e : w.Edges)
            e.R = 0;
        out.columns.push_back(std::move(w));
    }
    return out;
}

QStringList ClmData_WriteAll(const QString& partPath, const QString& togoPath, const ClmFloorData& data,
                             ClmFloorRewrite rewrite)
{
    // The two writes are independent: a failure on the parts file does not hold back the columns
    // file.
    QStringList failed;
    tryWrite(PartClum_Write(partPath, data.parts, rewrite.parts), partPath, failed);
    tryWrite(TogoClum_Write(togoPath, data.columns, rewrite.columns), togoPath, failed);
    return failed;
}

ClmFloorData ClmData_ReadAll(const QString& partPath, const QString& togoPath)
{
    ClmFloorData d;
    // No reports are requested, so the result carries no answer on whether the files may be
    // rewritten.
    d.parts = PartClum_Read(partPath);
    d.columns = TogoClum_ReadFile(togoPath);
    return d;
}

QStringList CLMdataOut(double floor, const ClmFloorData& data, ClmFloorRewrite rewrite)
{
    // The columns name their parts by number: a floor whose either file was not read whole is
    // written over in neither, so that no column is renumbered to parts not read.
    if (rewrite.parts != MayRewrite::Yes || rewrite.columns != MayRewrite::Yes)
        rewrite = {};
    // Only the filtered copy is renumbered; the caller's `data` keeps its own part numbers.
    return ClmData_WriteAll(JobFilePath(ClmPartFileName(floor)), JobFilePath(ClmTogoFileName(floor)),
                            ClmFloor_ForFile(data), rewrite);
}

} // namespace qrt95
