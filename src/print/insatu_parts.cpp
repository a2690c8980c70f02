// What the plan printers share: drawing-number files, columns, slabs and attributed areas.
#include "print/insatu_parts.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_hatch.h"
#include "shared/ui/elements/region_slope_print.h"
#include "shared/ui/elements/region_stair_print.h"
#include "shared/ui/regions/area_attr_draw.h"
#include "shared/ui/regions/void_layout_draw.h"

#include <cmath>

using namespace qrt95;

namespace insatu {

// The test is case-sensitive: "f1" passes, while "F1", "fg1" and "fb1" do not.
bool WallStrip_Name(const QString& name)
{
    return name.contains(QLatin1Char('f')) && !name.contains(QLatin1Char('g')) && !name.contains(QLatin1Char('b'));
}

QString VoidSlab_Label(const QString& name)
{
    const qsizetype star = name.indexOf(QLatin1Char('*'));
    return star < 0 ? name : name.left(star);
}

// Faults are reported to the sheet and never stop the drawing: the caller gets whatever groups
// could be read, possibly none. A group's position in the result is its drawing number, so groups
// must not be removed or reordered.
std::vector<ZuNbType> DrawingNumbers_Read(PlanSheet& sheet, ZuNbFile file, int nn, int groups, int places,
                                          bool expected)
{
    const QString name = ZuNbFile_Name(file, nn);
    ZuNbRead r = ZuNbFile_ReadChecked(JobFilePath(name));
    if (!r.found) {
        if (expected)
            sheet.note(QStringLiteral("図面番号ファイル %1 がないため、その図面番号は印刷していません").arg(name));
        return {};
    }
    // What was read before the break is kept and goes through the limits below like a whole file.
    if (!r.complete)
        sheet.note(QStringLiteral("図面番号ファイル %1 は途中から読めないため、その先の図面番号は印刷していません").arg(name));
    // One flag covers both limits, so a file that breaks several of them still gives a single
    // note.
    bool cut = false;
    if (int(r.types.size()) > groups) {
        r.types.resize(size_t(groups));
        cut = true;
    }
    for (ZuNbType& t : r.types)
        if (int(t.size()) > places) {
            // Only surplus places at the end go; the group itself stays, so the numbers of later
            // groups do not shift.
            t.resize(size_t(places));
            cut = true;
        }
    if (cut)
        sheet.note(QStringLiteral("図面番号ファイル %1 は%2種類・各%3ヵ所を超える分を印刷していません")
                       .arg(name)
                       .arg(groups)
                       .arg(places));
    return r.types;
}

// Groups are indexed from 0 but numbered from 1: group 0 with "№" gives "№1".
QString Number_Text(const QString& prefix, size_t group) { return prefix + QString::number(group + 1); }

// ---- columns ----

std::vector<PlanColumn> Columns_Of(const std::vector<FloorColumn>& merged)
{
    std::vector<PlanColumn> out;
    out.reserve(merged.size());
    // Only the column record is taken over; whatever else the merged entry holds does not reach
    // the printer.
    for (const FloorColumn& c : merged)
        out.push_back({c.rec});
    return out;
}

std::vector<PlanColumn> Columns_Of(const std::vector<ColumnRec>& columns)
{
    std::vector<PlanColumn> out;
    out.reserve(columns.size());
    for (const ColumnRec& c : columns)
        out.push_back({c});
    return out;
}

// ---- slabs ----

void Slab_Hatch_Print(const std::vector<LineArc>& edges, int32_t colour)
{
    // Callers may pass an outline without edges, such as a mat without a cut; it is skipped here
    // so they need no test.
    if (edges.empty())
        return;
    const OutlineRow row(edges);
    Polygon_Hatch_Print(1, row.n, QStringLiteral("H"), colour, row.X1, row.Y1, row.R, row.X2, row.Y2);
}

// Strips the slab's edge records down to their lines, in the same order, so outline and hatch
// follow one contour.
std::vector<LineArc> Slab_Edges(const SlabRec& s)
{
    std::vector<LineArc> edges;
    edges.reserve(s.SlabEdges.size());
    for (const SlabEdgeRec& e : s.SlabEdges)
        edges.push_back(e.SlabEdge);
    return edges;
}

void VoidSlab_Print(PlanSheet& sheet, const SlabRec& s)
{
    if (s.SlabVoidEdge.empty())
        return;
    sheet.tick();
    const OutlineRow row(s.SlabVoidEdge);
    // The layout printer requires this output argument; its text is not used here.
    QString summary;
    Slab_VoidLayout_Print(1, s.SlabName, s.SlabPosX, s.SlabPosY, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2,
                          summary);
}

// A place serves only to name a slab: its own coordinates are ignored and the number goes to the
// slab's label point. Two places naming one slab therefore print on the same spot.
void SlabNumbers_Print(PlanSheet& sheet, const std::vector<ZuNbType>& groups, const std::vector<SlabRec>& slabs,
                       const QString& prefix, double fx, bool skipSD, const QString& file)
{
    int outside = 0;
    for (size_t g = 0; g < groups.size(); ++g)
        for (const ZuNbPlace& p : groups[g]) {
            // Positions count from 1. With 10 slabs, 0 and 11 are both counted as outside, and the
            // count goes into one note after the loop instead of a note for each.
            if (p.ZuNbNo < 1 || p.ZuNbNo > int(slabs.size())) {
                ++outside;
                continue;
            }
            const SlabRec& s = slabs[size_t(p.ZuNbNo - 1)];
            // An "SD" slab is passed over by choice, so it does not add to the count of places
            // outside.
            if (skipSD && s.SlabName.contains(QStringLiteral("SD")))
                continue;
            sheet.text(Number_Text(prefix, g), {s.SlabPosX, s.SlabPosY}, fx, 0);
        }
    if (outside > 0)
        sheet.note(QStringLiteral("図面番号ファイル %1 の%2ヵ所はスラブ伏図にないスラブを指すため、印刷していません")
                       .arg(file)
                       .arg(outside));
}

// ---- attributed areas ----

PlanAreas::PlanAreas(int floor)
{
    recs = AllAreaFile_Read(floor);
    // The arrays get their full size before they are filled. Their areas count from 1 while recs
    // counts from 0, which is why the loops below read recs[i - 1] but pass i to the region
    // printers.
    arrays.ReDim(kMaxAreas, kMaxAreaEdges);
    count = AllAreaArrays_Put(recs, arrays);
}

void Areas_Print(PlanSheet& sheet, const PlanAreas& a, int16_t style, int32_t levelHatch, bool previewAreas)
{
    const RegionArraysRef regions = RegionArraysRef::of(a.arrays);
    const float fs = sheet.fontSize();
    // The bound is the count of areas put into the arrays, not the size of recs, so the index
    // handed to the region printers always has its edges there.
    for (int i = 1; i <= a.count; ++i) {
        const AreaRec& r = a.recs[size_t(i - 1)];
        const auto p = int16_t(i);
        sheet.tick();
        // The kinds exclude one another; an area of a kind not listed here still ticks the sheet
        // but prints nothing.
        if (r.AreaKind == kAreaLevel) {
            Polygon_Hatch_Print(p, a.arrays.EdgeCount(i), QStringLiteral("H"), levelHatch, a.arrays.X1, a.arrays.Y1,
                                a.arrays.R, a.arrays.X2, a.arrays.Y2);
            sheet.text(r.AreaName, {r.AreaX, r.AreaY}, -0.45, 0.45);
        } else if (r.AreaKind == kAreaSloped) {
            SlopedSlab_Print(fs, style, r.Line1X1, r.Line1Y1, r.Line1X2, r.Line1Y2, r.Line2X1, r.Line2Y1, r.Line2X2, r.Line2Y2, r.Height, r.Gradient,
                             r.Spacing, p, regions);
        } else if (r.AreaKind == kAreaStairs) {
            // The stair printer takes the spacing as a whole number. nearbyint follows the current
            // rounding mode, by default to the even neighbour on a tie: 2.5 becomes 2 and 3.5
            // becomes 4.
            Stair_Print(fs, style, r.Line1X1, r.Line1Y1, r.Line1X2, r.Line1Y2, r.Line2X1, r.Line2Y1, r.Line2X2, r.Line2Y2,
                        int16_t(std::nearbyint(r.Spacing)), r.Height, r.AreaName, p, regions);
        } else if (r.AreaKind == kAreaArch) {
            Arch_Print(style, r.Line1X1, r.Line1Y1, r.Line1X2, r.Line1Y2, r.Line2X1, r.Line2Y1, r.Line2X2, r.Line2Y2, r.Height, p, regions);
        }
    }
    // The canvas gets all areas in one call after the loop, not area by area, so it also shows
    // kinds that have no print branch above.
    if (previewAreas && sheet.previewOn())
        Areas_Attr_Draw(1, a.count, a.arrays);
}

void GroundStairs_Print(PlanSheet& sheet, const PlanAreas& a)
{
    const RegionArraysRef regions = RegionArraysRef::of(a.arrays);
    for (int i = 1; i <= a.count; ++i) {
        const AreaRec& r = a.recs[size_t(i - 1)];
        // The "D" test is case-sensitive. Skipped areas must not shift i, which still has to match
        // the area's place in the arrays.
        if (r.AreaKind != kAreaStairs || !r.AreaName.contains(QLatin1Char('D')))
            continue;
        sheet.tick();
        Stair_Print(sheet.fontSize(), 0, r.Line1X1, r.Line1Y1, r.Line1X2, r.Line1Y2, r.Line2X1, r.Line2Y1, r.Line2X2, r.Line2Y2,
                    int16_t(std::nearbyint(r.Spacing)), r.Height, r.AreaName, int16_t(i), regions);
    }
}

// The one entry point for a drawing. A new DrawingKind needs its case here; without one the sheet
// would be finished with nothing drawn on it.
void Drawing_Print(PlanSheet& sheet, DrawingKind kind, int selKai)
{
    switch (kind) {
    case DrawingKind::FoundationPlan: FoundationPlan_Print(sheet, selKai); break;
    case DrawingKind::FoundationFramePlan: FoundationFramePlan_Print(sheet, selKai); break;
    case DrawingKind::FloorPlan: FloorPlan_Print(sheet, selKai); break;
    case DrawingKind::FramePlan: FramePlan_Print(sheet, selKai); break;
    }
    // finish() belongs after the last output of a drawing, so it is called here once for all kinds
    // and not in the plan printers.
    sheet.finish();
}

} // namespace insatu
