#pragma once
// Small strip-footing sets: plan strips, list marks and the floor they are calculated on.
#include "support/qstring_print.h"
#include "calc/kisocalc/strip_footing_calc.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

namespace striptest {

using qrt95::CftItem;
using qrt95::CftListRec;
using qrt95::CfKisoRec;
using qrt95::LineArc;

inline CftListRec Mark(const QString& name, std::initializer_list<std::pair<CftItem, QString>> items)
{
    CftListRec m;
    m.item(1) = name;
    for (const auto& [k, v] : items)
        m.item(k) = v;
    return m;
}

// A beam strip's mark: base 300 high, haunch 200 over a 300 wall, blinding 50, gravel 150, base
// bars D13 @200 with two D13 edge bars and three long-side bars.
inline CftListRec BeamMark(const QString& name)
{
    using enum qrt95::CftItem;
    return Mark(name, {{CFTHb, "300"}, {CFTnr, "200"}, {CFTbs, "300"}, {CFTsc, "50"}, {CFTgr, "150"},
                       {CFTEdgKei, "13"}, {CFTtankei, "13"}, {CFTtanKan, "200"}, {CFTtyoHon, "3"},
                       {CFTtyoKei, "13"}, {CFTHakKei, "0"}});
}

// A wall strip's mark: a 150 wall 600 high on a base 250 high without haunch, with wall bars.
inline CftListRec WallMark(const QString& name)
{
    using enum qrt95::CftItem;
    return Mark(name, {{CFTHb, "150"}, {CFTkb, "600"}, {CFTnr, "0"}, {CFTbs, "250"}, {CFTsc, "50"},
                       {CFTgr, "0"}, {CFTEdgKei, "13"}, {CFTtankei, "13"}, {CFTtanKan, "200"},
                       {CFTtyoHon, "0"}, {CFTtyoKei, "13"}, {CFTtopHon, "1"}, {CFTtopKei, "13"},
                       {CFTbotHon, "1"}, {CFTbotKei, "13"}, {CFTVkei, "10"}, {CFTVkan, "200"},
                       {CFTHhon, "2"}, {CFTHkei, "10"}, {CFTHakKei, "0"}});
}

inline LineArc Line(float x1, float y1, float x2, float y2) { return {x1, y1, 0, x2, y2}; }

inline CfKisoRec Strip(const QString& name, LineArc axis, LineArc s1, LineArc s2, int16_t startCode = 0,
                       int16_t endCode = 0, int16_t width = 1000, int16_t split1 = 500, int16_t split2 = 500)
{
    CfKisoRec s;
    s.CftName = name;
    s.CftWidth = width;
    s.CftSplit1 = split1;
    s.CftSplit2 = split2;
    s.CftAxis = axis;
    s.CftS1 = s1;
    s.CftS2 = s2;
    s.CftStartCode = startCode;
    s.CftEndCode = endCode;
    return s;
}

// A straight strip along x at height y, 1000 wide, from x1 to x2.
inline CfKisoRec StripX(const QString& name, float x1, float x2, float y, int16_t sc = 0, int16_t ec = 0)
{
    return Strip(name, Line(x1, y, x2, y), Line(x1, y + 500, x2, y + 500), Line(x1, y - 500, x2, y - 500), sc, ec);
}

// The value of a formula text (bar lengths with their diameter), as the sheet evaluates it.
inline double Value(const QString& formula, const QString& dia = {})
{
    const QString f = dia.isEmpty() ? formula : qrt95::Formula_dToDia(dia, formula);
    return vb::Val(qrt95::Formula_Eval(f));
}

// One floor's data held for the calculation.
struct FloorData {
    int16_t floor = 1;
    std::vector<CfKisoRec> strips;
    std::vector<CftListRec> list;
    qrt95::ClmFloorData columns;
    std::vector<qrt95::BeamRec> beams;
    qrt95::JobSettings settings;

    FloorData()
    {
        settings.TekkinInpSw = QStringLiteral("1");
        settings.Syoki_dmL2 = QStringLiteral("35");
    }
    calc::StripFootingInput input() const { return {floor, strips, list, columns, beams}; }
    // Strips 1 .. n in order; the result of the last.
    std::vector<calc::StripFootingResult> run() const
    {
        const calc::StripFootingInput in = input();
        calc::StripFootingFloor f(in, settings);
        std::vector<calc::StripFootingResult> out;
        for (int16_t i = 1; i <= f.stripCount(); ++i)
            out.push_back(f.calc(i));
        return out;
    }
};

// Text column c of rows 1 .. count.
inline std::vector<QString> Column(const calc::KisoRows& rows, calc::KisoRowCol c, int16_t count)
{
    std::vector<QString> out;
    for (int r = 1; r <= count; ++r)
        out.push_back(rows.at(r, c));
    return out;
}

} // namespace striptest
