/*
 * Turns an opening's stored point and width into a four-cornered gap across its wall and draws it
 * on screen or paper. The wall is found from the point alone, by searching the centre lines in
 * list order; the corners follow from the feet of that point on both faces. The label functions
 * use the same search, so an opening is labelled on the wall it is drawn on.
 */
#include "semiframe/draw/vez_door_draw.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/surface.h"
#include "semiframe/draw/vez_pen.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_fill.h"
#include "shared/ui/canvas/canvas_hatch.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/model/formula/number_reading.h"

namespace semiframe {

using qrt95::PlanPoint;

namespace {

PlanPoint plus(PlanPoint a, PlanPoint v) { return {a.x + v.x, a.y + v.y}; }

enum class Where { Screen, Paper };

// Without corners nothing is drawn, not even the label: this covers an opening on no wall or on an
// arc wall.
void VezDoor_Symbol(Where where, const qrt95::VezDoorRec& door, std::span<const qrt95::VezWallRec> walls)
{
    const auto c = VezDoor_Corners(door, walls);
    if (!c)
        return;
    qrt95::OutlineArray x1(1, 4), y1(1, 4), R(1, 4), x2(1, 4), y2(1, 4);
    for (int i = 1; i <= 4; ++i) {
        // Side i runs from corner i to the next, and i % 4 closes the outline: side 4 goes from
        // element 3 back to element 0.
        const PlanPoint a = (*c)[size_t(i - 1)], b = (*c)[size_t(i % 4)];
        x1(1, i) = a.x;
        y1(1, i) = a.y;
        R(1, i) = 0;
        x2(1, i) = b.x;
        y2(1, i) = b.y;
    }
    const QString label = door.jDkg + door.jDnb;
    if (where == Where::Screen) {
        qrt95::Polygon_Fill_List(1, door.Drmx, door.Drmy, kVezDoorOutline, 0, 4, x1, y1, R, x2, y2);
        qrt95::Label_Text_Draw(door.Drmx, door.Drmy, label, 8, kVezDoorLabel);
        return;
    }
    qrt95::Polygon_Hatch_Print(1, 4, QStringLiteral("HV"), kVezDoorLabel, x1, y1, R, x2, y2);
    VezPen pen(VezPen::Paper);
    for (int i = 0; i < 4; ++i)
        pen.line((*c)[size_t(i)], (*c)[size_t((i + 1) % 4)], 0);
    vbui::Surface& pr = qrt95::Canvas_Printer();
    // The font shrinks as ZuScale grows: 100 gives (11 - 1) * 0.5 = 5, and 200 gives 4.5. It is
    // set before the label is measured, since the centring below depends on the text's size in
    // this font.
    pr.setFontSize((11 - qrt95::planView().ZuScale / 100) * 0.5);
    pr.setForeColor(0);
    pr.setCurrentX(door.Drmx - pr.TextWidth(label) / 2);
    pr.setCurrentY(door.Drmy - pr.TextHeight(label) / 2);
    pr.Print(label, false);
}

} // namespace

float VezDoor_Width(const qrt95::VezDoorRec& door)
{
    double a = 0;
    try {
        a = qrt95::Stored_Number(door.SnpA);
    } catch (const std::exception&) {
        // A width that cannot be read counts as 0 instead of stopping the drawing of the plan.
        return 0;
    }
    const bool radius = door.jDtp == QLatin1String("5") || door.jDtp == QLatin1String("8");
    // A stored 0.45 gives 450, or 900 for the shapes "5" and "8".
    return static_cast<float>(a * 1000 * (radius ? 2 : 1));
}

int VezDoor_Wall(const qrt95::VezDoorRec& door, std::span<const qrt95::VezWallRec> walls)
{
    // The tolerance of the view asked once for the whole search, not once for each wall.
    const qrt95::PlanToleranceScope once(qrt95::planTolerance());
    for (size_t i = 0; i < walls.size(); ++i)
        if (qrt95::Point_OnElement_Check({door.Drmx, door.Drmy}, walls[i].Cen))
            return int(i) + 1;
    return 0;
}

std::optional<std::array<PlanPoint, 4>> VezDoor_Corners(const qrt95::VezDoorRec& door,
                                                        std::span<const qrt95::VezWallRec> walls)
{
    const int k = VezDoor_Wall(door, walls);
    if (k == 0)
        return std::nullopt;
    const qrt95::VezWallRec& w = walls[size_t(k - 1)];
    // One curved element among the three is enough to refuse, since the corners are set off along
    // straight faces.
    if (w.Cen.R != 0 || w.Face1.R != 0 || w.Face2.R != 0)
        return std::nullopt;
    const float h = VezDoor_Width(door) / 2;
    const PlanPoint at{door.Drmx, door.Drmy};
    const auto p1 = qrt95::Point_FootOnElement(at, w.Face1);
    const auto p2 = qrt95::Point_FootOnElement(at, w.Face2);
    if (!p1 || !p2)
        return std::nullopt;
    // Moves a foot by half the width towards one end of its face. With a face from x 0 to 5000, a
    // foot at 2000 and a width of 900, the two corners are at 1550 and 2450.
    auto side = [&](PlanPoint p, const qrt95::LineArc& f, bool toStart) {
        return plus(p, qrt95::Unit_Vector(p, toStart ? PlanPoint{f.x1, f.y1} : PlanPoint{f.x2, f.y2}, h));
    };
    // Face 2 is taken end first, so that the four points go round the gap; start first would make
    // the outline cross itself.
    return std::array<PlanPoint, 4>{side(*p1, w.Face1, true), side(*p1, w.Face1, false),
                                    side(*p2, w.Face2, false), side(*p2, w.Face2, true)};
}

namespace {

qrt95::PlanLabel openingLabel(const qrt95::VezDoorRec& d) { return {d.Drmx, d.Drmy, d.jDkg + d.jDnb, 8}; }

} // namespace

std::vector<qrt95::PlanLabel> VezWall_OpeningLabels(int wall, std::span<const qrt95::VezWallRec> walls,
                                                    std::span<const qrt95::VezDoorRec> doors)
{
    std::vector<qrt95::PlanLabel> out;
    if (wall < 1 || wall > int(walls.size()))
        return out;
    // The point can lie on several centre lines, as where walls meet, so the second test keeps the
    // label to the first of them. The cheaper test of this one wall comes first and spares most
    // searches of the list.
    for (const qrt95::VezDoorRec& d : doors)
        if (qrt95::Point_OnElement_Check({d.Drmx, d.Drmy}, walls[size_t(wall - 1)].Cen) && VezDoor_Wall(d, walls) == wall)
            out.push_back(openingLabel(d));
    return out;
}

std::vector<std::vector<qrt95::PlanLabel>> VezWalls_OpeningLabels(std::span<const qrt95::VezWallRec> walls,
                                                                  std::span<const qrt95::VezDoorRec> doors)
{
    // One element for each wall, left empty where it has no opening, so that the index still
    // matches the wall list.
    std::vector<std::vector<qrt95::PlanLabel>> out(walls.size());
    for (const qrt95::VezDoorRec& d : doors)
        if (const int k = VezDoor_Wall(d, walls); k > 0)
            out[size_t(k - 1)].push_back(openingLabel(d));
    return out;
}

void OneKaikoHeimenDraw(const qrt95::VezDoorRec& door, std::span<const qrt95::VezWallRec> walls)
{
    VezDoor_Symbol(Where::Screen, door, walls);
}

void OneKaikoHeimenPrint(const qrt95::VezDoorRec& door, std::span<const qrt95::VezWallRec> walls)
{
    VezDoor_Symbol(Where::Paper, door, walls);
}

} // namespace semiframe
