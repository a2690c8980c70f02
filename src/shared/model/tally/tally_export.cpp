/*
 * Lays out the sub-base table and writes a finished tally to a fixed set of text files in the job
 * folder. Tally_SubBaseTable is filled at the end of Tally_Load, and Tally_ExportSK then only
 * reads the tally. File names are picked by their position in Tally_ExportNames, and a shared
 * Writer collects failures so that one bad file does not stop the rest.
 */
#include "shared/model/tally/tally_export.h"

#include "platform/core/seqfile.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_files.h"

#include <functional>
#include <vector>

namespace qrt95 {

namespace {

// The two arrays run in parallel: position p gives both the kind and its heading, so they must be
// reordered together.
constexpr int kSubBaseKinds[7] = {KISO, KBEM, KSLB, DOMA, ZAT1, ZAT2, ZAT3};
const char16_t* const kSubBaseHeads[7] = {u"基礎", u"地中梁", u"耐圧版", u"土間", u"雑１", u"雑２", u"雑３"};

using Line = std::vector<vb::Field>;

// Each file is opened, filled and closed inside its own try. A vb::Error from any of these steps
// adds the name and message to failed, and the caller goes on with the next file.
struct Writer {
    QStringList failed;
    void file(const QString& name, const std::function<void(vb::OutputFile&)>& body)
    {
        try {
            vb::OutputFile out(JobFilePath(name));
            body(out);
            out.close();
        } catch (const vb::Error& e) {
            failed << name + QStringLiteral(": ") + e.text;
        }
    }
};

// Writes one line of any number of values (Write # with commas).
void writeLine(vb::OutputFile& out, const Line& values)
{
    QStringList parts;
    for (const vb::Field& f : values)
        parts << f.writeText();
    out.print(parts.join(QLatin1Char(',')));
}

// Writes three files for one quantity. The cell file has 14 * 27 = 378 lines, one value each, with
// all floors of kind 0 first. The kind file is a single line of 14 totals. The last has 27 floor
// totals and then the grand total, 28 lines.
void quantityFiles(Writer& w, const QString& cel, const QString& bui, const QString& sou, const SyukeiCel& m,
                   const std::array<Cur, kBuiKindCount>& buiKei, const std::array<Cur, kSheetFloors + 2>& kaiKei)
{
    w.file(cel, [&](vb::OutputFile& out) {
        for (int b = 0; b < kBuiKindCount; ++b)
            for (int k = 0; k < kSheetFloors; ++k)
                out.write({m[size_t(k)][size_t(b)]});
    });
    w.file(bui, [&](vb::OutputFile& out) { writeLine(out, Line(buiKei.begin(), buiKei.end())); });
    w.file(sou, [&](vb::OutputFile& out) {
        // The grand total is added up again from the kind totals. Only the 27 real floors of
        // kaiKei are written, not its two spare slots.
        Cur all;
        for (const Cur& c : buiKei)
            all += c;
        for (int k = 0; k < kSheetFloors; ++k)
            out.write({kaiKei[size_t(k)]});
        out.write({all});
    });
}

// Per diameter (value, joints), then the total when given.
Line diaLine(int n, const DiaCur& v, const DiaCur& joints, const Cur* total)
{
    // Index 0 of a DiaCur is unused, so the loop starts at 1. For n = 11 the line holds 22 values,
    // or 23 with the total.
    Line l;
    for (size_t d = 1; d <= size_t(n); ++d) {
        l.emplace_back(v[d]);
        l.emplace_back(joints[d]);
    }
    if (total)
        l.emplace_back(*total);
    return l;
}

} // namespace

// Rows count upwards from the bottom of the table: floor 0, position 0 is row 22, and floor 2,
// position 6 is 22 - 14 - 6 = row 2. Rows 0 and 1 are never reached and stay blank.
int Tally_SubBaseRow(int f, int p)
{
    return 22 - 7 * f - p;
}

int Tally_SubBaseKind(int p)
{
    return p >= 0 && p < 7 ? kSubBaseKinds[p] : -1;
}

void Tally_SubBaseTable(TallyData& t)
{
    // Everything is cleared first because zero cells are skipped below; without this, values of an
    // earlier table would remain.
    t.TigyoSouMidasi.fill(QString());
    t.TigyoBuiMidasi.fill(QString());
    for (auto& row : t.SubBaseRow)
        row.fill(Cur{});
    // The table has room for floors 0 to 2 only. Quantities of higher floors still count in
    // SubBaseKei, so its totals can exceed the rows shown.
    for (int f = 0; f <= 2; ++f) {
        for (int p = 0; p < 7; ++p) {
            const auto r = size_t(Tally_SubBaseRow(f, p));
            // The floor number is used directly here, not Tally_KaiName, so floor 0 reads "00層".
            t.TigyoSouMidasi[r] = QStringLiteral("%1層").arg(f, 2, 10, QLatin1Char('0'));
            t.TigyoBuiMidasi[r] = QString::fromUtf16(kSubBaseHeads[p]);
            for (int i = 0; i < kSubBaseItems; ++i) {
                Cur v = t.SubBaseCel[size_t(i)][size_t(f)][size_t(kSubBaseKinds[p])];
                if (v == Cur{})
                    continue;
                // Rounds the copy v and leaves the matrix exact. SubBaseKei is summed from the
                // unrounded cells and may differ slightly from the sum of the rounded rows.
                Round_ToUnit(0.01f, v);
                t.SubBaseRow[size_t(i)][r] = v;
            }
        }
    }
}

// Tally_ExportSK addresses these by number, so inserting or moving a name shifts the contents of
// the files after it. The blocks are 0 to 11 quantities in threes, 12 headings, 13 to 16 normal
// bars, 17 to 20 spiral, 21 to 24 ウルボン, 25 to 26 sub-base headings and 27 to 30 sub-base values.
QStringList Tally_ExportNames()
{
    return {QStringLiteral("ConCel.n8s"),
            QStringLiteral("SK_ConEchBuiKey.n8s"),
            QStringLiteral("SK_ConEchSouKey.n8s"),
            QStringLiteral("SK_trFrmCel.n8s"),
            QStringLiteral("SK_StFrmEchBuiKey.n8s"),
            QStringLiteral("SK_StFrmEchSouKey.n8s"),
            QStringLiteral("SK_BndFrmCel.n8s"),
            QStringLiteral("SK_BdFrmEchBuiKey.n8s"),
            QStringLiteral("SK_BdFrmEchSouKey.n8s"),
            QStringLiteral("SK_DplFrmCel.n8s"),
            QStringLiteral("SK_DplFrmEchBuiKey.n8s"),
            QStringLiteral("SK_DplFrmEchSouKey.n8s"),
            QStringLiteral("SK_TeknMidasi.n8s"),
            QStringLiteral("SK_NomalTeknCel.n8s"),
            QStringLiteral("SK_NomalTeknSekkySrM.n8s"),
            QStringLiteral("SK_NomalTeknSekkySrKg.n8s"),
            QStringLiteral("SK_NomalTeknSyoYoSrKg.n8s"),
            QStringLiteral("SK_SprTeknCel.n8s"),
            QStringLiteral("SK_sprTeknSekkySrM.n8s"),
            QStringLiteral("SK_sprTeknSekkySrKg.n8s"),
            QStringLiteral("SK_sprTeknSyoYoSrKg.n8s"),
            QStringLiteral("SK_UrbonTekn.n8s"),
            QStringLiteral("SK_urbTeknSekkySrM.n8s"),
            QStringLiteral("SK_urbTeknSekkySrKg.n8s"),
            QStringLiteral("SK_urbTeknSyoYoSrKg.n8s"),
            QStringLiteral("SK_KsDmTigyoSouMidasi.n8s"),
            QStringLiteral("SK_KsDmTigyoBuiMidasi.n8s"),
            QStringLiteral("SK_KsTigyoEchCel.n8s"),
            QStringLiteral("SK_KsTigyoKey.n8s"),
            QStringLiteral("SK_DmTigyoEchCel.n8s"),
            QStringLiteral("SK_DmTigyoKey.n8s")};
}

// Expects a tally that Tally_Load has completed. The result lists the files that failed, each with
// its error text, and is empty when all were written.
QStringList Tally_ExportSK(const TallyData& t)
{
    const QStringList n = Tally_ExportNames();
    Writer w;
    quantityFiles(w, n[0], n[1], n[2], t.ConCel, t.ConBuiKei, t.ConKaiKei);
    quantityFiles(w, n[3], n[4], n[5], t.StFrmCel, t.StFrmBuiKei, t.StFrmKaiKei);
    quantityFiles(w, n[6], n[7], n[8], t.BndFrmCel, t.BndFrmBuiKei, t.BndFrmKaiKei);
    quantityFiles(w, n[9], n[10], n[11], t.DplFrmCel, t.DplFrmBuiKei, t.DplFrmKaiKei);

    // One line per sheet entry, in the order of t.Sht. The per-sheet bar files use the same order,
    // so line n of each belongs to the same sheet.
    w.file(n[12], [&](vb::OutputFile& out) {
        for (const TallySheetEntry& e : t.Sht)
            out.write({e.ShtKaiNo, e.ShtBuiName});
    });
    w.file(n[13], [&](vb::OutputFile& out) {
        for (const TallySheetEntry& e : t.Sht)
            writeLine(out, diaLine(kTeknKei, e.ShtNomalM, e.ShtNomalTugite, nullptr));
    });
    w.file(n[14], [&](vb::OutputFile& out) { writeLine(out, diaLine(kTeknKei, t.NomalSekkyM, t.NomalTugite, nullptr)); });
    // The weight files repeat the joint counts beside the weights and end with the total, which
    // the length file before them does not have.
    w.file(n[15], [&](vb::OutputFile& out) {
        writeLine(out, diaLine(kTeknKei, t.NomalSekkyKg, t.NomalTugite, &t.NomalSekkyKgKei));
    });
    w.file(n[16], [&](vb::OutputFile& out) {
        writeLine(out, diaLine(kTeknKei, t.NomalSyoyoKg, t.NomalTugite, &t.NomalSyoyoKgKei));
    });
    // Writes four files in a row from index first: bars per sheet, total lengths, net weights and
    // required weights. Three diameters make 6 values a line, 7 where the total follows.
    auto classFiles = [&](int first, bool spiral) {
        w.file(n[first], [&](vb::OutputFile& out) {
            for (const TallySheetEntry& e : t.Sht)
                writeLine(out, diaLine(kSprKei, spiral ? e.ShtSprM : e.ShtUrbM, spiral ? e.ShtSprTugite : e.ShtUrbTugite,
                                       nullptr));
        });
        const DiaCur& m = spiral ? t.SprSekkyM : t.UrbSekkyM;
        const DiaCur& j = spiral ? t.SprTugite : t.UrbTugite;
        w.file(n[first + 1], [&](vb::OutputFile& out) { writeLine(out, diaLine(kSprKei, m, j, nullptr)); });
        w.file(n[first + 2], [&](vb::OutputFile& out) {
            writeLine(out, diaLine(kSprKei, spiral ? t.SprSekkyKg : t.UrbSekkyKg, j,
                                   spiral ? &t.SprSekkyKgKei : &t.UrbSekkyKgKei));
        });
        w.file(n[first + 3], [&](vb::OutputFile& out) {
            writeLine(out, diaLine(kSprKei, spiral ? t.SprSyoyoKg : t.UrbSyoyoKg, j,
                                   spiral ? &t.SprSyoyoKgKei : &t.UrbSyoyoKgKei));
        });
    };
    classFiles(17, true);
    classFiles(21, false);

    // All 23 headings are written, blank ones included, so that line numbers match the rows of
    // both sub-base tables.
    w.file(n[25], [&](vb::OutputFile& out) {
        for (const QString& s : t.TigyoSouMidasi)
            out.write({s});
    });
    w.file(n[26], [&](vb::OutputFile& out) {
        for (const QString& s : t.TigyoBuiMidasi)
            out.write({s});
    });
    // item0 is the first of nine consecutive SubBaseItem values: 0 to 8 for the Ks items, 9 to 17
    // for the Dm items. Changing the enum order would change the columns of these files.
    auto tableFiles = [&](int first, int item0) {
        w.file(n[first], [&](vb::OutputFile& out) {
            for (size_t r = 0; r < kSubBaseRows; ++r) {
                Line l;
                for (int i = item0; i < item0 + 9; ++i)
                    l.emplace_back(t.SubBaseRow[size_t(i)][r]);
                writeLine(out, l);
            }
        });
        w.file(n[first + 1], [&](vb::OutputFile& out) {
            Line l;
            for (int i = item0; i < item0 + 9; ++i)
                l.emplace_back(t.SubBaseKei[size_t(i)]);
            writeLine(out, l);
        });
    };
    tableFiles(27, KsSuteM2);
    tableFiles(29, DmSuteM2);
    return w.failed;
}

} // namespace qrt95
