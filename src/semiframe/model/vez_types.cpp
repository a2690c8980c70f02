/*
 * Keeps wall type names unique and ordered by a number built from the name itself. Names and keys
 * sit in two parallel lists, so whatever adds or moves an entry must do it in both. Adding looks
 * the name up, appends it with its key and then sorts the pair together.
 */
#include "semiframe/model/vez_types.h"

#include "platform/core/vb_runtime.h"
#include "platform/core/vbarray.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom_sort.h"

#include <cmath>

namespace qrt95 {

int VezTypeList::find(const QString& name) const
{
    for (int i = 0; i < TypeCount(); ++i)
        if (TypeName[size_t(i)] == name)
            return i + 1;
    return 0;
}

namespace {

// start1 counts from 1; a start past the end gives an empty piece, which adds no digits to the
// key.
QString mid(const QString& s, int start1, int len) { return s.mid(start1 - 1, len); }

// n with three digits and leading zeros, n the number the text starts with.
QString threeDigits(const QString& text)
{
    // Padding keeps sizes in numeric order: "LGS50" gives 4050000, below the 4100000 of "LGS100".
    const double n = LeadNum(text);
    if (!std::isfinite(n))
        return QString();
    return vb::Format(std::trunc(n), QStringLiteral("000"));
}

} // namespace

float VezWallType_Key(const QString& name)
{
    QString key;
    if (name.contains(QStringLiteral("CB")))
        key = QStringLiteral("1") + mid(name, 3, 3) + QStringLiteral("000");
    else if (name.contains(QStringLiteral("PC")))
        key = QStringLiteral("2") + threeDigits(mid(name, 5, 3)) + QStringLiteral("000");
    else if (name.contains(QStringLiteral("ALC")))
        key = QStringLiteral("3") + threeDigits(mid(name, 4, 3)) + QStringLiteral("000");
    else if (name.contains(QStringLiteral("LGS")))
        key = QStringLiteral("4") + threeDigits(mid(name, 4, 3)) + QStringLiteral("000");
    else if (name.contains(QStringLiteral("木軸")))
        key = QStringLiteral("5") + mid(name, 3, 2) + mid(name, 6, 3) + mid(name, 10, 3);
    // A float can't hold nine digits exactly: 530450100 is stored as 530450112. Different names
    // may therefore share a key, so identity rests on the name.
    const double v = LeadNum(key);
    return std::isfinite(v) ? float(v) : 0.0f;
}

bool VezWallType_AddSorted(const QString& name, VezTypeList& list)
{
    // This comes before the room test, so a listed name succeeds even when the list is full.
    if (list.find(name) > 0)
        return true;
    if (list.TypeCount() >= list.room)
        return false;
    list.TypeName.push_back(name);
    list.TypeKey.push_back(VezWallType_Key(name));
    const int n = list.TypeCount();
    vb::Array1<float> K(n);
    vb::Array1<QString> T(n);
    for (int i = 1; i <= n; ++i) {
        K(i) = list.TypeKey[size_t(i - 1)];
        T(i) = list.TypeName[size_t(i - 1)];
    }
    Values_Order1(int16_t(n), K, T);
    for (int i = 1; i <= n; ++i) {
        list.TypeKey[size_t(i - 1)] = K(i);
        list.TypeName[size_t(i - 1)] = T(i);
    }
    return true;
}

} // namespace qrt95
