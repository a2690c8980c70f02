// The card figures, their printed twins and the detail sheet of the window, drawn by the
// sheet drawings on the window's model.
#include "lists/column/clm_fig_bartext.h"
#include "lists/column/clm_fig_column.h"
#include "lists/column/clm_fig_model.h"
#include "lists/column/clm_sheet_binding.h"
#include "lists/column/frm_clm_list.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"

namespace lists {

clm::ClmSheetEnv& FrmCLMlist::sheetEnv()
{
    clm::ClmSheetEnv& env = Sheet->env();
    env.page = clm::pageFromModel(M, qrt95::jobSettings().KaiName(M.st.CurKai), qrt95::jobContext().KojiMei);
    env.barEntry = barEntry();
    return env;
}

void FrmCLMlist::ClmFigure_Draw(int mark, int colour)
{
    clm::ClmSheetEnv& env = sheetEnv();
    clm::ClmFig f = clm::figFromModel(M, mark);
    clm::ClmFigure_Draw(f, env, colour);
    clm::figToModel(f, M, mark);
}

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
    if (!Picture2->Visible())
        return;
    // The sheet takes the size of its mark: its buttons keep to its corners.
    const double h = ComListClose->Height();
    ComListClose->setLeft(Picture2->ScaleLeft());
    ComListClose->setTop(Picture2->ScaleTop());
    ComListCopy->setLeft(Picture2->ScaleLeft() + Picture2->ScaleWidth() - ComListClose->Width() -
                         ComListClose->Width() / 20);
    ComListCopy->setTop(ComListClose->Top());
    ComMaeListCopy->setLeft(ComListClose->Left());
    ComMaeListCopy->setTop(Picture2->ScaleTop() + Picture2->ScaleHeight() + h + h / 5);
}

void FrmCLMlist::WcHoopShape_Begin()
{
    Sheet->hoopShapeBegin();
}

} // namespace lists
