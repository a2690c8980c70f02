#pragma once
// Which areas of a floor are stairs to be calculated and how each is measured: its list row, its
// shape (straight flight, half-turn or angled winder), width, sloped length, rise and going of
// one step, and how many of its sides stand against walls or other stairs.
#include "calc/staircalc/stair_floor.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/stair_list_file.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace calc {

inline constexpr int kStairListRows = 128;   // list rows the calculation takes
inline constexpr int kStairCrossings = 64;   // crossings of one radial line of a winder

// A value in metres as the stair rows write it: rounded to 0.01, two decimals.
QString StairMetres(double v);

// The ground-stair layers of a list row (its item 3) as plain number texts, mm; a film flag of 1
// or 0. An older row holding the blinding alone reads as that blinding with the others 0.
struct StairLayers {
    QString blinding, foam, film, sand;
    bool operator==(const StairLayers&) const = default;
};
StairLayers StairLayers_Of(const QString& baseCode);

// A ground stair (土間階段): a capital "D" in its name.
bool StairName_IsGround(const QString& name);

// The first list row of the name; nullptr none.
const qrt95::KdnListRec* StairList_Row(const std::vector<qrt95::KdnListRec>& rows, const QString& name);

enum class StairShape { Straight, HalfTurn, Angled };

// Width, sloped length, rise and going of one step: metres, two decimals.
struct StairDims {
    qrt95::SheetFormula W, S, R, T;
    bool operator==(const StairDims&) const = default;
};

struct StairMeasure {
    StairShape shape = StairShape::Straight;
    int16_t n = 0;        // steps
    StairDims dims;
    double D = 0;         // horizontal run, mm: entrance to top, or the walking line of a winder
    int16_t WallSideCount = 0;    // side edges inside a wall (four-edged stairs only)
    int16_t StairSideCount = 0;   // side edges inside another stair area
};

// The step count of a stair area: its stored value rounded to a whole number.
int16_t StairArea_Steps(const qrt95::AreaRec& area);

// Measures stair area a (1-based) of the floor. None for a stair of fewer than two steps.
std::optional<StairMeasure> Stair_Measure(const StairFloor& floor, int16_t a);

} // namespace calc
