/*
 * Turns calculator text into checked numbers for the wall commands. VezCalc_Value evaluates and
 * screens the text, and the height, thickness and distance entries each put their own rules on its
 * result, the last two falling back on the previous entry. Only VezWallHeight_Set changes the
 * floor.
 */
#include "semiframe/model/vez_entry.h"

#include "semiframe/model/vez_kind.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"

#include <cmath>

namespace qrt95 {

VezEntryValue VezCalc_Value(const QString& calcText)
{
    VezEntryValue v;
    const QString t = calcText.trimmed();
    if (t.isEmpty())
        return v;
    // Cleared before the refusals below, so that a refused entry is not taken for an empty one.
    v.empty = false;
    // The calculator's own characters only: the evaluator would read "12x" as 12.
    for (QChar c : t)
        if (!c.isDigit() && !QStringLiteral(".,+-*/() ").contains(c)) {
            v.ok = false;
            return v;
        }
    QString answer;
    {
        FormulaQuietScope quiet;
        answer = Formula_Eval(t);
    }
    const double n = LeadNum(answer);
    // There is no lower limit: negative results pass and each caller decides on them. 40*1000 is
    // refused as above the maximum.
    if (answer.isEmpty() || answer == kFormulaError || !std::isfinite(n) || n > kVezEntryMax) {
        v.ok = false;
        return v;
    }
    v.value = n;
    v.text = PlainText(n);
    return v;
}

std::optional<QString> VezWallHeight_Entry(const QString& kindText, const QString& calcText)
{
    const VezEntryValue v = VezCalc_Value(calcText);
    // The length is that of the result, not of the typed text: 2*1350 gives "2700" and passes,
    // 2700.25 is too long.
    if (v.empty || !v.ok || !(v.value > 0) || v.text.size() > 5)
        return std::nullopt;
    return VezKind_Parse(kindText).base + QLatin1Char('H') + v.text;
}

bool VezWallHeight_Set(VezPlanFloor& f, int wall, const QString& newText)
{
    if (wall < 1 || wall > f.wallCount())
        return false;
    f.walls[size_t(wall - 1)].KindText = newText;
    return true;
}

VezThickEntry VezWallThick_Entry(const QString& kind, const QString& calcText, const QString& previous,
                                 VezWallCommand command)
{
    VezThickEntry r;
    VezEntryValue v = VezCalc_Value(calcText);
    if (!v.ok)
        return r;
    // Under 50 is no wall's thickness: the entry waits to be corrected.
    if (v.value > 0 && v.value < 50)
        return r;
    if (v.empty || v.value == 0) {
        const VezEntryValue p = VezCalc_Value(previous);
        // A typed 0 stays 0 for a drawn wall, while ClmKan replaces it by the previous entry.
        const bool takes = v.empty || command == VezWallCommand::ClmKan;
        if (takes && p.ok && !p.empty && p.value != 0)
            v = p;
    }
    if (v.value < 0)
        return r;
    const VezKindParts k = VezKind_Parse(kind);
    // A value of 0 skips the comparison. With a nominal thickness of 100, an entry of 120 returns
    // Reconfirm with 100, not with the 120 typed.
    if (v.value != 0 && k.wallClass != VezWallClass::WD && k.wallClass != VezWallClass::None && v.value != k.thickness) {
        r.verdict = VezThickVerdict::Reconfirm;
        r.value = k.thickness;
        return r;
    }
    r.verdict = VezThickVerdict::Accept;
    r.value = v.value;
    return r;
}

std::optional<double> VezDrawnDist_Entry(const QString& calcText, const QString& previous)
{
    VezEntryValue v = VezCalc_Value(calcText);
    if (v.empty) {
        // Only an empty entry falls back: a typed 0 is kept, and negative distances pass.
        const VezEntryValue p = VezCalc_Value(previous);
        if (p.ok && !p.empty && p.value != 0)
            v = p;
    }
    if (!v.ok)
        return std::nullopt;
    return v.value;
}

} // namespace qrt95
