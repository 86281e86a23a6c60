/*
 * Reads the class's answers back from the server and turns them into what the teacher sees.
 * ClassRoll::read connects under a fixed connection name, checks the schema, and groups rows into
 * one ClassLearner per account and learner name; on any problem the list is emptied.
 * ClassSummary::build runs each learner's records through ProgressMap, counts mastered facts per
 * table, and pools misses per fact across learners into the weakest list.
 */
#include "classroll.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>
#include <tuple>

ClassRoll ClassRoll::read(const QString &uri)
{
    ClassRoll roll;
    const QString name = QStringLiteral("quorvel-class-roll");
    if (!ClassServerLink::connect(uri, name, roll.problem, roll.detail))
        return roll;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        roll.problem = ClassServerLink::checkSchema(db, roll.detail);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // Each learner's rows come together and oldest first, which the grouping below relies on;
        // uid orders answers with equal moments.
        if (roll.problem == ClassProblem::None
            && !q.exec(QStringLiteral("SELECT account, learner, moment, table_no, multiplier, operation, crossed,"
                                      " replayed, verdict, thinking_ms FROM quorvel.answers"
                                      " ORDER BY lower(learner), account, moment, uid"))) {
            roll.detail = q.lastError().databaseText().trimmed();
            roll.problem = ClassServerLink::classify(roll.detail) == ClassProblem::Refused ? ClassProblem::Refused
                                                                                            : ClassProblem::Failed;
        }
        while (roll.problem == ClassProblem::None && q.next()) {
            const QString account = q.value(0).toString();
            const QString learner = q.value(1).toString();
            // The learner is appended before the verdict check, so one whose rows all have unknown
            // verdicts still gets an empty entry.
            if (roll.learners.isEmpty() || roll.learners.constLast().account != account
                || roll.learners.constLast().learner != learner)
                roll.learners.append({account, learner, {}});
            const int verdict = q.value(8).toInt();
            // Verdicts outside Right..Revealed are skipped.
            if (verdict < int(Verdict::Right) || verdict > int(Verdict::Revealed))
                continue;
            AnswerRecord r;
            r.moment = q.value(2).toLongLong();
            r.judged.table = q.value(3).toInt();
            r.judged.multiplier = q.value(4).toInt();
            // Operation 1 is division; any other value reads as multiplication.
            r.judged.operation = q.value(5).toInt() == 1 ? FactOperation::Divide : FactOperation::Multiply;
            r.judged.crossed = q.value(6).toBool();
            r.judged.replayed = q.value(7).toBool();
            r.judged.verdict = Verdict(verdict);
            r.thinkingMs = q.value(9).toLongLong();
            roll.learners.last().records.append(r);
        }
    }
    ClassServerLink::disconnect(name);
    if (roll.problem != ClassProblem::None)
        roll.learners.clear();
    return roll;
}

ClassSummary ClassSummary::build(const QVector<ClassLearner> &learners, qint64 fluentMs)
{
    ClassSummary summary;
    std::map<std::tuple<int, int, int>, WeakFact> facts;
    for (const ClassLearner &learner : learners) {
        Row row;
        row.name = learner.learner;
        // Names equal ignoring case count as shared, e.g. two "Sam" under roles a and b show as
        // "Sam (a)" and "Sam (b)".
        const bool shared = std::count_if(learners.begin(), learners.end(), [&](const ClassLearner &other) {
                                return other.learner.compare(learner.learner, Qt::CaseInsensitive) == 0;
                            }) > 1;
        if (shared)
            row.name += QStringLiteral(" (%1)").arg(learner.account);
        const ProgressMap map = ProgressMap::build(learner.records, fluentMs);
        row.answers = map.answers;
        for (int op = 0; op < 2; ++op) {
            for (int t = 1; t <= kTables; ++t) {
                for (int m = 1; m <= kTables; ++m) {
                    const FactCell &cell = map.cells[op][t - 1][m - 1];
                    if (cell.mastery == Mastery::Mastered)
                        ++row.mastered[t - 1];
                    if (cell.misses > 0) {
                        // The map orders facts by operation, table, multiplier, and the stable
                        // sort keeps that order among ties.
                        WeakFact &fact = facts[{op, t, m}];
                        fact.operation = FactOperation(op);
                        fact.table = t;
                        fact.multiplier = m;
                        fact.misses += cell.misses;
                        fact.learners += 1;
                        fact.weight += cell.missWeight;
                    }
                }
            }
        }
        summary.rows.append(row);
    }
    for (const auto &entry : facts)
        summary.weakest.append(entry.second);
    std::stable_sort(summary.weakest.begin(), summary.weakest.end(), [](const WeakFact &a, const WeakFact &b) {
        // Comparing b to a sorts descending: weight first, then learners, then misses; two facts
        // both of weight 2.0 with 3 and 1 learners put the 3 first.
        return std::tie(b.weight, b.learners, b.misses) < std::tie(a.weight, a.learners, a.misses);
    });
    if (summary.weakest.size() > kWeakest)
        summary.weakest.resize(kWeakest);
    return summary;
}
