#pragma once
// The kind text of a semi-frame wall ("CB100", "LGS65_300", "WD45_450H900") read into its parts:
// one reader for the drawers, the thickness checks, the quantities, the sheet and the roof check.
#include <QString>
#include <cstdint>

namespace qrt95 {

enum class VezWallClass { None, CB, APC, ALC, LGS, WD };

struct VezKindParts {
    QString base;                           // the text before the height ("WD45_450")
    VezWallClass wallClass = VezWallClass::None;
    double thickness = 0;                   // nominal thickness, mm; for WD the stud size
    double pitch = 0;                       // stud spacing of LGS and WD, mm; 0 for the others
    double height = 0;                      // typed height, mm; 0 when none
    bool hasHeight() const { return height > 0; }
    bool operator==(const VezKindParts&) const = default;
};

// The height starts at the first "H" or "h" and is read as a number from at most the five
// characters after it; a height that is no positive number is none. The class is the prefix the
// base begins with.
VezKindParts VezKind_Parse(const QString& kindText);

// The estimate sheet's type name of a wall: the base for CB, ALC and LGS; "穴開PC" and its
// thickness for A_PC; "木軸" stud "@" spacing "t" the wall's own thickness for WD.
QString VezKind_SheetType(const VezKindParts& kind, int16_t thick);

} // namespace qrt95
