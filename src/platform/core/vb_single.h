#pragma once
// A Single as its Write # text reads back.

namespace vb {

// The Single that NumText(v) reads back as through Val, float(Val(NumText(v))) bit for bit, reached
// by exact arithmetic without the text; a finite v only.
float SingleReadBack(float v);

}  // namespace vb
