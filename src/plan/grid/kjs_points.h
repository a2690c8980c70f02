#pragma once
// Construction points: a single point, a point at offsets from a base point, the points dividing
// a piece of a line or arc, and points at an interval along a line or arc.
#include "plan/grid/kjs_part.h"

namespace plan {

class KjsPoints : public KjsPart {
public:
    using KjsPart::KjsPart;
    void registerCommands() override;
    void clear() override;
    void afterView() override;

    int16_t KitenSnap = 0;                 // the relative point's base point was a defined point
    float SitenX = 0, SitenY = 0;          // start (division) or base point (interval) on the element
    float SyutenX = 0, SyutenY = 0;        // end (division) or direction point (interval)

    void TanDokuTen(float& x, float& y);
    void SoutaiTen(float& x, float& y);
    void SoutaiKettei(QString& answer);
    void DivideTen(float& x, float& y);
    void DivideKettei(QString& answer);
    void SenjyoTen(float& x, float& y);
    void SenjyoKettei(QString& answer);

private:
    // A click that must land on a defined point of the picked element (the start of a division,
    // the base of the interval points); true when it did (the point is then in x, y).
    bool definedPointOnElement(float& x, float& y);
    void storePoint(double x, double y);
};

} // namespace plan
