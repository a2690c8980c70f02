#pragma once
// Outline edges of two-faced members and the points where a drawn line or arc crosses the
// floor's walls (or beams) and columns. Member n is members[n - 1] (its sides: face A, face B);
// column edges are indexed (column, edge) as the column readers fill them.
#include "platform/core/vbarray.h"
#include "shared/model/geom/member_piece.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace qrt95 {

// The closed outline of one member: face A, its end to B's end, face B reversed (an arc from its
// end, its start kept within 0..360), B's start back to A's start.
struct MemberOutline {
    LineArc e[4];
};

// None for a member with a negative radius.
std::optional<MemberOutline> Member_OutlineEdges(const MemberPiece& m);

// The four edges of members 1..n into rows 1..n of the edge arrays (indexed (member, edge)):
// face A, its end to B's end, face B reversed, B's start back to A's start. A member with a
// negative radius gets no edges; members beyond the arrays are not written.
void Wall_Lines_Copy(int16_t n, std::span<const MemberPiece> members, vb::Array2<float>& EX1,
                     vb::Array2<float>& EY1, vb::Array2<float>& ER, vb::Array2<float>& EX2, vb::Array2<float>& EY2);

// Appends to the point list (count, X, Y) where the drawn element crosses the edges of
// members 1..n. Points with a zero coordinate, points within 1 mm of a listed point and points
// beyond the arrays are not added.
void Wall_CrossPts_Collect(const LineArc& drawn, int16_t n, std::span<const MemberPiece> members,
                           int16_t& count, vb::Array1<float>& X, vb::Array1<float>& Y);

// What the crossings with the columns are gathered for: it decides which columns count.
enum class ColumnCrossFor {
    Wall,        // 柱間壁, JW壁作図 and the drafting-program lines: every column
    DrawnWall,   // 作図壁, 壁実線作図: half columns ("H") only when HanClmFlag is 1
    Beam,        // the beam commands: columns named "P…"/"p…" left out
};

// The same for the edges of columns 1..n, leaving out by what they are gathered for (above),
// and wall columns ("WC", "wC") when includeWallColumns is 0.
void Column_CrossPts_Collect(ColumnCrossFor crossFor, const LineArc& drawn, int16_t n,
                             const vb::Array1<QString>& names, int16_t includeWallColumns,
                             const vb::Array1<int16_t>& edgeCount, const vb::Array2<float>& CX1,
                             const vb::Array2<float>& CY1, const vb::Array2<float>& CX2,
                             const vb::Array2<float>& CY2, int16_t& count, vb::Array1<float>& X,
                             vb::Array1<float>& Y);

// Whether Column_CrossPts_Collect leaves a column of this name out for the command.
bool Column_LeftOut(ColumnCrossFor crossFor, const QString& name, int16_t includeWallColumns);

} // namespace qrt95
