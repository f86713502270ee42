#pragma once

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// "Importação de questionário": the log of a layout import, growing while the
// file is read, with the lines done of the file's lines. It stays open after
// the import until the user closes it; a new one is created for each import.
// The lines that report a refused or changed value stand out, and a box shows
// them alone.
class TfrmImportaQuest : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmImportaQuest(QWidget* parent = nullptr);

    // Adds lines at the end; a carriage return inside a line starts a new one.
    void appendLog(const QStringList& lines);
    void setProgress(int done, int total);
    // While the import runs the window cannot be closed: "Fechar" is off and
    // the close box does nothing.
    void setRunning(bool running);
    bool isRunning() const { return m_running; }

    QPlainTextEdit* memoLog() const { return m_memoLog; }
    QCheckBox* onlyValuesBox() const { return m_onlyValues; }

    // True for a log line about a value that was refused or changed.
    static bool reportsValue(const QString& line);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showLines(int firstBlock);
    void fitToLines(const QStringList& lines);
    void centreOnParent();

    QPlainTextEdit* m_memoLog;
    QCheckBox* m_onlyValues;
    QProgressBar* m_progress;
    QPushButton* m_btnFechar;
    int m_widestLine = 0;
    bool m_running = false;
};
