// The column window's floors: loading a floor, the floor moves with their checks, the hand-over
// to the next work step, suspending the job, the grid-line edit and the menu enabling.
#include "plan/column/frm_clm.h"

#include "plan/column/clm_floor_rules.h"
#include "plan/column/clm_jw_cmd.h"

#include <algorithm>
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/plan_view_box.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/job_ask.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/ui/nav/step_resume.h"
#include "shared/ui/plancmd/plan_window_setup.h"

namespace plan {

using qrt95::planView;
using qrt95::setShown;

namespace {

const QString kMenuError = QStringLiteral("メニュー指示エラー");

int topLevel() { return qrt95::jobSettings().KaiSu + 1; }

} // namespace

// ------------------------------------------------------------------ menus

void frmCLM::ClmMenus_Disable()
{
    for (vbui::MenuItem* m : {Mnufile, MnuOkiCLM, MnuSakuzuCLM, MnuClmCopy, MnuCLMkill, CLMsunpo, MnuCLMname,
                              MnuToJyokai, MnuToKakai, MnuToEnCLM})
        m->setEnabled(false);
}

void frmCLM::ClmMenus_Enable()
{
    for (vbui::MenuItem* m : {Mnufile, MnuOkiCLM, MnuSakuzuCLM, MnuClmCopy, MnuCLMkill, CLMsunpo, MnuCLMname,
                              MnuToJyokai, MnuToKakai, MnuToEnCLM})
        m->setEnabled(true);
    ClmEditMenus_Set(Floor.partSu());
}

void frmCLM::ClmEditMenus_Set(int partSu)
{
    const bool any = partSu > 0;
    for (vbui::MenuItem* m : {MnuClmCopy, MnuCLMkill, CLMsunpo, MnuCLMname})
        m->setEnabled(any);
    if (any && ClmFloor_HasFreePart(Floor))
        AllTogoFlag = 0;
}

void frmCLM::NoNameMark_Erase()
{
    const float r = 5 * planView().ZuScale;
    for (const auto& [x, y] : NoNameMarks)
        qrt95::Circle_XorDraw(x, y, kClmWhite, r);
    NoNameMarks.clear();
}

// ------------------------------------------------------------------ loading a floor

void frmCLM::Form_Activate() { loadFloor(); }

void frmCLM::loadFloor()
{
    AllTogoFlag = -1;
    int resumed = 0;
    if (qrt95::takeResume(resumed) && resumed > 0)
        GenKai = int16_t(resumed);
    // A floor outside the job (a settings file changed since) opens the nearest one.
    GenKai = int16_t(std::clamp<int>(GenKai, 1, topLevel()));
    GenKaiStr = ClmFloor_Suffix(GenKai);

    CMDdspLabel->setWidth(0);
    CLMmidasiLAbel->setCaption(qrt95::KaiName_At(GenKai) + QStringLiteral("階 柱伏図"));
    Heading_Place();

    ZuScaleSave = qrt95::PlanFloor_ViewReset(*this);

    Floor = ClmFloor_Read(GenKai);
    Undo_Backup();
    Kakai.clear();
    if (GenKai > 1)
        Kakai = qrt95::TogoClum_ReadLower(GenKai);
    if (JwCmd)
        JwCmd->forget();
    ClmEditMenus_Set(Floor.partSu());
    if (ClmFloor_HasFreePart(Floor))
        AllTogoFlag = 0;

    Plan_Redraw();
    if (vb::Val(MaeKaiStr) > 0 && Floor.partSu() == 0 && Floor.clmSu() == 0)
        ComClmCopy_Show();

    qrt95::CmdIfm_Restore();
    Return_Menu();

    MnuToJyokai->setCaption(GenKai >= topLevel() ? QStringLiteral("次処理へ") : QStringLiteral("上階へ"));
    MnuToKakai->setCaption(GenKai == 1 ? QStringLiteral("ﾒﾆｭｰ画面へ") : QStringLiteral("下階へ"));
    MnuToJyokai->setEnabled(true);
    MnuToKakai->setEnabled(true);
}

// ------------------------------------------------------------------ saving

bool frmCLM::Floor_Save()
{
    const QStringList failed = CLMdataOut(GenKai, Floor);
    if (failed.isEmpty())
        return true;
    vbui::MsgBox(QStringLiteral("柱データのファイルを保存できませんでした。前回保存した内容が残っています。\r") +
                     failed.join(QStringLiteral("\r")),
                 vbui::vbExclamation, QStringLiteral("柱データ保存エラー"));
    return false;
}

// ------------------------------------------------------------------ floor moves

bool frmCLM::freePartsBlockUp()
{
    ClmFloor_DropInvalidParts(Floor);
    const float z = planView().ZuScale;
    for (int i = 1; i <= Floor.partSu(); ++i) {
        const ColumnPartRec& p = Floor.part(i);
        if (p.TogoFlag != 0)
            continue;
        const int16_t n = int16_t(p.Edges.size());
        vb::Array1<float> x1(n), y1(n), x2(n), y2(n);
        for (int k = 1; k <= n; ++k) {
            const qrt95::LineArc& e = p.Edges[size_t(k - 1)].e;
            x1(k) = e.x1;
            y1(k) = e.y1;
            x2(k) = e.x2;
            y2(k) = e.y2;
            qrt95::Shape_Draw(2, e.x1, e.y1, 0, e.x2, e.y2, kClmRed, 0);
        }
        float cx = 0, cy = 0;
        qrt95::Polygon_InnerPoint(n, x1, y1, x2, y2, cx, cy);
        qrt95::Circle_XorDraw(cx, cy, kClmWhite, 5 * z);
        NoNameMarks.emplace_back(cx, cy);
    }
    if (NoNameMarks.empty())
        return false;
    vbui::MsgBox(QStringLiteral("名称の無い柱があります。全部の柱に名称をして階を移動して下さい。"), vbui::vbOKOnly,
                 kMenuError);
    NoNameMark_Erase();
    MnuCLMname_Click();
    return true;
}

bool frmCLM::topLevelReady()
{
    const int k = ClmColumns_FirstWithoutHeight(Floor);
    if (k == 0)
        return true;
    const ColumnRec& c = Floor.column(k);
    qrt95::Rubber_Draw(3, c.X, c.Y, 2000, 0, 360, kClmWhite, 0);
    vbui::MsgBox(QStringLiteral("最上階の柱は全部 増築柱です。「名称入力」で 柱高さ を入力して下さい。"), vbui::vbOKOnly,
                 kMenuError);
    qrt95::Rubber_Draw(3, c.X, c.Y, 2000, 0, 360, kClmWhite, 0);
    MnuCLMname_Click();
    return false;
}

bool frmCLM::leaveFloor(int newFloor)
{
    {
        qrt95::PlanBusy busy(*this);
        if (!Floor_Save())
            return false;
    }
    if (Floor.clmSu() > 0)
        MaeKaiStr = GenKaiStr;
    GenKai = int16_t(newFloor);
    GenKaiStr = ClmFloor_Suffix(GenKai);
    loadFloor();
    return true;
}

void frmCLM::MnuToJyokai_Click()
{
    if (Busy())
        return;
    ClmEditMenus_Set(Floor.partSu());
    NoNameMarks.clear();
    if (AllTogoFlag == 0 && freePartsBlockUp())
        return;
    CMDdspLabel->setCaption(QString());
    if (ComClmCopy->isVisible())
        setShown(*ComClmCopy, false);
    if (GenKai < topLevel()) {
        leaveFloor(GenKai + 1);
        return;
    }
    if (!topLevelReady() || !Floor_Save())
        return;
    qrt95::JobContext& c = qrt95::jobContext();
    if (c.EntryWork > 0) {
        if (!qrt95::progressReached(c.SinkouStep, qrt95::WorkStep::FootingList))
            qrt95::returnToStartWindow(this);
        else if (!qrt95::handOverToStep(qrt95::WorkStep::FootingList, this))
            qrt95::returnToStartWindow(this);
        return;
    }
    c.SinkouStep = qrt95::stepProgress(kStep);
    qrt95::titleFile_Rewrite(kCaption, planView().ZuScale);
    if (!qrt95::handOverToStep(qrt95::firstPassNext(kStep), this))
        qrt95::returnToStartWindow(this);
}

void frmCLM::MnuToKakai_Click()
{
    if (Busy())
        return;
    ClmEditMenus_Set(Floor.partSu());
    if (AllTogoFlag == 0) {
        vbui::MsgBox(QStringLiteral("名称の無い柱があります。全部の柱に名称を入力して階を移動して下さい。"),
                     vbui::vbOKOnly, kMenuError);
        return;
    }
    CMDdspLabel->setCaption(QString());
    if (ComClmCopy->isVisible())
        setShown(*ComClmCopy, false);
    if (GenKai >= 2) {
        leaveFloor(GenKai - 1);
        return;
    }
    if (!Floor_Save())
        return;
    qrt95::returnToStartWindow(this);
}

void frmCLM::CLMsyuryo()
{
    qrt95::jobContext().SinkouStep = qrt95::stepProgress(kStep);
    if (!qrt95::handOverToStep(qrt95::firstPassNext(kStep), this))
        qrt95::returnToStartWindow(this);
}

// ------------------------------------------------------------------ suspend, grid-line edit

void frmCLM::MnufileStop_Click() { qrt95::suspendPlanWindow(*this, kStep, GenKai); }

void frmCLM::CLMKJShenko_Click()
{
    if (Busy())
        return;
    {
        qrt95::PlanBusy busy(*this);
        if (!Floor_Save())
            return;
    }
    qrt95::handOverToGridEdit(*this, kStep, GenKai);
}

} // namespace plan
