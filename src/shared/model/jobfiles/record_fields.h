#pragma once
// Single fields of the job files: written as Write # writes a Single (seven digits), and held in
// the form that text reads back as, so that a record in memory and on file are the same.
#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "shared/model/geom/linearc.h"

namespace qrt95 {

// Write #'s seven-digit form of the single; a value that is no finite number is written as 0.
vb::Field SingleField(float v);

// The single that Input # reads back from the seven-digit form of v (v itself when it has
// seven digits or fewer; a value that is no finite number is left as it is).
float StoredSingle(float v);
LineArc StoredLineArc(const LineArc& e);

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
