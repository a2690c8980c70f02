#include "shared/model/jobfiles/job_readers_plan.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/state/job_context.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/geom/linearc.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

void BetaKisoArrays::ReDim(int n, int edges)
{
    EdgeCount.ReDim(n);
    CutCount.ReDim(n);
    Value3.ReDim(n);
    Value4.ReDim(n);
    Text5.ReDim(n);
    Text6.ReDim(n);
    for (auto* a : {&X1, &Y1, &R, &X2, &Y2, &CX1, &CY1, &CR, &CX2, &CY2})
        a->ReDim(n, edges);
}

void KisoArrays::ReDim(int n, int edges)
{
    Name.ReDim(n);
    for (auto* a : {&Value2, &Value3, &Value4, &Value5})
        a->ReDim(n);
    EdgeCount.ReDim(n);
    for (auto* a : {&X1, &Y1, &X2, &Y2})
        a->ReDim(n, edges);
}

void CfKisoArrays::ReDim(int n)
{
    Name.ReDim(n);
    for (auto* a : {&Value1, &Value3, &Value4, &Value5, &Value11, &Value22, &Value23})
        a->ReDim(n);
    for (auto* a : {&Value6, &Value7, &Value8, &Value9, &Value10, &Value12, &Value13, &Value14, &Value15,
                    &Value16, &Value17, &Value18, &Value19, &Value20, &Value21})
        a->ReDim(n);
}

void SlitArrays::ReDim(int n)
{
    for (auto* a : {&Value1, &Value2, &Value5, &Value6, &Value7, &Value8, &Value9, &Value10, &Value11,
                    &Value12, &Value13, &Value14})
        a->ReDim(n);
    for (auto* a : {&Value3, &Value4, &Value15})
        a->ReDim(n);
    for (auto* a : {&Text16, &Text17, &Text18})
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

void KyoKaiSenArrays::ReDim(int n)
{
    for (auto* a : {&X1, &Y1, &R, &X2, &Y2})
        a->ReDim(n);
}

namespace {

QString floorFile(const QString& stem, const QString& nn) { return JobFilePath(stem + nn + QStringLiteral(".d8e")); }

QString setFloor(double floor)
{
    const QString nn = FloorSuffix(floor);
    jobContext().FloorNo = nn;
    return nn;
}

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

// Reads n LineArc lines into (i, 1 .. n) of five edge arrays; returns the edges stored.
int16_t readEdges(JobFileReader& in, int i, int n, vb::Array2<float>& x1, vb::Array2<float>& y1,
                  vb::Array2<float>& r, vb::Array2<float>& x2, vb::Array2<float>& y2)
{
    return ReadSubRecords(in, n, edgeCapacity(x1, y1, r, x2, y2), [&](int k, bool fits) {
        // a field that cannot be read keeps what the arrays held
        LineArc e = fits ? LineArc{x1(i, k), y1(i, k), r(i, k), x2(i, k), y2(i, k)} : LineArc{};
        readLineArc(in, e);
        if (fits)
            putEdge(x1, y1, r, x2, y2, i, k, e);
    });
}

float edgeDist(float x1, float y1, float x2, float y2)
{
    float d = 0;
    Dist(x1, y1, x2, y2, d);
    return d;
}

// Length in metres with the sheet rounding (0.01 m).
float edgeLength(const LineArc& e)
{
    float length = 0;
    QString text;
    Element_Length(e.x1, e.y1, e.R, e.x2, e.y2, length, text);
    return length;
}

} // namespace

void BetaKiso_Read(double floor, int16_t& count, BetaKisoArrays& a)
{
    JobFileReader in(floorFile(QStringLiteral("BetaKiso"), FloorSuffix(floor)), JobFileReader::StopAtFailure);
    count = ReadCounted(in, [&](int i) {
        in.get(a.EdgeCount(i));
        in.get(a.CutCount(i));
        in.get(a.Value3(i));
        in.get(a.Value4(i));
        in.get(a.Text5(i));
        in.get(a.Text6(i));
        a.EdgeCount(i) = readEdges(in, i, a.EdgeCount(i), a.X1, a.Y1, a.R, a.X2, a.Y2);
        in.get(a.CutCount(i));
        a.CutCount(i) = readEdges(in, i, a.CutCount(i), a.CX1, a.CY1, a.CR, a.CX2, a.CY2);
    });
}

void Kiso_Read(double floor, int16_t& count, KisoArrays& a)
{
    const QString nn = setFloor(floor);
    JobFileReader in(floorFile(QStringLiteral("Kiso"), nn), JobFileReader::StopAtFailure);
    count = ReadCounted(in, [&](int i) {
        in.get(a.Name(i));
        in.get(a.Value2(i));
        in.get(a.Value3(i));
        in.get(a.Value4(i));
        in.get(a.Value5(i));
        int16_t n = 0;
        in.get(n);
        int16_t kept = 0;
        for (int k = 1; k <= n && !in.ended(); ++k) {
            float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            in.get(x1);
            in.get(y1);
            in.get(x2);
            in.get(y2);
            if (in.ended())
                break;
            if (std::trunc(edgeDist(x1, y1, x2, y2)) > 100 && kept < edgeCapacity(a.X1, a.Y1, a.X2, a.Y2)) {
                ++kept;
                a.X1(i, kept) = x1;
                a.Y1(i, kept) = y1;
                a.X2(i, kept) = x2;
                a.Y2(i, kept) = y2;
            }
        }
        a.EdgeCount(i) = kept;
    });
}

void CfKiso_Read(double floor, int16_t& count, CfKisoArrays& a)
{
    const QString nn = setFloor(floor);
    JobFileReader in(floorFile(QStringLiteral("CFKiso"), nn), JobFileReader::StopAtFailure);
    count = ReadCounted(in, [&](int i) {
        in.get(a.Value1(i));
        in.get(a.Name(i));
        in.get(a.Value3(i));
        in.get(a.Value4(i));
        in.get(a.Value5(i));
        for (auto* v : {&a.Value6, &a.Value7, &a.Value8, &a.Value9, &a.Value10})
            in.get((*v)(i));
        in.get(a.Value11(i));
        for (auto* v : {&a.Value12, &a.Value13, &a.Value14, &a.Value15, &a.Value16, &a.Value17, &a.Value18,
                        &a.Value19, &a.Value20, &a.Value21})
            in.get((*v)(i));
        in.get(a.Value22(i));
        in.get(a.Value23(i));
    });
}

void Slit_Read(double /*floor*/, int16_t& count, SlitArrays& a)
{
    JobFileReader in(floorFile(QStringLiteral("Slit"), jobContext().FloorNo), JobFileReader::SkipFailures);
    count = ReadCounted(in, [&](int i) {
        in.get(a.Value1(i));
        in.get(a.Value2(i));
        in.get(a.Value3(i));
        in.get(a.Value4(i));
        for (auto* v : {&a.Value5, &a.Value6, &a.Value7, &a.Value8, &a.Value9, &a.Value10, &a.Value11,
                        &a.Value12, &a.Value13, &a.Value14})
            in.get((*v)(i));
        in.get(a.Value15(i));
        in.get(a.Text16(i));
        in.get(a.Text17(i));
        in.get(a.Text18(i));
    });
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
    const QString nn = setFloor(floor);
    count = AllAreaArrays_Put(AllAreaFile_ReadPath(floorFile(QStringLiteral("AllArea"), nn), a.Text.UBound()), a);
}

void Slab_Read(double floor, int16_t& count, SlabArrays& a)
{
    count = 0;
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

    const QString nn = setFloor(floor);
    JobFileReader in(floorFile(QStringLiteral("Slab"), nn), JobFileReader::SkipFailures);
    count = ReadCounted(in, [&](int i) {
        in.get(a.Name(i));
        in.get(a.Value2(i));
        in.get(a.Value3(i));
        int16_t n = 0;
        in.get(n);
        int16_t kept = 0;
        for (int k = 1; k <= n && !in.ended(); ++k) {
            QString text;
            float v1 = 0, v2 = 0;
            LineArc e;
            in.get(text);
            in.get(v1);
            in.get(v2);
            readLineArc(in, e);
            if (in.ended())
                break;   // cut short by the end of the file
            if (std::trunc(edgeLength(e) * 1000) > 10
                && kept < edgeCapacity(a.EdgeText, a.EdgeValue1, a.EdgeValue2, a.X1, a.Y1, a.R, a.X2, a.Y2)) {
                ++kept;
                a.EdgeText(i, kept) = text;
                a.EdgeValue1(i, kept) = v1;
                a.EdgeValue2(i, kept) = v2;
                putEdge(a.X1, a.Y1, a.R, a.X2, a.Y2, i, kept, e);
            }
        }
        a.EdgeCount(i) = kept;
        const QString& name = a.Name(i);
        if (vb::InStr(1, name, QStringLiteral("VS")) > 0 && vb::InStr(1, name, QStringLiteral("@")) > 0) {
            in.get(a.VoidValue(i));
            int16_t voids = 0;
            in.get(voids);
            in.get(a.VoidText(i));
            a.VoidCount(i) = readEdges(in, i, voids, a.VX1, a.VY1, a.VR, a.VX2, a.VY2);
        }
    });
}

void KyoKaiSen_Read(double floor, int16_t& count, KyoKaiSenArrays& a)
{
    count = 0;
    const QString nn = setFloor(floor);
    JobFileReader in(floorFile(QStringLiteral("KyoKaiSen"), nn), JobFileReader::SkipFailures);
    while (!in.ended() && !in.atEof()) {
        const long before = in.fieldsRead();
        bool complete = false;
        const int16_t block = ReadCounted(in, [&](int i) {
            LineArc e{a.X1(i), a.Y1(i), a.R(i), a.X2(i), a.Y2(i)};
            readLineArc(in, e);
            a.X1(i) = e.x1;
            a.Y1(i) = e.y1;
            a.R(i) = e.R;
            a.X2(i) = e.x2;
            a.Y2(i) = e.y2;
        }, &complete);
        if (in.fieldsRead() == before)
            break;
        count = block;
        if (!complete)
            break;
    }
}

} // namespace qrt95
