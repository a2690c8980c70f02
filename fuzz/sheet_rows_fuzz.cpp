// A calculation sheet ("COLM_CTG_LST"NN) read and written twice gives the same bytes, and the
// texts that carry the layout mark on file read back as they were first read.
#include "fuzz_job.h"

#include "platform/core/cp932.h"
#include "shared/model/sheets/sheet_file.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int16_t kColumnSheet = 6;

vb::Array1<qrt95::SheetRow> readFloor(int16_t floor, int16_t& count)
{
    vb::Array1<qrt95::SheetRow> rows;
    rows.ReDim(qrt95::kSheetMaxRows);
    count = 0;
    qrt95::SheetCategory_Read(kColumnSheet, floor, count, rows);
    return rows;
}

// Floor `from` read and written as floor `to`; the rows read.
vb::Array1<qrt95::SheetRow> copyFloor(int16_t from, int16_t to, int16_t& count)
{
    vb::Array1<qrt95::SheetRow> rows = readFloor(from, count);
    qrt95::SheetCategory_Write(kColumnSheet, to, count, rows, true);
    return rows;
}

// A text of characters the file's code page holds (a byte without a character reads as one
// the writer cannot write back).
bool writable(const QString& text) { return vb::fromCp932(vb::toCp932(text)) == text; }

void checkMarkedTexts(const vb::Array1<qrt95::SheetRow>& first, const vb::Array1<qrt95::SheetRow>& again, int16_t count)
{
    for (int i = 1; i <= count; ++i)
        for (QString qrt95::SheetRow::* text : {&qrt95::SheetRow::C_KataSiki, &qrt95::SheetRow::StGr_MeiSyo})
            if (writable(first(i).*text) && first(i).*text != again(i).*text) {
                std::fprintf(stderr, "COLM_CTG_LST: row %d read back as \"%s\", first read as \"%s\"\n", i,
                             qPrintable(again(i).*text), qPrintable(first(i).*text));
                std::abort();
            }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzjob::putJobFile(QStringLiteral("COLM_CTG_LST01.d8e"), data, size);
    int16_t count = 0, again = 0;
    const vb::Array1<qrt95::SheetRow> first = copyFloor(1, 2, count);
    const vb::Array1<qrt95::SheetRow> second = copyFloor(2, 3, again);
    if (again == count)
        checkMarkedTexts(first, second, count);
    fuzzjob::checkSameWrite(fuzzjob::jobFileBytes(QStringLiteral("COLM_CTG_LST02.d8e")),
                            fuzzjob::jobFileBytes(QStringLiteral("COLM_CTG_LST03.d8e")), "COLM_CTG_LST");
    return 0;
}
