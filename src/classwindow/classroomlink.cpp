#include "classroomlink.h"

#include "answerhistory.h"
#include "classtexts.h"
#include "historystore.h"
#include "tfclass.h"
#include "userinterface.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

ClassroomLink::ClassroomLink(ProgramState &state, QMainWindow *startWindow)
    : m_state(state), m_start(startWindow), m_uri(state.settings.ClassServer)
{
    if (m_uri.isEmpty())
        return;
    QString error;
    ClassUri::parse(m_uri, &error);
    if (!error.isEmpty()) {
        // A password written by hand is not written back: it belongs in ~/.pgpass.
        m_state.settings.ClassServer = ClassUri::shown(m_uri);
        tell(ClassProblem::WrongUri, error);
        return;
    }

    // In the File menu, after the progress map.
    if (QMenu *files = m_start->menuBar()->findChild<QMenu *>(QStringLiteral("Files"))) {
        m_menuItem = new QAction(files); // found with the start window's other items
        m_menuItem->setObjectName(QStringLiteral("Class1"));
        m_menuItem->setVisible(false);
        const QList<QAction *> items = files->actions();
        files->insertAction(items.size() > 1 ? items.at(1) : nullptr, m_menuItem);
        connect(m_menuItem, &QAction::triggered, this,
                [this] { UserInterface::runStep(m_start, [this] { classWindow().showModal(); }); });
    }
    LoadCaptions();

    ClassSender::Options options;
    options.uri = m_uri;
    options.historyPath = m_state.folders.user.isEmpty() ? QString() : m_state.folders.user + HistoryStore::kFileName;
    m_link = std::make_unique<ClassLink>(options);
    connect(&m_link->sender(), &ClassSender::problemChanged, this, &ClassroomLink::tell);
    connect(&m_link->sender(), &ClassSender::teacherChecked, this, [this](bool mayRead) {
        if (m_menuItem)
            m_menuItem->setVisible(mayRead);
    });
    m_link->start();
}

ClassroomLink::~ClassroomLink()
{
    if (m_link)
        m_link->stop(kQuitWaitMs);
}

void ClassroomLink::LoadCaptions()
{
    if (m_menuItem)
        m_menuItem->setText(LanguageCatalog::LoadCaptions(m_state.languageFile(), ClassTexts::section)
                                .text(u"vClassMenuItem"));
    if (m_window)
        m_window->LoadCaptions();
}

TFClass &ClassroomLink::classWindow()
{
    if (!m_window)
        m_window = std::make_unique<TFClass>(m_state, m_uri, m_start);
    return *m_window;
}

void ClassroomLink::tell(ClassProblem problem, const QString &detail)
{
    if (problem == ClassProblem::None || m_told.contains(int(problem)))
        return;
    m_told.insert(int(problem));
    const Captions texts = LanguageCatalog::LoadCaptions(m_state.languageFile(), ClassTexts::section);
    // Once the step running now has ended (at start-up, once the start window is there), over
    // the modal window then open, so it can be answered at once.
    QTimer::singleShot(0, m_start, [start = m_start, text = ClassTexts::message(texts, problem, m_uri, detail)] {
        QWidget *modal = QApplication::activeModalWidget();
        showNotice(modal ? modal : start, text);
    });
}
