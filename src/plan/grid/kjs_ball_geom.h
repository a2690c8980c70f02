#pragma once
// Grid names without a window: where a ball of a grid line stands, which ball already names a
// grid element, which ball lies under a click, and how the keyboard panel builds a name.
#include "shared/model/grid/grid_records.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace plan {

// The ball position of a point p for a grid element: on a straight line (kind 2) the foot of
// p on its unbounded line; on an arc (kind 3) the point of its full circle nearer to p on the
// line from the centre through p. False when there is none (p on the arc's centre).
bool Ball_Position(int16_t kind, const qrt95::LineArc& e, float px, float py, float& bx, float& by);

// Index of the first ball naming the element (the same kind and the five values equal to the
// whole millimetre), -1 when none.
int Ball_FindNamed(const QVector<qrt95::GridBall>& balls, int16_t kind, const qrt95::LineArc& e);

// Index of the first ball whose centre lies within 2.5 × zuScale of (x, y), -1 when none.
int Ball_FindNear(const QVector<qrt95::GridBall>& balls, float x, float y, float zuScale);

// A key of the keyboard panel (index as KeyCom, ch its character or "" for CAPS, BS and Enter)
// applied to the name being typed and the name entered last: BS takes off the last character and
// forgets the last name; a first digit continues the last name's letters before its first digit
// 1 to 9 ("X3" then 4 gives "X4").
void KeyName_Key(QString& entry, QString& last, int index, const QString& ch);

// Enter on the panel: true when a name is to be stored (entry then holds it: the typed name,
// which becomes the last name, or the last name again when nothing was typed).
bool KeyName_Enter(QString& entry, QString& last);

} // namespace plan
