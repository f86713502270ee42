/*
 * Types company numbers into the registration dialog and checks how it moves the focus, refuses
 * bad input and finally creates the questionnaire or asks for a recovery. The input runs through
 * root, suffix and check digits, and a right last digit carries the focus to OK, which then
 * presses itself. That is why a test that types a whole valid number has to queue the answer
 * first. Status text, messages and row counts together tell which step stopped the input and that
 * nothing was written.
 */
#include "ui/company/TfrmNovoCnpj.h"
#include "AccessibleNames.h"
#include "CompanyDialogStore.h"
#include "TestRoots.h"
#include "formats/common/Cnpj.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace
{

// Not in the store at the start. With the suffix 0001 its check digits are 81, so 82 serves as the
// wrong pair in the tests below.
const QString newRoot = QStringLiteral("11222333");
const QString headOffice = QStringLiteral("0001");
const QString registeredRoot = QStringLiteral("90123456");
const QString recoveryQuestion = QStringLiteral("Deseja recuperar dados do ano de 2022?");

class NewQuestionnaire : public CompanyDialogStore
{
protected:
    void SetUp() override
    {
        CompanyDialogStore::SetUp();
        addCompany(registeredRoot, QStringLiteral("Rede de Supermercados"));
        dialog = std::make_unique<TfrmNovoCnpj>(*dm, interaction);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        // Typing follows the focus, so the tests depend on it starting in the root field.
        ASSERT_EQ(QApplication::focusWidget(), field("mskraiz"));
    }

    // Fails a test whose queued answer was never used, which would mean that a question did not
    // come.
    void TearDown() override { EXPECT_EQ(interaction.pendingAnswers(), 0); }

    QLineEdit* field(const char* name) const
    {
        return dialog->findChild<QLineEdit*>(QLatin1String(name));
    }
    QPushButton* ok() const { return dialog->findChild<QPushButton*>(QStringLiteral("btnok")); }
    QString status() const
    {
        return dialog->findChild<QLabel*>(QStringLiteral("lblstatus"))->text();
    }
    // Empty when no widget has the focus, so a lost focus shows up as a failed comparison and not
    // as a crash.
    QString focusName() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // Typed key by key into whatever holds the focus, as a user types.
    void type(const QString& keys)
    {
        // Looks up the focus for each character and lets posted moves run in between; otherwise
        // the ninth digit would still go to the root field.
        for (QChar key : keys) {
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
            settle();
        }
    }
    void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        settle();
    }

    // Counts the company's rows over the whole set of tables, so zero proves that no part of a
    // registration was left behind.
    int written(const QString& root)
    {
        int total = 0;
        for (const QString& table : companyTables())
            total += rows(table, root);
        return total;
    }

    std::unique_ptr<TfrmNovoCnpj> dialog;
};

} // namespace

TEST_F(NewQuestionnaire, StartsWaitingWithOkDisabled)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Novo Questionário"));
    EXPECT_EQ(status(), QStringLiteral("Aguardando CNPJ..."));
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(dialog->height(), 142);
    EXPECT_TRUE(dialog->isModal());
}

TEST_F(NewQuestionnaire, RootKeepsOnlyItsDigits)
{
    // Ten keys, eight of them digits: each of the two dots is refused with its own message, and
    // the digits around them still make a whole root.
    type(QStringLiteral("12.345.678"));
    EXPECT_EQ(field("mskraiz")->text(), QStringLiteral("12345678"));
    EXPECT_EQ(interaction.texts(), QStringList(2, QStringLiteral("Raiz deve ser numérica!")));

    // Text that arrives without keys is cleaned too.
    field("mskraiz")->setText(QStringLiteral("12.3a4"));
    EXPECT_EQ(field("mskraiz")->text(), QStringLiteral("1234"));
}

TEST_F(NewQuestionnaire, EachFieldRefusesOtherKeysWithItsOwnMessage)
{
    // Fills root and suffix and leaves the check digits empty, so the refused keys below meet two
    // full fields and an empty one.
    type(newRoot + headOffice);
    ASSERT_EQ(focusName(), QStringLiteral("mskdv"));
    const struct {
        const char* field;
        char key;
        const char* message;
    } cases[] = {
        {"mskraiz", 'a', "Raiz deve ser numérica!"},
        {"msksufixo", '-', "Sufixo deve ser numérico!"},
        {"mskdv", ' ', "Dv deve ser numérico!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QLineEdit* edit = field(c.field);
        const QString before = edit->text();
        edit->setFocus();
        settle();
        // Cleared after the focus has moved, so that only the refused key's message is counted.
        interaction.clear();
        type(QString(QLatin1Char(c.key)));
        EXPECT_EQ(edit->text(), before);
        // The root and the suffix are complete here, yet a refused key must not send the focus
        // onward as an accepted one could.
        EXPECT_EQ(focusName(), QLatin1String(c.field));
        ASSERT_EQ(interaction.messages().size(), 1);
        EXPECT_EQ(interaction.last().icon, QStringLiteral("error"));
        // The table holds plain char strings with accented letters, which have to be read as UTF-8
        // to compare equal.
        EXPECT_EQ(interaction.last().text, QString::fromUtf8(c.message));
    }
}

TEST_F(NewQuestionnaire, ANewRootOpensTheSuffix)
{
    // Split at the seventh digit to catch the status in between: the root is looked up only once
    // the eighth digit completes it.
    type(newRoot.left(7));
    EXPECT_EQ(status(), QStringLiteral("Pesquisando"));
    type(newRoot.right(1));
    EXPECT_EQ(status(), QStringLiteral("Nada Feito"));
    EXPECT_EQ(focusName(), QStringLiteral("msksufixo"));
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(NewQuestionnaire, ARegisteredRootCannotBeRegisteredAgain)
{
    type(registeredRoot.left(7));
    EXPECT_EQ(status(), QStringLiteral("Pesquisando"));
    type(registeredRoot.right(1));
    EXPECT_EQ(status(), QStringLiteral("Questionário já existente"));
    EXPECT_FALSE(ok()->isEnabled());
    // With the check digits disabled the number cannot be finished, which closes the usual way to
    // OK.
    EXPECT_FALSE(field("mskdv")->isEnabled());

    // Neither a complete suffix nor Enter makes OK usable.
    field("msksufixo")->setFocus();
    type(headOffice);
    press(Qt::Key_Return);
    EXPECT_FALSE(ok()->isEnabled());
    // One row is what addCompany wrote, so the attempt neither added a second nor removed the
    // first.
    EXPECT_EQ(rows(QStringLiteral("InfCadc"), registeredRoot), 1);
}

TEST_F(NewQuestionnaire, HeadOfficeSuffixZeroIsRefusedAtEveryStep)
{
    // The number of exclamation marks tells which check refused the suffix: one for completing it
    // or pressing Enter in it, two for going on to the check digits, three for OK itself.
    type(newRoot + QStringLiteral("0000"));
    EXPECT_EQ(interaction.texts(), QStringList{QStringLiteral("Sufixo da sede inválido!")});
    EXPECT_EQ(focusName(), QStringLiteral("msksufixo"));

    interaction.clear();
    press(Qt::Key_Return);
    EXPECT_EQ(interaction.texts(), QStringList{QStringLiteral("Sufixo da sede inválido!")});

    interaction.clear();
    press(Qt::Key_Tab);
    EXPECT_EQ(interaction.texts(), QStringList{QStringLiteral("Sufixo da sede inválido!!")});
    EXPECT_EQ(focusName(), QStringLiteral("msksufixo"));

    // Right check digits for that suffix take the focus to OK, which refuses it.
    interaction.clear();
    // Sent straight to the field, because the focus is held in the suffix and type() would put the
    // digits there.
    QTest::keyClicks(field("mskdv"), Cnpj::checkDigits(newRoot + QStringLiteral("0000")));
    settle();
    EXPECT_EQ(interaction.texts(), QStringList{QStringLiteral("Sufixo da sede inválido!!!")});
    EXPECT_EQ(focusName(), QStringLiteral("msksufixo"));
    EXPECT_EQ(written(newRoot), 0);
}

TEST_F(NewQuestionnaire, IncompleteOrWrongNumbersSendTheFocusToTheRoot)
{
    // The status column differs on purpose: four digits of root never get past the search, while a
    // complete number with wrong check digits is reported in the status as well.
    const struct {
        const char* name;
        QString root, suffix, checkDigits;
        QString message, status;
    } cases[] = {
        {"short root", QStringLiteral("1122"), headOffice, QStringLiteral("81"),
         QStringLiteral("CNPJ Incompleto!!"), QStringLiteral("Pesquisando")},
        {"wrong check digits", newRoot, headOffice, QStringLiteral("82"),
         QStringLiteral("CNPJ Inválido!!"), QStringLiteral("CNPJ Inválido!!")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties what the previous case typed, so that each one starts from nothing.
        for (const char* name : {"mskraiz", "msksufixo", "mskdv"})
            field(name)->clear();
        field("mskraiz")->setFocus();
        type(c.root);
        // A short root does not pass the focus on, so each field is entered by hand.
        field("msksufixo")->setFocus();
        type(c.suffix);
        field("mskdv")->setFocus();
        settle();
        // Entering the check digits may already have complained; only what the last digits bring
        // is compared.
        interaction.clear();
        // The first case makes 4 + 4 + 2 = 10 digits instead of 14 and is incomplete. The second
        // has all 14, but ends in 82 where 81 is right.
        type(c.checkDigits);
        EXPECT_EQ(interaction.texts(), QStringList{c.message});
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(focusName(), QStringLiteral("mskraiz"));
    }
    EXPECT_EQ(written(newRoot), 0);
}

TEST_F(NewQuestionnaire, AnyKeyInACompleteSuffixGoesOnToTheCheckDigits)
{
    type(newRoot + headOffice);
    field("msksufixo")->setFocus();
    settle();
    // The key still acts on the suffix; entering the check digits saw it complete.
    press(Qt::Key_Backspace);
    EXPECT_EQ(focusName(), QStringLiteral("mskdv"));
    EXPECT_EQ(field("msksufixo")->text(), QStringLiteral("000"));
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(NewQuestionnaire, TabVisitsEveryFieldInOrderSoWrongCheckDigitsCanBeReached)
{
    type(newRoot + headOffice);
    ASSERT_EQ(focusName(), QStringLiteral("mskdv"));
    // Back to the complete suffix and on again: Tab stops at the check digits.
    const struct {
        // Goes back over both full fields and forward again, then repeats the last step. Each move
        // has to stop at the neighbour, without a full field skipping ahead or sending the focus
        // back.
        Qt::Key key;
        const char* lands;
    } moves[] = {{Qt::Key_Backtab, "msksufixo"}, {Qt::Key_Backtab, "mskraiz"},
                 {Qt::Key_Tab, "msksufixo"},     {Qt::Key_Tab, "mskdv"},
                 {Qt::Key_Backtab, "msksufixo"}, {Qt::Key_Tab, "mskdv"}};
    for (const auto& move : moves) {
        // As a keyboard sends Shift+Tab: Shift goes down first.
        const bool shifted = move.key == Qt::Key_Backtab;
        if (shifted)
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), move.key,
                        shifted ? Qt::ShiftModifier : Qt::NoModifier);
        if (shifted)
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
        settle();
        EXPECT_EQ(focusName(), QLatin1String(move.lands));
    }
    EXPECT_TRUE(interaction.messages().isEmpty());
    // Typed where the last Tab landed, which proves that the field really takes input there.
    type(QStringLiteral("82"));
    EXPECT_EQ(interaction.texts(), QStringList{QStringLiteral("CNPJ Inválido!!")});
    EXPECT_EQ(written(newRoot), 0);
}

TEST_F(NewQuestionnaire, EnterOnTheFocusedButtonPressesIt)
{
    // A valid number typed to the end presses OK; after the question OK keeps the focus.
    interaction.answerYes();
    // The last digit presses OK and uses up the first Yes. The dialog stays open for the recovery,
    // so Enter on OK can ask a second time.
    type(newRoot + headOffice + Cnpj::checkDigits(newRoot + headOffice));
    ASSERT_EQ(focusName(), QStringLiteral("btnok"));
    interaction.answerYes();
    press(Qt::Key_Return);
    EXPECT_EQ(interaction.texts(), QStringList(2, recoveryQuestion));

    dialog->findChild<QPushButton*>(QStringLiteral("btncancela"))->setFocus();
    // The keypad's Enter, where the step before used the main Return key; both have to press the
    // button.
    press(Qt::Key_Enter);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(written(newRoot), 0);
}

TEST_F(NewQuestionnaire, SuffixIncompleteWhenEnteringTheCheckDigits)
{
    // Two digits do not move the focus by themselves, so it takes Tab to leave the suffix, and
    // leaving it is what brings the message.
    type(newRoot + QStringLiteral("12"));
    press(Qt::Key_Tab);
    EXPECT_EQ(interaction.texts(),
              QStringList{QStringLiteral(
                  "É obrigatório o preenchimento dos quatro dígitos para o sufixo da sede.")});
    EXPECT_EQ(focusName(), QStringLiteral("msksufixo"));
}

TEST_F(NewQuestionnaire, NoCreatesTheQuestionnaire)
{
    QSignalSpy created(dialog.get(), &TfrmNovoCnpj::questionnaireCreated);
    QSignalSpy recovery(dialog.get(), &TfrmNovoCnpj::recoveryRequested);
    // Queued before typing, because the question comes up during the last keystroke.
    interaction.answerNo();
    // Typed to the end without a click: the OK button presses itself.
    type(newRoot + headOffice + Cnpj::checkDigits(newRoot + headOffice));

    EXPECT_EQ(interaction.texts(), QStringList{recoveryQuestion});
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Confirmação!"));
    ASSERT_EQ(created.size(), 1);
    // The signal carries the eight-digit root only, not the whole number typed.
    EXPECT_EQ(spiedRoot(created.first().first()).text(), newRoot);
    EXPECT_TRUE(recovery.isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());

    // The rows have to be there by the time the dialog has closed, as whoever receives the signal
    // opens the questionnaire from them.
    for (const QString& table :
         {QStringLiteral("InfCadc"), QStringLiteral("InfEmpc"), QStringLiteral("InfRegc")})
        EXPECT_EQ(rows(table, newRoot), 1) << table.toStdString();
    const QVariantMap cad = row(QStringLiteral("InfCadc"), newRoot);
    EXPECT_EQ(cad.value(QStringLiteral("MARCAERRO")).toString(), QStringLiteral("E"));
    // Compared as a number, unlike the flags below, which are compared as the text 0.
    EXPECT_EQ(cad.value(QStringLiteral("IND_IMPORTADO")), QVariant(0));
    EXPECT_EQ(cad.value(QStringLiteral("SEDE")).toString(), headOffice);
    for (const char* flag : {"UTILCD", "UTILDISK", "UTILINTERNET", "UTILEMAIL"})
        EXPECT_EQ(cad.value(QLatin1String(flag)).toString(), QStringLiteral("0")) << flag;
}

TEST_F(NewQuestionnaire, YesAsksForTheRecoveryAndStaysOpen)
{
    QSignalSpy created(dialog.get(), &TfrmNovoCnpj::questionnaireCreated);
    QSignalSpy recovery(dialog.get(), &TfrmNovoCnpj::recoveryRequested);
    interaction.answerYes();
    type(newRoot + headOffice + Cnpj::checkDigits(newRoot + headOffice));

    EXPECT_EQ(status(), QStringLiteral("Nada Feito!!!"));
    // Yes only announces the recovery: the signal goes out once, no questionnaire is created and
    // no row is written, since the company's data is still to come from the archive.
    ASSERT_EQ(recovery.size(), 1);
    EXPECT_EQ(spiedRoot(recovery.first().first()).text(), newRoot);
    EXPECT_TRUE(dialog->recoveryInProgress());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(created.isEmpty());
    EXPECT_EQ(written(newRoot), 0);
    ASSERT_EQ(focusName(), QStringLiteral("btnok"));

    // The window coming back after the import's own boxes asks nothing again
    // (an unscripted question would fail the test).
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(ok(), &back);
    settle();
    EXPECT_EQ(interaction.texts(), QStringList{recoveryQuestion});

    // A click from another field presses once, though it also gives OK the focus.
    field("mskraiz")->setFocus();
    settle();
    interaction.answerYes();
    QTest::mouseClick(ok(), Qt::LeftButton);
    settle();
    // Two in total, one for the typed number and one for the click. A third would mean that
    // gaining the focus and being clicked had each pressed the button.
    EXPECT_EQ(interaction.texts(), QStringList(2, recoveryQuestion));

    dialog->reject();
    // Closing the dialog ends the wait for the recovery.
    EXPECT_FALSE(dialog->recoveryInProgress());
}

TEST_F(NewQuestionnaire, CancelWritesNothing)
{
    // Stops one digit short, so the suffix is incomplete when the click takes the focus away.
    // Cancelling must not bring up the four-digit message on the way out.
    type(newRoot + QStringLiteral("000"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btncancela")),
                      Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(written(newRoot), 0);
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(NewQuestionnaire, EveryInputIsNamed)
{
    // The list holds the inputs without an accessible name, so a failure prints which ones they
    // are.
    EXPECT_EQ(AccessibleNames::unnamedInputs(*dialog), QStringList());
}
