#pragma once
// The column calculation window FrmCLMkeisan ("柱 計算"): its activation calculates the
// columns of every floor, drawing each floor's sheet frame, grid and columns as it goes,
// then hands over to the beam calculation.
#include "calc/calc_window.h"

namespace calc {

class FrmCLMkeisan : public CalcWindow {
public:
    static inline const QString kName = QStringLiteral("FrmCLMkeisan");
    static inline const QString kCaption = QStringLiteral("柱 計算");

    FrmCLMkeisan();

    // What a completed run wrote: the column sheets of floors 1 .. `floors`.
    static QString columnsWrittenText(int floors);

    vbui::Label* CLMKeisanMidasiLAbel = nullptr;   // floor heading in the heading strip

protected:
    Calculation calculation(qrt95::CalcMarks& marks) override;
    QString writtenText(int floors) const override { return columnsWrittenText(floors); }
};

} // namespace calc
