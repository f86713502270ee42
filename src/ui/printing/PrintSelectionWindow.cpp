/*
 * Shows a dialog of chapter check boxes and passes the ticked ones to a print callback as a set of
 * flags. The constructor builds a box for each entry of ChapterSelection, framed by outline title,
 * plus one box for all chapters. The ticks are held in m_selection, not in the widgets: a click
 * changes the selection, and showSelection then sets the boxes from it, so the box for all and the
 * single boxes stay in step. OK sends the flags to the callback before the dialog closes.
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
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

// What the window manager's title bar takes of the screen's height.
constexpr int titleBarRoom = 32;

// The window groups the boxes under the outline's groups; the lines the
// outline shows on their own share the last group.
QString groupTitleOf(const ChapterSelection::Box& box)
{
    // Sections count from 1, so section 1 is entry 0 of the list.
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
    // The chapters scroll when the screen is too low for all of them; the
    // buttons stay in view below.
    auto* chapters = new QScrollArea(this);
    chapters->setObjectName(u"sbCapitulos"_s);
    chapters->setAccessibleName(u"Capítulos"_s);
    chapters->setWidgetResizable(true);
    chapters->setFrameShape(QFrame::NoFrame);
    chapters->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* groupArea = new QWidget(chapters);
    auto* groupLayout = new QVBoxLayout(groupArea);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    // Frames are found again by title, so boxes with the same title share one even when they are
    // not neighbours; the frames stand in the order in which their titles first turn up.
    QHash<QString, QVBoxLayout*> groups;
    for (const ChapterSelection::Box& chapter : ChapterSelection::boxes()) {
        const QString title = groupTitleOf(chapter);
        QVBoxLayout* boxLayout = groups.value(title);
        if (!boxLayout) {
            auto* group = new QGroupBox(title, groupArea);
            boxLayout = new QVBoxLayout(group);
            groups.insert(title, boxLayout);
            groupLayout->addWidget(group);
        }
        auto* check = new QCheckBox(VariableCatalogue::outlineLine(chapter.position)->text,
                                    boxLayout->parentWidget());
        check->setObjectName(u"chkCapitulo%1"_s.arg(chapter.bit));
        boxLayout->addWidget(check);
        m_boxes.insert(chapter.bit, check);
        // clicked reports the user's clicks but not setChecked, so showSelection can set the boxes
        // without running this handler again.
        connect(check, &QCheckBox::clicked, this, [this, bit = chapter.bit](bool ticked) {
            m_selection.setBox(bit, ticked);
            showSelection();
        });
    }
    chapters->setWidget(groupArea);
    // The horizontal bar is switched off, so the width has to hold the widest group and the
    // vertical bar, or the ends of long titles would be out of reach.
    chapters->setMinimumWidth(groupArea->sizeHint().width() +
                              chapters->verticalScrollBar()->sizeHint().width());
    layout->addWidget(chapters, 1);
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

    // Every chapter in view when the screen is high enough, else as many as fit.
    const int whole =
        sizeHint().height() - chapters->sizeHint().height() + groupArea->sizeHint().height();
    // The height is the window's hint with the scroll area's own hint replaced by the full height
    // of its content: a hint of 500, with 300 for the area and 700 for the content, gives 900.
    QSize wanted(sizeHint().width(), whole);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        // With 768 pixels available, a wanted height of 900 becomes 736 and the chapters scroll.
        wanted.setHeight(qMin(whole, room.height() - titleBarRoom));
        resize(wanted);
        move(room.center() - rect().center());
    } else {
        resize(wanted);
    }
}

void PrintSelectionWindow::showSelection()
{
    m_all->setChecked(m_selection.allTicked());
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setChecked(m_selection.isTicked(it.key()));
}

void PrintSelectionWindow::confirm()
{
    // The callback runs while the dialog is still open; accept follows once it has returned.
    m_print(m_selection.flags());
    accept();
}
