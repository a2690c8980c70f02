#pragma once
// One-level undo of a plan window's working files. Each working file ("A") has an undo copy
// ("B"): the state before the last change. Undo exchanges every A with its B through a third
// name ("C"), so a second undo brings the changed state back. All names are Windows paths.
#include <QString>
#include <QVector>
#include <functional>

namespace qrt95 {

struct WorkFilePair {
    QString work;     // A: the current state
    QString backup;   // B: the state before the last change
    QString swap;     // C: only present while an exchange runs
};

class WorkFileUndo {
public:
    WorkFileUndo() = default;
    // copyFn replaces the plain copy of A to B (a window whose backup is defined record by
    // record passes its own); it is called once for the whole set. swapFn likewise replaces the
    // exchange (a window whose working state is held in memory exchanges it with its copy).
    explicit WorkFileUndo(QVector<WorkFilePair> pairs, std::function<void()> copyFn = {},
                          std::function<void()> swapFn = {});

    const QVector<WorkFilePair>& pairs() const { return pairs_; }

    // Takes the undo copies: every B becomes a copy of its A (atomic rewrite of B).
    // A missing A gives an empty B.
    void backup() const;

    // Exchanges every A with its B. A C left by an interrupted exchange is settled first, so the
    // pair is whole again; a pair whose A or B is missing is left alone.
    void swap() const;

    // Settles a C left over from an interrupted exchange: the exchange is finished when A is
    // missing, taken back when B is missing, and a C beside both is dropped.
    static void recover(const WorkFilePair& p);

private:
    QVector<WorkFilePair> pairs_;
    std::function<void()> copyFn_;
    std::function<void()> swapFn_;
};

} // namespace qrt95
