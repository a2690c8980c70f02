// The placed column command of the column window: a grid crossing, the side of the column
// centre, then the size entry on the calculator.
#include "plan/column/frm_clm.h"

#include "plan/column/clm_dims_draw.h"
#include "plan/column/clm_place.h"
#include "platform/ui/dialogs.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"

namespace plan {

namespace {

constexpr int kPlaceGuideBand = 11;
const QString kReferencePrompt = QStringLiteral("柱の基準点を指示して下さい。");
const QString kSidePrompt = QStringLiteral("柱芯の位置を指示して下さい。");

// The pick distance of the canvas view.
double placeTolerance()
{
    const qrt95::PlanViewState& v = qrt95::planView();
    return 2.0 * v.ZuScale / (v.ViewRitu != 0 ? v.ViewRitu : 1.0f);
}

} // namespace

void frmCLM::registerPlaceCommands()
{
    qrt95::PlanCommandHooks c;
    c.name = kCmdOkiCLM;
    c.firstPrompt = kReferencePrompt;
    c.keyPrompt = kSidePrompt;
    c.keyStep = 2;
    c.onStart = [this] {
        OkiType = 0;
        OkiWaku = OkiWakuMae = ClmRect{};
        Band(kPlaceGuideBand).forget();
        qrt95::formState().CalcMaeText.clear();
        qrt95::setShown(*ComHelpBotn, true);
    };
    c.onClick = [this](float& x, float& y) { OkiCLM(x, y); };
    c.onMove = [this](float x, float y) {
        if (CmdStep == 2)
            OkiWaku_Move(x, y);
    };
    c.onComplete = [this](const QString&, QString& answer) {
        int16_t skErr = 0;
        OkiCLMKettei(skErr);
        if (skErr != 0)
            answer = qrt95::kCalcRefused;
    };
    c.onCancel = [this] {
        Band(kPlaceGuideBand).erase();
        OkiWaku = OkiWakuMae = ClmRect{};
    };
    Command_Register(c);
}

void frmCLM::OkiWaku_Move(float x, float y)
{
    const int16_t type = ClmPlace_Type(double(x) - Cmd.TenX1, double(y) - Cmd.TenY1, placeTolerance());
    OkiWaku = ClmPlace_Guide(type, Cmd.TenX1, Cmd.TenY1);
    Band(kPlaceGuideBand).show(qrt95::XorFigure{qrt95::kKindBox, OkiWaku.x1, OkiWaku.y1, 0, OkiWaku.x2, OkiWaku.y2,
                                                kClmRed});
    OkiWakuMae = OkiWaku;
}

void frmCLM::OkiCLM(float& x, float& y)
{
    int16_t snapped = 0;
    if (CmdStep == 0) {
        qrt95::LineA_Snap(x, y, snapped);
        if (snapped == 0)
            return;
        Cmd.TenX1 = x;
        Cmd.TenY1 = y;
        CmdStep = 2;
        ClmMenus_Disable();
        Prompt_Show(kSidePrompt);
        qrt95::Marks_Erase();
        return;
    }
    if (CmdStep != 2)
        return;
    qrt95::LineA_Snap(x, y, snapped);
    OkiType = ClmPlace_Type(double(x) - Cmd.TenX1, double(y) - Cmd.TenY1, placeTolerance());
    Prompt_Show(ClmPlace_Prompt(OkiType));
    Calc_Open(x, y);
    CalcDspCombo->setText(qrt95::formState().CalcMaeText);
    CmdStep = 3;
}

void frmCLM::OkiCLMKettei(int16_t& skErr)
{
    (void)skErr;  // refusals are reported here and end the step themselves
    qrt95::Marks_Erase();
    qrt95::FormServicesState& st = qrt95::formState();
    const ClmPlaceOutcome r = ClmPlace_Check(Floor, Cmd.TenX1, Cmd.TenY1, OkiType, st.CalcText);
    if (r.status == ClmPlaceStatus::NotRecognised)
        return;
    if (r.status != ClmPlaceStatus::Stored) {
        vbui::MsgBox(r.message, vbui::vbOKOnly, kClmPlaceTitle);
        Band(kPlaceGuideBand).erase();
        OkiWaku = OkiWakuMae = ClmRect{};
        CmdStep = 0;
        Prompt_Show(kReferencePrompt);
        st.CalcText.clear();
        ClmMenus_Enable();
        return;
    }
    Floor_Backup();
    const int p = ClmPlace_Append(Floor, r.corners);
    Band(kPlaceGuideBand).erase();
    st.CalcMaeText = st.CalcText;
    ClmPartShape_Draw(Floor.part(p), kClmFreePartColour);
    Floor_Save();
    OkiWaku = OkiWakuMae = ClmRect{};
    CmdStep = 0;
    st.CalcText.clear();
    ClmMenus_Enable();
    Prompt_Show(kReferencePrompt);
}

} // namespace plan
