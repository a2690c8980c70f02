#pragma once
// A stored value a quantity counted as 0, as no entry could have written it (a list mark's field,
// a setting: StoredNumber_Damaged), and what is said of such values once the quantities are made:
// the calculations (calc/family/calc_zeroed.h), the semi-frame sheet and the slits.
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/plan_fields_unread.h"

#include <QHashFunctions>
#include <QString>
#include <QVector>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qrt95 {

struct ListDamagedValue;

struct ZeroedValue {
    int16_t floor = 0;   // the floor whose list or setting holds it; 0 for a list or setting of the job
    QString where;       // "柱リスト(CLMlist02.d8e)の符号<C1>", "初期設定(VuvSyoki.d8e)"
    QString field;       // "主筋径", "階高"
    QString value;       // as stored
    bool operator==(const ZeroedValue&) const = default;
};
inline size_t qHash(const ZeroedValue& v, size_t seed = 0) noexcept
{
    return qHashMulti(seed, v.floor, v.where, v.field, v.value);
}

// Floor `floor`'s storey height (its settings text `stored`) where it is in a damaged form
// (StoreyHeight_Damaged), as the settings name it.
void Zeroed_StoreyHeight(QVector<ZeroedValue>& out, int16_t floor, const QString& stored);
struct JobSettings;
// The settings' values of lines the reading could not read whole that a calculation of floor
// `floor` counts as 0: that floor's storey height and laps, and those of the job (its levels, the
// foundation laps, the rate), as the settings name them (Settings_DamagedItems).
void Zeroed_SettingsUnread(QVector<ZeroedValue>& out, int16_t floor, const JobSettings& s);
// A list's values counted as 0 as a reading took them (list_damaged_values.h: those in a form no
// entry writes, of the fields the reader takes; a value counted as another number, "12*5" as 12,
// is not one), placed as the calculations place them: `list` ("梁リスト") with its file and the
// mark ("梁リスト(BEMlist02.d8e)の符号<G1>").
void Zeroed_ListValues(QVector<ZeroedValue>& out, int16_t floor, const QString& list, const QString& file,
                       const std::vector<ListDamagedValue>& values);

struct JobSettings;
class ZeroedPlanValue;

// The plans whose elements' values the calculations read as numbers, each with its file.
enum class ZeroedPlan : uint8_t {
    Beams, Walls, Columns, Slabs, Areas, Mats, Footings, StripFootings, ColumnParts, Openings, Slits, SlitKinds
};

// What a run's readings counted as 0, field by field: the values a run may read are held with
// their place and field (a list's marks as the list is read, the settings), each reading that
// counts one as 0 tells it (StoredZeroRecorder), and the values so told are what the run names,
// each once, in the order they were first counted. A value held that no reading counts as 0, and
// a text told that no place holds (one the calculation made itself), are not named.
class ZeroedReadings final : public StoredZeroRecorder {
public:
    ZeroedReadings() = default;
    // (a copy would write its held texts into the blocks it shares with this one)
    ZeroedReadings(const ZeroedReadings&) = delete;
    ZeroedReadings& operator=(const ZeroedReadings&) = delete;
    // The list `list` ("梁リスト") in file `file` of floor `floor` (0 for a list of the job), to hold
    // its marks' values under: its number.
    int list(int16_t floor, const QString& list, const QString& file);
    // A value of mark `mark` of list `list` (its number), the field named `field` (UTF-8). A
    // value a reading may count as 0 (the caller holds no other) is given a text of its own
    // first (the same characters), held for this field alone: the file reading shares the text
    // of equal short values.
    void hold(QString& value, int list, const QString& mark, const char* field);
    // Every value of the settings the calculations read (storey heights, laps, levels, the rate,
    // the cantilever slabs' end-bar diameters and counts), each with its floor and item (given
    // texts of their own as list values are).
    void holdSettings(JobSettings& s);

    bool countedAsZero(QStringView stored) override;
    // Tells the plan value being read (ZeroedPlanValue), if any.
    void countedAsZeroElsewhere() override;
    // A plan element of floor `floor` that a calculation takes: each value its file's reader could
    // not read (kept as 0) is told, placed by plan and element ("2階の梁伏図(Beam02.d8e)の梁<G1>の
    // 梁巾 1E+308"). `element` is its name, or its number in the file where it has none. Given
    // `fields` (captions), only the values of those fields are told: those a reading takes of
    // an element whose other values it never reads.
    void planUnread(int floor, ZeroedPlan plan, const QString& element, const PlanFieldsUnread& unread,
                    std::initializer_list<const char*> fields = {});

    // Whether values counted as 0 while a list's marks were converted wait for their marks to be
    // taken (ZeroedReadingsKeptBack).
    bool keepsBack() const { return !keptBack_.empty(); }
    // Mark `mark` of list `list` (its number) is taken for an element: the values of the mark
    // counted as 0 while the list was converted are named now.
    void markTaken(int list, const QString& mark);

    // The values counted as 0 since the last take, each once a run.
    QVector<ZeroedValue> take();

private:
    struct Place {
        int16_t floor = 0;
        QString where;   // "梁リスト(BEMlist02.d8e)", "初期設定(VuvSyoki.d8e)"
    };
    struct Held {
        QString value;          // kept, so that its text stays where it was held
        int place = 0;
        int16_t floor = 0;
        QString mark;           // "" for a setting
        const char* field = nullptr;
        QString item;           // a setting's item, where field is nullptr
        bool named = false;
    };
    friend class ZeroedPlanValue;
    friend class ZeroedReadingsKeptBack;
    void add(QString& value, Held held);
    // The same characters in a text of their own, cut from a block shared by many (one
    // allocation for many held values).
    QString ownText(const QString& value);
    ZeroedValue valueOf(const Held& h) const;
    // A value of a plan element, told once a run.
    void tellPlan(int floor, ZeroedPlan plan, const QString* element, const QString& field, const QString& value);
    Held* heldAt(const QChar* at);

    std::vector<Place> places_;
    // Each held value once (a value held again is given another text of its own), put in the
    // order of where their texts begin when a reading tells one.
    std::vector<Held> held_;
    size_t sorted_ = 0;   // the first held_ in that order
    QString block_;             // the texts of the values held last, each followed by a 0
    qsizetype blockUsed_ = 0;   // its first character no text was cut from
    QVector<ZeroedValue> told_;
    const ZeroedPlanValue* plan_ = nullptr;   // the innermost plan value being read
    // values counted as 0 while a list was converted, each with its list and mark
    struct KeptBack {
        int place = 0;
        QString mark;
        const QChar* text = nullptr;   // the held value's
    };
    bool keepBack_ = false;
    std::vector<KeptBack> keptBack_;
};

// While it lives, a held value that a reading counts as 0 is not named yet but kept back with its
// mark: a list's conversion when it is read (each diameter field to the diameters it gives, read
// once for every element that takes the mark) reads every mark, also those no element takes. A
// value kept back is named once a calculation takes its mark for an element
// (ZeroedReadings::markTaken).
class ZeroedReadingsKeptBack {
public:
    ZeroedReadingsKeptBack() noexcept;
    ~ZeroedReadingsKeptBack();
    ZeroedReadingsKeptBack(const ZeroedReadingsKeptBack&) = delete;
    ZeroedReadingsKeptBack& operator=(const ZeroedReadingsKeptBack&) = delete;

private:
    ZeroedReadings* readings_;
    bool before_ = false;
};

// A plan element's value read by a calculation (a level region's level, the step a beam's name
// gives, a column's or wall's height in its name, a mat's depth): while it lives, a text the
// reading counts as 0 that no held value holds is told as this value, placed by floor, plan and
// element ("2階の梁伏図(Beam02.d8e)の梁<G1H1e3>の名前の段差 1e3"; no element for a level
// region, named by its level). Only a reading that counts the value as 0 builds any text: on a
// sound value the scope costs two pointers. `element` and `value` must outlive the scope; keep
// it around the reading of this one value.
class ZeroedPlanValue {
public:
    ZeroedPlanValue(int floor, ZeroedPlan plan, const QString* element, const char* field, QStringView value) noexcept;
    ~ZeroedPlanValue();
    ZeroedPlanValue(const ZeroedPlanValue&) = delete;
    ZeroedPlanValue& operator=(const ZeroedPlanValue&) = delete;

private:
    friend class ZeroedReadings;
    ZeroedReadings* readings_;
    const ZeroedPlanValue* before_ = nullptr;
    int16_t floor_;
    ZeroedPlan plan_;
    const QString* element_;
    const char* field_;
    QStringView value_;
};

// The recorder of this thread's run, as long as the scope lives; nullptr outside one.
ZeroedReadings* ZeroedReadings_Current();
// A calculation takes a plan element of floor `floor` named `name` whose values are `unread`:
// ZeroedReadings::planUnread on this thread's run, if any (a nameless element named by its
// number in the file, "3番目"); nothing for an element read whole.
// Given `fields`, only the values of those fields (ZeroedReadings::planUnread).
void ZeroedReadings_PlanUnread(int floor, ZeroedPlan plan, const QString& name, const PlanFieldsUnread& unread,
                               std::initializer_list<const char*> fields = {});
inline void ZeroedReadings_PlanTaken(int floor, ZeroedPlan plan, const QString& name, const PlanFieldsUnread& unread,
                                     std::initializer_list<const char*> fields = {})
{
    if (!unread.empty())
        ZeroedReadings_PlanUnread(floor, plan, name, unread, fields);
}
// The same values as a reading outside a run names them itself (the slit step, the slit tally):
// appended to `out` where it does not hold them yet, placed as ZeroedReadings places them.
void Zeroed_PlanValues(QVector<ZeroedValue>& out, int floor, ZeroedPlan plan, const QString& name,
                       const PlanFieldsUnread& unread, std::initializer_list<const char*> fields = {});
class ZeroedReadingsScope {
public:
    explicit ZeroedReadingsScope(ZeroedReadings& r);
    ~ZeroedReadingsScope();
    ZeroedReadingsScope(const ZeroedReadingsScope&) = delete;
    ZeroedReadingsScope& operator=(const ZeroedReadingsScope&) = delete;

private:
    ZeroedReadings* before_;
    StoredZeroRecorderScope readings_;
};

// "2階の柱リスト(CLMlist02.d8e)の符号<C1>の主筋径 1e999": the value, its place and its field.
QString ZeroedValue_Text(const ZeroedValue& v);
// What is said once quantities were made that counted such values as 0; "" for none.
QString Zeroed_Message(const QVector<ZeroedValue>& values);

} // namespace qrt95
