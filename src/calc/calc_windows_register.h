#pragma once
// The calculation windows of this library as the program knows them.
namespace calc {

// The start panel as the window of board steps 18 to 24, and each calculation window of the
// table in the .cpp as the calculation of its chain step (so far the column calculation, step 20).
void registerCalcWindows();

} // namespace calc
