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
    for (auto* a : {&Value1, &Value3, &Value4, &Value5, &Value11, &Value22, &Value23})
        a->ReDim(n);
    for (auto* a : {&Value6, &Value7, &Value8, &Value9, &Value10, &Value12, &Value13, &Value14, &Value15,
                    &Value16, &Value17, &Value18, &Value19, &Value20, &Value21})
        a->ReDim(n);
}

void AllAreaArrays::ReDim(int n, int edges)
{
    Text.ReDim(n);
    Kind.ReDim(n);
    EdgeCount.ReDim(n);
    for (auto* a : {&Value2, &Value3, &Value11, &Value12, &Value13, &Value14, &Value15, &Value16, &Value17,
                    &Value18, &Value19, &Value20, &Value21})
        a->ReDim(n);
    for (auto* a : {&X1, &Y1, &R, &X2, &Y2})
        a->ReDim(n, edges);
}

void SlabArrays::ReDim(int n, int edges)
{
    Name.ReDim(n);
    VoidText.ReDim(n);
    for (auto* a : {&Value2, &Value3, &VoidValue})
        a->ReDim(n);
    EdgeCount.ReDim(n);
    VoidCount.ReDim(n);
    EdgeText.ReDim(n, edges);
    for (auto* a : {&EdgeValue1, &EdgeValue2, &X1, &Y1, &R, &X2, &Y2, &VX1, &VY1, &VR, &VX2, &VY2})
        a->ReDim(n, edges);
}

namespace {

void setFloor(double floor) { jobContext().FloorNo = FloorSuffix(floor); }

// Stores a LineArc at (i, k) of five edge arrays.
void putEdge(vb::Array2<float>& x1, vb::Array2<float>& y1, vb::Array2<float>& r, vb::Array2<float>& x2,
             vb::Array2<float>& y2, int i, int k, const LineArc& e)
{
    x1(i, k) = e.x1;
    y1(i, k) = e.y1;
    r(i, k) = e.R;
    x2(i, k) = e.x2;
    y2(i, k) = e.y2;
}

// Edges per element that every one of the edge arrays holds.
template <class... Arrays> int edgeCapacity(const Arrays&... a) { return std::min({a.UBound(2)...}); }

} // namespace

int16_t CfKisoArrays_Put(const std::vector<CfKisoRec>& strips, CfKisoArrays& a)
{
    const int room = std::min<int>(int(strips.size()), a.Name.UBound());
    for (int n = 0; n < room; ++n) {
        const CfKisoRec& s = strips[size_t(n)];
        const int i = n + 1;
        a.Value1(i) = s.CftSrc;
        a.Name(i) = s.CftName;
        a.Value3(i) = s.CftWidth;
        a.Value4(i) = s.CftSplit1;
        a.Value5(i) = s.CftSplit2;
        const float axis[] = {s.CftAxis.x1, s.CftAxis.y1, s.CftAxis.R, s.CftAxis.x2, s.CftAxis.y2};
        const float side1[] = {s.CftS1.x1, s.CftS1.y1, s.CftS1.R, s.CftS1.x2, s.CftS1.y2};
        const float side2[] = {s.CftS2.x1, s.CftS2.y1, s.CftS2.R, s.CftS2.x2, s.CftS2.y2};
        vb::Array1<float>* axisArrays[] = {&a.Value6, &a.Value7, &a.Value8, &a.Value9, &a.Value10};
        vb::Array1<float>* side1Arrays[] = {&a.Value12, &a.Value13, &a.Value14, &a.Value15, &a.Value16};
        vb::Array1<float>* side2Arrays[] = {&a.Value17, &a.Value18, &a.Value19, &a.Value20, &a.Value21};
        for (int v = 0; v < 5; ++v) {
            (*axisArrays[v])(i) = axis[v];
            (*side1Arrays[v])(i) = side1[v];
            (*side2Arrays[v])(i) = side2[v];
        }
        a.Value11(i) = s.CftSrcCode;
        a.Value22(i) = s.CftStartCode;
        a.Value23(i) = s.CftEndCode;
    }
    return int16_t(std::max(room, 0));
}

int16_t AllAreaArrays_Put(const std::vector<AreaRec>& areas, AllAreaArrays& a)
{
    const int edges = edgeCapacity(a.X1, a.Y1, a.R, a.X2, a.Y2);
    const int room = std::min<int>(int(areas.size()), a.Text.UBound());
    for (int n = 0; n < room; ++n) {
        const AreaRec& r = areas[size_t(n)];
        const int i = n + 1;
        a.Text(i) = r.AreaKind;
        a.Value2(i) = r.AreaX;
        a.Value3(i) = r.AreaY;
        a.EdgeCount(i) = int16_t(std::min<int>(int(r.AreaHen.size()), edges));
        for (int k = 1; k <= a.EdgeCount(i); ++k)
            putEdge(a.X1, a.Y1, a.R, a.X2, a.Y2, i, k, r.AreaHen[size_t(k - 1)]);
        a.Kind(i) = r.AreaName;
        vb::Array1<float>* values[] = {&a.Value11, &a.Value12, &a.Value13, &a.Value14, &a.Value15, &a.Value16,
                                       &a.Value17, &a.Value18, &a.Value19, &a.Value20, &a.Value21};
        for (int v = 0; v < 11; ++v)
            (*values[v])(i) = r.AreaVal[size_t(v)];
    }
    return int16_t(std::max(room, 0));
}

void AllArea_Read(double floor, int16_t& count, AllAreaArrays& a)
{
    setFloor(floor);
    count = AllAreaArrays_Put(AllAreaFile_Read(int(floor), a.Text.UBound()), a);
}

int16_t SlabArrays_Put(const std::vector<SlabRec>& slabs, SlabArrays& a)
{
    for (auto* v : {&a.Name, &a.VoidText})
        ClearArray(*v);
    for (auto* v : {&a.Value2, &a.Value3, &a.VoidValue})
        ClearArray(*v);
    ClearArray(a.EdgeCount);
    ClearArray(a.VoidCount);
    ClearArray(a.EdgeText);
    for (auto* v : {&a.EdgeValue1, &a.EdgeValue2, &a.X1, &a.Y1, &a.R, &a.X2, &a.Y2, &a.VX1, &a.VY1, &a.VR,
                    &a.VX2, &a.VY2})
        ClearArray(*v);

    const int edges = edgeCapacity(a.EdgeText, a.EdgeValue1, a.EdgeValue2, a.X1, a.Y1, a.R, a.X2, a.Y2);
    const int voidEdges = edgeCapacity(a.VX1, a.VY1, a.VR, a.VX2, a.VY2);
    const int room = std::min<int>(int(slabs.size()), a.Name.UBound());
    for (int n = 0; n < room; ++n) {
        const SlabRec& s = slabs[size_t(n)];
        const int i = n + 1;
        a.Name(i) = s.SlabName;
        a.Value2(i) = s.SlabPosX;
        a.Value3(i) = s.SlabPosY;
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

void Slab_Read(double floor, int16_t& count, SlabArrays& a)
{
    setFloor(floor);
    count = SlabArrays_Put(SlabFile_Read(int(floor), a.Name.UBound()), a);
}

} // namespace qrt95
