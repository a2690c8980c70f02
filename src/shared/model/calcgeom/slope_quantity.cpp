/*
 * Measures a line or arc element against the plan's areas and returns its length along the slope,
 * the text of that length and its level. The element is cut where it crosses area edges; each
 * piece is then assigned to an area by its midpoint and measured by that area's kind, and the
 * pieces are added up. An element without cuts takes a shorter path, the only one that sets
 * archFlag. Plan coordinates and area heights are in millimetres, piece lengths and levels in
 * metres. Marks are drawn along the way and do not affect the figures.
 */
#include "shared/model/calcgeom/slope_quantity.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qrt95 {

namespace {

// Area fields are compared with these words exactly, so a field with additional characters is not
// recognised as a kind.
const QString kLevel = QStringLiteral("水平");
const QString kSlope = QStringLiteral("斜版");
const QString kArch = QStringLiteral("アーチ");
const QString kStairs = QStringLiteral("階段");

bool isKindWord(const QString& t) { return t == kLevel || t == kSlope || t == kArch || t == kStairs; }

float r2(float v)
{
    Round_ToUnit(0.01f, v);
    return v;
}

// A rounded whole number as a 16-bit code (held within its range).
int16_t code16(double v)
{
    // Clamping comes before the conversion because CInt raises an overflow error outside the
    // 16-bit range; 40000 becomes 32767, and an infinite or undefined value gives 0.
    if (!std::isfinite(v))
        return 0;
    return vb::CInt(std::clamp(v, -32768.0, 32767.0));
}

// A piece starts with its plan length, which a slope or an arch replaces by the true length. The
// level stays 0 for a piece outside the areas.
struct Piece {
    float length = 0;   // metres
    QString text;
    float level = 0;    // metres
};

// One object serves one measurement. It holds references to the element, result, tables and
// painter, which must all outlive it.
class SlopeCalc {
public:
    SlopeCalc(const LineArc& el, SlopeResult& out, int16_t count, const AllAreaArrays& a, CalcMarks& marks)
        : el_(el), out_(out), count_(count), a_(a), marks_(marks)
    {
        // The count is held to the area table, so the loops over 1 .. count_ stay within
        // EdgeCount.
        count_ = int16_t(std::clamp<int>(count, 0, a.EdgeCount.UBound()));
    }

    void run()
    {
        // The result is rebuilt from its defaults because add() appends to the text and the total
        // already there.
        out_ = SlopeResult{};
        const int16_t kind = el_.R > 0 ? kMarkArc : kMarkLine;
        marks_.shape(kind, el_, kMarkWhite);
        PlanPoint S, E;
        const qrt95::PlanEnds ends = ArcEnds_FromCentre(el_);
        S = ends.start;
        E = ends.end;
        // The two ends go in first, so a list longer than two means that at least one crossing was
        // found away from both ends.
        std::vector<PlanPoint> pts = {S, E};
        cutPoints(pts);
        if (pts.size() > 2)
            measureCut(kind, S, pts);
        else
            measureWhole(S, E);
    }

private:
    float value(int i, int k) const
    {
        // k counts from 1 in this order: 1 to 3 are the height, gradient and spacing, 4 to 7 the
        // first line, 8 to 11 the second. Reordering the list would change what the callers'
        // numbers read.
        const vb::Array1<float>* v[] = {&a_.Height, &a_.Gradient, &a_.Spacing, &a_.Line1X1, &a_.Line1Y1, &a_.Line1X2,
                                        &a_.Line1Y2, &a_.Line2X1, &a_.Line2Y1, &a_.Line2X2, &a_.Line2Y2};
        return (*v[k - 1])(i);
    }
    int16_t edges(int i) const { return int16_t(std::clamp<int>(a_.EdgeCount(i), 0, a_.X1.UBound(2))); }

    int areaAt(PlanPoint p) const
    {
        // The first area containing the point wins, and 0 means none. Stairs are passed over, so a
        // point in one can still fall to another area.
        for (int i = 1; i <= count_; ++i) {
            if (Area_Kind(a_, i) == kStairs)
                continue;
            const bool in = Point_InPolygon(p, int16_t(i), edges(i), a_.X1, a_.Y1, a_.R, a_.X2, a_.Y2);
            if (in == 1)
                return i;
        }
        return 0;
    }

    void cutPoints(std::vector<PlanPoint>& pts) const
    {
        for (int i = 1; i <= count_; ++i) {
            for (int e = 1; e <= edges(i); ++e) {
                const LineArc edge{a_.X1(i, e), a_.Y1(i, e), a_.R(i, e), a_.X2(i, e), a_.Y2(i, e)};
                marks_.shape(edge.R > 0 ? kMarkArc : kMarkLine, edge, kMarkLightMagenta);
                int16_t n = 0;
                double x[2] = {0, 0}, y[2] = {0, 0};
                const auto crossings = Element_Intersect_D(1, el_, edge);
                n = crossings.count;
                x[0] = crossings.first.x;
                y[0] = crossings.first.y;
                x[1] = crossings.second.x;
                y[1] = crossings.second.y;
                for (int k = 0; k < n; ++k) {
                    // A crossing less than 10 mm from a listed point in both x and y is dropped:
                    // an offset of 9.8 truncates to 9 and is a duplicate, while 10 is kept.
                    // Without this, a corner shared by two edges, or an element end lying on an
                    // edge, would produce tiny pieces. Edges of stairs cut the element too.
                    const PlanPoint p{float(x[k]), float(y[k])};
                    const bool listed = std::any_of(pts.begin(), pts.end(), [&](const PlanPoint& q) {
                        return std::fabs(std::trunc(double(p.x) - q.x)) < 10 &&
                               std::fabs(std::trunc(double(p.y) - q.y)) < 10;
                    });
                    if (!listed)
                        pts.push_back(p);
                }
            }
        }
    }

    void measureCut(int16_t kind, PlanPoint S, std::vector<PlanPoint>& pts)
    {
        marks_.shape(kind, el_, kMarkWhite);
        for (size_t k = 0; k < pts.size(); ++k)
            marks_.circle(pts[k].x, pts[k].y, kMarkWhite, 200.0f * float(k + 1));
        const int16_t n = int16_t(pts.size());
        vb::Array1<float> X(n), Y(n), K(n);
        for (int k = 1; k <= n; ++k) {
            X(k) = pts[size_t(k - 1)].x;
            Y(k) = pts[size_t(k - 1)].y;
            // The sort key is the distance from the start for a line and the sweep from the start
            // for an arc, where straight distance need not grow along the curve.
            if (el_.R == 0) {
                K(k) = Dist(S, {X(k), Y(k)});
            } else {
                float sw = 0;
                const auto angles = Arc_FromCentre2Points(el_, {S.x, S.y}, {X(k), Y(k)});
                sw = angles.sweep;
                K(k) = sw;
            }
        }
        Points_Order(n, X, Y, K);
        // an arc whose points run from its end back to its start is walked against its sweep
        const bool fromStart = std::fabs(X(1) - S.x) < 100 && std::fabs(Y(1) - S.y) < 100;
        // The direction carries the sign of the element's sweep, reversed when the ordered points
        // begin more than about 100 mm from its start. It makes each piece below follow the
        // element's own curve and not the rest of the circle.
        const float dir = float(geom::sgn(el_.y2)) * (fromStart ? 1 : -1);

        double weighted = 0, planTotal = 0;
        for (int j = 1; j < n; ++j) {
            const PlanPoint A{X(j), Y(j)}, B{X(j + 1), Y(j + 1)};
            PlanPoint mid{(A.x + B.x) / 2, (A.y + B.y) / 2};
            LineArc arcPiece{};
            if (el_.R > 0) {
                float st = 0, sw = 0;
                const auto angles2 = Arc_FromCentre2Points(LineArc{el_.x1, el_.y1, el_.R, dir, dir}, {A.x, A.y},
                                                           {B.x, B.y});
                st = angles2.start;
                sw = angles2.sweep;
                arcPiece = {el_.x1, el_.y1, el_.R, st, sw};
                // Half the sweep puts the midpoint on the arc itself. The middle of the chord lies
                // off the curve and could fall in a neighbouring area.
                const qrt95::PlanEnds ends2 = ArcEnds_FromCentre(LineArc{el_.x1, el_.y1, el_.R, st, sw / 2});
                mid = ends2.end;
            }
            Piece p;
            const auto len = Element_PartLength(el_, A, B, p.length);
            p.length = len.metres;
            p.text = len.text;
            // Kept aside because measurePiece may overwrite p.length with the slope length, while
            // the mean level is weighted by plan length.
            const float planLength = p.length;
            const int area = areaAt(mid);
            if (area > 0) {
                marks_.outline(int16_t(area), edges(area), a_.X1, a_.Y1, a_.R, a_.X2, a_.Y2, kMarkRed);
                measurePiece(area, A, B, arcPiece, p);
            }
            add(p);
            weighted += double(planLength) * p.level;
            // For example, 4 m at level 1.00 and 2 m at level 2.50 give (4 + 5) / 6 = 1.50.
            planTotal += planLength;
        }
        // the mean over plan lengths: the levels vary along the plan, not along the slope
        out_.levelResult = planTotal > 0 ? float(weighted / planTotal) : 0.0f;
    }

    void measureWhole(PlanPoint S, PlanPoint E)
    {
        Piece p;
        const auto len2 = Element_PartLength(el_, S, E, p.length);
        p.length = len2.metres;
        p.text = len2.text;
        // Both ends must lie in an area before the midpoint is asked which one applies. Otherwise
        // the element counts with its plain plan length and no level.
        if (areaAt(S) == 0 || areaAt(E) == 0) {
            add(p);
            return;
        }
        PlanPoint mid;
        mid = Element_MidPoint(el_);
        const int area = areaAt(mid);
        if (area > 0) {
            marks_.outline(int16_t(area), edges(area), a_.X1, a_.Y1, a_.R, a_.X2, a_.Y2, kMarkRed);
            const LineArc arcPiece = el_;
            measurePiece(area, S, E, arcPiece, p);
            const QString kind = Area_Kind(a_, area);
            if (kind == kArch)
                out_.archFlag = 1;
            // A level area takes its result from the whole-millimetre code, so measurePiece must
            // have set that code first: 1234 gives 1.23.
            out_.levelResult = kind == kLevel ? r2(out_.levelCode / 1000.0f) : p.level;
        }
        add(p);
    }

    void add(const Piece& p)
    {
        // Terms are joined by plus signs in the order measured, and the running total is rounded
        // after each one: 3.20 and then 4.15 give 7.35.
        out_.lengthText += out_.lengthText.isEmpty() ? SheetFormula::Figure(p.text) : QLatin1Char('+') + SheetFormula::Figure(p.text);
        double t = out_.totalLength + p.length;
        Round_ToUnit(0.01f, t);
        out_.totalLength = t;
    }

    void measurePiece(int area, PlanPoint A, PlanPoint B, const LineArc& arcPiece, Piece& p)
    {
        // the region's values its file's reader could not read (kept as 0) are named
        if (a_.Floor > 0 && area >= 1 && size_t(area) <= a_.Unread.size())
            ZeroedReadings_PlanTaken(a_.Floor, ZeroedPlan::Areas, QString(), a_.Unread[size_t(area - 1)]);
        // An area whose kind is none of the three handled below leaves the piece at its plan
        // length and level 0.
        const QString kind = Area_Kind(a_, area);
        if (kind == kSlope || kind == kArch)
            out_.slopedArea = true;
        if (kind == kSlope)
            slopedPiece(area, A, B, p);
        else if (kind == kArch)
            archPiece(area, A, B, arcPiece, p);
        else if (kind == kLevel)
            levelPiece(area, p);
    }

    void levelPiece(int area, Piece& p)
    {
        // The level text is read in millimetres: 2800 gives code 2800 and level 2.80. The piece's
        // length stays as it is, since a level area has no slope.
        const double v = qrt95::CalcField_Read(Area_LevelText(a_, area)).orOverflow();
        out_.levelCode = code16(v);
        p.level = r2(float(v / 1000));
    }

    float slopeLevel(int area, PlanPoint P) const
    {
        float d = 0;
        d = Dist_PointElement(P,
                              LineArc{value(area, 4), value(area, 5), 0, value(area, 6), value(area, 7)}).value_or(0);
        // The level rises from the area's height with the distance from its first line: height
        // 3000, gradient 0.1 and a distance of 2000 give 3.2 m. If no distance can be found, the
        // height alone remains.
        return (d * value(area, 2) + value(area, 1)) / 1000;
    }

    void slopedPiece(int area, PlanPoint A, PlanPoint B, Piece& p)
    {
        const float lA = slopeLevel(area, A), lB = slopeLevel(area, B);
        p.level = r2((lA + lB) / 2);
        // Here p.length is still the plan length, the horizontal side of a right triangle: levels
        // of 3 and 6 m over 4 m in plan give a true length of 5 m and a mean level of 4.5 m.
        const float t = r2(std::sqrt((lB - lA) * (lB - lA) + p.length * p.length));
        p.length = t;
        p.text = Fmt2dec(t);
        // A piece running across the fall has ends less than 1 mm apart in level and gets a
        // definite code; otherwise the code says that the level varies.
        out_.levelCode = std::trunc((double(lA) - lB) * 1000) == 0 ? code16(double(lA) * 1000) : kLevelVaries;
    }

    void archPiece(int area, PlanPoint A, PlanPoint B, const LineArc& arcPiece, Piece& p)
    {
        out_.levelCode = kLevelVaries;
        // For an arch, the height field holds the radius in millimetres, and the first line gives
        // the span.
        const double Ra = value(area, 1) / 1000.0;
        float span = 0;
        QString spanText;
        const auto len3 = Element_Length(LineArc{value(area, 4), value(area, 5), 0, value(area, 6), value(area, 7)});
        span = len3.metres;
        spanText = len3.text;
        // With half the span as c, e is the depth of the circle's centre below the arch's
        // springing. A radius of 5 m over a span of 8 m gives c = 4, e = 3 and a rise of 5 - 3 = 2
        // m at the crown.
        const double c = span / 2.0;
        // an arch flatter than a half circle over its span is measured as far as it reaches
        const double e = std::sqrt(std::max(0.0, Ra * Ra - c * c));
        float L = 0;
        QString t;
        if (el_.R == 0) {
            const auto len4 = Element_Length(LineArc{A.x, A.y, 0, B.x, B.y});
            L = len4.metres;
            t = len4.text;
        } else {
            const auto len5 = Element_Length(arcPiece);
            L = len5.metres;
            t = len5.text;
        }
        double H[11];
        PlanPoint P[11];
        // Eleven stations divide the piece into ten equal steps, by distance along a line or by
        // angle along an arc.
        for (int k = 0; k <= 10; ++k) {
            if (el_.R == 0) {
                P[k] = A;
                if (const auto at = Point_AtDist(A, B, float(k) * L * 1000 / 10))
                    P[k] = *at;
            } else {
                PlanPoint s;
                const qrt95::PlanEnds ends3 = ArcEnds_FromCentre(
                    LineArc{arcPiece.x1, arcPiece.y1, arcPiece.R, arcPiece.x2 + float(k) * arcPiece.y2 / 10, 0});
                P[k] = ends3.start;
                s = ends3.end;
            }
            float d = 0;
            d = Dist_PointElement(P[k], LineArc{value(area, 8), value(area, 9), 0, value(area, 10), value(area, 11)})
                    .value_or(0);
            // Here s is the distance from the area's second line, where the arch is highest. With
            // radius 5 and e = 3, s = 0 gives a height of 2 m and s = 4 gives 0.
            const double s = d / 1000.0;
            H[k] = std::sqrt(std::max(0.0, Ra * Ra - s * s)) - e;
        }
        // The sum starts with station 0, which the loop does not visit, so that the division by 11
        // below matches the number of heights.
        double trueLength = 0, sum = H[0];
        bool flat = true;
        for (int k = 1; k <= 10; ++k) {
            const double dH = H[k] - H[k - 1];
            const LineArc soFar = el_.R == 0 ? LineArc{A.x, A.y, 0, P[k].x, P[k].y}
                                             : LineArc{arcPiece.x1, arcPiece.y1, arcPiece.R, arcPiece.x2,
                                                       float(k) * arcPiece.y2 / 10};
            marks_.shape(el_.R == 0 ? kMarkLine : kMarkArc, soFar, kMarkBlue);
            marks_.circle(P[k].x, P[k].y, kMarkWhite, float(std::fabs(dH) * 100));
            // Each step is the hypotenuse of a tenth of the plan length and the change in height:
            // 0.8 m along and 0.6 m up add 1.0 m.
            trueLength += std::sqrt(double(L) / 10 * L / 10 + dH * dH);
            sum += H[k];
            if (k >= 2 && std::trunc(dH * 1000) != 0)
                flat = false;
        }
        p.level = r2(float(sum / 11));
        const float tl = r2(float(trueLength));
        p.length = tl;
        p.text = Fmt2dec(tl);
        // A piece found flat replaces the varying code set at the start by its last height in
        // millimetres, so 1.25 m becomes 1250.
        if (flat)
            out_.levelCode = code16(H[10] * 1000);
    }

    const LineArc& el_;
    SlopeResult& out_;
    int16_t count_;
    const AllAreaArrays& a_;
    CalcMarks& marks_;
};

} // namespace

QString Area_Kind(const AllAreaArrays& areas, int i)
{
    // the kind word stands either on the head line or on the attribute line of an area
    return isKindWord(areas.Text(i)) ? areas.Text(i) : areas.Kind(i);
}

QString Area_LevelText(const AllAreaArrays& areas, int i)
{
    // This is the counterpart of Area_Kind and must use the same test, so that the two return
    // different fields. With 水平 in Text and 2800 in Kind, the level text is 2800.
    return isKindWord(areas.Text(i)) ? areas.Kind(i) : areas.Text(i);
}

void Slope_Quantity_Calc(const LineArc& element, SlopeResult& out, int16_t areaCount, const AllAreaArrays& areas,
                         CalcMarks& marks)
{
    // The calculator exists only for this statement, so the references it holds do not outlast the
    // arguments. Passing noCalcMarks() measures without drawing.
    SlopeCalc(element, out, areaCount, areas, marks).run();
}

} // namespace qrt95
