#pragma once

#include "core/questionnaire/TValidText.h"

#include <QPointer>
#include <QString>

class Interaction;
class QWidget;

// The description check of an activity description: a description no vague-
// description rule covers passes; otherwise the official descriptions found
// for its words are offered in "Pesquisa de CNAE", unless the first one found
// is already nearly the typed text.
class TPesqCNAE
{
public:
    // Incomplete: the search could not run (its message was shown); nothing was decided.
    enum Result { NothingToDo = 0, Chosen = 1, Cancelled = 2, Incomplete = 3 };

    static constexpr double acceptedSimilarity = 0.9;

    // Reads the rule file of the store folder; ruleFileError() tells when it is missing.
    TPesqCNAE(const QString& storeFolder, const QString& programTitle, Interaction& interaction,
              QWidget* dialogParent);

    // "Arquivo inexistente: " CR LF + the rule file's path; empty when it was read.
    QString ruleFileError() const { return m_ruleFileError; }

    int check(const QString& description);

    // After Chosen or Cancelled, the list's current row when the dialog closed.
    QString description() const { return m_description; }
    QString cnae() const { return m_code.left(4); }
    QString dvCnae() const { return m_code.right(1); }

private:
    QString m_storeFolder;
    QString m_programTitle;
    Interaction& m_interaction;
    QPointer<QWidget> m_dialogParent;
    TValidText m_valid;
    QString m_ruleFileError;
    QString m_description;
    QString m_code;
};
