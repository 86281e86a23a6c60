/*
 * Applies the rules for learners' names and picks the learner a run practises as. check() measures
 * a tidied name in code points and refuses control characters, and find() matches names ignoring
 * case. accountName() turns the login into a usable name. chooseAtOpen() combines these with the
 * store's learner list, creating a learner when the wanted name is new.
 */
#include "learners.h"

#include <QDir>

#include <algorithm>
#include <pwd.h>
#include <unistd.h>

namespace Learners {

QString tidy(const QString &typed)
{
    return typed.trimmed();
}

NameProblem check(const QString &name, const QVector<Learner> &learners, qint64 self)
{
    // Counted in code points, so a character outside the Basic Multilingual Plane counts once
    // though it takes two QChars.
    const qsizetype characters = name.toUcs4().size();
    const bool control = std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (characters < 1 || characters > kMaxNameLength || control)
        return NameProblem::Length;
    const std::optional<Learner> same = find(learners, name);
    // Matching one's own name passes, so a learner may be renamed to a change of case of their
    // name.
    return same && same->id != self ? NameProblem::Taken : NameProblem::None;
}

std::optional<Learner> find(const QVector<Learner> &learners, const QString &name)
{
    for (const Learner &learner : learners) {
        if (learner.name.compare(name, Qt::CaseInsensitive) == 0)
            return learner;
    }
    return std::nullopt;
}

QString accountName()
{
    // Tries $USER, then the password database entry, then the home folder's name.
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty()) {
        if (const passwd *entry = getpwuid(getuid()))
            name = QString::fromLocal8Bit(entry->pw_name);
    }
    if (name.isEmpty())
        name = QDir::home().dirName();
    // Cut to a name's length, without control characters.
    QList<uint> characters = tidy(name).toUcs4();
    // Control characters go before the cut to kMaxNameLength code points, and the second tidy
    // drops spaces the cut may leave at the end.
    characters.removeIf([](uint c) { return QChar::category(c) == QChar::Other_Control; });
    const qsizetype kept = qMin<qsizetype>(characters.size(), kMaxNameLength);
    name = tidy(QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), kept));
    // A name with nothing left becomes "1", so the result is never empty.
    return name.isEmpty() ? QStringLiteral("1") : name;
}

std::optional<Learner> chooseAtOpen(HistoryStore &store, const QString &wanted, const QString &account)
{
    if (!store.isOpen())
        return std::nullopt;
    const QVector<Learner> learners = store.learners();
    QString name = tidy(wanted);
    // An empty list tests only length and control characters; a name that fails gives the first
    // learner, or the account name when there is none.
    if (check(name, {}) != NameProblem::None) {
        if (!learners.isEmpty())
            return learners.first();
        name = tidy(account);
    }
    if (const std::optional<Learner> known = find(learners, name))
        return known;
    const std::optional<qint64> id = store.addLearner(name);
    if (!id)
        return std::nullopt;
    // The first learner made takes the answers stored before learners existed; the result of that
    // update is not checked.
    if (learners.isEmpty())
        store.adoptAnswersWithoutLearner(*id);
    return Learner{*id, name, std::nullopt};
}

} // namespace Learners
