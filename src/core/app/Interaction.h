#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Every question, message and choice a workflow needs from the user goes
// through this interface; the UI answers with real dialogs, tests with a script.
class Interaction
{
public:
    virtual ~Interaction() = default;

    // The answer Enter gives to a question. Yes is the default unless Yes
    // destroys or overwrites something: then No is.
    enum class DefaultAnswer { Yes, No };

    // The four standard boxes, application-modal.
    virtual void warning(const QString& text) = 0;     // "Aviso!"
    virtual void information(const QString& text) = 0; // "Informação!"
    // "Confirmação!", true on Yes.
    virtual bool confirmation(const QString& text,
                              DefaultAnswer defaultAnswer = DefaultAnswer::Yes) = 0;
    virtual void error(const QString& text) = 0; // "Erro!"

    // The two question boxes, caption "Aviso ao Usuário".
    virtual bool userQuestion(const QString& text) = 0; // Yes/No, true on Yes
    virtual void userNotice(const QString& text) = 0;   // OK

    // The program's own message dialog as a confirmation: a bold heading over
    // the message, Yes and No with No focused; true on Yes.
    virtual bool customQuestion(const QString& heading, const QString& message) = 0;

    // No icon, caption = application title.
    virtual void plainMessage(const QString& text) = 0;
    // A refused key or entry: error icon, caption = application title.
    virtual void refusal(const QString& text) = 0;

    // What a file or folder dialog chooses. Dialogs of one kind start where
    // the last of them ended: a backup is restored from where it was written,
    // a package transmitted from where it was written.
    enum class FileKind { Backups, Packages, LayoutFiles, Reports };

    // Empty when the user cancels.
    virtual QString chooseFolder(const QString& caption, FileKind kind) = 0;
    virtual QString chooseFileToOpen(const QString& caption, const QString& filter, FileKind kind,
                                     const QString& defaultSuffix) = 0;

    // What the print dialog chose: the copies and where they go.
    struct PrintChoice {
        int copies = 1;
        QString printer;    // the printer's name; empty for the default one
        QString outputFile; // "Print to File": the PDF to write; empty for a printer
    };
    // The print dialog; nothing when cancelled.
    virtual std::optional<PrintChoice> printChoice() = 0;

    // An error box with its own caption (error icon, OK).
    virtual void errorBox(const QString& caption, const QString& text) = 0;
    // Empty when the user cancels.
    virtual QString chooseFileToSave(const QString& caption, const QString& filter, FileKind kind,
                                     const QString& defaultSuffix) = 0;
};
