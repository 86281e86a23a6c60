#pragma once

#include "answerrecorder.h"
#include "historystore.h"
#include "programstate.h"

#include <memory>

class QWidget;

// The program's answer history: opens the store in the user data folder and records what the
// drill reports. Trouble with the file is told once, in a message that does not stop the drill.
class AnswerHistory
{
public:
    explicit AnswerHistory(ProgramState &state, AnswerRecorder::Clock clock = {});
    ~AnswerHistory();

    // Opens the history file once, when it is first needed: nothing is recorded before the first
    // drill, and the database library is loaded only then. Call once the folders are known.
    // Opening chooses the learner (see Learners::chooseAtOpen) and names them in the settings.
    void open();
    bool isOpened() const { return m_opened; }
    // The learner whose answers are stored and read; nullopt before open() or without a history.
    std::optional<Learner> currentLearner() const;
    // Practises as this learner from now on, and names them in the settings.
    void setCurrentLearner(const Learner &learner);
    AnswerLog &log() { return *m_recorder; }
    AnswerRecorder &recorder() { return *m_recorder; }
    HistoryStore &store() { return m_store; }
    // The drill window: messages are shown over it, and thinking time counts only while no other
    // window stands over it (one of ours blocks it, or another program is in front).
    void setMessageParent(QWidget *parent);

private:
    void tell(const QString &key, const QString &detail);

    ProgramState &m_state;
    HistoryStore m_store;
    std::unique_ptr<AnswerRecorder> m_recorder;
    std::unique_ptr<QObject> m_watch; // follows the drill window's sight
    QWidget *m_parent = nullptr;
    bool m_opened = false;
};

// A message box that does not block: the window behind it goes on working.
void showNotice(QWidget *parent, const QString &text);
