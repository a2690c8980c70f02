// Drawing boundary lines: temporary lines offset from grid lines (領域境界線作図), real lines from
// mark to mark (領域境界実線作図), and the marks between them.
#include "plan/area/frm_kyokai.h"
#include "plan/area/kyo_commands.h"

#include "plan/area/model/area_levels.h"
#include "plan/area/model/area_marks.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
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

#include <cmath>

namespace plan {

namespace {

using qrt95::LineArc;
using qrt95::setShown;

const QString kOfsPrompt = QStringLiteral("基準線又は柱･壁の端点を指示");
const QString kSidePrompt = QStringLiteral("境界線の方向を指示(基準線の交点ｸﾘｯｸ→回転)");
const QString kTurnPrompt = QStringLiteral("境界線の方向を指示");
const QString kDistPrompt = QStringLiteral("境界線までの距離を入力(例→1200[Ret])。");
const QString kKariEndCaption = QStringLiteral("境界仮線終了");
const QString kJituEndCaption = QStringLiteral("実線終了");
constexpr int32_t kKariEndBack = 0xE0E0E0;
constexpr int32_t kJituEndBack = 0xC0FFFF;
constexpr int32_t kGridRed = 0x0000FF;
constexpr int32_t kGuideGrey = 0x808080;   // palette 8
constexpr float kCrossRadius = 50;

// Band slots of the boundary-line commands.
constexpr int kArrowBand = 31;
constexpr int kGuideBand = 32;
constexpr int kTurnBand = 33;
constexpr int kRealBand = 34;

LineArc lineOf(const qrt95::PickedElement& p) { return LineArc{p.x1, p.y1, p.r, p.x2, p.y2}; }

void markCircle(const area::PlanPoint& m, float radius) { qrt95::Circle_XorDraw(m.x, m.y, kKyoRed, radius); }

} // namespace

void KyoGridLine_Restore(const qrt95::PickedElement& p)
{
    if (!p.found())
        return;
    qrt95::Shape_Draw(p.kind, p.x1, p.y1, p.r, p.x2, p.y2, 0, 0);
    qrt95::Shape_Draw(p.kind, p.x1, p.y1, p.r, p.x2, p.y2, kGridRed, 3);
}

// ------------------------------------------------------------------ the marks

void frmKyokai::Marks_TakeOff()
{
    for (size_t i = 0; i < Build.CrossDrawn && i < Build.Cross.size(); ++i)
        markCircle(Build.Cross[i], Build.CrossRadius);
    Build.Cross.clear();
    Build.CrossDrawn = 0;
}

void frmKyokai::KariSen_CrossMarks()
{
    Marks_TakeOff();
    Build.Cross = area::KariSen_CrossMarks(Sources(), Build.KariSen);
    Build.CrossRadius = kCrossRadius;
    Build.CrossDrawn = Build.Cross.size();
    for (const area::PlanPoint& m : Build.Cross)
        markCircle(m, kCrossRadius);
}

void frmKyokai::TanTen_Marks()
{
    Marks_TakeOff();
    Build.Cross = area::TanTen_Marks(Sources());
    Build.CrossRadius = qrt95::planView().ZuScale / 4;
    Build.CrossDrawn = Build.Cross.size();
    for (const area::PlanPoint& m : Build.Cross)
        markCircle(m, Build.CrossRadius);
}

// The construction drawn onto a cleared canvas: temporary lines, real lines and the crossing marks
// of the temporary lines (end-point marks and snapped corners are not kept over a redraw).
void KyoSen_Draw(frmKyokai& w)
{
    for (const LineArc& k : w.Build.KariSen)
        qrt95::Rubber_DrawElement(k, kKyoKariColour);
    for (const LineArc& j : w.Build.JituSen)
        qrt95::Paint_Element(j, kKyoLineColour);
    w.Build.Cross.clear();
    w.Build.CrossDrawn = 0;
    w.KariSen_CrossMarks();
}

// ------------------------------------------------------------------ 領域境界線作図

QString KyoOffsetCommand::prompt() const
{
    switch (step_) {
    case Step::PickGridLine:
        return kOfsPrompt;
    case Step::PickSide:
        return kSidePrompt;
    case Step::PickTurnedSide:
        return kTurnPrompt;
    case Step::TypeDistance:
        return kDistPrompt;
    }
    return QString();
}

void KyoOffsetCommand::start()
{
    step_ = Step::PickGridLine;
    clearValues();
    w.KariEndCom->setCaption(kKariEndCaption);
    w.KariEndCom->setBackColor(kKariEndBack);
    w.Menus_Lock();
    setShown(*w.ComHelpBotn, true);
}

void KyoOffsetCommand::clearValues()
{
    kijun_ = {};
    turned_ = false;
    centre_ = p1_ = p2_ = dir_ = {};
    guideKaku_ = 0;
    ofsSen_ = {};
}

qrt95::PlanPoint KyoOffsetCommand::calcAnchor() const { return {centre_.x, centre_.y}; }

void KyoOffsetCommand::KyoSenOfs_Click(qrt95::PlanPoint& p)
{
    switch (step_) {
    case Step::PickGridLine: {
        qrt95::PickedElement e;
        int16_t found = 0;
        qrt95::LineA_Pick(p.x, p.y, e.kind, e.x1, e.y1, e.r, e.x2, e.y2, found);
        if (found) {
            kijun_ = e;
            setShown(*w.ComKyokaiCopy, false);
            step_ = Step::PickSide;
            qrt95::WariCom_Hide();
            return;
        }
        if (!w.Build.KariSen.empty())
            return;
        // No grid line: the real lines start at once, between the end points of the floor.
        w.TanTen_Marks();
        w.Command_Start(kCmdKyoSenJitu);
        w.EndButton_Show(*w.KariEndCom, p);
        if (auto* real = w.Command_As<KyoRealCommand>())
            real->click(p);
        return;
    }
    case Step::PickSide: {
        float sx = p.x, sy = p.y;
        int16_t snapped = 0;
        qrt95::LineA_Snap(sx, sy, snapped);
        qrt95::Marks_Erase();
        if (!snapped) {
            ofsSen_ = lineOf(kijun_);
            sidePoint(p);
            return;
        }
        const LineArc k = lineOf(kijun_);
        int16_t on = 0;
        qrt95::Point_OnElement_Check(sx, sy, k.x1, k.y1, k.R, k.x2, k.y2, on);
        if (!on)
            return;
        float kaku = 0, gx = 0, gy = 0, ax = 0, ay = 0, bx = 0, by = 0;
        qrt95::Rect_Corners_Rotate(sx, sy, k.x1, k.y1, k.R, k.x2, k.y2, kaku, gx, gy, ax, ay, bx, by);
        // At an end of the grid line there is no line to turn about.
        if ((ax == 0 && ay == 0) || (bx == 0 && by == 0))
            return;
        KyoGridLine_Restore(kijun_);
        w.Band(kArrowBand).erase();
        turned_ = true;
        centre_ = {sx, sy};
        p1_ = {ax, ay};
        p2_ = {bx, by};
        guideKaku_ = kaku;
        // Without a pointer move the line keeps the grid line's direction.
        ofsSen_ = area::OffsetTurn_Line(centre_, p1_, p2_, 0);
        qrt95::XorFigure guide = qrt95::XorFigure::line(sx, sy, gx, gy);
        guide.colour = kGuideGrey;
        w.Band(kGuideBand).show(guide);
        step_ = Step::PickTurnedSide;
        w.LabelKaku->setLeft(w.CMDIfmLabel->Left() + w.CMDIfmLabel->Width());
        setShown(*w.LabelKaku, true);
        return;
    }
    case Step::PickTurnedSide:
        sidePoint(p);
        return;
    case Step::TypeDistance:
        return;
    }
}

void KyoOffsetCommand::keyClick(qrt95::PlanPoint& p)
{
    // Enter or a keypad key takes the pointer as the side at once.
    if (step_ == Step::PickSide) {
        float sx = p.x, sy = p.y;
        int16_t snapped = 0;
        qrt95::LineA_Snap(sx, sy, snapped);
        qrt95::Marks_Erase();
        ofsSen_ = lineOf(kijun_);
    }
    sidePoint(p);
}

void KyoOffsetCommand::sidePoint(const qrt95::PlanPoint& p)
{
    setShown(*w.LabelKaku, false);
    step_ = Step::TypeDistance;
    dir_ = {p.x, p.y};
    if (w.KariEndCom->isVisible())
        setShown(*w.KariEndCom, false);
    const qrt95::PlanPoint at = calcAnchor();
    w.Calc_Open(at.x, at.y);
    w.CalcDspCombo->setText(lastDistance_);
}

void KyoOffsetCommand::KyoSenOfs_Rubber(const qrt95::PlanPoint& p)
{
    if (step_ == Step::PickSide) {
        // The foot on the line, or the point of the arc's circle towards the pointer.
        const LineArc k = lineOf(kijun_);
        float fx = p.x, fy = p.y;
        int16_t err = 0;
        qrt95::Point_FootOnElement(p.x, p.y, k.x1, k.y1, k.R, k.x2, k.y2, fx, fy, err);
        w.Band(kArrowBand).show(qrt95::XorFigure::arrow(p.x, p.y, fx, fy));
        return;
    }
    if (step_ != Step::PickTurnedSide || !turned_)
        return;
    w.Band(kArrowBand).show(qrt95::XorFigure::arrow(p.x, p.y, centre_.x, centre_.y));
    double c = qrt95::geom::vecAtn2(double(p.x) - centre_.x, double(p.y) - centre_.y) / qrt95::kDegToRad - guideKaku_;
    if (c < -180)
        c += 360;
    const int a = area::OffsetTurn_Angle(c);
    ofsSen_ = area::OffsetTurn_Line(centre_, p1_, p2_, a);
    w.LabelKaku->setCaption(area::OffsetTurn_Label(a));
    qrt95::XorFigure turnedLine = qrt95::XorFigure::line(ofsSen_.x1, ofsSen_.y1, ofsSen_.x2, ofsSen_.y2);
    turnedLine.colour = kKyoRed;
    w.Band(kTurnBand).show(turnedLine);
}

void KyoOffsetCommand::takeOffFeedback()
{
    for (int band : {kArrowBand, kGuideBand, kTurnBand})
        w.Band(band).erase();
    KyoGridLine_Restore(kijun_);
    setShown(*w.LabelKaku, false);
}

qrt95::Entry KyoOffsetCommand::KyoSenOfs_Distance(const QString& entry)
{
    // The distance's own previous entry, never the level of a region (the calculator's shared one).
    const QString text = area::CalcEntry_HandOver(entry, lastDistance_);
    takeOffFeedback();
    qrt95::WariCom_Show();
    const float s = float(vb::Val(text));
    const std::optional<LineArc> line = area::KariSen_Offset(ofsSen_, dir_, s);
    if (!text.isEmpty()) {
        qrt95::CalcDspCombo_Add(w, text);
        lastDistance_ = text;
    }
    if (!line || !area::KariSen_Add(w.Build.KariSen, *line)) {
        // The same line again (or no usable one): the distance is asked again.
        const qrt95::PlanPoint at = calcAnchor();
        w.Calc_Open(at.x, at.y);
        w.CalcDspCombo->setText(lastDistance_);
        return qrt95::Entry::Taken;
    }
    qrt95::Rubber_DrawElement(*line, kKyoKariColour);
    w.KariSen_CrossMarks();
    if (w.Build.Cross.size() > 1)
        w.EndButton_Show(*w.KariEndCom, calcAnchor());
    step_ = Step::PickGridLine;
    clearValues();
    w.Menus_Unlock();
    return qrt95::Entry::Taken;
}

bool KyoOffsetCommand::stepBack(const qrt95::PlanPoint&)
{
    if (w.Build.KariSen.size() <= 1)
        setShown(*w.KariEndCom, false);
    setShown(*w.CalcPicture, false);
    qrt95::WariCom_Show();
    if (step_ != Step::PickGridLine) {
        // One step back to the grid line, temporary lines or not (as 作図壁 does).
        takeOffFeedback();
        step_ = Step::PickGridLine;
        clearValues();
        w.Menus_Unlock();
        return true;
    }
    if (w.Build.KariSen.empty())
        return false;
    qrt95::Rubber_DrawElement(w.Build.KariSen.back(), kKyoKariColour);
    w.Build.KariSen.pop_back();
    w.KariSen_CrossMarks();
    return true;
}

void KyoOffsetCommand::cancel()
{
    if (step_ != Step::PickGridLine)
        takeOffFeedback();
    step_ = Step::PickGridLine;
    clearValues();
}

void KyoOffsetCommand::endList()
{
    if (w.Busy())
        return;
    if (step_ != Step::PickGridLine)
        takeOffFeedback();
    step_ = Step::PickGridLine;
    clearValues();
    // 実線終了 comes back after the first real line, away from its end: a second click on the
    // place just clicked must not end the real lines before any is drawn.
    setShown(*w.KariEndCom, false);
    w.Command_Start(kCmdKyoSenJitu);
}

// ------------------------------------------------------------------ 領域境界実線作図

QString KyoRealCommand::prompt() const
{
    if (draft_.started)
        return QStringLiteral(" 境界線の終点を指示。円弧の場合→円弧をｸﾘｯｸ");
    return afterLine_ ? QStringLiteral(" 境界線の始点を指示。") : QStringLiteral(" 境界線の始点を指示");
}

void KyoRealCommand::start()
{
    draft_ = {};
    afterLine_ = false;
    w.KariEndCom->setCaption(kJituEndCaption);
    w.KariEndCom->setBackColor(kJituEndBack);
}

void KyoRealCommand::KyoSenJitu_Click(qrt95::PlanPoint& p)
{
    area::CornerSources corners;
    for (const qrt95::ColumnRec& c : w.Columns)
        corners.ColumnEdges.push_back(c.Edges);
    for (const qrt95::WallRec& wall : w.Walls)
        corners.WallSides.emplace_back(wall.L1, wall.L2);
    const size_t marksBefore = w.Build.Cross.size();
    const std::optional<area::PlanPoint> taken =
        area::RealLine_TakePoint({p.x, p.y}, w.Build.Cross, corners);
    if (!taken) {
        if (area::RealLine_FollowArc(draft_, {p.x, p.y}, w.Build.KariSen))
            w.Band(kRealBand).erase();
        return;
    }
    // A column or wall corner moves the click onto it.
    if (w.Build.Cross.size() > marksBefore)
        p = {taken->x, taken->y};
    if (!draft_.started) {
        draft_.started = true;
        draft_.start = *taken;
        draft_.arc = {};
        qrt95::WariCom_Hide();
        return;
    }
    const std::optional<LineArc> line = area::RealLine_Finish(draft_, *taken, {p.x, p.y});
    if (!line)
        return;
    w.Band(kRealBand).erase();
    if (int(w.Build.JituSen.size()) < qrt95::kMaxBoundaryLines)
        w.Build.JituSen.push_back(*line);
    qrt95::Paint_Element(*line, kKyoLineColour);
    draft_ = {};
    afterLine_ = true;
    qrt95::WariCom_Show();
    w.EndButton_Show(*w.KariEndCom, p);
}

void KyoRealCommand::KyoSenJitu_Rubber(const qrt95::PlanPoint& p)
{
    if (!draft_.started)
        return;
    const LineArc& a = draft_.arc;
    if (a.R <= 0) {
        qrt95::XorFigure f = qrt95::XorFigure::line(draft_.start.x, draft_.start.y, p.x, p.y);
        f.colour = kKyoRed;
        w.Band(kRealBand).show(f);
        return;
    }
    float start = 0, stop = 0, sweep = 0;
    qrt95::Arc_FromCentre2Points(a.x1, a.y1, a.R, a.x2, a.y2, draft_.start.x, draft_.start.y, p.x, p.y, start, stop,
                                 sweep);
    qrt95::XorFigure f = qrt95::XorFigure::arc(a.x1, a.y1, a.R, start, sweep);
    f.colour = kKyoRed;
    w.Band(kRealBand).show(f);
}

bool KyoRealCommand::stepBack(const qrt95::PlanPoint&)
{
    if (w.Build.KariSen.size() <= 1)
        setShown(*w.KariEndCom, false);
    if (draft_.started) {
        w.Band(kRealBand).erase();
        const area::PlanPoint start = draft_.start;
        draft_ = {};
        afterLine_ = true;
        w.EndButton_Show(*w.KariEndCom, {start.x, start.y});
        qrt95::WariCom_Show();
        return true;
    }
    if (!w.Build.JituSen.empty()) {
        qrt95::Paint_Element(w.Build.JituSen.back(), 0);
        w.Build.JituSen.pop_back();
    }
    if (w.Build.JituSen.empty())
        w.Command_Start(kCmdKyoSenOfs);
    return true;
}

void KyoRealCommand::cancel()
{
    w.Band(kRealBand).erase();
    draft_ = {};
}

void KyoRealCommand::endList()
{
    if (w.Busy())
        return;
    w.Band(kRealBand).erase();
    draft_ = {};
    setShown(*w.KariEndCom, false);
    int dropped = 0;
    {
        qrt95::PlanBusy busy(w);
        const int added = area::RealLines_Commit(w.Floor, w.Build.JituSen);
        w.KyokaiData_Save();
        dropped = int(w.Build.JituSen.size()) - added;
        w.Build = {};
        w.KariMode = 0;
        w.Plan_Redraw();
    }
    if (dropped > 0)
        vbui::MsgBox(QStringLiteral("この階の境界線は") + QString::number(qrt95::kMaxBoundaryLines) +
                         QStringLiteral("本までです。実線") + QString::number(dropped) +
                         QStringLiteral("本は境界線になりませんでした。"),
                     vbui::vbOKOnly, QStringLiteral("境界線作図エラー"));
    w.Command_Start(kCmdKyoSenOfs);
    w.Menus_Unlock();
}

} // namespace plan
