#pragma once

#include "practicescheduler.h"
#include "settings.h"

#include <QVector>

#include <functional>

// The drill's chooser while "what I need to practise" is set: reads the current child's answers
// when a drill starts (never before the first drill) and follows every answer judged afterwards.
class AdaptivePractice final : public FactChooser
{
public:
    using History = std::function<QVector<AnswerRecord>()>; // the current child's answers, oldest first

    AdaptivePractice(const Settings &settings, History history, RandomSource &random,
                     PracticeScheduler::Clock clock);

    bool active() const override { return m_settings.Adaptive; }
    Fact choose(const FactFrame &frame) override;
    // A drill starts: the history is read again at the next choice, as the child may have changed.
    void drillStarting() { m_loaded = false; }
    // An answer judged in this run, stamped with its moment and thinking time.
    void answered(const AnswerRecord &record);

private:
    qint64 fluentMs() const;

    const Settings &m_settings;
    History m_history;
    PracticeScheduler m_scheduler;
    bool m_loaded = false;
};
