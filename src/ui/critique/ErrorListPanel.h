#pragma once

#include "core/critique/CritiqueRun.h"
#include "core/critique/ErrorExplanation.h"

#include <QWidget>
#include <optional>

class QAction;
class QFrame;
class QTreeWidget;
class QTreeWidgetItem;

// The error list of the main window: a title bar that hides the panel when
// clicked, and the lines of the last critique run. Each line keeps its kind,
// sequence and field list, so a click can hand the whole line on.
class ErrorListPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ErrorListPanel(QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }
    QAction* printAction() const { return m_print; }
    QAction* copyAction() const { return m_copy; }

    // Replaces the list with a run's lines, or the blue no-error line. Each
    // line's explanation, when given, is its tooltip and is printed under it.
    void showResult(const CritiqueRun::Result& result,
                    const QList<ErrorExplanation>& explanations = {});
    // The no-error line alone, as after a run that found nothing.
    void showNoErrors();
    // No lines at all, as when the questionnaire closes.
    void clear();
    bool holdsErrors() const { return m_holdsErrors; }

    ErrorLine lineAt(const QTreeWidgetItem* item) const;
    // The explanation's lines of a line; empty when it was shown without one.
    static QStringList explanationAt(const QTreeWidgetItem* item);
    // The selected lines in list order, or the focused one when none is
    // selected, each followed by CR LF.
    QString copyText() const;

    static inline const QString noErrorText = QStringLiteral("Nenhum Erro Encontrado!");

Q_SIGNALS:
    // A click on one line of a list that holds errors.
    void lineClicked(const ErrorLine& line);
    // Double click or F1: the line clicked last.
    void detailRequested(const ErrorLine& line);
    void printRequested();
    // The title bar was clicked and the panel hid itself.
    void closedByUser();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // "Imprimir Erros" is offered only while someone handles it.
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    QFrame* buildTitleBar();
    void clearLines();
    void fitToLines();
    void onItemClicked(QTreeWidgetItem* item);
    void requestDetail();
    void copyToClipboard();
    void updatePrintAction();

    QFrame* m_titleBar;
    QTreeWidget* m_list;
    QAction* m_print;
    QAction* m_copy;
    QAction* m_selectAll;
    bool m_holdsErrors = false;
    std::optional<ErrorLine> m_lastClicked;
};
