#include "shared/model/formula/rebar_dia.h"

#include <QStringList>

namespace qrt95 {

namespace {

const QStringList& singles()
{
    static const QStringList l = {"10", "13", "16", "19", "22", "25", "29", "32", "35"};
    return l;
}

const QStringList& pairs()
{
    static const QStringList l = {"10+13", "10+16", "10+19", "10+22", "13+16", "13+19", "13+22", "13+25",
                                  "16+19", "16+22", "16+25", "16+29", "16+32", "19+22", "19+25", "19+29",
                                  "19+32", "22+25", "22+29", "22+32", "25+29", "25+32", "29+32"};
    return l;
}

} // namespace

bool ListBarDia_Listed(const QString& text)
{
    if (text.size() != 2)
        return false;
    for (qsizetype i = 0; i + 1 < kListBarDiameters.size(); i += 2)
        if (QStringView(kListBarDiameters).mid(i, 2) == text)
            return true;
    return false;
}

int16_t IsRebarDia(const QString& text)
{
    return !text.contains(QLatin1Char('+')) && singles().contains(text) ? 1 : 0;
}

int16_t IsRebarDiaPair(const QString& text)
{
    if (text.contains(QLatin1Char('+')))
        return pairs().contains(text) ? 1 : 0;
    return singles().contains(text) ? 1 : 0;
}

} // namespace qrt95
