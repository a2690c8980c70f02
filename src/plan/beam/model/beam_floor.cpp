#include "plan/beam/model/beam_floor.h"

#include "shared/model/jobfiles/area_files.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace plan {

bool BeamColumn_IsWallColumn(const QString& name)
{
    for (const char* k : {"wC", "wc", "WC", "Wc"})
        if (name.contains(QLatin1String(k)))
            return true;
    return false;
}

bool BeamColumn_IsPole(const QString& name)
{
    return name.startsWith(QLatin1Char('P')) || name.startsWith(QLatin1Char('p')) || name.contains(QLatin1String("PC"));
}

bool BeamColumn_TakesPart(const QString& name, bool wallColumnsOn)
{
    if (BeamColumn_IsPole(name))
        return false;
    return wallColumnsOn || !BeamColumn_IsWallColumn(name);
}

BeamColumns::BeamColumns()
{
    Kind.ReDim(kBeamMaxColumns);
    Name.ReDim(kBeamMaxColumns);
    KaiCode.ReDim(kBeamMaxColumns);
    RefX.ReDim(kBeamMaxColumns);
    RefY.ReDim(kBeamMaxColumns);
    EdgeCount.ReDim(kBeamMaxColumns);
    for (vb::Array2<float>* a : {&X1, &Y1, &X2, &Y2})
        a->ReDim(kBeamMaxColumns, kBeamMaxEdges);
}

bool BeamColumns::add(const QString& name, int16_t kind, const QString& kaiCode, float refX, float refY,
                      const std::vector<LineArc>& edges)
{
    if (count >= kBeamMaxColumns || int(edges.size()) > kBeamMaxEdges)
        return false;
    const int n = ++count;
    Kind(n) = kind;
    Name(n) = name;
    KaiCode(n) = kaiCode;
    RefX(n) = refX;
    RefY(n) = refY;
    EdgeCount(n) = int16_t(edges.size());
    int k = 0;
    for (const LineArc& e : edges) {
        ++k;
        X1(n, k) = e.x1;
        Y1(n, k) = e.y1;
        X2(n, k) = e.x2;
        Y2(n, k) = e.y2;
    }
    return true;
}

BeamColumns BeamColumns::read(int floor)
{
    BeamColumns c;
    for (const qrt95::FloorColumn& f : qrt95::Clum_TwoFloor_Read(floor))
        if (!c.add(f.rec.Name, f.rec.EnFlag, f.Code, f.rec.X, f.rec.Y, f.rec.Edges))
            break;
    return c;
}

bool BeamColumns::anyWallColumn() const
{
    for (int i = 1; i <= count; ++i)
        if (BeamColumn_IsWallColumn(Name(i)))
            return true;
    return false;
}

namespace {

// The edges of column i, laid out as boxes() keeps them: X1, Y1, X2, Y2 of every edge in turn
// (each array's row is one piece of memory); false when its count does not fit the arrays.
bool edgeRows(const BeamColumns& c, int i, std::array<const float*, 4>& rows, int& n)
{
    n = c.EdgeCount(i);
    const vb::Array2<float>* arrays[4] = {&c.X1, &c.Y1, &c.X2, &c.Y2};
    for (const vb::Array2<float>* a : arrays)
        if (n < 0 || n > a->UBound(2) - a->LBound(2) + 1 || a->LBound(2) != 1)
            return false;
    for (int k = 0; k < 4; ++k)
        rows[size_t(k)] = n > 0 ? &(*arrays[k])(i, 1) : nullptr;
    return true;
}

bool boxedAsTheyAre(const BeamColumnBoxes& b, const BeamColumns& c)
{
    if (size_t(std::max<int>(c.count, 0)) != b.names.size())
        return false;
    size_t at = 0;
    std::array<const float*, 4> rows{};
    for (int i = 1; i <= c.count; ++i) {
        int n = 0;
        if (!edgeRows(c, i, rows, n) || at >= b.edges.size() || !BeamBox_SameBits(b.edges[at++], float(n)) ||
            at + 4 * size_t(n) > b.edges.size())
            return false;
        for (const float* row : rows) {
            // to the bit: memcmp
            if (n > 0 && std::memcmp(row, &b.edges[at], sizeof(float) * size_t(n)) != 0)
                return false;
            at += size_t(n);
        }
        if (b.names[size_t(i - 1)] != c.Name(i))
            return false;
    }
    return at == b.edges.size();
}

} // namespace

const BeamColumnBoxes& BeamColumns::boxes() const
{
    // a copy of the list shares the boxes until one of the two changes
    if (boxes_ && boxedAsTheyAre(*boxes_, *this))
        return *boxes_;
    static int made = 0;
    auto b = std::make_shared<BeamColumnBoxes>();
    b->made = ++made;
    for (int i = 1; i <= count; ++i) {
        BeamNearBox box;
        for (int e = 1; e <= EdgeCount(i); ++e) {
            box.add(X1(i, e), Y1(i, e));
            box.add(X2(i, e), Y2(i, e));
        }
        b->edges.push_back(float(EdgeCount(i)));
        for (const vb::Array2<float>* a : {&X1, &Y1, &X2, &Y2})
            for (int e = 1; e <= EdgeCount(i); ++e)
                b->edges.push_back((*a)(i, e));
        b->names.push_back(Name(i));
        b->boxes.push_back(box);
        b->cells.add(box);
    }
    boxes_ = std::move(b);
    return *boxes_;
}

int16_t BeamFloor::BemNameOK() const
{
    for (const BeamRec& b : beams)
        if (b.BemName.isEmpty())
            return 0;
    return -1;
}

void BeamFloor::read(int floor)
{
    columns = BeamColumns::read(floor);
    beams = qrt95::BeamFile_Read(floor);
    walls = qrt95::WallFile_Read(floor);
    boundaries = qrt95::KyoKaiSenFile_Read(floor);
    BemUndo_Save();
}

} // namespace plan
