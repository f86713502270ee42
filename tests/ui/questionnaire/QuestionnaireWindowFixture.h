/*
 * Puts a registered company's questionnaire on screen and gives the tests helpers that work it by
 * focus and key events. SetUp builds on the store from StoreFixture: it shows the main window,
 * completes the company's row by SQL and opens the questionnaire, so a test body starts with form
 * set. A test then compares what the screen shows, through field, with what the store holds,
 * through stored. The helpers run the event loop after acting, because the window answers through
 * posted events.
 */
#pragma once

#include "../../core/store/StoreFixture.h"
#include "QtPrinters.h"
#include "StoreRows.h"
#include "TestRoots.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "formats/common/Cnpj.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/critique/ErrorListPanel.h"
#include "ui/questionnaire/ChapterForm.h"
#include "ui/questionnaire/QuestionnaireWindow.h"
#include "ui/questionnaire/TmcForm.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

// The main window on a private store, with a registered company's
// questionnaire open in its questionnaire window.
class QuestionnaireWindowFixture : public StoreFixture
{
protected:
    static inline const QString root = QStringLiteral("11222333");
    static inline const QString companyName = QStringLiteral("Comércio Exemplo Ltda");

    void SetUp() override
    {
        StoreFixture::SetUp();
        settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
        window = std::make_unique<TFrmQovInfC>(interaction, settings, store.root());
        window->setDataModule(dm.get());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        addCompany(root);
        // The check digits cover root and suffix together: 112223330001 gives 81 by the CNPJ rule.
        SqlStatement name = dm->companyRecords().connection().prepare(
            QStringLiteral("update InfCadc set SEDE = '0001', DVCNPJ = :pDv, RAZAO = :pRazao where "
                           "EMPRESA = :pEmpresa"));
        name.bind(QStringLiteral("pDv"), Cnpj::checkDigits(root + QStringLiteral("0001")));
        name.bind(QStringLiteral("pRazao"), companyName);
        name.bind(QStringLiteral("pEmpresa"), root);
        ASSERT_TRUE(name.run());
        form = QuestionnaireWindow::open(*window, *dm, interaction, cnpjRoot(root));
        ASSERT_NE(form, nullptr);
        QApplication::processEvents();
        // Messages raised while opening are dropped, so a test can count its own from zero.
        interaction.clear();
    }

    void TearDown() override
    {
        // Without a close step: the tests that close do it themselves.
        window.reset();
        // Goes after the window, whose fields are bound to this module's rows.
        dm.reset();
    }

    ChapterForm* openChapter(const QString& code,
                             TmcForm::Opening opening = TmcForm::Opening::Program)
    {
        form->selectPosition(VariableCatalogue::outlinePositionOf(code), opening);
        QApplication::processEvents();
        return form->currentChapter();
    }

    // Null when no chapter is open, or when the control is missing or not a line edit.
    QLineEdit* field(const QString& controlName)
    {
        ChapterForm* chapter = form->currentChapter();
        return chapter ? qobject_cast<QLineEdit*>(chapter->findControl(controlName)) : nullptr;
    }

    // Gives the field the focus as a click would and types into it.
    void type(QWidget* target, const QString& keys)
    {
        target->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(target, keys);
        QApplication::processEvents();
    }

    void pressEnter(QWidget* target)
    {
        QTest::keyClick(target, Qt::Key_Return);
        QApplication::processEvents();
    }

    // Reads the company's first row from the database, so a value typed but not yet saved does not
    // show here.
    QVariant stored(const QString& table, const QString& fieldName)
    {
        return StoreRows::first(dm->companyRecords().connection(), table, root)
            .value(fieldName.toUpper());
    }

    Settings settings;
    std::unique_ptr<TFrmQovInfC> window;
    TmcForm* form = nullptr;
};
