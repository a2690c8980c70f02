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
    // The copy of A to B where the file is copied record by record; empty: a plain file copy.
    std::function<void()> copy = {};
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
    // Takes the undo copy of one working file only (the pair whose A is `work`), for a change
    // that touches that file alone. With `write`, B is written by it (given B's name) instead of
    // copied: the state before the change when A no longer holds it. False when no pair has `work`.
    bool backupFile(const QString& work, const std::function<void(const QString& backup)>& write = {}) const;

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
