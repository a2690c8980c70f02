#pragma once
// Sheet rows in the fuzz targets of the editor's files: compared by their lines in the sheet
// file, so that every field counts.
#include "shared/model/sheets/sheet_file.h"

#include <QString>

namespace fuzzjob {

inline QString rowText(const qrt95::SheetRow& row) { return qrt95::SheetRow_Line(row); }

} // namespace fuzzjob
