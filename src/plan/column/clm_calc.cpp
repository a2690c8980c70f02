// The column window's calculator Enter and the drawing scale.
#include "plan/column/frm_clm.h"

#include "plan/column/clm_floor_rules.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

using qrt95::setShown;

// Gives the command only a name and a first prompt; its typed value is handled by the kCmdScale
// branch of CalcEnter.
void frmCLM::registerScaleCommand()
{
    qrt95::PlanCommandHooks s;
    s.name = kCmdScale;
    s.firstPrompt = QStringLiteral("10 ～ 600 までの値を入力 ");
    Command_Register(s);
}

void frmCLM::Mnufile1_Click()
{
    qrt95::Marks_Erase();
    Cmd.WcIdoStep = Cmd.WcKakuStep = 0;
    viewBand_.erase();
    Cmd.WcX1 = Cmd.WcY1 = 0;
    Command_Start(kCmdScale);
    CalcValText.clear();
    Calc_Open(30000, 0);
    if (KariEndCom->isVisible())
        setShown(*KariEndCom, false);
    qrt95::WariCom_Show();
}

void frmCLM::CalcEnter()
{
    qrt95::FormServicesState& st = qrt95::formState();
    // Nothing typed and nothing remembered: return before Calc_Close, so the panel is not closed.
    if (st.CalcText.isEmpty() && st.CalcMaeText.isEmpty())
        return;
    Calc_Close();
    // A reference into the form state: the evaluated or repeated entry replaces CalcText itself,
    // which the last line then shows.
    QString& t = st.CalcText;
    if (t.contains(QLatin1Char('+')) || t.contains(QLatin1Char('-'))) {
        t = qrt95::Formula_Eval(t);
        // The value text of a whole number ends in its decimal point.
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    // Tested after evaluation, so 3000+2500 ends the command as 5500 while 5000 passes. The limit
    // covers the scale as well.
    if (vb::Val(t) > 5000) {
        qrt95::Marks_Erase();
        Return_Menu();
        return;
    }
    const QString cmd = Cmd.CmdName;
    if (cmd == kCmdScale) {
        CalcValText = ClmScale_Text(t);
        if (CalcValText == qrt95::kCalcRefused) {
            qrt95::Marks_Erase();
            Return_Menu();
            return;
        }
        qrt95::PlanViewState& v = qrt95::planView();
        // The view and the saved copy get the new scale before the picture is cleared and
        // WariCom_Click runs.
        v.ZuScale = float(vb::Val(CalcValText));
        ZuScaleSave = v.ZuScale;
        Picture1->Cls();
        WariCom_Click(3);
        CalcDspCombo->setText(t);
        return;
    }
    qrt95::PlanCommand* c = Command_Active();
    if (cmd == kCmdOkiCLM) {
        // An entry without a number repeats the previous one.
        if (vb::Val(t) == 0 && vb::Val(st.CalcMaeText) != 0)
            t = st.CalcMaeText;
        qrt95::CalcDspCombo_Add(*this, t);
    } else if (cmd == kCmdSakuzuCLM) {
        // Only an empty entry repeats the previous one here; a typed 0 stays 0, unlike in the
        // branch above.
        if (t.isEmpty() && vb::Val(st.CalcMaeText) != 0)
            t = st.CalcMaeText;
        qrt95::CalcDspCombo_Add(*this, t);
        // Kept after evaluation, so a later repeat brings back the result, not the formula.
        st.CalcMaeText = t;
    }
    if (c) {
        if (c->typed(t) == qrt95::Entry::Refused) {
            qrt95::Marks_Erase();
            Return_Menu();
            return;
        }
        if (cmd == kCmdSakuzuCLM)
            return;
    }
    CalcDspCombo->setText(st.CalcText);
}

} // namespace plan
