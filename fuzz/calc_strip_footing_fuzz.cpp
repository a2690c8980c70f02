// The strip footing calculation's bar rows over stored counts and spacings (the input's lines:
// the short-side main bars' diameter and spacing, the long-side count, the haunch spacing, edge
// and long counts, the wall's top, bottom and web counts and its vertical spacing): every count
// cell reads on the sheet (the formula evaluator the sheet writer uses) as the calculation
// counted it, each spacing as the number the calculation read; and with the anchorage length
// dmL2 (the eleventh line) every length formula is that of the length written as counted.
#include "fuzz_count_cell.h"
#include "fuzz_job.h"

#include "calc/family/calc_fields.h"
#include "calc/kisocalc/strip_footing_calc.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/list_files.h"

#include <iterator>
#include <vector>

namespace {

using namespace qrt95;

LineArc line(float x1, float y1, float x2, float y2) { return {x1, y1, 0, x2, y2}; }

// The count cells of the rows whose name ends with the label, in order.
std::vector<QString> cells(const calc::KisoRows& rows, const QString& label)
{
    return fuzzjob::countCells(rows, rows.barCount, calc::kKisoBarName, calc::kKisoCount, label);
}

void checkFormula(const calc::KisoRows& rows, const char* label, const QString& field, const QString& counted)
{
    for (const QString& cell : cells(rows, QString::fromUtf8(label)))
        if (!fuzzjob::readsAsFormula(cell, counted))
            fuzzjob::countFails(label, field, cell, counted);
}

void checkCount(const calc::KisoRows& rows, const char* label, const QString& field)
{
    for (const QString& cell : cells(rows, QString::fromUtf8(label)))
        if (!fuzzjob::readsAsCount(cell, CalcField_Count(field)))
            fuzzjob::countFails(label, field, cell, PlainText(CalcField_Count(field)));
}

// A spacing as the calculation counts it.
QString spacing(const QString& field) { return PlainText(fuzzjob::spacingCounted(field)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<QString> f = fuzzjob::fieldsOf(data, size, 11);
    const FormulaQuietScope quiet;
    CftListRec mark;
    mark.item(1) = QStringLiteral("01+f1");
    const std::pair<CftItem, QString> fixed[] = {
        {CFTHb, "150"}, {CFTkb, "600"}, {CFTnr, "200"}, {CFTbs, "250"}, {CFTsc, "50"}, {CFTgr, "0"},
        {CFTEdgKei, "13"}, {CFTtyoKei, "13"}, {CFTtopKei, "13"}, {CFTbotKei, "13"}, {CFTVkei, "10"},
        {CFTHkei, "10"}, {CFTHakKei, "13"}, {CFTHakEdgKei, "13"}, {CFTHaktyoKei, "13"}};
    for (const auto& [k, v] : fixed)
        mark.item(k) = v;
    const CftItem fuzzed[] = {CFTtankei, CFTtanKan, CFTtyoHon, CFTHakKan, CFTHakEdgHon,
                              CFTHaktyoHon, CFTtopHon, CFTbotHon, CFTHhon, CFTVkan};
    for (size_t k = 0; k < f.size() && k < std::size(fuzzed); ++k)
        mark.item(fuzzed[k]) = f[k];
    const QString dmL2 = f.size() > std::size(fuzzed) ? f[std::size(fuzzed)] : QStringLiteral("35");

    CfKisoRec strip;
    strip.CftName = QStringLiteral("f1");
    strip.CftWidth = 1000;
    strip.CftSplit1 = strip.CftSplit2 = 500;
    strip.CftAxis = line(1000, 1000, 7000, 1000);
    strip.CftS1 = line(1000, 1500, 7000, 1500);
    strip.CftS2 = line(1000, 500, 7000, 500);
    const std::vector<CfKisoRec> strips{strip};
    const std::vector<CftListRec> list{mark};
    const ClmFloorData columns;
    const std::vector<BeamRec> beams;
    JobSettings settings;
    settings.TekkinInpSw = QStringLiteral("1");
    settings.Syoki_dmL2 = dmL2;
    const calc::StripFootingInput in{1, strips, list, columns, beams};
    calc::StripFootingFloor floor(in, settings);
    const calc::StripFootingResult r = floor.calc(1);
    const calc::KisoRows& rows = r.rows;

    JobSettings asCounted = settings;
    asCounted.Syoki_dmL2 = calc::Field_AsEntered(dmL2).text();
    calc::StripFootingFloor again(in, asCounted);
    const calc::StripFootingResult c = again.calc(1);
    if (c.rows.barCount != rows.barCount)
        fuzzjob::countFails("the bar rows", dmL2, PlainText(double(rows.barCount)), PlainText(double(c.rows.barCount)));
    for (int k = 1; k <= rows.barCount; ++k)
        if (rows.at(k, calc::kKisoLength) != c.rows.at(k, calc::kKisoLength))
            fuzzjob::countFails("a length formula", dmL2, rows.at(k, calc::kKisoLength), c.rows.at(k, calc::kKisoLength));

    const QString& P = r.ends.runText.text();
    const QString& dia = mark.item(CFTtankei);
    const QString pitch = dia.contains(QLatin1Char('+')) ? vb::Left(vb::NumText(2 * fuzzjob::spacingCounted(mark.item(CFTtanKan))), 10)
                                                        : spacing(mark.item(CFTtanKan));
    const std::vector<QString> shortCells = cells(rows, QStringLiteral("ﾍﾞｰｽ短主筋"));
    for (size_t k = 0; k < shortCells.size(); ++k) {
        const QString counted = P + QLatin1Char('@') + pitch + (k == 0 ? QStringLiteral("+1") : QString());
        if (!fuzzjob::readsAsFormula(shortCells[k], counted))
            fuzzjob::countFails("ﾍﾞｰｽ短主筋", mark.item(CFTtanKan), shortCells[k], counted);
    }
    checkCount(rows, "ﾍﾞｰｽ長辺筋", mark.item(CFTtyoHon));
    checkFormula(rows, "ﾊｶﾏ短辺筋", mark.item(CFTHakKan), P + QLatin1Char('@') + spacing(mark.item(CFTHakKan)) + QStringLiteral("+1"));
    checkCount(rows, "ﾊｶﾏ長辺端部筋", mark.item(CFTHakEdgHon));
    checkCount(rows, "ﾊｶﾏ長辺流し筋", mark.item(CFTHaktyoHon));
    checkCount(rows, "立上壁長上端筋", mark.item(CFTtopHon));
    checkCount(rows, "立上壁長下端筋", mark.item(CFTbotHon));
    checkCount(rows, "立上壁長腹筋", mark.item(CFTHhon));
    const double faces = CalcField_Count(mark.item(CFTtopHon));
    const QString run = r.m.Lb.text() + QLatin1Char('@') + spacing(mark.item(CFTVkan)) + QStringLiteral("+1");
    checkFormula(rows, "立上壁･縦筋", mark.item(CFTVkan), faces == 1 ? run : faces > 1 ? QLatin1Char('(') + run + QStringLiteral(")*2") : QString());
    return 0;
}
