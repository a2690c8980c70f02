#pragma once
// The drafting-program lines of the beam plan without the window: which lines of the hand-over
// file are taken, the fallback pick lines, the face pair around a click, and the guide lines made
// of a pair found by a click or picked line by line.
#include "plan/beam/model/beam_guides.h"
#include "shared/model/geom/linearc.h"

#include <QString>
#include <QVector>
#include <vector>

namespace plan {

// The lines the beam plan takes from the hand-over file, in file order: every arc and every
// straight line longer than 100 mm; at most `limit`.
std::vector<qrt95::LineArc> JwBeam_Usable(const QVector<qrt95::LineArc>& lines, int limit);

// The candidates in their order, each left out when an equal one is taken already (lines: both
// ends less than 1 mm apart in x and in y, in the same direction; arcs: equal radius, ends
// likewise); at most `limit`.
std::vector<qrt95::LineArc> JwPick_Unique(const std::vector<qrt95::LineArc>& candidates, int limit);

// Search reach of the face pair around a click, mm.
inline constexpr float kJwPairReach = 500;
// Widths a face pair may have, mm.
inline constexpr float kJwWidthMin = 99;
inline constexpr float kJwWidthMax = 999;

struct JwPair {
    bool found = false;
    qrt95::LineArc a, b;        // face line A (nearest the click) and face line B, turned to run with A
    qrt95::LineArc centre;      // centre line between them
    float width = 0;            // mm: straight pairs rounded to a whole millimetre, halves up
    float centreR = 0;          // radius of the centre arc (0 for a straight pair)
    bool widthTaken() const { return width >= kJwWidthMin && width <= kJwWidthMax; }
};

// The pair of parallel lines (or concentric arcs) around the click among the placed lines.
// Found only when none of the end values of the two lines is 0.
JwPair JwPair_AroundPoint(const std::vector<qrt95::LineArc>& placed, float x, float y);

inline const QString kJwRegionSure = QStringLiteral("ダメなら右クリック！！！");
inline const QString kJwRegionUnsure = QStringLiteral("ダメの可能性あり！！！ダメなら右クリック！！！");

// The message after a beam made by a region click: unsure when the starts or the ends of the two
// faces lie more than three widths apart.
QString JwRegion_Message(const JwPair& pair);

// The second guide line of a pair picked line by line, moved so that its distance from the first
// becomes the distance rounded to 5 mm (halves up); returns that width. Arcs keep their radii and
// give the difference of the radii. Returns -1 (nothing moved) for straight lines less than 1 mm
// apart or arcs whose radii differ by less than 1 mm.
float JwGuide_Width(const qrt95::LineArc& first, qrt95::LineArc& second);

// Guide line of a face pair found around a click: both faces as guide lines for the click, the
// pair's width, the centre line between them.
ProvisionalMember JwPair_Kasen(const JwPair& pair, float x, float y);

// Farthest a second straight face may lie from the first, mm (from its midpoint).
inline constexpr float kJwSecondReach = 1500;

// The first face of a pair picked line by line: the picked line as a guide line for the click (a
// line stretched 100000 past both ends, an arc 150 degrees either side of the click). False when
// it is face A or face B of a guide line already listed.
bool JwFirstFace(const qrt95::LineArc& picked, float x, float y, const std::vector<ProvisionalMember>& kasen,
                 qrt95::LineArc& face);

// The guide line of the first face and a second picked line: the second turned to run like the
// first and made a guide line for the click, its width rounded to 5 mm with face B moved to it
// (arcs: the difference of the radii). Nothing when the picked line is straight and its midpoint
// lies more than kJwSecondReach from the first, is not parallel (or concentric), or would give a
// width of 0.
struct JwBeamSecondPick {
    bool made = false;
    ProvisionalMember kasen;
};
JwBeamSecondPick JwSecondFace(const qrt95::LineArc& first, const qrt95::LineArc& picked, float x, float y);

} // namespace plan
