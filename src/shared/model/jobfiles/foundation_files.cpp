/*
 * Reads and writes three kinds of foundation file, each a count followed by that many records. The
 * template readRecords walks the count, and each reader hands it a function that takes one
 * record's values in file order; the writers put them out in that same order, so the two must
 * change together. Plan values that cannot be read are noted in the record's `unread`, the state
 * of the whole file in the optional report. The stored() methods bring a record to its stored
 * form, and the writable tests refuse edges a reader would drop.
 */
#include "shared/model/jobfiles/foundation_files.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"
#include "shared/model/state/job_context.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

// A footing edge the reader keeps: longer than 100 mm, cut to whole millimetres.
bool footingEdgeKept(float x1, float y1, float x2, float y2)
{
    float d = Dist({x1, y1}, {x2, y2});
    // The fraction is cut before the comparison: 100.9 becomes 100 and is dropped, 101 is kept.
    return std::trunc(d) > 100;
}

// Reads the count line, then up to `limit` records through readOne; the walk of ReadCounted.
// The report, when given, says where a reading that ended early ended, or that the file goes on
// past the records its count gives, and counts the edges dropped past an outline's limit.
template <class T, class ReadOne>
std::vector<T> readRecords(const QString& winPath, int limit, ReadOne readOne, ReadReport* report = nullptr)
{
    std::vector<T> read;
    JobFileReader in(winPath, JobFileReader::StopAtFailure);
    bool complete = false;
    const int16_t n = ReadCounted(
        in,
        [&](int i) {
            // Thrown before the record is added, so `read` holds at most `limit` records when this
            // happens.
            if (i > limit)
                throw vb::Error(vb::ErrSubscript);
            read.emplace_back();
            readOne(in, read.back(), i);
        },
        &complete);
    // A record begun but not counted falls away here. A negative count is taken as 0, since as a
    // size it would be huge.
    read.resize(size_t(std::max<int16_t>(n, 0)));
    if (report) {
        report->file = ReadReport_FileName(winPath);
        report->found = in.opened();
        if (report->found)   // edges past an outline's limit, read and dropped
            report->leftOut += int(std::min<long>(in.dropsPastLimit(), 1L << 30));
        // values too large to hold, each kept as 0 (PlanField_Get)
        if (report->found && complete)
            report->damagedLines += int(std::min<long>(in.failures(), 1L << 30));
        // The message names the first record not kept: with 4 in the list it says 5. Data after
        // the last record is looked for only when the reading was complete.
        if (report->found && !complete)
            report->problem(QStringLiteral("%1 は %2 件目から先を読めませんでした。").arg(report->file).arg(read.size() + 1));
        else if (report->found && !in.atEof())   // a count too small or negative: records past it unread
            report->problem(QStringLiteral("%1 には件数の %2 件の後にも読んでいないデータがあります。")
                                .arg(report->file)
                                .arg(read.size()));
    }
    return read;
}

// n lines of one LineArc, the first `limit` kept; the lines past it are read and dropped. A
// value of one that cannot be read is added to `unread` (element `number`) under `caption`.
std::vector<LineArc> readEdges(JobFileReader& in, int n, int limit, int number, PlanFieldsUnread& unread,
                               const char* caption)
{
    std::vector<LineArc> edges;
    // The count comes from the file and may be negative or far too large, so the reserve is held
    // between 0 and the limit.
    edges.reserve(size_t(std::clamp(n, 0, limit)));
    const int16_t stored = ReadSubRecords(in, n, limit, [&](int, bool fits) {
        LineArc e;
        // Read even when the line does not fit: its values must be consumed for the next record to
        // start at the right place.
        readLineArc(in, e, number, unread, caption);
        if (fits)
            edges.push_back(e);
    });
    edges.resize(size_t(stored));
    return edges;
}

std::vector<LineArc> storedEdges(std::vector<LineArc> edges)
{
    for (LineArc& e : edges)
        e = StoredLineArc(e);
    return edges;
}

} // namespace

// An edge is rounded first and measured after, the way a reader meets it, so one near the 100 mm
// bound is judged by its stored numbers. R becomes 0 because the footing file holds no value for
// it.
KisoRec KisoRec::stored() const
{
    KisoRec f = *this;
    f.DksX = StoredSingle(DksX);
    f.DksY = StoredSingle(DksY);
    f.DksArea = StoredSingle(DksArea);
    f.DksPerim = StoredSingle(DksPerim);
    f.DksEdge.clear();
    for (const LineArc& e : DksEdge) {
        const LineArc s{StoredSingle(e.x1), StoredSingle(e.y1), 0, StoredSingle(e.x2), StoredSingle(e.y2)};
        if (footingEdgeKept(s.x1, s.y1, s.x2, s.y2))
            f.DksEdge.push_back(s);
    }
    return f;
}

// Width and splits are copied unchanged, because the writer puts them out as they are and not as a
// SingleField.
CfKisoRec CfKisoRec::stored() const
{
    CfKisoRec s = *this;
    s.CftAxis = StoredLineArc(CftAxis);
    s.CftS1 = StoredLineArc(CftS1);
    s.CftS2 = StoredLineArc(CftS2);
    return s;
}

BetaKisoRec BetaKisoRec::stored() const
{
    BetaKisoRec m = *this;
    m.BetaEdge = storedEdges(BetaEdge);
    m.BetaCut = storedEdges(BetaCut);
    m.BetaX = StoredSingle(BetaX);
    m.BetaY = StoredSingle(BetaY);
    return m;
}

QString KisoFileName(int floor) { return FloorFileName(QStringLiteral("Kiso"), floor); }
QString CfKisoFileName(int floor) { return FloorFileName(QStringLiteral("CFKiso"), floor); }
QString BetaKisoFileName(int floor)
{
    return FloorFileName(QStringLiteral("BetaKiso"), floor);
}

std::vector<KisoRec> KisoFile_ReadPath(const QString& winPath, int limit, ReadReport* report)
{
    return readRecords<KisoRec>(winPath, limit, [](JobFileReader& in, KisoRec& f, int number) {
        in.get(f.DksName);
        PlanField_Get(in, f.DksX, number, f.unread, "位置");
        PlanField_Get(in, f.DksY, number, f.unread, "位置");
        PlanField_Get(in, f.DksArea, number, f.unread, "面積");
        PlanField_Get(in, f.DksPerim, number, f.unread, "周長");
        int16_t n = 0;
        in.get(n);
        f.DksEdge.reserve(size_t(std::clamp<int>(n, 0, kMaxFootingEdges)));
        // The edges are read here and not through readEdges because each has four values in this
        // file, without R. An edge cut off by the end of the reading is not kept.
        for (int k = 1; k <= n && !in.ended(); ++k) {
            float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            for (float* v : {&x1, &y1, &x2, &y2})
                PlanField_Get(in, *v, number, f.unread, "外形線");
            if (in.ended())
                break;
            // Short edges go before the limit is tested, so they take no place and are not
            // reported; an edge long enough but past the limit is counted in the report's leftOut.
            if (!footingEdgeKept(x1, y1, x2, y2))
                continue;
            if (int(f.DksEdge.size()) < kMaxFootingEdges)
                f.DksEdge.push_back(LineArc{x1, y1, 0, x2, y2});
            else
                in.droppedPastLimit();
        }
    }, report);
}

std::vector<KisoRec> KisoFile_Read(int floor, int limit, ReadReport* report)
{
    // Sets the floor number in the shared job context as a side effect. CfKisoFile_Read does the
    // same; BetaKisoFile_Read does not.
    jobContext().FloorNo = FloorSuffix(floor);
    return KisoFile_ReadPath(JobFilePath(KisoFileName(floor)), limit, report);
}

std::vector<CfKisoRec> CfKisoFile_ReadPath(const QString& winPath, int limit, ReadReport* report)
{
    return readRecords<CfKisoRec>(winPath, limit, [](JobFileReader& in, CfKisoRec& s, int number) {
        in.get(s.CftSrc);
        in.get(s.CftName);
        PlanField_Get(in, s.CftWidth, number, s.unread, "幅");
        PlanField_Get(in, s.CftSplit1, number, s.unread, "振分け");
        PlanField_Get(in, s.CftSplit2, number, s.unread, "振分け");
        readLineArc(in, s.CftAxis, number, s.unread, "中心線");
        in.get(s.CftSrcCode);
        readLineArc(in, s.CftS1, number, s.unread, "側線1");
        readLineArc(in, s.CftS2, number, s.unread, "側線2");
        in.get(s.CftStartCode);
        in.get(s.CftEndCode);
    }, report);
}

std::vector<CfKisoRec> CfKisoFile_Read(int floor, int limit, ReadReport* report)
{
    jobContext().FloorNo = FloorSuffix(floor);
    return CfKisoFile_ReadPath(JobFilePath(CfKisoFileName(floor)), limit, report);
}

std::vector<BetaKisoRec> BetaKisoFile_ReadPath(const QString& winPath, int limit, ReadReport* report)
{
    return readRecords<BetaKisoRec>(winPath, limit, [](JobFileReader& in, BetaKisoRec& m, int number) {
        int16_t edges = 0, cuts = 0;
        in.get(edges);
        // Read to get past it to BetaX; the second count is read into the same variable.
        in.get(cuts);
        PlanField_Get(in, m.BetaX, number, m.unread, "位置");
        PlanField_Get(in, m.BetaY, number, m.unread, "位置");
        in.get(m.BetaName);
        in.get(m.BetaDepth);
        m.BetaEdge = readEdges(in, edges, kMaxMatEdges, number, m.unread, "外形線");
        in.get(cuts);   // the cut-out edges go by this second count
        m.BetaCut = readEdges(in, cuts, kMaxMatEdges, number, m.unread, "欠込線");
    }, report);
}

std::vector<BetaKisoRec> BetaKisoFile_Read(int floor, int limit, ReadReport* report)
{
    return BetaKisoFile_ReadPath(JobFilePath(BetaKisoFileName(floor)), limit, report);
}

bool KisoRec_IsLeftOut(const KisoRec& f)
{
    if (f.DksArea < 0.01f)
        return true;
    // One value of exactly 0 in any edge leaves out the whole footing: x1 = 0, y1 = 500, x2 =
    // 1200, y2 = 500 is enough. A footing without edges goes by its area alone.
    return std::any_of(f.DksEdge.begin(), f.DksEdge.end(),
                       [](const LineArc& e) { return e.x1 == 0 || e.y1 == 0 || e.x2 == 0 || e.y2 == 0; });
}

bool KisoRec_IsWritable(const KisoRec& f)
{
    if (f.DksEdge.size() > size_t(kMaxFootingEdges))
        return false;
    for (const LineArc& e : f.DksEdge) {
        // The file keeps four values of an edge and not R, so any other R would read back as 0.
        if (e.R != 0)
            return false;
        // Measured on the rounded values, as the reader will do: an edge it would drop makes the
        // footing not writable.
        const LineArc s = StoredLineArc(e);
        if (!footingEdgeKept(s.x1, s.y1, s.x2, s.y2))
            return false;
    }
    return true;
}

// The reader drops lines past kMaxMatEdges, so a longer outline would not come back whole.
bool BetaKisoRec_IsWritable(const BetaKisoRec& m)
{
    return m.BetaEdge.size() <= size_t(kMaxMatEdges) && m.BetaCut.size() <= size_t(kMaxMatEdges);
}

bool KisoFile_WritePath(const QString& winPath, const std::vector<KisoRec>& footings, MayRewrite rewrite)
{
    std::vector<const KisoRec*> kept;
    bool writable = true;
    for (const KisoRec& f : footings) {
        // Left-out footings are skipped before the test, so a faulty edge in one does not block
        // the file. The limit and the written count also go by the kept ones.
        if (KisoRec_IsLeftOut(f))
            continue;
        writable = writable && KisoRec_IsWritable(f);
        kept.push_back(&f);
    }
    const bool tooMany = kept.size() > size_t(kMaxFootingsWritten);
    return PlanFile_Rewrite(winPath, rewrite, tooMany, [&] { return writable; }, [&](vb::OutputFile& out) {
        // This count must match the records below, or a reader would end early or report data left
        // over.
        out.write({int16_t(kept.size())});
        for (const KisoRec* f : kept) {
            out.write({f->DksName, SingleField(f->DksX), SingleField(f->DksY), SingleField(f->DksArea),
                       SingleField(f->DksPerim)});
            out.write({int16_t(f->DksEdge.size())});
            for (const LineArc& e : f->DksEdge)
                out.write({SingleField(e.x1), SingleField(e.y1), SingleField(e.x2), SingleField(e.y2)});
        }
    });
}

bool KisoFile_Write(int floor, const std::vector<KisoRec>& footings, MayRewrite rewrite)
{
    return KisoFile_WritePath(JobFilePath(KisoFileName(floor)), footings, rewrite);
}

bool CfKisoFile_WritePath(const QString& winPath, const std::vector<CfKisoRec>& strips, MayRewrite rewrite)
{
    const bool tooMany = strips.size() > size_t(kMaxStripFootings);
    // No record test is passed: a strip is written as a fixed set of values, with no list that
    // could be too long.
    return PlanFile_Rewrite(winPath, rewrite, tooMany, {}, [&](vb::OutputFile& out) {
        out.write({int16_t(strips.size())});
        for (const CfKisoRec& s : strips) {
            out.write({s.CftSrc, s.CftName, s.CftWidth, s.CftSplit1, s.CftSplit2});
            // The axis is written value by value and not through writeLineArc so that CftSrcCode
            // can follow on the same line.
            const LineArc& a = s.CftAxis;
            out.write({SingleField(a.x1), SingleField(a.y1), SingleField(a.R), SingleField(a.x2), SingleField(a.y2),
                       s.CftSrcCode});
            writeLineArc(out, s.CftS1);
            writeLineArc(out, s.CftS2);
            out.write({s.CftStartCode, s.CftEndCode});
        }
    });
}

bool CfKisoFile_Write(int floor, const std::vector<CfKisoRec>& strips, MayRewrite rewrite)
{
    return CfKisoFile_WritePath(JobFilePath(CfKisoFileName(floor)), strips, rewrite);
}

bool BetaKisoFile_WritePath(const QString& winPath, const std::vector<BetaKisoRec>& mats, MayRewrite rewrite)
{
    auto readsBack = [&] { return std::all_of(mats.begin(), mats.end(), BetaKisoRec_IsWritable); };
    return PlanFile_Rewrite(winPath, rewrite, mats.size() > size_t(kMaxMats), readsBack, [&](vb::OutputFile& out) {
        out.write({int16_t(mats.size())});
        for (const BetaKisoRec& m : mats) {
            // Written twice, beside the outline count and again before the cut lines. Both come
            // from this one variable so that they agree.
            const int16_t cuts = int16_t(m.BetaCut.size());
            out.write({int16_t(m.BetaEdge.size()), cuts, SingleField(m.BetaX), SingleField(m.BetaY), m.BetaName,
                       m.BetaDepth});
            for (const LineArc& e : m.BetaEdge)
                writeLineArc(out, e);
            out.write({cuts});
            for (const LineArc& e : m.BetaCut)
                writeLineArc(out, e);
        }
    });
}

bool BetaKisoFile_Write(int floor, const std::vector<BetaKisoRec>& mats, MayRewrite rewrite)
{
    return BetaKisoFile_WritePath(JobFilePath(BetaKisoFileName(floor)), mats, rewrite);
}

} // namespace qrt95
