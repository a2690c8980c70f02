#pragma once
// The tally's job files read into and written from the tally data.
#include "shared/model/jobfiles/tally_files.h"
#include "shared/model/tally/tally_data.h"

namespace qrt95 {

// TknRitu from the premium-rate file at the job rate (TekkinRitu); a damaged file is added
// to t.DamagedFiles.
void Tally_RatesRead(TallyData& t);
// FlrMenseki and KntkMenseki from "YukaMNSK.d8e"; both kept when the file is missing.
void Tally_AreasRead(TallyData& t);
// KozoBikoStr from "KozoBiko.d8e" (kept when the file is missing), then the default
// remark where it is empty, a default the program wrote, or an older one ("全重量").
void Tally_KozoBikoRead(TallyData& t);
QString Tally_KozoBikoDefault(bool withSpiralOrUrubon);

// The ten files from the tally data and the tab remarks (TallyFiles_Write).
QStringList Tally_JobFilesWrite(const TallyData& t, const TallyRemarks& remarks);

} // namespace qrt95
