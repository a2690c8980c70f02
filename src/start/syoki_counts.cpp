// The three floor-count boxes: basement (地下), above ground (地上) and penthouse (塔屋).
#include "start/syoki_set_frm.h"

#include "shared/model/jobfiles/job_settings.h"
#include "start/syoki_env.h"
#include "start/syoki_logic.h"
#include "shared/model/formula/number_text.h"

#include <utility>

namespace syoki {

namespace {

double num(const QString& s) { return LeadDecimal(s); }

QString twoDigits(double v)
{
    return QStringLiteral("%1").arg(static_cast<long long>(v), 2, 10, QLatin1Char('0'));
}

QString* countField(qrt95::JobSettings& s, int box)
{
    QString* fields[3] = {&s.TikaSu, &s.TijoSu, &s.ToyaSu};
    return fields[box];
}

bool isDigit(int ascii) { return ascii >= '0' && ascii <= '9'; }

bool isModifierKey(int keyCode) { return keyCode >= 16 && keyCode <= 18; }

constexpr int kNumpadZero = 96;   // the key code of 0 on the number pad

QString shownText(const vbui::Control* c)
{
    if (auto* cb = dynamic_cast<const vbui::ComboBox*>(c))
        return cb->currentText();
    if (auto* t = dynamic_cast<const vbui::TextBox*>(c))
        return t->text();
    return QString();
}

} // namespace

void SyokiSetFrm::Count_GotFocus(int box)
{
    Count_FocusArrived(CountCombo[size_t(box)]);
    CalcPicture->hide();
    countFresh_[size_t(box)] = true;
}

// The floors are known: the section is drawn and the first storey (or, without floors, the
// first level step) takes the entry.
vbui::Control* SyokiSetFrm::rebuildAndFocusFloors()
{
    auto& s = S();
    KaiCount = static_cast<int16_t>(CountSum(s.TikaSu, s.TijoSu, s.ToyaSu));
    KozoZu_Dsp();
    vbui::Control* first = KaiCount > 0 ? static_cast<vbui::Control*>(KaiText[1]) : ClGlText[1];
    SetFocusTo(first);
    return first;
}

void SyokiSetFrm::Count_SectionFollow()
{
    auto& s = S();
    if (s.TikaSu.isEmpty() || s.TijoSu.isEmpty() || s.ToyaSu.isEmpty())
        return;
    const int total = CountSum(s.TikaSu, s.TijoSu, s.ToyaSu);
    if (total > qrt95::kMaxFloors)
        return;
    KaiCount = static_cast<int16_t>(total);
    KozoZu_Dsp();
}

void SyokiSetFrm::Count_WaitAfterDigit(vbui::Control* next, bool enter, bool zero)
{
    const QString shown = shownText(next);
    // Into an empty box a 0 may well start its own entry ("0", then "02").
    afterDigit_ = {next, shown, enter, zero && !shown.isEmpty()};
}

void SyokiSetFrm::Count_FocusArrived(vbui::Control* box)
{
    if (afterDigit_.box != box)
        afterDigit_ = {};
}

void SyokiSetFrm::Count_FocusLeft(vbui::Control* box)
{
    if (afterDigit_.box == box)
        afterDigit_ = {};
}

void SyokiSetFrm::Count_WaitSeenBy(vbui::Control* box)
{
    box->onGotFocus = [this, box, got = std::move(box->onGotFocus)] {
        Count_FocusArrived(box);
        if (got)
            got();
    };
    box->onLostFocus = [this, box, lost = std::move(box->onLostFocus)] {
        Count_FocusLeft(box);
        if (lost)
            lost();
    };
    box->onKeyDown = [this, down = std::move(box->onKeyDown)](int& keyCode, int shift) {
        Count_KeyDownSeen(keyCode);
        if (down)
            down(keyCode, shift);
    };
    box->onKeyPress = [this, box, press = std::move(box->onKeyPress)](int& keyAscii) {
        if (!Count_KeyAbsorbed(box, keyAscii) && press)
            press(keyAscii);
    };
}

void SyokiSetFrm::Count_MousePressed() { afterDigit_ = {}; }

void SyokiSetFrm::Count_KeyDownSeen(int keyCode)
{
    const bool zeroKey = keyCode == '0' || keyCode == kNumpadZero;
    if (keyCode != vbui::vbKeyReturn && !isModifierKey(keyCode) && !(zeroKey && afterDigit_.zero))
        afterDigit_ = {};
}

bool SyokiSetFrm::Count_KeyAbsorbed(vbui::Control* box, int& keyAscii)
{
    if (afterDigit_.box != box)
        return false;
    const AfterDigit waiting = std::exchange(afterDigit_, {});
    // Text that came in otherwise (the input method) makes the key the box's own.
    if (shownText(box) != waiting.text)
        return false;
    const bool absorbed = (keyAscii == vbui::vbKeyReturn && waiting.enter)
                       || (qrt95::NumberKey_Narrow(keyAscii) == '0' && waiting.zero);
    if (absorbed)
        keyAscii = 0;
    return absorbed;
}

void SyokiSetFrm::Count_Click(int box)
{
    auto& s = S();
    QString* field = countField(s, box);
    if (KaisuOpenFlag == 0) {   // fixed counts: the box keeps the stored count
        CountCombo[box]->setEditText(*field);
        return;
    }
    *field = CountCombo[box]->currentText();
    if (s.TikaSu.isEmpty() || s.TijoSu.isEmpty() || s.ToyaSu.isEmpty())
        return;
    if (CountSum(s.TikaSu, s.TijoSu, s.ToyaSu) > qrt95::kMaxFloors) {
        field->clear();
        CountCombo[box]->setEditText(QString());
        return;
    }
    rebuildAndFocusFloors();
}

void SyokiSetFrm::Count_KeyPress(int box, int& keyAscii)
{
    auto& s = S();
    vbui::ComboBox* cb = CountCombo[box];
    if (KaisuOpenFlag == 0) {
        cb->setEditText(*countField(s, box));
        keyAscii = 0;
        return;
    }
    // Digits typed with the input method on arrive full-width.
    keyAscii = qrt95::NumberKey_Narrow(keyAscii);
    const bool digit = isDigit(keyAscii);
    const int d = keyAscii - '0';
    const bool enter = keyAscii == vbui::vbKeyReturn;
    // The value standing in a box when it got the focus is replaced by the first digit.
    const bool fresh = std::exchange(countFresh_[size_t(box)], false);
    const QString shown = fresh ? QString() : cb->currentText();
    if (box == 1) {
        if (digit) {
            // the box shows what it will hold; nothing is stored before Enter or the Left arrow
            cb->setEditText(AboveGroundTyped(shown, QChar(keyAscii)));
            keyAscii = 0;
        } else if (enter) {
            keyAscii = 0;
            if (num(TikaCombo()->currentText()) + num(cb->currentText()) + num(ToyaCombo()->currentText())
                > qrt95::kMaxFloors)
                return;
            // what the box shows is what is stored: an empty box is no floors, "00"
            if (num(cb->currentText()) == 0)
                cb->setEditText(QStringLiteral("00"));
            s.TijoSu = cb->currentText();
            Count_SectionFollow();
            SetFocusTo(ToyaCombo());
        }
        return;
    }
    // basement and penthouse: a digit 0 to 3 is taken at once unless it passes 25 floors
    const double others = box == 0 ? num(s.TijoSu) + num(s.ToyaSu)
                                   : num(TikaCombo()->currentText()) + num(TijoCombo()->currentText());
    if (digit && d <= 3) {
        cb->setEditText(QString());
        if (d + others > qrt95::kMaxFloors)
            return;   // typed into the empty box, not taken
        cb->setEditText(QString::number(d));
        keyAscii = 0;
        *countField(s, box) = QString::number(d);
        // a 0 typed right after a 0 is the second digit of this count ("00"), not the next box's
        // when that box holds an entry
        if (box == 0) {
            Count_SectionFollow();
            SetFocusTo(TijoCombo());
            Count_WaitAfterDigit(TijoCombo(), true, d == 0);
        } else {
            Count_WaitAfterDigit(rebuildAndFocusFloors(), false, d == 0);
        }
        return;
    }
    if (digit) {   // a digit the box does not take at once stands alone in it until Enter
        cb->setEditText(QString(QChar(keyAscii)));
        keyAscii = 0;
        return;
    }
    if (!enter)
        return;
    keyAscii = 0;
    QString t = cb->currentText();
    if (num(t) == 0)
        t = QStringLiteral("0");
    if (box == 0) {
        cb->setEditText(t);
        if (FoundIn(t, QStringLiteral("0123456789")) && num(t) <= 9 && num(t) + others <= qrt95::kMaxFloors) {
            s.TikaSu = t;
            Count_SectionFollow();
            SetFocusTo(TijoCombo());
        } else {
            cb->setEditText(QString());
        }
        return;
    }
    auto ok = [&](const QString& x) {
        return FoundIn(x, QStringLiteral("0123")) && num(x) <= 3
            && num(s.TikaSu) + num(s.TijoSu) + num(x) <= qrt95::kMaxFloors;
    };
    if (!ok(t))
        t = QStringLiteral("0");
    cb->setEditText(t);
    if (!ok(t))
        return;
    s.ToyaSu = t;
    rebuildAndFocusFloors();
}

void SyokiSetFrm::Count_KeyDown(int box, int keyCode)
{
    auto& s = S();
    vbui::ComboBox* cb = CountCombo[box];
    if (KaisuOpenFlag == 0) {
        cb->setEditText(*countField(s, box));
        return;
    }
    Count_KeyDownSeen(keyCode);
    if (keyCode != vbui::vbKeyLeft)
        return;
    QString t = cb->currentText();
    if (num(t) == 0) {
        t = box == 1 ? QStringLiteral("00") : QStringLiteral("0");
        cb->setEditText(t);
    }
    if (box != 1 && (!FoundIn(t, box == 0 ? QStringLiteral("01234") : QStringLiteral("0123")) || num(t) > 3)) {
        cb->setEditText(QString());
        return;
    }
    double total = num(t);
    for (int other = 0; other < 3; ++other)
        if (other != box)
            total += num(*countField(s, other));
    if (total > qrt95::kMaxFloors) {
        KaiCount = 0;
        cb->setEditText(QString());
        return;
    }
    KaiCount = static_cast<int16_t>(total);
    if (box == 0) {
        s.TikaSu = t;
        Count_SectionFollow();
        SetFocusTo(WeldingOption(s.AssetuSpec) > 0 ? static_cast<vbui::Control*>(AssetuCombo) : LCombo[3]);
    } else if (box == 1) {
        s.TijoSu = twoDigits(num(t));
        cb->setEditText(s.TijoSu);
        Count_SectionFollow();
        SetFocusTo(TikaCombo());
    } else {
        s.ToyaSu = t;
        Count_SectionFollow();
        SetFocusTo(TijoCombo());
    }
}

} // namespace syoki
