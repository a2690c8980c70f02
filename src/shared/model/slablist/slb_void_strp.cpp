/*
 * Produces a void slab's new name after a stirrup choice or entry by splitting the old name,
 * replacing a part and joining it again. The name passed in stays unchanged, so a caller has to
 * take over the returned one; a refused entry comes back with empty texts.
 */
#include "shared/model/slablist/slb_void_strp.h"

#include "shared/model/formula/rebar_dia.h"
#include "shared/model/slablist/slb_names.h"

namespace qrt95 {

namespace {

QString orDefault(const QString& value, const char* fallback)
{
    return value.isEmpty() || SlbValue(value) == 0 ? QString::fromLatin1(fallback) : value;
}

} // namespace

QString SlbStrpType_Caption(const QString& type)
{
    if (type == QLatin1String("0"))
        return QStringLiteral("ｽﾀﾗｯﾌﾟなし");
    if (type == QLatin1String("2"))
        return QStringLiteral("Z型");
    if (type == QLatin1String("1"))
        return QStringLiteral("ﾌｯｸ型");
    if (type == QLatin1String("3"))
        return QStringLiteral("C型");
    return QString();
}

QString SlbVoidStrp_Choose(const QString& name, const QString& type)
{
    const SlbVoidName v = SlbName_Split(name);
    if (type == QLatin1String("0"))
        return SlbVoidName_Join(v.Base, type, QStringLiteral("0"), QStringLiteral("0"));
    // After shape "0" the name holds zeros, which a real shape cannot keep: "VS1@200T0K0A0" with
    // type "2" becomes "VS1@200T2K10A200".
    return SlbVoidName_Join(v.Base, type, orDefault(v.StrpKei, "10"), orDefault(v.StrpKan, "200"));
}

SlbStrpEntry SlbVoidStrpKei_Enter(const QString& name, const QString& entry, const QString& offered)
{
    SlbStrpEntry r;
    const QString kei = entry.isEmpty() ? offered : entry;
    // The offered diameter passes through the same check as a typed one.
    if (IsRebarDia(kei) != 1)
        return r;
    const SlbVoidName v = SlbName_Split(name);
    r.accepted = true;
    r.value = kei;
    r.name = SlbVoidName_Join(v.Base, v.StrpType, kei, v.StrpKan);
    return r;
}

SlbStrpEntry SlbVoidStrpKan_Enter(const QString& name, const QString& entry, const QString& offered)
{
    SlbStrpEntry r;
    const QString text = entry.isEmpty() ? offered : entry;
    const double kan = SlbValue(text);
    // Written as a negated range so that a NaN would be refused too; 999 passes, 1000 does not.
    if (!(kan > 0 && kan < 1000))
        return r;
    const SlbVoidName v = SlbName_Split(name);
    r.accepted = true;
    r.value = SlbNumText(kan);
    r.name = SlbVoidName_Join(v.Base, v.StrpType, v.StrpKei, r.value);
    return r;
}

} // namespace qrt95
