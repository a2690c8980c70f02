/*
 * Builds the excavation regions of one member and enters them in the work lists.
 * Earth_PitRegion_Make computes the offset, grows the outline, has it cut into loops by a builder
 * chosen from the member's kind, and passes each loop it keeps to Earth_PitRegion_Draw. That
 * function adds to WorkArea and, for a positive stored depth, to NGRArea and DomaHydo, using the
 * label, colour and dimension helpers. All of them work on one PitContext, so each region entered
 * affects the numbering, colours and limits of the next.
 */
#include "earthwork/model/pit_region.h"

#include "earthwork/model/pit_bands.h"
#include "earthwork/model/pit_extent.h"
#include "earthwork/model/pit_offset.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

// Depth 1499 gives slope 0 and offset 500 at the default width; 2000 gives 600 and 800; 5000 gives
// 3000 and 2000. The slope jumps at the band limits, from 0 to 450 at 1500.
PitWorkValues PitWork_Values(float depth, float workWidth)
{
    PitWorkValues v;
    v.workWidth = workWidth;
    v.depth = depth;
    v.slope = depth < 1500 ? 0.0f : (depth < 5000 ? depth * 0.3f : depth * 0.6f);
    v.offset = v.slope / 2 + v.workWidth;
    v.negOffset = -v.offset;
    return v;
}

std::array<int32_t, 37> PaintCol()
{
    return {0,        0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF, 0xC0C0FF, 0xE0E0E0, 0x8080FF,
            0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xC0C0C0, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF00FF,
            0x808080, 0x00C0C0, 0x00C000, 0xC0C000, 0xC000C0, 0x008080, 0x008000, 0x808000, 0xC0C000, 0x008080,
            0x008000, 0xFF8080, 0x80C0FF, 0xFF0000, 0x0040C0, 0xC0C0C0, 0xFFFFFF};
}

// Depths are compared as text, so they match only when written the same way. Some table values
// occur twice, such as entries 10 and 32; the later copy is never chosen, because the earlier one
// is either free and taken first or already in use.
int32_t PitRegion_Colour(const std::vector<NGRAreaRec>& older, const QString& depth)
{
    for (const NGRAreaRec& o : older)
        if (o.Fukasa == depth)
            return o.Col;
    const auto table = PaintCol();
    for (int t = 1; t <= 36; ++t) {
        const int32_t c = table[size_t(t)];
        if (std::none_of(older.begin(), older.end(), [c](const NGRAreaRec& o) { return o.Col == c; }))
            return c;
    }
    return 0;
}

QString PitFail_Text()
{
    return QStringLiteral("根切り領域が作成できませんでした\r　\r申し訳ありませんが、[ﾒﾆｭｰ]→[点指示つぼ掘り]を使って下さい。"
                          "\r　\r[拡大]なども使って下さい");
}

namespace {

std::vector<OutlineRow> souHoriRows(const EarthworkState& s)
{
    std::vector<OutlineRow> rows;
    for (const SouHoriAreaRec& a : s.SouHoriArea) {
        std::vector<LineArc> e;
        for (const EarthDimLine& d : a.edges)
            e.push_back(d.line);
        rows.emplace_back(e);
    }
    return rows;
}

// Drops sign and fraction, so −3.7 becomes "3".
QString digits(double v) { return QString::number(static_cast<long long>(std::fabs(vb::Fix(v)))); }

} // namespace

// For "№3-01+F1", DOKU and k = 5, the text after the dash gives F = 1, the text from the second
// character gives I = 3, and the text after "+" gives N = "F1". Labels of kind DOMA, and those
// without "+", "-" or "*", come back unchanged.
QString PitRegion_Label(const QString& memberLabel, const QString& kind, int k)
{
    const QString& L = memberLabel;
    if (kind == QStringLiteral("DOMA"))
        return L;
    if (!L.contains(u'+') && !L.contains(u'-') && !L.contains(u'*'))
        return L;
    const QString F = digits(qrt95::Stored_Number(vb::Mid(L, vb::InStr(L, QStringLiteral("-")) + 1, 10)));
    const QString I = digits(qrt95::Stored_Number(vb::Mid(L, 2, 10)));
    // When the mark is absent InStr gives 0, so the first n characters of the label are returned.
    auto after = [&](const QString& mark, int n) { return vb::Mid(L, vb::InStr(L, mark) + 1, n); };
    QString N;
    if (kind == QStringLiteral("DOKU"))
        N = after(QStringLiteral("+"), 20);
    else if (kind == QStringLiteral("NUNO") && L.contains(u'*'))
        N = after(QStringLiteral("*"), 10);
    else
        N = after(QStringLiteral("+"), 10);
    // The last four texts go in through one arg call, so a "%" followed by a digit inside a label
    // is not taken for a placeholder.
    return QStringLiteral("T%1K%2%3%4-%5").arg(k).arg(F, PitKind_Word(kind), I, N);
}

// Takes the first member edge that has a parallel region edge at the offset distance; later
// matches are not considered. The dimension runs from the foot on the region's edge to a point on
// the member's edge worked out from its middle, its start and the distance 300.
PitSnpoEnds Earth_PitSnpo_Find(const QString& label, float offset, std::span<const LineArc> member,
                               std::span<const LineArc> region)
{
    const bool ends = label.contains(u'f') || label.contains(u'G') || label.contains(u'g') || label.contains(u'B') ||
                      label.contains(u'b');
    for (size_t e = 0; e < member.size(); ++e) {
        // For these labels the second and fourth member edges can't carry the dimension.
        if (ends && (e == 1 || e == 3))
            continue;
        const LineArc& me = member[e];
        const PlanPoint S = LineArc_Start(me), M = Element_MidPoint(me);
        const auto P = Point_AtDist(M, S, 300);
        if (!P)
            continue;
        for (const LineArc& re : region) {
            if (!Element_Parallel_Check(me, re))
                continue;
            const auto d = Dist_PointElement(S, re);
            // Truncation accepts a difference of less than 1 either way: at offset 800, distances
            // of 799.1 and 800.6 pass and 801.2 does not.
            if (!d || vb::Fix(double(*d) - offset) != 0)
                continue;
            // A loop's edge may be shorter than the grown edge it was cut from, so the foot has to
            // lie on the edge itself and not just on its extension.
            const auto F = Point_FootOnElement(*P, re);
            if (F && Point_OnElement_Check({F->x, F->y}, re))
                return {.Xs = F->x, .Ys = F->y, .Xe = P->x, .Ye = P->y};
        }
    }
    return {};
}

// True means that WorkArea got an entry, not that an excavation region was made. Whether one is
// made depends on the member's stored depth text, not on the depth argument, which only supplies
// the region's depth text. p must be a valid 1-based number; it is not checked here.
bool Earth_PitRegion_Draw(PitContext& c, int p, const QString& label, std::span<const LineArc> edges,
                          int32_t colour, float offset, float depth)
{
    if (edges.empty() || PitOutline_Diagonal(edges) <= 100)
        return false;
    PitMember& m = c.members[size_t(p - 1)];
    const bool stored = qrt95::Stored_Number(m.depth) > 0;
    QString refused;
    if (int(edges.size()) > kMaxNGREdges)
        refused = QStringLiteral("%1の根切り領域は辺が%2を超えるため作りません").arg(m.label).arg(kMaxNGREdges);
    else if (int(c.w.WorkArea.size()) >= kMaxWorkAreas || (stored && int(c.s.NGRArea.size()) >= kMaxNGRAreas))
        refused = QStringLiteral("根切り領域が%1を超えるため、%2の根切り領域を作りません").arg(kMaxNGRAreas).arg(m.label);
    // All limits are tested before anything is added, so a refusal leaves every list as it was.
    if (!refused.isEmpty()) {
        c.notes << refused;
        return false;
    }
    c.w.WorkArea.push_back(WorkAreaRec{QString(), std::vector<LineArc>(edges.begin(), edges.end())});
    // Must come before the label is made, since a DOMA member keeps its plain label. The change
    // stays on the member after the call.
    if (c.ManualLineOwner == QStringLiteral("土間鋤き取り(点指示)"))
        m.kind = QStringLiteral("DOMA");
    if (!stored)
        return true;
    Earth_StripRecords_Sync(c.s);
    const int k = int(c.s.NGRArea.size()) + 1;
    NGRAreaRec r;
    r.Name = PitRegion_Label(label, m.kind, k);
    r.edges.assign(edges.begin(), edges.end());
    const PitSnpoEnds dim = Earth_PitSnpo_Find(r.Name, offset, m.edges, edges);
    r.SnpoXs = dim.Xs;
    r.SnpoYs = dim.Ys;
    r.SnpoXe = dim.Xe;
    r.SnpoYe = dim.Ye;
    // Str puts a space before a number that is not negative, so reading from the second character
    // turns " 1450" into "1450".
    r.Fukasa = vb::Mid(vb::Str(depth), 2, 10);
    // Needs Fukasa set and the new record not yet in NGRArea, or the region would be compared with
    // itself.
    r.Col = PitRegion_Colour(c.s.NGRArea, r.Fukasa);
    DomaHydoRec strip;
    if (r.Name.contains(QStringLiteral("DS")) || r.Name.contains(QStringLiteral("SD"))) {
        strip.Name = r.Name;
        strip.Fukasa = r.Fukasa;
    }
    for (const LineArc& e : edges)
        Pit_Mark(c.marks, PitMark::Solid, e, colour);
    c.s.NGRArea.push_back(std::move(r));
    // A strip record is added for every region, blank when the name has neither "DS" nor "SD", so
    // both lists grow together.
    c.s.DomaHydo.push_back(std::move(strip));
    return true;
}

// Without loops there are two outcomes: free points left over mean failure, while none means the
// outline met nothing and is entered whole. c.values is overwritten even when the member then gets
// no region.
PitRegionMade Earth_PitRegion_Make(PitContext& c, int p)
{
    PitRegionMade out;
    PitMember& m = c.members[size_t(p - 1)];
    c.values = PitWork_Values(static_cast<float>(qrt95::Stored_Number(m.depth)));
    if (const QString problem = PitOutline_Problem(m.edges); !problem.isEmpty()) {
        c.notes << QStringLiteral("%1: %2").arg(m.label, problem);
        return out;
    }
    const std::vector<LineArc> grown =
        DokojiAreaOffSetDraw(m.edges, c.values.negOffset, kPitYellow, 0, m.SJ, m.EJ, c.marks);
    if (PitOutline_HasZero(grown)) {
        c.notes << QStringLiteral("%1: 外側の線を求められません").arg(m.label);
        return out;
    }
    const bool mat = m.kind == QStringLiteral("0"), doma = m.kind == QStringLiteral("DOMA");
    // Kinds "0" and "DOMA" pass the member's own edges along with the grown outline; the other
    // kinds pass the grown outline alone.
    const PitLoops loops = mat    ? Earth_RegionLoop_Make(m.edges, grown, c.w, c.marks)
                           : doma ? Earth_DomaLoop_Make(m.edges, grown, c.w, c.marks)
                                  : Earth_AreaLoop_Make(grown, c.w, c.marks);
    if (!loops.traceMessage.isEmpty())
        c.notes << QStringLiteral("%1: %2").arg(m.label, loops.traceMessage);
    if (loops.loops.empty() && loops.FreePointCount > 0) {
        // Only the click command returns a message to show; other commands add a note naming the
        // member and carry on.
        if (c.cmdName == QStringLiteral("ｸﾘｯｸつぼ掘り"))
            out.message = PitFail_Text();
        else
            c.notes << QStringLiteral("%1: 根切り領域が作成できませんでした").arg(m.label);
        return out;
    }
    const std::vector<LineArc> memberEdges = m.edges;
    const QString label = m.label;
    if (loops.loops.empty()) {
        // nothing met: the grown outline itself, unless a corner of it lies inside a work region
        const float margin = Outline_Margin();
        const std::vector<PitExtent> extents = Pit_WorkExtents(c.w.WorkArea);
        for (const LineArc& e : grown) {
            const PlanPoint s = LineArc_Start(e);
            for (size_t k = 0; k < extents.size(); ++k) {
                // The extent is a quick test ahead of the exact outline test. One corner inside
                // one work region is enough to end with no region and no note.
                if (!extents[k].holds(s, margin))
                    continue;
                OutlineRow row(c.w.WorkArea[k].edges);
                if (row.n > 0 && Point_InOffsetOutline(s, row))
                    return out;
            }
        }
        // The depth is tested again because Draw also returns true for a member that only got a
        // WorkArea entry.
        if (Earth_PitRegion_Draw(c, p, label, grown, kPitBlue, c.values.offset, c.values.depth) &&
            qrt95::Stored_Number(c.members[size_t(p - 1)].depth) > 0)
            ++out.regions;
        return out;
    }
    const std::vector<OutlineRow> souHori = souHoriRows(c.s);
    for (const auto& loop : loops.loops) {
        PlanPoint in{};
        try {
            in = Outline_InnerPoint(loop);
        } catch (const vb::Error&) {
            // A loop for which no inner point can be found is dropped without a note, and the
            // remaining loops are still handled.
            continue;
        }
        bool inside = false;
        for (const OutlineRow& r : souHori)
            if (Point_InOutline(in, r)) {
                inside = true;
                break;
            }
        // One inner point stands for the whole loop. Flag 1 keeps loops whose point lies in an
        // overall excavation; any other value keeps those outside all of them.
        if (inside != (c.SouHoriNaiFlag == 1))
            continue;
        if (Earth_PitRegion_Draw(c, p, label, loop, kPitBlue, c.values.offset, c.values.depth) &&
            qrt95::Stored_Number(c.members[size_t(p - 1)].depth) > 0)
            ++out.regions;
    }
    return out;
}

} // namespace qrt95
