#include "shared/model/elements/element_names.h"

#include <QStringList>

namespace qrt95 {

namespace {

const QStringList& groundBeamPrefixes()
{
    static const QStringList prefixes = {
        QStringLiteral("fg"),  QStringLiteral("fb"),  QStringLiteral("FG"),  QStringLiteral("FB"),
        QStringLiteral("cfb"), QStringLiteral("CFB"), QStringLiteral("cfg"), QStringLiteral("CFG"),
        QStringLiteral("Cfb"), QStringLiteral("wfg"), QStringLiteral("wFB"), QStringLiteral("wFG"),
        QStringLiteral("Wfg"), QStringLiteral("WFB"), QStringLiteral("vfg"), QStringLiteral("vFG"),
        QStringLiteral("vfb"), QStringLiteral("vFB"), QStringLiteral("Vfg"), QStringLiteral("VFG"),
        QStringLiteral("Vfb"), QStringLiteral("VFB"),
    };
    return prefixes;
}

} // namespace

bool Name_IsGroundBeam(const QString& name)
{
    for (const QString& p : groundBeamPrefixes())
        if (name.startsWith(p, Qt::CaseSensitive))
            return true;
    return false;
}

int16_t Str_F_InFirst3(const QString& text)
{
    for (int i = 0; i < 3 && i < text.size(); ++i)
        if (text[i] == QLatin1Char('F') || text[i] == QLatin1Char('f'))
            return 1;
    return 0;
}

bool Name_HasVoidMark(const QString& name)
{
    return name.contains(QLatin1Char('V'), Qt::CaseSensitive);
}

bool Name_StartsVoid(const QString& name)
{
    return name.startsWith(QLatin1Char('v')) || name.startsWith(QLatin1Char('V'));
}

int32_t Element_ListColour(const QString& name, int32_t callerColour)
{
    int32_t c = kOutlineYellow;
    if (name.isEmpty())
        c = kOutlineWhite;
    if (callerColour == kOutlineGreen)
        c = kOutlineGreen;
    if (Name_IsGroundBeam(name))
        c = kOutlineCyan;
    return c;
}

QString Anchor_Mark(const QString& startText, const QString& endText)
{
    const QString anc = QStringLiteral("ANC");
    const bool s = startText.contains(anc, Qt::CaseSensitive);
    const bool e = endText.contains(anc, Qt::CaseSensitive);
    if (s && e)
        return QStringLiteral("SE");
    if (s)
        return QStringLiteral("S");
    if (e)
        return QStringLiteral("E");
    return QString();
}

} // namespace qrt95
