// Kind texts of semi-frame walls read into their parts and sheet type names.
#include "semiframe/model/vez_kind.h"

#include <gtest/gtest.h>

using namespace qrt95;

// Each kind text goes through VezKind_Parse, and the parts it yields are checked one by one. The
// same parts then go to VezKind_SheetType with a thickness the row supplies, so a parsing error
// can also show up as a wrong sheet type name.
TEST(VezKind, PartsAndSheetTypes)
{
    using C = VezWallClass;
    struct Case {
        const char* text;
        // Passed to VezKind_SheetType apart from the parsed thickness, and differs from it in the
        // WD rows: WD45_450H2400 parses to 45, is given 100 and becomes 木軸45@450t100.
        int16_t thick;
        C wallClass;
        // Zero means the text gives no such part.
        double thickness, pitch, height;
        // The text before its first H or h, pitch included: LGS65_300H2400 leaves LGS65_300.
        const char* base;
        // Equals base except for the A_PC and WD classes.
        const char* sheetType;
    };
    const Case cases[] = {
        {"CB100", 100, C::CB, 100, 0, 0, "CB100", "CB100"},
        {"CB190H1800", 190, C::CB, 190, 0, 1800, "CB190", "CB190"},
        {"A_PC120H3000", 120, C::APC, 120, 0, 3000, "A_PC120", "穴開PC120"},
        {"A_PC70", 70, C::APC, 70, 0, 0, "A_PC70", "穴開PC70"},
        {"ALC70", 70, C::ALC, 70, 0, 0, "ALC70", "ALC70"},
        {"LGS100_450", 100, C::LGS, 100, 450, 0, "LGS100_450", "LGS100_450"},
        {"LGS65_300H2400", 65, C::LGS, 65, 300, 2400, "LGS65_300", "LGS65_300"},
        {"WD45_450H2400", 100, C::WD, 45, 450, 2400, "WD45_450", "木軸45@450t100"},
        {"WD30_300", 75, C::WD, 30, 300, 0, "WD30_300", "木軸30@300t75"},
        // the height: "h" as "H", at most five characters, no positive number is none
        {"CB100h900", 100, C::CB, 100, 0, 900, "CB100", "CB100"},
        {"CB100H1200h900", 100, C::CB, 100, 0, 1200, "CB100", "CB100"},
        {"CB100H123456", 100, C::CB, 100, 0, 12345, "CB100", "CB100"},
        {"CB100H", 100, C::CB, 100, 0, 0, "CB100", "CB100"},
        {"CB100H0", 100, C::CB, 100, 0, 0, "CB100", "CB100"},
        {"CB100H-100", 100, C::CB, 100, 0, 0, "CB100", "CB100"},
        {"CB100H12x", 100, C::CB, 100, 0, 12, "CB100", "CB100"},
        {"CB100H1e999", 100, C::CB, 100, 0, 0, "CB100", "CB100"},
        // texts no menu makes: no class, the text its own type
        {"", 0, C::None, 0, 0, 0, "", ""},
        {"XCB100", 100, C::None, 0, 0, 0, "XCB100", "XCB100"},
        {"LGS", 0, C::LGS, 0, 0, 0, "LGS", "LGS"},
    };
    for (const Case& c : cases) {
        const VezKindParts k = VezKind_Parse(QString::fromUtf8(c.text));
        EXPECT_EQ(k.wallClass, c.wallClass) << c.text;
        EXPECT_EQ(k.thickness, c.thickness) << c.text;
        EXPECT_EQ(k.pitch, c.pitch) << c.text;
        EXPECT_EQ(k.height, c.height) << c.text;
        // A bare H, H0 and H-100 must all count as no height.
        EXPECT_EQ(k.hasHeight(), c.height > 0) << c.text;
        EXPECT_EQ(k.base, QString::fromUtf8(c.base)) << c.text;
        EXPECT_EQ(VezKind_SheetType(k, c.thick), QString::fromUtf8(c.sheetType)) << c.text;
    }
}
