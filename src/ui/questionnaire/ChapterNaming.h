#pragma once

struct CatalogueVariable;
class ChapterForm;
class QString;

// What a screen reader says for a chapter's fields: the label the chapter
// shows beside each, with its item code, the grid's column and the part of a
// shared row. The builder runs it on every chapter it builds, so a chapter
// added later is named without further work.
namespace ChapterNaming
{

// "021 Revenda de mercadorias …", "São Paulo - Pessoal Ocupado em 31/12/2026",
// "CNPJ - raiz".
QString spokenName(const CatalogueVariable& variable);

// Every control of a catalogue variable in the chapter, either of a field's
// two controls included, gets its spoken name.
void nameControls(ChapterForm& form);

} // namespace ChapterNaming
