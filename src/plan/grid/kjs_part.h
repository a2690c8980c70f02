#pragma once
// The grid-line window's colours, the marks and picks its commands share, and the two window
// parts that are not commands (the scale menu and the import), with the grid-file fault guard.
#include "shared/model/geom/linearc.h"
#include "shared/model/grid/grid_records.h"
#include "shared/ui/plancmd/plan_command.h"
#include "platform/core/palette.h"

#include <QString>
#include <functional>
#include <cstdint>

namespace plan {

class frmKJS;

// Colours of the grid-line canvas (&HBBGGRR).
inline constexpr int32_t kKjsYellow = vb::palette::kYellow;   // grid lines, balls
inline constexpr int32_t kKjsOlive = vb::palette::kDarkYellow;   // dimension lines
inline constexpr int32_t kKjsLightGrey = vb::palette::kLightGrey;   // a picked element
inline constexpr int32_t kKjsNavy = vb::palette::kDarkBlue;   // selected
inline constexpr int32_t kKjsGreen = vb::palette::kGreen;   // construction points
inline constexpr int32_t kKjsRed = vb::palette::kRed;

class KjsPart {
public:
    explicit KjsPart(frmKJS& w) : w(w) {}
    virtual ~KjsPart() = default;
    KjsPart(const KjsPart&) = delete;
    KjsPart& operator=(const KjsPart&) = delete;

    virtual void registerCommands() = 0;

    // Runs a handler; a fault of the grid files becomes a message and a cancel of the command
    // (the working files are only ever replaced whole, so they stay as they were).
    static void guard(frmKJS& w, const std::function<void()>& f);

protected:
    frmKJS& w;
};

// Marks and picks on the grid-line canvas, shared by the window's commands.
// An element drawn in a colour (kind 3 whenever it has a radius).
void draw(int16_t kind, const qrt95::LineArc& e, int32_t colour);
void draw(const qrt95::PickedElement& p, int32_t colour);
// A picked element's highlight taken off: drawn black, then yellow.
void unmark(int16_t kind, const qrt95::LineArc& e);
void unmark(const qrt95::PickedElement& p);
inline qrt95::LineArc arcOf(const qrt95::PickedElement& p) { return {p.x1, p.y1, p.r, p.x2, p.y2}; }
// The first line or arc under (x, y) of the working file, highlighted (kind 0 when none).
qrt95::PickedElement pick(float x, float y);
// The click snapped to a defined point; true when it snapped.
bool snap(float& x, float& y);
// A grid-name ball taken off the canvas and the open magnifier windows (drawn black).
void ballErase(const qrt95::GridBall& b);

} // namespace plan
