#pragma once
// The job's identity on disk: job folder, title file "tytle.d8e", resume marker
// "StrStop.d8e", and the cleaning of job names for folder names.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "shared/model/jobfiles/resume_marker.h"   // StrStop_Write beside StrStop_Read

namespace qrt95 {

// Replaces the characters a folder name cannot hold (and control characters) in a
// job name by "_"; in the date text full-width digits become half-width and every other
// non-digit "_".
void JobName_Check(QString& name, QString& date);

// Creates the data folder and the job folder "d8e_" & KojiNo & "_" & name when
// missing, sets KojiFolder and rewrites the title file. name and date are cleaned
// in place. Errors (folder or file not writable, a bad job number) reach the caller.
void Tytle_Write(QString& name, QString& date, int16_t progress, float scale);

// Reads a title file; a missing or unreadable file gives "", "", 0, 0.
void Tytle_Read(const QString& path, QString& name, QString& date, int16_t& progress, float& scale);
// The four fields of a title file as they stand (names not cleaned), for the older job layout;
// vb::Error when the file or a field cannot be read.
void Tytle_ReadFields(const QString& path, QString& name, QString& date, int16_t& progress, float& scale);
// The same from the bytes of a title file already read.
void Tytle_ReadBytes(const QByteArray& bytes, QString& name, QString& date, int16_t& progress, float& scale);

// Reads the resume marker of the open job into ResumeCode, SinkouStep, EntryWork.
void StrStop_Read();

} // namespace qrt95
