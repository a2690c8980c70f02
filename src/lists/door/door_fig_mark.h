#pragma once
// What the openings list's figures read of a mark and of the window: the mark's values, the card's
// place and the font factors, the bar positions and the mark's heading.
#include "lists/common/list_fig_labels.h"
#include "lists/common/list_sheet_figure.h"
#include "lists/common/list_title_band.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "platform/core/palette.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace lists {

// One opening mark: the openings list's record.
using qrt95::DoorMark;

inline constexpr double kDoorListScale = 100;   // ListScale: one page unit is one millimetre at 1:100
inline constexpr int kDoorCardsPerPage = 9;

// Colours (&HBBGGRR).
inline constexpr int kDoorBlack = vb::palette::kBlack;
inline constexpr int kDoorNavy = vb::palette::kDarkBlue;
inline constexpr int kDoorOlive = vb::palette::kDarkYellow;
inline constexpr int kDoorYellow = vb::palette::kYellow;
inline constexpr int kDoorBlue = vb::palette::kBlue;

// Where a figure is drawn: the detail sheet, the index card, the printed card.
enum class DoorTarget { Sheet, Card, Paper };

// The window's state the figures read: the mark's card (page units, y up), the font factors and
// the job's bar switch and floor names.
struct DoorFigEnv {
    DoorTarget target = DoorTarget::Card;
    double cardX = 0, cardY = 0;   // CardCX, CardCY of the mark
    double cardW = 0, cardH = 0;   // GridCardWidth, GridCardHeight
    float fit[13] = {};            // ScrnFit: 1 is 0.3k … 12 is 1.8k
    double viewRitu = 1, listRitu = 1;
    QString tekkinInpSw = QStringLiteral("1");
    QStringList kaiName;           // KaiName by floor number
    ListTextMeasure measure;           // measures in "ＭＳ ゴシック" on every target

    bool sheet() const { return target == DoorTarget::Sheet; }
    bool paper() const { return target == DoorTarget::Paper; }
    bool bars() const { return tekkinInpSw != QStringLiteral("0"); }
    double fitOf(int tenths) const { return ListFit_Of(fit, tenths); }
    QSizeF textSize(const QString& text, double size) const;
};

// A stored field as the figures draw it: ListField_Number (0 for no number, for one too large to
// hold and for one in a form no entry writes, as the calculation counts it), kept within a
// kilometre either way.
double DoorFig_Val(const QString& t);

// A bar position: its key (the cell labels are "Lbl" key "hon" and "kei"), its count and diameter.
struct DoorBarPos {
    const char* key;
    QString DoorMark::*hon;
    QString DoorMark::*kei;
    QString honLabel() const { return QStringLiteral("Lbl") + QLatin1String(key) + QStringLiteral("hon"); }
    QString keiLabel() const { return QStringLiteral("Lbl") + QLatin1String(key) + QStringLiteral("kei"); }
};
// The 20 positions in record order.
const std::array<DoorBarPos, 20>& DoorBar_Positions();
const DoorBarPos& DoorBar_Position(const char* key);
// The positions an opening type draws, in drawing order (the empty type draws those of type 1).
std::vector<const DoorBarPos*> DoorBar_OfType(const QString& type);

// The 46 cell labels of the detail sheet in record order, and the six size labels.
const std::vector<QString>& DoorSheet_Labels();

// The heading of a card: symbol, number, floor, wall and places, as AW001[1階]015WH2700(→3).
QString DoorCard_Heading(const DoorMark& m, const QStringList& kaiName);
// The heading of a detail sheet, the wall's letter before its number: AW001[1階]W015(→3).
QString DoorSheet_Heading(const DoorMark& m, const QStringList& kaiName);

// The values a card settles in the record before it is drawn: a type-1 mark's four notches "0",
// a type-2 mark's left notch "0".
void DoorMark_CardSettle(DoorMark& m);
// What a detail sheet settles: the card's, and "0" in the diameter of every position of the type
// whose count is "0", where the sheet draws its bars.
void DoorMark_SheetSettle(DoorMark& m, const QString& tekkinInpSw);

} // namespace lists
