#pragma once
// Joint codes of a wall or beam: what each end is attached to, written as a kind, "*" and
// the number of the column or member ("C1Eg*12"). Column edges are indexed (column, edge),
// an edge's start being a corner; member n is members[n - 1].
#include "platform/core/vbarray.h"
#include "shared/model/geom/member_piece.h"

#include <QString>
#include <cstdint>
#include <span>

namespace qrt95 {

inline const QString kJointCornerA = QStringLiteral("C1Eg");
inline const QString kJointCornerB = QStringLiteral("C2Eg");
inline const QString kJointEdgeA = QStringLiteral("C1On");
inline const QString kJointEdgeB = QStringLiteral("C2On");
inline const QString kJointMemberA = QStringLiteral("W1On");
inline const QString kJointMemberB = QStringLiteral("W2On");
inline const QString kJointCutStart = QStringLiteral("ScEN");
inline const QString kJointCutEnd = QStringLiteral("EcEN");

// The codes of a member's start and end; "" where the end is free.
struct JointCodes {
    QString start;
    QString end;
    bool complete() const { return !start.isEmpty() && !end.isEmpty(); }
};

// Columns 1..count as the joint routines read them: the kind (0 for a polygon column), the
// edge count and the straight edges, indexed (column, edge). Borrows the caller's arrays.
struct ColumnEdgesRef {
    int16_t count;
    const vb::Array1<int16_t>& kind;
    const vb::Array1<int16_t>& edgeCount;
    const vb::Array2<float>& X1;
    const vb::Array2<float>& Y1;
    const vb::Array2<float>& X2;
    const vb::Array2<float>& Y2;
};

// Both codes of one member from the columns of kind 0 (corners of its sides' ends within 20 mm,
// then edges) and members 1..memberCount already placed (its centre line's ends on their sides).
// Where given, a code names column i by columnNumbers[i - 1] and member i by memberNumbers[i - 1]
// (the tables being a selection of those numbers). Where lookedAt is given (ascending), only those
// columns are read: the caller knows the others' edges count as none.
// WallColumn_Joint_Calc2 of the wall and beam plans and the beam calculation.
JointCodes Joint_Codes_Find(const MemberPiece& m, const ColumnEdgesRef& columns, int16_t memberCount,
                            std::span<const MemberPiece> members, std::span<const int> columnNumbers = {},
                            std::span<const int> memberNumbers = {}, std::span<const int> lookedAt = {});

// For an empty code whose centre-line end is picked on an edge of a column of a kind above 0:
// the code "ScEN*n" or "EcEN*n", and the member's three lines cut back at the circle about
// the column's centre (centreX, centreY) with half its first edge as radius.
void Wall_EndCut(MemberPiece& m, JointCodes& codes, const ColumnEdgesRef& columns, const vb::Array1<float>& centreX,
                 const vb::Array1<float>& centreY);

// The kind of a code: the text before its first "*" (the whole text without one).
QString JointCode_Kind(const QString& code);

} // namespace qrt95
