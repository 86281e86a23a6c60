#pragma once

#include "historystore.h"

#include <QString>
#include <QVector>

#include <optional>

// The rules for learners' names, and which learner a run practises as.
namespace Learners {

constexpr int kMaxNameLength = 40; // characters, after trimming

enum class NameProblem {
    None,
    Length, // empty, longer than kMaxNameLength, or holding a line break or other control character
    Taken,  // another learner has it, ignoring case
};

QString tidy(const QString &typed);
// 'name' tidied; 'self' is the learner being renamed (0 when adding).
NameProblem check(const QString &name, const QVector<Learner> &learners, qint64 self = 0);
// The learner of that name, ignoring case; nullopt when none.
std::optional<Learner> find(const QVector<Learner> &learners, const QString &name);

// The account's user name, fit to be a learner's name.
QString accountName();

// The learner named in the settings (made when no learner has that name yet); without a usable
// name there, the first learner; without any learner, one named 'account'. The first learner
// made holds the answers stored before learners existed. Nullopt when the store cannot tell.
std::optional<Learner> chooseAtOpen(HistoryStore &store, const QString &wanted, const QString &account);

} // namespace Learners
