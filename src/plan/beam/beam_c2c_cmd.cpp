// 柱間梁: the column-to-column beam command.
#include "plan/beam/beam_c2c_cmd.h"

#include "plan/beam/frm_beam.h"
#include "plan/beam/model/beam_gen.h"
#include "platform/core/vb_runtime.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_state.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

using qrt95::PlanPoint;

namespace {

qrt95::PlanPoint beamPt(const PlanPoint& p) { return qrt95::PlanPoint{p.x, p.y}; }

} // namespace

// The four prompts follow the order of the steps: first column point, second column point, side of
// the beam, width.
ClmKanHariCommand::ClmKanHariCommand(qrt95::PlanCommandForm& window)
    : ColumnMemberCommand(window,
                          {QStringLiteral("柱端点１を指示して下さい。"), QStringLiteral("柱端点２を指示して下さい。"),
                           QStringLiteral("梁のある方向を指示"), QStringLiteral("梁巾を入力して下さい。")},
                          kBeamRed, kBeamRed)
{
}

void ClmKanHariCommand::start()
{
    ColumnMemberCommand::start();
    // A beam from an earlier run must not be reported by lastBeam before a new width is entered.
    last_.reset();
    // Wall columns count from the start of each run; the flag and the button caption must be set
    // together, as memberMake reads only the flag.
    w.WallClmYuko = 1;
    w.ComWCLM->setCaption(QStringLiteral("壁柱有効"));
    qrt95::setShown(*w.ComHelpBotn, true);
}

bool ClmKanHariCommand::columnPoint(PlanPoint& p)
{
    // The picked point is replaced by the column's own point, so later steps work from that and
    // not from the raw click. Without a column p stays unchanged.
    const auto c = ClmKanHari_ColumnPoint(w.Floor.columns, p.x, p.y);
    if (!c)
        return false;
    p = PlanPoint{c->x, c->y};
    return true;
}

std::array<LineArc, 2> ClmKanHariCommand::guideLines() const
{
    return ClmKanHari_CentreMarks(beamPt(p1()), beamPt(p2()));
}

bool ClmKanHariCommand::entryReady(const QString& entry) const
{
    // The evaluated text is kept for widthTaken, so the formula is worked out once. It is stored
    // even when the width is refused, and the next entry overwrites it.
    value_ = entryValue(entry);
    return !ClmKanHari_WidthRefused(qrt95::Entry_Number(value_));
}

bool ClmKanHariCommand::widthTaken(const QString& entry, QString& width)
{
    // A null value_ means that entryReady has not run for this entry, which is then evaluated
    // here. Clearing it afterwards keeps this width from being taken for the next one.
    QString t = value_.isNull() ? entryValue(entry) : value_;
    value_.clear();
    // The previous entry has to be read here, before the next line replaces it with the new one.
    t = ClmKanHari_Entry(t, w.CalcMae());
    w.CalcMae_Set(t);
    qrt95::CalcDspCombo_Add(w, t);
    width = t;
    return true;
}

void ClmKanHariCommand::memberMake(const QString& width, const std::array<LineArc, 2>&)
{
    w.Undo_Backup();
    // Declared outside the block because the result is needed after the hold on the columns has
    // ended; writing and drawing take place without it.
    BeamGenResult r;
    {
        // Nothing writes to the columns between the trims and the beam generation.
        const BeamColumns::BoxesHold held(w.Floor.columns);
        // last_ stays empty when no beam results, as for a width of 0, and the generation is then
        // skipped.
        last_ = ClmKanHari_Make(w.Floor.columns, w.WallClmYuko == 1, beamPt(p1()), beamPt(p2()), beamPt(side()),
                                sideOnLine(), qrt95::Entry_Number(width));
        if (last_) {
            // The beam generation divides it at the columns and beams it crosses and stores the
            // pieces. The file is written once the beam is divided, not after each piece.
            BeamSite site = w.BeamSite_Make();
            site.save = nullptr;
            r = Beam_FromKariBem(site, *last_);
        }
    }
    // With nothing stored the beam file is not written and nothing is redrawn.
    if (!r.stored.empty()) {
        w.Beam_Write();
        w.Beams_Draw(r.stored.front());
    }
}

void ClmKanHariCommand::restarted() { w.BeamMenus_Restore(); }

void ClmKanHariCommand::cancel()
{
    ColumnMemberCommand::cancel();
    // An evaluated width left over from the cancelled step would otherwise be taken by widthTaken
    // in place of a new entry.
    value_.clear();
}

} // namespace plan
