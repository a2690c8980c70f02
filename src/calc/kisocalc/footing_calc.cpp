#include "calc/kisocalc/footing_calc.h"

#include "shared/model/jobfiles/zeroed_values.h"
#include "calc/family/calc_fields.h"

#include "calc/kisocalc/footing_bars.h"
#include "calc/kisocalc/footing_marks.h"
#include "calc/kisocalc/footing_rows.h"

#include <optional>
#include <vector>

using namespace qrt95;

namespace calc {

namespace {

constexpr size_t kMinFootingEdges = 3;
constexpr size_t kMaxCalcFootingEdges = 32;   // edges the outline extents take

} // namespace

QString FootingName_ErrorText(const QString& key)
{
    const QChar cr(13);
    return QStringLiteral("処理できない独立基礎<") + key + QStringLiteral(">があります。") + cr +
           QStringLiteral("　") + cr +
           QStringLiteral("ご面倒をおかけしますが、本プログラムを再起動し、基礎伏図で、該当独立基礎を描き直して下さい。");
}

CalcFailure FootingProblem_Failure(const FootingProblem& problem, int floor)
{
    CalcFailure f{problem.title, problem.text,
                  problem.kind == FootingProblem::Outline ? KisoFileName(floor) : QString(), problem.key};
    f.nameError = true;
    return f;
}

FootingCalcResult Footing_Calc(const KisoFloor& floor, const std::vector<DksListRec>& list,
                               const JobSettings& settings, CalcMarks& marks)
{
    FootingCalcResult out;
    const bool bars = settings.TekkinInpSw == QLatin1String("1");
    auto problem = [&](FootingProblem::Kind kind, int16_t z, const QString& key) {
        out.problems.append({kind, z, key, kFootingNameErrorTitle, FootingName_ErrorText(key)});
    };
    KisoRows rows;
    const ColumnPointIndex columnIndex(floor.columns);
    // the element name of each list mark, made at the mark's first footing
    std::vector<std::optional<QString>> elementNames(list.size());
    for (size_t i = 0; i < floor.footings.size(); ++i) {
        const int16_t z = int16_t(i + 1);
        const KisoRec& footing = floor.footings[i];
        ZeroedReadings_PlanTaken(floor.floor, ZeroedPlan::Footings, footing.DksName, footing.unread);
        const FootingKey key = Footing_CalcKey(floor.floor, footing, floor.columns, floor.beams, &columnIndex);
        if (footing.DksEdge.size() < kMinFootingEdges || footing.DksEdge.size() > kMaxCalcFootingEdges) {
            problem(FootingProblem::Outline, z, key.key);
            continue;
        }
        const int m = FootingMark_Find(key, list);
        if (m == 0) {
            problem(FootingProblem::NoMark, z, key.key);
            continue;
        }
        const DksListRec& mark = list[size_t(m - 1)];
        std::optional<QString>& elementName = elementNames[size_t(m - 1)];
        if (!elementName)
            elementName = FootingMark_ElementName(mark.MarkName());
        const FootingSection s{footing, mark, *elementName,
                               FootingMark_ColumnArea(mark.MarkName(), key.columns, floor.columns)};
        if (Field_Value(mark.v(DKSbs)) < 0) {
            // a base height below 0 would give negative concrete and formwork: the footing writes
            // no row and is named (a base of height 0 keeps its rows of 0)
            LeftOut_Add(out.leftOut, {floor.floor, s.elementName, LeftOut_FieldBelowZero(QStringLiteral("ベース高"))});
            continue;
        }
        // a slope height below 0 gives no haunch (its concrete and the haunch bars' run up it):
        // the rest of the footing is kept and the slope named
        if (Field_Value(mark.v(DKSnr)) < 0)
            LeftOut_Add(out.leftOut, {floor.floor, s.elementName, LeftOut_FieldBelowZero(QStringLiteral("法面高"))});
        rows.clear();
        const FootingTexts t = FootingConcForm_Rows(s, rows);
        FootingSubBase_Row(s, rows, marks, &out.leftOut);
        if (bars)
            FootingBar_Rows(s, t, rows);
        double x = footing.DksX, y = footing.DksY;
        if (!BarRows_GroupSame(rows.takeForGrouping(), z, x, y, out.groups))
            problem(FootingProblem::TableFull, z, key.key);
    }
    return out;
}

} // namespace calc
