#pragma once
// The reinforcement step of a slab: its outline turned so that side 1 spans the short way (or
// follows a one-way void slab's direction), then the field bars of both directions from the
// slab bar builders of its reinforcement type.
#include "calc/slabcalc/slab_identify.h"
#include "calc/slabcalc/slab_outline.h"
#include "calc/slabcalc/slab_rows.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/rebar/slab_bars.h"

#include <QString>
#include <QHash>
#include <QStringList>

namespace calc {

// "ｽﾗﾌﾞ・" & the slab name: the title the bar builders name their rows by.
QString Slab_Title(const QString& name);

// The builders' rows of the floor by what they were built from: slabs of one mark, spans and
// bar ends take their rows once.
struct SlabBarCache {
    struct Entry {
        qrt95::BarRows bars;
        QStringList noDiameter;   // the names of its rows without a diameter
    };
    QHash<QString, Entry> entries;
    QHash<QString, QString> joints;   // lap joints by diameter and length formula
};

// Span 1 and span 2 (metres and sheet texts) from the lengths of sides 1 and 2.
void SlabOutline_SpansFromSides(CalcOutline& outline);

// Spans from sides 1 and 2; the outline turned by one side when side 1 is the longer. A name
// with "*" and "-" (a one-way void slab with its direction angle) is turned once more unless
// side 1 already follows the angle.
// `floor` is the slab plan's, by which an angle counted as 0 is named.
void SlabRebar_Orient(CalcOutline& outline, const QString& name, int floor = 0);

// The two support-bar rows (short, then long span, L2 anchored at both ends; D16 for a name
// with "F"), except for names with "D", "d", "C" or "c".
void SlabRebar_SupportBars(const QString& title, const CalcOutline& outline, const qrt95::SheetDimension& floorL2, SlabRows& rows,
                           SlabBarCache* cache = nullptr);

// The root-end and tip-end bars of a cantilever (a name beginning "C" or "c") by the job
// settings, over the anchored side; a "13+16" diameter gives two rows.
void SlabRebar_CantileverBars(const QString& name, const CalcOutline& outline, const qrt95::SheetDimension& floorL2,
                              const qrt95::JobSettings& settings, SlabRows& rows, SlabBarCache* cache = nullptr);

// The stirrups of a void slab by its mark's stirrup code (shape, diameter, spacing): a row a
// tube run ("L1L".."L3L" with "p1p".."p3p"), or one over its cushions; none for shape 0 or a
// shape the list does not offer.
// `floor` is the slab plan's, by which a number of the name counted as 0 is named.
void SlabRebar_VoidStirrups(const QString& name, const qrt95::SlbListRec& mark, const qrt95::SheetFormula& thickText,
                            SlabRows& rows, int floor = 0);

// The head the panel's bar builders read: the spans and end texts of the (turned) outline, the
// mark's row, diameter and spacing, the slab's thickness, and the title its rows go by.
qrt95::SlabBarHead SlabBarHead_Of(const CalcOutline& outline, const SlabIdentity& id, const qrt95::SlbListRec& mark,
                                  const QString& title);

// Both directions of the panel from the builders of its type field (as `caller` dispatches),
// appended to the bar columns of the rows. Rows the builders wrote without a diameter are named
// in `noDiameter` (their bar names). With a cache, a panel built before gives its rows again.
void SlabRebar_Dispatch(qrt95::SlabBarCaller caller, const qrt95::SlabBarHead& head, const QString& typeField,
                         SlabRows& rows, QStringList* noDiameter, SlabBarCache* cache = nullptr);

// The bar rows of the slab into the bar columns of its rows; none for "配筋なし". Rows the
// builders wrote without a diameter are named in `noDiameter` (their bar names).
void SlabRebar_Rows(const QString& name, const SlabIdentity& id, const qrt95::SlbListRec& mark, CalcOutline outline,
                    const qrt95::SheetDimension& floorL2, const qrt95::JobSettings& settings, SlabRows& rows,
                    QStringList* noDiameter = nullptr, SlabBarCache* cache = nullptr, int floor = 0);

} // namespace calc
