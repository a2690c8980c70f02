// The button ComBeamCopy: the beams of the floor last left, copied after a confirmation and
// re-seated on this floor's columns.
#include "plan/beam/beam_names_cmd.h"

#include "plan/beam/frm_beam.h"
#include "plan/beam/model/beam_prevfloor.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"

#include <QStringList>

namespace plan {

// Nothing on the floor changes until the user presses OK. After the question both answers end in
// Return_Menu, while a click in a busy window returns before anything is touched. A MaeKaiNo of
// "03" gives from = 3, the floor that is named in the question and whose beam file is read.
void ComBeamCopy_Click(FrmBeam& w)
{
    if (w.Busy())
        return;
    qrt95::setShown(*w.ComBeamCopy, false);
    const int from = int(vb::Val(w.MaeKaiNo));
    const QString first = qrt95::KaiName_At(from) + QStringLiteral(" の梁データをコピーします。");
    w.CMDdspLabel->setCaption(kCmdMaeKaiCopy);
    w.Prompt_Show(first);
    const QString text = QStringList{first, QStringLiteral("円弧梁を除き、柱ｻｲｽﾞの変化に伴う梁の変更を"),
                                     QStringLiteral("可能な限り行います。あとで確認して下さい。")}
                             .join(QStringLiteral("\r"));
    if (vbui::MsgBox(text, vbui::vbOKCancel | vbui::vbExclamation, QStringLiteral("前階梁データコピー")) != vbui::vbOK) {
        w.Return_Menu();
        return;
    }
    {
        // busy is destroyed at the end of this inner block, before Return_Menu runs.
        qrt95::PlanBusy busy(w);
        // Must come before the copy writes to Floor.beams, or the undo copy would hold the new
        // beams.
        w.Undo_Backup();
        BeamPrevFloor_Copy(w.Floor.beams, qrt95::BeamFile_Read(from), w.Floor.columns);
    }
    w.Return_Menu();
}

} // namespace plan
