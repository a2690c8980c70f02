#pragma once
// The plan printers of the drawing print: each prints its drawing of level selKai on the open
// printer page (frame, title block and grid already there) and mirrors it on the canvas.
#include "print/insatu_logic.h"
#include "print/insatu_sheet.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/jobfiles/zunb_file.h"

#include <vector>

namespace insatu {

// Foundation plan: beams, columns, isolated footings, mats, strip footings and foundation walls
// of plan floor selKai + 1 with the drawing numbers of selKai.
void FoundationPlan_Print(PlanSheet& sheet, int selKai);
// The strip footings of a floor, with the band of the wall on every wall strip footing.
void StripFootings_Print(PlanSheet& sheet, const std::vector<qrt95::CfKisoRec>& strips,
                         const std::vector<qrt95::WallRec>& walls);
// One heavy band given by its side lines (the centre line is not used).
void BeamOneINSATU(PlanSheet& sheet, const qrt95::LineArc& centre, const qrt95::LineArc& side1,
                   const qrt95::LineArc& side2);
// Foundation-level frame plan: ground beams, columns, footings, slabs, ground stairs, strips.
void FoundationFramePlan_Print(PlanSheet& sheet, int selKai);
// Floor plan of storey selKai: boundaries, areas, openings, columns, walls.
void FloorPlan_Print(PlanSheet& sheet, int selKai);
// Frame plan: walls of selKai; boundaries, areas, beams, slabs and columns of selKai + 1.
void FramePlan_Print(PlanSheet& sheet, int selKai);
// The plan printer of a drawing.
void Drawing_Print(PlanSheet& sheet, DrawingKind kind, int selKai);

// A strip footing carrying a wall: its name holds "f" and neither "g" nor "b".
bool WallStrip_Name(const QString& name);
// The text of a void slab's name before its first "*" (the whole name when it has none).
QString VoidSlab_Label(const QString& name);

// The drawing-number groups of a file, at most `groups` of at most `places` places; the sheet is
// told of a file that is missing (when `expected`), cut or damaged.
std::vector<qrt95::ZuNbType> DrawingNumbers_Read(PlanSheet& sheet, qrt95::ZuNbFile file, int nn, int groups,
                                                 int places, bool expected);

} // namespace insatu
