// 柱間梁: the column-to-column beam command.
#include "plan/beam/beam_c2c_cmd.h"

#include "plan/beam/frm_beam.h"
#include "plan/beam/model/beam_gen.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_state.h"

#include <cmath>

namespace plan {

using qrt95::PlanPoint;
using qrt95::XorFigure;

namespace {

constexpr int kLineBand = 1, kRubberBand = 2, kMarkABand = 3, kMarkBBand = 4;

const QString kFirst = QStringLiteral("柱端点１を指示して下さい。");

XorFigure redLine(const LineArc& l) { return XorFigure{qrt95::kKindLine, l.x1, l.y1, 0, l.x2, l.y2, kBeamRed}; }

} // namespace

QString ClmKanHariCommand::prompt() const
{
    switch (step_) {
    case Step::PickFirst:
        return kFirst;
    case Step::PickSecond:
        return QStringLiteral("柱端点２を指示して下さい。");
    case Step::PickSide:
        return QStringLiteral("梁のある方向を指示");
    case Step::TypeWidth:
        return QStringLiteral("梁巾を入力して下さい。");
    }
    return QString();
}

void ClmKanHariCommand::start()
{
    step_ = Step::PickFirst;
    p1_ = p2_ = side_ = BeamPt{};
    marks_ = sideCentred_ = false;
    last_.reset();
    w.WallClmYuko = 1;
    w.ComWCLM->setCaption(QStringLiteral("壁柱有効"));
    qrt95::setShown(*w.ComHelpBotn, true);
}

void ClmKanHariCommand::ClmKanHari_Pick(PlanPoint& p)
{
    switch (step_) {
    case Step::PickFirst: {
        const auto c = ClmKanHari_ColumnPoint(w.Floor.columns, p.x, p.y);
        if (!c)
            return;
        p1_ = *c;
        step_ = Step::PickSecond;
        return;
    }
    case Step::PickSecond: {
        if (std::hypot(double(p.x) - p1_.x, double(p.y) - p1_.y) < 100)
            return;
        const auto c = ClmKanHari_ColumnPoint(w.Floor.columns, p.x, p.y);
        if (!c)
            return;
        p2_ = *c;
        band(kRubberBand).erase();
        band(kLineBand).show(redLine(LineArc{p1_.x, p1_.y, 0, p2_.x, p2_.y}));
        step_ = Step::PickSide;
        return;
    }
    case Step::PickSide:
        side_ = BeamPt{p.x, p.y};
        sideCentred_ = marks_;
        step_ = Step::TypeWidth;
        w.Calc_Open(p.x, p.y);
        if (vb::Val(qrt95::formState().CalcMaeText) != 0)
            w.CalcDspCombo->setText(qrt95::formState().CalcMaeText);
        return;
    case Step::TypeWidth:
        return;
    }
}

void ClmKanHariCommand::marksShow(bool shown)
{
    if (!shown) {
        band(kMarkABand).erase();
        band(kMarkBBand).erase();
        marks_ = false;
        return;
    }
    if (marks_)
        return;
    const auto m = ClmKanHari_CentreMarks(p1_, p2_);
    band(kMarkABand).show(redLine(m[0]));
    band(kMarkBBand).show(redLine(m[1]));
    marks_ = true;
}

void ClmKanHariCommand::ClmKanHari_Rubber(const PlanPoint& p)
{
    if (step_ == Step::PickSecond) {
        band(kRubberBand).show(redLine(LineArc{p1_.x, p1_.y, 0, p.x, p.y}));
        return;
    }
    if (step_ != Step::PickSide)
        return;
    if (!ClmKanHari_NearLine(p1_, p2_, BeamPt{p.x, p.y})) {
        marksShow(false);
        float fx = 0, fy = 0;
        int16_t err = 0;
        qrt95::Point_FootOnElement(p.x, p.y, p1_.x, p1_.y, 0, p2_.x, p2_.y, fx, fy, err);
        band(kRubberBand).show(XorFigure::arrow(p.x, p.y, fx, fy));
        return;
    }
    band(kRubberBand).erase();
    marksShow(true);
}

bool ClmKanHariCommand::entryReady(const QString& entry) const
{
    value_ = entryValue(entry);
    return !ClmKanHari_WidthRefused(vb::Val(value_));
}

qrt95::Entry ClmKanHariCommand::typed(const QString& entry)
{
    qrt95::FormServicesState& st = qrt95::formState();
    QString t = value_.isNull() ? entryValue(entry) : value_;
    value_.clear();
    t = ClmKanHari_Entry(t, st.CalcMaeText);
    st.CalcMaeText = t;
    qrt95::CalcDspCombo_Add(w, t);
    band(kLineBand).erase();
    band(kRubberBand).erase();
    marksShow(false);
    w.Undo_Backup();
    last_ = ClmKanHari_Make(w.Floor.columns, w.WallClmYuko == 1, p1_, p2_, side_, sideCentred_, vb::Val(t));
    if (last_) {
        // The beam generation divides it at the columns and beams it crosses and stores the pieces.
        // The file is written once the beam is divided, not after each piece.
        BeamSite site = w.BeamSite_Make();
        site.save = nullptr;
        const BeamGenResult r =
            Beam_FromKariBem(site, KariBeam{float(last_->Haba), last_->Sin, last_->A, last_->B, true});
        if (!r.stored.empty()) {
            w.Beam_Write();
            w.Beams_Draw(r.stored.front());
        }
    }
    restart();
    return qrt95::Entry::Taken;
}

void ClmKanHariCommand::restart()
{
    qrt95::formState().CalcText.clear();
    step_ = Step::PickFirst;
    p1_ = p2_ = side_ = BeamPt{};
    marks_ = sideCentred_ = false;
    w.BeamMenus_Restore();
}

void ClmKanHariCommand::cancel()
{
    for (int b : {kLineBand, kRubberBand, kMarkABand, kMarkBBand})
        band(b).erase();
    step_ = Step::PickFirst;
    marks_ = sideCentred_ = false;
    value_.clear();
}

} // namespace plan
