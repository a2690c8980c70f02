/*
 * Turns the text typed on the calculator into a checked result for the running command.
 * Kjs_EntryFor picks the rule by exact command name; the two parallel-line commands go on to
 * parallelEntry, and a name without a rule of its own is evaluated as an expression. Each route
 * returns a fresh KjsEntry and nothing is kept between calls. Callers have to test refused before
 * they use answer or blok.
 */
#include "plan/grid/kjs_calc.h"
#include "plan/grid/kjs_commands.h"

#include "shared/model/plancmd/plan_entry.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <QStringList>

namespace plan {

namespace {

const QString kError = QStringLiteral("Error");

KjsEntry refused()
{
    KjsEntry e;
    e.refused = true;
    e.answer = kError;
    return e;
}

KjsEntry valued(const QString& answer)
{
    KjsEntry e;
    e.answer = answer;
    return e;
}

KjsEntry expressionPath(const QString& entry)
{
    KjsEntry e;
    e.expression = true;
    SikiKeisan(entry, e.answer);
    return e;
}

// Distance times count, as "a*b" after the first character.
bool timesForm(const QString& entry, double& value, double& count, QString& valueText, QString& countText)
{
    const int star = entry.indexOf(QLatin1Char('*'));
    // A star in first place has no distance before it. The outputs stay untouched and the caller
    // decides whether such an entry is an expression or refused.
    if (star <= 0)
        return false;
    valueText = Calc_ValueText(entry, 5);
    countText = Calc_ValueText(entry.mid(star + 1), 5);
    value = qrt95::Entry_Number(valueText);
    count = qrt95::Entry_Number(countText);
    return true;
}

KjsEntry parallelEntry(const QString& entry, bool capDistances)
{
    KjsEntry e;
    if (entry.contains(QLatin1Char(','))) {
        if (entry.contains(QLatin1Char('*')))
            return refused();
        const QStringList parts = entry.split(QLatin1Char(','));
        e.blok << parts[0];
        for (int i = 1; i < parts.size(); ++i) {
            QString piece = parts[i].left(10);
            // A later piece that reads as 0 repeats the distance before it: "1200,0,900" becomes
            // 1200, 1200, 900, and the answer shows the filled-in list. If the one before is 0
            // too, there is nothing to repeat.
            if (qrt95::Entry_Number(piece) == 0) {
                piece = e.blok.back();
                if (qrt95::Entry_Number(piece) == 0)
                    return refused();
            }
            e.blok << piece;
        }
        e.answer = QStringList(e.blok.begin(), e.blok.end()).join(QLatin1Char(','));
    } else if (entry.indexOf(QLatin1Char('*')) > 0) {
        double d = 0, n = 0;
        QString dt, nt;
        timesForm(entry, d, n, dt, nt);
        if (d == 0 || n == 0)
            return refused();
        const int count = vb::CInt(n);
        // Tested before the loop, so a large count is refused without building its list first.
        if (count > kMaxParallelDistances && capDistances)
            return refused();
        for (int i = 0; i < count; ++i)
            e.blok << dt;
        // The count follows "@", the form that Parallel_SpacingCount takes apart.
        e.answer = dt + QLatin1Char('@') + nt;
    } else if (entry.startsWith(QLatin1Char('*'))) {
        // An entry beginning with "*" is read as an expression.
        return expressionPath(entry);
    } else {
        const QString dt = Calc_ValueText(entry, 10);
        if (qrt95::Entry_Number(dt) == 0)
            return refused();
        e.blok << dt;
        e.answer = entry;
    }
    // The star form has had its own check above; here the limit catches long comma lists.
    if (capDistances && e.blok.size() > kMaxParallelDistances)
        return refused();
    return e;
}

} // namespace

KjsEntry Kjs_EntryFor(const QString& cmd, const QString& entry, double halfChord)
{
    auto one = [&](int n) { return Calc_ValueText(entry, n); };
    if (cmd == kCmdScaleSetting) {
        const QString v = one(5);
        const double s = qrt95::Entry_Number(v);
        if (s < 10 || s > 800)
            return refused();
        KjsEntry e = valued(v);
        // SikiKeisan is not called for a scale; the flag is set so that the entry is kept in the
        // history.
        e.expression = true;
        return e;
    }
    if (cmd == kCmdSenjyoTen) {
        double d = 0, n = 0;
        QString dt, nt;
        if (timesForm(entry, d, n, dt, nt))
            return d == 0 || n == 0 ? refused() : valued(dt + QLatin1Char('@') + nt);
        if (entry.startsWith(QLatin1Char('*')))
            return refused();
        const QString v = one(6);
        // A distance alone counts once: "1200" gives "1200@1", where "1200*3" gives "1200@3".
        return qrt95::Entry_Number(v) == 0 ? refused() : valued(v + QStringLiteral("@1"));
    }
    if (cmd == kCmdKakudoSen) {
        const QString v = one(5);
        return qrt95::Entry_Number(v) <= 90 ? valued(v) : refused();
    }
    if (cmd == kCmdFutuuHeiko || cmd == kCmdRyotanHeiko)
        return parallelEntry(entry, cmd == kCmdFutuuHeiko);
    if (cmd == kCmdHankeiEn) {
        const QString v = one(6);
        return qrt95::Entry_Number(v) > 999999 ? refused() : valued(v);
    }
    if (cmd == kCmdNitenEnko) {
        const QString v = one(6);
        const double r = qrt95::Entry_Number(v);
        // No circle through two points has a radius below half their distance: ends 2000 apart
        // refuse 800 and accept 1000, the half circle.
        return halfChord > r || r > 999999 ? refused() : valued(v);
    }
    if (cmd == kCmdEnko2Sen) {
        const QString v = one(5);
        return qrt95::Entry_Number(v) >= 10 ? valued(v) : refused();
    }
    KjsEntry e = expressionPath(entry);
    if (cmd == kCmdDivideTen) {
        const double n = qrt95::Entry_Number(e.answer);
        // Only the flag changes, so answer still holds the evaluated number and expression stays
        // true, unlike the result of refused().
        if (n < 2 || n > 99)
            e.refused = true;
    }
    return e;
}

} // namespace plan
