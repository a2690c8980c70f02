#pragma once
// The stripping and fill menu (鋤取り・盛り土): opening it builds the fill regions of the slabs on
// grade above the current ground; its items strip the soil under those below it, by region
// (土間鋤き取り(領域): points picked in slabs, then 指示終了) or by points (土間鋤き取り(点指示)).
// While either runs the slabs are shown on the plan (`DomaGamen_DSP`).
#include "earthwork/commands/earth_command.h"
#include "earthwork/earth_plan_draw.h"
#include "earthwork/earth_sheet.h"
#include "earthwork/model/strip_regions.h"

#include <vector>

namespace earthwork {

// What a stripping command shows on the plan: the slabs it collected when it started.
class StripSlabsShown {
public:
    virtual ~StripSlabsShown() = default;
    virtual const std::vector<qrt95::EarthSlab>& slabs() const = 0;
};

// `DomaGamen_DSP`: the slabs in view outlined, those to strip hatched, those no excavation
// region covers labelled with their floor, name and level.
void DomaGamen_DSP(qrt95::EarthDrawSheet& sheet, const qrt95::EarthworkState& s,
                   const std::vector<qrt95::EarthSlab>& slabs, int floor);

// The slabs on grade of the floor shown, with their levels against the current ground.
std::vector<qrt95::EarthSlab> Strip_Slabs_Collect(const FrmDokoji& w);
// The start check of both stripping commands: refused (said) while no excavation region exists.
bool Strip_MayStart(const qrt95::EarthworkState& s);
// The opening of 鋤取り・盛り土: the fill regions built from the slabs as they are, saved when they
// changed.
void Strip_FillMenu(FrmDokoji& w);
// "SkMrFlg.d8e" written: 1 when every slab has had its stripping or fill, else 0 (said when it
// cannot be written).
void Strip_Done_Record(FrmDokoji& w, const std::vector<qrt95::EarthSlab>& slabs);

// 土間鋤き取り(領域).
class StripRegionCommand final : public EarthCommand, public StripSlabsShown {
public:
    enum class Step { SlabPoints };
    using EarthCommand::EarthCommand;
    QString name() const override { return qrt95::kCmdDomaSukiArea; }
    QString prompt() const override { return QStringLiteral("土間の鋤き取り領域を指示して下さい"); }
    bool mayStart() override { return Strip_MayStart(state()); }
    void start() override;
    void click(qrt95::PlanPoint& p) override { SukitoriArea(p); }
    // 指示終了: every picked point's region made, in the order of the picks.
    void endList() override;
    void cancel() override;
    void redrawn() override;

    // `SukitoriArea`: the point tested and kept for 指示終了.
    void SukitoriArea(qrt95::PlanPoint& p);
    const std::vector<qrt95::EarthSlab>& slabs() const override { return slabs_; }
    const std::vector<qrt95::PlanPoint>& StripPickList() const { return picks_; }
    Step step() const { return Step::SlabPoints; }

private:
    void pickMark(qrt95::PlanPoint p) const;
    void picksDrop();
    std::vector<qrt95::EarthSlab> slabs_;
    std::vector<qrt95::PlanPoint> picks_;
};

} // namespace earthwork
