// The floor plan and the frame plan of a storey.
#include "print/insatu_parts.h"
#include "platform/core/palette.h"

#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/job_readers_walls.h"
#include "shared/model/jobfiles/zeroed_values.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/region_print.h"
#include "shared/ui/forms/form_state.h"

using namespace qrt95;

namespace insatu {

namespace {

constexpr int kStoreyGroups = 999;   // three digits
constexpr int kAnyPlaces = 32767;
using vb::palette::kYellow;

void boundaries(PlanSheet& sheet, int floor)
{
    for (const LineArc& e : KyoKaiSenFile_Read(floor))
        sheet.element(e, 1);
}

// The number comes from the group's position in the list, so a group with nothing to place prints
// nothing but still uses up its number.
void placeNumbers(PlanSheet& sheet, const std::vector<ZuNbType>& groups, const QString& prefix, double fy)
{
    // A place without an element (the wall sheet's deduction types) has no point on the plan.
    for (size_t g = 0; g < groups.size(); ++g)
        for (const ZuNbPlace& p : groups[g])
            if (p.ZuNbNo > 0)
                sheet.text(Number_Text(prefix, g), {p.ZuNbX, p.ZuNbY}, -0.45, fy);
}

// The floor's openings to print. One with a value its file could not read (kept as 0, which
// would place its symbol or leader at the origin's line) is left out, named with that value as
// the calculations name it; a file not read whole otherwise is named too.
std::vector<DoorRec> doorsToPrint(PlanSheet& sheet, int floor)
{
    ReadReport report;
    std::vector<DoorRec> doors = DoorFile_Read(floor, kMaxDoors, &report);
    bool named = false;
    std::erase_if(doors, [&](const DoorRec& d) {
        // An empty unread means that every value of the opening was read, so it stays in the list.
        if (d.unread.empty())
            return false;
        QVector<ZeroedValue> values;
        // The opening is named by Kigo and Bango together, and each of its unread values gets its
        // own note.
        Zeroed_PlanValues(values, floor, ZeroedPlan::Openings, d.Kigo + d.Bango, d.unread);
        for (const ZeroedValue& v : values)
            sheet.note(ZeroedValue_Text(v) + QStringLiteral(" を読めないため、その建具は印刷していません"));
        named = true;
        return true;
    });
    // named keeps a general note from being added about a file whose unread opening has already
    // been noted.
    if (!report.whole() && !named)
        sheet.note(QStringLiteral("建具伏図 %1 は全部は読めないため、読めなかった建具は印刷していません").arg(DoorFileName(floor)));
    return doors;
}

} // namespace

// Prints the storey selKai itself: boundaries and areas first, so that the openings, columns and
// walls with their numbers lie over the hatching. Notes about unread data are left in the sheet
// for finish.
void FloorPlan_Print(PlanSheet& sheet, int selKai)
{
    const float s = planView().ZuScale;
    boundaries(sheet, selKai);
    Areas_Print(sheet, PlanAreas(selKai), 0, kLevelHatch, true);

    for (const DoorRec& d : doorsToPrint(sheet, selKai)) {
        const PlanPoint c{d.KigoX, d.KigoY};
        sheet.circle(c, 3 * s, 2);
        sheet.line({c.x - 3 * s, c.y}, {c.x + 3 * s, c.y}, 2);
        // Arrow_Print goes round PlanSheet::element, so the callback has to be given its turn by
        // hand. The arrow joins the opening's point on the wall to its symbol.
        sheet.tick();
        Arrow_Print(d.WallX, d.WallY, c.x, c.y, 15, 2 * s);
        // The X shift of -0.5 centres both texts on the symbol. With Y growing upwards, the shifts
        // -0.1 and 1.1 put them on opposite sides of the line, each a tenth of the text height
        // clear of it.
        sheet.text(d.Kigo, c, -0.5, -0.1, 7);
        sheet.text(d.Bango, c, -0.5, 1.1, 7);
        // The preview gets a symbol of its own, with radius 4 * s where the print has 3 * s.
        if (sheet.previewOn()) {
            Circle_XorDraw(c.x, c.y, kYellow, 4 * s);
            Rubber_Draw(2, c.x - 4 * s, c.y, 0, c.x + 4 * s, c.y, kYellow, 0);
            Label_Text_Draw(c.x, c.y - 2 * s, d.Kigo, 6, kYellow);
            Label_Text_Draw(c.x, c.y + 2 * s, d.Bango, 6, kYellow);
        }
    }

    const std::vector<PlanColumn> columns = Columns_Of(TogoClum_Read(selKai));
    ColumnMarks cm;
    cm.nameAtCentre = false;
    cm.previewSize = formState().ScrnFit[4];
    cm.pfy = 0.45;
    Columns_Print(sheet, columns, cm);
    // The last argument tells the reader whether this storey has any columns at all; the wall
    // numbers below do the same with the walls.
    placeNumbers(sheet, DrawingNumbers_Read(sheet, ZuNbFile::Clm, selKai, kStoreyGroups, kAnyPlaces, !columns.empty()),
                 QStringLiteral("№"), 0);

    const std::vector<WallRec> walls = Wall_Read(selKai);
    for (const WallRec& w : walls)
        sheet.member(w.L1, w.L2, 2, kLightGrey);
    // The prefix and the Y shift differ from those of the column numbers, so the two can be told
    // apart on the same plan.
    placeNumbers(sheet, DrawingNumbers_Read(sheet, ZuNbFile::Wall, selKai, kStoreyGroups, kAnyPlaces, !walls.empty()),
                 QStringLiteral("w№"), 0.5);
}

// Prints the frame over a storey. The walls below come first and in a thinner line, so the beams
// and slabs print over them.
void FramePlan_Print(PlanSheet& sheet, int selKai)
{
    // The walls and the number files belong to storey selKai, while boundaries, areas, beams,
    // slabs and columns are those of the next floor. For selKai 2, the walls and numbers of 2 are
    // printed with the beams and slabs of 3. Mixing up the two indexes puts numbers on the wrong
    // floor's elements.
    const int F = selKai + 1;
    for (const WallRec& w : Wall_Read(selKai))
        sheet.member(w.L1, w.L2, 1, kLightGrey);
    boundaries(sheet, F);
    Areas_Print(sheet, PlanAreas(F), 2, kSlabHatch, true);

    const std::vector<BeamRec> beams = Beam_Read(F);
    for (const BeamRec& b : beams) {
        sheet.member(b.A, b.B, 2, kLightGrey);
        // The name is placed at the middle of Sin, so it needs a drawable Sin; the beam's outline
        // is printed without regard to it.
        if (LineArc_IsDrawable(b.Sin))
            sheet.text(b.BemName, Element_MidPoint(b.Sin), -0.45, 0.9);
    }

    const std::vector<SlabRec> slabs = SlabFile_Read(F);
    for (const SlabRec& s : slabs) {
        // The slab's name chooses the drawing. A name without VS, such as S15, gets its edges,
        // hatching and name; one with VS and @, such as VS20@45, goes to VoidSlab_Print; one with
        // VS but no @ prints nothing in this loop, yet stays in the list handed to
        // SlabNumbers_Print.
        if (!s.SlabName.contains(QStringLiteral("VS"))) {
            // The edges are worked out once, so the outline and the hatching follow the same
            // shape.
            const std::vector<LineArc> edges = Slab_Edges(s);
            for (const LineArc& e : edges)
                sheet.element(e, 1, kLightGrey);
            // The hatching is printed without PlanSheet::element, so it needs its own tick.
            sheet.tick();
            Slab_Hatch_Print(edges, kSlabHatch);
            sheet.text(s.SlabName, {s.SlabPosX, s.SlabPosY}, -0.45, 0.9);
        } else if (s.SlabName.contains(QLatin1Char('@'))) {
            VoidSlab_Print(sheet, s);
            sheet.text(VoidSlab_Label(s.SlabName), {s.SlabPosX, s.SlabPosY}, -0.45, 0.9);
        }
    }

    SlabNumbers_Print(sheet, DrawingNumbers_Read(sheet, ZuNbFile::Slab, selKai, kStoreyGroups, kAnyPlaces, !slabs.empty()),
                      slabs, QStringLiteral("№"), -0.45, false, ZuNbFile_Name(ZuNbFile::Slab, selKai));
    // The Doma groups are matched against the same slab list, but the reader is given false here
    // whether or not the floor has slabs.
    SlabNumbers_Print(sheet, DrawingNumbers_Read(sheet, ZuNbFile::Doma, selKai, kStoreyGroups, kAnyPlaces, false), slabs,
                      QStringLiteral("№"), -0.45, false, ZuNbFile_Name(ZuNbFile::Doma, selKai));
    placeNumbers(sheet, DrawingNumbers_Read(sheet, ZuNbFile::Beam, selKai, kStoreyGroups, kAnyPlaces, !beams.empty()),
                 QStringLiteral("№"), 0);

    ColumnMarks cm;
    cm.fy = 0.5;
    Columns_Print(sheet, Columns_Of(Clum_TwoFloor_Read(F)), cm);
}

} // namespace insatu
