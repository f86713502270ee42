/*
 * Checks that the questionnaire can be used by ear and by keyboard: what a screen reader is told
 * about each input, and where Tab, Enter and F6 take the focus. ChapterNames repeats one test for
 * each chapter of fields in the catalogue, while the justifications page has a test of its own.
 * The keyboard tests send each key to the widget that has the focus and let events run before
 * looking at the result, so every step depends on where the one before it ended.
 */
#include "AccessibleNames.h"
#include "QuestionnaireWindowFixture.h"
#include "ui/questionnaire/ChoiceGroup.h"

#include <QRadioButton>
#include <QTreeWidget>

namespace
{

// Every chapter of the catalogue that is a form of fields.
std::vector<int> chapterPositions()
{
    // GoogleTest asks for these values while registering tests, before a fixture exists, so the
    // catalogue's outline has to be available without one.
    std::vector<int> positions;
    for (const OutlineLine& line : VariableCatalogue::outline()) {
        if (line.level != OutlineLevel::Group && line.form != QStringLiteral("TmdicJust"))
            positions.push_back(line.position);
    }
    return positions;
}

// The fixture already brings in ::testing::Test, so only WithParamInterface is added;
// TestWithParam would bring in a second Test base.
class ChapterNames : public QuestionnaireWindowFixture, public ::testing::WithParamInterface<int>
{
};

TEST_P(ChapterNames, EveryInputIsHeardWithItsOwnLabel)
{
    form->selectPosition(GetParam());
    QApplication::processEvents();
    ChapterForm* chapter = form->currentChapter();
    ASSERT_NE(chapter, nullptr);
    SCOPED_TRACE(chapter->objectName().toStdString());

    // Maps each spoken name to the variable first heard under it, within this one chapter.
    QHash<QString, const CatalogueVariable*> heardAs;
    int catalogueInputs = 0;
    for (QWidget* input : AccessibleNames::focusableInputs(*chapter)) {
        const QString name = AccessibleNames::spokenName(input);
        SCOPED_TRACE((QString::fromLatin1(input->metaObject()->className()) + u' ' +
                      input->objectName() + QStringLiteral(": ") + name)
                         .toStdString());
        EXPECT_TRUE(AccessibleNames::says(name));
        if (auto* option = qobject_cast<QRadioButton*>(input)) {
            // The option says its text; its question is its group's name.
            EXPECT_EQ(name, option->text().simplified());
            continue;
        }
        // An input without a catalogue variable only has to say something; the checks below do not
        // apply to it.
        const CatalogueVariable* variable =
            VariableCatalogue::variableByControlName(input->objectName());
        if (!variable)
            continue;
        ++catalogueInputs;
        EXPECT_TRUE(name.contains(variable->label.simplified()));
        EXPECT_TRUE(name.contains(variable->item));
        // An empty column passes, since every string contains the empty one.
        EXPECT_TRUE(name.contains(variable->column.simplified()));
        // Two fields are never heard alike; the two controls of one field may be.
        if (const CatalogueVariable* other = heardAs.value(name); other && other != variable)
            ADD_FAILURE() << "heard alike: " << other->name.toStdString() << " and "
                          << variable->name.toStdString();
        heardAs.insert(name, variable);
    }
    // Keeps the test from passing on a chapter where no input was matched to the catalogue.
    EXPECT_GT(catalogueInputs, 0);
    for (ChoiceGroup* group : chapter->findChildren<ChoiceGroup*>()) {
        const CatalogueVariable* variable =
            VariableCatalogue::variableByControlName(group->objectName());
        ASSERT_NE(variable, nullptr) << group->objectName().toStdString();
        EXPECT_TRUE(AccessibleNames::spokenName(group).contains(variable->label.simplified()))
            << group->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, ChapterNames, ::testing::ValuesIn(chapterPositions()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The form becomes part of the test name, so it must be unique among
                             // the chapters and hold only letters, digits and underscores.
                             return VariableCatalogue::outlineLine(info.param)->form.toStdString();
                         });

using Accessibility = QuestionnaireWindowFixture;

TEST_F(Accessibility, TotalsAreReachedByTabAndReadWithTheirLabel)
{
    ChapterForm* chapter = openChapter(QStringLiteral("008"));
    QLineEdit* retail = field(QStringLiteral("dbc008V0038"));
    QLineEdit* total = field(QStringLiteral("dbc008V0040"));
    ASSERT_TRUE(retail && total);
    type(retail, QStringLiteral("150"));
    // The total is two stops after the retail field, so one other stop lies between them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), total);
    EXPECT_TRUE(total->isReadOnly());
    // The total must ignore this key. With 150 as the only entry typed, a 9 in its text could only
    // come from here.
    QTest::keyClicks(total, QStringLiteral("9"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(total);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("040 Total"));
    EXPECT_EQ(face->text(QAccessible::Value), total->text());
    EXPECT_FALSE(total->text().contains(u'9'));
    // The page is a named group, read as the focus enters it.
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(chapter);
    EXPECT_EQ(page->role(), QAccessible::Grouping);
    EXPECT_EQ(page->text(QAccessible::Name),
              VariableCatalogue::outlineLine(form->currentPosition())->text);
}

TEST_F(Accessibility, EveryInputOfTheJustificationsPageIsNamed)
{
    // The page is found by its form name, so its position in the outline may change.
    for (const OutlineLine& line : VariableCatalogue::outline()) {
        if (line.form == QStringLiteral("TmdicJust"))
            form->selectPosition(line.position);
    }
    QApplication::processEvents();
    ASSERT_NE(form->currentPage(), nullptr);
    EXPECT_EQ(form->currentPage()->objectName(), QStringLiteral("TmdicJust"));
    EXPECT_EQ(AccessibleNames::unnamedInputs(*form->currentPage()), QStringList());
}

TEST_F(Accessibility, EnterInTheLastFieldBeforeATotalSkipsIt)
{
    openChapter(QStringLiteral("008"));
    QLineEdit* wholesale = field(QStringLiteral("dbc008V0039"));
    type(wholesale, QStringLiteral("10"));
    pressEnter(wholesale);
    // Tab does stop at this total, as the test above shows; Enter must not.
    EXPECT_NE(QApplication::focusWidget(), field(QStringLiteral("dbc008V0040")));
}

TEST_F(Accessibility, F6MovesBetweenOutlineChapterAndErrorList)
{
    ErrorListPanel* errors = window->errorPanel();
    CritiqueRun::Result result;
    result.lines = {{QStringLiteral(" 077: Pessoal sem salários."), ErrorKind::Justifiable, 2, {}}};
    errors->showResult(result);
    errors->show();
    openChapter(QStringLiteral("006"));
    QLineEdit* resale = field(QStringLiteral("dbc006V0021"));
    // Nothing is typed; the field only needs the focus, as F6 has to return to it.
    type(resale, QString());

    // Returns the widget focused after the key, which is also where the next press goes.
    const auto press = [](Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, modifiers);
        QApplication::processEvents();
        return QApplication::focusWidget();
    };
    EXPECT_EQ(press(), errors->list());
    EXPECT_EQ(press(), form->outline());
    // Back where the chapter had it.
    EXPECT_EQ(press(), resale);
    EXPECT_EQ(press(Qt::ShiftModifier), form->outline());
    EXPECT_EQ(press(Qt::ShiftModifier), errors->list());
    EXPECT_EQ(press(Qt::ShiftModifier), resale);

    // A hidden error list is no stop.
    errors->hide();
    // With the list hidden, the round shrinks to two stops: outline and chapter.
    EXPECT_EQ(press(), form->outline());
    EXPECT_EQ(press(), resale);
    // Moving the focus through the outline must not select another chapter.
    EXPECT_EQ(form->currentPosition(), VariableCatalogue::outlinePositionOf(QStringLiteral("006")));
}

} // namespace
