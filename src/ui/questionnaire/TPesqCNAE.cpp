/*
 * Decides whether a typed description needs the search dialog: the rule check comes first, then a
 * search on the dialog while it is still unseen, and exec() runs only when no row was found or the
 * first one is not close enough to the text.
 */
#include "ui/questionnaire/TPesqCNAE.h"

#include "core/app/Interaction.h"
#include "core/questionnaire/StoreTextFile.h"
#include "core/questionnaire/TextSimilarity.h"
#include "ui/questionnaire/TfrmPesqCNAEDlg.h"

TPesqCNAE::TPesqCNAE(const QString& storeFolder, const QString& programTitle,
                     Interaction& interaction, QWidget* dialogParent)
    : m_storeFolder(storeFolder), m_programTitle(programTitle), m_interaction(interaction),
      m_dialogParent(dialogParent)
{
    if (!m_valid.loadRules(storeFolder))
        m_ruleFileError = missingStoreFileMessage(storeFolder, TValidText::ruleFileName);
}

int TPesqCNAE::check(const QString& description)
{
    m_description.clear();
    m_code.clear();
    if (!m_valid.check(description))
        return NothingToDo;

    TfrmPesqCNAEDlg dialog(m_storeFolder, m_programTitle, m_interaction, m_dialogParent);
    dialog.setMode(CnaeSearch::Mode::Anywhere);
    dialog.setSearchText(description);
    // Searching before exec() gives the similarity test its rows without showing a window. When
    // the synonym file is missing, the description and code stay empty as cleared above.
    if (dialog.runSearch() == CnaeSearch::Outcome::SynonymFileMissing) {
        m_interaction.error(missingStoreFileMessage(m_storeFolder, CnaeSearch::synonymFileName));
        return Incomplete;
    }
    const CnaeSearch& search = dialog.search();
    if (search.rowCount() > 0 &&
        textSimilarity(search.row(0).descCnae, description) >= acceptedSimilarity)
        return NothingToDo;

    const int result = dialog.exec();
    m_description = dialog.currentDescription();
    m_code = dialog.currentCode();
    return result == TfrmPesqCNAEDlg::Chosen ? Chosen : Cancelled;
}
