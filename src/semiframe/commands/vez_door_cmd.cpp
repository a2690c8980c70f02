/*
 * Places an opening on a wall through a chain of steps held in step_: one canvas click picks the
 * wall, a second the symbol's place, two keyboard entries give symbol and number, and the type
 * panel gives shape and sizes when no earlier opening supplies them. Clicks, keys and size entries
 * that do not belong to the current step are ignored. The entry gathers in wall_, foot_, label_
 * and door_, which clear() empties together, while lastSymbol_, lastNumber_ and placed_ outlive
 * it. The plan gains the opening only in VezDoor_PlaceMode, reached from keyed when sizes were
 * found and from Text_Enter when they were typed.
 */
#include "semiframe/commands/vez_door_cmd.h"
#include "platform/core/palette.h"

#include "platform/ui/dialogs.h"
#include "semiframe/commands/vez_change.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "semiframe/model/vez_door_sizes.h"
#include "semiframe/model/vez_doors.h"
#include "semiframe/model/vez_quantities.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"

namespace semiframe {

namespace {

using vb::palette::kRed;
using vb::palette::kYellow;
// Three bands, so that the leader can be erased alone while circle and bar stay.
constexpr int kCircleBand = 10, kBarBand = 11, kLeaderBand = 12;
const QString kSymbolTitle = QStringLiteral("建具記号入力エラー");
const QString kNumberTitle = QStringLiteral("建具番号入力エラー");

void symbolDigitRefused()
{
    vbui::MsgBox(QStringLiteral("建具記号は全てアルファベットです。"), vbui::vbExclamation, kSymbolTitle);
}

} // namespace

VezDoorCommand::VezDoorCommand(qrt95::PlanCommandForm& window)
    : VezCommand(window), panel_(std::make_unique<VezDoorTypePanel>(*window.Picture1))
{
    // The callbacks capture this, and the handlers judge by step_ whether the event counts.
    panel_->shapeClicked = [this](int n) { w.Guarded([&] { Doorimage_Click(n); }); };
    panel_->sizeEntered = [this](QChar l) { w.Guarded([&] { Text_Enter(l); }); };
    panel_->closed = [this] { w.Guarded([&] { ComSnpoEnd_Click(); }); };
}

QString VezDoorCommand::stepName() const
{
    switch (step_) {
    case Step::TypeNumber: return kCmdDoorNumber;
    case Step::PickShape:
    case Step::TypeSizes: return kCmdDoorType;
    default: return QString();
    }
}

QString VezDoorCommand::prompt() const
{
    switch (step_) {
    case Step::PickWall:
        // placed_ changes only the wording; the step is the same for a first and a following
        // opening.
        return placed_ ? QStringLiteral(" 壁上に建具を配置して下さい。") : QStringLiteral("準躯体壁を指示して下さい。");
    case Step::PickLabel: return QStringLiteral(" 建具記号表示位置を指示して下さい。");
    case Step::TypeSymbol: return QStringLiteral(" ？の建具記号を入力して下さい。");
    case Step::TypeNumber: return QStringLiteral(" ？の建具番号を入力して下さい。");
    // Symbol and number must both be in door_ before step_ becomes PickShape, as this text is
    // built from them.
    case Step::PickShape: return door_.jDkg + door_.jDnb + QStringLiteral("の建具タイプをクリックして下さい");
    case Step::TypeSizes: return QStringLiteral("Ａ以降の寸法を㍍単位で入力して下さい");
    }
    return QString();
}

void VezDoorCommand::start()
{
    clear();
    placed_ = false;
    qrt95::setShown(*w.KariEndCom, false);
}

// Leaves marked_ as it is: cancel and ComSnpoEnd_Click read it afterwards to decide whether the
// plan must be redrawn to remove the entry's texts.
void VezDoorCommand::clear()
{
    for (int b : {kCircleBand, kBarBand, kLeaderBand})
        band(b).erase();
    panel_->hide();
    step_ = Step::PickWall;
    wall_ = 0;
    foot_ = label_ = {};
    door_ = {};
}

double VezDoorCommand::wallMetres() const
{
    // wall_ counts from 1, with 0 for no wall, hence the minus one on the index below. Without a
    // valid wall the length is 0.
    if (wall_ < 1 || wall_ > w.Floor.plan.wallCount())
        return 0;
    return qrt95::Element_Length(w.Floor.plan.walls[size_t(wall_ - 1)].Cen).metres;
}

double VezDoorCommand::wallHeight() const { return qrt95::VezWall_Height(w.Floor.plan, wall_); }

// The yellow mark (a circle and a bar of 4 sheet millimetres) at p, the leader from p to the
// opening's point.
void VezDoorCommand::markAt(const qrt95::PlanPoint& p)
{
    // With a ZuScale of 50, r is 200 and the bar runs from p.x - 200 to p.x + 200.
    const double r = 4 * qrt95::planView().ZuScale;
    band(kCircleBand).show(qrt95::XorFigure{3, p.x, p.y, r, 0, 360, kYellow});
    band(kBarBand).show(qrt95::XorFigure{2, p.x - r, p.y, 0, p.x + r, p.y, kYellow});
    // Straight after the wall pick p is foot_ itself, so the exact comparison holds and no leader
    // of zero length is shown.
    if (p.x != foot_.x || p.y != foot_.y)
        band(kLeaderBand).show(qrt95::XorFigure::arrow(foot_.x, foot_.y, p.x, p.y));
    else
        band(kLeaderBand).erase();
}

void VezDoorCommand::VezDoor_PlacePick(qrt95::PlanPoint& p)
{
    if (step_ == Step::PickWall) {
        // A click that meets no wall (0), or has no point on the wall found, changes nothing and
        // the wall is still asked for.
        const int wi = qrt95::VezWall_AtPoint(w.Floor.plan, p);
        if (wi == 0)
            return;
        const auto f = qrt95::VezDoor_PointOnWall(w.Floor.plan.walls[size_t(wi - 1)], p);
        if (!f)
            return;
        wall_ = wi;
        foot_ = *f;
        markAt(foot_);
        step_ = Step::PickLabel;
        return;
    }
    if (step_ != Step::PickLabel && step_ != Step::TypeSymbol)
        return;
    // The symbol's place; clicked again while the symbol is typed, it moves.
    if (step_ == Step::TypeSymbol)
        qrt95::Label_Text_Draw(label_.x, label_.y - w.VezOpeningTextOffset, QStringLiteral("?"), 8, 0);
    // The old question mark has to be drawn over in colour 0 at the old label_ before the new
    // point is stored here, or its place would be lost.
    label_ = p;
    step_ = Step::TypeSymbol;
    qrt95::Label_Text_Draw(label_.x, label_.y - w.VezOpeningTextOffset, QStringLiteral("?"), 8, kYellow);
    // From here texts stand on the plan itself, not on a band, so clear() alone does not remove
    // them.
    marked_ = true;
    symbolAsk();
}

void VezDoorCommand::move(const qrt95::PlanPoint& p)
{
    // Mark and leader follow the pointer until the symbol's place is clicked, then stay there.
    if (step_ == Step::PickLabel)
        markAt(p);
}

void VezDoorCommand::symbolAsk()
{
    qrt95::formState().KeyText = lastSymbol_;
    qrt95::KeyPicture_Show(label_.x, label_.y);
    qrt95::KeyProposal_Show(w, lastSymbol_);
    w.KeyDspText->SetFocus();
}

void VezDoorCommand::numberAsk(bool clear)
{
    // An empty offer follows a number whose known sizes do not fit the wall; lastNumber_ itself is
    // kept.
    const QString offer = clear ? QString() : lastNumber_;
    qrt95::formState().KeyText = offer;
    qrt95::KeyPicture_Show(label_.x, label_.y);
    qrt95::KeyProposal_Show(w, offer);
    w.KeyDspText->SetFocus();
}

bool VezDoorCommand::panelKey(int)
{
    // The panel's own typing goes on from what the box holds.
    qrt95::formState().KeyText = w.KeyDspText->Text();
    return false;
}

bool VezDoorCommand::panelRefused(int index)
{
    // Panel entries 1 to 10 are refused only while the symbol is typed; in the number step they
    // pass.
    if (step_ != Step::TypeSymbol || index < 1 || index > 10)
        return false;
    symbolDigitRefused();
    return true;
}

bool VezDoorCommand::panelChar(int& keyAscii)
{
    // Code 13 (Enter) passes through, so that the entry can still be finished.
    if (step_ != Step::TypeSymbol || keyAscii <= 0 || keyAscii == 13)
        return false;
    if (!qrt95::VezDoor_SymbolCharRefused(QChar(keyAscii)))
        return false;
    symbolDigitRefused();
    // Zeroed through the reference, so the refused character does not go on to the box.
    keyAscii = 0;
    return true;
}

qrt95::Entry VezDoorCommand::keyed(const QString&)
{
    qrt95::FormServicesState& st = qrt95::formState();
    // The box is read rather than the argument, since it holds what both panel and typing have put
    // in.
    const QString entry = w.KeyDspText->Text();
    const QPointF at(label_.x, label_.y);
    if (step_ == Step::TypeSymbol) {
        const auto symbol = qrt95::VezDoor_SymbolEntry(entry, lastSymbol_);
        if (!symbol) {
            // An unusable entry of four or more characters is emptied; a shorter one stays in the
            // box to be corrected.
            if (entry.size() >= 4) {
                st.KeyText.clear();
                w.KeyDspText->setText(QString());
            }
            qrt95::WariCom_Show();
            return qrt95::Entry::Taken;
        }
        st.KeyText.clear();
        qrt95::setShown(*w.KeyPicture, false);
        // The two texts stand either side of label_: with label_.y at 3000 and an offset of 150,
        // the symbol is drawn at 2850 and the number at 3150.
        const float below = label_.y - w.VezOpeningTextOffset, above = label_.y + w.VezOpeningTextOffset;
        qrt95::Label_Text_Draw(label_.x, below, QStringLiteral("?"), 8, 0);
        qrt95::Label_Text_Draw(label_.x, below, *symbol, 8, kYellow);
        // Kept as the next offer as soon as the symbol is accepted, even if the opening is later
        // abandoned.
        lastSymbol_ = *symbol;
        door_.jDkg = *symbol;
        step_ = Step::TypeNumber;
        qrt95::Label_Text_Draw(label_.x, above, QStringLiteral("?"), 8, kYellow);
        numberAsk(false);
        return qrt95::Entry::Taken;
    }
    if (step_ != Step::TypeNumber)
        return qrt95::Entry::Taken;
    // Told apart from a merely unusable entry: too long gives a message and an emptied box,
    // otherwise the text stays.
    bool tooLong = false;
    const auto number = qrt95::VezDoor_NumberEntry(entry, lastNumber_, &tooLong);
    if (tooLong) {
        vbui::MsgBox(QStringLiteral("建具番号は３桁以内にして下さい。"), vbui::vbExclamation, kNumberTitle);
        st.KeyText.clear();
        w.KeyDspText->setText(QString());
        w.KeyDspText->SetFocus();
        return qrt95::Entry::Taken;
    }
    if (!number) {
        qrt95::WariCom_Show();
        return qrt95::Entry::Taken;
    }
    st.KeyText.clear();
    qrt95::setShown(*w.KeyPicture, false);
    const float above = label_.y + w.VezOpeningTextOffset;
    qrt95::Label_Text_Draw(label_.x, above, QStringLiteral("?"), 8, 0);
    qrt95::Label_Text_Draw(label_.x, above, *number, 8, kYellow);
    // VezDoor_FindSame: an earlier opening of the same symbol and number, on any floor or listed.
    const qrt95::VezDoorShape same = qrt95::VezDoor_FindSame(door_.jDkg, *number, w.Floor.plan.kaiSu,
                                                             qrt95::DoorList_Read().marks);
    // A scratch record for the fit test, so that door_ takes no shape or sizes from an opening
    // that may be refused.
    qrt95::VezDoorRec sized;
    sized.jDtp = same.jDtp;
    sized.SnpA = same.SnpA;
    sized.SnpB = same.SnpB;
    sized.SnpC = same.SnpC;
    const double high = wallHeight();
    // Compared as float, so an opening exactly as long as the wall fits despite rounding in the
    // last digits of a double: 3.0000000001 and 3.0 count as equal. A wall height of 0 switches
    // the height test off.
    if (same.found() && (float(qrt95::VezDoor_WidthAlongWall(sized)) > float(wallMetres()) ||
                         (high > 0 && float(qrt95::VezDoor_HeightUpWall(sized)) > float(high)))) {
        vbui::MsgBox(qrt95::VezDoor_TooWideMessage(door_.jDkg, *number), vbui::vbExclamation, kNumberTitle);
        numberAsk(true);
        return qrt95::Entry::Taken;
    }
    // Tested before the panel opens, so that no sizes are typed for an opening that cannot be
    // added.
    if (int(w.Floor.plan.doors.size()) >= qrt95::kMaxVezDoors) {
        // Refused before anything is added: the opening is dropped, the next may be placed.
        vbui::MsgBox(qrt95::VezDoor_FullMessage(), vbui::vbExclamation, kNumberTitle);
        clear();
        w.Plan_Redraw();
        marked_ = false;
        return qrt95::Entry::Taken;
    }
    // Stored only now, so a number refused above is never offered for the next opening.
    lastNumber_ = *number;
    door_.jDnb = *number;
    door_.Drmx = foot_.x;
    door_.Drmy = foot_.y;
    door_.jDhjX = label_.x;
    door_.jDhjY = label_.y;
    qrt95::Shape_Draw(3, foot_.x, foot_.y, 100, 0, 360, kRed, 0);
    // A known symbol and number brings its shape and all six sizes, and the opening is placed at
    // once without the type panel.
    if (same.found()) {
        door_.jDtp = same.jDtp;
        door_.SnpA = same.SnpA;
        door_.SnpB = same.SnpB;
        door_.SnpC = same.SnpC;
        door_.SnpD = same.SnpD;
        door_.SnpE = same.SnpE;
        door_.SnpF = same.SnpF;
        VezDoor_PlaceMode();
        return qrt95::Entry::Taken;
    }
    step_ = Step::PickShape;
    panel_->show(label_.x, label_.y);
    return qrt95::Entry::Taken;
}

void VezDoorCommand::Doorimage_Click(int shape)
{
    // TypeSizes is let through as well, so another picture may be clicked while sizes are being
    // typed.
    if (step_ != Step::PickShape && step_ != Step::TypeSizes)
        return;
    door_.jDtp = QString::number(shape);
    // Set before Prompt_Refresh, because prompt() chooses its text by step_.
    step_ = Step::TypeSizes;
    panel_->shapeShow(shape);
    w.Prompt_Refresh();
    panel_->focus(QLatin1Char('A'));
}

void VezDoorCommand::Text_Enter(QChar letter)
{
    if (step_ != Step::TypeSizes)
        return;
    // The verdict on the typed text decides where the typing goes on; wall length and height are
    // passed along as the limits.
    const qrt95::VezSizeEnter r =
        qrt95::VezDoor_SizeEnter(door_, letter, panel_->box(letter).Text(), wallMetres(), wallHeight());
    switch (r.step) {
    case qrt95::VezSizeStep::UnitWarning:   // (c) VezDoor_UnitWarning
        vbui::MsgBox(qrt95::VezDoor_UnitWarningText(), vbui::vbExclamation, qrt95::VezDoor_UnitWarningTitle());
        return;
    // Too wide always leads back to box A, whichever box was entered, while too high empties only
    // the entered box.
    case qrt95::VezSizeStep::TooWide:
        panel_->box(QLatin1Char('A')).setText(QString());
        panel_->focus(QLatin1Char('A'));
        return;
    case qrt95::VezSizeStep::TooHigh:
        panel_->box(letter).setText(QString());
        panel_->focus(letter);
        return;
    case qrt95::VezSizeStep::Next:
        panel_->focus(r.next);
        return;
    // Placing puts step_ back to PickWall, so the prompt has to be fetched again.
    case qrt95::VezSizeStep::Complete:
        VezDoor_PlaceMode();
        w.Prompt_Refresh();
        return;
    case qrt95::VezSizeStep::Ignored:
    case qrt95::VezSizeStep::Refused:
    case qrt95::VezSizeStep::Stays:
        return;
    }
}

// Closing drops the opening under way and starts this same command afresh; start() then also
// resets placed_, so the prompt asks for a wall again.
void VezDoorCommand::ComSnpoEnd_Click()
{
    clear();
    if (marked_)
        w.Plan_Redraw();
    marked_ = false;
    w.Command_Start(kCmdVezKaiko);
}

void VezDoorCommand::VezDoor_PlaceMode()
{
    // Copied first, because clear() empties door_ before the opening is appended. The fit on the
    // wall works on the copy.
    qrt95::VezDoorRec d = door_;
    qrt95::VezDoor_FitOnWall(w.Floor.plan, d);
    clear();
    marked_ = false;
    // The redraw of the change takes the entry's marks off.
    VezFloor_Change(w, [&] { qrt95::VezDoor_Append(w.Floor.plan, d); });
    // Set after the change and left alone by clear(), so the next prompt speaks of placing
    // openings.
    placed_ = true;
    qrt95::WariCom_Show();
}

bool VezDoorCommand::stepBack(const qrt95::PlanPoint&)
{
    // Only the wall pick can be taken back here. No text has been drawn for this opening yet, so
    // erasing the bands is enough and no redraw is needed.
    if (step_ != Step::PickLabel)
        return false;
    for (int b : {kCircleBand, kBarBand, kLeaderBand})
        band(b).erase();
    step_ = Step::PickWall;
    wall_ = 0;
    foot_ = {};
    placed_ = false;
    return true;
}

void VezDoorCommand::cancel()
{
    clear();
    // Unlike closing the panel, this does not start the command again.
    if (marked_)
        w.Plan_Redraw();
    marked_ = false;
}

} // namespace semiframe
