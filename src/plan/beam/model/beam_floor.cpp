/*
 * Holds the floor's data behind the beam window: it loads columns, beams, walls and boundary
 * lines, and stores the beams back. Column names decide which columns cut beams, and the column
 * list caches the boxes round its outlines. That cache is checked against the live arrays, since
 * callers can write to them directly. A floor is read before it is written, because the reading
 * supplies the answer that the writer is given.
 */
#include "plan/beam/model/beam_floor.h"

#include "shared/model/jobfiles/area_files.h"

#include <algorithm>
#include <cstring>
#include <span>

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
    // The "PC" test is case-sensitive and looks anywhere in the name: "aPC1" is a pole here,
    // "apc1" is not.
    return name.startsWith(QLatin1Char('P')) || name.startsWith(QLatin1Char('p')) || name.contains(QLatin1String("PC"));
}

bool BeamColumn_TakesPart(const QString& name, bool wallColumnsOn)
{
    // Tested before the switch, so a name such as "PwC1" stays out even while wall columns are on.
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
    // Checked before anything is stored, so a refused column leaves the list unchanged; 64 edges
    // fit, 65 do not.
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
    // Only the end points are kept, so an edge with a radius becomes its chord.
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
    // The first refused column ends the loading; later ones are dropped even if they would fit.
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

// The rows of columns 1..count of an edge array, whole (a row is one piece of memory and the
// rows follow one another); empty when the arrays do not hold them.
std::span<const float> rowsOf(const vb::Array2<float>& a, int count)
{
    if (count < 1 || a.LBound(1) > 1 || a.UBound(1) < count || a.UBound(2) < a.LBound(2))
        return {};
    const float* first = &a(1, a.LBound(2));
    // The span runs from the first slot of row 1 to the last of row count, both included, hence
    // the 1. With second bounds 0 to 64 and two columns, the difference is 129 and the span holds
    // 130 floats.
    return {first, size_t(&a(count, a.UBound(2)) - first) + 1};
}

std::span<const int16_t> countsOf(const vb::Array1<int16_t>& a, int count)
{
    if (count < 1 || a.LBound() > 1 || a.UBound() < count)
        return {};
    return {&a(1), size_t(count)};
}

template <class T>
bool sameBytes(std::span<const T> now, const std::vector<T>& kept)
{
    // Bits are compared, not values: 0.0 and -0.0 count as a change, while an unchanged NaN does
    // not.
    return now.size() == kept.size() && (now.empty() || std::memcmp(now.data(), kept.data(), now.size_bytes()) == 0);
}

bool boxedAsTheyAre(const BeamColumnBoxes& b, const BeamColumns& c)
{
    const int count = std::max<int>(c.count, 0);
    if (size_t(count) != b.names.size() || !sameBytes(countsOf(c.EdgeCount, count), b.counts))
        return false;
    // Whole rows are compared, so a write to a slot beyond a column's edge count also causes new
    // boxes.
    const vb::Array2<float>* arrays[4] = {&c.X1, &c.Y1, &c.X2, &c.Y2};
    for (size_t k = 0; k < 4; ++k)
        if (!sameBytes(rowsOf(*arrays[k], count), b.rows[k]))
            return false;
    for (int i = 1; i <= count; ++i) {
        const QString& name = c.Name(i);
        const QString& kept = b.names[size_t(i - 1)];
        // Strings still sharing their data match without reading the text; otherwise the
        // characters decide.
        if (!(name.constData() == kept.constData() && name.size() == kept.size()) && name != kept)
            return false;
    }
    return true;
}

} // namespace

// The reference is good only while its set is kept: a rebuild can free the old one, so
// BeamNearIndex::refresh fetches it again for each generation.
const BeamColumnBoxes& BeamColumns::boxes() const
{
    // a copy of the list shares the boxes until one of the two changes
    if (boxes_ && (held_.checked || boxedAsTheyAre(*boxes_, *this))) {
        // Without a hold this stays false, and every call compares the arrays again.
        held_.checked = held_.depth > 0;
        return *boxes_;
    }
    static int made = 0;
    auto b = std::make_shared<BeamColumnBoxes>();
    // Numbers start at 1, so the 0 that BeamNearIndex starts with matches no set.
    b->made = ++made;
    for (int i = 1; i <= count; ++i) {
        BeamNearBox box;
        for (int e = 1; e <= EdgeCount(i); ++e) {
            box.add(X1(i, e), Y1(i, e));
            box.add(X2(i, e), Y2(i, e));
        }
        b->names.push_back(Name(i));
        // A column without edges gets its box too, which keeps column i at i - 1.
        b->boxes.push_back(box);
        b->cells.add(box);
    }
    const std::span<const int16_t> counts = countsOf(EdgeCount, count);
    b->counts.assign(counts.begin(), counts.end());
    const vb::Array2<float>* arrays[4] = {&X1, &Y1, &X2, &Y2};
    for (size_t k = 0; k < 4; ++k) {
        const std::span<const float> rows = rowsOf(*arrays[k], count);
        b->rows[k].assign(rows.begin(), rows.end());
    }
    // A new set replaces the pointer instead of changing the old set, which copies of this list
    // may still share.
    boxes_ = std::move(b);
    held_.checked = held_.depth > 0;
    return *boxes_;
}

// A floor without beams also gives -1.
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
    qrt95::ReadReport read;
    beams = qrt95::BeamFile_Read(floor, qrt95::kMaxBeams, &read);
    beamsRewrite = read.mayRewrite();
    walls = qrt95::WallFile_Read(floor);
    boundaries = qrt95::KyoKaiSenFile_Read(floor);
    BemUndo_Save();
}

bool BeamFloor::write(int floor)
{
    // Moved, mirrored and copied beams too are held as the file reads them back.
    qrt95::BeamRecs_Store(beams);
    return qrt95::BeamFile_Write(floor, beams, beamsRewrite, &fileLines);
}

} // namespace plan
