#include "ui/widgets/UserQuestion.h"

#include "ScriptedInteraction.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{

// Counts the focus and enabled-state events a widget receives.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QWidget* watched) { watched->installEventFilter(this); }
    int count(QEvent::Type type) const { return m_counts.value(type); }
    QList<QEvent::Type> order;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::EnabledChange) {
            ++m_counts[type];
            order << type;
        }
        return false;
    }

private:
    QHash<QEvent::Type, int> m_counts;
};

class UserQuestionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        outline = new QTreeWidget(&window);
        layout->addWidget(outline);
        current = new QLineEdit(&window);
        layout->addWidget(current);
        field = new QLineEdit(&window);
        layout->addWidget(field);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        current->setFocus();
        ASSERT_TRUE(current->hasFocus());
    }

    ScriptedInteraction interaction;
    QWidget window;
    QTreeWidget* outline = nullptr;
    QLineEdit* current = nullptr;
    QLineEdit* field = nullptr;
};

} // namespace

TEST_F(UserQuestionTest, YesFocusesTheField)
{
    interaction.answerYes();
    EXPECT_TRUE(userQuestion(interaction, "Deseja corrigir?", "SN", field));
    EXPECT_TRUE(field->hasFocus());
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().caption, "Aviso ao Usuário");
    EXPECT_EQ(interaction.last().icon, "question");
    EXPECT_EQ(interaction.last().text, "Deseja corrigir?");
}

TEST_F(UserQuestionTest, NoRefocusesTheFocusedControl)
{
    EventCounter events(current);
    interaction.answerNo();
    EXPECT_FALSE(userQuestion(interaction, "Deseja corrigir?", "SN", field));
    EXPECT_TRUE(current->hasFocus());
    EXPECT_EQ(events.order, QList<QEvent::Type>({QEvent::FocusOut, QEvent::FocusIn}));
}

TEST_F(UserQuestionTest, NoOnTheOutlineTogglesTheOutlineInstead)
{
    outline->setFocus();
    EventCounter events(outline);
    interaction.answerNo();
    EXPECT_FALSE(userQuestion(interaction, "Deseja corrigir?", "SN", field));
    EXPECT_EQ(events.count(QEvent::EnabledChange), 2);
    EXPECT_EQ(events.count(QEvent::FocusIn), 0);
    EXPECT_TRUE(outline->isEnabled());
    EXPECT_FALSE(field->hasFocus());
}

TEST_F(UserQuestionTest, NoWithoutFocusedControlJustAnswersFalse)
{
    current->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    interaction.answerNo();
    EXPECT_FALSE(userQuestion(interaction, "Deseja corrigir?", "SN", field));
}

TEST_F(UserQuestionTest, ModesWithoutQuestion)
{
    // "SN" without a field asks nothing.
    EXPECT_FALSE(userQuestion(interaction, "x", "SN", nullptr));
    EXPECT_TRUE(interaction.messages().isEmpty());

    EXPECT_TRUE(userQuestion(interaction, "Atenção ao prazo", "OK", field));
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().icon, "information");
    EXPECT_EQ(interaction.last().text, "Atenção ao prazo");
    EXPECT_TRUE(current->hasFocus());

    for (const char* mode : {"", "sn", "XX"})
        EXPECT_TRUE(userQuestion(interaction, "x", mode, field)) << mode;
    EXPECT_EQ(interaction.messages().size(), 1);
}
