// Selection by click and by box, the delete of the selection, and the click dispatcher of the
// selection commands.
#include "plan/grid/kjs_select.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_geom_common.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/grid/grid_draw.h"

namespace plan {

namespace {

constexpr int kBoxBand = 70;
constexpr int kMoveBand = 71;
constexpr int kRefBand = 72;
constexpr int kGuideBand = 73;

const char* const kElementVariants[] = {"平行移動・要素", "回転移動・要素", "平行ｺﾋﾟｰ・要素", "回転ｺﾋﾟｰ・要素",
                                        "対称ｺﾋﾟｰ・要素"};
const char* const kBoxVariants[] = {"平行移動・矩囲", "回転移動・矩囲", "平行ｺﾋﾟｰ・矩囲", "回転ｺﾋﾟｰ・矩囲",
                                    "対称ｺﾋﾟｰ・矩囲"};
const QString kYosoSakujyo = QStringLiteral("要素削除");
const QString kWakuSakujyo = QStringLiteral("矩囲削除");
const QString kElementPrompt = QStringLiteral("点・線を指示して下さい。");

} // namespace

void KjsSelect::registerCommands()
{
    auto reg = [this](const QString& name, const QString& prompt, std::function<void(float&, float&)> click) {
        qrt95::PlanCommandHooks c;
        c.name = name;
        c.firstPrompt = prompt;
        c.onClick = std::move(click);
        c.onMove = [this](float x, float y) { band(x, y); };
        c.onEndList = [this] { SijiEnd(); };
        c.onStart = [this, prompt] {
            clear();
            w.GuideSweep = 0;
            firstPrompt_ = prompt;
        };
        add(c);
    };
    reg(kYosoSakujyo, QStringLiteral(" 削除する点・線を指示。"), [this](float& x, float& y) { YosoHani(x, y); });
    reg(kWakuSakujyo, QStringLiteral(" 矩形の第1点を指示して下さい。"),
        [this](float& x, float& y) { WakuSakujyo(x, y); });
    for (const char* n : kElementVariants)
        reg(QString::fromUtf8(n), kElementPrompt, [this](float& x, float& y) {
            if (w.CmdStep == 0)
                YosoHani(x, y);
            if (w.CmdStep > 2)
                WakuSakujyo(x, y);
        });
    for (const char* n : kBoxVariants) {
        const QString name = QString::fromUtf8(n);
        const QString prompt = name.startsWith(QStringLiteral("平行移動")) || name.startsWith(QStringLiteral("回転移動"))
                                   ? QStringLiteral("移動領域の第１点を指示して下さい")
                                   : QStringLiteral("ｺﾋﾟｰ領域の第１点を指示して下さい");
        reg(name, prompt, [this](float& x, float& y) { WakuSakujyo(x, y); });
    }
}

void KjsSelect::clear() { StartAngle = 0; }

bool KjsSelect::mirror() const { return w.Cmd.CmdName.contains(QStringLiteral("対称")); }
bool KjsSelect::rotation() const { return w.Cmd.CmdName.contains(QStringLiteral("回転")); }
bool KjsSelect::parallel() const { return w.Cmd.CmdName.startsWith(QStringLiteral("平行")); }
bool KjsSelect::elementVariant() const { return w.Cmd.CmdName.endsWith(QStringLiteral("・要素")); }

QString KjsSelect::firstPrompt() const
{
    return firstPrompt_;
}

void KjsSelect::rewrite(const GridWork& g)
{
    GridWork_WriteUndoCopies(g);
    w.KJSrikabari();
}

// ---------------------------------------------------------------- selection

void KjsSelect::YosoHani(float& x, float& y)
{
    qrt95::PlanBusy busy(w);
    GridWork g = GridWork_Read();
    bool snapped = false;
    const GridChanged c = Selection_Toggle(g, x, y, mirror(), snapped);
    if (snapped)
        qrt95::Marker_Blink(x, y);
    for (int i : c.lines) {
        const qrt95::GridLine& r = g.lines[i];
        draw(r.kind, r.e, r.flag == 1 ? kKjsNavy : kKjsYellow);
    }
    for (int i : c.dims) {
        qrt95::GridDimension d = g.dims[i];
        qrt95::Dim_Draw(d.head.e.R > 0 ? 3 : 2, d, d.head.flag == 1 ? kKjsNavy : kKjsOlive);
    }
    for (int i : c.balls) {
        const qrt95::GridBall& b = g.balls[i];
        qrt95::Ball_Draw(b.x, b.y, b.name, b.flag == 1 ? 0 : kKjsYellow);
    }
    if (!w.SijiEndCom->isVisible())
        qrt95::SijiEndCom_Place(x, y);
    rewrite(g);
}

void KjsSelect::WakuHani(float x1, float y1, float x2, float y2)
{
    qrt95::PlanBusy busy(w);
    GridWork g = GridWork_Read();
    const GridChanged c = Selection_Box(g, x1, y1, x2, y2, mirror());
    for (int i : c.lines)
        draw(g.lines[i].kind, g.lines[i].e, kKjsNavy);
    for (int i : c.dims) {
        qrt95::GridDimension d = g.dims[i];
        qrt95::Dim_Draw(d.head.e.R > 0 ? 3 : 2, d, kKjsNavy);
    }
    for (int i : c.balls)
        qrt95::Ball_Draw(g.balls[i].x, g.balls[i].y, g.balls[i].name, 0);
    rewrite(g);
}

void KjsSelect::Sakujyo()
{
    {
        qrt95::PlanBusy busy(w);
        GridWork g = GridWork_Read();
        GridWork removed = Selection_Remove(g);
        for (const qrt95::GridLine& r : removed.lines)
            draw(r.kind, r.e, 0);
        for (qrt95::GridDimension& d : removed.dims)
            qrt95::Dim_Draw(d.head.e.R > 0 ? 3 : 2, d, 0);
        for (const qrt95::GridBall& b : removed.balls)
            ballErase(b);
        rewrite(g);
    }
    w.CmdStep = 0;
}

// ---------------------------------------------------------------- the clicks after the selection

void KjsSelect::WakuSakujyo(float& x, float& y)
{
    qrt95::PlanCommand_State& s = w.Cmd;
    switch (w.CmdStep) {
    case 0:
        s.TenX1 = x;
        s.TenY1 = y;
        w.CmdStep = 1;
        w.Prompt_Show(QStringLiteral(" 矩形の第２点を指示して下さい。"));
        break;
    case 1:
        s.TenX2 = x;
        s.TenY2 = y;
        WakuHani(s.TenX1, s.TenY1, s.TenX2, s.TenY2);
        w.Band(kBoxBand).erase();
        s.KariX = s.KariY = 0;
        if (!w.SijiEndCom->isVisible())
            qrt95::SijiEndCom_Place(x, y);
        w.CmdStep = 2;
        w.Prompt_Show(QStringLiteral(" 追加・削除があれば指示 "));
        break;
    case 2:
        YosoHani(x, y);
        break;
    case 3:
        snap(x, y);
        s.TenX3 = x;
        s.TenY3 = y;
        s.KariX = s.KariY = 0;
        w.CmdStep = 4;
        w.Prompt_Show(QStringLiteral(" 終点を指示して下さい"));
        break;
    case 4: {
        snap(x, y);
        const float mvx = x - s.TenX3, mvy = y - s.TenY3;
        w.Band(kMoveBand).erase();
        if (w.Cmd.CmdName.contains(QStringLiteral("移動")))
            HeikoIdo(mvx, mvy);
        else
            HeikoCopy(mvx, mvy);
        s.TenX1 = s.TenY1 = s.TenX2 = s.TenY2 = s.TenX3 = s.TenY3 = 0;
        s.KariX = s.KariY = 0;
        w.Prompt_Show(firstPrompt());
        break;
    }
    case 5:
        snap(x, y);
        s.TenX4 = x;
        s.TenY4 = y;
        w.CmdStep = 6;
        w.Prompt_Show(QStringLiteral(" 回転移動起点を指示して下さい"));
        break;
    case 6:
        w.Band(kMoveBand).erase();
        snap(x, y);
        s.TenX5 = x;
        s.TenY5 = y;
        w.Band(kRefBand).show(qrt95::XorFigure::line(s.TenX4, s.TenY4, s.TenX5, s.TenY5));
        StartAngle = kjsgeom::dirTo(s.TenX4, s.TenY4, s.TenX5, s.TenY5);
        s.KariX = s.KariY = 0;
        w.CmdStep = 7;
        w.Prompt_Show(QStringLiteral(" 回転移動終点を指示して下さい"));
        break;
    case 7:
        snap(x, y);
        w.GuideSweep = Rotation_Angle(StartAngle, kjsgeom::dirTo(s.TenX4, s.TenY4, x, y));
        if (w.Cmd.CmdName.contains(QStringLiteral("移動")))
            Kaiten_Ido();
        else
            Kaiten_Copy();
        w.Band(kGuideBand).erase();
        w.Band(kRefBand).erase();
        qrt95::Marks_Erase();
        s.TenX1 = s.TenY1 = s.TenX2 = s.TenY2 = s.TenX3 = s.TenY3 = s.TenX4 = s.TenY4 = s.TenX5 = s.TenY5 = 0;
        s.KariX = s.KariY = 0;
        w.CmdStep = 0;
        w.Prompt_Show(firstPrompt());
        break;
    case 8: {
        const qrt95::PickedElement p = pick(x, y);
        if (p.kind == 2) {
            Taisyo_Copy(p.x1, p.y1, p.x2, p.y2);
            s.TenX1 = s.TenY1 = s.TenX2 = s.TenY2 = 0;
        }
        break;
    }
    default:
        break;
    }
}

void KjsSelect::SijiEnd()
{
    qrt95::PlanCommand_State& s = w.Cmd;
    if (active(kYosoSakujyo)) {
        Sakujyo();
        return;
    }
    if (active(kWakuSakujyo)) {
        Sakujyo();
        w.Prompt_Show(QStringLiteral(" 矩形の第1点を指示して下さい。"));
        s.KariX = s.KariY = 0;
        return;
    }
    s.KariX = s.KariY = 0;
    if (mirror()) {
        w.Prompt_Show(QStringLiteral(" 対称ｺﾋﾟｰの基線を指示して下さい"));
        w.CmdStep = 8;
    } else if (rotation()) {
        w.Prompt_Show(QStringLiteral(" 回転芯を指示して下さい"));
        w.CmdStep = 5;
    } else {
        w.Prompt_Show(QStringLiteral(" 移動起点を指示して下さい"));
        w.CmdStep = 3;
    }
}

// The bands of the selection commands at the pointer.
void KjsSelect::band(float x, float y)
{
    qrt95::PlanCommand_State& s = w.Cmd;
    const bool box = active(kWakuSakujyo) || !elementVariant();
    if (box && w.CmdStep == 1 && !active(kYosoSakujyo)) {
        w.Band(kBoxBand).show(qrt95::XorFigure{qrt95::kKindBox, s.TenX1, s.TenY1, 0, x, y, kKjsRed});
    } else if (!rotation() && w.CmdStep >= 4 && w.CmdStep <= 7) {
        w.Band(kMoveBand).show(qrt95::XorFigure::arrow(x, y, s.TenX3, s.TenY3));
    } else if (rotation() && w.CmdStep == 6) {
        w.Band(kMoveBand).show(qrt95::XorFigure::line(s.TenX4, s.TenY4, x, y));
    } else if (rotation() && w.CmdStep == 7) {
        Kaiten_Guide(x, y);
    } else {
        return;
    }
    s.KariX = x;
    s.KariY = y;
}

} // namespace plan
