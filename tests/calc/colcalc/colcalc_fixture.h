#pragma once
// An open job on the test's drive root with writers for the files the column calculation
// reads: columns, column lists, beams, beam lists, areas and foundations.
#include "support/calc_job.h"

#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/state/job_context.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

namespace colcalctest {

inline QString num(double v) { return QString::number(v, 'g', 10); }
inline QString nn(int floor) { return QStringLiteral("%1").arg(floor, 2, 10, QLatin1Char('0')); }

// One column of "TogoCLUM": a rectangle w x d centred on (x, y) (round code > 0 for a round column).
struct ColumnSpec {
    QString name;
    double x = 0, y = 0, w = 600, d = 600;
    int round = 0;
};

// One column-list mark: the items 5 .. 20 that matter here.
struct MarkSpec {
    QString name;
    QString mainCount = QStringLiteral("12"), mainDia = QStringLiteral("22");
    QString hoopDia = QStringLiteral("13"), hoopPitch = QStringLiteral("100");
    QString hoopType = QStringLiteral("通常"), hoopCountV = QStringLiteral("2"), hoopCountH = QStringLiteral("2");
};

// A beam with its axis from (x1, y1) to (x2, y2) and side lines half a width either side.
struct BeamSpec {
    QString name;
    double x1, y1, x2, y2, width = 400;
};

class ColumnJob : public testsupport::CalcJobTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(openJob(QStringLiteral("2026_12_17")));
        setFloors(1, 3500);
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    }

    // kaiSu floors named 1, 2, ... (the top storey kaiSu + 1 too), each `height` mm high.
    static void setFloors(int kaiSu, int height)
    {
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.KaiSu = int16_t(kaiSu);
        for (int f = 1; f <= kaiSu + 1; ++f) {
            s.KaiName(f) = QString::number(f);
            s.KaiHeight(f) = QString::number(height);
        }
    }

    // The settings as they stand, written to the job's settings file.
    static void writeSettings()
    {
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.TikaSu = QStringLiteral("0");
        s.TijoSu = QString::number(s.KaiSu);
        s.ToyaSu = QStringLiteral("0");
        qrt95::VuvSyoki_Write(s, true, true);
    }

    static QStringList columnLines(const ColumnSpec& c)
    {
        const double l = c.x - c.w / 2, r = c.x + c.w / 2, b = c.y - c.d / 2, t = c.y + c.d / 2;
        QStringList out;
        out << QStringLiteral("\"%1\",0,%2,0,%3,%4,0,0").arg(c.name).arg(c.round).arg(num(c.x), num(c.y));
        out << QStringLiteral("4");
        const double px[] = {l, r, r, l, l}, py[] = {b, b, t, t, b};
        for (int k = 0; k < 4; ++k)
            out << QStringLiteral("2,%1,%2,0,%3,%4").arg(num(px[k]), num(py[k]), num(px[k + 1]), num(py[k + 1]));
        return out;
    }

    static void writeColumns(int floor, const QList<ColumnSpec>& cols)
    {
        QStringList lines{QString::number(cols.size())};
        for (const ColumnSpec& c : cols)
            lines << columnLines(c);
        write(QStringLiteral("TogoCLUM") + nn(floor) + QStringLiteral(".d8e"), lines);
    }

    static void writeList(int floor, const QList<MarkSpec>& marks)
    {
        QStringList lines{QString::number(marks.size())};
        for (const MarkSpec& m : marks) {
            QStringList items{m.mainCount, m.mainDia, "0", "", "0", "", "0", "", m.hoopDia, m.hoopPitch,
                              m.hoopType, "", "", "0", m.hoopCountV, m.hoopCountH};
            for (QString& t : items)
                t = QLatin1Char('"') + t + QLatin1Char('"');
            lines << QStringLiteral("1,\"%1\",600,600,").arg(m.name) + items.join(',') + QStringLiteral(",0,0");
        }
        write(QStringLiteral("CLMlist") + nn(floor) + QStringLiteral(".d8e"), lines);
    }

    static void writeBeams(int floor, const QList<BeamSpec>& beams)
    {
        QStringList lines;
        for (const BeamSpec& b : beams) {
            const bool alongX = b.y1 == b.y2;
            const double ox = alongX ? 0 : b.width / 2, oy = alongX ? b.width / 2 : 0;
            auto line = [](double x1, double y1, double x2, double y2) {
                return QStringLiteral("%1,%2,0,%3,%4").arg(num(x1), num(y1), num(x2), num(y2));
            };
            lines << QStringLiteral("0,1,\"%1\",").arg(b.name) + line(b.x1, b.y1, b.x2, b.y2) + QLatin1Char(',') +
                         line(b.x1 - ox, b.y1 - oy, b.x2 - ox, b.y2 - oy) + QLatin1Char(',') +
                         line(b.x1 + ox, b.y1 + oy, b.x2 + ox, b.y2 + oy) + QStringLiteral(",\"\",\"\"");
        }
        write(QStringLiteral("Beam") + nn(floor) + QStringLiteral(".d8e"), lines);
    }

    // Beam-list marks: name, ground-beam top position, depth (mm).
    static void writeBeamList(int floor, const QList<QStringList>& marks)
    {
        QStringList lines{QString::number(marks.size())};
        auto items = [](int n, const QMap<int, QString>& set) {
            QStringList l;
            for (int k = 1; k <= n; ++k)
                l << QLatin1Char('"') + set.value(k, QStringLiteral("x")) + QLatin1Char('"');
            return l.join(',');
        };
        for (const QStringList& m : marks) {
            lines << items(15, {{1, m[0]}, {3, QStringLiteral("始端中央終端")}}) << items(13, {})
                  << items(11, {{1, m[1]}, {8, m[2]}}) << QStringLiteral("\"0\",0,\"\",\"\",\"\",\"\",\"\",\"\",\"\"");
        }
        write(QStringLiteral("BEMlist") + nn(floor) + QStringLiteral(".d8e"), lines);
    }

    // Areas as rectangles: kind, level text, x1, y1, x2, y2 (and the slope values for "斜版").
    struct AreaSpec {
        QString kind, level;
        double x1, y1, x2, y2;
        double base = 0, slope = 0;
        double rx1 = 0, ry1 = 0, rx2 = 0, ry2 = 0;   // reference line
    };
    static void writeAreas(int floor, const QList<AreaSpec>& areas)
    {
        QStringList lines{QString::number(areas.size())};
        for (const AreaSpec& a : areas) {
            lines << QStringLiteral("\"%1\",0,0,4").arg(a.kind);
            const double px[] = {a.x1, a.x2, a.x2, a.x1, a.x1}, py[] = {a.y1, a.y1, a.y2, a.y2, a.y1};
            for (int k = 0; k < 4; ++k)
                lines << QStringLiteral("%1,%2,0,%3,%4").arg(num(px[k]), num(py[k]), num(px[k + 1]), num(py[k + 1]));
            lines << QStringLiteral("\"%1\",%2,%3,0,%4,%5,%6,%7,0,0,0,0")
                         .arg(a.level, num(a.base), num(a.slope), num(a.rx1), num(a.ry1), num(a.rx2), num(a.ry2));
        }
        write(QStringLiteral("AllArea") + nn(floor) + QStringLiteral(".d8e"), lines);
    }

    // The working copy of the column sheet of a floor.
    static QVector<qrt95::SheetRow> sheet(int floor)
    {
        vb::Array1<qrt95::SheetRow> rows(qrt95::kSheetMaxRows);
        int16_t count = 0;
        qrt95::SheetCategory_Read(6, int16_t(floor), count, rows);
        QVector<qrt95::SheetRow> out;
        for (int i = 1; i <= count; ++i)
            out << rows(i);
        return out;
    }
};

} // namespace colcalctest
