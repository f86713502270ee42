/*
 * Holds the fixed tables from which the main window's commands, menus and toolbar can be built.
 * all describes each command once, while menus and toolbarGroups only arrange command ids, whose
 * details are fetched through info. Each table is built on its first use and returned by
 * reference, so the references stay valid while the program runs. A new command needs an entry in
 * all and, to be reachable, a place in one of the arrangements.
 */
#include "ui/app/MainCommands.h"

#include "core/app/ProgramConstants.h"

namespace MainCommands {

// The ampersand in a caption marks the key that picks the item in a Qt menu. Only RepararBanco
// (Ctrl+T) and ConteudoGeral (F1) carry a shortcut; the other entries give an empty one.
const QList<CommandInfo>& all()
{
    static const QList<CommandInfo> commands = [] {
        // Used for both texts of ImportarDadosAnterior. The year is asked for once, on the first
        // call, and the text then stays the same for the rest of the run.
        const QString importPrevious = QStringLiteral("Importar Dados de ") + Program::previousSurveyYear();
        using S = QStyle;
        // The order here must be that of the Command values, because info uses the value as an
        // index. An entry inserted or moved in one place only would give every command after it
        // the wrong description. Entries that end early, such as Recibo, leave the icon at its
        // default.
        return QList<CommandInfo>{
            {Command::CadastrarCnpj, "CadastrarCnpj", "&Cadastrar CNPJ", "Cadastrar  CNPJ ", {}, true, false, S::SP_FileIcon},
            {Command::AbrirCnpj, "AbrirCnpj", "&Abrir CNPJ", "Abrir CNPJ", {}, true, false, S::SP_DialogOpenButton},
            {Command::FecharCnpj, "FecharCnpj", "&Fechar CNPJ", "Fechar CNPJ", {}, true, true, S::SP_DialogCloseButton},
            {Command::ConfigurarImpressora, "ConfigurarImpressora", "C&onfigurar Impressora...", "Configurar a Impressora", {}, true, true, S::SP_ComputerIcon},
            {Command::Recibo, "Recibo", "Recibo", "", {}, false, false},
            {Command::QuestionarioBranco, "QuestionarioBranco", "Questionário em &Branco", "Imprimir questionário em branco", {}, true, false, S::SP_FileDialogNewFolder},
            {Command::QuestionarioPreenchido, "QuestionarioPreenchido", "Questionário &Preenchido", "Imprimir questionário preenchido", {}, true, true, S::SP_FileDialogDetailedView},
            {Command::VerificarPendencias, "VerificarPendencias", "&Verificar Pendências", "Verificar Pendências", {}, true, true, S::SP_DialogApplyButton},
            {Command::ExibirListaErros, "ExibirListaErros", "Exibir Lista de &Erros", "Exibir Lista de Erros", {}, true, true, S::SP_FileDialogListView},
            {Command::GravarDisquete, "GravarDisquete", "&Gravar Questionário em disquete para entrega ao KVEX", "", {}, false, true, S::SP_DriveFDIcon},
            {Command::GravarInternet, "GravarInternet", "&Gravar Questionário para envio ao KVEX", "Gravar Questionário para envio ao KVEX", {}, true, true, S::SP_DialogSaveButton},
            {Command::Transmitir, "Transmitir", "&Transmitir Questionário via Internet", "Transmitir Questionário via Internet", {}, true, false, S::SP_DriveNetIcon},
            {Command::PesquisarEmpresa, "PesquisarEmpresa", "&Pesquisar Empresa na Internet", "Pesquisar Empresa na Internet", {}, true, false, S::SP_FileDialogContentsView},
            {Command::ObterRecibo, "ObterRecibo", "&Obter Recibo de Entrega", "", {}, true, false},
            {Command::Sair, "Sair", "&Sair", "Sair do Programa", {}, true, false, S::SP_DialogCancelButton},
            {Command::Calculadora, "Calculadora", "&Calculadora", "Calculadora", {}, true, false, S::SP_DesktopIcon},
            {Command::CopiaSeguranca, "CopiaSeguranca", "Cópia de &Segurança", "Gerar Cópia de Segurança", {}, true, false, S::SP_DriveHDIcon},
            {Command::RestaurarDados, "RestaurarDados", "&Restaurar Dados", "Restaurar dados (cópia de segurança)", {}, true, false, S::SP_BrowserReload},
            {Command::ImportarDadosAnterior, "ImportarDadosAnterior", importPrevious, importPrevious, {}, true, false, S::SP_ArrowDown},
            {Command::RepararBanco, "RepararBanco", "Reparar Banco de Dados", "Reparar Banco de Dados", QKeySequence(Qt::CTRL | Qt::Key_T), true, false, S::SP_DriveCDIcon},
            {Command::ImportarQuestionario, "ImportarQuestionario", "Importar Questionário", "", {}, true, false},
            {Command::ConteudoGeral, "ConteudoGeral", "&Conteúdo Geral", "Conteúdo Geral", QKeySequence(Qt::Key_F1), true, false, S::SP_DialogHelpButton},
            {Command::ManualImportacao, "ManualImportacao", "Manual de Importação", "", {}, true, false},
            {Command::LayoutImportacao, "LayoutImportacao", "Layout de Importação em CSV", "", {}, true, false},
            {Command::AlteracoesLayout, "AlteracoesLayout", "Alterações no Layout de Importação (2023)", "", {}, true, false},
            {Command::PerguntasFrequentes, "PerguntasFrequentes", "FAQ - Perguntas frequentes", "", {}, true, false},
            {Command::SobrePrograma, "SobrePrograma", "&Sobre o Programa...", "", {}, true, false},
        };
    }();
    return commands;
}

// Indexes straight into the list without searching or checking the range, so the id must have an
// entry in all.
const CommandInfo& info(Command id)
{
    return all()[int(id)];
}

// A submenu is not nested but written flat: the items between SubmenuBegin and the matching end
// belong to it. "&Imprimir", for example, holds Recibo, QuestionarioBranco and
// QuestionarioPreenchido. A begin without its end would draw the items that follow into the
// submenu.
const QList<Menu>& menus()
{
    using I = MenuItem;
    // Only the fields that matter to the kind are filled: an item has a command and no caption, a
    // submenu start has a caption and a default command that means nothing.
    auto item = [](Command c) { return I{I::Item, c, {}}; };
    const I separator{I::Separator, {}, {}};
    const I end{I::SubmenuEnd, {}, {}};
    // Each command described in all stands in exactly one place here, in the same order as there.
    static const QList<Menu> list{
        {"mnuArquivo",
         "&Arquivo",
         {item(Command::CadastrarCnpj), item(Command::AbrirCnpj), item(Command::FecharCnpj), separator,
          item(Command::ConfigurarImpressora), I{I::SubmenuBegin, {}, "&Imprimir"}, item(Command::Recibo),
          item(Command::QuestionarioBranco), item(Command::QuestionarioPreenchido), end, separator,
          item(Command::VerificarPendencias), item(Command::ExibirListaErros), separator,
          item(Command::GravarDisquete), item(Command::GravarInternet), item(Command::Transmitir),
          item(Command::PesquisarEmpresa), item(Command::ObterRecibo), separator, item(Command::Sair)}},
        {"mnuFerramentas",
         "&Ferramentas",
         {item(Command::Calculadora), item(Command::CopiaSeguranca), item(Command::RestaurarDados),
          item(Command::ImportarDadosAnterior), item(Command::RepararBanco), item(Command::ImportarQuestionario)}},
        {"mnuAjuda",
         "&Ajuda",
         {item(Command::ConteudoGeral), I{I::SubmenuBegin, {}, "Importação de Questionário"},
          item(Command::ManualImportacao), item(Command::LayoutImportacao), item(Command::AlteracoesLayout),
          item(Command::PerguntasFrequentes), end, separator, item(Command::SobrePrograma)}},
    };
    return list;
}

// Each inner list is one group of buttons, in display order. The commands used here are exactly
// those that all gives an icon, so a command added to a group needs an icon there too. Recibo and
// SobrePrograma, for example, have none and are reached through the menus.
const QList<QList<Command>>& toolbarGroups()
{
    static const QList<QList<Command>> groups{
        {Command::CadastrarCnpj, Command::AbrirCnpj, Command::FecharCnpj},
        {Command::VerificarPendencias, Command::ExibirListaErros},
        {Command::GravarDisquete, Command::GravarInternet, Command::Transmitir, Command::PesquisarEmpresa},
        {Command::Calculadora, Command::CopiaSeguranca},
        {Command::RestaurarDados, Command::ImportarDadosAnterior},
        {Command::ConfigurarImpressora, Command::QuestionarioBranco, Command::QuestionarioPreenchido,
         Command::RepararBanco},
        {Command::ConteudoGeral, Command::Sair},
    };
    return groups;
}

} // namespace MainCommands
