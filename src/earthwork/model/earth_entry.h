#pragma once
// What the earthwork commands take from the calculator: depths, the offsets of a relative point
// and the distance of a parallel auxiliary line, each evaluated whole and checked; and the cut
// of a sheet text to a display width.
#include "shared/model/geom/plan_point.h"

#include <QString>

namespace qrt95 {

struct EarthEntry {
    enum Status {
        Taken,     // value / offset / distance hold the entry
        Again,     // offer the calculator again, empty, without a message
        Dropped,   // nothing taken, the command ends without a message
        Refused,   // refusal says why; the calculator is offered again
    } status = Dropped;
    QString value;        // a depth: the evaluated value as text
    PlanPoint offset;     // a relative point: dx, dy
    float distance = 0;   // a parallel line: the distance, without sign
    QString refusal;
    bool taken() const { return status == Taken; }
};

// A depth in mm below the reference level: the entry evaluated ("1000+500" is 1500) and stored
// as its value; a negative depth or an entry that is no arithmetic is refused.
EarthEntry Earth_DepthEntry(const QString& entry);

// The x and y offsets of a relative point, "dx,dy", each part evaluated. Without a comma the
// calculator is offered again; an offset beyond the drawing sheet (sheetSpan, model mm) is refused.
EarthEntry Earth_SoutaiTenEntry(const QString& entry, float sheetSpan);

// The distance of a parallel auxiliary line: the whole value, its sign dropped (the side is
// pointed to). 0 ends the command; beyond the sheet, or no arithmetic, is refused.
EarthEntry Earth_HeikoEntry(const QString& entry, float sheetSpan);

// Cuts the text to the leading characters whose width stays within limit half-width columns
// (a double-byte character counts 2).
void Str_WidthCut(QString& text, int limit);

} // namespace qrt95
