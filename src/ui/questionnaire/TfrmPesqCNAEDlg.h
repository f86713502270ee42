#pragma once

#include "core/questionnaire/CnaeSearch.h"

#include <QDialog>

class Interaction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTextEdit;

// "Pesquisa de CNAE": the official descriptions found for an activity
// description, for the user to pick one. An introduction panel covers the
// controls until the user asks to search. The result is 1 for a chosen row
// ("&OK" or a double click) and 2 for "&Voltar" or a confirmed "&Cancelar".
class TfrmPesqCNAEDlg : public QDialog
{
    Q_OBJECT
public:
    enum Result { Chosen = 1, Cancelled = 2 };

    TfrmPesqCNAEDlg(const QString& storeFolder, const QString& programTitle,
                    Interaction& interaction, QWidget* parent = nullptr);

    const CnaeSearch& search() const { return m_search; }
    void setMode(CnaeSearch::Mode mode);
    void setSearchText(const QString& text);
    // "Filtrar": searches the text box's text and shows the rows found.
    CnaeSearch::Outcome runSearch();

    // The list's current row; empty when the list is.
    QString currentDescription() const;
    QString currentCode() const;

    QWidget* introductionPanel() const;
    QTextEdit* introductionText() const { return m_introductionText; }
    QPushButton* searchButton() const { return m_pesquisar; }
    QPushButton* backButton() const { return m_voltar; }
    QComboBox* fieldChoice() const { return m_field; }
    QComboBox* modeChoice() const { return m_mode; }
    QLineEdit* textBox() const { return m_text; }
    QPushButton* filterButton() const { return m_filtrar; }
    QLabel* hintLine() const { return m_hint; }
    QTableWidget* list() const { return m_list; }
    QLabel* noResultPanel() const { return m_noResult; }
    QLabel* rowCountLabel() const { return m_rowCount; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // The close box and Escape: "&Voltar" on the introduction, "&Cancelar" after it.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createIntroduction(bool fullHeight);
    void placeIntroduction();
    void changeField(int index);
    void cancel();
    void fillList();
    void updateControls();

    Interaction& m_interaction;
    QString m_descriptionFile;
    CnaeSearch m_search;
    bool m_showing = false;
    bool m_introductionFullHeight = false;

    QFrame* m_introduction = nullptr;
    QTextEdit* m_introductionText = nullptr;
    QPushButton* m_pesquisar = nullptr;
    QPushButton* m_voltar = nullptr;
    QComboBox* m_field = nullptr;
    QComboBox* m_mode = nullptr;
    QLineEdit* m_text = nullptr;
    QPushButton* m_filtrar = nullptr;
    QLabel* m_hint = nullptr;
    QStackedWidget* m_listArea = nullptr;
    QTableWidget* m_list = nullptr;
    QLabel* m_noResult = nullptr;
    QLabel* m_rowCount = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
