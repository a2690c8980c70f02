#include "shared/model/sheets/rebar_class.h"

namespace qrt95 {

const QStringList& RebarClass_SpiralWords()
{
    static const QStringList words = {
        QStringLiteral("ｽﾊﾟｲﾗﾙ"), QStringLiteral("スパイラル"), QStringLiteral("SPR"),    QStringLiteral("spr"),
        QStringLiteral("spiral"), QStringLiteral("SPIRAL"),     QStringLiteral("Spiral"), QStringLiteral("SPRL"),
        QStringLiteral("Spr"),
    };
    return words;
}

const QStringList& RebarClass_UrubonWords()
{
    static const QStringList words = {
        QStringLiteral("ｳﾙﾎﾞﾝ"),  QStringLiteral("ウルボン"), QStringLiteral("URB"),    QStringLiteral("urb"),
        QStringLiteral("urubon"), QStringLiteral("URUBON"),   QStringLiteral("UruBon"), QStringLiteral("URBN"),
    };
    return words;
}

namespace {
bool holdsAny(const QString& name, const QStringList& words)
{
    for (const QString& w : words)
        if (name.contains(w, Qt::CaseSensitive))
            return true;
    return false;
}
} // namespace

bool RebarClass_IsSpiral(const QString& name) { return holdsAny(name, RebarClass_SpiralWords()); }

bool RebarClass_IsUrubon(const QString& name) { return holdsAny(name, RebarClass_UrubonWords()); }

RebarClass RebarClass_Of(const QString& name)
{
    if (RebarClass_IsSpiral(name))
        return RebarClass::Spiral;
    if (RebarClass_IsUrubon(name))
        return RebarClass::Urubon;
    return RebarClass::Normal;
}

} // namespace qrt95
