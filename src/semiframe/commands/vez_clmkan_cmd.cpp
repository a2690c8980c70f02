/*
 * Makes a wall between two picked ends on the side clicked. The shared ColumnMemberCommand runs
 * the steps, and the overrides here supply what is particular to this wall: where an end may lie,
 * the guide lines, the thickness and the making itself. The thickness comes from the wall kind if
 * it carries one; otherwise it is typed, tested by entryReady and taken by widthTaken. memberMake
 * receives the result as text and changes the floor through VezFloor_Change.
 */
#include "semiframe/commands/vez_clmkan_cmd.h"
#include "platform/core/palette.h"

#include "platform/ui/dialogs.h"
#include "semiframe/commands/vez_change.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "semiframe/model/vez_ends.h"
#include "semiframe/model/vez_entry.h"
#include "semiframe/model/vez_kind.h"
#include "semiframe/model/vez_make.h"
#include "shared/ui/forms/form_state.h"

#include <cmath>

namespace semiframe {

namespace {

using vb::palette::kRed;   // the line between the ends, the arrow; the guides too
const QString kSecondAgain = QStringLiteral("柱端点2を指示して下さい。");

} // namespace

VezClmKanCommand::VezClmKanCommand(qrt95::PlanCommandForm& window)
    : ColumnMemberCommand(window,
                          {QStringLiteral("柱端点１を指示して下さい。"), QStringLiteral("柱端点２を指示して下さい。"),
                           QStringLiteral("壁のある方向を指示"), QStringLiteral("壁厚を入力して下さい。")},
                          kRed, kRed)
{
}

QString VezClmKanCommand::prompt() const
{
    // The flag alone is not enough: the other wording fits only while the second end is being
    // asked for.
    if (backToSecond_ && step() == Step::PickSecond)
        return kSecondAgain;
    return ColumnMemberCommand::prompt();
}

void VezClmKanCommand::start()
{
    ColumnMemberCommand::start();
    backToSecond_ = false;
    qrt95::setShown(*w.KariEndCom, false);
}

void VezClmKanCommand::VezClmKanWall_EndPick(qrt95::PlanPoint& p)
{
    const Step before = step();
    ColumnMemberCommand::click(p);
    // A click that finds no end leaves the step as it was, so the repeated prompt stays until a
    // click gets further.
    if (step() != before)
        backToSecond_ = false;
}

bool VezClmKanCommand::stepBack(const qrt95::PlanPoint& at)
{
    // The step has to be noted before the base class changes it; only a return from PickSide asks
    // for the second end again.
    const Step before = step();
    if (!ColumnMemberCommand::stepBack(at))
        return false;
    backToSecond_ = before == Step::PickSide;
    return true;
}

// Moves the click onto the end found near it; with none found, p is left untouched and the click
// is not taken.
bool VezClmKanCommand::columnPoint(qrt95::PlanPoint& p)
{
    const auto end = qrt95::VezClmKanWall_EndFind(w.Floor.plan, p);
    if (!end)
        return false;
    p = *end;
    return true;
}

// The two faces 100 mm either side of the line between the ends.
std::array<qrt95::LineArc, 2> VezClmKanCommand::guideLines() const
{
    // The line's direction turned by 90 degrees. For ends (0, 0) and (1000, 0) the offset is (0,
    // 100), which gives guides at y = 100 and y = -100.
    const double a = std::atan2(double(p2().y) - p1().y, double(p2().x) - p1().x) + M_PI / 2;
    const float ox = float(100 * std::cos(a)), oy = float(100 * std::sin(a));
    return {qrt95::LineArc{p1().x + ox, p1().y + oy, 0, p2().x + ox, p2().y + oy},
            qrt95::LineArc{p1().x - ox, p1().y - oy, 0, p2().x - ox, p2().y - oy}};
}

// Every kind but the wooden studs carries its thickness.
bool VezClmKanCommand::widthKnown(QString& width)
{
    const qrt95::VezKindParts k = qrt95::VezKind_Parse(w.VezKind);
    // False means that the thickness must be typed; this covers a kind of class None as well as
    // the wooden studs.
    if (k.wallClass == qrt95::VezWallClass::WD || k.wallClass == qrt95::VezWallClass::None)
        return false;
    width = QString::number(k.thickness);
    w.CalcText_Set(width);
    return true;
}

void VezClmKanCommand::widthOpened() { qrt95::setShown(*w.KariEndCom, false); }

bool VezClmKanCommand::entryReady(const QString& entry) const
{
    if (!VezCommand::entryReady(entry))
        return false;
    // The wall's own thickness rule applies only while the thickness is typed; in other steps the
    // base test is enough.
    if (step() != Step::TypeWidth)
        return true;
    // Only Wait holds the entry back. A verdict that is neither Wait nor Accept passes here and is
    // turned down in widthTaken.
    return qrt95::VezWallThick_Entry(w.VezKind, entry, w.CalcMae(), qrt95::VezWallCommand::ClmKan)
               .verdict != qrt95::VezThickVerdict::Wait;
}

bool VezClmKanCommand::widthTaken(const QString& entry, QString& width)
{
    const qrt95::VezThickEntry t =
        qrt95::VezWallThick_Entry(w.VezKind, entry, w.CalcMae(), qrt95::VezWallCommand::ClmKan);
    // An accepted verdict with a value of 0 or less is turned down too, and the calculator opens
    // again at the side point.
    if (t.verdict != qrt95::VezThickVerdict::Accept || t.value <= 0) {
        // The thickness is asked again.
        w.Calc_Open(side().x, side().y);
        return false;
    }
    // The width handed on is the evaluated number, not the text typed; it is also kept as the
    // previous value that the next entry is judged with.
    width = QString::number(t.value);
    w.CalcMae_Set(width);
    return true;
}

// VezClmKanWall_Pick: the wall line between the ends on the side clicked, handed to the wall maker.
void VezClmKanCommand::memberMake(const QString& width, const std::array<qrt95::LineArc, 2>& guides)
{
    // A click on the line counts as centred only if guides exist; a guides[0] equal to an empty
    // LineArc means there were none.
    const qrt95::VezClmKanPick pick{p1(), p2(), side(), sideOnLine() && guides[0] != qrt95::LineArc{}, width};
    qrt95::VezMakeResult made;
    VezFloor_Change(w, [&] {
        // Putting this copy back makes the walls compare equal again, so VezFloor_Change sees no
        // wall change to save or undo.
        const std::vector<qrt95::VezWallRec> before = w.Floor.plan.walls;
        made = qrt95::VezClmKanWall_Pick(w.Floor.plan, pick, w.VezKind);
        // A wall whose pieces the floor cannot all hold is not made at all.
        if (!made.message.isEmpty())
            w.Floor.plan.walls = before;
    });
    // The message waits until the change is over, with the walls already put back and the hooks on
    // again.
    if (!made.message.isEmpty())
        vbui::MsgBox(made.message, vbui::vbExclamation, QStringLiteral("準躯体壁作図"));
}

void VezClmKanCommand::restarted()
{
    backToSecond_ = false;
    w.VezWallMenus_Enable();
}

} // namespace semiframe
