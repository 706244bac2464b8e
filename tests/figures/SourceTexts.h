#pragma once
// The texts of the project that can state a figure, read from the source tree: the words of the
// forms' lines (FORM_LINE rows of forms/**/*.def), the texts of the pages (<string> of
// pages/*.ui), the strings of the page generators (pages/tools/*.py), the strings of the
// module's and the host's sources (rules of the explanations, messages of the checks,
// descriptions; forms/, manager/, host/), and the messages of the catalogues
// (translations/*.ts), each source with its translation.

#include <QString>

#include <vector>

struct SourceText {
    QString file;     // relative to the source tree
    QString text;
    QString formLine; // the form's line number, for the words of a form's line
};

// One message of a catalogue.
struct CatalogueMessage {
    QString file;
    QString context;
    QString source;
    QString translation; // empty when not translated yet
};

// Every text of one kind, in file order.
std::vector<SourceText> formLineWords(const QString& sourceDir);
std::vector<SourceText> pageTexts(const QString& sourceDir);
std::vector<SourceText> pageGeneratorStrings(const QString& sourceDir);
std::vector<SourceText> codeStrings(const QString& sourceDir);
std::vector<CatalogueMessage> catalogueMessages(const QString& sourceDir);

// The string literals of a C++ text, outside comments, with adjacent literals joined as the
// compiler joins them.
std::vector<QString> cppStringLiterals(const QString& code);
// The string literals of a Python text, outside comments and docstrings, with adjacent literals
// joined.
std::vector<QString> pythonStringLiterals(const QString& code);
