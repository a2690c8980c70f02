#pragma once
// Corners where two strip footings meet at a common end of their axes, and the re-fitting of
// the side arcs of footings on arc axes to those corners.
#include "shared/model/elements/footing_lists.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

// Corner points of footings i and k meeting at the joint point (X, Y). Code names the sides
// that give the first corner P1: its first character the side of i, its second the side of k
// ("1" or "2"); P2 comes from the two other sides. An empty code (points (0, 0)) when no
// pairing meets; P2 is (0, 0) when the other sides give no acceptable crossing.
struct StripJointCorners {
    double P1x = 0, P1y = 0, P2x = 0, P2y = 0;
    QString Code;
};
StripJointCorners StripFooting_JointCorners(float X, float Y, int16_t i, int16_t k, const TwoSidedRef& sides);

// Start angle and signed sweep (degrees) of one side arc, rewritten by the re-fitting.
struct SideArcAngles {
    float& start;
    float& sweep;
};

// Re-fit the side arcs of i and k (those on arc axes; footings on straight axes are left to the
// caller) so that Ai and Ak run to P1 and Bi and Bk to P2. The letters say which end of each
// footing's sides moves to the joint: S the start, E the end (i first, then k). The axis arrays
// give the centre and the sign of the sweep.
void StripFooting_ArcFit_SS(int16_t i, int16_t k, double P1x, double P1y, double P2x, double P2y, SideArcAngles Ai,
                            SideArcAngles Bi, SideArcAngles Ak, SideArcAngles Bk, const ElementListRef& axis);
void StripFooting_ArcFit_SE(int16_t i, int16_t k, double P1x, double P1y, double P2x, double P2y, SideArcAngles Ai,
                            SideArcAngles Bi, SideArcAngles Ak, SideArcAngles Bk, const ElementListRef& axis);
void StripFooting_ArcFit_ES(int16_t i, int16_t k, double P1x, double P1y, double P2x, double P2y, SideArcAngles Ai,
                            SideArcAngles Bi, SideArcAngles Ak, SideArcAngles Bk, const ElementListRef& axis);
void StripFooting_ArcFit_EE(int16_t i, int16_t k, double P1x, double P1y, double P2x, double P2y, SideArcAngles Ai,
                            SideArcAngles Bi, SideArcAngles Ak, SideArcAngles Bk, const ElementListRef& axis);

} // namespace qrt95
