// Drawn walls: 作図壁 (provisional sets), the candidate points of 壁仮線終了, 壁実線作図 (pieces)
// and the joining and building of 壁実線終了.
#include "plan/wall/wall_drawn_cmd.h"

#include "plan/wall/frm_wall.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/elements/end_join.h"
#include "shared/model/elements/wall_edges.h"
#include "shared/model/geom/geom.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"
#include "shared/ui/plancmd/plan_command_form.h"

#include <cmath>

namespace plan {

using qrt95::LineArc;
using qrt95::PlanPoint;
using qrt95::XorFigure;

namespace {

constexpr int kArrowBand = 7;
constexpr int kTurnBands = 8;   // 8 to 10: the pivot's guide, arrow and turned direction
constexpr int kMaxMarks = 500;

const QString kRefPrompt = QStringLiteral("基準線を指示して下さい。");

int16_t kindOf(const LineArc& e) { return e.R > 0 ? qrt95::kKindArc : qrt95::kKindLine; }

void xorLine(const LineArc& e, int32_t colour) { qrt95::Rubber_Draw(kindOf(e), e.x1, e.y1, e.R, e.x2, e.y2, colour, 0); }

// The vector of length d from f towards p (zero when p lies on f).
PlanPoint towards(const PlanPoint& f, const PlanPoint& p, double d)
{
    const double dx = double(p.x) - f.x, dy = double(p.y) - f.y, l = std::hypot(dx, dy);
    if (l == 0)
        return PlanPoint{};
    return PlanPoint{float(dx / l * d), float(dy / l * d)};
}

LineArc moved(const LineArc& e, const PlanPoint& v) { return LineArc{e.x1 + v.x, e.y1 + v.y, 0, e.x2 + v.x, e.y2 + v.y}; }

// The arc of e's circle on the side of p, its radius changed by d.
LineArc offsetArc(const LineArc& e, const PlanPoint& p, double d)
{
    const double D = std::hypot(double(p.x) - e.x1, double(p.y) - e.y1);
    return LineArc{e.x1, e.y1, float(D < e.R ? e.R - d : e.R + d), e.x2, e.y2};
}

bool samePoint(float ax, float ay, float bx, float by)
{
    return std::trunc(double(ax) - bx) == 0 && std::trunc(double(ay) - by) == 0;
}

void addPoint(std::vector<PlanPoint>& pts, double x, double y)
{
    if (x == 0 || y == 0 || int(pts.size()) >= kMaxMarks)
        return;
    for (const PlanPoint& q : pts)
        if (samePoint(float(x), float(y), q.x, q.y))
            return;
    pts.push_back(PlanPoint{float(x), float(y)});
}

} // namespace

// ------------------------------------------------------------------ the provisional elements

void WallKari::setsXor() const
{
    for (const KariSenSet& s : sets) {
        xorLine(s.Sen1, kKariColour);
        if (s.Atu > 0)
            xorLine(s.Sen2, kKariColour);
    }
    for (const PlanPoint& m : marks)
        qrt95::Circle_XorDraw(m.x, m.y, kMarkColour, qrt95::planView().ZuScale);
}

void WallKari::piecesXor() const
{
    for (const ProvisionalWall& k : pieces)
        for (int32_t c : {kKariColour, kWallYellow}) {
            xorLine(k.L1, c);
            xorLine(k.L2, c);
        }
}

std::vector<PlanPoint> WallKari_Marks(const WallFloor& floor, const std::vector<KariSenSet>& sets, qrt95::ColumnCrossFor crossFor)
{
    std::vector<PlanPoint> pts;
    const WallColumns::Arrays& c = floor.columns.c;
    const vb::Array1<qrt95::WallBeamRec> walls = qrt95::WallLines(floor.walls);
    for (const KariSenSet& s : sets) {
        const LineArc& e = s.Sin;
        for (const KariSenSet& o : sets) {
            int16_t n = 0;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            qrt95::Element_Intersect_D(1, n, x1, y1, x2, y2, e.x1, e.y1, e.R, e.x2, e.y2, o.Sin.x1, o.Sin.y1, o.Sin.R,
                                       o.Sin.x2, o.Sin.y2);
            addPoint(pts, x1, y1);
            addPoint(pts, x2, y2);
        }
        vb::Array1<float> X(kMaxMarks), Y(kMaxMarks);
        int16_t n = 0;
        qrt95::Column_CrossPts_Collect(crossFor, e, floor.columns.count, c.Name, 1, c.EdgeCount, c.X1, c.Y1, c.X2, c.Y2,
                                       n, X, Y);
        if (s.Atu > 10)
            qrt95::Wall_CrossPts_Collect(e, int16_t(floor.wallSu()), walls, n, X, Y);
        for (int i = 1; i <= n; ++i)
            addPoint(pts, X(i), Y(i));
    }
    return pts;
}

void WallKari_JoinEnds(std::vector<ProvisionalWall>& pieces)
{
    std::vector<qrt95::MemberLines> lines;
    for (ProvisionalWall& k : pieces)
        lines.push_back({&k.Sin, &k.L1, &k.L2});
    qrt95::Members_JoinEnds(lines);
}

// ------------------------------------------------------------------ 作図壁

SakuzuWallCommand::SakuzuWallCommand(qrt95::PlanCommandForm& window, WallKari& kari)
    : DrawnMemberCommand(window,
                         {kRefPrompt, QStringLiteral("壁線の方向を指示(基準線の交点ｸﾘｯｸ→回転)"), QStringLiteral("壁線の方向を指示"),
                          QStringLiteral("壁面までの距離を入力して下さい。"), QStringLiteral("壁厚の方向を指示して下さい。"),
                          QStringLiteral("壁厚を入力して下さい。")},
                         kArrowBand, kTurnBands, kWallRed, kKariColour),
      kari_(kari)
{
}

QString SakuzuWallCommand::name() const { return kCmdSakuzuWall; }

void SakuzuWallCommand::start()
{
    begin();
    if (!keepSets_) {
        kari_.setsXor();
        kari_.piecesXor();
        kari_.clear();
    }
    keepSets_ = false;
    DrawnMemberCommand::start();
}

void SakuzuWallCommand::referencePicked()
{
    qrt95::setShown(*w.KariEndCom, false);
    qrt95::setShown(*w.ComHCLM, false);
}

LineArc SakuzuWallCommand::faceWithoutReference(const PlanPoint& p) { return Get_Wall_Line_On_SijiTen(w.Floor, p.x, p.y); }

LineArc SakuzuWallCommand::lineAt(const PlanPoint& p) { return Get_Wall_Line_On_SijiTen(w.Floor, p.x, p.y); }

void SakuzuWallCommand::entryOpened() { qrt95::setShown(*w.ComHCLM, false); }

LineArc SakuzuWallCommand::faceAtDistance(const LineArc& line, const PlanPoint& side, double d)
{
    return line.R > 0 ? offsetArc(line, side, d) : moved(line, towards(Wall_FootOn(side, line), side, d));
}

bool SakuzuWallCommand::key(int keyCode)
{
    return step() == Step::PickWidthSide && qrt95::isArrowKey(keyCode) && w.SideArrow_Turn(kArrowBand);
}

bool SakuzuWallCommand::widthTaken(QString& t)
{
    const double v = vb::Val(t);
    if (v > 0 && v < 50) {
        reopenCalc(widthSide());
        return false;
    }
    if (t.isEmpty() && vb::Val(maeWidth()) != 0)
        t = maeWidth();
    int16_t atu = 0;
    try {
        atu = vb::CInt(vb::Val(t));
    } catch (const vb::Error&) {
        reopenCalc(widthSide());
        return false;
    }
    const PlanPoint& atuSide = widthSide();
    KariSenSet s;
    s.Atu = atu;
    const LineArc& men1 = ref_.face();
    s.Sen1 = men1;
    if (men1.R > 0) {
        s.Sen2 = offsetArc(men1, atuSide, atu);
        s.Sin = offsetArc(men1, atuSide, atu / 2.0);
    } else {
        s.Sen2 = moved(men1, towards(Wall_FootOn(atuSide, men1), atuSide, atu));
        s.Sin = LineArc{(s.Sen1.x1 + s.Sen2.x1) / 2, (s.Sen1.y1 + s.Sen2.y1) / 2, 0, (s.Sen1.x2 + s.Sen2.x2) / 2,
                        (s.Sen1.y2 + s.Sen2.y2) / 2};
    }
    if (atu > 0)
        xorLine(s.Sen2, kKariColour);
    kari_.sets.push_back(s);
    return true;
}

void SakuzuWallCommand::memberMade() { w.WallMenus_Enable(); }

bool SakuzuWallCommand::lastMemberTakenBack()
{
    if (kari_.sets.empty())
        return false;
    xorLine(kari_.sets.back().Sen1, kKariColour);
    if (kari_.sets.back().Atu > 0)
        xorLine(kari_.sets.back().Sen2, kKariColour);
    kari_.sets.pop_back();
    qrt95::setShown(*w.KariEndCom, !kari_.sets.empty());
    return true;
}

void SakuzuWallCommand::backAtStart()
{
    w.WallMenus_Enable();
    if (!kari_.sets.empty())
        w.EndButton_Show(*w.KariEndCom, PlanPoint{});
}

void SakuzuWallCommand::redrawn()
{
    if (!kari_.sets.empty())
        qrt95::setShown(*w.KariEndCom, true);
}

void SakuzuWallCommand::endList()
{
    if (kari_.sets.empty() || step() != Step::PickReference)
        return;
    WallKari_ToJissen(w, kari_, qrt95::ColumnCrossFor::DrawnWall);
}

void WallKari_ToJissen(frmWALL& w, WallKari& kari, qrt95::ColumnCrossFor crossFor)
{
    w.Undo_Backup();
    kari.marks = WallKari_Marks(w.Floor, kari.sets, crossFor);
    qrt95::setShown(*w.KariEndCom, false);
    qrt95::setShown(*w.ComHCLM, false);
    for (const PlanPoint& m : kari.marks)
        qrt95::Circle_XorDraw(m.x, m.y, kMarkColour, qrt95::planView().ZuScale);
    w.KariEndCom->setCaption(QStringLiteral("壁実線終了"));
    w.KariEndCom->setBackColor(0x80FFFF);
    w.Command_Start(kCmdJissen);
}

// ------------------------------------------------------------------ 壁実線作図

WallJissenCommand::WallJissenCommand(qrt95::PlanCommandForm& window, WallKari& kari, SakuzuWallCommand& sakuzu)
    : WallCommand(window), kari_(kari), sakuzu_(sakuzu)
{
}

QString WallJissenCommand::name() const { return kCmdJissen; }

QString WallJissenCommand::prompt() const
{
    if (pick_.step == Step::PickEnd)
        return pick_.arc.R > 0 ? QStringLiteral(" 円弧壁の終点を指示。") : QStringLiteral(" 壁の終点を指示。円弧の場合→円弧をｸﾘｯｸ");
    return kari_.pieces.empty() ? QStringLiteral("壁始点を指示して下さい") : QStringLiteral(" 壁の始点を指示。");
}

void WallJissenCommand::start() { pick_.reset(); }

void WallJissenCommand::WallJissen_Pick(PlanPoint& p)
{
    const PlanPoint& s = pick_.start;
    const auto arcAt = [&](const PlanPoint& q) -> const LineArc* {
        const int i = KariSen_ArcAt(kari_.sets, q.x, q.y, s.x, s.y);
        return i == 0 ? nullptr : &kari_.sets[size_t(i - 1)].Sin;
    };
    PlanPoint e;
    if (pick_.click(p, kari_.marks, arcAt, band(kArrowBand), e) != qrt95::MarkPiecePick::Click::End)
        return;
    if (std::fabs(double(e.x) - s.x) < 1 && std::fabs(double(e.y) - s.y) < 1) {
        band(kArrowBand).erase();
        pick_.step = Step::PickStart;
        return;
    }
    const int k = KariSen_SetFor(kari_.sets, s.x, s.y, e.x, e.y, pick_.arc);
    if (k == 0)
        return;
    band(kArrowBand).erase();
    const KariSenSet& set = kari_.sets[size_t(k - 1)];
    const ProvisionalWall piece = pick_.arc.R > 0 ? WallPiece_Arc(set, s.x, s.y, e.x, e.y, pick_.arc.y2)
                                                  : WallPiece_Straight(set, s.x, s.y, e.x, e.y);
    kari_.pieces.push_back(piece);
    for (int32_t c : {kKariColour, kWallYellow}) {
        xorLine(piece.L1, c);
        xorLine(piece.L2, c);
    }
    pick_.finished();
    w.EndButton_Show(*w.KariEndCom, e);
}

void WallJissenCommand::WallJissen_Rubber(const PlanPoint& p) { pick_.showBand(band(kArrowBand), p, kWallRed); }

bool WallJissenCommand::stepBack(const PlanPoint&)
{
    const auto undraw = [](const ProvisionalWall& k) {
        for (int32_t c : {kWallYellow, kKariColour}) {
            xorLine(k.L1, c);
            xorLine(k.L2, c);
        }
    };
    if (pick_.stepBack(band(kArrowBand), kari_.pieces, undraw))
        return true;
    backToSakuzu();
    return true;
}

void WallJissenCommand::backToSakuzu()
{
    for (const PlanPoint& m : kari_.marks)
        qrt95::Circle_XorDraw(m.x, m.y, kMarkColour, qrt95::planView().ZuScale);
    kari_.marks.clear();
    w.KariEndCom->setCaption(QStringLiteral("壁仮線終了"));
    w.KariEndCom->setBackColor(0xC0C0C0);
    sakuzu_.keepSets();
    w.Command_Start(kCmdSakuzuWall);
    w.EndButton_Show(*w.KariEndCom, PlanPoint{});
}

void WallJissenCommand::cancel() { band(kArrowBand).erase(); }

void WallJissenCommand::endList()
{
    band(kArrowBand).erase();
    {
        qrt95::PlanBusy busy(w);
        w.Undo_Backup();
        WallKari_JoinEnds(kari_.pieces);
        int made = 0;
        for (const ProvisionalWall& k : kari_.pieces)
            made += Wall_Make(w.Floor, k, qrt95::ColumnCrossFor::DrawnWall);
        if (made > 0)
            w.Wall_Write();
        kari_.clear();
    }
    w.KariEndCom->setCaption(QStringLiteral("壁仮線終了"));
    w.KariEndCom->setBackColor(0xC0C0C0);
    qrt95::setShown(*w.KariEndCom, false);
    w.Command_Start(kCmdSakuzuWall);
    w.Plan_Redraw();
}

} // namespace plan
