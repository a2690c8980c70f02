#pragma once
// Beam names (梁符号) without the window: the keyword a name starts with, the checks Return makes
// on the keyboard entry, the level mark "h" turned into "H", the name a pick proposes, and the
// keyboard panel's typing (keys, labels, the keys of the physical keyboard).
//
// A name is a keyword (G, B, FG, FB with a prefix C, W or V, each in either case), a digit 1 to
// 9, then anything; upper case names large beams, lower case small beams.
#include <QString>
#include <cstdint>
#include <vector>

namespace plan {

inline const QString kBemNameTitle = QStringLiteral("梁名称エラー");
inline const QString kBemQuoteTitle = QStringLiteral("ダッシュは梁名称に使えない");
QString BemName_QuoteMessage();

// The keyword the name starts with (case-sensitive); "" when none.
QString get_kjnBemNam(const QString& BemNam);
void get_kjnBemNam(const QString& BemNam, QString& kjnBemNam);

// Why Return took or refused the entry; the refusals in the order of the checks.
enum class BemNameCheck {
    Accepted,
    Empty,            // nothing typed and nothing remembered: the key does nothing
    NoGB,             // none of G g B b
    FoundationFloor,  // F or f above floor 5
    FoundationLevel,  // F or f with - + H h
    LevelMissing,     // H without a number after it
    FoundationLate,   // F or f from the third character on
    NoKeyword,
    NoDigit,          // the keyword is not followed by 1 to 9
    Duplicate,        // used by a beam whose width differs by more than 2 mm
    LevelTooLong,     // more than 10 characters after the level mark "h"
};

// A beam as the duplicate check sees it.
struct BemNameUse {
    QString name;
    int16_t width = 0;
};

struct BemNameOutcome {
    BemNameCheck check = BemNameCheck::Empty;
    QString name;         // accepted: the name to store
    QString message;      // refused: the message box text (title kBemNameTitle)
    QString keyText;      // the entry the panel shows afterwards
    QString keyMaeText;   // the remembered text afterwards
    bool accepted() const { return check == BemNameCheck::Accepted; }
};

// Return on the keyboard entry for the beam of the given width on floor bemKai (1-based), with
// the floor's beams for the duplicate check. An accepted name is the one to store: its lower-case
// level mark already turned into "H".
BemNameOutcome BemName_Confirm(const QString& keyText, const QString& keyMaeText, int bemKai,
                               const std::vector<BemNameUse>& beams, int16_t width);

// The stored form of a name: a lower-case "h" among the first four characters followed by a
// non-zero value becomes "H". False when more than 10 characters follow that "h" (the name is
// refused rather than cut).
bool BemName_KetteiText(const QString& name, QString& stored);

// The name a pick of beam sel (1-based) proposes: its own name; for an unnamed beam whose width
// differs from the last named width, the name of the last beam of its width that has one; "" to
// leave the entry as it is.
QString BemName_Proposal(const std::vector<BemNameUse>& beams, int sel, const QString& maeHabaText);

// ---- the keyboard panel ----

// The entry as the display box shows it in the case mode (caps 1 upper, 0 lower).
QString BemKey_CaseForced(const QString& text, int16_t caps);

// LabelBigSmall and Labelcaps for the mode and the entry (an empty entry takes the hollow-slab
// caption from the key typed, when given).
QString BemKey_BigSmallCaption(int16_t caps, const QString& entry, const QString& typed = QString());
QString BemKey_CapsCaption(int16_t caps);

// One key of the panel other than a finishing Return: ch is the key's character as the
// keyboard gives it (empty for CAPS, BS, Return). CAPS on a non-empty entry is ignored (false).
bool BemKey_Type(int index, const QString& ch, QString& keyText, QString& keyMaeText);

// The panel key a character typed on the physical keyboard stands for: kKeyReturn, kKeyBs,
// the key of a digit, letter (either case) or one of - + @ .; -1 for a quote (refused with
// BemName_QuoteMessage); 0 to leave the character to the display box.
int BemKey_FromChar(int keyAscii);

} // namespace plan
