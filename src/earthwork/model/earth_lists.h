#pragma once
// The earthwork window's list memories and lookups: appends that skip what is already listed
// and refuse a full list, the member lines and corner points of the floor for snapping, and the
// buried-structure candidates of the floors below.
#include "earthwork/model/earthwork_state.h"
#include "shared/model/geom/geom_tolerance.h"

#include <QString>
#include <optional>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxBuzaiLines = 3200;       // member lines with the grid lines
inline constexpr int kMaxKutaiLines = 3200;       // member lines alone
inline constexpr int kMaxKakuTen = 6000;          // member corner points
inline constexpr int kMaxMysetuClm = 256;         // columns of the floors below
inline constexpr int kMaxMysetuKutaiLines = 1200;
inline constexpr int kMaxMysetuKutaiTen = 4000;

// The snapping lists of the floor shown, rebuilt on every activation.
struct EarthSnapLists {
    std::vector<LineArc> BuzaiLine;     // member lines, then the grid lines
    std::vector<LineArc> KutaiLine;     // member lines only: what a site line may not cross
    std::vector<PlanPoint> KakuTen;     // ends of the member lines
};

// A column of a floor below the earthwork floor, for the buried-structure outline.
struct MysetuColumn {
    QString name;
    PlanPoint at;
};
struct EarthMysetuLists {
    std::vector<MysetuColumn> MysetuClm;
    std::vector<LineArc> MysetuKutaiLine;
    std::vector<PlanPoint> MysetuKutaiTen;
};

// What an append did. Full: the list is at its limit and nothing was added.
enum class EarthListAdd { Added, Listed, Full };

// The list an append names in its refusal.
enum class EarthList {
    HojoTen, HojoSen, SekouLine, SouHoriLine, NGRLine, MysetuLine,
    BuzaiLine, KutaiLine, KakuTen, MysetuClm, MysetuKutaiLine, MysetuKutaiTen,
};
int EarthList_Limit(EarthList list);
// The message of a full list ("補助点は3900点までです。…").
QString EarthList_FullText(EarthList list);

// Points are the same when x and y each differ by less than 1 mm; elements by Element_Same_Check.
bool Earth_PointListed(const std::vector<PlanPoint>& list, PlanPoint p);
bool Earth_ElementListed(const std::vector<LineArc>& list, const LineArc& e);

// The memories: append unless already listed or the list is full. HojoSenMemory sets
// HojoSenDspFlag when it adds; the caller draws what was added.
EarthListAdd HojoTenMemory(EarthworkState& s, PlanPoint p);
EarthListAdd HojoSenMemory(EarthworkState& s, const LineArc& e);
EarthListAdd SekouLineMemory(EarthworkState& s, const LineArc& e);
EarthListAdd SouHoriLineMemory(EarthworkState& s, const LineArc& e);
EarthListAdd NGRlineMemory(EarthworkState& s, const LineArc& e);
EarthListAdd MysetuLineMemory(EarthworkState& s, const LineArc& e);

// Appends without the duplicate test (Full at the limit).
EarthListAdd Earth_BuzaiLine_Add(EarthSnapLists& p, const LineArc& e);
// The element's two ends, each unless listed; Full when an end did not fit.
EarthListAdd Earth_KakuTen_Add(EarthSnapLists& p, const LineArc& e);

// The corner point nearest to the pick among those within the pick distance (drawing scale /
// zoom of the clicked view) in x and in y; the first in list order of equal distances.
std::optional<PlanPoint> Earth_KakuTen_Snap(const EarthSnapLists& p, PlanPoint pick, const PlanTolerance& t);
// The buried-structure point Point_Nearest chooses.
std::optional<PlanPoint> Earth_MysetuKutaiTen_Snap(const EarthMysetuLists& m, PlanPoint pick);
// The first buried-structure line under the pick.
std::optional<LineArc> Earth_MysetuKutaiLine_Find(const EarthMysetuLists& m, PlanPoint pick, const PlanTolerance& t);
// Whether the element crosses a member line (a crossing lying on both).
bool Earth_KutaiLine_Cross_Check(const EarthSnapLists& p, const LineArc& e);

// A column of TogoClum_Read with its outline edges (straight, start and end points).
struct EarthColumnIn {
    QString name;
    PlanPoint at;
    std::vector<PlanEnds> edges;
};
// The columns of one floor into the candidates: above floor 1 a column within 300 mm of one
// already taken is passed over. Full when a list reached its limit (the rest not taken).
EarthListAdd Earth_MysetuClm_Collect(EarthMysetuLists& m, int floor, const std::vector<EarthColumnIn>& columns);

} // namespace qrt95
