#pragma once
// Temporary lines of the drawn column: lines offset from a grid line (or from a line turned
// about a grid point) at typed distances, kept only while the column window is open.
#include "shared/model/geom/linearc.h"

#include <QString>
#include <vector>

namespace plan {

inline constexpr int kClmMaxKari = 64;         // temporary lines at once
inline constexpr float kClmKariMaxDist = 5000;  // a longer distance ends the line being made

// One temporary line and the base line it was offset from.
struct ClmKariLine {
    qrt95::LineArc line;   // R = 0 a straight line, R > 0 a half circle
    qrt95::LineArc moto;   // the grid element or the turned line it came from
};

struct ClmKariSet {
    std::vector<ClmKariLine> lines;
    QString kyori1;   // distance typed for the last odd-numbered line
    QString kyori2;   // and for the last even-numbered one

    int kariSu() const { return int(lines.size()); }
    // The distance offered for the next line: that of the line two before.
    QString offered() const { return lines.size() % 2 == 0 ? kyori1 : kyori2; }
    // Whether the element equals a stored temporary line (ends and middle to the millimetre).
    bool holds(const qrt95::LineArc& e) const;
    // Whether a stored temporary line overlaps the element (the picked grid line is then not
    // redrawn over it).
    bool overlaps(const qrt95::LineArc& e) const;
    // Appends the line and remembers its distance text for the line two after it.
    void add(const ClmKariLine& k, const QString& distanceText);
};

// The temporary line at distance d from the base line on the side of (sx, sy). A straight
// base line is moved along its normal (a side point on the line gives the line itself); an
// arc gives the half circle about the same centre, radius R ± d, facing the side point.
// False when no usable line results: a side point on the arc itself, an inner radius of 0
// or less, or a base line without direction.
bool ClmKari_Offset(const qrt95::LineArc& moto, float sx, float sy, float d, qrt95::LineArc& out);

} // namespace plan
