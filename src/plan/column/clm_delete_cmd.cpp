// The column window's deletions: 個別削除 (what lies under a click) and 矩囲削除 (what lies
// wholly inside a box of two clicks).
#include "plan/column/clm_commands.h"

#include "plan/column/clm_delete.h"
#include "plan/column/clm_dims_draw.h"
#include "plan/column/frm_clm.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

namespace {

// What both deletions do first.
void deleteStart(frmCLM& w)
{
    w.CalcMae_Clear();
    qrt95::setShown(*w.ComHelpBotn, false);
}

} // namespace

void frmCLM::Floor_Delete(const ClmDeleteMarks& marks)
{
    // The backup comes before the floor is touched.
    Undo_Backup();
    {
        // The inner block ends the busy state before the floor is saved and the menus are set.
        qrt95::PlanBusy busy(*this);
        // Drawing in colour 0 erases the entries. This must precede ClmFloor_Compact, because the
        // marked numbers refer to the floor before renumbering.
        for (int i : marks.markedParts(Floor))
            ClmPartShape_Draw(Floor.part(i), 0);
        for (int m : marks.markedColumns()) {
            const ColumnRec& c = Floor.column(m);
            ClmColumnShape_Draw(c, 0);
            // The name is painted over with the same text, position and size 10 that ClmFloor_Draw
            // uses.
            qrt95::Label_Text_Draw(c.X, c.Y, c.Name, 10, 0);
        }
        ClmFloor_Compact(Floor, marks);
    }
    Floor_Save();
    // The count is read after compacting, so the menus follow what is left.
    ClmEditMenus_Set(Floor.partSu());
}

// ------------------------------------------------------------------ 個別削除

QString ClmDeleteOneCommand::name() const { return kCmdKobetuSakujyo; }

QString ClmDeleteOneCommand::prompt() const { return QStringLiteral("削除する柱を指示して下さい。"); }

void ClmDeleteOneCommand::start() { deleteStart(w); }

void ClmDeleteOneCommand::ClmKobetu_Sakujyo(qrt95::PlanPoint& p) { w.Floor_Delete(ClmKobetu_Marks(w.Floor, p.x, p.y)); }

// ------------------------------------------------------------------ 矩囲削除

QString ClmDeleteBoxCommand::name() const { return kCmdWakuSakujyo; }

QString ClmDeleteBoxCommand::prompt() const { return boxPrompt(QStringLiteral("矩囲領域の第1点を指示。")); }

void ClmDeleteBoxCommand::start()
{
    BoxCommand::start();
    deleteStart(w);
}

void ClmDeleteBoxCommand::boxDone(const ClmBox& box, const qrt95::PlanPoint&)
{
    ClmWaku_Sakujyo(box.x1, box.y1, box.x2, box.y2);
    // With the box handled, the bands are erased and the step goes back to the first corner, so
    // further boxes can be deleted without starting the command again.
    w.Bands_Erase();
    step_ = Step::PickFirstCorner;
    again_ = true;
}

void ClmDeleteBoxCommand::ClmWaku_Sakujyo(float x1, float y1, float x2, float y2)
{
    w.Floor_Delete(ClmWaku_Marks(w.Floor, x1, y1, x2, y2));
}

} // namespace plan
