#pragma once
// The beam calculation window FrmBEAMkeisan ("梁 計算"): its activation calculates the beams
// of every floor, drawing each floor's sheet frame and grid as it goes, then hands over to the
// slab calculation.
#include "calc/calc_window.h"

namespace calc {

class FrmBEAMkeisan : public CalcWindow {
public:
    static inline const QString kName = QStringLiteral("FrmBEAMkeisan");
    static inline const QString kCaption = QStringLiteral("梁 計算");

    FrmBEAMkeisan();

    // What a completed run wrote: the beam sheets of floors 1 .. `floors`.
    static QString beamsWrittenText(int floors);

    vbui::Label* BEAMKeisanMidasiLAbel = nullptr;   // floor heading in the heading strip

protected:
    Calculation calculation(qrt95::CalcMarks& marks) override;
    QString writtenText(int floors) const override { return beamsWrittenText(floors); }
};

} // namespace calc
