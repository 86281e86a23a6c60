#pragma once

#include "classroll.h"
#include "languagecatalog.h"
#include "programstate.h"

#include <QDialog>

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// The class window: each learner's facts mastered in each table and the class's weakest facts,
// read from the class server on a thread of its own, so the window never waits for the network.
class TFClass : public QDialog
{
    Q_OBJECT

public:
    TFClass(ProgramState &state, QString uri, QWidget *parent = nullptr);
    ~TFClass() override;

    void LoadCaptions();
    // Reads the class again and shows the window modally.
    int showModal();
    // Starts a reading of the class; the window shows it when it comes.
    void refresh();
    // Whether a reading is under way.
    bool isReading() const { return m_reading; }

signals:
    void classShown();

private:
    void showClass(const ClassRoll &roll);
    void savePdf();

    ProgramState &m_state;
    QString m_uri;
    Captions m_texts;
    std::optional<ClassSummary> m_summary;
    bool m_reading = false;
    int m_generation = 0; // a reading answers only if no newer one was started

    QLabel *Status;            // reading, trouble, or nothing
    QTableWidget *LearnerGrid; // a row per learner: facts mastered in each table, answers
    QListWidget *WeakestList;
    QPushButton *RefreshBtn;
    QPushButton *PdfBtn;
    QPushButton *CloseBtn;
};
