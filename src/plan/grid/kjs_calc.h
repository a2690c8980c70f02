#pragma once
// What the grid-line window's calculator makes of an entry, without a window: the value text
// of a one-number entry, the expression reader SikiKeisan, and the checks of each command.
#include <QString>
#include <QVector>

namespace plan {

// The number at the front of the text (sign, digits, one point) in the general numeric form,
// without its sign, at most n characters: "-300" → "300", "123456" with n = 5 → "12345".
QString Calc_ValueText(const QString& entry, int n);

// Evaluates an entry of comma-separated arithmetic pieces into answer: the values joined with
// ",", or "Error" for any malformed piece. Multiplications go before divisions, additions before
// subtractions, each kind from the left; parentheses from the inside out.
void SikiKeisan(const QString& entry, QString& answer);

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
