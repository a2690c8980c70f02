#pragma once
// The open job's settings and their file "VuvSyoki.d8e": the record, the one description of
// the file's items, its reader VuvSyoki_Open, its writer VuvSyoki_Write and the clearing.
#include "platform/core/vbarray.h"

#include <QString>

#include <functional>
#include <vector>
#include <QStringList>
#include <cstdint>
#include <span>

namespace qrt95 {

constexpr int kMaxFloors = 25;   // floor lines in the settings file
constexpr int kFloorSlots = 26;  // per-floor arrays run 0 .. kFloorSlots
constexpr int kLevelCount = 5;   // CL-GL level lines

struct JobSettings {
    // line 1
    QString KataSasihiki;   // formwork deduction at joints "0" / "1" / "2"
    QString TekkinInpSw;    // rebar calculation "1" / "0"
    QString Syoki3;         // SD390 diameter as written
    QString TekkinRitu;     // rebar premium rate, percent
    QString ConcClass;      // ground-slab lengths "L1*L2*L3"
    QString Syoki_L1;
    QString Syoki_L2;
    QString Syoki_L3;
    // line 2
    QString AssetuSpec;     // pressure-welding option 0 .. 4
    QString Syoki2_2;       // pressure-welding diameter
    QString TikaSu;         // basement floors
    QString TijoSu;         // above-ground floors
    QString ToyaSu;         // penthouse floors
    // derived
    int16_t KaiSu = 0;      // TikaSu + TijoSu + ToyaSu, 0 .. kMaxFloors
    QString Syoki_dmL1;
    QString Syoki_dmL2;
    QString Syoki_dmL3;
    QString SD390Dia;
    // per floor, slots 0 .. 26 (the file fills 1 .. 25)
    vb::Array1<QString> KaiName{0, kFloorSlots};
    vb::Array1<QString> KaiHeight{0, kFloorSlots};
    vb::Array1<QString> KaiL1{0, kFloorSlots};
    vb::Array1<QString> KaiL2{0, kFloorSlots};
    // CL-GL levels, slots 1 .. 5
    vb::Array1<QString> KisoSyoki{1, kLevelCount};
    // line 33
    QString ClmHoopRitu;
    QString WallBeamSw;
    QString BeamHukuSpec;
    QString PassSlabSpec;
    QString cSlabBotKei;
    QString cSlabBotHon;
    QString cSlabTopKei;
    QString cSlabTopHon;
    // lines 34, 35
    QString KBemSuteHaba;   // "100" / "50"
    QString ClmTopHook;     // "0" / "1"

    // The file's items as the last reading found them (or the last write wrote them), in file
    // order (settingsFileItems), and what the record held of each once read. The writer writes
    // an item as the file held it while the record still holds that for it: a value no entry
    // changed goes back as stored.
    struct StoredItem {
        bool present = false;   // the reading found the item
        QString text;           // the item as the file held it
        QStringList read;       // the record's values made from it, once read
    };
    std::vector<StoredItem> stored;
    // The file's lines the last reading could not read whole: a line of the layout (1-based)
    // holding a value too many or too few, missing or cut by a line break, whose items then hold
    // nothing read; and, stray, a line standing for none of the layout's, held before the
    // layout's line `line` (kSettingsLines + 1: after the last), or the layout's line `line` read
    // across line breaks (its items read). A file holding them is left as it is by a write with
    // nothing changed and never written over.
    struct HeldLine {
        int line = 0;
        bool stray = false;
    };
    std::vector<HeldLine> heldLines;
};

JobSettings& jobSettings();
void resetJobSettings();

// ---- the file's description ----

using SettingsText = QString JobSettings::*;

// One item of the file's fixed lines, in file order.
struct SettingsItem {
    int line;             // 1, 2, 33, 34 or 35
    SettingsText field;
    const char* name;     // the field's name
    bool floorCount;      // TikaSu, TijoSu, ToyaSu: the reader adds their values
    const char* emptyAs;  // what the item counts as when empty (UTF-8); nullptr: empty stands
};

// Lines 1 and 2, then 33 to 35. Lines 3 to 27 hold one floor each (its name, then
// floorItem), lines 28 to 32 one level step each.
std::span<const SettingsItem> settingsItems();
constexpr int kFirstFloorLine = 3;
// Puts into every empty item of lines firstLine to lastLine what it counts as (SettingsItem::emptyAs;
// empty foundation lengths of a file naming a concrete class "0", "1" or "2" take that class's
// lengths), the value the settings window shows and writes for it: the reader applies it to a
// file it read, so that every calculation counts an empty item as the window would save it, and
// the window applies it to a job without a file. A stored value is never changed.
// Whether the last reading held the layout's line `line` as not read (its items hold nothing read).
bool Settings_LineUnread(const JobSettings& s, int line);
void Settings_FillEmptyItems(JobSettings& s, int firstLine, int lastLine);
constexpr int kFirstLevelLine = kFirstFloorLine + kMaxFloors;
constexpr int kSettingsLines = kFirstLevelLine + kLevelCount + 2;   // lines 33 to 35 follow the levels

// Every item of the file in file order: the fixed-line items of lines 1 and 2, each floor's name
// and floor item, the level steps, the fixed-line items of lines 33 to 35.
struct SettingsFileItem {
    enum class Kind : uint8_t { Fixed, FloorName, Floor, Level };
    Kind kind = Kind::Fixed;
    int line = 0;
    const SettingsItem* fixed = nullptr;   // Kind::Fixed
    int index = 0;                         // the floor or the level
};
std::span<const SettingsFileItem> settingsFileItems();
// What the record holds of a file item: the fields it is written from (ConcClass from the three
// ground-slab lengths, Syoki3 from SD390Dia, a floor item from the height and its two lengths,
// and the foundation lengths that a length it does not hold reads as).
QStringList settingsItemValues(const JobSettings& s, const SettingsFileItem& item);

// The second item of floor i's line: KaiHeight & "-" & KaiL1 & "+" & KaiL2, an empty KaiL1
// as "00".
QString floorItem(const JobSettings& s, int i);
// Splits a floor item into KaiHeight, KaiL1 and KaiL2 of floor i. An item in the writer's form
// (the height, "-", two characters without "+", "+", at most two characters) splits there, the
// longest height first, so that a height holding a sign ("1e+15", "3500-1") reads back whole;
// another item splits at its first "-": the height before it, the two characters after it, and
// the two after the first "+" past it. A length that reads as 0, or an item without "-", gives
// Syoki_L1 / Syoki_L2.
void splitFloorItem(JobSettings& s, int i, const QString& item);

// Empties the fixed-line items up to lastLine (2: conditions and floor counts; kSettingsLines:
// every item), every floor name and height and the level steps. The per-floor lengths and the
// derived fields stay: the reader sets them.
void clearSettingsItems(JobSettings& s, int lastLine);

// What the start window clears each time it is activated: the settings of lines 1
// and 2, floor names, heights, levels and the floor count.
void clearStartSettings();

// ---- reading and writing ----

// DriveInUse & KojiFolder & "VuvSyoki.d8e".
QString SyokiFilePath();

// Reads the file into jobSettings(). Reports nothing and never throws: a missing file or
// item, or a floor count whose value cannot be formed, leaves the settings it would fill
// as they were.
void VuvSyoki_Open();

// Writes all 35 lines from the record. An item whose values the record holds as the last
// reading gave them (JobSettings::stored) is written as the file held it, byte for byte, a
// damaged one too ("1e+15", "3,500", "x"): no writer changes a value nobody edited. Every other
// item is written from the record: KBemSuteHaba from the lean-concrete option (true = 100 mm)
// and ClmTopHook from the column-top hook option (true = always) where the option differs from
// what the stored item selects (Settings_LeanConcrete100, Settings_ColumnTopHookAlways),
// ConcClass from the ground-slab lengths and Syoki3 from SD390Dia; those changes stay in the
// record. Texts the file cannot hold as they are (a double quote that would not read back, a
// length that is not two characters) are first put into the form that reads back unchanged, in
// the record too; a stored item holding a quote that reads back (""35" gives "35) goes back as
// stored. Where the record holds every item as read (Settings_AsRead), nothing is written; once
// written, the record holds what was written as read (JobSettings::stored). The file is replaced
// only when it has been written whole; a failure throws vb::Error and leaves the earlier file as
// it was.
// What a write does with a file whose last reading left lines not read (JobSettings::heldLines)
// once an item is changed: refuses (vb::Error naming the lines, the file as it was), or, given
// the user's word, writes every line afresh from the record, the items of those lines as the
// record holds them, so that the next reading reads the file whole; the record then holds no
// line not read.
enum class SettingsHeldLines { Refuse, WriteAfresh };
void VuvSyoki_Write(JobSettings& s, bool conHaba100, bool clmTopHookAlways,
                    SettingsHeldLines held = SettingsHeldLines::Refuse);
// The lines VuvSyoki_Write(s, conHaba100, clmTopHookAlways) would refuse to write over (see
// Settings_EditedHeldLines); none where it writes or leaves the file as it is.
QStringList VuvSyoki_WriteRefuses(const JobSettings& s, bool conHaba100, bool clmTopHookAlways);
// The same with KBemSuteHaba and ClmTopHook as the record holds them: the file rewritten after a
// setting changed outside the settings window.
void VuvSyoki_Rewrite(JobSettings& s);
// Where the last reading left lines not read (JobSettings::heldLines) and the record no longer
// holds every item as read: those lines' numbers, which a write names as it refuses (vb::Error),
// leaving the file as it was; none otherwise. With nothing changed such a file is not written.
QStringList Settings_EditedHeldLines(const JobSettings& s);
// The last reading found every item of the file and the record holds each as read: a write
// leaves the file as it is, byte for byte.
bool Settings_AsRead(const JobSettings& s);
// The sentence naming those lines, which a refused write and the settings window's question on
// writing such a file begin with.
QString Settings_UnreadLinesSentence(const QStringList& lines);
// What the two option items select, as the settings window shows them: the lean concrete's
// projection is 100 mm for "100" (50 mm for any other text), the column-top hook is always
// made for an item in a form no entry writes or one that reads as 0 or below, as the column
// calculation reads it ("0", "", "-1", "x", "1e+15").
bool Settings_LeanConcrete100(const JobSettings& s);
bool Settings_ColumnTopHookAlways(const JobSettings& s);
bool Settings_TopHookAlways(const QString& clmTopHook);
// The option items in a form neither of their choices writes, which the calculations count as 0:
// a lean-concrete projection other than "100" and "50" (the foundation calculation projects
// the blinding by none), a column-top hook item in a form no entry writes.
bool Settings_LeanConcreteDamaged(const QString& kBemSuteHaba);
bool Settings_TopHookDamaged(const QString& clmTopHook);
// A floor count (TikaSu, TijoSu, ToyaSu) as the job counts it in KaiSu (Val's reading: "1e1" is
// 10); 0 for one too large to hold, which the reading does not take.
double Settings_FloorCount(const QString& count);
// The floor names follow the floor counts: while the three counts are as the last reading gave
// them, each floor name the file held is put back into the record as that reading gave it (a name
// that is not the one the counts give goes back as stored); once a count is changed, the names
// derived from the counts stand.
void Settings_KeepStoredFloorNames(JobSettings& s);

// ---- values ----

// The quantities of the settings holding a value in a form their entries could never have written
// (a storey height, a level or the rate that is no plain number, StoredPlain_Damaged: "x",
// "3,500", a storey height of more than five whole digits; a lap in a form StoredNumber_Damaged
// names: an exponent, a hexadecimal form): one text each, the floor, the item and the value as
// stored ("3階 階高 99999999999999999999"). The calculations count such a value as 0; an empty one
// is not entered. So are the cantilever slabs' end bars the slab calculation counts as 0 or no bar
// ("片持ちスラブ元端筋径 13.5").
QStringList Settings_DamagedValues(const JobSettings& s);
// One such value: the floor it belongs to (0 for a value of the whole job), the item's name as the
// settings window calls it ("階高", "L1", "CL-GL(2)", "鉄筋割増率") and the value as stored.
struct SettingsDamagedValue {
    // Bars: the cantilever slabs' end bars (a diameter, a count), named where the slab
    // calculation's reading counts them as 0 (settings_cantilever.h); Option: the two option
    // items of the last lines (Settings_LeanConcreteDamaged, Settings_TopHookDamaged)
    enum class Kind : uint8_t { StoreyHeight, Lap, Level, Rate, Bars, Option };
    Kind kind = Kind::StoreyHeight;
    int floor = 0;
    QString item;
    QString value;
    bool unread = false;   // its line was not read whole: the value names that line
};
// The same values one by one, in the order Settings_DamagedValues names them.
std::vector<SettingsDamagedValue> Settings_DamagedItems(const JobSettings& s);
// The names of the two option items in those values (their frames' captions).
QString Settings_LeanConcreteItem();
QString Settings_TopHookItem();
// Every value of those items, damaged or not, in that order: its kind, floor (as above), item and
// value as stored.
void Settings_ForEachValue(const JobSettings& s,
                           const std::function<void(SettingsDamagedValue::Kind, int floor, const QString& item,
                                                    const QString& value)>& visit);
// What the settings window says when it opens a file holding such values; "" for none.
QString Settings_DamagedMessage(const JobSettings& s);

// Numeric value of a setting text: its leading decimal number (blanks before it skipped, then
// sign, digits and one decimal point; no exponent), 0 when there is none ("15d" -> 15,
// "29φ以上" -> 29, "1e3" -> 1, "abc" -> 0). Formula texts are read by LeadNum (number_text.h).
double LeadDecimal(const QString& text);

// The name of the job's floor (KaiName); "" for a floor outside its slots.
QString KaiName_At(int floor);
// Rows of a floor grid (header included): KaiSu + 3 when any item of the first two settings
// lines holds a value, else 27 (the settings were missing or unreadable).
int Settings_FloorGridRows();
// The two heads of a floor grid's row: the level ("03層") and the floor's name ("3階"; "基礎" for
// floor 0, "" for a floor without a name).
QString Settings_FloorGridLevel(int floor);
QString Settings_FloorGridFloor(int floor);
// Sign of the leading number: -1, 0 or 1.
int LeadSign(const QString& text);

} // namespace qrt95
