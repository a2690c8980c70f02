// Whole-floor operations of the column window: the undo copy of the floor, the copy of the
// previous floor onto an empty one, and the deletion of all columns of the floor.
#include "plan/column/frm_clm.h"

#include "plan/column/clm_floor_rules.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

using qrt95::setShown;

// ------------------------------------------------------------------ previous-floor copy

void frmCLM::ComClmCopy_Show()
{
    ComClmCopy->setCaption(qrt95::KaiName_At(int(vb::Val(MaeKaiStr))) + QStringLiteral("階柱コピー"));
    const double m = KariEndCom->Width() / 20;
    ComClmCopy->setLeft(Picture1->ScaleLeft() + m);
    ComClmCopy->setTop(Picture1->ScaleTop() - m);
    setShown(*ComClmCopy, true);
}

void frmCLM::ComClmCopy_Click()
{
    setShown(*ComClmCopy, false);
    CMDdspLabel->setCaption(QStringLiteral("前階柱コピー"));
    const int from = int(vb::Val(MaeKaiStr));
    const QString t = qrt95::KaiName_At(from) + QStringLiteral("階の柱データをすべてコピーします。");
    Prompt_Show(t);
    if (vbui::MsgBox(t, vbui::vbOKCancel | vbui::vbExclamation, QStringLiteral("前階柱データコピー")) != vbui::vbOK) {
        Return_Menu();
        return;
    }
    Undo_Backup();
    Floor = ClmFloor_Read(from);
    FreeParts_Draw(1);
    ClmFloor_Draw(1);
    Floor_Save();
    MaeKaiStr.clear();
    // The copy is done: the window waits for a command again.
    Return_Menu();
    ClmEditMenus_Set(Floor.partSu());
}

// ------------------------------------------------------------------ delete-all

void frmCLM::AllClmSakujyo_Click()
{
    if (Busy())
        return;
    setShown(*ComHelpBotn, false);
    CMDdspLabel->setCaption(QStringLiteral("全削除"));
    Prompt_Show(QStringLiteral(" 柱データ全削除。"));
    if (vbui::MsgBox(QStringLiteral("作図した現階柱データをすべて削除します。"), vbui::vbOKCancel | vbui::vbExclamation,
                     QStringLiteral("柱データ全削除")) == vbui::vbOK) {
        qrt95::PlanBusy busy(*this);
        Undo_Backup();
        FreeParts_Draw(0);
        ClmFloor_Draw(0);
        Floor = ClmFloorData{};
        // The floor below comes back where the erased outlines ran over it.
        ClmFloor_Draw(1);
            qrt95::FormServicesState& st = qrt95::formState();
        st.CalcText.clear();
        st.CalcMaeText.clear();
        st.KeyText.clear();
        st.KeyMaeText.clear();
    }
    Return_Menu();
}

} // namespace plan
