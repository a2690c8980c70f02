// Whole-floor operations of the column window: the undo copy and the one-level undo, the copy of
// the previous floor onto an empty one, and the deletion of all columns of the floor.
#include "plan/column/frm_clm.h"

#include "plan/column/clm_floor_rules.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

using qrt95::setShown;

void frmCLM::SelFlags_Clear()
{
    PartSelFlag.assign(size_t(Floor.partSu()) + 1, 0);
    CLMSelFlag.assign(size_t(Floor.clmSu()) + 1, 0);
}

void frmCLM::Floor_Backup()
{
    if (!ClmUndo_Backup(Floor))
        vbui::MsgBox(QStringLiteral("元に戻すための控えを作業フォルダに書き込めませんでした。"), vbui::vbExclamation,
                     QStringLiteral("柱データ保存エラー"));
}

void frmCLM::CLMdataRikabari()
{
    // Temporary lines of a drawn column are pending: they would lose their columns.
    if (KariEndCom->isVisible())
        return;
    if (!ClmUndo_Swap(Floor))
        return;
    SelFlags_Clear();
    SijiPartNo = SijiCLMNo = 0;
}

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
    Cmd.CmdName = QStringLiteral("前階柱コピー");
    CMDdspLabel->setCaption(Cmd.CmdName);
    const int from = int(vb::Val(MaeKaiStr));
    const QString t = qrt95::KaiName_At(from) + QStringLiteral("階の柱データをすべてコピーします。");
    Prompt_Show(t);
    if (vbui::MsgBox(t, vbui::vbOKCancel | vbui::vbExclamation, QStringLiteral("前階柱データコピー")) != vbui::vbOK) {
        Return_Menu();
        return;
    }
    Floor_Backup();
    Floor = ClmFloor_Read(from);
    SelFlags_Clear();
    FreeParts_Draw(1);
    ClmFloor_Draw(1);
    Floor_Save();
    MaeKaiStr.clear();
    ClmEditMenus_Set(Floor.partSu());
}

// ------------------------------------------------------------------ delete-all

void frmCLM::AllClmSakujyo_Click()
{
    if (Busy())
        return;
    setShown(*ComHelpBotn, false);
    Cmd.CmdName = QStringLiteral("全削除");
    CMDdspLabel->setCaption(Cmd.CmdName);
    Prompt_Show(QStringLiteral(" 柱データ全削除。"));
    if (vbui::MsgBox(QStringLiteral("作図した現階柱データをすべて削除します。"), vbui::vbOKCancel | vbui::vbExclamation,
                     QStringLiteral("柱データ全削除")) == vbui::vbOK) {
        qrt95::PlanBusy busy(*this);
        Floor_Backup();
        FreeParts_Draw(0);
        ClmFloor_Draw(0);
        Floor = ClmFloorData{};
        // The floor below comes back where the erased outlines ran over it.
        ClmFloor_Draw(1);
        SelFlags_Clear();
        CalcValText.clear();
        qrt95::FormServicesState& st = qrt95::formState();
        st.CalcText.clear();
        st.CalcMaeText.clear();
        st.KeyText.clear();
        st.KeyMaeText.clear();
    }
    Return_Menu();
}

} // namespace plan
