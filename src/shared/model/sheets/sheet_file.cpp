#include "shared/model/sheets/sheet_file.h"

#include "platform/core/cp932.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/core/vbpath.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <algorithm>
#include <charconv>
#include <cstring>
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

// The writer puts the mark at the end of the text, so a text of its own that ends in "*"
// keeps it; a file with the mark inside a text is cut there.
void cutMark(QString& s)
{
    if (s.endsWith(kMark)) {
        s.chop(kMark.size());
        return;
    }
    const int p = vb::InStr(1, s, kMark);
    if (p > 0)
        s = vb::Left(s, p - 1);
}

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
    // the currency area times the single thickness, kept as a single
    r.subBase(first.volume) = float(areaD * double(t1));
    r.subBase(second.thickness) = t2;
    r.subBase(second.area) = area;
    r.subBase(second.volume) = float(areaD * double(t2));
}

void readField(JobFileReader& in, SheetRow& r, SheetField f)
{
    SheetField_Apply(r, f, [&](auto& v) { in.get(v); });
}

bool isMarked(SheetField f) { return f == SheetField::C_KataSiki || f == SheetField::StGr_MeiSyo; }

// The bytes of a file being built: room made ahead in one growing array, written through a pointer.
class ByteText {
public:
    void reserve(qsizetype n)
    {
        if (n > qsizetype(bytes_.size()))
            grow(n);
    }
    char* room(qsizetype n)
    {
        if (used_ + n > cap_) [[unlikely]]
            grow(std::max<qsizetype>(used_ + n, cap_ * 2));
        return base_ + used_;
    }
    void advance(qsizetype n) { used_ += n; }
    void add(const char* s, qsizetype n)
    {
        std::memcpy(room(n), s, size_t(n));
        used_ += n;
    }
    void add(char c)
    {
        *room(1) = c;
        ++used_;
    }
    void chop(qsizetype n) { used_ -= n; }
    QByteArray take()
    {
        bytes_.truncate(used_);
        used_ = cap_ = 0;
        base_ = nullptr;
        return std::exchange(bytes_, QByteArray());
    }

private:
    Q_DECL_COLD_FUNCTION void grow(qsizetype n)
    {
        bytes_.resize(n);
        base_ = bytes_.data();
        cap_ = n;
    }
    QByteArray bytes_;
    char* base_ = nullptr;
    qsizetype used_ = 0, cap_ = 0;
};

// The row builders write a line into a text, or straight into its Windows-31J bytes (the
// numbers and separators are ASCII either way; texts are encoded as they go in).
void put(QString& out, char c) { out += QLatin1Char(c); }
void put(ByteText& out, char c) { out.add(c); }
void put(QString& out, QLatin1String s) { out += s; }
void put(ByteText& out, QLatin1String s) { out.add(s.data(), s.size()); }
void putText(QString& out, const QString& s) { out += s; }
void putText(ByteText& out, const QString& s)
{
    out.advance(vb::cp932Encode(s, out.room(s.size() * 2)));
}

template <typename Out>
void addText(Out& line, const QString& s)
{
    put(line, '"');
    putText(line, s);
    put(line, QLatin1String("\","));
}

// The text and the layout mark at its end; a text that already ends with the mark (as the
// calculation leaves it) gets no second one.
template <typename Out>
void addMarked(Out& line, const QString& s)
{
    put(line, '"');
    putText(line, s);
    if (!s.endsWith(kMark))
        put(line, QLatin1String("***"));
    put(line, QLatin1String("\","));
}

template <typename Out>
void addInt(Out& line, int16_t v)
{
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, int(v)).ptr;
    put(line, QLatin1String(digits, qsizetype(end - digits)));
    put(line, ',');
}

// As Write # writes a currency amount: "12.5", "-.5", "0".
template <typename Out>
void addCur(Out& line, vb::Currency v)
{
    if (v.raw() == 0) {   // most amounts of a row are empty
        put(line, QLatin1String("0,"));
        return;
    }
    char s[vb::kCurrencyChars + 1];
    char* end = vb::NumChars(v, s);
    *end++ = ',';
    put(line, QLatin1String(s, qsizetype(end - s)));
}

void putNumber(QString& line, float v) { line += WrittenNumberText(v); }
void putNumber(ByteText& line, float v)
{
    std::string t;
    WrittenNumberText_Append(t, v);
    line.add(t.data(), qsizetype(t.size()));
}

template <typename Out>
void addSng(Out& line, float v)
{
    // most quantities of a row are empty
    if (v == 0)
        put(line, '0');
    else
        putNumber(line, v);
    put(line, ',');
}

template <typename Out>
void addField(Out& line, const SheetRow& r, const SheetFieldDef& d)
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

template <typename Out>
void chopOne(Out& line) { line.chop(1); }

// Appends the row's line, without its line end.
template <typename Out>
void appendLine(Out& line, const SheetRow& r)
{
    for (const SheetFieldDef& d : kSheetFields)
        addField(line, r, d);
    chopOne(line);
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

template <typename Out, typename RowAt>
void sheetText(Out& text, int count, RowAt rowAt)
{
    if constexpr (std::is_same_v<Out, ByteText>) {
        qsizetype bound = 0;
        for (int i = 0; i < count; ++i)
            bound += lineBound(rowAt(i));
        text.reserve(bound);
    } else {
        text.reserve(qsizetype(count) * 400);
    }
    for (int i = 0; i < count; ++i) {
        appendLine(text, rowAt(i));
        put(text, QLatin1String("\r\n"));
    }
}

template <typename RowAt>
QByteArray sheetBytes(int count, RowAt rowAt)
{
    ByteText text;
    sheetText(text, count, rowAt);
    return text.take();
}

template <typename RowAt>
bool writeRows(const QString& winPath, int count, RowAt rowAt, QString* error)
{
    return SheetFile_WriteBytes(winPath, sheetBytes(count, rowAt), error);
}

} // namespace

namespace {

// Reads the rows of a sheet file into rowAt(1), rowAt(2) …, at most `most`; the count read.
template <typename RowAt>
int16_t readRows(const QString& winPath, int kind, int most, RowAt rowAt, int16_t* damagedRow)
{
    int16_t count = 0;
    if (damagedRow)
        *damagedRow = 0;
    bool older = false;
    JobFileReader in(winPath, JobFileReader::StopAtFailure);
    in.requireWholeNumbers();
    while (!in.ended() && !in.atEof()) {
        if (count >= kSheetMaxRows || count >= most)
            break;
        const long before = in.fieldsRead();
        SheetRow& r = rowAt(count + 1);

        // Fields up to StGr_MensekiKei; C_DeckKata only in rows whose C_KataSiki holds the mark.
        bool current = false;
        for (int f = 1; f < int(kSubBaseFirst); ++f) {
            const SheetField field = SheetField(f);
            if (field == SheetField::C_DeckKata && !current)
                continue;
            readField(in, r, field);
            if (field == SheetField::C_KataSiki)
                current = vb::InStr(1, r.C_KataSiki, kMark) > 0;
        }
        if (!r.C_KataSiki.isEmpty() && !current)
            older = true;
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
        cutMark(r.StGr_MeiSyo);
        cutMark(r.C_KataSiki);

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
void readSized(const QString& winPath, int kind, Rows& rows, int16_t* damagedRow)
{
    const qsizetype held = qsizetype(rows.size());
    const int16_t count = readRows(winPath, kind, kSheetMaxRows, [&](int i) -> SheetRow& {
        if (qsizetype(rows.size()) < i)
            rows.emplace_back();
        else if (i <= held)
            rows[size_t(i - 1)] = SheetRow{};
        return rows[size_t(i - 1)];
    }, damagedRow);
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

QVector<SheetRow> SheetFile_ReadPath(const QString& winPath, int kind, int16_t* damagedRow)
{
    QVector<SheetRow> rows;
    readSized(winPath, kind, rows, damagedRow);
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
