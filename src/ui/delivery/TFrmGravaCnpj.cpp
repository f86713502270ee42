/*
 * Lets the user pick a company, runs its export and then shows where the package was written.
 * Callers set the mode and the callbacks, call load, and show the window only if it returns true.
 * record hands the chosen row to DeliveryExport, whose export callback switches the stacked pages
 * from the grid to the results. The grid lines and m_companies are tied by an index stored in each
 * line, so both must change together. Closing passes through done, which cleans up the store
 * folder and the context's current company.
 */
#include "ui/delivery/TFrmGravaCnpj.h"

#include "core/app/Interaction.h"
#include "formats/table/QuestionnaireColumns.h"
#include "ui/widgets/IContextoPesquisa.h"
#include "ui/widgets/SplashWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

// The order must match the header labels in buildGridPage and the texts load gives each line,
// since the values serve as column numbers.
enum Column { Empresa, Sede, DvCnpj, Razao, Erro };
// Holds, in the Empresa column of each line, the position of its row in m_companies.
constexpr int rowIndexRole = Qt::UserRole;

// Only the text colour is changed, on a copy of the label's own palette, so the other colours stay
// as they were.
QLabel* redLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

} // namespace

TFrmGravaCnpj::TFrmGravaCnpj(Interaction& interaction, IContextoPesquisa& context,
                             const Setup& setup, QWidget* parent)
    : QDialog(parent), m_interaction(interaction), m_context(context), m_setup(setup)
{
    setObjectName(QStringLiteral("FrmGravaCnpj"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_pages = new QStackedWidget(this);
    // The order fixes the page numbers used elsewhere: 0 is the grid, which load selects, and 1
    // the results, which showResults selects and resultsShown tests.
    m_pages->addWidget(buildGridPage());
    m_pages->addWidget(buildResultsPage());
    layout->addWidget(m_pages);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_record = new QPushButton(QStringLiteral("&Gravar"), this);
    m_record->setObjectName(QStringLiteral("btnGravar"));
    m_cancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancelar"));
    for (QPushButton* b : {m_record, m_cancel}) {
        // Without this a QDialog could make one of the buttons its default, and Enter pressed in
        // the grid would start an export or cancel the window.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(m_record, &QPushButton::clicked, this, &TFrmGravaCnpj::record);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 360);
}

TFrmGravaCnpj::~TFrmGravaCnpj() = default;

QWidget* TFrmGravaCnpj::buildGridPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_prompt = new QLabel(page);
    m_prompt->setObjectName(QStringLiteral("lblInstrucao"));
    m_grid = new QTreeWidget(page);
    m_grid->setObjectName(QStringLiteral("grdEmpresas"));
    m_grid->setAccessibleName(QStringLiteral("Empresas"));
    m_grid->setHeaderLabels({QStringLiteral("empresa"), QStringLiteral("sede"),
                             QStringLiteral("dvcnpj"), QStringLiteral("razao"),
                             QStringLiteral("Erro")});
    // The error mark is kept in the line but not displayed; record blanks it after a successful
    // pending check.
    m_grid->setColumnHidden(Erro, true);
    m_grid->setColumnWidth(Empresa, 80);
    m_grid->setColumnWidth(Sede, 50);
    m_grid->setColumnWidth(DvCnpj, 50);
    m_grid->setRootIsDecorated(false);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_prompt);
    layout->addWidget(m_grid);
    return page;
}

QWidget* TFrmGravaCnpj::buildResultsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pnlResultado"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(
        QStringLiteral(
            "Ok! Você acaba de gerar o pacote com todos os dados necessários para envio ao KVEX."),
        page));
    layout->addWidget(redLabel(QStringLiteral("IMPORTANTE!"), page));
    layout->addWidget(new QLabel(
        QStringLiteral("Recomendamos efetuar a cópia de segurança para auxiliar no "), page));
    layout->addWidget(new QLabel(
        QStringLiteral("preenchimento do questionário do próximo ano e para futuras consultas."),
        page));

    auto* backupRow = new QHBoxLayout;
    auto* backup = new QPushButton(page);
    backup->setObjectName(QStringLiteral("btnCopiaSeguranca"));
    backup->setIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));
    backup->setToolTip(QStringLiteral("Gerar Cópia de Segurança"));
    backup->setStatusTip(backup->toolTip());
    backup->setAccessibleName(backup->toolTip());
    backup->setAutoDefault(false);
    // m_backup is looked up at the click, not here, because setBackupCommand can only be called
    // once the constructor has built this page. With no command set, the button does nothing.
    connect(backup, &QPushButton::clicked, this, [this] {
        if (m_backup)
            m_backup();
    });
    backupRow->addWidget(backup);
    backupRow->addWidget(redLabel(QStringLiteral("(Gerar cópia de segurança)"), page));
    backupRow->addStretch();
    layout->addLayout(backupRow);

    layout->addWidget(new QLabel(SplashWindow::organisationFullName, page));
    layout->addWidget(new QLabel(QStringLiteral("Para entrega do questionário, em mãos, consulte a "
                                                "relação de Unidades Regionais do KVEX."),
                                 page));
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(
        new QLabel(QStringLiteral("Para envio pela Internet clique no link: "), page));
    m_link = new QPushButton(m_setup.deliveryAddress, page);
    m_link->setObjectName(QStringLiteral("btnLink"));
    m_link->setFlat(true);
    m_link->setAutoDefault(false);
    m_link->setCursor(Qt::PointingHandCursor);
    connect(m_link, &QPushButton::clicked, this, &TFrmGravaCnpj::openDeliveryAddress);
    linkRow->addWidget(m_link);
    linkRow->addStretch();
    layout->addLayout(linkRow);

    // Only the beginning of the text: showResults appends the path and the size.
    m_packageLabel = new QLabel(QStringLiteral("ATENÇÃO!!! Pacote gerado: "), page);
    m_packageLabel->setObjectName(QStringLiteral("lblPacote"));
    m_packageLabel->setWordWrap(true);
    layout->addWidget(m_packageLabel);
    layout->addStretch();
    return page;
}

void TFrmGravaCnpj::setInternetMode()
{
    setWindowTitle(QStringLiteral("Transmissão do questionário via Internet"));
    m_prompt->setText(QStringLiteral("Escolha o CNPJ que será transmitido via Internet"));
}

// An absent list means the reading failed, an empty one that there is no company; each has its own
// message, and in both cases the grid and m_companies stay untouched.
bool TFrmGravaCnpj::load(const CompanyRecords& records, const std::optional<CnpjRoot>& start)
{
    const std::optional<QList<DeliveryExport::CompanyRow>> companies =
        records.companies(CompanyRecords::ListOrder::ByRoot);
    if (!companies) {
        m_interaction.error(QStringLiteral("Erro de Banco de Dados. Reinstale o sistema."));
        return false;
    }
    if (companies->isEmpty()) {
        m_interaction.warning(QStringLiteral("Não existe nenhum CNPJ para ser transmitido!"));
        return false;
    }
    m_companies = *companies;
    m_grid->clear();
    QTreeWidgetItem* startLine = nullptr;
    for (int i = 0; i < m_companies.size(); ++i) {
        const DeliveryExport::CompanyRow& row = m_companies.at(i);
        auto* line = new QTreeWidgetItem(m_grid, {row.value(QuestionnaireColumns::EMPRESA),
                                                  row.value(QuestionnaireColumns::SEDE),
                                                  row.value(QuestionnaireColumns::DVCNPJ),
                                                  row.value(QuestionnaireColumns::RAZAO),
                                                  row.value(QuestionnaireColumns::MARCAERRO)});
        line->setData(Empresa, rowIndexRole, i);
        // The first line whose company text begins with the start root wins; later matches are
        // ignored. Without a start company or a match, the first line becomes current.
        if (!startLine && start && line->text(Empresa).startsWith(start->text()))
            startLine = line;
    }
    m_grid->setCurrentItem(startLine ? startLine : m_grid->topLevelItem(0));
    m_pages->setCurrentIndex(0);
    return true;
}

QString TFrmGravaCnpj::selectedRoot() const
{
    const QTreeWidgetItem* line = m_grid->currentItem();
    return line ? line->text(Empresa) : QString();
}

bool TFrmGravaCnpj::resultsShown() const
{
    return m_pages->currentIndex() == 1;
}

// Exports the company of the current line. The callbacks must be in place before run, because the
// pending check and the switch to the results page happen through them while it works.
void TFrmGravaCnpj::record()
{
    QTreeWidgetItem* line = m_grid->currentItem();
    // With no current line the index is -1, and QList::value then yields a default-constructed row
    // instead of reading out of range.
    const int index = line ? line->data(Empresa, rowIndexRole).toInt() : -1;
    const DeliveryExport::CompanyRow company = m_companies.value(index);
    // Text that does not parse as a root leaves the context's current company as it was.
    if (const std::optional<CnpjRoot> root = CnpjRoot::parse(selectedRoot()))
        m_context.setCurrentCompany(root);

    DeliveryExport delivery(m_interaction, m_setup.storeFolder, m_setup.tablePassword,
                            m_setup.packageTagKey);
    delivery.setSurveyYear(m_context.surveyYear());
    // The probe is passed on only when one was set; otherwise the export keeps its own default.
    if (m_removableRoot)
        delivery.setRemovableRootProbe(m_removableRoot);
    if (m_pendingCheck) {
        // Wraps the caller's check so that the window's copies of the mark follow its result. When
        // the check returns false the mark stays and the refusal is passed on. The row given to
        // run is a separate copy, so changing m_companies here does not alter it.
        delivery.setPendingCheck([this, line, index](const CnpjRoot& root) {
            if (!m_pendingCheck(root))
                return false;
            // The store's mark is cleared: the row says so too for the next "&Gravar".
            m_companies[index].insert(QuestionnaireColumns::MARCAERRO, QString());
            line->setText(Erro, QString());
            return true;
        });
    }
    // The results page is filled from this callback; the value run returns is used below only to
    // detect that no company was chosen.
    delivery.setOnExported([this](const DeliveryExport::Result& result) { showResults(result); });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const DeliveryExport::Result result = delivery.run(company);
    QApplication::restoreOverrideCursor();

    // Puts the user back on the grid to choose a line.
    if (result.outcome == DeliveryExport::Outcome::NoCompany)
        m_grid->setFocus();
}

// Disabling the record button keeps the label from being extended by a second export. A path of
// C:/x/a.pck and 12 kilobytes end the label with "C:/x/a.pck  (12 KB)".
void TFrmGravaCnpj::showResults(const DeliveryExport::Result& result)
{
    m_pages->setCurrentIndex(1);
    m_record->setEnabled(false);
    m_cancel->setText(QStringLiteral("Fechar"));
    m_packageLabel->setText(m_packageLabel->text() + result.packagePath + QStringLiteral("  (") +
                            QString::number(result.kilobytes) + QStringLiteral(" KB)"));
}

void TFrmGravaCnpj::openDeliveryAddress()
{
    QDesktopServices::openUrl(QUrl(m_setup.deliveryAddress));
    m_link->setEnabled(false);
    // Closing a visible QDialog rejects it, so this way out also goes through done.
    close();
}

// The common exit for the cancel button, Esc, the window's close box and the link. The cleanup
// runs whatever the result, before the base class hides the window and ends exec, so the company
// set by record does not stay current after the dialog.
void TFrmGravaCnpj::done(int result)
{
    DeliveryExport::removeScratchFiles(m_setup.storeFolder);
    m_context.setCurrentCompany(std::nullopt);
    QDialog::done(result);
}
