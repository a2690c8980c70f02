#include "shared/model/sheets/sheet_file.h"

#include "platform/core/cp932.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/core/vbpath.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <atomic>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <utility>
#include <string>
#include <type_traits>
#include <vector>

namespace qrt95 {

std::array<float, 26> SheetRow::subBaseValues() const
{
    std::array<float, 26> v{};
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = this->*SheetField_Def(SheetField(int(kSubBaseFirst) + int(i))).single;
    return v;
}

void SheetRow::clearSubBase()
{
    for (int f = int(kSubBaseFirst); f <= int(kSubBaseLast); ++f)
        this->*SheetField_Def(SheetField(f)).single = 0;
}

QString SheetCategory_Key(int kind)
{
    static const char* const keys[kSheetKinds] = {
        "KISO_CTG_LST", "KBEM_CTG_LST", "KSLB_CTG_LST", "DOMA_CTG_LST", "KWAL_CTG_LST",
        "KCLM_CTG_LST", "COLM_CTG_LST", "BEAM_CTG_LST", "SLAB_CTG_LST", "WALL_CTG_LST",
        "STEP_CTG_LST", "ZAT1_CTG_LST", "ZAT2_CTG_LST", "ZAT3_CTG_LST"};
    if (kind < 0 || kind >= kSheetKinds)
        return {};
    return QString::fromLatin1(keys[kind]);
}

namespace {

const QString kMark = QStringLiteral("***");

// Where the first layout mark of a text stands; -1 when it holds none.
qsizetype markAt(QStringView s)
{
    const QChar* const p = s.data();
    for (qsizetype i = 0, n = s.size() - 2; i < n; ++i)
        if (p[i] == u'*' && p[i + 1] == u'*' && p[i + 2] == u'*')
            return i;
    return -1;
}

bool hasMark(QStringView s) { return markAt(s) >= 0; }

// The writer puts the mark at the end of the text, so a text of its own that ends in "*"
// keeps it; a file with the mark inside a text is cut there.
void cutMark(QString& s)
{
    const qsizetype p = markAt(s);
    if (p < 0)
        return;
    if (s.endsWith(kMark))
        s.chop(kMark.size());
    else
        s.truncate(p);
}

// cutMark of the texts of one field down a file: rows repeat a text, shared as they were read,
// and each gets the cut of the text before it when it is that very text.
class MarkCut {
public:
    void operator()(QString& s)
    {
        if (s.constData() == from_.constData() && s.size() == from_.size() && s.isNull() == from_.isNull()) {
            s = cut_;
            return;
        }
        from_ = s;
        cutMark(s);
        cut_ = s;
    }

private:
    QString from_, cut_;
};

// The sub-base items of a row of the older layout, from its two thicknesses t1, t2 and its
// area: blinding and gravel under slabs on grade for those kinds, under footings for the others.
void fillOlderSubBase(SheetRow& r, int kind, float t1, float t2)
{
    const double areaD = r.StGr_MensekiKei.toDouble();
    const float area = float(areaD);
    r.clearSubBase();
    const bool doma = kind == 3 || kind == 10;
    const SubBaseLayer& first = doma ? kDomaSute : kKisoSute;
    const SubBaseLayer& second = doma ? kDomaJari : kKisoJari;
    r.subBase(first.thickness) = t1;
    r.subBase(first.area) = area;
    // the currency area times the single thickness, kept as a single; a product beyond a single's
    // range is kept as its largest, as "Inf" would not read back and would end the file's reading
    const auto volume = [&](float t) {
        const double v = areaD * double(t);
        const double most = double(std::numeric_limits<float>::max());
        return float(std::clamp(v, -most, most));
    };
    r.subBase(first.volume) = volume(t1);
    r.subBase(second.thickness) = t2;
    r.subBase(second.area) = area;
    r.subBase(second.volume) = volume(t2);
}

void readField(JobFileReader& in, SheetRow& r, SheetField f)
{
    SheetField_Apply(r, f, [&](auto& v) { in.get(v); });
}

bool isMarked(SheetField f) { return f == SheetField::C_KataSiki || f == SheetField::StGr_MeiSyo; }

// The text form of a line (SheetRow_Line, SheetFile_Text), field by field.
void addText(QString& line, const QString& s)
{
    line += QLatin1Char('"');
    line += s;
    line += QLatin1String("\",");
}

// The text and the layout mark at its end. Texts in memory never carry the mark, so a text
// that itself ends in "***" gets one more and reads back whole.
void addMarked(QString& line, const QString& s)
{
    line += QLatin1Char('"');
    line += s;
    line += kMark;
    line += QLatin1String("\",");
}

void addInt(QString& line, int16_t v)
{
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, int(v)).ptr;
    line += QLatin1String(digits, qsizetype(end - digits));
    line += QLatin1Char(',');
}

// As Write # writes a currency amount: "12.5", "-.5", "0".
void addCur(QString& line, vb::Currency v)
{
    if (v.raw() == 0) {
        line += QLatin1String("0,");
        return;
    }
    char s[vb::kCurrencyChars + 1];
    char* end = vb::NumChars(v, s);
    *end++ = ',';
    line += QLatin1String(s, qsizetype(end - s));
}

void addSng(QString& line, float v)
{
    if (v == 0)
        line += QLatin1Char('0');
    else
        line += WrittenNumberText(v);
    line += QLatin1Char(',');
}

void addField(QString& line, const SheetRow& r, const SheetFieldDef& d)
{
    switch (d.type) {
    case SheetFieldType::Text:
        if (isMarked(d.field))
            addMarked(line, r.*d.text);
        else
            addText(line, r.*d.text);
        return;
    case SheetFieldType::Int16: addInt(line, r.*d.int16); return;
    case SheetFieldType::Currency: addCur(line, r.*d.currency); return;
    case SheetFieldType::Single: addSng(line, r.*d.single); return;
    }
}

// Appends the row's line, without its line end.
void appendLine(QString& line, const SheetRow& r)
{
    for (const SheetFieldDef& d : kSheetFields)
        addField(line, r, d);
    line.chop(1);
}

// At most how many bytes the line of a row takes, with its line end: two a text's unit, and
// room for the quotes, marks and numbers.
qsizetype lineBound(const SheetRow& r)
{
    qsizetype n = kSheetFieldCount * (vb::kCurrencyChars + 2) + 2;
    for (const SheetFieldDef& d : kSheetFields)
        if (d.type == SheetFieldType::Text)
            n += 2 * (r.*d.text).size() + 6;
    return n;
}

constexpr size_t kSubBaseAt = size_t(kSubBaseFirst) - 1;   // the first sub-base item's index

// The sub-base items of a line when all of them are 0, with the line end.
constexpr auto kZeroSubBase = [] {
    std::array<char, 2 * (kSheetFieldCount - kSubBaseAt) + 1> s{};
    for (size_t i = 0; i + 3 < s.size(); i += 2)
        s[i] = '0', s[i + 1] = ',';
    s[s.size() - 3] = '0', s[s.size() - 2] = '\r', s[s.size() - 1] = '\n';
    return s;
}();

// The Windows-31J bytes of a file of sheet lines: each line written through a pointer into room
// made for its longest form, the field types known when compiled. Rows share their repeated
// texts, so a field holding the very string of a row before is copied from that row's bytes.
class SheetBytes {
public:
    explicit SheetBytes(qsizetype rows)
    {
        // an array of an earlier sheet whose file has been written, its room kept; else this
        // array takes the place of one still held elsewhere
        auto& arrays = kept();
        slot_ = arrays.next++ % arrays.bytes.size();
        for (size_t i = 0; i < arrays.bytes.size(); ++i) {
            if (!arrays.bytes[i].isNull() && arrays.bytes[i].isDetached()) {
                // the file writer's thread let go of it: its use of the bytes comes before ours
                std::atomic_thread_fence(std::memory_order_acquire);
                bytes_ = std::exchange(arrays.bytes[i], QByteArray());
                slot_ = i;
                break;
            }
        }
        grow(rows * 256);
    }

    void line(const SheetRow& r)
    {
        const qsizetype bound = lineBound(r);
        if (used_ + bound > qsizetype(bytes_.size())) [[unlikely]]
            grow(std::max(used_ + bound, qsizetype(bytes_.size()) * 2));
        char* const start = bytes_.data() + used_;
        p_ = start;
        fields(r, std::make_index_sequence<kSubBaseAt>{});
        subBase(r, std::make_index_sequence<kSheetFieldCount - kSubBaseAt>{});
        used_ += p_ - start;
    }

    QByteArray take()
    {
        bytes_.truncate(used_);
        kept().bytes[slot_] = bytes_.capacity() <= kKeptMost ? bytes_ : QByteArray();
        return std::exchange(bytes_, QByteArray());
    }

private:
    // Where a text's bytes (quotes, mark and comma with them) went when it was last written.
    struct Seen {
        const QChar* data = nullptr;
        qsizetype size = -1;
        qsizetype at = 0, n = 0;
    };

    Q_DECL_COLD_FUNCTION void grow(qsizetype n) { bytes_.resize(n); }

    // The arrays handed out last, shared with their files until those are written: a calculation
    // writes sheets of much the same size floor after floor.
    struct Kept {
        std::array<QByteArray, 2> bytes;
        size_t next = 0;
    };
    static Kept& kept()
    {
        thread_local Kept arrays;
        return arrays;
    }
    static constexpr qsizetype kKeptMost = qsizetype(8) << 20;

    void add(const char* s, size_t n)
    {
        std::memcpy(p_, s, n);
        p_ += n;
    }

    template <size_t... I>
    void fields(const SheetRow& r, std::index_sequence<I...>)
    {
        (field<I>(r), ...);
    }

    template <size_t I>
    void field(const SheetRow& r)
    {
        static constexpr const SheetFieldDef& d = kSheetFields[I];
        if constexpr (d.type == SheetFieldType::Text)
            text(r.*d.text, seen_[I], isMarked(d.field));
        else if constexpr (d.type == SheetFieldType::Int16)
            p_ = std::to_chars(p_, p_ + 6, int(r.*d.int16)).ptr, *p_++ = ',';
        else if constexpr (d.type == SheetFieldType::Currency)
            currency(r.*d.currency);
        else
            single(r.*d.single);
    }

    // A few texts of each field by where their units are: rows share the texts they repeat.
    static constexpr size_t kSeenWays = 8;
    using SeenWays = std::array<Seen, kSeenWays>;

    void text(const QString& s, SeenWays& ways, bool marked)
    {
        const uintptr_t at = reinterpret_cast<uintptr_t>(s.constData());
        Seen& seen = ways[(at >> 4 ^ at >> 10) % kSeenWays];
        if (s.constData() == seen.data && s.size() == seen.size) {
            std::memcpy(p_, bytes_.constData() + seen.at, size_t(seen.n));
            seen.at = p_ - bytes_.constData();
            p_ += seen.n;
            return;
        }
        char* const start = p_;
        *p_++ = '"';
        p_ += vb::cp932Encode(s, p_);
        if (marked)
            add("***", 3);
        add("\",", 2);
        seen = {s.constData(), s.size(), start - bytes_.constData(), p_ - start};
    }

    void currency(vb::Currency v)
    {
        if (v.raw() == 0) {   // most amounts of a row are empty
            add("0,", 2);
            return;
        }
        p_ = vb::NumChars(v, p_);
        *p_++ = ',';
    }

    void single(float v)
    {
        if (v == 0) {
            add("0,", 2);
            return;
        }
        std::string t;
        WrittenNumberText_Append(t, v);
        add(t.data(), t.size());
        *p_++ = ',';
    }

    // The sub-base items and the line end; most rows have none.
    template <size_t... I>
    void subBase(const SheetRow& r, std::index_sequence<I...>)
    {
        if (((r.*kSheetFields[kSubBaseAt + I].single == 0) && ...)) {
            add(kZeroSubBase.data(), kZeroSubBase.size());
            return;
        }
        (single(r.*kSheetFields[kSubBaseAt + I].single), ...);
        p_[-1] = '\r';
        *p_++ = '\n';
    }

    QByteArray bytes_;
    size_t slot_ = 0;   // where the array goes back to
    qsizetype used_ = 0;
    char* p_ = nullptr;
    std::array<SeenWays, kSheetFieldCount> seen_{};
};

template <typename RowAt>
void sheetText(QString& text, int count, RowAt rowAt)
{
    text.reserve(qsizetype(count) * 400);
    for (int i = 0; i < count; ++i) {
        appendLine(text, rowAt(i));
        text += QLatin1String("\r\n");
    }
}

template <typename RowAt>
QByteArray sheetBytes(int count, RowAt rowAt)
{
    // the texts seen stay where they are while the bytes are built
    static_assert(std::is_lvalue_reference_v<decltype(rowAt(0))>);
    SheetBytes bytes(count);
    for (int i = 0; i < count; ++i)
        bytes.line(rowAt(i));
    return bytes.take();
}

template <typename RowAt>
bool writeRows(const QString& winPath, int count, RowAt rowAt, QString* error)
{
    return SheetFile_WriteBytes(winPath, sheetBytes(count, rowAt), error);
}

} // namespace

namespace {

// One field of a row read in place (vb::InputFile::Ahead), in the form the reader's own get()
// takes at once; false for any other form.
bool aheadField(vb::InputFile::Ahead& a, QString& v) { return a.text(v); }

bool aheadField(vb::InputFile::Ahead& a, int16_t& v)
{
    if (a.zero()) {
        v = 0;
        return true;
    }
    uint32_t digits = 0;
    bool negative = false;
    if (!a.shortWhole(digits, negative) || digits > 32767)
        return false;
    v = int16_t(negative ? -int32_t(digits) : int32_t(digits));
    return true;
}

bool aheadField(vb::InputFile::Ahead& a, float& v)
{
    if (a.zero()) {
        v = 0;
        return true;
    }
    uint32_t digits = 0;
    bool negative = false;
    if (a.shortWhole(digits, negative)) {
        v = digits == 0 ? 0.0f : negative ? -float(digits) : float(digits);
        return true;
    }
    std::string_view chars;
    return a.plain(chars) && vb::SingleOfPlainText(chars, v);
}

// With whole numbers required, as JobFileReader::get takes a plain amount.
bool aheadField(vb::InputFile::Ahead& a, vb::Currency& v)
{
    if (a.zero()) {
        v = vb::Currency();
        return true;
    }
    std::string_view chars;
    return a.plain(chars) && vb::CurOfPlainText(chars, v);
}

template <size_t I>
bool aheadField(vb::InputFile::Ahead& a, SheetRow& r)
{
    static constexpr const SheetFieldDef& d = kSheetFields[I];
    if constexpr (d.type == SheetFieldType::Text)
        return aheadField(a, r.*d.text);
    else if constexpr (d.type == SheetFieldType::Int16)
        return aheadField(a, r.*d.int16);
    else if constexpr (d.type == SheetFieldType::Currency)
        return aheadField(a, r.*d.currency);
    else
        return aheadField(a, r.*d.single);
}

template <size_t... I>
bool aheadFields(vb::InputFile::Ahead& a, SheetRow& r, std::index_sequence<I...>)
{
    return (aheadField<I>(a, r) && ...);
}

template <size_t From, size_t... I>
bool aheadFieldsFrom(vb::InputFile::Ahead& a, SheetRow& r, std::index_sequence<I...>)
{
    return (aheadField<From + I>(a, r) && ...);
}

constexpr size_t kDeckAt = size_t(SheetField::C_DeckKata) - 1;
constexpr size_t kSubAt = size_t(kSubBaseFirst) - 1;

// Which rows hold the sub-base items of the older layout: from the first row of the formwork
// formula without the mark on, or each row by its own sub-base name and formula.
bool olderRow(SheetSubBaseLayout layout, bool older, const SheetRow& r, bool current)
{
    if (layout == SheetSubBaseLayout::FormworkMarkOnward)
        return older || (!r.C_KataSiki.isEmpty() && !current);
    return !r.StGr_Siki.isEmpty() && !hasMark(r.StGr_MeiSyo);
}

// A row read at once from the file's bytes when every field of it has the form the reader's
// get() takes at once (most rows), the fields the reader below would read set in r; false,
// with nothing read and r as it was, for any other row.
bool readRowAhead(JobFileReader& in, int kind, SheetSubBaseLayout layout, bool& older, SheetRow& r)
{
    vb::InputFile::Ahead a = in.ahead();
    SheetRow t;
    if (!aheadFields(a, t, std::make_index_sequence<kDeckAt>{}))
        return false;
    const bool current = hasMark(t.C_KataSiki);
    if (current && !aheadField<kDeckAt>(a, t))
        return false;
    if (!aheadFieldsFrom<kDeckAt + 1>(a, t, std::make_index_sequence<kSubAt - kDeckAt - 1>{}))
        return false;
    const bool rowOlder = olderRow(layout, older, t, current);
    float t1 = 0, t2 = 0;
    if (!rowOlder) {
        // most rows have no sub-base items
        if (!a.zeros(kSheetFieldCount - int(kSubAt))
            && !aheadFieldsFrom<kSubAt>(a, t, std::make_index_sequence<kSheetFieldCount - kSubAt>{}))
            return false;
    } else {
        vb::Currency dropped;
        if (!aheadField(a, t1) || !aheadField(a, t2) || !aheadField(a, dropped) || !aheadField(a, dropped))
            return false;
    }
    // the row number and an older row's deck area are not read
    t.RowNo = r.RowNo;
    if (!current)
        t.C_DeckKata = r.C_DeckKata;
    r = std::move(t);
    if (rowOlder)
        fillOlderSubBase(r, kind, t1, t2);
    older = rowOlder;
    in.took(a, int(kSubAt) - (current ? 0 : 1) + (rowOlder ? 4 : kSheetFieldCount - int(kSubAt)));
    return true;
}

// Reads the rows of a sheet file into rowAt(1), rowAt(2) …, at most `most`; the count read.
template <typename RowAt>
int16_t readRows(const QString& winPath, int kind, int most, RowAt rowAt, int16_t* damagedRow,
                 SheetSubBaseLayout layout = SheetSubBaseLayout::FormworkMarkOnward)
{
    int16_t count = 0;
    if (damagedRow)
        *damagedRow = 0;
    bool older = false;
    MarkCut cutName, cutFormwork;
    JobFileReader in(winPath, JobFileReader::StopAtFailure);
    in.requireWholeNumbers();
    while (!in.ended() && !in.atEof()) {
        if (count >= kSheetMaxRows || count >= most)
            break;
        const long before = in.fieldsRead();
        SheetRow& r = rowAt(count + 1);

        if (!readRowAhead(in, kind, layout, older, r)) {
            // Fields up to StGr_MensekiKei; C_DeckKata only in rows whose C_KataSiki holds the mark.
            bool current = false;
            for (int f = 1; f < int(kSubBaseFirst); ++f) {
                const SheetField field = SheetField(f);
                if (field == SheetField::C_DeckKata && !current)
                    continue;
                readField(in, r, field);
                if (field == SheetField::C_KataSiki)
                    current = hasMark(r.C_KataSiki);
            }
            older = olderRow(layout, older, r, current);
            if (!older) {
                for (int f = int(kSubBaseFirst); f <= int(kSubBaseLast); ++f)
                    readField(in, r, SheetField(f));
            } else {
                float t1 = 0, t2 = 0;
                vb::Currency dropped;
                in.get(t1);
                in.get(t2);
                in.get(dropped);
                in.get(dropped);
                if (!in.ended())
                    fillOlderSubBase(r, kind, t1, t2);
            }
        }
        cutName(r.StGr_MeiSyo);
        cutFormwork(r.C_KataSiki);
        r.readFromFile = true;

        if (in.fieldsRead() == before)
            break;   // nothing left but blank lines
        ++count;
        r.RowNo = count;
        if (in.ended()) {
            if (damagedRow)
                *damagedRow = count;
            break;
        }
    }
    return count;
}

} // namespace

void SheetCategory_Read(int16_t kind, int16_t kaiNo, int16_t& count, vb::Array1<SheetRow>& rows,
                        int16_t* damagedRow)
{
    count = 0;
    if (damagedRow)
        *damagedRow = 0;
    ClearArray(rows);
    const QString key = SheetCategory_Key(kind);
    if (key.isEmpty())
        return;
    count = readRows(JobFilePath(FloorFileName(key, kaiNo)), kind, rows.UBound(),
                     [&](int i) -> SheetRow& { return rows(i); }, damagedRow);
}

namespace {

// Reads into rows sized to the rows read; a row the vector held before is emptied before it is
// read into (the last one may be a blank that is dropped again).
template <typename Rows>
void readSized(const QString& winPath, int kind, Rows& rows, int16_t* damagedRow,
               SheetSubBaseLayout layout = SheetSubBaseLayout::FormworkMarkOnward)
{
    const qsizetype held = qsizetype(rows.size());
    const int16_t count = readRows(winPath, kind, kSheetMaxRows, [&](int i) -> SheetRow& {
        if (qsizetype(rows.size()) < i)
            rows.emplace_back();
        else if (i <= held)
            rows[size_t(i - 1)] = SheetRow{};
        return rows[size_t(i - 1)];
    }, damagedRow, layout);
    rows.resize(size_t(count));
}

} // namespace

void SheetCategory_Rows(int16_t kind, int16_t kaiNo, std::vector<SheetRow>& rows, int16_t* damagedRow)
{
    const QString key = SheetCategory_Key(kind);
    if (key.isEmpty()) {
        rows.clear();
        if (damagedRow)
            *damagedRow = 0;
        return;
    }
    readSized(JobFilePath(FloorFileName(key, kaiNo)), kind, rows, damagedRow);
}

QVector<SheetRow> SheetFile_ReadPath(const QString& winPath, int kind, int16_t* damagedRow,
                                     SheetSubBaseLayout layout)
{
    QVector<SheetRow> rows;
    readSized(winPath, kind, rows, damagedRow, layout);
    return rows;
}

void SheetCategory_Delete(int16_t firstFloor, int16_t lastFloor, int16_t firstKind, int16_t lastKind)
{
    for (int floor = firstFloor; floor <= lastFloor; ++floor) {
        // Past 99 the two-digit suffix would name another floor's sheets.
        if (floor < 0 || floor > 99)
            continue;
        for (int kind = firstKind; kind <= lastKind; ++kind) {
            const QString key = SheetCategory_Key(kind);
            if (key.isEmpty())
                continue;
            const QString name = FloorFileName(key, floor);
            if (!JobFileExists(name))
                continue;
            try {
                vb::Kill(JobFilePath(name));
            } catch (const vb::Error&) {
            }
        }
    }
}

void SheetFields_Read(JobFileReader& in, SheetRow& row, std::initializer_list<SheetField> fields)
{
    for (SheetField f : fields)
        readField(in, row, f);
}

void SheetFields_Write(vb::OutputFile& out, const SheetRow& row, std::initializer_list<SheetField> fields)
{
    QString line;
    bool first = true;
    for (SheetField f : fields) {
        if (!first)
            line += QLatin1Char(',');
        first = false;
        line += SheetField_Apply(row, f, [](const auto& v) { return vb::Field(v).writeText(); });
    }
    out.print(line);
}

QString SheetRow_Line(const SheetRow& r)
{
    QString line;
    line.reserve(400);
    appendLine(line, r);
    return line;
}

QString SheetFile_Text(const QVector<SheetRow>& rows)
{
    QString text;
    sheetText(text, int(rows.size()), [&](int i) -> const SheetRow& { return rows[i]; });
    return text;
}

QByteArray SheetFile_Bytes(const QVector<SheetRow>& rows)
{
    return sheetBytes(int(rows.size()), [&](int i) -> const SheetRow& { return rows[i]; });
}

namespace {

template <typename Body>
bool writeFile(const QString& winPath, QString* error, Body body)
{
    try {
        vb::OutputFile out(winPath);
        body(out);
        out.close();
        return true;
    } catch (const vb::Error& e) {
        if (error)
            *error = e.text;
        return false;
    }
}

} // namespace

bool SheetFile_WriteText(const QString& winPath, const QString& text, QString* error)
{
    return writeFile(winPath, error, [&](vb::OutputFile& out) { out.printPart(text); });
}

bool SheetFile_WriteBytes(const QString& winPath, const QByteArray& bytes, QString* error)
{
    return writeFile(winPath, error, [&](vb::OutputFile& out) { out.printBytes(bytes); });
}

bool SheetFile_Write(const QString& winPath, const QVector<SheetRow>& rows, QString* error)
{
    return writeRows(winPath, int(rows.size()), [&](int i) -> const SheetRow& { return rows[i]; }, error);
}

bool SheetCategory_Write(int16_t kind, int16_t kaiNo, int16_t count, const vb::Array1<SheetRow>& rows,
                         bool workingCopy, QString* error)
{
    const QString name = SheetFile_Name(kind, kaiNo, workingCopy);
    if (name.isEmpty()) {
        if (error)
            *error = QStringLiteral("no sheet of kind %1 and floor index %2").arg(kind).arg(kaiNo);
        return false;
    }
    int n = count;
    if (n > kSheetMaxRows)
        n = kSheetMaxRows;
    if (n > rows.UBound())
        n = rows.UBound();
    if (n < 0)
        n = 0;
    return writeRows(JobFilePath(name), n, [&](int i) -> const SheetRow& { return rows(i + 1); }, error);
}

bool SheetFile_HoldsRow(int kind, int kaiNo, bool workingCopy)
{
    const QString name = SheetFile_Name(kind, kaiNo, workingCopy);
    if (name.isEmpty())
        return false;
    JobFileReader in(JobFilePath(name), JobFileReader::StopAtFailure);
    if (!in.opened() || in.atEof())
        return false;
    QString t;
    bool ok = true;
    for (int i = 0; i < 19 && ok; ++i)
        ok = in.get(t);
    return ok;
}

bool KosinFiles_Exist() { return !vb::Dir(JobFilePath(QStringLiteral("Kosin*.d8e"))).isEmpty(); }

bool KosinFiles_DeleteAll()
{
    try {
        vb::Kill(JobFilePath(QStringLiteral("*Kosin*.d8e")));
    } catch (const vb::Error&) {
        return false;
    }
    return true;
}

} // namespace qrt95
