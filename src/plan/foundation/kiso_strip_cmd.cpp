// 梁下布基礎: strips under foundation beams, one batch per instruction end.
#include "plan/foundation/kiso_strip_cmd.h"

#include "plan/foundation/frm_kiso.h"
#include "plan/foundation/model/kiso_joints.h"
#include "plan/foundation/model/kiso_strips.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

BeamStripCommand::BeamStripCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<frmKISO&>(window))
{
}

QString BeamStripCommand::prompt() const
{
    if (step_ == Step::Pick)
        return QStringLiteral(" 布基礎を持つ梁を指示。");
    return QStringLiteral(" 図？の布基礎振り分け寸法を入力。");
}

void BeamStripCommand::start()
{
    step_ = Step::Pick;
    w.Floor.WkCft.clear();
    w.KisoMenus_Disable();
    qrt95::SijiEndCom_Place(0, 0);
    w.Plan_Redraw();
}

void BeamStripCommand::BeamStrip_Pick(qrt95::PlanPoint& p)
{
    if (step_ != Step::Pick)
        return;
    const KisoRefusal room = WorkStrip_Room(w.Floor);
    if (room.refused()) {
        vbui::MsgBox(room.message, vbui::vbOKOnly, room.title.isEmpty() ? kStripAddTitle : room.title);
        return;
    }
    const int j = BeamStrip_PickAt(w.Floor, p.x, p.y);
    if (j == 0)
        return;
    src_ = BeamStrip_Source(w.Floor, j);
    splitAsk();
    step_ = Step::Split1;
}

void BeamStripCommand::splitAsk()
{
    float mx = 0, my = 0;
    qrt95::Element_MidPoint(src_.centre.x1, src_.centre.y1, src_.centre.R, src_.centre.x2, src_.centre.y2, mx, my);
    w.Calc_Open(mx, my);
    // The entry starts empty; Enter on it takes the previous split again.
    qrt95::formState().CalcText.clear();
    w.CalcDspCombo->setText(QString());
}

void BeamStripCommand::pickAgain()
{
    step_ = Step::Pick;
    w.Plan_Redraw();
}

qrt95::Entry BeamStripCommand::typed(const QString& typedEntry)
{
    if (step_ == Step::Pick)
        return qrt95::Entry::Taken;
    const QString entry = typedEntry.isEmpty() ? splitMae_ : typedEntry;
    const SplitStep r = step_ == Step::Split1 ? StripFooting_FromSplit1(w.Floor, src_, entry, true)
                                              : StripFooting_FromSplit2(w.Floor, src_, entry);
    splitMae_ = entry;
    switch (r.result) {
    case SplitStep::AskSecond:
        step_ = Step::Split2;
        splitAsk();
        return qrt95::Entry::Taken;
    case SplitStep::Refused:
        vbui::MsgBox(r.message, vbui::vbOKOnly, kStripAddTitle);
        break;
    case SplitStep::Dropped:
    case SplitStep::Finished: break;
    }
    pickAgain();
    return qrt95::Entry::Taken;
}

bool BeamStripCommand::stepBack(const qrt95::PlanPoint&)
{
    if (step_ == Step::Pick)
        return false;
    // The pick is taken back, the strips of the batch stay.
    if (step_ == Step::Split2 && !w.Floor.WkCft.empty())
        w.Floor.WkCft.pop_back();
    if (w.Calc_Shown())
        w.Calc_Close();
    pickAgain();
    return true;
}

void BeamStripCommand::cancel()
{
    w.Floor.WkCft.clear();
    BemCftFlag_Rebuild(w.Floor);
    step_ = Step::Pick;
}

void BeamStripCommand::endList()
{
    if (step_ != Step::Pick)
        return;
    w.KisoMenus_Disable();
    BeamStrip_AdjustJoints(w.Floor);
    if (!StripFooting_Write(w.Floor))
        vbui::MsgBox(QStringLiteral("布基礎のファイルを保存できませんでした。前回保存した内容が残っています。"),
                     vbui::vbExclamation, QStringLiteral("基礎データ保存エラー"));
    qrt95::SijiEndCom_Place(0, 0);
    pickAgain();
}

} // namespace plan
