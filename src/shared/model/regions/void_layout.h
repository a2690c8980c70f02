#pragma once
// The voids of a hollow slab laid out inside its void region: tubes side by side (a name with
// "-" and the tube diameter) or void bodies in a grid (a name with "+" and the volume of one
// body), at the pitch after "@" and in the direction after "*". The layout is counted into the
// void summary that the slab window appends to the name.
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/linearc.h"

#include <QString>
#include <vector>

namespace qrt95 {

struct VoidParams {
    float diameter = 0;   // D, mm (pipe type)
    float volume = 0;     // m³ of one body (cushion type)
    float pitch = 0;      // P, mm
    float angle = 0;      // A, degrees
    bool pipe() const { return diameter > 0 && volume == 0; }
    bool cushion() const { return diameter == 0 && volume > 0; }
};
VoidParams Slab_VoidParams(const QString& name);

struct VoidShape {
    int16_t kind = 2;   // 2 a line, 3 a circle
    LineArc e;
};

struct VoidLayout {
    std::vector<VoidShape> shapes;   // what is drawn: tube outlines or void bodies
    QString summary;                 // "L1L…p1p…", "L1L" and the total, or "ヵ所" and the count
};

// Lays out the voids of slab p (void region edges 1..n) from its reference point, which must lie
// inside the region with edge corners on both sides of it across and along the void direction;
// otherwise, or without a pitch, nothing is laid.
VoidLayout Slab_VoidLayout(int16_t p, const QString& name, float refX, float refY, int16_t n,
                           const OutlineArray& X1, const OutlineArray& Y1, const OutlineArray& R,
                           const OutlineArray& X2, const OutlineArray& Y2);

// The quantities that the slab drawing shows under the name of a hollow slab, read back from the
// summary appended to the name (tags from the name's 10th character on).
struct VoidSummary {
    bool bodies = false;   // "ヵ所" found
    float value = 0;       // body count, or the first length (or the total)
    QString count1, count2, count3;
    float length2 = 0, length3 = 0;
};
VoidSummary Slab_VoidSummary_Read(const QString& name);
// A quantity label under the name: its text ("3.25m×6", "24.60m", "24個") and how many half text
// heights below the label point it stands (1, 2 or 3).
struct VoidLabel {
    QString text;
    int halfSteps = 1;
};
std::vector<VoidLabel> Slab_VoidLabels(const VoidSummary& s);

} // namespace qrt95
