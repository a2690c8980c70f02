/*
 * Reads the column files of a floor and copies their content into 1-based arrays that the caller
 * has sized beforehand. The work runs in two steps: the read functions build vectors of whole
 * records in memory, then the store functions copy them into the arrays one by one. A short file
 * and a small array both show up as a lower count, because reading stops at the first incomplete
 * record and storing stops at the first record that does not fit. The shared state is FloorNo in
 * the job context, which every entry point sets except the one that reads just the lower floor.
 */
#include "shared/model/jobfiles/job_readers_columns.h"

#include "platform/core/vb_error.h"
#include "shared/model/state/job_context.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/geom/linearc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace qrt95 {

void ClumOutlines::ReDim(int columns, int edges)
{
    Value3.ReDim(columns);
    Name.ReDim(columns);
    Code.ReDim(columns);
    RefX.ReDim(columns);
    RefY.ReDim(columns);
    EdgeCount.ReDim(columns);
    for (auto* a : {&X1, &Y1, &X2, &Y2})
        a->ReDim(columns, edges);
}

void ClumParts::ReDim(int parts, int edges)
{
    Value2.ReDim(parts);
    Value1.ReDim(parts);
    EdgeCount.ReDim(parts);
    EdgeKind.ReDim(parts, edges);
    for (auto* a : {&X1, &Y1, &R, &X2, &Y2})
        a->ReDim(parts, edges);
}

void ClumRecords::ReDim(int columns, int edges, int listLength)
{
    Name.ReDim(columns);
    for (auto* a : {&Value2, &Value3, &ListLength, &EdgeCount})
        a->ReDim(columns);
    for (auto* a : {&RefX, &RefY, &Value7, &Value8})
        a->ReDim(columns);
    List.ReDim(columns, listLength);
    EdgeKind.ReDim(columns, edges);
    for (auto* a : {&X1, &Y1, &R, &X2, &Y2})
        a->ReDim(columns, edges);
}

namespace {

// One outline edge as the file gives it: the kind first, then the geometry.
struct Edge {
    int16_t kind = 0;
    LineArc e;
};

// One column record in memory. It is filled completely before any caller array is touched, so a
// broken record never reaches the arrays.
struct Column {
    QString name;
    int16_t v2 = 0, v3 = 0, listLength = 0;
    float refX = 0, refY = 0, v7 = 0, v8 = 0;
    // Holds the values really read. Its size, not listLength, is what gets stored, so a negative
    // length in the file ends up as 0.
    std::vector<int16_t> list;
    std::vector<Edge> edges;
};

struct Part {
    int16_t v1 = 0, v2 = 0;
    std::vector<Edge> edges;
};

// Edges per element that every edge array of `a` holds.
template <class Arrays> int edgeCapacity(const Arrays& a)
{
    return std::min({a.EdgeKind.UBound(2), a.X1.UBound(2), a.Y1.UBound(2), a.R.UBound(2), a.X2.UBound(2),
                     a.Y2.UBound(2)});
}

// Stores the edges of element i with their kinds, as many as the arrays hold, and
// their count; raises vb::Error 9 when the arrays hold no element i.
template <class Arrays>
void storeEdges(Arrays& a, int i, const std::vector<Edge>& edges)
{
    // Surplus edges are dropped without an error: 70 edges into arrays of 64 give n = 64.
    const int n = std::min(int(edges.size()), edgeCapacity(a));
    for (int k = 1; k <= n; ++k) {
        const Edge& e = edges[size_t(k - 1)];
        a.EdgeKind(i, k) = e.kind;
        a.X1(i, k) = e.e.x1;
        a.Y1(i, k) = e.e.y1;
        a.R(i, k) = e.e.R;
        a.X2(i, k) = e.e.x2;
        a.Y2(i, k) = e.e.y2;
    }
    // Written last and from n, so the count never promises more edges than were copied.
    a.EdgeCount(i) = int16_t(n);
}

// The order of the calls is the order of the fields in the file. The result is checked once at the
// end, so on false the edge may be partly filled and must be discarded.
bool readEdge(JobFileReader& in, Edge& edge)
{
    in.get(edge.kind);
    in.get(edge.e.x1);
    in.get(edge.e.y1);
    in.get(edge.e.R);
    in.get(edge.e.x2);
    in.get(edge.e.y2);
    return !in.ended();
}

// Reads one "TogoCLUM" file; the first failure ends it and only whole columns are
// kept. A column list or outline longer than the limits ends the reading too.
std::vector<Column> readTogo(const QString& fileName, int maxColumns, int maxEdges)
{
    std::vector<Column> result;
    JobFileReader in(JobFilePath(fileName), JobFileReader::StopAtFailure);
    int16_t n = 0;
    if (!in.get(n))
        return result;
    for (int i = 1; i <= n; ++i) {
        if (i > maxColumns)
            break;
        Column c;
        in.get(c.name);
        in.get(c.v2);
        in.get(c.v3);
        in.get(c.listLength);
        in.get(c.refX);
        in.get(c.refY);
        in.get(c.v7);
        in.get(c.v8);
        for (int k = 1; k <= c.listLength && !in.ended(); ++k) {
            int16_t v = 0;
            in.get(v);
            c.list.push_back(v);
        }
        int16_t edgeCount = 0;
        in.get(edgeCount);
        // An edge count over the limit drops this column and all that follow, since its edges are
        // not read and the position in the file would be wrong for the next record. A zero or
        // negative count keeps the column with no edges.
        if (in.ended() || edgeCount > maxEdges)
            break;
        for (int k = 1; k <= edgeCount; ++k) {
            Edge edge;
            if (!readEdge(in, edge))
                break;
            c.edges.push_back(edge);
        }
        // The inner break only leaves the edge loop; this test is what discards the column whose
        // edges were cut short.
        if (in.ended())
            break;
        result.push_back(std::move(c));
    }
    return result;
}

// Works like readTogo but without limits on parts or edges; a part whose values or edges break off
// is dropped and ends the reading.
std::vector<Part> readParts(const QString& fileName)
{
    std::vector<Part> result;
    JobFileReader in(JobFilePath(fileName), JobFileReader::StopAtFailure);
    int16_t n = 0;
    if (!in.get(n))
        return result;
    for (int i = 1; i <= n; ++i) {
        Part p;
        int16_t edgeCount = 0;
        in.get(p.v1);
        in.get(p.v2);
        in.get(edgeCount);
        for (int k = 1; k <= edgeCount && !in.ended(); ++k) {
            Edge edge;
            if (readEdge(in, edge))
                p.edges.push_back(edge);
        }
        if (in.ended())
            break;
        result.push_back(std::move(p));
    }
    return result;
}

// The counts in the files are 16-bit, so a limit of 32767 can never be exceeded and switches the
// checks in readTogo off.
constexpr int kUnlimited = std::numeric_limits<int16_t>::max();

// Stores column c at index i; false when the caller's arrays cannot hold it.
bool storeOutline(ClumOutlines& out, int i, const Column& c, bool nameAndRef, const QString* code)
{
    // An index outside an array raises vb::Error, which is turned into false here. Fields written
    // before the error stay in the arrays, so a caller must not count index i after a false.
    try {
        out.Value3(i) = c.v3;
        // Without nameAndRef these three arrays keep whatever they held before.
        if (nameAndRef) {
            out.Name(i) = c.name;
            out.RefX(i) = c.refX;
            out.RefY(i) = c.refY;
        }
        if (code)
            out.Code(i) = *code;
        const int n = std::min({int(c.edges.size()), out.X1.UBound(2), out.Y1.UBound(2), out.X2.UBound(2),
                                out.Y2.UBound(2)});
        for (int k = 1; k <= n; ++k) {
            const LineArc& e = c.edges[size_t(k - 1)].e;
            out.X1(i, k) = e.x1;
            out.Y1(i, k) = e.y1;
            out.X2(i, k) = e.x2;
            out.Y2(i, k) = e.y2;
        }
        out.EdgeCount(i) = int16_t(n);
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

// Stops at the first column that does not fit, so indexes 1 to the returned count are filled
// without gaps.
int16_t storeAll(ClumOutlines& out, const std::vector<Column>& columns, bool nameAndRef)
{
    int16_t count = 0;
    for (const Column& c : columns) {
        if (!storeOutline(out, count + 1, c, nameAndRef, nullptr))
            break;
        ++count;
    }
    return count;
}

QString togoName(double floor) { return QStringLiteral("TogoCLUM") + FloorSuffix(floor) + QStringLiteral(".d8e"); }

} // namespace

void TogoClum_Read(double floor, int16_t& count, ClumOutlines& out)
{
    jobContext().FloorNo = FloorSuffix(floor);
    count = storeAll(out, readTogo(togoName(floor), kUnlimited, kUnlimited), true);
}

// Names and reference points are not stored here, so the caller must not expect Name, RefX and
// RefY to belong to these columns.
void TogoClum_ReadLower(double floor, int16_t& count, ClumOutlines& out)
{
    count = storeAll(out, readTogo(togoName(floor - 1), kUnlimited, kUnlimited), false);
}

void PartTogoClum_Read(double floor, int16_t& partCount, ClumParts& parts, int16_t& columnCount,
                       ClumRecords& columns)
{
    const QString nn = FloorSuffix(floor);
    jobContext().FloorNo = nn;

    // Set before the file test, so a missing part file gives 0 and the column file is still read.
    partCount = 0;
    const QString partName = QStringLiteral("PartCLUM") + nn + QStringLiteral(".d8e");
    if (JobFileExists(partName)) {
        for (const Part& p : readParts(partName)) {
            const int i = partCount + 1;
            try {
                parts.Value1(i) = p.v1;
                parts.Value2(i) = p.v2;
                storeEdges(parts, i, p.edges);
            } catch (const vb::Error&) {
                break;
            }
            // Raised only after the whole part is stored; a part that failed halfway stays outside
            // the count. The columns below follow the same rule.
            partCount = int16_t(i);
        }
    }

    columnCount = 0;
    const QString togo = QStringLiteral("TogoCLUM") + nn + QStringLiteral(".d8e");
    if (JobFileExists(togo)) {
        for (const Column& c : readTogo(togo, kUnlimited, kUnlimited)) {
            const int i = columnCount + 1;
            try {
                columns.Name(i) = c.name;
                columns.Value2(i) = c.v2;
                columns.Value3(i) = c.v3;
                columns.RefX(i) = c.refX;
                columns.RefY(i) = c.refY;
                columns.Value7(i) = c.v7;
                columns.Value8(i) = c.v8;
                // the list as read, as far as the array holds it
                const int listLength = std::min(int(c.list.size()), columns.List.UBound(2));
                for (int k = 1; k <= listLength; ++k)
                    columns.List(i, k) = c.list[size_t(k - 1)];
                columns.ListLength(i) = int16_t(listLength);
                storeEdges(columns, i, c.edges);
            } catch (const vb::Error&) {
                break;
            }
            columnCount = int16_t(i);
        }
    }
}

void Clum_TwoFloor_Read(double floor, int16_t& count, ClumOutlines& out)
{
    count = 0;
    // Below floor 1 there is nothing to combine: FloorNo is set, the count stays 0 and the arrays
    // are not touched.
    if (floor < 1) {
        jobContext().FloorNo = FloorSuffix(floor);
        return;
    }
    if (floor == 1) {
        jobContext().FloorNo = FloorSuffix(floor);
        count = storeAll(out, readTogo(togoName(floor), kMaxColumns, kMaxColumnEdges), true);
        return;
    }

    // With these limits a column of more than 64 edges ends the list, whereas the unlimited
    // readers keep it and cut its edges to the array size.
    const std::vector<Column> current = readTogo(togoName(floor), kMaxColumns, kMaxColumnEdges);
    const std::vector<Column> lower = readTogo(togoName(floor - 1), kMaxColumns, kMaxColumnEdges);
    // FloorNo is left on the lower floor here: a call for floor 3 ends with the suffix of floor 2.
    jobContext().FloorNo = FloorSuffix(floor - 1);

    // Each column of the floor starts as taken and loses the mark through either test below,
    // nearness or name.
    std::vector<bool> taken(current.size(), true);
    for (size_t i = 0; i < current.size(); ++i) {
        for (const Column& d : lower) {
            const double dx = double(d.refX) - double(current[i].refX);
            const double dy = double(d.refY) - double(current[i].refY);
            // The distance is cut to whole units before the comparison. Offsets of 300 and 399
            // give 499.2, cut to 499, so the column is not taken; 300 and 400 give exactly 500 and
            // it stays.
            if (std::trunc(std::sqrt(dx * dx + dy * dy)) < 500) {
                taken[i] = false;
                break;
            }
        }
        const QString first = current[i].name.left(1);
        if (first == QLatin1String("W") || first == QLatin1String("w"))
            taken[i] = false;
    }

    const QString dn = QStringLiteral("DN");
    const QString nw = QStringLiteral("NW");
    for (const Column& d : lower) {
        // These columns are left out of the result only. They did take part in the distance test
        // above, so they still keep a column of the floor from being taken.
        if (d.name.contains(QLatin1Char('h'), Qt::CaseInsensitive))
            continue;
        // Lower columns go in first, so when the arrays fill up it is the floor's own columns that
        // are lost. The count already covers what was stored.
        if (!storeOutline(out, count + 1, d, true, &dn))
            return;
        ++count;
    }
    for (size_t i = 0; i < current.size(); ++i) {
        if (!taken[i])
            continue;
        if (!storeOutline(out, count + 1, current[i], true, &nw))
            return;
        ++count;
    }
}

} // namespace qrt95
