/*
 * Reads and writes the slabs of a floor, and tells which slabs and edges survive the trip through
 * the file. The reader and the writer follow one line order by hand, so a change to either must be
 * made in both. SlabName_HasVoid decides on both sides whether void lines follow, and
 * SlabEdge_IsKept decides which edges the reader keeps, what stored() drops and what the writer
 * refuses.
 */
#include "shared/model/jobfiles/slab_file.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/kept_reads.h"
#include "shared/model/jobfiles/record_fields.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

bool SlabName_HasVoid(const QString& name)
{
    // The case counts but the order and place of the two do not: "VS20@300" has void lines, "VS20"
    // has none. Changing this test changes how existing files are read, as nothing else in a
    // slab's lines announces the void line.
    return name.contains(QStringLiteral("VS")) && name.contains(QLatin1Char('@'));
}

std::vector<LineArc> SlabEdge_Lines(const std::vector<SlabEdgeRec>& edges)
{
    std::vector<LineArc> out;
    out.reserve(edges.size());
    for (const SlabEdgeRec& e : edges)
        out.push_back(e.SlabEdge);
    return out;
}

bool SlabEdge_IsKept(const LineArc& e)
{
    // The length is cut to whole millimetres before the comparison: 10.9 mm becomes 10 and is
    // dropped, 11.2 mm becomes 11 and is kept.
    return Record_Passes([&] { return std::trunc(Element_Length(e).metres * 1000) > 10; });
}

SlabRec SlabRec::stored() const
{
    SlabRec s = *this;
    s.SlabPosX = StoredSingle(SlabPosX);
    s.SlabPosY = StoredSingle(SlabPosY);
    s.SlabEdges.clear();
    // Each edge is a copy, converted before it is tested, because the reader judges the length
    // from the seven-digit values and not from those in memory.
    for (SlabEdgeRec e : SlabEdges) {
        e.SlabEdgeMarkX = StoredSingle(e.SlabEdgeMarkX);
        e.SlabEdgeMarkY = StoredSingle(e.SlabEdgeMarkY);
        e.SlabEdge = StoredLineArc(e.SlabEdge);
        if (SlabEdge_IsKept(e.SlabEdge))
            s.SlabEdges.push_back(e);
    }
    if (SlabName_HasVoid(SlabName)) {
        s.SlabVoidAngle = StoredSingle(SlabVoidAngle);
        for (LineArc& e : s.SlabVoidEdge)
            e = StoredLineArc(e);
    } else {
        s.SlabVoidAngle = 0;
        s.SlabVoidEdge.clear();
        s.SlabVoidText.clear();
    }
    return s;
}

QString SlabFileName(int floor) { return FloorFileName(QStringLiteral("Slab"), floor); }

namespace {

std::vector<SlabRec> slabFileRead(const QString& winPath, int limit, ReadReport* report = nullptr)
{
    std::vector<SlabRec> slabs;
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    const int16_t count = ReadCounted(in, [&](int i) {
        // Tested before a record is added, so the list never grows past the limit.
        if (i > limit)
            throw vb::Error(vb::ErrSubscript);
        slabs.emplace_back();
        SlabRec& s = slabs.back();
        in.get(s.SlabName);
        PlanField_Get(in, s.SlabPosX, i, s.unread, "位置");
        PlanField_Get(in, s.SlabPosY, i, s.unread, "位置");
        int16_t n = 0;
        in.get(n);
        // A negative count reads no edge, and the end of the file stops a count larger than the
        // lines that are there.
        for (int k = 1; k <= n && !in.ended(); ++k) {
            SlabEdgeRec e;
            in.get(e.SlabEdgeKind);
            PlanField_Get(in, e.SlabEdgeMarkX, i, s.unread, "辺の記号位置");
            PlanField_Get(in, e.SlabEdgeMarkY, i, s.unread, "辺の記号位置");
            readLineArc(in, e.SlabEdge, i, s.unread, "辺");
            if (in.ended())
                break;   // cut short by the end of the file
            // Short edges are skipped ahead of the limit test, so they take none of the
            // kMaxSlabEdges places.
            if (!SlabEdge_IsKept(e.SlabEdge))
                continue;
            // An edge past the limit has already been read at this point; the loop goes on through
            // the rest so that the next read starts after the last edge line.
            if (int(s.SlabEdges.size()) < kMaxSlabEdges)
                s.SlabEdges.push_back(e);
            else
                in.droppedPastLimit();
        }
        // Without this return the next slab's name line would be taken for the void angle.
        if (!SlabName_HasVoid(s.SlabName))
            return;
        PlanField_Get(in, s.SlabVoidAngle, i, s.unread, "ボイド方向");
        int16_t voids = 0;
        in.get(voids);
        in.get(s.SlabVoidText);
        const int16_t stored = ReadSubRecords(in, voids, kMaxSlabEdges, [&](int, bool fits) {
            LineArc e;
            readLineArc(in, e, i, s.unread, "ボイド範囲");
            if (fits)
                s.SlabVoidEdge.push_back(e);
        });
        s.SlabVoidEdge.resize(size_t(stored));
    });
    // A negative count becomes 0 here; cast to size_t as it is, it would ask for an enormous list.
    slabs.resize(size_t(std::max<int16_t>(count, 0)));
    if (report)
        JobFileReader_Report(in, winPath, *report);
    return slabs;
}

} // namespace

std::vector<SlabRec> SlabFile_ReadPath(const QString& winPath, int limit, ReadReport* report)
{
    // The kept reading below is made without a report, so it could not fill one.
    if (report)
        return slabFileRead(winPath, limit, report);
    return KeptReadUpTo<std::vector<SlabRec>>(winPath, limit, [&](int most) { return slabFileRead(winPath, most); });
}

std::vector<SlabRec> SlabFile_Read(int floor, int limit, ReadReport* report)
{
    return SlabFile_ReadPath(JobFilePath(SlabFileName(floor)), limit, report);
}

bool SlabRec_IsWritable(const SlabRec& s)
{
    if (s.SlabEdges.size() > size_t(kMaxSlabEdges) || s.SlabVoidEdge.size() > size_t(kMaxSlabEdges))
        return false;
    // Edges are tested in stored form, since rounding to seven digits can bring one just over the
    // limit down to it. Void edges are only counted, as the reader keeps them at any length.
    return std::all_of(s.SlabEdges.begin(), s.SlabEdges.end(),
                       [](const SlabEdgeRec& e) { return SlabEdge_IsKept(StoredLineArc(e.SlabEdge)); });
}

bool SlabFile_WritePath(const QString& winPath, const std::vector<SlabRec>& slabs, MayRewrite rewrite)
{
    // Handed over as a function beside the test on the number of slabs. Together they keep the
    // 16-bit counts below in range: at most 640 slabs, and 128 edges or void edges a slab.
    auto readsBack = [&] { return std::all_of(slabs.begin(), slabs.end(), SlabRec_IsWritable); };
    return PlanFile_Rewrite(winPath, rewrite, slabs.size() > size_t(kMaxSlabs), readsBack, [&](vb::OutputFile& out) {
        out.write({int16_t(slabs.size())});
        for (const SlabRec& s : slabs) {
            out.write({s.SlabName, SingleField(s.SlabPosX), SingleField(s.SlabPosY), int16_t(s.SlabEdges.size())});
            for (const SlabEdgeRec& e : s.SlabEdges) {
                const LineArc& a = e.SlabEdge;
                // Eight values a line: the kind, the mark point and the five of the LineArc, in
                // the order slabFileRead takes them.
                out.write({e.SlabEdgeKind, SingleField(e.SlabEdgeMarkX), SingleField(e.SlabEdgeMarkY),
                           SingleField(a.x1), SingleField(a.y1), SingleField(a.R), SingleField(a.x2),
                           SingleField(a.y2)});
            }
            // Void data held by a slab of another name is not written, which agrees with stored()
            // clearing it.
            if (!SlabName_HasVoid(s.SlabName))
                continue;
            out.write({SingleField(s.SlabVoidAngle), int16_t(s.SlabVoidEdge.size()), s.SlabVoidText});
            for (const LineArc& e : s.SlabVoidEdge)
                writeLineArc(out, e);
        }
    });
}

bool SlabFile_Write(int floor, const std::vector<SlabRec>& slabs, MayRewrite rewrite)
{
    return SlabFile_WritePath(JobFilePath(SlabFileName(floor)), slabs, rewrite);
}

} // namespace qrt95
