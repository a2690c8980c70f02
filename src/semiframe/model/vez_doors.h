#pragma once
// Openings of semi-frame walls as model steps: the shape catalogue and its sizes, the symbol and
// number entry rules, the look-up of an earlier opening with the same symbol and number, adding
// and removing openings, and keeping an opening within its wall.
#include "semiframe/model/vez_floor.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/jobfiles/door_list_file.h"

#include <QString>
#include <optional>

namespace qrt95 {

// A stored size as the opening's quantities count it (0 where it holds no number); the checks of
// an opening's sizes read it so too.
double VezDoor_SizeValue(const QString& stored);
// The letters of the sizes a shape code ("1" to "8") uses: "AB", "ABCD", "ABCDEF", "ABCDE", "A",
// "ABC", "AB", "AB"; "" for no shape.
QString VezDoor_ShapeSizes(const QString& jDtp);
// The width (m) the opening takes along its wall: A, twice A for the circle and round head.
double VezDoor_WidthAlongWall(const VezDoorRec& d);
// The height (m) the opening takes up its wall: B, twice A for the circle, C for the trapezoid, A
// and B for the round head; 0 for no shape.
double VezDoor_HeightUpWall(const VezDoorRec& d);
// The sizes that make that height: "B", "A" (circle), "C" (trapezoid), "AB" (round head); "".
QString VezDoor_HeightSizes(const QString& jDtp);
// Whether every size the shape uses is a positive number.
bool VezDoor_SizesComplete(const VezDoorRec& d);
// Whether a size the shape uses is below 0 (a stored one: a typed size not above 0 is ignored).
bool VezDoor_SizeBelowZero(const VezDoorRec& d);

enum class VezSizeEntry { Taken, Ignored, UnitWarning };
// A typed size: 0 or no number is ignored, over 99 warned of (millimetres typed for metres).
VezSizeEntry VezDoor_SizeEntry(const QString& text);
QString VezDoor_UnitWarningText();    // "単位を間違えている可能性があります。…"
QString VezDoor_UnitWarningTitle();   // "入力警告"

// The symbol step: the entry (or the previous symbol when empty) when it is one to three
// characters reading as no number; none otherwise (refused silently).
std::optional<QString> VezDoor_SymbolEntry(const QString& keyText, const QString& prevSymbol);
// A digit (narrow or full-width) typed into the symbol is refused with "建具記号は全てアルファベットです。".
bool VezDoor_SymbolCharRefused(QChar c);
// The number step: more than three characters are refused with a message (`tooLong`); the entry
// (or the previous number when empty) reading as a positive number is taken, full-width digits
// as narrow ones.
std::optional<QString> VezDoor_NumberEntry(const QString& keyText, const QString& prevNumber, bool* tooLong = nullptr);

// Shape code and sizes of an earlier opening with the same symbol and number.
struct VezDoorShape {
    QString jDtp, SnpA, SnpB, SnpC, SnpD, SnpE, SnpF;
    bool found() const { return !jDtp.isEmpty(); }
};
// VezDoor_FindSame: every floor's saved openings 1 .. kaiSu + 1 in turn (their files), then the
// job's openings list by symbol and three-digit number (types 1 to 3, sizes in metres).
VezDoorShape VezDoor_FindSame(const QString& symbol, const QString& number, int kaiSu,
                              const std::vector<DoorMark>& doorList);
// The too-wide message of a found opening, symbol & number & "は大きすぎます。".
QString VezDoor_TooWideMessage(const QString& symbol, const QString& number);
// "900" mm as the openings list gives it to metres as a size text (".9").
QString VezDoor_MetresText(const QString& millimetres);

// Appends an opening; false (nothing added) when the floor holds kMaxVezDoors.
bool VezDoor_Append(VezPlanFloor& f, const VezDoorRec& d);
QString VezDoor_FullMessage();
// VezDoor_Remove: opening index (1-based) taken out, the later ones closing up.
bool VezDoor_Remove(VezPlanFloor& f, int index);

// VezWall_AtPoint: the first wall (1-based) within pick distance of the point by its centre line;
// 0 none.
int VezWall_AtPoint(const VezPlanFloor& f, PlanPoint p);
// The opening point a click gives on a wall: the foot on a straight centre line, the point of an
// arc's circle on the ray from its centre through the click; none at the centre.
std::optional<PlanPoint> VezDoor_PointOnWall(const VezWallRec& w, PlanPoint click);

// The wall of an opening: the first wall whose centre line holds its point; 0 none.
int VezDoor_WallOf(const VezPlanFloor& f, const VezDoorRec& d);

// Keeps an opening within the faces of its straight wall: one running past an end of face 1 is
// slid back along the wall in steps of a tenth of half its width (at most ten) until it fits,
// and its point is moved to the middle of its outline. Returns the steps taken (0: not moved).
struct VezDoorSlide {
    bool moved = false;
    int steps = 0;
    PlanPoint from, to;
};
VezDoorSlide VezDoor_FitOnWall(const VezPlanFloor& f, VezDoorRec& d);

} // namespace qrt95
