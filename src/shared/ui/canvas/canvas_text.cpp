#include "shared/ui/canvas/canvas_text.h"

#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/model/geom/geom_label.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/state/plan_view_state.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace qrt95 {

namespace {

enum class Place { Centre, Below };

// Largest point size a font takes; bigger requests are drawn at this size.
constexpr double kMaxFontSize = 2160;

void printOn(vbui::Surface& s, double x, double y, const QString& text, double size, int32_t colour, Place place)
{
    s.setForeColor(colour);
    s.setFontName(kPlanFontName);
    if (!std::isfinite(size) || size <= 0 || !std::isfinite(x) || !std::isfinite(y))
        return;
    s.setFontSize(std::min(size, kMaxFontSize));
    const double tw = s.TextWidth(text);
    const double th = s.TextHeight(text);
    s.setCurrentX(x - tw / 2);
    s.setCurrentY(place == Place::Centre ? y - th / 2 : y + th / 4);
    s.Print(text);
}

// The font sizes of the two kinds of plan text on surface k (0 the canvas, 1 and 2 the magnifier
// windows).
double nameSize(double s, int k)
{
    const PlanViewState& v = planView();
    return k == 0 ? s * std::sqrt(double(v.ViewRitu)) : s * std::sqrt(double(v.WinRitu[k]));
}

double left(const LabelBox& b) { return b.x - b.w / 2; }

double labelSize(double s, int k)
{
    const PlanViewState& v = planView();
    return k == 0 ? s * std::sqrt(double(v.ViewRitu)) : s * v.ViewRitu * v.WinRitu[k];
}

template <typename SizeFn>
void printAll(double x, double y, const QString& text, int32_t colour, Place place, SizeFn size)
{
    printOn(Canvas_Picture1(), x, y, text, size(0), colour, place);
    for (int k = 1; k <= 2; ++k)
        if (Canvas_WindowOpen(k))
            printOn(Canvas_PicWindowSurface(k), x, y, text, size(k), colour, place);
}

} // namespace

void Name_Text_Anchor(double x1, double y1, double R, double x2, double y2, double& ax, double& ay)
{
    if (R > 0) {
        double m = x2 + y2 / 2;
        if (m < 0)
            m += 360;
        if (m >= 360)
            m -= 360;
        ax = x1 + R * std::cos(m * kDegToRad);
        ay = y1 + R * std::sin(m * kDegToRad);
    } else if (R == 0 && !(x2 == 0 && y2 == 0)) {
        ax = (x1 + x2) / 2;
        ay = (y1 + y2) / 2;
    } else {
        // a point: R = 0 with a zero second point, or a point mark (R < 0)
        ax = x1;
        ay = y1;
    }
}

void Name_Text_Draw(double x1, double y1, double R, double x2, double y2, const QString& text, double s,
                    int32_t colour)
{
    double ax = 0, ay = 0;
    Name_Text_Anchor(x1, y1, R, x2, y2, ax, ay);
    printAll(ax, ay, text, colour, Place::Centre, [&](int k) { return nameSize(s, k); });
}

void BesideNames::clear()
{
    for (std::vector<Placed>& p : placed_)
        p.clear();
    setLabels({});
    elements_.clear();
    elementBoxes_.clear();
    byLeft_.clear();
    widestElement_ = 0;
}

namespace {

// The same to the last bit: QLineF's and QRectF's == let values differing by rounding pass as equal.
bool sameBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool sameBox(const QRectF& a, const QRectF& b)
{
    return sameBits(a.x(), b.x()) && sameBits(a.y(), b.y()) && sameBits(a.width(), b.width())
        && sameBits(a.height(), b.height());
}

bool sameLines(const std::vector<QLineF>& a, const std::vector<QLineF>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const QLineF& p, const QLineF& q) {
        return sameBits(p.x1(), q.x1()) && sameBits(p.y1(), q.y1()) && sameBits(p.x2(), q.x2())
            && sameBits(p.y2(), q.y2());
    });
}

} // namespace

void BesideNames::setElements(std::span<const LineArc> elements)
{
    elements_.clear();
    elementBoxes_.clear();
    byLeft_.clear();
    widestElement_ = 0;
    for (const LineArc& e : elements) {
        const bool line = e.R == 0 && !(e.x2 == 0 && e.y2 == 0) && std::isfinite(e.x1 + e.y1 + e.x2 + e.y2);
        elements_.push_back(line ? QLineF(e.x1, e.y1, e.x2, e.y2) : QLineF());
        elementBoxes_.push_back(QRectF(elements_.back().p1(), elements_.back().p2()).normalized());
        if (line) {
            byLeft_.push_back(elements_.size() - 1);
            widestElement_ = std::max(widestElement_, std::fabs(double(e.x2) - e.x1));
        }
    }
    const auto left = [&](size_t i) { return std::min(elements_[i].x1(), elements_[i].x2()); };
    std::sort(byLeft_.begin(), byLeft_.end(), [&](size_t a, size_t b) { return left(a) < left(b); });
    if (!sameLines(elements_, othersOf_) || nearElements_.size() != elements_.size()) {
        othersOf_ = elements_;
        for (std::vector<std::optional<Placeless>>& on : nearerOthers_)
            on.clear();
        nearElements_.assign(elements_.size(), std::nullopt);
    }
    for (std::vector<std::optional<Placeless>>& on : placeless_)
        on.clear();
}

std::vector<QLineF> BesideNames::elementsNear(const QRectF& r, int key) const
{
    const bool keyed = key >= 1 && size_t(key) <= elements_.size();
    // A name is placed again and again in the same box: the lines found are kept for it.
    if (keyed)
        if (const std::optional<NearElements>& kept = nearElements_[size_t(key - 1)]; kept && sameBox(kept->box, r))
            return kept->lines;
    std::vector<QLineF> out;
    const QLineF own = keyed ? elements_[size_t(key - 1)] : QLineF();
    // A line reaching into r starts at most the widest line's width left of it.
    const auto left = [&](size_t i) { return std::min(elements_[i].x1(), elements_[i].x2()); };
    auto from = std::lower_bound(byLeft_.begin(), byLeft_.end(), r.left() - widestElement_,
                                 [&](size_t i, double x) { return left(i) < x; });
    for (; from != byLeft_.end() && left(*from) <= r.right(); ++from) {
        const QLineF& l = elements_[*from];
        const QRectF& b = elementBoxes_[*from];
        // A level or upright line's box has no width or height: met by its edges.
        if (b.left() > r.right() || b.right() < r.left() || b.top() > r.bottom() || b.bottom() < r.top())
            continue;
        // Neither the element's own line nor a copy of it lying on it (no nearer either way).
        if (keyed && (l == own || (l.p1() == own.p2() && l.p2() == own.p1())))
            continue;
        out.push_back(l);
    }
    if (keyed)
        nearElements_[size_t(key - 1)] = NearElements{r, out};
    return out;
}

namespace {

// A finding kept by key for a name of size w × h: none where none is kept for that size.
template <class Findings>
std::optional<bool> findingOf(const Findings& on, int key, double w, double h, double halfWidth)
{
    if (key < 1 || size_t(key) > on.size() || !on[size_t(key - 1)])
        return std::nullopt;
    const auto& p = *on[size_t(key - 1)];
    if (p.w != w || p.h != h || p.halfWidth != halfWidth)
        return std::nullopt;
    return p.none;
}

template <class Findings>
void keepFinding(Findings& on, int key, double w, double h, double halfWidth, bool none)
{
    if (key < 1)
        return;
    if (size_t(key) > on.size())
        on.resize(size_t(key));
    on[size_t(key - 1)] = {{w, h, halfWidth, none}};
}

} // namespace

std::optional<bool> BesideNames::placeless(int k, int key, double w, double h, double halfWidth) const
{
    return findingOf(placeless_[size_t(k)], key, w, h, halfWidth);
}

void BesideNames::setPlaceless(int k, int key, double w, double h, double halfWidth, bool none)
{
    keepFinding(placeless_[size_t(k)], key, w, h, halfWidth, none);
}

std::optional<bool> BesideNames::nearerOthers(int k, int key, double w, double h, double halfWidth) const
{
    return findingOf(nearerOthers_[size_t(k)], key, w, h, halfWidth);
}

void BesideNames::setNearerOthers(int k, int key, double w, double h, double halfWidth, bool nearer)
{
    keepFinding(nearerOthers_[size_t(k)], key, w, h, halfWidth, nearer);
}

bool BesideNames::placelessWherePlaced(int key) const
{
    bool any = false;
    for (int k = 0; k < 3; ++k) {
        if (!find(k, key))
            continue;
        const std::vector<std::optional<Placeless>>& on = placeless_[size_t(k)];
        if (key < 1 || size_t(key) > on.size() || !on[size_t(key - 1)] || !on[size_t(key - 1)]->none)
            return false;
        any = true;
    }
    return any;
}

void BesideNames::setLabels(std::vector<PlanLabel> labels)
{
    labels_ = std::move(labels);
    for (std::vector<std::optional<Placeless>>& on : placeless_)
        on.clear();
    for (std::vector<LabelBox>& b : labelBoxes_)
        b.clear();
    widest_ = {};
    measured_ = {};
}

void BesideNames::labelsNear(vbui::Surface& s, int k, const LabelBox& near, std::vector<LabelBox>& out)
{
    std::vector<LabelBox>& boxes = labelBoxes_[size_t(k)];
    if (!measured_[size_t(k)]) {
        measured_[size_t(k)] = true;
        s.setFontName(kPlanFontName);
        for (const PlanLabel& l : labels_) {
            s.setFontSize(std::min(labelSize(l.baseSize, k), kMaxFontSize));
            const LabelBox b{l.x, l.y, std::fabs(s.TextWidth(l.text)), std::fabs(s.TextHeight(l.text))};
            if (std::isfinite(b.x + b.y + b.w + b.h)) {
                boxes.push_back(b);
                widest_[size_t(k)] = std::max(widest_[size_t(k)], b.w);
            }
        }
        std::sort(boxes.begin(), boxes.end(), [](const LabelBox& a, const LabelBox& b) { return left(a) < left(b); });
    }
    if (!std::isfinite(near.x + near.y + near.w + near.h)) {
        out.insert(out.end(), boxes.begin(), boxes.end());
        return;
    }
    // A box that reaches past the left of `near` starts at most the widest width before it.
    const double from = left(near) - widest_[size_t(k)], to = left(near) + near.w;
    auto b = std::lower_bound(boxes.begin(), boxes.end(), from, [](const LabelBox& a, double x) { return left(a) < x; });
    for (; b != boxes.end() && left(*b) < to; ++b)
        if (left(*b) + b->w > left(near) && std::fabs(b->y - near.y) < (b->h + near.h) / 2)
            out.push_back(*b);
}

const BesideNames::Placed* BesideNames::find(int k, int key) const
{
    for (const Placed& p : placed_[size_t(k)])
        if (p.key == key)
            return &p;
    return nullptr;
}

void BesideNames::keep(int k, Placed p)
{
    std::vector<Placed>& on = placed_[size_t(k)];
    for (Placed& q : on)
        if (q.key == p.key) {
            q = std::move(p);
            return;
        }
    on.push_back(std::move(p));
}

int BesideNames::centredCount() const
{
    int n = 0;
    for (const std::vector<Placed>& on : placed_)
        for (const Placed& p : on)
            n += p.centred ? 1 : 0;
    return n;
}

void BesideNames::keepCentredOnly()
{
    keepOnly([](const Placed& p) { return p.centred; });
}

void BesideNames::keepOnly(const std::function<bool(const Placed&)>& keepIt)
{
    for (std::vector<Placed>& on : placed_)
        std::erase_if(on, [&](const Placed& p) { return !keepIt(p); });
}

void Name_Text_Beside(const LineArc& e, double halfWidth, const QString& text, double baseSize, int32_t colour,
                      std::span<const PlanLabel> labels, const PlanLineIndex& lines, BesideNames* placed, int key,
                      bool write)
{
    double ax = 0, ay = 0;
    Name_Text_Anchor(e.x1, e.y1, e.R, e.x2, e.y2, ax, ay);
    const auto besideOn = [&](vbui::Surface& s, int k) {
        const double size = nameSize(baseSize, k);
        if (!std::isfinite(size) || size <= 0 || !std::isfinite(ax) || !std::isfinite(ay))
            return;
        if (placed)
            if (const BesideNames::Placed* p = placed->find(k, key); p && p->text == text) {
                if (write)
                    printOn(s, p->box.x, p->box.y, text, size, colour, Place::Centre);
                return;
            }
        s.setFontName(kPlanFontName);
        s.setFontSize(std::min(size, kMaxFontSize));
        const double w = std::fabs(s.TextWidth(text)), h = std::fabs(s.TextHeight(text));
        const double gap = h / 4;
        std::vector<LabelBox> keep;
        for (const PlanLabel& l : labels) {
            s.setFontSize(std::min(labelSize(l.baseSize, k), kMaxFontSize));
            keep.push_back({l.x, l.y, std::fabs(s.TextWidth(l.text)) + 2 * gap, std::fabs(s.TextHeight(l.text)) + 2 * gap});
        }
        // The other labels of the plan within reach of the places beside the element.
        if (placed) {
            const double reach = std::max(0.0, halfWidth) + 2 * gap + w + h;
            LabelBox near;
            if (e.R > 0)
                near = {e.x1, e.y1, 2 * (double(e.R) + reach), 2 * (double(e.R) + reach)};
            else if (e.R < 0 || (e.x2 == 0 && e.y2 == 0))
                near = {e.x1, e.y1, 2 * reach, 2 * reach};
            else
                near = {(double(e.x1) + e.x2) / 2, (double(e.y1) + e.y2) / 2, std::fabs(double(e.x2) - e.x1) + 2 * reach,
                        std::fabs(double(e.y2) - e.y1) + 2 * reach};
            const size_t from = keep.size();
            placed->labelsNear(s, k, near, keep);
            for (size_t i = from; i < keep.size(); ++i) {
                keep[i].w += 2 * gap;
                keep[i].h += 2 * gap;
            }
        }
        // The other elements, which a name beside its element stands no nearer to, looked up when
        // they are needed.
        std::vector<QLineF> rivals;
        bool rivalsFound = false;
        const auto needRivals = [&] {
            if (rivalsFound || !placed || e.R != 0)
                return;
            rivalsFound = true;
            // A place lies at most its farthest offset across from the element, within its
            // length; another element nearer to it than that lies within twice that of the element.
            const double reach = 2 * (std::max(0.0, halfWidth) + gap + h + LabelBox_Reach(Element_LabelNormal(e), w, h));
            rivals = placed->elementsNear(QRectF(QPointF(e.x1, e.y1), QPointF(e.x2, e.y2))
                                              .normalized()
                                              .adjusted(-reach, -reach, reach, reach),
                                          key);
        };
        // Whether the labels, the lines and the other elements alone leave no place is looked at
        // once for each name placed again and again among the others (no labels of its own given);
        // whether the other elements alone do, once while they stay the same.
        bool none = false;
        if (placed && labels.empty() && e.R == 0) {
            if (const std::optional<bool> known = placed->placeless(k, key, w, h, halfWidth)) {
                none = *known;
            } else {
                std::optional<bool> nearer = placed->nearerOthers(k, key, w, h, halfWidth);
                if (!nearer) {
                    needRivals();
                    nearer = Label_BesideNone(e, halfWidth, w, h, gap, {}, PlanLineIndex(), rivals);
                    placed->setNearerOthers(k, key, w, h, halfWidth, *nearer);
                }
                none = *nearer;
                if (!none) {
                    needRivals();
                    none = Label_BesideNone(e, halfWidth, w, h, gap, keep, lines, rivals);
                }
                placed->setPlaceless(k, key, w, h, halfWidth, none);
            }
        }
        if (!none)
            needRivals();
        // A name keeps its gap clear of the names placed beside their elements, and half of it of
        // those centred on theirs: these cover their elements already, and a name beside its
        // element close to one had better stand there than on its own element too.
        if (placed && !none)
            for (const BesideNames::Placed& p : placed->on(k))
                if (p.key != key) {
                    LabelBox b = p.box;
                    if (p.centred) {
                        const double half = b.h / 6;   // half the gaps round the text
                        b.w -= half;
                        b.h -= half;
                    }
                    keep.push_back(b);
                }
        const std::optional<PlanPointD> beside =
            none ? std::nullopt : Label_BesideClear(e, halfWidth, w, h, gap, keep, lines, rivals);
        const PlanPointD at = beside ? *beside : PlanPointD{ax, ay};
        if (placed)
            placed->keep(k, {key, text, {at.x, at.y, w + 2 * gap, h + 2 * gap}, !beside});
        if (write)
            printOn(s, at.x, at.y, text, size, colour, Place::Centre);
    };
    besideOn(Canvas_Picture1(), 0);
    for (int k = 1; k <= 2; ++k)
        if (Canvas_WindowOpen(k))
            besideOn(Canvas_PicWindowSurface(k), k);
}

void Label_Text_Draw(double x, double y, const QString& text, double s, int32_t colour)
{
    printAll(x, y, text, colour, Place::Centre, [&](int k) { return labelSize(s, k); });
}

void Label_Text_Draw2(double x, double y, float s, const QString& text, int32_t colour)
{
    const PlanViewState& v = planView();
    printAll(x, y, text, colour, Place::Below, [&](int k) {
        return k == 0 ? double(s) * (v.ViewRitu + 1) / 2 : double(s) * v.WinRitu[k] / 2;
    });
}

} // namespace qrt95
