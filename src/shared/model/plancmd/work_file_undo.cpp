/*
 * Undo copies are made by copying A over B, and undo itself is three renames through C. Functions
 * given to the constructor take over the whole set in backup and swap, and the pairs are then not
 * walked. Because the renames run in a fixed order, recover can tell from the missing name where
 * an exchange stopped.
 */
#include "shared/model/plancmd/work_file_undo.h"

#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"


namespace qrt95 {

WorkFileUndo::WorkFileUndo(QVector<WorkFilePair> pairs, std::function<void()> copyFn, std::function<void()> swapFn)
    : pairs_(std::move(pairs)), copyFn_(std::move(copyFn)), swapFn_(std::move(swapFn))
{
}

namespace {

void copyPair(const WorkFilePair& p)
{
    if (p.copy) {
        p.copy();
        return;
    }
    // Both ways replace B through a temporary file, so B is never left half written.
    if (vb::FileExists(p.work))
        vb::FileCopy(p.work, p.backup);
    else
        vb::OutputFile(p.backup).close();
}

} // namespace

void WorkFileUndo::backup() const
{
    if (copyFn_) {
        copyFn_();
        return;
    }
    for (const WorkFilePair& p : pairs_)
        copyPair(p);
}

bool WorkFileUndo::backupFile(const QString& work, const std::function<void(const QString& backup)>& write) const
{
    // The name must match the pair's spelling exactly, including case. The set-wide copyFn_ is not
    // consulted here, only the pair's own copy.
    for (const WorkFilePair& p : pairs_) {
        if (p.work != work)
            continue;
        if (write)
            write(p.backup);
        else
            copyPair(p);
        return true;
    }
    return false;
}

void WorkFileUndo::recover(const WorkFilePair& p)
{
    if (!vb::FileExists(p.swap))
        return;
    // A missing means the exchange stopped after its second rename, so C goes on to A; B missing
    // means it stopped after the first, so C goes back.
    if (!vb::FileExists(p.work))
        vb::Name(p.swap, p.work);
    else if (!vb::FileExists(p.backup))
        vb::Name(p.swap, p.backup);
    else
        vb::Kill(p.swap);
}

void WorkFileUndo::swap() const
{
    if (swapFn_) {
        swapFn_();
        return;
    }
    for (const WorkFilePair& p : pairs_) {
        // This comes first because the exchange needs the name C to be free.
        recover(p);
        if (!vb::FileExists(p.work) || !vb::FileExists(p.backup))
            continue;
        vb::Name(p.backup, p.swap);
        vb::Name(p.work, p.backup);
        vb::Name(p.swap, p.work);
    }
}

} // namespace qrt95
