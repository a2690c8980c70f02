#pragma once
// A column row of a calculation sheet as the calculation writes it, for the sheet tests.
#include "shared/model/sheets/left_out.h"
#include "shared/model/sheets/sheet_file.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Column `name`, 600 x 600 on a 3.2 m floor: its concrete (fields 2 to 5) and main bars
// (fields 12 to 20), `length` the bars' length formula.
inline qrt95::SheetRow columnRow(const QString& name, const QString& length = QStringLiteral("3.2+40d"))
{
    qrt95::SheetRow r;
    r.C_MeiSyo = name;
    r.C_ConcSiki = QStringLiteral("0.6*0.6*3.2");
    r.C_ConcTi = vb::Currency::fromDouble(1.15);
    r.C_ConcKasyo = 2;
    r.C_ConcVol = vb::Currency::fromDouble(2.3);
    r.T_MeiSyo = QStringLiteral("主筋");
    r.T_Kei = 22;
    r.T_NagaSiki = length;
    r.T_TaniNaga = vb::Currency::fromDouble(4.08);
    r.T_HonSiki = QStringLiteral("12");
    r.T_HonSu = vb::Currency::fromDouble(12);
    r.T_Kasyo = 2;
    r.T_ZenNaga = vb::Currency::fromDouble(97.92);
    return r;
}

// The formwork of that column (fields 6 to 9).
inline void addColumnFormwork(qrt95::SheetRow& r)
{
    r.C_KataSiki = QStringLiteral("2.4*3.2");
    r.C_KataTi = vb::Currency::fromDouble(7.68);
    r.C_KataKasyo = 2;
    r.C_HeimenKata = vb::Currency::fromDouble(15.36);
}

// The texts of the parts a run left out, in its order ("1階のスラブ(S1) ｽﾗﾌﾞ厚さが0未満").
inline QStringList leftOutTexts(const QVector<qrt95::LeftOutPart>& parts)
{
    QStringList texts;
    for (const qrt95::LeftOutPart& p : parts)
        texts << qrt95::LeftOutPart_Text(p);
    return texts;
}

// No row of a sheet with a figure of the wrong sign or a sub-base layer below 0.
inline void expectSoundRows(const QVector<qrt95::SheetRow>& rows, const std::string& sheet)
{
    for (const qrt95::SheetRow& row : rows) {
        EXPECT_EQ(qrt95::SheetRow_UnsoundParts(row), 0u) << sheet << " " << row.C_MeiSyo.toStdString();
        for (const float layer : row.subBaseValues())
            EXPECT_GE(layer, 0) << sheet << " " << row.C_MeiSyo.toStdString();
    }
}

} // namespace testsupport
