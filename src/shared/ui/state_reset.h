#pragma once
// One reset of all shared state, model and UI: what a fresh program run starts from.
// The test main runs it before every test.

namespace qrt95 {

void resetSharedState();

} // namespace qrt95
