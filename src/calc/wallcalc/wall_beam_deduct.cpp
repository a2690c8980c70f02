/*
 * Turns the beam-wall pairs of a floor into formwork deductions on the wall sheet and prepares the
 * wall drawing numbers. WallBeamDeduct_Apply checks that the file was read whole and passes its
 * pairs to WallBeamDeduct_Add; WallDrawingNumbers reads the finished table afterwards.
 */
#include "calc/wallcalc/wall_beam_deduct.h"

using namespace qrt95;

namespace calc {

bool WallBeamDeduct_Add(const QVector<BemWallPair>& pairs, CalcRowGroups& groups)
{
    // the distinct pairs with their counts
    QVector<BemWallPair> distinct;
    QVector<int> counts;
    for (const BemWallPair& p : pairs) {
        const qsizetype k = distinct.indexOf(p);
        if (k >= 0) {
            ++counts[k];
            continue;
        }
        distinct.append(p);
        counts.append(1);
    }
    // At least 1, since a limit of 0 would divide by zero below and keep the placing loop from
    // ending.
    const int most = std::max(1, groups.limits.placesPerType);
    int types = 0;
    // Rounds up: 25 equal pairs at 10 places a type need 3 types, filled with 10, 10 and 5.
    for (int n : counts)
        types += (n + most - 1) / most;
    // Checked before the first type is appended, so a refusal leaves the table as it was.
    if (groups.typeCount() + types > groups.limits.types)
        return false;
    for (qsizetype k = 0; k < distinct.size(); ++k) {
        CalcRow row;
        row.col(1) = distinct[k].name;
        row.col(3) = distinct[k].formula;
        row.deduct(kRowFormwork);   // the file holds the walls' formwork the slabs' joints take off
        for (int left = counts[k]; left > 0; left -= most) {
            CalcRowType& type = groups.types.emplace_back();
            type.rows = {row};
            type.places = QVector<CalcPlace>(std::min(left, most));
        }
    }
    return true;
}

std::optional<CalcFailure> WallBeamDeduct_Apply(const BemWallPairFileRec& rec, bool whole, CalcRowGroups& groups,
                                                const QString& title)
{
    const QString file = BemWallPairFile_Name(rec.floor);
    // Tested first, so a partly read file adds none of its pairs.
    if (!whole)
        return CalcFailure{title,
                           QStringLiteral("%1 を最後まで読めませんでした（%2組まで読みました）。").arg(file).arg(rec.pairs.size()),
                           file, QString()};
    if (!WallBeamDeduct_Add(rec.pairs, groups))
        return CalcFailure{title,
                           file + QStringLiteral(" の壁差引が多すぎて、壁の計算書に書き込めません。"), file,
                           QString()};
    return std::nullopt;
}

CalcDrawingNumbersOut WallDrawingNumbers(int16_t floor, const CalcRowGroups& groups, int types)
{
    CalcDrawingNumbersOut out{ZuNbFile::Wall, floor, CalcOutput_DrawingNumbers(groups), {}};
    // Only shortens the list; a negative number of types is taken as 0.
    if (out.types.size() > size_t(std::max(0, types)))
        out.types.resize(size_t(std::max(0, types)));
    for (ZuNbType& type : out.types)
        for (ZuNbPlace& p : type)
            p.unplaced = p.ZuNbNo == 0;
    return out;
}

} // namespace calc
