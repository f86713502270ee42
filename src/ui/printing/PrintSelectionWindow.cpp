#include "PrintSelectionWindow.h"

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

// The window's four groups and the sections whose boxes each holds.
struct Group {
    QString title;
    int firstSection;
    int lastSection;
};

const QList<Group>& groups()
{
    static const QList<Group> list{
        {u"I - Informações Cadastrais"_s, 1, 1},
        {u"II - Informações da Empresa"_s, 2, 5},
        {u"III - Dados de Regionalização"_s, 6, 6},
        {u"Observações Gerais e Justificativas"_s, 7, 8},
    };
    return list;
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
    for (const Group& group : groups()) {
        auto* box = new QGroupBox(group.title, this);
        auto* boxLayout = new QVBoxLayout(box);
        for (const ChapterSelection::Box& chapter : ChapterSelection::boxes()) {
            if (chapter.section < group.firstSection || chapter.section > group.lastSection)
                continue;
            auto* check = new QCheckBox(chapter.text, box);
            check->setObjectName(u"chkCapitulo%1"_s.arg(chapter.bit));
            boxLayout->addWidget(check);
            m_boxes.insert(chapter.bit, check);
            connect(check, &QCheckBox::clicked, this, [this, bit = chapter.bit](bool ticked) {
                m_selection.setBox(bit, ticked);
                showSelection();
            });
        }
        layout->addWidget(box);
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
    m_print(m_selection.flags());
    accept();
}
