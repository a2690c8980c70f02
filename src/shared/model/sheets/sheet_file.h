#pragma once
// Calculation sheet files: key & "_CT" or "_CTG_LST" & NN & ".d8e" in the job folder, one
// SheetRow of 52 values per line (key by element kind, NN the floor index 0 .. 26), CP932 on
// disk. The row, the table of its fields in file order, the reader and the writer.
#include "platform/core/currency.h"
#include "platform/core/vbarray.h"

#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vb {
class OutputFile;
}

namespace qrt95 {

class JobFileReader;

constexpr int kSheetMaxRows = 5000;
constexpr int kSheetKinds = 14;   // element kind index 0 .. 13

// The file key of an element kind index ("KISO_CTG_LST" .. "ZAT3_CTG_LST"); "" outside 0 .. 13.
QString SheetCategory_Key(int kind);

enum class SheetField : uint8_t;

// One calculation-sheet row: the row number (not in the file) and its 52 fields, in three
// parts: concrete and formwork (C_), rebar (T_) and sub-base (StGr_, then the items under
// footings, Kiso, and slabs on grade, Doma). "Places" (Kasyo) is the number of identical
// elements the row stands for.
struct SheetRow {
    int16_t RowNo = 0;
    // concrete and formwork part
    QString C_MeiSyo;              // name, mark and size; "図NNN】" before it on a type's first row
    QString C_ConcSiki;            // concrete formula (m3 of one element)
    vb::Currency C_ConcTi;         // its value
    int16_t C_ConcKasyo = 0;       // places of the concrete
    vb::Currency C_ConcVol;        // concrete volume: value × places
    QString C_KataSiki;            // formwork formula ("B" curved, "DPL" deck)
    vb::Currency C_KataTi;         // its value
    int16_t C_KataKasyo = 0;       // places of the formwork
    vb::Currency C_HeimenKata;     // plane formwork area
    vb::Currency C_KyokumenKata;   // curved formwork area
    vb::Currency C_DeckKata;       // deck formwork area; 0 in rows of the older layouts
    // rebar part
    QString T_MeiSyo;              // name, mark and size of the bar row
    int16_t T_Kei = 0;             // diameter in mm
    QString T_NagaSiki;            // length formula of one bar ("d" the diameter; "k" count suffix)
    vb::Currency T_TaniNaga;       // unit length in m
    float T_TugiteSu = 0;          // joints of one bar
    QString T_HonSiki;             // count formula
    vb::Currency T_HonSu;          // number of bars
    int16_t T_Kasyo = 0;           // places of the bar row
    vb::Currency T_ZenNaga;        // total length: unit length × bars × places
    vb::Currency T_TugiteKasyo;    // total joints: joints × bars × places
    // sub-base part
    QString StGr_MeiSyo;           // name on a type's first row
    QString StGr_Siki;             // area formula (m2 of one element)
    float StGr_Menseki = 0;        // its value
    int16_t StGr_Kasyo = 0;        // places of the area
    vb::Currency StGr_MensekiKei;  // total area: value × places
    // sub-base items: thickness (Atu, m), area (M2), volume (M3)
    float KisoSuteAtu = 0, KisoSuteM2 = 0, KisoSuteM3 = 0;             // blinding under footings
    float KisoJariAtu = 0, KisoJariM2 = 0, KisoJariM3 = 0;             // gravel
    float KisoDannetuAtu = 0, KisoDannetuM2 = 0, KisoDannetuM3 = 0;    // insulation
    float KisoBousituM2 = 0;                                           // moisture-proof sheet
    float KisoSunaAtu = 0, KisoSunaM2 = 0, KisoSunaM3 = 0;             // sand
    float DomaSuteAtu = 0, DomaSuteM2 = 0, DomaSuteM3 = 0;             // blinding under slabs on grade
    float DomaJariAtu = 0, DomaJariM2 = 0, DomaJariM3 = 0;             // gravel
    float DomaDannetuAtu = 0, DomaDannetuM2 = 0, DomaDannetuM3 = 0;    // insulation
    float DomaBousituM2 = 0;                                           // moisture-proof sheet
    float DomaSunaAtu = 0, DomaSunaM2 = 0, DomaSunaM3 = 0;             // sand

    // In memory only, never in the file: the parts of the row (SheetRowPart) the calculation that
    // built it wrote as deductions (an opening's area taken off its wall), and whether it was read
    // from a file, where a part is a deduction as its formula is written ("-…", "▲…").
    uint8_t deducts = 0;
    bool readFromFile = false;

    // The 26 sub-base items in file order, and all of them set to 0.
    std::array<float, 26> subBaseValues() const;
    void clearSubBase();
    // A sub-base item (kSubBaseFirst .. kSubBaseLast) by its field.
    float& subBase(SheetField f);
    float subBase(SheetField f) const;
};

// The fields by name; the value is the field's position in the line (1 .. 52).
enum class SheetField : uint8_t {
    C_MeiSyo = 1, C_ConcSiki, C_ConcTi, C_ConcKasyo, C_ConcVol, C_KataSiki, C_KataTi, C_KataKasyo,
    C_HeimenKata, C_KyokumenKata, C_DeckKata,
    T_MeiSyo, T_Kei, T_NagaSiki, T_TaniNaga, T_TugiteSu, T_HonSiki, T_HonSu, T_Kasyo, T_ZenNaga,
    T_TugiteKasyo,
    StGr_MeiSyo, StGr_Siki, StGr_Menseki, StGr_Kasyo, StGr_MensekiKei,
    KisoSuteAtu, KisoSuteM2, KisoSuteM3, KisoJariAtu, KisoJariM2, KisoJariM3,
    KisoDannetuAtu, KisoDannetuM2, KisoDannetuM3, KisoBousituM2, KisoSunaAtu, KisoSunaM2, KisoSunaM3,
    DomaSuteAtu, DomaSuteM2, DomaSuteM3, DomaJariAtu, DomaJariM2, DomaJariM3,
    DomaDannetuAtu, DomaDannetuM2, DomaDannetuM3, DomaBousituM2, DomaSunaAtu, DomaSunaM2, DomaSunaM3,
};
constexpr int kSheetFieldCount = 52;

enum class SheetFieldType : uint8_t { Text, Int16, Currency, Single };

// One field of the table: its name, type and member (the one pointer of its type is set).
struct SheetFieldDef {
    SheetField field;
    const char* name;
    SheetFieldType type;
    QString SheetRow::* text = nullptr;
    int16_t SheetRow::* int16 = nullptr;
    vb::Currency SheetRow::* currency = nullptr;
    float SheetRow::* single = nullptr;

    constexpr SheetFieldDef(SheetField f, const char* n, QString SheetRow::* m)
        : field(f), name(n), type(SheetFieldType::Text), text(m) {}
    constexpr SheetFieldDef(SheetField f, const char* n, int16_t SheetRow::* m)
        : field(f), name(n), type(SheetFieldType::Int16), int16(m) {}
    constexpr SheetFieldDef(SheetField f, const char* n, vb::Currency SheetRow::* m)
        : field(f), name(n), type(SheetFieldType::Currency), currency(m) {}
    constexpr SheetFieldDef(SheetField f, const char* n, float SheetRow::* m)
        : field(f), name(n), type(SheetFieldType::Single), single(m) {}
};

#define FRAMEQS_SHEET_FIELD(name) SheetFieldDef(SheetField::name, #name, &SheetRow::name)
// The fields in the order of the file's line.
inline constexpr std::array<SheetFieldDef, kSheetFieldCount> kSheetFields = {
    FRAMEQS_SHEET_FIELD(C_MeiSyo), FRAMEQS_SHEET_FIELD(C_ConcSiki), FRAMEQS_SHEET_FIELD(C_ConcTi),
    FRAMEQS_SHEET_FIELD(C_ConcKasyo), FRAMEQS_SHEET_FIELD(C_ConcVol), FRAMEQS_SHEET_FIELD(C_KataSiki),
    FRAMEQS_SHEET_FIELD(C_KataTi), FRAMEQS_SHEET_FIELD(C_KataKasyo), FRAMEQS_SHEET_FIELD(C_HeimenKata),
    FRAMEQS_SHEET_FIELD(C_KyokumenKata), FRAMEQS_SHEET_FIELD(C_DeckKata),
    FRAMEQS_SHEET_FIELD(T_MeiSyo), FRAMEQS_SHEET_FIELD(T_Kei), FRAMEQS_SHEET_FIELD(T_NagaSiki),
    FRAMEQS_SHEET_FIELD(T_TaniNaga), FRAMEQS_SHEET_FIELD(T_TugiteSu), FRAMEQS_SHEET_FIELD(T_HonSiki),
    FRAMEQS_SHEET_FIELD(T_HonSu), FRAMEQS_SHEET_FIELD(T_Kasyo), FRAMEQS_SHEET_FIELD(T_ZenNaga),
    FRAMEQS_SHEET_FIELD(T_TugiteKasyo),
    FRAMEQS_SHEET_FIELD(StGr_MeiSyo), FRAMEQS_SHEET_FIELD(StGr_Siki), FRAMEQS_SHEET_FIELD(StGr_Menseki),
    FRAMEQS_SHEET_FIELD(StGr_Kasyo), FRAMEQS_SHEET_FIELD(StGr_MensekiKei),
    FRAMEQS_SHEET_FIELD(KisoSuteAtu), FRAMEQS_SHEET_FIELD(KisoSuteM2), FRAMEQS_SHEET_FIELD(KisoSuteM3),
    FRAMEQS_SHEET_FIELD(KisoJariAtu), FRAMEQS_SHEET_FIELD(KisoJariM2), FRAMEQS_SHEET_FIELD(KisoJariM3),
    FRAMEQS_SHEET_FIELD(KisoDannetuAtu), FRAMEQS_SHEET_FIELD(KisoDannetuM2), FRAMEQS_SHEET_FIELD(KisoDannetuM3),
    FRAMEQS_SHEET_FIELD(KisoBousituM2), FRAMEQS_SHEET_FIELD(KisoSunaAtu), FRAMEQS_SHEET_FIELD(KisoSunaM2),
    FRAMEQS_SHEET_FIELD(KisoSunaM3),
    FRAMEQS_SHEET_FIELD(DomaSuteAtu), FRAMEQS_SHEET_FIELD(DomaSuteM2), FRAMEQS_SHEET_FIELD(DomaSuteM3),
    FRAMEQS_SHEET_FIELD(DomaJariAtu), FRAMEQS_SHEET_FIELD(DomaJariM2), FRAMEQS_SHEET_FIELD(DomaJariM3),
    FRAMEQS_SHEET_FIELD(DomaDannetuAtu), FRAMEQS_SHEET_FIELD(DomaDannetuM2), FRAMEQS_SHEET_FIELD(DomaDannetuM3),
    FRAMEQS_SHEET_FIELD(DomaBousituM2), FRAMEQS_SHEET_FIELD(DomaSunaAtu), FRAMEQS_SHEET_FIELD(DomaSunaM2),
    FRAMEQS_SHEET_FIELD(DomaSunaM3),
};
#undef FRAMEQS_SHEET_FIELD

constexpr bool sheetFieldsInOrder()
{
    for (size_t i = 0; i < kSheetFields.size(); ++i)
        if (size_t(kSheetFields[i].field) != i + 1)
            return false;
    return true;
}
static_assert(sheetFieldsInOrder(), "kSheetFields stands in file order");

inline constexpr const SheetFieldDef& SheetField_Def(SheetField f) { return kSheetFields[size_t(f) - 1]; }
inline constexpr int SheetField_Number(SheetField f) { return int(f); }

// Calls fn with a reference to the field of the row (QString, int16_t, vb::Currency or float).
template <typename Row, typename Fn>
decltype(auto) SheetField_Apply(Row& row, SheetField f, Fn&& fn)
{
    const SheetFieldDef& d = SheetField_Def(f);
    switch (d.type) {
    case SheetFieldType::Text: return fn(row.*d.text);
    case SheetFieldType::Int16: return fn(row.*d.int16);
    case SheetFieldType::Currency: return fn(row.*d.currency);
    case SheetFieldType::Single: break;
    }
    return fn(row.*d.single);
}

// Copies one field from a row to another.
inline void SheetField_Copy(SheetField f, const SheetRow& from, SheetRow& to)
{
    const SheetFieldDef& d = SheetField_Def(f);
    switch (d.type) {
    case SheetFieldType::Text: to.*d.text = from.*d.text; return;
    case SheetFieldType::Int16: to.*d.int16 = from.*d.int16; return;
    case SheetFieldType::Currency: to.*d.currency = from.*d.currency; return;
    case SheetFieldType::Single: to.*d.single = from.*d.single; return;
    }
}

// The fields of the three parts, first and last.
constexpr SheetField kConcFirst = SheetField::C_MeiSyo, kConcLast = SheetField::C_DeckKata;
constexpr SheetField kRebarFirst = SheetField::T_MeiSyo, kRebarLast = SheetField::T_TugiteKasyo;
constexpr SheetField kSubBaseFirst = SheetField::KisoSuteAtu, kSubBaseLast = SheetField::DomaSunaM3;

inline float& SheetRow::subBase(SheetField f) { return this->*SheetField_Def(f).single; }
inline float SheetRow::subBase(SheetField f) const { return this->*SheetField_Def(f).single; }

// The sub-base items that come in threes: thickness, area and volume.
struct SubBaseLayer {
    SheetField thickness, area, volume;
};
inline constexpr SubBaseLayer kKisoSute{SheetField::KisoSuteAtu, SheetField::KisoSuteM2, SheetField::KisoSuteM3};
inline constexpr SubBaseLayer kKisoJari{SheetField::KisoJariAtu, SheetField::KisoJariM2, SheetField::KisoJariM3};
inline constexpr SubBaseLayer kKisoDannetu{SheetField::KisoDannetuAtu, SheetField::KisoDannetuM2,
                                           SheetField::KisoDannetuM3};
inline constexpr SubBaseLayer kKisoSuna{SheetField::KisoSunaAtu, SheetField::KisoSunaM2, SheetField::KisoSunaM3};
inline constexpr SubBaseLayer kDomaSute{SheetField::DomaSuteAtu, SheetField::DomaSuteM2, SheetField::DomaSuteM3};
inline constexpr SubBaseLayer kDomaJari{SheetField::DomaJariAtu, SheetField::DomaJariM2, SheetField::DomaJariM3};
inline constexpr SubBaseLayer kDomaDannetu{SheetField::DomaDannetuAtu, SheetField::DomaDannetuM2,
                                           SheetField::DomaDannetuM3};
inline constexpr SubBaseLayer kDomaSuna{SheetField::DomaSunaAtu, SheetField::DomaSunaM2, SheetField::DomaSunaM3};
// In file order: footing blinding, gravel, insulation, sand; slab blinding, gravel, insulation, sand.
inline constexpr std::array<SubBaseLayer, 8> kSubBaseLayers = {kKisoSute, kKisoJari, kKisoDannetu, kKisoSuna,
                                                               kDomaSute, kDomaJari, kDomaDannetu, kDomaSuna};
// The moisture-proof sheets, which have an area only: footing, slab.
inline constexpr std::array<SheetField, 2> kSubBaseDamp = {SheetField::KisoBousituM2, SheetField::DomaBousituM2};

// The layer a sub-base item belongs to; nullptr for the moisture-proof sheets and other fields.
inline constexpr const SubBaseLayer* SubBaseLayer_Of(SheetField f)
{
    for (const SubBaseLayer& l : kSubBaseLayers)
        if (l.thickness == f || l.area == f || l.volume == f)
            return &l;
    return nullptr;
}
inline constexpr bool SubBase_IsDamp(SheetField f) { return f == kSubBaseDamp[0] || f == kSubBaseDamp[1]; }

// Reads the sheet of element kind `kind` and floor index `kaiNo`: clears the count
// and every row of the array, then stores the rows from index 1. Rows of the older
// layouts are upgraded; the "***" layout marks of C_KataSiki and StGr_MeiSyo are removed.
// Reading stops at the first failure (the failing row is counted, with the fields read
// before the failure), at kSheetMaxRows rows, or at the bound of the array. A failure is a
// number field whose text is not a number as a whole ("abc", "12x"), a number out of its
// field's range, or a row cut short by the end of the file; the rows after it are not read.
// damagedRow, when given, receives the failing row (0 when the file was read whole).
void SheetCategory_Read(int16_t kind, int16_t kaiNo, int16_t& count, vb::Array1<SheetRow>& rows,
                        int16_t* damagedRow = nullptr);

// The sheet of element kind `kind` and floor index `kaiNo` read as SheetCategory_Read reads it,
// into `rows` sized to the rows read (its rows reused, each emptied before it is read into).
void SheetCategory_Rows(int16_t kind, int16_t kaiNo, std::vector<SheetRow>& rows, int16_t* damagedRow = nullptr);

// How a reader tells a row's sub-base items of the older layout (two thicknesses and two
// amounts) from the 26 of the current one.
enum class SheetSubBaseLayout : uint8_t {
    // from the first row whose formwork formula is a text without the mark on, every row holds
    // the older items (the sheets' own reader)
    FormworkMarkOnward,
    // each row by its own sub-base name and formula: the current items when the name holds the
    // mark or the formula is empty, else the older ones (the earthwork sheet's sub-base rows)
    SubBaseMarkOfTheRow,
};

// The rows of a file of sheet rows at a Windows path, read as SheetCategory_Read reads them
// (`kind` decides the sub-base items of older rows); a missing file gives none.
QVector<SheetRow> SheetFile_ReadPath(const QString& winPath, int kind, int16_t* damagedRow = nullptr,
                                     SheetSubBaseLayout layout = SheetSubBaseLayout::FormworkMarkOnward);

// Deletes the sheets of floor indexes firstFloor .. lastFloor and kinds
// firstKind .. lastKind that exist.
void SheetCategory_Delete(int16_t firstFloor, int16_t lastFloor, int16_t firstKind, int16_t lastKind);

// The 52 values of a row as one line of the file, C_KataSiki and StGr_MeiSyo ending with "***".
QString SheetRow_Line(const SheetRow& row);

// Replaces the file at the Windows path with the rows. Returns false and the reason
// when it cannot be written; the previous file then stays as it was.
bool SheetFile_Write(const QString& winPath, const QVector<SheetRow>& rows, QString* error = nullptr);

// The rows as the file's text, each line ending in CRLF, and that text written as
// SheetFile_Write writes it: for one set of rows saved under several names.
QString SheetFile_Text(const QVector<SheetRow>& rows);
// The same text in the Windows-31J bytes the file holds.
QByteArray SheetFile_Bytes(const QVector<SheetRow>& rows);
bool SheetFile_WriteText(const QString& winPath, const QString& text, QString* error = nullptr);
bool SheetFile_WriteBytes(const QString& winPath, const QByteArray& bytes, QString* error = nullptr);

// Whether the working copy (or the automatic result) of kind and floor index holds a row: the
// first 19 values of the file can be read.
bool SheetFile_HoldsRow(int kind, int kaiNo, bool workingCopy = true);

// Writes rows 1 .. count of the array as the working copy (or the automatic result)
// of element kind `kind` and floor index kaiNo in the open job's folder.
bool SheetCategory_Write(int16_t kind, int16_t kaiNo, int16_t count, const vb::Array1<SheetRow>& rows,
                         bool workingCopy = true, QString* error = nullptr);

// Some of a row's fields, one after another, as other files of the sheets hold them (the
// editor's histories): read from a job file, and written as one Write # line.
void SheetFields_Read(JobFileReader& in, SheetRow& row, std::initializer_list<SheetField> fields);
void SheetFields_Write(vb::OutputFile& out, const SheetRow& row, std::initializer_list<SheetField> fields);

// Whether the job folder holds the history of any sheet; all of them deleted (false when one
// cannot be).
bool KosinFiles_Exist();
bool KosinFiles_DeleteAll();

} // namespace qrt95
