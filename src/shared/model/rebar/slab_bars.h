#pragma once
// The slab bar row builders: one direction ("短" or "長") of one slab panel, from its
// reinforcement type and the twelve bar and spacing entries of its slab-list mark,
// appended to the caller's bar rows. Called by the slab, ground-slab and mat-slab
// calculations, short direction first.
#include "shared/model/rebar/bar_rows.h"

#include <QString>
#include <array>
#include <cstdint>

namespace qrt95 {

constexpr int kSlabBarRows = 64;   // rows of one slab element

// The builders' common head, without the rows.
struct SlabBarHead {
    QString TanChoSw;                 // "短" or "長"; anything else writes nothing
    SheetFormula ChoHen;              // long span, m, two decimals
    SheetFormula TanHen;              // short span, m, two decimals
    std::array<SheetFormula, 4> HasiSiki;   // end terms of the four panel edges (1..4)
    int16_t SlbNo = 0;                // mark index in the slab list
    QString BuiMei;                   // element label ("ｽﾗﾌﾞ・S1")
    SheetFormula SlabAtu;             // thickness, m
    QString HaikinType;               // type code of this direction ("A形配筋")
    std::array<QString, 12> Kei;      // diameter entries Kei01..Kei12
    std::array<QString, 12> Kan;      // spacing entries Kan01..Kan12, mm

    const SheetFormula& hasiSiki(int edge) const { return HasiSiki.at(std::size_t(edge - 1)); }
    const QString& kei(int k) const { return Kei.at(std::size_t(k - 1)); }
    const QString& kan(int k) const { return Kan.at(std::size_t(k - 1)); }
};

// The ten builders. A full row table raises vb::Error 9 (the caller keeps room).
void SlabBar_AB_Text(const SlabBarHead& h, BarRows& rows);
void SlabBar_C_Text(const SlabBarHead& h, BarRows& rows);
void SlabBar_Sb_Text(const SlabBarHead& h, BarRows& rows);
void SlabBar_NF_Text(const SlabBarHead& h, BarRows& rows);
void SlabBar_Sa_Text(const SlabBarHead& h, BarRows& rows);
void SlabBar_DF_Text(const SlabBarHead& h, BarRows& rows);
void SlabBar_vD_Text(const SlabBarHead& h, BarRows& rows);
void SlabBar_E_Text(const SlabBarHead& h, BarRows& rows);
void SlabBar_vF_Text(const SlabBarHead& h, BarRows& rows);
void SlabBar_vB_Text(const SlabBarHead& h, BarRows& rows);

// Who dispatches: the ground-slab and mat-slab calculations send the nF and NF types to
// the D/F builder and know no void-slab types.
enum class SlabBarCaller { Slab, GroundSlab, MatSlab };

// Calls the builder of the type code in h.HaikinType; a code of no builder adds nothing.
void SlabBar_Dispatch(SlabBarCaller caller, const SlabBarHead& h, BarRows& rows);

// The type code of one direction from the mark's type field: "A/B形配筋" gives "A形配筋"
// for "短" and "B形配筋" for "長"; a field without "/" serves both directions.
QString SlabBar_DirectionType(const QString& typeField, const QString& tanChoSw);

// Both directions of one panel, "短" then "長", each with its own type code.
void SlabBar_Panel(SlabBarCaller caller, SlabBarHead h, const QString& typeField, BarRows& rows);

// The largest and smallest diameter of four bar entries (both halves of a "10+13"
// entry count); -1000 and 1000 when none holds a positive diameter.
struct DiaRange {
    int16_t largest = -1000;
    int16_t smallest = 1000;
};
DiaRange Dia_Pair_Split(const QString& e1, const QString& e2, const QString& e3, const QString& e4);

// Diameter of the receiving bars from the largest and smallest diameter; Result is
// left as it is where no rule applies.
void Dia_Larger_Get(int16_t A, int16_t B, QString& Result);

// The length formula of a bottom bar with its hook terms.
void Hook_Text_Add(const QString& BuiMei, const SheetFormula& EndA, const SheetFormula& EndB, const SheetFormula& Span,
                   const QString& Dia, SheetFormula& Length);

} // namespace qrt95
