#pragma once
// What the beam list's figures read of a mark and of the window, and what they give back: the
// figure in page units and the cell labels of the detail sheet with their places.
#include "lists/common/list_sheet_figure.h"
#include "shared/model/beamlist/bem_sections.h"
#include "platform/core/palette.h"

#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

namespace lists {

// The mark record of the beam list file; the section types and the kinds of mark are its model's.
using qrt95::BeamMarkRecord;
using qrt95::kBemMotoSaki;
using qrt95::kBemRyotanChuo;
using qrt95::kBemShitanChuoShutan;
using qrt95::kBemZendan;

// The level step rounded to a whole number (halves to even), kept within ±32767.
int BemFig_LevelStepInt(const QString& name);
// A number as the figures show it: at most seven significant digits, no zero before a decimal
// point, no sign, at most ten characters (350, .5, 300 for −300).
QString BemFig_Number(double v);

// Where a figure is drawn: the detail sheet, the mark's index card, the printed card.
enum class BemTarget { Sheet, Card, Paper };

// Colours (&HBBGGRR).
inline constexpr int kBemOlive = vb::palette::kDarkYellow;
inline constexpr int kBemNavy = vb::palette::kDarkBlue;
inline constexpr int kBemBlack = vb::palette::kBlack;
inline constexpr int kBemYellow = vb::palette::kYellow;
inline constexpr int kBemSilver = vb::palette::kLightGrey;
inline constexpr int kBemBlue = vb::palette::kBlue;
inline constexpr int kBemGrey = 0x404040;
inline constexpr int kBemAqua = vb::palette::kCyan;
inline constexpr int kBemGreen = vb::palette::kDarkGreen;
inline constexpr int kBemRed = vb::palette::kRed;

inline const QString& kBemGothic = kListGothic;
inline const QString& kBemMincho = kListMincho;

// The window's state that the figures read: the mark's card and the page's card grid (page units,
// y up), the font factors and the job's switches.
struct BemFigEnv {
    BemTarget target = BemTarget::Card;
    int mark = 1;                  // the mark's number on its floor
    double cardX = 0, cardY = 0;   // CardX, CardY: the card's centre, the figure's centre
    double cardW = 0, cardH = 0;   // CardW, CardH: one card
    double cardY0 = 0;             // CardY0: the bottom of card row 1
    double textH = 0;              // TextH: one text row of the card
    float fit[13] = {};            // ScrnFit: 1 is 0.3k … 12 is 1.8k
    double viewRitu = 1, listRitu = 1;
    QString tekkinInpSw = QStringLiteral("1");
    QString kBemSuteHaba = QStringLiteral("100");
    // Width and height of a text at a font size, in page units ("ＭＳ 明朝" when mincho).
    ListTextMeasure measure;

    bool sheet() const { return target == BemTarget::Sheet; }
    bool paper() const { return target == BemTarget::Paper; }
    // ScrnFit of factor tenths (3 for 0.3k … 10 for k) times the target's font factor.
    double size(int tenths) const;
    double fitOf(int tenths) const;
    // The card's row (1 lower, 2 upper) and its edges.
    int row() const { return (mark % 6 >= 1 && mark % 6 <= 3) ? 1 : 2; }
    double yTop() const { return cardY0 + row() * cardH; }
    double yBottom() const { return yTop() - cardH; }
    QSizeF textSize(const QString& text, double size) const;
};

// The cell labels of the detail sheet are the family's.
using BemLabelPlace = ListLabelPlace;

// A figure with the labels it places; labels sized by the env's measure.
struct BemFigure : ListSheetFigure {
    double secTopY = 0;   // SecTopY: the top of the mark's sections, fixed by its outline

    BemLabelPlace& labelCentre(const BemFigEnv& env, const QString& name, const QString& caption, double x, double y,
                               int fore, int back, double size, bool opaque = true, bool border = false);
    BemLabelPlace& labelLeft(const BemFigEnv& env, const QString& name, const QString& caption, double left, double y,
                             int fore, int back, double size, bool opaque = true, bool border = false);
};

// Draws a figure in page units on the sheet, the index page or paper.
void BemFigure_Draw(vbui::Surface& s, const BemFigure& f, BemTarget target);

} // namespace lists
