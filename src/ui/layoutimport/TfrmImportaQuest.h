#pragma once

#include "core/layoutimport/ImportLogLine.h"

#include <QWidget>

class ImportLogModel;
class QCheckBox;
class QTableView;
class QProgressBar;
class QPushButton;
class QTimer;

// "Importação de questionário": the log of a layout import, growing while the
// file is read, with the lines done of the file's lines. It stays open after
// the import until the user closes it; a new one is created for each import.
// While the import runs it holds its parent window's input, as the rows the
// import writes must not be touched meanwhile; it moves, repaints and scrolls.
// The lines that report a refused or changed value stand out, and a box shows
// them alone.
class TfrmImportaQuest : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmImportaQuest(QWidget* parent = nullptr);

    // Adds lines at the end; a carriage return inside a line starts a new one.
    void appendLog(const ImportLogLines& lines);
    void setProgress(int done, int total);
    // While the import runs the window cannot be closed: "Fechar" is off and
    // the close box does nothing.
    void setRunning(bool running);
    bool isRunning() const { return m_running; }

    QTableView* memoLog() const { return m_memoLog; }
    const ImportLogModel& log() const { return *m_log; }
    QCheckBox* onlyValuesBox() const { return m_onlyValues; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fitToLongestLine();
    void fitColumn();
    int lineHeight() const;
    void centreOnParent();

    ImportLogModel* m_log;
    QTableView* m_memoLog;
    QCheckBox* m_onlyValues;
    QProgressBar* m_progress;
    QPushButton* m_btnFechar;
    QTimer* m_follow;
    QString m_longestShown;
    bool m_running = false;
};
