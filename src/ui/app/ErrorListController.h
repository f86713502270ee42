#pragma once

#include "core/critique/ErrorLine.h"

#include <QObject>
#include <QPointer>
#include <optional>

class ErrorBar;
class ErrorDetailWindow;
class Interaction;
class TDmquestionario;
class TFrmQovInfC;
class TmcForm;

// The user's side of the critique in the main window: "Verificar
// Pendências", showing and hiding the list, following a line to the fields it
// names (the error bar in the chapter area), the detail windows, justifying
// and confirming. Also the justification leave check of the guarded commands.
class ErrorListController : public QObject
{
    Q_OBJECT
public:
    ErrorListController(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction);

    void verify();
    void toggleList();
    // True when the commands may go on.
    bool leaveCheck();

    // The field being visited (1 to count) of the error followed last.
    int fieldPosition() const { return m_position; }
    int fieldCount() const { return int(m_fields.size()); }

private:
    struct Field {
        QString name;
        int outlinePosition = 0; // 0: the field's chapter is unknown, it is skipped
    };

    TmcForm* questionnaire();
    void setFollowing(bool following);
    void stopFollowing(TmcForm* form);
    void follow(const ErrorLine& line);
    void pageOpened();
    void move(int step);
    void justify();
    void confirm(ErrorBar* bar);
    void showDetail(const ErrorLine& line);
    // The open detail windows follow the stored values.
    void refreshDetails();

    TFrmQovInfC& m_window;
    TDmquestionario& m_dm;
    Interaction& m_interaction;
    QPointer<TmcForm> m_form;

    std::optional<ErrorLine> m_line; // the line followed last
    std::optional<ErrorKind> m_kind; // reset once the bar of a plain error is built
    QList<Field> m_fields;
    int m_position = 0;
    bool m_following = false;
    bool m_navigating = false;
    QString m_pendingName;
    QList<QPointer<ErrorDetailWindow>> m_details;
};
