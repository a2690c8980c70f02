#pragma once
// Guide lines of drawn beams (梁仮線) and the provisional beams laid on them: the faces from the
// typed distance and width, the crossing points offered as beam ends, a provisional beam
// between two of them (straight or along an arc guide line), the joins of their ends, and the
// finishing that hands them to the beam generation.
#include "plan/beam/model/beam_gen.h"
#include "shared/model/geom/plan_point.h"

#include <utility>
#include <vector>

namespace plan {

inline constexpr int kMaxKasen = 256;      // guide lines
inline constexpr int kMaxKasenTen = 999;   // crossing points
inline constexpr int kMaxKariBeams = 256;  // provisional beams


// A guide line is a provisional member: the width entered, centre line and faces side1 (A)
// and side2 (B), concentric arcs for an arc.

// The first face: the beam line moved by the distance towards the side point; for an arc its
// radius less the distance when the point lies inside its circle, else plus the distance. A
// negative distance puts the face on the other side.
LineArc Kasen_FirstFace(const LineArc& beamLine, float px, float py, float distance);

// The guide line from face A, the side point of face B and the width: face B is face A moved by
// the stored width (BemHaba_Round) towards the point (an arc: radius less or plus the width), the
// centre line halfway. The entered width is kept.
ProvisionalMember Kasen_Make(const LineArc& faceA, float px, float py, float width);

// The crossing points of the guide lines' centre lines: with each other, with the edges of the
// columns that take part (BeamColumn_TakesPart), for a guide line wider than 10 with the outlines of
// the floor's beams, and while wall lines count with the wall faces (listed even when the point
// is listed already) and the boundary lines. Points less than 1 mm from a listed one in x and y
// are not listed again; points on an axis are left out; at most kMaxKasenTen.
std::vector<qrt95::PlanPoint> KasenTen_Collect(const BeamSite& site, const std::vector<ProvisionalMember>& kasen);

// The first guide line (1-based) whose centre line carries both points and fits the mode: a
// straight centre line for arcR 0, else an arc whose radius and centre lie within 1 of arcR and
// (cx, cy). 0 when none.
int Kasen_Carrying(const std::vector<ProvisionalMember>& kasen, float sx, float sy, float ex, float ey, float arcR = 0,
                   float cx = 0, float cy = 0);

// The first arc guide line (1-based) that the click picks and whose centre line carries the
// start point; 0 when none.
int Kasen_ArcAt(const std::vector<ProvisionalMember>& kasen, float x, float y, float sx, float sy);

// The provisional beam on guide line k from s to e: width the guide line's rounded to whole
// millimetres (never negative); straight: faces between the feet of s and e on k's faces; arc
// (sense != 0): the arcs of k's three circles from s to e turning the way of sense.
ProvisionalMember KariBem_Make(const ProvisionalMember& k, float sx, float sy, float ex, float ey, float sense = 0);

// Joins the provisional beams that share an end (less than 1 mm apart in x and y), first match
// in loop order, each end at most once: the faces are cut or stretched to their corner, except
// for two straight beams continuing each other in one line.
void KariBem_Join(std::vector<ProvisionalMember>& kari);

// Finishing: the joins, then every provisional beam in turn to the beam generation. Returns the
// numbers of the beams stored.
std::vector<int> KariBem_Finish(BeamSite& site, std::vector<ProvisionalMember>& kari);

} // namespace plan
