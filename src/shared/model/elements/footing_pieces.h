#pragma once
// The pieces of a line or arc that lie outside the areas of a two-sided family (walls, beams,
// strip footings): a wall axis cut by the beams over it, a later strip footing giving way to
// the earlier ones.
#include "shared/model/elements/footing_lists.h"

#include <cstdint>

namespace qrt95 {

// Every piece of the element outside the areas of members 1..count (member n is members[n - 1]),
// in order along the element, appended to the output arrays at pieceCount + 1 onwards
// (pieceCount rises by one a piece; the caller sets it first). Appending stops when the output
// arrays are full. Any number of crossings is handled.
void Element_FreePieces(const LineArc& element, int16_t count, std::span<const MemberPiece> members,
                        int16_t& pieceCount, ElementListOut pieces);

// The lowest member number whose area contains the point; 0 when none.
void Element_Find_AtPoint_All(float x, float y, int16_t& result, int16_t count,
                              std::span<const MemberPiece> members);
void Element_Find_AtPoint_All(float x, float y, int16_t& result, int16_t count, const TwoSidedRef& family);

// The crossings of the element with the outlines of members 1..n, from position 1 of X and Y:
// points on both, with both coordinates set, none within 1 mm of a point already listed or of
// the element's ends. Collecting stops when X or Y is full.
void Element_OutlineCrossings(const LineArc& element, int16_t n, const TwoSidedRef& family, int16_t& count,
                              vb::Array1<float>& X, vb::Array1<float>& Y);

// Cuts the element back to its first piece (from its start) outside members 1..count, given its
// crossings. The flags tell whether the start and the end moved (by 0.01 m or more). Returns
// false, writing neither the piece nor a flag other than 0, when every piece lies inside some
// member: the element is wholly covered.
bool Element_FirstFreePiece(const LineArc& element, int16_t crossCount, const vb::Array1<float>& X,
                            const vb::Array1<float>& Y, int16_t count, const TwoSidedRef& family, LineArc& piece,
                            int16_t& startCut, int16_t& endCut);

} // namespace qrt95
