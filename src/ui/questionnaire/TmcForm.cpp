/*
 * Runs the questionnaire window: an outline of topics on the left, and on the right the page of
 * the selected topic under a heading with the company's CNPJ and name. Outline clicks, key moves
 * and program calls meet in selectPosition, which asks the old page for leave, closes and saves
 * it, then builds and shows the new one. m_position holds the open line, and m_selecting keeps the
 * form's own outline changes from starting another opening. Values are saved when a field loses
 * the focus, when a page closes and when the window closes.
 */
#include "ui/questionnaire/TmcForm.h"

#include "core/app/Interaction.h"
#include "core/app/ProgramConstants.h"
#include "core/company/QuestionnaireClose.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "core/session/TDmquestionario.h"
#include "core/store/sql/DataSet.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireColumns.h"
#include "ui/critique/TmdicJust.h"
#include "ui/questionnaire/ChapterBuilder.h"
#include "ui/questionnaire/ChapterForm.h"
#include "ui/questionnaire/ChapterTexts.h"
#include "ui/questionnaire/FieldContextMenu.h"
#include "ui/questionnaire/InstructionsPanel.h"
#include "ui/questionnaire/PageAccessibility.h"
#include "ui/questionnaire/QuestionnaireHost.h"
#include "ui/questionnaire/SalesNotice.h"
#include "ui/questionnaire/TfrmCnae.h"
#include "ui/widgets/OwnHelpKey.h"
#include "ui/widgets/PaneCycle.h"
#include "ui/widgets/PendingPanel.h"
#include "ui/widgets/ShellOpen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

// Each outline item carries its position under this role, which is how itemAt and the click
// handlers get from item to page and back.
constexpr int positionRole = Qt::UserRole;
const QString salesChapter = QStringLiteral("020");

QLabel* titleLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // A label does not paint its own background by default, so the Window colour below would not
    // show without this.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x68));
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setContentsMargins(6, 3, 6, 3);
    return label;
}

} // namespace

// The outline is filled before its signals are connected, so building it opens no page. The first
// page is opened last, when the layouts, the focus watch and the heading exist.
TmcForm::TmcForm(QuestionnaireHost& mainWindow, TDmquestionario& dm, Interaction& interaction,
                 QWidget* parent)
    : QWidget(parent), m_main(mainWindow), m_dm(dm), m_interaction(interaction)
{
    setObjectName(QStringLiteral("mcForm"));
    PageAccessibility::install();
    m_fieldMenu = new FieldContextMenu(interaction, this);
    connect(m_fieldMenu, &FieldContextMenu::historyRequested, this,
            [this](const QString& variable) { m_main.showFieldHistory(variable); });

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splTopicos"));
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addWidget(titleLabel(QStringLiteral("Tópicos"), left));
    m_outline = new QTreeWidget(left);
    m_outline->setObjectName(QStringLiteral("tvTopicos"));
    m_outline->setAccessibleName(QStringLiteral("Tópicos"));
    m_outline->setAccessibleDescription(PaneCycle::hint());
    m_outline->setStatusTip(PaneCycle::hint());
    m_outline->setHeaderHidden(true);
    m_outline->setColumnCount(1);
    m_outline->header()->setStretchLastSection(true);
    m_outline->setWordWrap(true);
    leftLayout->addWidget(m_outline);

    auto* right = new QWidget(splitter);
    m_chapterColumn = new QVBoxLayout(right);
    m_chapterColumn->setContentsMargins(0, 0, 0, 0);
    m_chapterColumn->setSpacing(0);
    auto* heading = new QWidget(right);
    auto* headingLayout = new QHBoxLayout(heading);
    headingLayout->setContentsMargins(0, 0, 0, 0);
    headingLayout->setSpacing(0);
    m_cnpjLabel = titleLabel(QString(), heading);
    m_cnpjLabel->setObjectName(QStringLiteral("lblCnpj"));
    m_nameLabel = titleLabel(QString(), heading);
    m_nameLabel->setObjectName(QStringLiteral("lblRazao"));
    headingLayout->addWidget(m_cnpjLabel);
    headingLayout->addWidget(m_nameLabel, 1);
    m_chapterColumn->addWidget(heading);

    m_scroll = new QScrollArea(right);
    m_scroll->setObjectName(QStringLiteral("sbCapitulo"));
    m_scroll->setAccessibleName(QStringLiteral("Capítulo"));
    m_scroll->setWidgetResizable(true);
    auto* area = new QWidget(m_scroll);
    area->setObjectName(QStringLiteral("pnlCapitulo"));
    m_areaLayout = new QVBoxLayout(area);
    m_scroll->setWidget(area);
    m_chapterColumn->addWidget(m_scroll, 1);

    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 800});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    buildOutline();
    connect(m_outline, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { onCurrentItemChanged(current); });
    connect(m_outline, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { onItemClicked(item); });
    // Mouse presses go to the viewport and not to the tree widget, so the filter has to sit there
    // to see a press before the tree changes its current item.
    m_outline->viewport()->installEventFilter(this);
    // A value is written as soon as its field is left (the field's binding has
    // put it into the row by then), so a crash loses at most the field being typed.
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            // The signal covers the whole application, so both ends are checked against this
            // form's page. Leaving for another window, where now may be null, still saves.
            if (ChapterForm* chapter = currentChapter();
                chapter && old && chapter->isAncestorOf(old))
                m_dm.saveEditedRows();
            // Every move of the focus, by Enter as by Tab, keeps the focused field in view.
            if (now && m_scroll->widget()->isAncestorOf(now))
                bringIntoView(now);
        });
    // Without its data module (the program ending in the other order) there is nothing to save to.
    connect(&m_dm, &QObject::destroyed, this, [this] { disconnect(m_focusWatch); });
    // The heading's name follows the company's name as soon as it is stored.
    DataSet& cad = m_dm.QryCad();
    // The connection belongs to cad, so the captured reference is not used after the data set is
    // gone.
    connect(&cad, &DataSet::fieldChanged, this, [this, &cad](int field) {
        if (field == cad.fieldIndex(QuestionnaireColumns::RAZAO))
            m_nameLabel->setText(QStringLiteral("Razão: ") + cad.text(QuestionnaireColumns::RAZAO));
    });
    // F1 on the outline: the help page at its contents.
    new OwnHelpKey(m_outline,
                   [this] { openExternally(QUrl(m_main.helpAddress()), m_interaction); });

    // The status bar's pending count follows every page opened.
    connect(this, &TmcForm::pageOpened, m_main.pendingPanel(), &PendingPanel::requestRefresh);
    // Opening the window puts the main window in the open state.
    m_main.setQuestionnaireOpen(true);
    m_main.setCurrentCompany(m_dm.openRoot());
    // pageOpened is emitted during this call, still inside the constructor, so only the
    // connections made above hear of the first page. Opening::Program keeps the help box from
    // appearing.
    selectPosition(1, Opening::Program);
}

// Qt cuts connections that have this object as context only in the QObject destructor, while the
// QWidget destructor deletes the children before that. The focus changes in between would reach a
// lambda whose members are already destroyed.
TmcForm::~TmcForm()
{
    // The chapter's widgets give up the focus while this window is half gone.
    disconnect(m_focusWatch);
}

// group remembers the latest group line, and chapters after it hang under it. The lines Group A,
// Chapter 1, Chapter 2, Group B, Chapter 3 give two branches with two chapters and one. A chapter
// before the first group stands at the top level, as do lines of other levels.
void TmcForm::buildOutline()
{
    QTreeWidgetItem* group = nullptr;
    for (const OutlineLine& line : VariableCatalogue::outline()) {
        QTreeWidgetItem* item = nullptr;
        if (line.level == OutlineLevel::Chapter && group)
            item = new QTreeWidgetItem(group, {line.text});
        else
            item = new QTreeWidgetItem(m_outline, {line.text});
        if (line.level == OutlineLevel::Group)
            group = item;
        item->setData(0, positionRole, line.position);
        item->setToolTip(0, line.text);
    }
    m_outline->expandAll();
}

// Walks the whole tree, nested chapters included, and returns null for a position without an item.
QTreeWidgetItem* TmcForm::itemAt(int position) const
{
    for (QTreeWidgetItemIterator it(m_outline); *it; ++it) {
        if ((*it)->data(0, positionRole).toInt() == position)
            return *it;
    }
    return nullptr;
}

// Null when no page is open and also when the page is an instructions or justifications panel, so
// callers must test it.
ChapterForm* TmcForm::currentChapter() const
{
    return qobject_cast<ChapterForm*>(m_page.data());
}

QString TmcForm::cnpjCaption() const
{
    return m_cnpjLabel->text();
}

QString TmcForm::nameCaption() const
{
    return m_nameLabel->text();
}

void TmcForm::refreshHeading()
{
    const DataSet& cad = m_dm.QryCad();
    const QString suffix = cad.text(QuestionnaireColumns::SEDE);
    // In the usual layout 12.345.678/0001-95 the first eleven characters reach through the slash.
    // With a two-character suffix 12 the heading therefore ends as 12.345.678/12, without check
    // digits.
    QString cnpj = Cnpj::format(cad.text(QuestionnaireColumns::EMPRESA) + suffix +
                                cad.text(QuestionnaireColumns::DVCNPJ));
    // An incomplete suffix has no check digits of its own: the heading shows what there is.
    if (suffix.size() != 4)
        cnpj = cnpj.left(11) + suffix;
    m_cnpjLabel->setText(QStringLiteral("CNPJ Raiz: ") + cnpj);
    m_nameLabel->setText(QStringLiteral("Razão: ") + cad.text(QuestionnaireColumns::RAZAO));
    m_main.setCurrentCompany(m_dm.openRoot());
}

// Only the justifications page can refuse. closePage has no way to stop halfway, so this has to be
// asked before it.
bool TmcForm::mayLeaveCurrentPage()
{
    auto* justifications = qobject_cast<TmdicJust*>(m_page.data());
    return !justifications || justifications->leaveCheck();
}

// Does nothing for a position without an outline line, or while the form itself is moving the
// outline's selection.
void TmcForm::selectPosition(int position, Opening opening)
{
    const OutlineLine* line = VariableCatalogue::outlineLine(position);
    if (!line || m_selecting)
        return;
    refreshHeading();
    if (!mayLeaveCurrentPage()) {
        // The user stays where he is, outline included.
        m_selecting = true;
        // The outline has already moved to the line the user wanted, so it is set back to the page
        // still open. m_selecting stops that move from calling selectPosition again.
        m_outline->setCurrentItem(itemAt(m_position));
        m_selecting = false;
        return;
    }
    closePage();
    // A nonzero m_followedPosition overrides the requested position, and is read only after the
    // old page has been closed. From here on position is the line really opened, which is also
    // what pageOpened reports.
    if (m_followedPosition && position != m_followedPosition)
        position = m_followedPosition;

    m_selecting = true;
    m_outline->setCurrentItem(itemAt(position));
    m_selecting = false;
    m_position = position;
    m_page = createPage(position, opening);
    // Read out as the focus enters the page.
    m_page->setAccessibleName(line->text);
    // Adding the page to the layout makes it a child of the chapter area.
    m_areaLayout->addWidget(m_page, 1);
    m_page->show();
    showHelpBox(position, opening);
    if (ChapterForm* chapter = currentChapter()) {
        for (QLineEdit* field : chapter->singleLineFields())
            m_fieldMenu->attach(field, chapter);
        // Called once the page is laid in, shown and its fields have their menus; listeners to
        // pageOpened come after it.
        chapter->opened();
    }
    Q_EMIT pageOpened(position, opening);
}

// The position must have an outline line, because the pointer is dereferenced directly. Groups get
// the instructions panel, as does a chapter for which ChapterBuilder returns null.
QWidget* TmcForm::createPage(int position, Opening opening)
{
    const OutlineLine& line = *VariableCatalogue::outlineLine(position);
    if (line.level == OutlineLevel::Group)
        return new InstructionsPanel;
    if (line.form == QStringLiteral("TmdicJust")) {
        auto* justifications =
            new TmdicJust(m_dm, m_interaction, Program::surveyYear, m_dm.openRoot());
        // topLevelItem(0) is null for an empty list, which simply leaves no current item.
        justifications->list()->setCurrentItem(justifications->list()->topLevelItem(0));
        return justifications;
    }
    ChapterForm* chapter = ChapterBuilder::build(line, {m_dm, m_interaction, &m_main, this});
    if (!chapter)
        return new InstructionsPanel;
    if (line.chapterCode == salesChapter) {
        // An opening from an error counts the notice as read, one by the user counts it as unread,
        // and one by the program keeps the last state. So Error then Program gives true, while
        // User then Program gives false.
        m_salesNoticeRead =
            opening == Opening::Error || (opening == Opening::Program && m_salesNoticeRead);
        new SalesNotice(*chapter, m_salesNoticeRead);
    }
    return chapter;
}

// Built on first use and reused afterwards; as a child of this form it is destroyed with it.
TfrmCnae& TmcForm::cnaeWindow()
{
    if (!m_cnaeWindow)
        m_cnaeWindow = new TfrmCnae(m_dm, m_interaction, this);
    return *m_cnaeWindow;
}

// Only an opening by the user brings up the help text; a jump from an error or by the program
// stays silent, as does a chapter with no text.
void TmcForm::showHelpBox(int position, Opening opening)
{
    if (opening != Opening::User)
        return;
    const QString help = ChapterTexts::helpBox(VariableCatalogue::chapterCodeAt(position));
    if (!help.isEmpty())
        m_interaction.information(help);
}

void TmcForm::showErrorBar(QWidget* bar)
{
    // Takes ownership of the new bar and deletes the one before it, so the caller must not pass
    // the bar already shown.
    delete m_errorBar;
    m_errorBar = bar;
    // Above the chapter area, outside its scrolling: the bar stays in view
    // however low the error's field lies.
    m_chapterColumn->insertWidget(m_chapterColumn->indexOf(m_scroll), bar);
}

void TmcForm::closePage()
{
    delete m_errorBar;
    if (!m_page)
        return;
    // The chapter gets closing() first, then text still being typed is committed to the row, and
    // only then is the row saved. Saving earlier would miss the last edit.
    if (ChapterForm* chapter = currentChapter()) {
        chapter->closing();
        chapter->commitTyping();
        // The saves that failed while fields were left are told here, once,
        // with every value still unsaved.
        const TDmquestionario::SaveBatch saves(m_dm);
        if (DataSet* set = chapter->dataSet())
            m_dm.savePending(*set);
    }
    QWidget* page = m_page;
    // Cleared before hide(), which can move the focus out of the page. The focus watch then finds
    // no current chapter and does not save for a page on its way out.
    m_page = nullptr;
    page->hide();
    m_areaLayout->removeWidget(page);
    delete page;
}

// Takes the first widget whose object name matches, ignoring case. Returns true only when the
// field was given the focus: an unknown name is reported to the user, while a disabled or hidden
// field returns false without a message.
bool TmcForm::locateField(const QString& controlName, const QString& errorCode)
{
    QWidget* control = nullptr;
    if (m_page) {
        for (QWidget* widget : m_page->findChildren<QWidget*>()) {
            if (widget->objectName().compare(controlName, Qt::CaseInsensitive) == 0) {
                control = widget;
                break;
            }
        }
    }
    if (!control) {
        m_interaction.error(QStringLiteral("Erro: ") + errorCode +
                            QStringLiteral(" -  Variável: ") + controlName +
                            QStringLiteral(" não encontrada!"));
        return false;
    }
    // Also a field that cannot take the focus (a disabled one).
    bringIntoView(control);
    if (!control->isEnabled() || !control->isVisible() || control->focusPolicy() == Qt::NoFocus)
        return false;
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

// Once the page is laid out; the whole field with a margin, not only its caret as the scroll area
// would.
void TmcForm::bringIntoView(QWidget* field)
{
    // The call below is queued, and the page may be closed before it runs; the guarded pointer
    // then turns null.
    QPointer<QWidget> target(field);
    QMetaObject::invokeMethod(
        this,
        [this, target] {
            if (!target || !m_scroll->widget()->isAncestorOf(target))
                return;
            // The chapter's nested layouts place the field first.
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // Field coordinates are relative to its own parent, so they are mapped to the scrolled
            // widget, which ensureVisible works in.
            const QRect shown(target->mapTo(m_scroll->widget(), QPoint(0, 0)), target->size());
            const int margin = target->height();
            // ensureVisible takes a point and a margin on each side of it, so half the field's
            // size is added to the wanted margin. A field 200 by 20 at (100, 300) has its centre
            // at (199, 309) and margins 120 and 30, which keeps about one field height free around
            // it.
            m_scroll->ensureVisible(shown.center().x(), shown.center().y(),
                                    shown.width() / 2 + margin, shown.height() / 2 + margin);
        },
        Qt::QueuedConnection);
}

// Reached by keyboard moves as well as clicks, and counted as an opening by the user. Changes the
// form makes itself are dropped here.
void TmcForm::onCurrentItemChanged(QTreeWidgetItem* current)
{
    if (m_selecting || !current)
        return;
    selectPosition(current->data(0, positionRole).toInt(), Opening::User);
}

void TmcForm::onItemClicked(QTreeWidgetItem* item)
{
    // A click on the line already open reopens it; a click that changed the
    // line has opened it already.
    const int position = item->data(0, positionRole).toInt();
    if (position == m_position && position == m_positionBeforePress)
        selectPosition(position, Opening::User);
}

bool TmcForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_outline->viewport() && event->type() == QEvent::MouseButtonPress)
        m_positionBeforePress = m_position;
    // The press is only noted and passed on, so the tree still handles it as usual.
    return QWidget::eventFilter(watched, event);
}

bool TmcForm::event(QEvent* event)
{
    // The type is checked before the cast, which relies on it. Lock disables the outline so that
    // no other page can be picked, and any other argument enables it again.
    if (event->type() == QuestionnaireHost::pendingOperationEventType) {
        const int argument =
            static_cast<QuestionnaireHost::PendingOperationEvent*>(event)->argument;
        m_outline->setEnabled(argument != QuestionnaireHost::Lock);
        return true;
    }
    return QWidget::event(event);
}

void TmcForm::closeEvent(QCloseEvent* event)
{
    // An unsaved justification keeps the questionnaire open before anything is written.
    if (!mayLeaveCurrentPage()) {
        event->ignore();
        return;
    }
    // Text still in the focused field must reach its row before the closing steps below work on
    // the data.
    if (ChapterForm* chapter = currentChapter())
        chapter->commitTyping();
    // Closing saves several times; a store that refuses them says so once.
    const TDmquestionario::SaveBatch saves(m_dm);
    QuestionnaireClose(m_dm, m_interaction).run(m_main.machineIdentity());
    m_main.clearErrorList();
    // Comes after the closing run, so the page and its chapter still exist while that runs.
    closePage();
    // Posts edits still open in these three data sets after the page has done its own saving.
    for (DataSet* set : {&m_dm.QryCad(), &m_dm.QryEmp(), &m_dm.QryReg()})
        m_dm.postIfEditing(*set);
    m_main.setQuestionnaireOpen(false);
    // Cleared after the page is gone, since refreshHeading sets the company again whenever a page
    // is selected.
    m_main.setCurrentCompany(std::nullopt);
    event->accept();
}
