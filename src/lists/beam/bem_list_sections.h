#pragma once
// The sections of a beam mark's detail sheet that a press picks for its stirrup type: one a
// position of the section type, centred on the card's centre line.
#include "shared/model/jobfiles/beam_list_file.h"

#include <QPointF>
#include <vector>

namespace lists {

struct BemSheetSection {
    qrt95::BemPos pos;
    QPointF centre;          // sheet units
    double w = 0, h = 0;     // StrpSecW, StrpSecH: its width and drawn height
};

// 全断 the middle at cardX; 両端中央 the ends at cardX − W/4 and the middle at cardX + W/4;
// 始端中央終端 at cardX − W/3, cardX and cardX + W/3; 元端先端 root and tip at cardX ∓ W/4 (W the
// card's width); none without a section type. The width is the position's (the plan width when
// 0; 全断 the plan width), the height the position's (an end's the middle's when 0), 1000 when
// still 0, at most 2000.
std::vector<BemSheetSection> BemSheet_Sections(const qrt95::BeamMarkRecord& m, double cardX, double cardY,
                                               double cardW);
// The first section whose centre lies nearer than 500 to the press; nullptr none.
const BemSheetSection* BemSheet_SectionHit(const std::vector<BemSheetSection>& sections, const QPointF& press);

} // namespace lists
