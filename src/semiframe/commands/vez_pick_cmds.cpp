/*
 * Draws a wall thickness dimension at a click and runs a two-step height entry, in which a picked
 * wall waits for a typed value. The pick stores the wall's 1-based index and opens the calculator;
 * entryReady tests the text against that wall's kind text, and typed stores the result in the
 * floor. The step and the index carry the state between these calls, and start, typed and cancel
 * all reset both.
 */
#include "semiframe/commands/vez_pick_cmds.h"
#include "platform/core/palette.h"

#include "semiframe/draw/vez_wall_draw.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "semiframe/model/vez_doors.h"
#include "semiframe/model/vez_entry.h"
#include "shared/model/geom/member_piece.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/elements/width_dim.h"
#include "shared/ui/forms/form_state.h"

#include <vector>

namespace semiframe {

namespace {

constexpr int32_t kSunpoColour = vb::palette::kDarkYellow;
constexpr int32_t kAskColour = vb::palette::kYellow;

} // namespace

// ------------------------------------------------------------------ 壁厚表示

QString VezWallSunpoCommand::prompt() const { return QStringLiteral("準躯体壁を指示(中止→[清]ｸﾘｯｸ)"); }

void VezWallSunpoCommand::click(qrt95::PlanPoint& p)
{
    std::vector<qrt95::MemberPiece> pieces;
    for (const qrt95::VezWallRec& v : w.Floor.plan.walls)
        pieces.push_back({v.Cen, v.Face1, v.Face2});
    qrt95::Width_Dim_Draw(w, p.x, p.y, kSunpoColour, int16_t(pieces.size()), pieces);
}

// ------------------------------------------------------------------ 壁高さ入力

QString VezWallHeightCommand::prompt() const
{
    return step_ == Step::PickWall ? QStringLiteral("壁高さ入力する壁を指示。") : QStringLiteral("準躯体壁高さを入力(例2250[Ret])");
}

void VezWallHeightCommand::start()
{
    step_ = Step::PickWall;
    HeightWallIdx = 0;
}

void VezWallHeightCommand::VezWallHeight_Pick(const qrt95::PlanPoint& p)
{
    HeightWallIdx = qrt95::VezWall_AtPoint(w.Floor.plan, p);
    // A miss leaves the step as it was but the index at 0, so a height typed after it changes no
    // wall.
    if (HeightWallIdx == 0)
        return;
    const qrt95::VezWallRec& v = w.Floor.plan.walls[size_t(HeightWallIdx - 1)];
    VezWall_HeightDraw(w.Floor.plan, HeightWallIdx, w.PlanLines, w.PlanHeights);
    qrt95::Name_Text_Draw(v.Cen.x1, v.Cen.y1, v.Cen.R, v.Cen.x2, v.Cen.y2, QStringLiteral("?"), 8, kAskColour);
    step_ = Step::TypeHeight;
    w.Calc_Open(p.x, p.y);
    qrt95::formState().KeyText.clear();
}

bool VezWallHeightCommand::entryReady(const QString& entry) const
{
    // Only a non-empty entry for a picked wall is tested here; the rest passes on to typed, which
    // ends the entry.
    if (step_ != Step::TypeHeight || HeightWallIdx == 0 || entry.trimmed().isEmpty())
        return true;
    return qrt95::VezWallHeight_Entry(w.Floor.plan.walls[size_t(HeightWallIdx - 1)].KindText, entry).has_value();
}

qrt95::Entry VezWallHeightCommand::typed(const QString& entry)
{
    // The index is copied before the reset, so that each return below leaves the command ready for
    // the next wall.
    const int i = HeightWallIdx;
    step_ = Step::PickWall;
    HeightWallIdx = 0;
    w.CalcText_Clear();
    if (i == 0 || i > w.Floor.plan.wallCount())
        return qrt95::Entry::Taken;
    const std::optional<QString> kind = qrt95::VezWallHeight_Entry(w.Floor.plan.walls[size_t(i - 1)].KindText, entry);
    if (kind) {
        // The backup comes before the change, so that undo brings back the earlier kind text.
        w.Undo_Backup();
        w.VezSheet_Invalidate();
        qrt95::VezWallHeight_Set(w.Floor.plan, i, *kind);
        w.VezWall_Write();
    }
    // The "?" goes, the new height shows.
    w.Plan_Redraw();
    return qrt95::Entry::Taken;
}

void VezWallHeightCommand::cancel()
{
    // A "?" left on a wall goes with the command.
    if (step_ == Step::TypeHeight)
        w.Plan_Redraw();
    step_ = Step::PickWall;
    HeightWallIdx = 0;
}

} // namespace semiframe
