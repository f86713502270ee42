/*
 * Checks the history of typed values and undo, from the history window, the menu shortcut and a
 * field's context menu. Values are typed into the questionnaire form, where leaving a field stores
 * its value and adds a history entry; the tests then compare the history list, the field and the
 * stored record. An undo is itself a new entry, so the history grows and a second undo reverses
 * the first. Later steps rely on the exact order in which typeRegionalization makes its changes.
 */
#include "../questionnaire/QuestionnaireWindowFixture.h"
#include "ui/history/HistoryCommands.h"
#include "ui/history/TfrmHistorico.h"
#include "ui/questionnaire/FieldContextMenu.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

namespace
{

class HistoryWindow : public QuestionnaireWindowFixture
{
protected:
    void SetUp() override
    {
        // The base fixture must run first: the history commands are installed on the window and
        // data module it provides.
        QuestionnaireWindowFixture::SetUp();
        HistoryCommands::install(*window, *dm, interaction);
    }

    QLineEdit* variable(const QString& name) { return field(VariableCatalogue::controlName(name)); }

    // Types the values into the regionalization chapter, each field left for the next.
    void typeRegionalization()
    {
        // Leaves three history entries, oldest first: V0123 from empty to 3, V0124 from empty to
        // 4, V0123 from 3 to 30. The last step types nothing; it moves the focus to V0125 so that
        // the 30 is stored, and adds no entry.
        openChapter(QStringLiteral("021"));
        type(variable(QStringLiteral("V0123")), QStringLiteral("3"));
        type(variable(QStringLiteral("V0124")), QStringLiteral("4"));
        type(variable(QStringLiteral("V0123")), QStringLiteral("0")); // now "30"
        type(variable(QStringLiteral("V0125")), QString());
    }

    static QStringList column(const QTreeWidget* list, int c)
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(c);
        return texts;
    }
};

TEST_F(HistoryWindow, TypedValuesAreListedNewestFirstFilteredAndUndoneFromTheWindow)
{
    typeRegionalization();
    TfrmHistorico dialog(*window, *dm, interaction);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* list = dialog.list();
    // Column 3 holds the old value and column 4 the new one, so the top row reads 3 to 30, the
    // correction typed last.
    EXPECT_EQ(column(list, 3), (QStringList{"3", "", ""}));
    EXPECT_EQ(column(list, 4), (QStringList{"30", "4", "3"}));
    EXPECT_EQ(column(list, 1), (QStringList{"021", "021", "021"}));
    EXPECT_TRUE(list->topLevelItem(0)->text(2).startsWith(
        VariableCatalogue::variable(QStringLiteral("V0123"))->item));
    EXPECT_EQ(list->topLevelItem(0)->text(5), CompanyRecords::historyMachine());
    // Every control is named for a screen reader.
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (!qobject_cast<QComboBox*>(control) && !qobject_cast<QAbstractButton*>(control) &&
            !qobject_cast<QTreeWidget*>(control))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << control->objectName().toStdString();
    }

    // The field filter by keyboard: the combo box, then the next entry (V0124).
    auto* fieldFilter = dialog.findChild<QComboBox*>(QStringLiteral("cbCampo"));
    fieldFilter->setFocus();
    QTest::keyClick(fieldFilter, Qt::Key_Down);
    // Entry 0 is the unfiltered one, so the first key press reaches V0123 and the second V0124.
    QTest::keyClick(fieldFilter, Qt::Key_Down);
    EXPECT_EQ(fieldFilter->currentData().toString(), QStringLiteral("V0124"));
    EXPECT_EQ(column(list, 4), QStringList{"4"});
    auto* chapterFilter = dialog.findChild<QComboBox*>(QStringLiteral("cbCapitulo"));
    chapterFilter->setCurrentIndex(chapterFilter->findData(QStringLiteral("005")));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    // Both filters go back to entry 0 before the undo, since row 0 is the correction only in the
    // full list.
    chapterFilter->setCurrentIndex(0);
    fieldFilter->setCurrentIndex(0);

    // "Desfazer" on the correction: "3" is back, in the field, the store and the total.
    list->setCurrentItem(list->topLevelItem(0));
    auto* undo = dialog.findChild<QPushButton*>(QStringLiteral("btnDesfazer"));
    ASSERT_TRUE(undo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(variable(QStringLiteral("V0123"))->text(), QStringLiteral("3"));
    EXPECT_EQ(stored(QStringLiteral("InfRegc"), QStringLiteral("V0123")), QVariant(3.0));
    // The total follows the undo: 3 + 4 = 7, where the correction had made it 30 + 4 = 34.
    EXPECT_EQ(stored(QStringLiteral("InfRegc"), QStringLiteral("V0150")), QVariant(7.0));
    // The undo is added on top as a change back to 3; the entry it reverses stays in the list.
    EXPECT_EQ(column(list, 4), (QStringList{"3", "30", "4", "3"}));
    EXPECT_TRUE(interaction.messages().isEmpty()) << interaction.texts().join(u'|').toStdString();
}

TEST_F(HistoryWindow, TheMenuShortcutUndoesTheLastChangeAndCtrlZStaysTheFieldsOwn)
{
    typeRegionalization();
    QLineEdit* next = variable(QStringLiteral("V0125"));
    ASSERT_EQ(QApplication::focusWidget(), next);
    // The 8 is typed but the field is not left, so it is not stored yet and Ctrl+Z has just the
    // field's own editing to take back.
    QTest::keyClicks(next, QStringLiteral("8"));
    // Ctrl+Z takes back what is being typed, nothing stored.
    QTest::keyClick(next, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(next->text(), QString());
    EXPECT_EQ(stored(QStringLiteral("InfRegc"), QStringLiteral("V0123")), QVariant(30.0));

    QAction* undoLast = window->menuAction(Command::DesfazerUltimaAlteracao);
    ASSERT_NE(undoLast, nullptr);
    EXPECT_TRUE(undoLast->isEnabled());
    EXPECT_EQ(undoLast->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    QTest::keyClick(next, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(stored(QStringLiteral("InfRegc"), QStringLiteral("V0123")), QVariant(3.0));
    EXPECT_EQ(variable(QStringLiteral("V0123"))->text(), QStringLiteral("3"));

    // In the field of the change itself the value put back shows at once.
    QLineEdit* persons = variable(QStringLiteral("V0123"));
    // The latest change is now the undo from 30 to 3, so undoing once more brings 30 back. The
    // focus is put into the field first, because a field being edited must show the restored value
    // too.
    persons->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClick(persons, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(stored(QStringLiteral("InfRegc"), QStringLiteral("V0123")), QVariant(30.0));
    EXPECT_EQ(persons->text(), QStringLiteral("30"));
    EXPECT_TRUE(interaction.messages().isEmpty()) << interaction.texts().join(u'|').toStdString();
}

TEST_F(HistoryWindow, NothingToUndoIsToldAndTheFieldMenuOpensTheFieldsHistory)
{
    window->runCommand(Command::DesfazerUltimaAlteracao);
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().text, QStringLiteral("Não há alteração a desfazer."));

    openChapter(QStringLiteral("021"));
    QLineEdit* persons = variable(QStringLiteral("V0123"));
    form->fieldMenu()->setTarget(persons, form->currentChapter());
    QAction* history = nullptr;
    for (QAction* action : form->fieldMenu()->actions()) {
        if (action->text() == QStringLiteral("Histórico de Alterações"))
            history = action;
    }
    ASSERT_NE(history, nullptr);
    QString requested;
    QObject::connect(form->fieldMenu(), &FieldContextMenu::historyRequested,
                     [&requested](const QString& name) { requested = name; });
    // The window it opens is modal: closed as soon as it shows.
    bool shown = false;
    // Scheduled before the trigger, which does not return while the modal window is open. The
    // timer fires inside that window's event loop, checks that the field filter is already on
    // V0123 and rejects the dialog so the test can go on.
    QTimer::singleShot(0, [&shown] {
        if (auto* dialog = qobject_cast<TfrmHistorico*>(QApplication::activeModalWidget())) {
            shown = true;
            EXPECT_EQ(
                dialog->findChild<QComboBox*>(QStringLiteral("cbCampo"))->currentData().toString(),
                QStringLiteral("V0123"));
            dialog->reject();
        }
    });
    history->trigger();
    EXPECT_EQ(requested, QStringLiteral("V0123"));
    EXPECT_TRUE(shown);
}

} // namespace
