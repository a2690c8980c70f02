#pragma once
// Strip footings of the foundation window: room for a new working strip, the beams the beam-strip
// pick offers, the commit of the working strips, the re-check of the strips against the floor's
// current beams, and the end extension of a free strip end.
#include "plan/foundation/model/kiso_floor.h"

#include <vector>

namespace plan {

inline const QString kStripAddTitle = QStringLiteral("布基礎作図エラー");
inline const QString kStripRecheckTitle = QStringLiteral("布基礎追加作図");
inline const QString kStripRecheckMessage =
    QStringLiteral("地中梁伏図変更の影響により、布基礎追加作図の必要があります");

// Refused when the strip footings and the working strips already fill the table, so that a
// commit never passes kMaxCftKept.
KisoRefusal WorkStrip_Room(const KisoFloor& f);

// Whether the beam-strip pick offers beam j (1-based): its name holds "F" or "f" and does not read
// as a wall strip's name, and no strip footing lies under it yet.
bool BeamStrip_Offered(const KisoFloor& f, int j);

// A working strip the commit drops: a side line with a value exactly 0 (straight: an end
// coordinate; arc: the centre or the sweep).
bool WorkStrip_IsErased(const WkCftRec& s);

// WorkStrips_Commit without its drawing: every working strip not erased appended to the strip
// table in order (kind by StripFooting_IsWallStrip: a beam strip takes its beam's centre line and
// BemHaba and marks the beam; a wall strip keeps its working axis and code), each as the file
// reads it back; the working table emptied. Returns the table numbers (1-based) of the new strips.
// The caller takes the strip undo copy before and writes the file after.
std::vector<int> WorkStrips_Commit(KisoFloor& f);

// The first column, in table order and not a wall column ("w" or "W" in its name), with the point
// on one of its edges; 0 when none.
int Column_AtPoint(const KisoFloor& f, float x, float y);

// BCFTandBeamTrim: keeps the wall strips (source 0) and each beam strip for which a beam of its
// name, parallel to it, has its middle inside the strip's outline (source: the first such beam);
// drops the others, keeping the order. The strip undo copy is left empty. True when a strip was
// dropped: the caller shows kStripRecheckMessage (title kStripRecheckTitle).
bool BCFTandBeamTrim(KisoFloor& f);

// The end treatment. The click's pick: the strip (1-based, 0 none) and its end ("S" or "E"), the
// centre line's end point P and the tip T of the preview arrow.
struct StripEndPick {
    int CftEdgeIdx = 0;
    QString CftEdgeEnd;
    float CftEdgeBaseX = 0, CftEdgeBaseY = 0, CftEdgeArrowX = 0, CftEdgeArrowY = 0;
    bool picked() const { return CftEdgeIdx > 0 && !CftEdgeEnd.isEmpty(); }
};

// StripFooting_EndPick without its drawing: the first strip whose outline holds the click, its
// nearer end when that end is free; the side lines' ends there squared back to the centre line
// and the strip undo copy taken. ZuScale sizes the arc preview. Nothing changes when none.
StripEndPick StripFooting_EndPick(KisoFloor& f, float x, float y, float ZuScale);

// StripFooting_ExtendApply without its drawing: both side lines lengthened at the picked end by L
// mm (straight along the centre line, an arc by the angle of L on the centre line), each as the
// file reads it back. The end codes stay. The caller writes the file.
void StripFooting_ExtendApply(KisoFloor& f, const StripEndPick& pick, float L);

// The end-treatment menu is enabled while some strip has a free end.
bool StripEndMenu_Enabled(const KisoFloor& f);

} // namespace plan
