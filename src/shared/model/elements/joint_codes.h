#pragma once
// Joint codes of a wall or beam: what each end is attached to, written as a kind, "*" and
// the number of the column or member ("C1Eg*12"). Column edges are indexed (column, edge),
// an edge's start being a corner; members are the readers' records (Line2 side A, Line3
// side B).
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/job_readers_walls.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

inline const QString kJointCornerA = QStringLiteral("C1Eg");
inline const QString kJointCornerB = QStringLiteral("C2Eg");
inline const QString kJointEdgeA = QStringLiteral("C1On");
inline const QString kJointEdgeB = QStringLiteral("C2On");
inline const QString kJointMemberA = QStringLiteral("W1On");
inline const QString kJointMemberB = QStringLiteral("W2On");
inline const QString kJointCutStart = QStringLiteral("ScEN");
inline const QString kJointCutEnd = QStringLiteral("EcEN");

// Both codes of one member from the columns of kind 0 (corners within 20 mm, then edges) and
// the members already placed (the centre line's ends on their sides). Codes start empty.
void Joint_Codes_Find(float csx, float csy, float cex, float cey, float asx, float asy, float aex, float aey,
                      float bsx, float bsy, float bex, float bey, QString& startCode, QString& endCode,
                      int16_t columnCount, const vb::Array1<int16_t>& kind, const vb::Array1<int16_t>& edgeCount,
                      const vb::Array2<float>& X1, const vb::Array2<float>& Y1, const vb::Array2<float>& X2,
                      const vb::Array2<float>& Y2, int16_t memberCount, const vb::Array1<WallBeamRec>& members);

// For an empty code whose centre-line end is picked on an edge of a column of a kind above 0:
// the code "ScEN*n" or "EcEN*n", and the member's three lines cut back at the circle about
// the column's centre with half its first edge as radius.
void Wall_EndCut(LineArc& centre, LineArc& sideA, LineArc& sideB, QString& startCode, QString& endCode,
                 int16_t columnCount, const vb::Array1<int16_t>& kind, const vb::Array1<int16_t>& edgeCount,
                 const vb::Array1<float>& centreX, const vb::Array1<float>& centreY, const vb::Array2<float>& X1,
                 const vb::Array2<float>& Y1, const vb::Array2<float>& X2, const vb::Array2<float>& Y2);

// The kind of a code: the text before its first "*" (the whole text without one).
QString JointCode_Kind(const QString& code);

} // namespace qrt95
