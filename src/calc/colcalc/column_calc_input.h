#pragma once
// What the column calculation of one floor reads: the columns, column lists, beam lists,
// areas and beams of the floor (and of the floors above and below where the rules look
// there) and the floor's foundations. The floor driver fills it through the job-file
// readers; the calculation only reads it.
#include "calc/colcalc/outline_boxes.h"
#include "platform/core/vbarray.h"
#include "shared/model/calcgeom/element_lines.h"
#include "shared/model/elements/wall_column_key.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/jobfiles/job_readers_walls.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

namespace calc {

// Bounds of the input arrays.
constexpr int kColumnParts = 512;        // columns and drawn parts per floor
constexpr int kColumnOutlineEdges = 64;  // outline edges per column
constexpr int kColumnPartNumbers = 32;   // part numbers per column
constexpr int kPartEdges = 16;           // edges per drawn part
constexpr int kClmListMarks = 256;
constexpr int kClmListLines = 32;        // corner groups and hoop segments per mark
constexpr int kBemListMarks = qrt95::kBemListMaxMarks;
constexpr int kAreaRegions = 256;
constexpr int kAreaEdges = 128;
constexpr int kFloorBeams = 999;
constexpr int kFootings = 512;
constexpr int kFootingEdges = 64;
constexpr int kMats = 512;
constexpr int kMatEdges = 128;

struct ClmListSet;
struct BemListSet;

// Columns and drawn parts of one floor, as "PartCLUM" and "TogoCLUM" hold them (within
// the limits below). A wall column's name carries its position key (WallColumnKey) once
// the set is read.
struct ColumnSet {
    std::vector<qrt95::ColumnPartRec> parts;
    std::vector<qrt95::ColumnRec> columns;
    std::vector<OutlineBox> boxes;   // column outlines
    struct Point {
        float x, y;
        int column;
    };
    std::vector<Point> byX;          // the columns' points by x, then y (none last), built by prepare()
    std::vector<int> listMarks;      // column i's mark in its floor's list (findMarks), [0] unused

    int count() const { return int(columns.size()); }
    int partCount() const { return int(parts.size()); }
    // 1-based.
    const qrt95::ColumnRec& column(int i) const { return columns.at(size_t(i - 1)); }
    const qrt95::ColumnPartRec& part(int k) const { return parts.at(size_t(k - 1)); }

    void clear();
    void prepare();
    // The columns whose point lies less than `reach` from x in x, in column order; every
    // column when the set was not prepared.
    std::vector<int> nearX(double x, double reach) const;
    // Calls f(i, x, y) for each column nearX gives, with its point, in no set order.
    template <class F>
    void forNearX(double x, double reach, F&& f) const;
    // The same for those of them whose y lies within `reach` of y (ends included).
    template <class F>
    void forNear(double x, double y, double reach, F&& f) const;
    const QString& name(int i) const { return column(i).Name; }
    // Notes the mark of every column in the column list of the same floor.
    void findMarks(const ClmListSet& list);
    // Column i's first mark in `list` (the list of the set's floor, or one with its names), 0 none.
    int listMark(int i, const ClmListSet& list) const;
    float x(int i) const { return column(i).X; }
    float y(int i) const { return column(i).Y; }
};

template <class F>
void ColumnSet::forNearX(double px, double reach, F&& f) const
{
    if (byX.empty()) {
        for (int i = 1; i <= count(); ++i)
            f(i, x(i), y(i));
        return;
    }
    auto from =
        std::lower_bound(byX.begin(), byX.end(), px - reach, [](const Point& p, double v) { return p.x <= v; });
    for (auto it = from; it != byX.end() && it->x < px + reach; ++it)
        f(it->column, it->x, it->y);
}

template <class F>
void ColumnSet::forNear(double px, double py, double reach, F&& f) const
{
    const double lo = py - reach, hi = py + reach;
    if (byX.empty()) {
        for (int i = 1; i <= count(); ++i)
            if (double(y(i)) >= lo && double(y(i)) <= hi)
                f(i, x(i), y(i));
        return;
    }
    auto it = std::lower_bound(byX.begin(), byX.end(), px - reach, [](const Point& p, double v) { return p.x <= v; });
    while (it != byX.end() && it->x < px + reach) {
        // the points of one x, by y
        const float runX = it->x;
        const auto end = std::upper_bound(it, byX.end(), runX, [](float v, const Point& p) { return v < p.x; });
        const auto below = [](const Point& p, double v) { return !std::isnan(p.y) && double(p.y) < v; };
        for (it = std::lower_bound(it, end, lo, below);
             it != end && double(it->y) <= hi; ++it)
            f(it->column, it->x, it->y);
        it = end;
    }
}

// The column list of one floor. Texts(mark, k) holds list items 5 .. 20 as k = 1 .. 16
// (item = k + 4); corner groups B1..B4 and hoop segments A1..A13 are indexed (line, mark).
// The four joint-hoop texts per mark are derived for the floor being calculated only.
struct ClmListSet {
    std::vector<qrt95::ClmListRec> marks;   // the list file's marks (at most kClmListMarks)
    QString file, damage;                   // the file read; what of it was not read, "" none
    vb::Array1<QString> HeadHoopDia, HeadHoopPitch, FootHoopDia, FootHoopPitch;
    QHash<QString, int> firstMark;   // mark name -> its first mark (built when read)

    void clear();
    void prepare();
    int count() const { return int(marks.size()); }
    // 1-based.
    const qrt95::ClmListRec& mark(int m) const { return marks.at(size_t(m - 1)); }
    QString name(int m) const { return mark(m).ClmName; }
    // The first mark of that name (exact, case-sensitive), 0 when none.
    int find(const QString& name) const;
    // List item 5 .. 20 of a mark as text; mark 0 (no mark) gives "".
    const QString& item(int mark, int item) const;
};

// Items of a column list mark by their list positions.
enum ClmListItem {
    kClmMainCount = 5, kClmMainDia = 6, kClmBaseCount = 7, kClmBaseDia = 8,
    kClmHeadCount = 9, kClmHeadDia = 10, kClmSubCount = 11, kClmSubDia = 12,
    kClmHoopDia = 13, kClmHoopPitch = 14, kClmHoopType = 15,
    kClmDiaHoopDia = 16, kClmDiaHoopPitch = 17, kClmDiaHoopKind = 18,
    kClmHoopCountV = 19, kClmHoopCountH = 20,
};

// What the calculation keeps of a beam list: the mark names, the ground-beam top
// position (first value of the third line) and the beam depth (eighth value of the third line).
struct BemListSet {
    int16_t count = 0;
    QString file, damage;   // the file read; what of it was not read, "" none
    vb::Array1<QString> Name, GroundTop, Depth;
    QHash<QString, int> firstMark;   // mark name -> its first mark (built when read)

    void clear();
    void prepare();
    // The first mark of that name, 0 when none.
    int find(const QString& name) const;
    // The same count and by mark the same depth text.
    bool depthsAsIn(const BemListSet& other) const;
};

// Beams of one floor with their side lines gathered for the point lookups.
struct BeamSet {
    int16_t count = 0;
    std::vector<qrt95::BeamRec> rec;   // beam n is rec[n - 1]
    qrt95::ElementLines axis, sideA, sideB;
    OutlineBoxes boxes;   // around both side lines
    std::vector<std::array<float, 4>> ends;   // start x, y and end x, y of each axis
    struct End {
        float x, y;
        int beam;
    };
    std::vector<End> endsByX;   // the axis ends by x, then y (none last), then beam
    std::vector<int> listMarks;   // beam n's mark in its floor's beam list (findMarks), [0] unused

    void clear();
    void gatherLines();
    // Notes the mark of every beam in the beam list of the same floor.
    void findMarks(const BemListSet& list);
    // Beam n's first mark in `list` (the list of the set's floor), 0 none.
    int listMark(int n, const BemListSet& list) const;
    // The beams with an axis end whose x lies in [lo, hi], in beam order; every beam
    // when the lines were not gathered.
    std::vector<int> endsWithinX(float lo, float hi) const;
    // Of those within the box's reach in x, the beams with an end the box holds within
    // `reach`, in beam order; every beam when the lines were not gathered.
    std::vector<int> endsNear(const OutlineBox& box, float reach) const;
    // The same into `found` (emptied first).
    void endsNear(const OutlineBox& box, float reach, std::vector<int>& found) const;
    // Both gathered with their marks, and alike in what the beam ends near a column give: the
    // same count and by beam the same axis ends (their bits), name and list mark.
    bool endsAndMarksAsIn(const BeamSet& other) const;
};

struct AreaSet {
    enum class Kind : int8_t { Other, Level, Slope, Arch, Stairs };   // "水平", "斜版", "アーチ", "階段"

    int16_t count = 0;
    int16_t floor = 0;   // whose areas they are
    qrt95::AllAreaArrays a;
    OutlineBoxes boxes;
    std::vector<Kind> kinds;          // by area, [0] unused; built by prepare()
    std::vector<double> levelValues;  // the value of each area's level text
    // The areas found at points (Area_AtPoint) by the points' bits, while the set stays as
    // prepare() left it; the next floor takes them over with the set.
    bool prepared = false;
    mutable QHash<quint64, int> atPoint;
    void clear();
    void prepare();
    // Area i's kind, and the value of its level text (mm).
    Kind kind(int i) const;
    double levelValue(int i) const;
    // Both prepared, and the same areas to Area_AtPoint: the same count, and by area the same
    // kind and outline (the edges' bits).
    bool findsAsIn(const AreaSet& other) const;
};

// Outlines of one kind of foundation as LineArc tables (outline, edge) for the polygon tests;
// straight edges have R 0.
struct OutlineSet {
    int16_t count = 0;
    vb::Array1<int16_t> EdgeCount;
    vb::Array2<float> X1, Y1, R, X2, Y2;
    OutlineBoxes boxes;
    void clear(int outlines, int edges);
    // Outline i (1-based) from the edges, as far as the tables reach.
    void put(int i, const std::vector<qrt95::LineArc>& edges);
};

struct FootingSet : OutlineSet {
    void clear();
    // The footings from index 1, as far as the tables reach.
    void put(const std::vector<qrt95::KisoRec>& footings);
};

struct StripFootingSet {
    int16_t count = 0;
    qrt95::ElementLines sideA, sideB;
    OutlineBoxes boxes;
    void clear();
    void put(const std::vector<qrt95::CfKisoRec>& strips);
};

struct MatSet : OutlineSet {
    void clear();
    void put(const std::vector<qrt95::BetaKisoRec>& mats);
};

struct ColumnCalcInput {
    int16_t floor = 0;      // f, 1 .. topFloor
    int16_t topFloor = 0;   // KaiSu + 1
    ColumnSet columnsAbove, columns, columnsBelow;
    ClmListSet listAbove, list, listBelow;
    // This floor's hoop diameter and spacing texts by mark as read, before the joint hoops
    // are split off them in `list` (the floor above takes the list back as read).
    std::vector<std::pair<QString, QString>> hoopsAsRead;
    BemListSet beamListThis, beamListAbove;
    AreaSet areas, areasAbove;
    BeamSet beams, beamsAbove;
    FootingSet footings;
    StripFootingSet stripFootings;
    MatSet mats;

    ColumnCalcInput();
    // Empties every set (what a floor without files reads as).
    void clear();
};

// The same edges, bit for bit.
bool SameEdges(const std::vector<qrt95::LineArc>& a, const std::vector<qrt95::LineArc>& b);

using qrt95::WallColumnKey;
// Applies the wall-column key to columns 1 .. count of a set.
void WallColumnKey_Apply(ColumnSet& set);

// Splits the hoop diameter and spacing of every mark into main, head-joint and foot-joint
// values. An empty joint-hoop factor becomes "1.5" in `hoopRitu`.
void ClmList_JointHoops(ClmListSet& list, QString& hoopRitu);

// Reads floor f of a job with kaiSu floors in the driver's order: beam lists, areas, beams,
// foundations, columns (with their keys) and column lists (with the joint hoops).
// `afterBeamLists` runs once after the beam lists are read (the window lets pending
// events run there). When `in` holds floor f - 1 of the same job, the sets of floors f and
// f - 1 are taken over from it instead of being read again.
void ColumnCalcInput_Read(ColumnCalcInput& in, int16_t f, int16_t kaiSu, QString& hoopRitu,
                          const std::function<void()>& afterBeamLists = {});

} // namespace calc
