/*
 * Stamps each judged answer with the clock's moment and a thinking time counted from
 * operationShown(), less the time setAway() marked as out of sight. The record goes to the
 * observer, then to the sink. After the first failed append it stops appending and calls
 * storingFailed once.
 */
#include "answerrecorder.h"

AnswerRecorder::AnswerRecorder(AnswerSink &sink, Clock clock, std::function<void()> storingFailed)
    : m_sink(sink), m_clock(std::move(clock)), m_storingFailed(std::move(storingFailed))
{
}

void AnswerRecorder::operationShown()
{
    m_shownAt = m_clock();
    m_awayMs = 0;
    m_awaySince = m_shownAt;
}

void AnswerRecorder::setAway(bool away)
{
    if (away == m_away)
        return;
    m_away = away;
    const qint64 now = m_clock();
    // Away time counts from the later of leaving and showing, so absence begun before the
    // operation appeared counts only from its showing.
    if (away)
        m_awaySince = now;
    else if (m_shownAt >= 0)
        m_awayMs += qMax<qint64>(0, now - qMax(m_awaySince, m_shownAt));
}

void AnswerRecorder::answerJudged(const JudgedAnswer &judged)
{
    AnswerRecord record;
    record.moment = m_clock();
    record.judged = judged;
    qint64 away = m_awayMs;
    if (m_away)
        away += qMax<qint64>(0, record.moment - qMax(m_awaySince, m_shownAt));
    // A clock set back during the drill must not give a negative time.
    record.thinkingMs = m_shownAt < 0 ? 0 : qMax<qint64>(0, record.moment - m_shownAt - away);
    if (m_observer)
        m_observer(record);
    if (m_failed || m_sink.append(record))
        return;
    m_failed = true;
    if (m_storingFailed)
        m_storingFailed();
}
