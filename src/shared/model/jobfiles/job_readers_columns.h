#pragma once
// Readers of the column files "TogoCLUM"NN".d8e" (finished columns) and
// "PartCLUM"NN".d8e" (drawn column parts). The caller owns and sizes the arrays;
// a reader fills from index 1, never past the arrays' bounds, and sets the count.
#include "platform/core/vbarray.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

constexpr int kMaxColumns = 512;      // columns per floor
constexpr int kMaxColumnEdges = 64;   // edges per column outline

// Columns with name, reference point and outline end points.
// Outline arrays are indexed (column, edge).
struct ClumOutlines {
    vb::Array1<int16_t> Value3;
    vb::Array1<QString> Name;
    vb::Array1<QString> Code;        // Clum_TwoFloor_Read: "DN" floor below, "NW" this floor
    vb::Array1<float> RefX;
    vb::Array1<float> RefY;
    vb::Array1<int16_t> EdgeCount;
    vb::Array2<float> X1, Y1, X2, Y2;

    void ReDim(int columns = kMaxColumns, int edges = kMaxColumnEdges);
};

// Drawn column parts, every field. Edge arrays are indexed (part, edge).
struct ClumParts {
    vb::Array1<int16_t> Value2;      // second value of the part line
    vb::Array1<int16_t> Value1;      // first value of the part line
    vb::Array1<int16_t> EdgeCount;
    vb::Array2<int16_t> EdgeKind;
    vb::Array2<float> X1, Y1, R, X2, Y2;

    void ReDim(int parts = kMaxColumns, int edges = kMaxColumnEdges);
};

// Finished columns, every field. List is indexed (column, list position),
// edge arrays (column, edge).
struct ClumRecords {
    vb::Array1<QString> Name;
    vb::Array1<int16_t> Value2;
    vb::Array1<int16_t> Value3;
    vb::Array1<int16_t> ListLength;
    vb::Array1<float> RefX;
    vb::Array1<float> RefY;
    vb::Array1<float> Value7;
    vb::Array1<float> Value8;
    vb::Array2<int16_t> List;
    vb::Array1<int16_t> EdgeCount;
    vb::Array2<int16_t> EdgeKind;
    vb::Array2<float> X1, Y1, R, X2, Y2;

    void ReDim(int columns = kMaxColumns, int edges = kMaxColumnEdges, int listLength = kMaxColumnEdges);
};

// The floor's columns: Value3, Name, RefX/RefY, EdgeCount, X1..Y2 (Code untouched).
void TogoClum_Read(double floor, int16_t& count, ClumOutlines& out);

// The columns of floor - 1: Value3, EdgeCount, X1..Y2. Leaves FloorNo alone.
void TogoClum_ReadLower(double floor, int16_t& count, ClumOutlines& out);

// Both column files of a floor, every field.
void PartTogoClum_Read(double floor, int16_t& partCount, ClumParts& parts, int16_t& columnCount,
                       ClumRecords& columns);

// The columns of the floor below (coded "DN", half columns left out) followed by the
// columns that start on the floor itself ("NW": no lower column within 500 mm, not
// a wall column). Floor 1 gives the floor's own columns, codes untouched.
void Clum_TwoFloor_Read(double floor, int16_t& count, ClumOutlines& out);

} // namespace qrt95
