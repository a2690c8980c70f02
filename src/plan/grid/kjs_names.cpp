// Grid names: the ball of a grid line or arc, placed by a click and named on the keyboard panel.
#include "plan/grid/kjs_names.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_ball_geom.h"
#include "plan/grid/kjs_grid_files.h"
#include "platform/ui/picturebox.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_draw.h"

namespace plan {

namespace {

constexpr int kBallBand = 30;

// Reads the file afresh on each call, so balls stored a moment ago are included.
QVector<qrt95::GridBall> workBalls()
{
    return qrt95::GridBalls_Read(qrt95::GridWorkFile_Path(qrt95::GridFileKind::Balls));
}

} // namespace

void addNameCommand(frmKJS& w)
{
    w.Command_Add<GridNameCommand>();
    // The name box shows its text in the case of the panel's letter keys.
    w.KeyDspText->onChange = [&w] {
        vbui::TextBox& t = *w.KeyDspText;
        const QString shown = qrt95::formState().KeyCapsFlag == 1 ? t.Text().toUpper() : t.Text().toLower();
        // Set only when the case differs: should setText raise onChange again, the nested call
        // finds the text already right and goes no deeper.
        if (shown != t.Text())
            t.setText(shown);
        t.setSelStart(int(shown.size()));
    };
}

QString GridNameCommand::name() const { return kCmdTorisin; }

QString GridNameCommand::prompt() const
{
    switch (step_) {
    case Step::PickLine:
        return fresh_ ? QStringLiteral(" 直線または円弧を指示 ") : QStringLiteral(" 線を指示して下さい。");
    case Step::PickPosition: return QStringLiteral(" 表示位置を指示して下さい。");
    case Step::TypeName: return QStringLiteral(" 通り芯名称を入力して下さい。");
    }
    return QString();
}

void GridNameCommand::clearValues()
{
    step_ = Step::PickLine;
    knownName_.clear();
    centre_ = qrt95::PlanPoint{};
}

void GridNameCommand::Ball_Circle(float x, float y)
{
    // The radius follows the drawing scale: with ZuScale at 100 it is 200.
    w.Band(kBallBand).show(qrt95::XorFigure::arc(x, y, 2.0 * qrt95::planView().ZuScale, 0, 360));
}

void GridNameCommand::redrawn()
{
    // The circle is restored only while a name is typed, because during PickPosition the next
    // pointer movement shows it again through BallGuide.
    if (step_ == Step::TypeName)
        Ball_Circle(centre_.x, centre_.y);
    if (step_ != Step::PickLine)
        markPicked();
}

// Name of a ball already on the picked line or arc. Empty means none, and TorisinSiji then asks
// for a name.
QString GridNameCommand::Sort_Ball() const
{
    const QVector<qrt95::GridBall> balls = workBalls();
    const int named = Ball_FindNamed(balls, picked_.kind, arcOf(picked_));
    return named >= 0 ? balls[named].name : QString();
}

// First click picks the line, second places the ball. If the line already has a name, the ball is
// stored at once; otherwise the keyboard panel opens and keyed finishes the job. A click that
// finds no line or no valid position leaves the step as it was.
void GridNameCommand::TorisinSiji(qrt95::PlanPoint& p)
{
    if (step_ == Step::PickLine) {
        if (!pickAt(p))
            return;
        knownName_ = Sort_Ball();
        step_ = Step::PickPosition;
        return;
    }
    if (step_ != Step::PickPosition)
        return;
    if (snap(p.x, p.y))
        w.Erase1CatTen(p.x, p.y, 1);
    else
        Catch_Ball(p.x, p.y);
    float bx = p.x, by = p.y;
    if (!Ball_Position(picked_.kind, arcOf(picked_), p.x, p.y, bx, by))
        return;
    centre_ = qrt95::PlanPoint{bx, by};
    Ball_Circle(bx, by);
    if (!knownName_.isEmpty()) {
        ballStore(knownName_);
        return;
    }
    step_ = Step::TypeName;
    // Typing starts from empty text even though the box still displays the earlier name.
    qrt95::formState().KeyText.clear();
    // The box still shows the last name: offered until the first key.
    qrt95::KeyProposal_Show(w, w.KeyDspText->Text());
    qrt95::KeyPicture_Show(p.x, p.y);
}

void GridNameCommand::BallGuide(const qrt95::PlanPoint& p)
{
    float bx = 0, by = 0;
    // The order of the tests matters: Ball_Position is reached only with a picked element, and it
    // fills bx and by for the circle.
    if (step_ != Step::PickPosition || !picked_.found() || !Ball_Position(picked_.kind, arcOf(picked_), p.x, p.y, bx, by))
        return;
    Ball_Circle(bx, by);
}

bool GridNameCommand::Catch_Ball(float& x, float& y)
{
    qrt95::PlanBusy busy(w);
    const QVector<qrt95::GridBall> balls = workBalls();
    // The search is given the drawing scale as well as the point. Without a hit, x and y keep the
    // caller's values.
    const int i = Ball_FindNear(balls, x, y, qrt95::planView().ZuScale);
    if (i < 0)
        return false;
    x = balls[i].x;
    y = balls[i].y;
    return true;
}

// text may refer to knownName_ itself, which clearValues empties, so it has to be used up before
// restart(). The same holds for picked_ and centre_, and the file backup must come before
// BallMemory adds the record.
void GridNameCommand::ballStore(const QString& text)
{
    w.Band(kBallBand).erase();
    qrt95::Ball_Draw(centre_.x, centre_.y, text, kKjsYellow);
    qrt95::setShown(*w.KeyPicture, false);
    w.Undo_BackupFile(kjsWorkPath(kBallA));
    unmark(picked_);
    qrt95::GridBall b;
    b.x = centre_.x;
    b.y = centre_.y;
    b.name = text;
    b.lvr = picked_.kind;
    b.line = arcOf(picked_);
    w.BallMemory(b);
    restart();
}

qrt95::Entry GridNameCommand::keyed(const QString&)
{
    qrt95::FormServicesState& st = qrt95::formState();
    qrt95::setShown(*w.KeyPicture, false);
    if (step_ == Step::TypeName) {
        unmark(picked_);
        // The entry is read from the shared KeyText, not from the argument. If KeyName_Enter
        // rejects it, the ball is given up: the circle goes and the command starts over.
        if (KeyName_Enter(st.KeyText, st.KeyMaeText)) {
            ballStore(st.KeyText);
        } else {
            w.Band(kBallBand).erase();
            restart();
        }
    }
    qrt95::WariCom_Show();
    w.KeyDspText->setText(st.KeyText);
    return qrt95::Entry::Taken;
}

bool GridNameCommand::panelKey(int index)
{
    qrt95::FormServicesState& st = qrt95::formState();
    QString ch;
    // Key 38 is passed on without a character. The caps key also gets an empty one below, so it
    // adds no letter to the name.
    if (index != 38)
        qrt95::KeyCode_ToChar(index, ch);
    KeyName_Key(st.KeyText, st.KeyMaeText, index, index == qrt95::kKeyCaps ? QString() : ch);
    w.KeyDspText->setText(st.KeyText);
    return true;
}

} // namespace plan
