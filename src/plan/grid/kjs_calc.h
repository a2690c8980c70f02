#pragma once
// What the grid-line window's calculator makes of an entry, without a window: the checks of
// each command (the expression reader SikiKeisan is the plan calculator's).
#include <QString>
#include <QVector>

#include "shared/model/plancmd/plan_entry.h"

namespace plan {

using qrt95::Calc_ValueText;
using qrt95::SikiKeisan;

// The outcome of an Enter on the calculator for one command.
struct KjsEntry {
    bool refused = false;       // "Error": the command is cancelled, no history
    bool expression = false;    // the entry went through SikiKeisan (always kept in the history)
    QString answer;             // handed to the command's completion
    QVector<QString> blok;      // the distances of the parallel lines (BLK = blok.size())
};

// At most this many distances in one parallel-line entry.
inline constexpr int kMaxParallelDistances = 64;

// The checks of the entry table by command name. halfChord is half the distance between the
// two picked ends of a two-point arc (used by "２点円弧" only).
KjsEntry Kjs_EntryFor(const QString& cmdName, const QString& entry, double halfChord = 0);

} // namespace plan
