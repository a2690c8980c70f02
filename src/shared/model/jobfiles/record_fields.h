#pragma once
// A single written so that Input # reads the same single back.
#include "platform/core/seqfile.h"

namespace qrt95 {

// Write #'s form of the single (seven digits) when it reads back as the same single; else the
// double form, which always does.
vb::Field SingleField(float v);

} // namespace qrt95
