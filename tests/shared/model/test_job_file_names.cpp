// Every job file name as the file-name functions make it.
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/model/jobfiles/negiri_zunb_file.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/jobfiles/wall_list_file.h"
#include "shared/model/jobfiles/slit_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/jobfiles/zunb_file.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <gtest/gtest.h>
#include "support/want_texts.h"

namespace qrt95 {
namespace {

// Names for a floor end in the number padded to two digits, so 3 gives Kiso03.d8e and 26 gives
// Slab26.d8e, and floor 0 still gets its digits, as in COLM_CT00.d8e. Names for the whole job,
// such as Dokoji.d8e, carry no number, and the work files end in the letter passed in. The
// comparison is case-sensitive, so mixed spellings such as CLMlist, Walllist and tytle have to
// stay exactly as they are: a changed name would no longer find files already stored under the old
// one.
TEST(JobFileNames, EachFileByItsFunction)
{
    // Each row pairs the result of a call with the literal name expected, and all calls run while
    // the table is built. The rows for SheetFile_Name use the same kind, 6, with the last argument
    // false and then true, which switches the stem from COLM_CT to COLM_CTG_LST. FloorFileName is
    // given its stem directly, so it covers the numbering alone. EXPECT_EQ lets the loop go on
    // after a mismatch, and the expected text it prints identifies the row.
    const struct {
        QString made, expected;
    } cases[] = {
        {KisoFileName(3), "Kiso03.d8e"},
        {CfKisoFileName(12), "CFKiso12.d8e"},
        {BetaKisoFileName(1), "BetaKiso01.d8e"},
        {SlabFileName(26), "Slab26.d8e"},
        {SlitFileName(2), "Slit02.d8e"},
        {SlitKakuKaiFileName(2), "SlitKakuKai02.d8e"},
        {KyoKaiSenFileName(4), "KyoKaiSen04.d8e"},
        {AllAreaFileName(4), "AllArea04.d8e"},
        {DoorFileName(5), "Door05.d8e"},
        {WallFileName(6), "Wall06.d8e"},
        {BeamFileName(7), "Beam07.d8e"},
        {ClmPartFileName(8), "PartCLUM08.d8e"},
        {ClmTogoFileName(8), "TogoCLUM08.d8e"},
        {ClmListFileName(9), "CLMlist09.d8e"},
        {BemListFileName(10), "BEMlist10.d8e"},
        {ClmZuNbFileName(11), "ClmZuNb11.d8e"},
        {ZuNbFile_Name(ZuNbFile::Beam, 3), "BeamZuNb03.d8e"},
        {ZuNbFile_Name(ZuNbFile::CftKiso, 1), "CftKisoZuNb01.d8e"},
        {ZuNbFile_Name(ZuNbFile::KSbeam, 5), "KSbeamZuNb05.d8e"},
        {NegiriZuNbFileName(), "NegiriZuNb.d8e"},
        {DokojiFileName(), "Dokoji.d8e"},
        {DomaHydoFileName(), "Doma_Hydo.d8e"},
        {DoKJmoridoFileName(), "DoKJmorido.d8e"},
        {SkMrFlgFileName(), "SkMrFlg.d8e"},
        {JwLinesFileName(want::kJwWallPrefix, 2), "JwWall02.d8e"},
        {SlbListFileName(), "SLBlist.d8e"},
        {WallListFileName(), "Walllist.d8e"},
        {KdnListFileName(), "KDNlist.d8e"},
        {DoorListFileName(), "Doorlist.d8e"},
        {DksListFileName(), "DKSlist.d8e"},
        {CftListFileName(), "CFTlist.d8e"},
        {TytleFileName(), "tytle.d8e"},
        {StrStopFileName(), "StrStop.d8e"},
        {TknRituFileName(), "TKNritu.d8e"},
        {WallWorkFileName('A'), "WallA.d8e"},
        {PartClmWorkFileName('B'), "PartCLMB.d8e"},
        {TogoClmWorkFileName('C'), "TogoCLMC.d8e"},
        {SheetFile_Name(6, 0, false), "COLM_CT00.d8e"},
        {SheetFile_Name(6, 26, true), "COLM_CTG_LST26.d8e"},
        {FloorFileName("KISO_CTG_LST", 3), "KISO_CTG_LST03.d8e"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.made, c.expected);
}

} // namespace
} // namespace qrt95
