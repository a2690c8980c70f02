// The copy commands of the column window.
#include "plan/column/clm_copy_cmd.h"

#include "plan/column/clm_dims_draw.h"
#include "plan/column/frm_clm.h"
#include "platform/ui/dialogs.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/grid/grid_pick.h"

#include <cmath>

namespace plan {

namespace {

using qrt95::LineArc;
using qrt95::setShown;

constexpr int32_t kSelColour = 0x0000FF;   // palette 12
constexpr int kCommandBand = 1;             // the window's box and arrow band

} // namespace

void frmCLM::registerCopyCommands()
{
    Copy = std::make_shared<ClmCopyCmd>(*this);
    Copy->registerCommands();
}

void ClmCopyCmd::registerCommands()
{
    for (const QString& name : {kCmdHeikoCopy, kCmdTaiSyoCopy}) {
        qrt95::PlanCommandHooks c;
        c.name = name;
        c.firstPrompt = name == kCmdHeikoCopy ? QStringLiteral(" 平行コピー領域の第1点を指示。")
                                              : QStringLiteral(" 対称コピー領域の第1点を指示。");
        c.onStart = [this] { start(); };
        c.onClick = [this](float& x, float& y) { ClmCopy_Siji(x, y); };
        c.onMove = [this](float x, float y) {
            if (w.CmdStep == 2)
                w.Band_Box(x, y);
            else if (w.CmdStep == 6 && heiko())
                w.Band_Arrow(x, y);
        };
        c.onCancel = [this] { Sel.reset(w.Floor); };
        c.onEndList = [this] { endList(); };
        w.Command_Register(c);
    }
}

bool ClmCopyCmd::heiko() const { return w.Cmd.CmdName == kCmdHeikoCopy; }

QString ClmCopyCmd::firstPrompt() const
{
    return heiko() ? QStringLiteral(" 平行コピー領域の第1点を指示。") : QStringLiteral(" 対称コピー領域の第1点を指示。");
}

void ClmCopyCmd::start()
{
    w.SelFlags_Clear();
    Sel.reset(w.Floor);
    TaiSyoLine = qrt95::PickedElement{};
    setShown(*w.ComHelpBotn, false);
}

void ClmCopyCmd::drawPart(int i, int32_t colour) const
{
    const ColumnPartRec& p = w.Floor.part(i);
    if (p.EnFlag != 0) {
        ClmRound_Draw(p.lineArcs(), colour);
        return;
    }
    ClmPartEdges_Draw(p, colour);
}

void ClmCopyCmd::drawColumn(int k, int32_t colour) const
{
    ClmColumnShape_Draw(w.Floor.column(k), colour);
}

void ClmCopyCmd::highlightSelection() const
{
    for (int i = 1; i <= w.Floor.partSu(); ++i)
        if (w.Floor.part(i).TogoFlag == 0 && Sel.partSel(i))
            drawPart(i, kSelColour);
    for (int k = 1; k <= w.Floor.clmSu(); ++k)
        if (Sel.clmSel(k))
            drawColumn(k, kSelColour);
}

void ClmCopyCmd::ClmCopy_Siji(float x, float y)
{
    qrt95::PlanCommand_State& cmd = w.Cmd;
    switch (w.CmdStep) {
    case 0:
        cmd.TenX1 = x;
        cmd.TenY1 = y;
        w.CmdStep = 2;
        w.Prompt_Show(QStringLiteral(" 矩形の第２点を指示して下さい。"));
        return;
    case 2: {
        w.Band(kCommandBand).erase();
        ClmCopy_WakuHani(w.Floor, Sel, cmd.TenX1, cmd.TenY1, x, y);
        highlightSelection();
        w.Prompt_Show(QStringLiteral(" 追加・削除があれば指示して下さい。"));
        w.CmdStep = 3;
        cmd.TenX1 = cmd.TenY1 = cmd.TenX2 = cmd.TenY2 = 0;
        qrt95::SijiEndCom_Place(x, y);
        return;
    }
    case 3: {
        const ClmToggle t = ClmCopy_TuikaSakujyo(w.Floor, Sel, x, y);
        if (t.part != 0) {
            ClmPartEdges_Draw(w.Floor.part(t.part), t.selected ? kSelColour : kClmFreePartColour);
        } else if (t.column != 0) {
            ClmColumnEdges_Draw(w.Floor.column(t.column), t.selected ? kSelColour : kClmColumnColour);
        }
        return;
    }
    case 5:
    case 6: {
        if (!heiko()) {
            if (w.CmdStep != 5)
                return;
            qrt95::PickedElement p;
            int16_t found = 0;
            qrt95::LineA_Pick(x, y, p.kind, p.x1, p.y1, p.r, p.x2, p.y2, found);
            if (found < 1 || p.r != 0)
                return;
            TaiSyoLine = p;
            w.CmdStep = 6;
            cmd.TenX1 = x;
            cmd.TenY1 = y;
            ClmTaiSyoCopy();
            return;
        }
        float sx = x, sy = y;
        int16_t snapped = 0;
        qrt95::LineA_Snap(sx, sy, snapped);
        if (!snapped)
            return;
        if (w.CmdStep == 5) {
            cmd.TenX1 = sx;
            cmd.TenY1 = sy;
            w.Band(kCommandBand).forget();
            w.CmdStep = 6;
            w.Prompt_Show(QStringLiteral(" コピー先基準点２を指示して下さい。"));
            return;
        }
        w.CmdStep = 0;
        w.Band(kCommandBand).erase();
        cmd.TenX2 = sx;
        cmd.TenY2 = sy;
        ClmHeikoCopy();
        return;
    }
    default:
        return;
    }
}

void ClmCopyCmd::endList()
{
    w.CmdStep = 5;
    setShown(*w.SijiEndCom, false);
    w.Prompt_Show(heiko() ? QStringLiteral(" 基準点１を指示して下さい。")
                          : QStringLiteral(" 対称コピーの基準線を指示して下さい。"));
}

void ClmCopyCmd::resetCycle()
{
    Sel.reset(w.Floor);
    w.SelFlags_Clear();
    w.CmdStep = 0;
    w.Cmd.TenX1 = w.Cmd.TenY1 = w.Cmd.TenX2 = w.Cmd.TenY2 = 0;
    w.Band(kCommandBand).forget();
}

void ClmCopyCmd::apply(const ClmPointMap& map, bool mirror)
{
    ClmFloorData next = w.Floor;
    const ClmCopyOutcome out = ClmCopy_Apply(next, Sel, map, mirror);
    if (out.result != ClmCopyResult::Copied) {
        const QString text = out.result == ClmCopyResult::TooMany ? kClmCopyTooMany
                             : mirror                             ? kClmTaisyoOverlap
                                                                  : kClmHeikoOverlap;
        vbui::MsgBox(text, vbui::vbOKOnly, mirror ? kClmTaisyoTitle : QString());
        resetCycle();
        w.Prompt_Show(firstPrompt());
        w.WariCom_Click(0);
        return;
    }
    w.Floor_Backup();
    if (!mirror)
        qrt95::Marks_Erase();
    // The sources back in their normal colours, then the copies.
    for (int i = 1; i <= w.Floor.partSu(); ++i)
        if (w.Floor.part(i).TogoFlag == 0 && Sel.partSel(i))
            drawPart(i, kClmFreePartColour);
    for (int k = 1; k <= w.Floor.clmSu(); ++k)
        if (Sel.clmSel(k))
            drawColumn(k, kClmColumnColour);
    w.Floor = std::move(next);
    for (int i : out.newParts)
        drawPart(i, kClmFreePartColour);
    for (int k : out.newColumns) {
        drawColumn(k, kClmColumnColour);
        const ColumnRec& c = w.Floor.column(k);
        qrt95::Label_Text_Draw(c.X, c.Y, c.Name, 10, kClmNameColour);
    }
    w.Floor_Save();
    resetCycle();
    w.Prompt_Show(firstPrompt());
}

void ClmCopyCmd::ClmHeikoCopy()
{
    qrt95::CmdIfm_Wait(w);
    const float dx = w.Cmd.TenX2 - w.Cmd.TenX1;
    const float dy = w.Cmd.TenY2 - w.Cmd.TenY1;
    if (std::trunc(dx) == 0 && std::trunc(dy) == 0) {
        // Nothing moves: the selection is dropped and the command starts its next cycle.
        resetCycle();
        w.Prompt_Show(firstPrompt());
        w.WariCom_Click(0);
        return;
    }
    apply(ClmCopy_Translation(dx, dy), false);
}

void ClmCopyCmd::ClmTaiSyoCopy()
{
    qrt95::CmdIfm_Wait(w);
    qrt95::Marks_Erase();
    const qrt95::PickedElement& t = TaiSyoLine;
    qrt95::Shape_Draw(qrt95::kKindLine, t.x1, t.y1, 0, t.x2, t.y2, 0, 0);
    qrt95::Shape_Draw(qrt95::kKindLine, t.x1, t.y1, 0, t.x2, t.y2, 0x0000FF, 3);
    apply(ClmCopy_Mirror(t.x1, t.y1, t.x2, t.y2), true);
}

} // namespace plan
