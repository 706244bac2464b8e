#pragma once
// Every field of a form's page within reach of the keyboard and of screen readers. Done by the
// window once the module has built the page: the page itself stays as the module makes it.

class BaseTaxPage;
struct FormLines;

// Calculated amounts, which the module creates disabled, become enabled and read-only, so that
// Tab, the Explanation panel and screen readers reach them; their colours still say they are
// calculated. Every bound field is named by its line number and words in the pages' language
// (from `lines`, the form's printed lines; from the page's own grid where they name no line),
// and described by what it holds and how it is used.
void makeAccessible(BaseTaxPage& page, const FormLines* lines);
