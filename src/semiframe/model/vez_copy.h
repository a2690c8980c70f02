#pragma once
// The parallel and the symmetric copy of the selected semi-frame walls and the openings on them,
// each all or nothing.
#include "semiframe/model/vez_floor.h"
#include "shared/model/geom/plan_point.h"

#include <QString>

namespace qrt95 {

enum class VezCopyStatus {
    NoMove,    // the vector is under 1 mm both ways (a mirror of no length): nothing done
    Overlap,   // a moved wall would lie on a wall: nothing copied
    TooMany,   // the copies would pass the floor's limits: nothing copied
    Copied,
};

struct VezCopyResult {
    VezCopyStatus status = VezCopyStatus::NoMove;
    int walls = 0, doors = 0;   // copies appended
    QString message;            // of Overlap and TooMany
    QString title;
};

// VezWall_HeikoCopy: the walls whose SelMark is 1, moved by base2 - base1 (a line's ends, an
// arc's centre), appended after the others with the openings standing on them (as the list held
// them when the copy started), moved alike. Checked whole first: a moved centre line the same as
// any wall's, or more walls or openings than the floor holds, copies nothing. Every SelMark is 0
// afterwards unless the vector was under 1 mm.
VezCopyResult VezWall_HeikoCopy(VezPlanFloor& f, PlanPoint base1, PlanPoint base2);

// VezWall_TaisyoCopy: the walls whose SelMark is 1 mirrored about the endless line through the
// mirror's two ends (a line's six points one by one, start kept as start; an arc's centres and
// start points, sweeps negated), appended after the others with the openings standing on them
// (point and label point mirrored). The same rule as the parallel copy: checked whole first
// against every wall and every earlier copy, and against the floor's limits; on a refusal nothing
// is copied. Every SelMark is 0 afterwards.
VezCopyResult VezWall_TaisyoCopy(VezPlanFloor& f, const LineArc& mirror);
// One wall mirrored about the line through the mirror's ends.
VezWallRec VezWall_Mirrored(const VezWallRec& w, const LineArc& mirror);

} // namespace qrt95
