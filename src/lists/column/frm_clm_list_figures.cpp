// The card figures, their printed twins and the detail sheet of the window, drawn by the
// sheet drawings on the window's model.
#include "lists/column/clm_fig_bartext.h"
#include "lists/column/clm_fig_column.h"
#include "lists/column/clm_fig_model.h"
#include "lists/column/clm_sheet_binding.h"
#include "lists/column/frm_clm_list.h"

#include "lists/column/clm_outline.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"

namespace lists {

// Rebuilds the page values at each call, so fetch the environment right before drawing. The
// reference is to the one environment held by Sheet, not to a copy.
clm::ClmSheetEnv& FrmCLMlist::sheetEnv()
{
    clm::ClmSheetEnv& env = Sheet->env();
    env.page = clm::pageFromModel(M, qrt95::jobSettings().KaiName(M.st.CurKai), qrt95::jobContext().KojiMei);
    env.barEntry = barEntry();
    return env;
}

// The drawing works on a figure copied out of the model. Whatever it changes there reaches the
// model only through figToModel, which therefore comes last.
void FrmCLMlist::ClmFigure_Draw(int mark, int colour)
{
    clm::ClmSheetEnv& env = sheetEnv();
    clm::ClmFig f = clm::figFromModel(M, mark);
    clm::ClmFigure_Draw(f, env, colour);
    clm::figToModel(f, M, mark);
}

// The colour is accepted to match ClmFigure_Draw but is not used.
void FrmCLMlist::ClmBarText_Draw(int mark, int)
{
    clm::ClmSheetEnv& env = sheetEnv();
    clm::ClmFig f = clm::figFromModel(M, mark);
    clm::ClmBarText_Draw(f, env);
    clm::figToModel(f, M, mark);
}

void FrmCLMlist::ClmFigure_Print(int mark, int colour)
{
    clm::ClmSheetEnv& env = sheetEnv();
    // Must follow sheetEnv, which would overwrite the printed values. They stay in the shared
    // environment until the next sheetEnv call puts the screen values back.
    clm::printedPageValues(env.page);
    clm::ClmFig f = clm::figFromModel(M, mark);
    clm::ClmFigure_Print(f, env, colour);
    clm::figToModel(f, M, mark);
}

void FrmCLMlist::ClmBarText_Print(int mark, int)
{
    clm::ClmSheetEnv& env = sheetEnv();
    clm::printedPageValues(env.page);
    clm::ClmFig f = clm::figFromModel(M, mark);
    clm::ClmBarText_Print(f, env);
    clm::figToModel(f, M, mark);
}

void FrmCLMlist::ClmSheet_Open(int mark)
{
    Sheet->openSheet(mark);
    // If the sheet did not open, the buttons keep their places.
    if (!Picture2->Visible())
        return;
    // The sheet takes the size of its mark: its buttons keep to its top corners, 前階ﾃﾞｰﾀｺﾋﾟｰ
    // between them, clear of the mark's heading.
    const double gap = ComListClose->Width() / 20;
    ComListClose->setLeft(Picture2->ScaleLeft());
    ComListClose->setTop(Picture2->ScaleTop());
    // With a sheet from 0 to 100 and a close button 10 wide, the gap is 0.5 and this button starts
    // at 89.5.
    ComListCopy->setLeft(Picture2->ScaleLeft() + Picture2->ScaleWidth() - ComListClose->Width() - gap);
    ComListCopy->setTop(ComListClose->Top());
    const double closeRight = ComListClose->Left() + ComListClose->Width();
    // Centres the button in the free space: with the same numbers and a width of 14 it starts at
    // 42.75, leaving 32.75 on either side.
    ComMaeListCopy->setLeft((closeRight + ComListCopy->Left() - ComMaeListCopy->Width()) / 2);
    ComMaeListCopy->setTop(ComListClose->Top());
}

// Gives an empty list when no sheet is visible or the mark is out of range, so nothing is kept
// clear then.
QVector<QRect> FrmCLMlist::calcKeepClear() const
{
    QVector<QRect> keep;
    const int k = M.st.CurMark;
    if (!Picture2->isVisible() || k < 1 || k > M.ClmSu())
        return keep;
    // Turns two corners in a box's own scale into pixels of `to`, which must be that box or one of
    // its ancestors. Normalizing puts the corners in order when the scale runs upward or leftward.
    auto box = [](const vbui::PictureBox& on, QWidget* to, double x1, double y1, double x2, double y2) {
        const QRect r = QRect(on.toPixel(x1, y1), on.toPixel(x2, y2)).normalized();
        return QRect(on.mapTo(to, r.topLeft()), r.size());
    };
    if (M.mark(k).kind() == ClmKind::Ordinary) {
        keep << Picture2->geometry() << box(*Picture1, Picture1, M.st.ShtX1, M.st.ShtY1, M.st.ShtX2, M.st.ShtY2);
        return keep;
    }
    // Hidden buttons are left out, so the calculator may cover their place.
    for (const vbui::CommandButton* b : {ComListClose, ComListCopy, ComMaeListCopy})
        if (b->isVisible())
            keep << QRect(b->mapTo(Picture1, QPoint(0, 0)), b->size());
    const ClmBox o = ClmOutline_StartBox(M.mark(k).Card);
    keep << box(*Picture2, Picture1, o.xmin, o.ymin, o.xmax, o.ymax);
    return keep;
}

void FrmCLMlist::WcHoopShape_Begin()
{
    Sheet->hoopShapeBegin();
}

} // namespace lists
