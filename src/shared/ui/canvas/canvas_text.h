#pragma once
// Names and labels on the plan canvas and the open magnifier windows, growing with the zoom.
#include "shared/model/geom/geom_label.h"
#include "shared/model/geom/linearc.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <cstdint>
#include <span>
#include <vector>

namespace vbui {
class Surface;
}

namespace qrt95 {

inline const QString kPlanFontName = QStringLiteral("ＭＳ ゴシック");

// Anchor of a name on an element: the middle of a line or arc, or the point itself.
void Name_Text_Anchor(double x1, double y1, double R, double x2, double y2, double& ax, double& ay);

void Name_Text_Draw(double x1, double y1, double R, double x2, double y2, const QString& text, double baseSize,
                    int32_t colour);
void Label_Text_Draw(double x, double y, const QString& text, double baseSize, int32_t colour);
// A label on the plan as Label_Text_Draw writes it, for a name to keep clear of.
struct PlanLabel {
    double x = 0, y = 0;
    QString text;
    double baseSize = 8;
};
// The names Name_Text_Beside placed on the canvas and on each magnifier window, by a key of the
// caller's (an element's number) with their boxes (gaps included): the names placed after one keep
// clear of it, and the same name of the same key is written again where it was placed.
class BesideNames {
public:
    void clear();
    struct Placed {
        int key = 0;
        QString text;
        LabelBox box;
        bool centred = false;   // on its element's middle, no place beside it being clear
    };
    // The names placed on surface k (0 the canvas, 1 and 2 the magnifier windows).
    const std::vector<Placed>& on(int k) const { return placed_[size_t(k)]; }
    const Placed* find(int k, int key) const;
    void keep(int k, Placed p);
    // How many names stand on their elements' middles (on every surface).
    int centredCount() const;
    // Only the names placed on their elements' middles kept, for the others to be placed again
    // clear of them.
    void keepCentredOnly();
    // Only the names for which keepIt(name) holds kept (on every surface).
    void keepOnly(const std::function<bool(const Placed&)>& keepIt);
    // The labels of the plan every name placed here keeps clear of, besides the labels given with
    // it (the labels of its own element): those near the name looked at only. Emptied by clear().
    void setLabels(std::vector<PlanLabel> labels);
    // The boxes (text only) of those labels on surface s (number k) that overlap the box `near`
    // at their label size there; measured on the surface the first time they are asked for.
    void labelsNear(vbui::Surface& s, int k, const LabelBox& near, std::vector<LabelBox>& out);
    // The elements the names belong to (the one of key k at k − 1): a name placed beside its
    // element stands no nearer to another of the straight ones than to its own. Emptied by clear().
    void setElements(std::span<const LineArc> elements);
    // The lines of the straight elements but the one of `key` whose bounding boxes meet r.
    std::vector<QLineF> elementsNear(const QRectF& r, int key) const;
    // Whether the name of `key`, w × h on surface k beside the band halfWidth, was found to have
    // no place beside its element for the labels, the lines and the other elements alone (the
    // other names aside): none where not looked at yet so. Forgotten with the labels and the
    // elements.
    std::optional<bool> placeless(int k, int key, double w, double h, double halfWidth) const;
    void setPlaceless(int k, int key, double w, double h, double halfWidth, bool none);
    // Whether the name of `key` was found to have no place so on every surface it is placed on.
    bool placelessWherePlaced(int key) const;
    // Whether the name of `key`, w × h on surface k beside the band halfWidth, was found to lie
    // nearer another element than its own at every place beside its element; none where not
    // looked at yet so. Kept while the elements set stay the same, also past clear().
    std::optional<bool> nearerOthers(int k, int key, double w, double h, double halfWidth) const;
    void setNearerOthers(int k, int key, double w, double h, double halfWidth, bool nearer);

private:
    std::array<std::vector<Placed>, 3> placed_;
    std::vector<PlanLabel> labels_;
    // Per surface: the labels' boxes by their left edges, the widest box's width, and whether
    // they are measured.
    std::array<std::vector<LabelBox>, 3> labelBoxes_;
    std::array<double, 3> widest_{};
    std::array<bool, 3> measured_{};
    std::vector<QLineF> elements_;   // by key less one; an arc or a point as no line
    std::vector<QRectF> elementBoxes_;   // their bounding boxes, normalised
    std::vector<size_t> byLeft_;   // the straight ones by their left ends
    double widestElement_ = 0;
    // The last lines elementsNear found for each key, with the box they were looked for in; kept
    // while the elements stay the same, also past clear().
    struct NearElements {
        QRectF box;
        std::vector<QLineF> lines;
    };
    mutable std::vector<std::optional<NearElements>> nearElements_;
    struct Placeless {
        double w = 0, h = 0, halfWidth = 0;
        bool none = false;
    };
    std::array<std::vector<std::optional<Placeless>>, 3> placeless_;   // by key less one
    std::vector<QLineF> othersOf_;   // the elements the findings of nearerOthers_ and nearElements_ hold for
    std::array<std::vector<std::optional<Placeless>>, 3> nearerOthers_;
};

// Name_Text_Beside: a name of an element (sized as Name_Text_Draw sizes it) written beside the
// element instead of on it, just past the band `halfWidth` to either side of it, where it covers
// none of the `labels` and no line of `lines` runs through it, within the element's length
// (Label_BesideClear); where there is no such place, on the element's middle as Name_Text_Draw
// writes it. On the canvas and each open magnifier window at its own size. With `placed`, it also
// keeps clear of the names placed there under other keys (with half the gap of those on their
// elements' middles) and of the labels kept there near it, stands no nearer to another of its
// elements than to its own (BesideNames::setElements), is kept there under `key`, and a name
// kept under `key` with the same text is written where it was placed. Without `write`, the name
// is only placed and kept.
void Name_Text_Beside(const LineArc& e, double halfWidth, const QString& text, double baseSize, int32_t colour,
                      std::span<const PlanLabel> labels, const PlanLineIndex& lines = PlanLineIndex(),
                      BesideNames* placed = nullptr, int key = 0, bool write = true);
void Label_Text_Draw2(double x, double y, float baseSize, const QString& text, int32_t colour);

} // namespace qrt95
