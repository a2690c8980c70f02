#pragma once
// The slab-on-grade slabs of a floor for the earthwork, with the height of their build-up
// underside above the current ground, and the area of a region outline as a formula text.
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/linearc.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qrt95 {

struct AllAreaArrays;
struct SlabArrays;
struct SlbListRec;

// One collected slab. height is the text of the height (a leading blank for 0 and above, else a
// minus sign); it stays empty when no slab-list mark carries the slab's name.
struct EarthSlab {
    QString name;                  // up to its first "*"
    float x = 0, y = 0;            // reference point
    QStringList edgeCodes;         // per edge
    std::vector<LineArc> edges;
    QString height;
};

// The build-up of a slab-list mark in mm: lean concrete, insulation, moisture sheet flag, sand.
// A code without "Sc" whose value is above 0 is a plain lean-concrete thickness.
struct SlabBuildUp {
    float lean = 0, foam = 0, sheet = 0, sand = 0;
};
SlabBuildUp SlabBuildUp_Parse(const QString& code);

// Slabs whose names begin with "DS", "dS", "SD" or "FVS" (case-sensitive), in file order. The
// level under a slab is that of the first "水平" area holding its reference point; the CL-GL
// step clGl and the ground level are in mm.
std::vector<EarthSlab> Earth_Areas_FromTables(float groundLevel, const QString& clGl, int16_t slabCount,
                                              const SlabArrays& slabs, int16_t areaCount,
                                              const AllAreaArrays& areas, const std::vector<SlbListRec>& marks);

// The same from the floor's slab and area files, the slab list and the job's CL-GL step.
std::vector<EarthSlab> Earth_Areas_Collect(float groundLevel, int16_t floor);

struct EarthFormula {
    int16_t lines = 0;     // 1 with a formula request, 0 for the area alone
    QStringList texts;     // texts(0): the formula, "" when the outline has no simple shape
    QStringList values;    // values(0): its value with two decimals
    float area = 0;        // m², to 0.01
};

// Edges 1..n of region p in walking order; an arc runs from the end at which the walk enters it.
// Mode 0 asks for the formula; any other mode for the area alone.
EarthFormula Earth_Formula_Text(float mode, int16_t p, int16_t n, const OutlineArray& X1, const OutlineArray& Y1,
                                const OutlineArray& R, const OutlineArray& X2, const OutlineArray& Y2);

} // namespace qrt95
