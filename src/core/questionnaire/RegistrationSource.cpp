/*
 * Describes the fields of the registration chapters and of the observations, grouped by the form
 * that shows them. A row ties a field name to its printed item number, its label and the name of
 * its control, with a second control or a mark where needed. The code is pure data: the table is
 * built on the first call and handed out by reference afterwards. The field names are also those
 * used by the key rules behind fieldKeys(), so a name changed only here would leave that field
 * without key handling.
 */
#include "core/questionnaire/CatalogueSource.h"

namespace CatalogueSource
{

using namespace Qt::StringLiterals;

// clang-format off
// A field that shares its row with others gets the whole row's label; a field
// with two controls (street-type list for the Federal District, the two forms
// of the collection unit's address question) lists both.
const QList<FieldChapter>& fieldChapters()
{
    // The lambda keeps the shared labels local to the construction. They are copied into the rows,
    // and only the finished table remains.
    static const QList<FieldChapter> chapters = [] {
        // Used by both address blocks, as item 12 for the head office and item 27 for the
        // collection unit. Naming the label once keeps the two fields of a row from drifting apart
        // in wording.
        const QString ufAndMunicipality = u"Sigla UF / Município"_s;
        // The street type and the street name are separate fields of one row, item 03 for the head
        // office and item 18 for the collection unit. The type is the one with a second control.
        const QString street = u"Tipo de Logradouro (rua, avenida, rodovia, etc.) / Nome do Logradouro"_s;
        // Three telephone rows share this text: item 08 in the first form, items 23 and 32 in the
        // second. With three fields in each row, nine entries carry the same label, so a label
        // alone does not identify a field.
        const QString telephone = u"DDD/Telefone/Ramal"_s;
        // The "01" and "02" inside the text number the parts of the answer, not the item; both
        // fields belong to item 01A. DATMES is listed before DATANO to follow the order the label
        // announces.
        const QString occurrence = u"Data da Ocorrência para as situações cadastrais 03 e 04: 01 - Mês, 02 - Ano"_s;
        // Covers nine fields under item 03: three sets of RAIZLIG, SUFLIG and DVLIG, the first
        // without a digit and the others ending in 1 and 2.
        const QString linkedCnpj = u"CNPJ de Ligação da Empresa"_s;
        // Shared by MERCADO1 to MERCADO3, which are all item 04.
        const QString mainGoods = u"Principais Mercadorias Revendidas por Ordem de Predominância na Receita, inclusive por Representação Comercial"_s;
        // An empty first value means the field has no printed item number. Numbers repeat between
        // forms, "01" being RAZAO in one and SITCAD in another, and they do not rise steadily, as
        // 12 comes before 03. Control names follow no dependable pattern: SGLUFEMP is shown by
        // dbc03ASIGLUFEMP and SUGESTAO by dbedComent, so they can't be built from the field name.
        // A row that needs a mark but has one control must still pass an empty second control. The
        // "{aa}" in the SITCAD label is returned as written.
        return QList<FieldChapter>{
            {u"TmdicCad03A"_s, {
                {{}, u"EMPRESA"_s, u"CNPJ"_s, u"dbc03aEMPRESA"_s, {}, Mark::Shown},
                {{}, u"SEDE"_s, u"CNPJ"_s, u"dbc03aSEDE"_s},
                {{}, u"DVCNPJ"_s, u"CNPJ"_s, u"dbc03aDVCNPJ"_s, {}, Mark::Shown},
                {u"01"_s, u"RAZAO"_s, u"Razão Social"_s, u"dbc03aRAZAO"_s},
                {u"02"_s, u"NFANTEMP"_s, u"Nome Fantasia"_s, u"dbc03aNFANTEMP"_s},
                {u"02A"_s, u"SITE"_s, u"Endereço virtual (site, facebook, instagram, outros)"_s, u"dbc03ASITE"_s},
                {{}, u"MUDRAZAOEMP"_s, u"A Razão Social informada é diferente da informada no ano anterior?"_s, u"DBRadioGroup1"_s},
                {{}, u"RAZAO_ANT"_s, u"Razão Social anterior"_s, u"dbc03ARAZAO_ANT"_s},
                {{}, u"DRAZAO_ANT"_s, u"Motivo da alteração"_s, u"dbc03ADRAZAO_ANT"_s},
                {{}, u"DATIVEMP_ANT"_s, u"Atividade anterior da empresa"_s, u"dbc03ADATIVEMP_ANT"_s},
                {u"12"_s, u"SGLUFEMP"_s, ufAndMunicipality, u"dbc03ASIGLUFEMP"_s},
                {u"12"_s, u"NMUNEMP"_s, ufAndMunicipality, u"dbC03ANMUNEMP"_s},
                {{}, u"NDISTREMP"_s, u"Nome do Distrito"_s, u"dbc03ANDISTREMP"_s},
                {u"03"_s, u"DESC_LOG_EMP"_s, street, u"DBC03ADESC_LOG_EMP"_s, u"DBC03ADESC_LOGDF_EMP"_s},
                {u"03"_s, u"NOMLOGEMP"_s, street, u"dbc03aNOMLOGEMP"_s},
                {u"04"_s, u"NUMLOGEMP"_s, u"Número"_s, u"dbc03aNUMLOGEMP"_s},
                {u"05"_s, u"COMPLEMP"_s, u"Complemento"_s, u"dbc03aCOMPLEMP"_s},
                {u"06"_s, u"BAIRROEMP"_s, u"Bairro/Distrito/Localidade"_s, u"dbc03ABAIRROEMP"_s},
                {u"07"_s, u"CEPEMP"_s, u"CEP"_s, u"dbc03ACEPEMP"_s},
                {u"08"_s, u"DDDEMP"_s, telephone, u"dbc03ADDDEMP"_s},
                {u"08"_s, u"TELEMP"_s, telephone, u"dbc03ATELEMP"_s},
                {u"08"_s, u"RAMALEMP"_s, telephone, u"dbc03ARAMALEMP"_s},
                {{}, u"MUDLOGEMP"_s, u"O endereço atual da SEDE da empresa é diferente do informado no ano anterior?"_s, u"DBC03AMudLogEmp"_s},
                {u"14"_s, u"EMAILEMP"_s, u"E-mail do responsável pela empresa"_s, u"dbc03AEMAILEMP"_s},
                {u"15"_s, u"DATIVEMP"_s, u"Descrição da principal atividade (maior receita) da empresa"_s, u"dbc03aDATIVEMP"_s},
                {u"16"_s, u"CNAE"_s, u"Código CNAE"_s, u"dbc03aCNAE"_s},
                {u"16"_s, u"DVCNAE"_s, u"Código CNAE"_s, u"dbc03aDVCNAE"_s},
            }},
            {u"TmdicCad03B"_s, {
                {u"17"_s, u"UCALT"_s, u"Sufixo/DV da Unidade de Coleta"_s, u"dbc03bUCALT"_s},
                {u"17"_s, u"DVUCALT"_s, u"Sufixo/DV da Unidade de Coleta"_s, u"dbc03bDVUCALT"_s, {}, Mark::Shown},
                {u"27"_s, u"SGLUFUC"_s, ufAndMunicipality, u"dbc03bSGLUFUC"_s},
                {u"27"_s, u"NMUNUC"_s, ufAndMunicipality, u"dbC03BNMUNUC"_s},
                {{}, u"NDISTRUC"_s, u"Nome do Distrito"_s, u"dbc03BNDISTRUC"_s},
                {u"18"_s, u"DESC_LOG_UC"_s, street, u"DBC03BDESC_LOG_UC"_s, u"DBC03BDESC_LOGDF_UC"_s},
                {u"18"_s, u"NOMLOGUC"_s, street, u"dbc03bNOMLOGUC"_s},
                {u"19"_s, u"NUMLOGUC"_s, u"Número"_s, u"dbc03bNUMLOGUC"_s},
                {u"20"_s, u"COMPLUC"_s, u"Complemento"_s, u"dbc03bCOMPLUC"_s},
                {u"21"_s, u"BAIRROUC"_s, u"Bairro/Distrito/Localidade"_s, u"dbc03bBAIRROUC"_s},
                {u"22"_s, u"CEPUC"_s, u"CEP"_s, u"dbc03bCEPUC"_s},
                {u"23"_s, u"DDDUC"_s, telephone, u"dbc03BDDDUC"_s},
                {u"23"_s, u"TELUC"_s, telephone, u"dbc03BTELUC"_s},
                {u"23"_s, u"RAMALUC"_s, telephone, u"dbc03BRAMALUC"_s},
                {{}, u"MUDLOGUC"_s, u"O endereço atual da UNIDADE DE COLETA é diferente do informado no ano anterior?"_s, u"DBC03BMudLogUC"_s, u"DBC03BMudLogUC1"_s},
                {u"29"_s, u"EMAILUC"_s, u"E-mail"_s, u"dbc03BEMAILUC"_s},
                {u"30"_s, u"NRESPUC"_s, u"Nome"_s, u"dbc03bNRESPUC"_s},
                {u"31"_s, u"CARGORESPUC"_s, u"Cargo"_s, u"dbc03bCARGORESPUC"_s},
                {u"32"_s, u"DDDRESPUC"_s, telephone, u"dbc03bDDDRESPUC"_s},
                {u"32"_s, u"TELRESPUC"_s, telephone, u"dbc03bTELRESPUC"_s},
                {u"32"_s, u"RAMALRESPUC"_s, telephone, u"dbc03bRAMALRESPUC"_s},
            }},
            {u"TmdicCad004"_s, {
                {u"01"_s, u"SITCAD"_s, u" 01. Situação Cadastral em 31/12/{aa} "_s, u"dbc004SITCAD"_s},
                {u"01A"_s, u"DATMES"_s, occurrence, u"dbc004DATMES"_s},
                {u"01A"_s, u"DATANO"_s, occurrence, u"dbc004DATANO"_s},
                {u"02"_s, u"MUDESTR"_s, u"Mudanças Estruturais"_s, u"dbc004MUDESTR"_s},
                {u"02A"_s, u"OUTFORMASLIG"_s, u"Outras formas de ligação entre empresas"_s, u"dbc004OUTFORMASLIG"_s},
                {u"03"_s, u"RAIZLIG"_s, linkedCnpj, u"dbc004RAIZLIG"_s},
                {u"03"_s, u"SUFLIG"_s, linkedCnpj, u"dbc004SUFLIG"_s},
                {u"03"_s, u"DVLIG"_s, linkedCnpj, u"dbc004DVLIG"_s},
                {u"03"_s, u"RAIZLIG1"_s, linkedCnpj, u"dbc004RAIZLIG1"_s},
                {u"03"_s, u"SUFLIG1"_s, linkedCnpj, u"dbc004SUFLIG1"_s},
                {u"03"_s, u"DVLIG1"_s, linkedCnpj, u"dbc004DVLIG1"_s},
                {u"03"_s, u"RAIZLIG2"_s, linkedCnpj, u"dbc004RAIZLIG2"_s},
                {u"03"_s, u"SUFLIG2"_s, linkedCnpj, u"dbc004SUFLIG2"_s},
                {u"03"_s, u"DVLIG2"_s, linkedCnpj, u"dbc004DVLIG2"_s},
                {u"04"_s, u"MERCADO1"_s, mainGoods, u"dbc004MERCADO1"_s},
                {u"04"_s, u"MERCADO2"_s, mainGoods, u"dbc004MERCADO2"_s},
                {u"04"_s, u"MERCADO3"_s, mainGoods, u"dbc004MERCADO3"_s},
                {u"05"_s, u"SIMPLES"_s, u"Forma de Tributação Utilizada pela Empresa"_s, u"dbc004SIMPLES"_s},
            }},
            {u"TmdicObs"_s, {
                {{}, u"OBSGERAL"_s, u"OBSERVAÇÕES"_s, u"dbedOBSGERAL"_s},
                {{}, u"SUGESTAO"_s, u"COMENTÁRIOS E/OU SUGESTÕES"_s, u"dbedComent"_s},
            }},
        };
    }();
    // The table is never changed after construction, so references to its rows stay valid until
    // the program ends.
    return chapters;
}

// clang-format on

} // namespace CatalogueSource
