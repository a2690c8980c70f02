#pragma once
// A drawing-number file of a calculation, stem & NN & ".d8e" in the job folder ("ClmZuNb01.d8e"):
// where each type of a floor's calculation stands on the plan. A count line of the types, then per type the count of
// its elements and a line (element number, x, y) an element. The record, its reader and writer.
#include "shared/model/geom/linearc.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace vb {
class OutputFile;
}

namespace qrt95 {

// The drawing-number files of the calculations, by their stems.
enum class ZuNbFile : uint8_t {
    Clm,       // "ClmZuNb": columns
    Beam,      // "BeamZuNb": beams
    Slab,      // "SlabZuNb": slabs
    Wall,      // "WallZuNb": walls
    Doma,      // "DomaZuNb": slabs on grade
    Btks,      // "BtksZuNb": mat slabs
    CftKiso,   // "CftKisoZuNb": strip footings
    DokKiso,   // "DokKisoZuNb": isolated footings
    KSbeam,    // "KSbeamZuNb": ground beams
    KSclm,     // "KSclmZuNb": column bases
    KSwall,    // "KSwallZuNb": foundation walls
};
// (The excavation regions' numbers are one file a job: negiri_zunb_file.h.)
QString ZuNbFile_Stem(ZuNbFile file);
// stem & NN & ".d8e".
QString ZuNbFile_Name(ZuNbFile file, int floor);

struct ZuNbPlace {
    int16_t ZuNbNo = 0;          // the element's number on the floor
    float ZuNbX = 0, ZuNbY = 0;  // its point on the plan, mm
    bool unplaced = false;       // no point: written as two empty fields (read back as 0, 0)
    bool operator==(const ZuNbPlace&) const = default;
};
using ZuNbType = std::vector<ZuNbPlace>;

// The types of a file in file order. A missing file gives none; the first value that cannot be
// read ends reading, keeping what was read before it.
std::vector<ZuNbType> ZuNbFile_ReadPath(const QString& winPath);
// The same, saying whether the file was there and whether it held every type and place its
// count lines announce.
struct ZuNbRead {
    std::vector<ZuNbType> types;
    bool found = false;
    bool complete = false;
};
ZuNbRead ZuNbFile_ReadChecked(const QString& winPath);

// Replaces the file with the types, each point written so that it reads back the same; false,
// the file as it was, for more types or places than a count line holds or when it cannot be written.
bool ZuNbFile_WritePath(const QString& winPath, const std::vector<ZuNbType>& types);
// Whether the types fit the count lines; their lines into an open file.
bool ZuNbFile_Fits(const std::vector<ZuNbType>& types);
void ZuNbFile_Write(vb::OutputFile& out, const std::vector<ZuNbType>& types);

// The foundation walls' file "KSwallZuNb" has a layout of its own: per wall its number and a
// line of its 15 values (base line, side line 1, side line 2).
struct ZuNbWallPlace {
    int16_t ZuNbNo = 0;
    LineArc Base, Side1, Side2;
    bool operator==(const ZuNbWallPlace&) const = default;
};
using ZuNbWallType = std::vector<ZuNbWallPlace>;

std::vector<ZuNbWallType> ZuNbWallFile_ReadPath(const QString& winPath);
// The same, saying whether the file was there and read whole (as ZuNbFile_ReadChecked).
struct ZuNbWallRead {
    std::vector<ZuNbWallType> types;
    bool found = false;
    bool complete = false;
};
ZuNbWallRead ZuNbWallFile_ReadChecked(const QString& winPath);
bool ZuNbWallFile_Fits(const std::vector<ZuNbWallType>& types);
void ZuNbWallFile_Write(vb::OutputFile& out, const std::vector<ZuNbWallType>& types);

} // namespace qrt95
