#pragma once
// All slabs of a floor on the slab window's canvas: outlines, hatching, void layouts and, when
// asked, the edge marks, the names and the void quantities of hollow slabs.
#include <cstdint>

namespace qrt95 {

struct SlabArrays;

// Slabs 1..count of the arrays (as the slab file's reader gives them). The void summaries of the
// hollow slabs that get a layout are rewritten; the labels show what the names carry.
void Slab_Label_Draw(int16_t textsFlag, int32_t colour, int16_t count, SlabArrays& slabs);
// An edge kind letter changed in place: the old letter printed in black at the mark point (which
// takes it off the black canvas), the new one in white, as the full drawing prints them.
void SlabEdgeKind_Reprint(float markX, float markY, const QString& before, const QString& after);

} // namespace qrt95
