/*
 * Puts a label and a drop-down button over the right end of the start window's menu bar and
 * handles choosing a learner from it. An event filter on the menu bar places the corner widget
 * again on each resize, move or show, and showName places it again whenever its text changes.
 * Clicking the button opens the answer history and builds a menu from the store's learners.
 * Checkable entries switch learner; the add, rename and remove entries change the store, with
 * askName asking again until a name passes Learners::check. switchTo keeps the old learner's
 * ticked tables before ticking the new one's, and failed store changes throw AppError.
 */
#include "learnerchooser.h"

#include "answerhistory.h"
#include "apperror.h"
#include "learners.h"
#include "progresstexts.h"
#include "userinterface.h"

#include <QActionGroup>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace {

// A name as a button or menu shows it: '&' would otherwise mark a shortcut letter.
QString shown(const QString &name)
{
    // The copy is needed because replace changes its string; "Tom & Jerry" becomes "Tom && Jerry",
    // which shows as a single '&'.
    return QString(name).replace(u'&', QStringLiteral("&&"));
}

} // namespace

// Parented to the window, so the chooser lives as long as the start window does.
LearnerChooser::LearnerChooser(ProgramState &state, AnswerHistory &history, QMainWindow *window, Links links)
    : QObject(window), m_state(state), m_history(history), m_window(window), m_links(std::move(links))
{
    // Over the menu bar's right end rather than inside it: a screen reader sees a menu bar's
    // menus only, and the bar keeps its height.
    m_corner = new QWidget(window);
    m_corner->setObjectName(QStringLiteral("LearnerCorner"));
    auto *row = new QHBoxLayout(m_corner);
    row->setContentsMargins(4, 0, 4, 0);
    m_label = new QLabel(m_corner);
    m_label->setObjectName(QStringLiteral("LearnerLbl"));
    m_button = new QToolButton(m_corner);
    m_button->setObjectName(QStringLiteral("LearnerBtn"));
    m_button->setAutoRaise(true);
    m_button->setFocusPolicy(Qt::StrongFocus);
    m_label->setBuddy(m_button);
    row->addWidget(m_label);
    row->addWidget(m_button);
    // The filter watches the menu bar, so place runs whenever the bar's size or position changes.
    window->menuBar()->installEventFilter(this);
    // Opening the menu runs as a step of the window, like the other user actions.
    connect(m_button, &QToolButton::clicked, this, [this] { UserInterface::runStep(m_window, [this] { openMenu(); }); });
}

bool LearnerChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show)
        place();
    // The base filter returns false, so the menu bar still receives every event.
    return QObject::eventFilter(watched, event);
}

void LearnerChooser::place()
{
    const QRect bar = m_window->menuBar()->geometry();
    const int width = m_corner->sizeHint().width();
    // Right-aligned on the bar: for a bar whose right edge is 799 and a hint width of 120, the
    // corner starts at x 680 and takes the bar's full height.
    m_corner->setGeometry(bar.right() + 1 - width, bar.top(), width, bar.height());
    // Keeps the corner above the menu bar it overlaps.
    m_corner->raise();
}

void LearnerChooser::LoadCaptions()
{
    m_texts = LanguageCatalog::LoadCaptions(m_state.languageFile(), ProgressTexts::section);
    m_label->setText(m_texts.text(u"vLearnerLbl"));
    showName();
}

void LearnerChooser::showName()
{
    // With no learner in the settings, the account name is shown.
    const QString name = m_state.settings.Learner.isEmpty() ? Learners::accountName() : m_state.settings.Learner;
    // ▼, which the window's font has: a sign it lacks would make the first paint search the
    // system's fonts for one that has it.
    m_button->setText(shown(name) + QStringLiteral(" \u25BC"));
    // The accessible name uses the raw name, without the doubled '&' or the arrow.
    m_button->setAccessibleName(m_texts.text(u"vLearnerLbl") + u' ' + name);
    place();
}

void LearnerChooser::keepTables()
{
    // Before the history is open there is no current learner to keep tables for.
    if (!m_history.isOpened())
        return;
    if (const std::optional<Learner> current = m_history.currentLearner())
        m_history.store().setLearnerTables(current->id, m_links.tickedTables());
}

void LearnerChooser::openMenu()
{
    m_history.open();
    // Opening the history may make a current learner known, so the name is refreshed first.
    showName();
    HistoryStore &store = m_history.store();
    const std::optional<Learner> current = m_history.currentLearner();
    if (!current) {
        // The message names the store's last error or, when there is none, the store's path with
        // native separators.
        const QString why = store.lastError().isEmpty() ? QDir::toNativeSeparators(store.path()) : store.lastError();
        UserInterface::showMessage(m_window, m_texts.text(u"vLearnersUnavailable").arg(why));
        return;
    }
    // The menu lives on the stack and exec blocks until it closes; each lambda copies its learner,
    // so nothing refers to the local vectors afterwards.
    QMenu menu(m_window);
    menu.setObjectName(QStringLiteral("LearnerMenu"));
    auto *group = new QActionGroup(&menu);
    const QVector<Learner> learners = store.learners();
    QVector<Learner> others;
    for (const Learner &learner : learners) {
        QAction *item = menu.addAction(shown(learner.name));
        item->setCheckable(true);
        item->setChecked(learner.id == current->id);
        group->addAction(item);
        // The current learner is checked but has no handler, so choosing it does nothing; only the
        // other learners go to the remove submenu, so the current one cannot be removed.
        if (learner.id != current->id) {
            others.append(learner);
            connect(item, &QAction::triggered, this, [this, learner] { switchTo(learner); });
        }
    }
    menu.addSeparator();
    connect(menu.addAction(m_texts.text(u"vLearnerAdd")), &QAction::triggered, this, [this] { add(); });
    connect(menu.addAction(m_texts.text(u"vLearnerRename").arg(shown(current->name))), &QAction::triggered, this,
            [this, learner = *current] { rename(learner); });
    QMenu *removeMenu = menu.addMenu(m_texts.text(u"vLearnerRemove"));
    // Disabled when the current learner is the only one.
    removeMenu->setEnabled(!others.isEmpty());
    for (const Learner &learner : others)
        connect(removeMenu->addAction(shown(learner.name)), &QAction::triggered, this, [this, learner] { remove(learner); });
    // Opens just below the button's bottom-left corner.
    menu.exec(m_button->mapToGlobal(QPoint(0, m_button->height())));
}

void LearnerChooser::switchTo(const Learner &learner)
{
    // Runs while the old learner is still current, so its tables are kept with it.
    keepTables();
    m_history.setCurrentLearner(learner);
    // A learner with no stored tables gets an empty list, which unticks every table.
    m_links.tickTables(learner.tables.value_or(QStringList()));
    showName();
}

void LearnerChooser::add()
{
    // self is 0 for a new learner; rename passes the learner's own id.
    const std::optional<QString> name = askName(m_texts.text(u"vLearnerAdd"), QString(), 0);
    if (!name)
        return;
    const std::optional<qint64> id = m_history.store().addLearner(*name);
    if (!id)
        throw AppError(m_history.store().lastError());
    // The new learner has no tables yet, so switchTo unticks every table after keeping the old
    // learner's.
    switchTo(Learner{*id, *name, std::nullopt});
}

void LearnerChooser::rename(const Learner &learner)
{
    const std::optional<QString> name = askName(m_texts.text(u"vLearnerRename").arg(learner.name), learner.name, learner.id);
    // An unchanged name makes no store call.
    if (!name || *name == learner.name)
        return;
    if (!m_history.store().renameLearner(learner.id, *name))
        throw AppError(m_history.store().lastError());
    // Only the current learner is offered for renaming, so the current learner is replaced with
    // the new name and its tables kept.
    m_history.setCurrentLearner(Learner{learner.id, *name, learner.tables});
    showName();
}

void LearnerChooser::remove(const Learner &learner)
{
    if (!UserInterface::askYesNo(m_window, m_texts.text(u"vLearnerRemoveQuestion").arg(learner.name)))
        return;
    // Only other learners can be removed, so the current learner and its shown name stay as they
    // are.
    if (!m_history.store().removeLearner(learner.id))
        throw AppError(m_history.store().lastError());
}

std::optional<QString> LearnerChooser::askName(const QString &title, const QString &initial, qint64 self)
{
    // The typed text is carried across tries, so a rejected name reappears for correction.
    QString typed = initial;
    for (;;) {
        QInputDialog dialog(m_window);
        dialog.setObjectName(QStringLiteral("LearnerNameDialog"));
        dialog.setWindowTitle(title);
        dialog.setLabelText(m_texts.text(u"vLearnerNameLbl"));
        dialog.setTextValue(typed);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        typed = dialog.textValue();
        // The tidied name, not the raw text, is checked and returned.
        const QString name = Learners::tidy(typed);
        switch (Learners::check(name, m_history.store().learners(), self)) {
        case Learners::NameProblem::None:
            return name;
        case Learners::NameProblem::Length:
            UserInterface::showMessage(m_window, m_texts.text(u"vLearnerNameLength"));
            // After the message the loop opens the dialog again.
            break;
        case Learners::NameProblem::Taken:
            UserInterface::showMessage(m_window, m_texts.text(u"vLearnerNameTaken").arg(name));
            break;
        }
    }
}
