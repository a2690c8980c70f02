#pragma once
// The rebar sheet's per-diameter totals as numbers: row classes by name, the sums of
// a row range, the lap length of the sheet, the joint method by diameter, the joint
// row's values and the diameter marks printed right of the rows.
#include "platform/core/currency.h"
#include "shared/model/sheets/sheet_file.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qrt95 {

constexpr int kRebarDiaCount = 11;
// The bar diameters of the totals, D10 to D41.
constexpr std::array<int16_t, kRebarDiaCount> kTeknKei = {10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
constexpr int kRebarMechFirst = 3;   // mechanical anchorages are counted from D19 (index 3) up
constexpr int kRebarMechCount = kRebarDiaCount - kRebarMechFirst;
constexpr int kRebarSpiralCount = 3; // spiral and ウルボン bars: D10, D13, D16

// Index 0 .. 10 of a diameter in kTeknKei, -1 for any other value.
int RebarDia_Index(int diameter);

enum class RebarRowClass { Normal, Spiral, Urubon };
// The row's kind by the words of its name, as RebarClass_Of tells it (sheets/rebar_class.h).
RebarRowClass RebarRow_Class(const QString& name);

struct RebarDiaTotals {
    std::array<vb::Currency, kRebarDiaCount> LEN{};     // bar length of normal rows
    std::array<vb::Currency, kRebarDiaCount> JNT{};     // joints of normal rows
    std::array<vb::Currency, kRebarMechCount> MECH{};   // mechanical anchorages, D19 .. D41
    std::array<vb::Currency, kRebarSpiralCount> SPR{};  // spiral bar length, D10 .. D16
    std::array<vb::Currency, kRebarSpiralCount> URB{};  // ウルボン bar length, D10 .. D16
    std::array<vb::Currency, kRebarSpiralCount> SPRJ{}; // joints of spiral rows, D10 .. D16
    std::array<vb::Currency, kRebarSpiralCount> URBJ{}; // joints of ウルボン rows, D10 .. D16
};

// Sums over rows first .. last (rows outside the arrays count as blank). mech holds
// each row's mechanical anchorage count beside the sheet; rows it lacks count 0.
RebarDiaTotals RebarTotals_Sum(const vb::Array1<SheetRow>& rows, const vb::Array1<vb::Currency>& mech, int first,
                               int last);

// The lap length in bar diameters of a sheet: 土間 takes Syoki_dmL1; the foundation
// kinds Syoki_L1; the floor kinds KaiL1 of floors 1 .. KaiSu (KaiSu + 1 that of
// KaiSu) and Syoki_L1 on floor 0; an empty value or any other kind Syoki_L1.
QString RebarLapLen_Select(const QString& kindName, int floor);

enum class RebarJoint { None, Lapped, Welded };
// How the joint row treats diameter d of a sheet of the kind: by the job's joint
// method and pressure-welding diameter; None when the method or that diameter lies
// outside their tables (the joint row stays empty).
RebarJoint RebarJoint_Mode(const QString& kindName, int diameter);

// One cell of the joint row.
struct RebarJointCell {
    bool length = false;   // print the length
    vb::Currency lengthValue;
    bool joints = false;   // print the joint count
    vb::Currency jointValue;
};
// Diameter index i of the totals: nothing when both LEN and JNT are 0. Lapped: LEN
// plus JNT laps of L1 (raised for SD390 bars of 地中梁, 柱, 梁) bar diameters, in
// metres, rounded to 0.01, no joint count. Welded: LEN rounded to 0.01, also when 0,
// and JNT when not 0.
RebarJointCell RebarJointRow_Cell(const RebarDiaTotals& totals, int i, const QString& kindName, const QString& L1);

// The mark of a diameter right of the rows ("・", "×" … "■", "" for D41). A diameter
// outside the table leaves mark as it was, so the previous marked row's mark repeats.
void RebarDia_Mark(int diameter, QString& mark);

} // namespace qrt95
