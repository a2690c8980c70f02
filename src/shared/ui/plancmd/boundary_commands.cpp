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

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

const QString kSidePrompt = QStringLiteral("境界線の方向を指示(基準線の交点ｸﾘｯｸ→回転)");
const QString kTurnPrompt = QStringLiteral("境界線の方向を指示");
const QString kDistPrompt = QStringLiteral("境界線までの距離を入力(例→1200[Ret])。");
const QString kKariEndCaption = QStringLiteral("境界仮線終了");
const QString kJituEndCaption = QStringLiteral("実線終了");
constexpr int32_t kKariEndBack = 0xE0E0E0;
constexpr int32_t kJituEndBack = 0xC0FFFF;
constexpr int32_t kGridRed = vb::palette::kRed;
constexpr int32_t kGuideGrey = vb::palette::kGrey;   // palette 8

// Band slots of the boundary-line commands.
constexpr int kArrowBand = 31;
constexpr int kGuideBand = 32;
constexpr int kTurnBand = 33;
constexpr int kRealBand = 34;

LineArc lineOf(const PickedElement& p) { return LineArc{p.x1, p.y1, p.r, p.x2, p.y2}; }

BoundarySite& siteOf(PlanCommandForm& w)
{
    auto* s = dynamic_cast<BoundarySite*>(&w);
    if (!s)
        throw vb::Error(5, QStringLiteral("boundary-line commands need a BoundarySite window"));
    return *s;
}

} // namespace

void GridLine_Restore(const PickedElement& p)
{
    if (!p.found())
        return;
    Shape_Draw(p.kind, p.x1, p.y1, p.r, p.x2, p.y2, 0, 0);
    Shape_Draw(p.kind, p.x1, p.y1, p.r, p.x2, p.y2, kGridRed, 3);
}

// ------------------------------------------------------------------ the marks

void BoundaryMarks_TakeOff(BoundarySite& site)
{
    BoundaryBuild& b = site.Boundary_Build();
    const int32_t red = site.Boundary_Look().markColour;
    for (size_t i = 0; i < b.CrossDrawn && i < b.Cross.size(); ++i)
        Circle_XorDraw(b.Cross[i].x, b.Cross[i].y, red, b.CrossRadius);
    b.Cross.clear();
    b.CrossDrawn = 0;
}

void BoundaryMarks_Show(BoundarySite& site, std::vector<PlanPoint> marks, float radius)
{
    BoundaryMarks_TakeOff(site);
    BoundaryBuild& b = site.Boundary_Build();
    b.Cross = std::move(marks);
    b.CrossRadius = radius;
    b.CrossDrawn = b.Cross.size();
    for (const PlanPoint& m : b.Cross)
        Circle_XorDraw(m.x, m.y, site.Boundary_Look().markColour, radius);
}

void BoundaryMarks_Kari(BoundarySite& site)
{
    BoundaryMarks_Show(site, site.Boundary_KariMarks(), site.Boundary_MarkRadius());
}

void BoundaryBuild_Draw(BoundarySite& site)
{
    BoundaryBuild& b = site.Boundary_Build();
    for (const LineArc& k : b.KariSen)
        Rubber_DrawElement(k, site.Boundary_Look().kariColour);
    for (const LineArc& j : b.JituSen)
        Paint_Element(j, site.Boundary_Look().realColour);
    b.Cross.clear();
    b.CrossDrawn = 0;
    BoundaryMarks_Kari(site);
}

void BoundaryEndButton_AfterView(BoundarySite& site, PlanCommandForm& w, ViewButton b)
{
    bool hide = false, show = false;
    const size_t marks = site.Boundary_Build().Cross.size(), lines = site.Boundary_Build().KariSen.size();
    switch (b) {
    case ViewButton::Redraw:
    case ViewButton::Undo:   // which redraws as 清 does
        hide = marks < 3, show = marks > 2;
        break;
    case ViewButton::BaseView:
        hide = marks < 2, show = marks > 1;
        break;
    case ViewButton::ZoomOut:
        hide = lines == 0, show = lines > 0;
        break;
    default:
        return;
    }
    if (hide)
        setShown(*w.KariEndCom, false);
    else if (show && !w.KariEndCom->isVisible())
        setShown(*w.KariEndCom, true);
}

void BoundaryFile_DamagedTell(int floor, const QString& title)
{
    vbui::MsgBox(QStringLiteral("境界線ファイル「") + KyoKaiSenFileName(floor) +
                     QStringLiteral("」は線が多すぎて一部を読めませんでした。読めた線だけを表示します。"
                                    "この階を変更しても、ファイルは書き換えません。"),
                 vbui::vbExclamation, title);
}

BoundaryCommand::BoundaryCommand(PlanCommandForm& window) : PlanCommand(window), site(siteOf(window)) {}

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
        window().LabelKaku->setLeft(window().CMDIfmLabel->Left() + window().CMDIfmLabel->Width());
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
    const float s = float(vb::Val(text));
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
    window().LabelKaku->setLeft(window().CMDIfmLabel->Left() + window().CMDIfmLabel->Width());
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

// ------------------------------------------------------------------ 領域境界実線作図

namespace {

// Back from the real lines to the temporary lines, asking again.
void offsetAgain(PlanCommandForm& w, const BoundaryLook& look)
{
    w.Command_Start(look.offsetName);
    if (auto* o = w.Command_As<BoundaryOffsetCommand>())
        o->Prompt_Again();
}

} // namespace

QString BoundaryRealCommand::prompt() const
{
    if (draft_.started)
        return QStringLiteral(" 境界線の終点を指示。円弧の場合→円弧をｸﾘｯｸ");
    return afterLine_ ? QStringLiteral(" 境界線の始点を指示。") : QStringLiteral(" 境界線の始点を指示");
}

void BoundaryRealCommand::start()
{
    draft_ = {};
    afterLine_ = false;
    window().KariEndCom->setCaption(kJituEndCaption);
    window().KariEndCom->setBackColor(kJituEndBack);
}

void BoundaryRealCommand::KyoSenJitu_Click(PlanPoint& p)
{
    const CornerSources corners = site.Boundary_Corners();
    const size_t marksBefore = site.Boundary_Build().Cross.size();
    const std::optional<PlanPoint> taken =
        RealLine_TakePoint({p.x, p.y}, site.Boundary_Build().Cross, corners);
    if (!taken) {
        if (RealLine_FollowArc(draft_, {p.x, p.y}, site.Boundary_Build().KariSen))
            window().Band(kRealBand).erase();
        return;
    }
    // A column or wall corner moves the click onto it.
    if (site.Boundary_Build().Cross.size() > marksBefore)
        p = {taken->x, taken->y};
    if (!draft_.started) {
        draft_.started = true;
        draft_.start = *taken;
        draft_.arc = {};
        WariCom_Hide();
        return;
    }
    const std::optional<LineArc> line = RealLine_Finish(draft_, *taken, {p.x, p.y});
    if (!line)
        return;
    window().Band(kRealBand).erase();
    if (int(site.Boundary_Build().JituSen.size()) < kMaxBoundaryLines)
        site.Boundary_Build().JituSen.push_back(*line);
    Paint_Element(*line, look().realColour);
    draft_ = {};
    afterLine_ = true;
    WariCom_Show();
    window().EndButton_Show(*window().KariEndCom, p);
}

void BoundaryRealCommand::KyoSenJitu_Rubber(const PlanPoint& p)
{
    if (!draft_.started)
        return;
    const LineArc& a = draft_.arc;
    if (a.R <= 0) {
        XorFigure f = XorFigure::line(draft_.start.x, draft_.start.y, p.x, p.y);
        f.colour = look().markColour;
        window().Band(kRealBand).show(f);
        return;
    }
    float start = 0, sweep = 0;
    const auto angles = Arc_FromCentre2Points(a, {draft_.start.x, draft_.start.y}, {p.x, p.y});
    start = angles.start;
    sweep = angles.sweep;
    XorFigure f = XorFigure::arc(a.x1, a.y1, a.R, start, sweep);
    f.colour = look().markColour;
    window().Band(kRealBand).show(f);
}

bool BoundaryRealCommand::stepBack(const PlanPoint&)
{
    if (site.Boundary_Build().KariSen.size() <= 1)
        setShown(*window().KariEndCom, false);
    if (draft_.started) {
        window().Band(kRealBand).erase();
        const PlanPoint start = draft_.start;
        draft_ = {};
        afterLine_ = true;
        window().EndButton_Show(*window().KariEndCom, {start.x, start.y});
        WariCom_Show();
        return true;
    }
    if (!site.Boundary_Build().JituSen.empty()) {
        Paint_Element(site.Boundary_Build().JituSen.back(), 0);
        site.Boundary_Build().JituSen.pop_back();
    }
    if (site.Boundary_Build().JituSen.empty())
        offsetAgain(window(), look());
    return true;
}

void BoundaryRealCommand::cancel()
{
    window().Band(kRealBand).erase();
    draft_ = {};
}

void BoundaryRealCommand::endList()
{
    if (window().Busy())
        return;
    window().Band(kRealBand).erase();
    draft_ = {};
    setShown(*window().KariEndCom, false);
    int dropped = 0;
    {
        PlanBusy busy(window());
        site.Boundary_Backup();
        const int added = RealLines_Append(site.Boundary_Lines(), site.Boundary_Build().JituSen, kMaxBoundaryLines);
        site.Boundary_Save();
        dropped = int(site.Boundary_Build().JituSen.size()) - added;
        site.Boundary_Build() = {};
        window().Plan_Redraw();
    }
    if (dropped > 0)
        vbui::MsgBox(QStringLiteral("この階の境界線は") + QString::number(kMaxBoundaryLines) +
                         QStringLiteral("本までです。実線") + QString::number(dropped) +
                         QStringLiteral("本は境界線になりませんでした。"),
                     vbui::vbOKOnly, QStringLiteral("境界線作図エラー"));
    offsetAgain(window(), look());
    site.Boundary_MenusUnlock();
}


// ------------------------------------------------------------------ deleting

namespace {

// After a deletion: the floor's lines are written (a failed write is told by the window) and the
// plan is drawn without the deleted lines.
void afterDelete(PlanCommandForm& w, BoundarySite& site)
{
    site.Boundary_Save();
    site.Boundary_MenusUnlock();
    w.Plan_Redraw();
}

} // namespace

BoundaryDeleteOneCommand::BoundaryDeleteOneCommand(PlanCommandForm& window, QString name)
    : BoundaryCommand(window), name_(std::move(name))
{
}

void BoundaryDeleteOneCommand::start()
{
    setShown(*window().ComHelpBotn, false);
}

void BoundaryDeleteOneCommand::KyoSenElem_DeleteClick(PlanPoint& p)
{
    PlanBusy busy(window());
    site.Boundary_Backup();
    KyoSen_RemoveAtClick(site.Boundary_Lines(), p);
    afterDelete(window(), site);
}

BoundaryDeleteRectCommand::BoundaryDeleteRectCommand(PlanCommandForm& window, QString name)
    : BoundaryBoxCommand(window), name_(std::move(name))
{
}

QString BoundaryDeleteRectCommand::prompt() const { return boxPrompt(QStringLiteral(" 矩形の第1点を指示して下さい。")); }

void BoundaryDeleteRectCommand::start()
{
    BoxCommand::start();
    setShown(*window().ComHelpBotn, false);
}

void BoundaryDeleteRectCommand::boxDone(const BoundaryBox& box, const PlanPoint&)
{
    {
        PlanBusy busy(window());
        site.Boundary_Backup();
        KyoSen_RemoveInRect(site.Boundary_Lines(), PlanPoint{box.x1, box.y1}, PlanPoint{box.x2, box.y2});
        afterDelete(window(), site);
    }
    step_ = Step::PickFirstCorner;
    again_ = true;
}

void BoundaryDeleteRectCommand::cancel()
{
    BoxCommand::cancel();
    again_ = false;
}

// ------------------------------------------------------------------ copying

BoundaryCopyCommand::BoundaryCopyCommand(PlanCommandForm& window, Variant variant, QString name)
    : BoxCopyCommand(window, variant == Variant::Mirror), name_(std::move(name))
{
}

QString BoundaryCopyCommand::prompt() const
{
    switch (step_) {
    case Step::PickBase1:
        return QStringLiteral(" コピー元の基点(通芯交点)を指示して下さい。");
    case Step::PickMirror:
        return QStringLiteral("対称コピーの基準線を指示");
    case Step::PickBase2:
        return QStringLiteral(" コピー先の基点(通芯交点)を指示。");
    default:
        return BoxCopyCommand::prompt();
    }
}

void BoundaryCopyCommand::start()
{
    BoxCopyCommand::start();
    clearMarks();
    site.Boundary_MenusLock();
    setShown(*window().ComHelpBotn, false);
}

void BoundaryCopyCommand::clearMarks() { sel_.assign(site.Boundary_Lines().size(), 0); }

void BoundaryCopyCommand::boxDone(const BoundaryBox& box, const PlanPoint& last)
{
    const std::vector<LineArc>& lines = site.Boundary_Lines();
    sel_ = KyoSenCopy_RectSelect(lines, {box.x1, box.y1}, {box.x2, box.y2});
    for (size_t i = 0; i < lines.size(); ++i)
        if (sel_[i])
            Paint_Element(lines[i], look().selectColour);
    selectionShown(last);
}

void BoundaryCopyCommand::selectionClick(const PlanPoint& p)
{
    const std::vector<LineArc>& lines = site.Boundary_Lines();
    const std::vector<char> before = sel_;
    KyoSenCopy_SelToggle(lines, sel_, p);
    for (size_t i = 0; i < lines.size(); ++i)
        if (sel_[i] != before[i])
            Paint_Element(lines[i], sel_[i] ? look().selectColour : look().lineColour);
}

void BoundaryCopyCommand::baseUnsnapped() { Marks_Erase(); }

void BoundaryCopyCommand::noMove()
{
    band(kArrowBand).erase();
    Marks_Erase();
    step_ = Step::PickFirstCorner;
}

namespace {

QString fullText() { return QStringLiteral("この階の境界線は") + QString::number(kMaxBoundaryLines) + QStringLiteral("本までです。コピーを中止します。"); }

} // namespace

void BoundaryCopyCommand::copyMirrored(const LineArc& m)
{
    std::vector<LineArc>& lines = site.Boundary_Lines();
    const size_t before = lines.size();
    BoundaryCopyResult r;
    {
        PlanBusy busy(window());
        std::vector<LineArc> grown = lines;
        r = KyoSen_MirrorAppend(grown, sel_, LineArc{m.x1, m.y1, 0, m.x2, m.y2}, kMaxBoundaryLines);
        if (r != BoundaryCopyResult::Full) {
            site.Boundary_Backup();
            lines = std::move(grown);
        }
    }
    const QString title = QStringLiteral("境界線対称コピーエラー");
    if (r == BoundaryCopyResult::Overlap) {
        copied(before);   // the copies made before the refused one stay
        refused(QStringLiteral("前の境界線と重なりました。対称コピーを中止します。"), title);
        return;
    }
    if (r == BoundaryCopyResult::Full) {
        refused(fullText(), title);
        return;
    }
    copied(before);
    site.Boundary_MenusUnlock();
}

void BoundaryCopyCommand::copyMoved(float, float)
{
    std::vector<LineArc>& lines = site.Boundary_Lines();
    const size_t before = lines.size();
    BoundaryCopyResult r;
    {
        PlanBusy busy(window());
        std::vector<LineArc> grown = lines;
        r = KyoSen_MoveAppend(grown, sel_, base1_, base2_, look().reverseOverlaps, kMaxBoundaryLines);
        if (r == BoundaryCopyResult::Copied || r == BoundaryCopyResult::Overlap) {
            site.Boundary_Backup();
            lines = std::move(grown);
        }
    }
    const QString title = QStringLiteral("境界線平行コピーエラー");
    switch (r) {
    case BoundaryCopyResult::NoMove:
        step_ = Step::PickFirstCorner;
        return;
    case BoundaryCopyResult::Overlap:
        refused(look().heikoOverlapText, title);
        return;
    case BoundaryCopyResult::Full:
        refused(fullText(), title);
        return;
    case BoundaryCopyResult::Copied:
        copied(before);
        site.Boundary_MenusUnlock();
        return;
    }
}

// The copies are drawn and written with the floor; the command waits for the next rectangle.
void BoundaryCopyCommand::copied(size_t before)
{
    const std::vector<LineArc>& lines = site.Boundary_Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if ((i < sel_.size() && sel_[i]) || i >= before)
            Paint_Element(lines[i], look().lineColour);
    if (lines.size() > before)
        site.Boundary_Save();
    clearMarks();
    copyDone();
}

void BoundaryCopyCommand::refused(const QString& text, const QString& title)
{
    vbui::MsgBox(text, vbui::vbOKOnly, title);
    copyDone();
    clearMarks();
    window().ViewButton_Click(ViewButton::Redraw);
}

void BoundaryCopyCommand::cancel()
{
    BoxCopyCommand::cancel();
    const bool marked = std::find(sel_.begin(), sel_.end(), char(1)) != sel_.end();
    clearMarks();
    // The chosen lines take their own colour again.
    if (marked)
        window().Plan_Redraw();
}

} // namespace qrt95
