// The seismic slit step of the wall window and what the window offers the slit panels.
#include "plan/wall/wall_slit_cmd.h"
#include "platform/core/palette.h"

#include "plan/wall/frm_wall.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/slits/slit_floor_read.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/slit_draw.h"
#include "shared/ui/forms/form_state.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

namespace {

const QString kSlitTitle = QStringLiteral("耐震スリット");
constexpr int32_t kTateguLabelColour = vb::palette::kYellow;

// The mark number is the slit's place in the list counted from 1, the same number as its row in
// the slit sheet, so the list's order is what ties plan and sheet together.
void slitsDraw(const std::vector<qrt95::SlitRec>& slits)
{
    for (size_t i = 0; i < slits.size(); ++i) {
        const qrt95::SlitRec& s = slits[i];
        qrt95::Slit_Mark_Draw(int16_t(i + 1), s.SlitKind, s.SlitX, s.SlitY, s.SlitFace1, s.SlitFace2);
    }
}

} // namespace

void TateguOneHeimenDraw(const TateguPlan& plan, const qrt95::SlitOpening& opening)
{
    if (plan.wall == 0)
        return;
    // The tried positions come first, so where they coincide the opening's final lines are drawn
    // over them.
    for (const std::vector<TateguLine>* lines : {&plan.trials, &plan.lines})
        for (const TateguLine& l : *lines)
            qrt95::Shape_Draw(qrt95::Element_Kind(l.e.R), l.e.x1, l.e.y1, l.e.R, l.e.x2, l.e.y2, l.colour, 0);
    qrt95::Label_Text_Draw(opening.x, opening.y, opening.symbol + opening.number, 8, kTateguLabelColour);
}

// ------------------------------------------------------------------ the step

QString WallSlitCommand::prompt() const { return QStringLiteral("ｽﾘｯﾄ位置指示(端→縦ｽﾘｯﾄ 中→水平ｽﾘｯﾄ）"); }

void WallSlitCommand::start()
{
    // Slit_Resume compares KeepCmd with this name to decide whether slits can be carried over from
    // the previous floor.
    w.KeepCmd = kCmdTaisinSlit;
    // A copy offer still showing is withdrawn here. Slit_Resume sets a new one only after its
    // Command_Start call.
    if (w.ComWallCopy->isVisible())
        qrt95::setShown(*w.ComWallCopy, false);
    enter();
}

// Reloads everything Slit_PlaceAtClick relies on (data_, marks_, openings_), so it must have run
// for the floor shown before a slit is placed. The list of values already named starts afresh,
// which lets a value be reported once more after each entry.
void WallSlitCommand::enter()
{
    const int floor = w.NowKai;
    data_ = qrt95::SlitFloorData_Read(floor, qrt95::jobSettings().KaiSu);
    zeroedTold_.clear();
    if (!data_.beamListDamage.isEmpty())
        vbui::MsgBox(data_.beamListDamage.join(QLatin1Char('\r')), vbui::vbExclamation, kSlitTitle);
    doorsZeroed_.clear();
    marks_ = qrt95::SlitDoorMarks_Read(&doorsZeroed_);
    openingsZeroed_.clear();
    openings_ = qrt95::SlitOpenings_Read(floor, &openingsZeroed_);
    {
        // The hold ends with this block, before the panels are filled.
        qrt95::CanvasPaintHold hold;
        for (qrt95::SlitOpening& o : openings_) {
            // The find result counts from 1, and 0 or less means no entry: 3 reads marks_[2],
            // while an opening without a mark is planned with an empty width.
            const int m = qrt95::SlitDoorMark_Find(marks_, qrt95::SlitDoor_Key(o.symbol, o.number));
            const TateguPlan t = Tategu_OnePlan(o.x, o.y, m > 0 ? marks_[size_t(m - 1)].width : QString(), w.Floor.walls);
            TateguOneHeimenDraw(t, o);
            // The line found for the opening is kept in openings_, which Slit_Complete is later
            // given, so this loop does more than draw.
            o.line = t.line;
        }
        slitsDraw(w.Slits);
    }
    if (w.SlitPanels) {
        // Cleared first, since the new floor may have fewer slits than there are rows left from
        // the last one.
        w.SlitPanels->SlitGrid_Clear();
        for (size_t i = 0; i < w.Slits.size(); ++i) {
            const qrt95::SlitRec& s = w.Slits[i];
            w.SlitPanels->SlitGrid_RowSet(int(i) + 1, s.SlitName, s.SlitSki, s.SlitDoorText);
        }
    }
    w.WallMenus_Disable();
    qrt95::setShown(*w.ComHelpBotn, true);
}

void WallSlitCommand::click(qrt95::PlanPoint& p)
{
    // Slits are placed on the plan itself, never through a magnifier window.
    if (qrt95::planView().PickWinNo != 0)
        return;
    Slit_PlaceAtClick(p.x, p.y);
}

// Lets Slit_AtClick decide what the point means; only Place goes on to change the floor. Slit_Copy
// calls this directly, so the magnifier check in click() does not apply to copied points.
void WallSlitCommand::Slit_PlaceAtClick(float x, float y)
{
    SlitClick r = Slit_AtClick(x, y, w.Floor, w.Slits);
    switch (r.kind) {
    case SlitClick::Kind::None:
        return;
    case SlitClick::Kind::Select:
        if (w.SlitPanels)
            w.SlitPanels->SlitSheet_Select(r.slit, x, y);
        return;
    case SlitClick::Kind::Full:
        vbui::MsgBox(QStringLiteral("1つの階に置けるスリットは%1ヵ所までです。").arg(qrt95::kMaxSlits),
                     vbui::vbExclamation, kSlitTitle);
        return;
    case SlitClick::Kind::Place:
        break;
    }
    // A reference into the local result: the record is completed in place and copied into the
    // floor's list only at the push_back below.
    qrt95::SlitRec& s = r.rec;
    qrt95::Marker_Blink(s.SlitX, s.SlitY);
    Slit_Complete(s, w.Floor.wall(r.wall), openings_, marks_, data_);
    // the values the slit's quantities read and counted as 0, each named once: a vertical slit's
    // length those of its storey, beams and slabs, an opening's deduction its sizes, and the
    // openings' points, by which every slit finds the openings on its wall
    QVector<qrt95::ZeroedValue> say = openingsZeroed_;
    if (s.SlitKind == 1)
        say += data_.zeroed;
    if (!s.SlitDoorText.isEmpty())
        say += doorsZeroed_;
    // Values named earlier on this floor drop out. If a first vertical slit reported a storey
    // height, a second one reading the same height brings no message unless something new was
    // counted as 0.
    say.removeIf([this](const qrt95::ZeroedValue& v) { return zeroedTold_.contains(v); });
    if (!say.isEmpty()) {
        zeroedTold_ += say;
        vbui::MsgBox(qrt95::Zeroed_Message(say), vbui::vbOKOnly + vbui::vbExclamation, kSlitTitle);
    }
    // Called while the list is still without the new slit, so it meets the state before the
    // change.
    w.BeforeChange();
    w.Slits.push_back(s);
    // Taken after the push, so it is the new slit's own number: with four slits present, the fifth
    // gets mark 5 and row 5.
    const int n = int(w.Slits.size());
    qrt95::Slit_Mark_Draw(int16_t(n), s.SlitKind, s.SlitX, s.SlitY, s.SlitFace1, s.SlitFace2);
    if (w.SlitPanels)
        w.SlitPanels->SlitGrid_RowSet(n, s.SlitName, s.SlitSki, s.SlitDoorText);
    w.Slit_Write();
}

// ------------------------------------------------------------------ the window's side

void frmWALL::TaisinSLit_Click()
{
    // The step reads the openings list for its door marks and deductions, so it is refused until
    // that list has been finished.
    if (!qrt95::progressReached(qrt95::jobContext().SinkouStep, qrt95::WorkStep::OpeningList)) {
        vbui::MsgBox(QStringLiteral("建具リストが終了していないので､スリットの処理ができません｡\r　\r"
                                    "建具リストが終了後、メニュー画面で、再びこの画面に戻って処理して下さい。"),
                     vbui::vbOKOnly, kSlitTitle);
        return;
    }
    Menu_Command(kCmdTaisinSlit);
}

// Null when the command is not found or is of another type; the getters below then return empty
// lists.
WallSlitCommand* frmWALL::slitCommand() const
{
    return dynamic_cast<WallSlitCommand*>(Command_Find(kCmdTaisinSlit));
}

void frmWALL::Slit_Resume(bool kept)
{
    // Worked out before Command_Start, because start() sets KeepCmd to this very command and the
    // first test would then hold in every case.
    const bool carried = KeepCmd == kCmdTaisinSlit && qrt95::Stored_Number(MaeFloorNo) > 0 && !CopySlits.empty() &&
                         wallSu() > 0 && clmSu() > 0;
    if (carried || (kept && wallSu() > 0))
        Command_Start(kCmdTaisinSlit);
    // The copy is offered only on a floor without slits, so carried positions are not added to
    // slits already placed there.
    if (carried && Slits.empty()) {
        ComWallCopy->setCaption(qrt95::KaiName_At(int(qrt95::Stored_Number(MaeFloorNo))) + QStringLiteral("階スリットコピー"));
        ComWallCopyOffer = CopyOffer::Slits;
        ComWallCopy_Place();
    }
}

// Repeats each kept position as a click on the present floor. A slit is therefore fitted to this
// floor's walls and openings, and a point where Slit_AtClick finds nothing places none.
void frmWALL::Slit_Copy()
{
    Command_Start(kCmdTaisinSlit);
    WallSlitCommand* c = Command_As<WallSlitCommand>();
    if (!c)
        return;
    // Each placement saves and so replaces the kept positions.
    const std::vector<qrt95::PlanPoint> points = CopySlits;
    for (const qrt95::PlanPoint& p : points)
        c->Slit_PlaceAtClick(p.x, p.y);
}

std::vector<qrt95::WallRec> frmWALL::slitWalls() const { return Floor.walls; }

std::vector<qrt95::SlitOpening> frmWALL::slitOpenings() const
{
    const WallSlitCommand* c = slitCommand();
    return c ? c->openings() : std::vector<qrt95::SlitOpening>();
}

std::vector<qrt95::SlitDoorMark> frmWALL::slitDoorMarks() const
{
    const WallSlitCommand* c = slitCommand();
    return c ? c->marks() : std::vector<qrt95::SlitDoorMark>();
}

} // namespace plan
