// The semi-frame wall window's command table: every command added once under its name.
#include "semiframe/frm_jnvuv_wall.h"

#include "semiframe/commands/vez_box_cmd.h"
#include "semiframe/commands/vez_clmkan_cmd.h"
#include "semiframe/commands/vez_delete_cmd.h"
#include "semiframe/commands/vez_door_cmd.h"
#include "semiframe/commands/vez_drawn_cmd.h"
#include "semiframe/commands/vez_pick_cmds.h"

namespace semiframe {

void frmJnVuvWall::registerCommands()
{
    // 作図壁 and its solid lines, 壁厚表示, 壁高さ入力, 準躯体画面印刷.
    VezDrawnCmd = &Command_Add<VezSakuzuWallCommand>();
    Command_Add<VezJituLineCommand>(VezDrawnCmd->lists());
    Command_Add<VezWallSunpoCommand>();
    Command_Add<VezWallHeightCommand>();
    Command_Add<VezPrintCommand>();

    // 柱間壁, the openings, the deletes and the copies.
    Command_Add<VezClmKanCommand>();
    Command_Add<VezDoorCommand>();
    Command_Add<VezWallDeleteCommand>();
    Command_Add<VezDoorDeleteCommand>();
    Command_Add<VezBoxDeleteCommand>();
    Command_Add<VezCopyCommand>(false);
    Command_Add<VezCopyCommand>(true);
}

} // namespace semiframe
