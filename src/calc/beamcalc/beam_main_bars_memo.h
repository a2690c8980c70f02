#pragma once
// What the main-bar rows of a beam ask of the beam's ends, looked up once a beam, and the
// rows of a beam's main bars kept by everything else they are made of.
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/rebar/beam_main_bars.h"
#include "shared/model/rebar/beam_pass_counts.h"

#include <QHash>
#include <QString>
#include <bit>
#include <cstdint>
#include <vector>

namespace calc {

// One look-up at a beam's ends: what was asked (the kind and, for the column look-ups, the
// two end codes) and the answer. Kept with rows, an end code that was the beam's own at the
// start of its rows stands for whichever code that beam has (own, the text left empty).
// Lengths compare by their bits.
struct BeamEndAnswer {
    enum Kind : int8_t { WallColumns, TopColumns, MechStart, MechEnd, WallBelowStart, WallBelowEnd };
    Kind kind = WallColumns;
    QString code1, code2;
    bool own1 = false, own2 = false;
    int16_t flag = 0;              // an end on a wall column; a wall below
    float first = 0, second = 0;   // m
    bool operator==(const BeamEndAnswer& o) const
    {
        return kind == o.kind && flag == o.flag && std::bit_cast<uint32_t>(first) == std::bit_cast<uint32_t>(o.first)
               && std::bit_cast<uint32_t>(second) == std::bit_cast<uint32_t>(o.second) && code1 == o.code1
               && code2 == o.code2 && own1 == o.own1 && own2 == o.own2;
    }
};

// The answers a beam's look-ups gave; while `asked` is set every look-up is appended to it,
// in the kept form for the beam's own codes own1 and own2.
struct BeamEndAnswers {
    std::vector<BeamEndAnswer> known;
    std::vector<BeamEndAnswer>* asked = nullptr;
    QString own1, own2;
};

// What the main-bar rows read of an end code besides its look-ups: whether it is "A", "",
// "J" or "j", its text before the first "№" and whether it holds "/2№" (which make its
// continuation term); the beam beyond a pass code names is not read.
struct BeamEndCodeForm {
    int8_t kind;
    bool half;
    QString head;
    bool operator==(const BeamEndCodeForm&) const = default;
};

// Everything a plain beam's main-bar rows read but the look-ups at its ends.
struct BeamMainBarsKey {
    qrt95::MixedSplit layers;   // of the list entry
    QString endDepth;           // the entry's, a cantilever's tip
    QString name;
    BeamEndCodeForm code1, code2;
    bool ancStart, ancEnd;   // mechanical anchorage asked at an end
    bool firstRows;          // the beam has no rows yet
    uint32_t span, mechStart, mechEnd;   // bits
    qrt95::PassCounts pass;
    QString firstSpanText, L, S, L1, L2, L3, wallBeamSw;
    QString jobL2, jobL3, jobWallBeamSw, jobSD390Dia;   // of the job settings the bar texts read
    bool operator==(const BeamMainBarsKey&) const = default;
    // of the fields that differ from beam to beam (equality compares them all)
    friend size_t qHash(const BeamMainBarsKey& k, size_t seed = 0)
    {
        return qHashMulti(seed, k.name, k.code1.kind, k.code1.half, k.code1.head, k.code2.kind, k.code2.half,
                          k.code2.head, k.firstRows, k.span);
    }
};

// What the rows leave besides themselves.
struct BeamMainBarsLeft {
    bool anchored1 = false, anchored2 = false;   // the end's code became "A"
    float mechStart = 0, mechEnd = 0;
    qrt95::BeamEndTerms lastEnds;
    QString firstSpanText;
};

using BeamMainBarsMemo = qrt95::CheckedBarRowsMemo<BeamMainBarsKey, BeamEndAnswer, BeamMainBarsLeft>;

// What a run of the beam calculation keeps from floor to floor. A run goes up the floors: a
// floor not above the last one begins another run, and nothing is kept from before it.
struct BeamRunKept {
    BeamMainBarsMemo mainBarRows;
    int16_t lastFloor = 0;
    void enterFloor(int16_t floor)
    {
        if (floor <= lastFloor)
            mainBarRows.clear();
        lastFloor = floor;
    }
};

} // namespace calc
