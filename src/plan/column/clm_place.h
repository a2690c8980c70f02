#pragma once
// The placed column without the window: a rectangle around a grid crossing from a typed size
// entry, in one of nine placements (on the crossing, straight above, below, left or right of
// it, or in one of the four diagonal quadrants).
#include "plan/column/clm_model.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <array>
#include <cstdint>

namespace plan {

// Placement types by the side of the crossing that the second pick shows.
enum ClmPlaceType : int16_t {
    kPlaceOn = 1,
    kPlaceBelow = 2,
    kPlaceAbove = 3,
    kPlaceLeft = 4,
    kPlaceRight = 5,
    kPlaceUpperRight = 6,
    kPlaceUpperLeft = 7,
    kPlaceLowerLeft = 8,
    kPlaceLowerRight = 9,
};

// The placement of a point (dx, dy) off the crossing; an axis counts as offset when the
// distance along it exceeds t (the pick distance of the view, 2 × ZuScale / ViewRitu).
int16_t ClmPlace_Type(double dx, double dy, double t);
// The size prompt shown for a placement.
QString ClmPlace_Prompt(int16_t type);

struct ClmRect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool isNull() const { return x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0; }
};
// The 1800 mm guide square that shows the placement under the cursor.
ClmRect ClmPlace_Guide(int16_t type, float x0, float y0);

// Distances from the crossing to the left, right, lower and upper faces.
struct ClmExtents {
    double L = 0, R = 0, D = 0, U = 0;
};
// Reads a size entry ("600", "600*800", "75,525", "600*75,525", "75,525*800",
// "75,525*75,725") for a placement. False when the entry has none of these forms.
bool ClmPlace_Extents(const QString& entry, int16_t type, ClmExtents& ext);

// Lower left, lower right, upper right, upper left.
std::array<qrt95::PlanPoint, 4> ClmPlace_Corners(float x0, float y0, const ClmExtents& ext);

// The test that refuses a new outline lying on an earlier part: true when a corner of the new
// outline falls on an edge start of an existing part, as decided corner by corner.
bool ClmPlace_Overlaps(const ClmFloorData& floor, const std::array<qrt95::PlanPoint, 4>& corners);

enum class ClmPlaceStatus {
    Stored,         // the part was appended
    NotRecognised,  // the entry has no known form: nothing happens
    TooShort,       // a side under 1 mm
    Overlap,        // on an earlier part
    Full,           // the floor already holds the most parts it can
};

struct ClmPlaceOutcome {
    ClmPlaceStatus status = ClmPlaceStatus::NotRecognised;
    int part = 0;  // the new part's number when stored
    std::array<qrt95::PlanPoint, 4> corners{};
    QString message;  // the refusal's text (title kClmPlaceTitle); empty when none is shown
};

inline const QString kClmPlaceTitle = QStringLiteral("柱作図エラー");

// Reads the entry and checks the corners against the floor; Stored means the part may be added.
ClmPlaceOutcome ClmPlace_Check(const ClmFloorData& floor, float x0, float y0, int16_t type, const QString& entry);
// Appends the free part of four straight edges, anticlockwise from the lower left corner;
// returns its number.
int ClmPlace_Append(ClmFloorData& floor, const std::array<qrt95::PlanPoint, 4>& corners);
// Check, then append when it passes.
ClmPlaceOutcome ClmPlace_Build(ClmFloorData& floor, float x0, float y0, int16_t type, const QString& entry);

} // namespace plan
