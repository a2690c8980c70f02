// The column window's naming command (柱名称) and its keyboard panel: a click picks a column or
// turns a free part into a column, the name typed on the panel is checked on Return and applied.
#include "plan/column/frm_clm.h"

#include "plan/column/clm_delete.h"
#include "plan/column/clm_dims_draw.h"
#include "plan/column/clm_naming.h"
#include "plan/column/clm_names.h"
#include "platform/ui/dialogs.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

namespace {

const QString kNamePickPrompt = QStringLiteral("名称入力する柱を指示");
const QString kNameNextPrompt = QStringLiteral("名称入力する柱を指示して下さい");
const QString kNameEntryCaption = QStringLiteral("図？の柱名称を入力して下さい(増築柱→例CH1200[Ret]）");

void questionMark(float x, float y, int32_t colour) { qrt95::Label_Text_Draw(x, y, QStringLiteral("?"), 12, colour); }

} // namespace

void frmCLM::registerNamingCommands()
{
    qrt95::PlanCommandHooks c;
    c.name = kCmdClmName;
    c.firstPrompt = kNamePickPrompt;
    c.keepsMarks = true;
    c.onStart = [this] {
        SijiCLMNo = 0;
        SijiPartNo = 0;
        NameTarget = 0;
        qrt95::setShown(*ComHelpBotn, true);
    };
    c.onClick = [this](float& x, float& y) { ClmName_Siji(x, y); };
    Command_Register(c);

    // The entry shows its text in the case of the panel's letter keys.
    KeyDspText->onChange = [this] {
        const QString t = KeyDspText->Text();
        const QString cased = qrt95::formState().KeyCapsFlag == 1 ? t.toUpper() : t.toLower();
        if (cased != t)
            KeyDspText->setText(cased);
        KeyDspText->setCursorPosition(int(KeyDspText->Text().size()));
    };
}

bool frmCLM::NameTarget_Valid() const { return NameTarget >= 1 && NameTarget <= Floor.clmSu(); }

void frmCLM::ClmName_Siji(float x, float y)
{
    if (KeyPicture->isVisible())
        return;
    qrt95::FormServicesState& st = qrt95::formState();
    ClmNamingPick pick;
    {
        qrt95::PlanBusy busy(*this);
        SijiPartNo = 0;
        SijiCLMNo = 0;
        NameTarget = 0;
        pick = ClmName_Pick(Floor, x, y);
        if (pick.target == 0) {
            if (!pick.message.isEmpty())
                vbui::MsgBox(pick.message, vbui::vbOKOnly, pick.title);
            return;
        }
        const ColumnRec& col = Floor.column(pick.target);
        if (pick.made) {
            SijiPartNo = int16_t(pick.part);
            for (int m : pick.work.members)
                ClmPartShape_Draw(Floor.part(m), 0);
            ClmColumnShape_Draw(col, kClmPendingColour);
        } else {
            SijiCLMNo = int16_t(pick.column);
            qrt95::Label_Text_Draw(col.X, col.Y, col.Name, 10, 0);
            if (col.EnFlag == 0)
                ClmColumnShape_Draw(col, kClmPendingColour);
            questionMark(col.X, col.Y, kClmMarkColour);
        }
    }
    NameTarget = int16_t(pick.target);
    const ColumnRec& col = Floor.column(NameTarget);
    CMDIfmLabel->setCaption(kNameEntryCaption);
    qrt95::KeyPicture_Show(col.X, col.Y);
    st.KeyText = ClmName_DefaultPrefix(ClmNameTarget{&Floor, NameTarget});
    KeyDspText->setText(ClmName_Proposal(Floor, pick, st.KeyMaeText));
    ClmSnpo_Draw(col.X, col.Y, kClmDimColour);
    questionMark(col.X, col.Y, kClmMarkColour);
    KeyDspText->SetFocus();
}

void frmCLM::ClmName_Kettei(QString& name)
{
    if (!NameTarget_Valid())
        return;
    ColumnRec& col = Floor.column(NameTarget);
    ClmSnpo_Draw(col.X, col.Y, 0);
    questionMark(col.X, col.Y, 0);
    ClmName_Store(Floor, NameTarget, name);
    ClmColumnShape_Draw(col, kClmColumnColour);
    qrt95::Label_Text_Draw(col.X, col.Y, col.Name, 10, kClmNameColour);
    Floor_Save();
    Prompt_Show(kNameNextPrompt);
    ClmMenus_Enable();
    qrt95::formState().KeyMaeText = name;
    name.clear();
}

void frmCLM::NameEntry_Reopen(const QString& keyText)
{
    qrt95::FormServicesState& st = qrt95::formState();
    st.KeyText = keyText;
    st.KeyMaeText.clear();
    KeyDspText->setText(keyText);
    if (NameTarget_Valid())
        qrt95::KeyPicture_Show(Floor.column(NameTarget).X, Floor.column(NameTarget).Y);
    KeyDspText->SetFocus();
}

void frmCLM::NameEntry_NotWall(const QString& message)
{
    vbui::MsgBox(message, vbui::vbOKOnly, kClmNameTitle);
    if (NameTarget_Valid()) {
        const ColumnRec& col = Floor.column(NameTarget);
        ClmSnpo_Draw(col.X, col.Y, 0);
        questionMark(col.X, col.Y, 0);
        ClmKobetu_Sakujyo(col.X, col.Y);
    }
    NameTarget = 0;
    Return_Menu();
}

void frmCLM::KeyCom_Click(int index)
{
    if (index == 39) {
        KeyEnter();
        return;
    }
    qrt95::FormServicesState& st = qrt95::formState();
    QString ch;
    qrt95::KeyCode_ToChar(index, ch);
    if (index == 37 || index == 38)
        ch.clear();
    const ClmKeyOutcome r = ClmKey_Click(index, ch, st.KeyText, ClmNameTarget{&Floor, NameTarget});
    if (r.forgetRemembered)
        st.KeyMaeText.clear();
    if (r.action == ClmNameAction::RefuseDelete) {
        NameEntry_NotWall(r.message);
        return;
    }
    st.KeyText = r.keyText;
    KeyDspText->setText(st.KeyText);
}

void frmCLM::KeyDspText_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    KeyEnter();
}

void frmCLM::KeyEnter()
{
    qrt95::FormServicesState& st = qrt95::formState();
    qrt95::setShown(*KeyPicture, false);
    qrt95::WariCom_Show();
    st.KeyText = KeyDspText->Text();
    if (Cmd.CmdName != kCmdClmName)
        return;
    const ClmNameTarget target{&Floor, NameTarget_Valid() ? NameTarget : int16_t(0)};
    ClmNameOutcome r = ClmName_Return(st.KeyText, st.KeyMaeText, target);
    if (r.action == ClmNameAction::AskWall) {
        const int answer = vbui::MsgBox(r.message, vbui::vbOKCancel | vbui::vbExclamation, QString());
        if (answer != vbui::vbOK) {
            NameEntry_Reopen(r.name);
            return;
        }
        r = ClmName_Return(st.KeyText, st.KeyMaeText, target, true);
    }
    switch (r.action) {
    case ClmNameAction::Apply:
        ClmName_Kettei(r.name);
        break;
    case ClmNameAction::Refuse:
        vbui::MsgBox(r.message, vbui::vbOKOnly, kClmNameTitle);
        NameEntry_Reopen(r.name);
        break;
    case ClmNameAction::RefuseDelete:
        NameEntry_NotWall(r.message);
        break;
    default:
        break;
    }
}

} // namespace plan
