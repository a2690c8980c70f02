#pragma once
// Re-fitting a straight wall or beam copied from the floor below to the columns and members
// of the current floor, by the joint codes stored with it.
#include "shared/model/elements/joint_codes.h"

namespace qrt95 {

// Moves each coded end of the member (its centre line and both sides together) onto the
// nearest corner, column edge or member side within 220 mm of where the code says it was
// attached. Members shorter than 330 mm and codes of other kinds move nothing. The columns'
// kinds are not read; members are 1..memberCount of the list (their sides).
void Joint_Codes_Refit(MemberPiece& m, const JointCodes& codes, const ColumnEdgesRef& columns, int16_t memberCount,
                       std::span<const MemberPiece> members);

} // namespace qrt95
