/*
 * Reads, checks and writes two plan files of a floor: its boundary lines and its attributed
 * regions. The functions that take a floor build a job-folder path and hand over to the path
 * versions. Reading carries on past damaged fields and notes them in a report or in the region's
 * unread marks. Writing needs the caller's MayRewrite answer from reading that same file, and the
 * area writer first leaves out regions that fail the checks. KyokaiData_Save runs both writers,
 * boundary lines first.
 */
#include "shared/model/jobfiles/area_files.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"
#include "shared/model/state/job_context.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

// Works on a copy, so the region in memory keeps its own values. Kind, name and unread marks pass
// through unchanged; the label point, edges and eleven values are converted.
AreaRec AreaRec::stored() const
{
    AreaRec a = *this;
    a.AreaX = StoredSingle(a.AreaX);
    a.AreaY = StoredSingle(a.AreaY);
    for (LineArc& e : a.AreaHen)
        e = StoredLineArc(e);
    for (float AreaRec::* f : kAreaValueFields)
        a.*f = StoredSingle(a.*f);
    return a;
}

void AreaRec::setLine1(float x1, float y1, float x2, float y2)
{
    Line1X1 = x1, Line1Y1 = y1, Line1X2 = x2, Line1Y2 = y2;
}

std::array<float, 11> AreaRec::values() const
{
    std::array<float, 11> v{};
    for (size_t k = 0; k < v.size(); ++k)
        v[k] = this->*kAreaValueFields[k];
    return v;
}

void AreaRec::setLine2(float x1, float y1, float x2, float y2)
{
    Line2X1 = x1, Line2Y1 = y1, Line2X2 = x2, Line2Y2 = y2;
}

QString KyoKaiSenFileName(int floor)
{
    return FloorFileName(QStringLiteral("KyoKaiSen"), floor);
}

QString AllAreaFileName(int floor) { return FloorFileName(QStringLiteral("AllArea"), floor); }

// Each round reads a count and its block and replaces the block before it, so a file with blocks
// of 3 and then 5 lines gives the 5.
BoundaryLinesRead KyoKaiSenFile_ReadChecked(const QString& winPath, int limit)
{
    BoundaryLinesRead read;
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    while (!in.ended() && !in.atEof()) {
        const long before = in.fieldsRead();
        int16_t n = 0;
        if (!in.get(n))
            break;
        bool pastLimit = false;
        std::vector<LineArc> block = readLineArcBlock(in, n, limit, &pastLimit);
        if (in.fieldsRead() == before)
            break;
        // The flag is set anew with each block, so an earlier block over the limit leaves no mark
        // once a later one has replaced it.
        read.lines = std::move(block);
        read.damaged = pastLimit;
    }
    JobFileReader_Report(in, winPath, read.report);
    if (read.damaged)
        read.report.leftOut = 1;
    return read;
}

std::vector<LineArc> KyoKaiSenFile_ReadPath(const QString& winPath, int limit)
{
    return KyoKaiSenFile_ReadChecked(winPath, limit).lines;
}

std::vector<LineArc> KyoKaiSenFile_Read(int floor, int limit)
{
    jobContext().FloorNo = FloorSuffix(floor);
    return KyoKaiSenFile_ReadPath(JobFilePath(KyoKaiSenFileName(floor)), limit);
}

std::vector<AreaRec> AllAreaFile_ReadPath(const QString& winPath, int limit, ReadReport* report)
{
    std::vector<AreaRec> areas;
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    int16_t n = 0;
    if (!in.get(n)) {
        if (report)
            JobFileReader_Report(in, winPath, *report);
        return areas;
    }
    // The count comes from the file and may be negative or far too large, so the reservation is
    // bounded: -5 reserves 0, and 30000 under a limit of 128 reserves 128.
    areas.reserve(size_t(std::clamp<int>(std::min<int>(n, limit), 0, 4096)));
    for (int i = 1; i <= n && int(areas.size()) < limit && !in.ended(); ++i) {
        const long before = in.fieldsRead();
        AreaRec a;
        const int number = int(areas.size()) + 1;
        in.get(a.AreaKind);
        PlanField_Get(in, a.AreaX, number, a.unread, "位置");
        PlanField_Get(in, a.AreaY, number, a.unread, "位置");
        int16_t k = 0;
        in.get(k);
        a.AreaHen.reserve(size_t(std::clamp<int>(k, 0, kMaxAreaEdges)));
        for (int j = 1; j <= k && !in.ended(); ++j) {
            LineArc e;
            readLineArc(in, e, number, a.unread, "外形線");
            if (in.ended())
                break;   // cut short by the end of the file
            // Edges past the limit are still read, because the name and values follow them in the
            // file: with a count of 70, six edges are dropped and the name is still read from its
            // place.
            if (int(a.AreaHen.size()) < kMaxAreaEdges)
                a.AreaHen.push_back(e);
            else
                in.droppedPastLimit();
        }
        in.get(a.AreaName);
        for (float AreaRec::* f : kAreaValueFields)
            PlanField_Get(in, a.*f, number, a.unread, "属性値");
        // A round that took no field ends the loop here, before an empty region can be added to
        // the result.
        if (in.fieldsRead() == before)
            break;
        areas.push_back(std::move(a));
    }
    if (report)
        JobFileReader_Report(in, winPath, *report);
    return areas;
}

std::vector<AreaRec> AllAreaFile_Read(int floor, int limit, ReadReport* report)
{
    return AllAreaFile_ReadPath(JobFilePath(AllAreaFileName(floor)), limit, report);
}

namespace {

// The number Val reads from the characters from `from` (1-based) on, ten of them.
double numberAt(const QString& name, int from) { return qrt95::Stored_Number(vb::Mid(name, from, 10)); }

bool edgeWritable(const LineArc& e)
{
    const auto [s, t] = ArcEnds_FromCentre(e);
    if (std::trunc(s.x) == 0 || std::trunc(s.y) == 0 || std::trunc(t.x) == 0 || std::trunc(t.y) == 0)
        return false;
    return std::trunc(s.x - t.x) != 0 || std::trunc(s.y - t.y) != 0;
}

} // namespace

bool StairName_IsWritable(const QString& name)
{
    if (name.isEmpty())
        return false;
    const bool lowerK = name.at(0) == QLatin1Char('k');
    // "kD1" is the ground-slab form typed with a lower-case first letter: its number follows the
    // "D" as in "kd1" and "KD1".
    const bool groundSlab = name.startsWith(QStringLiteral("KD"))
                            || (lowerK && name.size() > 1 && name.at(1).toUpper() == QLatin1Char('D'));
    // This form has to be tested before the plain "k" one: "kd1" read from its second character
    // starts with a letter and would give 0, while from the third it gives 1.
    if (groundSlab)
        return numberAt(name, 3) != 0;
    if (lowerK)
        return numberAt(name, 2) != 0;
    return true;
}

bool AreaRec_IsWritable(const AreaRec& a)
{
    for (const LineArc& e : a.AreaHen)
        if (!edgeWritable(e))
            return false;
    if (a.AreaKind == kAreaStairs && !StairName_IsWritable(a.AreaName))
        return false;
    return !a.AreaKind.isEmpty();
}

bool KyoKaiSenFile_WritePath(const QString& winPath, const std::vector<LineArc>& lines, MayRewrite rewrite)
{
    if (lines.size() > size_t(kMaxBoundaryLines))
        return false;
    return JobFile_WriteLineArcs(winPath, lines, rewrite);
}

bool KyoKaiSenFile_Write(int floor, const std::vector<LineArc>& lines, MayRewrite rewrite)
{
    return KyoKaiSenFile_WritePath(JobFilePath(KyoKaiSenFileName(floor)), lines, rewrite);
}

bool AllAreaFile_WritePath(const QString& winPath, const std::vector<AreaRec>& areas, MayRewrite rewrite)
{
    // The count is written ahead of the regions, so the passing ones are gathered first: three
    // regions, one of them without a kind, give a count of 2. The pointers refer to the caller's
    // vector.
    std::vector<const AreaRec*> kept;
    for (const AreaRec& a : areas)
        if (AreaRec_IsWritable(a))
            kept.push_back(&a);
    return PlanFile_Rewrite(winPath, rewrite, false, {}, [&](vb::OutputFile& out) {
        out.write({int16_t(kept.size())});
        for (const AreaRec* a : kept) {
            out.write({a->AreaKind, SingleField(a->AreaX), SingleField(a->AreaY), int16_t(a->AreaHen.size())});
            for (const LineArc& e : a->AreaHen)
                writeLineArc(out, e);
            const auto v = [a](int k) { return SingleField(a->*kAreaValueFields[size_t(k)]); };
            out.write({a->AreaName, v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10)});
        }
    });
}

bool AllAreaFile_Write(int floor, const std::vector<AreaRec>& areas, MayRewrite rewrite)
{
    return AllAreaFile_WritePath(JobFilePath(AllAreaFileName(floor)), areas, rewrite);
}

bool KyokaiData_Save(int floor, const std::vector<LineArc>& lines, MayRewrite linesRewrite,
                     const std::vector<AreaRec>& areas, MayRewrite areasRewrite, bool* failed)
{
    if (failed)
        *failed = false;
    if (!KyoKaiSenFile_Write(floor, lines, linesRewrite)) {
        // A file that may not be written over is no failure. With the answer Yes, a false from the
        // writer is one, and that includes a list of more than kMaxBoundaryLines lines.
        if (failed)
            *failed = linesRewrite == MayRewrite::Yes;
        return false;
    }
    if (AllAreaFile_Write(floor, areas, areasRewrite))
        return true;
    if (failed)
        *failed = areasRewrite == MayRewrite::Yes;
    return false;
}

} // namespace qrt95
