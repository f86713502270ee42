#pragma once

#include "ui/questionnaire/ChapterContext.h"

#include <QObject>
#include <QPointer>
#include <memory>

class DataSet;
class QLineEdit;
class QPushButton;
class TPesqCNAE;

// The main activity of chapter 03A: a changed description is checked against
// the CNAE search once the field is left, and the program stays locked until
// then; the CNAE codes can be looked up, and the list of activities read.
class ActivityDescription : public QObject
{
    Q_OBJECT
public:
    inline static const QString lockText = QStringLiteral(
        "Parte 03, Item 15 - Descrição da Atividade da empresa será validado ao sair do campo");
    inline static const QString helpAnchor = QStringLiteral("#RelaçãodeAtividadesnoÂmbitodaQOV");

    ActivityDescription(const ChapterContext& context, DataSet& row, QLineEdit* description,
                        QPushButton* codesButton, QPushButton* helpButton,
                        QObject* parent = nullptr);
    ~ActivityDescription() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void edited(const QString& text);
    void lock(bool locked);
    void check();
    void lookUpCode();
    void openActivityList();
    void store(const QString& field, const QString& text);

    ChapterContext m_context;
    DataSet& m_row;
    QPointer<QLineEdit> m_description;
    std::unique_ptr<TPesqCNAE> m_search;
    bool m_pending = false;
};
