// 壁下布基礎: the wall piece, its splits and its name.
#include "plan/foundation/kiso_wall_strip_cmd.h"
#include "platform/core/palette.h"

#include "plan/foundation/frm_kiso.h"
#include "plan/foundation/model/kiso_names.h"
#include "plan/foundation/model/kiso_strips.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

namespace {

constexpr int32_t kLightRed = vb::palette::kRed;   // 12

} // namespace

void WallStripCommand::WallStrip_Pick(qrt95::PlanPoint& p)
{
    if (!pickAllowed())
        return;
    // No piece comes back when the click hits a beam, misses the walls or falls on a piece that
    // already has a strip; the click is then passed over silently.
    if (const std::optional<StripSource> piece = WallStrip_PickAt(w.Floor, p.x, p.y))
        Host_Picked(*piece);
}

// Runs when both splits are in, so the strip to be named is already the last of WkCft. The step
// becomes Name first, and the "?" follows the redraw so that it is not painted over.
void WallStripCommand::StripName_KeyShow()
{
    step_ = Step::Name;
    w.Plan_Redraw();
    const LineArc& c = src_.centre;
    qrt95::Name_Text_Draw(c.x1, c.y1, c.R, c.x2, c.y2, QStringLiteral("?"), 12, kLightRed);
    qrt95::FormServicesState& st = qrt95::formState();
    st.KeyText = WallStripName_Proposal(w.Floor.WkCft, w.Floor.WkCftCount());
    // A bare "f" is only the start of a name, so it does not replace the previous name remembered.
    if (st.KeyText != QStringLiteral("f"))
        st.KeyMaeText = st.KeyText;
    float mx = 0, my = 0;
    const auto mid = qrt95::Element_MidPoint(c);
    mx = mid.x;
    my = mid.y;
    qrt95::KeyPicture_Show(mx, my);
    qrt95::KeyProposal_Show(w, st.KeyText, QStringLiteral("f"));
    w.KeyDspText->SetFocus();
}

qrt95::Entry WallStripCommand::keyed(const QString& text)
{
    if (step_ != Step::Name || w.Floor.WkCft.empty())
        return qrt95::Entry::Taken;
    qrt95::FormServicesState& st = qrt95::formState();
    // Enter with nothing typed checks the proposal. On a refusal the strip stays in the batch
    // unnamed, and the panel starts again from the check's restart text.
    const KisoNameCheck c = WallStripName_Check(w.Floor.WkCft, text.isEmpty() ? st.KeyText : text);
    if (!c.ok()) {
        vbui::MsgBox(c.message, vbui::vbOKOnly, kKisoNameTitle);
        st.KeyText = c.restart;
        st.KeyMaeText = c.restart;
        qrt95::KeyProposal_Show(w, st.KeyText, c.restart);
        w.KeyDspText->SetFocus();
        return qrt95::Entry::Taken;
    }
    WallStripName_Commit(c.name);
    return qrt95::Entry::Taken;
}

void WallStripCommand::WallStripName_Commit(const QString& name)
{
    qrt95::KeyProposal_End(w);
    qrt95::setShown(*w.KeyPicture, false);
    qrt95::WariCom_Show();
    // The name goes to the last strip of the batch together with the source of the current pick,
    // so this must happen before pickAgain lets another member be picked.
    WallStrip_NameStore(w.Floor, src_, name);
    float mx = 0, my = 0;
    const auto mid2 = qrt95::Element_MidPoint(src_.centre);
    mx = mid2.x;
    my = mid2.y;
    qrt95::SijiEndCom_Place(mx, my);
    pickAgain();
}

} // namespace plan
