#include "shared/ui/plancmd/plan_floors.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/menu.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/resume_marker.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/job_ask.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/ui/nav/step_resume.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_window_setup.h"

#include <algorithm>

namespace qrt95 {

QString FloorTwoDigits(int floor) { return QStringLiteral("%1").arg(floor, 2, 10, QLatin1Char('0')); }

int PlanFloors::TopLevel() { return jobSettings().KaiSu + 1; }

// ------------------------------------------------------------------ entering

void PlanFloors::Enter()
{
    if (s_.entering)
        s_.entering();
    int floor = s_.floor();
    int resumed = 0;
    if (takeResume(resumed) && resumed > 0)
        floor = resumed;
    // A floor outside the job (a settings file changed since) opens the nearest one.
    floor = std::clamp(floor, 1, TopLevel());
    s_.floor_Set(floor);
    if (s_.setsJobFloor)
        jobContext().FloorNo = FloorTwoDigits(floor);

    form_.CMDdspLabel->setWidth(0);
    form_.MidasiLAbel->setCaption(s_.headingBefore + KaiName_At(floor) + s_.headingAfter);
    form_.Heading_Place();
    const float scale = PlanFloor_ViewReset(form_);
    if (s_.scaleSave)
        *s_.scaleSave = scale;

    s_.read(floor);
    form_.Return_Menu();
    if (vbui::CommandButton* b = s_.prevCopy.button) {
        setShown(*b, false);
        if (s_.prevCopy.offered && s_.prevCopy.offered())
            CopyButton_Show();
    }

    s_.up->setCaption(floor >= TopLevel() ? QStringLiteral("次処理へ") : QStringLiteral("上階へ"));
    s_.down->setCaption(floor == 1 ? QStringLiteral("ﾒﾆｭｰ画面へ") : QStringLiteral("下階へ"));
    s_.up->setEnabled(true);
    s_.down->setEnabled(true);
    if (s_.entered)
        s_.entered(floor);
}

void PlanFloors::CopyButton_Show()
{
    const PlanFloorCopy& c = s_.prevCopy;
    const int from = c.from();
    c.button->setCaption((c.buttonNumber ? FloorTwoDigits(from) : KaiName_At(from)) + c.buttonAfter);
    // Just inside the canvas's upper left corner.
    const double inset = c.buttonInset ? form_.KariEndCom->Width() / 20 : 0;
    c.button->setLeft(form_.Picture1->ScaleLeft() + inset);
    c.button->setTop(form_.Picture1->ScaleTop() - inset);
    setShown(*c.button, true);
    if (c.buttonRaised)
        c.button->raise();
}

// ------------------------------------------------------------------ moves

bool PlanFloors::Leave(int newFloor)
{
    const int from = Floor();
    if (s_.leaving)
        s_.leaving();
    {
        PlanBusy busy(form_);
        if (!s_.save())
            return false;
    }
    if (s_.left)
        s_.left(from, newFloor);
    s_.floor_Set(newFloor);
    Enter();
    if (s_.moved)
        s_.moved(newFloor > from);
    return true;
}

void PlanFloors::Up()
{
    if (form_.Busy())
        return;
    if (s_.mayMove && !s_.mayMove(true))
        return;
    if (Floor() < TopLevel()) {
        Leave(Floor() + 1);
        return;
    }
    if ((s_.topReady && !s_.topReady()) || !s_.save())
        return;
    NextStep();
}

void PlanFloors::Down()
{
    if (form_.Busy())
        return;
    if (s_.mayMove && !s_.mayMove(false))
        return;
    if (Floor() >= 2) {
        Leave(Floor() - 1);
        return;
    }
    if (!s_.save())
        return;
    returnToStartWindow(&form_);
}

void PlanFloors::NextStep()
{
    JobContext& c = jobContext();
    if (c.EntryWork == 0) {
        c.SinkouStep = stepProgress(s_.step);
        titleFile_Rewrite(s_.caption, planView().ZuScale);
        if (!handOverToStep(firstPassNext(s_.step), &form_))
            returnToStartWindow(&form_);
        return;
    }
    for (const PlanFloorPass& p : s_.passes) {
        if (p.entry != WorkStep::None && !(c.EntryWork == p.entry))
            continue;
        if (progressReached(c.SinkouStep, p.next)) {
            if (p.rewritesTitle)
                titleFile_Rewrite(s_.caption, planView().ZuScale);
            if (handOverToStep(p.next, &form_))
                return;
        }
        break;
    }
    returnToStartWindow(&form_);
}

// ------------------------------------------------------------------ suspend, grid-line edit

void PlanFloors::Setup_Set(PlanFloorSetup setup)
{
    s_ = std::move(setup);
    form_.CloseBox_Set([this] { Suspend(); });
}

void PlanFloors::Suspend()
{
    if (!s_.savesOnSuspend) {
        suspendPlanWindow(form_, s_.step, Floor());
        return;
    }
    int16_t answer = 0;
    Ask_Chudan(answer);
    if (answer != 1 || !s_.save())
        return;
    const WorkStep step = s_.step;
    const int floor = Floor();
    suspendAndEnd(form_, [step, floor] { StrStop_Write(makeResumeCode(step, floor, 0)); });
}

void PlanFloors::GridEdit()
{
    if (form_.Busy())
        return;
    if (s_.gridEditing)
        s_.gridEditing();
    {
        PlanBusy busy(form_);
        if (!(s_.gridSave ? s_.gridSave() : s_.save()))
            return;
    }
    handOverToGridEdit(form_, s_.step, Floor());
}

// ------------------------------------------------------------------ previous-floor copy, delete all

void PlanFloors::PrevCopy()
{
    const PlanFloorCopy& c = s_.prevCopy;
    if (form_.Busy())
        return;
    setShown(*c.button, false);
    if (c.endsCommandFirst)
        form_.Return_Menu();
    if (!c.command.isEmpty())
        form_.CMDdspLabel->setCaption(c.command);
    const int from = c.from();
    if (!c.questionAfter.isEmpty()) {
        const QString name = KaiName_At(from);
        form_.Prompt_Show(name + c.promptAfter);
        if (vbui::MsgBox(name + c.questionAfter, vbui::vbOKCancel | vbui::vbExclamation, c.title) != vbui::vbOK) {
            form_.Return_Menu();
            return;
        }
    }
    {
        PlanBusy busy(form_);
        if (c.backsUp)
            form_.Undo_Backup();
        c.copy(from);
    }
    form_.Return_Menu();
    if (c.copied)
        c.copied();
}

void PlanFloors::AllDelete()
{
    const PlanFloorDelete& d = s_.allDelete;
    if (form_.Busy())
        return;
    // Chosen while another command runs, it ends that command first.
    if (d.endsCommandFirst)
        form_.Return_Menu();
    else
        setShown(*form_.ComHelpBotn, false);
    if (!d.command.isEmpty())
        form_.CMDdspLabel->setCaption(d.command);
    if (!d.any || d.any()) {
        form_.Prompt_Show(d.prompt);
        const int answer = vbui::MsgBox(d.question, vbui::vbOKCancel | vbui::vbExclamation, d.title);
        if (d.answered)
            d.answered();
        if (answer == vbui::vbOK) {
            PlanBusy busy(form_);
            if (d.backsUp)
                form_.Undo_Backup();
            d.remove();
        }
    }
    form_.Return_Menu();
}

} // namespace qrt95
