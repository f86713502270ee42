#pragma once

#include "formats/common/Cnpj.h"

#include <QList>
#include <QWidget>
#include <optional>

class Interaction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDmquestionario;

// The justification chapter: the open company's stored justifications, one
// line per code, with the text of the selected one to edit or delete.
class TmdicJust : public QWidget
{
    Q_OBJECT
public:
    TmdicJust(TDmquestionario& dm, Interaction& interaction, const QString& surveyYear,
              const std::optional<CnpjRoot>& company, QWidget* parent = nullptr);

    // Run before the chapter is left or a guarded command goes on: stores the
    // text and offers the deletion of every blank justification. False means
    // stay, with the focus on the text box.
    bool leaveCheck();

    QTreeWidget* list() const { return m_list; }
    QPlainTextEdit* textBox() const { return m_text; }
    QPlainTextEdit* detailBox() const { return m_detail; }
    QLabel* label() const { return m_label; }
    QPushButton* deleteButton() const { return m_delete; }
    QString currentCode() const { return m_code; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QString code;
        QString text;
        QString message;
    };

    void open();
    // The company's rows as the chapter statement reads them; nothing on failure.
    std::optional<QList<Row>> reopenRows();
    void onSelectionChanged();
    // Stores the text under the current code; storeText tells a failure.
    bool storeText();
    bool writeText();
    void showCode(const QString& code);
    void clearBoxes();
    void deleteCurrent();
    enum class Deletion { Done, Refused, Failed };
    // Asks, deletes the code's row and removes its line.
    Deletion deleteJustification(QString code);
    QTreeWidgetItem* itemOf(const QString& code) const;
    // Selects the line without the selection's side effects.
    void selectItem(QTreeWidgetItem* item);
    // Selects the line and shows its code; the text box holds nothing unsaved.
    void choose(QTreeWidgetItem* item);

    TDmquestionario& m_dm;
    Interaction& m_interaction;
    QString m_year;
    std::optional<CnpjRoot> m_company; // nothing when the open rows name no company
    QString m_code;
    bool m_changed = false;
    bool m_loading = false;

    QTreeWidget* m_list;
    QLabel* m_label;
    QPlainTextEdit* m_detail;
    QPlainTextEdit* m_text;
    QPushButton* m_delete;
};
