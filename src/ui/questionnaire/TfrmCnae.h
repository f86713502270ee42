#pragma once

#include "core/questionnaire/CnaeConsultation.h"

#include <QDialog>

class Interaction;
class QLineEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class TDmquestionario;

// "Consulta a Classificação CNAE": the CNAE table to browse and search, for
// the user to take a code. Created once and reused; each consultation reads
// the table again.
class TfrmCnae : public QDialog
{
    Q_OBJECT
public:
    enum Result { Chosen = 1, Cancelled = 2 };

    TfrmCnae(TDmquestionario& dm, Interaction& interaction, QWidget* parent = nullptr);

    // result: 1 "&OK" or a double click, 2 "&Cancelar" (or the close box),
    // 0 when the table cannot be read; code: the current row's CNAE + DVCNAE.
    struct Outcome {
        int result = 0;
        QString code;
    };
    Outcome consult();

    QLineEdit* textBox() const { return m_text; }
    QTableWidget* list() const { return m_list; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* consultButton() const { return m_consult; }
    // "Nenhum registro encontrado !" after a consultation that found nothing.
    QLabel* noResultNote() const { return m_noResult; }

    void reject() override;

private:
    // Shows the rows read; "Erro na Abertura da tabela CNAE" and an empty list when none were.
    bool showRows(const std::optional<QList<CnaeConsultation::Row>>& rows);
    void typed(const QString& text);
    void consultText();
    QString currentCode() const;

    Interaction& m_interaction;
    CnaeConsultation m_consultation;
    QList<CnaeConsultation::Row> m_rows;
    QLineEdit* m_text;
    QTableWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_consult;
    QLabel* m_noResult;
};
