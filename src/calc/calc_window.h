#pragma once
// The window of a calculation of the family: its activation runs the calculation floor by floor,
// showing each floor's heading and drawing its sheet frame, grid and the calculation's figures,
// then hands over to the next calculation of the chain. A run that fails stops the chain with
// its message and shows the calculation start panel, which says what ran.
#include "calc/family/calc_run.h"
#include "shared/ui/elements/element_calc_marks.h"
#include "shared/ui/forms/form_shell.h"

namespace calc {

// The texts a calculation window shows.
struct CalcWindowTexts {
    QString title;           // "柱計算": the caption's and the messages' title
    QString readingSuffix;   // after the floor name while the floor is read ("階 柱 計算 ")
    QString runningSuffix;   // after the floor name while it is calculated ("階 柱計算 ")
    QString busy;            // the prompt line while it is calculated
};

class CalcWindow : public qrt95::FormShell {
public:
    CalcWindow(const QString& name, const QString& caption, const QString& headingName, CalcWindowTexts texts);

    // The floors the run wrote, as the message after it says so: "1階～2階".
    static QString floorsText(int floors);

    int16_t f = 0;             // floor being calculated
    CalcRunResult lastRun;     // what the activation's run did

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Shell_Layout() override;

protected:
    // The calculation, drawing its figures on the window's marks painter.
    virtual Calculation calculation(qrt95::CalcMarks& marks) = 0;
    // What a completed run says when the next calculation has no window yet.
    virtual QString writtenText(int floors) const = 0;
    // What the calculation asks the user before it runs; nothing by default.
    virtual void beforeRun() {}
    // False: after a completed run the window stays shown and opens nothing (the report is kept).
    virtual bool handsBack() const { return true; }

    vbui::Label* heading() const { return heading_; }
    // The caption before " 工事名(": "zize " and the title unless a window sets its own.
    void setCaptionHead(const QString& head) { captionHead_ = head; }

private:
    void floorHeading(int16_t floor, const QString& suffix);
    void chainStopped();
    void chainGoesOn();

    CalcWindowTexts texts_;
    QString captionHead_;
    qrt95::WorkStep step_ = qrt95::WorkStep::None;
    vbui::Label* heading_ = nullptr;
    bool started_ = false;
    qrt95::ElementCalcMarks marks_;
};

} // namespace calc
