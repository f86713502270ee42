#!/usr/bin/env python3
"""Writes DISTRITOS.tsv and V_BAIRRO.tsv into data/reference.

Every municipality gets its seat district "05", named after it. São Paulo,
Brasília and Goiânia also get their real subdivisions as districts (São
Paulo's 96 districts, the administrative regions of Brasília and Goiânia),
numbered in alphabetical order with "05" kept for the seat, and their
neighbourhoods are listed by district. The other nine municipalities with a
neighbourhood list keep every neighbourhood in the seat district, with a
four-digit sector, so that a neighbourhood code is state + municipality +
district + sector, 13 characters.

Run from anywhere: python3 data/generators/gen_enderecos.py
"""
import csv
import os
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
REFERENCE = os.path.join(HERE, "..", "reference")
SEAT = "05"

# Municipalities (state code + municipality code) whose users pick a district
# first; their neighbourhoods are listed under it.
DISTRICTS = {
    ("35", "50308"): [
        "Água Rasa", "Alto de Pinheiros", "Anhanguera", "Aricanduva", "Artur Alvim", "Barra Funda",
        "Bela Vista", "Belém", "Bom Retiro", "Brás", "Brasilândia", "Butantã", "Cachoeirinha",
        "Cambuci", "Campo Belo", "Campo Grande", "Campo Limpo", "Cangaíba", "Capão Redondo",
        "Carrão", "Casa Verde", "Cidade Ademar", "Cidade Dutra", "Cidade Líder",
        "Cidade Tiradentes", "Consolação", "Cursino", "Ermelino Matarazzo", "Freguesia do Ó",
        "Grajaú", "Guaianases", "Iguatemi", "Ipiranga", "Itaim Bibi", "Itaim Paulista",
        "Itaquera", "Jabaquara", "Jaçanã", "Jaguara", "Jaguaré", "Jaraguá", "Jardim Ângela",
        "Jardim Helena", "Jardim Paulista", "Jardim São Luís", "José Bonifácio", "Lajeado",
        "Lapa", "Liberdade", "Limão", "Mandaqui", "Marsilac", "Moema", "Mooca", "Morumbi",
        "Parelheiros", "Pari", "Parque do Carmo", "Pedreira", "Penha", "Perdizes", "Perus",
        "Pinheiros", "Pirituba", "Ponte Rasa", "Raposo Tavares", "República", "Rio Pequeno",
        "Sacomã", "Santa Cecília", "Santana", "Santo Amaro", "São Domingos", "São Lucas",
        "São Mateus", "São Miguel", "São Rafael", "Sapopemba", "Saúde", "Sé", "Socorro",
        "Tatuapé", "Tremembé", "Tucuruvi", "Vila Andrade", "Vila Curuçá", "Vila Formosa",
        "Vila Guilherme", "Vila Jacuí", "Vila Leopoldina", "Vila Maria", "Vila Mariana",
        "Vila Matilde", "Vila Medeiros", "Vila Prudente", "Vila Sônia",
    ],
    # The seat "Brasília" is the Plano Piloto; the other administrative regions follow.
    ("53", "00108"): [
        "Gama", "Taguatinga", "Brazlândia", "Sobradinho", "Planaltina", "Paranoá",
        "Núcleo Bandeirante", "Ceilândia", "Guará", "Cruzeiro", "Samambaia", "Santa Maria",
        "São Sebastião", "Recanto das Emas", "Lago Sul", "Riacho Fundo", "Lago Norte",
        "Candangolândia", "Águas Claras", "Riacho Fundo II", "Sudoeste/Octogonal", "Varjão",
        "Park Way", "SCIA/Estrutural", "Sobradinho II", "Jardim Botânico", "Itapoã", "SIA",
        "Vicente Pires", "Fercal", "Sol Nascente/Pôr do Sol", "Arniqueira", "Arapoanga",
        "Água Quente",
    ],
    ("52", "08707"): [
        "Campinas", "Central", "Leste", "Macambira Cascavel", "Mendanha", "Noroeste", "Norte",
        "Oeste", "Sudeste", "Sudoeste", "Sul", "Vale do Meia Ponte",
    ],
}

# Neighbourhoods of the twelve municipalities with a neighbourhood list. For the
# three municipalities above they are grouped by district name (None = the seat).
NEIGHBOURHOODS = {
    ("15", "01402"): [  # Belém
        "Batista Campos", "Nazaré", "Umarizal", "Reduto", "Campina", "Cidade Velha", "Marco",
        "Pedreira", "Telégrafo", "Sacramenta", "Souza", "Marambaia", "Val-de-Cans", "Fátima",
        "São Brás", "Canudos", "Guamá", "Terra Firme", "Jurunas", "Condor", "Cremação",
        "Montese", "Curió-Utinga", "Castanheira", "Coqueiro", "Cabanagem", "Tapanã",
        "Parque Verde", "Pratinha", "Benguí", "Mangueirão",
    ],
    ("23", "04400"): [  # Fortaleza
        "Aldeota", "Meireles", "Centro", "Benfica", "Fátima", "Cocó", "Papicu", "Varjota",
        "Mucuripe", "Praia de Iracema", "Dionísio Torres", "Joaquim Távora", "Montese",
        "Parangaba", "Messejana", "Edson Queiroz", "Cambeba", "Cidade dos Funcionários",
        "Jacarecanga", "Farias Brito", "Parquelândia", "Rodolfo Teófilo", "Bom Jardim",
        "Barra do Ceará", "Antônio Bezerra", "Conjunto Ceará", "Maraponga", "Passaré",
        "José Walter",
    ],
    ("25", "07507"): [  # João Pessoa
        "Tambaú", "Manaíra", "Cabo Branco", "Bessa", "Centro", "Torre", "Tambauzinho", "Miramar",
        "Bairro dos Estados", "Expedicionários", "Jaguaribe", "Cruz das Armas", "Bancários",
        "Mangabeira", "Valentina de Figueiredo", "Cristo Redentor", "Água Fria",
        "Castelo Branco", "Altiplano Cabo Branco", "Jardim Oceania", "Aeroclube", "Varadouro",
        "Roger", "Oitizeiro", "José Américo", "Ernesto Geisel", "Treze de Maio", "Pedro Gondim",
    ],
    ("26", "11606"): [  # Recife
        "Boa Viagem", "Pina", "Imbiribeira", "Ipsep", "Afogados", "Madalena", "Torre", "Graças",
        "Espinheiro", "Aflitos", "Casa Forte", "Parnamirim", "Derby", "Boa Vista", "Santo Amaro",
        "São José", "Santo Antônio", "Recife", "Casa Amarela", "Encruzilhada", "Rosarinho",
        "Tamarineira", "Várzea", "Cidade Universitária", "Iputinga", "Cordeiro", "Prado",
        "Areias", "Jardim São Paulo", "Ibura", "Campo Grande", "Arruda",
    ],
    ("29", "27408"): [  # Salvador
        "Barra", "Ondina", "Rio Vermelho", "Pituba", "Itaigara", "Caminho das Árvores", "Stiep",
        "Costa Azul", "Imbuí", "Patamares", "Itapuã", "Stella Maris", "Brotas", "Graça",
        "Vitória", "Canela", "Campo Grande", "Nazaré", "Comércio", "Liberdade", "Pernambués",
        "Cabula", "Federação", "Garcia", "Barris", "Calçada", "Ribeira", "Bonfim", "Paripe",
        "Cajazeiras",
    ],
    ("31", "06200"): [  # Belo Horizonte
        "Savassi", "Funcionários", "Lourdes", "Santo Agostinho", "Centro", "Barro Preto",
        "Santa Efigênia", "Serra", "Sion", "Anchieta", "Cruzeiro", "Carmo", "Mangabeiras",
        "Belvedere", "Buritis", "Gutierrez", "Prado", "Calafate", "Padre Eustáquio", "Caiçaras",
        "Pampulha", "Castelo", "Ouro Preto", "Santa Tereza", "Floresta", "Sagrada Família",
        "Cidade Nova", "Lagoinha", "Barreiro", "Venda Nova", "Santa Lúcia", "São Pedro",
        "Santo Antônio", "Luxemburgo",
    ],
    ("33", "04557"): [  # Rio de Janeiro
        "Copacabana", "Ipanema", "Leblon", "Botafogo", "Flamengo", "Laranjeiras", "Catete",
        "Glória", "Centro", "Lapa", "Santa Teresa", "Tijuca", "Vila Isabel", "Grajaú",
        "Maracanã", "Méier", "Madureira", "Penha", "Ramos", "Bonsucesso", "Barra da Tijuca",
        "Recreio dos Bandeirantes", "Jacarepaguá", "Campo Grande", "Bangu", "Realengo",
        "Santa Cruz", "Humaitá", "Jardim Botânico", "Gávea", "Urca", "Leme", "São Cristóvão",
        "Benfica",
    ],
    ("41", "06902"): [  # Curitiba
        "Água Verde", "Batel", "Bigorrilho", "Centro", "Centro Cívico", "Juvevê", "Cabral", "Ahú",
        "Bacacheri", "Boa Vista", "Portão", "Rebouças", "Alto da Glória", "Alto da XV",
        "Cristo Rei", "Jardim Botânico", "Mercês", "São Francisco", "Santa Felicidade",
        "Campo Comprido", "Mossunguê", "Cidade Industrial", "Boqueirão", "Hauer", "Xaxim",
        "Pinheirinho", "Sítio Cercado", "Uberaba", "Capão Raso", "Novo Mundo", "Seminário",
        "Vila Izabel", "Hugo Lange", "Jardim Social",
    ],
    ("43", "14902"): [  # Porto Alegre
        "Centro Histórico", "Cidade Baixa", "Bom Fim", "Independência", "Moinhos de Vento",
        "Rio Branco", "Mont'Serrat", "Bela Vista", "Petrópolis", "Auxiliadora", "Floresta",
        "São João", "Higienópolis", "Passo d'Areia", "Três Figueiras", "Chácara das Pedras",
        "Menino Deus", "Azenha", "Santana", "Partenon", "Jardim Botânico", "Tristeza",
        "Ipanema", "Cavalhada", "Cristal", "Camaquã", "Sarandi", "Navegantes", "Humaitá",
        "Rubem Berta", "Restinga", "Vila Ipiranga", "Jardim Lindóia", "Medianeira",
    ],
    ("35", "50308"): {  # São Paulo
        "Sé": ["Sé", "Centro", "Parque Dom Pedro II"],
        "República": ["República", "Vila Buarque", "Santa Ifigênia"],
        "Bela Vista": ["Bela Vista", "Bixiga", "Morro dos Ingleses"],
        "Consolação": ["Consolação", "Higienópolis"],
        "Jardim Paulista": ["Jardim Paulista", "Jardim América", "Jardim Europa", "Cerqueira César"],
        "Pinheiros": ["Pinheiros", "Jardim Paulistano", "Vila Madalena"],
        "Itaim Bibi": ["Itaim Bibi", "Vila Olímpia", "Vila Nova Conceição"],
        "Moema": ["Moema", "Indianópolis"],
        "Vila Mariana": ["Vila Mariana", "Paraíso", "Vila Clementino"],
        "Liberdade": ["Liberdade", "Aclimação"],
        "Mooca": ["Mooca", "Parque da Mooca"],
        "Tatuapé": ["Tatuapé", "Jardim Anália Franco"],
        "Santana": ["Santana", "Jardim São Paulo"],
        "Lapa": ["Lapa", "Vila Romana"],
        "Perdizes": ["Perdizes", "Pompeia"],
        "Santo Amaro": ["Santo Amaro", "Chácara Santo Antônio"],
    },
    ("53", "00108"): {  # Brasília
        None: ["Asa Sul", "Asa Norte", "Setor Comercial Sul", "Setor Comercial Norte",
               "Setor Bancário Sul", "Setor de Autarquias Sul", "Noroeste", "Vila Planalto"],
        "Taguatinga": ["Taguatinga Centro", "Taguatinga Norte", "Taguatinga Sul"],
        "Ceilândia": ["Ceilândia Centro", "Ceilândia Norte", "Ceilândia Sul", "Setor O"],
        "Águas Claras": ["Águas Claras", "Areal"],
        "Guará": ["Guará I", "Guará II"],
        "Gama": ["Setor Central", "Setor Norte"],
        "Sobradinho": ["Sobradinho"],
        "Lago Sul": ["Lago Sul", "Setor de Mansões Dom Bosco"],
        "Lago Norte": ["Lago Norte", "Taquari"],
        "Sudoeste/Octogonal": ["Sudoeste", "Octogonal"],
        "Cruzeiro": ["Cruzeiro Velho", "Cruzeiro Novo"],
        "Samambaia": ["Samambaia Norte", "Samambaia Sul"],
    },
    ("52", "08707"): {  # Goiânia
        "Central": ["Setor Central", "Setor Oeste", "Setor Sul", "Setor Aeroporto",
                    "Setor Leste Universitário", "Setor Leste Vila Nova", "Setor Marechal Rondon"],
        "Campinas": ["Campinas", "Setor Coimbra", "Setor dos Funcionários", "Setor Centro Oeste"],
        "Sul": ["Setor Bueno", "Setor Marista", "Setor Pedro Ludovico", "Jardim Goiás",
                "Setor Bela Vista"],
        "Sudoeste": ["Jardim América", "Parque Amazônia", "Setor Faiçalville", "Jardim Europa",
                     "Setor Sudoeste"],
        "Norte": ["Setor Jaó", "Setor Urias Magalhães", "Setor Criméia Leste",
                  "Setor Criméia Oeste", "Jardim Guanabara"],
        "Noroeste": ["Jardim Curitiba", "Vila Mutirão", "Setor Finsocial"],
        "Leste": ["Jardim Novo Mundo", "Setor Negrão de Lima"],
    },
}


def sort_key(name):
    folded = unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode()
    return (folded.lower(), name)


def district_codes(names):
    """Alphabetical numbering from 01, skipping the seat's 05."""
    codes = [f"{n:02d}" for n in range(1, 100) if f"{n:02d}" != SEAT]
    ordered = sorted(names, key=sort_key)
    assert len(ordered) <= len(codes), "too many districts for two digits"
    return dict(zip(ordered, codes))


def read_municipalities():
    with open(os.path.join(REFERENCE, "MUNICIPIOS.tsv"), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f]
    return [r for r in rows[1:] if r and not r[0].startswith("#")]


def write_tsv(name, header, indexes, rows):
    with open(os.path.join(REFERENCE, name), "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(header) + "\n")
        for index in indexes:
            f.write("#index " + index + "\n")
        for row in rows:
            assert all("\t" not in v and "\n" not in v for v in row)
            f.write("\t".join(row) + "\n")


def main():
    municipalities = read_municipalities()
    names = {(uf, code): name for uf, code, name in municipalities}
    codes_of = {key: district_codes(DISTRICTS[key]) for key in DISTRICTS}

    districts = []
    for uf, code, name in municipalities:
        districts.append((uf, code, SEAT, name))
        for district, dist in codes_of.get((uf, code), {}).items():
            districts.append((uf, code, dist, district))
    districts.sort(key=lambda r: (r[0], r[1], r[2]))
    write_tsv("DISTRITOS.tsv", ["UF:t2", "CODMUNIC:t5", "CODDISTRITO:t2", "DSCDISTRITO:t45"],
              ["UF,CODMUNIC,DSCDISTRITO", "UF,CODMUNIC,CODDISTRITO"], districts)

    neighbourhoods = []
    for key, listed in NEIGHBOURHOODS.items():
        assert key in names, key
        groups = listed if isinstance(listed, dict) else {None: listed}
        entries = []
        for district, bairros in groups.items():
            dist = SEAT if district is None else codes_of[key][district]
            entries += [(bairro, dist) for bairro in bairros]
        seen = [b for b, _ in entries]
        assert len(seen) == len(set(seen)), f"repeated neighbourhood in {names[key]}"
        assert len(entries) >= 25, f"{names[key]}: only {len(entries)} neighbourhoods"
        for sector, (bairro, dist) in enumerate(sorted(entries, key=lambda e: sort_key(e[0])), 1):
            neighbourhoods.append((key[0], key[1], dist, f"{sector:04d}", bairro))
    neighbourhoods.sort(key=lambda r: (r[0], r[1], r[3]))
    write_tsv("V_BAIRRO.tsv", ["CODUF:t2", "CODMUNIC:t5", "DIST:t2", "SETOR:t4", "BAIRRO:t45"],
              ["CODUF,CODMUNIC,BAIRRO", "CODUF,CODMUNIC,DIST,BAIRRO"], neighbourhoods)


if __name__ == "__main__":
    main()
