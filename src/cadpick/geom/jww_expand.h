#pragma once
// Block inserts turned into the placed entities of their definitions, and dimensions and solids
// broken into simpler entities.
#include "cadpick/doc/jww_document.h"

#include <vector>

namespace cadpick {

inline constexpr int kExpandMaxDepth = 64;
inline constexpr size_t kExpandMaxEntities = 2000000;

// What expansions left out, and what they placed. An insert is left out when its definition is
// missing, when it inserts itself (directly or through others) or lies deeper than
// kExpandMaxDepth, when a scale is 0 or not finite, or when placing it would take the
// expansions that count into this record past their budget: the inserts of one walk share it.
struct JwwExpandFaults {
    int missing = 0;
    int recursive = 0;
    int badScale = 0;
    int tooLarge = 0;
    size_t placed = 0;
    size_t budget = kExpandMaxEntities;
    int total() const { return missing + recursive + badScale + tooLarge; }
};

// The entities of the insert's definition, nested inserts expanded, scaled, turned and moved into
// place, on the insert's layer unless its keep-layers bit (0x40 of penStyle) is set.
JwwEntityLists JwwBlock_Expand(const JwwDocument& doc, const CDataBlock& insert, JwwExpandFaults* faults = nullptr);
// Every record but inserts and those nested in dimensions put on layer group g, layer l.
JwwEntityLists JwwLists_SetLayer(const JwwEntityLists& lists, int16_t g, int16_t l);
JwwEntityLists JwwSunpou_ToEntities(const CDataSunpou& d);

// The arc that an arc solid (penStyle above 100) holds in its corners: centre (x1, y1), radius x2,
// flatness y2, tilt x3, start y3, arc angle x4; the solid's base fields. Its full-circle flag is
// left 0.
CDataEnko JwwSolid_Arc(const CDataSolid& s);
// A solid as lines and arcs: its outline.
JwwEntityLists JwwSolid_ToEntities(const CDataSolid& s);
// The four lines P1-P2, P3-P2, P3-P4, P1-P4 of a solid of penStyle 100 or below.
JwwEntityLists JwwSolid_ToLines(const CDataSolid& s);
// The arc of an arc solid and the lines that close its form (sector, segment, tangent region,
// ring ends).
JwwEntityLists JwwEnkoSolid_ToEntities(const CDataSolid& s);
// The flattened arc and, last, the crossing of its two end tangents (code 0 and (0, 0) when
// they are parallel).
std::vector<JwwPickPoint> JwwEnkoSolid_Points(const CDataEnko& arc);

// How an arc solid fills: the polygons of its form, or the outline of its arc.
struct JwwSolidShape {
    enum Kind { None, Fill, Ring, Outer, Outline } kind = None;
    std::vector<std::vector<JwwPickPoint>> polygons;
    CDataEnko arc;   // for Outline
};
// A plain solid is one polygon of its corners; an arc solid by its pen style and form value.
JwwSolidShape JwwSolid_Shape(const CDataSolid& s);
// The band between the arc and the arc of inner radius w; a whole turn in two halves.
std::vector<std::vector<JwwPickPoint>> JwwSolidRing_Points(const CDataEnko& arc, double w);

}  // namespace cadpick
