#include "answerhistory.h"

#include "languagecatalog.h"
#include "learners.h"
#include "progresstexts.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <QTimer>

#include <utility>

namespace {

// Tells the recorder when the drill window goes out of the child's sight and comes back: a modal
// window of ours blocks it, or the program loses the focus to another one.
class SightWatch : public QObject
{
public:
    SightWatch(QWidget *drill, AnswerRecorder &recorder) : m_drill(drill), m_recorder(recorder)
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            m_inactive = state != Qt::ApplicationActive;
            update();
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked)
            && (watched == m_drill || (m_drill && watched == m_drill->windowHandle()))) {
            m_blocked = type == QEvent::WindowBlocked;
            update();
        }
        return false;
    }

private:
    void update() { m_recorder.setAway(m_blocked || m_inactive); }

    QPointer<QWidget> m_drill;
    AnswerRecorder &m_recorder;
    bool m_blocked = false;
    bool m_inactive = false;
};

} // namespace

AnswerHistory::AnswerHistory(ProgramState &state, AnswerRecorder::Clock clock) : m_state(state)
{
    if (!clock)
        clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    m_recorder = std::make_unique<AnswerRecorder>(m_store, std::move(clock), [this] {
        // A file that is there but cannot be used is named; without one, the folder is to blame.
        const QString file = m_store.path();
        if (!file.isEmpty() && QFileInfo::exists(file))
            tell(QStringLiteral("vHistoryFileNotStored"), QDir::toNativeSeparators(file));
        else
            tell(QStringLiteral("vHistoryNotStored"), QDir::toNativeSeparators(m_state.folders.user));
    });
}

AnswerHistory::~AnswerHistory() = default;

void AnswerHistory::setMessageParent(QWidget *parent)
{
    m_parent = parent;
    m_watch.reset();
    if (parent)
        m_watch = std::make_unique<SightWatch>(parent, *m_recorder);
}

void AnswerHistory::open()
{
    if (std::exchange(m_opened, true))
        return;
    if (m_state.folders.user.isEmpty())
        return; // no user folder: the first answer says that nothing is stored
    QDir().mkpath(m_state.folders.user);
    if (m_store.open(m_state.folders.user + HistoryStore::kFileName) == HistoryStore::OpenResult::Replaced)
        tell(QStringLiteral("vHistoryDamaged"), QDir::toNativeSeparators(m_store.setAsidePath()));
    if (const auto learner = Learners::chooseAtOpen(m_store, m_state.settings.Learner, Learners::accountName()))
        setCurrentLearner(*learner);
}

std::optional<Learner> AnswerHistory::currentLearner() const
{
    const qint64 id = m_store.currentLearner();
    for (const Learner &learner : m_store.learners()) {
        if (learner.id == id)
            return learner;
    }
    return std::nullopt;
}

void AnswerHistory::setCurrentLearner(const Learner &learner)
{
    m_store.setCurrentLearner(learner.id);
    m_state.settings.Learner = learner.name;
}

void AnswerHistory::tell(const QString &key, const QString &detail)
{
    const Captions texts = LanguageCatalog::LoadCaptions(m_state.languageFile(), ProgressTexts::section);
    const QString text = texts.text(key).arg(detail);
    // After the step that found the trouble, so the drill's own step ends first; over the modal
    // window then open (the drill or the progress map), so the notice can be answered at once.
    QTimer::singleShot(0, [parent = m_parent, text] {
        QWidget *modal = QApplication::activeModalWidget();
        showNotice(modal ? modal : parent, text);
    });
}

void showNotice(QWidget *parent, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Quorvel"), text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("HistoryNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}
