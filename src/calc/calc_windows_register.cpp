#include "calc/calc_windows_register.h"

#include "calc/frm_beam_keisan.h"
#include "calc/frm_clm_keisan.h"
#include "calc/frm_kaidan_keisan.h"
#include "calc/frm_kiso_keisan.h"
#include "calc/frm_slab_keisan.h"
#include "calc/frm_wall_keisan.h"
#include "calc/frm_keisan_ifm.h"
#include "shared/ui/nav/calc_windows.h"
#include "shared/ui/nav/step_dispatch.h"

#include <array>

namespace calc {

namespace {

// The calculation windows, one row each: the chain step they calculate, their registered name
// and how one is made. A calculation of the chain without a row says that it is not available.
struct CalcWindowRow {
    qrt95::WorkStep step;
    const QString& name;
    vbui::Forms::Factory make;
};

const std::array<CalcWindowRow, 6>& calcWindows()
{
    static const std::array<CalcWindowRow, 6> rows = {{
        {qrt95::WorkStep::FoundationCalc, FrmKisoKeisan::kName, [] { return new FrmKisoKeisan; }},
        {qrt95::WorkStep::ColumnCalc, FrmCLMkeisan::kName, [] { return new FrmCLMkeisan; }},
        {qrt95::WorkStep::BeamCalc, FrmBEAMkeisan::kName, [] { return new FrmBEAMkeisan; }},
        {qrt95::WorkStep::SlabCalc, FrmSLABkeisan::kName, [] { return new FrmSLABkeisan; }},
        {qrt95::WorkStep::WallCalc, FrmWALLkeisan::kName, [] { return new FrmWALLkeisan; }},
        {qrt95::WorkStep::StairCalc, FrmKaidankeisan::kName, [] { return new FrmKaidankeisan; }},
    }};
    return rows;
}

} // namespace

void registerCalcWindows()
{
    vbui::Forms::registerForm<FrmKeisanIFM>(FrmKeisanIFM::kName);
    qrt95::registerStepWindow(qrt95::WorkStep::AllCalc, [] { vbui::Forms::show(FrmKeisanIFM::kName); });
    for (const CalcWindowRow& row : calcWindows()) {
        vbui::Forms::registerFactory(row.name, row.make);
        const QString name = row.name;
        qrt95::registerCalcWindow(row.step, [name] { vbui::Forms::show(name); });
    }
}

} // namespace calc
