#pragma once
// Helpers for the member tables of the form data objects. Each form lists its members once, in
// declaration order, in a .def file of rows
//     FORM_MEMBER(list, Class, name, constructor arguments)
// where list is F (field list), W (worksheet list) or N (registered nowhere). The table is
// expanded three times: to declare the members, to construct them, and to register them.
//
// A member that shows on a printed line of the form is followed by its line row
//     FORM_LINE(line, name, show, words)
// with the form's line number ("" for a line without one), how the amount reads (Value, Rate
// or Count) and the line's words, QT_TRANSLATE_NOOP(context, words): the context of the page
// that shows the same text, or else the form's own class. The build writes the rows into the
// module's line table beside the module (forms/tools), where a program reads the lines of the
// module it loads. The form itself has no use for them: here they expand to nothing.

#include <QString>

// The usual constructor calls of amounts.
#define FT_A (true, 0.0, 0, true, 0, 0, 0x10000)          // calculated, no line code, not filed
#define FT_E1(code) (true, 0.0, code, false, 0, 1, 0x10000) // entered, filed in whole dollars
#define FT_C1(code) (true, 0.0, code, true, 0, 1, 0x10000)  // calculated, filed in whole dollars
#define FT_E3(code) (true, 0.0, code, false, 0, 3, 0x10000) // entered, filed in cents
#define FT_C3(code) (true, 0.0, code, true, 0, 3, 0x10000)  // calculated, filed in cents
#define FT_CALC(code) (true, 0.0, code, true, 0, 0, 0x10000) // calculated, not filed
#define FT_S (0.0, 0)                                      // plain amount
#define FT_B (0, 0)                                        // flag
#define FT_P (0.0, 0, false, 0x10000)                      // percentage
#define FT_T(n) (0, "", n, 0x10000)                        // text of at most n characters
#define FT_D (0, 1)                                        // date
#define FT_NONE ()

#define FORM_LINE(line, name, show, words)

#define FORM_DECLARE(list, Class, name, args) Class name;
#define FORM_CONSTRUCT(list, Class, name, args) , name args
#define FORM_REGISTER(list, Class, name, args) FORM_REGISTER_##list(name)

// Appended to its list first, named right after.
#define FORM_REGISTER_F(name)                                                                      \
    appendField(name);                                                                             \
    name.setName(QStringLiteral(#name));
#define FORM_REGISTER_W(name)                                                                      \
    appendWorksheet(name);                                                                         \
    name.setName(QStringLiteral(#name));
#define FORM_REGISTER_N(name)
