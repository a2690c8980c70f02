#pragma once
// The formwork deductions where a slab's anchored and passing edges rest on beam faces: rows
// ".ｽﾗﾌﾞ取継差引" of the floor, for the ground-beam sheet and for the beam sheet.
#include "calc/slabcalc/slab_floor.h"
#include "calc/slabcalc/slab_identify.h"
#include "calc/slabcalc/slab_supports.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/sheets/deduction_files.h"

#include <QString>
#include <QVector>
#include <optional>
#include <vector>

namespace calc {

// A beam named with "fg", "FG", "fb" or "FB".
bool BeamName_IsGroundBeam(const QString& name);

// The slab's rows: per beam kind the "A" and "P" edges whose middle lies on a beam face, straight
// and curved beams apart, times the slab thickness text (ordinary beams) or the part of the
// ground beam's joint height H the slab does not fill (only where the slab is the deeper); H is 0
// before the floor's first joint, so those rows take the whole thickness. With the floor's supports only the beams near each edge are looked
// at (the same beams found).
void Slab_JointDeductions(const qrt95::SlabRec& slab, const SlabIdentity& id, const std::vector<qrt95::BeamRec>& beams,
                          std::optional<float> jointHeight, SlabFloorJoints& out,
                          const SlabSupports* supports = nullptr);

} // namespace calc
