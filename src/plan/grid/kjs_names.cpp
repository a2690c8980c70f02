// Grid names: the ball of a grid line or arc, placed by a click and named on the keyboard panel.
#include "plan/grid/kjs_names.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_ball_geom.h"
#include "platform/ui/picturebox.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_draw.h"

namespace plan {

namespace {

const QString kTorisin = QStringLiteral("通り芯");
const QString kNextLine = QStringLiteral(" 線を指示して下さい。");
constexpr int kBallBand = 30;

} // namespace

void KjsNames::registerCommands()
{
    qrt95::PlanCommandHooks c;
    c.name = kTorisin;
    c.firstPrompt = QStringLiteral(" 直線または円弧を指示 ");
    c.onClick = [this](float& x, float& y) { TorisinSiji(x, y); };
    c.onMove = [this](float x, float y) {
        if (w.CmdStep == 1)
            BallGuide(x, y);
    };
    c.onStart = [this] { clear(); };
    add(c);

    w.KeyDspText->onChange = [this] { KeyDspText_Change(); };
}

void KjsNames::clear()
{
    Bal0Name.clear();
    Bal0X = Bal0Y = BallTenX = BallTenY = 0;
}

void KjsNames::afterView()
{
    if (!active(kTorisin))
        return;
    if (w.CmdStep == 2)
        w.Band(kBallBand).show(qrt95::XorFigure::arc(BallTenX, BallTenY, 2.0 * qrt95::planView().ZuScale, 0, 360));
    if (w.CmdStep >= 1)
        draw(w.Cmd.Yoso1, kKjsLightGrey);
}

void KjsNames::TorisinSiji(float& x, float& y)
{
    qrt95::PickedElement& e = w.Cmd.Yoso1;
    if (w.CmdStep == 0) {
        const qrt95::PickedElement p = pick(x, y);
        if (!p.found())
            return;
        e = p;
        Bal0Name.clear();
        const QVector<qrt95::GridBall> balls =
            qrt95::GridBalls_Read(qrt95::GridWorkFile_Path(qrt95::GridFileKind::Balls));
        const int named = Ball_FindNamed(balls, e.kind, arcOf(e));
        if (named >= 0)
            Bal0Name = balls[named].name;
        w.CmdStep = 1;
        w.Prompt_Show(QStringLiteral(" 表示位置を指示して下さい。"));
        return;
    }
    if (w.CmdStep != 1)
        return;
    Bal0X = x;
    Bal0Y = y;
    bool moved = snap(x, y);
    if (moved) {
        w.Erase1CatTen(x, y, 1);
    } else {
        QString caught;
        moved = Catch_Ball(x, y, caught);
    }
    float bx = x, by = y;
    if (!Ball_Position(e.kind, arcOf(e), x, y, bx, by))
        return;
    BallTenX = bx;
    BallTenY = by;
    w.Band(kBallBand).show(qrt95::XorFigure::arc(BallTenX, BallTenY, 2.0 * qrt95::planView().ZuScale, 0, 360));
    if (!Bal0Name.isEmpty()) {
        ballStore(Bal0Name);
        return;
    }
    w.CmdStep = 2;
    qrt95::formState().KeyText.clear();
    w.Prompt_Show(QStringLiteral(" 通り芯名称を入力して下さい。"));
    qrt95::KeyPicture_Show(x, y);
}

void KjsNames::BallGuide(float x, float y)
{
    const qrt95::PickedElement& e = w.Cmd.Yoso1;
    float bx = 0, by = 0;
    if (!e.found() || !Ball_Position(e.kind, arcOf(e), x, y, bx, by))
        return;
    w.Band(kBallBand).show(qrt95::XorFigure::arc(bx, by, 2.0 * qrt95::planView().ZuScale, 0, 360));
}

bool KjsNames::Catch_Ball(float& x, float& y, QString& name)
{
    qrt95::PlanBusy busy(w);
    const QVector<qrt95::GridBall> balls =
        qrt95::GridBalls_Read(qrt95::GridWorkFile_Path(qrt95::GridFileKind::Balls));
    const int i = Ball_FindNear(balls, x, y, qrt95::planView().ZuScale);
    if (i < 0)
        return false;
    x = balls[i].x;
    y = balls[i].y;
    name = balls[i].name;
    return true;
}

void KjsNames::ballStore(const QString& name)
{
    w.Band(kBallBand).erase();
    qrt95::Ball_Draw(BallTenX, BallTenY, name, kKjsYellow);
    qrt95::setShown(*w.KeyPicture, false);
    w.Prompt_Show(kNextLine);
    qrt95::BallFile_Backup();
    unmark(w.Cmd.Yoso1);
    const qrt95::PickedElement& e = w.Cmd.Yoso1;
    qrt95::GridBall b;
    b.x = BallTenX;
    b.y = BallTenY;
    b.name = name;
    b.lvr = e.kind;
    b.line = arcOf(e);
    w.BallMemory(b);
    backToPick();
}

void KjsNames::backToPick()
{
    w.CmdStep = 0;
    w.Cmd.Yoso1 = qrt95::PickedElement{};
    clear();
}

void KjsNames::KeyCom_Click(int index)
{
    qrt95::FormServicesState& st = qrt95::formState();
    if (index == 39) {
        qrt95::setShown(*w.KeyPicture, false);
        if (active(kTorisin) && w.CmdStep == 2) {
            unmark(w.Cmd.Yoso1);
            if (KeyName_Enter(st.KeyText, st.KeyMaeText)) {
                ballStore(st.KeyText);
            } else {
                w.Band(kBallBand).erase();
                w.Prompt_Show(kNextLine);
                backToPick();
            }
        }
        qrt95::WariCom_Show();
    }
    QString ch;
    if (index != 38 && index != 39)
        qrt95::KeyCode_ToChar(index, ch);
    KeyName_Key(st.KeyText, st.KeyMaeText, index, index == 37 ? QString() : ch);
    w.KeyDspText->setText(st.KeyText);
}

void KjsNames::KeyDspText_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    qrt95::formState().KeyText = w.KeyDspText->Text();
    KeyCom_Click(39);
}

void KjsNames::KeyDspText_Change()
{
    vbui::TextBox& t = *w.KeyDspText;
    const QString shown = qrt95::formState().KeyCapsFlag == 1 ? t.Text().toUpper() : t.Text().toLower();
    if (shown != t.Text())
        t.setText(shown);
    t.setSelStart(int(shown.size()));
}

} // namespace plan
