#pragma once
// The outer perimeter formwork of a slab on grade standing above its ground beams: its edges
// that face neither another slab nor a beam, less the outer walls along it, times its thickness.
#include "calc/slabcalc/slab_identify.h"
#include "calc/slabcalc/slab_rows.h"
#include "calc/slabcalc/slab_supports.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/slab_file.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace calc {

// What the edge rows over ground beams leave for the perimeter of a slab.
struct SlabEdgeFacts {
    float jointHeight = 0;       // m: joint height of the slab's last strip that computed one
    QStringList stripBeams;      // the beam under each strip along the slab's edges
    float outerWallLength = 0;   // m: outer walls standing along the slab
};

// The widest beam (mm) of the strips by the beam list (a beam the list lacks counts 0); 0 for
// no strip.
float SlabStrips_WidestBeam(const QStringList& stripBeams, const std::vector<qrt95::BeamMarkRecord>& beamList);

// The outlines of the floor's slabs, for the tests of what lies beyond an edge.
std::vector<qrt95::OutlineRow> SlabOutlines_Of(const std::vector<qrt95::SlabRec>& slabs);

// Per edge of the slab: whether the middle of that edge moved `outward` mm off the outline lies
// in none of the slab outlines and in no beam. The moved outline and the probes are marked.
std::vector<bool> SlabEdges_Outside(const std::vector<qrt95::SlabEdgeRec>& edges, float outward,
                                    const std::vector<qrt95::OutlineRow>& slabOutlines, const SlabSupports& supports);

// "全外周-外壁" ((outside − walls)*thickness) or "全外周" (outside*thickness), the outside edges
// probed 500 mm beyond the widest strip beam; nothing unless the joint height is above 0 and the
// outside edges are longer than the walls.
void Doma_PerimeterForm(const qrt95::SlabRec& slab, const SlabIdentity& id, const SlabEdgeFacts& facts,
                        const std::vector<qrt95::BeamMarkRecord>& beamList,
                        const std::vector<qrt95::OutlineRow>& slabOutlines, const SlabSupports& supports,
                        SlabRows& rows);

} // namespace calc
