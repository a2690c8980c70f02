// The earthwork window's plan: drawn on the canvas, the controls and menus it sets, the paint
// button and the basement-floor question.
#include "earthwork/frm_dokoji.h"

#include "earthwork/commands/strip_region_cmd.h"
#include "earthwork/earth_sheet.h"
#include "earthwork/model/earth_plan_values.h"
#include "earthwork/sheet/earth_sheet_panel.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/formula/number_text.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/canvas/canvas_hatch.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_draw.h"

#include <cmath>

namespace earthwork {

void FrmDokoji::buildCanvasControls()
{
    ComPaint = CanvasButton_Make(QStringLiteral("着色"), QStringLiteral("ComPaint"), [this] { ComPaint_Click(); });
    ComPaint->vbui::Control::setVisible(false);
    LblGenjyoGL = new vbui::Label(Picture1, QStringLiteral("現GLは、設計GLと同じ"));
    LblGenjyoGL->setName(QStringLiteral("LblGenjyoGL"));
    LblGenjyoGL->setAutoSize(true);
    LblGenjyoGL->vbui::Control::setVisible(false);
    CmSpMJ = TextSizeButton_Make();
}

void FrmDokoji::draw()
{
    qrt95::CanvasPaintHold hold;
    LblGenjyoGL->vbui::Control::setVisible(false);
    ComPaint->vbui::Control::setVisible(false);
    qrt95::Grid_Load_Draw(*this);
    qrt95::EarthDrawSheet sheet = qrt95::EarthDrawSheet_Screen();
    qrt95::EarthPlanCommand command;
    // the step's own name where it has one (a depth entry draws the plan as between commands)
    command.name = PlanCommand_State();
    command.mysetuCandidates = &Mysetu.MysetuKutaiLine;
    if (const auto* shown = dynamic_cast<const StripSlabsShown*>(Command_Active()))
        command.domaAreas = [this, shown](qrt95::EarthDrawSheet& sheet) { DomaGamen_DSP(sheet, State, shown->slabs(), Kai); };
    Drawn = qrt95::Earth_Plan_Draw(sheet, Plan, State, command);

    // the paint button just inside the canvas's upper left corner, the current-GL label level
    // with it at the right
    const double inset = KariEndCom->Width() / 20;
    ComPaint->setLeft(Picture1->ScaleLeft() + inset);
    ComPaint->setTop(Picture1->ScaleTop() - inset);
    ComPaint->vbui::Control::setVisible(Drawn.regions);
    const float base = qrt95::formState().ScrnFit[8];   // the base size of the screen fit
    LblGenjyoGL->setFontSize(base > 0 ? base : 9);
    LblGenjyoGL->setCaption(Drawn.genjyoGLCaption);
    LblGenjyoGL->setTop(ComPaint->Top());
    LblGenjyoGL->setLeft(Picture1->ScaleLeft() + Picture1->ScaleWidth() - LblGenjyoGL->Width() -
                         std::fabs(LblGenjyoGL->Height()) / 5);
    LblGenjyoGL->vbui::Control::setVisible(true);
    // under the panels that open on the canvas (the calculator at its upper right)
    LblGenjyoGL->ZOrder(1);
    PlanMenus_Set();
    // the active command's figures over the plan
    if (qrt95::PlanCommand* c = Command_Active())
        c->redrawn();
}

void FrmDokoji::MysetuTrace_Draw()
{
    qrt95::CanvasPaintHold hold;
    Bands_Forget();
    View().forget();
    qrt95::Frame_Draw(*this);
    ComPaint->vbui::Control::setVisible(false);   // no excavation region to paint here
    qrt95::Grid_Load_Draw(*this);
    qrt95::EarthDrawSheet sheet = qrt95::EarthDrawSheet_Screen();
    qrt95::Earth_MysetuTrace_Draw(sheet, State);
    if (qrt95::PlanCommand* c = Command_Active())
        c->redrawn();
}

void FrmDokoji::PlanMenus_Set()
{
    if (Sheets && Sheets->Shown())   // the sheet mode keeps the plan's menus shut
        return;
    const bool regions = !State.NGRArea.empty(), overall = !State.SouHoriArea.empty();
    for (vbui::MenuItem* m : {MnuDokojiPrint, MnuDokojiHensyu})
        m->setEnabled(regions || overall);
    if (regions || overall)
        NGRsakujyo->setEnabled(true);
    // stripping and fill work on the excavation regions
    MnuDmSKTR->setEnabled(regions);
    PrintMenus_Set();
}

void FrmDokoji::UsualFloor_Ask()
{
    const QString name = qrt95::KaiName_At(Kai);
    if (!name.contains(QLatin1Char('B')))
        return;
    if (vbui::MsgBox(qrt95::Earth_UsualFloor_Text(name), vbui::vbYesNo | vbui::vbExclamation,
                     qrt95::kEarthUsualFloorTitle) == vbui::vbYes)
        MnuToUp_Click();
}

void FrmDokoji::ComPaint_Click()
{
    for (size_t n = 0; n < State.NGRArea.size() && n < Drawn.NGRVisible.size(); ++n) {
        const qrt95::NGRAreaRec& r = State.NGRArea[n];
        if (Drawn.NGRVisible[n] <= 0 || !(qrt95::Earth_Lead(r.Fukasa) > 0) || r.edges.empty())
            continue;
        ComPaint->vbui::Control::setVisible(false);
        const qrt95::OutlineRow row(r.edges);
        qrt95::Polygon_Hatch_Draw(1, row.n, QStringLiteral("H"), r.Col, row.X1, row.Y1, row.R, row.X2, row.Y2);
    }
    ComPaint->vbui::Control::setVisible(false);
}

} // namespace earthwork
