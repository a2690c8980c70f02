/*
 * Reads, checks and writes the earthwork files of a job, with one table per region header giving
 * reader, writer and check the same field order. On reading, an EarthReading takes the counted
 * lists one after another and notes in the result's status what was lost. The values carry no
 * names in the file, so one value skipped or taken twice would shift everything behind it. On
 * writing, the region records are first tested against the limits the reader applies, and a reason
 * found there stops the rewrite. The functions that write into an open file make no such test
 * themselves.
 */
#include "shared/model/jobfiles/earth_files.h"

#include "platform/core/seqfile.h"
#include "shared/model/jobfiles/earth_reading.h"
#include "shared/model/jobfiles/field_table.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"

#include <array>
#include <type_traits>

namespace qrt95 {

namespace {

// A value of a header line: a named field of the record, the edge count of the outline that
// follows, or the empty text the file keeps at the end of some headers (read and dropped).
enum class Slot { HenSu, EmptyText };
// A table entry is either a member of R with one of the four value types or a Slot, for a value
// that has its place in the file but no member in the record.
template <class R> using HeaderField = RecordFieldOrSlot<R, Slot, QString, int16_t, int32_t, float>;

// File order of the headers.
const std::array<HeaderField<DokojiRec>, 2> kDokojiHeader{&DokojiRec::EarthKai, &DokojiRec::GenjyoGL};
// The four values after a line with a dimension. SnpoR is not among them, which is why stored()
// sets it to 0.
const std::array<HeaderField<EarthDimLine>, 4> kDimensionFields{&EarthDimLine::SnpoXs, &EarthDimLine::SnpoYs,
                                                                 &EarthDimLine::SnpoXe, &EarthDimLine::SnpoYe};
// The edge count comes first here and the closing empty text last; the edges begin only after that
// text.
const std::array<HeaderField<SouHoriAreaRec>, 5> kSouHoriHeader{Slot::HenSu, &SouHoriAreaRec::Fukasa,
                                                                 &SouHoriAreaRec::LabelX, &SouHoriAreaRec::LabelY,
                                                                 Slot::EmptyText};
const std::array<HeaderField<MysetuAreaRec>, 5> kMysetuHeader{Slot::HenSu, &MysetuAreaRec::Fukasa,
                                                               &MysetuAreaRec::LabelX, &MysetuAreaRec::LabelY,
                                                               Slot::EmptyText};
// Here the edge count is the second value, after the name. Changing the order of a table changes
// the file format for reading and writing at once.
const std::array<HeaderField<NGRAreaRec>, 9> kNGRHeader{
    &NGRAreaRec::Name,   Slot::HenSu,         &NGRAreaRec::Fukasa, &NGRAreaRec::Col,  &NGRAreaRec::SnpoXs,
    &NGRAreaRec::SnpoYs, &NGRAreaRec::SnpoXe, &NGRAreaRec::SnpoYe, Slot::EmptyText};
const std::array<HeaderField<DomaHydoRec>, 3> kDomaHydoHeader{&DomaHydoRec::Name, &DomaHydoRec::Fukasa, Slot::HenSu};
const std::array<HeaderField<MoridoAreaRec>, 3> kMoridoHeader{&MoridoAreaRec::Name, &MoridoAreaRec::Atusa,
                                                               Slot::HenSu};

// The lambda gets either a field of rec or a Slot. The edge count goes to henSu because the record
// keeps no count of its own; with a table that has no HenSu slot, henSu stays as the caller set
// it.
template <class R, size_t N>
bool readHeader(JobFileReader& in, R& rec, const std::array<HeaderField<R>, N>& fields, int16_t& henSu)
{
    return Fields_Read(rec, fields, [&](auto& v) -> bool {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Slot>) {
            if (v == Slot::HenSu)
                return in.get(henSu);
            // The value is dropped but still has to be taken, or the next read would get this text
            // in place of the first edge value.
            QString scratch;
            return in.get(scratch);
        } else {
            return in.get(v);
        }
    });
}

// Builds the header as one comma-joined line. henSu is narrowed to int16_t, which fits as long as
// the edge limits have been checked (the highest is 256).
template <class R, size_t N>
void writeHeader(vb::OutputFile& out, const R& rec, const std::array<HeaderField<R>, N>& fields, size_t henSu)
{
    QStringList parts;
    Fields_Texts(parts, rec, fields, [&](Slot s) {
        return s == Slot::HenSu ? vb::Field(int16_t(henSu)).writeText() : vb::Field(QString()).writeText();
    });
    out.print(parts.join(QLatin1Char(',')));
}

// The result of readLineArc is not used; whether the reader has stopped tells if the edge was
// read. A false here makes the caller drop the whole region.
bool readEdge(JobFileReader& in, LineArc& e)
{
    readLineArc(in, e);
    return !in.ended();
}

// The line comes before its dimension, as writeDimLine puts them out; the && keeps that order and
// skips the dimension once the line has failed.
bool readDimLine(JobFileReader& in, EarthDimLine& d)
{
    int16_t unused = 0;
    return readEdge(in, d.line) && readHeader(in, d, kDimensionFields, unused);
}

void writeDimLine(vb::OutputFile& out, const EarthDimLine& d)
{
    writeLineArc(out, d.line);
    writeHeader(out, d, kDimensionFields, 0);
}

// Returns the first reason found, or an empty text when all regions pass. A list or outline
// exactly at its limit passes: 32 overall-excavation regions are accepted, 33 are refused. The
// reader would drop what lies past these limits, so writing it would lose it at the next reading.
template <class R, size_t N, class Edge>
QString checkAreas(const QString& file, const QString& what, const std::vector<R>& areas, int limit, int edgeLimit,
                   const std::array<HeaderField<R>, N>& header, std::vector<Edge> R::*edges)
{
    if (int(areas.size()) > limit)
        return QStringLiteral("%1は%2件までです。%3 は書き込んでいません。").arg(what).arg(limit).arg(file);
    for (size_t i = 0; i < areas.size(); ++i) {
        if (int((areas[i].*edges).size()) > edgeLimit)
            return QStringLiteral("%1 %2 の辺は%3本までです。%4 は書き込んでいません。")
                .arg(what)
                .arg(i + 1)
                .arg(edgeLimit)
                .arg(file);
        // Such a text would end the next reading at this header, and all regions behind it would
        // be lost as well.
        if (!Fields_TextsReadBack(areas[i], header))
            return QStringLiteral("%1 %2 に読み戻せない文字があります。%3 は書き込んでいません。")
                .arg(what)
                .arg(i + 1)
                .arg(file);
    }
    return QString();
}

// The reason is worked out before this call, so the records have been checked in full before the
// rewrite starts; the lambda only hands over the answer.
template <class Write>
bool writeChecked(const QString& winPath, const QString& unwritable, MayRewrite rewrite, Write write)
{
    return PlanFile_Rewrite(winPath, rewrite, false, [&] { return unwritable.isEmpty(); }, write);
}

// These names serve both the reader's problems and the writer's refusals, so a list is called the
// same in both.
const QString kSekou = QStringLiteral("敷地ライン");
const QString kSouHori = QStringLiteral("総掘り領域");
const QString kMysetu = QStringLiteral("埋設躯体外壁");
const QString kNGR = QStringLiteral("根切り領域");
const QString kDomaHydo = QStringLiteral("土間鋤取り");
const QString kMorido = QStringLiteral("盛土領域");

} // namespace

QString DokojiFileName() { return JobFileName(QStringLiteral("Dokoji")); }
QString DomaHydoFileName() { return JobFileName(QStringLiteral("Doma_Hydo")); }
QString DoKJmoridoFileName() { return JobFileName(QStringLiteral("DoKJmorido")); }
QString SkMrFlgFileName() { return JobFileName(QStringLiteral("SkMrFlg")); }

// Works on a copy and leaves texts and whole numbers as they are. With this form, operator== can
// compare a record in memory with one read from the file; a nonzero SnpoR alone would otherwise
// make them differ.
DokojiRec DokojiRec::stored() const
{
    DokojiRec r = *this;
    auto dim = [](EarthDimLine& d) {
        d.line = StoredLineArc(d.line);
        d.SnpoXs = StoredSingle(d.SnpoXs);
        d.SnpoYs = StoredSingle(d.SnpoYs);
        d.SnpoR = 0;
        d.SnpoXe = StoredSingle(d.SnpoXe);
        d.SnpoYe = StoredSingle(d.SnpoYe);
    };
    for (EarthDimLine& d : r.SekouLine)
        dim(d);
    for (SouHoriAreaRec& a : r.SouHoriArea) {
        a.LabelX = StoredSingle(a.LabelX);
        a.LabelY = StoredSingle(a.LabelY);
        for (EarthDimLine& d : a.edges)
            dim(d);
    }
    for (MysetuAreaRec& a : r.MysetuArea) {
        a.LabelX = StoredSingle(a.LabelX);
        a.LabelY = StoredSingle(a.LabelY);
        for (LineArc& e : a.edges)
            e = StoredLineArc(e);
    }
    // An excavation region has one dimension of its own instead of one per edge. The loop goes
    // through pointers so that the members of the copy are changed.
    for (NGRAreaRec& a : r.NGRArea) {
        for (float* v : {&a.SnpoXs, &a.SnpoYs, &a.SnpoXe, &a.SnpoYe})
            *v = StoredSingle(*v);
        for (LineArc& e : a.edges)
            e = StoredLineArc(e);
    }
    return r;
}

// Takes the sections in file order. An early return keeps the lists already read and leaves the
// later ones empty, with the reason in r.status, which f refers to.
DokojiRead DokojiFile_ReadPath(const QString& winPath)
{
    DokojiRead r;
    EarthReading f(winPath, DokojiFileName(), r.status);
    if (!f.status.found)
        return r;
    DokojiRec& d = r.rec;
    JobFileReader& in = f.in;
    int16_t unused = 0;
    if (!readHeader(in, d, kDokojiHeader, unused)) {
        f.status.problem(QStringLiteral("土工事の階と現状GLが読めません。"));
        return r;
    }
    // The site-line count carries an empty text after it.
    if (!f.list(kSekou, kMaxSekouLines, d.SekouLine, [&](EarthDimLine& s, int) { return readDimLine(in, s); },
                nullptr, true))
        return r;
    // The header must come first, since it sets henSu for the edges. Edges past the limit are
    // still read: with a count of 260 and a limit of 256, 256 are kept and 4 dropped, and the next
    // region starts at the right value.
    auto area = [&](auto& rec, int i, const auto& header, const QString& what, int edgeLimit, auto readOne) {
        int16_t henSu = 0;
        return readHeader(in, rec, header, henSu) && f.edges(what, i, henSu, edgeLimit, rec.edges, readOne);
    };
    // If region 3 of 5 fails, the first 2 stay, the status says 2 of 5, and the buried-wall and
    // excavation lists are not read.
    if (!f.list(kSouHori, kMaxSouHoriAreas, d.SouHoriArea, [&](SouHoriAreaRec& a, int i) {
            return area(a, i, kSouHoriHeader, kSouHori, kMaxSouHoriEdges, readDimLine);
        }))
        return r;
    if (!f.list(kMysetu, kMaxMysetuAreas, d.MysetuArea, [&](MysetuAreaRec& a, int i) {
            return area(a, i, kMysetuHeader, kMysetu, kMaxMysetuEdges, readEdge);
        }))
        return r;
    if (!f.list(kNGR, kMaxNGRAreas, d.NGRArea,
                [&](NGRAreaRec& a, int i) { return area(a, i, kNGRHeader, kNGR, kMaxNGREdges, readEdge); }))
        return r;
    f.end();
    return r;
}

// claimed takes the count before the limit is applied, so it can exceed the number of outlines: a
// count of 1500 gives claimed 1500 and at most 1400 outlines. A negative count gives 0.
DomaHydoRead DomaHydoFile_ReadPath(const QString& winPath)
{
    DomaHydoRead r;
    EarthReading f(winPath, DomaHydoFileName(), r.status);
    if (!f.status.found)
        return r;
    const bool ok = f.list(
        kDomaHydo, kMaxNGRAreas, r.outlines,
        [&](DomaHydoRec& o, int i) {
            int16_t henSu = 0;
            return readHeader(f.in, o, kDomaHydoHeader, henSu) &&
                   f.edges(kDomaHydo, i, henSu, kMaxNGREdges, o.edges, readEdge);
        },
        &r.claimed);
    if (ok)
        f.end();
    return r;
}

// The label point and SlabName keep their defaults, as neither the header table nor the edges fill
// them.
MoridoRead MoridoFile_ReadPath(const QString& winPath)
{
    MoridoRead r;
    EarthReading f(winPath, DoKJmoridoFileName(), r.status);
    if (!f.status.found)
        return r;
    const bool ok = f.list(kMorido, kMaxMoridoAreas, r.areas, [&](MoridoAreaRec& a, int i) {
        int16_t henSu = 0;
        return readHeader(f.in, a, kMoridoHeader, henSu) &&
               f.edges(kMorido, i, henSu, kMaxMoridoEdges, a.edges, readEdge);
    });
    if (ok)
        f.end();
    return r;
}

DokojiRead DokojiFile_Read() { return DokojiFile_ReadPath(JobFilePath(DokojiFileName())); }
DomaHydoRead DomaHydoFile_Read() { return DomaHydoFile_ReadPath(JobFilePath(DomaHydoFileName())); }
MoridoRead MoridoFile_Read() { return MoridoFile_ReadPath(JobFilePath(DoKJmoridoFileName())); }

// Site lines have no header and no text, so only their number is checked. Each later check runs
// only while why is empty, so the first reason is the one reported.
QString DokojiFile_Unwritable(const DokojiRec& rec)
{
    const QString file = DokojiFileName();
    if (!Fields_TextsReadBack(rec, kDokojiHeader))
        return QStringLiteral("現状GLに読み戻せない文字があります。%1 は書き込んでいません。").arg(file);
    if (int(rec.SekouLine.size()) > kMaxSekouLines)
        return QStringLiteral("%1は%2本までです。%3 は書き込んでいません。").arg(kSekou).arg(kMaxSekouLines).arg(file);
    QString why = checkAreas(file, kSouHori, rec.SouHoriArea, kMaxSouHoriAreas, kMaxSouHoriEdges, kSouHoriHeader,
                             &SouHoriAreaRec::edges);
    if (why.isEmpty())
        why = checkAreas(file, kMysetu, rec.MysetuArea, kMaxMysetuAreas, kMaxMysetuEdges, kMysetuHeader,
                         &MysetuAreaRec::edges);
    if (why.isEmpty())
        why = checkAreas(file, kNGR, rec.NGRArea, kMaxNGRAreas, kMaxNGREdges, kNGRHeader, &NGRAreaRec::edges);
    return why;
}

QString DomaHydoFile_Unwritable(const std::vector<DomaHydoRec>& outlines)
{
    return checkAreas(DomaHydoFileName(), kDomaHydo, outlines, kMaxNGRAreas, kMaxNGREdges, kDomaHydoHeader,
                      &DomaHydoRec::edges);
}

QString MoridoFile_Unwritable(const std::vector<MoridoAreaRec>& areas)
{
    return checkAreas(DoKJmoridoFileName(), kMorido, areas, kMaxMoridoAreas, kMaxMoridoEdges, kMoridoHeader,
                      &MoridoAreaRec::edges);
}

// Must keep the section order of DokojiFile_ReadPath. An empty list still writes its count of 0,
// because the reader expects a count for each list.
void DokojiFile_Write(vb::OutputFile& out, const DokojiRec& rec)
{
    writeHeader(out, rec, kDokojiHeader, 0);
    // The second value is the empty text that the reader takes after this count and after no
    // other.
    out.write({int16_t(rec.SekouLine.size()), QString()});
    for (const EarthDimLine& s : rec.SekouLine)
        writeDimLine(out, s);
    out.write({int16_t(rec.SouHoriArea.size())});
    for (const SouHoriAreaRec& a : rec.SouHoriArea) {
        writeHeader(out, a, kSouHoriHeader, a.edges.size());
        for (const EarthDimLine& e : a.edges)
            writeDimLine(out, e);
    }
    out.write({int16_t(rec.MysetuArea.size())});
    for (const MysetuAreaRec& a : rec.MysetuArea) {
        writeHeader(out, a, kMysetuHeader, a.edges.size());
        for (const LineArc& e : a.edges)
            writeLineArc(out, e);
    }
    out.write({int16_t(rec.NGRArea.size())});
    for (const NGRAreaRec& a : rec.NGRArea) {
        writeHeader(out, a, kNGRHeader, a.edges.size());
        for (const LineArc& e : a.edges)
            writeLineArc(out, e);
    }
}

// The order of the vector is the only link to the excavation regions, so an outline without edges
// must still be written to keep the later ones in position.
void DomaHydoFile_Write(vb::OutputFile& out, const std::vector<DomaHydoRec>& outlines)
{
    out.write({int16_t(outlines.size())});
    for (const DomaHydoRec& o : outlines) {
        writeHeader(out, o, kDomaHydoHeader, o.edges.size());
        for (const LineArc& e : o.edges)
            writeLineArc(out, e);
    }
}

void MoridoFile_Write(vb::OutputFile& out, const std::vector<MoridoAreaRec>& areas)
{
    out.write({int16_t(areas.size())});
    for (const MoridoAreaRec& a : areas) {
        writeHeader(out, a, kMoridoHeader, a.edges.size());
        for (const LineArc& e : a.edges)
            writeLineArc(out, e);
    }
}

bool DokojiFile_WritePath(const QString& winPath, const DokojiRec& rec, MayRewrite rewrite)
{
    return writeChecked(winPath, DokojiFile_Unwritable(rec), rewrite, [&](vb::OutputFile& o) { DokojiFile_Write(o, rec); });
}

bool DomaHydoFile_WritePath(const QString& winPath, const std::vector<DomaHydoRec>& outlines, MayRewrite rewrite)
{
    return writeChecked(winPath, DomaHydoFile_Unwritable(outlines), rewrite,
                        [&](vb::OutputFile& o) { DomaHydoFile_Write(o, outlines); });
}

bool MoridoFile_WritePath(const QString& winPath, const std::vector<MoridoAreaRec>& areas, MayRewrite rewrite)
{
    return writeChecked(winPath, MoridoFile_Unwritable(areas), rewrite, [&](vb::OutputFile& o) { MoridoFile_Write(o, areas); });
}

// Reads into a local, so a value that cannot be read leaves the flag at 0. A number other than 0
// or 1 is kept as it stands.
SkMrFlgRead SkMrFlgFile_ReadPath(const QString& winPath)
{
    SkMrFlgRead r;
    EarthReading f(winPath, SkMrFlgFileName(), r.status);
    if (!f.status.found)
        return r;
    int16_t v = 0;
    if (!f.in.get(v)) {
        f.status.problem(QStringLiteral("鋤取り・盛土の済みの印が読めません。"));
        return r;
    }
    r.flag = v;
    f.end();
    return r;
}

SkMrFlgRead SkMrFlg_Read() { return SkMrFlgFile_ReadPath(JobFilePath(SkMrFlgFileName())); }

void SkMrFlgFile_Write(vb::OutputFile& out, int16_t flag) { out.write({flag}); }

// No check is handed over, since a single int16_t has no text or count that could fail to read
// back.
bool SkMrFlg_Write(int16_t flag, MayRewrite rewrite)
{
    return PlanFile_Rewrite(JobFilePath(SkMrFlgFileName()), rewrite, false, {},
                            [&](vb::OutputFile& o) { SkMrFlgFile_Write(o, flag); });
}

} // namespace qrt95
