/*
 * Splits a wall's kind text at its first H into a base and a height, reads the base's figures by
 * way of the prefix table, and writes the estimate sheet's type name from those parts. A base that
 * matches no prefix keeps class None with no thickness or pitch, and is its own sheet name.
 */
#include "semiframe/model/vez_kind.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <array>

namespace qrt95 {

namespace {

constexpr int kHeightChars = 5;   // the height entry writes at most five characters

struct Prefix {
    const char* text;
    VezWallClass wallClass;
    qsizetype sizeAt;   // where the thickness starts
};
// The prefixes a base may begin with; no kind code begins with two of them.
constexpr std::array<Prefix, 5> kPrefixes{{{"CB", VezWallClass::CB, 2},
                                           {"ALC", VezWallClass::ALC, 3},
                                           {"A_PC", VezWallClass::APC, 4},
                                           {"LGS", VezWallClass::LGS, 3},
                                           {"WD", VezWallClass::WD, 2}}};

double numberOf(QStringView text)
{
    return qrt95::Stored_Number(text);   // 0 past the range of a number
}

} // namespace

// "WD45_450H900" gives base "WD45_450", height 900, thickness 45 and pitch 450.
VezKindParts VezKind_Parse(const QString& kindText)
{
    VezKindParts k;
    qsizetype h = -1;
    for (qsizetype i = 0; i < kindText.size() && h < 0; ++i)
        if (kindText[i] == QLatin1Char('H') || kindText[i] == QLatin1Char('h'))
            h = i;
    k.base = h < 0 ? kindText : kindText.left(h);
    // A negative number becomes 0 here, which hasHeight() reads as no typed height.
    if (h >= 0)
        k.height = std::max(0.0, numberOf(QStringView(kindText).mid(h + 1, kHeightChars)));
    for (const Prefix& p : kPrefixes) {
        if (!k.base.startsWith(QLatin1String(p.text)))
            continue;
        k.wallClass = p.wallClass;
        const QStringView base(k.base);
        // WD takes two characters only, so "45_450" is cut to "45" before it is read as the stud
        // size.
        k.thickness = numberOf(p.wallClass == VezWallClass::WD ? base.mid(p.sizeAt, 2) : base.mid(p.sizeAt));
        const qsizetype bar = k.base.indexOf(QLatin1Char('_'), p.sizeAt);
        if ((p.wallClass == VezWallClass::LGS || p.wallClass == VezWallClass::WD) && bar >= 0)
            k.pitch = numberOf(base.mid(bar + 1));
        break;
    }
    return k;
}

QString VezKind_SheetType(const VezKindParts& kind, int16_t thick)
{
    switch (kind.wallClass) {
    // At most three characters after "A_PC" go into the name; anything later in the base is left
    // out.
    case VezWallClass::APC: return QStringLiteral("穴開PC") + kind.base.mid(4, 3);
    case VezWallClass::WD:
        // Base "WD45_450" on a wall 70 thick gives "木軸45@450t70".
        return QStringLiteral("木軸%1@%2t%3").arg(kind.thickness).arg(kind.pitch).arg(thick);
    default: return kind.base;
    }
}

} // namespace qrt95
