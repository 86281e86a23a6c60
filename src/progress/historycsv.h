#pragma once

#include "answerrecord.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The answer history as a CSV file for a spreadsheet: RFC 4180 (fields separated by commas, lines
// ended by CR LF, a field with a comma, a quote or a line break between quotes, quotes doubled),
// UTF-8, a header line first. Times are local, "2026-03-10 15:04:05".
namespace HistoryCsv {

QByteArray toCsv(const QVector<AnswerRecord> &records);
// One field as RFC 4180 writes it.
QString field(const QString &text);
// Replaces 'path' atomically; false with 'error' set when it cannot be written.
bool write(const QVector<AnswerRecord> &records, const QString &path, QString &error);

} // namespace HistoryCsv
