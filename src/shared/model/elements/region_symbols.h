#pragma once
// The numbers behind the printed symbols of stair, sloped-slab and arch regions.
#include "shared/model/elements/region_lists.h"

#include <QString>

namespace qrt95 {

// ---- stairs ----

enum class StairForm { Winding, Straight, TurningBack };

// Stairs closer than this between parallel first and last step lines turn back.
inline constexpr float kStairTurnGap = 400;

// The form of a stair from its first step line A and its last step line B. A winding stair
// gets the crossing X of the two carriers; the others the distance Q from A's midpoint to B's
// carrier.
StairForm Stair_Form(const PlanSegment& A, const PlanSegment& B, PlanPoint& X, float& Q);

// Turn centre of a turning-back stair: the foot on A's carrier of the midpoint of the closest
// pair of ends of A and B (the first pair wins a tie, in the order A1B1, A1B2, A2B1, A2B2).
PlanPoint Stair_TurnCentre(const PlanSegment& A, const PlanSegment& B);

// Walking arc of a winding stair about the crossing X of the carriers of A and B, from A's
// midpoint towards B's: the sense whose half-way point lies inside region p (anticlockwise tried
// first); sweep 0 when neither does.
// The stair calculation's WalkingLine_Angled, without its drawing.
void Stair_WindingArc(PlanPoint X, const PlanSegment& A, const PlanSegment& B, int16_t p,
                      const RegionArraysRef& regions, float& start, float& sweep);

// Walking arc of a turning-back stair: 177 degrees about the turn centre, starting at A's side
// (towards the crossing of its circle with A, else towards A's midpoint), in the sense whose
// half-way point lies inside region p. False when neither does (sweep -177, no arc to draw).
// The stair calculation's WalkingLine_HalfTurn, without its drawing.
bool Stair_TurnArc(const PlanSegment& A, const PlanSegment& B, int16_t p, const RegionArraysRef& regions,
                   float& start, float& sweep);

// A tread line of a winding or turning-back stair: the piece of the 50 m ray from z through the
// point at radius r and the angle (degrees) that holds that point, between the ray's crossings
// with region p nearest on either side. False when there is none.
bool Stair_TreadRay(PlanPoint z, float r, double angle, int16_t p, const RegionArraysRef& regions,
                    PlanSegment& piece);

// The point of the circle about c at the angle start + sweep (degrees).
PlanPoint Circle_PointAt(PlanPoint c, float r, float start, float sweep);

// A printed number: the value's shortest text without leading blank (".5" for 0.5), at most
// ten characters.
QString Region_NumberText(float v);

// ---- sloped slabs ----

// The level text of a corner: "±0", "+" and the value, or "-" and the value without its sign,
// after rounding to one decimal (halves up).
QString SlopedSlab_LevelText(float level);

// The level at corner V: reference + change × the distance from X to the foot of V on the slope
// line's carrier.
float SlopedSlab_CornerLevel(float reference, float change, PlanPoint X, const PlanSegment& slope, PlanPoint V);

// Where a level text of width w and height h (the printer's measures) starts, for corner V and
// the first point O of the inner offset edge: centred on O when O lies due east, north, west or
// south of V (or on V), else in the quarter towards O.
PlanPoint SlopedSlab_TextPosition(PlanPoint V, PlanPoint O, double w, double h);

// ---- arches ----

// Horizontal distances from the crown of the arch's contour lines, every 100 of height down
// from the crown (the first is 0, the crown itself). A radius that cannot span the arch (smaller
// than half the span, or not a number) gives the crown alone.
QVector<float> Arch_ContourOffsets(const PlanSegment& span, float radius);

} // namespace qrt95
