// The column window's deletions: 個別削除 (what lies under a click) and 矩囲削除 (what lies
// wholly inside a box of two clicks).
#include "plan/column/frm_clm.h"

#include "plan/column/clm_delete.h"
#include "plan/column/clm_dims_draw.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

namespace {

const QString kBoxFirstPrompt = QStringLiteral(" 矩形の第１点を指示して下さい。");

} // namespace

void frmCLM::registerDeleteCommands()
{
    auto start = [this] {
        OkiWaku = OkiWakuMae = ClmRect{};
        qrt95::formState().CalcMaeText.clear();
        qrt95::setShown(*ComHelpBotn, false);
    };
    qrt95::PlanCommandHooks one;
    one.name = kCmdKobetuSakujyo;
    one.firstPrompt = QStringLiteral("削除する柱を指示して下さい。");
    one.onStart = start;
    one.onClick = [this](float& x, float& y) { ClmKobetu_Sakujyo(x, y); };
    Command_Register(one);

    qrt95::PlanCommandHooks box;
    box.name = kCmdWakuSakujyo;
    box.firstPrompt = QStringLiteral("矩囲領域の第1点を指示。");
    box.stepPrompts = {{2, QStringLiteral(" 矩形の第２点を指示して下さい。")}, {0, kBoxFirstPrompt}};
    box.onStart = start;
    box.onClick = [this](float& x, float& y) { ClmWaku_Siji(x, y); };
    box.onMove = [this](float x, float y) {
        if (CmdStep == 2)
            Band_Box(x, y);
    };
    Command_Register(box);
}

void frmCLM::Floor_Delete(const ClmDeleteMarks& marks)
{
    for (int i : marks.markedParts(Floor))
        ClmPartShape_Draw(Floor.part(i), 0);
    for (int m : marks.markedColumns()) {
        const ColumnRec& c = Floor.column(m);
        ClmColumnShape_Draw(c, 0);
        qrt95::Label_Text_Draw(c.X, c.Y, c.Name, 10, 0);
    }
    ClmFloor_Compact(Floor, marks);
    SelFlags_Clear();
}

void frmCLM::ClmKobetu_Sakujyo(float x, float y)
{
    Floor_Backup();
    {
        qrt95::PlanBusy busy(*this);
        Floor_Delete(ClmKobetu_Marks(Floor, x, y));
    }
    Floor_Save();
    ClmEditMenus_Set(Floor.partSu());
}

void frmCLM::ClmWaku_Siji(float x, float y)
{
    if (CmdStep == 0) {
        Cmd.TenX1 = x;
        Cmd.TenY1 = y;
        Step_Go(2);
        return;
    }
    if (CmdStep != 2)
        return;
    Cmd.TenX2 = x;
    Cmd.TenY2 = y;
    CmdStep = 3;
    ClmWaku_Sakujyo(Cmd.TenX1, Cmd.TenY1, Cmd.TenX2, Cmd.TenY2);
    Bands_Erase();
    Step_Go(0);
}

void frmCLM::ClmWaku_Sakujyo(float x1, float y1, float x2, float y2)
{
    Floor_Backup();
    {
        qrt95::PlanBusy busy(*this);
        Floor_Delete(ClmWaku_Marks(Floor, x1, y1, x2, y2));
    }
    Floor_Save();
    ClmEditMenus_Set(Floor.partSu());
}

} // namespace plan
