#pragma once

#include "classserverlink.h"

// Prepares a database for a class: the schema quorvel with its version, the answers table keyed
// by each answer's own id, and row-level security. Two group roles hold the rights: a member of
// quorvel_child adds and reads only the answers sent under its own role, a member of
// quorvel_teacher reads the whole class. Running it again on a prepared database changes nothing
// but the rights, which it sets again as they should be.
namespace ClassSchema {

inline const QString kChildRole = QStringLiteral("quorvel_child");
inline const QString kTeacherRole = QStringLiteral("quorvel_teacher");

struct Outcome
{
    ClassProblem problem = ClassProblem::None;
    QString detail;
    bool alreadyPrepared = false;
};

// Connects with 'uri' (a role that may create roles and owns the database) and prepares it, all
// in one transaction. A database of another schema version is left as it is.
Outcome initialize(const QString &uri);

} // namespace ClassSchema
