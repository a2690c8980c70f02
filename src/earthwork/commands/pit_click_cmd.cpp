/*
 * Turns one click inside a pit member into an excavation region. start gathers the members and
 * clears earlier work; each click then picks a member, moves its name and depth texts to the
 * click, lays guides round it, collects the existing regions its grown outline touches and has
 * Earth_PitRegion_Make build the result. The guides and the working areas serve a single click,
 * while the member list lasts until the next start. Clicks are ignored while the level panel is
 * shown.
 */
#include "earthwork/commands/pit_click_cmd.h"

#include "earthwork/commands/pit_gl_cmd.h"
#include "earthwork/earth_sheet.h"
#include "earthwork/earth_snpo_draw.h"
#include "earthwork/frm_dokoji.h"
#include "earthwork/model/earth_plan_values.h"
#include "earthwork/model/pit_point.h"
#include "earthwork/model/pit_touched.h"
#include "earthwork/model/pit_region.h"
#include "earthwork/model/earth_sheet_build.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/formula/number_reading.h"

namespace earthwork {

namespace {

// The member's source element in the plan, when it keeps its labels (footings and beams).
qrt95::EarthMemberLabels* storedLabels(qrt95::EarthPlan& plan, const qrt95::PitMember& m)
{
    // The label carries both the number and the name. For F3-A the name is A, and the number is
    // read from 3-A, since vb::Mid counts characters from 1.
    const qsizetype dash = m.label.indexOf(QLatin1Char('-'));
    const QString name = dash < 0 ? QString() : m.label.mid(dash + 1);
    const int n = qrt95::Stored_Number(vb::Mid(m.label, 2, 10)) > 0 ? int(qrt95::Stored_Number(vb::Mid(m.label, 2, 10))) : 0;
    if (n < 1)
        return nullptr;
    // Numbers count from 1, so n - 1 is the index. The name must match as well: a number within
    // range could otherwise lead to another element's labels.
    if (m.kind == QStringLiteral("DOKU") && n <= int(plan.DokuKiso.size()) && plan.DokuKiso[size_t(n - 1)].Name == name)
        return &plan.DokuKiso[size_t(n - 1)].Labels;
    if (m.kind == QStringLiteral("BEAM") && n <= int(plan.KisoBeam.size()) && plan.KisoBeam[size_t(n - 1)].Name == name)
        return &plan.KisoBeam[size_t(n - 1)].Labels;
    return nullptr;
}

// A member's two texts centred on their points, in one colour (0 paints them out).
void labelsDraw(qrt95::EarthDrawSheet& sheet, const qrt95::EarthMemberLabels& l, double size, int32_t colour)
{
    qrt95::Earth_CenterText_Draw(sheet, l.nameAt.x, l.nameAt.y, l.name, size, colour);
    qrt95::Earth_CenterText_Draw(sheet, l.depthAt.x, l.depthAt.y, l.depth, size, colour);
}

} // namespace

bool PitClickCommand::mayStart() { return dokoji().SheetDrop_Asked(); }

void PitClickCommand::start()
{
    FrmDokoji& w = dokoji();
    step_ = Step::PickMember;
    qrt95::EarthworkState& s = state();
    // The level is asked only when it is still zero and no region exists; with regions present the
    // current value is kept, even zero.
    if (s.genjyoGLValue() == 0 && s.NGRArea.empty())
        w.PictureNowGLset->Open(PitGLPanel::Opener::ClickTubo);
    pick_ = 0;
    Earth_HojoTenSen_Clear(s);
    qrt95::EarthSheet_DropFiles();   // asked before the start (Dokoji_Command)
    w.PitWork.WorkArea.clear();
    w.PitWork.clearUsed();
    // the members gathered afresh; the plan places their texts again
    qrt95::Earth_MemberLabels_Clear(w.Plan);
    qrt95::PitMembersGathered g = qrt95::Earth_PitMembers_Collect(qrt95::PitMemberSources{w.Plan, s});
    members_ = std::move(g.members);
    notesSay(g.messages);
}

void PitClickCommand::cancel()
{
    dokoji().PictureNowGLset->Close(PitGLPanel::Opener::ClickTubo);
}

void PitClickCommand::click(qrt95::PlanPoint& p) { Earth_ClickPit(p); }

void PitClickCommand::Earth_ClickPit(qrt95::PlanPoint p)
{
    FrmDokoji& w = dokoji();
    qrt95::EarthworkState& s = state();
    if (w.PictureNowGLset->Shown())
        return;
    // A click in an existing region stops here: the message is shown and the auxiliary marks are
    // dropped, but the pick and the working areas are left as they were.
    if (qrt95::Earth_NGRArea_Find(s, p) != 0) {
        vbui::MsgBox(kClickPitTakenText, vbui::vbOKOnly, kClickPitTakenTitle);
        s.HojoTen.clear();
        s.HojoSen.clear();
        return;
    }
    // Cleared before the pick, so a click that finds no member leaves nothing of the previous one
    // behind.
    pick_ = 0;
    w.PitWork.WorkArea.clear();
    w.PitWork.clearUsed();
    const int picked = qrt95::Earth_PitMember_Pick(members_, p);
    if (picked == 0)
        return;
    pick_ = picked;
    w.Prompt_Show(kClickPitBusyPrompt);
    // the drawing lets events through: clicks and menus wait till the region is made and drawn
    qrt95::PlanBusy busy(w);

    // A reference, not a copy: the depth text set further down must land in members_, which the
    // region maker receives through its context.
    qrt95::PitMember& m = members_[size_t(picked - 1)];
    const QString S = qrt95::Earth_SouHoriDepth_Get(s, p);
    const qrt95::PitMemberTexts t = qrt95::Earth_PitMember_Texts(w.Plan, s, m, p);
    // the member's texts move to the click
    qrt95::EarthDrawSheet sheet = qrt95::EarthDrawSheet_Screen();
    const double size = 750.0 / sheet.zuScale();
    sheet.font(qrt95::kDokojiFontName, size * sheet.viewRitu());
    const double h = sheet.textHeight(QStringLiteral("*"));
    qrt95::EarthMemberLabels moved;
    moved.name = t.nameLine;
    // The two centres lie 1.5 text heights apart. With h = 4 and a click at y = 100, the name goes
    // to 102 and the depth to 96.
    moved.nameAt = {p.x, float(p.y + h / 2)};
    moved.nameColour = kEarthWhite;
    moved.depth = t.depthLine;
    moved.depthAt = {p.x, float(p.y - h)};
    moved.depthColour = kEarthWhite;
    qrt95::EarthMemberLabels* kept = storedLabels(w.Plan, m);
    if (kept) {
        // The old texts are painted out from their stored positions, so this has to come before
        // the record is overwritten. Members without a stored record just get the new texts drawn.
        if (kept->placed())
            labelsDraw(sheet, *kept, size, 0);
        *kept = moved;
    }
    labelsDraw(sheet, moved, size, kEarthWhite);
    // Without a positive depth no region can be made. The texts have moved by now and stay at the
    // click; only the pick and the prompt are reset.
    if (!(t.depth > 0)) {
        pick_ = 0;
        w.Prompt_Refresh();
        return;
    }
    m.depth = t.depthText;

    // Taken before the guides are made from the state, so commit later gets the state from before
    // this region.
    const qrt95::EarthworkState before = s;
    const qrt95::PitGuides guides = qrt95::Earth_PitGuides_Make(s, m, t.depth);
    for (const qrt95::LineArc& e : guides.grown)
        qrt95::Pit_Mark(&PitMarks_Canvas(), qrt95::PitMark::Solid, e, kEarthCyan);
    // These indices count from 0 and go straight into NGRArea, unlike the picked member number,
    // which counts from 1. The edges are copied into the working areas, leaving the stored regions
    // untouched by this loop.
    for (int k : qrt95::Earth_ClickPit_Touched(s, guides.grown)) {
        w.PitWork.WorkArea.push_back(qrt95::WorkAreaRec{QString(), s.NGRArea[size_t(k)].edges});
        for (const qrt95::LineArc& e : s.NGRArea[size_t(k)].edges)
            qrt95::Pit_Mark(&PitMarks_Canvas(), qrt95::PitMark::Solid, e, kEarthRed);
    }
    // a member in an overall excavation keeps the loops inside it, any other those outside all
    w.SouHoriNaiFlag = qrt95::Entry_Number(S) > 0 ? 1 : 0;
    qrt95::PitContext c{.s = s,
                        .w = w.PitWork,
                        .members = members_,
                        .SouHoriNaiFlag = w.SouHoriNaiFlag,
                        .cmdName = kCmdClickTubo,
                        .ManualLineOwner = kCmdClickTubo,
                        .marks = &PitMarks_Canvas()};
    const qrt95::PitRegionMade made = qrt95::Earth_PitRegion_Make(c, picked);
    if (!made.message.isEmpty())
        vbui::MsgBox(made.message, vbui::vbOKOnly | vbui::vbExclamation, QString::fromUtf8(qrt95::kPitFailTitle));
    QStringList notes = c.notes;
    // Put in front, so the full guide list is reported ahead of the notes from the region maker.
    if (guides.laid.full)
        notes.prepend(qrt95::EarthList_FullText(qrt95::EarthList::HojoSen));
    notesSay(notes);
    // the guides go with the region
    s.HojoTen.clear();
    // Both lists are emptied ahead of commit, so the state it works on no longer holds the guides.
    s.HojoSen.clear();
    // the region takes the member's labels: the plan drawn again shows the region's
    if (made.regions > 0 && commit(before))
        redraw();
    pick_ = 0;
}

} // namespace earthwork
