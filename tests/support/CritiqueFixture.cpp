/*
 * Builds one consistent company and runs the full critique over it, so that a test can alter a
 * value and look at the lines that come out. The constructor fills cad, emp, reg and the look-up
 * maps with figures that agree with each other. run() takes them as they stand when it is called,
 * and codes() reduces its result to the codes. A figure that is repeated elsewhere has to be
 * changed together with its partners, or further rules may report it.
 */
#include "CritiqueFixture.h"

#include "core/critique/TCriticaCQOVINF.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "formats/table/QuestionnaireTables.h"

#include <gtest/gtest.h>

CritiqueFixture::CritiqueFixture()
    : cad(*QuestionnaireTables::schema(QuestionnaireTables::InfCadc)),
      emp(*QuestionnaireTables::schema(QuestionnaireTables::InfEmpc)),
      reg(*QuestionnaireTables::schema(QuestionnaireTables::InfRegc))
{
    // The digits hang together: 11222333 with 0001 has the check digits 81, and UCALT and DVUCALT
    // repeat SEDE and DVCNPJ. A new EMPRESA or SEDE needs new check digits.
    const QList<QPair<const char*, const char*>> registration{
        {"ANOPESQ", "2023"},
        {"EMPRESA", "11222333"},
        {"SEDE", "0001"},
        {"DVCNPJ", "81"},
        {"RAZAO", "COMERCIAL EXEMPLO DE ROUPAS LTDA"},
        {"NFANTEMP", "EXEMPLO MODAS"},
        {"SITE", "www.exemplomodas.com.br"},
        {"DESC_LOG_EMP", "Rua"},
        {"NOMLOGEMP", "DAS FLORES"},
        {"NUMLOGEMP", "100"},
        {"COMPLEMP", "LOJA 2"},
        {"BAIRROEMP", "CENTRO"},
        {"CEPEMP", "01001000"},
        {"DDDEMP", "11"},
        {"TELEMP", "32145678"},
        {"SGLUFEMP", "SP"},
        {"CODUFEMP", "35"},
        {"CODMUNEMP", "50308"},
        {"NMUNEMP", "São Paulo"},
        {"CODDISTREMP", "78"},
        {"NDISTREMP", "Sé"},
        {"EMAILEMP", "contato@exemplomodas.com.br"},
        {"DATIVEMP", "COMERCIO VAREJISTA DE ROUPAS E ACESSORIOS DO VESTUARIO"},
        {"CNAE", "4781"},
        {"DVCNAE", "4"},
        {"MUDLOGEMP", "2"},
        {"UCALT", "0001"},
        {"DVUCALT", "81"},
        {"DESC_LOG_UC", "Rua"},
        {"NOMLOGUC", "DAS FLORES"},
        {"NUMLOGUC", "100"},
        {"BAIRROUC", "CENTRO"},
        {"CEPUC", "01001000"},
        {"DDDUC", "11"},
        {"TELUC", "32145678"},
        {"SGLUFUC", "SP"},
        {"CODUFUC", "35"},
        {"CODMUNUC", "50308"},
        {"NMUNUC", "São Paulo"},
        {"CODDISTRUC", "78"},
        {"NDISTRUC", "Sé"},
        {"MUDLOGUC", "2"},
        {"NRESPUC", "MARIA DA SILVA"},
        {"CARGORESPUC", "CONTADORA"},
        {"DDDRESPUC", "11"},
        {"TELRESPUC", "32145679"},
        {"EMAILUC", "maria.silva@exemplomodas.com.br"},
        {"SITCAD", "01"},
        {"MUDESTR", "00"},
        {"OUTFORMASLIG", "00"},
        {"MERCADO1", "ROUPAS FEMININAS"},
        {"MERCADO2", "ROUPAS MASCULINAS"},
        {"MERCADO3", "ACESSORIOS"},
        {"SIMPLES", "1"},
        {"UTILDISK", "0"},
        {"UTILCD", "0"},
        {"UTILINTERNET", "0"},
        {"UTILEMAIL", "0"},
        {"MUDRAZAOEMP", "2"},
    };
    // The values hold accented text such as São Paulo, so they are read as UTF-8; the field names
    // are plain ASCII, for which Latin-1 is enough.
    for (const auto& [field, value] : registration)
        cad.set(QString::fromLatin1(field), QString::fromUtf8(value));
    cad.set(QStringLiteral("IND_IMPORTADO"), 0);

    // The same year and root as in cad, which makes the three rows one company.
    for (RowValues* row : {&emp, &reg}) {
        row->set(QStringLiteral("ANOPESQ"), QStringLiteral("2023"));
        row->set(QStringLiteral("EMPRESA"), QStringLiteral("11222333"));
    }

    // A profitable retailer: revenue 900.000 against costs and expenses of 750.000.
    const QList<QPair<const char*, double>> economic{
        {"V0020", 10},     {"V0021", 1000000}, {"V0030", 900000}, {"V0040", 900000},
        {"V0046", 500000}, {"V0049", 500000},  {"V0050", 100000}, {"V0054", 100000},
        {"V0055", 100000}, {"V0059", 100000},  {"V0060", 500000}, {"V0061", 150000},
        {"V0069", 150000}, {"V0082", 10000},   {"V0083", 20000},  {"V0086", 30000},
        {"V0088", 40000},  {"V0091", 100000},  {"V0103", 150000},
    };
    for (const auto& [field, value] : economic)
        emp.set(QString::fromLatin1(field), value);
    // Its sales and payroll: 100.000 of discounts and taxes on the resale, all of it
    // sold at retail to the public in its own stores; nine salaried persons and the
    // owner at every date, with social security and FGTS on the salaries.
    const QList<QPair<const char*, double>> salesAndPayroll{
        {"V0001", 9},   {"V0003", 1},    {"V0005", 10},    {"V0006", 9},     {"V0008", 1},
        {"V0010", 10},  {"V0011", 9},    {"V0013", 1},     {"V0015", 10},    {"V0016", 9},
        {"V0018", 1},   {"V0026", 3500}, {"V0027", 80000}, {"V0028", 16500}, {"V0038", 900000},
        {"V0044", 100}, {"V0045", 100},  {"V0064", 30000}, {"V0065", 12000}, {"V0115", 100},
        {"V0122", 100},
    };
    // V0026 to V0028 (3500 + 80000 + 16500) make up the 100000 between V0021 (1000000) and V0030
    // (900000), and 9 + 1 gives the 10 in each group of persons. Changing one part breaks its sum.
    for (const auto& [field, value] : salesAndPayroll)
        emp.set(QString::fromLatin1(field), value);
    // Everything in São Paulo, unit 20: V0142 persons, V0170 salaries, V0198 local
    // units, V0226 revenue; V0150, V0178, V0206 and V0234 are the totals.
    const QList<QPair<const char*, double>> regional{
        {"V0142", 10}, {"V0150", 10}, {"V0170", 150000},  {"V0178", 150000},
        {"V0198", 1},  {"V0206", 1},  {"V0226", 1000000}, {"V0234", 1000000},
    };
    // With a single state each total equals its one part, and the amounts match emp: 10 persons as
    // in V0020, 150000 as in V0061, 1000000 as in V0021.
    for (const auto& [field, value] : regional)
        reg.set(QString::fromLatin1(field), value);

    // CODUFEMP 35 followed by CODMUNEMP 50308; both addresses in cad share this postal code and
    // municipality.
    environment.cepMunicipality.insert(QStringLiteral("01001000"), QStringLiteral("3550308"));
    environment.cnaeDigit.insert(QStringLiteral("4781"), QStringLiteral("47814"));
}

QList<ErrorLine> CritiqueFixture::run()
{
    TCriticaCQOVINF critique(environment, QStringLiteral("2023"));
    try {
        // regAnterior is empty unless the test fills it. An abandoned run leaves by exception,
        // which is swallowed here, and the lines critique holds by then are still read below.
        critique.CriticaCompleta(cad, emp, reg, regAnterior);
    } catch (const TCustomCritica::Abandoned&) {
    }
    QList<ErrorLine> lines = critique.lines();
    sortErrorLines(lines);
    // A control no field has would leave the user at the chapter's first field.
    for (const ErrorLine& line : lines) {
        for (const QString& control : line.fields) {
            // ADD_FAILURE marks the test as failed but goes on, so one run names every unknown
            // control and still returns its lines.
            if (!VariableCatalogue::variableByControlName(control))
                ADD_FAILURE() << line.code().toStdString() << " reports " << control.toStdString()
                              << ", the control of no field";
        }
    }
    return lines;
}

QStringList CritiqueFixture::codes()
{
    // Each call makes a full run of its own, and a code carried by several lines appears once per
    // line.
    QStringList result;
    for (const ErrorLine& line : run())
        result << line.code();
    return result;
}
