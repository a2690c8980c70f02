// The wall window's editing commands: attributes, deletion by pick and by box, the parallel and
// mirror copies, corner rounding and the thickness display.
#include "plan/wall/wall_commands.h"

#include "plan/wall/frm_wall.h"
#include "plan/wall/model/wall_round.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/element_draw.h"
#include "shared/ui/elements/width_dim.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

using qrt95::PlanPoint;
using qrt95::XorFigure;

namespace {

// Drawn in XOR: a second call with the same colour takes the lines off again and brings back what
// was below. Calls must therefore come in pairs.
void sidesXor(const qrt95::WallRec& wr, int32_t colour)
{
    const int16_t kind = wr.Sin.R > 0 ? qrt95::kKindArc : qrt95::kKindLine;
    for (const qrt95::LineArc& e : {wr.L1, wr.L2})
        qrt95::Rubber_Draw(kind, e.x1, e.y1, e.R, e.x2, e.y2, colour, 0);
}

// Plain text, not XOR, so it is removed by drawing it again in colour 0 at the same place.
void questionMark(const qrt95::WallRec& wr, int32_t colour)
{
    const qrt95::LineArc& s = wr.Sin;
    qrt95::Name_Text_Draw(s.x1, s.y1, s.R, s.x2, s.y2, QStringLiteral("?"), 8, colour);
}

} // namespace

// ------------------------------------------------------------------ 壁属性入力

QString WallAttrCommand::name() const { return kCmdWallZokusei; }

QString WallAttrCommand::prompt() const
{
    return step_ == Step::PickWall ? QStringLiteral("属性入力する壁を指示して下さい。")
                                   : QStringLiteral("壁属性を入力(例→Ａ[Ret] 1200[Ret] A1200[Ret])");
}

void WallAttrCommand::start()
{
    begin();
    step_ = Step::PickWall;
    // Walls are numbered from 1, so 0 means that no wall is chosen.
    target_ = 0;
}

void WallAttrCommand::highlight(bool on)
{
    // target_ must be a valid wall number here; the callers check it or have just set it.
    const qrt95::WallRec& wr = w.Floor.wall(target_);
    const qrt95::LineArc& s = wr.Sin;
    if (on) {
        // The old attribute is painted out first, because the question mark goes on the same wall
        // line.
        if (!wr.WallZokusei.isEmpty())
            qrt95::Name_Text_Draw(s.x1, s.y1, s.R, s.x2, s.y2, wr.WallZokusei, 4, 0);
        sidesXor(wr, kWallCyan);
        sidesXor(wr, kWallLightBlue);
        questionMark(wr, kWallYellow);
        return;
    }
    // Undoes the marking with the same two XOR colours. The attribute text is not brought back
    // here; WallZokusei_Set draws the new one.
    questionMark(wr, 0);
    sidesXor(wr, kWallLightBlue);
    sidesXor(wr, kWallCyan);
}

void WallAttrCommand::WallZokusei_Begin(PlanPoint& p)
{
    const int k = WallZokusei_Pick(w.Floor.walls, p.x, p.y);
    if (k == 0)
        return;
    // A click on another wall while typing moves the entry there. The marking must come off before
    // target_ changes, since highlight works on target_. The range test covers a wall list that
    // has become shorter meanwhile.
    if (step_ == Step::TypeAttr && target_ >= 1 && target_ <= w.wallSu())
        highlight(false);
    target_ = k;
    highlight(true);
    qrt95::FormServicesState& st = qrt95::formState();
    qrt95::KeyPicture_Show(p.x, p.y);
    st.KeyText.clear();
    // Offered; the panel's BS drops it (the attribute is then removed).
    qrt95::KeyProposal_Show(w, st.KeyMaeText, QString(), false);
    w.KeyDspText->SetFocus();
    step_ = Step::TypeAttr;
}

bool WallAttrCommand::panelKey(int index)
{
    qrt95::FormServicesState& st = qrt95::formState();
    QString ch;
    // Caps and BS stand for no character, so ch stays empty for them.
    if (index != kAttrKeyCaps && index != kAttrKeyBack)
        qrt95::KeyCode_ToChar(index, ch);
    if (index == kAttrKeyCaps)
        return false;   // the panel relabels its letter keys
    // WallAttr_Key works on a copy of the entry, which is written back whatever the result, so the
    // box below shows the text as the key left it, also after a refusal.
    WallAttrEntry e{st.KeyText, st.KeyMaeText};
    const WallAttrKeyResult r = WallAttr_Key(e, index, ch);
    st.KeyText = e.KeyText;
    st.KeyMaeText = e.KeyMaeText;
    if (r == WallAttrKeyResult::RefuseH)
        vbui::MsgBox(kAttrMsgH, vbui::vbExclamation, kAttrTitleH);
    else if (r == WallAttrKeyResult::RefuseW)
        vbui::MsgBox(kAttrMsgW, vbui::vbExclamation, kAttrTitleW);
    w.KeyDspText->setText(st.KeyText);
    return true;
}

qrt95::Entry WallAttrCommand::keyed(const QString&)
{
    qrt95::FormServicesState& st = qrt95::formState();
    // The panel goes away first; the Discard branch below brings it back.
    qrt95::setShown(*w.KeyPicture, false);
    // The chosen wall no longer exists, so the entry is dropped and the command waits for a new
    // pick.
    if (target_ < 1 || target_ > w.wallSu()) {
        step_ = Step::PickWall;
        return qrt95::Entry::Taken;
    }
    // Typed on the physical keyboard, the box holds the entry.
    if (st.KeyText.isEmpty() && w.KeyDspText->Text() != st.KeyMaeText)
        st.KeyText = w.KeyDspText->Text();
    // An offer left untouched is still in KeyMaeText with KeyText empty, so both are handed over,
    // along with the wall's thickness, to decide what the entry means.
    WallAttrEntry e{st.KeyText, st.KeyMaeText};
    const WallAttrCommit c = WallAttr_Commit(e, w.Floor.wall(target_).WallAtu);
    st.KeyText = e.KeyText;
    st.KeyMaeText = e.KeyMaeText;
    // The entry is thrown away but target_ and step_ stay, so the user types again for the same
    // wall.
    if (c.kind == WallAttrCommit::Discard) {
        w.KeyDspText->setText(QString());
        qrt95::setShown(*w.KeyPicture, true);
        w.KeyDspText->SetFocus();
        return qrt95::Entry::Taken;
    }
    if (c.kind == WallAttrCommit::Store)
        WallZokusei_Set(c.text);
    qrt95::WariCom_Show();
    return qrt95::Entry::Taken;
}

void WallAttrCommand::WallZokusei_Set(const QString& text)
{
    qrt95::WallRec& wr = w.Floor.wall(target_);
    // Must run while target_ still names the wall, and before the new text is drawn, because it
    // paints over the question mark's place in colour 0.
    highlight(false);
    const qrt95::LineArc& s = wr.Sin;
    qrt95::Name_Text_Draw(s.x1, s.y1, s.R, s.x2, s.y2, text, 8, kWallYellow);
    wr.WallZokusei = text;
    qrt95::formState().KeyText.clear();
    target_ = 0;
    step_ = Step::PickWall;
}

void WallAttrCommand::cancel()
{
    target_ = 0;
    step_ = Step::PickWall;
}

// ------------------------------------------------------------------ 要素削除

QString WallDeleteOneCommand::name() const { return kCmdYosoSakujyo; }

QString WallDeleteOneCommand::prompt() const { return QStringLiteral(" 削除する壁(番号)を指示。"); }

void WallDeleteOneCommand::start()
{
    begin();
    qrt95::setShown(*w.ComHelpBotn, false);
    // The plan shows each wall's number while the command runs.
    w.Plan_Redraw();
}

void WallDeleteOneCommand::Wall_DeleteAtPoint(PlanPoint& p)
{
    const int k = WallAt_Pick(w.Floor.walls, p.x, p.y);
    // A click that hits no wall leaves everything as it is, without an undo copy.
    if (k == 0)
        return;
    qrt95::PlanBusy busy(w);
    w.Undo_Backup();
    // Painted out while k still names this wall; after Wall_Delete the number may belong to
    // another wall or to none.
    w.Wall_Draw(w.Floor.wall(k), 0);
    Wall_Delete(w.Floor.walls, k);
    w.Wall_Write();
    // The numbers shown are positions in the list, so they have to be drawn afresh after a
    // deletion.
    w.Plan_Redraw();
}

// ------------------------------------------------------------------ boxes

void WallBoxCommand::start()
{
    begin();
    qrt95::setShown(*w.ComHelpBotn, false);
    BoxCommand::start();
}

void WallBoxCommand::cancel()
{
    BoxCommand::cancel();
    // Takes off the marks that WallBox_Mark set, so that a cancelled selection does not linger in
    // the wall records.
    for (qrt95::WallRec& wr : w.Floor.walls)
        wr.WallSelFlg = 0;
}

int32_t WallBoxCommand::boxColour() const { return kWallRed; }

QString WallDeleteBoxCommand::name() const { return kCmdKuiSakujyo; }

QString WallDeleteBoxCommand::prompt() const { return boxPrompt(QStringLiteral(" 矩囲領域の第1点を指示。")); }

void WallDeleteBoxCommand::boxDone(const WallBox& box, const PlanPoint&)
{
    {
        qrt95::PlanBusy busy(w);
        w.Undo_Backup();
        // The walls in the box are painted out before WallBox_Delete, while their records can
        // still be drawn from.
        for (const qrt95::WallRec& wr : w.Floor.walls)
            if (WallBox_Inside(wr, box))
                w.Wall_Draw(wr, 0);
        if (WallBox_Delete(w.Floor.walls, box) > 0)
            w.Wall_Write();
    }
    // The command stays active and waits for the first corner of another box.
    step_ = Step::PickFirstCorner;
    again_ = true;
}

// ------------------------------------------------------------------ 平行コピー, 対称コピー

QString WallCopyCommand::name() const { return mirror_ ? kCmdWallTaiSyou : kCmdWallHeiko; }

void WallCopyCommand::boxDone(const WallBox& box, const PlanPoint&)
{
    // The selection is kept in the wall records themselves as WallSelFlg; the colour below only
    // shows it. The copy step that follows starts from the box's second corner.
    WallBox_Mark(w.Floor.walls, box);
    for (const qrt95::WallRec& wr : w.Floor.walls)
        if (wr.WallSelFlg == 1)
            w.Wall_Draw(wr, kWallLowerColour);
    selectionShown(PlanPoint{box.x2, box.y2});
}

void WallCopyCommand::copyMoved(float dx, float dy)
{
    // The copy adds to Floor directly, so the undo copy has to be taken beforehand, even though
    // the copying may then be refused.
    w.Undo_Backup();
    finish(Wall_HeikoCopy(w.Floor, dx, dy));
}

void WallCopyCommand::copyMirrored(const qrt95::LineArc& m)
{
    w.Undo_Backup();
    finish(Wall_TaiSyouCopy(w.Floor, m));
}

void WallCopyCommand::finish(const WallCopyResult& r)
{
    // Refusal and success are tested separately: if some walls were refused and others copied, the
    // message appears and the copied ones are still written.
    if (r.refused)
        vbui::MsgBox(mirror_ ? kTaiSyouOverlapText : kHeikoOverlapText, vbui::vbExclamation,
                     mirror_ ? kTaiSyouOverlapTitle : kHeikoOverlapTitle);
    if (r.copied > 0)
        w.Wall_Write();
    // Draws all walls in their usual colours again, over the selection colour from boxDone and
    // including the new copies.
    w.Walls_Draw();
    copyDone();
    w.WallMenus_Enable();
}

// ------------------------------------------------------------------ ２直円弧

QString WallEnkoCommand::name() const { return kCmdEnko; }

QString WallEnkoCommand::prompt() const
{
    switch (step_) {
    case Step::PickFirst:
        return QStringLiteral(" 第１壁を指示して下さい。");
    case Step::PickSecond:
        return QStringLiteral(" 第２壁を指示して下さい。");
    case Step::TypeRadius:
        return QStringLiteral(" 半径を入力して下さい。( ") + hankeiMax_ + QStringLiteral("以内 )");
    }
    return QString();
}

void WallEnkoCommand::start()
{
    begin();
    w.CalcMae_Clear();
    restart();
}

void WallEnkoCommand::restart()
{
    step_ = Step::PickFirst;
    k1_ = k2_ = 0;
    hankeiMax_.clear();
}

void WallEnkoCommand::WallEnko_Pick(PlanPoint& p)
{
    // Both walls are fixed once the radius is awaited; further clicks must not change them under
    // the open calculator.
    if (step_ == Step::TypeRadius)
        return;
    const int k = WallEnko_PickWall(w.Floor.walls, p.x, p.y);
    if (k == 0)
        return;
    const qrt95::WallRec& wr = w.Floor.wall(k);
    if (step_ == Step::PickFirst) {
        k1_ = k;
        // The foot of the click on the wall's line is kept, not the click itself. WallEnko_Round
        // later gets both feet along with the wall numbers.
        f1_ = Wall_FootOn(p, wr.Sin);
        qrt95::Element_Sides_Draw(wr.WallZokusei, wr.Sin, wr.L1, wr.L2, kWallLightBlue, kWallYellow);
        step_ = Step::PickSecond;
        return;
    }
    // An unsuitable second wall is passed over and the first stays chosen, so another can be
    // clicked at once.
    if (!WallEnko_SecondOk(w.Floor.walls, k1_, k))
        return;
    k2_ = k;
    f2_ = Wall_FootOn(p, wr.Sin);
    qrt95::Element_Sides_Draw(wr.WallZokusei, wr.Sin, wr.L1, wr.L2, kWallLightBlue, kWallYellow);
    // Kept as text: the prompt shows it and typed() checks the radius against it.
    hankeiMax_ = WallEnko_HankeiMax(w.Floor.wall(k1_), wr);
    step_ = Step::TypeRadius;
    w.Calc_Open(p.x, p.y);
    qrt95::setShown(*w.ComHCLM, false);
    w.CalcMae_Offer(true);
}

qrt95::Entry WallEnkoCommand::typed(const QString& entry)
{
    QString t = entryValue(entry);
    w.CalcMae_Repeat(t, true);
    const float R = float(qrt95::Entry_Number(t));
    // On a refused radius the calculator opens again at the second wall's point, with both walls
    // and the step kept. The value is not remembered, as CalcMae_Set comes after this test.
    if (!WallEnko_RadiusOk(R, hankeiMax_)) {
        reopenCalc(f2_);
        w.CalcMae_Offer(true);
        return qrt95::Entry::Taken;
    }
    w.CalcMae_Set(t);
    w.CalcText_Clear();
    // The two walls are gone when an undo came in between: nothing to round.
    if (k1_ > w.wallSu() || k2_ > w.wallSu()) {
        // For example k2_ = 7 with 6 walls left. Tested before Undo_Backup, so giving up here adds
        // no undo copy.
        restart();
        w.WallMenus_Enable();
        return qrt95::Entry::Taken;
    }
    w.Undo_Backup();
    // Writes only if the rounding succeeded; the redraw below runs either way and clears the
    // highlight from the two walls.
    if (WallEnko_Round(w.Floor, k1_, k2_, f1_.x, f1_.y, f2_.x, f2_.y, R))
        w.Wall_Write();
    w.Plan_Redraw();
    restart();
    w.WallMenus_Enable();
    return qrt95::Entry::Taken;
}

void WallEnkoCommand::cancel() { restart(); }

// ------------------------------------------------------------------ 壁厚表示

QString WallSunpoCommand::name() const { return kCmdWallSunpo; }

QString WallSunpoCommand::prompt() const { return QStringLiteral("壁を指示(中止→[清]ｸﾘｯｸ)"); }

// Nothing to prepare: each click is complete in itself and no step is kept between clicks.
void WallSunpoCommand::start() {}

void WallSunpoCommand::click(PlanPoint& p)
{
    // The wall pieces are built anew at each click, so the thickness shown comes from the walls as
    // they are now.
    qrt95::Width_Dim_Draw(w, p.x, p.y, kWallDimColour, int16_t(w.wallSu()), qrt95::MemberPieces(w.Floor.walls));
}

} // namespace plan
