#pragma once
// What lies at the ends of a beam: the main-bar counts of the beam beyond a pass code
// (the bars that can run on), and what each end rests on.
#include "platform/core/vbarray.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/rebar/beam_plan.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qrt95 {

// The six main-bar positions of a beam mark: top start, middle, end; bottom start, middle, end.
enum BarPos { TopStart, TopMid, TopEnd, BotStart, BotMid, BotEnd };
using BarPosTexts = std::array<QString, 6>;
// The counts of the six positions as a row's count cell takes them.
using BarPosCounts = std::array<SheetCount, 6>;

// A mark's main bars split by diameter. dia1 and dia2 are in/out: with no positive
// diameter at any position they keep what they held.
struct MixedSplit {
    int16_t diaCount = 1;
    int16_t pairAt = -1;   // with two: the position whose diameter field the pair is read from
    QString dia1, dia2;
    BarPosCounts first, second;   // counts per position of each diameter
    bool operator==(const MixedSplit&) const = default;
};

// A beam mark's main-bar diameter as the calculations read it (BarDia_Value): "D" joins the two
// diameters of a mixed arrangement ("22D19" is 22); a diameter in a form no entry writes is 0.
double MainBarDia_Value(const QString& dia);

// A mixed arrangement (diameter 22D19, count 4+2) at the first position whose count holds
// "+" gives two diameters; otherwise one, the first positive diameter in position order.
// The calculations' BeamBar_Layer_Text.
void MainBars_MixedSplit(const BarPosTexts& dias, const BarPosTexts& counts, MixedSplit& out);

// Main-bar entries of the floor's beam list by mark (1 .. Count).
struct BeamMarkBars {
    int16_t Count = 0;
    vb::Array1<QString> Name;
    std::array<vb::Array1<QString>, 6> Dia, Num;   // by BarPos, indexed by mark

    explicit BeamMarkBars(int marks = 0);
    int add(const QString& name, const BarPosTexts& dias, const BarPosTexts& counts);
    // The first mark of the name, 0 when none.
    int find(const QString& name) const { return first_.value(name, 0); }
    int find(QStringView name) const { return first_.value(QString::fromRawData(name.data(), name.size()), 0); }
    // The layers of mark i's bars, split once, and which of its texts (its six diameters, then
    // its six counts, by BarPos) the split's readings counted as 0 (StoredZero_Watch): what a
    // mark of the same texts that takes the split tells again (StoredZero_Retell). Where it is
    // given, the split is made of `texts` (in that order, the same as mark i's): the texts of the
    // mark at hand, which the marks may have been made of on an earlier floor.
    struct Split {
        MixedSplit layers;
        std::vector<uint16_t> counted;
    };
    using SplitTexts = std::array<const QString*, 12>;
    const Split& splitOf(int i, const SplitTexts* texts = nullptr) const;
    const MixedSplit& split(int i) const { return splitOf(i).layers; }

private:
    QHash<QString, int> first_;
    mutable std::vector<std::optional<Split>> splits_;
};

// Passing counts at the start [0] and the end [1] of a beam, top and bottom bars of the
// first and second diameter.
struct PassCounts {
    std::array<SheetCount, 2> topFirst, topSecond, botFirst, botSecond;
    bool operator==(const PassCounts&) const = default;
};

// Whether an end code is a pass code: Val reads a positive number, its support width, at its
// start (a code that begins with a letter, "A", "J", "C1Eg*12", reads none).
bool PassCode_Is(const QString& code);

// The number of the beam beyond as Val reads it from the text after a pass code's "№": digits
// alone up to "(" or the end (as the support search writes them) are read without Val.
double PassCode_BeamNumber(QStringView afterSign);

// What a pass code names of the beam beyond, read of the code and the centre lines alone: where
// in the code its mark's name begins (after the first "("), and whether the beam beyond touches
// the end (px, py) with its start (forEnd: the end is this beam's end). Not found when the
// code names no beam of the tables.
struct PassBeyond {
    bool found = false;
    qsizetype nameAt = 0;
    bool startSide = false;
};
PassBeyond PassCode_Beyond(const QString& code, float px, float py, bool forEnd, const ElementLines& centres,
                           int16_t beamCount);
// out's [e] of a found beyond: the counts of its mark (the first of the name the code gives),
// which it returns (0 none).
int PassBeyond_Counts(const QString& code, const PassBeyond& beyond, size_t e, const BeamMarkBars& marks,
                       PassCounts& out);

// For every end whose code is a pass code: the counts of the beam beyond at its end that
// touches this beam (sx, sy the start point, ex, ey the end point of this beam).
// The calculations' BeamBar_Layers_Split.
void PassBeam_BarCounts(const QString& startCode, const QString& endCode, float sx, float sy, float ex, float ey,
                        const BeamMarkBars& marks, const ElementLines& centres, int16_t beamCount, PassCounts& out);

// "W" an edge of a wall column, "C" an edge of a column named C..., "B" a side line of
// another beam, "" nothing, for the start and the end point of beam `self`.
void BeamEnd_Support_Get(float sx, float sy, float ex, float ey, int16_t self, const ColumnPlan& columns,
                         const BeamPlan& beams, QString& startKind, QString& endKind);

} // namespace qrt95
