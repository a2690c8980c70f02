#pragma once
// The stair calculation window FrmKaidankeisan ("階段 計算"), the last of the calculation chain:
// its activation calculates the stairs of every floor, drawing each floor's sheet frame, grid,
// walls, columns and stairs as it goes, then hands back to the start window.
#include "calc/calc_window.h"
#include "calc/staircalc/stair_calculation.h"

namespace calc {

class FrmKaidankeisan : public CalcWindow {
public:
    static inline const QString kName = QStringLiteral("FrmKaidankeisan");
    static inline const QString kCaption = QStringLiteral("階段 計算");

    FrmKaidankeisan();

    // What a completed run wrote: the stair sheets of floors 1 .. `floors`.
    static QString stairsWrittenText(int floors);

    vbui::Label* KaidanKeisanMidasiLAbel = nullptr;   // floor heading in the heading strip

protected:
    Calculation calculation(qrt95::CalcMarks& marks) override;
    QString writtenText(int floors) const override { return stairsWrittenText(floors); }
    // Entered from a board step after the stairs, the window stays shown after its run.
    bool handsBack() const override;

private:
    // Walls, columns and stair areas on the canvas, dark blue.
    class Painter : public StairCalcPainter {
    public:
        void floorRead(const StairFloor& floor) override;
        void area(const StairFloor& floor, int16_t a) override;
    };
    Painter painter_;
};

} // namespace calc
