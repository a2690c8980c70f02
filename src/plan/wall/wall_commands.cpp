// The wall window's command table, the entry rules every wall command shares, the scale and the
// column-to-column walls.
#include "plan/wall/wall_commands.h"

#include "plan/wall/frm_wall.h"
#include "plan/wall/wall_drawn_cmd.h"
#include "plan/wall/wall_jw_cmd.h"
#include "plan/wall/wall_slit_cmd.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/geom/geom.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/model/state/outline_state.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_state.h"

#include <cmath>

namespace plan {

using qrt95::PlanPoint;
using qrt95::XorFigure;

void frmWALL::registerCommands()
{
    Command_Add<WallScaleCommand>();
    Command_Add<ClmKanCommand>();
    Command_Add<WallAttrCommand>();
    Command_Add<WallDeleteOneCommand>();
    Command_Add<WallDeleteBoxCommand>();
    Command_Add<WallCopyCommand>(false);
    Command_Add<WallCopyCommand>(true);
    Command_Add<WallEnkoCommand>();
    Command_Add<WallSunpoCommand>();
    auto& sakuzu = Command_Add<SakuzuWallCommand>(Kari);
    Command_Add<WallJissenCommand>(Kari, sakuzu);
    JwCmd = &Command_Add<WallJwCommand>(Kari);
    Command_Add<WallSlitCommand>();
}

// ------------------------------------------------------------------ shared entry rules

WallCommand::WallCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<frmWALL&>(window))
{
}

bool WallCommand::entryReady(const QString& entry) const
{
    if (vb::Val(entry) <= 32000)
        return true;
    qrt95::Marks_Erase();
    return false;
}

QString WallCommand::entryValue(const QString& entry)
{
    if (!entry.contains(QLatin1Char('+')) && !entry.contains(QLatin1Char('-')))
        return entry;
    QString t = qrt95::Formula_Eval(entry);
    // The value text of a whole number ends in its decimal point.
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

void WallCommand::reopenCalc(const PlanPoint& at)
{
    w.Calc_Open(at.x, at.y);
    qrt95::WariCom_Hide();
}

void WallCommand::begin()
{
    w.KeepCmd.clear();
    w.WallMenus_Disable();
    qrt95::setShown(*w.ComHelpBotn, true);
}

qrt95::XorBand& WallCommand::band(int slot) { return w.Band(slot); }

// ------------------------------------------------------------------ 縮尺設定

QString WallScaleCommand::name() const { return kCmdWallScale; }

QString WallScaleCommand::prompt() const { return QStringLiteral("10 ～ 600 までの値を入力 "); }

qrt95::Entry WallScaleCommand::typed(const QString& entry)
{
    const QString t = entryValue(entry);
    // The value without its sign, cut to five characters.
    const QString cut = vb::Str(std::fabs(vb::Val(t))).trimmed().left(5);
    const double scale = vb::Val(cut);
    if (scale < 10 || scale > 600) {
        qrt95::Marks_Erase();
        return qrt95::Entry::Taken;
    }
    qrt95::PlanViewState& v = qrt95::planView();
    v.ZuScale = float(scale);
    w.ZuScaleSave = v.ZuScale;
    w.Picture1->Cls();
    w.View().button(qrt95::ViewButton::BaseView);
    w.CalcDspCombo->setText(t);
    return qrt95::Entry::Taken;
}

// ------------------------------------------------------------------ 柱間壁

namespace {

constexpr int kLineBand = 1, kRubberBand = 2, kGuide1Band = 3, kGuide2Band = 4;

const QString kClmKanFirst = QStringLiteral("柱端点１を指示して下さい。");

bool columnPoint(const WallFloor& f, PlanPoint& p)
{
    const WallColumns::Arrays& c = f.columns.c;
    int16_t found = 0;
    float sx = 0, sy = 0;
    qrt95::Column_Point_Snap(p.x, p.y, found, sx, sy, f.columns.count, c.EdgeCount, c.RefX, c.RefY, c.X1, c.Y1, c.X2,
                             c.Y2);
    if (found == 0)
        return false;
    p = PlanPoint{sx, sy};
    return true;
}

} // namespace

PlanPoint Wall_FootOn(const PlanPoint& p, const qrt95::LineArc& e)
{
    float fx = 0, fy = 0;
    int16_t err = 0;
    qrt95::Point_FootOnElement(p.x, p.y, e.x1, e.y1, e.R, e.x2, e.y2, fx, fy, err);
    return PlanPoint{fx, fy};
}

QString ClmKanCommand::name() const { return kCmdClmKan; }

QString ClmKanCommand::prompt() const
{
    switch (step_) {
    case Step::PickFirst:
        return kClmKanFirst;
    case Step::PickSecond:
        return QStringLiteral("柱端点２を指示して下さい。");
    case Step::PickSide:
        return QStringLiteral("壁のある方向を指示");
    case Step::TypeThickness:
        return QStringLiteral("壁厚を入力して下さい。");
    }
    return QString();
}

void ClmKanCommand::start()
{
    begin();
    // The provisional sets of an unfinished 作図壁 go.
    w.Kari.setsXor();
    w.Kari.clear();
    step_ = Step::PickFirst;
    p1_ = p2_ = side_ = ClmKanPoint{};
    guides_ = ClmKanGuides{};
    qrt95::outlineState().HanClmFlag = 1;
    w.ComHCLM->setCaption(QStringLiteral("半柱有効"));
    for (int i = 1; i <= w.clmSu(); ++i)
        if (w.Floor.columns.c.Name(i).contains(QLatin1Char('H'))) {
            w.ComHCLM_Show();
            break;
        }
}

void ClmKanCommand::ClmKanKabe_Pick(PlanPoint& p)
{
    switch (step_) {
    case Step::PickFirst:
        if (!columnPoint(w.Floor, p))
            return;
        p1_ = ClmKanPoint{p.x, p.y};
        step_ = Step::PickSecond;
        return;
    case Step::PickSecond: {
        if (std::hypot(double(p.x) - p1_.x, double(p.y) - p1_.y) < 100)
            return;
        if (!columnPoint(w.Floor, p))
            return;
        p2_ = ClmKanPoint{p.x, p.y};
        band(kRubberBand).erase();
        band(kLineBand).show(XorFigure{qrt95::kKindLine, p1_.x, p1_.y, 0, p2_.x, p2_.y, kWallRed});
        step_ = Step::PickSide;
        return;
    }
    case Step::PickSide:
        side_ = ClmKanPoint{p.x, p.y};
        step_ = Step::TypeThickness;
        w.Calc_Open(p.x, p.y);
        qrt95::setShown(*w.ComHCLM, false);
        if (vb::Val(qrt95::formState().CalcMaeText) != 0)
            w.CalcDspCombo->setText(qrt95::formState().CalcMaeText);
        return;
    case Step::TypeThickness:
        return;
    }
}

void ClmKanCommand::guidesShow(bool shown)
{
    if (!shown) {
        band(kGuide1Band).erase();
        band(kGuide2Band).erase();
        guides_ = ClmKanGuides{};
        return;
    }
    if (band(kGuide1Band).shown())
        return;
    double a = qrt95::geom::vecAtn2(double(p2_.x) - p1_.x, double(p2_.y) - p1_.y) / 0.01745329277777778;
    if (a < 0)
        a += 360;
    const double r = (a + 90) * 0.01745329277777778;
    const float dx = float(100 * std::cos(r)), dy = float(100 * std::sin(r));
    const float g1[4] = {p1_.x + dx, p1_.y + dy, p2_.x + dx, p2_.y + dy};
    const float g2[4] = {p1_.x - dx, p1_.y - dy, p2_.x - dx, p2_.y - dy};
    for (int i = 0; i < 4; ++i) {
        guides_.HabaSen1[i] = g1[i];
        guides_.HabaSen2[i] = g2[i];
    }
    band(kGuide1Band).show(XorFigure{qrt95::kKindLine, g1[0], g1[1], 0, g1[2], g1[3], kWallLightRed});
    band(kGuide2Band).show(XorFigure{qrt95::kKindLine, g2[0], g2[1], 0, g2[2], g2[3], kWallLightRed});
}

void ClmKanCommand::ClmKanWall_Rubber(const PlanPoint& p)
{
    if (step_ == Step::PickSecond) {
        band(kRubberBand).show(XorFigure{qrt95::kKindLine, p1_.x, p1_.y, 0, p.x, p.y, kWallRed});
        return;
    }
    if (step_ != Step::PickSide)
        return;
    const PlanPoint f = Wall_FootOn(p, qrt95::LineArc{p1_.x, p1_.y, 0, p2_.x, p2_.y});
    if (std::hypot(double(p.x) - f.x, double(p.y) - f.y) > 100) {
        guidesShow(false);
        band(kRubberBand).show(XorFigure::arrow(p.x, p.y, f.x, f.y));
        return;
    }
    band(kRubberBand).erase();
    guidesShow(true);
}

qrt95::Entry ClmKanCommand::ClmKanKabe_AtuKettei(const QString& entry)
{
    qrt95::FormServicesState& st = qrt95::formState();
    QString t = entryValue(entry);
    const double v = vb::Val(t);
    if (v > 0 && v < 50) {
        reopenCalc(PlanPoint{side_.x, side_.y});
        return qrt95::Entry::Taken;
    }
    t = ClmKan_Entry(t, st.CalcMaeText);
    qrt95::CalcDspCombo_Add(w, t);
    st.CalcMaeText = t;
    band(kLineBand).erase();
    band(kRubberBand).erase();
    const ClmKanGuides guides = guides_;
    guidesShow(false);
    w.Undo_Backup();
    const int before = w.wallSu();
    const int16_t atu = ClmKan_Thickness(t);
    if (atu > 0) {
        if (const auto k = ClmKan_Wall(w.Floor, p1_, p2_, side_, guides, atu)) {
            if (Wall_Make(w.Floor, *k, qrt95::ColumnCrossFor::Wall) > 0)
                w.Wall_Write();
        }
    }
    w.Walls_Draw(before + 1);
    restart();
    return qrt95::Entry::Taken;
}

void ClmKanCommand::restart()
{
    qrt95::formState().CalcText.clear();
    step_ = Step::PickFirst;
    p1_ = p2_ = side_ = ClmKanPoint{};
    guides_ = ClmKanGuides{};
    w.WallMenus_Enable();
}

void ClmKanCommand::cancel()
{
    for (int b : {kLineBand, kRubberBand, kGuide1Band, kGuide2Band})
        band(b).erase();
    step_ = Step::PickFirst;
    guides_ = ClmKanGuides{};
}

} // namespace plan
