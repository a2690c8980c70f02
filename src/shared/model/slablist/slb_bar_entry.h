#pragma once
// The entries of a slab mark's bar cells: the typed text read as a diameter or a spacing, the
// meanings of "0", the hand-over to continuous entry after the first diameter of a blank mark,
// the steps of continuous entry, and the captions of the cell labels.
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/slablist/slb_names.h"
#include "shared/model/slablist/slb_reinf_type.h"

#include <QList>
#include <QString>
#include <optional>

namespace qrt95 {

// A bar cell: the diameter (径) or the spacing (間) of cell 1 to 12.
struct SlbBarCellRef {
    bool kei = true;
    int cell = 1;
    bool operator==(const SlbBarCellRef&) const = default;
};
// "径05入力" / "間01入力" and back; nullopt for any other item name.
std::optional<SlbBarCellRef> SlbItemName_BarCell(const QString& itemName);
QString SlbBarCell_ItemName(SlbBarCellRef c);
inline const QString kSlbContinuousItem = QStringLiteral("連続入力");

// The mark's void as the entry reads it: its name decides pipe ("-") or cushion ("+").
struct SlbEntryVoid {
    bool isVoid = false;   // VoidDia > 0
    bool pipe = false;     // void and the name holds "-"
    bool cushion = false;  // void and the name holds "+"
    float pitch = 0;
};
SlbEntryVoid SlbEntryVoid_Of(const QString& markName);

// A typed entry read for one cell.
struct SlbBarText {
    bool refused = false;
    QString text;      // the cell's new text; "" empties it
    QString message;   // refused: what the cell takes
};
// Direct entry of a diameter: a listed diameter ("13") or pair ("10+13"); in a void slab bar
// counts of 1 to 9 with a diameter ("3-10" -> 3D10, "3-10+1-13" -> 3D10+1D13). A value of 0 or
// less, or a "+" out of place, gives ""; a character that is no digit, point, sign or blank is
// refused.
SlbBarText SlbKei_Parse(const QString& entry, int cell, const SlbEntryVoid& v);
// Continuous entry of a diameter: as SlbKei_Parse, but "0" (and "") gives "0".
SlbBarText SlbKei_ParseContinuous(const QString& entry, int cell, const SlbEntryVoid& v);
// A spacing: the first five characters of the number, without sign; "0" for none.
QString SlbKan_Parse(const QString& entry);

// Label captions: "D13", "10+13", "3D10+1D13", "-- " for none, "D??" empty; "@200", " --",
// "@???". A value the calculation counts as 0 (ListField_Number: one in a form no entry writes,
// "1e3", "&H10", eight whole digits) is none.
QString SlbKeiCaption(const QString& text, bool voidSlab);
QString SlbKanCaption(const QString& text);
// A stored void bar text in its typed form: 3D10 -> 3-10, 3D10+1D13 -> 3-10+1-13.
QString SlbVoidBar_ToEntry(int voidKind, const QString& text);

// A void slab's spacing cells whose value counts as 0 (empty, "0", ListField_Number) take its
// void pitch, as the
// sheet of a void slab shows them when bars are entered; the cells changed. None for a slab
// without voids.
QList<int> SlbVoidSpacings_Fill(SlbListRec& m);

// What an entry did to the open mark.
struct SlbBarEntryResult {
    enum class Outcome {
        Refused,      // nothing changed; the cell stays open
        Committed,    // stored; the entry closes
        Unchanged,    // nothing changed; the cell stays open
        Continuous,   // continuous entry runs: the next cell to open is `next`
        Ended,        // continuous entry ended: the mark was classified
    };
    Outcome outcome = Outcome::Unchanged;
    QString message;                 // Refused
    QList<SlbBarCellRef> changed;    // cells whose labels change, in drawing order
    QString history;                 // text for the calculator's history, "" none
    bool hideCalculator = false;
    QString keiShow, kanShow;        // text offered next in a diameter / spacing cell, "" unchanged
    bool sheetRedraw = false;        // the void pitch filled empty spacings: draw the sheet again
    std::optional<SlbBarCellRef> next;   // Continuous: the cell to open
    std::optional<SlbTypeResult> type;   // the mark was classified
};

// Direct entry into one cell of the open mark (the item name of a single cell).
SlbBarEntryResult SlbBarCell_Enter(SlbListRec& m, SlbBarCellRef cell, const QString& entry);

// Continuous entry: the cell that the next entry fills (EntryCellNo, ItemKind); cell 0 idle.
struct SlbContinuousState {
    int cell = 0;
    bool kei = false;
};
// One step: stores the entry in the state's cell and moves the state on (to 0 at the end).
SlbBarEntryResult SlbBarCell_Continue(SlbListRec& m, SlbContinuousState& state, const QString& entry);

} // namespace qrt95
