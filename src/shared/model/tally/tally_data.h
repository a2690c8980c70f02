#pragma once
// The tally of a job: quantity matrices by floor index and element kind, their totals,
// the sheet entries with their rebar sums, the rebar totals by diameter, the premium
// rates, the areas and the remark of the structure comparison. Tally_Load fills it;
// grids, prints, the rate editing and the export read it.
#include "platform/core/currency.h"
#include "shared/model/jobfiles/tally_files.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace qrt95 {

using Cur = vb::Currency;

// A quantity matrix: KaiNo 0 .. 26 by BuiKind 0 .. 13.
using SyukeiCel = std::array<std::array<Cur, kBuiKindCount>, kSheetFloors>;

constexpr int kSprKei = 3;          // spiral and ウルボン bars: D10, D13, D16
constexpr int kTallyPairs = kSheetFloors * kBuiKindCount;   // 378 sheets, each may be an entry

// Per diameter, index 1 .. 11 (0 unused).
using DiaCur = std::array<Cur, kTeknKei + 1>;
// Per group and diameter, (1 .. 10, 1 .. 11).
using GrpDiaCur = std::array<DiaCur, kRituGroups + 1>;
using GrpDiaI = std::array<std::array<int16_t, kTeknKei + 1>, kRituGroups + 1>;

// Unit mass in kg/m of a diameter code; 0 for a code outside the eleven.
double TeknKei_Mass(int code);
// RituGroup of an element kind: 1 ZAT3, 2 ZAT2, 3 ZAT1, 4 DOMA, 5 STEP, 6 WALL, 7 SLAB,
// 8 BEAM, 9 COLM, 10 the five foundation kinds; 0 outside 0 .. 13.
int RituGroup_OfKind(int kind);

// The 18 sub-base items, each with its matrix (…Cel), grand total (…Kei) and row array (…Row).
enum SubBaseItem : int {
    KsSuteM2, KsSuteM3, KsJariM2, KsJariM3, KsDanM2, KsDanM3, KsBosM2, KsSunaM2, KsSunaM3,
    DmSuteM2, DmSuteM3, DmJariM2, DmJariM3, DmDanM2, DmDanM3, DmBosM2, DmSunaM2, DmSunaM3,
};
constexpr int kSubBaseItems = 18;
constexpr int kSubBaseRows = 23;   // rows 0 .. 22 of the sub-base tables

// One sheet that holds a used rebar row: its labels and its rebar sums by diameter.
struct TallySheetEntry {
    int16_t Kind = 0;
    int16_t KaiNo = 0;
    QString ShtBuiName;    // display name of the kind
    QString ShtKaiNo;      // "00" .. "26"
    QString ShtKaiName;    // floor label: KaiName & "階", NN & "層", or "基礎"
    DiaCur ShtNomalM{};        // normal bars: length m (lap joints included as length)
    DiaCur ShtNomalTugite{};   // normal bars: joints left as counts (pressure welds)
    DiaCur ShtNomalKitei{};    // normal bars D19 .. D41: mechanical anchorages
    DiaCur ShtSprM{}, ShtSprTugite{};   // spiral bars, d = 1 .. 3
    DiaCur ShtUrbM{}, ShtUrbTugite{};   // ウルボン bars, d = 1 .. 3
};

// A rebar row the tally leaves out: a spiral or ウルボン bar of D19 and up, or an
// unknown diameter code.
struct TallySkippedRow {
    int16_t Kind = 0;
    int16_t KaiNo = 0;
    int RowNo = 0;
    QString Name;
    int16_t Code = 0;
};

// The remarks printed under the tallies: the seven kept in their files (TallyRemark), then
// those of the deck formwork, rebar weight and floor-by-diameter tallies, kept for the session.
enum TallyPrintRemark : int { RemarkDkF = kTallyRemarks, RemarkTJ, RemarkFloorDia, kTallyPrintRemarks };
using TallyPrintRemarks = std::array<QString, kTallyPrintRemarks>;

// The by-group rebar tally (rebuilt with every rate change).
struct TeknBuiSyukei {
    GrpDiaCur SekkyLen{}, TugiteSu{}, SekkyKg{}, SyoYoKg{}, SyoYoLapKg{};
    DiaCur KeiSekkyLen{}, KeiTugiteSu{}, KeiSekkyKg{}, KeiSyoYoKg{};
    std::array<Cur, kRituGroups + 1> BuiSekkyKg{}, BuiSyoYoKg{};
    Cur SouSekkyKg, SouSyoYoKg;
};

struct TallyData {
    // quantity matrices
    SyukeiCel ConCel{}, StFrmCel{}, BndFrmCel{}, DplFrmCel{}, TeknKgCel{};
    std::array<SyukeiCel, kSubBaseItems> SubBaseCel{};
    // totals by kind, by floor (0 .. 28, 27 and 28 stay 0) and overall
    std::array<Cur, kBuiKindCount> ConBuiKei{}, StFrmBuiKei{}, BndFrmBuiKei{}, DplFrmBuiKei{};
    std::array<Cur, kSheetFloors + 2> ConKaiKei{}, StFrmKaiKei{}, BndFrmKaiKei{}, DplFrmKaiKei{};
    Cur ConSouKei, StFrmSouKei, BndFrmSouKei, DplFrmSouKei;
    std::array<Cur, kSubBaseItems> SubBaseKei{};
    // totals of the required rebar weights, sums of the weights to two decimals
    std::array<Cur, kBuiKindCount> TeknKgBuiKei{};
    std::array<Cur, kSheetFloors + 2> TeknKgKaiKei{};
    Cur TeknKgSouKei;
    std::array<Cur, kRituGroups + 1> KozoCon{}, KozoFrm{};
    Cur KozoConKei, KozoFrmKei;

    // sheet entries 1 .. ShtCount are Sht[0 .. ShtCount-1]
    std::vector<TallySheetEntry> Sht;
    int ShtCount() const { return int(Sht.size()); }
    std::vector<TallySkippedRow> Skipped;

    // rebar totals by diameter
    DiaCur NomalSekkyM{}, NomalTugite{}, NomalKitei{}, NomalSekkyKg{}, NomalSyoyoKg{};
    DiaCur SprSekkyM{}, SprTugite{}, SprSekkyKg{}, SprSyoyoKg{};
    DiaCur UrbSekkyM{}, UrbTugite{}, UrbSekkyKg{}, UrbSyoyoKg{};
    Cur NomalSekkyKgKei, NomalSyoyoKgKei, SprSekkyKgKei, SprSyoyoKgKei, UrbSekkyKgKei, UrbSyoyoKgKei;

    // premium rates and the by-group tally
    GrpDiaF TknRitu{};
    GrpDiaCur GrpTeknKg{};
    GrpDiaI RituUmu{};
    TeknBuiSyukei Bui;
    std::array<Cur, kRituGroups + 1> KozoTekn{};
    Cur KozoTeknKei;

    // areas, remark, flags
    Cur SlabMenseki, BeamMenseki, SekoFlrMenseki;
    Cur FlrMenseki, KntkMenseki;   // kept across runs
    QString KozoBikoStr;           // kept across runs
    TallyPrintRemarks Biko;        // as the tally window's remark boxes hold them; kept across runs
    int16_t SprUmu = 0, UrbUmu = 0;
    // Job files that held what the tally could not read: the rates file (such a rate read as 0),
    // a sheet with the row its reading stopped at ("... 12行目以降", rows not tallied).
    QStringList DamagedFiles;

    // sub-base tables as shown, rows 0 .. 22 (Tally_SubBaseTable)
    std::array<QString, kSubBaseRows> TigyoSouMidasi, TigyoBuiMidasi;
    std::array<std::array<Cur, kSubBaseRows>, kSubBaseItems> SubBaseRow{};
};

// Names of a sheet entry's floor: "基礎" for floor 0 without a name.
QString Tally_KaiName(int kaiNo);

} // namespace qrt95
