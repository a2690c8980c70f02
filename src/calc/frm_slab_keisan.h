#pragma once
// The slab calculation window FrmSLABkeisan ("スラブ計算"): its activation calculates the slabs
// and slabs on grade of every floor, drawing each floor's sheet frame and grid and what it
// measures, then hands over to the wall calculation.
#include "calc/calc_window.h"

namespace calc {

class FrmSLABkeisan : public CalcWindow {
public:
    static inline const QString kName = QStringLiteral("FrmSLABkeisan");
    static inline const QString kCaption = QStringLiteral("スラブ計算");

    FrmSLABkeisan();

    // What a completed run wrote: the slab sheets of floors 1 .. `floors`.
    static QString slabsWrittenText(int floors);

    vbui::Label* SLABKeisanMidasiLAbel = nullptr;   // floor heading in the heading strip

protected:
    Calculation calculation(qrt95::CalcMarks& marks) override;
    QString writtenText(int floors) const override { return slabsWrittenText(floors); }
};

} // namespace calc
