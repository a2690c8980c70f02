// 布基礎端部処理 and its length step 布基礎延長.
#include "plan/foundation/kiso_end_cmd.h"

#include "plan/foundation/frm_kiso.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

// Lengthens a free end of a strip footing in two steps: a click picks the end and opens the
// calculator, and the typed length is applied and saved. As the pick itself already works on the
// floor data, the strip and the undo list are kept from before it. Step back and cancel both go
// through lengthDrop, which puts them back while a length is awaited.
StripEndCommand::StripEndCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<frmKISO&>(window))
{
}

QString StripEndCommand::prompt() const
{
    return step_ == Step::Length ? QStringLiteral("伸ばす長さを入力。") : QStringLiteral(" 布基礎端部を指示。");
}

void StripEndCommand::start()
{
    step_ = Step::PickEnd;
    pick_ = {};
    w.CalcTexts_Clear();
    w.KisoMenus_Disable();
}

// StripFooting_EndPick
void StripEndCommand::click(qrt95::PlanPoint& p)
{
    if (step_ != Step::PickEnd)
        return;
    // Both lists are copied before StripFooting_EndPick runs; copied later, they could already
    // hold the squared end and a cancel would have nothing to return to.
    const std::vector<CfKisoRec> kept = w.Floor.Cft, copy = w.Floor.CftB;
    const StripEndPick k = StripFooting_EndPick(w.Floor, p.x, p.y, qrt95::planView().ZuScale);
    if (!k.picked())
        return;
    pick_ = k;
    // CftEdgeIdx counts from 1, so strip 2 is kept[1].
    before_ = kept[size_t(k.CftEdgeIdx - 1)];
    copyBefore_ = copy;
    step_ = Step::Length;
    w.Plan_Redraw();
    qrt95::Rubber_Line_Draw(k.CftEdgeArrowX, k.CftEdgeArrowY, k.CftEdgeBaseX, k.CftEdgeBaseY, 15,
                            3 * qrt95::planView().ZuScale);
    w.Calc_Open(k.CftEdgeBaseX, k.CftEdgeBaseY);
    w.CalcText_Clear();
    w.CalcDspCombo->setText(QString());
}

// StripFooting_ExtendApply
qrt95::Entry StripEndCommand::typed(const QString& typedEntry)
{
    if (step_ != Step::Length)
        return qrt95::Entry::Taken;
    QString entry = typedEntry;
    w.CalcMae_Repeat(entry, false);
    w.CalcMae_Set(entry);
    StripFooting_ExtendApply(w.Floor, pick_, float(qrt95::Entry_Number(entry)));
    if (!StripFooting_Save(w.Floor))
        vbui::MsgBox(QStringLiteral("布基礎のファイルを保存できませんでした。前回保存した内容が残っています。"),
                     vbui::vbExclamation, QStringLiteral("基礎データ保存エラー"));
    // Leaving the length step makes the change final: a later cancel finds step_ at PickEnd and
    // restores nothing.
    step_ = Step::PickEnd;
    pick_ = {};
    w.Plan_Redraw();
    return qrt95::Entry::Taken;
}

void StripEndCommand::lengthDrop()
{
    if (step_ != Step::Length)
        return;
    // The one strip picked is put back, not the whole list, and the index is checked first in case
    // the list has become shorter.
    if (pick_.CftEdgeIdx >= 1 && pick_.CftEdgeIdx <= w.Floor.CftCount())
        w.Floor.Cft[size_t(pick_.CftEdgeIdx - 1)] = before_;
    w.Floor.CftB = copyBefore_;
    if (w.Calc_Shown())
        w.Calc_Close();
    step_ = Step::PickEnd;
    pick_ = {};
}

bool StripEndCommand::stepBack(const qrt95::PlanPoint&)
{
    lengthDrop();
    return false;
}

void StripEndCommand::cancel() { lengthDrop(); }

} // namespace plan
