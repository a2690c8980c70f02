/*
 * Runs the clipboard-to-file conversion once and turns its outcome into an exit code. An empty
 * document is drawn first with no writer attached; the clipboard block is then read into the same
 * document, which is drawn again with a writer, and the writer is committed. Faults of the block
 * and of its inserts are told only after the commit, so a partly usable block still leaves a file.
 */
#include "cadpick/app/cadpick_run.h"

#include "cadpick/app/clip_jw.h"
#include "cadpick/app/surface_canvas.h"
#include "cadpick/doc/jww_document.h"
#include "cadpick/view/cadz_writer.h"
#include "cadpick/view/jww_command.h"
#include "cadpick/view/jww_walk.h"
#include "platform/core/palette.h"
#include "platform/ui/picturebox.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace cadpick {

namespace {

void tell(const QString& reason) { std::fprintf(stderr, "CadPick: %s\n", reason.toUtf8().constData()); }

// The hidden picture box that the drawing goes to: 2775 x 1095 twips, white.
constexpr int kPictureWidthPx = 185;
// Both sizes follow from 15 twips to the pixel: 185 x 15 = 2775 and 73 x 15 = 1095.
constexpr int kPictureHeightPx = 73;

}  // namespace

int CadPick_Main(const QString& folder)
{
    vbui::PictureBox picture(nullptr);
    picture.resize(kPictureWidthPx, kPictureHeightPx);
    picture.setBackColor(vb::palette::kWhite);
    JwwView view;
    view.zoom = 1.0f;
    SurfaceCanvas canvas(picture);
    JwwDrawing empty{view, canvas, nullptr, {}, 0, 0};

    // The line command, started with no prompt target: its first prompt is dropped and it never
    // receives a point.
    JwwDocument doc;
    JwwCommand command;
    command.type = JwwCommandType::Line;
    JwwEdit_Command_Start(doc, empty, command);

    // Has to come before the version is set further down, because the header defaults put 351
    // there.
    JwwDoc_Init(doc);
    picture.Cls();
    JwwDoc_Draw(empty, doc);

    const QString path = QDir(folder).filePath(kCadzFileName);
    // The old file goes before the clipboard is read, so a run that fails later cannot leave an
    // earlier run's result to be taken for its own.
    if (QFile::exists(path) && !QFile::remove(path)) {
        tell(QStringLiteral("the old %1 cannot be removed").arg(QDir::toNativeSeparators(path)));
        return kExitNotWritten;
    }
    // The block carries no version: its records are read as version 420.
    doc.header.version = 420;
    const ClipJwRead read = ClipJw_Read(doc);

    CadzFile_Writer writer(path);
    // A new drawing rather than the one used above, so the fault counts told below come from this
    // walk alone.
    JwwDrawing drawing{view, canvas, &writer, {}, 0, 0};
    JwwDoc_Draw(drawing, doc);
    if (!writer.commit()) {
        tell(QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), writer.error()));
        return kExitNotWritten;
    }

    int code = kExitDone;
    // The file is already committed here, drawn from the document that the unanswered read left
    // empty.
    if (read.noAnswer) {
        tell(QStringLiteral("the clipboard's owner did not hand the Jw_win block over within %1 s").arg(kClipWaitSeconds));
        return kExitNoAnswer;
    }
    if (!read.message.isEmpty()) {
        tell(QStringLiteral("the Jw_win block is damaged: %1").arg(read.message));
        code = kExitPartly;
    }
    const JwwExpandFaults& f = drawing.expandFaults;
    if (f.missing > 0)
        tell(QStringLiteral("%1 block insert(s) name no block definition").arg(f.missing));
    if (f.recursive > 0)
        tell(QStringLiteral("%1 block insert(s) insert their own block or lie too deep").arg(f.recursive));
    if (f.badScale > 0)
        tell(QStringLiteral("%1 block insert(s) have a scale of 0 or no number").arg(f.badScale));
    if (f.tooLarge > 0)
        tell(QStringLiteral("%1 block insert(s) left out: the inserts would place more than %2 entities")
                 .arg(f.tooLarge)
                 .arg(f.budget));
    if (drawing.notHandedOver > 0)
        tell(QStringLiteral("%1 element(s) have values that cannot be handed over").arg(drawing.notHandedOver));
    // A single fault of any kind is enough for kExitPartly; the file itself stays in place.
    if (f.total() > 0 || drawing.notHandedOver > 0)
        code = kExitPartly;
    return code;
}

}  // namespace cadpick
