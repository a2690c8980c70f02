/*
 * Routes the formula evaluator's message hook to a modal message box with an OK button and error
 * icon.
 */
#include "shared/ui/forms/form_formula.h"

#include "platform/ui/dialogs.h"
#include "shared/model/formula/formula_eval.h"

namespace qrt95 {

void Formula_InstallMessageBox()
{
    setFormulaMessageHook([](const QString& text, const QString& title) {
        vbui::MsgBox(text, vbui::vbOKOnly + vbui::vbCritical, title);
    });
}

} // namespace qrt95
