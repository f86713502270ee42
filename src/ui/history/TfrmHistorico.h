#pragma once

#include "core/history/HistoryLines.h"

#include <QDialog>

class Interaction;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTreeWidget;
class TDmquestionario;
class TFrmQovInfC;

// "Histórico de Alterações": the open questionnaire's changes, newest first,
// filtered by chapter, by field and since the last package; "Desfazer" puts
// the chosen change's old value back, "Imprimir" prints the list shown.
class TfrmHistorico : public QDialog
{
    Q_OBJECT
public:
    TfrmHistorico(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                  const QString& field = QString());

    QTreeWidget* list() const { return m_list; }
    const QList<HistoryLines::Line>& lines() const { return m_lines; }
    // Reads the history again with the filters as they stand; false when it cannot be read (told).
    bool refresh();
    void undoSelected();

    static inline const QString caption = QStringLiteral("Histórico de Alterações");

private:
    void buildLayout();
    void fillFilters(const QString& field);
    void selectionChanged();

    TFrmQovInfC& m_window;
    TDmquestionario& m_dm;
    Interaction& m_interaction;
    QComboBox* m_chapter;
    QComboBox* m_field;
    QCheckBox* m_sincePackage;
    QTreeWidget* m_list;
    QPushButton* m_undo;
    QPushButton* m_print;
    QPushButton* m_close;
    QList<HistoryLines::Line> m_lines;
};
