#pragma once
// The length formula of a vertical seismic slit: the storey height, corrected at the foot of the
// wall for what it stands on (foundation beam, floor area, level step of the beam below) and at
// its head for what it runs into (beam of the floor above with its level step, else the slab of
// the floor above); the wall's own height instead when its name carries one.
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qrt95 {

// What the formula reads of the floor and the floor above, loaded by the slit step.
struct SlitFloorData {
    struct BeamMark {
        QString name;
        QString topLevel;   // ground-beam top level, mm or "自動"
        QString depth;      // depth at the centre, mm
    };
    struct SlabMark {
        QString name;
        QString thickness;  // mm
    };
    struct Outline {
        QString name;               // slab mark / area kind
        std::vector<LineArc> edges;
    };
    struct Area {
        Outline outline;    // name: "水平", "斜版", "階段" or "アーチ"
        QString label;      // level text of a "水平" area
        float value1 = 0;   // base level (斜版), radius (アーチ)
        float value2 = 0;   // gradient (斜版)
        LineArc line1;      // base line (斜版), span line (アーチ)
        LineArc line2;      // axis line (アーチ)
    };
    std::vector<BeamRec> beams, beamsAbove;              // BemName = mark, A / B the sides
    std::vector<BeamMark> beamList, beamListAbove;
    QStringList beamListDamage;   // what of the beam lists was not read, by file; empty none
    std::vector<SlabMark> slabList;
    std::vector<Outline> slabsAbove;
    std::vector<Area> areas;
    QString kaiHeight;   // storey height of the floor, mm
    // the values a vertical slit reads in a damaged form, which it counts as 0: the storey height,
    // the CL-GL step, the beam lists' depths and tops, the slab list's thicknesses
    QVector<ZeroedValue> zeroed;
    QString kisoSyoki;   // CL-GL step of the floor, mm
};

struct SlitFormula {
    QString SltName;   // "縦t=150)"
    QString SltSki;    // "0.35+3.50-0.70", or its value when 30 byte columns or wider
};

// The type text and length of a vertical slit at (x, y) in a wall of the given centre line,
// thickness and name.
SlitFormula SlitVkeisan(float x, float y, const LineArc& wallCentre, int16_t thickness, const QString& wallName,
                        const SlitFloorData& d);

// "縦t=" or "横t=" with the thickness's digits (at most five) and ")".
QString SlitType_Text(bool vertical, int16_t thickness);

} // namespace qrt95
