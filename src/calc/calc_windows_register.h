#pragma once
// The calculation windows of this library as the program knows them.
namespace calc {

// The start panel as the window of board steps 18 to 24 and the column calculation window
// as the calculation of step 20.
void registerCalcWindows();

} // namespace calc
