// The building section and its floor table: storey heights, per-floor lengths, level steps
// and the calculator that fills them.
#include "start/syoki_set_frm.h"

#include <algorithm>

#include "shared/model/jobfiles/job_settings.h"
#include "start/syoki_env.h"
#include "start/syoki_logic.h"

#include "platform/core/vb_error.h"
#include "platform/ui/dialogs.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"

#include <cmath>
#include <utility>

namespace syoki {

namespace {

double num(const QString& s) { return LeadDecimal(s); }

// A typed entry's number (Entry_Number); one too large to hold is out of every range.
double typedNumber(const QString& typed)
{
    try {
        return qrt95::Entry_Number(typed);
    } catch (const vb::Error&) {
        return HUGE_VAL;
    }
}

// A level step not yet entered is marked as a positive step with an empty box.
const QString kPendingStep = QStringLiteral("999k");

const QString kKaiNotNumber = QStringLiteral("階高は数字（mm）で入力して下さい。");
const QString kKaiEntryTitle = QStringLiteral("階高入力");
const QString kClGlNotNumber = QStringLiteral("CL-GLは数字（mm）で入力して下さい。");
const QString kClGlEntryTitle = QStringLiteral("CL-GL入力");
const QString kKaiOutOfRange = QStringLiteral("階高は100～99999の数値（mm）で入力して下さい。");
const QString kKaiCalcOutOfRange = QStringLiteral("階高は100～10000の数値（mm）で入力して下さい。");
const QString kClGlOutOfRange = QStringLiteral("CL-GLは0～3000の数値（mm）で入力して下さい。");
const QString kClGlCalcOutOfRange = QStringLiteral("CL-GLは0～2000の数値（mm）で入力して下さい。");

// Refuses per-floor length L<which> with a word.
void floorLengthRefused(int which)
{
    const QString l = QStringLiteral("L") + QString::number(which);
    EntryRefused(l + QStringLiteral("は10～50の数値（d）で入力して下さい。"), l + QStringLiteral("入力"));
}

} // namespace

// ---------------------------------------------------------------- section

SectionGeometry SyokiSetFrm::sectionGeometry() const
{
    const auto& s = S();
    SectionGeometry g;
    g.B = static_cast<int>(num(s.TikaSu));
    g.G = static_cast<int>(num(s.TijoSu));
    g.T = static_cast<int>(num(s.ToyaSu));
    g.H = Picture1->Height();
    g.Wd = Picture1->Width();
    return g;
}

void SyokiSetFrm::KozoZu_Dsp()
{
    auto& s = S();
    const SectionGeometry g = sectionGeometry();
    const int K = KaiCount;
    if (K < 0 || K > qrt95::kMaxFloors || g.B < 0 || g.G < 0 || g.T < 0 || g.K() != K)
        return;   // the callers guarantee this; never draw past the floor arrays

    for (int i = 1; i <= 26; ++i) {
        KaiText[i]->hide();
        KaiText[i]->clear();
        KaiL1L2Label[i]->hide();
    }
    for (int i = 1; i <= 5; ++i) {
        ClGlText[i]->hide();
        ClGlText[i]->clear();
        ClGlLabel[i]->hide();
    }
    drawSection(*Picture1, g, sectionPt_);

    const double boxLeft = floorBoxLeft(*Picture1, g, sectionPt_);
    const QFontMetricsF fm(KaiText[1]->font());
    const double twipsPx = Picture1->TwipsPerPixelX();
    const double kw = fm.horizontalAdvance(QStringLiteral("12345678")) * twipsPx;
    const double kh = (fm.height() + 2) * twipsPx;
    kaiBoxW_ = kw;
    const bool rebar = num(s.TekkinInpSw) > 0;
    for (int n = 1; n <= K + 1; ++n) {
        KaiText[n]->setText(s.KaiHeight[n]);
        s.KaiName[n] = FloorName(n, g.B, g.G, g.T);
        if (n > K)
            continue;
        const double top = g.rowTop(n, kh);
        KaiText[n]->Move(boxLeft, top, kw, kh);
        showWhole(KaiText[n], s.KaiHeight[n], kw);
        KaiText[n]->show();
        KaiLabel_Set(n);
        KaiL1L2Label[n]->Move(boxLeft + KaiText[n]->Width(), top);
        KaiL1L2Label[n]->QWidget::setVisible(rebar);
    }
    if (K == 0) {
        KaiL1L2Label[1]->hide();
        hideEachKai();
        if (s.KisoSyoki[1].isEmpty()) {
            QString marker = kPendingStep;
            ClGlMark_Draw(1, g.U(), 3 * g.U(), marker);
            SetFocusTo(ClGlText[1]);
            return;
        }
    }
    // the level steps exist up to the first layer above the above-ground floors
    for (int n = 1; n <= 5 && n <= g.B + g.G + 1; ++n) {
        if (s.KisoSyoki[n].isEmpty())
            continue;
        double XL = 0, XR = 0;
        drawLevelBand(*Picture1, g, n, StoredStepSign(s.KisoSyoki[n]), XL, XR);
        ClGlMark_Draw(n, XL, XR, s.KisoSyoki[n]);
    }
}

void SyokiSetFrm::ClGlMark_Draw(int n, double XL, double XR, QString& text)
{
    if (n < 1 || n > 5)
        return;
    // the mark of a step not yet entered stands as a positive step with an empty box; a stored
    // step is drawn as the calculations count it
    const bool pending = text == kPendingStep;
    const QPointF at = drawLevelMark(*Picture1, sectionGeometry(), n, XL, XR, pending ? 1 : StoredStepSign(text));
    if (pending)
        text.clear();
    ClGlText[n]->Move(at.x(), at.y());
    showWhole(ClGlText[n], text, clGlBoxW_);
    ClGlText[n]->show();
    ClGlText[n]->raise();
    // Beside the box on the right, or on its left where the section ends too soon.
    const double gap = Picture1->TwipsPerPixelX() * 3;
    double labelLeft = at.x() + ClGlText[n]->Width() + gap;
    if (labelLeft + ClGlLabel[n]->Width() > Picture1->ScaleLeft() + Picture1->ScaleWidth())
        labelLeft = at.x() - gap - ClGlLabel[n]->Width();
    ClGlLabel[n]->Move(labelLeft, at.y());
    ClGlLabel[n]->show();
}

void SyokiSetFrm::showWhole(vbui::TextBox* box, const QString& text, double minWidth)
{
    box->setText(text);
    // A box a text does not fit widens to it, with the box's inner margins and the caret's pixel
    // beside it; one it fits keeps its width.
    const double twipsPx = Picture1->TwipsPerPixelX();
    const double textPx = std::ceil(QFontMetricsF(box->font()).horizontalAdvance(text));
    const bool fits = (textPx + kBoxTextMargin) * twipsPx <= minWidth;
    box->Move(box->Left(), box->Top(), fits ? minWidth : (textPx + kBoxTextMargin + 1) * twipsPx, box->Height());
}

// ---------------------------------------------------------------- calculator

void SyokiSetFrm::Syoki_CalcPicture_Show()
{
    const double pw = CalcPicture->Width();
    CalcPicture->Move(Picture1->ScaleLeft() + Picture1->ScaleWidth() - pw - pw / 20, Picture1->ScaleTop() + pw / 20);
    CalcPicture->show();
    CalcPicture->raise();
    CalcDspCombo->setEditText(QString());
    CalcAskLabel->setCaption(CalcTarget == QLatin1String("GCL") ? kClGlAsk : kKaiAsk);
}

// A row of the section under the calculator (top to bottom, reaching right to `right`): the
// calculator goes to the table's bottom corner, clear of it.
void SyokiSetFrm::Syoki_CalcPicture_KeepClear(double top, double bottom, double right)
{
    if (right > CalcPicture->Left() && bottom > CalcPicture->Top() && top < CalcPicture->Top() + CalcPicture->Height()) {
        const double pw = CalcPicture->Width();
        CalcPicture->Move(CalcPicture->Left(),
                          Picture1->ScaleTop() + Picture1->ScaleHeight() - CalcPicture->Height() - pw / 20);
    }
}

void SyokiSetFrm::CalcDsp_Follow(vbui::TextBox* box)
{
    // The display follows the typing, not the texts a commit or a refusal puts into the box
    // (the calculator is shut by then).
    if (CalcPicture->isVisible() && focused() == box)
        CalcDspCombo->setEditText(box->text());
}

vbui::TextBox* SyokiSetFrm::CalcEntryBox() const
{
    if (!CalcPicture->isVisible())
        return nullptr;
    if (CalcTarget == QLatin1String("KAI") && KaiIdx >= 1 && KaiIdx <= 26)
        return KaiText[KaiIdx];
    if (CalcTarget == QLatin1String("GCL") && ClGlIdx >= 1 && ClGlIdx <= 5)
        return ClGlText[ClGlIdx];
    return nullptr;
}

bool SyokiSetFrm::CalcPicture_IsOpenFor(const vbui::TextBox* box) const { return box && CalcEntryBox() == box; }

void SyokiSetFrm::CalcText_Typed(const vbui::TextBox* box)
{
    if (CalcPicture_IsOpenFor(box))
        CalcTextRef() = qrt95::NumberText_Narrow(box->text()).trimmed();
}

void SyokiSetFrm::CalcDsp_Typed()
{
    if (vbui::TextBox* box = CalcEntryBox()) {
        CalcTextRef() = qrt95::NumberText_Narrow(CalcDspCombo->currentText()).trimmed();
        box->setText(CalcTextRef());
    }
}

// The box of a refused entry gets the focus back and runs its focus handling, which shows the
// calculator again: the focus a closed message gives back to its window comes with no focus
// event of the box's own. Its handling keeps a calculator already open for it as it stands.
void SyokiSetFrm::refocus(vbui::Control* box)
{
    if (focused() != box->widget())
        SetFocusTo(box);
    if (box->onGotFocus)
        box->onGotFocus();
}

void SyokiSetFrm::CalcCom_Click(int index)
{
    calcOffered_ = false;
    QString& ct = CalcTextRef();
    if (index >= 0 && index <= 9) {
        ct += QString::number(index);
    } else if (index == 17) {
        if (!ct.isEmpty())
            ct.chop(1);
    } else if (index == 16) {
        QString& cv = CalcValTextRef();
        CalcPicture->hide();
        if (ct.isEmpty() && !CalcDspCombo->currentText().isEmpty())
            ct = qrt95::NumberText_Narrow(CalcDspCombo->currentText()).trimmed();
        cv = CalcLeadValText(ct);
        auto addHistory = [this](const QString& t) {
            if (!t.isEmpty() && CalcDspCombo->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                CalcDspCombo->insertItem(0, t);
        };
        if (CalcTarget == QLatin1String("KAI") && KaiIdx >= 1 && KaiIdx <= 26) {
            auto& s = S();
            // an empty entry repeats the height of the floor below
            if (typedNumber(cv) == 0 && KaiIdx > 1 && StoredHeight(s.KaiHeight[KaiIdx - 1]) != 0) {
                ct = s.KaiHeight[KaiIdx - 1];
                cv = s.KaiHeight[KaiIdx - 1];
            }
            const double v = typedNumber(cv);
            if (v < 10 || v > 10000) {
                if (!ct.isEmpty())   // nothing typed is no entry to refuse
                    EntryRefused(kKaiCalcOutOfRange, kKaiEntryTitle);
                ct.clear();   // the refused entry is given up with the box's text
                KaiText_ShowStored(KaiIdx);
                refocus(KaiText[KaiIdx]);
                return;
            }
            cv = ExprCalc(ct);
            addHistory(ct);
            ct.clear();
            KaiText[KaiIdx]->setText(cv);
            KaiText_Enter(KaiIdx);
            return;   // the box now in entry has put its own offer into the display
        } else if (CalcTarget == QLatin1String("GCL") && ClGlIdx >= 1 && ClGlIdx <= 5) {
            const int k = ClGlIdx;
            int enter = vbui::vbKeyReturn;
            if (ct.isEmpty()) {
                cv.clear();
                ClGlText[k]->setText(QString());
                ClGlText_KeyPress(k, enter);
            } else {
                const double v = typedNumber(ct);
                if (ct != QLatin1String("0") && (v < 0 || v > 2000)) {
                    EntryRefused(kClGlCalcOutOfRange, kClGlEntryTitle);
                    ct.clear();   // the refused entry is given up with the box's text
                    showWhole(ClGlText[k], S().KisoSyoki[k], clGlBoxW_);
                    refocus(ClGlText[k]);
                    return;
                }
                cv = ExprCalc(ct);
                if (cv == QLatin1String("ERROR")) {   // not a step: refused like one out of range
                    EntryRefused(kClGlNotNumber, kClGlEntryTitle);   // the formula kept to be mended
                    showWhole(ClGlText[k], S().KisoSyoki[k], clGlBoxW_);
                    refocus(ClGlText[k]);
                    return;
                }
                addHistory(ct);
                ct.clear();
                ClGlText[k]->setText(cv);
                ClGlText_KeyPress(k, enter);
                return;
            }
        }
    }
    // the keys are in the box the calculator is open for: it shows what they wrote
    if (vbui::TextBox* box = CalcEntryBox(); box && ((index >= 0 && index <= 9) || index == 17))
        box->setText(ct);
    CalcDspCombo->setEditText(CalcTextRef());
}

void SyokiSetFrm::CalcDspCombo_KeyPress(int& keyAscii)
{
    keyAscii = qrt95::NumberKey_Narrow(keyAscii);
    // The value the box shows for the box in entry is replaced by what is typed; Backspace
    // edits it.
    if (std::exchange(calcOffered_, false) && keyAscii >= 32)
        CalcDspCombo->setEditText(QString());
    if (vbui::EnterTaken(keyAscii))
        CalcCom_Click(16);
}

// ---------------------------------------------------------------- level steps

void SyokiSetFrm::ClGlText_GotFocus(int k)
{
    if (CalcPicture_IsOpenFor(ClGlText[k])) {
        ComHelpBotn->show();
        return;
    }
    CalcTarget = QStringLiteral("GCL");
    ClGlIdx = static_cast<int16_t>(k);
    KaiIdx = 0;
    Syoki_CalcPicture_Show();
    const vbui::Control* label = ClGlLabel[k];
    Syoki_CalcPicture_KeepClear(std::min(ClGlText[k]->Top(), label->Top()),
                                std::max(ClGlText[k]->Top() + ClGlText[k]->Height(), label->Top() + label->Height()),
                                std::max(ClGlText[k]->Left() + ClGlText[k]->Width(), label->Left() + label->Width()));
    if (StoredStep(S().KisoSyoki[k]) > 0)
        CalcDspCombo->setEditText(S().KisoSyoki[k]);
    calcOffered_ = true;
    ComHelpBotn->show();
}

void SyokiSetFrm::ClGlText_LostFocus(int) { ComHelpBotn->hide(); }

void SyokiSetFrm::ClGlText_KeyPress(int k, int& keyAscii)
{
    keyAscii = qrt95::NumberKey_Narrow(keyAscii);
    if (!vbui::EnterTaken(keyAscii))
        return;
    auto& s = S();
    // Only a number is a level step: other text is refused with a word, never read as the
    // number it starts with.
    bool isNumber = true;
    const QString typed = StoreyHeight_Narrow(ClGlText[k]->text(), isNumber);
    if (!isNumber) {
        EntryRefused(kClGlNotNumber, kClGlEntryTitle);
        showWhole(ClGlText[k], s.KisoSyoki[k], clGlBoxW_);
        CalcEntry_GiveUp(ClGlText[k]);
        return;
    }
    ClGlText[k]->setText(typed);
    const double v = typedNumber(typed);
    if (v < 0 || std::fabs(v) > 3000) {
        EntryRefused(kClGlOutOfRange, kClGlEntryTitle);
        ClGlText[k]->clear();
        CalcEntry_GiveUp(ClGlText[k]);
        return;
    }
    s.KisoSyoki[k] = ClGlText[k]->text();
    CalcTextRef().clear();   // the entry is taken
    if (k + 1 > num(s.TikaSu) + num(s.TijoSu) + 1 || k + 1 > 5) {
        // the last step: the section shows every step in its place, the calculator is done
        CalcPicture->hide();
        KozoZu_Dsp();
        enable(ComOption, true);
        SyokiEndCom->show();
        // a floor left a height the calculations count as 0 (the steps reached by a click past
        // it) is no height to finish with: its box takes the entry first
        if (const int i = floorWithoutHeight(); i > 0) {
            enable(SyokiEndCom, false);
            SetFocusTo(KaiText[i]);
            return;
        }
        enable(SyokiEndCom, true);
        SetFocusTo(SyokiEndCom);
        return;
    }
    if (s.KisoSyoki[k + 1].isEmpty()) {
        const SectionGeometry g = sectionGeometry();
        QString marker = kPendingStep;
        ClGlMark_Draw(k + 1, g.U(), 3 * g.U(), marker);
    }
    SetFocusTo(ClGlText[k + 1]);
}

void SyokiSetFrm::ClGlText_KeyDown(int k, int keyCode)
{
    if (keyCode == vbui::vbKeyUp) {
        int enter = vbui::vbKeyReturn;
        ClGlText_KeyPress(k, enter);
    } else if (keyCode == vbui::vbKeyDown) {
        S().KisoSyoki[k] = ClGlText[k]->text();
        CalcTextRef().clear();
        if (k == 1) {
            if (KaiCount >= 1)
                SetFocusTo(KaiText[KaiCount]);
        } else {
            SetFocusTo(ClGlText[k - 1]);
        }
    }
}

// ---------------------------------------------------------------- per-floor L1 and L2

void SyokiSetFrm::hideEachKai()
{
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{EachKaiL1Combo, EachKaiL2Combo, EachkaiL1Label,
                                                                   EachkaiL2Label, EachkaiDLabel})
        c->setVisible(false);
}

void SyokiSetFrm::KaiLabel_Set(int i)
{
    if (i < 1 || i > 26)
        return;
    auto& s = S();
    KaiL1L2Label[i]->setCaption(QStringLiteral("(L1=") + s.KaiL1[i] + QStringLiteral("d L2=") + s.KaiL2[i]
                                + QStringLiteral("d)"));
}

// Stores a per-floor length of floor KaiIdx when it passes the length check.
bool SyokiSetFrm::storeFloorLength(int which, const QString& text)
{
    if (KaiIdx < 1 || KaiIdx > 26 || !FloorLengthAccepted(text))
        return false;
    (which == 1 ? S().KaiL1 : S().KaiL2)[KaiIdx] = text;
    KaiLabel_Set(KaiIdx);
    return true;
}

void SyokiSetFrm::EachKai_GotFocus(int)
{
    CalcPicture->hide();
    EachKaiHelpFlag = 1;
    setHelpGreen(true);
    ComHelpBotn->show();
}

// Leaving the box by any way keeps only a length that passes the check; otherwise the box
// shows the floor's stored length again.
void SyokiSetFrm::EachKai_LostFocus(int which)
{
    EachKaiHelpFlag = 0;
    setHelpGreen(false);
    if (KaiIdx < 1 || KaiIdx > 26)
        return;
    vbui::ComboBox* box = which == 1 ? EachKaiL1Combo : EachKaiL2Combo;
    if (!storeFloorLength(which, box->currentText()))
        box->setEditText((which == 1 ? S().KaiL1 : S().KaiL2)[KaiIdx]);
}

void SyokiSetFrm::EachKai_KeyPress(int which, int& keyAscii)
{
    keyAscii = qrt95::NumberKey_Narrow(keyAscii);
    if (keyAscii == vbui::vbKeyBack)
        return;
    if (vbui::EnterTaken(keyAscii)) {
        EachKai_DblClick(which);
        return;
    }
    if (keyAscii < '0' || keyAscii > '9')
        keyAscii = 0;
}

void SyokiSetFrm::EachKai_DblClick(int which)
{
    vbui::ComboBox* box = which == 1 ? EachKaiL1Combo : EachKaiL2Combo;
    if (KaiIdx < 1 || KaiIdx > 26)
        return;
    if (!storeFloorLength(which, box->currentText())) {
        floorLengthRefused(which);
        box->setEditText(QString());
        return;
    }
    SetFocusTo(which == 1 ? static_cast<vbui::Control*>(EachKaiL2Combo) : KaiText[KaiIdx]);
}

void SyokiSetFrm::EachKai_KeyDown(int which, int& keyCode)
{
    if (KaiIdx < 1 || KaiIdx > 26)
        return;
    vbui::ComboBox* box = which == 1 ? EachKaiL1Combo : EachKaiL2Combo;
    const QString t = box->currentText();
    const bool atStart = box->lineEdit()->cursorPosition() == 0;
    switch (keyCode) {
    case vbui::vbKeyUp:
        if (FloorLengthAccepted(EachKaiL1Combo->currentText())
            && FloorLengthAccepted(EachKaiL2Combo->currentText())) {
            storeFloorLength(1, EachKaiL1Combo->currentText());
            storeFloorLength(2, EachKaiL2Combo->currentText());
            // The box does not browse its list as well: it shows the next floor's length now.
            keyCode = 0;
            KaiText_Enter(KaiIdx);
        }
        break;
    case vbui::vbKeyRight:
        if (which == 1 && storeFloorLength(1, t) && box->lineEdit()->cursorPosition() >= t.size())
            SetFocusTo(EachKaiL2Combo);
        break;
    case vbui::vbKeyLeft:
        if (atStart && storeFloorLength(which, t))
            SetFocusTo(which == 1 ? static_cast<vbui::Control*>(KaiText[KaiIdx]) : EachKaiL1Combo);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- storey heights

// The editor group stands on the row of storey-height box i, left to right.
void SyokiSetFrm::placeEachKai(int i)
{
    double x = KaiText[i]->Left() + KaiText[i]->Width();
    const double top = KaiText[i]->Top();
    const double ct = top - (EachKaiL1Combo->Height() - EachkaiL1Label->Height()) / 2;
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{EachkaiL1Label, EachKaiL1Combo, EachkaiL2Label,
                                                                   EachKaiL2Combo, EachkaiDLabel}) {
        const bool combo = c == EachKaiL1Combo || c == EachKaiL2Combo;
        c->Move(x, combo ? ct : top);
        x += c->Width();
    }
}

void SyokiSetFrm::KaiText_GotFocus(int i)
{
    auto& s = S();
    setHelpGreen(true);
    ComHelpBotn->show();
    KaiHelpFlag = 1;
    if (CalcPicture_IsOpenFor(KaiText[i]))
        return;
    CalcTarget = QStringLiteral("KAI");
    KaiIdx = static_cast<int16_t>(i);
    ClGlIdx = 0;
    Syoki_CalcPicture_Show();
    CalcDspCombo->setEditText(StoredHeight(s.KaiHeight[i]) > 0 ? s.KaiHeight[i]
                              : (i > 1 && StoredHeight(s.KaiHeight[i - 1]) > 0 ? s.KaiHeight[i - 1] : QString()));
    calcOffered_ = true;
    QString l1 = s.KaiL1[i], l2 = s.KaiL2[i];
    if (l1.isEmpty()) {
        l1 = i > 1 ? s.KaiL1[i - 1] : QString();
        l2 = i > 1 ? s.KaiL2[i - 1] : QString();
        if (l1.isEmpty()) {
            l1 = s.Syoki_L1;
            l2 = s.Syoki_L2;
        }
    }
    EachKaiL1Combo->setEditText(l1);
    EachKaiL2Combo->setEditText(l2);
    placeEachKai(i);
    if (num(s.TekkinInpSw) > 0) {
        for (vbui::Control* c : std::initializer_list<vbui::Control*>{EachkaiL1Label, EachKaiL1Combo, EachkaiL2Label,
                                                                       EachKaiL2Combo, EachkaiDLabel}) {
            c->setVisible(true);
            c->ZOrder(0);
        }
        Syoki_CalcPicture_KeepClear(EachKaiL1Combo->Top(), EachKaiL1Combo->Top() + EachKaiL1Combo->Height(),
                                    EachkaiDLabel->Left() + EachkaiDLabel->Width());
    }
}

void SyokiSetFrm::KaiText_LostFocus(int)
{
    KaiHelpFlag = 0;
    setHelpGreen(false);
}

void SyokiSetFrm::KaiText_KeyPress(int i, int& keyAscii)
{
    // Digits typed with the input method on go in as the narrow ones the height is read from.
    keyAscii = qrt95::NumberKey_Narrow(keyAscii);
    if (vbui::EnterTaken(keyAscii))
        KaiText_Enter(i);
}

bool SyokiSetFrm::KaiText_TakeNumber(int i)
{
    bool isNumber = true;
    const QString t = StoreyHeight_Narrow(KaiText[i]->text(), isNumber);
    if (isNumber) {
        KaiText[i]->setText(t);
        return true;
    }
    EntryRefused(kKaiNotNumber, kKaiEntryTitle);
    KaiText_ShowStored(i);
    CalcEntry_GiveUp(KaiText[i]);
    return false;
}

void SyokiSetFrm::KaiText_ShowStored(int i)
{
    showWhole(KaiText[i], S().KaiHeight[i], kaiBoxW_);
    KaiL1L2Label[i]->Move(KaiText[i]->Left() + KaiText[i]->Width(), KaiText[i]->Top());
}

void SyokiSetFrm::CalcEntry_GiveUp(const vbui::TextBox* box)
{
    if (CalcPicture_IsOpenFor(box))
        CalcTextRef().clear();
}

int SyokiSetFrm::floorWithoutHeight() const
{
    const auto& s = S();
    for (int i = 1; i <= KaiCount; ++i)
        if (StoredHeight(s.KaiHeight[i]) == 0)
            return i;
    return 0;
}

void SyokiSetFrm::KaiText_Enter(int i)
{
    if (i < 1 || i > 26)
        return;
    auto& s = S();
    hideEachKai();
    vbui::TextBox* box = KaiText[i];
    // Only a number is a height: other text is refused with a word, never read as 0 and
    // replaced by the floor below's height.
    if (!KaiText_TakeNumber(i))
        return;
    if (i > 1 && StoredHeight(s.KaiHeight[i]) == 0 && StoredHeight(s.KaiHeight[i - 1]) != 0
        && typedNumber(box->text()) == 0)
        box->setText(s.KaiHeight[i - 1]);
    const double v = typedNumber(box->text());
    if (v < 100 || v > 99999) {
        if (!box->text().isEmpty())   // nothing typed is no entry to refuse
            EntryRefused(kKaiOutOfRange, kKaiEntryTitle);
        // the box shows what stays stored: empty only while the floor has no height yet
        KaiText_ShowStored(i);
        CalcEntry_GiveUp(box);
        return;
    }
    s.KaiHeight[i] = box->text();
    CalcTextRef().clear();   // the entry is taken
    // the lengths shown beside the box, as loaded or edited there, when they pass the check
    KaiIdx = static_cast<int16_t>(i);
    if (!storeFloorLength(1, EachKaiL1Combo->currentText()) && s.KaiL1[i].isEmpty())
        s.KaiL1[i] = s.Syoki_L1;
    if (!storeFloorLength(2, EachKaiL2Combo->currentText()) && s.KaiL2[i].isEmpty())
        s.KaiL2[i] = s.Syoki_L2;
    KaiLabel_Set(i);
    if (i < KaiCount) {
        SetFocusTo(KaiText[i + 1]);
        return;
    }
    if (s.KisoSyoki[1].isEmpty()) {
        const SectionGeometry g = sectionGeometry();
        QString marker = kPendingStep;
        ClGlMark_Draw(1, g.U(), 3 * g.U(), marker);
    }
    SetFocusTo(ClGlText[1]);
}

void SyokiSetFrm::KaiText_KeyDown(int i, int keyCode)
{
    auto& s = S();
    vbui::TextBox* box = KaiText[i];
    switch (keyCode) {
    case vbui::vbKeyRight:
        if (qrt95::Stored_Number(box->text()) > 999 && box->cursorPosition() >= box->text().size() && num(s.TekkinInpSw) > 0)
            SetFocusTo(EachKaiL1Combo);
        break;
    case vbui::vbKeyUp:
        KaiText_Enter(i);
        break;
    case vbui::vbKeyDown:
        if (i == 1) {
            if (ToyaCombo()->isEnabled())
                SetFocusTo(ToyaCombo());
        } else {
            if (KaiText_TakeNumber(i)) {
                s.KaiHeight[i] = box->text();
                CalcTextRef().clear();
            }
            SetFocusTo(KaiText[i - 1]);
        }
        break;
    default:
        break;
    }
}

} // namespace syoki
