#pragma once
// 土間鋤き取り(点指示): a click in a slab on grade to strip grows its outline by 100 and lays guides
// round it; the stripping region is then drawn by hand on them (the manual excavation lines) and
// entered with its stripping record.
#include "earthwork/commands/manual_line_cmd.h"
#include "earthwork/commands/strip_region_cmd.h"

namespace earthwork {

class StripPointCommand final : public ManualLineCommand, public StripSlabsShown {
public:
    using ManualLineCommand::ManualLineCommand;
    QString name() const override { return qrt95::kCmdDomaSukiPoint; }
    // A pit region to strip in; the run deletes the saved sheet at its start: asked first.
    bool mayStart() override;
    // `Syudo_Sukitori`: the slab under the click, its texts, its guides; then the lines.
    void Syudo_Sukitori(qrt95::PlanPoint& p);
    const std::vector<qrt95::EarthSlab>& slabs() const override { return slabs_; }
    // The slab taken (1-based), 0 none.
    int TargetNo() const { return target_.area; }

private:
    void ownerStart() override;
    void targetClick(qrt95::PlanPoint& p) override { Syudo_Sukitori(p); }
    QString targetPrompt() const override { return QStringLiteral("対象の土間を指示して下さい"); }
    bool figureEnter(const std::vector<qrt95::LineArc>& figure) override;
    void targetDone() override { target_ = {}; }

    std::vector<qrt95::EarthSlab> slabs_;
    qrt95::StripPointTarget target_;
};

} // namespace earthwork
