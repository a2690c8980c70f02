/*
 * Sizes a form and its font table from the screen, and drives the prompt and message labels of the
 * current form from the shared form state. CmdIfm_Wait and CmdIfm_Restore work as a pair: the
 * first saves the prompt text and shows the busy text, the second brings the saved text back.
 */
#include "shared/form_fit.h"

#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "shared/form_shell.h"
#include "shared/form_state.h"

namespace qrt95 {

void Form_FitScreen(vbui::Form& form, float (&fit)[13], float& width, float& height)
{
    static const int tenths[12] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18};
    const double h = vbui::Screen::Height();
    form.setHeight(0.95 * h);
    // Width follows from the screen height at 4:3, not from the screen width: a height of 768 asks
    // for about 952.
    form.setWidth(h * 1024 / 768 * 0.93);
    const float b = float(form.Width()) / 1000;   // from the width actually obtained
    // Fills fit[1] to fit[12] and leaves fit[0] alone. A form width of 12000 gives b = 12, so
    // fit[1] is 3.6 and fit[8] is 12.
    for (int k = 0; k < 12; ++k) fit[k + 1] = b * float(tenths[k]) / 10;
    width = float(form.Width());
    height = float(form.Height());
}

PromptColors promptColors(const QString& text)
{
    if (text == kIdlePrompt) return {0x0080FF, 0xFFFFFF};
    if (text == kBusyText) return {0x0000FF, 0x000000};
    return {0xC0C0C0, 0x000000};
}

void CmdIfm_Show()
{
    PlanForm_Shell& f = curPlanForm();
    vbui::Label& dsp = need(f.CMDdspLabel, "CMDdspLabel");
    vbui::Label& ifm = need(f.CMDIfmLabel, "CMDIfmLabel");
    const QString& text = formState().CmdIfmText;
    ifm.setLeft(dsp.Left() + dsp.Width() + dsp.Width() / 20);
    const PromptColors c = promptColors(text);
    ifm.setBackColor(c.back);
    ifm.setForeColor(c.fore);
    ifm.setCaption(text);
}

void CmdIfm_Wait(vbui::Form& form)
{
    PlanForm_Shell& f = asPlanForm(form);
    vbui::Label& dsp = need(f.CMDdspLabel, "CMDdspLabel");
    vbui::Label& ifm = need(f.CMDIfmLabel, "CMDIfmLabel");
    FormServicesState& st = formState();
    // The busy text goes only into the caption and CmdIfmText keeps the prompt, so a second wait
    // before the restore saves the same prompt again.
    st.CmdIfmSave = st.CmdIfmText;
    ifm.setLeft(dsp.Left() + dsp.Width());
    ifm.setForeColor(0x000000);
    ifm.setBackColor(0x0000FF);
    ifm.setCaption(kBusyText);
}

void CmdIfm_Restore()
{
    FormServicesState& st = formState();
    st.CmdIfmText = st.CmdIfmSave;
    CmdIfm_Show();
}

void WCLabel_Show()
{
    FormShell& f = curShell();
    vbui::Label& lbl = need(f.WCLabel, "WCLabel");
    vbui::PictureBox& pic = need(f.Picture1, "Picture1");
    lbl.setFontSize(formState().ScrnFit[8]);
    lbl.setCaption(formState().WcLabelText);
    lbl.setLeft(pic.ScaleLeft() + (pic.ScaleWidth() - lbl.Width()) / 2);
    setShown(lbl, true);
}

bool CmdIfm_IsBusy(vbui::Form& form)
{
    auto* f = dynamic_cast<FormShell*>(&form);
    return f && f->CMDIfmLabel && f->CMDIfmLabel->Caption() == kBusyText;
}

} // namespace qrt95
