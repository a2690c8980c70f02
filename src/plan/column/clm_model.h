#pragma once
// The columns of one floor in the column window: the shared column-file records under the
// names the window uses. Parts and columns are numbered from 1 as in the files.
#include "shared/model/jobfiles/column_files.h"

namespace plan {

using qrt95::ClmEdge;
using qrt95::ClmFloorData;
using qrt95::ColumnPartRec;
using qrt95::ColumnRec;
using qrt95::kClmMaxColumns;
using qrt95::kClmMaxEdges;
using qrt95::kClmMaxMembers;
using qrt95::kClmMaxParts;

using qrt95::ClmColumn_IsWritable;
using qrt95::ClmData_ReadAll;
using qrt95::ClmData_WriteAll;
using qrt95::ClmFloor_ForFile;
using qrt95::ClmPart_IsWritable;
using qrt95::ClmPartFileName;
using qrt95::ClmTogoFileName;
using qrt95::CLMdataOut;

// The floor's two files as the job holds them; `rewrite`, when given, receives the answers of
// their readings, for the floor's save (CLMdataOut).
inline ClmFloorData ClmFloor_Read(int floor, qrt95::ClmFloorRewrite* rewrite = nullptr)
{
    return qrt95::PartTogoClum_Read(floor, {}, rewrite);
}

} // namespace plan
