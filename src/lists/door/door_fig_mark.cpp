/*
 * Reads an opening mark's stored texts for the figures: numbers, bar positions, heading parts and
 * the values settled in the record. The bar positions live in one table built on first use, and
 * the list for a type holds pointers into it, so callers read counts and diameters through member
 * pointers. A wall key is split once into parts that the card and sheet headings join in different
 * orders. Only the two settle functions change a mark.
 */
#include "lists/door/door_fig_mark.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace lists {

QSizeF DoorFigEnv::textSize(const QString& text, double size) const
{
    // Without a measuring function the size is estimated from the character count: "D13" at size
    // 20 gives 600 by 300.
    return measure ? measure(text, size, false) : QSizeF(text.size() * size * 10, size * 15);
}

double DoorFig_Val(const QString& t)
{
    constexpr double kLimit = 1e6;
    // The limit keeps an extreme entry from throwing the coordinates computed from it far off the
    // page.
    return std::clamp(qrt95::ListField_Number(t), -kLimit, kLimit);
}

const std::array<DoorBarPos, 20>& DoorBar_Positions()
{
    static const std::array<DoorBarPos, 20> p = [] {
        static const char* const keys[20] = {"LV",   "HU",   "RV",   "HD",   "LV1",  "LV2",  "RV1",
                                             "RV2",  "RH1",  "LH1",  "RH2",  "RH3",  "BYLD", "BYLU",
                                             "BYRU", "BYRD", "BYR1", "BYL1", "BYRD3", "BYLD3"};
        std::array<DoorBarPos, 20> a{};
        // Keys and record fields are paired by index alone, so the keys must stand in the order of
        // kDoorBars; a swap would draw one bar with another's count.
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = {keys[i], qrt95::kDoorBars[i].count, qrt95::kDoorBars[i].dia};
        return a;
    }();
    return p;
}

const DoorBarPos& DoorBar_Position(const char* key)
{
    for (const DoorBarPos& p : DoorBar_Positions())
        if (qstrcmp(p.key, key) == 0)
            return p;
    // An unknown key gives the first position, LV, so a misspelt key in the type lists below shows
    // up as an extra left bar.
    return DoorBar_Positions().front();
}

std::vector<const DoorBarPos*> DoorBar_OfType(const QString& type)
{
    static const char* const k1[] = {"LV", "HU", "RV", "HD", "BYLD", "BYLU", "BYRU", "BYRD"};
    static const char* const k2[] = {"LV", "HU", "RV1", "RH1", "RV2", "RH2", "BYLD", "BYLU", "BYRU", "BYR1", "BYRD3"};
    static const char* const k3[] = {"LV2", "LH1", "LV1", "HU",    "RV1",  "RH1",  "RV2",
                                     "RH3", "BYLD3", "BYL1", "BYLU", "BYRU", "BYR1", "BYRD3"};
    // The pointers lead into the static table and stay valid until the program ends. A type other
    // than empty, "1", "2" or "3" gives an empty list.
    std::vector<const DoorBarPos*> out;
    auto take = [&](const auto& keys) {
        for (const char* k : keys)
            out.push_back(&DoorBar_Position(k));
    };
    if (type.isEmpty() || type == QStringLiteral("1"))
        take(k1);
    else if (type == QStringLiteral("2"))
        take(k2);
    else if (type == QStringLiteral("3"))
        take(k3);
    return out;
}

const std::vector<QString>& DoorSheet_Labels()
{
    static const std::vector<QString> names = [] {
        std::vector<QString> v;
        for (const qrt95::DoorItem& it : qrt95::kDoorItems)
            v.push_back(QString::fromLatin1(it.label));
        return v;
    }();
    return names;
}

namespace {

// The floor tag and the wall's letter of a wall key: floor in characters 1-2, the letter's code in
// 3-4, the wall number in 5-7, the height digits after ".".
struct WallKeyParts {
    bool common = true;
    QString floorTag, letter, number, height;
};

WallKeyParts wallKeyParts(const QString& key, const QStringList& kaiName)
{
    WallKeyParts w;
    // For example, "0187015.2700" gives floor 1, letter code 87 for "W", number "015" and height
    // "H2700".
    const int floor = int(DoorFig_Val(key.left(2)));
    w.number = key.mid(4, 3);
    const int dot = key.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QString h = key.mid(dot + 1, 5);
        if (DoorFig_Val(h) > 0)
            w.height = QStringLiteral("H") + h;
    }
    if (floor != 0) {
        w.common = false;
        // A floor without a name still gets its brackets, as "[階]", instead of reading past the
        // list.
        const QString name = floor >= 0 && floor < kaiName.size() ? kaiName[floor] : QString();
        w.floorTag = QStringLiteral("[") + name + QStringLiteral("階]");
        const int code = int(DoorFig_Val(key.mid(2, 2)));
        // Only printable ASCII codes become a letter; otherwise it stays empty and the heading
        // closes up.
        if (code >= 32 && code < 127)
            w.letter = QChar(code);
    } else {
        // Floor 0 stands for a wall common to the floors; its letter is not read, but its number
        // and height are kept.
        w.floorTag = QStringLiteral("[共通]");
    }
    return w;
}

// The number is cut to four characters, not rounded: 12345 shows as 1234.
QString places(const DoorMark& m) { return QStringLiteral("(→") + QString::number(m.Places).left(4) + QStringLiteral(")"); }

} // namespace

QString DoorCard_Heading(const DoorMark& m, const QStringList& kaiName)
{
    const WallKeyParts w = wallKeyParts(m.WallKey, kaiName);
    return m.Symbol + m.Number + w.floorTag + w.number + w.letter + w.height + places(m);
}

QString DoorSheet_Heading(const DoorMark& m, const QStringList& kaiName)
{
    const WallKeyParts w = wallKeyParts(m.WallKey, kaiName);
    return m.Symbol + m.Number + w.floorTag + w.letter + w.number + places(m);
}

void DoorMark_CardSettle(DoorMark& m)
{
    const QString zero = QStringLiteral("0");
    // Writes the text "0" rather than clearing the field, so the record holds an explicit value.
    // Type 3 and the empty type keep all four notches.
    if (m.OpeningType == QStringLiteral("1"))
        m.wL = m.wR = m.hL = m.hR = zero;
    else if (m.OpeningType == QStringLiteral("2"))
        m.wL = m.hL = zero;
}

void DoorMark_SheetSettle(DoorMark& m, const QString& tekkinInpSw)
{
    DoorMark_CardSettle(m);
    const QString& t = m.OpeningType;
    if (t != QStringLiteral("1") && t != QStringLiteral("2") && t != QStringLiteral("3"))
        return;
    // Uses the limits by which the sheet picks its fixed proportions, where bars are drawn even
    // with the switch at "0".
    const bool overSize =
        t == QStringLiteral("2") && (DoorFig_Val(m.maxW) > 5500 || DoorFig_Val(m.maxH) > 3500);
    if (tekkinInpSw == QStringLiteral("0") && !overSize)
        return;
    for (const DoorBarPos* p : DoorBar_OfType(t))
        if (m.*(p->hon) == QStringLiteral("0"))
            m.*(p->kei) = QStringLiteral("0");
}

} // namespace lists
