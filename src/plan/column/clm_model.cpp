/*
 * Moves a floor's parts and columns between memory and its two job files. For writing, CLMdataOut
 * first has ClmFloor_ForFile make a copy with the unwritable records left out and the part numbers
 * closed up, then ClmData_WriteAll writes both files from that copy. ClmFloor_Read fills a fresh
 * ClmFloorData from the reader's arrays. Columns refer to parts by number, counted from 1, so the
 * two files belong together and must come from the same copy.
 */
#include "plan/column/clm_model.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_readers_columns.h"

#include <cmath>
#include <functional>

namespace plan {

std::vector<qrt95::LineArc> ColumnPartRec::lineArcs() const
{
    std::vector<qrt95::LineArc> v;
    for (const ClmEdge& e : Edges)
        v.push_back(e.e);
    return v;
}

namespace {

// True for whatever truncates to 0, such as 0.9 or -0.5. NaN gives false, so the callers test
// isfinite as well.
bool fixZero(float v) { return v > -1.0f && v < 1.0f; }

// The shortest text that reads back as the same single; the plain seven digits when enough.
vb::Field singleField(float v)
{
    // Whole millimetres, as most coordinates are, are written as the integer they are (the
    // same text, without the cost of the general conversion).
    if (std::fabs(v) < 1e7f && v == std::trunc(v))
        return vb::Field(int32_t(v));
    // The single nearest 1234.5678 shows as 1234.568 in seven digits, which reads back as another
    // single, so it is written as a double instead. 1234.5 survives the trip and stays short.
    if (float(vb::Val(vb::NumText(v))) == v)
        return vb::Field(v);
    return vb::Field(double(v));
}

void writeEdge(vb::OutputFile& out, int16_t kind, const qrt95::LineArc& e)
{
    out.write({kind, singleField(e.x1), singleField(e.y1), singleField(e.R), singleField(e.x2),
               singleField(e.y2)});
}

// The part count comes first, then for each part its two flags and edge count, followed by that
// many edge records. The counts are narrowed to 16 bits, which relies on the limits applied by
// ClmFloor_ForFile.
void writeParts(const QString& path, const ClmFloorData& d)
{
    vb::OutputFile out(path);
    out.write({int16_t(d.parts.size())});
    for (const ColumnPartRec& p : d.parts) {
        out.write({p.TogoFlag, p.EnFlag, int16_t(p.Edges.size())});
        for (const ClmEdge& e : p.Edges)
            writeEdge(out, e.Kind, e.e);
    }
    out.close();
}

// The member count stands in the column's first record, but the edge count has a record of its own
// after the members. Edges go out with kind 2 and radius 0, as a column holds no kind for them.
void writeColumns(const QString& path, const ClmFloorData& d)
{
    vb::OutputFile out(path);
    out.write({int16_t(d.columns.size())});
    for (const ColumnRec& c : d.columns) {
        out.write({c.Name, c.Yobi, c.EnFlag, int16_t(c.Parts.size()), singleField(c.X), singleField(c.Y),
                   singleField(c.Menseki), singleField(c.Syutyo)});
        for (int16_t m : c.Parts)
            out.write({m});
        out.write({int16_t(c.Edges.size())});
        for (const qrt95::LineArc& e : c.Edges)
            writeEdge(out, 2, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2});
    }
    out.close();
}

// Runs one writer; a failure leaves the file as it was and names it in failed.
void tryWrite(const QString& path, const ClmFloorData& d, void (*writer)(const QString&, const ClmFloorData&),
              QStringList& failed)
{
    // The error ends here, so a failed part file does not keep the column file from being tried.
    try {
        writer(path, d);
    } catch (const vb::Error&) {
        failed << path;
    }
}

} // namespace

QString ClmPartFileName(int floor)
{
    return QStringLiteral("PartCLUM") + qrt95::FloorSuffix(floor) + QStringLiteral(".d8e");
}

QString ClmTogoFileName(int floor)
{
    return QStringLiteral("TogoCLUM") + qrt95::FloorSuffix(floor) + QStringLiteral(".d8e");
}

// Coordinates that truncate to 0 are refused: 0.5 fails, 1 passes. The limit of 300000 is itself
// allowed, and the radius is not tested.
bool ClmPart_IsWritable(const ColumnPartRec& p)
{
    if (p.Edges.empty() || int(p.Edges.size()) > kClmMaxEdges)
        return false;
    for (const ClmEdge& e : p.Edges) {
        if (e.Kind == 0)
            return false;
        for (float v : {e.e.x1, e.e.y1, e.e.x2, e.e.y2})
            if (fixZero(v) || !std::isfinite(v) || std::fabs(v) > 300000)
                return false;
    }
    return true;
}

// Unlike a part, a column has no upper limit on its coordinates, but it needs a name and values
// other than 0 in Menseki and Syutyo.
bool ClmColumn_IsWritable(const ColumnRec& c)
{
    if (c.Menseki == 0 || c.Syutyo == 0 || c.Name.isEmpty() || c.Edges.empty() ||
        int(c.Edges.size()) > kClmMaxEdges)
        return false;
    for (const qrt95::LineArc& e : c.Edges)
        for (float v : {e.x1, e.y1, e.x2, e.y2})
            if (fixZero(v) || !std::isfinite(v))
                return false;
    return true;
}

// Leaving out a part shifts the numbers after it, so members are translated. With part 2 of three
// unwritable, the new numbers are 1, 0 and 2, and a column of parts 1, 2, 3 is written with 1, 2.
// The floor passed in keeps its own numbering.
ClmFloorData ClmFloor_ForFile(const ClmFloorData& floor)
{
    ClmFloorData out;
    // New number of each part (0 = left out).
    std::vector<int16_t> renumber(floor.parts.size() + 1, 0);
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
        // The range is tested before the number is used as an index. Members without a new number
        // drop out, while the column itself stays.
        for (int16_t m : c.Parts)
            if (m >= 1 && m <= floor.partSu() && renumber[size_t(m)] > 0 && int(w.Parts.size()) < kClmMaxMembers)
                w.Parts.push_back(renumber[size_t(m)]);
        for (qrt95::LineArc& e : w.Edges)
            e.R = 0;
        out.columns.push_back(std::move(w));
    }
    return out;
}

// Writes the data as given, without the selection of ClmFloor_ForFile. The result lists the paths
// that failed; empty means both were written.
QStringList ClmData_WriteAll(const QString& partPath, const QString& togoPath, const ClmFloorData& data)
{
    QStringList failed;
    tryWrite(partPath, data, writeParts, failed);
    tryWrite(togoPath, data, writeColumns, failed);
    return failed;
}

QStringList CLMdataOut(int floor, const ClmFloorData& data)
{
    return ClmData_WriteAll(qrt95::JobFilePath(ClmPartFileName(floor)), qrt95::JobFilePath(ClmTogoFileName(floor)),
                            ClmFloor_ForFile(data));
}

ClmFloorData ClmFloor_Read(int floor)
{
    qrt95::ClumParts parts;
    // The arrays get their full size before the reader fills them.
    parts.ReDim(kClmMaxParts, kClmMaxEdges);
    qrt95::ClumRecords cols;
    cols.ReDim(kClmMaxColumns, kClmMaxEdges, kClmMaxMembers);
    int16_t partSu = 0, clmSu = 0;
    qrt95::PartTogoClum_Read(floor, partSu, parts, clmSu, cols);

    ClmFloorData d;
    for (int i = 1; i <= partSu; ++i) {
        ColumnPartRec p;
        p.TogoFlag = parts.Value1(i);
        p.EnFlag = parts.Value2(i);
        for (int k = 1; k <= parts.EdgeCount(i); ++k)
            p.Edges.push_back(ClmEdge{parts.EdgeKind(i, k), qrt95::LineArc{parts.X1(i, k), parts.Y1(i, k),
                                                                           parts.R(i, k), parts.X2(i, k),
                                                                           parts.Y2(i, k)}});
        d.parts.push_back(std::move(p));
    }
    for (int k = 1; k <= clmSu; ++k) {
        ColumnRec c;
        c.Name = cols.Name(k);
        c.Yobi = cols.Value2(k);
        c.EnFlag = cols.Value3(k);
        c.X = cols.RefX(k);
        c.Y = cols.RefY(k);
        c.Menseki = cols.Value7(k);
        c.Syutyo = cols.Value8(k);
        // Bounded by the size given to the array above, whatever length the record states.
        for (int m = 1; m <= cols.ListLength(k) && m <= kClmMaxMembers; ++m)
            c.Parts.push_back(cols.List(k, m));
        // The radius is set to 0 here, while the edges of parts keep the one read.
        for (int j = 1; j <= cols.EdgeCount(k); ++j)
            c.Edges.push_back(qrt95::LineArc{cols.X1(k, j), cols.Y1(k, j), 0, cols.X2(k, j), cols.Y2(k, j)});
        d.columns.push_back(std::move(c));
    }
    return d;
}

} // namespace plan
