#pragma once

#include <QPointer>
#include <QWidget>

class ChapterForm;
class FieldContextMenu;
class Interaction;
class QLabel;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TDmquestionario;
class QuestionnaireHost;
class TfrmCnae;

// The questionnaire window: the outline of the questionnaire on the left, the
// current chapter on the right. It exists while a questionnaire is open; the
// company's data sets are already on the company when it is created.
class TmcForm : public QWidget
{
    Q_OBJECT
public:
    // Why a position is opened: the user's own choice shows the chapter help
    // boxes; reopening by the program does not; an error being followed
    // counts the sales notice as read.
    enum class Opening { User, Program, Error };

    TmcForm(QuestionnaireHost& mainWindow, TDmquestionario& dm, Interaction& interaction,
            QWidget* parent = nullptr);
    ~TmcForm() override;

    QTreeWidget* outline() const { return m_outline; }
    // 0 before the first selection.
    int currentPosition() const { return m_position; }
    // The chapter form shown, nullptr for the other pages.
    ChapterForm* currentChapter() const;
    // The page shown in the chapter area (a chapter, the instructions, the justifications).
    QWidget* currentPage() const { return m_page; }
    // The bar of the error being followed, above the page; it goes with the page.
    void showErrorBar(QWidget* bar);
    FieldContextMenu* fieldMenu() const { return m_fieldMenu; }
    // The CNAE lookup window, made on its first use and kept while the questionnaire is open.
    TfrmCnae& cnaeWindow();
    QString cnpjCaption() const;
    QString nameCaption() const;

    // Closes (saving) the current page and opens the one of the position; also
    // when it is the current one, which rebuilds it from the stored row.
    void selectPosition(int position, Opening opening = Opening::Program);
    void reopenCurrent(Opening opening = Opening::Program) { selectPosition(m_position, opening); }
    // The chapter of the error being followed (0: none); choosing another
    // line of the outline meanwhile leads back to it.
    void setFollowedPosition(int position) { m_followedPosition = position; }

    // Gives the focus to the control of that name in the current page; an
    // unknown name is reported with the error code being followed.
    bool locateField(const QString& controlName, const QString& errorCode);

    // True when the current page may be left: the justification chapter
    // first stores its text and offers to delete the blank ones.
    bool mayLeaveCurrentPage();

Q_SIGNALS:
    // After a page was opened (the error bar and field location hook in here).
    void pageOpened(int position, TmcForm::Opening opening);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildOutline();
    void refreshHeading();
    void closePage();
    QWidget* createPage(int position, Opening opening);
    void showHelpBox(int position, Opening opening);
    void bringIntoView(QWidget* field);
    void onCurrentItemChanged(QTreeWidgetItem* current);
    void onItemClicked(QTreeWidgetItem* item);
    QTreeWidgetItem* itemAt(int position) const;

    QuestionnaireHost& m_main;
    TDmquestionario& m_dm;
    Interaction& m_interaction;
    QLabel* m_cnpjLabel;
    QLabel* m_nameLabel;
    QTreeWidget* m_outline;
    QVBoxLayout* m_chapterColumn; // the heading, the error bar, the chapter area
    QScrollArea* m_scroll;
    QVBoxLayout* m_areaLayout;
    FieldContextMenu* m_fieldMenu;
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_errorBar;
    TfrmCnae* m_cnaeWindow = nullptr;
    int m_position = 0;
    int m_followedPosition = 0;
    int m_positionBeforePress = 0;
    bool m_selecting = false;
    bool m_salesNoticeRead = false;
    QMetaObject::Connection m_focusWatch;
};
