// The earthwork window's command menus: the items under 補助点・線 and 土工事環境, what each opening
// of a menu enables, and the end of every command (the auxiliary marks cleared).
#include "earthwork/commands/earth_aux_cmd.h"
#include "earthwork/commands/earth_outline_cmd.h"
#include "earthwork/commands/pit_auto_cmd.h"
#include "earthwork/commands/pit_point_cmd.h"
#include "earthwork/commands/strip_point_cmd.h"
#include "earthwork/commands/strip_region_cmd.h"
#include "earthwork/frm_dokoji.h"
#include "shared/ui/forms/form_state.h"

namespace earthwork {

void FrmDokoji::Commands_Register()
{
    Command_Add<SoutaiTenCommand>();
    Command_Add<HeikoCommand>(false);
    Command_Add<HeikoCommand>(true);
    Command_Add<HojoDeleteCommand>();
    Command_Add<SekouLineCommand>();
    Command_Add<SekouDeleteCommand>();
    Command_Add<SouHoriLineCommand>();
    Command_Add<AreaDeleteCommand>(false);
    Command_Add<MysetuLineCommand>();
    Command_Add<AreaDeleteCommand>(true);

    TeigiTen = Earth_CommandItem(*this, MnuHojyoSen, kCmdSoutaiTen);
    Sen2Koten = Earth_CommandItem(*this, MnuHojyoSen, kCmdHeiko);
    TanHeikoSen = Earth_CommandItem(*this, MnuHojyoSen, kCmdRyotanHeiko);
    HojoTenKiLL = Earth_CommandItem(*this, MnuHojyoSen, kCmdHojoDelete);
    Menu_Set(*MnuHojyoSen, [this] { HojoTenKiLL->setEnabled(!State.HojoSen.empty()); });

    MnuSekouLine = new vbui::MenuItem(DokoKankyo, QStringLiteral("敷地境界ライン"));
    MnuMakeSekouLine = Earth_CommandItem(*this, MnuSekouLine, kCmdSekouLine);
    MnuKiLLSekouLine = Earth_CommandItem(*this, MnuSekouLine, kCmdSekouDelete);
    Menu_Set(*MnuSekouLine, [this] {
        MnuMakeSekouLine->setEnabled(State.SekouLine.empty());
        MnuKiLLSekouLine->setEnabled(!State.SekouLine.empty());
    });
    MnuSouHori = new vbui::MenuItem(DokoKankyo, QStringLiteral("総掘り"));
    MnuSouHoriLine = Earth_CommandItem(*this, MnuSouHori, kCmdSouHoriLine);
    MnuKiLLSouHori = Earth_CommandItem(*this, MnuSouHori, kCmdSouHoriDelete);
    Menu_Set(*MnuSouHori, [this] { MnuKiLLSouHori->setEnabled(!State.SouHoriArea.empty()); });
    MnuMaisetuKutai = new vbui::MenuItem(DokoKankyo, QStringLiteral("埋設躯体外壁ライン"));
    MnuMysetuLine = Earth_CommandItem(*this, MnuMaisetuKutai, kCmdMysetuLine);
    MnuMysetuLineKILL = Earth_CommandItem(*this, MnuMaisetuKutai, kCmdMysetuDelete);
    Menu_Set(*MnuMaisetuKutai, [this] { MnuMysetuLineKILL->setEnabled(!State.MysetuArea.empty()); });
    Pit_Register();

    // 根切り: the point pit after the automatic and click pits
    Command_Add<PitPointCommand>();
    mnuTenSijiTubo = Earth_CommandItem(*this, NGR, kCmdTenSijiTubo);
    // 鋤取り・盛り土: opening it builds the fill regions
    Command_Add<StripRegionCommand>();
    Command_Add<StripPointCommand>();
    MnuRoikiSukitori =
        Earth_CommandItem(*this, MnuDmSKTR, QStringLiteral("土間鋤き取り（領域）"), qrt95::kCmdDomaSukiArea);
    MnuSyuDoSukitori =
        Earth_CommandItem(*this, MnuDmSKTR, QStringLiteral("土間鋤き取り（点指示）"), qrt95::kCmdDomaSukiPoint);
    Menu_Set(*MnuDmSKTR, [this] { Strip_FillMenu(*this); });
}

void FrmDokoji::Dokoji_Command(const QString& name)
{
    // The running command drops its open figure; the auxiliary points and lines stay.
    Command_Switch(name, CommandSwitch().endedBy(RunningEnd::Cancel));
}

void FrmDokoji::commandEnded()
{
    // A previous entry is offered within one command only.
    CalcMae_Clear();
    Earth_HojoTenSen_Clear(State);
    DokojiMenus_Enable();
}

} // namespace earthwork
