#pragma once
// The foundation members of the earthwork floor as the earthwork sheet reads them, and the
// builders that write each member's volume below the current ground as formula rows: isolated
// footings (column base, haunch, base), strip footings (upstand, haunch, base), ground beams
// (with their notches in footings) and mat slabs (concrete and pit void).
#include "earthwork/model/earth_structure.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/regions/earth_areas.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxMemberFormulaRows = 32;

// The foundation members of the floor structure and the points where the plan writes their
// names (by list index), which place a member in an excavation region.
struct EarthSheetMembers {
    std::vector<DokuKisoRec> DokuKiso;      // isolated footings
    std::vector<KisoBeamRec> KisoBeam;      // ground beams
    std::vector<NunoKisoRec> NunoKiso;      // strip footings
    std::vector<BetaAreaRec> BetaArea;      // mat slabs: Edges the pit void, Nuki the concrete
    std::vector<PlanPoint> DokuKisoLabel, KisoBeamLabel, NunoKisoLabel, BetaAreaLabel;
};

// The members of the floor structure with their label points as the plan places them: a point
// inside a footing, the middle of a beam's or strip's centre line, a mat's own label point.
EarthSheetMembers EarthSheetMembers_Of(const EarthPlan& plan);

struct EarthMemberContext {
    const EarthSheetMembers& members;
    float GL = 0;                                // current ground, mm from the design GL
    QStringList KaiName;                         // floor names by floor 0 .. 26
    // The named columns of a floor ("TogoCLUM"); read once a floor.
    std::function<std::vector<ColumnRec>(int floor)> readColumns;

    std::vector<char> footingDone, beamDone, stripDone, matDone;
    std::map<int, std::vector<ColumnRec>> columns;
    // The footings' outlines by where they lie; made at the first search.
    struct FootingOutlines;
    std::shared_ptr<const FootingOutlines> footingOutlines;

    EarthMemberContext(const EarthSheetMembers& m, float gl, QStringList kaiName,
                       std::function<std::vector<ColumnRec>(int)> read = {});
    void clearDone();
    QString floorName(int floor) const;
    const std::vector<ColumnRec>& floorColumns(int floor);
    // The first footing, counting from 1, whose outline holds the point; 0 none.
    int footingAt(PlanPoint p);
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

// Texts of the sheet: the leading number (blanks, a sign, digits and one point; SheetText_Lead of
// number_reading.h), the number after a marker (rounded half to even), the value of a formula
// with two decimals.
double Earth_LeadNumber(QStringView text);
// A number read from a name as a whole number (an element's index): rounded half to even, 0
// where it lies outside ±32767 or is no number, so that no name's digits overflow an int.
int Earth_WholeNumber(double v);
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
