// Strips under members, one batch per instruction end.
#include "plan/foundation/kiso_strip_cmd.h"
#include "platform/core/palette.h"

#include "plan/foundation/frm_kiso.h"
#include "plan/foundation/model/kiso_joints.h"
#include "plan/foundation/model/kiso_strips.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_arc.h"
#include "platform/core/vb_runtime.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

namespace {

// An entry that reads as 0 takes the split remembered.
bool readsZero(const QString& entry)
{
    return qrt95::Entry_Number(entry) == 0;
}

} // namespace

StripCommand::StripCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<frmKISO&>(window))
{
}

QString StripCommand::prompt() const
{
    switch (step_) {
    case Step::Pick: return pickPrompt();
    case Step::Name: return QStringLiteral(" ？の布基礎名称を入力。");
    case Step::Split1:
    case Step::Split2: break;
    }
    return QStringLiteral(" 図？の布基礎振り分け寸法を入力。");
}

void StripCommand::start()
{
    step_ = Step::Pick;
    w.Floor.WkCft.clear();
    w.KisoMenus_Disable();
    qrt95::SijiEndCom_Place(0, 0);
    w.Plan_Redraw();
}

void StripCommand::Host_Picked(const StripSource& src)
{
    // A batch under way keeps the menus locked: another command would drop its strips.
    w.KisoMenus_Disable();
    src_ = src;
    // The step is set before the sketch, because SplitGuide_Draw chooses side one or two from it.
    step_ = Step::Split1;
    SplitGuide_Draw();
    splitAsk();
}

void StripCommand::SplitGuide_Draw()
{
    using vb::palette::kRed;
    qrt95::Shape_DrawElement(src_.side1, kKisoWhite);
    qrt95::Shape_DrawElement(src_.side2, kKisoWhite);
    // The guide stands at a fixed 700 from the axis, since the real split is only about to be
    // typed.
    const SplitGuide g = StripFooting_SplitGuide(src_, step_ == Step::Split2 ? 2 : 1, 700);
    qrt95::Shape_Draw(2, g.SplitGuideMidX, g.SplitGuideMidY, 0, g.SplitGuidePtX, g.SplitGuidePtY, kRed, 0);
    qrt95::Shape_DrawElement(g.side, kRed);
    qrt95::Label_Text_Draw(g.SplitGuidePtX, g.SplitGuidePtY, QStringLiteral("?"), 10, kRed);
}

void StripCommand::splitAsk()
{
    float mx = 0, my = 0;
    const auto mid = qrt95::Element_MidPoint(src_.centre);
    mx = mid.x;
    my = mid.y;
    w.Calc_Open(mx, my);
    // The entry starts empty; Enter on it takes the previous split again.
    w.CalcText_Clear();
    w.CalcDspCombo->setText(QString());
}

// This version finishes a beam strip; WallStripCommand overrides it to ask the name first, and
// places the end button itself once the name is in.
void StripCommand::Strip_Built()
{
    float mx = 0, my = 0;
    const auto mid2 = qrt95::Element_MidPoint(src_.centre);
    mx = mid2.x;
    my = mid2.y;
    qrt95::SijiEndCom_Place(mx, my);
    pickAgain();
}

// The menus stay locked here, because the batch goes on until endList.
void StripCommand::pickAgain()
{
    step_ = Step::Pick;
    w.Plan_Redraw();
}

qrt95::Entry StripCommand::typed(const QString& typedEntry)
{
    if (step_ != Step::Split1 && step_ != Step::Split2)
        return qrt95::Entry::Taken;
    SplitStep r;
    if (step_ == Step::Split1) {
        // With "300" remembered, an entry of 0 is taken as 300. Before any split is remembered,
        // the entry is used as it stands.
        const QString entry = readsZero(typedEntry) && !splitMae_.isEmpty() ? splitMae_ : typedEntry;
        splitMae_ = entry;
        // A remembered second split that reads as 0 takes over the first, so after 300 on side one
        // a zero entry on side two also gives 300.
        if (readsZero(splitMae2_))
            splitMae2_ = entry;
        r = StripFooting_FromSplit1(w.Floor, src_, entry, beams());
    } else {
        const QString entry = readsZero(typedEntry) && !splitMae2_.isEmpty() ? splitMae2_ : typedEntry;
        splitMae2_ = entry;
        r = StripFooting_FromSplit2(w.Floor, src_, entry);
    }
    switch (r.result) {
    case SplitStep::AskSecond:
        step_ = Step::Split2;
        w.Plan_Redraw();
        SplitGuide_Draw();
        splitAsk();
        return qrt95::Entry::Taken;
    case SplitStep::Refused:
        // A half-built strip goes with the refused split.
        if (step_ == Step::Split2 && !w.Floor.WkCft.empty())
            w.Floor.WkCft.pop_back();
        vbui::MsgBox(r.message, vbui::vbOKOnly, kStripAddTitle);
        break;
    case SplitStep::Finished:
        // A beam whose strip width is already known can finish straight from the first split, so
        // the step is brought to Split2 here whichever way the strip was completed.
        step_ = Step::Split2;
        Strip_Built();
        return qrt95::Entry::Taken;
    case SplitStep::Dropped: break;
    }
    // The picked beam was marked before its splits were known; rebuilding the marks frees it again
    // when the pick came to nothing.
    beamMarks();
    pickAgain();
    return qrt95::Entry::Taken;
}

void StripCommand::beamMarks()
{
    BemCftFlag_Rebuild(w.Floor);
    // For a wall batch CftSrc holds wall numbers, which must not be used as places in the beam
    // flags.
    if (!beams())
        return;
    // The rebuild comes first and the batch is added on top. CftSrc counts from 1, so a strip with
    // source 3 marks flag 2; numbers outside the flags are passed over.
    for (const WkCftRec& c : w.Floor.WkCft)
        if (c.CftSrc >= 1 && size_t(c.CftSrc) <= w.Floor.BemCftFlag.size())
            w.Floor.BemCftFlag[size_t(c.CftSrc - 1)] = 1;
}

bool StripCommand::stepBack(const qrt95::PlanPoint&)
{
    // Between picks, each step back removes one whole strip. During an entry it takes back only
    // the member being worked on.
    if (step_ == Step::Pick) {
        // The last strip of the batch is released; with none left the command ends.
        if (w.Floor.WkCft.empty())
            return false;
        w.Floor.WkCft.pop_back();
        beamMarks();
        if (w.Floor.WkCft.empty())
            qrt95::setShown(*w.SijiEndCom, false);
        w.Plan_Redraw();
        return true;
    }
    // The pick is taken back, the strips of the batch stay.
    if ((step_ == Step::Split2 || step_ == Step::Name) && !w.Floor.WkCft.empty())
        w.Floor.WkCft.pop_back();
    // In Split1 the pick has not added a strip yet, so only the mark on its beam has to go; this
    // call covers that case too.
    beamMarks();
    if (w.Calc_Shown())
        w.Calc_Close();
    if (w.KeyPicture->isVisible()) {
        qrt95::KeyProposal_End(w);
        qrt95::setShown(*w.KeyPicture, false);
        qrt95::WariCom_Show();
    }
    pickAgain();
    return true;
}

// The whole batch is given up, and the beam marks go back to what the rebuild finds without it.
void StripCommand::cancel()
{
    w.Floor.WkCft.clear();
    BemCftFlag_Rebuild(w.Floor);
    step_ = Step::Pick;
}

void StripCommand::endList()
{
    // The batch cannot be ended while a split or a name is still being asked.
    if (step_ != Step::Pick)
        return;
    w.KisoMenus_Disable();
    // The joints are adjusted before the save, so the file is written from the adjusted strips.
    if (beams())
        BeamStrip_AdjustJoints(w.Floor);
    else
        WallStrip_AdjustJoints(w.Floor);
    if (!StripFooting_Save(w.Floor))
        vbui::MsgBox(QStringLiteral("布基礎のファイルを保存できませんでした。前回保存した内容が残っています。"),
                     vbui::vbExclamation, QStringLiteral("基礎データ保存エラー"));
    // The batch is over: the command waits for the next member with the menus free again; the
    // end button comes back with the next strip.
    qrt95::setShown(*w.SijiEndCom, false);
    w.KisoMenus_Enable();
    pickAgain();
}

bool StripCommand::pickAllowed()
{
    if (step_ != Step::Pick)
        return false;
    const KisoRefusal room = WorkStrip_Room(w.Floor);
    // Room is tested before the member is looked up, so a full table is reported on any click in
    // the pick step. A refusal without a title of its own gets the general one.
    if (room.refused()) {
        vbui::MsgBox(room.message, vbui::vbOKOnly, room.title.isEmpty() ? kStripAddTitle : room.title);
        return false;
    }
    return true;
}

void BeamStripCommand::BeamStrip_Pick(qrt95::PlanPoint& p)
{
    if (!pickAllowed())
        return;
    // Beams are numbered from 1, and 0 means that no beam on offer was hit; such a click is
    // ignored without a message.
    const int j = BeamStrip_PickAt(w.Floor, p.x, p.y);
    if (j == 0)
        return;
    // The flags may be shorter than the beam table, so they are brought to its length before the
    // write. The beam is marked at once, and beamMarks takes the mark back if the strip is given
    // up.
    w.Floor.BemCftFlag.resize(w.Floor.Bem.size(), 0);
    w.Floor.BemCftFlag[size_t(j - 1)] = 1;
    Host_Picked(BeamStrip_Source(w.Floor, j));
}

} // namespace plan
