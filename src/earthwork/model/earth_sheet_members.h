#pragma once
// The foundation members of the earthwork floor as the earthwork sheet reads them, and the
// builders that write each member's volume below the current ground as formula rows: isolated
// footings (column base, haunch, base), strip footings (upstand, haunch, base), ground beams
// (with their notches in footings) and mat slabs (concrete and pit void).
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/regions/earth_areas.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxSheetFootings = 399;
inline constexpr int kMaxSheetBeams = 1200;
inline constexpr int kMaxSheetStrips = 512;
inline constexpr int kMaxSheetMats = 320;
inline constexpr int kMaxMemberFormulaRows = 32;

// An isolated footing: key (floor, "+", mark, "*" and a column name when one stands on it).
struct FootingListEntry {
    QString Name;
    std::vector<LineArc> edges;
    QString kb, nr, bs;          // 柱脚長, 法面高, ベース高 (mm, as the list holds them)
    PlanPoint label;             // where the plan writes its name
};
// A ground beam: key (floor, "+", mark).
struct GroundBeamListEntry {
    QString Name;
    float Haba = 0;              // width, mm
    LineArc Cen;                 // axis
    QString GLCL, MidHeight;     // top below the floor's GL, centre height (mm)
    PlanPoint label;
};
// A strip footing: key (floor, "+" or "*", mark).
struct StripFootingListEntry {
    QString Name;
    int16_t Haba = 0;            // base width, mm
    int16_t BuzaiHaba = 0;       // wall thickness, mm
    LineArc Cen, Men1, Men2;     // centre line and the base's two side lines
    QString kb, nr, bs;          // 立上壁高さ, 法面高, ベース高
    PlanPoint label;
};
// A mat slab: key (floor, "+", mark).
struct MatSlabListEntry {
    QString Name;
    QString TenbaFukasa;         // level text: "GL-" and the depth in mm
    std::vector<LineArc> edges1; // first edge list: the pit void
    std::vector<LineArc> edges2; // second edge list: the concrete
    QString SlbAtu;              // slab thickness, mm
    PlanPoint label;
};

// The members and what the builders read besides them. The done flags belong to one build.
struct EarthSheetMembers {
    std::vector<FootingListEntry> FootingList;
    std::vector<GroundBeamListEntry> GroundBeamList;
    std::vector<StripFootingListEntry> StripFootingList;
    std::vector<MatSlabListEntry> MatSlabList;
};

struct EarthMemberContext {
    const EarthSheetMembers& members;
    float GL = 0;                                // current ground, mm from the design GL
    QStringList KaiName;                         // floor names by floor 0 .. 26
    // The named columns of a floor ("TogoCLUM"); read once a floor.
    std::function<std::vector<ColumnRec>(int floor)> readColumns;

    std::vector<char> footingDone, beamDone, stripDone, matDone;
    std::map<int, std::vector<ColumnRec>> columns;

    EarthMemberContext(const EarthSheetMembers& m, float gl, QStringList kaiName,
                       std::function<std::vector<ColumnRec>(int)> read = {});
    void clearDone();
    QString floorName(int floor) const;
    const std::vector<ColumnRec>& floorColumns(int floor);
};

// The rows a builder gives: name, formula and value text of rows 1 .. G (element k - 1).
struct MemberFormulaRows {
    int16_t G = 0;
    QStringList names, formulas, values;
    // Appends a row; the value text is the formula's value with two decimals, "" without one.
    void add(const QString& name, const QString& formula);
    void clear();
};

// The builders: the member's index read from the name text (a pit region's name, or "№",
// the list index, "-" and the list name), its rows, and its done flag set.
void EarthFormula_Footing(EarthMemberContext& c, const QString& N, MemberFormulaRows& rows, int16_t& k);
void EarthFormula_Strip(EarthMemberContext& c, const QString& N, MemberFormulaRows& rows, int16_t& k);
void EarthFormula_FoundationBeam(EarthMemberContext& c, const QString& N, MemberFormulaRows& rows, int16_t& k);
void EarthFormula_Beam(EarthMemberContext& c, const QString& N, MemberFormulaRows& rows, int16_t& k);
void EarthFormula_MatSlab(EarthMemberContext& c, const QString& N, MemberFormulaRows& rows, int16_t& k, float& area);

// The pieces of the outline of the column named C on the floor (none named so: one piece
// without a formula, the area 0).
struct ColumnBaseArea {
    QStringList formulas, areas;
    int16_t column = 0;
    float area = 0;
};
ColumnBaseArea EarthFormula_ColumnBase(EarthMemberContext& c, int floor, const QString& C);

// Texts of the sheet: the leading number (blanks, a sign, digits and one point), the number
// after a marker (rounded half to even), the value of a formula with two decimals.
double Earth_LeadNumber(QStringView text);
int Earth_NumberAfter(const QString& N, const QString& marker, int maxChars);
// The value of a formula text with two decimals, false when it has none.
bool Earth_FormulaValue(const QString& formula, float& value);
QString Earth_ValueText(const QString& formula);
// While one lives, an invalid formula met by the builders goes to the invalid-formula list
// under the tag (and the formula), not to a message; scopes nest.
class EarthFormulaTag {
public:
    explicit EarthFormulaTag(const QString& tag);
    ~EarthFormulaTag();
    EarthFormulaTag(const EarthFormulaTag&) = delete;
    EarthFormulaTag& operator=(const EarthFormulaTag&) = delete;

private:
    QString outer_;
};

// Earth_Formula_Text in formula mode on an outline of edges in order.
EarthFormula Earth_OutlineFormula(const std::vector<LineArc>& edges);

} // namespace qrt95
