#pragma once
// The beam list window's figure of a mark, for its index card, its detail sheet and paper: one
// section a position of its section type with its size and bars. A plain stand-in drawn through
// the family's ListFigure until the beam list's own section figures take its place.
#include "lists/common/list_figure.h"
#include "shared/model/jobfiles/beam_list_file.h"

namespace lists {

ListFigure BemListFigure(const qrt95::BeamMarkRecord& m);

} // namespace lists
