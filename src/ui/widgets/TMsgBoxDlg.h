#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The program's own message dialog: a stay-on-top tool window with a bold
// heading, a message area, an icon and caption by type and up to nine buttons
// chosen by flags. The dialog's result is the result code of the button pressed.
class TMsgBoxDlg : public QDialog
{
    Q_OBJECT
public:
    // Dialog types.
    enum Type { Warning = 1, Confirmation = 2, Information = 3, Error = 4 };

    // Button flags and results; a focus flag also shows its button.
    enum Flag {
        ShowOk = 2,
        ShowNo = 4,
        ShowYes = 8,
        ShowCancel = 16,
        ShowRetry = 32,
        ShowAbort = 64,
        ShowCustom1 = 128,
        ShowCustom2 = 256,
        ShowCustom3 = 512,
        FocusCustom1 = 1024,
        FocusCustom2 = 2048,
        FocusCustom3 = 4096,
        FocusRetry = 8192,
        FocusNo = 16384,
        FocusCancel = 32768,
        FocusAbort = 65536,
    };
    enum Result {
        ResultOk = 1,
        ResultCancel = 2,
        ResultAbort = 3,
        ResultRetry = 4,
        ResultYes = 6,
        ResultNo = 7,
        ResultCustom1 = 10,
        ResultCustom2 = 11,
        ResultCustom3 = 12,
    };

    static constexpr int buttonPitch = 75;
    static constexpr int buttonWidth = 70;
    static constexpr int maximumLinesWithoutScrollBar = 4;

    TMsgBoxDlg(QWidget* owner, const QString& heading, const QString& message, int type, int flags);

    // Beeps, shows the dialog modally and returns the result of the button
    // pressed (ResultCancel when closed without one).
    static int execute(QWidget* owner, const QString& heading, const QString& message, int type,
                       int flags);

    // Left edge of the first of `shown` buttons centred in an area `areaWidth` wide.
    static int firstButtonLeft(int areaWidth, int shown);

    // The shown buttons, left to right.
    const QList<QPushButton*>& buttons() const { return m_buttons; }
    QWidget* buttonArea() const { return m_buttonArea; }
    QLabel* headingLabel() const { return m_heading; }
    QPlainTextEdit* messageArea() const { return m_message; }

    void reject() override;

private:
    void createButtons(int flags);

    QLabel* m_heading = nullptr;
    QPlainTextEdit* m_message = nullptr;
    QWidget* m_buttonArea = nullptr;
    QList<QPushButton*> m_buttons;
};
