#pragma once
// The drawing document of CadPick: a Jw_cad drawing held as its JWW document (header and entity
// lists), with the records of Jw_cad's entity classes. Coordinates are sheet millimetres of the
// entity's layer group; arc, point and block angles radians, text angles degrees; colours
// 0x00BBGGRR. Positions in every list count from 1 where they are stored (drawOrder indices,
// blockIndex entries); the vectors themselves are 0-based.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace cadpick {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kDegree = 0.017453292519943278;

// Kind codes of the entity classes (the order entries carry them).
enum JwwEntityKind : int16_t {
    kKindNone = 0,
    kKindSen = 1,     // CDataSen, line
    kKindEnko = 2,    // CDataEnko, circle, arc, ellipse
    kKindTen = 3,     // CDataTen, point
    kKindMoji = 4,    // CDataMoji, text
    kKindSolid = 5,   // CDataSolid, filled quadrilateral
    kKindSunpou = 6,  // CDataSunpou, dimension
    kKindBlock = 7,   // CDataBlock, block insert
};

// The fields every entity record begins with (15 bytes in an archive).
struct JwwEntityBase {
    uint32_t group = 0;
    uint8_t penStyle = 0;
    int16_t penColor = 0;
    int16_t penWidth = 0;
    int16_t layer = 0;
    int16_t layerGroup = 0;
    int16_t flags = 0;
};

struct CDataSen : JwwEntityBase {
    double startX = 0, startY = 0, endX = 0, endY = 0;
};

struct CDataEnko : JwwEntityBase {
    double centerX = 0, centerY = 0, radius = 0;
    double startAngle = 0, arcAngle = 0, tiltAngle = 0, flatness = 0;
    int32_t fullCircle = 0;
};

struct CDataTen : JwwEntityBase {
    double x = 0, y = 0;
    int32_t isTemporary = 0;
    // Meaningful only when penStyle is 100.
    int32_t code = 0;
    double angle = 0, scale = 0;
};

struct CDataMoji : JwwEntityBase {
    double startX = 0, startY = 0, endX = 0, endY = 0;
    int32_t textKind = 0;
    double sizeX = 0, sizeY = 0, spacing = 0, angle = 0;
    QString fontName;
    QString text;
};

struct CDataSolid : JwwEntityBase {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    int32_t color = 0;   // meaningful only when penColor is 10
};

struct CDataSunpou : JwwEntityBase {
    CDataSen line;
    CDataMoji text;
    // From version 420 on; zero otherwise.
    int16_t sxfMode = 0;
    CDataSen line2, line3;
    CDataTen point1, point2, point3, point4;
};

struct CDataBlock : JwwEntityBase {
    double x = 0, y = 0, scaleX = 0, scaleY = 0, angle = 0;
    int32_t blockNumber = 0;
};

struct JwwOrderEntry {
    int16_t kind = 0;
    int32_t index = 0;   // position in the kind's list, from 1
};

// One list per entity class and the drawing order. Invariant: the order entries of kind k carry
// 1, 2, 3 ... in increasing order, once each, as many as k's list holds.
struct JwwEntityLists {
    std::vector<CDataSen> lines;
    std::vector<CDataEnko> arcs;
    std::vector<CDataMoji> texts;
    std::vector<CDataTen> points;
    std::vector<CDataSolid> solids;
    std::vector<CDataSunpou> dimensions;
    std::vector<CDataBlock> blockInserts;
    std::vector<JwwOrderEntry> drawOrder;

    // Number of entities of a kind (0 for a code outside 1 to 7).
    size_t count(int kind) const;
    bool empty() const { return drawOrder.empty(); }
};

// A block definition.
struct CDataList : JwwEntityBase {
    int32_t number = 0;
    int32_t isReferenced = 0;
    int32_t time = 0;
    QString name;
    JwwEntityLists entities;
};

struct JwwDataSet {
    JwwEntityLists entities;
    std::vector<CDataList> blocks;
    // blockIndex[n] is the position (from 1) in `blocks` of the definition of block number n, 0
    // where none has that number; entries 0 to the largest number read.
    std::vector<int32_t> blockIndex;
};

inline constexpr int kGroups = 16;
inline constexpr int kLayers = 16;
inline constexpr int kPens = 357;        // colour numbers 0 to 356
inline constexpr int kColorNames = 257;  // names of colours 100 to 356
inline constexpr int kLineTypes = 63;    // line-type numbers 0 to 62

// The settings of a drawing. The layer tables are [group][layer].
struct JwwHeader {
    QString signature;
    int32_t version = 0;
    QString memo;
    int32_t paperSize = 0;
    std::array<int32_t, 5> dimensionSetting{};

    int32_t writeLayerGroup = 0;
    std::array<int32_t, kGroups> groupState{};
    std::array<int32_t, kGroups> groupWriteLayer{};
    std::array<double, kGroups> groupScale{};
    std::array<int32_t, kGroups> groupProtect{};
    std::array<std::array<int32_t, kLayers>, kGroups> layerState{};
    std::array<std::array<int32_t, kLayers>, kGroups> layerProtect{};
    std::array<std::array<QString, kLayers>, kGroups> layerName;
    std::array<QString, kGroups> groupName;

    int32_t maxDrawWidth = 0;
    double printOriginX = 0, printOriginY = 0, printScale = 0;
    int32_t printRotate = 0, gridMode = 0;
    double gridMinSpacing = 0, gridSpacingX = 0, gridSpacingY = 0, gridOriginX = 0, gridOriginY = 0;

    std::array<int32_t, kPens> penColor{};
    std::array<int32_t, kPens> penWidth{};
    std::array<QString, kColorNames> colorName;
    std::array<int32_t, kPens> printPenColor{};
    std::array<int32_t, kPens> printPenWidth{};
    std::array<double, kPens> printPointRadius{};
    std::array<uint32_t, kLineTypes> lineTypePattern{};
    std::array<int32_t, kLineTypes> lineTypeUnit{};
    std::array<int32_t, kLineTypes> lineTypePitch{};
    std::array<int32_t, kLineTypes> lineTypePrintPitch{};
    std::array<int32_t, 20> randomLineWidth{};
    std::array<int32_t, 20> randomLinePrintWidth{};

    std::array<QString, 33> userLineTypeName;
    std::array<int32_t, 33> userLineTypeSegments{};
    std::array<std::array<double, 11>, 33> userLineTypePitch{};   // entries 1 to 10

    // Carried settings: stored, read and written, not interpreted.
    double shadowLevel = 0, shadowLatitude = 0;
    int32_t shadow9to15 = 0;
    double wallShadowLevel = 0, skyMapLevel = 0, skyMapDiameter = 0;
    int32_t mmUnits25D = 0;
    double viewScale = 0, viewOriginX = 0, viewOriginY = 0;
    double rangeScale = 0, rangeOriginX = 0, rangeOriginY = 0;
    std::array<double, 9> markJumpScale{}, markJumpX{}, markJumpY{};   // entries 1 to 8
    std::array<int32_t, 9> markJumpGroup{};
    double textBackgroundMargin = 0;
    int32_t textBackground = 0;
    std::array<double, 10> parallelSpacing{};
    double parallelEndOffset = 0;
    std::array<int32_t, 13> drawOptions{};
    std::array<int32_t, 3> eyeAngleH{};
    double eyeHeight1 = 0, eyeDistance1 = 0, eyeHeight2 = 0, eyeDistance2 = 0, eyeAngleV3 = 0;
    double lastLineLength = 0, lastBoxX = 0, lastBoxY = 0, lastCircleRadius = 0;
    int32_t solidAnyColor = 0, solidColor = 0;

    std::array<double, 11> textKindSizeX{}, textKindSizeY{}, textKindSpacing{};
    std::array<int32_t, 11> textKindColor{};
    double textSizeX = 0, textSizeY = 0, textSpacing = 0;
    int32_t textColor = 0, textKind = 0;
    double textArrangePitch = 0, textArrangeCount = 0;
    int32_t textBaseShiftOn = 0;
    std::array<double, 3> textBaseShiftX{}, textBaseShiftY{};
};

struct JwwDocument {
    QString fileName;
    JwwHeader header;
    JwwDataSet data;
};

struct JwwPickPoint {
    double x = 0, y = 0;
    int16_t valid = 0;
};

// The view of one drawing surface; the surface itself is the drawing walk's business.
struct JwwView {
    float zoom = 1.0f;
    int16_t redrawn = 0;
    double centerX = 0, centerY = 0;
    float factorX = 0, factorY = 0;
    float previousZoom = 0;
    double previousCenterX = 0, previousCenterY = 0;
    std::array<int32_t, kPens> screenColor{};
};

// Every header field to its default but the layer-group and layer tables and names.
void JwwHeader_Defaults(JwwHeader& header);
// The layer-group and layer tables and names to their defaults.
void JwwLayers_Defaults(JwwHeader& header);
void JwwDataSet_Clear(JwwDataSet& data);
void JwwLists_Clear(JwwEntityLists& lists);
// The empty default document.
void JwwDoc_Init(JwwDocument& doc);
// Write layer group and every group and layer setting from source into target.
void JwwLayers_Copy(const JwwHeader& source, JwwHeader& target);
// A copy of header a with the write layer group and every layer-group and layer setting of b.
JwwHeader JwwHeader_WithLayers(const JwwHeader& a, const JwwHeader& b);

}  // namespace cadpick
