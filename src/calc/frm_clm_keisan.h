#pragma once
// The column calculation window FrmCLMkeisan ("柱 計算"): its activation calculates the
// columns of every floor, drawing each floor's sheet frame, grid and columns as it goes,
// then hands over to the beam calculation.
#include "calc/colcalc/column_run.h"
#include "shared/ui/canvas/canvas_calc_marks.h"
#include "shared/ui/forms/form_shell.h"

namespace calc {

class FrmCLMkeisan : public qrt95::FormShell {
public:
    static inline const QString kName = QStringLiteral("FrmCLMkeisan");
    static inline const QString kCaption = QStringLiteral("柱 計算");

    FrmCLMkeisan();

    // What a completed run wrote: the column sheets of floors 1 .. `floors`.
    static QString writtenText(int floors);

    vbui::Label* CLMKeisanMidasiLAbel = nullptr;   // floor heading in the heading strip

    int16_t f = 0;                 // floor being calculated
    ColumnRunResult lastRun;       // what the activation's run did

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Shell_Layout() override;

private:
    void floorHeading(int16_t floor, const QString& suffix);
    bool started_ = false;
    qrt95::CanvasCalcMarks marks_;
};

} // namespace calc
