#pragma once

#include <QList>
#include <QString>

// One number a rule compared, with what it stands for ("Código 178").
struct Figure {
    enum class Style {
        Amount,  // a whole amount or count, as the chapters show it: "2.100.000"
        Decimal, // a ratio or a mean: "1,60"
        Percent, // a share: "2,40%"
    };
    QString label;
    double value = 0;
    Style style = Style::Amount;
};

QString figureText(const Figure& figure); // "Código 178: 2.000.000"
// The figures on one line: "Soma dos códigos …: 2.100.000 | Código 178: 2.000.000 | …".
QString comparedText(const QList<Figure>& figures);

// The outcome of a rule's comparison and the figures it compared, made in
// one place so that what is shown is what was compared; the comparison
// helpers leave the figures out of a verdict that passes.
struct Verdict {
    bool fails = false;
    QList<Figure> figures;

    // The comparison counts only where the rule's other conditions hold.
    Verdict onlyIf(bool condition) const { return {fails && condition, figures}; }
};
