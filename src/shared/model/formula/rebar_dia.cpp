/*
 * Tests bar diameter texts against fixed lists and takes a slab bar spec apart. The tests compare
 * the whole text exactly, so "D10" or "10 " is refused. The split does not consult the lists, so
 * what it returns may be a diameter they lack.
 */
#include "shared/model/formula/rebar_dia.h"

#include "shared/model/formula/number_text.h"

#include <QStringList>

namespace qrt95 {

namespace {

// The characters in front of the first "D" of s (all of s when it has none) and the
// two characters after it.
void splitAtD(const QString& s, QString& dia, QString& front)
{
    const qsizetype d = s.indexOf(QLatin1Char('D'));
    // Without a D both outputs keep what they held; the callers look for the D first.
    if (d < 0)
        return;
    dia = s.mid(d + 1, 2);
    front = s.left(d);
}


const QStringList& singles()
{
    static const QStringList l = {"10", "13", "16", "19", "22", "25", "29", "32", "35"};
    return l;
}

const QStringList& pairs()
{
    // Not every combination is here: "10+25" is missing, and "13+10" fails because the order
    // counts.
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
    // Steps of two keep the test on whole diameters: "31" stands at index 3, across 13 and 16, and
    // is not accepted. 38 and 41 pass here but not in IsRebarDia.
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

void SlabList_BarSpec_Split(const QString& spec, QString& firstDia, QString& secondDia, QString& firstFront,
                            QString& secondFront)
{
    // The outputs are cleared before spec is read, so spec must not be one of them.
    firstDia.clear();
    secondDia.clear();
    firstFront.clear();
    secondFront.clear();
    const qsizetype plus = spec.indexOf(QLatin1Char('+'));
    const QString tail = plus >= 0 ? spec.mid(plus + 1, 10) : QString();
    if (spec.contains(QLatin1Char('D'))) {
        splitAtD(spec, firstDia, firstFront);
        if (plus >= 0) {
            if (tail.contains(QLatin1Char('D')))
                splitAtD(tail, secondDia, secondFront);
            else
                secondDia = tail.left(2);
        }
        return;
    }
    // Without a D the first diameter goes through LeadNum and may keep five characters, while the
    // second is the two raw characters after the plus.
    firstDia = PlainText(LeadNum(spec)).left(5);
    if (plus >= 0)
        secondDia = spec.mid(plus + 1, 2);
}

} // namespace qrt95
