/*
 * Adapts PracticeScheduler to the chooser interface. The first choice after construction or
 * drillStarting clears the scheduler and replays the whole history into it; later answers are
 * learnt one by one.
 */
#include "adaptivepractice.h"

AdaptivePractice::AdaptivePractice(const Settings &settings, History history, RandomSource &random,
                                   PracticeScheduler::Clock clock)
    : m_settings(settings), m_history(std::move(history)), m_scheduler(random, std::move(clock))
{
}

qint64 AdaptivePractice::fluentMs() const
{
    // Read from Timer1 at each call, so a changed setting applies to the next answer learnt.
    return MasteryRule::fluentLimitMs(m_settings.Timer1);
}

Fact AdaptivePractice::choose(const FactFrame &frame)
{
    if (!m_loaded) {
        m_scheduler.clear();
        if (m_history)
            for (const AnswerRecord &record : m_history())
                m_scheduler.learn(record, fluentMs());
        m_loaded = true;
    }
    return m_scheduler.choose(frame);
}

void AdaptivePractice::answered(const AnswerRecord &record)
{
    m_scheduler.learn(record, fluentMs()); // forgotten if the history is read again: it is in there
}
