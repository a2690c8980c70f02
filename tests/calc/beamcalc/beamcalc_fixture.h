#pragma once
// Small floors of beams for the beam calculation's tests: beams between 600 mm columns, list
// marks with the values a test changes, and the rows a beam gives as texts and values.
#include "support/qstring_print.h"
#include "calc/beamcalc/beam_calc_input.h"
#include "calc/beamcalc/beam_floor.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <gtest/gtest.h>
#include <ostream>

namespace beamtest {

using qrt95::LineArc;

inline std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

// A 600 mm square column centred on (x, y).
inline qrt95::FloorColumn column(const QString& name, float x, float y, float size = 600)
{
    qrt95::FloorColumn c;
    c.rec.Name = name;
    c.rec.X = x;
    c.rec.Y = y;
    c.rec.Edges = box(x - size / 2, y - size / 2, x + size / 2, y + size / 2);
    return c;
}

// The records of columns, as a floor's composite columns.
inline std::shared_ptr<const std::vector<qrt95::ColumnRec>> recsOf(const std::vector<qrt95::FloorColumn>& columns)
{
    std::vector<qrt95::ColumnRec> recs;
    for (const qrt95::FloorColumn& c : columns)
        recs.push_back(c.rec);
    return std::make_shared<const std::vector<qrt95::ColumnRec>>(std::move(recs));
}

// A straight beam of the width along y = y from x1 to x2.
inline qrt95::BeamRec beam(const QString& name, float x1, float x2, float y, int16_t width = 300)
{
    qrt95::BeamRec b;
    b.BemName = name;
    b.BemHaba = width;
    b.Sin = {x1, y, 0, x2, y};
    b.A = {x1, y - width / 2.0f, 0, x2, y - width / 2.0f};
    b.B = {x1, y + width / 2.0f, 0, x2, y + width / 2.0f};
    return b;
}

// A mark 300 x 600 without bars; the tests fill in what they look at.
inline qrt95::BeamMarkRecord mark(const QString& name, const QString& depth = QStringLiteral("600"))
{
    qrt95::BeamMarkRecord m;
    m.MarkName = name;
    m.PlanWidth = QStringLiteral("300");
    m.DanmenType = QStringLiteral("全断");
    m.Lwide = m.Mwide = m.Rwide = QStringLiteral("300");
    m.Lheigt = m.Mheigt = m.Rheigt = depth;
    return m;
}

inline void barCounts(qrt95::BeamMarkRecord& m, const QString& dia, std::array<const char*, 6> counts)
{
    m.UpLkei = m.UpMkei = m.UpRkei = m.DnLkei = m.DnMkei = m.DnRkei = dia;
    m.UpLhon = QString::fromUtf8(counts[0]);
    m.UpMhon = QString::fromUtf8(counts[1]);
    m.UpRhon = QString::fromUtf8(counts[2]);
    m.DnLhon = QString::fromUtf8(counts[3]);
    m.DnMhon = QString::fromUtf8(counts[4]);
    m.DnRhon = QString::fromUtf8(counts[5]);
}

// The job settings the tests start from: L1 40, L2 35, L3 25, bars calculated, no deduction.
inline qrt95::JobSettings& settings(const char* bars = "1", const char* deduction = "0")
{
    qrt95::JobSettings& s = qrt95::jobSettings();
    s.Syoki_L1 = QStringLiteral("40");
    s.Syoki_L2 = QStringLiteral("35");
    s.Syoki_L3 = QStringLiteral("25");
    s.KaiSu = 2;
    s.KaiName(1) = QStringLiteral("1");
    s.KaiName(2) = QStringLiteral("2");
    s.KaiName(3) = QStringLiteral("R");
    for (int i = 1; i <= 3; ++i) {
        s.KaiL1(i) = QStringLiteral("40");
        s.KaiL2(i) = QStringLiteral("35");
    }
    s.TekkinInpSw = QString::fromUtf8(bars);
    s.KataSasihiki = QString::fromUtf8(deduction);
    s.SD390Dia = QStringLiteral("0");
    s.WallBeamSw = QStringLiteral("上伸長下ｱﾝｶｰ");
    s.BeamHukuSpec.clear();
    return s;
}

// One floor: columns at x = 0 and x = 6000 (y = 0), a beam between their faces (span 5.40).
inline calc::BeamCalcInput floor(std::vector<qrt95::BeamRec> beams, std::vector<qrt95::BeamMarkRecord> marks,
                                 int16_t f = 2)
{
    calc::BeamCalcInput in;
    in.floor = f;
    in.columns = {column(QStringLiteral("C1"), 0, 0), column(QStringLiteral("C1"), 6000, 0)};
    in.beams = std::move(beams);
    in.marks = std::move(marks);
    calc::BeamSupports_Recompute(in.beams, in.columns);
    calc::BeamCalcInput_Prepare(in);
    return in;
}

inline qrt95::BeamRec spanBeam(const QString& name, int16_t width = 300)
{
    return beam(name, 300, 5700, 0, width);
}

inline double value(const QString& formula, const QString& dia = QString())
{
    return qrt95::LeadDecimal(qrt95::Formula_Eval(qrt95::Formula_dToDia(dia, formula)));
}

// The rows of the floor's first type.
inline QVector<qrt95::CalcRow> firstType(const calc::BeamFloorResult& r)
{
    return r.groups.typeCount() > 0 ? r.groups.types[0].rows : QVector<qrt95::CalcRow>{};
}

// Bar rows as "name|dia|count|formula|joints", names trimmed.
inline QStringList barRows(const QVector<qrt95::CalcRow>& rows)
{
    QStringList out;
    for (const qrt95::CalcRow& r : rows)
        if (!r.col(4).isEmpty() || !r.col(6).isEmpty())
            out << r.col(4).trimmed() + '|' + r.col(5) + '|' + r.col(8) + '|' + r.col(6) + '|' + r.col(7);
    return out;
}

} // namespace beamtest
