/*
 * Turns a click into a column to be named, proposes a name and stores the chosen one. ClmName_Pick
 * comes first, since its result tells ClmName_Proposal which column is meant and whether it was
 * just made.
 */
#include "plan/column/clm_naming.h"

#include "plan/column/clm_dims.h"
#include "plan/column/clm_names.h"
#include "plan/column/clm_round.h"

#include <cmath>

namespace plan {

namespace {

bool sameShapeAsPrevious(const ClmFloorData& floor, int t)
{
    // Column 1 has no predecessor. Unlike the comparison in the name rules, Syutyo must be exactly
    // equal and the part counts must match.
    if (t < 2 || t > floor.clmSu())
        return false;
    const ColumnRec& a = floor.column(t);
    const ColumnRec& b = floor.column(t - 1);
    return std::trunc(double(a.Menseki) * 1000 - double(b.Menseki) * 1000) == 0 && a.Syutyo == b.Syutyo &&
           a.Edges.size() == b.Edges.size() && a.Parts.size() == b.Parts.size();
}

} // namespace

ClmNamingPick ClmName_Pick(ClmFloorData& floor, float x, float y)
{
    ClmNamingPick r;
    r.column = ClmColumn_At(floor, x, y);
    if (r.column > 0) {
        r.target = r.column;
        return r;
    }
    r.part = ClmFreePart_At(floor, x, y);
    if (r.part == 0)
        return r;
    // Tested before either way of making a column, so this refusal leaves the floor as it was.
    if (floor.clmSu() >= kClmMaxColumns) {
        r.message = kClmTooManyColumns;
        r.title = kClmComposeTitle;
        return r;
    }
    if (floor.part(r.part).EnFlag != 0) {
        r.target = ClmRound_MakeColumn(floor, r.part);
        r.round = true;
        r.made = true;
        // No composition ran for a round part, so its one member is listed here for the window to
        // redraw.
        r.work.members = {r.part};
        return r;
    }
    ClmComposeResult c = ClmParts_Compose(floor, r.part);
    r.work = c.work;
    if (c.column == 0) {
        r.message = c.message;
        r.title = c.title;
        return r;
    }
    r.target = c.column;
    r.made = true;
    return r;
}

QString ClmName_Proposal(const ClmFloorData& floor, const ClmNamingPick& pick, const QString& keyMaeText)
{
    if (pick.target < 1 || pick.target > floor.clmSu())
        return QString();
    const ColumnRec& c = floor.column(pick.target);
    if (!pick.made && !c.Name.isEmpty())
        return c.Name;
    // An existing column without a name gets the prefix, never the remembered name.
    if (pick.made && !keyMaeText.isEmpty() && sameShapeAsPrevious(floor, pick.target))
        return keyMaeText;
    return ClmName_DefaultPrefix(ClmNameTarget{&floor, pick.target});
}

void ClmName_Store(ClmFloorData& floor, int column, const QString& name)
{
    if (column >= 1 && column <= floor.clmSu())
        floor.column(column).Name = name;
}

} // namespace plan
