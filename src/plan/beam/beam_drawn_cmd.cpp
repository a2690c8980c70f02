// Drawn beams: 作図梁 (guide lines), the crossing points of 梁仮線終了, 梁実線作図 (provisional
// beams) and the joining and building of 梁実線終了.
#include "plan/beam/beam_drawn_cmd.h"

#include "plan/beam/frm_beam.h"
#include "platform/core/vb_runtime.h"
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

#include <cmath>

namespace plan {

using qrt95::LineArc;
using qrt95::PlanPoint;
using qrt95::XorFigure;

namespace {

constexpr int kArrowBand = 7;
constexpr int kTurnBands = 8;   // 8 to 10: the pivot's guide, arrow and turned line
constexpr int32_t kKariYellow = 0x00FFFF;
constexpr int32_t kKasenButtonColour = 0xE0E0E0;
constexpr int32_t kJissenButtonColour = 0xC0FFFF;

const QString kGridPrompt = QStringLiteral("基準線を指示して下さい。");
const QString kKasenEnd = QStringLiteral("梁仮線終了");
const QString kJissenEnd = QStringLiteral("梁実線終了");

int16_t kindOf(const LineArc& e) { return e.R > 0 ? qrt95::kKindArc : qrt95::kKindLine; }

void xorLine(const LineArc& e, int32_t colour) { qrt95::Rubber_Draw(kindOf(e), e.x1, e.y1, e.R, e.x2, e.y2, colour, 0); }

void reopenCalc(FrmBeam& w, const PlanPoint& at)
{
    w.Calc_Open(at.x, at.y);
    qrt95::WariCom_Hide();
}

void kariButton(FrmBeam& w, const QString& caption, int32_t colour)
{
    w.KariEndCom->setCaption(caption);
    w.KariEndCom->setBackColor(colour);
}

} // namespace

// ------------------------------------------------------------------ the provisional elements

void BeamKari::kasenXor() const
{
    for (const Kasen& k : kasen) {
        xorLine(k.A, kBeamTeal);
        if (k.Haba > 0)
            xorLine(k.B, kBeamTeal);
    }
}

void BeamKari::marksXor() const
{
    for (const GuidePoint& m : marks)
        qrt95::Circle_XorDraw(m.first, m.second, kBeamRed, qrt95::planView().ZuScale);
}

void BeamKari::piecesXor() const
{
    for (const KariBeam& k : pieces)
        for (int32_t c : {kBeamTeal, kKariYellow}) {
            xorLine(k.A, c);
            xorLine(k.B, c);
        }
}

int BeamGen_Store(FrmBeam& w, const KariBeam& k)
{
    BeamSite site = w.BeamSite_Make();
    const BeamGenResult r = Beam_FromKariBem(site, k);
    for (int i : r.stored) {
        const BeamRec& b = w.Floor.beam(i);
        qrt95::Beam_Name_Draw(QString(), b.Sin, b.A, b.B, kBeamWhite, kBeamWhite);
        float mx = 0, my = 0;
        qrt95::Element_MidPoint(b.Sin.x1, b.Sin.y1, b.Sin.R, b.Sin.x2, b.Sin.y2, mx, my);
        qrt95::Width_Dim_Draw(w, mx, my, kBeamOlive, int16_t(w.bemCount()), qrt95::BeamLines(w.Floor.beams));
    }
    if (!r.stored.empty())
        w.BeamMenus_Enable(w.bemCount());
    return int(r.stored.size());
}

// ------------------------------------------------------------------ 作図梁

SakuzuHariCommand::SakuzuHariCommand(qrt95::PlanCommandForm& window)
    : DrawnMemberCommand(window,
                         {kGridPrompt, QStringLiteral("梁線の方向を指示(基準線の交点ｸﾘｯｸ→回転)"), QStringLiteral("梁線の方向を指示"),
                          QStringLiteral("梁面までの距離を入力して下さい。"), QStringLiteral("梁巾の方向を指示して下さい。"),
                          QStringLiteral("梁厚を入力して下さい。")},
                         kArrowBand, kTurnBands, kBeamRed, kBeamTeal)
{
}

void SakuzuHariCommand::start()
{
    w.BeamMenus_Disable();
    qrt95::setShown(*w.ComHelpBotn, true);
    qrt95::Marks_Erase();
    if (!keepGuides_) {
        kari_.kasenXor();
        kari_.clear();
    }
    keepGuides_ = false;
    DrawnMemberCommand::start();
}

void SakuzuHariCommand::referencePicked()
{
    for (vbui::CommandButton* b : {w.KariEndCom, w.ComWCLM, w.ComWsenYK})
        qrt95::setShown(*b, false);
}

// A parallel line under the click is the first face: column edges, boundary lines, beam and wall faces.
LineArc SakuzuHariCommand::lineAt(const PlanPoint& p)
{
    LineArc e;
    BeamSite site = w.BeamSite_Make();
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
    if (step() != Step::TypeWidth)
        return true;
    // A width above 0 and below 100 is not taken: the panel stays open with it.
    const double v = vb::Val(entryValue(entry));
    return !(v > 0 && v < 100);
}

bool SakuzuHariCommand::widthTaken(QString& t)
{
    if (t.isEmpty() && vb::Val(maeWidth()) != 0)
        t = maeWidth();
    if (int(kari_.kasen.size()) >= kMaxKasen) {
        reopenCalc(w, widthSide());
        return false;
    }
    qrt95::CalcDspCombo_Add(w, t);
    const Kasen k = Kasen_Make(ref_.face(), widthSide().x, widthSide().y, float(vb::Val(t)));
    if (k.Haba > 0)
        xorLine(k.B, kBeamTeal);
    kari_.kasen.push_back(k);
    return true;
}

void SakuzuHariCommand::memberMade()
{
    w.WallToggles_Show();
    w.BeamMenus_Restore();
}

bool SakuzuHariCommand::lastMemberTakenBack()
{
    if (kari_.kasen.empty())
        return false;
    const Kasen& k = kari_.kasen.back();
    xorLine(k.A, kBeamTeal);
    if (k.Haba > 0)
        xorLine(k.B, kBeamTeal);
    kari_.kasen.pop_back();
    if (kari_.kasen.empty())
        for (vbui::CommandButton* b : {w.KariEndCom, w.ComWCLM, w.ComWsenYK})
            qrt95::setShown(*b, false);
    return true;
}

void SakuzuHariCommand::backAtStart()
{
    w.BeamMenus_Restore();
    if (!kari_.kasen.empty())
        w.WallToggles_Show();
}

void SakuzuHariCommand::redrawn()
{
    band(kArrowBand).forget();
    if (!kari_.kasen.empty() && !w.KariEndCom->isVisible())
        w.WallToggles_Show();
}

void SakuzuHariCommand::endList()
{
    if (kari_.kasen.empty() || step() != Step::PickReference)
        return;
    w.Undo_Backup();
    BeamSite site = w.BeamSite_Make();
    kari_.marks = KasenTen_Collect(site, kari_.kasen);
    for (vbui::CommandButton* b : {w.KariEndCom, w.ComWCLM, w.ComWsenYK})
        qrt95::setShown(*b, false);
    kari_.marksXor();
    kariButton(w, kJissenEnd, kJissenButtonColour);
    w.Command_Start(kCmdKariBem);
}

// ------------------------------------------------------------------ 梁実線作図

KariBemCommand::KariBemCommand(qrt95::PlanCommandForm& window, BeamKari& kari) : BeamCommand(window), kari_(kari) {}

QString KariBemCommand::prompt() const
{
    if (pick_.step == Step::PickEnd)
        return pick_.arc.R > 0 ? QStringLiteral(" 円弧梁の終点を指示。") : QStringLiteral(" 梁の終点を指示。円弧の場合→円弧をｸﾘｯｸ");
    return kari_.pieces.empty() ? QStringLiteral("梁始点を指示して下さい") : QStringLiteral(" 梁の始点を指示。");
}

void KariBemCommand::start() { pick_.reset(); }

void KariBemCommand::KariBem_Pick(PlanPoint& p)
{
    std::vector<PlanPoint> marks;
    for (const GuidePoint& m : kari_.marks)
        marks.push_back(PlanPoint{m.first, m.second});
    const PlanPoint& s = pick_.start;
    const auto arcAt = [&](const PlanPoint& q) -> const LineArc* {
        const int i = Kasen_ArcAt(kari_.kasen, q.x, q.y, s.x, s.y);
        return i == 0 ? nullptr : &kari_.kasen[size_t(i - 1)].C;
    };
    PlanPoint e;
    if (pick_.click(p, marks, arcAt, band(kArrowBand), e) != qrt95::MarkPiecePick::Click::End)
        return;
    // The start again, or an end on no guide line through the start: another end is awaited.
    if (std::fabs(double(e.x) - s.x) < 1 && std::fabs(double(e.y) - s.y) < 1)
        return;
    const LineArc& arc = pick_.arc;
    const int g = Kasen_Carrying(kari_.kasen, s.x, s.y, e.x, e.y, arc.R, arc.x1, arc.y1);
    if (g == 0 || int(kari_.pieces.size()) >= kMaxKariBeams)
        return;
    band(kArrowBand).erase();
    const KariBeam piece = KariBem_Make(kari_.kasen[size_t(g - 1)], s.x, s.y, e.x, e.y, arc.R > 0 ? arc.y2 : 0);
    kari_.pieces.push_back(piece);
    for (int32_t c : {kBeamTeal, kKariYellow}) {
        xorLine(piece.A, c);
        xorLine(piece.B, c);
    }
    pick_.finished();
    w.EndButton_Show(*w.KariEndCom, e);
    w.WallToggles_Show();
}

void KariBemCommand::HariJissen_Rubber(const PlanPoint& p) { pick_.showBand(band(kArrowBand), p, kBeamRed); }

bool KariBemCommand::stepBack(const PlanPoint&)
{
    const auto undraw = [](const KariBeam& k) {
        for (int32_t c : {kKariYellow, kBeamTeal}) {
            xorLine(k.A, c);
            xorLine(k.B, c);
        }
    };
    if (pick_.stepBack(band(kArrowBand), kari_.pieces, undraw))
        return true;
    backToSakuzu();
    return true;
}

void KariBemCommand::backToSakuzu()
{
    kari_.marksXor();
    kari_.marks.clear();
    kariButton(w, kKasenEnd, kKasenButtonColour);
    if (auto* s = dynamic_cast<SakuzuHariCommand*>(w.Command_Find(kCmdSakuzuHari)))
        s->keepGuides();
    w.Command_Start(kCmdSakuzuHari);
    w.EndButton_Show(*w.KariEndCom, PlanPoint{});
    w.WallToggles_Show();
}

void KariBemCommand::cancel() { band(kArrowBand).erase(); }

void KariBemCommand::endList()
{
    band(kArrowBand).erase();
    for (vbui::CommandButton* b : {w.KariEndCom, w.ComWCLM, w.ComWsenYK})
        qrt95::setShown(*b, false);
    {
        qrt95::PlanBusy busy(w);
        w.Undo_Backup();
        std::vector<KariBeam> pieces = std::move(kari_.pieces);
        kari_.clear();
        KariBem_Join(pieces);
        kariButton(w, kKasenEnd, kKasenButtonColour);
        w.Plan_Redraw();
        for (const KariBeam& k : pieces)
            BeamGen_Store(w, k);
    }
    w.Command_Start(kCmdSakuzuHari);
    // 作図梁 again at its first step, the menus as after a guide line.
    w.BeamMenus_Restore();
}

void BeamDrawn_Register(FrmBeam& w)
{
    SakuzuHariCommand& sakuzu = w.Command_Add<SakuzuHariCommand>();
    BeamKari& kari = sakuzu.kari();
    w.Command_Add<KariBemCommand>(kari);
    w.overlays.push_back([&kari] {
        kari.kasenXor();
        kari.marksXor();
        kari.piecesXor();
    });
}

} // namespace plan
