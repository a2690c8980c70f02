#pragma once
// The foundation calculation window frmKisoKeisan ("基礎計算"): the first calculation of the
// chain. Before it runs it asks, for floors built mainly of wall columns, whether formwork is
// to be deducted at every member joint; then it calculates the foundations of every foundation
// floor and hands over to the column calculation (or the slabs in a re-edit).
#include "calc/calc_window.h"

namespace calc {

class FrmKisoKeisan : public CalcWindow {
public:
    static inline const QString kName = QStringLiteral("frmKisoKeisan");
    static inline const QString kCaption = QStringLiteral("基礎計算");

    FrmKisoKeisan();

    // What a completed run wrote: the foundation sheets of floors 1 .. `floors`.
    static QString foundationsWrittenText(int floors);

    vbui::Label* KisoKeisanMidasiLAbel = nullptr;   // floor heading in the heading strip

protected:
    Calculation calculation(qrt95::CalcMarks& marks) override;
    QString writtenText(int floors) const override { return foundationsWrittenText(floors); }
    void beforeRun() override;
};

} // namespace calc
