// The foundation plan, its strip footings and the foundation-level frame plan.
#include "print/insatu_parts.h"

#include "shared/model/elements/footing_lists.h"
#include "shared/model/elements/footing_strip.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_readers_walls.h"
#include "shared/ui/canvas/canvas_text.h"

#include <algorithm>

using namespace qrt95;

namespace insatu {

namespace {

// Groups at most, places a group at most, by file.
constexpr int kDokKisoGroups = 500, kDokKisoPlaces = 350;
constexpr int kBtksGroups = 360;
constexpr int kCftKisoGroups = 512, kCftKisoPlaces = 256;
constexpr int kKSwallGroups = 512;
constexpr int kFramePlanGroups = 384;
constexpr int kAnyPlaces = 32767;

// The lower-left corner of a footing's kept edges (their start points).
PlanPoint lowerLeft(const KisoRec& f)
{
    // The two minima are taken separately, so the corner need not be a vertex: starts at (0, 5)
    // and (5, 0) give (0, 0). The seed works as an upper bound, so coordinates have to stay below
    // 1000000.
    PlanPoint m{1000000, 1000000};
    for (const LineArc& e : f.DksEdge) {
        m.x = std::min(m.x, e.x1);
        m.y = std::min(m.y, e.y1);
    }
    return m;
}

// Two thirds of the way from the point to the footing's lower-left corner.
PlanPoint footingLabel(const KisoRec& f, PlanPoint from)
{
    // Without edges lowerLeft would return its seed (1000000, 1000000) and pull the label far off
    // the plan, so the point itself is kept.
    if (f.DksEdge.empty())
        return from;
    const PlanPoint corner = lowerLeft(f);
    // From (300, 400) with the corner at (0, 0) the distance is 500, the step 333.3 and the label
    // lands near (100, 133.3). When no point comes back the label stays where it started.
    return Point_AtDist(from, corner, 2 * Dist(from, corner) / 3).value_or(from);
}

// The name before "基礎壁№": the wall strip footing that lies on the wall, if any.
QString foundationWallName(int wallNo, const std::vector<CfKisoRec>& strips)
{
    // The first matching strip wins. CftSrc counts walls from 1, as StripFootings_Print shows, so
    // wallNo must be counted the same way; an empty result leaves the bare "基礎壁№" label.
    for (const CfKisoRec& s : strips)
        if (s.CftSrc == wallNo && WallStrip_Name(s.CftName))
            return s.CftName;
    return QString();
}

// Gives the outline moved by `distance` as edges the caller can draw one by one. An empty outline
// gives an empty list, so the caller's loop simply draws nothing. The preview colour is handed on
// only while the preview is on; otherwise 999 goes in its place.
std::vector<LineArc> offsetEdges(PlanSheet& sheet, const std::vector<LineArc>& edges, float distance,
                                 int32_t preview)
{
    if (edges.empty())
        return {};
    OutlineRow row(edges);
    return Polygon_Offset(1, row.n, distance, sheet.previewOn() ? preview : 999, 0, row.X1, row.Y1, row.R, row.X2,
                          row.Y2);
}

} // namespace

// Beams and columns go first in thin lines, then isolated footings, mats, strip footings and
// foundation walls. A number file that is missing, cut or broken costs only the numbers taken from
// it; the outlines come from the floor records, except for the foundation walls, which exist only
// in their number file.
void FoundationPlan_Print(PlanSheet& sheet, int selKai)
{
    // Two floor counts are in use here: with selKai 0 the element records are those of floor 1,
    // while the drawing-number files are those of 0.
    const int F = selKai + 1;
    const std::vector<PlanColumn> columns = Columns_Of(Clum_TwoFloor_Read(F));
    const std::vector<WallRec> walls = Wall_Read(F);
    const std::vector<BeamRec> beams = Beam_Read(F);
    const std::vector<BetaKisoRec> mats = BetaKisoFile_Read(F);
    const std::vector<CfKisoRec> strips = CfKisoFile_Read(F);

    for (const BeamRec& b : beams)
        sheet.member(b.A, b.B, 1, kLightGrey);

    ColumnMarks cm;
    cm.edgeWidth = 1;
    cm.circleWidth = 1;
    cm.fx = -0.5;
    cm.previewSize = 4;
    cm.pfx = -0.5;
    cm.pfy = 1;
    Columns_Print(sheet, columns, cm);

    // Isolated footings: their drawing numbers, their names on the canvas, their outlines.
    const std::vector<KisoRec> footings = KisoFile_Read(F);
    // The last argument makes a missing file worth a note only when the floor has footings to
    // number; the other reads here follow the same pattern.
    const auto dokKiso =
        DrawingNumbers_Read(sheet, ZuNbFile::DokKiso, selKai, kDokKisoGroups, kDokKisoPlaces, !footings.empty());
    // Per footing, the 1-based group that names it first, or 0 for none. The printed page gets a
    // label for each place in the file, but the canvas shows one label a footing and so needs a
    // single number.
    std::vector<int> groupOf(footings.size(), 0);
    for (size_t g = 0; g < dokKiso.size(); ++g)
        for (const ZuNbPlace& p : dokKiso[g]) {
            // ZuNbNo is a 1-based position in the footing list. The test has to come before the
            // index below, since 0 would turn into a huge size_t.
            if (p.ZuNbNo < 1 || p.ZuNbNo > int(footings.size()))
                continue;
            const KisoRec& f = footings[size_t(p.ZuNbNo - 1)];
            // The zero test keeps the first group when a footing is named again: places in groups
            // 2 and 5 leave 2 here, though both labels are printed.
            if (groupOf[size_t(p.ZuNbNo - 1)] == 0)
                groupOf[size_t(p.ZuNbNo - 1)] = int(g) + 1;
            sheet.text(f.DksName + QStringLiteral("(№") + QString::number(g + 1) + QLatin1Char(')'),
                       footingLabel(f, {p.ZuNbX, p.ZuNbY}), 0, 0);
        }
    // The canvas labels start from the footing's own DksX, DksY and not from the places in the
    // number file, so a footing without a number still shows its name. In group 3 a footing "F1"
    // reads "F1№3" here and "F1(№3)" on paper.
    for (size_t i = 0; i < footings.size(); ++i) {
        const KisoRec& f = footings[i];
        const QString number = groupOf[i] > 0 ? QStringLiteral("№") + QString::number(groupOf[i]) : QString();
        sheet.previewText(f.DksName + number, footingLabel(f, {f.DksX, f.DksY}), 0, 0, 5);
    }
    // Only the end points are used, so an edge with a radius comes out as its straight chord.
    for (const KisoRec& f : footings)
        for (const LineArc& e : f.DksEdge)
            sheet.line({e.x1, e.y1}, {e.x2, e.y2}, 2, kWhite);

    // Mat foundations.
    const auto btks = DrawingNumbers_Read(sheet, ZuNbFile::Btks, selKai, kBtksGroups, kAnyPlaces, !mats.empty());
    for (size_t g = 0; g < btks.size(); ++g)
        for (const ZuNbPlace& p : btks[g])
            sheet.text(QStringLiteral("(№") + QString::number(g + 1) + QLatin1Char(')'), {p.ZuNbX, p.ZuNbY}, -0.5, 0);
    for (const BetaKisoRec& m : mats) {
        // The mat is drawn as two offset outlines, BetaEdge moved by 50 and BetaCut by 100, while
        // the hatch below fills BetaCut itself, not the moved line.
        for (const LineArc& e : offsetEdges(sheet, m.BetaEdge, 50, kOlive))
            sheet.element(e, 1, kNoPreview, 2);
        for (const LineArc& e : offsetEdges(sheet, m.BetaCut, 100, kWhite))
            sheet.element(e, 2);
        // Slab_Hatch_Print is not given the sheet, so tick() is called by hand first, as before
        // the other hatches and region printers.
        sheet.tick();
        Slab_Hatch_Print(m.BetaCut, kSlabHatch);
        // Label_Text_Draw also bypasses the sheet, so the preview has to be tested here; the text
        // call after it puts the same name on the page.
        if (sheet.previewOn())
            Label_Text_Draw(m.BetaX, m.BetaY, m.BetaName, 8, kWhite);
        sheet.text(m.BetaName, {m.BetaX, m.BetaY}, -0.5, 0.9);
    }

    // The walls go along because a strip footing that carries a wall also gets that wall's band.
    StripFootings_Print(sheet, strips, walls);

    const auto cft =
        DrawingNumbers_Read(sheet, ZuNbFile::CftKiso, selKai, kCftKisoGroups, kCftKisoPlaces, !strips.empty());
    for (size_t g = 0; g < cft.size(); ++g)
        for (const ZuNbPlace& p : cft[g]) {
            // Unlike an isolated footing, a place that points outside the strip list is still
            // printed, with the name left blank: "(№2)" instead of "f1(№2)".
            const QString name = p.ZuNbNo >= 1 && p.ZuNbNo <= int(strips.size()) ? strips[size_t(p.ZuNbNo - 1)].CftName
                                                                                   : QString();
            const QString t = name + QStringLiteral("(№") + QString::number(g + 1) + QLatin1Char(')');
            sheet.previewText(t, {p.ZuNbX, p.ZuNbY}, -0.45, 0.5, 5);
            sheet.text(t, {p.ZuNbX, p.ZuNbY}, -0.45, 0.45);
        }

    // Foundation walls, drawn from the lines their drawing-number file carries.
    const QString wallFile = ZuNbFile_Name(ZuNbFile::KSwall, selKai);
    // An incomplete file still yields the walls read before the break; they are drawn and the note
    // tells of the rest. A file that is not found gives no walls and no note.
    ZuNbWallRead kw = ZuNbWallFile_ReadChecked(JobFilePath(wallFile));
    if (kw.found && !kw.complete)
        sheet.note(QStringLiteral("図面番号ファイル %1 は途中から読めないため、その先の基礎壁は印刷していません").arg(wallFile));
    // Only the tail is dropped, so the kept types keep their positions and with them their printed
    // numbers.
    if (int(kw.types.size()) > kKSwallGroups) {
        kw.types.resize(kKSwallGroups);
        sheet.note(QStringLiteral("図面番号ファイル %1 は%2種類を超える分を印刷していません").arg(wallFile).arg(kKSwallGroups));
    }
    for (size_t g = 0; g < kw.types.size(); ++g)
        for (const ZuNbWallPlace& p : kw.types[g]) {
            const ZuNbWallPlace& w = p;
            // The band needs only the two side lines and is drawn before the base line is tested;
            // an undrawable base line costs just the label, which is placed at its midpoint.
            sheet.member(w.Side1, w.Side2, 2, kNoPreview);
            if (!LineArc_IsDrawable(w.Base))
                continue;
            // ZuNbNo is the wall number here. If strip "f1" has CftSrc 3, a place with ZuNbNo 3 in
            // the second type reads "f1基礎壁№2".
            sheet.text(foundationWallName(p.ZuNbNo, strips) + QStringLiteral("基礎壁№") + QString::number(g + 1),
                       Element_MidPoint(w.Base), -0.45, 0.5);
        }
}

// Each strip is drawn in three steps: its sides with the end caps, the links from the sides to the
// axis, and the band of the wall it carries. The checks run in that order, so a strip that fails a
// later one keeps what is already drawn.
void StripFootings_Print(PlanSheet& sheet, const std::vector<CfKisoRec>& strips, const std::vector<WallRec>& walls)
{
    for (const CfKisoRec& s : strips) {
        // A footing the plan window cannot draw (a side line with a negative radius) is left out.
        if (!LineArc_IsDrawable(s.CftS1) || !LineArc_IsDrawable(s.CftS2))
            continue;
        // Edges 0 and 2 are the long sides, edge 1 closes the end and edge 3 the start; the end
        // codes below rely on this order.
        const std::array<LineArc, 4> edges = StripFooting_Outline(s.CftS1, s.CftS2);
        sheet.element(edges[0], 2);
        sheet.element(edges[2], 2);
        // Code 0 closes the end with a line as heavy as the sides and code 3 with a thin one. With
        // another code no cap is drawn.
        if (s.CftEndCode == 0)
            sheet.line(LineArc_Start(edges[1]), LineArc_End(edges[1]), 2);
        if (s.CftStartCode == 0)
            sheet.line(LineArc_Start(edges[3]), LineArc_End(edges[3]), 2);
        if (s.CftEndCode == 3)
            sheet.line(LineArc_Start(edges[1]), LineArc_End(edges[1]), 1);
        if (s.CftStartCode == 3)
            sheet.line(LineArc_Start(edges[3]), LineArc_End(edges[3]), 1);
        // At both ends thin lines join the two sides to the end of the axis, whatever the end
        // codes say. An undrawable axis skips only these links and the wall band.
        if (LineArc_IsDrawable(s.CftAxis)) {
            const PlanEnds c = LineArc_Ends(s.CftAxis), a = LineArc_Ends(s.CftS1), b = LineArc_Ends(s.CftS2);
            sheet.line(a.start, c.start, 1);
            sheet.line(b.start, c.start, 1);
            sheet.line(a.end, c.end, 1);
            sheet.line(b.end, c.end, 1);
        }
        // The wall on a wall strip footing, over the footing's length; none where the plan
        // window draws none (a centre line with a negative radius, a wall the floor lacks).
        if (!WallStrip_Name(s.CftName) || !LineArc_IsDrawable(s.CftAxis))
            continue;
        // CftSrc is a 1-based wall number, so 0 and numbers past the list must be turned away
        // before the index below.
        if (s.CftSrc < 1 || s.CftSrc > int(walls.size()))
            continue;
        const WallRec& w = walls[size_t(s.CftSrc - 1)];
        LineArc face1, face2;
        // The faces are worked out along the footing's axis from the wall's two lines L1 and L2;
        // face1 and face2 are filled by the call.
        StripFooting_WallFaceLines(s.CftAxis, w.L1, w.L2, face1, face2);
        BeamOneINSATU(sheet, s.CftAxis, face1, face2);
    }
}

void BeamOneINSATU(PlanSheet& sheet, const LineArc& centre, const LineArc& side1, const LineArc& side2)
{
    (void)centre;
    // Weight 4, against 1 and 2 for the other members of these two plans, makes the wall stand out
    // on the footing. The band goes to the page only, not to the canvas.
    sheet.member(side1, side2, 4, kNoPreview);
}

// Slab numbers are placed through the slab list, so that list must stay in file order: a place
// names a slab by its position.
void FoundationFramePlan_Print(PlanSheet& sheet, int selKai)
{
    const int F = selKai + 1;
    const std::vector<PlanColumn> columns = Columns_Of(Clum_TwoFloor_Read(F));
    const std::vector<BeamRec> beams = Beam_Read(F);
    const std::vector<CfKisoRec> strips = CfKisoFile_Read(F);
    const std::vector<SlabRec> slabs = SlabFile_Read(F);
    const PlanAreas areas(F);

    for (const BeamRec& b : beams) {
        sheet.member(b.A, b.B, 2, kLightGrey);
        // The name sits at the midpoint of Sin, so a beam whose Sin cannot be drawn keeps its two
        // side lines but goes without a name.
        if (LineArc_IsDrawable(b.Sin))
            sheet.text(b.BemName, Element_MidPoint(b.Sin), -0.5, 0.9);
    }

    ColumnMarks cm;
    cm.edgeWidth = 2;
    cm.circleWidth = 1;
    cm.circleStyle = 2;
    cm.roundEdges = true;
    cm.previewSize = 5;
    Columns_Print(sheet, columns, cm);

    // KSclm and KSbeam are read by F, but Slab, Doma and Beam by selKai: with selKai 0 the first
    // two are the files of 1 and the other three those of 0. The arguments are not
    // interchangeable.
    const auto ksclm =
        DrawingNumbers_Read(sheet, ZuNbFile::KSclm, F, kFramePlanGroups, kAnyPlaces, !columns.empty());
    for (size_t g = 0; g < ksclm.size(); ++g)
        for (const ZuNbPlace& p : ksclm[g])
            sheet.text(Number_Text(QStringLiteral("№"), g), {p.ZuNbX, p.ZuNbY}, -0.5, 0);

    for (const KisoRec& f : KisoFile_Read(F))
        for (const LineArc& e : f.DksEdge)
            sheet.line({e.x1, e.y1}, {e.x2, e.y2}, 1, kWhite);

    for (const SlabRec& s : slabs) {
        const std::vector<LineArc> edges = Slab_Edges(s);
        for (const LineArc& e : edges)
            sheet.element(e, 1, kLightGrey);
        // Three cases: a name without "VS" is hatched and named; one with "VS" and "@" gets its
        // void layout and a shortened name, "VS1@200*3" giving "VS1@200"; one with "VS" but no "@"
        // keeps its outline only.
        if (!s.SlabName.contains(QStringLiteral("VS"))) {
            sheet.tick();
            Slab_Hatch_Print(edges, kSlabHatch);
            sheet.text(s.SlabName, {s.SlabPosX, s.SlabPosY}, -0.45, 0.9);
        } else if (s.SlabName.contains(QLatin1Char('@'))) {
            VoidSlab_Print(sheet, s);
            sheet.text(VoidSlab_Label(s.SlabName), {s.SlabPosX, s.SlabPosY}, -0.45, 0.9);
        }
    }

    GroundStairs_Print(sheet, areas);

    const QString slabFile = ZuNbFile_Name(ZuNbFile::Slab, selKai), domaFile = ZuNbFile_Name(ZuNbFile::Doma, selKai);
    SlabNumbers_Print(sheet, DrawingNumbers_Read(sheet, ZuNbFile::Slab, selKai, kFramePlanGroups, kAnyPlaces, !slabs.empty()),
                      slabs, QStringLiteral("Slb№"), -0.45, false, slabFile);
    // A missing Doma file is never noted, as the slab list alone cannot tell whether one is due.
    // Slabs with "SD" in their name are passed over in this call only.
    SlabNumbers_Print(sheet, DrawingNumbers_Read(sheet, ZuNbFile::Doma, selKai, kFramePlanGroups, kAnyPlaces, false),
                      slabs, QStringLiteral("№"), -0.45, true, domaFile);

    for (const CfKisoRec& s : strips)
        sheet.member(s.CftS1, s.CftS2, 1, kLightGrey);

    const auto ksbeam = DrawingNumbers_Read(sheet, ZuNbFile::KSbeam, F, kFramePlanGroups, kAnyPlaces, !beams.empty());
    for (size_t g = 0; g < ksbeam.size(); ++g)
        for (const ZuNbPlace& p : ksbeam[g])
            sheet.text(Number_Text(QStringLiteral("№"), g), {p.ZuNbX, p.ZuNbY}, -0.45, 0);

    // These numbers can stand beside the KSbeam ones on the same beams; the "梁№" prefix and the
    // red colour keep the two series apart.
    const auto beamNo = DrawingNumbers_Read(sheet, ZuNbFile::Beam, selKai, kFramePlanGroups, kAnyPlaces, !beams.empty());
    for (size_t g = 0; g < beamNo.size(); ++g)
        for (const ZuNbPlace& p : beamNo[g])
            sheet.text(Number_Text(QStringLiteral("梁№"), g), {p.ZuNbX, p.ZuNbY}, -0.45, 0, 0, kRed);
}

} // namespace insatu
