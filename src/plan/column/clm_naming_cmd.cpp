// The column window's naming command (柱名称) and its keyboard panel: a click picks a column or
// turns a free part into a column, the name typed on the panel is checked on Return and applied.
#include "plan/column/clm_commands.h"

#include "plan/column/clm_delete.h"
#include "plan/column/clm_dims_draw.h"
#include "plan/column/clm_naming.h"
#include "plan/column/clm_names.h"
#include "plan/column/frm_clm.h"
#include "platform/ui/dialogs.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

namespace {

const QString kPickPrompt = QStringLiteral("名称入力する柱を指示");
const QString kNextPrompt = QStringLiteral("名称入力する柱を指示して下さい");
const QString kEntryCaption = QStringLiteral("図？の柱名称を入力して下さい(増築柱→例CH1200[Ret]）");

// Called with the mark colour when the entry opens and with colour 0 at the same point when it
// ends, so both calls need the same position.
void questionMark(float x, float y, int32_t colour) { qrt95::Label_Text_Draw(x, y, QStringLiteral("?"), 12, colour); }

} // namespace

QString ClmNamingCommand::name() const { return kCmdClmName; }

// While the name is typed the prompt line shows the entry's caption, set with the panel.
QString ClmNamingCommand::prompt() const { return step_ == Step::TypeName ? QString() : prompt_; }

void ClmNamingCommand::start()
{
    step_ = Step::PickColumn;
    // Drops the column of an earlier run, so nothing can be named before a new click.
    target_ = 0;
    prompt_ = kPickPrompt;
    qrt95::setShown(*w.ComHelpBotn, true);
}

// The stored number is checked against the floor as it now stands before it is used as an index.
bool ClmNamingCommand::targetValid() const { return target_ >= 1 && target_ <= w.Floor.clmSu(); }

void ClmNamingCommand::ClmName_Siji(qrt95::PlanPoint& p)
{
    // Clicks are ignored while the key panel is open, so the target cannot change under a
    // half-typed name.
    if (w.KeyPicture->isVisible())
        return;
    qrt95::FormServicesState& st = qrt95::formState();
    ClmNamingPick pick;
    {
        // The inner block ends the life of `busy` before the name entry is opened below.
        qrt95::PlanBusy busy(w);
        target_ = 0;
        pick = ClmName_Pick(w.Floor, p.x, p.y);
        if (pick.target == 0) {
            // An empty message means the click met neither a column nor a free part, and passes
            // silently; a text means that making the column was refused.
            if (!pick.message.isEmpty())
                vbui::MsgBox(pick.message, vbui::vbOKOnly, pick.title);
            return;
        }
        const ColumnRec& col = w.Floor.column(pick.target);
        if (pick.made) {
            // The member parts are painted in colour 0 first, then the new column's outline is
            // drawn over them in the pending colour.
            for (int m : pick.work.members)
                ClmPartShape_Draw(w.Floor.part(m), 0);
            ClmColumnShape_Draw(col, kClmPendingColour);
        } else {
            qrt95::Label_Text_Draw(col.X, col.Y, col.Name, 10, 0);
            if (col.EnFlag == 0)
                ClmColumnShape_Draw(col, kClmPendingColour);
            questionMark(col.X, col.Y, kClmMarkColour);
        }
    }
    target_ = int16_t(pick.target);
    step_ = Step::TypeName;
    const ColumnRec& col = w.Floor.column(target_);
    w.CMDIfmLabel->setCaption(kEntryCaption);
    qrt95::KeyPicture_Show(col.X, col.Y);
    w.ClmMenus_Disable();
    // KeyText holds the prefix while the box shows the proposal. With "C3" proposed, Return takes
    // "C3", but the panel key 5 works on "C" and gives "C5".
    st.KeyText = ClmName_DefaultPrefix(ClmNameTarget{&w.Floor, target_});
    // The proposal (a whole name, or the prefix alone) stands selected; the panel's keys type
    // after the prefix.
    qrt95::KeyProposal_Show(w, ClmName_Proposal(w.Floor, pick, st.KeyMaeText), st.KeyText);
    w.ClmSnpo_Draw(col.X, col.Y, kClmDimColour);
    questionMark(col.X, col.Y, kClmMarkColour);
    w.KeyDspText->SetFocus();
}

void ClmNamingCommand::ClmName_Kettei(QString& name)
{
    step_ = Step::PickColumn;
    if (!targetValid())
        return;
    // A reference into the floor, so the name drawn further down is the one ClmName_Store has just
    // set.
    ColumnRec& col = w.Floor.column(target_);
    // The dimensions and the question mark are painted in colour 0 before the column is redrawn,
    // so that the fresh outline and name come out on top.
    w.ClmSnpo_Draw(col.X, col.Y, 0);
    questionMark(col.X, col.Y, 0);
    w.BeforeChange();
    ClmName_Store(w.Floor, target_, name);
    ClmColumnShape_Draw(col, kClmColumnColour);
    qrt95::Label_Text_Draw(col.X, col.Y, col.Name, 10, kClmNameColour);
    w.Floor_Save();
    prompt_ = kNextPrompt;
    w.ClmMenus_Enable();
    // Remembered for the next column, where it is proposed if the shape matches; only after this
    // copy is the caller's string cleared.
    qrt95::formState().KeyMaeText = name;
    name.clear();
}

void ClmNamingCommand::reopen(const QString& keyText)
{
    qrt95::FormServicesState& st = qrt95::formState();
    st.KeyText = keyText;
    // Without this a bare prefix returned next would again be replaced by the remembered name.
    st.KeyMaeText.clear();
    qrt95::KeyProposal_Show(w, keyText, keyText);
    if (targetValid())
        qrt95::KeyPicture_Show(w.Floor.column(target_).X, w.Floor.column(target_).Y);
    w.KeyDspText->SetFocus();
}

void ClmNamingCommand::notWall(const QString& message)
{
    vbui::MsgBox(message, vbui::vbOKOnly, kClmNameTitle);
    if (targetValid()) {
        // The marks are painted over while the column still exists, because its position is read
        // from the floor and `col` must not be used after Floor_Delete.
        const ColumnRec& col = w.Floor.column(target_);
        w.ClmSnpo_Draw(col.X, col.Y, 0);
        questionMark(col.X, col.Y, 0);
        w.Floor_Delete(ClmKobetu_Marks(w.Floor, col.X, col.Y));
    }
    // Cleared after the deletion, since the number may now belong to another column or to none.
    target_ = 0;
}

void ClmNamingCommand::cancel()
{
    target_ = 0;
    step_ = Step::PickColumn;
}

bool ClmNamingCommand::panelKey(int index)
{
    qrt95::FormServicesState& st = qrt95::formState();
    QString ch;
    qrt95::KeyCode_ToChar(index, ch);
    // CAPS and BS type nothing; an empty character lets them pass through ClmKey_Click without
    // adding to the text.
    if (index == qrt95::kKeyCaps || index == qrt95::kKeyBs)
        ch.clear();
    const ClmKeyOutcome r = ClmKey_Click(index, ch, st.KeyText, ClmNameTarget{&w.Floor, target_});
    if (r.forgetRemembered)
        st.KeyMaeText.clear();
    // The target column has been refused as a wall, so the typed text is not updated and the
    // command goes back to the menu.
    if (r.action == ClmNameAction::RefuseDelete) {
        notWall(r.message);
        w.Return_Menu();
        return true;
    }
    st.KeyText = r.keyText;
    w.KeyDspText->setText(st.KeyText);
    return true;
}

qrt95::Entry ClmNamingCommand::keyed(const QString&)
{
    qrt95::FormServicesState& st = qrt95::formState();
    qrt95::setShown(*w.KeyPicture, false);
    qrt95::WariCom_Show();
    // The box is read rather than the argument, so a proposal left untouched counts as the entry.
    st.KeyText = w.KeyDspText->Text();
    // A number that is no longer valid becomes 0, which the rules treat as no column.
    const ClmNameTarget target{&w.Floor, targetValid() ? target_ : int16_t(0)};
    ClmNameOutcome r = ClmName_Return(st.KeyText, st.KeyMaeText, target);
    if (r.action == ClmNameAction::AskWall) {
        const int answer = vbui::MsgBox(r.message, vbui::vbOKCancel | vbui::vbExclamation, QString());
        if (answer != vbui::vbOK) {
            reopen(r.name);
            return qrt95::Entry::Taken;
        }
        // The second call runs the rules from the start with the question switched off, so it can
        // still end in a refusal.
        r = ClmName_Return(st.KeyText, st.KeyMaeText, target, true);
    }
    switch (r.action) {
    case ClmNameAction::Apply:
        ClmName_Kettei(r.name);
        break;
    case ClmNameAction::Refuse:
        vbui::MsgBox(r.message, vbui::vbOKOnly, kClmNameTitle);
        // The panel was hidden at the top of this method; reopen shows it again for the same
        // target.
        reopen(r.name);
        break;
    case ClmNameAction::RefuseDelete:
        notWall(r.message);
        return qrt95::Entry::Refused;
    default:
        break;
    }
    return qrt95::Entry::Taken;
}

} // namespace plan
