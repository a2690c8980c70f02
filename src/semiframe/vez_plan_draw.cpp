// The semi-frame wall window's plan: VezPlan_Draw and what follows a command's end or an undo.
#include "semiframe/frm_jnvuv_wall.h"
#include "platform/core/palette.h"

#include "semiframe/commands/vez_drawn_cmd.h"

#include "semiframe/draw/vez_door_draw.h"
#include "semiframe/draw/vez_wall_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/elements/beam_draw.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/regions/area_attr_draw.h"

#include <optional>

namespace semiframe {

namespace {

constexpr int32_t kRcWallColour = vb::palette::kDarkCyan;
constexpr int32_t kColumnColour = 0x404040;   // RGB(64, 64, 64)

} // namespace

// VezPlan_Draw: after the frame, the grid, the structural walls with their heights, the columns,
// the boundary lines, the semi-frame walls and the openings; then the semi-frame walls' heights in
// list order, clear of all of their lines, of the sheet frame's and of the heights before them
// (and of those that found no place beside their walls, on the walls' middles).
// The lines are traced only when a wall has a height.
void frmJnVuvWall::draw()
{
    {
        qrt95::CanvasPaintHold hold;
        QVector<QLineF> drawn;
        const bool heights = VezWalls_AnyHeight(Floor.plan);
        std::optional<qrt95::CanvasLineTrace> trace;
        if (heights)
            trace.emplace(drawn);
        qrt95::Grid_Load_Draw(*this);
        if (!Floor.plan.rcWalls.empty())
            qrt95::Beams_Draw(int16_t(Floor.plan.rcWalls.size()), std::span<const qrt95::WallRec>(Floor.plan.rcWalls),
                              kRcWallColour);
        for (const qrt95::WallRec& w : Floor.plan.rcWalls)
            if (const QString h = VezHeight_Text(w.WallZokusei); !h.isEmpty())
                qrt95::Name_Text_Draw(w.Sin.x1, w.Sin.y1, w.Sin.R, w.Sin.x2, w.Sin.y2, h, 3, kRcWallColour);
        const qrt95::PlanColumns& c = Floor.plan.columns;
        if (c.count > 0)
            qrt95::Columns_Draw(c.count, c.c.EnFlag, c.c.EdgeCount, c.c.X1, c.c.Y1, c.c.X2, c.c.Y2, kColumnColour);
        qrt95::Region_OutlineFill_Draw(Floor.plan.boundaryLines, kRcWallColour);
        for (const qrt95::VezWallRec& w : Floor.plan.walls)
            VezWall_Draw(w.KindText, w.Cen, w.Face1, w.Face2, kVezWallWhite, kVezWallMagenta);
        for (const qrt95::VezDoorRec& d : Floor.plan.doors)
            OneKaikoHeimenDraw(d, Floor.plan.walls);
        trace.reset();
        PlanHeights.clear();
        if (heights) {
            drawn += frameLines_;
            PlanLines = qrt95::PlanLineIndex(drawn);
            const auto openings = VezWalls_OpeningLabels(Floor.plan.walls, Floor.plan.doors);
            VezWalls_HeightsPlace(Floor.plan, PlanLines, PlanHeights, openings);
            for (int i = 1; i <= Floor.plan.wallCount(); ++i)
                VezWall_HeightDraw(Floor.plan, i, PlanLines, PlanHeights, openings[size_t(i - 1)]);
        } else {
            PlanLines = qrt95::PlanLineIndex();
        }
    }
    MnuJnktyKaiko->setEnabled(!Floor.plan.walls.empty());
    // The provisional and solid lines and the cross points of a running 作図壁.
    if (VezDrawnCmd && (Command_Name() == kCmdSakuzuWall || Command_Name() == kCmdJituLine))
        VezDrawnCmd->lists().allXor();
}

void frmJnVuvWall::Plan_Redraw()
{
    qrt95::PlanBusy busy(*this);
    {
        // The sheet frame's lines, which the walls' heights keep clear of as well.
        std::optional<qrt95::CanvasLineTrace> frame;
        if (VezWalls_AnyHeight(Floor.plan))
            frame.emplace(frameLines_);
        PlanCommandForm::Plan_Redraw();
    }
    frameLines_.clear();
}

bool frmJnVuvWall::undoAllowed() const { return !VezDrawnCmd || VezDrawnCmd->VezKariLines().empty(); }

void frmJnVuvWall::reload()
{
    // The undo exchanged the walls; their file follows at the next write.
    commandEnded();
}

void frmJnVuvWall::idleRightClick()
{
    if (VezKind.isEmpty())
        return;
    VezKind.clear();
    LabelJnkty->setCaption(QString());
    qrt95::setShown(*LabelJnkty, false);
}

void frmJnVuvWall::commandEnded()
{
    for (vbui::Control* c : {static_cast<vbui::Control*>(KariEndCom), static_cast<vbui::Control*>(ComHCLM),
                             static_cast<vbui::Control*>(LabelKaku)})
        if (c)
            qrt95::setShown(*c, false);
    VezKari::setsEndButton(*this);
    // The deletes and copies hide the help button while they run.
    qrt95::setShown(*ComHelpBotn, true);
    if (VezKind.isEmpty()) {
        Prompt_ShowMessage(qrt95::kWallKindPrompt);
        VezWallMenus_Update();
    } else {
        // The kind in force is shown again (a floor entered downwards keeps it, its label hidden).
        VezKindLabel_Show();
        VezWallMenus_Enable();
    }
    MnuJnktyKaiko->setEnabled(!Floor.plan.walls.empty());
}

} // namespace semiframe
