/*
 * Maps each opening mark to two comma-separated text lines and back, driven by one table of member
 * pointers. kDoorItems fixes the order and the names of the value fields, and the reader, the
 * writer, the damage report and the lookups all follow it. Reading hands readMark to
 * ListMarks_Read, which fills the marks, the report and the kept marks of a DoorListRead. Writing
 * passes that kept list on to ListFile_Rewrite together with markReadsBack as the check on the
 * texts. The message methods turn either outcome into Japanese text for the user.
 */
#include "shared/model/jobfiles/door_list_file.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_lines.h"

namespace qrt95 {

using M = DoorMark;
using K = DoorItemKind;

// Row order is file order: the first 30 rows go on line A and the other 16 on line B, so moving a
// row changes what existing files mean. The last number ties a count and its diameter to one bar
// position, 1 to 20, and is 0 for the six sizes.
const std::array<DoorItem, kDoorValueFields> kDoorItems{{
    {"最大横幅", "LblmaxW", &M::maxW, K::Size, 0},
    {"最大縦高", "LblmaxH", &M::maxH, K::Size, 0},
    {"右縦欠込高", "LblhR", &M::hR, K::Size, 0},
    {"右横欠込幅", "LblwR", &M::wR, K::Size, 0},
    {"左縦欠込高", "LblhL", &M::hL, K::Size, 0},
    {"左横欠込幅", "LblwL", &M::wL, K::Size, 0},
    {"左縦筋本", "LblLVhon", &M::LVhon, K::Count, 1},
    {"左縦筋径", "LblLVkei", &M::LVkei, K::Diameter, 1},
    {"上横筋本", "LblHUhon", &M::HUhon, K::Count, 2},
    {"上横筋径", "LblHUkei", &M::HUkei, K::Diameter, 2},
    {"右縦筋本", "LblRVhon", &M::RVhon, K::Count, 3},
    {"右縦筋径", "LblRVkei", &M::RVkei, K::Diameter, 3},
    {"下横筋本", "LblHDhon", &M::HDhon, K::Count, 4},
    {"下横筋径", "LblHDkei", &M::HDkei, K::Diameter, 4},
    {"左上縦筋本", "LblLV1hon", &M::LV1hon, K::Count, 5},
    {"左上縦筋径", "LblLV1kei", &M::LV1kei, K::Diameter, 5},
    {"左下縦筋本", "LblLV2hon", &M::LV2hon, K::Count, 6},
    {"左下縦筋径", "LblLV2kei", &M::LV2kei, K::Diameter, 6},
    {"右上縦筋本", "LblRV1hon", &M::RV1hon, K::Count, 7},
    {"右上縦筋径", "LblRV1kei", &M::RV1kei, K::Diameter, 7},
    {"右下縦筋本", "LblRV2hon", &M::RV2hon, K::Count, 8},
    {"右下縦筋径", "LblRV2kei", &M::RV2kei, K::Diameter, 8},
    {"右中横筋本", "LblRH1hon", &M::RH1hon, K::Count, 9},
    {"右中横筋径", "LblRH1kei", &M::RH1kei, K::Diameter, 9},
    {"左中横筋本", "LblLH1hon", &M::LH1hon, K::Count, 10},
    {"左中横筋径", "LblLH1kei", &M::LH1kei, K::Diameter, 10},
    {"ﾀｲﾌﾟ2下端筋本", "LblRH2hon", &M::RH2hon, K::Count, 11},
    {"ﾀｲﾌﾟ2下端筋径", "LblRH2kei", &M::RH2kei, K::Diameter, 11},
    {"ﾀｲﾌﾟ3下端筋本", "LblRH3hon", &M::RH3hon, K::Count, 12},
    {"ﾀｲﾌﾟ3下端筋径", "LblRH3kei", &M::RH3kei, K::Diameter, 12},
    {"左下斜筋本", "LblBYLDhon", &M::BYLDhon, K::Count, 13},
    {"左下斜筋径", "LblBYLDkei", &M::BYLDkei, K::Diameter, 13},
    {"左上斜筋本", "LblBYLUhon", &M::BYLUhon, K::Count, 14},
    {"左上斜筋径", "LblBYLUkei", &M::BYLUkei, K::Diameter, 14},
    {"右上斜筋本", "LblBYRUhon", &M::BYRUhon, K::Count, 15},
    {"右上斜筋径", "LblBYRUkei", &M::BYRUkei, K::Diameter, 15},
    {"右下斜筋本", "LblBYRDhon", &M::BYRDhon, K::Count, 16},
    {"右下斜筋径", "LblBYRDkei", &M::BYRDkei, K::Diameter, 16},
    {"ﾀｲﾌﾟ2右中斜端筋本", "LblBYR1hon", &M::BYR1hon, K::Count, 17},
    {"ﾀｲﾌﾟ2右中斜端筋径", "LblBYR1kei", &M::BYR1kei, K::Diameter, 17},
    {"ﾀｲﾌﾟ3左中斜端筋本", "LblBYL1hon", &M::BYL1hon, K::Count, 18},
    {"ﾀｲﾌﾟ3左中斜端筋径", "LblBYL1kei", &M::BYL1kei, K::Diameter, 18},
    {"ﾀｲﾌﾟ23右下端斜筋本", "LblBYRD3hon", &M::BYRD3hon, K::Count, 19},
    {"ﾀｲﾌﾟ23右下端斜筋径", "LblBYRD3kei", &M::BYRD3kei, K::Diameter, 19},
    {"ﾀｲﾌﾟ3左下端斜筋本", "LblBYLD3hon", &M::BYLD3hon, K::Count, 20},
    {"ﾀｲﾌﾟ3左下端斜筋径", "LblBYLD3kei", &M::BYLD3kei, K::Diameter, 20},
}};

// Position p of kDoorItems is element p - 1 here, so both tables must keep the same order:
// position 11 is kDoorBars[10], the pair RH2hon and RH2kei.
const std::array<DoorBar, kDoorBarPositions> kDoorBars{{
    {&M::LVhon, &M::LVkei},       {&M::HUhon, &M::HUkei},       {&M::RVhon, &M::RVkei},
    {&M::HDhon, &M::HDkei},       {&M::LV1hon, &M::LV1kei},     {&M::LV2hon, &M::LV2kei},
    {&M::RV1hon, &M::RV1kei},     {&M::RV2hon, &M::RV2kei},     {&M::RH1hon, &M::RH1kei},
    {&M::LH1hon, &M::LH1kei},     {&M::RH2hon, &M::RH2kei},     {&M::RH3hon, &M::RH3kei},
    {&M::BYLDhon, &M::BYLDkei},   {&M::BYLUhon, &M::BYLUkei},   {&M::BYRUhon, &M::BYRUkei},
    {&M::BYRDhon, &M::BYRDkei},   {&M::BYR1hon, &M::BYR1kei},   {&M::BYL1hon, &M::BYL1kei},
    {&M::BYRD3hon, &M::BYRD3kei}, {&M::BYLD3hon, &M::BYLD3kei},
}};

// Exact, case-sensitive match; nullptr when no row has the name. The result points into the
// constant table, so it stays valid and is not to be freed.
const DoorItem* DoorItem_ByName(const QString& name)
{
    for (const DoorItem& it : kDoorItems)
        if (name == QString::fromUtf8(it.name))
            return &it;
    return nullptr;
}

const DoorItem* DoorItem_ByLabel(const QString& label)
{
    for (const DoorItem& it : kDoorItems)
        if (label == QLatin1String(it.label))
            return &it;
    return nullptr;
}

namespace {

// The texts of line A before and after Places; the value fields follow on A (1 to 30) and B.
const std::array<DoorText, 3> kIdentityHead{&M::Symbol, &M::Number, &M::OpeningType};
const std::array<DoorText, 3> kIdentityTail{&M::SymbolKey, &M::NumberKey, &M::WallKey};
constexpr int kLineAValueFields = 30;

// Visits every text that goes into the file. Places is left out because it is a number and has no
// characters to check.
template <class Each> void eachText(const DoorMark& m, Each each)
{
    for (DoorText f : kIdentityHead)
        each(m.*f);
    for (DoorText f : kIdentityTail)
        each(m.*f);
    for (const DoorItem& it : kDoorItems)
        each(m.*it.field);
}

// One text that cannot be written is enough to refuse the whole mark.
bool markReadsBack(const DoorMark& m)
{
    bool ok = true;
    eachText(m, [&](const QString& t) { ok = ok && ListText_Writable(t); });
    return ok;
}

// Lines A and B of an entry.
std::array<QString, 2> markLines(const DoorMark& m)
{
    // Line A gets 37 values (three texts, Places, three texts, 30 value fields) and line B gets
    // 16. readMark lays out its targets in the same order, so the two must change together.
    QStringList a, b;
    for (DoorText f : kIdentityHead)
        a << vb::Field(m.*f).writeText();
    a << vb::Field(m.Places).writeText();
    for (DoorText f : kIdentityTail)
        a << vb::Field(m.*f).writeText();
    // The split falls between k = 29 and k = 30: RH3kei ends line A and BYLDhon starts line B.
    for (int k = 0; k < kDoorValueFields; ++k)
        (k < kLineAValueFields ? a : b) << vb::Field(m.*kDoorItems[size_t(k)].field).writeText();
    return {a.join(QLatin1Char(',')), b.join(QLatin1Char(','))};
}

} // namespace

QString DoorListFileName() { return JobFileName(QStringLiteral("Doorlist")); }

namespace {

// The values of a mark by their names, in file order (line A, then line B).
const std::array<QString, kDoorListFileValues>& doorFieldNames()
{
    static const std::array<QString, kDoorListFileValues> names = [] {
        std::array<QString, kDoorListFileValues> n{QStringLiteral("記号"),   QStringLiteral("番号"),
                                                   QStringLiteral("開口部タイプ"), QStringLiteral("箇所数"),
                                                   QStringLiteral("記号キー"), QStringLiteral("番号キー"),
                                                   QStringLiteral("壁キー")};
        // The seven names above fill indexes 0 to 6, so item k lands at 7 + k, the same offset
        // readMark uses for its value fields.
        for (int k = 0; k < kDoorValueFields; ++k)
            n[size_t(7 + k)] = QString::fromUtf8(kDoorItems[size_t(k)].name);
        return n;
    }();
    return names;
}

constexpr int kPlacesValue = 3;   // 0-based in line A

void readMark(ListMarkReading& in, DoorMark& m)
{
    // Read as text first, so that a value that is no number can be reported as a damaged field of
    // its own.
    QString places;
    // Both arrays hold pointers into the mark, so reading a line stores straight into its fields.
    // Each slot must be filled before in.line is called.
    std::array<QString*, 7 + kLineAValueFields> a{};
    std::array<QString*, kDoorValueFields - kLineAValueFields> b{};
    size_t k = 0;
    for (DoorText f : kIdentityHead)
        a[k++] = &(m.*f);
    a[k++] = &places;
    for (DoorText f : kIdentityTail)
        a[k++] = &(m.*f);
    for (int v = 0; v < kDoorValueFields; ++v)
        (v < kLineAValueFields ? a[size_t(7 + v)] : b[size_t(v - kLineAValueFields)]) = &(m.*kDoorItems[size_t(v)].field);
    // The expected lengths, 37 and 16, come from the arrays themselves and are given before the
    // first line is read.
    static constexpr int counts[] = {int(std::tuple_size_v<decltype(a)>), int(std::tuple_size_v<decltype(b)>)};
    in.laidOut(counts, true);
    in.line(a);
    // an opening's name is its symbol and number together: where line A leaves either not read
    // (its values out of place with nothing showing which, or one of the two dropped), the other
    // alone is no name, and the mark is named by its place
    const QStringList unread = in.fieldNames(doorFieldNames());
    const bool nameUnread = in.damaged() && (unread.isEmpty() || unread.contains(doorFieldNames()[0]) ||
                                             unread.contains(doorFieldNames()[1]));
    // Line B is read only after the verdict on the name, so damage in line B alone does not count
    // against the symbol and number of line A.
    in.line(b);
    // The inner copy returns the position after line A's pointers, where the outer one goes on
    // with line B's, giving all 53 targets in file order.
    std::array<QString*, a.size() + b.size()> all;
    std::copy(b.begin(), b.end(), std::copy(a.begin(), a.end(), all.begin()));
    in.asWholeLines(all);
    // Damage is asked for again because asWholeLines has run since; a mark that no longer counts
    // as damaged keeps its symbol and number.
    if (nameUnread && in.damaged()) {
        m.Symbol.clear();
        m.Number.clear();
    }
    // An empty count leaves Places at its default and is no damage. A text that does not convert
    // is reported under value 3, the name 箇所数.
    if (!places.isEmpty() && !JobField_Short(places, m.Places))
        in.fieldDamaged(kPlacesValue);
}

} // namespace

QString DoorListRead::message() const
{
    static const ListReadWords words{.list = QStringLiteral("建具リスト"),
                                     .unit = QStringLiteral("符号"),
                                     .holder = QStringLiteral("建具リスト")};
    return ListRead_Message(*this, words, DoorListFileName(), {.read = qsizetype(marks.size()), .limit = limit});
}

DoorListRead DoorList_ReadFile(const QString& winPath, int limit)
{
    DoorListRead r;
    // Kept in the result because message() needs it to tell how many marks the reading could take.
    r.limit = limit;
    ListFileLines lines(winPath);
    // The last argument names a mark for the report by joining symbol and number, "AW" and "1"
    // giving "AW1"; it is empty when readMark has cleared both.
    ListMarks_Read(lines, r, r.marks, r.kept, limit, doorFieldNames(), readMark,
                   [](const DoorMark& m) { return m.Symbol + m.Number; });
    return r;
}

DoorListRead DoorList_Read(int limit) { return DoorList_ReadFile(JobFilePath(DoorListFileName()), limit); }

QString DoorListWriteResult::message() const
{
    const QString file = DoorListFileName();
    switch (status) {
    case DoorListWriteStatus::Written:
        return QString();
    case DoorListWriteStatus::TooMany:
        return QStringLiteral("建具リストは%1符号までです。\rリストファイル %2 は書き換えていません。")
            .arg(kMaxDoorListMarks)
            .arg(file);
    case DoorListWriteStatus::Unreadable:
        return QStringLiteral("建具リストの %1 番目の符号に保存できない文字があります。\rリストファイル %2 は書き換えていません。")
            .arg(mark)
            .arg(file);
    case DoorListWriteStatus::NotReadWhole:
        return QStringLiteral("リストファイル %1 には読めなかった符号があるため、書き換えていません。").arg(file);
    case DoorListWriteStatus::Failed:
        // Failed leaves the switch for the message at the end, which also serves as the return for
        // a status outside the list.
        break;
    }
    return QStringLiteral("リストファイル %1 を書き込めませんでした。\r前のファイルはそのまま残っています。").arg(file);
}

DoorListWriteResult DoorList_WriteFile(const QString& winPath, const std::vector<DoorMark>& marks,
                                       const ListKept<DoorMark>& kept)
{
    auto writeMark = [](vb::OutputFile& out, const DoorMark& m) {
        // Printed as they are, since markLines has already put each value in its written form;
        // writing them as fields would quote them a second time.
        for (const QString& line : markLines(m))
            out.print(line);
    };
    DoorListWriteResult r;
    qsizetype refused = -1;
    r.status = ListFile_Rewrite(winPath, marks, kMaxDoorListMarks, kept, markReadsBack, writeMark, &refused);
    // ListFile_Rewrite gives a 0-based index and the message counts from 1, so index 2 is shown as
    // mark 3. For other outcomes r.mark keeps its default.
    if (r.status == DoorListWriteStatus::Unreadable)
        r.mark = int(refused) + 1;
    return r;
}

DoorListWriteResult DoorList_Write(const std::vector<DoorMark>& marks, const ListKept<DoorMark>& kept)
{
    // Same path as DoorList_Read, so `kept` should come from that reading of the file.
    return DoorList_WriteFile(JobFilePath(DoorListFileName()), marks, kept);
}

} // namespace qrt95
