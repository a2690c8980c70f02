#pragma once
// One reset of all shared state, model and UI: what a fresh program run starts from.
// The test main runs it before every test.

namespace qrt95 {

void resetSharedState();

// Connects the model's hooks to the UI: offset outlines drawn on the canvas, formula messages
// in a message box, the geometry's tolerance from the plan view. The program runs it once at
// start; resetSharedState runs it after clearing the model.
void installSharedHooks();

} // namespace qrt95
