// The buttons of the detail sheet: close, data copy and the copy from the floor saved last.
#include "lists/column/clm_list_complete.h"
#include "lists/column/frm_clm_list.h"
#include "platform/ui/fonts.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"

#include <cmath>

namespace lists {

// Returns from the sheet to the index page and brings the mark's card up to date with what was
// entered. CurMark is kept, so the page buttons are set for the mark just closed. With no valid
// mark the sheet still closes, and only the card steps are left out.
void FrmCLMlist::ComListClose_Click()
{
    ClmListState& st = M.st;
    const int k = st.CurMark;
    const bool haveMark = k >= 1 && k <= M.ClmSu();
    // The second bound keeps the index within the label arrays, which hold kClmListMaxSubs
    // elements.
    if (haveMark)
        for (int j = 1; j <= M.mark(k).WcSKsu() && j <= kClmListMaxSubs; ++j) {
            qrt95::setShown(LblWcSKhon(j), false);
            qrt95::setShown(LblWcSKkei(j), false);
        }
    qrt95::setShown(*CalcPicture, false);
    Picture2->Cls();
    qrt95::setShown(*Picture2, false);

    Picture1->setFontName(vbui::kGothic);
    Picture1->setFontSize(qrt95::formState().ScrnFit[4] * qrt95::planView().ViewRitu);
    // Measured after the font is set, since the card drawing below uses these heights. The
    // absolute value covers a page scale that runs upward; a height of 10 puts CardHeadY at 12.
    const float h = float(std::fabs(Picture1->TextHeight(QStringLiteral("柱"))));
    st.CardHeadY = 1.2f * h;
    st.TextH = st.TextH2 = h;
    if (haveMark) {
        // The check has to precede cardColour, which picks olive or dark blue by completeness.
        ClmMark_IsComplete(k);
        const int colour = cardColour(k);
        ClmFigure_Draw(k, colour);
        ClmBarText_Draw(k, colour);
    }
    qrt95::Page_Buttons_Set(*this, kClmCardsPerPage, int16_t(M.ClmSu()), int16_t(k));

    mnuWClayOut->setEnabled(true);
    // Goes before the floor 1 exception, which overrides what it sets for mnuToKakai.
    FloorMenus_Set();
    // on floor 1 the way back to the start stays closed until the floor is opened again
    if (st.CurKai == 1)
        mnuToKakai->setEnabled(false);
    mnufile->setEnabled(true);
    qrt95::setShown(*ComHelpBotn, false);
    st.ItemName.clear();
    Prompt_Idle();
    qrt95::setShown(*ComPrint, true);
    Picture1->SetFocus();   // the keys go back to the cards, not to a button of the closed sheet
}

void FrmCLMlist::ComListCopy_Click()
{
    ClmListState& st = M.st;
    Picture2->Cls();
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{ComListClose, ComListCopy, CalcPicture, Picture2})
        c->setVisible(false);
    st.ItemName.clear();
    qrt95::Page_Buttons_Set(*this, kClmCardsPerPage, int16_t(M.ClmSu()), int16_t(st.CurMark));
    Picture1->SetFocus();
    ListPrompt_Show(kListCopyPrompt, kPromptOrange);
    // The source is remembered with its page and floor, because the target may be picked after
    // moving to another floor.
    st.CopyMark = st.CurMark;
    st.CopyPage = st.CurPage;
    st.CopyKai = st.CurKai;
    if (st.CurMark >= 1 && st.CurMark <= M.ClmSu()) {
        const ClmKind kind = M.mark(st.CurMark).kind();
        if (kind == ClmKind::Wall)
            st.CopyKind = QStringLiteral("W");
        else if (kind == ClmKind::Ordinary)
            st.CopyKind = QStringLiteral("C");
    }
}

// Copies only when bar entry is on and MaeIdx, counted from 1, lies within M.mae; otherwise the
// sheet is simply reopened.
void FrmCLMlist::ComMaeListCopy_Click()
{
    ClmListState& st = M.st;
    qrt95::setShown(*CalcPicture, false);
    if (barEntry() && st.MaeIdx >= 1 && st.MaeIdx <= M.mae.size())
        ClmPrevFloor_Copy(M, st.CurMark, st.MaeIdx);
    // Cleared whether or not a copy was made, so the same source is not used twice.
    st.MaeIdx = 0;
    ClmSheet_Open(st.CurMark);
    if (M.mark(st.CurMark).kind() == ClmKind::Wall)
        WcHoopShape_Begin();
    qrt95::setShown(*ComMaeListCopy, false);
    // When the hoop shape step has taken over, its mode and prompt must stay; the idle prompt is
    // for the other cases.
    if (st.ItemName != kHoopShapeMode) {
        ListPrompt_Show(kListIdleSheetPrompt, kPromptOrange);
        st.ItemName.clear();
    }
}

} // namespace lists
