// The calculator and keyboard-panel entry of a plan window: opening and closing the calculator,
// its keys and Enter handed to the active command (under the command's entry prefix), and the
// keyboard panel's keys, characters and Enter.
#include "shared/ui/plancmd/plan_command_form.h"

#include "platform/ui/dialogs.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_extent.h"

namespace qrt95 {

// ------------------------------------------------------------------ calculator

void PlanCommandForm::Calc_Open(float x, float y)
{
    CalcText_Clear();
    CalcPicture_Show(x, y);
}

void PlanCommandForm::Calc_Open(float x, float y, const QVector<QLineF>& keepClear)
{
    CalcText_Clear();
    CalcPicture_Show(x, y, keepClear);
}

void PlanCommandForm::Calc_OpenAwayFromGrid(float x, float y) { Calc_Open(x, y, Grid_Segments()); }

bool PlanCommandForm::Calc_Shown() const { return CalcPicture && CalcPicture->isVisible(); }

// Hiding the panel goes together with WariCom_Show, which Command_Done calls too; a caller that
// hides CalcPicture by itself does not get that second step.
void PlanCommandForm::Calc_Close()
{
    setShown(*CalcPicture, false);
    WariCom_Show();
}

void PlanCommandForm::Calc_History(const QString& entry)
{
    CalcDspCombo_Add(*this, entry);
    CalcText_Clear();
}

void PlanCommandForm::Entry_RefusedSay(const QString& takes, const QString& title)
{
    vbui::MsgBox(takes, vbui::vbOKOnly | vbui::vbExclamation, title);
}

// The entry is read once, before anything is closed or cleared. A command whose entryReady says no
// keeps the calculator open; otherwise the panel closes and the entry goes to typed, or to
// Calc_NoCompletion when no command is active.
void PlanCommandForm::CalcEnter()
{
    const QString entry = CalcText();
    PlanCommand* c = Command_Active();
    if (c && !c->entryReady(entry)) {
        // The calculator stays open with the entry (the Enter key emptied the display), unless
        // the command put another in its place.
        if (CalcText() == entry)
            CalcDspCombo->setText(entry);
        return;
    }
    // Closed before the command sees the entry, so that typed can open the calculator again for
    // its next value; closing afterwards would hide that one.
    Calc_Close();
    // Stays Taken when Guarded catches an error: Guarded has then called Return_Menu already, and
    // the Refused branch must not cancel a second time.
    Entry outcome = Entry::Taken;
    Guarded([&] {
        if (c)
            outcome = c->typed(entry);
        else
            Calc_NoCompletion(entry);
    });
    if (outcome == Entry::Refused) {
        Marks_Erase();
        Return_Menu();
        return;
    }
    Prompt_Refresh();
}

// The computed answer is dropped. The history gets the expression as it was entered, and
// Calc_History then clears the entry.
void PlanCommandForm::Calc_NoCompletion(const QString& entry)
{
    QString answer;
    SikiKeisan(entry, answer);
    Calc_History(entry);
}

QString PlanCommandForm::Calc_Prefix() const
{
    const PlanCommand* c = Command_Active();
    return c ? c->entryPrefix() : QString();
}

// Handles the panel's keys itself only while the active command gives a prefix; without one, and
// for Enter (16), the shell's handling applies. The prefix is kept at the front of CalcText
// whatever is pressed.
void PlanCommandForm::CalcCom_Click(int index)
{
    const QString prefix = Calc_Prefix();
    if (prefix.isEmpty() || index == 16) {
        FormShell::CalcCom_Click(index);
        return;
    }
    FormServicesState& st = formState();
    if (index == 17) {
        // Removes one character but never part of the prefix: with prefix "L=", "L=12" becomes
        // "L=1", then "L=", and a further press chops to "L" and is put back to "L=".
        st.CalcText.chop(1);
        if (st.CalcText.size() <= prefix.size())
            st.CalcText = prefix;
    } else {
        const QString ch = CalcKey_Text(index);
        if (ch.isEmpty())
            return;
        // Text that lacks the prefix is replaced, not extended: with prefix "L=", an entry "12"
        // followed by key 3 gives "L=3".
        if (!st.CalcText.startsWith(prefix))
            st.CalcText = prefix;
        st.CalcText += ch;
    }
    CalcDspCombo->setText(st.CalcText);
}

// CalcText is the entry and the combo box only mirrors it: the box is emptied first and rewritten
// from CalcText at the end. Setting keyAscii to 0 swallows the character, which would otherwise be
// added to the box a second time.
void PlanCommandForm::CalcDspCombo_KeyPress(int& keyAscii)
{
    FormServicesState& st = formState();
    const QString prefix = Calc_Prefix();
    CalcDspCombo->setText(QString());
    // With the input method on, digits and operators arrive full-width.
    const int key = CalcKey_ForChar(keyAscii);
    if (key >= 0 && key <= 15) {
        if (!st.CalcText.startsWith(prefix))
            st.CalcText = prefix;
        st.CalcText += CalcKey_Text(key);
        keyAscii = 0;
    } else if (keyAscii == 8) {
        // Backspace typed here drops the whole entry back to the prefix, unlike panel key 17 under
        // a prefix, which takes off one character.
        st.CalcText = prefix;
        keyAscii = 0;
    } else if (keyAscii == 13) {
        keyAscii = 0;
        // An entry such as "1200.5" is confirmed before Enter goes on. Any answer but OK throws
        // the entry away down to the prefix, and the command is not called.
        if (st.CalcText.contains(QLatin1Char('.'))) {
            const int r = vbui::MsgBox(QStringLiteral("数値に小数点が含まれています。ｷｰﾎﾞｰﾄﾞ入力を\r"
                                                      "間違えている可能性があります。このまま続けますか？"),
                                       vbui::vbOKCancel | vbui::vbExclamation, QStringLiteral("数値ﾁｪｯｸ"));
            if (r != vbui::vbOK) {
                st.CalcText = prefix;
                CalcDspCombo->setText(prefix);
                return;
            }
        }
        // Returns without the final rewrite of the box, so whatever the Enter handling left there,
        // such as an entry CalcEnter put back, stays.
        CalcCom_Click(16);
        return;
    } else if (keyAscii >= 32) {
        keyAscii = 0;   // what the entry would not take is not shown either
    }
    CalcDspCombo->setText(st.CalcText);
}

void PlanCommandForm::CalcDspCombo_Click() { CalcText_Set(CalcDspCombo->Text()); }

// A key passes through fixed stages: the command may refuse it, the proposal sees it, the command
// may take it, and the shell handles what was not taken. Enter (39) skips both questions to the
// command and always reaches the shell.
void PlanCommandForm::KeyCom_Click(int index)
{
    // Comes before the refusal check, so the kept offer is forgotten even when the command then
    // refuses the key.
    if (routing.bsForgetsOffer && index == kKeyBs)
        formState().KeyMaeText.clear();
    PlanCommand* c = Command_Active();
    if (c && index != 39) {
        bool refused = false;
        Guarded([&] { refused = c->panelRefused(index); });
        if (refused) {
            KeyDspText->SetFocus();
            return;
        }
    }
    KeyProposal_Key(*this, index);
    bool taken = false;
    if (c && index != 39)   // 39: the panel's Enter
        Guarded([&] { taken = c->panelKey(index); });
    if (!taken)
        PlanForm_Shell::KeyCom_Click(index);
    KeyProposal_Check(*this);
}

void PlanCommandForm::KeyDspText_KeyPress(int& keyAscii)
{
    // Must precede the KeyBox_OwnKey test, which may return early, and KeyEnter, which hands
    // KeyText to the command.
    if (keyAscii == 13 && routing.keyBoxIsEntry)
        formState().KeyText = KeyDspText->Text();
    // Control characters and Ctrl chords (Ctrl+A and the like) are the box's own.
    if (KeyBox_OwnKey(*this, keyAscii))
        return;
    PlanCommand* c = Command_Active();
    // The test for a positive code keeps zero and negative values out of the QChar conversion.
    if (c && keyAscii > 0 && PlanName_QuoteChar(QChar(keyAscii)) && NameQuote_Refused(*c)) {
        keyAscii = 0;
        return;
    }
    bool taken = false;
    if (c)
        Guarded([&] { taken = c->panelChar(keyAscii); });
    if (taken) {
        KeyProposal_Check(*this);
        return;
    }
    if (keyAscii != 13) {
        KeyProposal_Char(*this, keyAscii);
        return;
    }
    keyAscii = 0;
    KeyEnter();
}

// True means the user has been told and the caller must drop the key or entry; the focus is back
// in the box so that typing can go on.
bool PlanCommandForm::NameQuote_Refused(PlanCommand& c)
{
    PlanNameQuote q;
    Guarded([&] { q = c.nameQuote(); });
    if (!q.refuses())
        return false;
    vbui::MsgBox(q.text, vbui::vbOKOnly | vbui::vbExclamation, q.title);
    if (KeyDspText)
        KeyDspText->SetFocus();
    return true;
}

void PlanCommandForm::KeyEnter()
{
    KeyProposal_End(*this);
    PlanCommand* c = Command_Active();
    if (!c)
        return;
    // A name holding a quote (typed past the keys, or a plan's own name offered again) goes no further.
    const FormServicesState& st = formState();
    const QString box = KeyDspText ? KeyDspText->Text() : QString();
    // The text to check is the first that is not empty: KeyText, then the box, then the kept
    // offer. With the first two empty and an offer holding a quote, the offer is what gets tested.
    // The box is tested as well, since it can differ from KeyText.
    const QString entry = !st.KeyText.isEmpty() ? st.KeyText : !box.isEmpty() ? box : st.KeyMaeText;
    if ((PlanName_HoldsQuote(entry) || PlanName_HoldsQuote(box)) && NameQuote_Refused(*c))
        return;
    Entry outcome = Entry::Taken;
    Guarded([&] { outcome = c->keyed(formState().KeyText); });
    if (outcome == Entry::Refused) {
        Return_Menu();
        return;
    }
    Prompt_Refresh();
}

} // namespace qrt95
