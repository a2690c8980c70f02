#pragma once
// What the grid-line window takes of the shared grid services: loading the working files from
// the job files, the undo copies, snapping a click to the grid, picking a grid element under a
// click, and drawing the working grid on the plan canvas.
#include <cstdint>

namespace plan {

// Job files into the working files (selection marks cleared), then the undo copies.
void Kjs_LoadWork();
// The working files into their undo copies (all three).
void Kjs_Backup();
// The grid-name working file into its undo copy alone.
void Kjs_BallBackup();
// Moves (x, y) onto a grid point, element end or crossing near the click; flag 1 when it snapped.
void Kjs_Snap(float& x, float& y, int16_t& flag);
// The first grid line or arc under the click, drawn light grey; flag 0 when none.
void Kjs_Pick(float x, float y, int16_t& kind, float& x1, float& y1, float& r, float& x2, float& y2,
              int16_t& flag);
// Draws the working grid lines, dimensions and grid-name balls on the canvas of CurForm.
void Kjs_DrawGrid();

} // namespace plan
