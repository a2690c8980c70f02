/*
 * Takes apart the information a slab mark carries in its name, by text search alone and with no
 * state between calls. A name holding both "VS" and "@" is a void slab, and only such a name has
 * its stirrup suffix cut off before it is compared or measured. To find a stored mark, both sides
 * are reduced first: the stored name to its plan name, the plan slab's name to the part before
 * "*".
 */
#include "shared/model/slablist/slb_names.h"

#include "shared/model/formula/number_text.h"

#include <QRegularExpression>
#include <cmath>

namespace qrt95 {

bool SlbName_IsVoid(const QString& name)
{
    return name.contains(QLatin1String("VS")) && name.contains(QLatin1Char('@'));
}

namespace {

// Where the stirrup suffix begins, -1 for none. The first "T" after which the name ends in a
// whole suffix; failing that the first "T" after the first character (a suffix cut short).
// A leading "T" belongs to the plan's name.
qsizetype suffixStart(const QString& name, bool& whole)
{
    static const QRegularExpression suffix(QStringLiteral("^T.K.{1,2}A[0-9]{0,5}$"));
    whole = false;
    // The search starts at index 1 and tries each later "T", since the base may hold one too;
    // "VS1@200T2K13A150" splits at the "T" before "2".
    for (qsizetype t = name.indexOf(QLatin1Char('T'), 1); t >= 0; t = name.indexOf(QLatin1Char('T'), t + 1))
        if (suffix.match(QStringView(name).mid(t)).hasMatch()) {
            whole = true;
            return t;
        }
    return name.indexOf(QLatin1Char('T'), 1);
}

} // namespace

SlbVoidName SlbName_Split(const QString& name)
{
    SlbVoidName v;
    bool whole = false;
    const qsizetype t = suffixStart(name, whole);
    v.hasSuffix = t >= 0;
    v.Base = t >= 0 ? name.left(t) : name;
    if (t >= 0) {
        const QString suffix = name.mid(t);
        v.StrpType = suffix.mid(1, 1);
        const qsizetype k = suffix.indexOf(QLatin1Char('K'));
        const qsizetype a = suffix.indexOf(QLatin1Char('A'), std::max<qsizetype>(k + 1, suffix.size() - 5));
        // At most two characters are taken, fewer when the "A" comes sooner: "T1K9A150" gives
        // diameter "9" and spacing "150".
        if (k >= 0)
            v.StrpKei = suffix.mid(k + 1, a > k ? std::min<qsizetype>(2, a - k - 1) : 2);
        if (a >= 0)
            v.StrpKan = suffix.mid(a + 1, 5);
    }
    if (v.StrpType.isEmpty())
        v.StrpType = QStringLiteral("1");
    if (v.StrpKei.isEmpty()) {
        v.StrpKei = QStringLiteral("10");
        v.keiDefaulted = true;
    }
    if (v.StrpKan.isEmpty()) {
        v.StrpKan = QStringLiteral("200");
        v.kanDefaulted = true;
    }
    return v;
}

QString SlbVoidName_Join(const QString& base, const QString& type, const QString& kei, const QString& kan)
{
    return base + QLatin1Char('T') + type + QLatin1Char('K') + kei + QLatin1Char('A') + kan;
}

QString SlbName_PlanName(const QString& storedName)
{
    return SlbName_IsVoid(storedName) ? SlbName_Split(storedName).Base : storedName;
}

QString SlbName_ListKey(const QString& planSlabName)
{
    const qsizetype star = planSlabName.indexOf(QLatin1Char('*'));
    return star < 0 ? planSlabName : planSlabName.left(star);
}

int SlbListMark_Find(const std::vector<SlbListRec>& marks, const QString& planSlabName)
{
    const QString key = SlbName_ListKey(planSlabName);
    // The first match wins among duplicates, and the result is the index plus one so that 0 can
    // mean not found.
    for (size_t i = 0; i < marks.size(); ++i)
        if (SlbName_PlanName(marks[i].SlbName) == key)
            return int(i + 1);
    return 0;
}

SlbVoid SlbVoid_Of(const QString& name)
{
    SlbVoid v;
    if (!SlbName_IsVoid(name))
        return v;
    // The suffix goes first, so that its text does not trail the pitch number.
    const QString base = SlbName_Split(name).Base;
    const qsizetype minus = base.indexOf(QLatin1Char('-'));
    if (minus >= 0) {
        v.kind = SlbVoid::Pipe;
        v.dia = float(SlbValue(base.mid(minus + 1)));
    }
    // Tested after "-", so a base holding both signs ends as a cushion void of 150.
    if (base.contains(QLatin1Char('+'))) {
        v.kind = SlbVoid::Cushion;
        v.dia = 150;
    }
    v.pitch = float(SlbValue(base.mid(base.indexOf(QLatin1Char('@')) + 1)));
    return v;
}

QString SlbName_KindLetter(const QString& name)
{
    QString k = name.left(1);
    if (name.startsWith(QLatin1String("SD")))
        k = QStringLiteral("d");
    // QString::contains is true for an empty string, so without the isEmpty test an empty name
    // would become "S".
    if (QStringLiteral("RrPpCc").contains(k) && !k.isEmpty())
        k = QStringLiteral("S");
    // Must follow the roof test, which would turn this "P" into "S".
    if (name.startsWith(QLatin1String("DPL")))
        k = QStringLiteral("P");
    return k;
}

bool SlbName_OnGround(const QString& name)
{
    const QString k = SlbName_KindLetter(name);
    return !k.isEmpty() && QStringLiteral("FDfd").contains(k);
}

} // namespace qrt95
