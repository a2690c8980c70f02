// The openings window's commands: placing and re-labelling (建具配置), deleting one (建具要素削除)
// and copying to another wall (建具コピー).
#include "plan/door/door_commands.h"

#include "plan/door/door_draw.h"
#include "plan/door/frm_door.h"
#include "platform/ui/dialogs.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

namespace {

const QString kKigoError = QStringLiteral("建具記号入力エラー");
// What the box takes, said when a digit is refused there.
const QString kKigoDigitText = QStringLiteral("建具記号は全てアルファベットです。") + QStringLiteral("\r") +
                               QStringLiteral("英字（A～Z）を入力して下さい。建具番号の数字は次に入力します。");

// Read from the view state at each call, so the circle that is drawn and the pick on a symbol go
// by the same current scale.
float zuScale() { return qrt95::planView().ZuScale; }

void kigoDigitRefused() { qrt95::PlanCommandForm::Entry_RefusedSay(kKigoDigitText, kKigoError); }

// The band slots of the symbol band: its circle, the bar across it and the arrow from the wall.
constexpr int kCircleBand = 0;
constexpr int kBarBand = 1;
constexpr int kWallArrowBand = 2;

} // namespace

// The cast is not checked at run time: these commands may only be added to a frmDoor, as its
// registerCommands does.
DoorCommand::DoorCommand(qrt95::PlanCommandForm& window) : qrt95::PlanCommand(window), w(static_cast<frmDoor&>(window)) {}

void DoorCommand::symbolBand(float x, float y, const qrt95::PlanPoint* wall)
{
    const float r = door::DoorKigo_Radius(zuScale());
    qrt95::XorFigure circle = qrt95::XorFigure::arc(x, y, r, 0, 360);
    circle.colour = kDoorYellow;
    qrt95::XorFigure line = qrt95::XorFigure::line(x - r, y, x + r, y);
    line.colour = kDoorYellow;
    w.Band(kCircleBand).show(circle);
    w.Band(kBarBand).show(line);
    // Without a wall point, or with the pointer exactly on it, there is no leader to draw. The
    // slot is then erased, or the arrow of an earlier call would stay on the canvas.
    if (wall && (wall->x != x || wall->y != y))
        w.Band(kWallArrowBand).show(qrt95::XorFigure::arrow(wall->x, wall->y, x, y, 15, 3));
    else
        w.Band(kWallArrowBand).erase();
}

bool DoorCommand::takeWall(const qrt95::PlanPoint& p)
{
    // Wall numbers count from 1 and 0 means no hit, so wall 3 is DoorWalls[2].
    const int wall = door::DoorWall_Pick(w.DoorWalls, p.x, p.y, w.PickTolerance());
    if (wall == 0)
        return false;
    // Tested only after a wall was hit, so a click beside the walls gives no message on a full
    // floor. Nothing is assigned before this point: a refused click leaves wall_ and wallAt_ as
    // they were.
    if (w.Floor.full()) {
        vbui::MsgBox(QStringLiteral("この階の建具は%1箇所までです。").arg(qrt95::kMaxDoors), vbui::vbExclamation,
                     QStringLiteral("建具配置エラー"));
        return false;
    }
    wall_ = wall;
    // The wall point is worked out from the picked wall's Sin and the click; the click itself is
    // not kept.
    wallAt_ = door::DoorWall_Point(w.DoorWalls[size_t(wall - 1)].Sin, p.x, p.y);
    symbolBand(wallAt_.x, wallAt_.y, nullptr);
    return true;
}

// Needs a takeWall that returned true: with wall_ at 0 the index wall_ - 1 would wrap round to a
// huge number.
qrt95::DoorRec DoorCommand::onWall(float x, float y, const QString& kigo, const QString& bango) const
{
    return qrt95::DoorRec{wallAt_.x, wallAt_.y, x, y, kigo, bango, w.DoorWalls[size_t(wall_ - 1)].WallZokusei}
        .stored();
}

// ------------------------------------------------------------------ 建具配置

QString DoorPlaceCommand::prompt() const
{
    switch (step_) {
    case Step::PickWall: return QStringLiteral(" 壁上に建具を配置して下さい。");
    case Step::PickSymbolPlace: return kDoorKigoPlacePrompt;
    case Step::TypeSymbol: return kDoorKigoPrompt;
    case Step::TypeNumber: return QStringLiteral(" ？の建具番号を入力して下さい。");
    }
    return QString();
}

// Back to waiting for a wall. LastKigo and LastBango belong to the window and are not touched, so
// they can still be proposed for the next opening.
void DoorPlaceCommand::clear()
{
    step_ = Step::PickWall;
    wall_ = relabel_ = 0;
    wallAt_ = kigoAt_ = {};
    kigo_.clear();
}

void DoorPlaceCommand::start()
{
    clear();
    qrt95::setShown(*w.ComDoorCopy, false);
}

void DoorPlaceCommand::DoorHaiti_Step(qrt95::PlanPoint& p)
{
    if (step_ == Step::TypeNumber) {
        // A click while the number is asked ends the command; the opening is not stored.
        w.Return_Menu();
        return;
    }
    // Looked up before the wall and symbol-place steps are handled, so a click on an existing
    // symbol wins in all of them: a half-made placement is dropped and that opening is
    // re-labelled.
    const int k = door::Door_Pick(w.doors(), p.x, p.y, zuScale());
    if (k > 0) {
        clear();
        // Set after clear(), which zeroes it, and together with step_ before the redraw: the
        // window's draw() reads both through heldDoor() and drawMarks() to leave this opening out
        // and show it with a "?".
        relabel_ = k;
        step_ = Step::TypeSymbol;
        w.Plan_Redraw();
        const qrt95::DoorRec& d = w.doors()[size_t(k - 1)];
        askSymbol(d.KigoX, d.KigoY, QString());
        return;
    }
    if (step_ == Step::PickWall) {
        if (takeWall(p))
            step_ = Step::PickSymbolPlace;
        return;
    }
    // No wall at this point means an opening is being re-labelled, and a click elsewhere changes
    // nothing. In a new placement a click while the symbol is typed does go on: it moves the
    // symbol there and asks again.
    if (wall_ == 0)
        return;
    kigoAt_ = qrt95::PlanPoint{p.x, p.y};
    step_ = Step::TypeSymbol;
    w.Plan_Redraw();
    askSymbol(p.x, p.y, w.LastKigo);
}

void DoorPlaceCommand::move(const qrt95::PlanPoint& p)
{
    if (step_ == Step::PickSymbolPlace)
        symbolBand(p.x, p.y, &wallAt_);
}

void DoorPlaceCommand::askSymbol(float x, float y, const QString& proposal)
{
    qrt95::formState().KeyText = proposal;
    qrt95::KeyPicture_Show(x, y);
    qrt95::KeyProposal_Show(w, proposal);
    w.KeyDspText->SetFocus();
}

void DoorPlaceCommand::askNumber()
{
    w.CMDdspLabel->setCaption(kCmdDoorBango);
    // While re-labelling, kigoAt_ is still zero from clear(), so the panel is placed by the
    // opening's own symbol position.
    const qrt95::PlanPoint at = relabel_ > 0 ? qrt95::PlanPoint{w.doors()[size_t(relabel_ - 1)].KigoX,
                                                                w.doors()[size_t(relabel_ - 1)].KigoY}
                                              : kigoAt_;
    qrt95::formState().KeyText = w.LastBango;
    qrt95::KeyPicture_Show(at.x, at.y);
    qrt95::KeyProposal_Show(w, w.LastBango);
    w.KeyDspText->SetFocus();
}

// Handles both entries. The symbol is only kept in kigo_; the floor's list changes once the number
// is accepted too, so leaving in between stores no half-labelled opening. The text passed in is
// not used, the entry box is read instead.
qrt95::Entry DoorPlaceCommand::keyed(const QString&)
{
    qrt95::FormServicesState& st = qrt95::formState();
    // The list can have become shorter than the held position, for example by an undo. Refused
    // here, before anything indexes with it; a new placement has relabel_ 0 and passes.
    if (relabel_ > int(w.doors().size()))
        return qrt95::Entry::Refused;
    QString entry = qrt95::NumberText_Narrow(w.KeyDspText->Text());
    st.KeyText = entry;
    // Empties the box and the panel's text together, so that neither brings back the refused
    // entry. step_ stays, so the same question is asked again.
    auto askAgain = [&] {
        st.KeyText.clear();
        w.KeyDspText->setText(QString());
        w.KeyDspText->SetFocus();
    };
    if (step_ == Step::TypeSymbol) {
        // An empty entry stands for the last symbol typed, and it goes through the same check as a
        // typed one.
        if (entry.isEmpty())
            entry = w.LastKigo;
        switch (door::DoorKigo_Check(entry)) {
        case door::EntryCheck::Ignored:
            qrt95::WariCom_Show();
            return qrt95::Entry::Taken;
        case door::EntryCheck::TooLong:
            askAgain();
            return qrt95::Entry::Taken;
        case door::EntryCheck::Taken:
            break;
        }
        kigo_ = entry;
        // Remembered at once, even if the number is then never given. LastBango is set only when a
        // new opening is stored.
        w.LastKigo = entry;
        st.KeyText.clear();
        qrt95::setShown(*w.KeyPicture, false);
        // Moved on before the redraw, so that drawMarks shows the symbol just typed with "?" as
        // its number.
        step_ = Step::TypeNumber;
        w.Plan_Redraw();
        askNumber();
        return qrt95::Entry::Taken;
    }
    if (step_ != Step::TypeNumber)
        return qrt95::Entry::Taken;
    const door::EntryCheck check = door::DoorBango_Check(entry.isEmpty() ? w.LastBango : entry);
    if (check == door::EntryCheck::TooLong) {
        vbui::MsgBox(QStringLiteral("建具番号は３桁以内にして下さい。"), vbui::vbExclamation,
                     QStringLiteral("建具番号入力エラー"));
        askAgain();
        return qrt95::Entry::Taken;
    }
    if (check == door::EntryCheck::Ignored) {
        qrt95::WariCom_Show();
        return qrt95::Entry::Taken;
    }
    const QString bango = entry.isEmpty() ? w.LastBango : entry;
    st.KeyText.clear();
    // Taken after all checks and before the list changes: a refused entry makes no undo copy, and
    // the copy holds the openings as they were.
    w.Undo_Backup();
    qrt95::setShown(*w.KeyPicture, false);
    qrt95::WariCom_Show();
    // Re-labelling replaces the two texts only; the wall point, the symbol position and the wall's
    // name stay.
    if (relabel_ > 0) {
        qrt95::DoorRec& d = w.Floor.Doors[size_t(relabel_ - 1)];
        d.Kigo = kigo_;
        d.Bango = bango;
    } else {
        w.Floor.Doors.push_back(onWall(kigoAt_.x, kigoAt_.y, kigo_, bango));
        w.LastBango = bango;
    }
    // Must come before Doors_Changed, which redraws: with relabel_ still set, the opening would be
    // held back from the normal drawing and shown with "?" again. The command then waits for the
    // next wall.
    clear();
    w.CMDdspLabel->setCaption(kCmdDoorHaiti);
    w.Doors_Changed();
    return qrt95::Entry::Taken;
}

bool DoorPlaceCommand::panelKey(int)
{
    // The panel's own typing continues from what the entry box holds.
    qrt95::formState().KeyText = w.KeyDspText->Text();
    return false;
}

bool DoorPlaceCommand::panelRefused(int index)
{
    if (step_ != Step::TypeSymbol || index < 1 || index > 10)
        return false;
    kigoDigitRefused();
    return true;
}

bool DoorPlaceCommand::panelChar(int& keyAscii)
{
    // Enter and codes that are no character pass unchanged, so they are not judged as part of a
    // symbol or number.
    if (keyAscii <= 0 || keyAscii == 13)
        return false;
    const QChar ch(keyAscii);
    if (!door::DoorEntry_Refuses(ch, step_ == Step::TypeSymbol)) {
        // A number typed with the input method on goes in as the narrow digits it is read as.
        keyAscii = qrt95::NumberKey_Narrow(keyAscii);
        return false;
    }
    // A double quote is dropped without a message.
    if (ch != QLatin1Char('"'))
        kigoDigitRefused();
    keyAscii = 0;
    return true;
}

void DoorPlaceCommand::cancel()
{
    // Asked before clear(), which resets the two positions that pending() looks at.
    const bool had = pending();
    clear();
    if (had)
        w.Plan_Redraw();
}

void DoorPlaceCommand::drawMarks()
{
    // Relies on the order of Step: both typing steps come last. heldDoor() compares the same way,
    // so a new step must keep that order.
    if (step_ < Step::TypeSymbol)
        return;
    const bool number = step_ == Step::TypeNumber;
    if (relabel_ > 0) {
        if (relabel_ > int(w.doors().size()))
            return;
        const qrt95::DoorRec& d = w.doors()[size_t(relabel_ - 1)];
        // The "?" stands where the text is being asked. An opening A / 12 shows ? / 12 at first,
        // and B / ? once B has been typed.
        DoorMark_Draw(d, number ? kigo_ : QStringLiteral("?"), number ? QStringLiteral("?") : d.Bango);
        return;
    }
    // A new opening is not in the list yet, so a temporary record carries its two points for the
    // drawing.
    const qrt95::DoorRec pending{wallAt_.x, wallAt_.y, kigoAt_.x, kigoAt_.y, {}, {}, {}};
    DoorMark_Draw(pending, number ? kigo_ : QStringLiteral("?"), number ? QStringLiteral("?") : QString());
}

// ------------------------------------------------------------------ 建具要素削除

void DoorDeleteCommand::Door_DeleteAt(qrt95::PlanPoint& p)
{
    const int k = door::Door_Pick(w.doors(), p.x, p.y, zuScale());
    // The undo copy is taken at every click, also one that picks nothing.
    w.Undo_Backup();
    w.Floor.Delete(k);
    w.Doors_Changed();
}

// ------------------------------------------------------------------ 建具コピー

QString DoorCopyCommand::prompt() const
{
    switch (step_) {
    case Step::PickSource:
        return copied_ ? QStringLiteral(" コピーする建具を指示して下さい。") : QStringLiteral(" コピーする建具を指示 ");
    case Step::PickWall: return QStringLiteral(" コピー先の壁を指示 ");
    case Step::PickSymbolPlace: return kDoorKigoPlacePrompt;
    }
    return QString();
}

void DoorCopyCommand::start()
{
    step_ = Step::PickSource;
    copied_ = false;
    source_ = wall_ = 0;
}

void DoorCopyCommand::Door_CopyStep(qrt95::PlanPoint& p)
{
    // An undo may have taken the source away meanwhile.
    if (step_ != Step::PickSource && source_ > int(w.doors().size())) {
        // cancel() puts step_ back to PickSource, so the switch below takes this same click as the
        // choice of a new source. The bands are erased because they belong to the copy just
        // dropped.
        cancel();
        w.Bands_Erase();
    }
    switch (step_) {
    case Step::PickSource:
        source_ = door::Door_Pick(w.doors(), p.x, p.y, zuScale());
        if (source_ > 0)
            step_ = Step::PickWall;
        return;
    case Step::PickWall:
        if (takeWall(p))
            step_ = Step::PickSymbolPlace;
        return;
    case Step::PickSymbolPlace: {
        const qrt95::DoorRec& from = w.doors()[size_t(source_ - 1)];
        // The symbol and number come from the source, the wall point and wall name from the new
        // wall. The record is finished before push_back, which may move the list's storage and end
        // references into it.
        const qrt95::DoorRec copy = onWall(p.x, p.y, from.Kigo, from.Bango);
        w.Undo_Backup();
        w.Floor.Doors.push_back(copy);
        // Each copy starts again from choosing a source; the old one is not kept for a second
        // wall.
        step_ = Step::PickSource;
        source_ = wall_ = 0;
        copied_ = true;
        w.Doors_Changed();
        return;
    }
    }
}

void DoorCopyCommand::move(const qrt95::PlanPoint& p)
{
    // Before a wall is taken the symbol follows the pointer alone; afterwards it trails the leader
    // from the wall point.
    if (step_ == Step::PickWall)
        symbolBand(p.x, p.y, nullptr);
    else if (step_ == Step::PickSymbolPlace)
        symbolBand(p.x, p.y, &wallAt_);
}

void DoorCopyCommand::cancel()
{
    // copied_ is left as it is, so the prompt keeps its wording from after a copy until start()
    // runs.
    step_ = Step::PickSource;
    source_ = wall_ = 0;
}

} // namespace plan
