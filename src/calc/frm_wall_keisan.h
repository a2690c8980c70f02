#pragma once
// The wall calculation window FrmWALLkeisan ("壁計算"): its activation calculates the walls of
// every floor index, drawing each floor's sheet frame and grid and each wall as it goes, merges
// the deductions of the chain into the beam and column working copies, then hands over to the
// stair calculation.
#include "calc/calc_window.h"

namespace calc {

class FrmWALLkeisan : public CalcWindow {
public:
    static inline const QString kName = QStringLiteral("FrmWALLkeisan");
    static inline const QString kCaption = QStringLiteral("壁計算");

    FrmWALLkeisan();

    // What a completed run wrote: the wall sheets of floors 1 .. `floors`.
    static QString wallsWrittenText(int floors);

    vbui::Label* WALLKeisanMidasiLAbel = nullptr;   // floor heading in the heading strip

protected:
    Calculation calculation(qrt95::CalcMarks& marks) override;
    QString writtenText(int floors) const override { return wallsWrittenText(floors); }
};

} // namespace calc
