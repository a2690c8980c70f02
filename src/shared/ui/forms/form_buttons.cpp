/*
 * Keeps the plan window's floating end buttons away from the point being worked on, and empties or
 * refills the button row of its heading. The corner is chosen by placeOpposite from the canvas
 * area as it is at the call. Both functions for the row end in Prompt_Fit, which measures the
 * buttons shown at that moment.
 */
#include "shared/ui/forms/form_buttons.h"

#include "shared/ui/forms/form_fit.h"

#include "platform/ui/controls.h"
#include "platform/ui/picturebox.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_shell.h"

namespace qrt95 {

void EndButton_Place(PlanForm_Shell& f, vbui::CommandButton& b, float x, float y)
{
    vbui::PictureBox& p1 = need(f.Picture1, "Picture1");
    // Away from the last point: the next click near it must reach the plan, not the button.
    placeOpposite(b, visibleArea(p1, true), x, y, b.Width() / 20);
    setShown(b, true);
}

void SijiEndCom_Place(float x, float y)
{
    PlanForm_Shell& f = curPlanForm();
    vbui::CommandButton& b = need(f.SijiEndCom, "SijiEndCom");
    // Panel and button both go to the corner opposite the point, so the panel leaves before the
    // button takes its place.
    setShown(need(f.CalcPicture, "CalcPicture"), false);
    EndButton_Place(f, b, x, y);
}

void KariEndCom_Place(float x, float y)
{
    PlanForm_Shell& f = curPlanForm();
    EndButton_Place(f, need(f.KariEndCom, "KariEndCom"), x, y);
}

void WariCom_Hide()
{
    PlanForm_Shell& f = curPlanForm();
    for (int i = 0; i <= 5; ++i) setShown(f.WariCom(i), false);
    // A window without magnifier windows has no magnifier buttons.
    if (f.ComKillWindow && f.ComMakeWindow) {
        vbui::CommandButton& help = need(f.ComHelpBotn, "ComHelpBotn");
        vbui::CommandButton& kill = *f.ComKillWindow;
        vbui::CommandButton& make = *f.ComMakeWindow;
        // With help at 900 and a kill width of 100, kill goes to 800 and make, measured from
        // kill's new Left, to 700.
        kill.setLeft(help.Left() - kill.Width());
        make.setLeft(kill.Left() - kill.Width());
        setShown(make, false);
        setShown(kill, false);
    }
    Prompt_Fit(f);
}

void WariCom_Show()
{
    PlanForm_Shell& f = curPlanForm();
    for (int i = 0; i <= 5; ++i) setShown(f.WariCom(i), true);
    if (f.ComKillWindow && f.ComMakeWindow) {
        vbui::CommandButton& w0 = f.WariCom(0);
        vbui::CommandButton& kill = *f.ComKillWindow;
        vbui::CommandButton& make = *f.ComMakeWindow;
        kill.setLeft(w0.Left() - w0.Width());
        make.setLeft(kill.Left() - kill.Width());
        setShown(make, true);
        setShown(kill, true);
    }
    // After the buttons are shown: Prompt_Fit passes over hidden ones and would leave them no
    // room.
    Prompt_Fit(f);
}

} // namespace qrt95
