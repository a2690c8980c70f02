#pragma once
// The structure of the floors 1 up to the floor shown in the earthwork window: the ground beams,
// isolated footings, strip footings and mats, each with the section values its list gives its
// mark, and the member lines and corner points for snapping. Rebuilt on every activation, never
// saved. The keys are the ones the section lists write (footing_list_keys.h).
#include "earthwork/model/earth_lists.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qrt95 {

// The two labels the plan writes beside a member outside every excavation region (floor name and
// mark; depth), placed once a floor load. All empty: not placed yet.
struct EarthMemberLabels {
    PlanPoint nameAt, depthAt;
    QString name, depth;
    int32_t nameColour = 0, depthColour = 0;
    bool placed() const { return !name.isEmpty() || !depth.isEmpty() || nameAt != PlanPoint{} || depthAt != PlanPoint{}; }
    bool operator==(const EarthMemberLabels&) const = default;
};

inline constexpr int kMaxKisoBeams = 1200;   // ground beams, all floors together
inline constexpr int kMaxDokuKiso = 399;     // isolated footings, all floors together
inline constexpr int kMaxNunoKiso = 512;     // strip footings, all floors together
inline constexpr int kMaxBetaArea = 320;     // mats, all floors together

// A ground beam: a beam whose mark holds "F" or "f".
struct KisoBeamRec {
    float Haba = 0;        // plan width, mm
    QString Name;          // two-digit floor, "+", mark: 01+FG1
    LineArc Cen;           // centre line
    LineArc Men1, Men2;    // face lines
    QString SJ, EJ;        // "J" where the centre line's start / end meets another beam's end
    // The beam list's texts of the mark on the beam's floor ("" without an entry).
    QString GLCL;          // 地中梁天端位置: floor GL to the beam top
    QString MidHeight;     // 中央梁高
    QString StCon;         // 捨ｺﾝ
    QString Guri;          // 栗石 (gravel)
    // Written by the plan drawing: depth below the ground as text, the point the member lies at
    // (the middle of its centre line), its labels.
    QString DepthText;
    PlanPoint MemberAnchor;
    EarthMemberLabels Labels;
    bool operator==(const KisoBeamRec&) const = default;
};

// An isolated footing: its key, straight outline edges and the values of its list mark.
struct DokuKisoRec {
    QString Name;                  // 01+F1, 01+F1*C3
    std::vector<LineArc> Edges;    // HenSu of them, R 0
    QString kb, nr, bs, StCon, Guri;   // 柱脚長, 法面高, ベース高, 捨ｺﾝ高, 砂利高
    QString DepthText;             // written by the plan drawing
    PlanPoint MemberAnchor;        // the inner point of the outline
    EarthMemberLabels Labels;
    int HenSu() const { return int(Edges.size()); }
    bool operator==(const DokuKisoRec&) const = default;
};

// A strip footing.
struct NunoKisoRec {
    QString Name;                  // 01+f1 (under a wall), 02*FG1 (under a beam)
    QString kb, nr, bs, StCon, Guri;   // 立上壁高さ, 法面高, ベース高, 捨ｺﾝ高, 砂利高
    int16_t Haba = 0;              // width, mm
    LineArc Cen;                   // centre line
    int16_t BuzaiHaba = 0;         // width of the beam or wall above
    LineArc Men1, Men2;            // side lines
    int16_t SJ = 0, EJ = 0;        // joint codes of the foundation plan (2: joined)
    QString DepthText;             // written by the plan drawing
    PlanPoint MemberAnchor;        // the middle of the centre line
    bool operator==(const NunoKisoRec&) const = default;
};

// A mat foundation.
struct BetaAreaRec {
    QString Name;                  // 01+FS1
    std::vector<LineArc> Edges;    // outline, HenSu of them
    std::vector<LineArc> Nuki;     // cut-out outline, NukiHenSu of them
    float LabelX = 0, LabelY = 0;
    QString TenbaFukasa;           // "GL-…": GL to the foundation top, as typed
    QString SlbAtu, Stylo, Suna, Guri, StCon;   // slab, foam, sand, gravel, blinding thickness
    QString DepthText;             // written by the plan drawing
    PlanPoint MemberAnchor;        // the label point
    int HenSu() const { return int(Edges.size()); }
    int NukiHenSu() const { return int(Nuki.size()); }
    bool operator==(const BetaAreaRec&) const = default;
};

// The structure of the floor shown. Its member lines and corner points are EarthSnapLists'.
struct EarthPlan : EarthSnapLists {
    int16_t Kai = 0;               // the floor loaded
    std::vector<KisoBeamRec> KisoBeam;
    std::vector<DokuKisoRec> DokuKiso;
    std::vector<NunoKisoRec> NunoKiso;
    std::vector<BetaAreaRec> BetaArea;
    // Depth of each floor's level below the GL of floor Kai, index 1 to Kai (0 unused), worked
    // out with the load (the drawing works it out where it is missing).
    std::vector<QString> KaiFukasa;
    // What did not fit or could not be read whole, one message each (said once a load).
    QStringList messages;
    QString message() const { return messages.join(QStringLiteral("\r\r")); }
};

// The loaders, in the order the activation runs them; each empties its own list and reads the
// floors 1 to k (FloorNo is left at k). The beams, footings and strips add their lines to
// BuzaiLine and their ends to KakuTen; the caller empties those first.
void Earth_KisoBeam_Read(EarthPlan& plan, int k);
void Earth_DokuKiso_Read(EarthPlan& plan, int k);
void Earth_NunoKiso_Read(EarthPlan& plan, int k);
void Earth_BetaArea_Read(EarthPlan& plan, int k);
// The grid lines of the working grid file (kind 2 and 3) appended to BuzaiLine.
void Earth_GridLine_Add(EarthPlan& plan);

// SJ and EJ of every beam: "J" where its centre line's start / end lies under 1 mm (in x and in
// y) from the start or end of another beam's, of any floor.
void Earth_KisoBeam_JoinEnds(std::vector<KisoBeamRec>& beams);

// The whole activation: the lists emptied, beams, footings, strips, KutaiLine taken as the copy
// of BuzaiLine, mats, grid lines.
EarthPlan Earth_Plan_Load(int k);

// The floor a key begins with (01+FG1 -> 1).
int EarthKey_Floor(const QString& key);

// A slab list's sub-base code as the mats take it: blinding, foam and sand thicknesses ("150"
// is blinding 150 alone; "" all 0), each read as the slab calculation reads it, a part in a form
// no entry writes ("Sc1e3…") as 0 and named in `damaged` by its cell ("捨ｺﾝ厚さ"), a part below 0
// ("Sc-60", the older layout's "-60") as 0, no layer, and named in `belowZero`.
struct EarthSubBase {
    QString StCon, Stylo, Suna;
    QStringList damaged, belowZero;
};
EarthSubBase Earth_SubBase(const QString& code);

// What the earthwork says of a stored value below 0 that it counts as 0, the value as stored
// ("総掘りの深さ -1500 は0未満のため 0 とします。").
QString Earth_BelowZeroText(const QString& where, const QString& field, const QString& value);
// The same of a stored value in a form no entry writes, or too long to hold, that it counts as 0
// ("盛土[№1]DS1の厚さ 1E+15 は入力できない値のため 0 とします。").
QString Earth_DamagedText(const QString& where, const QString& field, const QString& value);

} // namespace qrt95
