#pragma once

#include <QObject>

class ChapterForm;
class QWidget;

// The notice of the sales chapter: entering the description of "Outros"
// shows it over the chapter, with the entry fields off, until it is read.
// Leaving one of the percentages asks for it to be read again.
class SalesNotice : public QObject
{
    Q_OBJECT
public:
    // `read` is the questionnaire window's flag, kept across openings of the chapter.
    SalesNotice(ChapterForm& form, bool& read);

    QWidget* panel() const { return m_panel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPanel();
    void acknowledge();
    void setFieldsEnabled(bool enabled);

    ChapterForm& m_form;
    bool& m_read;
    QWidget* m_description = nullptr;
    QWidget* m_panel = nullptr;
};
