#pragma once
// Single walls, beams and foundation elements with their names, the beam plan's direction
// arrows and anchorage marks, on the plan canvas and its magnifier windows. An element is
// its name line n (names are centred on its middle) and its sides a and b; side a's radius
// decides straight or curved.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/beam_file.h"

#include <QString>
#include <cstdint>
#include <span>

namespace qrt95 {

// All beams of a list: outlines, direction arrows, names and anchorage marks (from "ANC" in
// the end texts BemTanS, BemTanE). nameColour is left holding the last beam's name colour.
void Beam_Symbol_Draw(int16_t count, std::span<const BeamRec> list, int32_t colour, int32_t& nameColour);

// One beam: sides, end lines through the name line's ends, arrow and name. Nothing for a
// name line starting at (0, 0). Ground beams turn cyan unless the colour is 0 or 999.
void Beam_Name_Draw(const QString& name, const LineArc& n, const LineArc& a, const LineArc& b, int32_t colour,
                    int32_t nameColour);
// One foundation element (BeamSides_Draw): as a beam, in the caller's colour, without an arrow.
void Footing_Name_Draw(const QString& name, const LineArc& n, const LineArc& a, const LineArc& b, int32_t colour,
                       int32_t nameColour);
// One wall or foundation element: sides, the lines joining their ends, and the name.
void Element_Sides_Draw(const QString& name, const LineArc& n, const LineArc& a, const LineArc& b,
                        int32_t colour, int32_t nameColour);

// Anchorage marks "S", "E" or "SE" on the element n: magenta for flag > 0, black (erasing)
// otherwise; any other mark draws nothing.
void Beam_EndMark_Make(int16_t flag, const QString& mark, const LineArc& n);
void Beam_DirArrow_Draw(int32_t colour, const LineArc& n);
// A closed arrowhead at the tip, opening towards the tail; angle in degrees.
void Arrow_Head_Draw(int32_t colour, float tipX, float tipY, float tailX, float tailY, float angle, float length);

} // namespace qrt95
