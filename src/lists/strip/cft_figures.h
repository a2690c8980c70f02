#pragma once
// The section figure of a strip footing card as a model in millimetres about the anchor (0, 0):
// excavation, layers, base and haunches, and a rising wall ("+" marks) or a cut foundation beam.
#include "lists/common/list_figure.h"
#include "lists/strip/cft_list_model.h"

#include <QString>

namespace lists {

// The foundation beam a "*" mark stands under: its top above GL and its depth, as texts.
struct CftBeamLevels {
    QString top;     // "" 100 above GL
    QString depth;   // "" or 0: 800
};

// full adds the depth line and the size chain with their texts (the sheet and the paper).
ListFigure CftSection_Figure(const CftMark& m, const QString& floorName, const CftBeamLevels& beam, bool full);

// How the reinforcement figure is drawn: the outline on a card; the bars, leaders and texts on the
// sheet; on paper the sheet's figure with the pit, each text pair only when its value is entered.
enum class CftRebarLook { Card, Sheet, Paper };

// The section with the hakama bar and, for a wall strip ("+"), the wall bars. It stores nothing:
// the values a drawing would store are CftMark_PlanValues'.
ListFigure CftRebar_Figure(const CftMark& m, const CftBeamLevels& beam, CftRebarLook look);

// A piece of the strip in plan: centre line, wall faces and base edges; full adds the base width.
ListFigure CftOutline_Figure(const CftMark& m, bool full);

// The base in plan; full adds its bars (end bars, short-side bars at their spacing, long-side
// bars between the end bars), their dimensions and texts.
ListFigure CftBasePlan_Figure(const CftMark& m, bool full);

} // namespace lists
