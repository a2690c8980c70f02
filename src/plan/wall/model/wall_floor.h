#pragma once
// The walls of the floor being edited, with the floor's columns, as the wall window holds
// them; the provisional wall a wall command hands to the builder; and the builder itself, which
// cuts a provisional wall at the columns and earlier walls and stores what survives.
#include "platform/core/vbarray.h"
#include "shared/model/elements/plan_columns.h"
#include "shared/model/elements/provisional_member.h"
#include "shared/model/elements/wall_edges.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/wall_file.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace plan {

using qrt95::LineArc;
using qrt95::WallRec;

// The columns of a floor as the wall window holds them.
using WallColumns = qrt95::PlanColumns;

struct WallFloor {
    std::vector<WallRec> walls;
    WallColumns columns;
    // Called before each stored wall (the undo copy) and after it (the save of the wall file);
    // the window installs them, the model works without.
    std::function<void()> keep;
    std::function<void()> save;
    // The answer of the reading of the floor's wall file, handed to its writer: a file not read
    // whole is not written over.
    qrt95::MayRewrite wallsRewrite = qrt95::MayRewrite::No;

    // The floor's walls read from its file, with the reading's answer.
    void readWalls(int floor);
    // Writes the floor's wall file (the walls as the file reads them back first); false when it
    // could not be written or may not be written over (the file as it was).
    bool writeWalls(int floor);

    int wallSu() const { return int(walls.size()); }
    WallRec& wall(int i) { return walls.at(size_t(i - 1)); }
    const WallRec& wall(int i) const { return walls.at(size_t(i - 1)); }
};

// Whether some column of the floor is a half column (半柱: its name holds a capital "H").
bool HalfColumns_Exist(const WallColumns& cols);

// A wall as a command makes it, before the builder fits it to the floor, is a provisional member:
// thickness (whole millimetres), attribute, centre line and side lines side1 (L1) and side2 (L2).
using qrt95::ProvisionalMember;

// Appends one finished wall with its joint texts (corner and edge codes of the ordinary
// columns, the side lines of earlier walls, then the round columns, whose circle cuts the wall
// back). False, storing nothing, when the floor already holds kMaxWalls walls.
bool Wall_Add(WallFloor& floor, int16_t atu, const QString& zokusei, LineArc sin, LineArc l1, LineArc l2);

// Builds the walls of a provisional wall: cut at the column edges and at the side lines of the
// earlier walls, pieces inside a column or an earlier wall dropped, the side lines of each piece
// trimmed to the column edge or wall outline its ends lie on, twisted pieces dropped. A half
// column (name with "H") is passed over while outlineState().HanClmFlag is 0: for "作図壁" and
// "壁実線作図" it cuts nothing, for the other commands it cuts but keeps the piece inside it.
// A provisional wall with a zero line or a thickness of 0 or less makes no wall. Returns the
// number of walls stored.
int Wall_Make(WallFloor& floor, const ProvisionalMember& k, qrt95::ColumnCrossFor crossFor);

// The element under a click (the pick tolerance of the view): a column edge, else an outline
// element of a wall; all zero when none. For a wall face taken directly.
LineArc Get_Wall_Line_On_SijiTen(const WallFloor& floor, float x, float y);

} // namespace plan
