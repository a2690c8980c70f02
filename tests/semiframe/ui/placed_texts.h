#pragma once
// Texts placed by their walls (the heights on the canvas, the numbers on the page) looked at
// against a search of every place: the places on a fine step along and beside a wall that stand
// clear of the lines, the labels and the other texts, nearer the wall than any other; and the
// floors a seeded generator makes for it.
#include "semiframe_job.h"

#include <QLineF>
#include <QRectF>
#include <QString>
#include <QVector>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace semitest {

// Whether the segment runs through the box (its edges included).
inline bool crosses(const QRectF& box, const QLineF& l)
{
    if (box.contains(l.p1()) || box.contains(l.p2()))
        return true;
    const QPointF c[4] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int i = 0; i < 4; ++i)
        if (l.intersects(QLineF(c[i], c[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// A floor made by the seeded generator: walls with unique heights, openings, with or without the
// grid, at a drawing scale.
struct MadeFloor {
    std::string what;
    std::vector<qrt95::VezWallRec> walls;
    std::vector<qrt95::VezDoorRec> doors;
    bool grid = true;
    float scale = 150;
};

// Floors of level walls side by side (300 to 6,000 long, 300 to 1,200 apart), upright walls, a
// level wall crossing them and a slanting one, openings on the middles and near both ends of the
// longer walls; every other floor without the grid.
inline std::vector<MadeFloor> madeFloors(unsigned seed, int count)
{
    std::mt19937 rng(seed);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<MadeFloor> out;
    // A 4 m wall with an opening on its middle; eight 6 m walls 600 apart without the grid, an
    // opening on the middle of the first, at 1:300 and 1:150; a 3 m wall with openings near both
    // ends and a wall of 300.
    out.push_back({"a 4 m wall", {vezWall("CB150H2700", 20000, 13000, 24000, 13000, 150)},
                   {vezrec::vezDoor(22000, 13000, "1", 0, 600, "1.2")}, true, 150});
    MadeFloor eight{"eight walls", {}, {vezrec::vezDoor(13000, 10000, "1", 0, 600, "1.2")}, false, 300};
    for (const int h : {2400, 1800, 1200, 2100, 900, 2600, 1500, 2000})
        eight.walls.push_back(vezWall(QStringLiteral("CB100H%1").arg(h).toUtf8().constData(), 10000,
                                      float(10000 + 600 * eight.walls.size()), 16000,
                                      float(10000 + 600 * eight.walls.size()), 100));
    out.push_back(eight);
    eight.scale = 150;
    out.push_back(eight);
    out.push_back({"openings at both ends and a short wall",
                   {vezWall("CB100H1600", 10500, 13000, 13500, 13000, 100), vezWall("CB100H900", 12000, 14500, 12300, 14500, 100)},
                   {vezrec::vezDoor(11100, 13000, "5", 0, 600, "1.2"), vezrec::vezDoor(12900, 13000, "6", 0, 600, "1.2")},
                   true,
                   150});
    for (int f = 0; f < count; ++f) {
        MadeFloor m;
        m.what = "made floor " + std::to_string(f + 1) + " of seed " + std::to_string(seed);
        m.grid = f % 2 == 0;
        m.scale = std::array<float, 3>{150, 200, 300}[size_t(pick(0, 2))];
        std::set<int> heights;
        const auto kind = [&](int thick) {
            int h = 0;
            do
                h = pick(30, 300) * 10;
            while (!heights.insert(h).second);
            return QStringLiteral("CB%1H%2").arg(thick).arg(h).toStdString();
        };
        const auto add = [&](float x1, float y1, float x2, float y2) {
            const int thick = std::array<int, 3>{100, 120, 150}[size_t(pick(0, 2))];
            m.walls.push_back(vezWall(kind(thick).c_str(), x1, y1, x2, y2, int16_t(thick)));
        };
        // Level walls side by side.
        const int level = pick(2, 6);
        float y = 10500;
        for (int k = 0; k < level; ++k) {
            const float x = float(pick(100, 140) * 100), len = float(pick(3, 60) * 100);
            add(x, y, x + len, y);
            y += float(pick(6, 24) * 50);
        }
        // Upright walls side by side, a level one across them and a slanting one.
        const int upright = pick(1, 3);
        float x = 19000;
        for (int k = 0; k < upright; ++k) {
            add(x, 10000, x, 10000 + float(pick(3, 60) * 100));
            x += float(pick(6, 24) * 50);
        }
        add(18500, 11500, 18500 + float(pick(15, 50) * 100), 11500);
        const double a = pick(20, 70) * 3.14159265358979 / 180, len = pick(10, 60) * 100;
        add(23000, 10000, float(23000 + len * std::cos(a)), float(10000 + len * std::sin(a)));
        // Openings on the longer walls: on the middle, near the start or the end.
        int n = 0;
        for (const qrt95::VezWallRec& v : m.walls) {
            const double l = std::hypot(v.Cen.x2 - v.Cen.x1, v.Cen.y2 - v.Cen.y1);
            if (l < 2000)
                continue;
            for (const double at : {0.5, 600 / l, 1 - 600 / l})
                if (pick(0, 2) == 0)
                    m.doors.push_back(vezrec::vezDoor(float(v.Cen.x1 + at * (v.Cen.x2 - v.Cen.x1)),
                                                      float(v.Cen.y1 + at * (v.Cen.y2 - v.Cen.y1)),
                                                      std::to_string(++n).c_str(), 0, 600, "1.2"));
        }
        out.push_back(std::move(m));
    }
    return out;
}

// The distance of p from the segment.
inline double distanceTo(const QPointF& p, const QLineF& l)
{
    const QPointF d = l.p2() - l.p1();
    const double len2 = d.x() * d.x() + d.y() * d.y();
    const double u = len2 > 0 ? std::clamp(((p.x() - l.x1()) * d.x() + (p.y() - l.y1()) * d.y()) / len2, 0.0, 1.0) : 0;
    return QLineF(p, l.p1() + u * d).length();
}

inline QLineF centreOf(const qrt95::VezWallRec& v) { return QLineF(v.Cen.x1, v.Cen.y1, v.Cen.x2, v.Cen.y2); }

// Whether no other wall's centre line lies nearer the point than wall i's.
inline bool nearestIsOwn(const QPointF& p, const std::vector<qrt95::VezWallRec>& walls, size_t i)
{
    const double own = distanceTo(p, centreOf(walls[i]));
    for (size_t j = 0; j < walls.size(); ++j)
        if (j != i && distanceTo(p, centreOf(walls[j])) < own - 1e-6 * (1 + own))
            return false;
    return true;
}

inline QRectF grown(const QRectF& r, double by) { return r.adjusted(-by, -by, by, by); }

// The texts on a recorded canvas or page as the placement sees them: the lines drawn, the
// openings' labels and the texts placed (heights or numbers) by their walls, none where not
// written.
struct PlacedTexts {
    QVector<QLineF> lines;
    std::vector<QRectF> labels;
    std::vector<std::optional<QRectF>> texts;
};

// A place for text i beside (`besideToo`, from half the gap to the gap past its faces, and
// `farther` heights of the text further out) or on its
// wall (`onToo`) on a fine step along and across it, within its length (at its middle only where the text is the longer), found by trying every place: its box
// crossed by none of the lines (`linesToo`) widened by half the gap (a quarter of its height),
// `gap` clear of the labels and of the other texts, and nearer its own wall than any other.
inline std::optional<QPointF> clearPlace(const PlacedTexts& p, const std::vector<qrt95::VezWallRec>& walls, size_t i,
                                  bool besideToo, bool onToo, bool linesToo, double farther = 0)
{
    const QRectF box = *p.texts[i];
    const double w = box.width(), h = box.height(), gap = h / 4 * 1.001 + 1e-3;
    const QLineF cen = centreOf(walls[i]);
    const double len = cen.length();
    const QPointF d = (cen.p2() - cen.p1()) / len;
    QPointF n(-d.y(), d.x());
    const auto reach = [&](const QPointF& v) { return (std::fabs(v.x()) * w + std::fabs(v.y()) * h) / 2; };
    const double room = len / 2 - reach(d);
    const double step = std::min(w, h) / 16;
    std::vector<double> across;
    if (onToo)
        across.push_back(0);
    // Beside: from just past the gap beyond the wall's faces in to half the gap past them.
    if (besideToo)
        for (const double side : {1.0, -1.0}) {
            for (double t = gap; t >= gap / 2; t -= gap / 16)
                across.push_back(side * (std::fabs(walls[i].Thick) / 2.0 + t + reach(n)));
            // Further out, by `farther` heights of the text past the gap, on a step of a quarter gap,
            // where no line runs between the place and the wall.
            for (double t = gap + gap / 4; t <= gap + farther * h + 1e-9; t += gap / 4)
                across.push_back(side * (std::fabs(walls[i].Thick) / 2.0 + t + reach(n)));
        }
    for (double s = 0; s <= std::max(0.0, room) + 1e-9; s += step)
        for (const double sign : {1.0, -1.0})
            for (const double t : across) {
                const QPointF c = cen.center() + sign * std::min(s, std::max(0.0, room)) * d + t * n;
                const QRectF at(c.x() - w / 2, c.y() - h / 2, w, h);
                bool clear = nearestIsOwn(c, walls, i);
                // Further out than the gap, no line between the place and the wall: the box moved
                // in to the gap past the faces crossed by none.
                const double out = std::fabs(t) - (std::fabs(walls[i].Thick) / 2.0 + gap + reach(n));
                for (double in = gap / 4; clear && linesToo && out > 1e-9 && in < out + gap / 4; in += gap / 4) {
                    const QPointF m = c - (t > 0 ? 1 : -1) * std::min(in, out) * n;
                    const QRectF moved(m.x() - w / 2, m.y() - h / 2, w, h);
                    for (qsizetype k = 0; clear && k < p.lines.size(); ++k)
                        clear = !crosses(grown(moved, gap / 2), p.lines[k]);
                }
                for (size_t k = 0; clear && k < p.labels.size(); ++k)
                    clear = !grown(at, gap).intersects(p.labels[k]);
                for (size_t k = 0; clear && k < p.texts.size(); ++k)
                    clear = k == i || !p.texts[k] || !grown(at, gap).intersects(*p.texts[k]);
                for (qsizetype k = 0; clear && linesToo && k < p.lines.size(); ++k)
                    clear = !crosses(grown(at, gap / 2), p.lines[k]);
                if (clear)
                    return c;
            }
    return std::nullopt;
}

// What stands in the way of text i where it stands: a line through it (`linesToo`), a label or
// another text under it; "" where none.
inline std::string inTheWay(const PlacedTexts& p, size_t i, bool linesToo)
{
    const QRectF box = grown(*p.texts[i], -1e-6 * (1 + std::fabs(p.texts[i]->center().x())));
    for (size_t k = 0; k < p.labels.size(); ++k)
        if (box.intersects(p.labels[k]))
            return "an opening's label";
    for (size_t k = 0; k < p.texts.size(); ++k)
        if (k != i && p.texts[k] && box.intersects(*p.texts[k]))
            return "the text of wall " + std::to_string(k + 1);
    for (qsizetype k = 0; linesToo && k < p.lines.size(); ++k)
        if (crosses(box, p.lines[k]))
            return "the line (" + std::to_string(p.lines[k].x1()) + ", " + std::to_string(p.lines[k].y1()) + ")-(" +
                   std::to_string(p.lines[k].x2()) + ", " + std::to_string(p.lines[k].y2()) + ")";
    return {};
}

// Every text by its own wall (no other wall nearer its centre), and clear wherever a place for it
// clear of the lines, the labels and the other texts exists (clearPlace); the texts not written
// count as failures.
inline void expectClearWhereAPlaceIs(const PlacedTexts& p, const std::vector<qrt95::VezWallRec>& walls, const std::string& when,
                              bool besideToo, bool onToo, bool linesToo, const char* kind,
                              double farther = 0)
{
    for (size_t i = 0; i < walls.size(); ++i) {
        const std::string what = when + ": the " + kind + " of wall " + std::to_string(i + 1);
        if (!p.texts[i]) {
            ADD_FAILURE() << what << " not written";
            continue;
        }
        const QPointF c = p.texts[i]->center();
        EXPECT_TRUE(nearestIsOwn(c, walls, i)) << what << " at " << c.x() << ", " << c.y() << " nearer another wall";
        const std::string way = inTheWay(p, i, linesToo);
        if (way.empty())
            continue;
        if (const std::optional<QPointF> free = clearPlace(p, walls, i, besideToo, onToo, linesToo, farther))
            ADD_FAILURE() << what << " at " << c.x() << ", " << c.y() << " under " << way << ", though " << free->x()
                          << ", " << free->y() << " is clear (text " << p.texts[i]->width() << " x " << p.texts[i]->height() << ")";
    }
}

} // namespace semitest

namespace semitest {

// The print scales the plan print is tried at.
inline constexpr std::array<float, 8> kPrintScales{100, 150, 200, 250, 300, 400, 500, 600};

// The floor's files as the window reads them: its walls and openings, the grid or none.
inline void writeMadeFloor(const MadeFloor& f)
{
    testsupport::writeCp932File(QStringLiteral("D:") + kJobFolder + QStringLiteral("LINE.d8e"),
                                f.grid ? QStringList{QStringLiteral("2,10000,5000,0,10000,25000,0"),
                                                     QStringLiteral("2,16000,5000,0,16000,25000,0"),
                                                     QStringLiteral("2,5000,10000,0,25000,10000,0"),
                                                     QStringLiteral("2,5000,17000,0,25000,17000,0")}
                                       : QStringList{});
    ASSERT_EQ(qrt95::VezWallFile_Write(1, f.walls, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    ASSERT_EQ(qrt95::VezDoorFile_Write(1, f.doors, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
}

} // namespace semitest
