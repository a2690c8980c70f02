#pragma once
// The entries of the beam list's other cells, from the text typed to the value stored: haunch
// lengths, widths, heights, the ground-beam top level, the slab-joint reinforcement, web and tie
// bars, blinding and gravel. Each takes the cell's proposal for an empty entry; a refusal says
// what the cell takes and stores nothing (the stored value stays).
#include "shared/model/beamlist/bem_entry.h"

#include <QString>

namespace qrt95 {

// Haunch length: over 100, or "0" for none; an empty entry takes a proposal over 0, else "0".
BemEntry BemHaunch_Parse(const QString& entry, const QString& proposal);
// Width at an end: at least the plan width (an empty plan width takes any width, even none).
BemEntry BemWidth_Parse(const QString& entry, const QString& proposal, const QString& planWidth);
// Beam height: over 100.
BemEntry BemHeight_Parse(const QString& entry, const QString& proposal);
// Ground-beam top level: any text, stored signed (1500 gives +1500, -300 stays, 0 or no number +0).
BemEntry BemGLCL_Parse(const QString& entry, const QString& proposal);

// Slab-joint receiving bars: "0" for no joint reinforcement, a count of 1 to 127 or two of 1 to
// 49 joined by "+", as typed.
BemEntry BemJointCount_Parse(const QString& entry, const QString& proposal);
// Their diameter: one stirrup diameter for a single count, a pair of them for a mixed count.
BemEntry BemJointKei_Parse(const QString& entry, const QString& proposal, const QString& count);
// Joint stirrup diameter: one diameter (13), or a pair (10+13).
BemEntry BemJointStrpKei_Parse(const QString& entry, const QString& proposal);
// Joint stirrup spacing: over 25 and under 1001.
BemEntry BemJointStrpKan_Parse(const QString& entry, const QString& proposal);
// Joint stirrup anchorage: a multiple of d over 10 and under 50, otherwise "L2"; never refused.
BemEntry BemJointAnkL_Parse(const QString& entry, const QString& proposal);

// Web bar count: 0 (no web and no tie bars) or more.
BemEntry BemWebCount_Parse(const QString& entry, const QString& proposal);
// Web bar diameter: one stirrup diameter.
BemEntry BemWebKei_Parse(const QString& entry, const QString& proposal);
// Tie bar diameter: "0" (none) or one stirrup diameter.
BemEntry BemTieKei_Parse(const QString& entry, const QString& proposal);
// Tie bar spacing: over 0 and under 2001.
BemEntry BemTieKan_Parse(const QString& entry, const QString& proposal);
// Blinding under 5000, gravel under 2000, neither negative; an empty thickness is kept empty.
BemEntry BemStCon_Parse(const QString& entry, const QString& proposal);
BemEntry BemGuri_Parse(const QString& entry, const QString& proposal);

} // namespace qrt95
