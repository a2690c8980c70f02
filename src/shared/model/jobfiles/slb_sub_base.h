#pragma once
// The sub-base code of a slab mark: "Sc" lean concrete, "f" insulation foam, "p" damp-proof
// sheet (1 laid, 0 not), "s" sand bed; each part a number or "nl" (not entered). It sits with
// the list file, so that the file's own checks read a code as the calculations do.
#include <QString>

namespace qrt95 {

// The number a text begins with, 0 when none (10+13 reads 10, 3-10 reads 3).
double SlbValue(const QString& text);
// A value written back: its shortest decimal form, without sign.
QString SlbNumText(double v);

struct SlbSubBase {
    QString Lean = QStringLiteral("nl");    // 捨ｺﾝ, mm
    QString Foam = QStringLiteral("nl");    // 断熱ﾌｫｰﾑ, mm
    QString Sheet = QStringLiteral("nl");   // 防湿ｼｰﾄ
    QString Sand = QStringLiteral("nl");    // 砂敷き, mm
    bool operator==(const SlbSubBase&) const = default;
};

// The parts of a code; "" gives every part "nl".
SlbSubBase SlbSubBase_Parse(const QString& code);
// "Sc60f0p0s0", "Scnlf25pnlsnl".
QString SlbSubBase_Text(const SlbSubBase& parts);

// A code of the older layout (lean concrete alone) widened: "60" -> "Sc60f0p0s0"; a code with
// "Sc", whose value is 0 or less or in a form no entry writes ("1e3": StoredNumber_Damaged),
// stays.
QString SlbSubBase_Upgrade(const QString& code);
// The code as the calculations and the earthwork read its parts: SlbSubBase_Upgrade, but a code
// of the older layout in a form no entry writes ("1e3") is every part 0 ("Sc0f0p0s0"), so that it
// reaches no thickness as another number, one the upgrade keeps (0 or below: "-60") is that
// lean concrete alone ("Sc-60f0p0s0"), and one that names parts by their letters ("f25p1s40") is
// those parts and no lean concrete ("Sc0f25p1s40").
QString SlbSubBase_Counted(const QString& code);

} // namespace qrt95
