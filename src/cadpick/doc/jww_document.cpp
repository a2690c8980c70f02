/*
 * Sets up the standard state of a drawing document and copies the layer part of its header.
 * JwwDoc_Init makes a fresh document: JwwHeader_Defaults resets the header but carries the layer
 * fields through, JwwLayers_Defaults sets those, and JwwDataSet_Clear empties the data.
 * JwwLayers_Copy decides which fields count as layer fields, and JwwHeader_Defaults and
 * JwwHeader_WithLayers both rely on it. The constant tables supply the pens, colours and line
 * types.
 */
#include "cadpick/doc/jww_document.h"

namespace cadpick {

// A kind number without a list gives 0 rather than an error.
size_t JwwEntityLists::count(int kind) const
{
    switch (kind) {
    case kKindSen: return lines.size();
    case kKindEnko: return arcs.size();
    case kKindTen: return points.size();
    case kKindMoji: return texts.size();
    case kKindSolid: return solids.size();
    case kKindSunpou: return dimensions.size();
    case kKindBlock: return blockInserts.size();
    default: return 0;
    }
}

namespace {

struct StandardPen {
    int32_t color, width, printColor, printWidth;
    double pointRadius;
};
// The position is the pen number, 0 to 9. Screen and print values are separate: pen 3 is 0x00C000
// with width 1 on the screen and 0x00FF00 with width 3 in print.
constexpr StandardPen kStandardPens[10] = {
    {0xFFFFFF, 1, 0xFFFFFF, 1, 1.0}, {0xC0C000, 1, 0xFFFF00, 1, 0.2}, {0x000000, 1, 0x000000, 2, 0.3},
    {0x00C000, 1, 0x00FF00, 3, 0.4}, {0x00C0C0, 1, 0x00FFFF, 4, 0.5}, {0xC000C0, 1, 0xFF00FF, 5, 0.5},
    {0xFF0000, 1, 0xFF0000, 6, 0.5}, {0x808000, 1, 0x808000, 7, 0.5}, {0x8000FF, 1, 0x0000FF, 8, 0.5},
    {0xC0C0C0, 1, 0xC0C0C0, 1, 1.0},
};

// Colours have red in the low byte, as the names show: 0x0000FF is "red" and 0xFF0000 is "blue".
struct NamedColor {
    int32_t color;
    const char* name;
};
// Extended colours 100 to 116; 117 to 132 are light grey, the rest black.
constexpr NamedColor kExtendedColors[17] = {
    {0x000000, ""},          {0x000000, "black"},     {0x0000FF, "red"},      {0x00FF00, "green"},
    {0xFF0000, "blue"},      {0x00FFFF, "yellow"},    {0xFF00FF, "magenta"},  {0xFFFF00, "cyan"},
    {0xFFFFFF, "white"},     {0x8000C0, "deeppink"},  {0x4080C0, "brown"},    {0x0080FF, "orange"},
    {0x80C080, "lightgreen"}, {0xFF8000, "lightblue"}, {0xFF4080, "lavender"}, {0xC0C0C0, "lightgray"},
    {0x808080, "darkgray"},
};

// The number, not the position in the table, is the index into the header's arrays. The table has
// no entry for 1 and 10, which keep the values of a new header.
struct LineType {
    int number;
    uint32_t pattern;
    // Where it is not 0, the unit is the count of bits after which the pattern repeats: 0x99999999
    // repeats every 4 bits, 0xF99FF99F every 16. Numbers 11 to 15 share one pattern with unit 0
    // and differ only in their pitches.
    int32_t unit, pitch, printPitch;
};
constexpr LineType kLineTypeDefaults[] = {
    {2, 0x99999999u, 4, 1, 10},  {3, 0xC3C3C3C3u, 8, 1, 10},  {4, 0xE7E7E7E7u, 8, 1, 10},
    {5, 0xF99FF99Fu, 16, 1, 10}, {6, 0xFFF99FFFu, 32, 1, 10}, {7, 0xF24FF24Fu, 16, 1, 10},
    {8, 0xFFF24FFFu, 32, 1, 10}, {9, 0x22222222u, 4, 1, 10},  {11, 0xCCB2B32Au, 0, 3, 5},
    {12, 0xCCB2B32Au, 0, 4, 10}, {13, 0xCCB2B32Au, 0, 5, 15}, {14, 0xCCB2B32Au, 0, 6, 20},
    {15, 0xCCB2B32Au, 0, 7, 25}, {16, 0xFFF99FFFu, 32, 2, 20}, {17, 0xFFF24FFFu, 32, 2, 20},
    {18, 0xFFFE7FFFu, 32, 2, 20}, {19, 0xFFFE7FFFu, 32, 4, 40},
};

// Works in passes: common values for 30 to 62 first, then the entries that differ. The order
// matters, since the later passes overwrite the first.
void setExtendedLineTypes(JwwHeader& h)
{
    for (int n = 30; n <= 62; ++n) {
        h.lineTypePattern[n] = 0;
        h.lineTypeUnit[n] = 32;
        h.lineTypePitch[n] = 1;
        h.lineTypePrintPitch[n] = 10;
    }
    h.lineTypeUnit[30] = h.lineTypePitch[30] = h.lineTypePrintPitch[30] = 0;
    constexpr uint32_t patterns[16] = {0xFFFFFFFFu, 0xFE3FFE3Fu, 0xF00FF00Fu, 0xFFFBBFFFu, 0xFFEEEFFFu, 0xFFBBBBFFu,
                                       0x10101010u, 0xFFFDBFFFu, 0xFFF6DFFFu, 0xFFE083FFu, 0xFC7FF11Fu, 0xFF8421FFu,
                                       0xF8FF888Fu, 0xFE10843Fu, 0xF9FF249Fu, 0xFFFFFFFFu};
    // The 16 patterns go to numbers 31 to 46; those above keep the 0 of the first pass.
    for (int i = 0; i < 16; ++i)
        h.lineTypePattern[31 + i] = patterns[i];
    // The units match the repeat of the patterns: 32 and 33 hold 0xFE3FFE3F and 0xF00FF00F, whose
    // halves are equal, so 16 bits. Number 37 holds 0x10101010 and gets 8 below.
    for (int n : {32, 33, 48, 49})
        h.lineTypeUnit[n] = 16;
    for (int n : {37, 53})
        h.lineTypeUnit[n] = 8;
    constexpr int printPitches[14] = {15, 24, 15, 17, 19, 7, 19, 24, 9, 17, 11, 19, 13, 20};
    // Covers 32 to 45. Numbers 31 and 46, whose patterns have every bit set, keep the print pitch
    // of 10.
    for (int i = 0; i < 14; ++i)
        h.lineTypePrintPitch[32 + i] = printPitches[i];
}

void setUserLineTypes(JwwHeader& h)
{
    struct Type {
        const char* name;
        std::initializer_list<double> pitches;
    };
    // The pitches come in pairs of a drawn length and the gap after it: "dashed dotted" is 6.0
    // drawn, 1.5 gap, 0.25 drawn, 1.5 gap. The longest list has 10 values, and an empty one gives
    // 0 segments.
    const Type types[16] = {
        {"continuous", {}},
        {"dashed", {6.0, 1.5}},
        {"dashed spaced", {6.0, 6.0}},
        {"long dashed dotted", {12.0, 1.5, 0.25, 1.5}},
        {"long dashed double-dotted", {12.0, 1.5, 0.25, 1.5, 0.25, 1.5}},
        {"long dashed triplicate-dotted", {12.0, 1.5, 0.25, 1.5, 0.25, 1.5, 0.25, 1.5}},
        {"dotted", {0.25, 1.5}},
        {"chain", {12.0, 1.5, 3.5, 1.5}},
        {"chain double dash", {12.0, 1.5, 3.5, 1.5, 3.5, 1.5}},
        {"dashed dotted", {6.0, 1.5, 0.25, 1.5}},
        {"double-dashed dotted", {6.0, 1.5, 6.0, 1.5, 0.25, 1.5}},
        {"dashed double-dotted", {6.0, 1.5, 0.25, 1.5, 0.25, 1.5}},
        {"double-dashed double-dotted", {6.0, 1.5, 6.0, 1.5, 0.25, 1.5, 0.25, 1.5}},
        {"dashed triplicate-dotted", {6.0, 1.5, 0.25, 1.5, 0.25, 1.5, 0.25, 1.5}},
        {"double-dashed triplicate-dotted", {6.0, 1.5, 6.0, 1.5, 0.25, 1.5, 0.25, 1.5, 0.25, 1.5}},
        {"undefined", {}},
    };
    for (int n = 1; n <= 16; ++n) {
        h.userLineTypeName[n] = QString::fromLatin1(types[n - 1].name);
        h.userLineTypeSegments[n] = int32_t(types[n - 1].pitches.size());
        // Both indices of the pitch array start at 1: type 2, "dashed", has 2 segments, with 6.0
        // at [2][1] and 1.5 at [2][2].
        int i = 1;
        for (double p : types[n - 1].pitches)
            h.userLineTypePitch[n][i++] = p;
    }
}

}  // namespace

// Resets every header field except the layer fields, which come out as they went in. A caller that
// wants those reset too has to call JwwLayers_Defaults as well.
void JwwHeader_Defaults(JwwHeader& h)
{
    // The layer fields are set aside in a temporary header, because the assignment below wipes the
    // whole of h.
    const auto layers = [&] {
        JwwHeader keep;
        JwwLayers_Copy(h, keep);
        return keep;
    }();
    h = JwwHeader{};
    JwwLayers_Copy(layers, h);
    h.signature = QStringLiteral("JwwData.");
    h.version = 351;
    h.paperSize = 1;
    h.dimensionSetting = {2002111, 5, 50150030, 11000000, 4100};
    h.maxDrawWidth = 100;
    h.printScale = 1.0;
    h.gridMinSpacing = 15.0;
    h.gridSpacingX = h.gridSpacingY = 5.0;
    for (int n = 0; n < 10; ++n) {
        h.penColor[n] = kStandardPens[n].color;
        h.penWidth[n] = kStandardPens[n].width;
        h.printPenColor[n] = kStandardPens[n].printColor;
        h.printPenWidth[n] = kStandardPens[n].printWidth;
        h.printPointRadius[n] = kStandardPens[n].pointRadius;
    }
    // Pens 10 to 99 are left as a new header has them. From 100 on the colour depends on the
    // range: 105 takes kExtendedColors[5], yellow; 120 is light grey; 133 and up are black. Names
    // are stored from index 0, so pen 105 has its name at 5.
    for (int n = 100; n < kPens; ++n) {
        int32_t c = 0x000000;
        if (n <= 116)
            c = kExtendedColors[n - 100].color;
        else if (n <= 132)
            c = 0xC0C0C0;
        h.penColor[n] = h.printPenColor[n] = c;
        h.penWidth[n] = h.printPenWidth[n] = 18;
        h.printPointRadius[n] = 0.18;
        h.colorName[n - 100] = n <= 116 ? QString::fromLatin1(kExtendedColors[n - 100].name) : QString();
    }
    for (const LineType& t : kLineTypeDefaults) {
        h.lineTypePattern[t.number] = t.pattern;
        h.lineTypeUnit[t.number] = t.unit;
        h.lineTypePitch[t.number] = t.pitch;
        h.lineTypePrintPitch[t.number] = t.printPitch;
    }
    setExtendedLineTypes(h);
    constexpr int32_t randomWidths[5] = {1, 1, 2, 2, 2};
    // Indices 11 to 15 are the numbers of the line types with unit 0 in kLineTypeDefaults.
    for (int i = 0; i < 5; ++i)
        h.randomLineWidth[11 + i] = h.randomLinePrintWidth[11 + i] = randomWidths[i];
    constexpr double kindSizes[10] = {2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0};
    constexpr double kindSpacings[10] = {0, 0, 0.5, 0.5, 0.5, 0.5, 1.0, 1.0, 1.0, 1.0};
    constexpr int32_t kindColors[10] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    // Text kinds count from 1 while the tables above count from 0, hence k - 1.
    for (int k = 1; k <= 10; ++k) {
        h.textKindSizeX[k] = h.textKindSizeY[k] = kindSizes[k - 1];
        h.textKindSpacing[k] = kindSpacings[k - 1];
        h.textKindColor[k] = kindColors[k - 1];
    }
    // The current text settings repeat kind 3 of the tables: size 3.0, spacing 0.5, colour 2. A
    // change to that kind has to be made here too, or textKind would no longer match the sizes
    // beside it.
    h.textSizeX = h.textSizeY = 3.0;
    h.textSpacing = 0.5;
    h.textColor = 2;
    h.textKind = 3;
    h.textBaseShiftX = {-1.0, 0, 1.0};
    h.shadowLevel = 1.5;
    h.shadowLatitude = 36.0;
    h.skyMapDiameter = 50.0;
    h.viewScale = h.rangeScale = 1.0;
    for (int j = 1; j <= 8; ++j) {
        h.markJumpScale[j] = 1.0;
        // Group numbers start at 0, so -1 is no group.
        h.markJumpGroup[j] = -1;
    }
    h.textBackgroundMargin = 1.0;
    h.textBackground = 1;
    h.parallelSpacing = {100, 200, 300, 400, 500, 1000, 2000, 3000, 4000, 5000};
    h.eyeAngleH = {-4500, -4500, -4500};
    h.eyeHeight1 = 2000.0;
    h.eyeDistance1 = h.eyeHeight2 = h.eyeDistance2 = 1000000.0;
    h.eyeAngleV3 = 35.2643896827547;
    h.solidColor = 0x808080;
    setUserLineTypes(h);
}

// Gives state 3 to group 0 and to layer 0 of each group, and 2 to the others. These are the same
// entries that writeLayerGroup and groupWriteLayer point to, so the indices and the states have to
// be changed together.
void JwwLayers_Defaults(JwwHeader& h)
{
    h.writeLayerGroup = 0;
    for (int g = 0; g < kGroups; ++g) {
        h.groupName[g].clear();
        h.groupState[g] = g == 0 ? 3 : 2;
        h.groupWriteLayer[g] = 0;
        h.groupScale[g] = 1.0;
        h.groupProtect[g] = 0;
        for (int l = 0; l < kLayers; ++l) {
            h.layerName[g][l].clear();
            h.layerState[g][l] = l == 0 ? 3 : 2;
            h.layerProtect[g][l] = 0;
        }
    }
}

void JwwLists_Clear(JwwEntityLists& lists) { lists = JwwEntityLists{}; }

void JwwDataSet_Clear(JwwDataSet& data) { data = JwwDataSet{}; }

void JwwDoc_Init(JwwDocument& doc)
{
    doc.fileName.clear();
    JwwHeader_Defaults(doc.header);
    // Needed besides the call above, which would let the layer names and states of the previous
    // drawing live on in the new document.
    JwwLayers_Defaults(doc.header);
    JwwDataSet_Clear(doc.data);
}

// Copies from s to t and leaves the other fields of t alone. A layer field added to JwwHeader has
// to be added here as well; otherwise JwwHeader_Defaults would reset it and JwwHeader_WithLayers
// would take it from the wrong header.
void JwwLayers_Copy(const JwwHeader& s, JwwHeader& t)
{
    t.writeLayerGroup = s.writeLayerGroup;
    t.groupState = s.groupState;
    t.groupWriteLayer = s.groupWriteLayer;
    t.groupScale = s.groupScale;
    t.groupProtect = s.groupProtect;
    t.layerState = s.layerState;
    t.layerProtect = s.layerProtect;
    t.layerName = s.layerName;
    t.groupName = s.groupName;
}

// The settings of a with the layers of b, built in a copy so that neither argument changes.
JwwHeader JwwHeader_WithLayers(const JwwHeader& a, const JwwHeader& b)
{
    JwwHeader r = a;
    JwwLayers_Copy(b, r);
    return r;
}

}  // namespace cadpick
