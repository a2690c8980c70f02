// The pit excavation's commands on the earthwork window: their registration under 根切り and
// 根切り削除, the current-GL panel and the progress bar, the marks, the save of a change.
#include "earthwork/commands/pit_cmd.h"

#include "earthwork/commands/pit_auto_cmd.h"
#include "earthwork/commands/pit_click_cmd.h"
#include "earthwork/commands/pit_delete_cmd.h"
#include "earthwork/commands/pit_gl_cmd.h"
#include "earthwork/frm_dokoji.h"
#include "platform/ui/dialogs.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/regions/earth_draw.h"

namespace earthwork {

// The hook is built on the first call and lives for the rest of the program, so the returned
// reference stays valid for a builder that keeps it.
const qrt95::PitMarkHook& PitMarks_Canvas()
{
    static const qrt95::PitMarkHook hook = [](qrt95::PitMark kind, const qrt95::LineArc& e, int32_t colour,
                                              int16_t style) {
        // Style reaches the solid mark alone; the exclusive-or and arrow marks take just the
        // colour. An arrow runs from the element's first end to its second.
        switch (kind) {
        case qrt95::PitMark::Solid:
            qrt95::Shape_DrawElement(e, colour, style);
            break;
        case qrt95::PitMark::Xor:
            qrt95::Rubber_DrawElement(e, colour);
            break;
        case qrt95::PitMark::Arrow:
            qrt95::Earth_Arrow_Draw(e.x1, e.y1, e.x2, e.y2, 15, 300, colour);
            break;
        }
    };
    return hook;
}

// Call it after changing the state, with a copy taken before the change. Only State goes back on
// failure: work data such as PitWork and files already touched are outside its reach.
bool PitCommand::commit(const qrt95::EarthworkState& before) const
{
    if (save())
        return true;
    dokoji().State = before;
    redraw();
    return false;
}

// An empty list shows no box. With 12 notes all are listed; with 15 the first 12 are followed by a
// line counting the other 3.
void PitCommand::notesSay(const QStringList& notes)
{
    if (notes.isEmpty())
        return;
    constexpr int kShown = 12;
    QStringList lines = notes.mid(0, kShown);
    if (notes.size() > kShown)
        lines << QStringLiteral("ほか %1 件").arg(notes.size() - kShown);
    vbui::MsgBox(Earth_Lines(lines), vbui::vbOKOnly | vbui::vbExclamation, FrmDokoji::kTitle);
}

void FrmDokoji::Pit_Register()
{
    Command_Add<PitAutoCommand>();
    Command_Add<PitClickCommand>();
    Command_Add<PitDeleteCommand>();
    // One class serves both menu entries: the flag chooses the command's name and which run
    // follows the confirmation.
    Command_Add<PitClearCommand>(false);
    Command_Add<PitClearCommand>(true);

    mnuAutoTubo = Earth_CommandItem(*this, NGR, kCmdAutoTubo);
    mnuClickTubo = Earth_CommandItem(*this, NGR, kMenuClickTubo, kCmdClickTubo);
    EchNGRkill = Earth_CommandItem(*this, NGRsakujyo, kMenuNGRDelete, kCmdNGRDelete);
    ALLNGRKILL = Earth_CommandItem(*this, NGRsakujyo, kCmdAllNGRDelete);
    DokojiReset = Earth_CommandItem(*this, NGRsakujyo, kCmdDokojiReset);
    // The automatic run takes no auxiliary lines into account: offered only without them.
    Menu_Set(*NGR, [this] { mnuAutoTubo->setEnabled(State.HojoSen.empty()); });
    // Both deletions need at least one region, while the reset is also offered when just work
    // areas, auxiliary marks or other outlines are left.
    Menu_Set(*NGRsakujyo, [this] {
        const bool regions = !State.NGRArea.empty();
        EchNGRkill->setEnabled(regions);
        ALLNGRKILL->setEnabled(regions);
        DokojiReset->setEnabled(regions || !PitWork.WorkArea.empty() || !State.HojoTen.empty() ||
                                !State.HojoSen.empty() || !State.SekouLine.empty() || !State.SouHoriArea.empty() ||
                                !State.MysetuArea.empty());
    });

    PictureNowGLset = new PitGLPanel(*this);
    // The level can be changed from the label only while no region exists. The Shown() test keeps
    // a second click from replacing the opener, which decides what the panel's OK does next.
    LblGenjyoGL->onClick = [this] {
        if (Busy() || !State.NGRArea.empty() || PictureNowGLset->Shown())
            return;
        PictureNowGLset->Open(PitGLPanel::Opener::Label);
    };
    DokojiProgressBar = new vbui::ProgressBar(MidasiPicture);
    DokojiProgressBar->setName(QStringLiteral("DokojiProgressBar"));
    DokojiProgressBar->vbui::Control::setVisible(false);
}

} // namespace earthwork
