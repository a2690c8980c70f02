// The slab window's commands.
#include "plan/slab/slab_commands.h"

#include "plan/slab/frm_slab.h"
#include "plan/slab/model/slab_boundary.h"
#include "plan/slab/model/slab_edges.h"
#include "plan/slab/model/slab_name.h"
#include "plan/slab/model/slab_void.h"
#include "platform/core/palette.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/model/regions/region_trace.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_fill.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/regions/slabs_draw.h"
#include "shared/ui/regions/void_layout_draw.h"

#include <algorithm>

namespace plan {

using qrt95::LineArc;
using qrt95::SlabRec;

namespace {

// The cast is unchecked, so these commands may only be constructed with an FrmSlab as their
// window.
FrmSlab& slabWindow(qrt95::PlanCommandForm& f) { return static_cast<FrmSlab&>(f); }

// Slab_Paint: the slab's outline filled in the colour.
void Slab_Paint(const SlabRec& s, int32_t colour)
{
    const qrt95::OutlineRow row(slab::SlabRec_Outline(s));
    qrt95::Polygon_Fill(1, s.SlabPosX, s.SlabPosY, colour, 7, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
}

} // namespace

// ------------------------------------------------------------------ slabs by a click in a bay

SlabRegionCommand::SlabRegionCommand(qrt95::PlanCommandForm& window, QString name)
    : PlanCommand(window), w(slabWindow(window)), name_(std::move(name)), sides_(w.SijiSen)
{
}

// Once a side has been picked or taken back, the side list words the prompt for as long as it
// holds sides; until then the wording depends on the menu name the command was built with.
QString SlabRegionCommand::prompt() const
{
    switch (step_) {
    case Step::PickRegion:
        if (sidesPrompt_ && sides_.count() > 0)
            return sides_.prompt();
        if (name_ == kCmdBeamKanKyokai)
            return QStringLiteral(" 梁間床版の第1線を指示。");
        if (name_ == kCmdBeamWallKyokai)
            return w.LineSourceMode == LineSource::ThisFloor ? QStringLiteral("境界の第1線を指示。") : QStringLiteral(" 梁壁間床版の第1線を指示。");
        return name_ == kCmdBeamKanRyoiki ? QStringLiteral(" 梁間床版(領域)を指示。")
                                          : QStringLiteral(" 梁壁間床版(領域)を指示。");
    case Step::TypeName:
        return QString();   // the entry shows its own prompts
    case Step::PickVoidDirection:
        return kVoidDirPrompt;
    }
    return QString();
}

void SlabRegionCommand::start()
{
    step_ = Step::PickRegion;
    candidates_.clear();
    // Sides picked under another 床版指定 menu stay; the menu's own prompt asks first.
    sidesPrompt_ = false;
}

void SlabRegionCommand::click(qrt95::PlanPoint& p)
{
    if (step_ == Step::PickRegion && bySides())
        SlabSide_Line_Pick(p);
    else if (step_ == Step::PickRegion)
        regionPick(p);
    else if (step_ == Step::PickVoidDirection)
        Void_Layout_Make(p);
}

// Nothing is changed until all three tests have passed. The slab test comes first, so a click on a
// beam that lies under a finished slab is ignored silently instead of bringing up the beam
// message.
void SlabRegionCommand::regionPick(const qrt95::PlanPoint& p)
{
    if (slab::Slab_AtPoint(w.Set.slabs, p.x, p.y) >= 0)
        return;   // inside a slab already made
    if (slab::Beam_AtPoint(w.Scene.beams, p.x, p.y) >= 0) {
        vbui::MsgBox(QStringLiteral("梁をｸﾘｯｸしました"), vbui::vbOKOnly, QStringLiteral("べた基礎領域指定エラー"));
        return;
    }
    const auto sides = slab::Slab_Region_Pick(w.RegionLines(), p.x, p.y, name_);
    if (!sides) {
        vbui::MsgBox(QStringLiteral("この位置で領域指定はできません"), vbui::vbOKOnly, kRegionErrorTitle);
        return;
    }
    Slab_Region_Complete(*sides);
}

void SlabRegionCommand::SlabSide_Line_Pick(const qrt95::PlanPoint& p)
{
    // The search runs on a copy of the scene holding the live slabs and the walls of the chosen
    // floor, so the window's own scene is left as it was.
    slab::SlabScene scene = w.Scene;
    scene.slabs = w.Set.slabs;
    scene.walls = w.LineSourceMode == LineSource::FloorBelow ? w.KakaiWalls : w.NowWalls;
    // The flag is kept by the trailing "or": a failed pick after a good one does not bring the
    // menu's first prompt back.
    if (const std::optional<LineArc> e = slab::SlabSide_Find(scene, w.LineSourceMode != LineSource::BeamsOnly, p.x, p.y))
        sidesPrompt_ = sides_.pick(QStringLiteral("領域境界"), p, *e) || sidesPrompt_;
}

// Joins the picked sides into one closed outline and passes it on as a region click would. Fewer
// than two sides do nothing. The sides are emptied only after they have closed, so a failed
// attempt costs the user no picks.
void SlabRegionCommand::endList()
{
    if (step_ != Step::PickRegion || !bySides() || sides_.count() < 2)
        return;
    std::vector<slab::PickedSide> picked;
    // Sides and clicks are numbered from 1 here, so the loop includes count() itself.
    for (int k = 1; k <= sides_.count(); ++k)
        picked.push_back({sides_.side(k), sides_.click(k).x, sides_.click(k).y});
    const std::optional<slab::ClosedSides> closed = slab::SlabSides_Close(picked);
    if (!closed) {
        // The last side does not meet the first: the sides stay for more picks or a step back.
        w.EndButton_Show(*w.SijiEndCom, sides_.click(sides_.count()));
        return;
    }
    // The picks come off, a white mark stays where each side starts.
    for (int k = 1; k <= sides_.count(); ++k) {
        const qrt95::PlanPoint st = qrt95::LineArc_Start(sides_.side(k));
        qrt95::Circle_XorDraw(st.x, st.y, kSlabWhite, 50);
    }
    // This has to run while the list still holds the sides, because clearing it first would leave
    // nothing to draw.
    sides_.draw();
    sides_.clear();
    Slab_Region_Complete(closed->outline);
}

// Adds the slab to the live set before it has a name and opens the key box for it. From here until
// the name, or for a hollow slab the layout, is finished, the unfinished slab is the last one in
// the set; nameCommit, Void_Layout_Make, pendingDrop and cancel all rely on that position.
void SlabRegionCommand::Slab_Region_Complete(const std::vector<LineArc>& outline)
{
    const auto s = slab::SlabRec_FromOutline(outline);
    if (!s) {
        vbui::MsgBox(QStringLiteral("領域を作図できません。境界線をｸﾘｯｸして下さい。"), vbui::vbOKOnly, kRegionErrorTitle);
        return;
    }
    // Asked before the overlap question and before BeforeChange, so a slab that cannot be added
    // neither bothers the user with a choice nor touches the undo state.
    switch (slab::Slab_AddRefusal(w.Set, *s)) {
    case slab::SlabAddRefusal::None:
        break;
    case slab::SlabAddRefusal::Full:
        vbui::MsgBox(QStringLiteral("この階の床版は640枚までです。"), vbui::vbOKOnly | vbui::vbExclamation, kRegionErrorTitle);
        return;
    case slab::SlabAddRefusal::OnAxis:
    case slab::SlabAddRefusal::Empty:
        vbui::MsgBox(QStringLiteral("領域を作図できません。境界線をｸﾘｯｸして下さい。"), vbui::vbOKOnly, kRegionErrorTitle);
        return;
    }
    // A result of 0 or more is the index of a slab at the same point. OK adds the new slab beside
    // it, Cancel leaves with the set unchanged.
    if (slab::Slab_SamePoint(w.Set.slabs, *s) >= 0
        && vbui::MsgBox(QStringLiteral("前の領域と重なりました"), vbui::vbOKCancel | vbui::vbExclamation, kRegionErrorTitle)
               == vbui::vbCancel)
        return;
    w.BeforeChange();   // the slab set keeps its own undo copy
    slab::Slab_Add(w.Set, *s);
    for (const LineArc& e : slab::SlabRec_Outline(*s))
        qrt95::Shape_DrawElement(e, kSlabWhite);
    Slab_Paint(*s, kSlabGrey);
    qrt95::Label_Text_Draw(s->SlabPosX, s->SlabPosY, QStringLiteral("?"), 20, kSlabYellow);
    step_ = Step::TypeName;
    qrt95::FormServicesState& st = qrt95::formState();
    st.KeyText.clear();
    qrt95::WariCom_Hide();
    qrt95::KeyPicture_Show(s->SlabPosX, s->SlabPosY);
    // The result has three cases: positive shows the caption for a considered ground beam,
    // negative the one for an ignored ground beam, and 0 hides the label.
    const int ground = slab::SlabGroundBeam_Find(*s, w.Scene.beams);
    if (w.LabelMasiConIfm) {
        w.LabelMasiConIfm->setCaption(ground > 0 ? QStringLiteral("地中梁接続考慮") : QStringLiteral("地中梁接続無視"));
        qrt95::setShown(*w.LabelMasiConIfm, ground != 0);
    }
    w.KeyBsFlag = true;   // the box shows the previous name as it stands
    w.KeyDspText->setText(st.KeyMaeText);
    w.KeyBoxBefore = st.KeyMaeText;
    w.KeyBsFlag = false;
    w.Prompt_ShowMessage(slab::kSlabNamePrompt);
    w.KeyDspText->SetFocus();
    // The previous name stands selected: the first key typed replaces it.
    w.KeyDspText->selectAll();
}

// With nothing typed yet and a previous name present, a digit is appended to the prefix taken from
// that name, while a letter starts afresh: typing "S" puts just "S" in the box. An empty c counts
// like a digit and brings up the prefix alone.
void SlabRegionCommand::typeChar(const QString& c)
{
    qrt95::FormServicesState& st = qrt95::formState();
    // The first digit after a committed name continues its kind prefix.
    const bool digitOrNone = c.isEmpty() || (c.size() == 1 && c[0].isDigit());
    if (st.KeyText.isEmpty() && !st.KeyMaeText.isEmpty() && digitOrNone) {
        st.KeyMaeText = slab::SlabName_ReusePrefix(st.KeyMaeText);
        st.KeyText = st.KeyMaeText;
    }
    w.KeyDspText->setText(st.KeyText + c);
    w.KeyDspText->SetFocus();
}

bool SlabRegionCommand::panelKey(int index)
{
    if (step_ != Step::TypeName)
        return true;
    qrt95::FormServicesState& st = qrt95::formState();
    if (index == qrt95::kKeyCaps)
        return true;   // CAPS stays off: names are capitals
    // Backspace works on the text in the box, not on KeyText, because the box may show the
    // previous name while KeyText is still empty.
    if (index == qrt95::kKeyBs) {
        const QString box = w.KeyDspText->Text();
        if (box.isEmpty()) {
            st.KeyText.clear();
            // The previous name is forgotten too; otherwise typeChar would put its prefix back at
            // the next digit.
            st.KeyMaeText.clear();
        } else {
            st.KeyText = box.left(box.size() - 1);
            // Keeps both texts equal: "S12" becomes "S1" in each. When the last character goes,
            // both are empty and the next digit starts a new name without a prefix.
            st.KeyMaeText = st.KeyText;
            w.KeyBsFlag = true;
            w.KeyDspText->setText(st.KeyText);
        }
        w.KeyDspText->SetFocus();
        return true;
    }
    QString c;
    qrt95::KeyCode_ToChar(index, c);
    typeChar(c.toUpper());
    return true;
}

// A key handled here is set to 0 and answered with true. Lower case is turned into capitals first,
// 97 ("a") becoming 65 ("A"), and as keyAscii is a reference the caller sees the capital even
// where the answer is false.
bool SlabRegionCommand::panelChar(int& keyAscii)
{
    if (step_ != Step::TypeName)
        return false;
    if (keyAscii > 96 && keyAscii < 123)
        keyAscii -= 32;
    if (keyAscii == 8) {
        keyAscii = 0;
        panelKey(qrt95::kKeyBs);
        return true;
    }
    // Enter stores the text of the box, which may be the untouched previous name, in KeyText,
    // where keyed looks first. The key itself is left to the caller.
    if (keyAscii == 13) {
        qrt95::formState().KeyText = w.KeyDspText->Text();
        return false;
    }
    const QChar ch(keyAscii);
    if (ch.isDigit() || (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || QStringLiteral("+-.@").contains(ch)) {
        keyAscii = 0;
        typeChar(QString(ch));
        return true;
    }
    return false;   // reaches the box and its change
}

// The argument is ignored: the name comes from KeyText, or from the box when KeyText is empty. An
// empty or rejected name keeps the step at TypeName with the focus back in the box, so the slab
// goes on waiting.
qrt95::Entry SlabRegionCommand::keyed(const QString&)
{
    if (step_ != Step::TypeName)
        return qrt95::Entry::Taken;
    qrt95::FormServicesState& st = qrt95::formState();
    if (st.KeyText.isEmpty())
        st.KeyText = w.KeyDspText->Text();
    if (st.KeyText.isEmpty()) {
        w.KeyDspText->SetFocus();
        return qrt95::Entry::Taken;
    }
    const slab::SlabNameCheck check = slab::SlabName_Check(st.KeyText);
    if (!check.ok()) {
        vbui::MsgBox(check.message, vbui::vbOKOnly, slab::kSlabNameErrorTitle);
        w.KeyBsFlag = true;
        w.KeyDspText->setText(st.KeyText);
        w.KeyBsFlag = false;
        w.KeyDspText->SetFocus();
        return qrt95::Entry::Taken;
    }
    nameCommit(st.KeyText);
    return qrt95::Entry::Taken;
}

// Finishes the naming of the last slab, then either writes it or goes on to ask for the void
// direction. The name is passed by value because keyed hands in KeyText, which is cleared below
// while the name is still needed.
void SlabRegionCommand::nameCommit(QString name)
{
    qrt95::FormServicesState& st = qrt95::formState();
    w.LabelSlbIfm->setCaption(slab::kSlabKindRestLabel);
    // This refers into the slab vector, so it must not be used after pendingDrop or a write, both
    // of which can remove elements.
    SlabRec& s = w.Set.slabs.back();
    // Draws over the yellow question mark in colour 0, with the same place and size as when the
    // slab was added.
    qrt95::Label_Text_Draw(s.SlabPosX, s.SlabPosY, QStringLiteral("?"), 20, 0);
    s.SlabName = name;
    slab::SlabEdgeKind_Judge(s, w.JudgeScene());
    // A rectangle (or a slab of four straight edges with equal diagonals) gets the view buttons
    // back before its void direction is asked, so it can be zoomed to the edge.
    if (slab::SlabRec_IsRectangle(s))
        qrt95::WariCom_Show();
    st.KeyMaeText = name;
    w.KeyBsFlag = true;
    w.KeyDspText->setText(name);
    w.KeyBsFlag = false;
    w.KeyBoxBefore = name;
    st.KeyText.clear();
    qrt95::setShown(*w.KeyPicture, false);
    // A hollow slab is not written at this point. A write compacts the set first and would throw
    // the slab out, since its name does not yet hold the "*" of a finished layout.
    if (qrt95::SlabName_HasVoid(name)) {
        // One question for each entry the check returns; the first Cancel drops the slab and ends
        // the naming.
        for (size_t k = 0; k < slab::VoidEndBeam_Check(s, w.Scene.beams).size(); ++k)
            if (vbui::MsgBox(slab::kVoidEndBeamWarning, vbui::vbOKCancel | vbui::vbExclamation, slab::kVoidCheckTitle)
                == vbui::vbCancel) {
                pendingDrop();
                return;
            }
        VoidDir_Start();
        return;
    }
    w.Slab_Write();
    step_ = Step::PickRegion;
    qrt95::WariCom_Show();
    w.Plan_Redraw();
}

// The candidates are filled before the redraw because drawMarks draws whatever the list holds at
// that moment.
void SlabRegionCommand::VoidDir_Start()
{
    candidates_ = slab::VoidDir_Candidates(w.Set.slabs.back(), w.Scene.areas);
    step_ = Step::PickVoidDirection;
    w.Plan_Redraw();
}

// Takes the direction from the candidate line clicked, traces the region round the slab point,
// lays the voids out and checks the result. A click that hits no candidate changes nothing, so the
// direction stays asked for. A refused layout removes the whole slab, not just the layout.
void SlabRegionCommand::Void_Layout_Make(const qrt95::PlanPoint& p)
{
    const LineArc* hit = nullptr;
    for (const LineArc& c : candidates_) {
        const bool flag = qrt95::Element_Pick_Check(p, c);
        if (flag == 1) {
            hit = &c;
            break;
        }
    }
    if (!hit)
        return;
    // The angle is copied out now because hit points into candidates_, which is cleared before the
    // checks.
    float angle = qrt95::Seg_Angle({hit->x1, hit->y1}, {hit->x2, hit->y2});
    SlabRec& s = w.Set.slabs.back();
    // The empty layout adds only "*" and the direction, for example "*90". A name that holds "*"
    // already stays as it is. The layout text itself is known only after the drawing and is
    // appended at the end.
    const QString named = slab::SlabName_WithLayout(s.SlabName, slab::VoidAngle_Text(angle), QString());
    const std::vector<LineArc> lines = slab::VoidRegion_Lines(s, w.Scene.columns, w.Scene.vfFootings);
    const qrt95::RegionTraceResult trace = qrt95::Region_Trace(s.SlabPosX, s.SlabPosY, lines);
    std::vector<LineArc> region = trace.pieces;
    // A trace with more pieces than a slab can hold is dropped whole, not cut short, since a
    // shortened outline would not close.
    if (int(region.size()) > qrt95::kMaxSlabEdges)
        region.clear();
    const qrt95::OutlineRow row(region, qrt95::kMaxSlabEdges);
    QString layout;
    qrt95::Slab_VoidLayout_Draw(1, named, s.SlabPosX, s.SlabPosY, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2,
                                kSlabOlive, layout);
    // The area stays 0 without an outline, and the cushion check then gives no warning.
    float area = 0;
    if (row.n > 0)
        area = qrt95::ArcPolygon_Area(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
    candidates_.clear();
    step_ = Step::PickRegion;
    const slab::CushionCheck cushion = slab::SlabCushion_Check(named, layout, area);
    if (cushion.warn
        && vbui::MsgBox(cushion.text, vbui::vbOKCancel | vbui::vbExclamation, slab::kVoidCheckTitle) == vbui::vbCancel) {
        pendingDrop();
        return;
    }
    // Unlike the cushion warning this leaves no choice: a layout without pipe length and without
    // count always drops the slab.
    if (slab::SlabVoid_TooNarrow(layout)) {
        vbui::MsgBox(slab::kVoidTooNarrow, vbui::vbOKOnly, slab::kVoidCheckTitle);
        pendingDrop();
        return;
    }
    // All four fields have to be set before the write, whose compaction keeps a hollow slab only
    // when its name shows the finished layout.
    s.SlabName = named + layout;
    s.SlabVoidAngle = angle;
    s.SlabVoidEdge = region;
    s.SlabVoidText = layout;
    w.Slab_Write();
    qrt95::WariCom_Show();
    w.Plan_Redraw();
}

// Removes the last slab of the set, whichever it is. It may therefore be called only while an
// unfinished slab is waiting there, or a finished one would be lost.
void SlabRegionCommand::pendingDrop()
{
    if (!w.Set.slabs.empty())
        slab::Slab_Remove(w.Set, int(w.Set.slabs.size()) - 1);
    candidates_.clear();
    step_ = Step::PickRegion;
    qrt95::setShown(*w.KeyPicture, false);
    qrt95::WariCom_Show();
    w.Slab_Write();
    w.Plan_Redraw();
}

// Answers whether something is left to step back from, not whether something was undone: taking
// back the only side gives false.
bool SlabRegionCommand::stepBack(const qrt95::PlanPoint&)
{
    if (step_ == Step::PickRegion && bySides() && sides_.count() > 0) {
        sides_.takeBack();
        sidesPrompt_ = true;
        // Going from three sides to two hides the end button; going from four to three leaves it.
        if (sides_.count() < 3)
            qrt95::setShown(*w.SijiEndCom, false);
        return sides_.count() > 0;
    }
    if (step_ == Step::PickRegion)
        return false;
    // The slab waiting for its name or its void direction goes at once.
    pendingDrop();
    return true;
}

// The step tells whether the last slab is unfinished; without that test, leaving the command would
// delete a finished one. KeepSides lets the picked sides survive the cancel, matching start, which
// does not clear them either.
void SlabRegionCommand::cancel()
{
    if (step_ != Step::PickRegion && !w.Set.slabs.empty()) {
        slab::Slab_Remove(w.Set, int(w.Set.slabs.size()) - 1);
        w.Slab_Write();
    }
    candidates_.clear();
    if (sides_.count() > 0 && !w.KeepSides) {
        sides_.draw();
        sides_.clear();
    }
    step_ = Step::PickRegion;
    qrt95::setShown(*w.KeyPicture, false);
}

void SlabRegionCommand::drawMarks() const
{
    for (const LineArc& c : candidates_)
        qrt95::Shape_Draw(2, c.x1, c.y1, 0, c.x2, c.y2, kSlabAqua, 0);
}

void SlabRegionCommand::redrawn() { drawMarks(); }

// ------------------------------------------------------------------ deletion

SlabDeleteCommand::SlabDeleteCommand(qrt95::PlanCommandForm& window) : PlanCommand(window), w(slabWindow(window)) {}

// A click outside the slabs returns before BeforeChange, so it leaves the undo state alone.
void SlabDeleteCommand::Slab_Delete_At(float x, float y)
{
    const int i = slab::Slab_AtPoint(w.Set.slabs, x, y);
    if (i < 0)
        return;
    w.BeforeChange();
    slab::Slab_Remove(w.Set, i);
    w.Slabs_Changed();
}

SlabBoxDeleteCommand::SlabBoxDeleteCommand(qrt95::PlanCommandForm& window)
    : BoxCommand(window), w(slabWindow(window))
{
}

QString SlabBoxDeleteCommand::prompt() const
{
    if (step_ == Step::EditSelection)
        return QStringLiteral(" 追加・削除があれば指示して下さい。");
    return boxPrompt(QStringLiteral(" 矩囲領域の第1点を指示。"));
}

void SlabBoxDeleteCommand::start()
{
    BoxCommand::start();
    marks_.clear();
}

// Marks the slabs whose edges end inside the box; a slab only partly covered stays unmarked but
// can be added by a click. The marks run parallel to the slab set by index and hold only as long
// as the set does not change.
void SlabBoxDeleteCommand::boxDone(const SlabBox& box, const qrt95::PlanPoint& last)
{
    marks_.assign(w.Set.slabs.size(), false);
    for (size_t i = 0; i < w.Set.slabs.size(); ++i)
        marks_[i] = slab::Slab_InBox(w.Set.slabs[i], box.x1, box.y1, box.x2, box.y2);
    step_ = Step::EditSelection;
    w.EndButton_Show(*w.SijiEndCom, last);
    drawMarks();
}

// The plan is redrawn in full because drawMarks only fills marked slabs and cannot take the fill
// off one just unmarked.
void SlabBoxDeleteCommand::SlabSel_Toggle(float x, float y)
{
    const int i = slab::Slab_AtPoint(w.Set.slabs, x, y);
    if (i < 0 || size_t(i) >= marks_.size())
        return;
    marks_[size_t(i)] = !marks_[size_t(i)];
    w.Plan_Redraw();
}

void SlabBoxDeleteCommand::drawMarks() const
{
    for (size_t i = 0; i < marks_.size() && i < w.Set.slabs.size(); ++i)
        if (marks_[i])
            Slab_Paint(w.Set.slabs[i], vb::palette::kDarkBlue);
}

// Without a mark there is no BeforeChange, so an emptied selection leaves the undo state untouched
// and ends with a plain redraw.
void SlabBoxDeleteCommand::Slab_Delete_Marked()
{
    qrt95::setShown(*w.SijiEndCom, false);
    if (std::find(marks_.begin(), marks_.end(), true) != marks_.end())
        w.BeforeChange();
    const bool removed = slab::Slab_RemoveMarked(w.Set, marks_);
    // Removal shifts the indices of the slabs behind, so the old marks would point at the wrong
    // ones.
    marks_.clear();
    step_ = Step::PickFirstCorner;
    again_ = false;
    if (removed)
        w.Slabs_Changed();
    else
        w.Plan_Redraw();
}

// Drops the selection without touching the slabs.
void SlabBoxDeleteCommand::cancel()
{
    BoxCommand::cancel();
    marks_.clear();
    qrt95::setShown(*w.SijiEndCom, false);
}

// ------------------------------------------------------------------ preset lines for voids

SlabPriSetLineCommand::SlabPriSetLineCommand(qrt95::PlanCommandForm& window)
    : PlanCommand(window), w(slabWindow(window))
{
}

void SlabPriSetLineCommand::start()
{
    qrt95::setShown(*w.KariEndCom, false);
    w.Build = {};
}

// Uses the clicked bay only to work out temporary lines; no slab is added to the set. It then
// hands over to the boundary offset command with those lines in place. A click without a usable
// bay ends silently.
void SlabPriSetLineCommand::PriSetLine_Click(const qrt95::PlanPoint& p)
{
    if (slab::Slab_AtPoint(w.Set.slabs, p.x, p.y) >= 0)
        return;   // inside a slab already made
    const auto sides = slab::Slab_Region_Pick(w.RegionLines(), p.x, p.y, kCmdPriSetLine);
    if (!sides)
        return;
    const auto bay = slab::SlabRec_FromOutline(*sides);
    if (!bay)
        return;
    const auto lines = slab::PriSetLine_Make(slab::SlabRec_Outline(*bay));
    if (!lines)
        return;
    w.Command_Start(kCmdKyokaiSen);
    // A line is drawn only when the list has taken it, so the plan does not show lines the command
    // does not know of.
    for (const LineArc& k : *lines)
        if (qrt95::KariSen_Add(w.Build.KariSen, k, slab::kMaxKariSen))
            qrt95::Rubber_DrawElement(k, kSlabKariColour);
    qrt95::BoundaryMarks_Kari(w);
    if (auto* o = w.Command_As<qrt95::BoundaryOffsetCommand>())
        o->Prompt_Again();
    const LineArc& d = (*lines)[2];   // the first diagonal: the bay's centre is its middle
    // A diagonal from (0, 0) to (6000, 4000) puts the end button at (3000, 2000).
    w.EndButton_Show(*w.KariEndCom, {(d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2});
    w.Prompt_Show(w.Command_Active()->prompt());
}

// ------------------------------------------------------------------ edge kinds

SlabEdgeToggleCommand::SlabEdgeToggleCommand(qrt95::PlanCommandForm& window)
    : PlanCommand(window), w(slabWindow(window))
{
}

void SlabEdgeToggleCommand::click(qrt95::PlanPoint& p)
{
    const int i = slab::Slab_AtPoint(w.Set.slabs, p.x, p.y);
    if (i >= 0)
        SlabEdgeKind_Toggle(i, p.x, p.y);
}

// Moves the kind of the picked edge on to the next one. BeforeChange waits until an edge is found,
// so a click that hits none leaves the undo state alone.
void SlabEdgeToggleCommand::SlabEdgeKind_Toggle(int i, float x, float y)
{
    SlabRec& s = w.Set.slabs[size_t(i)];
    const int j = slab::SlabEdgeKind_PickEdge(s, x, y);
    if (j < 0)
        return;
    w.BeforeChange();
    qrt95::SlabEdgeRec& e = s.SlabEdges[size_t(j)];
    // Copied before the kind is overwritten, because the reprint needs the old letter as well as
    // the new one.
    const QString before = e.SlabEdgeKind;
    e.SlabEdgeKind = slab::SlabEdgeKind_Next(before);
    // Only the letter changes on the plan: no redraw.
    qrt95::SlabEdgeKind_Reprint(e.SlabEdgeMarkX, e.SlabEdgeMarkY, before, e.SlabEdgeKind);
}

} // namespace plan
