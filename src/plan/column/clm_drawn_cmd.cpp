// The drawn column command: temporary lines, their closing into parts and the vertex pick.
#include "plan/column/clm_drawn_cmd.h"
#include "platform/core/palette.h"

#include "plan/column/clm_dims_draw.h"
#include "plan/column/clm_jw_cmd.h"
#include "plan/column/frm_clm.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_guide.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

namespace {

using qrt95::LineArc;
using qrt95::setShown;

const QString kPickPrompt = QStringLiteral("基準線を指示して下さい。");
const QString kSidePrompt = QStringLiteral("柱線の方向を指示(基準線の交点ｸﾘｯｸ→回転)");
const QString kTurnPrompt = QStringLiteral("柱線の方向を指示");
const QString kDistPrompt = QStringLiteral("柱線までの距離を入力(例→1200[Ret])。");
const QString kDistAgainPrompt = QStringLiteral("柱線までの距離を入力(例→575[Ret])。");
const QString kVertexPrompt = QStringLiteral("柱の始点、終点を指示して下さい。");

constexpr int32_t kKariColour = vb::palette::kDarkCyan;
constexpr int32_t kGridColour = vb::palette::kRed;
constexpr int32_t kGuideColour = vb::palette::kGrey;
constexpr int32_t kMarkColour = vb::palette::kRed;
constexpr int32_t kPartColour = vb::palette::kCyan;
constexpr int32_t kFlashColour = vb::palette::kYellow;

// Band slots of this command (the window's own bands use low numbers).
constexpr int kArrowBand = 21;
constexpr int kPerpBand = 22;
constexpr int kTurnBand = 23;
constexpr int kVertexBand = 24;

// XOR drawing: one call puts the element on the canvas and the same call with the same colour
// takes it off again, so the callers must draw each figure in pairs and know what is showing.
void xorElement(const LineArc& e, int32_t colour)
{
    qrt95::Rubber_DrawElement(e, colour);
}

void xorSegment(const qrt95::PlanPoint& a, const qrt95::PlanPoint& b) { qrt95::Rubber_Draw(qrt95::kKindLine, a.x, a.y, 0, b.x, b.y, kMarkColour, 0); }

void mark(const qrt95::PlanPoint& p) { qrt95::Circle_XorDraw(p.x, p.y, kMarkColour, 50); }

// Compares the differences cut to whole units, so points less than one unit apart on both axes
// count as one: x values 100.0 and 100.9 match, 100 and 101 do not.
bool samePoint(const qrt95::PlanPoint& a, const qrt95::PlanPoint& b)
{
    return std::trunc(double(a.x) - b.x) == 0 && std::trunc(double(a.y) - b.y) == 0;
}

LineArc arcOf(const qrt95::PickedElement& p) { return LineArc{p.x1, p.y1, p.r, p.x2, p.y2}; }

} // namespace

QString ClmDrawnCmd::name() const { return kCmdSakuzuCLM; }

QString ClmDrawnCmd::prompt() const
{
    switch (step_) {
    case Step::PickGridLine:
        return kPickPrompt;
    case Step::PickSide:
        return kSidePrompt;
    case Step::PickTurnedSide:
        return kTurnPrompt;
    case Step::TypeDistance:
        return distanceAgain_ ? kDistAgainPrompt : kDistPrompt;
    case Step::PickVertices:
        return kVertexPrompt;
    }
    return QString();
}

// Resets the step, the side point, the guides and the vertex pick. Kari is not touched, so
// temporary lines already in it stay.
void ClmDrawnCmd::start()
{
    step_ = Step::PickGridLine;
    Ten1X = Ten1Y = 0;
    w.CalcMae_Clear();
    Pick = ClmVertexPick{};
    clearGuides();
    setShown(*w.ComHelpBotn, true);
}

// Besides dropping the old axis, the zeroes matter to later steps: without HasCentre no turning
// guide is drawn, and sidePoint opens the calculator at KaitenX, KaitenY, which is 0, 0 for a line
// that is not turned.
void ClmDrawnCmd::clearGuides()
{
    HasCentre = false;
    KaitenX = KaitenY = KaitenP1X = KaitenP1Y = KaitenP2X = KaitenP2Y = 0;
    SuisenX = SuisenY = SuisenKaku = 0;
    Moto = LineArc{};
}

void ClmDrawnCmd::restorePicked()
{
    const LineArc e = arcOf(TaiSyo);
    qrt95::Shape_DrawElement(e, 0);
    qrt95::Shape_DrawElement(e, kGridColour, 3);
}

void ClmDrawnCmd::drawKari() const
{
    for (const ClmKariLine& k : Kari.lines)
        xorElement(k.line, kKariColour);
}

// ------------------------------------------------------------------ clicks

void ClmDrawnCmd::SakuzuCLM(qrt95::PlanPoint& p)
{
    const float x = p.x, y = p.y;
    if (step_ == Step::PickVertices) {
        vertexClick(x, y);
        return;
    }
    if (step_ == Step::PickGridLine) {
        // The limit is tested before the pick, so that no grid element is taken for a line that
        // could not be stored. KariSenKettei tests it again before adding.
        if (Kari.kariSu() >= kClmMaxKari) {
            vbui::MsgBox(QStringLiteral("仮線が多過ぎます。柱仮線終了で柱を作図して下さい。"), vbui::vbOKOnly,
                         kClmDrawTitle);
            return;
        }
        qrt95::PickedElement e;
        int16_t found = 0;
        qrt95::LineA_Pick(x, y, e.kind, e.x1, e.y1, e.r, e.x2, e.y2, found);
        if (!found)
            return;
        // TaiSyo has to keep the element through the side and distance steps: the snap test, the
        // arrow and the final repaint all read it. The menus stay disabled until finish or
        // stepBackToGridLine enables them.
        TaiSyo = e;
        step_ = Step::PickSide;
        qrt95::WariCom_Hide();
        w.ClmMenus_Disable();
        return;
    }
    if (step_ == Step::PickSide) {
        int16_t snapped = 0;
        // The snap works on copies, because sidePoint below needs the position that was really
        // clicked when nothing snaps.
        float sx = x, sy = y;
        qrt95::LineA_Snap(sx, sy, snapped);
        qrt95::Marks_Erase();
        if (snapped) {
            const LineArc e = arcOf(TaiSyo);
            // A snapped point that is off the picked element cannot be its turning axis; the click
            // is dropped and the step stays at PickSide.
            const bool on = qrt95::Point_OnElement_Check({sx, sy}, e);
            if (!on)
                return;
            float kaku = 0, qx = 0, qy = 0, p1x = 0, p1y = 0, p2x = 0, p2y = 0;
            qrt95::Rect_Corners_Rotate(sx, sy, e.x1, e.y1, e.R, e.x2, e.y2, kaku, qx, qy, p1x, p1y, p2x, p2y);
            // At an end of the grid element there is no axis to turn about.
            if ((p1x == 0 && p1y == 0) || (p2x == 0 && p2y == 0))
                return;
            restorePicked();
            w.Band(kArrowBand).erase();
            HasCentre = true;
            KaitenX = sx;
            KaitenY = sy;
            SuisenKaku = kaku;
            SuisenX = qx;
            SuisenY = qy;
            KaitenP1X = p1x;
            KaitenP1Y = p1y;
            KaitenP2X = p2x;
            KaitenP2Y = p2y;
            // Without a pointer move the line keeps the grid element's direction.
            Moto = LineArc{p1x, p1y, 0, p2x, p2y};
            qrt95::XorFigure perp = qrt95::XorFigure::line(sx, sy, qx, qy);
            perp.colour = kGuideColour;
            w.Band(kPerpBand).show(perp);
            step_ = Step::PickTurnedSide;
            w.LabelKaku_Change();
            setShown(*w.LabelKaku, true);
            return;
        }
        // No crossing was hit, so the grid element itself is the base line. Setting the step here
        // lets the same click go on into the next test, where it serves as the side point; a
        // turned line needs a second click for that.
        Moto = arcOf(TaiSyo);
        step_ = Step::PickTurnedSide;
    }
    if (step_ == Step::PickTurnedSide)
        sidePoint(x, y);
}

// Keeps the clicked side, which ClmKari_Offset reads later, and opens the calculator with the
// offered distance. The same text goes to CalcMae_Set, so that an empty entry in typed() has a
// value to repeat.
void ClmDrawnCmd::sidePoint(float x, float y)
{
    setShown(*w.LabelKaku, false);
    step_ = Step::TypeDistance;
    distanceAgain_ = false;
    Ten1X = x;
    Ten1Y = y;
    if (w.KariEndCom->isVisible())
        setShown(*w.KariEndCom, false);
    w.Calc_Open(KaitenX, KaitenY);
    const QString offered = Kari.offered();
    w.CalcDspCombo->setText(offered);
    w.CalcMae_Set(offered);
}

// ------------------------------------------------------------------ pointer guides

void ClmDrawnCmd::move(const qrt95::PlanPoint& p)
{
    if (step_ == Step::PickVertices)
        SakuzuCLMGuide(p.x, p.y);
    else
        SakuzuCLMHoukou(p);
}

void ClmDrawnCmd::SakuzuCLMGuide(float x, float y)
{
    if (!Pick.choten.empty()) {
        const qrt95::PlanPoint& last = Pick.choten.back();
        w.Band(kVertexBand).show(qrt95::XorFigure::line(last.x, last.y, x, y));
    }
}

void ClmDrawnCmd::SakuzuCLMHoukou(const qrt95::PlanPoint& p)
{
    const float x = p.x, y = p.y;
    if (step_ == Step::PickSide) {
        const LineArc e = arcOf(TaiSyo);
        float tx = x, ty = y;
        // On a straight element the arrow ends at the foot of the perpendicular, or at the pointer
        // itself if there is no foot. On an arc it ends where the ray from the centre through the
        // pointer meets the circle: centre 0, 0, radius 1000 and pointer 300, 400 give 600, 800.
        if (e.R == 0) {
            if (const auto foot = qrt95::Point_FootOnElement({x, y}, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2})) {
                tx = foot->x;
                ty = foot->y;
            }
        } else {
            const double a = qrt95::geom::vecAtn2(double(x) - e.x1, double(y) - e.y1);
            tx = float(e.x1 + e.R * std::cos(a));
            ty = float(e.y1 + e.R * std::sin(a));
        }
        w.Band(kArrowBand).show(qrt95::XorFigure::arrow(x, y, tx, ty, 15, 7));
        return;
    }
    if (step_ != Step::PickTurnedSide || !HasCentre)
        return;
    w.Band(kArrowBand).show(qrt95::XorFigure::arrow(x, y, KaitenX, KaitenY, 15, 3));
    // The turn is the pointer's direction seen from the axis, less the perpendicular's angle. A
    // difference below -180 is brought back by a full circle: -170 less 145 is -315, which becomes
    // 45.
    double alpha = qrt95::geom::vecAtn2(double(x) - KaitenX, double(y) - KaitenY) / qrt95::kDegToRad;
    double c = alpha - SuisenKaku;
    if (c < -180)
        c += 360;
    // The size is snapped without its sign and the sign put back afterwards, so turns to either
    // side snap alike.
    const float mag = qrt95::Angle_Snap15(float(std::fabs(c)));
    const float rho = c < 0 ? -mag : mag;
    auto dir = [](double dx, double dy) {
        double a = qrt95::geom::vecAtn2(dx, dy) / qrt95::kDegToRad;
        return a < 0 ? a + 360 : a;
    };
    // Each direction runs from a base point through the axis, and both are turned by the same rho,
    // so the line turns as a whole. With directions 180 and 0 and a turn of 45, the new ends lie
    // at 225 and 45 degrees.
    const double t1 = dir(double(KaitenX) - KaitenP1X, double(KaitenY) - KaitenP1Y);
    const double t2 = dir(double(KaitenX) - KaitenP2X, double(KaitenY) - KaitenP2Y);
    const double far = qrt95::kGuideFar;
    // Moto is replaced at each pointer move, so the side click takes the direction shown last.
    // Both ends are set kGuideFar from the axis.
    Moto = LineArc{float(KaitenX + far * std::cos((t1 + rho) * qrt95::kDegToRad)),
                   float(KaitenY + far * std::sin((t1 + rho) * qrt95::kDegToRad)), 0,
                   float(KaitenX + far * std::cos((t2 + rho) * qrt95::kDegToRad)),
                   float(KaitenY + far * std::sin((t2 + rho) * qrt95::kDegToRad))};
    w.LabelKaku->setCaption(qrt95::Angle_Caption(rho));
    qrt95::XorFigure turned = qrt95::XorFigure::line(Moto.x1, Moto.y1, Moto.x2, Moto.y2);
    turned.colour = kMarkColour;
    w.Band(kTurnBand).show(turned);
}

// ------------------------------------------------------------------ the distance

qrt95::Entry ClmDrawnCmd::typed(const QString& entry)
{
    QString t = entry;
    if (!entryValue(t)) {
        // A refused distance gives the grid line back; the lines drawn so far stay.
        qrt95::Marks_Erase();
        stepBack(w.Pointer());
        return qrt95::Entry::Taken;
    }
    // An empty entry repeats the previous one.
    w.CalcMae_Repeat(t, false);
    qrt95::CalcDspCombo_Add(w, t);
    w.CalcText_Set(t);
    w.CalcMae_Set(t);
    KariSenKettei(t);
    return qrt95::Entry::Taken;
}

void ClmDrawnCmd::KariSenKettei(const QString& entry)
{
    setShown(*w.CalcPicture, false);
    setShown(*w.LabelKaku, false);
    // Tested before the bands come off and before the new line is added. If a temporary line lies
    // along the grid element, the repaint is left out, because painting over an XOR line would
    // spoil its later removal.
    const bool overlap = Kari.overlaps(arcOf(TaiSyo));
    for (int band : {kArrowBand, kPerpBand, kTurnBand})
        w.Band(band).erase();
    if (!overlap)
        restorePicked();
    qrt95::WariCom_Show();

    const float d = float(qrt95::Entry_Number(entry));
    LineArc line;
    const bool usable = ClmKari_Offset(Moto, Ten1X, Ten1Y, d, line);
    // Three cases are refused: an offset that gives no line, a line already in the set, and a full
    // set. The step stays at TypeDistance, and TaiSyo, Moto and the side point are kept for the
    // next entry.
    if (!usable || Kari.holds(line) || Kari.kariSu() >= kClmMaxKari) {
        // Asked again with the same base line and side point.
        distanceAgain_ = true;
        w.Calc_Open(KaitenX, KaitenY);
        w.CalcMae_Offer();
        return;
    }
    xorElement(line, kKariColour);
    // The line is drawn once and stored together with its base line. From here on each entry in
    // Kari.lines is on the canvas exactly once, which stepBack and drawKari rely on to erase it.
    Kari.add(ClmKariLine{line, Moto}, entry);
    // The end button appears from the third line on, placed by the side point. Ten1X and Ten1Y are
    // not cleared here, because KariEndCom_Click hands them to ClmKari_Close.
    if (Kari.kariSu() > 2)
        qrt95::KariEndCom_Place(Ten1X, Ten1Y);
    w.SijiX1 = w.SijiY1 = w.SijiR = w.SijiX2 = w.SijiY2 = 0;
    step_ = Step::PickGridLine;
    w.CalcMae_Set(entry);
    w.CalcText_Clear();
    clearGuides();
}

// ------------------------------------------------------------------ right button

void ClmDrawnCmd::stepBackPanels()
{
    for (vbui::Control* c : {static_cast<vbui::Control*>(w.KariEndCom), static_cast<vbui::Control*>(w.CalcPicture),
                             static_cast<vbui::Control*>(w.KeyPicture), static_cast<vbui::Control*>(w.LabelKaku)})
        if (c && c->Visible())
            setShown(*c, false);
    qrt95::WariCom_Show();
}

void ClmDrawnCmd::stepBackToGridLine()
{
    w.Bands_Erase();
    w.DirectionArrow_Erase();
    step_ = Step::PickGridLine;
    distanceAgain_ = false;
    w.ClmMenus_Enable();
}

// Undoes one stage per call and returns false only when there is nothing left to undo, at the grid
// line step with no temporary lines. During the side and distance steps it drops the line being
// made but keeps the finished ones.
bool ClmDrawnCmd::stepBack(const qrt95::PlanPoint&)
{
    switch (step_) {
    case Step::PickGridLine:
        if (Kari.lines.empty())
            return false;
        stepBackPanels();
        xorElement(Kari.lines.back().line, kKariColour);
        Kari.lines.pop_back();
        return true;
    case Step::PickSide:
    case Step::PickTurnedSide:
    case Step::TypeDistance:
        stepBackPanels();
        restorePicked();
        clearGuides();
        TaiSyo = qrt95::PickedElement{};
        Ten1X = Ten1Y = 0;
        stepBackToGridLine();
        return true;
    case Step::PickVertices:
        stepBackPanels();
        if (!Pick.choten.empty()) {
            w.Band(kVertexBand).erase();
            // The last vertex is copied because its segment and mark are drawn before it is
            // popped. Picking had switched its crossing mark off, so this second XOR brings the
            // mark back. A single vertex has no segment to remove.
            const qrt95::PlanPoint last = Pick.choten.back();
            if (Pick.choten.size() >= 2)
                xorSegment(Pick.choten[Pick.choten.size() - 2], last);
            mark(last);
            Pick.choten.pop_back();
            return true;
        }
        // With no vertex left, all the crossing marks and temporary lines are showing, so one more
        // draw removes them. This must come before the lists are cleared, as they say what to
        // erase.
        drawKari();
        for (const qrt95::PlanPoint& p : Pick.kouten)
            mark(p);
        Kari.lines.clear();
        Pick = ClmVertexPick{};
        stepBackToGridLine();
        return true;
    }
    return false;
}

// ------------------------------------------------------------------ closing

void ClmDrawnCmd::finish()
{
    Kari.lines.clear();
    step_ = Step::PickGridLine;
    Ten1X = Ten1Y = 0;
    w.CalcMae_Clear();
    Pick = ClmVertexPick{};
    w.Band(kVertexBand).forget();
    w.ClmMenus_Enable();
}

// Erases the temporary lines, lets ClmKari_Close make parts in the floor, then draws, reports and
// saves them. The undo backup has to come before the closing changes the floor. It also covers a
// part made later by the vertex pick, which takes no backup of its own.
void ClmDrawnCmd::KariEndCom_Click()
{
    if (w.Busy() || Kari.lines.empty())
        return;
    w.Undo_Backup();
    setShown(*w.KariEndCom, false);
    drawKari();
    const ClmCloseOutcome out = ClmKari_Close(w.Floor, Kari.lines, Ten1X, Ten1Y);
    // newParts holds 1-based part numbers, and centres runs parallel to it, giving the place for
    // each part's dimensions.
    for (size_t k = 0; k < out.newParts.size(); ++k) {
        for (const ClmEdge& e : w.Floor.part(out.newParts[k]).Edges)
            qrt95::Shape_Draw(qrt95::kKindLine, e.e.x1, e.e.y1, 0, e.e.x2, e.e.y2, kPartColour, 0);
        w.ClmSnpo_Draw(out.centres[k].x, out.centres[k].y, kClmDimColour);
    }
    for (const ClmCloseMessage& m : out.messages) {
        auto flash = [&] {
            for (size_t k = 0; k < m.flash.size(); ++k) {
                const qrt95::PlanPoint& a = m.flash[k];
                // The modulo joins the last point to the first: three points give the segments
                // 0-1, 1-2 and 2-0. The outline is drawn before the message box and again after
                // it, which removes it.
                const qrt95::PlanPoint& b = m.flash[(k + 1) % m.flash.size()];
                qrt95::Rubber_Draw(qrt95::kKindLine, a.x, a.y, 0, b.x, b.y, kFlashColour, 0);
            }
        };
        flash();
        vbui::MsgBox(m.text, vbui::vbOKOnly, m.title);
        flash();
    }
    if (!out.newParts.empty())
        w.Floor_Save();
    // The lines were erased above and come back here, since their crossings are now offered for
    // picking. finish is left out, so Kari.lines survives until the polygon is closed or stepped
    // back.
    if (out.mode == ClmCloseMode::VertexPick) {
        step_ = Step::PickVertices;
        drawKari();
        Pick = ClmVertexPick{};
        Pick.kouten = out.kouten;
        for (const qrt95::PlanPoint& p : Pick.kouten)
            mark(p);
        return;
    }
    finish();
}

void ClmDrawnCmd::vertexClick(float x, float y)
{
    // The index is 1-based and 0 means no crossing was hit. The first crossing that snaps wins,
    // and a click beside them all changes nothing.
    int index = 0;
    for (size_t k = 0; k < Pick.kouten.size() && index == 0; ++k) {
        float sx = x, sy = y;
        int16_t snapped = 0;
        qrt95::Point_SnapTo(sx, sy, Pick.kouten[k].x, Pick.kouten[k].y, snapped);
        if (snapped)
            index = int(k) + 1;
    }
    if (index == 0)
        return;
    // The vertex count is taken before ClmVertex_Click alters the list; it tells whether an
    // earlier vertex exists to draw the new segment from.
    const size_t before = Pick.choten.size();
    ColumnPartRec part;
    const ClmVertexStep step = ClmVertex_Click(Pick, index, part);
    if (step == ClmVertexStep::Ignored || step == ClmVertexStep::TooMany)
        return;
    w.Band(kVertexBand).erase();
    qrt95::WariCom_Hide();
    if (step == ClmVertexStep::Added) {
        // The crossing was marked when it was offered, so this second XOR takes its mark off; a
        // picked vertex shows by its segments instead.
        mark(Pick.choten.back());
        if (before >= 1)
            xorSegment(Pick.choten[before - 1], Pick.choten.back());
        return;
    }
    // Closed (or refused): everything the pick shows comes off, the closing segment included.
    xorSegment(Pick.choten[before - 1], Pick.choten.back());
    // The pass goes over each neighbouring pair in choten. The closing pair had its first draw
    // just above, so this second one removes it with the others.
    drawPickFigures();
    drawKari();
    if (step == ClmVertexStep::ShortSide) {
        vbui::MsgBox(kClmDrawTitle, vbui::vbOKOnly, kClmDrawTitle);
    } else {
        w.Floor.parts.push_back(part);
        for (const ClmEdge& e : part.Edges)
            qrt95::Shape_Draw(qrt95::kKindLine, e.e.x1, e.e.y1, 0, e.e.x2, e.e.y2, kPartColour, 0);
        w.Floor_Save();
    }
    finish();
    qrt95::WariCom_Show();
}

// Draws what the pick should show, so it erases the figures when they are on the canvas and
// restores them when the canvas is empty. Picked vertices are skipped, because their marks are
// already off.
void ClmDrawnCmd::drawPickFigures()
{
    for (const qrt95::PlanPoint& p : Pick.kouten) {
        bool vertex = false;
        for (const qrt95::PlanPoint& v : Pick.choten)
            vertex = vertex || samePoint(p, v);
        if (!vertex)
            mark(p);
    }
    for (size_t k = 1; k < Pick.choten.size(); ++k)
        xorSegment(Pick.choten[k - 1], Pick.choten[k]);
}

// Relies on an empty canvas: run over lines that are still showing, the XOR would remove them.
void ClmDrawnCmd::KariCLMDraw()
{
    drawKari();
    if (step_ == Step::PickVertices)
        drawPickFigures();
}

} // namespace plan
