// The attribute commands of the area-boundary window: a region made by a click inside it, then the
// values of its kind (level, sloped-slab corners, stairs, arch); and the region delete.
#include "plan/area/frm_kyokai.h"
#include "plan/area/kyo_commands.h"
#include "platform/core/palette.h"

#include "plan/area/model/area_lines.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_fill.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/line_pick_command.h"

namespace plan {

using qrt95::LineArc;
using qrt95::PlanPoint;

namespace {

// Band slot of the stair arrow. Showing and erasing must use the same slot, or the arrow would
// stay on the canvas.
constexpr int kArrowBand = 1;
constexpr int32_t kCornerColour = vb::palette::kWhite;
using vb::palette::kGrey;

// The radius alone selects the kind of shape, so straight and curved edges can be mixed in one
// list.
void edgesDraw(const std::vector<LineArc>& edges, int32_t colour)
{
    for (const LineArc& e : edges)
        qrt95::Shape_Draw(qrt95::Element_Kind(e.R), e.x1, e.y1, e.R, e.x2, e.y2, colour, 0);
}

void lineDraw(const LineArc& e, int32_t colour)
{
    qrt95::Shape_Draw(qrt95::Element_Kind(e.R), e.x1, e.y1, e.R, e.x2, e.y2, colour, 0);
}

// For an arc the last two coordinates carry angles in degrees, so 0 and 360 draw the full circle.
void circleDraw(float x, float y, float r, int32_t colour)
{
    qrt95::Shape_Draw(qrt95::kKindArc, x, y, r, 0, 360, colour, 0);
}

// The region's outline hatched from its label point.
void hatchDraw(const qrt95::AreaRec& a, int32_t colour)
{
    // An empty outline returns before the arrays are dimensioned, because bounds of 1 to 0 would
    // hold nothing to fill.
    const int16_t n = int16_t(a.AreaHen.size());
    if (n == 0)
        return;
    qrt95::OutlineArray x1, y1, r, x2, y2;
    for (auto* arr : {&x1, &y1, &r, &x2, &y2})
        arr->ReDim(1, n);
    // The fill routine takes arrays that count from 1 while AreaHen counts from 0, so edge 0 goes
    // to index 1 and edge n - 1 to index n.
    for (int k = 1; k <= n; ++k) {
        const LineArc& e = a.AreaHen[size_t(k - 1)];
        x1(1, k) = e.x1, y1(1, k) = e.y1, r(1, k) = e.R, x2(1, k) = e.x2, y2(1, k) = e.y2;
    }
    qrt95::Polygon_Fill(1, a.AreaX, a.AreaY, colour, 7, n, x1, y1, r, x2, y2);
}

// Meaningful for straight edges only, since an arc keeps angles in x2 and y2. A line from (0, 0)
// to (2000, 1000) gives (1000, 500).
PlanPoint midpoint(const LineArc& e) { return {(e.x1 + e.x2) / 2, (e.y1 + e.y2) / 2}; }

// Stairs and arches need just the number. The level and slope commands call CalcEntry_HandOver
// themselves because they also keep the text.
float entryValue(const QString& entry, const QString& previous)
{
    const QString text = area::CalcEntry_HandOver(entry, previous);
    return float(area::LevelText_Value(text));
}

} // namespace

// The cast is unchecked: these commands may be added to a frmKyokai only, as registerCommands
// does.
KyoCommand::KyoCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<frmKyokai&>(window))
{
}

qrt95::XorBand& KyoCommand::band(int slot) { return w.Band(slot); }

// ------------------------------------------------------------------ making the region

KyoAttrCommand::KyoAttrCommand(qrt95::PlanCommandForm& window, Variant variant)
    : KyoCommand(window), variant_(variant), picks_(qrt95::kMaxAreaEdges, kKyoRed)
{
}

// The name serves twice: the menus select the command by it, and makeRegion passes it to
// Area_Create for the new region. Changing a stem therefore affects both uses.
QString KyoAttrCommand::name() const
{
    return stem() + (variant_ == Variant::Region ? QStringLiteral("(領域)") : QStringLiteral("(境界)"));
}

// Once the region exists the derived class supplies the prompt. Before that, the pick list takes
// over from the first picked edge on.
QString KyoAttrCommand::prompt() const
{
    if (!waitingRegion_)
        return stepPrompt();
    if (picks_.count() > 0)
        return picks_.prompt();
    return QStringLiteral(" ") + name() +
           (variant_ == Variant::Region ? QStringLiteral("を指示。") : QStringLiteral("の第1線を指示。"));
}

void KyoAttrCommand::start()
{
    clearPicks();
    resetRegionStep();
    w.Menus_Lock();
}

// Only the command's own state is reset; the floor keeps its regions. A caller that gives up a
// region has to remove it first, because with pending_ false nothing marks the last region as
// unfinished any more. clearValues is virtual, so the values of the derived command go too.
void KyoAttrCommand::resetRegionStep()
{
    waitingRegion_ = true;
    pending_ = false;
    clearValues();
}

// The region under construction is the last one in the list. Use this only while a region is
// pending: afterwards it would return a finished region, and on an empty list the access is
// undefined.
qrt95::AreaRec& KyoAttrCommand::region() { return w.Floor.Data.Areas.back(); }

void KyoAttrCommand::click(PlanPoint& p)
{
    if (!waitingRegion_) {
        stepClick(p);
        return;
    }
    if (variant_ == Variant::Boundary) {
        AreaEdge_PickClick(p);
        return;
    }
    // When no outline closes around the click, the user is told and the command keeps waiting, so
    // the next click is a fresh attempt.
    const std::optional<std::vector<LineArc>> bounding = area::Area_FromClick(p.x, p.y, w.Sources());
    if (!bounding) {
        vbui::MsgBox(QStringLiteral("この位置で領域指定はできません"), vbui::vbOKOnly, kAreaErrorTitle);
        return;
    }
    makeRegion(p.x, p.y, *bounding);
}

void KyoAttrCommand::makeRegion(float x, float y, const std::vector<LineArc>& elements)
{
    // Every result except Made returns with waitingRegion_ still true, so the user can point again
    // without restarting the command.
    switch (area::Area_Create(w.Floor, name(), x, y, elements)) {
    case area::AreaCreateResult::Made:
        break;
    case area::AreaCreateResult::Same:
        vbui::MsgBox(QStringLiteral("前の領域と重なりました"), vbui::vbOKOnly, kAreaErrorTitle);
        return;
    case area::AreaCreateResult::Full:
        vbui::MsgBox(QStringLiteral("この階の領域は") + QString::number(qrt95::kMaxAreas) +
                         QStringLiteral("までです。これ以上作図できません。"),
                     vbui::vbOKOnly, kAreaErrorTitle);
        return;
    default:
        vbui::MsgBox(QStringLiteral("領域を作図できません。境界線をｸﾘｯｸして下さい。"), vbui::vbOKOnly, kAreaErrorTitle);
        return;
    }
    // Both flags are set before regionMade, because its redraw relies on them: the drawMarks
    // methods draw nothing while no region is pending.
    waitingRegion_ = false;
    pending_ = true;
    regionMade();
}

// ------------------------------------------------------------------ the edges picked one by one

void KyoAttrCommand::AreaEdge_PickClick(const PlanPoint& p)
{
    // The click point is stored together with the edge, since endList hands both to
    // PickedEdges_Close.
    const std::optional<LineArc> e = area::AreaEdge_Find(w.Sources(), {p.x, p.y});
    // The outline of a region holds at most kMaxAreaEdges edges.
    if (e)
        picks_.pick(QStringLiteral("領域境界"), p, *e);
}

void KyoAttrCommand::drawPicks() const { picks_.draw(); }

void KyoAttrCommand::clearPicks() { picks_.clear(); }

// The result tells whether picks remain. Going back from three picks leaves two, hides the end
// button and returns true; going back from one removes it and returns false.
bool KyoAttrCommand::stepBack(const PlanPoint&)
{
    if (picks_.count() < 1)
        return false;
    picks_.takeBack();
    if (picks_.count() < 3)
        qrt95::setShown(*w.SijiEndCom, false);
    return picks_.count() > 0;
}

void KyoAttrCommand::endList()
{
    // Ending the list counts only in the boundary variant, before a region exists and with at
    // least two edges picked. Otherwise nothing changes.
    if (variant_ != Variant::Boundary || !waitingRegion_ || picks_.count() < 2)
        return;
    std::vector<area::PickedEdge> picked;
    // The pick list counts from 1, unlike the vector being filled.
    for (int k = 1; k <= picks_.count(); ++k) {
        const LineArc e = picks_.side(k);
        picked.push_back({e, picks_.click(k)});
        // The picks come off; a white mark stays where each edge starts.
        qrt95::Rubber_DrawElement(e, kKyoRed);
        const area::PlanPoint s = qrt95::LineArc_Start(e);
        qrt95::Circle_XorDraw(s.x, s.y, kCornerColour, 50);
    }
    // The list is emptied only after the loop has read it, and before the outline is checked, so
    // that a failed outline starts again from no picks.
    clearPicks();
    const std::optional<std::vector<LineArc>> outline = area::PickedEdges_Close(std::move(picked));
    if (!outline) {
        vbui::MsgBox(QStringLiteral("線指定が違うようです。もう1度やり直して下さい。"), vbui::vbOKOnly,
                     QStringLiteral("境界指定エラー"));
        return;
    }
    // The edges were picked one by one, so there is no click inside the region to pass on, and 0,
    // 0 goes in its place.
    makeRegion(0, 0, *outline);
}

void KyoAttrCommand::cancel()
{
    // drawPicks reads the pick list, so it has to run before clearPicks empties it.
    drawPicks();
    clearPicks();
    // The decision is taken before resetRegionStep, which sets pending_ to false and
    // waitingRegion_ to true. Evaluated afterwards, it would always be false and the marks of a
    // dropped region would remain.
    const bool redraw = pending_ || !waitingRegion_;
    if (pending_)
        area::Area_RemovePending(w.Floor);
    resetRegionStep();
    if (redraw)
        w.Plan_Redraw();
}

// The derived command must have stored its values in the region before calling this, since the
// floor is written first and the values are cleared next. With pending_ reset, a later cancel
// leaves the region alone, and the final redraw no longer shows construction marks.
void KyoAttrCommand::finish()
{
    w.KyokaiData_Save();
    resetRegionStep();
    w.Menus_Unlock();
    w.Plan_Redraw();
}

// Gives up a region whose values cannot be used. The removal comes first because resetRegionStep
// clears the flag it depends on. The floor files are not written here.
void KyoAttrCommand::dropRegion()
{
    if (pending_)
        area::Area_RemovePending(w.Floor);
    resetRegionStep();
    w.Menus_Unlock();
    w.Plan_Redraw();
}

// The proposal may be empty: stairs and arches start from a blank entry, while levels offer the
// last value kept in CalcMae.
void KyoAttrCommand::askValue(float x, float y, const QString& proposal)
{
    w.Calc_Open(x, y);
    qrt95::WariCom_Hide();
    w.CalcDspCombo->setText(proposal);
}

// ------------------------------------------------------------------ 水平レベル

QString KyoLevelCommand::stem() const { return QStringLiteral("水平レベル"); }

QString KyoLevelCommand::stepPrompt() const { return QStringLiteral("ＦＬからのﾚﾍﾞﾙを入力(例→＋350又は－500)"); }

// A level is one value for the whole region, so the calculator opens at the label point with no
// further picking.
void KyoLevelCommand::regionMade()
{
    w.Plan_Redraw();
    askValue(region().AreaX, region().AreaY, w.CalcMae());
}

void KyoLevelCommand::drawMarks()
{
    if (!pending())
        return;
    // The hatch goes down first, so the red outline stays visible on top of it.
    hatchDraw(region(), kGrey);
    edgesDraw(region().AreaHen, kKyoRed);
}

qrt95::Entry KyoLevelCommand::typed(const QString& entry)
{
    if (!pending())
        return qrt95::Entry::Taken;
    const QString text = area::CalcEntry_HandOver(entry, w.CalcMae());
    // The text returned by Level_Commit becomes the proposal for the next region, so a row of
    // regions at the same level needs no retyping. The commit has to precede finish, which ends
    // the region's pending state.
    w.CalcMae_Set(area::Level_Commit(region(), text));
    finish();
    return qrt95::Entry::Taken;
}

// ------------------------------------------------------------------ 斜版

QString KyoSlopeCommand::stem() const { return QStringLiteral("斜版"); }

// The step is not stored but derived from the corner list. A corner is added with empty text,
// which means its level is awaited; filling the text returns the command to picking. After the
// third level the command finishes or drops the region.
KyoSlopeCommand::Step KyoSlopeCommand::step() const
{
    if (waitingRegion())
        return Step::PickRegion;
    return !corners_.empty() && corners_.back().text.isEmpty() ? Step::TypeCornerLevel : Step::PickCorner;
}

QString KyoSlopeCommand::stepPrompt() const
{
    return step() == Step::TypeCornerLevel ? QStringLiteral("この位置のＦＬからのレベルを入力。(例→＋350又は－500)")
                                           : QStringLiteral("レベル入力する角点を指示。");
}

void KyoSlopeCommand::clearValues() { corners_.clear(); }

void KyoSlopeCommand::regionMade() { w.Plan_Redraw(); }

void KyoSlopeCommand::drawMarks()
{
    if (!pending())
        return;
    const float z = qrt95::planView().ZuScale;
    edgesDraw(region().AreaHen, kKyoYellow);
    for (const LineArc& e : region().AreaHen) {
        const area::PlanPoint s = qrt95::LineArc_Start(e);
        circleDraw(s.x, s.y, 100, kKyoYellow);
    }
    // A corner still waiting for its level shows as a circle, and one that has its level shows the
    // text instead.
    for (const Corner& c : corners_) {
        if (c.text.isEmpty()) {
            circleDraw(c.at.x, c.at.y, 5 * z, kCornerColour);
            continue;
        }
        const double h = qrt95::Canvas_Picture1().TextHeight(QStringLiteral("8"));
        qrt95::Label_Text_Draw2(c.at.x, float(c.at.y - h / 2), 10, c.text, kCornerColour);
    }
}

void KyoSlopeCommand::ShabanCorner_Click(PlanPoint& p)
{
    if (step() != Step::PickCorner)
        return;
    const qrt95::PlanViewState& v = qrt95::planView();
    // The tolerance shrinks as the view is magnified: a ZuScale of 100 at a ViewRitu of 2 accepts
    // less than 50 in x and in y. A ratio of zero or less counts as 1, which avoids dividing by
    // zero.
    const float tol = v.ZuScale / float(v.ViewRitu > 0 ? v.ViewRitu : 1);
    for (const LineArc& e : region().AreaHen) {
        const area::PlanPoint s = qrt95::LineArc_Start(e);
        if (std::fabs(p.x - s.x) < tol && std::fabs(p.y - s.y) < tol) {
            // The point is passed by reference, so the caller also sees it moved exactly onto the
            // corner.
            p = {s.x, s.y};
            // The empty text puts step() at TypeCornerLevel, so the entry that follows goes to
            // this corner.
            corners_.push_back(Corner{{s.x, s.y, 0}, QString()});
            w.Plan_Redraw();
            askValue(s.x, s.y, w.CalcMae());
            return;
        }
    }
}

qrt95::Entry KyoSlopeCommand::Shaban_Input(const QString& entry)
{
    if (step() != Step::TypeCornerLevel)
        return qrt95::Entry::Taken;
    Corner& c = corners_.back();
    // Filling the text is what ends the wait for this corner, and the same text is drawn beside it
    // by drawMarks.
    c.text = area::LevelText_Normalise(area::CalcEntry_HandOver(entry, w.CalcMae()));
    c.at.level = float(area::LevelText_Value(c.text));
    // Three points define the plane. After the first and second level the command just redraws and
    // waits for another corner.
    if (corners_.size() < 3) {
        w.Plan_Redraw();
        return qrt95::Entry::Taken;
    }
    const auto plane =
        area::SlopePlane_Compute({corners_[0].at, corners_[1].at, corners_[2].at}, region());
    // If the three corners give no plane, the whole region is dropped along with its levels, and
    // the user starts again by making the region.
    if (!plane) {
        vbui::MsgBox(QStringLiteral("斜版領域を作図できません。もう一度作図して下さい。"), vbui::vbOKOnly,
                     QStringLiteral("高さ指定エラー"));
        dropRegion();
        return qrt95::Entry::Taken;
    }
    area::SlopePlane_Store(region(), *plane);
    // c refers into corners_, which finish clears, so the text has to be saved before that call.
    // The proposal thus changes once per region, not after each corner.
    w.CalcMae_Set(c.text);
    finish();
    return qrt95::Entry::Taken;
}

// ------------------------------------------------------------------ 階段

QString KyoStairCommand::stem() const { return QStringLiteral("階段"); }

QString KyoStairCommand::stepPrompt() const
{
    switch (step_) {
    case Step::PickEntry:
        return QStringLiteral("階段昇り口の線を指示。");
    case Step::PickTop:
        return QStringLiteral("階段ﾄｯﾌﾟの線を指示。");
    case Step::TypeSteps:
        return QStringLiteral("この階段の段数を入力。(2以上50未満)");
    case Step::TypeRise:
        return QStringLiteral("この階段の昇り高さを入力。");
    case Step::KeyName:
        return QStringLiteral("この階段の名称を入力。(土間階段→ＫＤ１[例] )");
    default:
        return QString();
    }
}

// Reached through resetRegionStep at start, finish, cancel and drop, so erasing here keeps the
// rubber arrow from outliving the step it belongs to.
void KyoStairCommand::clearValues()
{
    step_ = Step::PickEntry;
    lines_ = {};
    entryFoot_ = {};
    steps_ = 0;
    rise_ = 0;
    w.Band(kArrowBand).erase();
}

void KyoStairCommand::regionMade()
{
    step_ = Step::PickEntry;
    w.Plan_Redraw();
}

void KyoStairCommand::drawMarks()
{
    if (!pending())
        return;
    edgesDraw(region().AreaHen, kKyoWhite);
    // The marks build up with the steps: first the outline alone, then the entry line with a
    // circle at its middle, and the top line once it has been picked.
    if (step_ == Step::PickEntry)
        return;
    lineDraw(lines_.entry, kKyoRed);
    const PlanPoint m = midpoint(lines_.entry);
    circleDraw(m.x, m.y, qrt95::planView().ZuScale, kKyoRed);
    if (step_ != Step::PickTop)
        lineDraw(lines_.top, kKyoRed);
}

void KyoStairCommand::stepClick(PlanPoint& p)
{
    if (step_ == Step::PickEntry)
        StairNobori_Click(p);
    else if (step_ == Step::PickTop)
        StairTop_Click(p);
}

void KyoStairCommand::StairNobori_Click(PlanPoint& p)
{
    // A click that finds no straight outline edge is ignored, and the entry line is still awaited.
    const std::optional<LineArc> edge = area::Outline_PickStraight(region(), p.x, p.y);
    if (!edge)
        return;
    lines_.entry = *edge;
    // The foot of the click on the entry line is kept for the case where the same edge is then
    // picked as the top.
    if (const auto foot = qrt95::Point_FootOnElement(p, qrt95::LineArc{edge->x1, edge->y1, 0, edge->x2, edge->y2}))
        entryFoot_ = *foot;
    step_ = Step::PickTop;
    w.Plan_Redraw();
}

void KyoStairCommand::StairTop_Click(PlanPoint& p)
{
    const std::optional<LineArc> edge = area::Outline_PickStraight(region(), p.x, p.y);
    if (!edge)
        return;
    // The arrow is an XOR figure, so it is taken off before the canvas is redrawn; erasing it
    // later would draw it instead.
    w.Band(kArrowBand).erase();
    // One edge picked for both entry and top is valid: the two lines are then derived from that
    // edge and the first click's foot.
    if (area::StairLines_SameEdge(*edge, lines_.entry)) {
        lines_ = area::StairLines_FromOneEdge(*edge, entryFoot_.x, entryFoot_.y);
    } else {
        lines_.top = *edge;
        // For a U-turn stair both lines are stretched against the walls, the columns and the
        // boundary lines. Other kinds keep the edges as picked.
        if (area::Stair_Classify(lines_) == area::StairKind::UTurn) {
            std::vector<LineArc> obstacles;
            const area::RegionSources s = w.Sources();
            for (const auto& [a, b] : s.WallSides)
                obstacles.insert(obstacles.end(), {a, b});
            for (const auto& column : s.ColumnEdges)
                for (LineArc e : column) {
                    // The edge is a copy, so dropping its radius makes it a straight obstacle here
                    // without touching the column data.
                    e.R = 0;
                    obstacles.push_back(e);
                }
            obstacles.insert(obstacles.end(), s.KyoSen.begin(), s.KyoSen.end());
            lines_.entry = area::StairLine_Stretch(lines_.entry, obstacles);
            lines_.top = area::StairLine_Stretch(lines_.top, obstacles);
        }
    }
    step_ = Step::TypeSteps;
    w.Plan_Redraw();
    // The remembered entry is cleared so that a value from an earlier command is not handed over
    // as the number of steps.
    w.CalcMae_Clear();
    askValue(p.x, p.y, QString());
}

void KyoStairCommand::AttrLine_Rubber(const PlanPoint& p)
{
    if (waitingRegion() || step_ != Step::PickTop)
        return;
    const LineArc& e = lines_.entry;
    const PlanPoint m = midpoint(e);
    float fx = 0, fy = 0;
    if (const auto foot = qrt95::Point_FootOnElement(p, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2})) {
        fx = foot->x;
        fy = foot->y;
    }
    // Shifting the cursor by the distance from its foot to the midpoint keeps the arrow square to
    // the entry line. For a line from (0, 0) to (1000, 0) and the cursor at (200, 500), the foot
    // is (200, 0), the midpoint (500, 0) and the arrow runs between (500, 500) and (500, 0).
    const PlanPoint t{p.x + (m.x - fx), p.y + (m.y - fy)};
    w.Band(kArrowBand).show(qrt95::XorFigure::arrow(t.x, t.y, m.x, m.y));
}

qrt95::Entry KyoStairCommand::typed(const QString& entry)
{
    if (waitingRegion())
        return qrt95::Entry::Taken;
    const float v = entryValue(entry, w.CalcMae());
    const PlanPoint at{region().AreaX, region().AreaY};
    if (step_ == Step::TypeSteps) {
        // A refused count leaves the step unchanged and opens a blank entry again, and the rise
        // below is handled the same way. An accepted count moves on to the rise, then to the name.
        // In the other steps the entry is taken without effect.
        const std::optional<int16_t> n = area::StairDanSu_Accept(v);
        if (!n) {
            askValue(at.x, at.y, QString());
            return qrt95::Entry::Taken;
        }
        steps_ = *n;
        step_ = Step::TypeRise;
        askValue(at.x, at.y, QString());
    } else if (step_ == Step::TypeRise) {
        if (!area::StairTakasa_Accept(v)) {
            askValue(at.x, at.y, QString());
            return qrt95::Entry::Taken;
        }
        rise_ = v;
        step_ = Step::KeyName;
        askName();
    }
    return qrt95::Entry::Taken;
}

void KyoStairCommand::askName()
{
    qrt95::FormServicesState& st = qrt95::formState();
    qrt95::KeyPicture_Show(region().AreaX, region().AreaY);
    // Both the current and the remembered key text start as K. After a refused name this runs
    // again, so the user begins from K and not from the refused text.
    st.KeyText = QStringLiteral("K");
    st.KeyMaeText = QStringLiteral("K");
    qrt95::KeyProposal_Show(w, st.KeyText, st.KeyText);
    w.KeyDspText->SetFocus();
}

qrt95::Entry KyoStairCommand::keyed(const QString&)
{
    if (waitingRegion() || step_ != Step::KeyName)
        return qrt95::Entry::Taken;
    // The name is read from the text box, and the argument is not used. A refused name keeps the
    // region and its values, so only the name has to be entered again.
    const QString name = w.KeyDspText->Text();
    if (!area::StairName_Accept(name)) {
        vbui::MsgBox(QStringLiteral("土間階段の記号は ＜Ｄ＞です。"), vbui::vbOKOnly, QStringLiteral("階段名称エラー"));
        askName();
        return qrt95::Entry::Taken;
    }
    qrt95::setShown(*w.KeyPicture, false);
    // The values are stored before finish, which writes the floor and then clears lines_, steps_
    // and rise_.
    area::Stair_Store(region(), lines_, steps_, rise_, name);
    finish();
    return qrt95::Entry::Taken;
}

// ------------------------------------------------------------------ アーチ

QString KyoArchCommand::stem() const { return QStringLiteral("アーチ"); }

QString KyoArchCommand::stepPrompt() const
{
    // The lower limit shown in the prompt comes from the picked span, so arch_ is tested before it
    // is read.
    if (step_ == Step::TypeRadius && arch_)
        return area::ArchRadius_Prompt(arch_->minRadius);
    return QStringLiteral("アーチ梁間方向の線を指示。");
}

void KyoArchCommand::clearValues()
{
    step_ = Step::PickSpan;
    arch_.reset();
}

void KyoArchCommand::regionMade()
{
    step_ = Step::PickSpan;
    w.Plan_Redraw();
}

void KyoArchCommand::drawMarks()
{
    if (!pending())
        return;
    edgesDraw(region().AreaHen, kKyoWhite);
    if (!arch_)
        return;
    lineDraw(arch_->span, kKyoRed);
    lineDraw(LineArc{arch_->crownX1, arch_->crownY1, 0, arch_->crownX2, arch_->crownY2}, kKyoRed);
}

void KyoArchCommand::Arch_Click(PlanPoint& p)
{
    if (step_ != Step::PickSpan)
        return;
    // A pick that finds no span leaves arch_ empty and the step unchanged, so another line can be
    // clicked.
    arch_ = area::Arch_Pick(region(), p.x, p.y);
    if (!arch_)
        return;
    step_ = Step::TypeRadius;
    w.Plan_Redraw();
    w.CalcMae_Clear();
    askValue(region().AreaX, region().AreaY, QString());
}

qrt95::Entry KyoArchCommand::typed(const QString& entry)
{
    if (waitingRegion() || step_ != Step::TypeRadius || !arch_)
        return qrt95::Entry::Taken;
    const float v = entryValue(entry, w.CalcMae());
    // The radius is checked against the minimum of the picked span. A refused value asks again and
    // keeps both the span and the region.
    if (!area::ArchRadius_Accept(v, arch_->minRadius)) {
        askValue(region().AreaX, region().AreaY, QString());
        return qrt95::Entry::Taken;
    }
    // arch_ has to be stored before finish, because clearValues resets it.
    area::Arch_Store(region(), *arch_, v);
    finish();
    return qrt95::Entry::Taken;
}

// ------------------------------------------------------------------ 個別領域削除

QString KyoAreaDeleteCommand::prompt() const { return QStringLiteral(" 削除する領域を指示して下さい。"); }

// Unlike the attribute commands, this one does not lock the menus when it starts.
void KyoAreaDeleteCommand::start() { qrt95::setShown(*w.ComHelpBotn, false); }

void KyoAreaDeleteCommand::click(PlanPoint& p)
{
    // A click inside no region changes nothing.
    if (!area::Area_DeleteClick(w.Floor, p.x, p.y))
        return;
    // Area_DeleteClick wrote the floor; a failed write is told by the window's save.
    w.KyokaiData_Save();
    // The menu states are worked out again from the floor, so deleting the last region also
    // disables the single-region delete entry.
    w.Menus_Unlock();
    w.Plan_Redraw();
}

} // namespace plan
