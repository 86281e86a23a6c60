#pragma once

#include "answerlog.h"

#include <QVector>

// One fact of the tables: an operation on a table and a multiplier.
struct Fact
{
    FactOperation operation = FactOperation::Multiply;
    int table = 0;
    int multiplier = 0;

    friend bool operator==(const Fact &, const Fact &) = default;
};

// What the next operation may be: the ticked tables, the allowed multipliers and the operators
// that the operation mode leaves open (both in random mode, else the one it chose).
struct FactFrame
{
    QVector<int> tables;
    QVector<int> multipliers;
    bool multiply = true;
    bool divide = false;
};

// Chooses the next drawn operation in place of the uniform draw, while it says it is active.
class FactChooser
{
public:
    virtual ~FactChooser() = default;
    virtual bool active() const = 0;
    // 'frame' holds at least one table, one multiplier and one operator.
    virtual Fact choose(const FactFrame &frame) = 0;
};
