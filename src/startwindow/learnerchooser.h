#pragma once

#include "historystore.h"
#include "languagecatalog.h"
#include "programstate.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class AnswerHistory;
class QLabel;
class QMainWindow;
class QToolButton;

// "Who is practising?" over the right end of the start window's menu bar: the current learner's name,
// and a menu to switch learners, add one, rename the current one or remove another. The answer
// history, where the learners live, is opened at the first use of the menu.
class LearnerChooser : public QObject
{
public:
    struct Links
    {
        std::function<QStringList()> tickedTables;
        std::function<void(const QStringList &)> tickTables;
    };

    LearnerChooser(ProgramState &state, AnswerHistory &history, QMainWindow *window, Links links);

    void LoadCaptions();
    // Shows the current learner's name: the one the settings name, or the one the first answers
    // will go to.
    void showName();
    // Keeps the ticked tables with the current learner, when the history is open.
    void keepTables();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void openMenu();
    void switchTo(const Learner &learner);
    void add();
    void rename(const Learner &learner);
    void remove(const Learner &learner);
    // The name typed, tidied and checked; nullopt when the user cancels.
    std::optional<QString> askName(const QString &title, const QString &initial, qint64 self);

    ProgramState &m_state;
    AnswerHistory &m_history;
    QMainWindow *m_window;
    Links m_links;
    Captions m_texts;
    QWidget *m_corner;
    QLabel *m_label;
    QToolButton *m_button;
};
