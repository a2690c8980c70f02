#pragma once
// The beam list window's figure of a mark, for its index card, its detail sheet and paper: one
// section a position of its section type with its size and bars. A plain stand-in drawn through
// the family's ListFigure until the beam list's own section figures take its place.
#include "lists/common/list_figure.h"
#include "shared/model/jobfiles/beam_list_file.h"

namespace lists {

// The sections the mark's section type shows: position, its name on the figure and its centre in
// figure millimetres.
struct BemFigSection {
    qrt95::BemPos pos;
    QString name;
    QPointF centre;
};
std::vector<BemFigSection> BemListFigure_Sections(const qrt95::BeamMarkRecord& m);

ListFigure BemListFigure(const qrt95::BeamMarkRecord& m);

// The section of a press at a figure point: within 500 of its centre, the first in order.
const BemFigSection* BemListFigure_Hit(const std::vector<BemFigSection>& sections, const QPointF& p);

} // namespace lists
