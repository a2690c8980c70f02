#include "platform/core/cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vb {

namespace {

bool isLead(unsigned b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrail(unsigned b)
{
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// Decodes one byte sequence with the system converter (ICU through Qt, or iconv).
class SystemCodec {
public:
    SystemCodec()
        : dec_("windows-31j", QStringConverter::Flag::Stateless),
          enc_("windows-31j", QStringConverter::Flag::Stateless)
    {
        useQt_ = dec_.isValid() && enc_.isValid();
        if (!useQt_)
            cd_ = iconv_open("UTF-16LE", "CP932");
    }
    ~SystemCodec()
    {
        if (cd_ != iconv_t(-1))
            iconv_close(cd_);
    }
    // returns U+FFFF when the bytes are no character
    char16_t decode(const char* bytes, int n)
    {
        if (useQt_) {
            dec_.resetState();
            QString s = dec_.decode(QByteArrayView(bytes, n));
            // hasError() stays set after the first error, so the text is checked instead
            if (s.size() != 1 || s[0] == QChar(0xFFFD) || s[0] == QChar(0x1A))
                return 0xFFFF;
            return s[0].unicode();
        }
        if (cd_ == iconv_t(-1))
            return 0xFFFF;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char in[2] = {bytes[0], n > 1 ? bytes[1] : char(0)};
        char out[8];
        char* ip = in;
        char* op = out;
        size_t il = size_t(n), ol = sizeof out;
        if (iconv(cd_, &ip, &il, &op, &ol) == size_t(-1) || il != 0 || op - out != 2)
            return 0xFFFF;
        return char16_t(uchar(out[0]) | (uchar(out[1]) << 8));
    }
    // Decodes the double-byte codes lead+trails[i] into out[i] (U+FFFF: no character): in one
    // call when each code gives exactly one character, else code by code.
    void decodeRow(unsigned lead, const std::vector<unsigned>& trails, char16_t* out)
    {
        if (useQt_ && !oneByOne_) {
            QByteArray row;
            row.reserve(qsizetype(trails.size()) * 2);
            for (unsigned t : trails) {
                row.append(char(lead));
                row.append(char(t));
            }
            dec_.resetState();
            const QString s = dec_.decode(row);
            if (s.size() == qsizetype(trails.size())) {
                for (size_t i = 0; i < trails.size(); ++i) {
                    const char16_t u = s[qsizetype(i)].unicode();
                    out[i] = (u == 0xFFFD || u == 0x1A || QChar::isSurrogate(u)) ? char16_t(0xFFFF) : u;
                }
                return;
            }
        }
        for (size_t i = 0; i < trails.size(); ++i) {
            const char bytes[2] = {char(lead), char(trails[i])};
            out[i] = decode(bytes, 2);
        }
    }
    // encode() for each character, in one call when every character comes out as one whole code.
    std::vector<int> encodeAll(const std::vector<char16_t>& us)
    {
        std::vector<int> codes(us.size(), 0);
        if (!useQt_)
            return codes;
        if (!oneByOne_) {
            enc_.resetState();
            const QByteArray b = enc_.encode(QStringView(us.data(), qsizetype(us.size())));
            size_t k = 0;
            qsizetype i = 0;
            for (; i < b.size() && k < us.size(); ++k) {
                const unsigned c = uchar(b[i]);
                if (isLead(c) && i + 1 < b.size()) {
                    codes[k] = int((c << 8) | uchar(b[i + 1]));
                    i += 2;
                } else {
                    codes[k] = int(c);
                    ++i;
                }
            }
            if (k == us.size() && i == b.size())
                return codes;
        }
        for (size_t k = 0; k < us.size(); ++k)
            codes[k] = encode(us[k]);
        return codes;
    }
    // For checking the batch calls against single characters.
    void setOneByOne(bool on) { oneByOne_ = on; }

    // Windows' choice among duplicate codes; 0 when unknown
    int encode(char16_t u)
    {
        if (!useQt_)
            return 0;
        enc_.resetState();
        QByteArray b = enc_.encode(QStringView(&u, 1));  // the caller checks it decodes back
        if (b.size() == 1)
            return uchar(b[0]);
        if (b.size() == 2)
            return (uchar(b[0]) << 8) | uchar(b[1]);
        return 0;
    }

private:
    QStringDecoder dec_;
    QStringEncoder enc_;
    bool useQt_ = false;
    bool oneByOne_ = false;
    iconv_t cd_ = iconv_t(-1);
};

struct Tables {
    std::array<char16_t, 256> single{};                // 0xFFFF: lead byte or undefined
    std::vector<char16_t> dbcs = std::vector<char16_t>(65536, 0xFFFF);
    std::vector<uint16_t> enc = std::vector<uint16_t>(65536, 0);  // 0: none

    Tables() : Tables(false) {}
    explicit Tables(bool oneByOne)
    {
        SystemCodec codec;
        codec.setOneByOne(oneByOne);
        for (unsigned b = 0; b < 256; ++b) {
            single[b] = 0xFFFF;
            if (isLead(b))
                continue;
            char c = char(b);
            single[b] = b < 0x80 ? char16_t(b) : codec.decode(&c, 1);
        }
        // single bytes Windows maps outside JIS
        const struct { unsigned b; char16_t u; } extra[] = {
            {0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3}};
        for (auto& e : extra)
            if (single[e.b] == 0xFFFF)
                single[e.b] = e.u;
        std::vector<unsigned> trails;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
            if (isTrail(trail))
                trails.push_back(trail);
        std::vector<char16_t> row(trails.size());
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLead(lead))
                continue;
            codec.decodeRow(lead, trails, row.data());
            for (size_t i = 0; i < trails.size(); ++i)
                dbcs[(lead << 8) | trails[i]] = row[i];
        }
        // Encoding: the first code of a character, unless Windows prefers another
        // (NEC row 13 duplicates go to JIS X 0208, NEC-selected IBM to IBM).
        for (unsigned b = 0; b < 256; ++b)
            if (single[b] != 0xFFFF && enc[single[b]] == 0)
                enc[single[b]] = uint16_t(b);
        // The first code of each character not yet placed, and Windows' own code for it.
        std::vector<char16_t> firstChars;
        std::vector<unsigned> firstCodes;
        {
            std::vector<bool> seen(65536, false);
            for (unsigned code = 0x8140; code <= 0xFCFC; ++code) {
                const char16_t u = dbcs[code];
                if (u == 0xFFFF || enc[u] != 0 || seen[u])
                    continue;
                seen[u] = true;
                firstChars.push_back(u);
                firstCodes.push_back(code);
            }
        }
        const std::vector<int> windowsCodes = codec.encodeAll(firstChars);
        for (size_t k = 0; k < firstChars.size(); ++k) {
            const char16_t u = firstChars[k];
            const unsigned code = firstCodes[k];
            const int preferred = windowsCodes[k];
            unsigned pick = code;
            if (preferred > 0xFF && dbcs[preferred] == u)
                pick = unsigned(preferred);
            else if (preferred == 0)
                pick = windowsPreference(u, code);
            enc[u] = uint16_t(pick);
        }
        enc[0] = 0;  // U+0000 ↔ 0x00 is handled explicitly
        // Characters without a code of their own that take a Japanese look-alike's.
        const struct { char16_t u; uint16_t code; } bestFit[] = {
            // as Windows converts them
            {0x00A2, 0x8191},  // ¢
            {0x00A3, 0x8192},  // £
            {0x00AC, 0x81CA},  // ¬
            {0x00A5, 0x005C},  // ¥
            {0x00A6, 0xFA55},  // ¦
            // our own choice (Windows writes "?"): keeps Unicode forms of the
            // Japanese symbols readable in the job files
            {0x301C, 0x8160},  // WAVE DASH → ～
            {0x2212, 0x817C},  // MINUS SIGN → －
            {0x2016, 0x8161},  // DOUBLE VERTICAL LINE → ∥
            {0x2014, 0x815C},  // EM DASH → ―
            {0x203E, 0x007E},  // OVERLINE → ~
        };
        for (auto& f : bestFit)
            if (enc[f.u] == 0)
                enc[f.u] = f.code;
    }

    // Windows' rule when only iconv is at hand: row 13 duplicates of JIS symbols
    // take the JIS code, the NEC-selected IBM rows (0xED, 0xEE) take the IBM rows.
    unsigned windowsPreference(char16_t u, unsigned code) const
    {
        if ((code >> 8) == 0xED || (code >> 8) == 0xEE) {
            for (unsigned c = 0xFA40; c <= 0xFC4B; ++c)
                if (dbcs[c] == u)
                    return c;
        }
        return code;
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

}  // namespace

void cp932Prepare() { tables(); }

bool cp932BatchBuildMatches()
{
    const Tables& batched = tables();
    const Tables oneByOne(true);
    return batched.single == oneByOne.single && batched.dbcs == oneByOne.dbcs && batched.enc == oneByOne.enc;
}

int cp932Code(QChar c)
{
    if (c.unicode() == 0)
        return 0;
    int e = tables().enc[c.unicode()];
    return e == 0 ? -1 : e;
}

QChar cp932Char(int code)
{
    const Tables& t = tables();
    if (code >= 0 && code < 256) {
        char16_t u = t.single[code];
        return u == 0xFFFF ? QChar(0xFFFD) : QChar(u);
    }
    if (code > 0xFF && code <= 0xFFFF) {
        char16_t u = t.dbcs[code];
        return u == 0xFFFF ? QChar(0xFFFD) : QChar(u);
    }
    return QChar(0xFFFD);
}

// Both directions write straight into a buffer sized for the longest result and cut it
// to length at the end: whole job files go through here.
qsizetype cp932Encode(QStringView s, char* out)
{
    const Tables& t = tables();
    char* o = out;
    const char16_t* in = s.utf16();
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
#ifdef __SSE2__
        // runs of ASCII sixteen characters at a time, packed to their low bytes
        while (i + 16 <= n) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 8));
            const __m128i high = _mm_and_si128(_mm_or_si128(a, b), _mm_set1_epi16(short(0xFF80)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) != 0xFFFF)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(a, b));
            o += 16;
            i += 16;
        }
#endif
        // runs of ASCII four characters at a time (the shifts read the units in memory order)
        static_assert(std::endian::native == std::endian::little);
        while (i + 4 <= n) {
            uint64_t w;
            std::memcpy(&w, in + i, sizeof w);
            if (w & 0xFF80FF80FF80FF80ull)
                break;
            o[0] = char(w), o[1] = char(w >> 16), o[2] = char(w >> 32), o[3] = char(w >> 48);
            o += 4;
            i += 4;
        }
        if (i >= n)
            break;
        const char16_t u = in[i];
        if (u < 0x80) {
            *o++ = char(u);
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(in[i + 1]))
            ++i;  // one "?" for the whole character
        const uint16_t code = t.enc[u];
        if (code == 0) {
            *o++ = '?';
        } else if (code < 0x100) {
            *o++ = char(code);
        } else {
            *o++ = char(code >> 8);
            *o++ = char(code & 0xFF);
        }
    }
    return o - out;
}

void appendCp932(QByteArray& out, QStringView s)
{
    const qsizetype start = out.size();
    out.resize(start + s.size() * 2);
    out.truncate(start + cp932Encode(s, out.data() + start));
}

QByteArray toCp932(const QString& s)
{
    QByteArray out;
    appendCp932(out, s);
    return out;
}

QString fromCp932(QByteArrayView bytes)
{
    const Tables& t = tables();
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    const uchar* in = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        // runs of ASCII eight bytes at a time
        while (n - i >= 8) {
            uint64_t w;
            std::memcpy(&w, in + i, 8);
            if (w & 0x8080808080808080ULL)
                break;
            for (int k = 0; k < 8; ++k)
                o[k] = char16_t(in[i + k]);
            o += 8;
            i += 8;
        }
        if (i == n)
            break;
        const unsigned b = in[i];
        if (b < 0x80) {
            *o++ = char16_t(b);
            continue;
        }
        char16_t u = 0xFFFF;
        if (isLead(b)) {
            if (i + 1 < n && isTrail(in[i + 1])) {
                u = t.dbcs[(b << 8) | in[i + 1]];
                ++i;
            }
        } else {
            u = t.single[b];
        }
        *o++ = u == 0xFFFF ? char16_t(0xFFFD) : u;
    }
    out.truncate(o - reinterpret_cast<const char16_t*>(out.constData()));
    return out;
}

}  // namespace vb
