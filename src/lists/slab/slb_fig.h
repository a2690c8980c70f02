#pragma once
// The slab list's section figure: a slab mark's section with its thickness dimension, the voids
// and void stirrups of a void slab, a deck slab's profile and the sub-base build-up of a ground or
// mat slab, for the index card, the printed card and (enlarged, its texts as cell labels) the
// detail sheet. What the figures read of a mark and of the window, and the values they derive.
#include "lists/common/list_sheet_figure.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "platform/core/palette.h"

#include <QString>

namespace lists {

inline constexpr double kSlbZuScale = 30;   // SlbZuScale: the list is drawn at 1:30
inline constexpr int kSlbCardsPerPage = 8;

// Palette colours (&HBBGGRR): 0 black, 1 dark blue, 6 dark yellow, 14 yellow.
inline constexpr int kSlbBlack = vb::palette::kBlack;
inline constexpr int kSlbDarkBlue = vb::palette::kDarkBlue;
inline constexpr int kSlbOlive = vb::palette::kDarkYellow;
inline constexpr int kSlbYellow = vb::palette::kYellow;
inline constexpr int kSlbRed = vb::palette::kRed;

// What the figures read of a slab mark: the list's record.
using SlbFigMark = qrt95::SlbListRec;

// The value of the at most ten characters after the first `sign` of t (t itself when absent).
double SlbText_ValueAfter(const QString& t, const QString& sign);

// The void state a drawing derives from a mark's name: the voids (kind, diameter, pitch), the
// shown name and the void-stirrup parts of its suffix (a name holding "VS" and "@").
struct SlbFigVoid {
    int kind = 0;
    double dia = 0, pitch = 0;
    QString baseName;
    QString strpType, strpKei, strpKan;
};
SlbFigVoid SlbFigVoid_Of(const QString& name);

// The five layer value texts the figure labels: "nl" (never entered) or the number in its
// shortest form; a code lacking a letter reads that layer from the code's start.
struct SlbLayerTexts {
    QString foam, sheet, sand, blinding, gravel;
};
SlbLayerTexts SlbLayer_Texts(const QString& subBase, const QString& guri);
// The label of a layer: never entered, none, or its value.
QString SlbLayer_Caption(const QString& nl, const QString& none, const QString& withValue, const QString& v);
struct SlbLayerCaptions {
    QString foam, sheet, sand, blinding, gravel;
};
SlbLayerCaptions SlbLayer_Captions(const SlbLayerTexts& t);

// The thicknesses a card or the sheet draws the section with, from the mark and its void diameter.
struct SlbSectionArgs {
    double thick = 0, foam = 0, sheet = 0, sand = 0, blinding = 0, gravel = 0;
};
SlbSectionArgs SlbSection_Args(const SlbFigMark& m, double voidDia);

// Where a figure is drawn: the detail sheet, the index card, the printed card.
enum class SlbTarget { Sheet, Card, Paper };

// The window's state the figures read: target, font factors (ScrnFit 1 … 12 as 0.3k … 1.8k), the
// enlargements and the bar-entry switch, and a text measure on the target.
struct SlbFigEnv {
    SlbTarget target = SlbTarget::Card;
    float fit[13] = {};
    double viewRitu = 1, listRitu = 1;
    QString tekkinInpSw = QStringLiteral("1");
    ListTextMeasure measure;

    bool sheet() const { return target == SlbTarget::Sheet; }
    bool paper() const { return target == SlbTarget::Paper; }
    // F(k) for k in tenths (3 … 10), times the target's enlargement.
    double size(int tenths) const;
    // Measured in "ＭＳ ゴシック" whatever the target prints in.
    QSizeF textSize(const QString& text, double size) const;
    const QString& font() const { return paper() ? kListMincho : kListGothic; }
};

// The cell labels of the section on the detail sheet.
inline const QString kSlbLblAtu = QStringLiteral("LblSLBatu");
// The thickness label's caption: the thickness, "版厚０" for none, "床版" while not entered.
QString SlbAtu_Caption(const QString& atu);

// SlbSection_Draw: the section of mark m about (x, y) on the card, or in black on paper with the
// target Paper (the printer twin SlbSection_Print, no function of its own), with the drawn
// thickness s, foam f, sand d, blinding b and gravel g. `v` is the void state the caller derived;
// the figure splits the name again and leaves the result there.
void SlbSection_Draw(ListSheetFigure& f, const SlbFigMark& m, const SlbFigEnv& env, SlbFigVoid& v, int colour, double x,
                     double y, double s, double foam, double sand, double blinding, double gravel);
// SlbSheetSection_Draw: the same section enlarged on the detail sheet, its texts placed as cell
// labels; returns true when the sheet should open the thickness entry at once (no thickness).
bool SlbSheetSection_Draw(ListSheetFigure& f, const SlbFigMark& m, const SlbFigEnv& env, SlbFigVoid& v, int colour,
                          double x, double y, double s, double foam, double sheet, double sand, double blinding,
                          double gravel);

} // namespace lists
