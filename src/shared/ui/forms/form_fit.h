#pragma once
// Fitting a window to the screen with the font table, the prompt line and its busy state,
// and the view commands' message on the canvas.
#include <QString>

namespace vbui {
class Form;
}

namespace qrt95 {

class PlanForm_Shell;

// Sizes the window from the screen height (0.95 H high, H × 1024/768 × 0.93 wide) and returns the
// twelve font sizes (entries 1..12 of fit: the base size Width/1000 × 0.3 … 1.8) and the size read back.
void Form_FitScreen(vbui::Form& form, float (&fit)[13], float& width, float& height);
// Every menu of the window's bar stays in the bar: its font is made smaller until the last visible
// one shows whole. From the first call on the bar is fitted again whenever a title is shown,
// hidden or recaptioned, or the window's width changes (the plan windows' shell calls it once
// their menus are made).
void MenuBar_Fit(vbui::Form& form);

// Shows CmdIfmText in CMDIfmLabel of CurForm, coloured by its meaning.
void CmdIfm_Show();
// The prompt line of a plan window stops a button's width short of the heading's shown buttons: a prompt
// that would run into that room is written smaller (down to 0.6 of its size), one that fits keeps its size.
// Run again whenever the view buttons come or go.
void Prompt_Fit(PlanForm_Shell& f);
// Sets CmdIfmText to a prompt and shows it.
void CmdIfm_Say(const QString& text);
// Shows a prompt constant (one with static storage) the same way; CmdIfm_Says tells whether that
// prompt is the one shown, until another prompt is set: a state is read from it, not from the text.
void CmdIfm_ShowMessage(const QString& prompt);
bool CmdIfm_Says(const QString& prompt);
// A busy hold on the window's prompt line: CmdIfm_Wait shows the busy text in its CMDIfmLabel and
// CmdIfm_Restore ends the hold. Holds nest: the outermost one saves CmdIfmText and only its end
// brings that prompt back; an inner end leaves the window busy. A prompt shown meanwhile (CmdIfm_Show
// of any other text) takes the busy text off and closes every hold open; a Restore after that
// brings back the saved prompt once more.
void CmdIfm_Wait(vbui::Form& form);
void CmdIfm_Restore();
// Shows the busy text as CmdIfm_Wait does, opening no hold: the next prompt shown, or the end of
// the next hold (which saves the same prompt), takes it off.
void CmdIfm_WaitShow(vbui::Form& form);
// The prompt the outermost hold brings back at its end becomes text (a step's prompt, as
// CmdIfm_Say has it); the busy text stays.
void CmdIfm_SayAfterWait(const QString& text);
// Shows WcLabelText in WCLabel of CurForm, centred across Picture1.
void WCLabel_Show();
// Shows a message constant (one with static storage) the same way; WCLabel_Says tells whether
// that message is the one shown, until any other text is set.
void WCLabel_ShowMessage(const QString& message);
bool WCLabel_Says(const QString& message);

// True while the window's prompt line shows the busy text: input handlers return at once then.
bool CmdIfm_IsBusy(vbui::Form& form);

// Back and fore colour of the prompt line for a prompt text.
struct PromptColors {
    int back;
    int fore;
};
PromptColors promptColors(const QString& text);

} // namespace qrt95
