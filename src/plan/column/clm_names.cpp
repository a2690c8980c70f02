/*
 * Decides whether a typed column name may be applied and answers with a verdict that the window
 * carries out. ClmKey_Click builds the text key by key; ClmName_Return then judges it in three
 * steps: the rules on the text as typed, the folding of the wall prefix to one spelling, and the
 * rules on the finished name. The rules read the floor and the target column but change neither,
 * so deleting a refused column or reopening the entry is left to the caller.
 */
#include "plan/column/clm_names.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace plan {

namespace {

const QChar kBreak(13);

// Null without a floor or for a number outside 1 to clmSu(), so column 0 (none) needs no test of
// its own in the callers. The pointer leads into the floor and must not be kept across a change of
// its columns.
const ColumnRec* targetColumn(const ClmNameTarget& t)
{
    if (!t.floor || t.column < 1 || t.column > t.floor->clmSu())
        return nullptr;
    return &t.floor->column(t.column);
}

// The single member part of the target, when it has exactly one.
const ColumnPartRec* singleMember(const ClmNameTarget& t)
{
    const ColumnRec* c = targetColumn(t);
    if (!c || c->Parts.size() != 1)
        return nullptr;
    // The part number comes from the column's record, so it is checked against the floor before it
    // is used as an index.
    const int p = c->Parts.front();
    if (p < 1 || p > t.floor->partSu())
        return nullptr;
    return &t.floor->part(p);
}

const QString& notWallMessage()
{
    static const QString m =
        QStringLiteral("この柱は「壁柱」とは認識できません。作図操作を間違えている可能性があります。") + kBreak +
        QStringLiteral("「壁柱」は「長方形を重ね継いで」作図して下さい。この柱は削除します。");
    return m;
}

// A column of one member part that does not have four edges cannot be a wall column.
bool cannotBeWall(const ClmNameTarget& t)
{
    // With no column, or with several member parts, there is no single part and the answer is
    // false: composed columns are not refused here.
    const ColumnPartRec* p = singleMember(t);
    return p && p->Edges.size() != 4;
}

// The letter counts anywhere in the text, not only at its start.
bool hasWall(const QString& s) { return s.contains(QLatin1Char('w')) || s.contains(QLatin1Char('W')); }

// The character right after the first `mark`, "" at the end.
QString charAfter(const QString& s, QChar mark)
{
    const qsizetype i = s.indexOf(mark);
    return i < 0 ? QString() : s.mid(i + 1, 1);
}

float edgeMetres(const qrt95::LineArc& e)
{
    // Only the end points go into the measurement and the third value is passed as 0, so the
    // length is that of the straight line between the ends.
    float len = 0;
    QString text;
    const auto len2 = qrt95::Element_Length(qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2});
    len = len2.metres;
    text = len2.text;
    return len;
}

// A slender four-edged outline: one of its first two sides more than three times the other.
bool looksLikeWall(const ColumnRec& c)
{
    // Sides of 1.6 and 0.5 give 3.2 and look like a wall; 1.5 and 0.5 give exactly 3 and do not.
    if (c.Edges.size() != 4)
        return false;
    const float l1 = edgeMetres(c.Edges[0]);
    const float l2 = edgeMetres(c.Edges[1]);
    const float longer = std::max(l1, l2), shorter = std::min(l1, l2);
    // A side that rounds to 0 m is as slender as it gets.
    return shorter <= 0 ? longer > 0 : longer / shorter > 3;
}

bool sameShape(const ColumnRec& a, const ColumnRec& b)
{
    // Areas may differ by less than 0.001 and Syutyo by less than 1: areas 0.3600 and 0.3605 give
    // -0.5 after scaling, which truncates to 0. Position plays no part.
    return std::trunc(double(a.Menseki) * 1000 - double(b.Menseki) * 1000) == 0 &&
           std::trunc(double(a.Syutyo) - double(b.Syutyo)) == 0 && a.Edges.size() == b.Edges.size();
}

ClmNameOutcome refuse(const ClmNameTarget& t, const QString& message,
                      ClmNameAction action = ClmNameAction::Refuse)
{
    // The name handed back is the default prefix, not the rejected text, so the entry reopens
    // ready for a new number.
    return ClmNameOutcome{action, ClmName_DefaultPrefix(t), message};
}

// Rules that look at the text as typed; an empty result lets it pass.
std::optional<ClmNameOutcome> enteredRules(const QString& s, const ClmNameTarget& t, bool wallConfirmed)
{
    // Needs non-empty text; ClmName_Return skips these rules for an empty entry.
    const QChar first = s.at(0);
    if ((first >= QLatin1Char('1') && first <= QLatin1Char('9')) || QStringLiteral("FfBbRr").contains(first))
        return refuse(t, QStringLiteral("Ｃ、ＷＣの前に、階数やFなどは入力できません。(pはﾎﾟｰﾙ柱として認識します)"));
    // A height of 0 is told from a missing one by the character after H: "C1H0" passes, "C1H" is
    // refused.
    if (s.contains(QLatin1Char('H')) && charAfter(s, QLatin1Char('H')) != QLatin1String("0") &&
        ClmName_NumberAfter(s, QStringLiteral("H")) == 0)
        return refuse(t, QStringLiteral("半柱(増築柱)を認識する［Ｈ］が含まれています。") + kBreak +
                             QStringLiteral("また、［Ｈ］は柱記号の１部としては使えません。"));
    if (first == QLatin1Char('C')) {
        // "C1200" reads as 1200, over 100, and is taken for a height typed without its H; "C1H500"
        // reads as 1 and passes.
        const double v = ClmName_NumberAfter(s, QStringLiteral("C"));
        if (v > 100)
            return refuse(t, QStringLiteral("半柱(増築柱)の高さは［Ｈ１２００］のように入力してください。"));
        if (v == 0)
            return refuse(t, QStringLiteral("「C」「ｗC」のあと数字が続きます(→C1、ｗC2、C1H500など)"));
        if (!s.contains(QLatin1Char('H')) && s.contains(QLatin1Char('-')))
            return refuse(t, QStringLiteral("FLより下の半柱は柱名称[Ｃ1など]のあとに[Ｈ]") + kBreak +
                                 QStringLiteral("続けて[－２００]のように入力してください。"));
    }
    // "C1h500" is refused because 500 is over 99, while "C1h50" passes this rule.
    if (s.contains(QLatin1Char('h')) && charAfter(s, QLatin1Char('h')) != QLatin1String("0") &&
        ClmName_NumberAfter(s, QStringLiteral("h")) > 99)
        return refuse(t, QStringLiteral("半柱(増築柱)の高さは大文字の［Ｈ］を使ってください。"));
    if (hasWall(s)) {
        if (cannotBeWall(t))
            return refuse(t, notWallMessage(), ClmNameAction::RefuseDelete);
    } else if (!wallConfirmed) {
        // The question comes after the refusals, so it is put only for text that passed them. It
        // looks at the column's own outline, whereas cannotBeWall looks at the edges of its single
        // part. The name "wC" is what the entry reopens with if the user cancels.
        const ColumnRec* c = targetColumn(t);
        if (c && looksLikeWall(*c))
            return ClmNameOutcome{ClmNameAction::AskWall, QStringLiteral("wC"),
                                  QStringLiteral("この柱は「壁柱」ではありませんか？壁柱であれば、Cを消して、") + kBreak +
                                      QStringLiteral("WC3などと入力して下さい。") + kBreak + QStringLiteral("　") +
                                      kBreak + QStringLiteral("このまま続ける→OK　名称を変える→ｷｬﾝｾﾙ")};
    }
    return std::nullopt;
}

std::optional<ClmNameOutcome> finalRules(const QString& s, const ClmNameTarget& t)
{
    // The C may stand anywhere, which lets "pC1" through.
    if (!s.contains(QStringLiteral("wC")) && !s.contains(QLatin1Char('C')))
        return refuse(t, QStringLiteral("柱名称には wC か C が先頭に付く必要があります。"));
    if (s == QLatin1String("wC") || s == QLatin1String("C"))
        return refuse(t, QStringLiteral("柱名称は wC、C だけでは無効です。"));
    // Dereferenced without a test: the caller must have made sure that the target column exists.
    const ColumnRec& target = *targetColumn(t);
    // A name may be shared by columns of the same shape. The loop also meets the target itself,
    // which matches its own shape and so does not block keeping its name.
    for (const ColumnRec& c : t.floor->columns)
        if (c.Name == s && !sameShape(c, target))
            return refuse(t, QStringLiteral("柱名称（") + s +
                                 QStringLiteral("）は他の柱に使用されています。別の名称を入力して下さい。"));
    return std::nullopt;
}

} // namespace

QString ClmName_DefaultPrefix(const ClmNameTarget& t)
{
    const ColumnRec* c = targetColumn(t);
    return c && c->Parts.size() > 1 ? QStringLiteral("wC") : QStringLiteral("C");
}

ClmKeyOutcome ClmKey_Click(int index, const QString& ch, const QString& keyText, const ClmNameTarget& target)
{
    ClmKeyOutcome r;
    r.keyText = keyText;
    const ColumnRec* c = targetColumn(target);
    if (index == qrt95::kKeyBs) {
        r.forgetRemembered = true;
        // Chopping an empty text does nothing. On a column of several parts "wC1" becomes "wC",
        // and a further back-space leaves "w", which is put back to "wC".
        r.keyText.chop(1);
        if (c && c->Parts.size() > 1 && r.keyText.size() < 2)
            r.keyText = QStringLiteral("wC");
        return r;
    }
    if (index == 12) {
        if (cannotBeWall(target)) {
            r.action = ClmNameAction::RefuseDelete;
            r.message = notWallMessage();
            return r;
        }
        // An empty text or a lone "C" becomes "wC"; with two or more characters the key falls
        // through and adds its own character like the others.
        if (r.keyText.size() < 2) {
            r.keyText = QStringLiteral("wC");
            return r;
        }
    }
    r.keyText += ch;
    return r;
}

double ClmName_NumberAfter(const QString& text, const QString& mark)
{
    const qsizetype i = text.indexOf(mark);
    // A missing mark and a written 0 both give 0, so callers that must tell them apart look at the
    // text as well.
    if (i < 0)
        return 0;
    return qrt95::Stored_Number(text.mid(i + mark.size(), 10));
}

ClmNameOutcome ClmName_Return(const QString& keyText, const QString& keyMaeText, const ClmNameTarget& target,
                              bool wallConfirmed)
{
    QString s = keyText;
    if (!s.isEmpty())
        if (auto r = enteredRules(s, target, wallConfirmed))
            return *r;
    // Nothing typed and nothing remembered gives the bare prefix, which finalRules then refuses
    // when there is a target column.
    if (s.isEmpty() && keyMaeText.isEmpty())
        s = ClmName_DefaultPrefix(target);
    // "WC3" becomes "wC3" before the final rules, so the search for a name already in use compares
    // one spelling.
    if (const qsizetype i = s.indexOf(QStringLiteral("WC")); i >= 0)
        s.replace(i, 2, QStringLiteral("wC"));
    if (const qsizetype i = s.indexOf(QStringLiteral("CW")); i >= 0)
        s.replace(i, 2, QStringLiteral("wC"));
    // A bare prefix stands for the remembered name: "wC" with "wC3" remembered gives "wC3".
    if ((s == QLatin1String("wC") || s == QLatin1String("C")) && !keyMaeText.isEmpty())
        s = keyMaeText;
    // Still empty only when nothing was typed while a name was remembered; the outcome is then
    // Nothing.
    if (s.isEmpty())
        return ClmNameOutcome{};
    // Without a target column there is no shape to compare, so the name is applied without the
    // final rules.
    if (targetColumn(target))
        if (auto r = finalRules(s, target))
            return *r;
    return ClmNameOutcome{ClmNameAction::Apply, s, QString()};
}

} // namespace plan
