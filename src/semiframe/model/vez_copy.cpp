/*
 * Duplicates marked walls together with the openings standing on them, by a shift or a reflection.
 * Each of the two copy commands first turns away a vector or mirror that is too short, leaving the
 * marks as they are, and then hands its texts and two transforms to one shared routine. That
 * routine builds the copies in a list of its own and matches openings to their source walls. The
 * floor grows only after the overlap and limit tests have passed. The result carries the counts
 * appended, or the title and message of a refusal.
 */
#include "semiframe/model/vez_copy.h"

#include "semiframe/model/vez_doors.h"
#include "shared/model/geom/geom.h"

#include <cmath>
#include <functional>

namespace qrt95 {

namespace {

struct CopyTexts {
    QString title, overlap, tooMany;
};

const CopyTexts kHeiko{QStringLiteral("壁平行コピーエラー"), QStringLiteral("前の壁と重なりました。平行コピーを中止します。"),
                       QStringLiteral("平行コピー")};
const CopyTexts kTaisyo{QStringLiteral("壁対称コピーエラー"), QStringLiteral("前の壁と重なりました。対称コピーを中止します。"),
                        QStringLiteral("対称コピー")};

// The copy of both: every selected wall made by `wallOf`, every opening on it by `doorOf`;
// tested whole (a copy on a wall or on an earlier copy, the floor's limits) before anything is
// appended.
VezCopyResult VezWall_CopySelected(VezPlanFloor& f, const CopyTexts& texts,
                                   const std::function<VezWallRec(const VezWallRec&)>& wallOf,
                                   const std::function<VezDoorRec(const VezDoorRec&)>& doorOf)
{
    VezCopyResult r;
    // A refusal also drops the selection, so the walls have to be marked again before another
    // attempt.
    const auto refuse = [&](VezCopyStatus status, const QString& message) {
        r.status = status;
        r.title = texts.title;
        r.message = message;
        for (VezWallRec& w : f.walls)
            w.SelMark = 0;
        return r;
    };

    std::vector<int> selected;
    for (int i = 0; i < f.wallCount(); ++i)
        if (f.walls[size_t(i)].SelMark == 1)
            selected.push_back(i);
    std::vector<VezWallRec> copies;
    for (int i : selected) {
        VezWallRec c = wallOf(f.walls[size_t(i)]);
        c.SelMark = 0;
        // The source walls are in the list too, so a wall lying along the mirror line, whose image
        // is itself, refuses the whole copy.
        for (const std::vector<VezWallRec>* list : {&f.walls, &copies})
            for (const VezWallRec& other : *list)
                if (Element_Same_Check(c.Cen, other.Cen))
                    return refuse(VezCopyStatus::Overlap, texts.overlap);
        copies.push_back(c);
    }
    // The loop below appends to f.doors, so the indices in doorsOf refer to this snapshot.
    const std::vector<VezDoorRec> doorsBefore = f.doors;
    // Runs parallel to selected and copies. An opening whose point lies on two selected walls is
    // listed under both, so it counts as two copies in the limit test and is appended twice.
    std::vector<std::vector<size_t>> doorsOf(selected.size());
    size_t doorCopies = 0;
    for (size_t s = 0; s < selected.size(); ++s)
        for (size_t k = 0; k < doorsBefore.size(); ++k)
            if (Point_OnElement_Check({doorsBefore[k].Drmx, doorsBefore[k].Drmy}, f.walls[size_t(selected[s])].Cen)) {
                doorsOf[s].push_back(k);
                ++doorCopies;
            }
    // Reaching a limit exactly is allowed; only passing it refuses.
    if (f.wallCount() + int(selected.size()) > kMaxVezWalls || int(doorsBefore.size() + doorCopies) > kMaxVezDoors)
        return refuse(VezCopyStatus::TooMany, QStringLiteral("この階の準躯体壁は%1本、開口は%2箇所までです。%3を中止します。")
                                                   .arg(kMaxVezWalls)
                                                   .arg(kMaxVezDoors)
                                                   .arg(texts.tooMany));

    for (size_t s = 0; s < copies.size(); ++s) {
        const VezWallRec& c = copies[s];
        // The wall is made anew from its thickness, kind, centre line and faces; nothing else of
        // the copied record is handed over.
        VezWall_Add(f, c.Thick, c.KindText, c.Cen, c.Face1, c.Face2);
        ++r.walls;
        for (size_t k : doorsOf[s]) {
            VezDoor_Append(f, doorOf(doorsBefore[k]));
            ++r.doors;
        }
    }
    for (VezWallRec& w : f.walls)
        w.SelMark = 0;
    // With no wall marked this is reached as well, with both counts 0.
    r.status = VezCopyStatus::Copied;
    return r;
}

} // namespace

VezCopyResult VezWall_HeikoCopy(VezPlanFloor& f, PlanPoint base1, PlanPoint base2)
{
    const float dx = base2.x - base1.x, dy = base2.y - base1.y;
    // Truncation makes a shift of 0.9 and -0.9 count as none, while 0.4 and 1.2 goes through and
    // moves by the full, untruncated amounts.
    if (std::trunc(dx) == 0 && std::trunc(dy) == 0)
        return {};
    return VezWall_CopySelected(
        f, kHeiko,
        [&](const VezWallRec& w) {
            VezWallRec c = w;
            c.Cen = Element_Moved(w.Cen, dx, dy);
            c.Face1 = Element_Moved(w.Face1, dx, dy);
            c.Face2 = Element_Moved(w.Face2, dx, dy);
            return c;
        },
        [&](const VezDoorRec& d) {
            VezDoorRec c = d;
            c.Drmx += dx;
            c.Drmy += dy;
            c.jDhjX += dx;
            c.jDhjY += dy;
            return c;
        });
}

// Face1 of the result is the image of Face1. Since a reflection swaps sides, a face left of the
// centre line's direction ends up right of it.
VezWallRec VezWall_Mirrored(const VezWallRec& w, const LineArc& mirror)
{
    VezWallRec c = w;
    c.Cen = Element_Mirrored(w.Cen, mirror);
    c.Face1 = Element_Mirrored(w.Face1, mirror);
    c.Face2 = Element_Mirrored(w.Face2, mirror);
    return c;
}

VezCopyResult VezWall_TaisyoCopy(VezPlanFloor& f, const LineArc& mirror)
{
    if (std::trunc(mirror.x2 - mirror.x1) == 0 && std::trunc(mirror.y2 - mirror.y1) == 0)
        return {};
    const PlanPoint l1{mirror.x1, mirror.y1}, l2{mirror.x2, mirror.y2};
    return VezWall_CopySelected(
        f, kTaisyo, [&](const VezWallRec& w) { return VezWall_Mirrored(w, mirror); },
        [&](const VezDoorRec& d) {
            VezDoorRec c = d;
            // With a vertical mirror at x = 1000, a point at (1200, 300) lands on (800, 300). The
            // label point is reflected separately, so it keeps its distance from the opening.
            const PlanPoint at = Point_Mirror({d.Drmx, d.Drmy}, l1, l2);
            const PlanPoint label = Point_Mirror({d.jDhjX, d.jDhjY}, l1, l2);
            c.Drmx = at.x;
            c.Drmy = at.y;
            c.jDhjX = label.x;
            c.jDhjY = label.y;
            return c;
        });
}

} // namespace qrt95
