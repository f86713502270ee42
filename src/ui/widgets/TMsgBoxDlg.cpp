/*
 * Builds a modal message box whose answer is the code of the button that ended it. The constructor
 * lays out icon, heading, message and a button area, and createButtons fills that area from a
 * table, first creating the buttons the flags ask for and then placing them, since the positions
 * depend on how many there are. A click ends the dialog with the result from the button's table
 * row, while Escape and the close button go through reject. execute wraps this for callers that
 * need just the code.
 */
#include "ui/widgets/TMsgBoxDlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <optional>

namespace
{

// focusFlag is 0 for a button that cannot be given the focus by a flag.
struct ButtonDefinition {
    QStringView caption;
    int showFlag;
    int focusFlag;
    int result;
};

// In the order they are laid out.
constexpr ButtonDefinition buttonDefinitions[] = {
    {u"&Sim", TMsgBoxDlg::ShowYes, 0, TMsgBoxDlg::ResultYes},
    {u"&Não", TMsgBoxDlg::ShowNo, TMsgBoxDlg::FocusNo, TMsgBoxDlg::ResultNo},
    {u"&Ok", TMsgBoxDlg::ShowOk, 0, TMsgBoxDlg::ResultOk},
    {u"&Novamente", TMsgBoxDlg::ShowRetry, TMsgBoxDlg::FocusRetry, TMsgBoxDlg::ResultRetry},
    {u"&Cancelar", TMsgBoxDlg::ShowCancel, TMsgBoxDlg::FocusCancel, TMsgBoxDlg::ResultCancel},
    {u"&Abortar", TMsgBoxDlg::ShowAbort, TMsgBoxDlg::FocusAbort, TMsgBoxDlg::ResultAbort},
    {u"C1", TMsgBoxDlg::ShowCustom1, TMsgBoxDlg::FocusCustom1, TMsgBoxDlg::ResultCustom1},
    {u"C2", TMsgBoxDlg::ShowCustom2, TMsgBoxDlg::FocusCustom2, TMsgBoxDlg::ResultCustom2},
    {u"C3", TMsgBoxDlg::ShowCustom3, TMsgBoxDlg::FocusCustom3, TMsgBoxDlg::ResultCustom3},
};

constexpr int minimumButtonAreaWidth = 400;
constexpr int buttonAreaMargin = 15; // keeps nine buttons off the edges
constexpr int buttonAreaHeight = 36;
constexpr int iconSize = 32;

struct TypeLook {
    QString caption;
    QStyle::StandardPixmap icon;
};

// An unknown type has no look: the constructor then sets no title and leaves the icon space blank.
std::optional<TypeLook> lookOf(int type)
{
    switch (type) {
    case TMsgBoxDlg::Warning:
        return TypeLook{QStringLiteral("Atenção"), QStyle::SP_MessageBoxWarning};
    case TMsgBoxDlg::Confirmation:
        return TypeLook{QStringLiteral("Confirmação"), QStyle::SP_MessageBoxQuestion};
    case TMsgBoxDlg::Information:
        return TypeLook{QStringLiteral("Informação"), QStyle::SP_MessageBoxInformation};
    case TMsgBoxDlg::Error:
        return TypeLook{QStringLiteral("ERRO"), QStyle::SP_MessageBoxCritical};
    default:
        return std::nullopt;
    }
}

// Counts line breaks, not wrapped lines; a final break opens no new line, so two lines that both
// end in one count as 2, and an empty text as 1.
int lineCount(const QString& text)
{
    qsizetype lines = text.count(u'\n') + 1;
    if (text.endsWith(u'\n'))
        --lines;
    return int(lines);
}

} // namespace

TMsgBoxDlg::TMsgBoxDlg(QWidget* owner, const QString& heading, const QString& message, int type,
                       int flags)
    : QDialog(owner,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    auto* iconLabel = new QLabel(this);
    if (const auto look = lookOf(type)) {
        setWindowTitle(look->caption);
        iconLabel->setPixmap(style()->standardIcon(look->icon).pixmap(iconSize, iconSize));
    }
    iconLabel->setFixedSize(iconSize, iconSize);

    m_heading = new QLabel(heading, this);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_heading->setWordWrap(true);

    QString text = message;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_message = new QPlainTextEdit(text, this);
    m_message->setReadOnly(true);
    // Keeps the keyboard focus on the buttons.
    m_message->setFocusPolicy(Qt::NoFocus);
    m_message->setVerticalScrollBarPolicy(lineCount(text) > maximumLinesWithoutScrollBar
                                              ? Qt::ScrollBarAlwaysOn
                                              : Qt::ScrollBarAlwaysOff);
    const QMargins margins = m_message->contentsMargins();
    // Everything in the box's height that is not text, so that the fixed height below has room for
    // four full lines.
    const int frame = 2 * m_message->frameWidth() + margins.top() + margins.bottom() +
                      2 * int(m_message->document()->documentMargin());
    m_message->setMinimumWidth(minimumButtonAreaWidth - iconSize - 2 * buttonAreaMargin);
    m_message->setFixedHeight(
        m_message->fontMetrics().lineSpacing() * maximumLinesWithoutScrollBar + frame);

    // The area must exist before createButtons, which makes the buttons its children and sets its
    // size.
    m_buttonArea = new QWidget(this);
    createButtons(flags);

    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(m_heading);
    textColumn->addWidget(m_message);
    auto* top = new QHBoxLayout;
    top->addWidget(iconLabel, 0, Qt::AlignTop);
    top->addLayout(textColumn, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_buttonArea, 0, Qt::AlignHCenter);
    // Fixed size; QDialog centres itself on its owner when shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TMsgBoxDlg::createButtons(int flags)
{
    QPushButton* focused = nullptr;
    for (const ButtonDefinition& definition : buttonDefinitions) {
        // A focus flag is enough to show a button: FocusNo with ShowYes gives Sim and Não, with
        // the focus on Não. With several focus flags the last one in table order wins.
        const bool focus = definition.focusFlag != 0 && (flags & definition.focusFlag);
        if (!focus && !(flags & definition.showFlag))
            continue;
        auto* button = new QPushButton(definition.caption.toString(), m_buttonArea);
        const int result = definition.result;
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        m_buttons.append(button);
        if (focus)
            focused = button;
    }

    const int shown = int(m_buttons.size());
    // Up to five buttons fit the minimum (75 * 5 + 15 = 390); six widen the area to 465.
    const int areaWidth = std::max(minimumButtonAreaWidth, buttonPitch * shown + buttonAreaMargin);
    m_buttonArea->setFixedSize(areaWidth, buttonAreaHeight);
    int left = firstButtonLeft(areaWidth, shown);
    for (QPushButton* button : std::as_const(m_buttons)) {
        button->setGeometry(left, 5, buttonWidth, buttonAreaHeight - 10);
        left += buttonPitch;
    }
    // Enter answers with the focused button (push buttons of a dialog are auto-default).
    if (focused)
        focused->setFocus();
    else if (!m_buttons.isEmpty())
        m_buttons.first()->setFocus();
}

// The added 5 is the gap after the last button, which the pitch counts but which shows as empty
// space. Two buttons in 400 give (400 - 150 + 5) / 2 = 127, leaving 128 at the right.
int TMsgBoxDlg::firstButtonLeft(int areaWidth, int shown)
{
    // Integer division rounds toward zero, as required.
    return (areaWidth - buttonPitch * shown + 5) / 2;
}

void TMsgBoxDlg::reject()
{
    // QDialog's own rejection code would be 0, which is no Result value.
    done(ResultCancel);
}

int TMsgBoxDlg::execute(QWidget* owner, const QString& heading, const QString& message, int type,
                        int flags)
{
    TMsgBoxDlg dialog(owner, heading, message, type, flags);
    QApplication::beep();
    return dialog.exec();
}
