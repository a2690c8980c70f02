// 個別削除 and 矩囲削除.
#include "plan/foundation/kiso_delete_cmd.h"
#include "platform/core/palette.h"

#include "plan/foundation/frm_kiso.h"
#include "platform/ui/dialogs.h"
#include "shared/model/elements/footing_strip.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/forms/form_buttons.h"

namespace plan {

namespace {

using vb::palette::kDarkBlue;    // 1
// Deletes foundations, either those under a click or those chosen by a box and further clicks.
// Both commands let the model functions change w.Floor and get back a KisoDeleted saying which
// kinds were touched. That result decides which files are written, and is also added up in last_
// so that an undo can be limited to the same kinds. The box command moves from the corners to
// Step::EditSelection, and returns to the first corner after deleting.
constexpr int32_t kLightBlue = vb::palette::kBlue;   // 9

void edgesDraw(const std::vector<LineArc>& edges, int32_t colour)
{
    for (const LineArc& e : edges)
        qrt95::Shape_DrawElement(e, colour);
}

std::vector<LineArc> stripEdges(const CfKisoRec& c)
{
    const auto o = qrt95::StripFooting_Outline(c.CftS1, c.CftS2);
    return {o.begin(), o.end()};
}

// The cut outline is preferred and the full one serves when there is no cut. The result refers
// into the record, so it must not be kept across a change to the list.
const std::vector<LineArc>& matEdges(const BetaKisoRec& m) { return m.BetaCut.empty() ? m.BetaEdge : m.BetaCut; }

} // namespace

bool KisoDeleted_Write(const KisoFloor& f, const KisoDeleted& d)
{
    // A kind that was not deleted from counts as saved, so its file is left alone.
    const bool ok = (!d.footings || Footing_Save(f)) && (!d.strips || StripFooting_Save(f)) &&
                    (!d.mats || MatFoundation_Save(f));
    if (!ok)
        vbui::MsgBox(QStringLiteral("基礎データのファイルを保存できませんでした。前回保存した内容が残っています。"),
                     vbui::vbExclamation, QStringLiteral("基礎データ保存エラー"));
    return ok;
}

void KisoDeleted_UndoSwap(KisoFloor& f, const KisoDeleted& d)
{
    if (d.footings)
        Footing_UndoSwap(f);
    if (d.strips)
        StripFooting_UndoSwap(f);
    if (d.mats)
        MatFoundation_UndoSwap(f);
}

// ------------------------------------------------------------------ 個別削除

KobetuKillCommand::KobetuKillCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<frmKISO&>(window))
{
}

void KobetuKillCommand::start()
{
    last_ = {};
    w.KisoMenus_Disable();
    qrt95::setShown(*w.ComHelpBotn, false);
}

void KobetuKillCommand::Foundation_DeleteAtClick(qrt95::PlanPoint& p)
{
    KisoFloor& f = w.Floor;
    // The outlines are copied before the deletion, because afterwards the indices d and m may name
    // other records or none. Index 0 means nothing was hit and gives an empty outline.
    const int d = Footing_At(f, p.x, p.y), m = Mat_At(f, p.x, p.y);
    const std::vector<LineArc> footing = d > 0 ? f.Dks[size_t(d - 1)].DksEdge : std::vector<LineArc>{};
    const std::vector<LineArc> mat = m > 0 ? matEdges(f.Beta[size_t(m - 1)]) : std::vector<LineArc>{};
    const KisoDeleted done = plan::Foundation_DeleteAtClick(f, p.x, p.y);
    if (!done.any())
        return;
    // The flags add up over the clicks since start(): a footing deleted first and a mat later
    // leave both set. The save below takes done, which covers this click alone.
    last_.footings |= done.footings;
    last_.strips |= done.strips;
    last_.mats |= done.mats;
    KisoDeleted_Write(f, done);
    // What went stays in dark blue until the next redraw; a strip simply disappears.
    w.Plan_Redraw();
    // Drawn after the redraw, which would otherwise wipe these outlines.
    edgesDraw(footing, kDarkBlue);
    edgesDraw(mat, kDarkBlue);
}

// ------------------------------------------------------------------ 矩囲削除

KuiKillCommand::KuiKillCommand(qrt95::PlanCommandForm& window)
    : BoxCommand(window), w(static_cast<frmKISO&>(window))
{
}

QString KuiKillCommand::prompt() const
{
    if (step_ == Step::EditSelection)
        return QStringLiteral(" 追加・削除があれば指示して下さい。");
    return boxPrompt(QStringLiteral(" 矩囲領域の第1点を指示。"));
}

void KuiKillCommand::start()
{
    BoxCommand::start();
    sel_.clear();
    last_ = {};
    w.KisoMenus_Disable();
}

void KuiKillCommand::boxDone(const KisoBox& box, const qrt95::PlanPoint& last)
{
    Foundation_BoxSelect(w.Floor, sel_, box.x1, box.y1, box.x2, box.y2, true);
    step_ = Step::EditSelection;
    w.EndButton_Show(*w.SijiEndCom, last);
    Selection_Draw();
}

// Foundation_ToggleSelect
void KuiKillCommand::afterBox(qrt95::PlanPoint& p)
{
    if (step_ != Step::EditSelection)
        return;
    // Selection_Draw paints chosen foundations and nothing else, so one just taken out loses its
    // marking through the full redraw before it.
    if (Foundation_ToggleSelect(w.Floor, sel_, p.x, p.y, true).any()) {
        w.Plan_Redraw();
        Selection_Draw();
    }
}

void KuiKillCommand::Selection_Draw() const
{
    const KisoFloor& f = w.Floor;
    // Marks and records are walked together up to the shorter list, so a mark without a record is
    // passed over.
    for (size_t i = 0; i < sel_.FootingSelected.size() && i < f.Dks.size(); ++i)
        if (sel_.FootingSelected[i] != 0)
            plan::Footing_Draw(f.Dks[i], true);
    for (size_t i = 0; i < sel_.StripSelected.size() && i < f.Cft.size(); ++i)
        if (sel_.StripSelected[i] != 0)
            edgesDraw(stripEdges(f.Cft[i]), kLightBlue);
    for (size_t i = 0; i < sel_.MatSelected.size() && i < f.Beta.size(); ++i)
        if (sel_.MatSelected[i] != 0)
            edgesDraw(matEdges(f.Beta[i]), kLightBlue);
}

void KuiKillCommand::Foundation_DeleteSelected()
{
    if (step_ != Step::EditSelection)
        return;
    qrt95::setShown(*w.SijiEndCom, false);
    const KisoDeleted done = plan::Foundation_DeleteSelected(w.Floor, sel_);
    // An empty selection skips the save but still goes back to the first corner below, ready for
    // another box.
    if (done.any()) {
        last_.footings |= done.footings;
        last_.strips |= done.strips;
        last_.mats |= done.mats;
        KisoDeleted_Write(w.Floor, done);
    }
    step_ = Step::PickFirstCorner;
    again_ = false;
    w.Plan_Redraw();
}

void KuiKillCommand::cancel()
{
    BoxCommand::cancel();
    // last_ is left as it is, so lastDeleted() still answers after a cancel; start() resets it.
    sel_.clear();
    qrt95::setShown(*w.SijiEndCom, false);
}

} // namespace plan
