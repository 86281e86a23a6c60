#pragma once

#include "answerrecord.h"
#include "classserverlink.h"
#include "mastery.h"

#include <QString>
#include <QVector>

#include <array>

// One learner of the class, as the server knows them: the role their computer sends under and
// the name they practise with there.
struct ClassLearner
{
    QString account;
    QString learner;
    QVector<AnswerRecord> records; // oldest first
};

// The class read back from the server: every answer the role may read.
struct ClassRoll
{
    ClassProblem problem = ClassProblem::None;
    QString detail;
    QVector<ClassLearner> learners; // by name

    // Connects, checks the schema and reads; blocks, so never on the window thread.
    static ClassRoll read(const QString &uri);
};

// What the teacher's report and window show, by the progress map's rules.
struct ClassSummary
{
    struct Row
    {
        QString name; // the learner's name, with their role when two roles use one name
        std::array<int, kTables> mastered{}; // facts mastered of each table's 24 (12 products, 12 quotients)
        int answers = 0;
    };
    struct WeakFact
    {
        FactOperation operation = FactOperation::Multiply;
        int table = 0;
        int multiplier = 0;
        int misses = 0;
        int learners = 0; // how many missed it
        double weight = 0; // the learners' miss weights added up
    };
    static constexpr int kFactsPerTable = 2 * kTables;
    static constexpr int kWeakest = 12;

    QVector<Row> rows;
    QVector<WeakFact> weakest; // the facts missed most often and most recently across the class, first the worst

    static ClassSummary build(const QVector<ClassLearner> &learners, qint64 fluentMs = MasteryRule::kFluentMs);
};
