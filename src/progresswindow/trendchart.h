#pragma once

#include "trend.h"

#include <QWidget>

// The trend under the grids: facts mastered at the end of each day, as a line over the period,
// with the largest count and the first and last days written at its axes.
class TrendChart : public QWidget
{
    Q_OBJECT

public:
    explicit TrendChart(QWidget *parent = nullptr);

    void setTrend(const MasteryTrend &trend);
    const MasteryTrend &trend() const { return m_trend; }
    void setTitle(const QString &title);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();

    MasteryTrend m_trend;
    QString m_title;
};
