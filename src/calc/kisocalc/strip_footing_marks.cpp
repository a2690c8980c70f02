/*
 * Matches a plan name and floor to a mark in the strip-footing list and reads the wall height from
 * the row found. CftMark_Find applies the separator rule of CftMark_NamePart in its own loop, so a
 * change to one must be made in both.
 */
#include "calc/kisocalc/strip_footing_marks.h"

#include "calc/family/calc_fields.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/list_files.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

namespace {

constexpr int kNamePartLength = 10;

QString after(const QString& mark, const QString& sep)
{
    // Needs sep to be in the mark: "02*FG1" has it at 3, giving "FG1".
    return vb::Mid(mark, vb::InStr(mark, sep) + 1, kNamePartLength);
}

} // namespace

QString CftMark_NamePart(const QString& mark, const QString& previous)
{
    if (vb::InStr(mark, QStringLiteral("+")) > 0)
        return after(mark, QStringLiteral("+"));
    if (vb::InStr(mark, QStringLiteral("*")) > 0)
        return after(mark, QStringLiteral("*"));
    return previous;
}

int16_t CftMark_Find(int16_t floor, const QString& planName, const std::vector<CftListRec>& list)
{
    const int n = std::min<int>(int(list.size()), kMaxCftListMarks);
    // Kept across turns, so a mark without separator takes the name before it: after "02*FG1", a
    // mark "03" stands for FG1 on floor 3.
    QStringView part;   // as CftMark_NamePart, without a copy a mark
    for (int i = 1; i <= n; ++i) {
        const QString& mark = list[size_t(i - 1)].item(1);
        qsizetype sep = mark.indexOf(QLatin1Char('+'));
        if (sep < 0)
            sep = mark.indexOf(QLatin1Char('*'));
        if (sep >= 0)
            part = QStringView(mark).mid(sep + 1, kNamePartLength);
        // The first match wins where marks repeat.
        if (part == planName && Field_Value(mark) == floor)
            return int16_t(i);
    }
    return 0;
}

void KisoBeam_Entry_Find(int16_t floor, const QString& stripName, const std::vector<CftListRec>& list,
                         QString& result)
{
    const int16_t row = CftMark_Find(floor, stripName, list);
    if (row > 0)
        result = list[size_t(row - 1)].item(CFTkb);
}

} // namespace calc
