/*
 * Turns slabs on grade into earthwork records by the sign of their level: a positive one gives a
 * fill region, a negative one can be stripped. Stripping goes either through Sukitori, which
 * traces a region round a click, or through Syudo_Sukitori, whose target is later handed with a
 * drawn figure to Earth_StripFigure_Enter. Both ways end with a region last in NGRArea and its
 * record last in DomaHydo, and SearchHaidoDoma then fills that last record. The slab number after
 * "*" in the record's name is the link back to the slab, and Strip_AllProcessed reads it to tell
 * what is done.
 */
#include "earthwork/model/strip_regions.h"

#include "earthwork/model/earth_plan_values.h"
#include "earthwork/model/pit_bands.h"
#include "earthwork/model/pit_loops.h"
#include "earthwork/model/pit_offset.h"
#include "earthwork/model/pit_region.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom.h"
#include "shared/model/grid/edge_lists.h"
#include "shared/model/jobfiles/record_fields.h"
#include "shared/model/regions/region_trace.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace qrt95 {

namespace {

// Offsets take it negated to grow an outline, while Earth_PitRegion_Draw gets it positive.
constexpr float kStripMargin = 100;   // the stripping regions' working margin

// The outline grown outwards by the margin (empty when it cannot be).
std::vector<LineArc> grown(std::span<const LineArc> edges)
{
    if (edges.empty() || int(edges.size()) > kOffsetEdgesMax)
        return {};
    OutlineRow row(edges);
    std::vector<LineArc> out = Polygon_Offset(1, row.n, -kStripMargin, 999, 0, row.X1, row.Y1, row.R, row.X2, row.Y2);
    // An offset that PitOutline_HasZero reports becomes an empty list too, so callers have a
    // single failure to test.
    return PitOutline_HasZero(out) ? std::vector<LineArc>{} : out;
}

// Looks at the two ends only: an edge passing right through the outline with both ends outside
// gives false, which is why Sukitori adds a crossing test.
bool endInside(const OutlineRow& row, const LineArc& e)
{
    const PlanEnds ends = ArcEnds_FromCentre(e);
    return Point_InOutline(ends.start, row) || Point_InOutline(ends.end, row);
}

// Order counts, and edges are compared in the form StoredLineArc gives them. SlabName is left out
// because a rebuilt Name already ends in it.
bool sameStored(const std::vector<MoridoAreaRec>& a, const std::vector<MoridoAreaRec>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].Name != b[i].Name || a[i].Atusa != b[i].Atusa || a[i].edges.size() != b[i].edges.size())
            return false;
        for (size_t e = 0; e < a[i].edges.size(); ++e)
            if (StoredLineArc(a[i].edges[e]) != StoredLineArc(b[i].edges[e]))
                return false;
    }
    return true;
}

} // namespace

QString Strip_NoRegion_Text()
{
    return QStringLiteral("         いきなり、鋤き取りはできません。\r「全自動つぼ堀]or[手動つぼ堀]ののち、やり直して下さい。");
}

QString Strip_TraceFailed_Text()
{
    return QStringLiteral("ここでの領域作成に失敗しました。ｸﾘｯｸポイントをずらすか「点指示」で再度行って下さい");
}

double EarthSlab_Level(const EarthSlab& a) { return qrt95::Stored_Number(a.height); }

QString Strip_NumberText(double v) { return PlainText(float(std::fabs(v))).left(10); }

std::vector<MoridoAreaRec> FillRegions_Rebuild(const std::vector<EarthSlab>& slabs)
{
    std::vector<MoridoAreaRec> out;
    for (size_t i = 0; i < slabs.size() && int(out.size()) < kMaxMoridoAreas; ++i) {
        const EarthSlab& a = slabs[i];
        const double d = EarthSlab_Level(a);
        // Level slabs are skipped along with those below the ground, as are outlines too long for
        // a fill region.
        if (!(d > 0) || a.edges.empty() || int(a.edges.size()) > kMaxMoridoEdges)
            continue;
        MoridoAreaRec m;
        // The number is the slab's place in slabs, not the region's place in the result: levels
        // -200, 150, 0, 80 give №2 and №4.
        m.Name = QStringLiteral("№%1-01+").arg(i + 1) + a.name;
        m.Atusa = Strip_NumberText(d);
        m.edges = a.edges;
        m.SlabName = a.name;
        out.push_back(std::move(m));
    }
    return out;
}

bool Earth_FillRegions_Update(EarthworkState& s, const std::vector<EarthSlab>& slabs)
{
    if (slabs.empty())
        return false;
    // When no slab lies above the ground the fresh list is empty, and it still replaces the
    // regions held; only an empty slab list leaves them alone.
    std::vector<MoridoAreaRec> fresh = FillRegions_Rebuild(slabs);
    if (sameStored(fresh, s.MoridoArea))
        return false;
    s.MoridoArea = std::move(fresh);
    return true;
}

// The first refusal that applies is the one reported, so an excavation region outranks the rest.
// Both stripping commands here pass fillTest false; a slab with a positive level is then turned
// away by the depth test at the end.
StripPick Strip_Point_Test(const EarthworkState& s, const std::vector<EarthSlab>& slabs, PlanPoint p, bool fillTest)
{
    StripPick r;
    if (Earth_NGRArea_Find(s, p) > 0) {
        r.message = QStringLiteral("すでに根切りが行われている領域です");
        return r;
    }
    if (fillTest)
        for (const MoridoAreaRec& m : s.MoridoArea)
            if (!m.edges.empty() && Point_InOutline(p, OutlineRow(m.edges))) {
                r.message = QStringLiteral("ここは盛り土領域です");
                return r;
            }
    int area = 0;
    // Where slabs overlap, the first in the list takes the click.
    for (size_t i = 0; i < slabs.size(); ++i)
        if (!slabs[i].edges.empty() && Point_InOutline(p, OutlineRow(slabs[i].edges))) {
            area = int(i + 1);
            break;
        }
    if (area == 0) {
        r.message = QStringLiteral("この場所には土間がありません");
        return r;
    }
    if (!(EarthSlab_Level(slabs[size_t(area - 1)]) < 0)) {
        r.message = QStringLiteral("ここの土間底は、鋤き取り深さがありません");
        return r;
    }
    // Set only after the last test, so ok() stays false on each refusal.
    r.area = area;
    return r;
}

// vb::Str puts a blank before a positive number, so label "S1" and slab 3 give "S1* 3".
// SearchHaidoDoma and Strip_AllProcessed read the number back from behind the star, so the form
// must stay in step with them.
QString Strip_Name(const QString& label, int n) { return label + QLatin1Char('*') + vb::Str(n); }

void SearchHaidoDoma(EarthworkState& s, const std::vector<EarthSlab>& slabs, int DmNb)
{
    Earth_StripRecords_Sync(s);
    if (s.DomaHydo.empty())
        return;
    DomaHydoRec& k = s.DomaHydo.back();
    // The last record is left out of the search, since it may already carry this slab's number
    // itself.
    for (size_t i = 0; i + 1 < s.DomaHydo.size(); ++i) {
        const QString& name = s.DomaHydo[i].Name;
        const int star = vb::InStr(name, QStringLiteral("*"));
        // From "S1* 3" the star is at 3 and the text from 4 on is " 3". A name without a star is
        // read as a number from its start.
        const QString after = star > 0 ? vb::Mid(name, star + 1, 10) : vb::Mid(name, 1, 10);
        if (qrt95::Stored_Number(after) == DmNb) {
            k.edges.assign(4, LineArc{});
            return;
        }
    }
    // A number outside the slab list leaves the record's edges as they were.
    if (DmNb >= 1 && DmNb <= int(slabs.size()))
        k.edges = slabs[size_t(DmNb - 1)].edges;
}

// Each refusal returns before the two push_backs near the end, so a region and its stripping
// record are entered together or not at all. The notes of the site bands are returned even when
// the click is refused.
StripRegionMade Sukitori(EarthworkState& s, PitWorkLists& w, const std::vector<EarthSlab>& slabs, PlanPoint p,
                         int16_t floor, const PitMarkHook* marks)
{
    StripRegionMade r;
    r.notes = Earth_SekouBand_Make(s, w, marks);
    const StripPick pick = Strip_Point_Test(s, slabs, p, false);
    if (!pick.ok()) {
        r.message = pick.message;
        r.title = kStripErrorTitle;
        return r;
    }
    const int n = pick.area;
    const EarthSlab& A = slabs[size_t(n - 1)];
    const std::vector<LineArc> E = grown(A.edges);
    if (E.empty()) {
        r.message = Strip_TraceFailed_Text();
        r.title = kStripTraceTitle;
        return r;
    }
    // the slab's edges, then those of every excavation region touching it
    std::vector<LineArc> set;
    // Slab edges of 0.1 m or less are kept out of the trace.
    for (const LineArc& e : A.edges)
        if (Element_Length(e).metres > 0.1f)
            set.push_back(e);
    // The grown outline serves only to find neighbours: a region a little apart from the slab,
    // within the margin, still counts as touching. The trace itself runs on the edges as they are.
    const OutlineRow row(E);
    for (const NGRAreaRec& g : s.NGRArea) {
        bool touches = false;
        for (const LineArc& e : g.edges)
            if (Element_Length(e).metres > 0.05f && endInside(row, e)) {
                touches = true;
                break;
            }
        // Catches regions whose edges cross the grown outline without an end inside it.
        for (size_t a = 0; a < E.size() && !touches; ++a)
            for (const LineArc& e : g.edges)
                if (Element_Intersect_D(1, E[a], e).count > 0) {
                    touches = true;
                    break;
                }
        if (touches)
            set.insert(set.end(), g.edges.begin(), g.edges.end());
    }
    // an edge held twice is a shared boundary: both copies go
    std::vector<LineArc> single;
    // Each edge is checked against the whole of set rather than against single, so both copies
    // find each other and drop out. The slab and its neighbour then read as one area, with no line
    // between them to stop the trace.
    for (size_t i = 0; i < set.size(); ++i) {
        bool twice = false;
        for (size_t j = 0; j < set.size() && !twice; ++j)
            twice = i != j && Element_Same_Check(set[i], set[j]);
        if (!twice)
            single.push_back(set[i]);
    }
    // Joining has to follow the removal of pairs: an edge merged into a longer one would no longer
    // match its copy.
    const std::vector<LineArc> joined = Lines_Join_Collinear(single);
    const RegionTraceResult T = Region_Trace(p.x, p.y, joined);
    if (T.failure != TraceFailure::None || T.pieces.empty() || int(T.pieces.size()) > kMaxNGREdges) {
        r.message = Strip_TraceFailed_Text();
        r.title = kStripTraceTitle;
        return r;
    }
    if (int(s.NGRArea.size()) >= kMaxNGRAreas) {
        r.message = QStringLiteral("根切り領域は%1までです。これ以上は記憶できません。").arg(kMaxNGRAreas);
        r.title = kStripErrorTitle;
        return r;
    }
    // From here the traced outline is only refined. If growing it fails, or the first loop is
    // missing, empty or over kMaxNGREdges, the trace is entered as it stands.
    const std::vector<LineArc> T2 = grown(T.pieces);
    // WorkArea is refilled from the excavation regions in their own order, so the loop is built
    // against exactly those.
    w.WorkArea.clear();
    for (const NGRAreaRec& g : s.NGRArea)
        w.WorkArea.push_back(WorkAreaRec{g.Name, g.edges});
    std::vector<LineArc> outline = T.pieces;
    if (!T2.empty()) {
        const PitLoops loops = Earth_AreaLoop_Make(T2, w, marks);
        if (!loops.loops.empty() && !loops.loops.front().empty() &&
            int(loops.loops.front().size()) <= kMaxNGREdges)
            outline = loops.loops.front();
    }

    // Has to come before the push_backs, so that the new region and the new record end up last in
    // their lists together.
    Earth_StripRecords_Sync(s);
    NGRAreaRec g;
    g.Name = A.name;
    g.Fukasa = Strip_NumberText(EarthSlab_Level(A));
    g.edges = outline;
    // The colour is chosen against the regions already there, before the new one joins them.
    g.Col = PitRegion_Colour(s.NGRArea, g.Fukasa);
    DomaHydoRec d;
    d.Name = Strip_Name(A.name, n);
    // Copied before g is moved into the list. The record's edges are still empty here;
    // SearchHaidoDoma sets them once the record is last.
    d.Fukasa = g.Fukasa;
    s.NGRArea.push_back(std::move(g));
    s.DomaHydo.push_back(std::move(d));
    SearchHaidoDoma(s, slabs, n);
    s.EarthKai = floor;
    r.made = true;
    return r;
}

StripPointTarget Syudo_Sukitori(EarthworkState& s, PitWorkLists& w, const std::vector<EarthSlab>& slabs,
                                PlanPoint p, const QString& floorName)
{
    StripPointTarget t;
    t.notes = Earth_SekouBand_Make(s, w);
    const StripPick pick = Strip_Point_Test(s, slabs, p, false);
    if (!pick.ok()) {
        t.message = pick.message;
        return t;
    }
    const EarthSlab& A = slabs[size_t(pick.area - 1)];
    std::vector<LineArc> edges = A.edges;
    std::vector<LineArc> F;
    // An outline with a problem is never offset; F stays empty and the click ends in the trace
    // failure below.
    if (PitOutline_Problem(edges).isEmpty())
        F = DokojiAreaOffSetDraw(edges, -kStripMargin, 0, 0, QString(), QString());
    if (F.empty() || PitOutline_HasZero(F)) {
        t.message = Strip_TraceFailed_Text();
        return t;
    }
    // Set only once the grown outline exists, because Earth_StripFigure_Enter refuses a target
    // whose area is 0.
    t.area = pick.area;
    const double level = EarthSlab_Level(A);
    // The point test let only negative levels through, so the depth is positive: -350 gives 350.
    t.depth = float(-level);
    t.depthText = Strip_NumberText(t.depth);
    const bool gl0 = s.genjyoGLValue() == 0;
    t.oldNameLine = QStringLiteral("(") + floorName + QStringLiteral("階)") + A.name;
    t.oldDepthLine = QStringLiteral("GL") + A.height.trimmed();
    t.nameLine = QStringLiteral("(") + floorName + QStringLiteral(")") + A.name;
    t.depthLine = (gl0 ? QStringLiteral("GL-") : QStringLiteral("現GL-")) + t.depthText;
    t.grown = std::move(F);
    // The old guides go only after the target is accepted; a refused click leaves them in place.
    s.HojoSen.clear();
    t.laid = Earth_Guides_Lay(s, t.grown, GuideRules{true, false});
    return t;
}

bool Earth_StripFigure_Enter(EarthworkState& s, PitWorkLists& w, const std::vector<EarthSlab>& slabs,
                             const StripPointTarget& t, std::span<const LineArc> figure, int16_t floor,
                             QStringList& notes)
{
    if (t.area < 1 || t.area > int(slabs.size()))
        return false;
    const EarthSlab& A = slabs[size_t(t.area - 1)];
    std::vector<PitMember> members{
        PitMember{A.name, A.edges, {A.x, A.y}, t.depthText, {}, {}, {}, QStringLiteral("DOMA")}};
    PitContext c{.s = s, .w = w, .members = members, .ManualLineOwner = QStringLiteral("土間鋤き取り(点指示)")};
    const size_t before = s.NGRArea.size();
    const bool entered = Earth_PitRegion_Draw(c, 1, A.name, figure, kPitWhite, kStripMargin, t.depth);
    notes << c.notes;
    // Both checks matter: without a new region, the lines below would rename and refill the record
    // of an older one.
    if (!entered || s.NGRArea.size() == before)
        return false;
    // Relies on Earth_PitRegion_Draw leaving the new region's record last in DomaHydo. Name and
    // depth are taken from the region as entered, not from the slab.
    DomaHydoRec& d = s.DomaHydo.back();
    d.Name = Strip_Name(s.NGRArea.back().Name, t.area);
    d.Fukasa = s.NGRArea.back().Fukasa;
    SearchHaidoDoma(s, slabs, t.area);
    s.EarthKai = floor;
    return true;
}

bool Strip_AllProcessed(const EarthworkState& s, const std::vector<EarthSlab>& slabs)
{
    // Fill regions that no longer match the slabs make the whole floor unfinished, whatever has
    // been stripped.
    if (!sameStored(FillRegions_Rebuild(slabs), s.MoridoArea))
        return false;
    for (size_t i = 0; i < slabs.size(); ++i) {
        if (!(EarthSlab_Level(slabs[i]) < 0))
            continue;
        bool stripped = false;
        for (const DomaHydoRec& d : s.DomaHydo) {
            const int star = vb::InStr(d.Name, QStringLiteral("*"));
            if (star > 0 && qrt95::Stored_Number(vb::Mid(d.Name, star + 1, 10)) == double(i + 1)) {
                stripped = true;
                break;
            }
        }
        if (stripped)
            continue;
        // Without a record naming it, the slab still counts as done when an excavation region
        // holds its inner point; that one point decides, not the whole outline.
        try {
            if (Earth_NGRArea_Find(s, Outline_InnerPoint(slabs[i].edges)) > 0)
                continue;
        } catch (const vb::Error&) {
            continue;   // no inside to strip
        }
        return false;
    }
    return true;
}

std::vector<int> DomaGamen_Visible(const std::vector<EarthSlab>& slabs, float left, float top, float width,
                                   float height)
{
    // With left 0, top 10000, width 20000 and height -10000 the frame runs from 1000 to 19000 in x
    // and from 1000 to 9000 in y.
    const float x0 = left + 1000, x1 = left + width - 1000;
    const float yLow = top + height + 1000, yHigh = top - 1000;
    const std::vector<LineArc> frame{{x0, yLow, 0, x1, yLow}, {x1, yLow, 0, x1, yHigh},
                                     {x1, yHigh, 0, x0, yHigh}, {x0, yHigh, 0, x0, yLow}};
    const OutlineRow row(frame);
    std::vector<int> out;
    for (size_t i = 0; i < slabs.size(); ++i)
        for (const LineArc& e : slabs[i].edges)
            if (endInside(row, e)) {
                // One end inside is enough, and leaving the loop here lists a slab once.
                out.push_back(int(i + 1));
                break;
            }
    return out;
}

} // namespace qrt95
