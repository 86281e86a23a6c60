#pragma once

#include "classsender.h"
#include "programstate.h"

#include <QObject>
#include <QPointer>
#include <QSet>

#include <memory>

class QAction;
class QMainWindow;
class TFClass;

// The class server as the running program uses it, when Multable.ini names one ([CLASS] Server):
// the sender runs on its own thread from the start, each kind of trouble is told once in a
// message that does not stop anything, and a role that may read the whole class gets the class
// window in the start window's File menu. Without a server nothing of this is made.
class ClassroomLink : public QObject
{
    Q_OBJECT

public:
    static constexpr int kQuitWaitMs = 2000;

    ClassroomLink(ProgramState &state, QMainWindow *startWindow);
    // Waits at most kQuitWaitMs for the sender's last round.
    ~ClassroomLink() override;

    void LoadCaptions();
    bool isSending() const { return m_link != nullptr; }
    QAction *menuItem() const { return m_menuItem.data(); } // hidden until the role may read the class
    ClassLink *link() const { return m_link.get(); }
    TFClass &classWindow(); // made at its first opening

private:
    void tell(ClassProblem problem, const QString &detail);

    ProgramState &m_state;
    QMainWindow *m_start;
    QString m_uri;
    std::unique_ptr<ClassLink> m_link;
    QPointer<QAction> m_menuItem;
    std::unique_ptr<TFClass> m_window;
    QSet<int> m_told;
};
