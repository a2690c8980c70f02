/*
 * Lets the user click a pit member, lays guides round its grown outline and turns the figure drawn
 * on them into that member's excavation region. The members are gathered at the start and again
 * after each target, and pick_ is a 1-based number into that list. Earth_PointPit() sets the pick
 * and its values, and figureEnter() relies on both.
 */
#include "earthwork/commands/pit_point_cmd.h"

#include "earthwork/frm_dokoji.h"
#include "earthwork/model/pit_point.h"
#include "earthwork/model/earth_sheet_build.h"
#include "platform/ui/dialogs.h"

namespace earthwork {

bool PitPointCommand::mayStart() { return dokoji().SheetDrop_Asked(); }

using qrt95::LineArc;
using qrt95::PlanPoint;

// Replaces the whole list, so a pick number taken from the old one no longer holds; both callers
// set pick_ to 0 first.
void PitPointCommand::membersGather()
{
    members_ = qrt95::Earth_PitMembers_Collect(qrt95::PitMemberSources{dokoji().Plan, state()}).members;
}

void PitPointCommand::ownerStart()
{
    pick_ = 0;
    values_ = {};
    // The guides are this command's own: the auxiliary marks before it go.
    guidesOff();
    qrt95::EarthSheet_DropFiles();   // asked before the start (Dokoji_Command)
    membersGather();
}

void PitPointCommand::Earth_PointPit(PlanPoint& p)
{
    const int m = qrt95::Earth_PitMember_Pick(members_, p);
    if (m == 0)
        return;
    qrt95::PitMember& member = members_[size_t(m - 1)];
    const qrt95::PitMemberTexts t = qrt95::Earth_PitMember_Texts(dokoji().Plan, state(), member, p);
    clickTexts(p, t.nameLine, t.depthLine, qrt95::kPitWhite);
    // The texts have already moved to the click by now; a depth of 0 or less stops only the
    // guides.
    if (!(t.depth > 0))
        return;
    member.depth = t.depthText;
    qrt95::PitGuides g;
    {
        // The inner block ends the busy state before a message box can open.
        qrt95::PlanBusy busy(window());
        g = qrt95::Earth_PitGuides_Make(state(), member, t.depth);
    }
    if (g.grown.empty()) {
        vbui::MsgBox(QStringLiteral("%1の外側の線を求められません").arg(member.label), vbui::vbOKOnly,
                     QString::fromUtf8(qrt95::kPitFailTitle));
        return;
    }
    // Set only once the guides exist, so a failed click leaves the earlier pick and values in
    // place.
    pick_ = m;
    values_ = g.values;
    linesStart(g.grown, qrt95::kPitBlue, g.laid);
}

// False comes only from saveOrTakeBack(). A missing pick or a refused figure returns true, the
// latter after its message.
bool PitPointCommand::figureEnter(const std::vector<LineArc>& figure)
{
    if (pick_ < 1 || pick_ > int(members_.size()))
        return true;
    // Taken before the drawing changes the state, so that a failed save can go back to it.
    const Kept before = kept();
    qrt95::PitContext c{.s = state(),
                        .w = dokoji().PitWork,
                        .members = members_,
                        .cmdName = name(),
                        .ManualLineOwner = name(),
                        .values = values_};
    const qrt95::PitMember& m = members_[size_t(pick_ - 1)];
    if (!qrt95::Earth_PitRegion_Draw(c, pick_, m.label, figure, qrt95::kPitWhite, values_.offset, values_.depth)) {
        const QString why = c.notes.isEmpty() ? qrt95::PitFail_Text() : c.notes.join(QLatin1Char('\r'));
        vbui::MsgBox(why, vbui::vbOKOnly, QString::fromUtf8(qrt95::kPitFailTitle));
        return true;
    }
    state().EarthKai = int16_t(dokoji().Kai);
    return saveOrTakeBack(before);
}

void PitPointCommand::targetDone()
{
    pick_ = 0;
    membersGather();
}

} // namespace earthwork
