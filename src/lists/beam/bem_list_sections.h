#pragma once
// The sections of a beam mark's detail sheet that a press picks for its stirrup type: one a
// position of the section type, centred on the card's centre line.
#include "shared/model/jobfiles/beam_list_file.h"

#include <QPointF>
#include <vector>

namespace lists {

struct BemSheetSection {
    qrt95::BemPos pos;
    QPointF centre;   // sheet units
};

// 全断 the middle at cardX; 両端中央 the ends at cardX − W/4 and the middle at cardX + W/4;
// 始端中央終端 at cardX − W/3, cardX and cardX + W/3; 元端先端 root and tip at cardX ∓ W/4 (W the
// card's width); none without a section type.
std::vector<BemSheetSection> BemSheet_Sections(const qrt95::BeamMarkRecord& m, double cardX, double cardY,
                                               double cardW);
// The first section whose centre lies nearer than 500 to the press; nullptr none.
const BemSheetSection* BemSheet_SectionHit(const std::vector<BemSheetSection>& sections, const QPointF& press);

} // namespace lists
