#pragma once

#include "answerrecord.h"

#include <functional>

// Turns what the drill engine reports into stored records: stamps the moment and the thinking
// time, which counts only the time the operation was in front of the child (not while another
// window stood over the drill). When storing fails, it says so once and stores nothing more, so
// the drill goes on.
class AnswerRecorder final : public AnswerLog
{
public:
    using Clock = std::function<qint64()>; // milliseconds since 1970 UTC

    AnswerRecorder(AnswerSink &sink, Clock clock, std::function<void()> storingFailed);

    void operationShown() override;
    void answerJudged(const JudgedAnswer &judged) override;
    bool failed() const { return m_failed; }
    // Also told every stamped record, whether or not it could be stored.
    void setObserver(std::function<void(const AnswerRecord &)> observer) { m_observer = std::move(observer); }
    // The drill is out of the child's sight (true) or back (false); repeating a state changes nothing.
    void setAway(bool away);

private:
    AnswerSink &m_sink;
    Clock m_clock;
    std::function<void()> m_storingFailed;
    std::function<void(const AnswerRecord &)> m_observer;
    qint64 m_shownAt = -1;
    bool m_away = false;
    qint64 m_awaySince = 0; // while away: since when, or since the operation was shown
    qint64 m_awayMs = 0;    // the operation's time out of sight so far
    bool m_failed = false;
};
