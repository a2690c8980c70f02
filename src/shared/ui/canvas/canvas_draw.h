#pragma once
// Drawing plan elements (point marks, lines, arcs, circles) on the plan canvas and its
// magnifier windows, on the list sheet and on the printer. Coordinates are model
// millimetres on each surface's own user scale.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"

#include <array>
#include <cstdint>

namespace vbui { class Surface; }

namespace qrt95 {

// Element kinds for drawing: 1 point mark, 2 line, 3 arc; stored elements pass Sgn(R) + 2.
inline constexpr int16_t kKindMark = 1;
inline constexpr int16_t kKindLine = 2;
inline constexpr int16_t kKindArc = 3;

// End angle used for an arc piece that runs through 0 degrees (radians).
inline constexpr double kArcTurnEnd = 6.283;

// How an arc of start s and signed sweep w (degrees) is drawn with the anticlockwise
// Circle primitive: the whole circle at once, nothing, or one or two pieces (radians).
struct ArcPieces {
    bool fullCircle = false;    // s = 0 and w = 360 exactly
    int count = 0;
    double from[2] = {0, 0};
    double to[2] = {0, 0};
};
ArcPieces Arc_Pieces(double s, double w);

// Draws an arc by the arc rule on one surface; colour < 0 draws in ForeColor.
// Returns true when it took the full-circle path.
bool Arc_DrawOn(vbui::Surface& s, double cx, double cy, double R, double start, double sweep,
                int32_t colour);

// Stored element kind: Sgn(R) + 2.
int16_t Element_Kind(double R);
// Drawing kind of a line or arc record: an arc when R > 0, else a line (a negative radius too).
inline int16_t LineArc_Kind(const LineArc& e) { return e.R > 0 ? kKindArc : kKindLine; }

// Lets Polygon_Offset draw its result on the canvas (done at start-up; again after a reset).
void installCanvasDrawing();

void Shape_Draw(int16_t kind, double x1, double y1, double R, double x2, double y2, int32_t colour,
                int16_t style);
// Shape_Draw of a line or arc record by its LineArc_Kind.
void Shape_DrawElement(const LineArc& e, int32_t colour, int16_t style = 0);
// The surfaces Shape_Draw draws on, looked up once for a run of shapes that opens no window and
// lets no event through: Picture1 (vb::Error 91 when there is none) and the open magnifier windows.
struct ShapeTargets {
    ShapeTargets();
    vbui::Surface* picture;
    std::array<vbui::Surface*, 2> windows{};
    int windowCount = 0;
    double zuScale;
};
// Shape_Draw on surfaces looked up before.
void Shape_DrawOn(const ShapeTargets& on, int16_t kind, double x1, double y1, double R, double x2, double y2,
                  int32_t colour, int16_t style);
void Shape_Draw_Pic(int16_t kind, double x1, double y1, double R, double x2, double y2, int32_t colour,
                    int16_t style);
// The printer pen in pixels of a Shape_Print width.
int Print_PenPixels(double width);
void Shape_Print(int16_t kind, double x1, double y1, double R, double x2, double y2, int32_t colour,
                 int16_t style, double width);

// Draws elements 1..count in one colour, solid.
void Elements_Redraw(int16_t count, const vb::Array1<float>& x1, const vb::Array1<float>& y1,
                     const vb::Array1<float>& R, const vb::Array1<float>& x2, const vb::Array1<float>& y2,
                     int32_t colour);

// Erases the first element under (px, py) from the canvas and removes it from the lists.
void Element_AtPoint_Delete(float px, float py, int16_t& count, vb::Array1<float>& x1,
                            vb::Array1<float>& y1, vb::Array1<float>& R, vb::Array1<float>& x2,
                            vb::Array1<float>& y2);

// Appends the straight segments of one outline edge (kind 2 whole, kind 3 as chords of
// one sheet millimetre inside the current view) at segCount + 1 ... of the arrays.
void Element_Segments_InView(int16_t kind, float x1, float y1, float R, float x2, float y2,
                             int16_t& segCount, vb::Array1<float>& sx1, vb::Array1<float>& sy1,
                             vb::Array1<float>& sx2, vb::Array1<float>& sy2);

} // namespace qrt95
