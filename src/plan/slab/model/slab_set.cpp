/*
 * Keeps a floor's slabs in memory with one saved copy for undo, and moves them to and from the
 * slab file. Slab_Load also sets the rewrite permission that Slab_Write passes on, so a set is
 * loaded before it is written. Adding and removing check their input first and back up just before
 * the change. Slab_Compact drops slabs that may not be kept before they reach the file.
 */
#include "plan/slab/model/slab_set.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/jobfiles/area_files.h"

#include <algorithm>
#include <utility>

namespace plan::slab {

using qrt95::SlabRec;

void Slab_Backup(SlabSet& set) { set.bak = set.slabs; }

// Swapping makes a second call bring the undone change back. There is one level, since the next
// backup overwrites bak.
void Slab_Undo(SlabSet& set) { std::swap(set.slabs, set.bak); }

bool SlabName_VoidLayoutDone(const QString& name)
{
    const int star = name.indexOf(QLatin1Char('*'));
    if (star < 0)
        return false;
    // The marks count only after the first star: "V1*L1L" is done, "V1L1L" is not.
    const QString rest = name.mid(star + 1);
    return rest.contains(QStringLiteral("L1L")) || rest.contains(QStringLiteral("ヵ所"));
}

namespace {

bool edgeOnAxis(const qrt95::LineArc& e) { return e.x1 == 0 || e.y1 == 0 || e.x2 == 0 || e.y2 == 0; }

} // namespace

bool Slab_IsKept(const SlabRec& s)
{
    if (s.SlabPosX == 0 || s.SlabPosY == 0 || s.SlabEdges.empty())
        return false;
    for (const qrt95::SlabEdgeRec& e : s.SlabEdges)
        if (edgeOnAxis(e.SlabEdge))
            return false;
    // A void slab is dropped until its layout is in the name. Slab_AddRefusal has no such test, so
    // the slab can stay in the set until compaction.
    return !qrt95::SlabName_HasVoid(s.SlabName) || SlabName_VoidLayoutDone(s.SlabName);
}

SlabAddRefusal Slab_AddRefusal(const SlabSet& set, const SlabRec& s)
{
    if (int(set.slabs.size()) >= qrt95::kMaxSlabs)
        return SlabAddRefusal::Full;
    if (s.SlabPosX == 0 || s.SlabPosY == 0 || s.SlabEdges.empty()
        || !qrt95::SlabRec_IsWritable(s))
        return SlabAddRefusal::Empty;
    for (const qrt95::SlabEdgeRec& e : s.SlabEdges)
        if (edgeOnAxis(e.SlabEdge))
            return SlabAddRefusal::OnAxis;
    return SlabAddRefusal::None;
}

SlabAddRefusal Slab_Add(SlabSet& set, const SlabRec& s)
{
    const SlabAddRefusal why = Slab_AddRefusal(set, s);
    if (why != SlabAddRefusal::None)
        return why;
    // Backing up before the refusal test would let a refused slab overwrite the undo copy.
    Slab_Backup(set);
    set.slabs.push_back(s);
    return why;
}

bool Slab_Remove(SlabSet& set, int i)
{
    if (i < 0 || i >= int(set.slabs.size()))
        return false;
    Slab_Backup(set);
    set.slabs.erase(set.slabs.begin() + i);
    return true;
}

bool Slab_InBox(const SlabRec& s, float x1, float y1, float x2, float y2)
{
    const float lx = std::min(x1, x2), hx = std::max(x1, x2), ly = std::min(y1, y2), hy = std::max(y1, y2);
    auto in = [&](float x, float y) { return x >= lx && x <= hx && y >= ly && y <= hy; };
    if (s.SlabEdges.empty())
        return false;
    for (const qrt95::SlabEdgeRec& e : s.SlabEdges) {
        float sx = e.SlabEdge.x1, sy = e.SlabEdge.y1, ex = e.SlabEdge.x2, ey = e.SlabEdge.y2;
        // An arc's x2, y2 are angles, so its real ends replace them. Just the ends are tested: an
        // arc bulging out of the box still counts as inside.
        if (e.SlabEdge.R > 0) {
            const qrt95::PlanEnds ends = qrt95::ArcEnds_FromCentre(e.SlabEdge);
            sx = ends.start.x;
            sy = ends.start.y;
            ex = ends.end.x;
            ey = ends.end.y;
        }
        if (!in(sx, sy) || !in(ex, ey))
            return false;
    }
    return true;
}

bool Slab_RemoveMarked(SlabSet& set, const std::vector<bool>& marks)
{
    bool any = false;
    // The lengths may differ: slabs without a mark are kept and surplus marks ignored. With
    // nothing marked, the undo copy stays untouched.
    for (size_t i = 0; i < marks.size() && i < set.slabs.size(); ++i)
        any = any || marks[i];
    if (!any)
        return false;
    Slab_Backup(set);
    std::vector<SlabRec> kept;
    for (size_t i = 0; i < set.slabs.size(); ++i)
        if (i >= marks.size() || !marks[i])
            kept.push_back(set.slabs[i]);
    set.slabs = std::move(kept);
    return true;
}

void Slab_Compact(SlabSet& set)
{
    std::erase_if(set.slabs, [](const SlabRec& s) { return !Slab_IsKept(s); });
}

bool Slab_Write(SlabSet& set, int floor)
{
    // Compaction can shift positions, so slab indices taken before a write may no longer fit.
    Slab_Compact(set);
    return qrt95::SlabFile_Write(floor, set.slabs, set.rewrite);
}

void Slab_Load(SlabSet& set, int floor)
{
    qrt95::ReadReport read;
    set.slabs = qrt95::SlabFile_Read(floor, qrt95::kMaxSlabs, &read);
    set.rewrite = read.mayRewrite();
    // Makes an undo right after loading change nothing, instead of bringing back the previous
    // contents.
    Slab_Backup(set);
}

bool SlabName_IsGround(const QString& name)
{
    return (name.startsWith(QLatin1Char('D')) || name.startsWith(QLatin1Char('d')))
           && !name.contains(QStringLiteral("DPL")) && !name.contains(QStringLiteral("dpl"));
}

SlabFloorCopy SlabCopy_Make(const std::vector<SlabRec>& source, const std::vector<qrt95::LineArc>& sourceLines,
                            std::vector<qrt95::LineArc> current)
{
    SlabFloorCopy out;
    for (const SlabRec& s : source)
        if (!SlabName_IsGround(s.SlabName))
            out.slabs.push_back(s);
    for (const qrt95::LineArc& l : sourceLines) {
        if (int(current.size()) >= qrt95::kMaxBoundaryLines)
            break;
        int m = 0;
        // A line is copied when it lies along two of the copied slabs. The inner break counts a
        // slab once, so two overlapping edges of one slab give 1 and no copy, while a second slab
        // gives 2. Ground slabs were left out above and do not count.
        for (const SlabRec& s : out.slabs) {
            for (const qrt95::SlabEdgeRec& e : s.SlabEdges) {
                int16_t flag = 0;
                const qrt95::LineArc& a = e.SlabEdge;
                flag = qrt95::Element_Overlap_Check(a, l);
                if (flag != 0) {
                    ++m;
                    break;
                }
            }
            if (m == 2)
                break;
        }
        if (m == 2)
            current.push_back(l);
    }
    out.boundary = std::move(current);
    return out;
}

bool KyoKaiSen_Write(int floor, const std::vector<qrt95::LineArc>& lines, qrt95::MayRewrite rewrite)
{
    return qrt95::KyoKaiSenFile_Write(floor, lines, rewrite);
}

} // namespace plan::slab
