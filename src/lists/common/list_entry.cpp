/*
 * Builds the entry of the open cell from panel keys and typed characters, and hands it to the host
 * to commit. Most typed keys are translated to a calculator key and go through Key; the keyboard's
 * Enter has its own path, because it may ask about a decimal point and then moves on to the next
 * cell. The entry text lives in the shared form state, not in the object, so every ListEntry works
 * on the same text.
 */
#include "lists/common/list_entry.h"

#include "lists/common/list_file_fields.h"
#include "platform/ui/dialogs.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"

namespace lists {

ListEntry::ListEntry(qrt95::FormShell& form, ListEntryHost& host, ListEntryRules rules)
    : form_(form), host_(host), rules_(rules)
{
}

QString& ListEntry::Text()
{
    return qrt95::formState().CalcText;
}

void ListEntry::Show()
{
    form_.CalcDspCombo->setText(Text());
    form_.CalcDspCombo->setSelStart(int(Text().size()));
}

void ListEntry::Clear()
{
    Text().clear();
    form_.CalcDspCombo->setText(QString());
}

void ListEntry::Key(int index)
{
    if (index == 16) {
        // the panel's Enter commits what the box offers, as the keyboard's does
        if (rules_.decimalQuestion && Text().isEmpty())
            Text() = form_.CalcDspCombo->Text();
        // The panel's Enter commits without going on to the next cell; only KeyPress calls
        // Entry_Next.
        if (!Unsavable_Refused())
            host_.Entry_Commit();
        return;
    }
    if (qrt95::CalcKey_Apply(index, Text(), qrt95::formState().CalcMaeText))
        Show();
}

void ListEntry::BoxClick()
{
    Text() = form_.CalcDspCombo->Text();
}

void ListEntry::BoxFocus()
{
    form_.CalcDspCombo->setSelStart(int(form_.CalcDspCombo->Text().size()));
}

void ListEntry::Open(vbui::Label& cell, const QString& proposal, const QString& value, const QString& prompt,
                     float fontSize)
{
    // The entry stays empty while the box shows a proposal. That difference lets Enter tell an
    // untouched proposal from typed text.
    Text().clear();
    qrt95::ListEdit_Open(form_, cell, proposal, value, prompt, fontSize > 0 ? fontSize : qrt95::formState().ScrnFit[6]);
}

bool ListEntry::Unsavable_Refused()
{
    // Tests what Enter would commit: the box's text stands in for an empty entry only under the
    // decimalQuestion rule.
    const QString entry = Text().isEmpty() && rules_.decimalQuestion ? form_.CalcDspCombo->Text() : Text();
    if (ListText_ReadsBack(entry))
        return false;
    vbui::MsgBox(QStringLiteral("入力「%1」には、リストファイルに保存できない文字（\" など）があります。").arg(entry),
                 vbui::vbOKOnly | vbui::vbExclamation, QStringLiteral("入力ﾁｪｯｸ"));
    Clear();
    return true;
}

bool ListEntry::DecimalPoint_Accepted(const QString& entry)
{
    // Without a point the answer is yes at once; 3.5 brings up the question, 350 does not.
    return !entry.contains(QLatin1Char('.')) ||
           vbui::MsgBox(QStringLiteral("数値に小数点が含まれています。ｷｰﾎﾞｰﾄﾞ入力を\r"
                                       "間違えている可能性があります。このまま続けますか？"),
                        vbui::vbOKCancel | vbui::vbExclamation, QStringLiteral("数値ﾁｪｯｸ")) == vbui::vbOK;
}

void ListEntry::KeyPress(int& keyAscii)
{
    if (host_.Entry_OwnKey(keyAscii))
        return;
    const int key = qrt95::CalcKey_ForChar(keyAscii);
    if (key < 0) {
        // Control characters below 32 are left for the box even when other keys are dropped.
        if (!rules_.otherKeysShown && keyAscii >= 32)
            keyAscii = 0;
        return;
    }
    // Cleared so that the box does not insert the character itself as well; Show puts the whole
    // entry there instead.
    keyAscii = 0;
    if (key == 17 && rules_.backspaceEmpties) {
        Clear();
        return;
    }
    if (key != 16) {
        Key(key);
        return;
    }
    if (Unsavable_Refused())
        return;
    // Read before the commit, which may close the cell; Entry_Next needs it to know where to go on
    // from.
    const ListEntryCell saved = host_.Entry_OpenCell();
    if (rules_.decimalQuestion) {
        if (Text().isEmpty())
            Text() = form_.CalcDspCombo->Text();   // a proposal or an earlier entry standing in the box
        // Declining empties the entry and commits nothing, so the number can be typed afresh.
        if (!DecimalPoint_Accepted(Text())) {
            Clear();
            return;
        }
    }
    host_.Entry_Commit();
    host_.Entry_Next(saved);
}

} // namespace lists
