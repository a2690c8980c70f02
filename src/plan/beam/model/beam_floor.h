#pragma once
// The beams of the floor shown in the beam window, with what the window loads beside them (the
// columns of the floor and the floor below, the walls, the boundary lines), and the one-level undo
// copy of the beams.
#include "plan/beam/model/beam_boxes.h"
#include "platform/core/vbarray.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/wall_file.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace plan {

using qrt95::BeamRec;
using qrt95::LineArc;

inline constexpr int kBeamMaxColumns = qrt95::kClmMaxColumns;   // columns the window loads (a full floor)
inline constexpr int kBeamMaxEdges = 64;      // edges a column

// What a column's name says about it in the beam window, one rule for every beam command.
bool BeamColumn_IsWallColumn(const QString& name);   // "wC", "wc", "WC" or "Wc" in it
bool BeamColumn_IsPole(const QString& name);         // "P" or "p" first, or "PC" in it
// Whether the column cuts and holds beams: never a pole or precast column; a wall column only
// while wall columns are switched on (壁柱有効).
bool BeamColumn_TakesPart(const QString& name, bool wallColumnsOn);

// The boxes round the outlines of a list of columns (column i at i - 1) with their cells, and
// what they were made of, to tell whether a list is still the one boxed.
struct BeamColumnBoxes {
    std::vector<BeamNearBox> boxes;
    BeamBoxCells cells;
    int made = 0;   // a number of its own for each set of boxes made
    // the edge counts, the rows of X1, Y1, X2 and Y2 and the names of the columns boxed
    std::vector<int16_t> counts;
    std::array<std::vector<float>, 4> rows;
    std::vector<QString> names;

    const BeamNearBox& of(int i) const { return boxes[size_t(i - 1)]; }
};

// The columns of the floor and of the floor below in one list, as the outline and joint routines
// take them: (column) and (column, edge), 1-based, every edge straight.
struct BeamColumns {
    int16_t count = 0;
    vb::Array1<int16_t> Kind;     // kind number of the column record (1 round column)
    vb::Array1<QString> Name;
    vb::Array1<QString> KaiCode;  // "NW" this floor, "DN" the floor below ("" on floor 1)
    vb::Array1<float> RefX, RefY;
    vb::Array1<int16_t> EdgeCount;
    vb::Array2<float> X1, Y1, X2, Y2;

    BeamColumns();
    // Appends a column; false when the list or its edge arrays are full.
    bool add(const QString& name, int16_t kind, const QString& kaiCode, float refX, float refY,
             const std::vector<LineArc>& edges);
    // The columns of the floor and those of the floor below from the job's column files.
    static BeamColumns read(int floor);
    // Whether a loaded column is a wall column.
    bool anyWallColumn() const;
    // The boxes of the columns as they are now: those made before while every count, edge end and
    // name is the same to the bit, else made anew.
    const BeamColumnBoxes& boxes() const;

    // While a hold lives, the boxes are held against the columns once, at the first use after it
    // began (or after the list was assigned anew): for a run of searches between which nothing
    // writes to the columns, such as one member's trims and beam generation.
    class BoxesHold {
    public:
        explicit BoxesHold(const BeamColumns& c) : c_(c) { ++c_.held_.depth; }
        ~BoxesHold()
        {
            if (--c_.held_.depth == 0)
                c_.held_.checked = false;
        }
        BoxesHold(const BoxesHold&) = delete;
        BoxesHold& operator=(const BoxesHold&) = delete;

    private:
        const BeamColumns& c_;
    };

private:
    // A copy holds nothing; a list assigned anew is held again at its next use.
    struct Held {
        int depth = 0;
        bool checked = false;
        Held() = default;
        Held(const Held&) {}
        Held& operator=(const Held&)
        {
            checked = false;
            return *this;
        }
    };
    mutable std::shared_ptr<BeamColumnBoxes> boxes_;
    mutable Held held_;
};

// The boxes the beam generation keeps of a floor (beam_gen.cpp).
struct BeamNearIndex;

struct BeamFloor {
    std::vector<BeamRec> beams;        // BemCount = beams.size(), at most kMaxBeams
    std::vector<BeamRec> beamsC;       // the undo copy (the beams before the last change)
    BeamColumns columns;
    std::vector<qrt95::WallRec> walls;
    std::vector<LineArc> boundaries;
    qrt95::BeamFileLines fileLines;    // the beam file's lines as last written
    // The answer of the reading of the floor's beam file, handed to its writer: a file not read
    // whole is not written over.
    qrt95::MayRewrite beamsRewrite = qrt95::MayRewrite::No;
    // Kept by the generation from one to the next; held against the floor each time.
    std::shared_ptr<BeamNearIndex> nearIndex;

    int bemCount() const { return int(beams.size()); }
    BeamRec& beam(int i) { return beams.at(size_t(i - 1)); }
    const BeamRec& beam(int i) const { return beams.at(size_t(i - 1)); }
    // -1 when every beam has a name, 0 when one has none.
    int16_t BemNameOK() const;

    // The undo copy becomes the beams as they are (Beam_Backup).
    void BemUndo_Save() { beamsC = beams; }
    // The beams and the copy change places (a second call changes them back).
    void BemUndo_Swap() { beams.swap(beamsC); }

    // Reads the floor: beams (selection cleared, with the reading's answer), walls, boundary
    // lines, and the columns of the floor and the floor below; the undo copy is taken at once.
    void read(int floor);
    // Writes the floor's beam file (the beams as the file reads them back first); false when it
    // could not be written or may not be written over (the file as it was).
    bool write(int floor);
};

} // namespace plan
