/*
 * Turns answer records into CSV bytes and writes them to a file. toCsv() builds one UTF-8 text:
 * the header, then one CR LF line per record, with the verdict spelled out and the typed answer
 * quoted through field(). write() hands those bytes to a QSaveFile.
 */
#include "historycsv.h"

#include <QDateTime>
#include <QSaveFile>

namespace HistoryCsv {

namespace {

const char *verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return "right";
    case Verdict::Wrong:
        return "wrong";
    case Verdict::RightLate:
        return "right late";
    case Verdict::WrongLate:
        return "wrong late";
    case Verdict::NothingTyped:
        return "nothing typed";
    case Verdict::Revealed:
        return "revealed";
    }
    // Reached only for a value outside the listed verdicts; such a record gets an empty verdict
    // field.
    return "";
}

} // namespace

QString field(const QString &text)
{
    // Quoting happens only when one of the four special characters appears; for example say "7"
    // becomes "say ""7""", with outer quotes added and each inner quote doubled.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r'))
        && !text.contains(QLatin1Char('\n')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QByteArray toCsv(const QVector<AnswerRecord> &records)
{
    QString out = QStringLiteral("date and time,table,multiplier,operation,verdict,answer typed,milliseconds\r\n");
    // About 64 characters per record is a guess that avoids repeated growth; a wrong guess costs
    // only speed.
    out.reserve(out.size() + records.size() * 64);
    for (const AnswerRecord &r : records) {
        const JudgedAnswer &j = r.judged;
        // fromMSecsSinceEpoch gives local time, so the column follows the computer's time zone.
        out += QDateTime::fromMSecsSinceEpoch(r.moment).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        out += QLatin1Char(',') + QString::number(j.table) + QLatin1Char(',') + QString::number(j.multiplier);
        out += j.operation == FactOperation::Multiply ? QLatin1String(",multiply,") : QLatin1String(",divide,");
        out += QLatin1String(verdictName(j.verdict)) + QLatin1Char(',') + field(j.answer) + QLatin1Char(',');
        out += QString::number(r.thinkingMs) + QLatin1String("\r\n");
    }
    return out.toUtf8();
}

bool write(const QVector<AnswerRecord> &records, const QString &path, QString &error)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and only commit() replaces the target, so a failure at
    // any of the three steps leaves the old file as it was and errorString() says why.
    if (!file.open(QIODevice::WriteOnly) || file.write(toCsv(records)) < 0 || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace HistoryCsv
