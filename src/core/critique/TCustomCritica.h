#pragma once

#include "core/critique/ErrorLine.h"
#include "core/critique/RErro.h"

class CritiqueEnvironment;

// The machinery every rule uses: the catalogue, the look-ups and the
// reporting operations that turn a failed check into a line.
class TCustomCritica
{
public:
    explicit TCustomCritica(CritiqueEnvironment& environment);
    virtual ~TCustomCritica() = default;
    TCustomCritica(const TCustomCritica&) = delete;
    TCustomCritica& operator=(const TCustomCritica&) = delete;

    virtual bool ExisteErro(qint32 code) const;
    // "0" no range holds the code, "1" it belongs to the municipality, "2" to another.
    virtual QString VerificaCEP(const QString& cep, const QString& ufMunicipio);
    // Class and check digit, five characters; "" when the class is unknown.
    virtual QString CNAEComDigito(const QString& cnae);
    virtual QString TituloErro(qint32 code) const;
    virtual QString AjudaErro(qint32 code) const;

    void AdicionaErro(qint32 code, const QString& title, const QString& help, quint8 flag = 0);
    void RemoveErro(qint32 code);
    const TArrRecErro& catalogue() const { return m_catalogue; }

    // Reporting operations. An empty message stands for the code's title.
    void ReportaErro(qint32 code, bool condition, const QString& message,
                     const QStringList& fields);
    void ReportaConfirmacao(qint32 code, bool condition, const QString& message,
                            const QStringList& fields);
    void ReportaJustificativa(qint32 code, bool condition, const QString& message,
                              const QStringList& fields);
    // The same, for a condition that compares amounts: the line keeps the figures.
    void ReportaErro(qint32 code, const Verdict& verdict, const QString& message,
                     const QStringList& fields);
    void ReportaConfirmacao(qint32 code, const Verdict& verdict, const QString& message,
                            const QStringList& fields);
    void ReportaJustificativa(qint32 code, const Verdict& verdict, const QString& message,
                              const QStringList& fields);
    void ReportaObrigatorio(qint32 code, const QString& value, const QString& message,
                            const QStringList& fields);
    void ReportaDiferenteZero(qint32 code, const QString& value, const QString& message,
                              const QStringList& fields);
    void ReportaInvalido(qint32 code, const QString& name, double number,
                         const QStringList& fields);
    void ReportaTamanho(qint32 code, const QString& value, int minimum, int maximum,
                        const QString& message, const QStringList& fields);

    // The lines of the run so far, in the order they were added.
    const QList<ErrorLine>& lines() const { return m_lines; }
    void resetLineCounter() { m_lineCounter = 0; }

    // Thrown when a look-up table cannot be read: the run is abandoned.
    struct Abandoned {
    };

protected:
    // Registration of the catalogue, called by the most derived constructor.
    virtual void RegistraErros() = 0;
    virtual void RegistraErrosComplementares() = 0;
    void buildCatalogue();

    CritiqueEnvironment& environment() { return m_environment; }

private:
    void addLine(qint32 code, const QString& message, ErrorKind kind, const QStringList& fields,
                 const QList<Figure>& compared = {});
    bool justificationLets(qint32 code, bool condition);
    QString messageOrTitle(qint32 code, const QString& message) const;

    CritiqueEnvironment& m_environment;
    TArrRecErro m_catalogue;
    QList<ErrorLine> m_lines;
    int m_lineCounter = 0;
};
