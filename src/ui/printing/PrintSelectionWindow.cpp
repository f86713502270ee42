/*
 * Builds a dialog of chapter check boxes, grouped under the outline's titles, and passes the
 * chosen chapters on as bit flags. The selection object holds the state: a click changes it first,
 * and then the boxes are redrawn from it, so the box for all chapters and the single ones stay in
 * step. OK calls the print function given to the constructor with the flags of that moment; Cancel
 * closes the dialog without calling it.
 */
#include "ui/printing/PrintSelectionWindow.h"

#include "core/questionnaire/VariableCatalogue.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

// The window groups the boxes under the outline's groups; the lines the
// outline shows on their own share the last group.
QString groupTitleOf(const ChapterSelection::Box& box)
{
    // Sections count from 1 and the list from 0, so section 3 reads index 2; a section of 0 would
    // be out of range.
    const int head = ChapterSelection::sections().at(box.section - 1).groupPosition;
    const OutlineLine* line = VariableCatalogue::outlineLine(head);
    return line->level == OutlineLevel::Group ? line->text
                                              : u"Observações Gerais e Justificativas"_s;
}

} // namespace

PrintSelectionWindow::PrintSelectionWindow(std::function<void(quint32)> print, QWidget* parent)
    : QDialog(parent), m_print(std::move(print))
{
    setObjectName(u"frmImpressao"_s);
    setWindowTitle(u"Impressão"_s);
    auto* layout = new QVBoxLayout(this);
    m_all = new QCheckBox(u"Imprimir todos os capítulos"_s, this);
    m_all->setObjectName(u"chkTodos"_s);
    layout->addWidget(m_all);
    layout->addWidget(new QLabel(u"Selecione os Capítulos que deverão ser impressos:"_s, this));
    // Keyed by title, so chapters with the same title land in one group box even when another
    // group comes between them.
    QHash<QString, QVBoxLayout*> groups;
    for (const ChapterSelection::Box& chapter : ChapterSelection::boxes()) {
        const QString title = groupTitleOf(chapter);
        QVBoxLayout* boxLayout = groups.value(title);
        if (!boxLayout) {
            auto* group = new QGroupBox(title, this);
            boxLayout = new QVBoxLayout(group);
            groups.insert(title, boxLayout);
            layout->addWidget(group);
        }
        auto* check = new QCheckBox(VariableCatalogue::outlineLine(chapter.position)->text,
                                    boxLayout->parentWidget());
        check->setObjectName(u"chkCapitulo%1"_s.arg(chapter.bit));
        boxLayout->addWidget(check);
        m_boxes.insert(chapter.bit, check);
        // Unlike toggled, clicked is not emitted by setChecked(), so showSelection() can set the
        // boxes without calling back into the selection.
        connect(check, &QCheckBox::clicked, this, [this, bit = chapter.bit](bool ticked) {
            m_selection.setBox(bit, ticked);
            showSelection();
        });
    }
    connect(m_all, &QCheckBox::clicked, this, [this](bool ticked) {
        m_selection.setAll(ticked);
        showSelection();
    });
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"btnOK"_s);
    ok->setDefault(true);
    buttons->addButton(u"Cancelar"_s, QDialogButtonBox::RejectRole)
        ->setObjectName(u"btnCancelar"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintSelectionWindow::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    showSelection();

    // The size has to be settled first, because rect().center() depends on it.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void PrintSelectionWindow::showSelection()
{
    m_all->setChecked(m_selection.allTicked());
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setChecked(m_selection.isTicked(it.key()));
}

void PrintSelectionWindow::confirm()
{
    // The dialog stays open until this call returns; an empty std::function would throw here.
    m_print(m_selection.flags());
    accept();
}
