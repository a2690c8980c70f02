// Rebar and formwork conditions of the settings window's left column: the option groups, the
// premium rate, the foundation and ground-slab lengths, SD390 and pressure welding.
#include "platform/core/palette.h"
#include "start/syoki_set_frm.h"

#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "start/syoki_env.h"
#include "start/syoki_logic.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_files.h"

namespace syoki {

namespace {

double num(const QString& s) { return LeadDecimal(s); }

// A length of the foundation and ground-slab boxes passes above 10 and below 60.
bool lengthValid(const QString& t)
{
    const double v = num(t);
    // Both limits are excluded: 10 and 60 are refused, 10.5 and 59 pass.
    return v > 10 && v < 60;
}

// Refuses length L<i> of the foundation or ground-slab boxes with a word.
void lengthRefused(int i)
{
    const QString l = QStringLiteral("L") + QString::number(i);
    EntryRefused(l + QStringLiteral("は10を超え60未満の数値（d）で入力して下さい。"), l + QStringLiteral("入力"));
}

// A box without a line edit reports 0, the same as a caret at the left end.
int caretOf(vbui::ComboBox* c) { return c->lineEdit() ? c->lineEdit()->cursorPosition() : 0; }

void caretToEnd(vbui::ComboBox* c)
{
    if (c->lineEdit())
        c->lineEdit()->setCursorPosition(c->currentText().size());
}

} // namespace

void SyokiSetFrm::setHelpGreen(bool green)
{
    ComHelpBotn->setBackColor(green ? vb::palette::kGreen : int(0x8000000F));
}

// Switches the rebar inputs as one block, called when the rebar yes/no option changes. The length
// arrays are used from index 1, so that the index equals the number in L1 to L3.
void SyokiSetFrm::setRebarEnabled(bool on)
{
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{
             ComOption, TekkinRituFrame, ConKyodoFrame, KuiYNframe, L1L2L3Frame, TekkinAssetuFrame,
             TekkinRituCombo, dmCombo[1], dmCombo[2], dmCombo[3], ComboSD390, LCombo[1], LCombo[2],
             LCombo[3], AssetuCombo})
        enable(c, on);
}

// ---------------------------------------------------------------- option groups

void SyokiSetFrm::SasihikiOpt_Click(int k)
{
    selectOnly(SasihikiOpt.data(), 0, 2, k);
    colourGroup(SasihikiOpt.data(), 3, k);
    S().KataSasihiki = QString::number(k);
}

void SyokiSetFrm::tekkinYnOpt_Click(int k)
{
    selectOnly(tekkinYnOpt.data(), 0, 1, k);
    colourGroup(tekkinYnOpt.data(), 2, k);
    S().TekkinInpSw = QString::number(k);
    setRebarEnabled(k == 1);
}

// Option 1 brings up the SD390 diameter box, with 29 when no diameter is stored, so it reads
// "29φ以上". Other options hide the box and store "0", the value that makes the next switch-on start
// from 29 again.
void SyokiSetFrm::KuiYnOpt_Click(int k)
{
    auto& s = S();
    selectOnly(KuiYnOpt.data(), 0, 1, k);
    colourGroup(KuiYnOpt.data(), 2, k);
    s.Syoki3 = QString::number(k);
    if (k == 1) {
        if (num(s.SD390Dia) == 0)
            s.SD390Dia = QStringLiteral("29");
        ComboSD390->setEditText(s.SD390Dia + QStringLiteral("φ以上"));
        ComboSD390->show();
        // The focus comes after show(), since a hidden widget cannot take it.
        SetFocusTo(ComboSD390);
    } else {
        ComboSD390->hide();
        // Written after the hide, so that "0" is the last value stored even if the box stores its
        // text on losing the focus.
        s.SD390Dia = QStringLiteral("0");
    }
}

// Option 0 hides the size box; 1 to 4 move it to the chosen option, refill its list and give it
// the focus. Indexes outside 0 to 4 change nothing.
void SyokiSetFrm::AssetuOpt_Click(int i)
{
    if (i < 0 || i > 4)
        return;
    auto& s = S();
    selectOnly(AssetuOpt.data(), 0, 4, i);
    if (i == 0) {
        AssetuCombo->hide();
    } else {
        placeAssetuCombo(i);
        // Read before Clear and put back after the refill, so a shown "25" stays when a size has
        // been stored. With Syoki2_2 empty the box starts at "19" instead.
        const QString keep = AssetuCombo->currentText();
        AssetuCombo->Clear();
        AssetuCombo->addItems({"16", "19", "22", "25", "29", "32"});
        AssetuCombo->setEditText(s.Syoki2_2.isEmpty() ? QStringLiteral("19") : keep);
        AssetuCombo->show();
        AssetuCombo->raise();
    }
    s.AssetuSpec = QString::number(i);
    if (i >= 1)
        SetFocusTo(AssetuCombo);
}

void SyokiSetFrm::ClmHoopBTN_Click(int k)
{
    if (k == 1) S().ClmHoopRitu = QStringLiteral("1.5");
    else if (k == 2) S().ClmHoopRitu = QStringLiteral("1.0");
}

void SyokiSetFrm::WallBeamBTN_Click(int k)
{
    // Entry 0 is a filler that lets k index the table directly; the test below keeps it from being
    // stored.
    static const char* v[] = {"", "上伸長下ｱﾝｶｰ", "上伸長下伸長", "上ｱﾝｶｰ下ｱﾝｶｰ"};
    if (k >= 1 && k <= 3)
        S().WallBeamSw = QString::fromUtf8(v[k]);
}

void SyokiSetFrm::PassSlabBTN_Click(int k)
{
    if (k == 0) S().PassSlabSpec = QStringLiteral("1/2");
    else if (k == 1) S().PassSlabSpec = QStringLiteral("10d150");
}

void SyokiSetFrm::BeamHukuBTN_Click(int k)
{
    if (k == 1) {
        // The combo opens for entry only while OptPicture is visible. Otherwise it is emptied and
        // disabled, and BeamHukuSpec keeps its value; only option 0 clears that.
        if (OptPicture->Visible()) {
            enable(BeamHukuBTNCombo, true);
            SetFocusTo(BeamHukuBTNCombo);
        } else {
            BeamHukuBTNCombo->setEditText(QString());
            enable(BeamHukuBTNCombo, false);
        }
    } else if (k == 0) {
        S().BeamHukuSpec.clear();
        BeamHukuBTNCombo->setEditText(QString());
        enable(BeamHukuBTNCombo, false);
    }
}

// ---------------------------------------------------------------- premium rate

void SyokiSetFrm::TekkinRituCombo_GotFocus()
{
    CalcPicture->hide();
    // With the caret at the end, a single Right already confirms the rate in
    // TekkinRituCombo_KeyDown.
    caretToEnd(TekkinRituCombo);
    RituHelpFlag = 1;
}

// A rate is a whole number of percent; other text puts back the rate in force.
// The tally's rate table goes when the rate really changes.
bool SyokiSetFrm::recordRitu()
{
    auto& s = S();
    const QString text = TekkinRituCombo->currentText();
    if (!IsWholeNumber(text)) {
        TekkinRituCombo->setEditText(TekkinRituMae);
        s.TekkinRitu = TekkinRituMae;
        return false;
    }
    s.TekkinRitu = text;
    // Compared before TekkinRituMae is updated, as it still holds the previous rate. Going from
    // "10" to "12" deletes the table; when the focus then leaves the box and this runs again with
    // "12", nothing differs and a table made since stays.
    if (s.TekkinRitu != TekkinRituMae && JobFileExists(qrt95::TknRituFileName()))
        KillJobFile(qrt95::TknRituFileName());
    TekkinRituMae = s.TekkinRitu;
    return true;
}

// Enter, or Right at the end of the text: the rate is taken and the focus moves on.
void SyokiSetFrm::confirmRitu()
{
    // On refusal recordRitu has already put the old rate back, and the focus stays here for
    // another try.
    if (recordRitu())
        SetFocusTo(dmCombo[1]);
    else
        caretToEnd(TekkinRituCombo);
}

void SyokiSetFrm::TekkinRituCombo_KeyDown(int keyCode)
{
    // Before the end of the text, Right just moves the caret.
    if (keyCode != vbui::vbKeyRight || caretOf(TekkinRituCombo) < TekkinRituCombo->currentText().size())
        return;
    confirmRitu();
}

void SyokiSetFrm::TekkinRituCombo_KeyPress(int& keyAscii)
{
    keyAscii = qrt95::NumberKey_Narrow(keyAscii);
    if (!vbui::EnterTaken(keyAscii))
        return;
    confirmRitu();
}

void SyokiSetFrm::TekkinRituCombo_LostFocus() { recordRitu(); }

// ---------------------------------------------------------------- foundation lengths

// L3 is common to foundation and ground-slab bars: storing one stores the other. A box left as
// it showed its length stores nothing, so that two lengths a file holds apart stay as stored.
void SyokiSetFrm::storeL(int i, const QString& text)
{
    auto& s = S();
    // Example: with "25" stored here and "30" as the ground-slab L3, leaving the box at "25"
    // returns at once and the 30 survives. Entering "28" puts 28 in both.
    if (i == 3 && text == s.Syoki_L3)
        return;
    if (i == 1) s.Syoki_L1 = text;
    else if (i == 2) s.Syoki_L2 = text;
    else {
        s.Syoki_L3 = text;
        dmCombo[3]->setEditText(text);
        s.Syoki_dmL3 = text;
    }
}

// Opening the list fills in the usual length for the concrete class: L1 becomes 45 for class "0"
// and 40 for class "1", while L3 is 25 for both. Other classes leave the text alone. Only the box
// changes here; Enter, an arrow key at the end of the text or loss of focus stores it.
void SyokiSetFrm::LCombo_DropDown(int i)
{
    const QString& cc = S().ConcClass;
    static const char* c0[] = {"", "45", "40", "25"};
    static const char* c1[] = {"", "40", "35", "25"};
    if (cc == QLatin1String("0"))
        LCombo[i]->setEditText(QString::fromUtf8(c0[i]));
    else if (cc == QLatin1String("1"))
        LCombo[i]->setEditText(QString::fromUtf8(c1[i]));
}

void SyokiSetFrm::LCombo_GotFocus(int i)
{
    CalcPicture->hide();
    KisoHelpFlag = 1;
    setHelpGreen(true);
    ComHelpBotn->show();
    caretToEnd(LCombo[i]);
}

// Enter checks the length, stores it and moves on through L1, L2 and L3. A refused length is
// neither stored here nor does the focus move. After L3 the basement count box follows while
// SinkouStep is 0 or less, otherwise SyokiEndCom.
void SyokiSetFrm::LCombo_KeyPress(int i, int& keyAscii)
{
    keyAscii = qrt95::NumberKey_Narrow(keyAscii);
    if (!vbui::EnterTaken(keyAscii))
        return;
    const QString t = LCombo[i]->currentText();
    if (!lengthValid(t)) {
        lengthRefused(i);
        return;
    }
    storeL(i, t);
    if (i < 3)
        SetFocusTo(LCombo[i + 1]);
    else if (Ctx().SinkouStep <= 0)
        SetFocusTo(TikaCombo());
    else
        SetFocusTo(SyokiEndCom);
}

void SyokiSetFrm::LCombo_KeyDown(int i, int keyCode)
{
    const QString t = LCombo[i]->currentText();
    // Arrow keys are ignored for an empty or out-of-range length, without the message that Enter
    // gives.
    if (t.isEmpty() || !lengthValid(t))
        return;
    // A variable, because LCombo_KeyPress takes the key by reference.
    int enter = vbui::vbKeyReturn;
    if (keyCode == vbui::vbKeyRight && caretOf(LCombo[i]) >= t.size()) {
        LCombo_KeyPress(i, enter);
    } else if (keyCode == vbui::vbKeyLeft && caretOf(LCombo[i]) == 0) {
        LCombo_KeyPress(i, enter);
        // Must follow the simulated Enter, which stores the length but also moves the focus
        // forward. From L2 the focus goes to L3 first and this call then brings it to L1; from L1
        // it ends on the last ground-slab box.
        SetFocusTo(i == 1 ? dmCombo[3] : LCombo[i - 1]);
    }
}

void SyokiSetFrm::LCombo_LostFocus(int i)
{
    storeL(i, LCombo[i]->currentText());
    KisoHelpFlag = 0;
    setHelpGreen(false);
}

// ---------------------------------------------------------------- ground-slab lengths

void SyokiSetFrm::storedm(int i, const QString& text)
{
    auto& s = S();
    if (i == 3 && text == s.Syoki_dmL3)
        return;
    if (i == 1) s.Syoki_dmL1 = text;
    else if (i == 2) s.Syoki_dmL2 = text;
    else {
        s.Syoki_dmL3 = text;
        LCombo[3]->setEditText(text);
        s.Syoki_L3 = text;
    }
}

void SyokiSetFrm::dmCombo_GotFocus(int i)
{
    DmHelpFlag = 1;
    ComHelpBotn->show();
    setHelpGreen(true);
    caretToEnd(dmCombo[i]);
    // Does nothing while the box shows the stored L3; a differing text becomes the L3 of both
    // groups on arrival.
    if (i == 3)
        storedm(3, dmCombo[3]->currentText());
}

void SyokiSetFrm::dmCombo_KeyPress(int i, int& keyAscii)
{
    keyAscii = qrt95::NumberKey_Narrow(keyAscii);
    if (!vbui::EnterTaken(keyAscii))
        return;
    const QString t = dmCombo[i]->currentText();
    if (!lengthValid(t)) {
        lengthRefused(i);
        return;
    }
    storedm(i, t);
    // Enter runs through the three ground-slab boxes and then on to the first foundation box.
    SetFocusTo(i < 3 ? dmCombo[i + 1] : LCombo[1]);
}

void SyokiSetFrm::dmCombo_KeyDown(int i, int keyCode)
{
    const QString t = dmCombo[i]->currentText();
    if (t.isEmpty() || !lengthValid(t))
        return;
    if (keyCode == vbui::vbKeyRight && caretOf(dmCombo[i]) >= t.size()) {
        int enter = vbui::vbKeyReturn;
        dmCombo_KeyPress(i, enter);
    } else if (keyCode == vbui::vbKeyLeft && caretOf(dmCombo[i]) == 0) {
        // Stored directly rather than through a simulated Enter, so the focus goes straight back
        // one box, or from L1 to the premium rate.
        storedm(i, t);
        SetFocusTo(i == 1 ? static_cast<vbui::Control*>(TekkinRituCombo) : dmCombo[i - 1]);
    }
}

void SyokiSetFrm::dmCombo_LostFocus(int i)
{
    storedm(i, dmCombo[i]->currentText());
    DmHelpFlag = 0;
    setHelpGreen(false);
}

void SyokiSetFrm::dmCombo_Click(int i)
{
    // A choice from the list is stored at once for L1 only; L2 and L3 wait for Enter, an arrow key
    // or loss of focus.
    if (i == 1)
        storedm(1, dmCombo[1]->currentText());
}

// ---------------------------------------------------------------- SD390 and pressure welding

void SyokiSetFrm::ComboSD390_GotFocus()
{
    SD390HelpFlag = 1;
    setHelpGreen(true);
    ComHelpBotn->show();
}

void SyokiSetFrm::ComboSD390_KeyPress(int& keyAscii)
{
    keyAscii = qrt95::NumberKey_Narrow(keyAscii);
    if (!vbui::EnterTaken(keyAscii))
        return;
    // The box shows the size with a suffix, so "29φ以上" gives "29". Text that does not begin with a
    // listed size leaves the stored diameter and the focus as they are.
    const QString two = ComboSD390->currentText().left(2);
    if (FoundIn(two, QStringLiteral("19*22*25*29*32*35"))) {
        S().SD390Dia = two;
        SetFocusTo(LCombo[1]);
    }
}

void SyokiSetFrm::ComboSD390_KeyDown(int keyCode)
{
    // Left works at any caret position here, unlike in the length boxes, where the caret must
    // stand at the start.
    if (keyCode != vbui::vbKeyLeft)
        return;
    // switched off as by a click on SD390なし
    S().SD390Dia = QStringLiteral("0");
    // Also hides the box and updates Syoki3 and the option buttons, which storing the diameter
    // alone would not do.
    KuiYnOpt_Click(0);
}

void SyokiSetFrm::ComboSD390_LostFocus()
{
    SD390HelpFlag = 0;
    setHelpGreen(false);
    // the box as it showed the stored diameter leaves it as stored ("2,800+" stays whole)
    if (ComboSD390->isVisible() && ComboSD390->currentText() != S().SD390Dia + QStringLiteral("φ以上"))
        S().SD390Dia = ComboSD390->currentText().left(2);
}

void SyokiSetFrm::AssetuCombo_Click()
{
    // Stored before the focus moves on; a non-empty Syoki2_2 also makes AssetuOpt_Click keep the
    // shown size instead of going back to 19.
    S().Syoki2_2 = AssetuCombo->currentText();
    SetFocusTo(TikaCombo());
}

void SyokiSetFrm::AssetuCombo_KeyPress(int& keyAscii)
{
    keyAscii = qrt95::NumberKey_Narrow(keyAscii);
    S().Syoki2_2 = AssetuCombo->currentText();
    vbui::EnterTaken(keyAscii);
    SetFocusTo(TikaCombo());
}

void SyokiSetFrm::AssetuCombo_KeyDown(int keyCode)
{
    // Up returns to the foundation L3 only when the box holds a size above 0.
    if (keyCode == vbui::vbKeyUp && num(AssetuCombo->currentText()) > 0)
        SetFocusTo(LCombo[3]);
}

} // namespace syoki
