// The column window's input: command menus, canvas clicks and pointer moves, the rubber bands
// the commands share, and the cancel.
#include "plan/column/frm_clm.h"

#include "platform/core/vbpath.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

using qrt95::setShown;

namespace {
constexpr int kCommandBand = 1;
} // namespace

// ------------------------------------------------------------------ command menus

void frmCLM::Menu_Command(const QString& cmdName, bool hidesCopyButton)
{
    if (Busy())
        return;
    NoNameMark_Erase();
    if (hidesCopyButton && ComClmCopy->isVisible())
        setShown(*ComClmCopy, false);
    if (Command_Find(cmdName))
        Command_Start(cmdName);
}

void frmCLM::MnuCLMname_Click() { Menu_Command(kCmdClmName, false); }

void frmCLM::CancelStep_Register(const QString& cmdName, std::function<ClmCancel()> fn)
{
    cancelSteps_[cmdName] = std::move(fn);
}

// ------------------------------------------------------------------ bands

void frmCLM::Band_Box(float x, float y)
{
    Band(kCommandBand).show(qrt95::XorFigure{qrt95::kKindBox, Cmd.TenX1, Cmd.TenY1, 0, x, y, kClmRed});
}

void frmCLM::Band_Arrow(float x, float y)
{
    Band(kCommandBand).show(qrt95::XorFigure::arrow(x, y, Cmd.TenX1, Cmd.TenY1, 20, 5));
}

// ------------------------------------------------------------------ canvas

void frmCLM::Picture1_MouseDown(int button, int shift, double x, double y)
{
    rightX_ = float(x);
    rightY_ = float(y);
    qrt95::PlanCommandForm::Picture1_MouseDown(button, shift, x, y);
}

bool frmCLM::Plan_ClickTaken(float& x, float& y) { return Jw.placeWaiting && Jw.placeWaiting(x, y); }

void frmCLM::Plan_RightClick()
{
    if (Cmd.CmdName == kCmdJwCLM) {
        if (Jw.rightClick)
            Jw.rightClick(rightX_, rightY_);
        return;
    }
    Return_Menu();
}

void frmCLM::Calc_CanvasClick(int button)
{
    // The canvas is locked to the entry: only the right button cancels.
    if (button == 2)
        Return_Menu();
}

void frmCLM::Picture1_MouseMove(int, int, double dx, double dy)
{
    const float x = float(dx), y = float(dy);
    if (Calc_Shown() || (KeyPicture && KeyPicture->isVisible())) {
        ClmMenus_Disable();
        return;
    }
    if (Busy())
        return;
    if ((Jw.placedCount && Jw.placedCount() > 0) ||
        vb::FileExists(qrt95::runState().PrgDrive + QStringLiteral("\\ZURodiDoderuz\\CADZFile.txt")))
        mnuOpenJW->setEnabled(true);
    Cmd.MouseX = x;
    Cmd.MouseY = y;
    AllTogoFlag = -1;
    if (Jw.moveWaiting)
        Jw.moveWaiting(x, y);
    if (viewBandMove(x, y) || CmdStep < 1)
        return;
    if (qrt95::PlanCommand* c = Command_Active())
        c->move(qrt95::PlanPoint{x, y});
}

// ------------------------------------------------------------------ cancel

void frmCLM::Return_Menu()
{
    for (vbui::Control* c : {static_cast<vbui::Control*>(KariEndCom), static_cast<vbui::Control*>(CalcPicture),
                             static_cast<vbui::Control*>(KeyPicture), static_cast<vbui::Control*>(LabelKaku)})
        if (c && c->Visible())
            setShown(*c, false);

    ClmCancel outcome = ClmCancel::End;
    if (auto it = cancelSteps_.find(Cmd.CmdName); it != cancelSteps_.end() && it->second) {
        outcome = it->second();
    } else if (qrt95::PlanCommand* c = Command_Active()) {
        c->cancel();
    }
    if (outcome == ClmCancel::Stay) {
        qrt95::WariCom_Show();
        return;
    }
    Bands_Erase();
    DirectionArrow_Erase();
    if (outcome == ClmCancel::End) {
        CMDIfmLabel->setBackColor(0x80FF);
        Cmd.CmdName.clear();
        qrt95::FormServicesState& st = qrt95::formState();
        st.CalcText.clear();
        st.CalcMaeText.clear();
        CalcValText.clear();
        Cmd.CalcAnswer.clear();
        CMDdspLabel->setCaption(QString());
        CMDdspLabel->setWidth(0);
        st.WcLabelText.clear();
        qrt95::WCLabel_Show();
        Prompt_Show(qrt95::kIdlePrompt);
        setShown(*ComHelpBotn, true);
        SelFlags_Clear();
    }
    CmdStep = 0;
    SijiCLMNo = SijiPartNo = 0;
    Cmd.TenX1 = Cmd.TenY1 = Cmd.TenX2 = Cmd.TenY2 = 0;
    Cmd.TenX3 = Cmd.TenY3 = Cmd.TenX4 = Cmd.TenY4 = Cmd.TenX5 = Cmd.TenY5 = 0;
    Cmd.KariX = Cmd.KariY = 0;
    Cmd.Yoso1 = Cmd.Yoso2 = qrt95::PickedElement{};
    Cmd.SijiKind = 0;
    SijiX1 = SijiY1 = SijiR = SijiX2 = SijiY2 = 0;
    Command_ClearValues();
    qrt95::WariCom_Show();
    ClmMenus_Enable();
}

} // namespace plan
