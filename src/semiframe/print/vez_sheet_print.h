#pragma once
// The printed estimate sheet and tally of the semi-frame walls: the page set-up both share (a
// frame of 190 digit widths by 45 row pitches centred on an A4 landscape page, the font found for
// it), the sheet's head and rows pages, the tally's pages, and each print as one document.
#include "semiframe/model/vez_tally.h"
#include "shared/model/jobfiles/vez_files.h"

#include <QString>

namespace vbui { class Surface; }

namespace semiframe {

// The print state, overwritten by every page's set-up.
struct VezPrintState {
    float VezPrintFontSize = 0;      // the base size found, as the printer reports it
    float VezPrintDigitWidth = 0;    // width of "8" at the base size
    float VezPrintRowPitch = 0;      // short side × 90 / 100 / 45
    float VezPrintGlyphHeight = 0;   // height of "国" at the base size
    float VezPrintY = 0;             // top handed to the page printers
    float VezSheetBodyTop = 0;       // the sheet head's top H0
    int VezPrintColPages = 0, VezPrintRowPages = 0;
    int thick = 1, thin = 1;         // 16 and 4 twips in printer pixels
};

// The names a printed page carries.
struct VezPrintNames {
    QString kojiMei;   // the job
    QString kaiName;   // the floor shown (KaiName of VezFloor)
};

inline constexpr int kVezSheetRowsPage = 40;
inline constexpr int kVezSheetFirstTypes = 8;    // types on the first page across
inline constexpr int kVezSheetMoreTypes = 11;    // on every further page across
inline constexpr int kVezTallyTypesPrinted = 11;
inline constexpr int kVezTallyLevelsPrinted = 23;

// Pages across and down; an empty sheet or tally still prints one page with its head.
int VezSheet_ColPages(int types);
int VezSheet_RowPages(int rows);
int VezTally_ColPages(int types);

// The sheet type shown in slot m of page p across (1-based); 0 past the page's slots.
int VezSheet_SlotType(int p, int m);

// The printer set-up run before every page.
void VezPrint_PageSetup(vbui::Surface& pr, VezPrintState& st);

// VezSheet_PrintHead: title box, job name, banner, the type heads with the floor totals; top
// returns where the rows begin (H0 + 4 R).
void VezSheet_PrintHead(vbui::Surface& pr, VezPrintState& st, const qrt95::VezSheetRec& sheet,
                        const VezPrintNames& names, int p, int q, float& top);
// VezSheet_PrintPage: the 40 rows of page (p, q) and the page foot.
void VezSheet_PrintPage(vbui::Surface& pr, const VezPrintState& st, const qrt95::VezSheetRec& sheet,
                        const VezPrintNames& names, int p, int q, float top);
// VezTally_Print: one page of the tally (its types across, its levels from the roof down).
// `pageAcross` and `pageDown` name it in the page line ("↓" only when the levels take more than
// one page).
void VezTally_Print(vbui::Surface& pr, const VezPrintState& st, const qrt95::VezTally& tally,
                    const qrt95::VezTallyPage& page, const VezPrintNames& names, int pageAcross, int pageDown,
                    bool levelPages, float& top);

// Every page of the sheet or the tally as one document; false (the document abandoned, nothing
// printed) when the printer could not open it.
bool VezSheet_PrintAll(vbui::Surface& pr, VezPrintState& st, const qrt95::VezSheetRec& sheet,
                       const VezPrintNames& names);
bool VezTally_PrintAll(vbui::Surface& pr, VezPrintState& st, const qrt95::VezTally& tally,
                       const VezPrintNames& names);

} // namespace semiframe
