#pragma once
// Parallel arrays of the per-floor plan files with a count line, for the code that indexes
// them so: strip footings, attributed areas and slabs. The files are read through their
// records (foundation_files.h, area_files.h, slab_file.h); the functions here put the records
// into the arrays. The caller owns and sizes the arrays: one-dimensional arrays are indexed by
// element, edge arrays by (element, edge). They are filled from index 1, never past the arrays'
// bounds, and the count is the elements stored; a missing file gives count 0.
#include "platform/core/vbarray.h"
// The openings (Door_Read, DoorArrays) have their record in door_file.h.
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/plan_fields_unread.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

struct AreaRec;
struct CfKisoRec;
struct SlabRec;

// The strip footings of "CFKiso"NN (foundation_files.h) as parallel arrays, for the drawing
// that indexes them so: the fields of CfKisoRec, each line (centre line, sides) as its five values.
struct CfKisoArrays {
    vb::Array1<int16_t> CftSrc;
    vb::Array1<QString> Name;
    vb::Array1<int16_t> CftWidth, CftSplit1, CftSplit2;
    vb::Array1<float> CftAxisX1, CftAxisY1, CftAxisR, CftAxisX2, CftAxisY2;
    vb::Array1<int16_t> CftSrcCode;
    vb::Array1<float> CftS1X1, CftS1Y1, CftS1R, CftS1X2, CftS1Y2;
    vb::Array1<float> CftS2X1, CftS2Y1, CftS2R, CftS2X2, CftS2Y2;
    vb::Array1<int16_t> CftStartCode, CftEndCode;
    void ReDim(int n);
};

// "AllArea"NN: attributed regions with outline and attribute line: the fields of AreaRec.
struct AllAreaArrays {
    vb::Array1<QString> Text;
    vb::Array1<float> AreaX, AreaY;
    vb::Array1<int16_t> EdgeCount;
    vb::Array2<float> X1, Y1, R, X2, Y2;
    vb::Array1<QString> Kind;   // "水平", "斜版", "階段", "アーチ"
    vb::Array1<float> Height, Gradient, Spacing;
    vb::Array1<float> Line1X1, Line1Y1, Line1X2, Line1Y2, Line2X1, Line2Y1, Line2X2, Line2Y2;
    // by region (region i at i - 1), as put: the values its file's reader could not read
    std::vector<PlanFieldsUnread> Unread;
    int16_t Floor = 0;   // whose regions they are, where a calculation names such values; 0 unknown
    void ReDim(int n, int edges);
};

// "Slab"NN: slabs; edges of 0.01 m or less are dropped; void slabs (name holding
// "VS" and "@") carry a void line and outline.
struct SlabArrays {
    vb::Array1<QString> Name;
    vb::Array1<float> PosX, PosY;   // the label point
    vb::Array1<int16_t> EdgeCount;
    vb::Array2<QString> EdgeText;
    vb::Array2<float> EdgeValue1, EdgeValue2;
    vb::Array2<float> X1, Y1, R, X2, Y2;
    vb::Array1<float> VoidValue;
    vb::Array1<int16_t> VoidCount;
    vb::Array1<QString> VoidText;
    vb::Array2<float> VX1, VY1, VR, VX2, VY2;
    void ReDim(int n, int edges);
};

// Sets FloorNo and reads the floor's area file into the arrays.
void AllArea_Read(double floor, int16_t& count, AllAreaArrays& a);
// Puts the regions into the arrays from index 1, as far as the arrays reach; returns how many.
int16_t AllAreaArrays_Put(const std::vector<AreaRec>& areas, AllAreaArrays& a);
// Puts the strip footings into the arrays from index 1, as far as they reach; returns how many.
int16_t CfKisoArrays_Put(const std::vector<CfKisoRec>& strips, CfKisoArrays& a);
// Clears every array, then puts the slabs into them from index 1, as far as they reach; returns how many.
int16_t SlabArrays_Put(const std::vector<SlabRec>& slabs, SlabArrays& a);
// Sets FloorNo and reads the floor's slab file (slab_file.h) into the arrays; clears every array first.
void Slab_Read(double floor, int16_t& count, SlabArrays& a);

} // namespace qrt95
