#include "calc/calc_windows_register.h"

#include "calc/frm_clm_keisan.h"
#include "calc/frm_keisan_ifm.h"
#include "shared/ui/nav/calc_windows.h"
#include "shared/ui/nav/step_dispatch.h"

namespace calc {

void registerCalcWindows()
{
    vbui::Forms::registerForm<FrmKeisanIFM>(FrmKeisanIFM::kName);
    vbui::Forms::registerForm<FrmCLMkeisan>(FrmCLMkeisan::kName);
    qrt95::registerStepWindow(qrt95::WorkStep::AllCalc, [] { vbui::Forms::show(FrmKeisanIFM::kName); });
    qrt95::registerCalcWindow(qrt95::WorkStep::ColumnCalc, [] { vbui::Forms::show(FrmCLMkeisan::kName); });
}

} // namespace calc
