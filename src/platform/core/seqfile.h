#pragma once
// Sequential text files (Input #, Line Input #, Write #, Print #) on Windows paths.
// On disk: Windows-31J with CRLF line ends; reading also accepts LF.
#include "platform/core/currency.h"
#include "platform/core/replace_file.h"
#include "platform/core/vb_error.h"

#include <QByteArray>
#include <QStringList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <variant>

namespace vb {

class InputFile {
public:
    enum Missing { MissingIsError, MissingIsEmpty };

    // vb::Error 53 when the file is missing (76 when its folder is), unless
    // MissingIsEmpty, which reads a missing file as an empty one.
    explicit InputFile(const QString& winPath, Missing missing = MissingIsError);
    // The same file, or null where the constructor's error would be that it cannot be opened at
    // all (no file, no folder, no permission): for readers that take any such file as none.
    static std::unique_ptr<InputFile> openIfOpens(const QString& winPath);
    // Reads text already in memory (for parsers that get their text elsewhere).
    static InputFile fromText(const QString& text);
    ~InputFile();
    InputFile(InputFile&&) noexcept;
    InputFile& operator=(InputFile&&) noexcept;

    bool eof() const;
    // The line ends ('\n') from where reading stands on, and one more for a last line without
    // one: at least the lines left, for room made at once.
    qsizetype linesAhead() const;

    // Input #: fields split on commas outside double quotes; a quoted field is taken
    // without its quotes and ends at a quote followed by a comma, a line end or the
    // end of the file (so quotes inside it survive); an unquoted field is trimmed;
    // numbers read as Val does. Past the end → vb::Error 62.
    void input(QString& out);
    void input(int16_t& out);   // half to even, vb::Error 6 out of range
    void input(int32_t& out);
    void input(float& out);
    void input(double& out);
    void input(Currency& out);
    void input(bool& out);
    // A quoted field as QString, #TRUE#/#FALSE# as bool, a number as double,
    // an empty unquoted field as an empty QString.
    QVariant inputAny();

    // Line Input #: the rest of the line without its line end. Past the end → 62.
    QString lineInput();

    // Reads fields into several variables in order: in.read(a, b, c).
    template <typename... T>
    void read(T&... out) { (input(out), ...); }

    // One field as it stands in the file, valid until the file is read again: for readers
    // that check a number's form before they take it.
    class RawField {
    public:
        // The field's characters when every one is ASCII (a number's are); false otherwise.
        bool ascii(std::string_view& out) const
        {
            if (bytes_ && ascii_ == 1) {
                out = std::string_view(bytes_, size_t(size_));
                return true;
            }
            return asciiScan(out);
        }
        QString toString() const;
        // The field's bytes as the file holds them; false for a field of a text in memory.
        bool fileBytes(std::string_view& out) const
        {
            if (!bytes_)
                return false;
            out = std::string_view(bytes_, size_t(size_));
            return true;
        }
        bool quoted() const { return quoted_; }
        // As input(double) and input(Currency) read it.
        double toNumber() const;
        Currency toCurrency() const;

    private:
        friend class InputFile;
        bool asciiScan(std::string_view& out) const;
        const char* bytes_ = nullptr;     // in a file's bytes, or
        const char16_t* units_ = nullptr; // in a text given in memory
        qsizetype size_ = 0;
        bool quoted_ = false;
        int8_t ascii_ = -1;               // all ASCII: 1, not: 0, not yet known: -1
        mutable char buf_[64];
    };
    RawField inputRaw();
    // The next field when it is plain, a sign, digits and points up to a comma, a line end
    // or the end of the file, and take(its characters) accepts it: the field consumed. False,
    // nothing consumed, for any other field (read it as ever).
    template <class Take> bool inputPlain(Take take)
    {
        if (wide_)
            return false;
        std::string_view chars;
        qsizetype next = 0;
        if (!plainAt(bytes_.constData(), bytes_.size(), cur_.pos, chars, next) || !take(chars))
            return false;
        cur_.pos = next;
        return true;
    }
    // The plain field at p of inputPlain: its characters and where the next field begins.
    static bool plainAt(const char* s, qsizetype n, qsizetype p, std::string_view& chars, qsizetype& next)
    {
        qsizetype e = p;
        while (e < n && ((s[e] >= '0' && s[e] <= '9') || s[e] == '-' || s[e] == '.'))
            ++e;
        if (e == p || !plainFieldEnd(s, n, e, next))
            return false;
        chars = std::string_view(s + p, size_t(e - p));
        return true;
    }
    // Where the field that ends at e goes on: past a comma, a line end or at the end of the
    // file; false when another character ends it.
    static bool plainFieldEnd(const char* s, qsizetype n, qsizetype e, qsizetype& next)
    {
        next = e;
        if (e < n) {
            if (s[e] == ',' || s[e] == '\n')
                next = e + 1;
            else if (s[e] == '\r')
                next = e + 1 < n && s[e + 1] == '\n' ? e + 2 : e + 1;
            else
                return false;
        }
        return true;
    }
    // The next field when it is a whole number of one to seven digits after an optional
    // minus, up to a comma, a line end or the end of the file: its digits' value and sign,
    // the field consumed. False, nothing consumed, for any other field.
    bool inputShortWhole(uint32_t& digits, bool& negative)
    {
        return !wide_ && shortWholeAt(bytes_.constData(), bytes_.size(), cur_.pos, digits, negative);
    }
    // The whole number at pos of inputShortWhole, pos moved past it.
    static bool shortWholeAt(const char* s, qsizetype n, qsizetype& pos, uint32_t& digits, bool& negative)
    {
        qsizetype e = pos;
        const bool neg = e < n && s[e] == '-';
        if (neg)
            ++e;
        uint32_t m = 0;
        if (n - e >= 8) {
            // eight bytes at once: the run of digits, then its value
            uint64_t w = 0;
            std::memcpy(&w, s + e, 8);
            const uint64_t t = w ^ 0x3030303030303030ULL;   // a digit's byte becomes 0 .. 9
            const uint64_t other = ((t + 0x7676767676767676ULL) | t) & 0x8080808080808080ULL;
            if (!other)
                return false;   // eight digits or more
            const int len = __builtin_ctzll(other) >> 3;
            if (len == 0)
                return false;
            uint64_t v = t << (64 - 8 * len);   // the digits last, zeros before them
            v = v * 10 + (v >> 8);
            v = ((v & 0x000000FF000000FFULL) * 0x000F424000000064ULL
                 + ((v >> 16) & 0x000000FF000000FFULL) * 0x0000271000000001ULL) >> 32;
            m = uint32_t(v);
            e += len;
        } else {
            const qsizetype first = e;
            while (e < n && e - first < 7 && unsigned(s[e] - '0') <= 9) {
                m = m * 10 + unsigned(s[e] - '0');
                ++e;
            }
            if (e == first)
                return false;
        }
        qsizetype next = 0;
        if (!plainFieldEnd(s, n, e, next))
            return false;
        digits = m;
        negative = neg;
        pos = next;
        return true;
    }
    // Fields of the short cuts' forms read ahead of where reading stands, which stays as it was
    // until take(): for a reader that takes a record at once, and reads it field by field as
    // ever, from where it began, when one of its fields has another form. Every field fails
    // for a text in memory.
    class Ahead {
    public:
        Ahead() = default;
        // A quoted text as nextField's short cut reads it: no quote or line end inside, and a
        // comma, a line end or the end right after the closing quote; with refuseUnwritableTexts,
        // also one that Field_ReadsBack (else nothing is read).
        bool text(QString& out);
        void refuseUnwritableTexts() { writableTexts_ = true; }
        // inputShortWhole's field.
        bool shortWhole(uint32_t& digits, bool& negative) { return shortWholeAt(s_, n_, pos_, digits, negative); }
        // A field of "0" before a comma, the form most amounts take.
        bool zero()
        {
            if (n_ - pos_ < 2 || s_[pos_] != '0' || s_[pos_ + 1] != ',')
                return false;
            pos_ += 2;
            return true;
        }
        // `count` fields of "0" in a row, the form most amounts of a record take; nothing read
        // unless all of them are.
        bool zeros(int count)
        {
            static constexpr char kZeros[] = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
            const qsizetype last = pos_ + 2 * qsizetype(count) - 1;   // where the last field ends
            qsizetype next = 0;
            if (count < 1 || 2 * count > qsizetype(sizeof kZeros) || last > n_
                || std::memcmp(s_ + pos_, kZeros, size_t(2 * count - 1)) != 0 || !plainFieldEnd(s_, n_, last, next))
                return false;
            pos_ = next;
            return true;
        }
        // inputPlain's field: its characters.
        bool plain(std::string_view& chars)
        {
            qsizetype next = 0;
            if (!plainAt(s_, n_, pos_, chars, next))
                return false;
            pos_ = next;
            return true;
        }

    private:
        friend class InputFile;
        InputFile* file_ = nullptr;
        const char* s_ = nullptr;
        qsizetype n_ = 0;
        qsizetype pos_ = 0;
        bool writableTexts_ = false;
    };
    Ahead ahead();
    // Reading goes on where the fields read ahead end.
    void take(const Ahead& a) { cur_.pos = a.pos_; }
    // The field as a text, as RawField::toString gives it; a short text read before on this
    // thread comes back shared with what it gave then.
    QString textOf(const RawField& f);
    // Line Input # as the line stands in the file (valid while the file lives, for a file
    // read from disk); past the end → vb::Error 62.
    RawField lineInputRaw();
    // What stands from where reading stands to the end of the file (after the last line, the
    // blanks and line ends eof() passes over), as lineInputRaw gives a line.
    RawField restRaw() const;
    // The fields of one line as Input # reads them up to the line's end, as texts appended
    // to `out`: a line given by lineInputRaw of this file, or a line in memory. A blank line
    // (only blanks as QString::trimmed drops them) has none. False when a field could not
    // be read (the fields before it appended).
    bool lineTexts(const RawField& line, QStringList& out);
    static bool lineTexts(QStringView line, QStringList& out);
    // The same fields of a line given by lineInputRaw, field k into *targets[k] while there are
    // targets (none into a null one), the fields past them only counted in `count`.
    bool lineTexts(const RawField& line, std::span<QString* const> targets, qsizetype& count);
    // The same, and whether the line ends within a quoted text: its last field opens a quote that
    // nothing after it closes (openEnd); skippedAt, where given, the first field after whose
    // closing quote something other than blanks was passed over before its comma, or a field not
    // quoted that holds a quote (-1: none).
    bool lineTexts(const RawField& line, std::span<QString* const> targets, qsizetype& count, bool& openEnd,
                   qsizetype* skippedAt = nullptr);
    // The lines from `first` to `last` (given by lineInputRaw of one file, `last` not before
    // `first`) as one line: their bytes with the line ends between them, as the file holds them.
    static RawField lineSpan(const RawField& first, const RawField& last);
    // The file's last character ends a line (CR or LF); false for an empty file.
    bool endsWithLineEnd() const;
    // The line holds only blanks as QString::trimmed drops them.
    static bool isBlankLine(const RawField& line);

private:
    InputFile() = default;
    // Reads the file at a local path; false, with nothing read, where the file cannot be opened
    // and `quiet`; otherwise the constructor's errors.
    bool load(const QString& path, Missing missing, bool quiet);
    struct Token {
        qsizetype start = 0;
        qsizetype size = 0;
        // Quoted, and AsciiKnown with Ascii when the scan told whether every unit is
        // ASCII; one byte, written once, so that it is read back at once.
        // OpenEnd: a quoted text whose quote no later quote closes, taken to the line's end.
        // Skipped: what follows its closing quote before the comma was passed over, or a quote
        // within a field not quoted.
        enum : uint8_t { Quoted = 1, AsciiKnown = 2, Ascii = 4, OpenEnd = 8, Skipped = 16 };
        uint8_t flags = 0;
    };
    // A finished search: nothing sought lies in [from, found).
    struct Scan {
        qsizetype from = -1;
        qsizetype found = -1;
    };
    // Where reading stands in a text, and the searches made from there.
    struct Cursor {
        qsizetype pos = 0;
        Scan lineEndScan;
        Scan closeScan;
    };
    template <class U> static Token nextFieldIn(const U* s, qsizetype n, Cursor& c);
    static bool closedQuoteIn(const char* s, qsizetype n, qsizetype& pos, Token& t);
    Token nextField();
    template <class U> static RawField rawAt(const U* s, const Token& t);
    RawField rawOf(const Token& t) const;
    template <class U> static bool eofIn(const U* s, qsizetype n, qsizetype pos);
    template <class U> static qsizetype lineEndIn(const U* s, qsizetype n, qsizetype from, Scan& scan);
    template <class U> static qsizetype closingQuoteIn(const U* s, qsizetype n, qsizetype from, Scan& scan);
    template <class U, class OnField> static bool splitLineIn(const U* s, qsizetype n, OnField onField);
    qsizetype size() const { return wide_ ? text_.size() : bytes_.size(); }

    // A file is held as its Windows-31J bytes: the characters that split fields (quotes,
    // commas, blanks, line ends) are single bytes that never stand inside a double-byte
    // character, so fields are found in the bytes and only texts are decoded.
    QByteArray bytes_;
    QString text_;        // a text given in memory
    bool wide_ = false;   // text_ is read, not bytes_
    Cursor cur_;

public:
    struct TextCache;   // the texts textOf has made on this thread

private:
    TextCache* texts_ = nullptr;   // this thread's, taken at the first text
};

// One value of a Write # line.
class Field {
public:
    Field(const QString& s) : v_(s) {}
    Field(const char* s) : v_(QString::fromUtf8(s)) {}
    Field(int16_t v) : v_(v) {}
    Field(int32_t v) : v_(v) {}
    Field(float v) : v_(v) {}
    Field(double v) : v_(v) {}
    Field(Currency v) : v_(v) {}
    Field(bool v) : v_(v) {}

    // As Write # writes it: "text", 12, .5, #TRUE#
    QString writeText() const;
    // The same text appended to out.
    void appendWriteText(QString& out) const;
    // The same text appended to out in Windows-31J.
    void appendWriteBytes(QByteArray& out) const;

private:
    std::variant<QString, int16_t, int32_t, float, double, Currency, bool> v_;
};

class OutputFile {
public:
    enum Mode { Output, Append };

    // Output replaces the file at close(); Append adds to its end (creating it).
    // vb::Error 76 when the folder is missing, 75 when the path is a folder or a
    // read-only file, 70 when the folder cannot be written.
    explicit OutputFile(const QString& winPath, Mode mode = Output);
    // Commits, unless an exception is unwinding the stack (then the file is left as it was).
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::initializer_list<Field> fields);  // Write #, CRLF
    void print(const QString& line);                  // Print # of a whole line, CRLF
    void printPart(const QString& text);              // Print # ...; (no line end)
    void printBytes(QByteArrayView cp932);            // bytes already in Windows-31J, as they are
    void printBytes(const QByteArray& cp932);         // the same, shared when nothing went before
    void reserve(qsizetype bytes);                    // room for about so many more bytes

    // Writes everything: Output mode through a temporary file in the same folder
    // renamed over the target. Errors: vb::Error 57/70/75.
    void close();
    // The same, the flush to the disk left for later (detail::writeReplacingFlushLater).
    void closeFlushingLater();
    // Drops what was written; the file on disk stays as it was.
    void abandon();
    // Closes an Output file without writing it: its path on this machine and the bytes close()
    // would replace it with, for the caller to commit (replace_file.h, file_commits.h).
    FileBytes release();
    bool isOpen() const { return open_; }

private:
    QByteArray takeBytes();
    void closeWith(bool flushNow);

    QString path_;
    Mode mode_;
    QString pending_;
    QByteArray bytes_;   // what went before pending_, already encoded
    bool open_ = true;
    int uncaught_ = 0;
};

// True when the text, written as a quoted field, reads back as the same text: no line
// break, nothing outside Windows-31J, no quote that would end the field early.
bool Field_ReadsBack(const QString& text);
namespace detail {
// The same answer found by writing the field and reading it again.
bool Field_ReadsBackByRoundTrip(const QString& text);
}

}  // namespace vb
