// The command that draws temporary boundary lines at a distance from a grid line (領域境界線作図).
#include "shared/ui/plancmd/boundary_commands.h"
#include "platform/core/palette.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_guide.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/element_paint.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

const QString kSidePrompt = QStringLiteral("境界線の方向を指示(基準線の交点ｸﾘｯｸ→回転)");
const QString kTurnPrompt = QStringLiteral("境界線の方向を指示");
const QString kDistPrompt = QStringLiteral("境界線までの距離を入力(例→1200[Ret])。");
const QString kKariEndCaption = QStringLiteral("境界仮線終了");
constexpr int32_t kKariEndBack = 0xE0E0E0;
constexpr int32_t kGuideGrey = vb::palette::kGrey;   // palette 8

// Band slots of this command (the real-line command draws in slot 34).
constexpr int kArrowBand = 31;
constexpr int kGuideBand = 32;
constexpr int kTurnBand = 33;

LineArc lineOf(const PickedElement& p) { return LineArc{p.x1, p.y1, p.r, p.x2, p.y2}; }

} // namespace

// ------------------------------------------------------------------ 領域境界線作図

QString BoundaryOffsetCommand::prompt() const
{
    switch (step_) {
    case Step::PickGridLine:
        return again_ ? look().againPrompt : look().firstPrompt;
    case Step::PickSide:
        return kSidePrompt;
    case Step::PickTurnedSide:
        return kTurnPrompt;
    case Step::TypeDistance:
        return kDistPrompt;
    }
    return QString();
}

void BoundaryOffsetCommand::start()
{
    step_ = Step::PickGridLine;
    again_ = false;
    clearValues();
    window().KariEndCom->setCaption(kKariEndCaption);
    window().KariEndCom->setBackColor(kKariEndBack);
    site.Boundary_MenusLock();
    setShown(*window().ComHelpBotn, true);
}

void BoundaryOffsetCommand::clearValues()
{
    kijun_ = {};
    turned_ = false;
    centre_ = p1_ = p2_ = dir_ = {};
    guideKaku_ = 0;
    ofsSen_ = {};
    endTaken_ = false;
}

PlanPoint BoundaryOffsetCommand::calcAnchor() const { return {centre_.x, centre_.y}; }

void BoundaryOffsetCommand::KyoSenOfs_Click(PlanPoint& p)
{
    switch (step_) {
    case Step::PickGridLine: {
        PickedElement e;
        int16_t found = 0;
        LineA_Pick(p.x, p.y, e.kind, e.x1, e.y1, e.r, e.x2, e.y2, found);
        if (found) {
            kijun_ = e;
            site.Boundary_ButtonsHide();
            step_ = Step::PickSide;
            WariCom_Hide();
            return;
        }
        if (!site.Boundary_Build().KariSen.empty())
            return;
        // No grid line: the real lines start at once, between the end points of the floor.
        std::optional<std::vector<PlanPoint>> ends = site.Boundary_EndMarks();
        if (!ends)
            return;
        BoundaryMarks_Show(site, std::move(*ends), planView().ZuScale / 4);
        window().Command_Start(look().realName);
        window().EndButton_Show(*window().KariEndCom, p);
        if (auto* real = window().Command_As<BoundaryRealCommand>())
            real->click(p);
        return;
    }
    case Step::PickSide: {
        float sx = p.x, sy = p.y;
        int16_t snapped = 0;
        LineA_Snap(sx, sy, snapped);
        Marks_Erase();
        if (!snapped) {
            ofsSen_ = lineOf(kijun_);
            sidePoint(p);
            return;
        }
        const LineArc k = lineOf(kijun_);
        const bool on = Point_OnElement_Check({sx, sy}, k);
        if (!on)
            return;
        float kaku = 0, gx = 0, gy = 0, ax = 0, ay = 0, bx = 0, by = 0;
        Rect_Corners_Rotate(sx, sy, k.x1, k.y1, k.R, k.x2, k.y2, kaku, gx, gy, ax, ay, bx, by);
        // At an end of the grid line there is no line to turn about.
        if ((ax == 0 && ay == 0) || (bx == 0 && by == 0))
            return;
        GridLine_Restore(kijun_);
        window().Band(kArrowBand).erase();
        turned_ = true;
        centre_ = {sx, sy};
        p1_ = {ax, ay};
        p2_ = {bx, by};
        guideKaku_ = kaku;
        // Without a pointer move the line keeps the grid line's direction.
        ofsSen_ = OffsetTurn_Line(centre_, p1_, p2_, 0);
        XorFigure guide = XorFigure::line(sx, sy, gx, gy);
        guide.colour = kGuideGrey;
        window().Band(kGuideBand).show(guide);
        step_ = Step::PickTurnedSide;
        window().LabelKaku_Change();
        setShown(*window().LabelKaku, true);
        return;
    }
    case Step::PickTurnedSide:
        sidePoint(p);
        return;
    case Step::TypeDistance:
        return;
    }
}

void BoundaryOffsetCommand::keyClick(PlanPoint& p)
{
    // Enter or a keypad key takes the pointer as the side at once.
    if (step_ == Step::PickSide) {
        float sx = p.x, sy = p.y;
        int16_t snapped = 0;
        LineA_Snap(sx, sy, snapped);
        Marks_Erase();
        ofsSen_ = lineOf(kijun_);
    }
    sidePoint(p);
}

void BoundaryOffsetCommand::sidePoint(const PlanPoint& p)
{
    // An element line parallel to the grid line as picked is the temporary line itself.
    if (const std::optional<LineArc> along = site.Boundary_ParallelLine(p, lineOf(kijun_))) {
        takeOffFeedback();
        // The menus stay shut: the next grid line follows at once.
        if (kariAdded(*along, p, true))
            again_ = false;
        return;
    }
    setShown(*window().LabelKaku, false);
    step_ = Step::TypeDistance;
    dir_ = {p.x, p.y};
    if (window().KariEndCom->isVisible()) {
        setShown(*window().KariEndCom, false);
        endTaken_ = true;
    }
    const PlanPoint at = calcAnchor();
    window().Calc_Open(at.x, at.y);
    window().CalcDspCombo->setText(lastDistance_);
}

void BoundaryOffsetCommand::KyoSenOfs_Rubber(const PlanPoint& p)
{
    if (step_ == Step::PickSide) {
        // The foot on the line, or the point of the arc's circle towards the pointer.
        const LineArc k = lineOf(kijun_);
        float fx = p.x, fy = p.y;
        if (const auto foot = Point_FootOnElement(p, k)) {
            fx = foot->x;
            fy = foot->y;
        }
        window().Band(kArrowBand).show(XorFigure::arrow(p.x, p.y, fx, fy));
        return;
    }
    if (step_ != Step::PickTurnedSide || !turned_)
        return;
    window().Band(kArrowBand).show(XorFigure::arrow(p.x, p.y, centre_.x, centre_.y));
    double c = geom::vecAtn2(double(p.x) - centre_.x, double(p.y) - centre_.y) / kDegToRad - guideKaku_;
    if (c < -180)
        c += 360;
    const int a = OffsetTurn_Angle(c);
    ofsSen_ = OffsetTurn_Line(centre_, p1_, p2_, a);
    window().LabelKaku->setCaption(OffsetTurn_Label(a));
    XorFigure turnedLine = XorFigure::line(ofsSen_.x1, ofsSen_.y1, ofsSen_.x2, ofsSen_.y2);
    turnedLine.colour = look().markColour;
    window().Band(kTurnBand).show(turnedLine);
}

void BoundaryOffsetCommand::takeOffFeedback()
{
    for (int band : {kArrowBand, kGuideBand, kTurnBand})
        window().Band(band).erase();
    GridLine_Restore(kijun_);
    setShown(*window().LabelKaku, false);
}

Entry BoundaryOffsetCommand::KyoSenOfs_Distance(const QString& entry)
{
    // The distance's own previous entry, never the level of a region (the calculator's shared one).
    const QString text = CalcEntry_HandOver(entry, lastDistance_);
    takeOffFeedback();
    WariCom_Show();
    const float s = float(qrt95::Entry_Number(text));
    const std::optional<LineArc> line = KariSen_Offset(ofsSen_, dir_, s);
    if (!text.isEmpty()) {
        CalcDspCombo_Add(window(), text);
        lastDistance_ = text;
    }
    if (line && kariAdded(*line, calcAnchor())) {
        again_ = true;
    } else {
        // The same line again (or no usable one): the distance is asked again.
        const PlanPoint at = calcAnchor();
        window().Calc_Open(at.x, at.y);
        window().CalcDspCombo->setText(lastDistance_);
    }
    return Entry::Taken;
}

bool BoundaryOffsetCommand::kariAdded(const LineArc& line, const PlanPoint& at, bool menusStayShut)
{
    const LineArc held = site.Boundary_KariLine(line);
    if (!KariSen_Add(site.Boundary_Build().KariSen, held, look().kariLimit))
        return false;
    Rubber_DrawElement(held, look().kariColour);
    BoundaryMarks_Kari(site);
    if (site.Boundary_Build().Cross.size() > 1)
        window().EndButton_Show(*window().KariEndCom, at);
    step_ = Step::PickGridLine;
    clearValues();
    if (menusStayShut) {
        site.Boundary_MenusLock();
        setShown(*window().ComHelpBotn, true);
    } else {
        site.Boundary_MenusUnlock();
    }
    return true;
}

bool BoundaryOffsetCommand::stepBack(const PlanPoint& at)
{
    if (site.Boundary_Build().KariSen.size() <= 1)
        setShown(*window().KariEndCom, false);
    setShown(*window().CalcPicture, false);
    WariCom_Show();
    if (step_ == Step::TypeDistance && look().distanceBacksToSide) {
        // Back to the side of the same grid line, its highlight kept.
        for (int band : {kArrowBand, kGuideBand, kTurnBand})
            window().Band(band).erase();
        const PickedElement kijun = kijun_;
        const bool endTaken = endTaken_;
        clearValues();
        kijun_ = kijun;
        endTaken_ = endTaken;
        step_ = Step::PickSide;
        return true;
    }
    if (step_ != Step::TypeDistance && look().backRemovesNewest)
        return newestRemoved();
    if (step_ != Step::PickGridLine) {
        // One step back to the grid line, temporary lines or not (as 作図壁 does); the end button
        // the distance step took away comes back.
        takeOffFeedback();
        if (endTaken_ && site.Boundary_Build().Cross.size() > 1)
            window().EndButton_Show(*window().KariEndCom, at);
        step_ = Step::PickGridLine;
        clearValues();
        site.Boundary_MenusUnlock();
        return true;
    }
    if (site.Boundary_Build().KariSen.empty())
        return false;
    Rubber_DrawElement(site.Boundary_Build().KariSen.back(), look().kariColour);
    site.Boundary_Build().KariSen.pop_back();
    BoundaryMarks_Kari(site);
    again_ = true;
    return true;
}

bool BoundaryOffsetCommand::newestRemoved()
{
    if (step_ != Step::PickGridLine)
        takeOffFeedback();
    step_ = Step::PickGridLine;
    clearValues();
    std::vector<LineArc>& kari = site.Boundary_Build().KariSen;
    if (kari.empty())
        return false;
    Rubber_DrawElement(kari.back(), look().kariColour);
    kari.pop_back();
    if (kari.empty())
        return false;
    BoundaryMarks_Kari(site);
    window().LabelKaku_Change();
    setShown(*window().LabelKaku, false);
    again_ = true;
    site.Boundary_MenusUnlock();
    return true;
}

void BoundaryOffsetCommand::Prompt_Again()
{
    again_ = true;
    window().Prompt_Refresh();
}

void BoundaryOffsetCommand::cancel()
{
    if (step_ != Step::PickGridLine)
        takeOffFeedback();
    step_ = Step::PickGridLine;
    clearValues();
}

void BoundaryOffsetCommand::endList()
{
    if (window().Busy())
        return;
    if (step_ != Step::PickGridLine)
        takeOffFeedback();
    step_ = Step::PickGridLine;
    clearValues();
    // 実線終了 comes back after the first real line, away from its end: a second click on the
    // place just clicked must not end the real lines before any is drawn.
    setShown(*window().KariEndCom, false);
    window().Command_Start(look().realName);
}

} // namespace qrt95
