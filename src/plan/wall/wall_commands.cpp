// The wall window's command table, the entry rules every wall command shares and the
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
#include "shared/ui/plancmd/scale_command.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

using qrt95::PlanPoint;
using qrt95::XorFigure;

// Builds each command once. The three commands given Kari work on the same provisional sets, so
// what one leaves there the others meet. JwCmd points at the command just added and relies on that
// object staying in place as long as the window uses it.
void frmWALL::registerCommands()
{
    qrt95::ScaleCommand::Rule scale;
    // An entry out of range is passed over, the command kept.
    scale.read = [](const QString& entry, QString& value, QString& kept) {
        kept = WallCommand::entryValue(entry);
        // A refused scale becomes an empty value, while kept still holds the entry with its sums
        // worked out.
        value = qrt95::ScaleEntry_Text(kept, 600, true);
        if (value == qrt95::kCalcRefused) {
            value.clear();
            qrt95::Marks_Erase();
        }
        return qrt95::Entry::Taken;
    };
    scale.ready = &WallCommand::entryFits;
    scale.saved = &ZuScaleSave;
    Command_Add<qrt95::ScaleCommand>(std::move(scale));
    Command_Add<ClmKanCommand>();
    Command_Add<WallAttrCommand>();
    Command_Add<WallDeleteOneCommand>();
    Command_Add<WallDeleteBoxCommand>();
    Command_Add<WallCopyCommand>(false);
    Command_Add<WallCopyCommand>(true);
    Command_Add<WallEnkoCommand>();
    Command_Add<WallSunpoCommand>();
    Command_Add<SakuzuWallCommand>(Kari);
    Command_Add<WallJissenCommand>(Kari);
    JwCmd = &Command_Add<WallJwCommand>(Kari);
    Command_Add<WallSlitCommand>();
}

// ------------------------------------------------------------------ shared entry rules

WallCommand::WallCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<frmWALL&>(window))
{
}

// The entry is tested as typed, before its sums are worked out: "20000+20000" passes on its
// leading 20000. Exactly 32000 is still taken; above it the marks are erased as well.
bool WallCommand::entryFits(const QString& entry)
{
    if (qrt95::Entry_Number(entry) <= 32000)
        return true;
    qrt95::Marks_Erase();
    return false;
}

// "100+50" comes back from the evaluation as "150." and leaves here as "150". An entry with
// neither "+" nor "-" is returned as typed, even if it holds another operator.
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

namespace {

const QString kWallAtuTakes = QStringLiteral("壁厚は50以上の数値（mm）で入力して下さい。") + QStringLiteral("\r") +
                              QStringLiteral("入力できるのは数字と . + - × ÷ （ ） です。");
const QString kWallAtuError = QStringLiteral("壁厚入力エラー");

} // namespace

void WallCommand::thicknessRefused(const PlanPoint& at)
{
    qrt95::PlanCommandForm::Entry_RefusedSay(kWallAtuTakes, kWallAtuError);
    reopenCalc(at);
}

void WallCommand::begin()
{
    w.KeepCmd.clear();
    w.WallMenus_Disable();
    qrt95::setShown(*w.ComHelpBotn, true);
}

qrt95::XorBand& WallCommand::band(int slot) { return w.Band(slot); }

// ------------------------------------------------------------------ 柱間壁

namespace {

// Moves p onto the column point found; without one p keeps its value and the answer is false.
bool columnPoint(const WallFloor& f, PlanPoint& p)
{
    const WallColumns::Arrays& c = f.columns.c;
    const auto snap =
        qrt95::Column_Point_Snap(p.x, p.y, f.columns.count, c.EdgeCount, c.RefX, c.RefY, c.X1, c.Y1, c.X2, c.Y2);
    if (!snap)
        return false;
    p = *snap;
    return true;
}

} // namespace

// Gives (0, 0) when the element has no foot for the point, which a caller cannot tell from a real
// foot at the origin.
PlanPoint Wall_FootOn(const PlanPoint& p, const qrt95::LineArc& e)
{
    float fx = 0, fy = 0;
    if (const auto foot = qrt95::Point_FootOnElement(p, e)) {
        fx = foot->x;
        fy = foot->y;
    }
    return PlanPoint{fx, fy};
}

ClmKanCommand::ClmKanCommand(qrt95::PlanCommandForm& window)
    : ColumnMemberCommand(window,
                          {QStringLiteral("柱端点１を指示して下さい。"), QStringLiteral("柱端点２を指示して下さい。"),
                           QStringLiteral("壁のある方向を指示"), QStringLiteral("壁厚を入力して下さい。")},
                          kWallRed, kWallLightRed)
{
}

QString ClmKanCommand::name() const { return kCmdClmKan; }

void ClmKanCommand::start()
{
    begin();
    // What an unfinished 作図壁 left goes.
    w.Kari.allXor();
    // Emptied only after the XOR pass above, which needs the sets still there to take their lines
    // off the screen.
    w.Kari.clear();
    ColumnMemberCommand::start();
    // Each start goes back to half columns counted, with the caption to match, whatever the last
    // run chose. The button itself appears only on a floor that has half columns.
    qrt95::outlineState().HanClmFlag = 1;
    w.ComHCLM->setCaption(QStringLiteral("半柱有効"));
    if (HalfColumns_Exist(w.Floor.columns))
        w.ComHCLM_Show();
}

bool ClmKanCommand::columnPoint(PlanPoint& p) { return plan::columnPoint(w.Floor, p); }

// The guides 100 mm either side of the line.
std::array<qrt95::LineArc, 2> ClmKanCommand::guideLines() const
{
    const PlanPoint &a = p1(), &b = p2();
    // The direction of the line in degrees, brought to 0 or more, then turned by 90 for the
    // offset. From (0, 0) to (4000, 0) the angle is 0 and the offset (0, 100), so the guides run
    // at y 100 and y -100.
    double deg = qrt95::geom::vecAtn2(double(b.x) - a.x, double(b.y) - a.y) / 0.01745329277777778;
    if (deg < 0)
        deg += 360;
    const double r = (deg + 90) * 0.01745329277777778;
    const float dx = float(100 * std::cos(r)), dy = float(100 * std::sin(r));
    return {qrt95::LineArc{a.x + dx, a.y + dy, 0, b.x + dx, b.y + dy},
            qrt95::LineArc{a.x - dx, a.y - dy, 0, b.x - dx, b.y - dy}};
}

// The half-column choice closes once the thickness is asked for.
void ClmKanCommand::widthOpened() { qrt95::setShown(*w.ComHCLM, false); }

bool ClmKanCommand::widthTaken(const QString& entry, QString& width) { return ClmKanKabe_AtuKettei(entry, width); }

// The thickness read; memberMake then builds the wall.
bool ClmKanCommand::ClmKanKabe_AtuKettei(const QString& entry, QString& width)
{
    QString t = entryValue(entry);
    const double v = qrt95::Entry_Number(t);
    // Only values between 0 and 50 are refused here. An entry that reads as 0 goes on to
    // ClmKan_Entry together with the previous thickness. On refusal the calculator opens again at
    // the side point, and width is left untouched.
    if (v > 0 && v < 50) {
        thicknessRefused(side());
        return false;
    }
    // The settled text goes to three places: the calculator's list, the previous value offered
    // next time, and width for memberMake.
    t = ClmKan_Entry(t, w.CalcMae());
    qrt95::CalcDspCombo_Add(w, t);
    w.CalcMae_Set(t);
    width = t;
    return true;
}

// Turns the three picked points, the guides and the thickness text into a wall on the floor. A
// thickness of 0 or less, or points that give no wall, add nothing and write nothing.
void ClmKanCommand::memberMake(const QString& width, const std::array<qrt95::LineArc, 2>& g)
{
    ClmKanGuides guides;
    const float g1[4] = {g[0].x1, g[0].y1, g[0].x2, g[0].y2};
    const float g2[4] = {g[1].x1, g[1].y1, g[1].x2, g[1].y2};
    // Corners go over as x1, y1, x2, y2; the radius is left out because both guides are straight.
    for (int i = 0; i < 4; ++i) {
        guides.HabaSen1[i] = g1[i];
        guides.HabaSen2[i] = g2[i];
    }
    // Has to come before Wall_Make, so that undo returns to the floor without the new wall.
    w.Undo_Backup();
    const int before = w.wallSu();
    const int16_t atu = ClmKan_Thickness(width);
    if (atu > 0) {
        const auto at = [](const PlanPoint& p) { return qrt95::PlanPoint{p.x, p.y}; };
        if (const auto k = ClmKan_Wall(w.Floor, at(p1()), at(p2()), at(side()), guides, atu)) {
            // The wall file is written only when at least one wall was really made.
            if (Wall_Make(w.Floor, *k, qrt95::ColumnCrossFor::Wall) > 0)
                w.Wall_Write();
        }
    }
    // Starts at the first wall added: with 12 walls before, drawing begins at 13, and the older
    // ones are not drawn again.
    w.Walls_Draw(before + 1);
}

// The counterpart of begin(), which disabled the menus when the command started.
void ClmKanCommand::restarted() { w.WallMenus_Enable(); }

} // namespace plan
