#include "shared/model/jobfiles/area_files.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"
#include "shared/model/state/job_context.h"

#include <cmath>

namespace qrt95 {

AreaRec AreaRec::stored() const
{
    AreaRec a = *this;
    a.AreaX = StoredSingle(a.AreaX);
    a.AreaY = StoredSingle(a.AreaY);
    for (LineArc& e : a.AreaHen)
        e = StoredLineArc(e);
    for (float& v : a.AreaVal)
        v = StoredSingle(v);
    return a;
}

QString KyoKaiSenFileName(int floor)
{
    return FloorFileName(QStringLiteral("KyoKaiSen"), floor);
}

QString AllAreaFileName(int floor) { return FloorFileName(QStringLiteral("AllArea"), floor); }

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
        read.lines = std::move(block);
        read.damaged = pastLimit;
    }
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

std::vector<AreaRec> AllAreaFile_ReadPath(const QString& winPath, int limit)
{
    std::vector<AreaRec> areas;
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    int16_t n = 0;
    if (!in.get(n))
        return areas;
    for (int i = 1; i <= n && int(areas.size()) < limit && !in.ended(); ++i) {
        const long before = in.fieldsRead();
        AreaRec a;
        in.get(a.AreaKind);
        in.get(a.AreaX);
        in.get(a.AreaY);
        int16_t k = 0;
        in.get(k);
        for (int j = 1; j <= k && !in.ended(); ++j) {
            LineArc e;
            readLineArc(in, e);
            if (in.ended())
                break;   // cut short by the end of the file
            if (int(a.AreaHen.size()) < kMaxAreaEdges)
                a.AreaHen.push_back(e);
        }
        in.get(a.AreaName);
        for (float& v : a.AreaVal)
            in.get(v);
        if (in.fieldsRead() == before)
            break;
        areas.push_back(std::move(a));
    }
    return areas;
}

std::vector<AreaRec> AllAreaFile_Read(int floor, int limit)
{
    return AllAreaFile_ReadPath(JobFilePath(AllAreaFileName(floor)), limit);
}

namespace {

// The number Val reads from the characters from `from` (1-based) on, ten of them.
double numberAt(const QString& name, int from) { return vb::Val(vb::Mid(name, from, 10)); }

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

bool KyoKaiSenFile_WritePath(const QString& winPath, const std::vector<LineArc>& lines)
{
    if (lines.size() > size_t(kMaxBoundaryLines))
        return false;
    return JobFile_WriteLineArcs(winPath, lines);
}

bool KyoKaiSenFile_Write(int floor, const std::vector<LineArc>& lines)
{
    return KyoKaiSenFile_WritePath(JobFilePath(KyoKaiSenFileName(floor)), lines);
}

bool AllAreaFile_WritePath(const QString& winPath, const std::vector<AreaRec>& areas)
{
    std::vector<const AreaRec*> kept;
    for (const AreaRec& a : areas)
        if (AreaRec_IsWritable(a))
            kept.push_back(&a);
    return JobFile_Rewrite(winPath, [&](vb::OutputFile& out) {
        out.write({int16_t(kept.size())});
        for (const AreaRec* a : kept) {
            out.write({a->AreaKind, SingleField(a->AreaX), SingleField(a->AreaY), int16_t(a->AreaHen.size())});
            for (const LineArc& e : a->AreaHen)
                writeLineArc(out, e);
            const auto& v = a->AreaVal;
            out.write({a->AreaName, SingleField(v[0]), SingleField(v[1]), SingleField(v[2]), SingleField(v[3]),
                       SingleField(v[4]), SingleField(v[5]), SingleField(v[6]), SingleField(v[7]), SingleField(v[8]),
                       SingleField(v[9]), SingleField(v[10])});
        }
    });
}

bool AllAreaFile_Write(int floor, const std::vector<AreaRec>& areas)
{
    return AllAreaFile_WritePath(JobFilePath(AllAreaFileName(floor)), areas);
}

bool KyokaiData_Save(int floor, const std::vector<LineArc>& lines, const std::vector<AreaRec>& areas)
{
    return KyoKaiSenFile_Write(floor, lines) && AllAreaFile_Write(floor, areas);
}

} // namespace qrt95
