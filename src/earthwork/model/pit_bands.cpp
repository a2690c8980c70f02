/*
 * Lays closed bands along the outside of outlines, so that the pit builders find work regions
 * there, and keeps the excavation list and its stripping records in step. Both band makers grow
 * the outline with Polygon_Offset, pair each edge with its grown copy by index and let
 * SouHori_Band close the shape. Bands around overall excavations also enter NGRArea as regions of
 * depth 0, which Earth_NGRArea_Compact later removes; bands around the site enter WorkArea alone.
 */
#include "earthwork/model/pit_bands.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

std::vector<LineArc> SouHori_Band(const LineArc& edge, const LineArc& grown)
{
    // For an arc the second pair of LineArc holds angles, so the end points are worked out first.
    // The loop runs along the edge, out to the grown copy, back along it and in again: edge
    // (0,0)-(10000,0) with grown copy (-5000,-5000)-(15000,-5000) gives the corners (0,0),
    // (10000,0), (15000,-5000), (-5000,-5000).
    const PlanEnds s = ArcEnds_FromCentre(edge), o = ArcEnds_FromCentre(grown);
    return {edge, LineArc{s.end.x, s.end.y, 0, o.end.x, o.end.y}, Element_ReverseCopy(grown),
            LineArc{o.start.x, o.start.y, 0, s.start.x, s.start.y}};
}

void Earth_StripRecords_Sync(EarthworkState& s)
{
    // Grows the list but does not shorten it; surplus records stay.
    if (s.DomaHydo.size() < s.NGRArea.size())
        s.DomaHydo.resize(s.NGRArea.size());
}

QStringList Earth_SouHoriAuto_Make(EarthworkState& s, PitWorkLists& w, const PitMarkHook* marks)
{
    QStringList messages;
    std::vector<OutlineRow> rows;
    for (const SouHoriAreaRec& a : s.SouHoriArea) {
        std::vector<LineArc> e;
        for (const EarthDimLine& d : a.edges)
            e.push_back(d.line);
        rows.emplace_back(e);
    }
    // Regions and records are appended in pairs below, which keeps equal indexes only if the lists
    // start level.
    Earth_StripRecords_Sync(s);
    for (size_t d = 0; d < rows.size(); ++d) {
        OutlineRow& row = rows[d];
        std::vector<LineArc> grown;
        try {
            grown = Polygon_Offset(1, row.n, -kSouHoriBandWidth, 999, 0, row.X1, row.Y1, row.R, row.X2, row.Y2);
        } catch (const vb::Error&) {
            grown.clear();
        }
        // Edges and grown copies are paired by index, so an offset that lost or gained an edge
        // cannot be used. A thrown vb::Error ends here too, through the emptied list.
        if (int(grown.size()) != row.n || row.n == 0) {
            messages << QStringLiteral("総掘り%1の外側に帯を作れません").arg(d + 1);
            continue;
        }
        for (const LineArc& g : grown)
            Pit_Mark(marks, PitMark::Solid, g, kPitBlue);
        for (int c = 1; c <= row.n; ++c) {
            const LineArc edge{row.X1(1, c), row.Y1(1, c), row.R(1, c), row.X2(1, c), row.Y2(1, c)};
            const LineArc& g = grown[size_t(c - 1)];
            const PlanPoint s1 = ArcEnds_FromCentre(edge).start, o2 = ArcEnds_FromCentre(g).end;
            // The middle of the band's diagonal, from the edge's start to the grown copy's end:
            // (0,0) and (15000,-5000) give (7500,-2500). It is tested against all overall
            // excavations, so no band is laid into a neighbouring one.
            const PlanPoint m{static_cast<float>((double(s1.x) + o2.x) / 2), static_cast<float>((double(s1.y) + o2.y) / 2)};
            bool inside = false;
            for (const OutlineRow& r : rows)
                if (Point_InOutline(m, r)) {
                    inside = true;
                    break;
                }
            if (inside)
                continue;
            if (int(w.WorkArea.size()) >= kMaxWorkAreas || int(s.NGRArea.size()) >= kMaxNGRAreas) {
                messages << QStringLiteral("根切り領域が%1を超えるため、総掘り%2の帯を作れません")
                                .arg(kMaxNGRAreas)
                                .arg(d + 1);
                // Ends the bands of this excavation; the next one is still tried and gets its own
                // message.
                break;
            }
            const std::vector<LineArc> band = SouHori_Band(edge, g);
            w.WorkArea.push_back(WorkAreaRec{QString(), band});
            for (const LineArc& b : band)
                Pit_Mark(marks, PitMark::Solid, b, kPitRed);
            NGRAreaRec barrier;
            barrier.Fukasa = QStringLiteral("0");
            barrier.edges = band;
            s.NGRArea.push_back(barrier);
            s.DomaHydo.push_back(DomaHydoRec{});
        }
    }
    s.HeikoSnpo.clear();
    return messages;
}

QStringList Earth_SekouBand_Make(const EarthworkState& s, PitWorkLists& w, const PitMarkHook* marks)
{
    // Existing work regions are left alone, so a caller wanting fresh bands empties WorkArea
    // first.
    if (s.SekouLine.empty() || !w.WorkArea.empty())
        return {};
    std::vector<LineArc> lines;
    for (const EarthDimLine& d : s.SekouLine)
        lines.push_back(d.line);
    OutlineRow row(lines);
    std::vector<LineArc> grown;
    try {
        grown = Polygon_Offset(1, row.n, -1000, 999, 0, row.X1, row.Y1, row.R, row.X2, row.Y2);
    } catch (const vb::Error&) {
        grown.clear();
    }
    if (grown.size() != lines.size())
        return {QStringLiteral("敷地ラインの外側に帯を作れません")};
    for (const LineArc& g : grown)
        Pit_Mark(marks, PitMark::Solid, g, kPitYellow);
    // Stops at kMaxWorkAreas without a message; the remaining site lines get no band.
    for (size_t c = 0; c < lines.size() && int(w.WorkArea.size()) < kMaxWorkAreas; ++c)
        w.WorkArea.push_back(WorkAreaRec{QString(), SouHori_Band(lines[c], grown[c])});
    return {};
}

void Earth_NGRArea_Compact(EarthworkState& s)
{
    // The loop reads DomaHydo at each region's index, so a shorter list has to be padded first.
    // Depths 0, 1500, 0, 800 leave the regions at 1 and 3, now at 0 and 1 with their own records.
    Earth_StripRecords_Sync(s);
    std::vector<NGRAreaRec> regions;
    std::vector<DomaHydoRec> strips;
    for (size_t k = 0; k < s.NGRArea.size(); ++k) {
        if (!(qrt95::Stored_Number(s.NGRArea[k].Fukasa) > 0))
            continue;
        regions.push_back(std::move(s.NGRArea[k]));
        strips.push_back(std::move(s.DomaHydo[k]));
    }
    s.NGRArea = std::move(regions);
    s.DomaHydo = std::move(strips);
}

} // namespace qrt95
