#pragma once
// Single fields of the job files: written as Write # writes a Single (seven digits), and held in
// the form that text reads back as, so that a record in memory and on file are the same.
#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "shared/model/geom/linearc.h"

#include <vector>

namespace qrt95 {

// Write #'s seven-digit form of the single; a value that is no finite number is written as 0.
vb::Field SingleField(float v);

// The single that Input # reads back from the seven-digit form of v (v itself when it has
// seven digits or fewer; a value that is no finite number is left as it is).
float StoredSingle(float v);
LineArc StoredLineArc(const LineArc& e);

// Every record held as its stored() gives it. Records found again at their place since the last
// call for this type of record on this thread are taken from what that call gave (a record that
// call gave, from the stored form of it, worked out once), so that a floor rewritten after each
// command converts only its new and changed records. `same` tells two records equal to the bit.
template <class Rec>
void Records_Store(std::vector<Rec>& records, bool (*same)(const Rec&, const Rec&))
{
    // By position: a record as given and as stored() gave it, and the stored form of that again.
    struct Kept {
        Rec given, stored, storedAgain;
        bool settled = false;   // storedAgain is stored to the bit
    };
    thread_local std::vector<Kept> kept;
    if (kept.size() < records.size())
        kept.resize(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        Kept& k = kept[i];
        Rec& r = records[i];
        if (same(r, k.stored)) {
            if (!k.settled)
                r = k.storedAgain;
        } else if (same(r, k.given)) {
            r = k.stored;
        } else {
            k.given = r;
            k.stored = r.stored();
            k.storedAgain = k.stored.stored();
            k.settled = same(k.storedAgain, k.stored);
            r = k.stored;
        }
    }
}

// A check of a record by plan arithmetic, which raises vb::Error where a value overflows (an
// element too long for its length to be a single): such a record does not pass.
template <class Check> bool Record_Passes(Check check)
{
    try {
        return check();
    } catch (const vb::Error&) {
        return false;
    }
}

} // namespace qrt95
