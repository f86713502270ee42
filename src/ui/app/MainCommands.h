#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStyle>

// Every command of the main window, reachable from the menu and, for most, the toolbar.
enum class Command {
    CadastrarCnpj,
    AbrirCnpj,
    FecharCnpj,
    ConfigurarImpressora,
    Recibo,
    QuestionarioBranco,
    QuestionarioPreenchido,
    VerificarPendencias,
    ExibirListaErros,
    GravarDisquete,
    GravarInternet,
    Transmitir,
    PesquisarEmpresa,
    ObterRecibo,
    Sair,
    Calculadora,
    CopiaSeguranca,
    RestaurarDados,
    ImportarDadosAnterior,
    RepararBanco,
    ImportarQuestionario,
    HistoricoAlteracoes,
    DesfazerUltimaAlteracao,
    ConteudoGeral,
    ManualImportacao,
    LayoutImportacao,
    AlteracoesLayout,
    PerguntasFrequentes,
    SobrePrograma,
};

struct CommandInfo {
    Command id;
    QString name;    // objectName of the menu item ("mnu" + name) and button ("btn" + name)
    QString caption; // menu caption, "&" before the access key
    QString hint;    // toolbar hint, empty when the command has no button
    QKeySequence shortcut;
    bool visible = true;
    // Guarded commands do nothing while an unsaved justification waits.
    bool guarded = false;
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
};

namespace MainCommands
{

const QList<CommandInfo>& all();
const CommandInfo& info(Command id);

// Menus as they stand: a title and its items; Separator and submenus inline.
struct MenuItem {
    enum Kind { Item, Separator, SubmenuBegin, SubmenuEnd } kind;
    Command command = Command::Sair;
    QString caption; // submenus only
};
struct Menu {
    QString name;
    QString caption;
    QList<MenuItem> items;
};
const QList<Menu>& menus();

// Toolbar buttons left to right; each inner list is a group between spacers.
const QList<QList<Command>>& toolbarGroups();

} // namespace MainCommands
