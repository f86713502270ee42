#!/usr/bin/env python3
"""Writes T_DEF_INF.tsv, the layout of the questionnaire import file.

The 307 positions follow the import layout; the type and size of each field
are read from the questionnaire tables' field lists in
src/core/store/QuestionnaireTables.cpp, so the layout cannot drift from the
store. Text positions get the digits-only flag and the validation code that
fit the field; number positions are checked as numbers only.

Run from anywhere: python3 data/generators/gen_t_def_inf.py
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
TABLES_SOURCE = os.path.join(ROOT, "src", "core", "store", "QuestionnaireTables.cpp")
OUTPUT = os.path.join(ROOT, "data", "reference", "T_DEF_INF.tsv")


def field_list(source, variable):
    """The concatenated string literals of `const QString <variable> = QStringLiteral(...)`."""
    match = re.search(r"const QString " + variable + r"\s*=\s*QStringLiteral\((.*?)\);", source, re.S)
    if not match:
        raise SystemExit(f"{variable} not found in {TABLES_SOURCE}")
    return "".join(re.findall(r'"([^"]*)"', match.group(1)))


def expand(fields):
    """Name -> (type, size) from the compact field list ("NAME:t8!", "V0001..V0059", "N:i")."""
    token_re = re.compile(r"^([A-Za-z0-9_]+?)(?:\.\.([A-Z]*)(\d+))?(?::(t(\d+)|i))?(!)?$")
    result = {}
    for token in fields.split():
        m = token_re.match(token)
        kind = "N" if not m.group(4) else ("I" if m.group(4) == "i" else "T")
        size = int(m.group(5)) if m.group(5) else None
        if not m.group(3):
            result[m.group(1)] = (kind, size)
            continue
        first = re.match(r"^([A-Z]*)(\d+)$", m.group(1))
        width = len(first.group(2))
        for n in range(int(first.group(2)), int(m.group(3)) + 1):
            result[f"{first.group(1)}{n:0{width}d}"] = (kind, size)
    return result


def numbered(first, last):
    prefix, a = re.match(r"^([A-Z]+)(\d+)$", first).groups()
    b = re.match(r"^[A-Z]+(\d+)$", last).group(1)
    return [f"{prefix}{n:0{len(a)}d}" for n in range(int(a), int(b) + 1)]


# Digits-only flag and validation code of the text positions; a text field not
# named here takes free text.
TEXT_RULES = {
    "EMPRESA": (1, ""), "SEDE": (1, "SUFIXO"), "DVCNPJ": (1, "DVCNPJ"),
    "SGLUFEMP": (0, "SIGLAUF"), "NMUNEMP": (0, "MUNICIPIO"), "NDISTREMP": (0, "DISTRITO"),
    "DESC_LOG_EMP": (0, "LOGRADOURO"), "CEPEMP": (1, "CEP"), "DDDEMP": (1, "DDD"),
    "TELEMP": (1, ""), "RAMALEMP": (1, ""), "CNAE": (1, "CNAE"), "DVCNAE": (1, "DVCNAE"),
    "UCALT": (1, "SUFIXO"), "DVUCALT": (1, "DVCNPJ"),
    "SGLUFUC": (0, "SIGLAUF"), "NMUNUC": (0, "MUNICIPIO"), "NDISTRUC": (0, "DISTRITO"),
    "DESC_LOG_UC": (0, "LOGRADOURO"), "CEPUC": (1, "CEP"), "DDDUC": (1, "DDD"),
    "TELUC": (1, ""), "RAMALUC": (1, ""),
    # The respondent may answer from another state than the collection unit's.
    "DDDRESPUC": (1, "DDDGERAL"), "TELRESPUC": (1, ""), "RAMALRESPUC": (1, ""),
    "SITCAD": (1, "SITCAD"), "MUDESTR": (1, "MUDESTR"), "DATMES": (1, "DATMES"),
    "DATANO": (1, "DATANO"),
    # Linked companies: digits only; their check digits belong to another CNPJ
    # than the one the import's context follows, so they are not validated here.
    "RAIZLIG": (1, ""), "SUFLIG": (1, ""), "DVLIG": (1, ""),
    "RAIZLIG1": (1, ""), "SUFLIG1": (1, ""), "DVLIG1": (1, ""),
    "RAIZLIG2": (1, ""), "SUFLIG2": (1, ""), "DVLIG2": (1, ""),
    "SIMPLES": (1, "SIMPLES"), "MUDLOGUC": (1, "FAIXA_1-3"), "MUDLOGEMP": (1, "FAIXA_1-3"),
    "MUDRAZAOEMP": (1, "FAIXA_1-2"), "V0059A1": (1, "VALESTOQ"), "OUTFORMASLIG": (1, "OUTFORMLIG"),
}


def positions():
    cad = ("InfCadc", [
        "EMPRESA", "SEDE", "DVCNPJ", "RAZAO", "NFANTEMP", "SITE", "SGLUFEMP", "NMUNEMP",
        "NDISTREMP", "DESC_LOG_EMP", "NOMLOGEMP", "NUMLOGEMP", "COMPLEMP", "BAIRROEMP", "CEPEMP",
        "DDDEMP", "TELEMP", "RAMALEMP", "EMAILEMP", "DATIVEMP", "CNAE", "DVCNAE", "UCALT",
        "DVUCALT", "SGLUFUC", "NMUNUC", "NDISTRUC", "DESC_LOG_UC", "NOMLOGUC", "NUMLOGUC",
        "COMPLUC", "BAIRROUC", "CEPUC", "DDDUC", "TELUC", "RAMALUC", "NRESPUC", "CARGORESPUC",
        "DDDRESPUC", "TELRESPUC", "RAMALRESPUC", "EMAILUC", "SITCAD", "MUDESTR", "DATMES",
        "DATANO", "RAIZLIG", "SUFLIG", "DVLIG", "RAIZLIG1", "SUFLIG1", "DVLIG1", "RAIZLIG2",
        "SUFLIG2", "DVLIG2", "MERCADO1", "MERCADO2", "MERCADO3", "SIMPLES", "MUDLOGUC",
        "MUDLOGEMP", "MUDRAZAOEMP", "RAZAO_ANT", "DRAZAO_ANT", "DATIVEMP_ANT"])
    emp = ("InfEmpc",
           numbered("V0001", "V0004") + numbered("V0006", "V0009") + numbered("V0011", "V0014")
           + numbered("V0016", "V0019") + ["V0021", "V021A"] + numbered("V0022", "V0029")
           + numbered("V0031", "V0036") + ["V0038", "V0039"] + numbered("V0041", "V0044")
           + numbered("V0046", "V0048") + numbered("V0050", "V0053") + numbered("V0055", "V0058")
           + ["V0059A1", "V0059B1"] + numbered("V0060", "V0068") + ["V0068A", "V0070", "V0070A"]
           + numbered("V0071", "V0089") + ["V0089B", "V0090"]
           + ["V0090A1", "V0090B1", "V0090A2", "V0090B2", "V0090A3", "V0090B3"]
           + numbered("V0092", "V0096") + numbered("V0098", "V0101") + ["V0103", "V0104"]
           + ["V0105", "V105A", "V0106", "V106A", "V0107", "V0108"]
           + ["V0110", "V110A", "V0111", "V111A", "V0112", "V0113"]
           + numbered("V0248", "V0251") + numbered("V0253", "V0258") + ["V0260", "V0261"]
           + numbered("V0115", "V0121") + ["V0121A1"])
    reg = ("InfRegc", numbered("V0123", "V0149") + numbered("V0151", "V0177")
           + numbered("V0179", "V0205") + numbered("V0207", "V0233"))
    tail = ("InfCadc", ["OUTFORMASLIG"])
    return [(table, field) for table, fields in (cad, emp, reg, tail) for field in fields]


def main():
    source = open(TABLES_SOURCE, encoding="utf-8").read()
    types = {
        "InfCadc": expand(field_list(source, "infCadcFields")),
        "InfEmpc": expand(field_list(source, "infEmpcFields")),
        "InfRegc": expand(field_list(source, "infRegcFields")),
    }
    layout = positions()
    assert len(layout) == 307, len(layout)
    rows = []
    for position, (table, field) in enumerate(layout, 1):
        kind, size = types[table][field]
        if kind == "T":
            only_digits, validation = TEXT_RULES.get(field, (0, ""))
            rows.append([str(position), field, "S", str(size), str(only_digits), validation, table])
        else:
            rows.append([str(position), field, "F", "", "0", "", table])
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("POSICAO:i\tCAMPO:t20\tTIPO:t1\tTAMANHO:i\tIND_SONUMEROS:i\tIND_VALIDACAO:t20\tTABELA:t11\n")
        f.write("#index POSICAO\n")
        for row in rows:
            f.write("\t".join(row) + "\n")


if __name__ == "__main__":
    main()
