// A program that registers a company in the store folder it is given, types
// into its regionalization chapter as a user would, says "typed" and waits to
// be killed: what a crash leaves behind is then read by the test that started it.
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/app/Settings.h"
#include "core/company/QuestionnaireRegistration.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "core/session/TDmquestionario.h"
#include "formats/common/Cnpj.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/program/ProgramWiring.h"
#include "ui/questionnaire/ChapterForm.h"
#include "ui/questionnaire/QuestionnaireWindow.h"
#include "ui/questionnaire/TmcForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

namespace
{

// The lookup goes through the chapter now showing, so the position must have been selected first.
// The result is null when that chapter has no such control or the control is no line edit.
QLineEdit* field(TmcForm& form, const QString& variable)
{
    return qobject_cast<QLineEdit*>(
        form.currentChapter()->findControl(VariableCatalogue::controlName(variable)));
}

void type(QWidget* target, const QString& keys)
{
    // The focus arrives as a click would bring it. Events run before the first key, so that focus
    // handling is done by then, and again after the last.
    target->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(target, keys);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Two arguments are needed: the store's root folder and the company's root. Each set-up step
    // that fails ends the program with 2, before anything is typed.
    if (argc != 3)
        return 2;
    const QString storeRoot = QString::fromLocal8Bit(argv[1]);
    const QString root = QString::fromLocal8Bit(argv[2]);
    ScriptedInteraction interaction;
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    TDmquestionario dm(interaction);
    TFrmQovInfC window(interaction, settings, storeRoot);
    if (!ProgramWiring::openStore(window, dm, TempStore::password()).connected)
        return 2;
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return 2;
    // Root and suffix make twelve characters and the check digits complete them: 11222333 gives
    // 112223330001, then 11222333000181.
    const QString rootAndSuffix = root + QStringLiteral("0001");
    const std::optional<Cnpj> cnpj = Cnpj::parse(rootAndSuffix + Cnpj::checkDigits(rootAndSuffix));
    if (!cnpj || QuestionnaireRegistration(dm, interaction).create(*cnpj) !=
                     QuestionnaireRegistration::Outcome::Created)
        return 2;
    TmcForm* form = QuestionnaireWindow::show(window, dm, interaction);
    form->selectPosition(VariableCatalogue::outlinePositionOf(QStringLiteral("021")));
    QApplication::processEvents();

    // The first value is ended with Return, the second by moving to the next field, and the third
    // is still being edited when the process dies.
    type(field(*form, QStringLiteral("V0123")), QStringLiteral("3"));
    QTest::keyClick(field(*form, QStringLiteral("V0123")), Qt::Key_Return);
    QApplication::processEvents();
    type(field(*form, QStringLiteral("V0124")), QStringLiteral("4"));
    type(field(*form, QStringLiteral("V0125")), QStringLiteral("5"));
    std::puts("typed");
    // Standard output into a pipe is buffered in full, so without the flush the waiting test would
    // not see the word.
    std::fflush(stdout);
    return app.exec();
}
