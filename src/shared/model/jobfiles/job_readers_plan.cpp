/*
 * Copies records of foundation strips, areas and slabs into parallel 1-based arrays, one array per
 * field. The Put functions do the copying and return the number of elements stored; the two Read
 * functions set FloorNo, have the file reader deliver the records and pass them on to a Put
 * function. One array of each group decides how many elements fit, so all arrays of a group must
 * be sized together through ReDim before use. Records and edges beyond the room are dropped
 * without an error.
 */
#include "shared/model/jobfiles/job_readers_plan.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/state/job_context.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/geom/linearc.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

void CfKisoArrays::ReDim(int n)
{
    Name.ReDim(n);
    for (auto* a : {&CftSrc, &CftWidth, &CftSplit1, &CftSplit2, &CftSrcCode, &CftStartCode, &CftEndCode})
        a->ReDim(n);
    for (auto* a : {&CftAxisX1, &CftAxisY1, &CftAxisR, &CftAxisX2, &CftAxisY2, &CftS1X1, &CftS1Y1, &CftS1R,
                    &CftS1X2, &CftS1Y2, &CftS2X1, &CftS2Y1, &CftS2R, &CftS2X2, &CftS2Y2})
        a->ReDim(n);
}

// Sizes everything except Unread, which AllAreaArrays_Put resizes to the number of areas it
// stores.
void AllAreaArrays::ReDim(int n, int edges)
{
    Text.ReDim(n);
    Kind.ReDim(n);
    EdgeCount.ReDim(n);
    for (auto* a : {&AreaX, &AreaY, &Height, &Gradient, &Spacing, &Line1X1, &Line1Y1, &Line1X2, &Line1Y2,
                    &Line2X1, &Line2Y1, &Line2X2, &Line2Y2})
        a->ReDim(n);
    for (auto* a : {&X1, &Y1, &R, &X2, &Y2})
        a->ReDim(n, edges);
}

void SlabArrays::ReDim(int n, int edges)
{
    Name.ReDim(n);
    VoidText.ReDim(n);
    for (auto* a : {&PosX, &PosY, &VoidValue})
        a->ReDim(n);
    EdgeCount.ReDim(n);
    VoidCount.ReDim(n);
    EdgeText.ReDim(n, edges);
    // Outline and void edges get the same room per slab, though SlabArrays_Put works out the two
    // capacities separately.
    for (auto* a : {&EdgeValue1, &EdgeValue2, &X1, &Y1, &R, &X2, &Y2, &VX1, &VY1, &VR, &VX2, &VY2})
        a->ReDim(n, edges);
}

namespace {

void setFloor(double floor) { jobContext().FloorNo = FloorSuffix(floor); }

// Stores a LineArc at (i, k) of five edge arrays.
void putEdge(vb::Array2<float>& x1, vb::Array2<float>& y1, vb::Array2<float>& r, vb::Array2<float>& x2,
             vb::Array2<float>& y2, int i, int k, const LineArc& e)
{
    // Does no limiting of its own; callers keep k within edgeCapacity and i within the element
    // bound.
    x1(i, k) = e.x1;
    y1(i, k) = e.y1;
    r(i, k) = e.R;
    x2(i, k) = e.x2;
    y2(i, k) = e.y2;
}

// Stores a LineArc at i of five arrays.
void putLine(vb::Array1<float>& x1, vb::Array1<float>& y1, vb::Array1<float>& r, vb::Array1<float>& x2,
             vb::Array1<float>& y2, int i, const LineArc& e)
{
    x1(i) = e.x1;
    y1(i) = e.y1;
    r(i) = e.R;
    x2(i) = e.x2;
    y2(i) = e.y2;
}

// Edges per element that every one of the edge arrays holds.
template <class... Arrays> int edgeCapacity(const Arrays&... a) { return std::min({a.UBound(2)...}); }

} // namespace

int16_t CfKisoArrays_Put(const std::vector<CfKisoRec>& strips, CfKisoArrays& a)
{
    // Only Name is asked for its bound, so the other arrays must be at least as long. With 12
    // strips and a bound of 10, strips 11 and 12 are left out.
    const int room = std::min<int>(int(strips.size()), a.Name.UBound());
    for (int n = 0; n < room; ++n) {
        const CfKisoRec& s = strips[size_t(n)];
        // The vector counts from 0 and the arrays from 1.
        const int i = n + 1;
        a.CftSrc(i) = s.CftSrc;
        a.Name(i) = s.CftName;
        a.CftWidth(i) = s.CftWidth;
        a.CftSplit1(i) = s.CftSplit1;
        a.CftSplit2(i) = s.CftSplit2;
        putLine(a.CftAxisX1, a.CftAxisY1, a.CftAxisR, a.CftAxisX2, a.CftAxisY2, i, s.CftAxis);
        a.CftSrcCode(i) = s.CftSrcCode;
        putLine(a.CftS1X1, a.CftS1Y1, a.CftS1R, a.CftS1X2, a.CftS1Y2, i, s.CftS1);
        putLine(a.CftS2X1, a.CftS2Y1, a.CftS2R, a.CftS2X2, a.CftS2Y2, i, s.CftS2);
        a.CftStartCode(i) = s.CftStartCode;
        a.CftEndCode(i) = s.CftEndCode;
    }
    // A negative bound makes room negative; the loop then does not run and the result is 0.
    return int16_t(std::max(room, 0));
}

// Clears nothing first: elements past the returned count, and edges past an element's EdgeCount,
// keep their earlier content.
int16_t AllAreaArrays_Put(const std::vector<AreaRec>& areas, AllAreaArrays& a)
{
    const int edges = edgeCapacity(a.X1, a.Y1, a.R, a.X2, a.Y2);
    const int room = std::min<int>(int(areas.size()), a.Text.UBound());
    // Unread is a vector counted from 0, so the entry for array element i is Unread[i - 1].
    a.Unread.resize(size_t(std::max(room, 0)));
    for (int n = 0; n < room; ++n) {
        const AreaRec& r = areas[size_t(n)];
        const int i = n + 1;
        a.Unread[size_t(n)] = r.unread;
        a.Text(i) = r.AreaKind;
        a.AreaX(i) = r.AreaX;
        a.AreaY(i) = r.AreaY;
        // The stored count is cut to the array room and also bounds the loop below, so the count
        // and the copied edges always agree.
        a.EdgeCount(i) = int16_t(std::min<int>(int(r.AreaHen.size()), edges));
        for (int k = 1; k <= a.EdgeCount(i); ++k)
            putEdge(a.X1, a.Y1, a.R, a.X2, a.Y2, i, k, r.AreaHen[size_t(k - 1)]);
        // The names cross over here: Kind receives AreaName, while Text above receives AreaKind.
        a.Kind(i) = r.AreaName;
        a.Height(i) = r.Height;
        a.Gradient(i) = r.Gradient;
        a.Spacing(i) = r.Spacing;
        a.Line1X1(i) = r.Line1X1;
        a.Line1Y1(i) = r.Line1Y1;
        a.Line1X2(i) = r.Line1X2;
        a.Line1Y2(i) = r.Line1Y2;
        a.Line2X1(i) = r.Line2X1;
        a.Line2Y1(i) = r.Line2Y1;
        a.Line2X2(i) = r.Line2X2;
        a.Line2Y2(i) = r.Line2Y2;
    }
    return int16_t(std::max(room, 0));
}

void AllArea_Read(double floor, int16_t& count, AllAreaArrays& a)
{
    setFloor(floor);
    // The bound of Text goes to the file reader, so the arrays need their size before this call.
    count = AllAreaArrays_Put(AllAreaFile_Read(int(floor), a.Text.UBound()), a);
    // The fraction is cut off, as it is for the file reader: 2.5 becomes 2. FloorNo is formed from
    // the uncut value.
    a.Floor = int16_t(floor);
}

// Empties all arrays before filling them, unlike the other two Put functions, so nothing of a
// former floor remains behind the new counts, even when there are no slabs at all.
int16_t SlabArrays_Put(const std::vector<SlabRec>& slabs, SlabArrays& a)
{
    for (auto* v : {&a.Name, &a.VoidText})
        ClearArray(*v);
    for (auto* v : {&a.PosX, &a.PosY, &a.VoidValue})
        ClearArray(*v);
    ClearArray(a.EdgeCount);
    ClearArray(a.VoidCount);
    ClearArray(a.EdgeText);
    for (auto* v : {&a.EdgeValue1, &a.EdgeValue2, &a.X1, &a.Y1, &a.R, &a.X2, &a.Y2, &a.VX1, &a.VY1, &a.VR,
                    &a.VX2, &a.VY2})
        ClearArray(*v);

    // The smallest second bound in each group decides, so an edge is stored with all its fields or
    // not at all. Outline and void are limited independently.
    const int edges = edgeCapacity(a.EdgeText, a.EdgeValue1, a.EdgeValue2, a.X1, a.Y1, a.R, a.X2, a.Y2);
    const int voidEdges = edgeCapacity(a.VX1, a.VY1, a.VR, a.VX2, a.VY2);
    const int room = std::min<int>(int(slabs.size()), a.Name.UBound());
    for (int n = 0; n < room; ++n) {
        const SlabRec& s = slabs[size_t(n)];
        const int i = n + 1;
        a.Name(i) = s.SlabName;
        a.PosX(i) = s.SlabPosX;
        a.PosY(i) = s.SlabPosY;
        a.EdgeCount(i) = int16_t(std::min<int>(int(s.SlabEdges.size()), edges));
        for (int k = 1; k <= a.EdgeCount(i); ++k) {
            const SlabEdgeRec& e = s.SlabEdges[size_t(k - 1)];
            a.EdgeText(i, k) = e.SlabEdgeKind;
            a.EdgeValue1(i, k) = e.SlabEdgeMarkX;
            a.EdgeValue2(i, k) = e.SlabEdgeMarkY;
            putEdge(a.X1, a.Y1, a.R, a.X2, a.Y2, i, k, e.SlabEdge);
        }
        a.VoidValue(i) = s.SlabVoidAngle;
        a.VoidText(i) = s.SlabVoidText;
        a.VoidCount(i) = int16_t(std::min<int>(int(s.SlabVoidEdge.size()), voidEdges));
        for (int k = 1; k <= a.VoidCount(i); ++k)
            putEdge(a.VX1, a.VY1, a.VR, a.VX2, a.VY2, i, k, s.SlabVoidEdge[size_t(k - 1)]);
    }
    return int16_t(std::max(room, 0));
}

// Sets FloorNo even when no slab is delivered; the arrays are then cleared and the count is 0.
void Slab_Read(double floor, int16_t& count, SlabArrays& a)
{
    setFloor(floor);
    count = SlabArrays_Put(SlabFile_Read(int(floor), a.Name.UBound()), a);
}

} // namespace qrt95
