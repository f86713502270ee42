#pragma once

#include "core/app/Interaction.h"

#include <QMessageBox>
#include <QPointer>
#include <memory>

class QCoreApplication;
class QTranslator;

// Interaction answered by the user through real application-modal dialogs.
class QtInteraction : public Interaction
{
public:
    // The message boxes the program shows, each with its fixed caption, icon and buttons.
    enum class Box {
        Warning,
        Information,
        Confirmation,
        Error,
        UserQuestion,
        UserNotice,
        Plain,
        Refusal
    };

    explicit QtInteraction(QWidget* parent = nullptr);

    // Qt's own dialogs (file, folder, print, page set-up, its buttons) in
    // Brazilian Portuguese: the translator installed, owned by the
    // application; nullptr when Qt's translations are not installed.
    static QTranslator* installQtTranslations(QCoreApplication& application);

    // A window that stays on top of everything (the splash): it is closed
    // before the first dialog, which it would otherwise hide.
    void setCoveringWindow(QWidget* window) { m_covering = window; }
    // The program's own folders (its work folder and store, what it ships): no file
    // dialog starts in them.
    void setProgramFolders(const QStringList& folders) { m_programFolders = folders; }

    // The box of the given kind, ready to run; built apart so its look can be checked.
    static std::unique_ptr<QMessageBox> buildBox(Box box, const QString& text,
                                                 QWidget* parent = nullptr,
                                                 DefaultAnswer defaultAnswer = DefaultAnswer::Yes);

    void warning(const QString& text) override;
    void information(const QString& text) override;
    bool confirmation(const QString& text, DefaultAnswer defaultAnswer) override;
    void error(const QString& text) override;
    bool userQuestion(const QString& text) override;
    void userNotice(const QString& text) override;
    bool customQuestion(const QString& heading, const QString& message) override;
    void plainMessage(const QString& text) override;
    void refusal(const QString& text) override;
    QString chooseFolder(const QString& caption, FileKind kind) override;
    QString chooseFileToOpen(const QString& caption, const QString& filter, FileKind kind,
                             const QString& defaultSuffix) override;
    std::optional<PrintChoice> printChoice() override;
    void errorBox(const QString& caption, const QString& text) override;
    QString chooseFileToSave(const QString& caption, const QString& filter, FileKind kind,
                             const QString& defaultSuffix) override;

private:
    // Runs the box and tells whether the user answered Yes.
    bool run(Box box, const QString& text, DefaultAnswer defaultAnswer = DefaultAnswer::Yes);
    void uncover();

    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_covering;
    QStringList m_programFolders;
};
