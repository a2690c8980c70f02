#pragma once
// The stair list's figures: a stair's section through its flight (six steps, the slab, for a
// ground stair the layers under it, with bars on the reinforcement) in page units about its card
// centre, with the fifteen cell labels of the detail sheet or the captions of an index card.
#include "lists/common/card_list_form.h"
#include "lists/common/list_figure.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "platform/core/palette.h"

#include <QSizeF>
#include <functional>
#include <vector>

namespace lists {

inline constexpr int kKdnOlive = vb::palette::kDarkYellow;
inline constexpr int kKdnNavy = vb::palette::kDarkBlue;
inline constexpr int kKdnYellow = vb::palette::kYellow;
inline constexpr int kKdnBlack = vb::palette::kBlack;
inline const QString kKdnGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kKdnMincho = QStringLiteral("ＭＳ 明朝");

enum class KdnTarget { Sheet, Card, Paper };

// What a figure reads of the window: the card, the font factors, the zoom and sheet factors, the
// bar-entry switch and a text measure.
struct KdnFigEnv {
    KdnTarget target = KdnTarget::Card;
    double cx = 0, cy = 0, cardW = 0, cardH = 0;
    float fit[13] = {};   // ScrnFit: 1 is 0.3 … 12 is 1.8 font units
    double viewRitu = 1, listRitu = 1;
    QString tekkinInpSw = QStringLiteral("1");
    std::function<QSizeF(const QString&, double, const QString&)> measure;

    double fitOf(int tenths) const;
    QSizeF textSize(const QString& text, double size, const QString& font = kKdnGothic) const;
    bool paper() const { return target == KdnTarget::Paper; }
};

// The figure and, on the sheet, its labels in the order placed.
struct KdnFigure {
    ListFigure fig;
    std::vector<ListCellPlace> labels;
    QString openLabel;   // the sheet starts entry of this cell ("" none)
};

// The sheet's 15 cell labels in item order.
const std::vector<QString>& KdnSheet_Labels();

// The detail sheet's figure of the stair with its labels (KdnSheet_Draw).
KdnFigure KdnSheet_Draw(const qrt95::KdnListRec& r, const KdnFigEnv& env);
// The index card in its colour, or on paper in black (KdnIndexCard_Draw, KdnIndexCard_Print).
KdnFigure KdnIndexCard_Draw(const qrt95::KdnListRec& r, const KdnFigEnv& env, int colour);

// Texts of the captions: the layer parts ("nl" while not entered) and the bar captions of a card.
QString KdnCaption_Layer(const qrt95::KdnListRec& r, int part);   // 0 foam 1 sheet 2 sand 3 blinding 4 gravel
QString KdnCaption_CardBar(const qrt95::KdnListRec& r, int bar);  // 0 step 1 zigzag 2 under 3 top 4 bottom

} // namespace lists
