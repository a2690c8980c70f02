/*
 * Excavates every pit member of the floor in one run, between a level entry and a save. start only
 * opens the level panel; Earth_PitAuto_Start does the work, clearing auxiliary marks and saved
 * sheet files, running the model with a progress bar, then redrawing, reporting notes and saving.
 * It ends in Return_Menu whether or not anything was saved.
 */
#include "earthwork/commands/pit_auto_cmd.h"

#include "earthwork/commands/pit_gl_cmd.h"
#include "earthwork/frm_dokoji.h"
#include "earthwork/model/pit_auto.h"
#include "earthwork/model/pit_clear.h"
#include "earthwork/model/earth_sheet_build.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/earth_files.h"
#include "shared/ui/forms/form_state.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace earthwork {

QString AutoRefused_Text()
{
    return Earth_Lines({QStringLiteral("         すでに、根切りデータがあります。"),
                        QStringLiteral("[根切り削除]→[全根切り削除]ののち、やり直して下さい。")});
}

bool PitAutoCommand::mayStart()
{
    // The run deletes the saved sheet once it builds: asked first.
    if (state().NGRArea.empty())
        return dokoji().SheetDrop_Asked();
    vbui::MsgBox(AutoRefused_Text(), vbui::vbOKOnly | vbui::vbExclamation, kAutoRefusedTitle);
    return false;
}

void PitAutoCommand::start()
{
    step_ = Step::TypeLevel;
    dokoji().PictureNowGLset->Open(PitGLPanel::Opener::AutoTubo);
}

void PitAutoCommand::cancel()
{
    dokoji().PictureNowGLset->Close(PitGLPanel::Opener::AutoTubo);
}

void PitAutoCommand::Earth_PitAuto_Start()
{
    FrmDokoji& w = dokoji();
    step_ = Step::Building;
    // Copied before the auxiliary marks are cleared and the model runs, so commit is given the
    // state as it stood before the command changed it.
    const qrt95::EarthworkState before = w.State;
    Earth_HojoTenSen_Clear(w.State);
    qrt95::EarthSheet_DropFiles();   // asked before the level panel opened (Dokoji_Command)
    buttonsHide();
    w.CMDdspLabel->setCaption(kAutoRunCaption);
    qrt95::PitAutoResult r;
    {
        // Lives only in this block: the window is released before the redraw, the buttons and the
        // notes.
        qrt95::PlanBusy busy(w);
        vbui::ProgressBar& bar = *w.DokojiProgressBar;
        bar.setLeft(w.CMDIfmLabel->Left());
        bar.setTop(w.CMDIfmLabel->Top());
        bar.setHeight(w.CMDIfmLabel->Height());
        bar.setWidth(w.CMDIfmLabel->Width());
        bar.setMin(0);
        bar.setValue(0);
        QElapsedTimer shown;
        shown.start();
        qrt95::PitAutoInput in{w.State, w.PitWork, w.Plan, int16_t(w.Kai), {}, nullptr};
        in.progress = [&](int done, int total) {
            // The first report sets the maximum before any value: for three members the range
            // becomes 0 to 3, then 1, 2 and 3 are shown. Without a report the bar stays hidden.
            if (done == 1) {
                bar.setMax(total);
                bar.vbui::Control::setVisible(true);
                bar.raise();
            }
            bar.setValue(done);
            if (progressSeen)
                progressSeen(done, total);
            // the bar painted now and then; input waits (the window is busy meanwhile)
            if (shown.elapsed() > 100 || done == total) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                shown.restart();
            }
        };
        r = qrt95::Earth_PitAuto_Run(in);
        bar.vbui::Control::setVisible(false);
    }
    w.SouHoriNaiFlag = r.SouHoriNaiFlag;
    w.CMDdspLabel->setCaption(QString());
    redraw();
    buttonsShow();
    notesSay(r.notes);
    // commit is called only when the run wants a save, and the flag is written only if commit
    // returns true.
    if (r.saveWanted && commit(before))
        w.RunFlag_Write(0);
    w.Return_Menu();
}

} // namespace earthwork
