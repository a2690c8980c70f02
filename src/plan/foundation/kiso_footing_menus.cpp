// The isolated footing commands of the foundation window and their menus.
#include "plan/foundation/frm_kiso.h"
#include "plan/foundation/kiso_copy_cmd.h"
#include "plan/foundation/kiso_footing_cmd.h"
#include "plan/foundation/kiso_jw_cmd.h"

namespace plan {

// Registers the isolated footing commands with the foundation window and builds the menus that
// start them. The drawing, rotation and copy items only pass a command name to Menu_Command, while
// the JWcad items call the registered JwFootingCommand directly. Registration therefore has to
// come before footingMenus_Build, which looks that command up.
void frmKISO::footingCommands_Add()
{
    Command_Add<FootingDrawCommand>();
    Command_Add<FootingCopyCommand>(false);
    Command_Add<FootingCopyCommand>(true);
    Command_Add<FootingRotateCommand>();
    Command_Add<JwFootingCommand>();
}

void frmKISO::footingMenus_Build()
{
    MnuSakuzuKiso = subItem(MnuDokurituKiso, "独立基礎作図");
    MnuKisoKaiten = subItem(MnuDokurituKiso, "基礎90度回転");
    MnuKisoHeikoCopy = subItem(MnuDokurituKiso, "平行コピー");
    MnuKisoTaiSyoCopy = subItem(MnuDokurituKiso, "対称コピー");
    // Opening the parent menu recounts the footings, so the items below it match the floor as it
    // stands at that moment.
    Menu_Set(*MnuDokurituKiso, [this] { FootingMenus_Enable(Floor.DksCount()); });
    Menu_Set(*MnuSakuzuKiso, [this] { Menu_Command(kCmdSakuzuKiso); });
    Menu_Set(*MnuKisoKaiten, [this] { Menu_Command(kCmdKisoKaiten); });
    Menu_Set(*MnuKisoHeikoCopy, [this] { Menu_Command(kCmdHeikoCopy); });
    Menu_Set(*MnuKisoTaiSyoCopy, [this] { Menu_Command(kCmdTaisyoCopy); });

    mnuOpenJW = new vbui::MenuItem(this, QStringLiteral("<<<JWcad>>> "));
    mnuGetNewJW = subItem(mnuOpenJW, "新しくJWcadから取込 ");
    mnuUseJWdata = subItem(mnuOpenJW, "保存してあるJWcadデータ");
    // Looked up once and captured by the three handlers below, so the command must stay registered
    // as long as these items can be clicked.
    auto* jw = dynamic_cast<JwFootingCommand*>(Command_Find(kCmdJwKiso));
    Menu_Set(*mnuOpenJW, [jw] { jw->mnuOpenJW_Click(); });
    Menu_Set(*mnuGetNewJW, [jw] { jw->mnuGetNewJW_Click(); });
    Menu_Set(*mnuUseJWdata, [jw] { jw->mnuUseJWdata_Click(); });
}

void frmKISO::FootingMenus_Enable(int count)
{
    // 削除 holds the deletion of strips and mats too: it follows the footings no further.
    for (vbui::MenuItem* m : {MnuKisoKaiten, MnuKisoHeikoCopy, MnuKisoTaiSyoCopy})
        m->setEnabled(count > 0);
}

} // namespace plan
