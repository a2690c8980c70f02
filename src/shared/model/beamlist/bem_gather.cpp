/*
 * Builds a floor's marks in two passes: the plan's beams are sorted by key and reduced to one mark
 * a name, then each mark looks through the stored list for values of its name and width. The plan
 * decides which marks exist, their order and their width; the stored list only supplies the other
 * values. Stored values passed over for their width, and names past the limit, are reported
 * through the result's texts.
 */
#include "shared/model/beamlist/bem_gather.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <utility>

namespace qrt95 {

namespace {

// Letters are case-sensitive, and a letter has a different code in each place: G is "02" first and
// "20" second. Anything unlisted, a missing character included, gets "99" and sorts last in its
// place.
QString classCode(QChar c, bool first)
{
    struct Code {
        char ch;
        const char* first;
        const char* second;
    };
    static const Code codes[] = {
        {'F', "01", "99"}, {'G', "02", "20"}, {'B', "03", "21"}, {'C', "04", "22"}, {'V', "05", "23"},
        {'W', "06", "24"}, {'R', "07", "25"}, {'P', "08", "26"}, {'f', "11", "99"}, {'g', "12", "27"},
        {'b', "13", "28"}, {'c', "14", "29"}, {'v', "15", "30"}, {'w', "16", "31"}, {'r', "17", "99"},
        {'p', "18", "99"},
    };
    for (const Code& k : codes)
        if (c == QLatin1Char(k.ch))
            return QLatin1String(first ? k.first : k.second);
    return QStringLiteral("99");
}

struct PlanBeam {
    QString key, name;
    int16_t width = 0;
};

} // namespace

QString BemSortKey(const QString& name)
{
    const QChar none;
    return classCode(name.size() > 0 ? name[0] : none, true) + classCode(name.size() > 1 ? name[1] : none, false)
        + vb::Mid(name, 3, 10);
}

QString BemGatherResult::leftOutText() const
{
    if (leftOut.isEmpty())
        return QString();
    // The names are filled in last, so a "%1" inside a name is not taken for a place marker.
    return QStringLiteral("この階の梁リストは%1符号までです。次の%2符号はリストにありません：%3")
        .arg(kBemListMaxMarks)
        .arg(leftOut.size())
        .arg(BemMarkNames_Text(leftOut));
}

QString BemGatherResult::widthChangedText() const
{
    if (widthChanged.isEmpty())
        return QString();
    return QStringLiteral("この階の梁リストの次の符号は平面の梁幅が変わったため、保存されている値を使っていません。"
                          "保存するとその値は消えます：\r") +
           BemMarkNames_Text(widthChanged);
}

bool BemWidth_Fits(const QString& stored, const QString& plan) { return stored.isEmpty() || BemWidths_Same(stored, plan); }

bool BemWidths_Same(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    // Text without a number reads as 0, so 0 is excluded; otherwise "x" and "" would count as one
    // width.
    const double width = ListField_Number(b);
    return width != 0 && ListField_Number(a) == width;
}

BemGatherResult BemMarks_Gather(const std::vector<BeamRec>& beams, const std::vector<BeamMarkRecord>& stored)
{
    std::vector<PlanBeam> plan;
    plan.reserve(beams.size());
    for (const BeamRec& b : beams)
        plan.push_back({BemSortKey(b.BemName), b.BemName, b.BemHaba});
    // "G1" and "G2" share the key 0299, and this sort does not keep equal keys in their original
    // order: G1, G2, FG1 becomes FG1, G2, G1. Another sort algorithm could reorder the list and
    // change which beam gives a repeated name its width.
    for (size_t i = 0; i < plan.size(); ++i)
        for (size_t j = i + 1; j < plan.size(); ++j)
            if (plan[j].key < plan[i].key)
                std::swap(plan[i], plan[j]);

    BemGatherResult r;
    QStringList names;
    for (const PlanBeam& b : plan) {
        // Repeats are dropped before the limit is tested, so they use up no place and a left-out
        // name is reported once.
        if (names.contains(b.name))
            continue;
        names << b.name;
        if (int(r.marks.size()) >= kBemListMaxMarks) {
            r.leftOut << b.name;
            continue;
        }
        BeamMarkRecord m;
        m.MarkName = b.name;
        m.PlanWidth = QString::number(b.width);
        r.marks.push_back(m);
    }
    r.storedWidths.assign(r.marks.size(), QString());
    for (size_t k = 0; k < r.marks.size(); ++k) {
        BeamMarkRecord& m = r.marks[k];
        bool taken = false;
        QStringList changed;
        // The search does not stop at a match, so a later fitting mark replaces an earlier one
        // together with its entry in storedWidths.
        for (const BeamMarkRecord& s : stored) {
            if (s.MarkName != m.MarkName)
                continue;
            if (!BemWidth_Fits(s.PlanWidth, m.PlanWidth)) {
                changed << QStringLiteral("%1（幅 %2 → %3）").arg(s.MarkName, s.PlanWidth, m.PlanWidth);
                continue;
            }
            // Kept aside because the assignment of s overwrites it, and the next stored mark must
            // again be compared with the plan's width.
            const QString planWidth = m.PlanWidth;
            r.storedWidths[k] = s.PlanWidth.isEmpty() || s.PlanWidth == planWidth ? QString() : s.PlanWidth;
            m = s;
            m.PlanWidth = planWidth;
            m.SpareText1.clear();
            m.SpareInt = 0;
            m.SpareText8.clear();
            m.SpareText9.clear();
            taken = true;
        }
        // A width mismatch is reported only when no stored mark of the name fitted, as only then
        // are values lost.
        if (!taken)
            r.widthChanged << changed;
    }
    return r;
}

} // namespace qrt95
