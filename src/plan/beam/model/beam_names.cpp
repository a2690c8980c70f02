/*
 * Checks and normalises beam names typed on a key panel, and supplies the panel's captions and key
 * numbers. A character becomes a key index, the key changes the entry text, and confirming runs
 * the text through a chain of checks that stops at the first failure. A name starts with a keyword
 * such as G or cB followed by a digit from 1 to 9, and may carry a level after H. keyMaeText is
 * the fallback text: it replaces an empty entry and is put back into the entry after a refusal.
 */
#include "plan/beam/model/beam_names.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/model/formula/number_reading.h"

#include <QStringList>
#include <cstdlib>
#include <limits>

namespace plan {

namespace {

const QString kCr = QStringLiteral("\r");

// Tests for single characters, not for chars as a whole, and tells upper from lower case. That is
// why callers list both cases.
bool containsAny(const QString& text, const QString& chars)
{
    for (QChar c : chars)
        if (text.contains(c))
            return true;
    return false;
}

// The value of a level text; a number too large to hold still counts as a value.
double levelValue(const QString& text)
{
    try {
        return qrt95::Entry_Number(text);
    } catch (const vb::Error&) {
        return std::numeric_limits<double>::max();
    }
}

// The value of the (up to 10) characters after position pos.
double valueAfter(const QString& name, qsizetype pos) { return levelValue(name.mid(pos + 1, 10)); }

// Only the messages that quote the name use entry. Accepted and Empty fall to the default and have
// no text.
QString message(BemNameCheck check, const QString& entry)
{
    switch (check) {
    case BemNameCheck::NoGB:
        return QStringLiteral("梁名称には Ｇ ｇ Ｂ ｂ が含まれている必要があります。");
    case BemNameCheck::FoundationFloor:
        return QStringLiteral("この階には地中梁名称のキーワード Ｆ f は入力できません。");
    case BemNameCheck::FoundationLevel:
        return QStringLiteral("地中梁名称に、－や＋、Hやｈは使用できません。地中梁天端の指定は梁リストで行います。");
    case BemNameCheck::LevelMissing:
        return QStringList{QStringLiteral("Hのあとは数値（→250や-180など）が必要です。"), QStringLiteral("　"),
                           QStringLiteral("逆さ梁の場合（例→G1H250・G1H＋250など）"), QStringLiteral("　"),
                           QStringLiteral("通常梁が接するスラブより下がっている（上フカシ梁）場合（例→G1H－250など）")}
            .join(kCr);
    case BemNameCheck::FoundationLate:
        return QStringLiteral("地中梁名称のｷｰﾜｰﾄﾞであるＦ f が後半に含まれています。");
    case BemNameCheck::NoKeyword:
        return QStringLiteral("梁名称のキーワードは fg FG cfb CFB cG cg cB cb cfg CFG Cfb CFB") + kCr +
               QStringLiteral("CG Cg CB Cb wfg cFG wfb wFB wG wg WFG Wfg WFB WG Wg WB Wb です。");
    case BemNameCheck::NoDigit:
        return QStringLiteral("梁名称のキーワード　[　") + entry + QStringLiteral("　]　だけでは無効です。") + kCr +
               QStringLiteral("ｷｰﾜｰﾄﾞの次は数字です。[　") + entry + QStringLiteral("1A　] などは可能です。");
    case BemNameCheck::Duplicate:
        return QStringLiteral("梁名称（") + entry + QStringLiteral("）は他の梁に使用されています。別の名称を入力して下さい。");
    case BemNameCheck::LevelTooLong:
        return QStringLiteral("梁名称（") + entry +
               QStringLiteral("）のｈのあとが10文字を超えています。10文字以内で入力して下さい。");
    default:
        return QString();
    }
}

// The letters in the order of the panel's keys 11 to 36.
const QString kKeyRows = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM");

} // namespace

QString BemName_QuoteMessage()
{
    return QStringList{QStringLiteral("梁名称の後半部に¨や´は使えません"), QStringLiteral("Ｆ・Ｇ・ｆ・ｇ・Ｂ・ｂ・Ｈ・ｈ・Ｃ・ｃ以外の"),
                       QStringLiteral("ｱﾙﾌｧﾍﾞｯﾄ（ダッシュのｄなど）を使ってください")}
        .join(kCr);
}

// Returns the keyword at the start of the name, or an empty string. Case counts: cfg1 gives cfg,
// but Fg1 gives nothing because no stem mixes the cases. No keyword is the beginning of another,
// so at most one can match and the order of the tables does not affect the result.
QString get_kjnBemNam(const QString& BemNam)
{
    static const char* const stems[] = {"fg", "FG", "fb", "FB", "G", "g", "B", "b"};
    static const char* const prefixes[] = {"", "c", "C", "w", "W", "v", "V"};
    for (const char* p : prefixes)
        for (const char* s : stems) {
            const QString keyword = QString::fromLatin1(p) + QString::fromLatin1(s);
            if (BemNam.startsWith(keyword))
                return keyword;
        }
    return QString();
}

void get_kjnBemNam(const QString& BemNam, QString& kjnBemNam) { kjnBemNam = get_kjnBemNam(BemNam); }

// Writes the level mark as a capital: G1h250 is stored as G1H250. A small h is left as an ordinary
// letter when it stands after the fourth character or the value behind it is 0. False means more
// than 10 characters follow the h; stored then holds the name unchanged.
bool BemName_KetteiText(const QString& name, QString& stored)
{
    stored = name;
    const qsizetype h = name.indexOf(QLatin1Char('h'));
    if (h < 0 || h >= 4 || valueAfter(name, h) == 0)
        return true;
    if (name.size() - h - 1 > 10)
        return false;
    stored[h] = QLatin1Char('H');
    return true;
}

// Checks the entry and returns the name to store along with the new panel texts. The same name may
// be shared by beams whose widths differ by at most 2: beside a beam of 300, a width of 302 is
// accepted and 303 is refused as a duplicate.
BemNameOutcome BemName_Confirm(const QString& keyText, const QString& keyMaeText, int bemKai,
                               const std::vector<BemNameUse>& beams, int16_t width)
{
    BemNameOutcome o;
    o.keyMaeText = keyMaeText;
    QString entry = keyText;
    // The text put back depends on how far the checks got: before the keyword is read it is the
    // previous keyMaeText, afterwards the keyword alone. G0 therefore leaves G in the entry, and a
    // name without a keyword leaves it empty.
    auto refuse = [&](BemNameCheck check, const QString& shown) {
        o.check = check;
        o.message = message(check, shown);
        o.keyText = o.keyMaeText;
        return o;
    };
    if (!entry.isEmpty()) {
        const bool f = containsAny(entry, QStringLiteral("Ff"));
        if (!containsAny(entry, QStringLiteral("GgBb")))
            return refuse(BemNameCheck::NoGB, entry);
        if (bemKai > 5 && f)
            return refuse(BemNameCheck::FoundationFloor, entry);
        if (f && containsAny(entry, QStringLiteral("-+Hh")))
            return refuse(BemNameCheck::FoundationLevel, entry);
        // A capital H must have a level other than 0 behind it, wherever it stands. A small h is
        // not refused here, so G1h0 passes and keeps its h.
        const qsizetype bigH = entry.indexOf(QLatin1Char('H'));
        if (bigH >= 0 && valueAfter(entry, bigH) == 0)
            return refuse(BemNameCheck::LevelMissing, entry);
        // An F belonging to a keyword is the first or second character, as in FG1 or cFG1, so one
        // from the third character on, as in G1F, is not part of it.
        if (containsAny(entry.mid(2, 10), QStringLiteral("Ff")))
            return refuse(BemNameCheck::FoundationLate, entry);
    } else {
        // The fallback text skips the checks above but still has to pass those for keyword, digit
        // and duplicate.
        entry = keyMaeText;
        if (entry.isEmpty()) {
            o.check = BemNameCheck::Empty;
            return o;
        }
    }
    o.keyMaeText = get_kjnBemNam(entry);
    if (o.keyMaeText.isEmpty())
        return refuse(BemNameCheck::NoKeyword, entry);
    // When nothing follows the keyword, the null character stands in; it sorts below 1 and so
    // fails the digit test, as 0 does.
    const QChar next = entry.size() > o.keyMaeText.size() ? entry.at(o.keyMaeText.size()) : QChar();
    if (next < QLatin1Char('1') || next > QLatin1Char('9'))
        return refuse(BemNameCheck::NoDigit, entry);
    const qsizetype h = entry.indexOf(QLatin1Char('h'));
    // Here a positive level is capitalised at any position, as in cG12h250. A negative one is left
    // to BemName_KetteiText, which changes it only within the first four characters.
    if (h >= 0 && valueAfter(entry, h) > 0)
        entry[h] = QLatin1Char('H');
    QString stored;
    if (!BemName_KetteiText(entry, stored))
        return refuse(BemNameCheck::LevelTooLong, entry);
    // The duplicate test looks at the name as it will be stored.
    for (const BemNameUse& b : beams)
        if (b.name == stored && std::abs(int(b.width) - int(width)) > 2)
            return refuse(BemNameCheck::Duplicate, stored);
    o.check = BemNameCheck::Accepted;
    o.name = stored;
    o.keyText = stored;
    o.keyMaeText = stored;
    return o;
}

// Suggests a name for beam sel, counted from 1. Its own name comes first. Otherwise the latest
// named beam of the same width supplies it, unless that width equals the one in maeHabaText, when
// nothing is suggested. An out-of-range sel gives an empty string.
QString BemName_Proposal(const std::vector<BemNameUse>& beams, int sel, const QString& maeHabaText)
{
    if (sel < 1 || sel > int(beams.size()))
        return QString();
    const BemNameUse& b = beams[size_t(sel - 1)];
    if (!b.name.isEmpty())
        return b.name;
    if (b.width == levelValue(maeHabaText))
        return QString();
    for (auto it = beams.rbegin(); it != beams.rend(); ++it)
        if (it->width == b.width && !it->name.isEmpty())
            return it->name;
    return QString();
}

QString BemKey_CaseForced(const QString& text, int16_t caps) { return caps == 1 ? text.toUpper() : text.toLower(); }

QString BemKey_BigSmallCaption(int16_t caps, const QString& entry, const QString& typed)
{
    // The typed text counts only while the entry is empty. The V must have the case that caps
    // stands for: with caps 1, a small v still gives the plain caption.
    const QString first = entry.isEmpty() ? typed.left(1) : entry.left(1);
    if (caps == 1)
        return first == QLatin1String("V") ? QStringLiteral("大梁(中空ｽﾗﾌﾞ)") : QStringLiteral("大梁");
    return first == QLatin1String("v") ? QStringLiteral("小梁(中空ｽﾗﾌﾞ)") : QStringLiteral("小梁");
}

QString BemKey_CapsCaption(int16_t caps)
{
    // Names the size the key would switch to, so it is the opposite of what BemKey_BigSmallCaption
    // shows for the same caps.
    return caps == 1 ? QStringLiteral("[CAPS]→小梁") : QStringLiteral("[CAPS]→大梁");
}

bool BemKey_Type(int index, const QString& ch, QString& keyText, QString& keyMaeText)
{
    // The case can be switched only before the first character, so a started entry is not changed
    // over halfway.
    if (index == qrt95::kKeyCaps && !keyText.isEmpty())
        return false;
    // There is no return here: with an empty ch, the code below reads the keyword again from the
    // shortened text. Deleting from cG1 leaves cG in both texts, while deleting the last character
    // leaves both empty.
    if (index == qrt95::kKeyBs) {
        keyMaeText.clear();
        keyText.chop(1);
    }
    const bool digit = ch.size() == 1 && ch.at(0).isDigit();
    // The keyword is taken before ch is added: typing 1 after cG sets keyMaeText to cG and the
    // entry to cG1. Letters leave keyMaeText as it is.
    if (!keyText.isEmpty() && (digit || ch.isEmpty()))
        keyMaeText = get_kjnBemNam(keyText);
    keyText += ch;
    return true;
}

// Maps a character code to a key index. Both quote characters give -1, which sets them apart from
// the 0 returned for characters without a key.
int BemKey_FromChar(int keyAscii)
{
    if (keyAscii == 39 || keyAscii == 34)
        return -1;
    if (keyAscii == 13)
        return qrt95::kKeyReturn;
    // Folds small letters onto capitals, 97 to 65 for a, so one range test serves both cases.
    // Return and backspace have codes below this range and are not touched.
    if (keyAscii > 96)
        keyAscii -= 32;
    if (keyAscii == 8)
        return qrt95::kKeyBs;
    if (keyAscii >= '1' && keyAscii <= '9')
        return keyAscii - '0';
    if (keyAscii == '0')
        return 10;
    if (keyAscii >= 'A' && keyAscii <= 'Z')
        return int(kKeyRows.indexOf(QChar(keyAscii))) + 11;
    // These four return their own character codes as the index.
    switch (keyAscii) {
    case '-': return 45;
    case '+': return 43;
    case '@': return 64;
    case '.': return 46;
    default: return 0;
    }
}

} // namespace plan
