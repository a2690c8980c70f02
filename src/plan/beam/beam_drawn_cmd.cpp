// Drawn beams: 作図梁 (guide lines), the crossing points of 梁仮線終了, 梁実線作図 (provisional
// beams) and the joining and building of 梁実線終了.
#include "plan/beam/beam_drawn_cmd.h"

#include "plan/beam/frm_beam.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/elements/member_pieces.h"
#include "shared/model/geom/geom.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/element_draw.h"
#include "shared/ui/elements/width_dim.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

using qrt95::LineArc;
using qrt95::PlanPoint;
using qrt95::XorFigure;

namespace {

const QString kGridPrompt = QStringLiteral("基準線を指示して下さい。");

void reopenCalc(FrmBeam& w, const PlanPoint& at)
{
    w.Calc_Open(at.x, at.y);
    qrt95::WariCom_Hide();
}

// KariEndCom also governs undo: undoAllowed() is false while it is visible, so hiding it here
// opens undo again.
void togglesHide(FrmBeam& w)
{
    for (vbui::CommandButton* b : {w.KariEndCom, w.ComWCLM, w.ComWsenYK})
        qrt95::setShown(*b, false);
}

} // namespace

// ------------------------------------------------------------------ the provisional elements

const int32_t BeamDrawn::kSetColour = kBeamTeal;
const int32_t BeamDrawn::kMarkColour = kBeamRed;
const int32_t BeamDrawn::kBandColour = kBeamRed;

// Kasen_ArcAt counts from 1 and gives 0 for no arc. The pointer returned leads into kasen, so it
// holds only until that vector changes.
const LineArc* BeamDrawn::arcAt(const std::vector<ProvisionalMember>& kasen, const PlanPoint& q, const PlanPoint& s)
{
    const int i = Kasen_ArcAt(kasen, q.x, q.y, s.x, s.y);
    return i == 0 ? nullptr : &kasen[size_t(i - 1)].centre;
}

std::optional<ProvisionalMember> BeamDrawn::piece(const BeamKari& kari, const PlanPoint& s, const PlanPoint& e,
                                         const LineArc& arc)
{
    // Both ends must lie on one and the same guide line. No piece is made if none carries them, or
    // once kMaxKariBeams pieces exist.
    const int g = Kasen_Carrying(kari.sets, s.x, s.y, e.x, e.y, arc.R, arc.x1, arc.y1);
    if (g == 0 || int(kari.pieces.size()) >= kMaxKariBeams)
        return std::nullopt;
    // arc.y2 is passed on only for an arc, that is with R above 0; a straight piece gets 0 there.
    return KariBem_Make(kari.sets[size_t(g - 1)], s.x, s.y, e.x, e.y, arc.R > 0 ? arc.y2 : 0);
}

int BeamGen_Store(FrmBeam& w, const ProvisionalMember& k)
{
    BeamSite site = w.BeamSite_Make();
    // BeamSite_Make puts Beam_Write here. Emptied, a batch of five provisional beams leads to one
    // write in piecesBuilt instead of a write for each.
    site.save = nullptr;
    const BeamGenResult r = Beam_FromKariBem(site, k);
    // One provisional beam can give several beams, or none, so each stored number is drawn and
    // dimensioned by itself.
    for (int i : r.stored) {
        const BeamRec& b = w.Floor.beam(i);
        qrt95::Beam_Name_Draw(QString(), b.Sin, b.A, b.B, kBeamWhite, kBeamWhite);
        float mx = 0, my = 0;
        const auto mid = qrt95::Element_MidPoint(b.Sin);
        mx = mid.x;
        my = mid.y;
        qrt95::Width_Dim_Draw(w, mx, my, kBeamOlive, int16_t(w.bemCount()), qrt95::MemberPieces(w.Floor.beams));
    }
    if (!r.stored.empty())
        w.BeamMenus_Enable(w.bemCount());
    return int(r.stored.size());
}

// ------------------------------------------------------------------ 作図梁

SakuzuHariCommand::SakuzuHariCommand(qrt95::PlanCommandForm& window)
    : DrawnSetsCommand(window, ownKari,
                       {kGridPrompt, QStringLiteral("梁線の方向を指示(基準線の交点ｸﾘｯｸ→回転)"), QStringLiteral("梁線の方向を指示"),
                        QStringLiteral("梁面までの距離を入力して下さい。"), QStringLiteral("梁巾の方向を指示して下さい。"),
                        QStringLiteral("梁厚を入力して下さい。")},
                       kBeamRed)
{
}

void SakuzuHariCommand::start()
{
    // The menus shut here come back through memberMade when a guide line is stored, or through
    // backAtStart.
    w.BeamMenus_Disable();
    qrt95::setShown(*w.ComHelpBotn, true);
    qrt95::Marks_Erase();
    DrawnSetsCommand::start();
}

void SakuzuHariCommand::referencePicked() { togglesHide(w); }

// A parallel line under the click is the first face: column edges, boundary lines, beam and wall faces.
LineArc SakuzuHariCommand::lineAt(const PlanPoint& p)
{
    LineArc e;
    BeamSite site = w.BeamSite_Make();
    // An empty LineArc stands for no line found under the click.
    return Get_Wall_Kyokai_Line_On_SijiTen(site, p.x, p.y, e) ? e : LineArc{};
}

LineArc SakuzuHariCommand::faceAtDistance(const LineArc& line, const PlanPoint& side, double d)
{
    return Kasen_FirstFace(line, side.x, side.y, float(d));
}

void SakuzuHariCommand::distanceTaken(const QString& t)
{
    qrt95::CalcDspCombo_Add(w, t);
    qrt95::WariCom_Show();
}

bool SakuzuHariCommand::entryReady(const QString& entry) const
{
    // Only the width step is checked here; entries of the other steps pass as they are.
    if (step() != Step::TypeWidth)
        return true;
    // A width above 0 and below 100 is not taken: the panel stays open with it.
    const double v = qrt95::Entry_Number(entryValue(entry));
    // The sum is worked out before the test: 50+40 is refused as 90, while 50+50 passes as 100.
    // Zero and negative values are not refused here.
    if (!(v > 0 && v < 100))
        return true;
    vbui::MsgBox(QStringLiteral("梁巾は100以上の数値（mm）で入力して下さい。"), vbui::vbOKOnly | vbui::vbExclamation,
                 QStringLiteral("梁巾入力エラー"));
    return false;
}

bool SakuzuHariCommand::widthTaken(QString& t)
{
    // An empty entry takes the previous width, if there is one. It is written back into t, so the
    // caller sees the width really used.
    if (t.isEmpty() && qrt95::Entry_Number(maeWidth()) != 0)
        t = maeWidth();
    // With kMaxKasen guide lines laid, no more are added: the entry panel opens again at the side
    // point and false tells the caller that the width was not taken.
    if (int(kari_.sets.size()) >= kMaxKasen) {
        reopenCalc(w, widthSide());
        return false;
    }
    qrt95::CalcDspCombo_Add(w, t);
    setAdd(Kasen_Make(ref_.face(), widthSide().x, widthSide().y, float(qrt95::Entry_Number(t))));
    return true;
}

void SakuzuHariCommand::memberMade()
{
    w.WallToggles_Show();
    w.BeamMenus_Restore();
}

void SakuzuHariCommand::setTakenBack()
{
    // The toggles go only with the last guide line; while others remain they are still needed.
    if (kari_.sets.empty())
        togglesHide(w);
}

void SakuzuHariCommand::backAtStart()
{
    w.BeamMenus_Restore();
    if (!kari_.sets.empty())
        w.WallToggles_Show();
}

void SakuzuHariCommand::redrawn()
{
    // An XOR figure is erased by drawing it a second time. After a redraw the old arrow is gone
    // from the canvas, so the band must forget it, or the next erase would draw it instead.
    band(kDrawnArrowBand).forget();
    if (!kari_.sets.empty() && !w.KariEndCom->isVisible())
        w.WallToggles_Show();
}

void SakuzuHariCommand::toPieces()
{
    w.Undo_Backup();
    BeamSite site = w.BeamSite_Make();
    std::vector<PlanPoint> marks;
    // The crossing points are worked out from the guide lines and then moved into kari_, so marks
    // is not to be used after toPieces.
    for (const PlanPoint& m : KasenTen_Collect(site, kari_.sets))
        marks.push_back(m);
    togglesHide(w);
    kari_.toPieces(w, std::move(marks));
}

// ------------------------------------------------------------------ 梁実線作図

void KariBemCommand::pieceAdded() { w.WallToggles_Show(); }

void KariBemCommand::backAtSets() { w.WallToggles_Show(); }

void KariBemCommand::piecesBuilt()
{
    togglesHide(w);
    {
        qrt95::PlanBusy busy(w);
        w.Undo_Backup();
        // The pieces are moved out before clear() empties what the two commands share. The
        // clearing must also come before Plan_Redraw, because the overlay set in
        // BeamDrawn_Register draws whatever kari_ still holds.
        std::vector<ProvisionalMember> pieces = std::move(kari_.pieces);
        kari_.clear();
        // The ends are joined across all pieces before the first beam is generated, since
        // BeamGen_Store sees only one piece at a time.
        KariBem_Join(pieces);
        BeamKari::setsEndButton(w);
        // The redraw comes before the storing: BeamGen_Store draws its new beams and their width
        // dimensions straight onto the fresh plan.
        w.Plan_Redraw();
        int stored = 0;
        for (const ProvisionalMember& k : pieces)
            stored += BeamGen_Store(w, k);
        if (stored > 0)
            w.Beam_Write();
    }
    // SakuzuHariCommand::start shuts the menus, so the restore has to come after this call.
    w.Command_Start(kCmdSakuzuHari);
    // 作図梁 again at its first step, the menus as after a guide line.
    w.BeamMenus_Restore();
}

void BeamDrawn_Register(FrmBeam& w)
{
    SakuzuHariCommand& sakuzu = w.Command_Add<SakuzuHariCommand>();
    // The guide lines belong to 作図梁, and both 梁実線作図 and the overlay hold only a reference to them.
    // So 作図梁 is registered first and must live as long as the other two.
    BeamKari& kari = sakuzu.kari();
    w.Command_Add<KariBemCommand>(kari);
    w.overlays.push_back([&kari] { kari.allXor(); });
}

} // namespace plan
