// The options panel (ｵﾌﾟｼｮﾝ設定) and the help button of the settings window.
#include "start/syoki_set_frm.h"

#include "shared/model/jobfiles/job_settings.h"
#include "start/syoki_env.h"
#include "start/syoki_logic.h"

namespace syoki {

// Locks or frees the controls around the options panel as one group. ComHelpBotn is not in the
// group, so this call leaves its state alone.
void SyokiSetFrm::setMainEnabled(bool on)
{
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{
             SasihikiFrame, TekkinYNframe, KuiYNframe, TekkinRituFrame, ConKyodoFrame, L1L2L3Frame,
             TekkinAssetuFrame, KozoFrame, ComOption, SyokiEndCom, SyokiEscCom})
        enable(c, on);
}

void SyokiSetFrm::ComOption_Click()
{
    setMainEnabled(false);
    // Show comes before the focus call, because SetFocusTo ignores a hidden control.
    OptPicture->show();
    OptPicture->raise();
    SetFocusTo(OptEndCom);
}

void SyokiSetFrm::OptEndCom_Click()
{
    OptPicture->hide();
    // The main controls are enabled first; TekkinRituCombo sits in one of the locked frames, and
    // SetFocusTo turns a disabled control down.
    setMainEnabled(true);
    SetFocusTo(TekkinRituCombo);
}

void SyokiSetFrm::BeamHukuBTNCombo_Commit()
{
    auto& s = S();
    // Starts from the stored value, since BeamHukuAccept leaves it alone for an entry of exactly
    // 1; that entry then writes back what was there.
    QString field = s.BeamHukuSpec;
    QString shown;
    if (!BeamHukuAccept(BeamHukuBTNCombo->currentText(), field, shown)) {
        // refused: no anchorage
        BeamHukuBTNCombo->setEditText(QString());
        selectFromCode(BeamHukuBTN[0]);
    } else {
        s.BeamHukuSpec = field;
        BeamHukuBTNCombo->setEditText(shown);
        if (!BeamHukuBTN[1]->isChecked())
            selectFromCode(BeamHukuBTN[1]);
    }
    SetFocusTo(OptEndCom);
}

// Boxes 0 and 2 hold diameters, 1 and 3 the counts beside them, so the partner of 2 is 3 and the
// partner of 1 is 0. A text outside the permitted list empties both box and field.
void SyokiSetFrm::cSlab_Commit(int box)
{
    auto& s = S();
    QString* field[4] = {&s.cSlabBotKei, &s.cSlabBotHon, &s.cSlabTopKei, &s.cSlabTopHon};
    const bool kei = box == 0 || box == 2;
    const int partner = kei ? box + 1 : box - 1;
    vbui::ComboBox* cb = cSlabCombo[box];
    const QString t = cb->currentText();
    const QStringList& permitted = kei ? CSlabKeiList() : CSlabHonList();
    if (!permitted.contains(t)) {
        cb->setEditText(QString());
        field[box]->clear();
        return;
    }
    *field[box] = t;
    // a diameter pair goes with a count pair, a single diameter with a single count
    const bool mismatch = CSlabMismatch(t, *field[partner]);
    // The diameter wins: a new diameter that does not match empties the count, while a count that
    // does not match is itself emptied and the focus stays.
    if (kei) {
        if (mismatch) {
            cSlabCombo[partner]->setEditText(QString());
            field[partner]->clear();
        }
        SetFocusTo(cSlabCombo[partner]);
    } else if (mismatch) {
        cb->setEditText(QString());
        field[box]->clear();
    } else {
        SetFocusTo(box == 1 ? static_cast<vbui::Control*>(cSlabCombo[2]) : OptEndCom);
    }
}

void SyokiSetFrm::ComHelpBotn_MouseDown()
{
    int topic = 0;
    // The first condition that holds decides, so a set flag higher up hides the ones below it.
    if (DmHelpFlag == 1) topic = 1;
    else if (KisoHelpFlag == 1) topic = 2;
    else if (EachKaiHelpFlag == 1) topic = 3;
    else if (KaiHelpFlag == 1) topic = 4;
    else if (SD390HelpFlag == 1) topic = 5;
    else if (ClGlIdx != 0) topic = 6;
    else if (KaiIdx != 0) topic = 7;
    else if (RituHelpFlag == 1) topic = 8;
    if (topic == 0)
        return;
    InfoBox(HelpText(topic), HelpTitle(topic));
    switch (topic) {
    case 1: SetFocusTo(dmCombo[1]); break;
    case 2: SetFocusTo(LCombo[1]); break;
    case 3:
    case 4:
    case 7:
        // KaiIdx also serves as an array index here, so it is checked against 1 to 26 first.
        if (KaiIdx >= 1 && KaiIdx <= 26) SetFocusTo(KaiText[KaiIdx]);
        break;
    case 5: SetFocusTo(ComboSD390); break;
    case 6:
        if (ClGlIdx >= 1 && ClGlIdx <= 5) SetFocusTo(ClGlText[ClGlIdx]);
        break;
    case 8:
        // the advice on the drop-down lists is given once per visit of the rate box
        RituHelpFlag = 0;
        SetFocusTo(TekkinRituCombo);
        break;
    default: break;
    }
}

} // namespace syoki
