// Arcs: radius circle, two-point, three-point and two-line (fillet) arcs.
#include "plan/grid/kjs_arcs.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_calc.h"
#include "plan/grid/kjs_geom_common.h"
#include "platform/core/vb_runtime.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"

#include <QApplication>
#include <cmath>

namespace plan {

namespace {

const QString kHankei = QStringLiteral("半径円");
const QString kEnko2 = QStringLiteral("２点円弧");
const QString kEnko3 = QStringLiteral("３点円弧");
const QString kFillet = QStringLiteral("２直円弧");
const QString kRadiusPrompt = QStringLiteral("円弧の半径を入力して下さい。");
constexpr int kGuideBand = 50;   // the guide arc
constexpr int kLineBand = 51;    // the three-point arc's rubber line

} // namespace

void KjsArcs::registerCommands()
{
    struct Item {
        const QString* name;
        const char* prompt;
        void (KjsArcs::*click)(float&, float&);
        void (KjsArcs::*kettei)(QString&);
    };
    const Item items[] = {{&kHankei, "円の中心点を指示して下さい。", &KjsArcs::HankeiEn, &KjsArcs::HankeiKettei},
                          {&kEnko2, "２点円弧の第１点を指示して下さい。", &KjsArcs::Enko2Ten, &KjsArcs::Enko2tenKettei},
                          {&kEnko3, "３点円弧の始点を指示して下さい。", &KjsArcs::Enko3ten, nullptr},
                          {&kFillet, " 第1線を指示して下さい。", &KjsArcs::Enko2Sen, &KjsArcs::Enko2SenKettei}};
    for (const Item& it : items) {
        qrt95::PlanCommandHooks c;
        c.name = *it.name;
        c.firstPrompt = QString::fromUtf8(it.prompt);
        auto click = it.click;
        c.onClick = [this, click](float& x, float& y) { (this->*click)(x, y); };
        c.onStart = [this] { clear(); };
        if (it.kettei) {
            auto kettei = it.kettei;
            c.onComplete = [this, kettei](const QString& entry, QString& answer) {
                w.KjsCalc_Complete(entry, answer, [this, kettei](const KjsEntry&, QString& a) { (this->*kettei)(a); });
            };
        }
        if (*it.name == kEnko2)
            c.onMove = [this](float x, float y) {
                if (w.CmdStep > 1)
                    Enko2TenGuide(x, y);
            };
        else if (*it.name == kEnko3)
            c.onMove = [this](float x, float y) { Enko3TenGuide(x, y); };
        add(c);
    }
}

void KjsArcs::clear()
{
    Guide = KjsArc{};
    Foot1X = Foot1Y = Foot2X = Foot2Y = CornerX = CornerY = 0;
}

void KjsArcs::afterView()
{
    if (!active(kFillet))
        return;
    if (w.CmdStep == 1)
        draw(w.Cmd.Yoso1, kKjsLightGrey);
    else if (w.CmdStep >= 2)
        draw(w.Cmd.Yoso2, kKjsLightGrey);
}

void KjsArcs::complete(const KjsArc& arc, const QString& nextPrompt)
{
    if (!active(kFillet)) {
        qrt95::Marks_Erase();
        w.Band(kGuideBand).erase();
        w.Band(kLineBand).erase();
    }
    w.Undo_Backup();
    qrt95::Shape_Draw(3, arc.cx, arc.cy, arc.r, arc.start, arc.sweep, kKjsYellow, 0);
    w.LINEmemory(3, arc.cx, arc.cy, arc.r, arc.start, arc.sweep);
    qrt95::Shape_Draw(1, arc.cx, arc.cy, 0, 0, 0, kKjsGreen, 0);
    w.LINEmemory(1, arc.cx, arc.cy, 0, 0, 0);
    w.Prompt_Show(nextPrompt);
    w.Cmd.TenX1 = w.Cmd.TenY1 = w.Cmd.TenX2 = w.Cmd.TenY2 = 0;
    w.Cmd.KariX = w.Cmd.KariY = 0;
    w.Cmd.Yoso1 = w.Cmd.Yoso2 = qrt95::PickedElement{};
    clear();
    w.CmdStep = 0;
    w.CMDdspLabel->setCaption(w.Cmd.CmdName);
}

// ---------------------------------------------------------------- radius circle

void KjsArcs::HankeiEn(float& x, float& y)
{
    snap(x, y);
    w.Cmd.TenX1 = x;
    w.Cmd.TenY1 = y;
    w.Prompt_Show(QStringLiteral("半径を入力して下さい。"));
    w.Cmd.CalcAnswer.clear();
    w.Calc_Open(x, y);
}

void KjsArcs::HankeiKettei(QString& AnsWer)
{
    w.Calc_Close();
    const float r = float(vb::Val(AnsWer));
    if (!(r > 0)) {
        // a circle without a radius is no grid line
        AnsWer = qrt95::kCalcRefused;
        return;
    }
    complete(KjsArc{w.Cmd.TenX1, w.Cmd.TenY1, r, 0, 360}, QStringLiteral("基準点を指示して下さい。"));
    AnsWer.clear();
}

// ---------------------------------------------------------------- two-point arc

void KjsArcs::Enko2Ten(float& x, float& y)
{
    if (w.CmdStep == 0) {
        if (!snap(x, y))
            return;
        w.Cmd.TenX1 = x;
        w.Cmd.TenY1 = y;
        w.Prompt_Show(QStringLiteral("円弧の第２点を指示して下さい。"));
        w.CmdStep = 1;
    } else if (w.CmdStep == 1) {
        if (!snap(x, y) || kjsgeom::samePoint(x, y, w.Cmd.TenX1, w.Cmd.TenY1))
            return;
        w.Cmd.TenX2 = x;
        w.Cmd.TenY2 = y;
        w.Prompt_Show(QStringLiteral("円弧の中心方向を指示して下さい。"));
        w.CmdStep = 2;
    } else if (w.CmdStep == 2) {
        snap(x, y);
        if (!Enko2TenGuide(x, y))
            return;   // on the chord's line: no side
        w.Prompt_Show(kRadiusPrompt);
        w.Cmd.CalcAnswer.clear();
        w.Calc_Open(x, y);
        w.CmdStep = 3;
        const float h = float(std::hypot(double(w.Cmd.TenX2) - w.Cmd.TenX1, double(w.Cmd.TenY2) - w.Cmd.TenY1) / 2);
        QString least = vb::NumText(float(h + 1));
        least.remove(QLatin1Char('-'));
        w.CalcDspCombo->setText(QStringLiteral("（") + least.left(10) + QStringLiteral("以上）"));
    }
}

bool KjsArcs::Enko2TenGuide(float x, float y)
{
    if (w.CmdStep >= 3)
        return false;
    KjsArc g;
    if (!Arc2_Guide(w.Cmd.TenX1, w.Cmd.TenY1, w.Cmd.TenX2, w.Cmd.TenY2, x, y, g))
        return false;
    // the guide is kept as the canvas holds it, in single precision
    const qrt95::LineArc s = g.element();
    Guide = KjsArc{s.x1, s.y1, s.R, s.x2, s.y2};
    w.Band(kGuideBand).show(qrt95::XorFigure::arc(s.x1, s.y1, s.R, s.x2, s.y2));
    return true;
}

void KjsArcs::Enko2tenKettei(QString& AnsWer)
{
    KjsArc a;
    if (!Arc2_Make(w.Cmd.TenX1, w.Cmd.TenY1, w.Cmd.TenX2, w.Cmd.TenY2, Guide.cx, Guide.cy, vb::Val(AnsWer), a)) {
        AnsWer = qrt95::kCalcRefused;
        return;
    }
    complete(a, QStringLiteral("２点円弧の第１点を指示して下さい。"));
    AnsWer.clear();
}

// ---------------------------------------------------------------- three-point arc

void KjsArcs::Enko3ten(float& x, float& y)
{
    if (!snap(x, y))
        return;
    if (w.CmdStep == 0) {
        w.Cmd.TenX1 = x;
        w.Cmd.TenY1 = y;
        w.Prompt_Show(QStringLiteral("円弧の中間点を指示して下さい。"));
        w.CmdStep = 1;
    } else if (w.CmdStep == 1) {
        w.Cmd.TenX2 = x;
        w.Cmd.TenY2 = y;
        w.Band(kLineBand).erase();
        w.Prompt_Show(QStringLiteral("円弧の第３点を指示して下さい。"));
        w.CmdStep = 2;
    } else if (w.CmdStep == 2) {
        Guide = KjsArc{};
        if (!Enko3TenGuide(x, y))
            return;   // the three points lie on one line
        w.CmdStep = 3;
        complete(Guide, QStringLiteral("３点円弧の第１点を指示して下さい。"));
    }
}

bool KjsArcs::Enko3TenGuide(float x, float y)
{
    if (w.CmdStep == 1) {
        w.Band(kLineBand).show(qrt95::XorFigure::line(w.Cmd.TenX1, w.Cmd.TenY1, x, y));
        w.Cmd.KariX = x;
        w.Cmd.KariY = y;
        return true;
    }
    if (w.CmdStep < 2)
        return false;
    KjsArc g;
    if (!Arc3_Make(w.Cmd.TenX1, w.Cmd.TenY1, w.Cmd.TenX2, w.Cmd.TenY2, x, y, g))
        return false;
    const qrt95::LineArc s = g.element();
    Guide = KjsArc{s.x1, s.y1, s.R, s.x2, s.y2};
    w.Band(kGuideBand).show(qrt95::XorFigure::arc(s.x1, s.y1, s.R, s.x2, s.y2));
    return true;
}

// ---------------------------------------------------------------- two-line arc

void KjsArcs::Enko2Sen(float& x, float& y)
{
    if (w.CmdStep > 1)
        return;
    const qrt95::PickedElement p = pick(x, y);
    if (!p.found())
        return;
    if (p.kind != 2) {
        draw(p, kKjsYellow);
        return;
    }
    double fx = 0, fy = 0;
    kjsgeom::footOnLine(x, y, p.x1, p.y1, p.x2, p.y2, fx, fy);
    if (w.CmdStep == 0) {
        w.Cmd.Yoso1 = p;
        Foot1X = fx;
        Foot1Y = fy;
        w.Prompt_Show(QStringLiteral(" 第２線を指示して下さい。"));
        w.CmdStep = 1;
        return;
    }
    const qrt95::PickedElement& l1 = w.Cmd.Yoso1;
    if (p.x1 == l1.x1 && p.y1 == l1.y1 && p.x2 == l1.x2 && p.y2 == l1.y2) {
        QApplication::beep();
        w.Return_Menu();
        return;
    }
    double vx = 0, vy = 0;
    if (!Fillet_Corner(arcOf(l1), arcOf(p), x, y, vx, vy)) {
        draw(p, kKjsYellow);   // parallel lines have no corner
        return;
    }
    w.Cmd.Yoso2 = p;
    Foot2X = fx;
    Foot2Y = fy;
    CornerX = vx;
    CornerY = vy;
    w.Prompt_Show(kRadiusPrompt);
    w.Cmd.CalcAnswer.clear();
    w.Calc_Open(x, y);
    w.CmdStep = 2;
}

void KjsArcs::Enko2SenKettei(QString& AnsWer)
{
    w.Calc_Close();
    draw(w.Cmd.Yoso1, kKjsYellow);
    draw(w.Cmd.Yoso2, kKjsYellow);
    KjsArc a;
    if (!Fillet_Make(Foot1X, Foot1Y, Foot2X, Foot2Y, CornerX, CornerY, vb::Val(AnsWer), a)) {
        AnsWer = qrt95::kCalcRefused;
        return;
    }
    complete(a, QStringLiteral("２直円弧の第１点を指示して下さい。"));
    AnsWer.clear();
}

} // namespace plan
