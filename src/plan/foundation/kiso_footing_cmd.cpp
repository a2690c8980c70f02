// 作図基礎: the isolated footing by construction lines, and the naming every new footing ends with.
#include "plan/foundation/kiso_footing_cmd.h"
#include "platform/core/palette.h"

#include "plan/foundation/frm_kiso.h"
#include "plan/foundation/model/kiso_footing_edit.h"
#include "plan/foundation/model/kiso_names.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

namespace {

using qrt95::PlanPoint;
using qrt95::setShown;

using vb::palette::kRed;   // palette 12
// Builds an isolated footing from construction lines and then has it named. A base point and a
// reference line set up turn_; slope clicks and typed distances add lines to KariSen, whose
// crossings form KariTen; corners picked from these go into JituTen until the outline closes.
// finish() adds the footing to the floor and FootingNaming takes the keyboard entry, saving on
// success or removing the footing when dropped. The temporary figures are drawn by XOR, so they
// must be switched off before the data behind them changes and on again afterwards.
constexpr int kOutlineBand = 4;
constexpr int kTurnSlot = 1;

const QString kF = QStringLiteral("F");

// Gives the middle between the label point and the start of the first edge: (1000, 2000) and
// (1600, 2600) give (1300, 2300). A footing without edges gives the label point itself.
PlanPoint namePoint(const KisoRec& k)
{
    if (k.DksEdge.empty())
        return {k.DksX, k.DksY};
    return {(k.DksX + k.DksEdge[0].x1) / 2, (k.DksY + k.DksEdge[0].y1) / 2};
}

} // namespace

// ------------------------------------------------------------------ naming

void FootingNaming::FootingName_KeyShow()
{
    const int n = w.Floor.DksCount();
    if (n == 0)
        return;
    // The footing being named is taken to be the last in the list, so nothing may be appended
    // between finish() and the end of naming.
    const PlanPoint at = namePoint(w.Floor.Dks.back());
    qrt95::Label_Text_Draw(at.x, at.y, QStringLiteral("?"), 10, kKisoYellow);
    // Kept so that FootingName_Commit or drop() can put the command's own caption back.
    caption_ = w.CMDdspLabel->Caption();
    w.CMDdspLabel->setCaption(QStringLiteral(" 独立基礎名称 "));
    qrt95::FormServicesState& st = qrt95::formState();
    const QString proposal = FootingName_Proposal(w.Floor.Dks, n);
    st.KeyText = proposal;
    // A bare F is just the beginning of a name, so it does not replace the previous entry.
    if (proposal != kF)
        st.KeyMaeText = proposal;
    qrt95::KeyPicture_Show(at.x, at.y);
    qrt95::KeyProposal_Show(w, proposal, kF);
    w.KeyDspText->SetFocus();
    active_ = true;
}

bool FootingNaming::FootingName_Commit(const QString& typed)
{
    if (!active_ || w.Floor.Dks.empty())
        return false;
    qrt95::FormServicesState& st = qrt95::formState();
    // An empty entry accepts what KeyText holds, which at first is the proposal.
    const KisoNameCheck c = FootingName_Check(w.Floor.Dks, typed.isEmpty() ? st.KeyText : typed);
    // A refused name leaves active_ set and the footing unnamed; the entry starts again from
    // c.restart.
    if (!c.ok()) {
        vbui::MsgBox(c.message, vbui::vbOKOnly, kKisoNameTitle);
        st.KeyText = c.restart;
        st.KeyMaeText = c.restart;
        qrt95::KeyProposal_Show(w, c.restart, kF);
        w.KeyDspText->SetFocus();
        return false;
    }
    qrt95::KeyProposal_End(w);
    setShown(*w.KeyPicture, false);
    qrt95::WariCom_Show();
    // The name is stored before the redraw and the save, as both have to contain it. A failed save
    // is reported but still returns true, since the naming itself is finished.
    Footing_NameStore(w.Floor, c.name);
    active_ = false;
    w.CMDdspLabel->setCaption(caption_);
    w.Plan_Redraw();
    if (!Footing_Save(w.Floor))
        vbui::MsgBox(QStringLiteral("独立基礎のファイルを保存できませんでした。前回保存した内容が残っています。"),
                     vbui::vbExclamation, QStringLiteral("基礎データ保存エラー"));
    return true;
}

void FootingNaming::drop()
{
    // Without a naming in progress this does nothing, which lets cancel() call it in whatever step
    // the command is; otherwise the last footing would be lost.
    if (!active_)
        return;
    active_ = false;
    w.CMDdspLabel->setCaption(caption_);
    if (!w.Floor.Dks.empty()) {
        w.Floor.Dks.pop_back();
        // DksNoCut runs parallel to Dks and has to keep the same length.
        w.Floor.DksNoCut.resize(w.Floor.Dks.size());
    }
    if (w.KeyPicture->isVisible()) {
        qrt95::KeyProposal_End(w);
        setShown(*w.KeyPicture, false);
    }
    qrt95::WariCom_Show();
    w.Plan_Redraw();
}

// ------------------------------------------------------------------ 作図基礎

FootingDrawCommand::FootingDrawCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<frmKISO&>(window)), turn_(window, kTurnSlot), naming_(w)
{
}

QString FootingDrawCommand::prompt() const
{
    switch (step_) {
    case Step::PickReference: return QStringLiteral("基準線を指示。");
    case Step::PickSlope: return QStringLiteral(" 基礎仮線の傾きを指示。");
    case Step::TypeDistance: return QStringLiteral("基礎面までの距離を入力(例→1200[Ret])。");
    case Step::PickOutline:
        if (JituTen.empty())
            return QStringLiteral(" 基礎実線の始点を指示して下さい。");
        return QStringLiteral(" 基礎実線の 第") + QString::number(JituTen.size() + 1) +
               QStringLiteral("点 を指示して下さい。");
    case Step::Name: return kFootingNamePrompt;
    case Step::PickBase: break;
    }
    return QStringLiteral(" 基準点または柱を指示して下さい。");
}

void FootingDrawCommand::start()
{
    reset();
    w.CalcTexts_Clear();
    w.KisoMenus_Disable();
    setShown(*w.ComHelpBotn, true);
}

void FootingDrawCommand::reset()
{
    // Erasing repeats the XOR drawing, so it needs the old step, centre and lists. It must come
    // before they are reset below, and xorFigures draws nothing once step_ is PickBase.
    figures(false);
    turn_.end();
    w.Band(kOutlineBand).erase();
    if (w.KariEndCom->isVisible())
        setShown(*w.KariEndCom, false);
    step_ = Step::PickBase;
    KisoCenter = {};
    KatamukiTen = {};
    reference_ = {};
    KariSen.clear();
    KariTen.clear();
    JituTen.clear();
}

void FootingDrawCommand::xorFigures() const
{
    if (step_ == Step::PickBase)
        return;
    qrt95::Circle_XorDraw(KisoCenter.x, KisoCenter.y, kKisoYellow, 100);
    for (const LineArc& l : KariSen)
        qrt95::Rubber_Draw(qrt95::kKindLine, l.x1, l.y1, 0, l.x2, l.y2, kKisoOlive, 0);
    for (const PlanPoint& c : KariTen) {
        // Crossings already taken into the outline get no circle, so the circles left show the
        // corners still free.
        bool used = false;
        for (const PlanPoint& j : JituTen)
            used = used || Kiso_SamePoint(c, j);
        if (!used)
            qrt95::Circle_XorDraw(c.x, c.y, kRed, 50);
    }
    // Starts at 1 because a segment needs two corners: one corner draws nothing, three draw two
    // segments.
    for (size_t k = 1; k < JituTen.size(); ++k)
        qrt95::Rubber_Draw(qrt95::kKindLine, JituTen[k - 1].x, JituTen[k - 1].y, 0, JituTen[k].x, JituTen[k].y,
                           kKisoWhite, 0);
}

void FootingDrawCommand::figures(bool on)
{
    // A second XOR drawing would erase the first, so a request for the state already in force is
    // ignored.
    if (on == figuresShown_)
        return;
    xorFigures();
    figuresShown_ = on;
}

void FootingDrawCommand::canvasCleared()
{
    // The figures went with the canvas; setting the flag without drawing stops figures(true) from
    // taking them as still there.
    figuresShown_ = false;
    if (step_ != Step::PickBase && step_ != Step::Name)
        figures(true);
}

void FootingDrawCommand::FootingDraw_Click(PlanPoint& p)
{
    switch (step_) {
    case Step::PickBase: basePick(p); return;
    case Step::PickReference: referencePick(p); return;
    case Step::PickSlope: slopeClick(p); return;
    case Step::PickOutline: outlineClick(p); return;
    case Step::TypeDistance:
    case Step::Name: return;
    }
}

void FootingDrawCommand::basePick(PlanPoint& p)
{
    int16_t snapped = 0;
    qrt95::LineA_Snap(p.x, p.y, snapped);
    qrt95::Marks_Erase();
    // Without a grid point the column under the click gives its centre; with neither, the step
    // stays and the user clicks again.
    if (snapped == 0) {
        const auto c = Column_CentreAt(w.Floor, p.x, p.y);
        if (!c)
            return;
        p = *c;
    }
    KisoCenter = p;
    step_ = Step::PickReference;
    figuresShown_ = false;
    figures(true);
}

void FootingDrawCommand::referencePick(const PlanPoint& p)
{
    int16_t kind = 0, found = 0;
    LineArc e;
    qrt95::LineA_Pick(p.x, p.y, kind, e.x1, e.y1, e.R, e.x2, e.y2, found);
    if (found == 0)
        return;
    qrt95::Shape_DrawElement(e, 0);
    qrt95::Shape_DrawElement(e, kRed, 3);
    LineArc ref = e;
    // At the centre of the circle there is no radius direction and so no tangent, hence the limit
    // of 0.01.
    if (e.R > 0) {
        // The tangent where the radius through the base point meets the circle.
        if (std::hypot(double(KisoCenter.x) - e.x1, double(KisoCenter.y) - e.y1) < 0.01)
            return;
    } else {
        // The line moved through the base point.
        float fx = p.x, fy = p.y;
        int16_t err = 0;
        if (const auto foot = qrt95::Point_FootOnElement(p, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2})) {
            fx = foot->x;
            fy = foot->y;
        } else {
            err = 1;
        }
        // When the click has no foot on the line, the click itself serves as the point that is
        // moved to the base.
        if (err != 0) {
            fx = p.x;
            fy = p.y;
        }
        // Shifts the line without turning it. For a line from (0, 0) to (1000, 0) with its foot at
        // (300, 0) and the base at (500, 400), the shift is (200, 400) and the result runs from
        // (200, 400) to (1200, 400).
        const float dx = KisoCenter.x - fx, dy = KisoCenter.y - fy;
        ref = LineArc{e.x1 + dx, e.y1 + dy, 0, e.x2 + dx, e.y2 + dy};
    }
    if (!turn_.begin(ref, KisoCenter.x, KisoCenter.y))
        return;
    reference_ = ref;
    step_ = Step::PickSlope;
}

void FootingDrawCommand::KariSen_Guide(const PlanPoint& p)
{
    if (step_ == Step::PickSlope) {
        turn_.follow(p);
        return;
    }
    if (step_ == Step::PickOutline && !JituTen.empty()) {
        // The band runs from the last corner to the pointer, so it needs at least one corner in
        // JituTen.
        const PlanPoint& last = JituTen.back();
        qrt95::XorFigure band = qrt95::XorFigure::line(last.x, last.y, p.x, p.y);
        band.colour = kRed;
        w.Band(kOutlineBand).show(band);
    }
}

void FootingDrawCommand::slopeAsk()
{
    step_ = Step::PickSlope;
    if (turn_.active())
        setShown(*w.LabelKaku, true);
}

void FootingDrawCommand::distanceAsk()
{
    step_ = Step::TypeDistance;
    w.CalcText_Clear();
    w.Calc_Open(KisoCenter.x, KisoCenter.y);
    w.CalcMae_Offer();
}

void FootingDrawCommand::slopeClick(const PlanPoint& p)
{
    setShown(*w.LabelKaku, false);
    if (w.KariEndCom->isVisible())
        setShown(*w.KariEndCom, false);
    // Kept until the distance is typed, because KariSen_Line needs it to tell on which side of the
    // guide the new line lies.
    KatamukiTen = p;
    distanceAsk();
}

qrt95::Entry FootingDrawCommand::KariSen_Add(const QString& typedText)
{
    if (step_ != Step::TypeDistance)
        return qrt95::Entry::Taken;
    QString entry = typedText;
    if (!entry.isEmpty())
        w.Calc_History(entry);
    w.CalcMae_Repeat(entry, true);
    w.CalcMae_Set(entry);
    const auto line = KariSen_Line(turn_.direction(), KatamukiTen, float(qrt95::Entry_Number(entry)));
    if (!line) {
        slopeAsk();   // a slope click on the guide itself gives no side: the slope is asked again
        return qrt95::Entry::Taken;
    }
    // A line that is already there is not added again; the distance is asked once more with the
    // same direction and slope click.
    if (KariSen_Has(KariSen, *line)) {
        distanceAsk();
        return qrt95::Entry::Taken;
    }
    // Tested before adding, so KariSen can reach kKariMax lines but not pass it.
    if (int(KariSen.size()) >= kKariMax) {
        vbui::MsgBox(QStringLiteral("基礎仮線は%1本までです。").arg(kKariMax), vbui::vbOKOnly, kFootingAddTitle);
        slopeAsk();
        return qrt95::Entry::Taken;
    }
    figures(false);
    KariSen.push_back(*line);
    // The crossings are worked out anew from all lines, between erasing and redrawing, so the
    // circles match the list.
    KariTen = KariTen_Rebuild(KariSen);
    figures(true);
    // Three crossings are the least that can enclose an area, so the end button is not offered
    // before; KariEndCom_Click tests the same limit.
    if (KariTen.size() > 2)
        w.EndButton_Show(*w.KariEndCom, KisoCenter);
    slopeAsk();
    return qrt95::Entry::Taken;
}

void FootingDrawCommand::KariEndCom_Click()
{
    if (step_ != Step::PickSlope || KariTen.size() <= 2)
        return;
    setShown(*w.KariEndCom, false);
    turn_.end();
    step_ = Step::PickOutline;
}

void FootingDrawCommand::outlineClick(PlanPoint& p)
{
    const PlanPoint* hit = nullptr;
    // Corners can only be crossings: the first one in list order that the click snaps to is taken,
    // and a click elsewhere is ignored.
    for (const PlanPoint& c : KariTen) {
        float x = p.x, y = p.y;
        int16_t flag = 0;
        qrt95::Point_SnapTo(x, y, c.x, c.y, flag);
        if (flag != 0) {
            hit = &c;
            break;
        }
    }
    if (!hit)
        return;
    const PlanPoint c = *hit;
    const size_t n = JituTen.size();
    // A corner that falls on the last side drawn would add no new side, so it is ignored. With
    // three corners that side runs from JituTen[1] to JituTen[2].
    if (n > 1) {
        int16_t on = 0;
        const PlanPoint& a = JituTen[n - 2];
        const PlanPoint& b = JituTen[n - 1];
        on = qrt95::Point_OnLineCircle_Check({c.x, c.y}, qrt95::LineArc{a.x, a.y, 0, b.x, b.y});
        if (on != 0)
            return;
    }
    // Clicking the first corner closes the outline once three are set; before that the loop below
    // passes over it as a repeat.
    if (n > 2 && Kiso_SamePoint(c, JituTen.front())) {
        finish(Footing_OutlineEdges(JituTen));
        return;
    }
    for (const PlanPoint& j : JituTen)
        if (Kiso_SamePoint(c, j))
            return;
    if (int(n) >= kKariMax)
        return;
    w.Band(kOutlineBand).erase();
    figures(false);
    JituTen.push_back(c);
    figures(true);
    // With exactly four crossings two corners may be enough for a rectangle; if
    // Footing_RectComplete gives none, picking goes on corner by corner.
    if (KariTen.size() == 4 && JituTen.size() == 2) {
        const auto rect = Footing_RectComplete(KariSen, KariTen, JituTen[0], JituTen[1]);
        if (rect)
            finish(*rect);
    }
}

void FootingDrawCommand::finish(const std::vector<LineArc>& edges)
{
    // Has to run while step_ and the lists still describe what is on the canvas.
    figures(false);
    turn_.end();
    w.Band(kOutlineBand).erase();
    const KisoRefusal r = Footing_NamePrompt(w.Floor, edges, KisoCenter.x, KisoCenter.y);
    if (r.refused()) {
        vbui::MsgBox(r.message, vbui::vbOKOnly, r.title);
        // A refused footing discards the construction as well, and the command starts again at the
        // base point.
        reset();
        w.Plan_Redraw();
        return;
    }
    // Set before the redraw so that canvasCleared, if it runs then, leaves the construction
    // figures off. The name entry comes last, as the redraw would wipe its question mark.
    step_ = Step::Name;
    w.Plan_Redraw();
    naming_.FootingName_KeyShow();
}

qrt95::Entry FootingDrawCommand::keyed(const QString& text)
{
    if (step_ != Step::Name)
        return qrt95::Entry::Taken;
    // A refused name keeps the command in the name step, so the next entry comes back here.
    if (!naming_.FootingName_Commit(text))
        return qrt95::Entry::Taken;
    reset();
    w.KisoMenus_Enable();
    return qrt95::Entry::Taken;
}

bool FootingDrawCommand::dropLastLine()
{
    // False means that no construction line is left; when the last one has just been removed, the
    // figures stay off.
    if (KariSen.empty())
        return false;
    if (w.Calc_Shown())
        w.Calc_Close();
    figures(false);
    KariSen.pop_back();
    KariTen = KariTen_Rebuild(KariSen);
    if (w.KariEndCom->isVisible())
        setShown(*w.KariEndCom, false);
    if (KariSen.empty())
        return false;
    figures(true);
    slopeAsk();
    return true;
}

bool FootingDrawCommand::stepBack(const PlanPoint&)
{
    switch (step_) {
    case Step::PickSlope:
    case Step::TypeDistance:
        return dropLastLine();
    case Step::PickOutline:
        w.Band(kOutlineBand).erase();
        // With two or more corners the last one is taken off and the band is drawn again from the
        // new last corner to the pointer.
        if (JituTen.size() > 1) {
            figures(false);
            JituTen.pop_back();
            figures(true);
            KariSen_Guide(w.Pointer());
            return true;
        }
        // Back to the construction lines, the last one taken off too.
        figures(false);
        JituTen.clear();
        figures(true);
        // KariEndCom_Click ended the turning guide, so it is started again from the stored
        // reference line before slopes can be asked.
        turn_.begin(reference_, KisoCenter.x, KisoCenter.y);
        step_ = Step::PickSlope;
        return dropLastLine();
    case Step::PickBase:
    case Step::PickReference:
    case Step::Name: break;
    }
    return false;
}

void FootingDrawCommand::Naming_End()
{
    if (step_ != Step::Name)
        return;
    // Dropped first, while step_ is still Name, and then the construction data is cleared.
    naming_.drop();
    reset();
}

void FootingDrawCommand::cancel()
{
    // Takes away a footing still waiting for its name; one already named is no longer active and
    // stays.
    naming_.drop();
    reset();
    setShown(*w.LabelKaku, false);
}

} // namespace plan
