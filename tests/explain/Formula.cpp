/*
 * Reads an arithmetic formula from left to right and works out its value while reading, with no
 * tree built in between. Each level of precedence is a method: expression() handles sums and calls
 * product(), which calls factor(), which returns to expression() for parentheses and function
 * arguments. They share the position m_pos, which only moves forward, and m_error. A failing
 * method still returns a number, so a result counts only once parse() has found m_error empty.
 */
#include "Formula.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

class Parser {
public:
    Parser(const std::string& text, const std::vector<double>& inputs) : m_text(text), m_inputs(inputs) {}

    // Writes *value only on success and *why only on failure. Text left over is an error too: "a
    // b" stops after a and reports "unexpected 'b'".
    bool parse(double* value, std::string* why)
    {
        const double v = expression();
        skipSpaces();
        if (m_error.empty() && m_pos != m_text.size())
            m_error = "unexpected '" + m_text.substr(m_pos) + "'";
        if (!m_error.empty()) {
            *why = m_error;
            return false;
        }
        *value = v;
        return true;
    }

private:
    void skipSpaces()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == ' ')
            ++m_pos;
    }

    bool take(char c)
    {
        skipSpaces();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    void expect(char c)
    {
        if (!take(c) && m_error.empty())
            m_error = std::string("expected '") + c + "'";
    }

    double expression()
    {
        // The running value is updated before the next operator is read, so equal operators group
        // to the left: 10 - 4 - 1 is 5, not 7.
        double v = product();
        for (;;) {
            if (take('+'))
                v += product();
            else if (take('-'))
                v -= product();
            else
                return v;
        }
    }

    double product()
    {
        double v = factor();
        for (;;) {
            if (take('*'))
                v *= factor();
            else if (take('/'))
                v /= factor();
            else
                return v;
        }
    }

    double factor()
    {
        skipSpaces();
        if (m_pos >= m_text.size()) {
            m_error = "formula ends too early";
            return 0.0;
        }
        // The minus takes just the next factor, so -a + 2 with a = 5 is -3, not -7.
        if (take('-'))
            return -factor();
        if (take('(')) {
            const double v = expression();
            expect(')');
            return v;
        }
        const char c = m_text[m_pos];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            char* end = nullptr;
            const double v = std::strtod(m_text.c_str() + m_pos, &end);
            m_pos = static_cast<size_t>(end - m_text.c_str());
            return v;
        }
        std::string name;
        // Digits count as part of a name, which lets max0 be read whole.
        while (m_pos < m_text.size() && std::isalnum(static_cast<unsigned char>(m_text[m_pos])))
            name += m_text[m_pos++];
        if (name.empty()) {
            m_error = std::string("unexpected '") + c + "'";
            return 0.0;
        }
        if (take('('))
            return call(name);
        if (name.size() != 1 || name[0] < 'a' || name[0] > 'z') {
            m_error = "unknown name '" + name + "'";
            return 0.0;
        }
        const size_t index = static_cast<size_t>(name[0] - 'a');
        if (index >= m_inputs.size()) {
            m_error = "input '" + name + "' is not there";
            return 0.0;
        }
        return m_inputs[index];
    }

    double call(const std::string& name)
    {
        // The opening parenthesis is already consumed here. max0 is settled before a comma is
        // demanded, as it takes one argument.
        const double x = expression();
        if (name == "max0") {
            expect(')');
            return x < 0.0 ? 0.0 : x;
        }
        expect(',');
        const double y = expression();
        expect(')');
        if (name == "min")
            return std::min(x, y);
        if (name == "max")
            return std::max(x, y);
        // Replaces any earlier error, so sqrt(a) is reported as an unknown function, not as a
        // missing comma.
        m_error = "unknown function '" + name + "'";
        return 0.0;
    }

    const std::string& m_text;
    const std::vector<double>& m_inputs;
    size_t m_pos = 0;
    std::string m_error;
};

} // namespace

bool evaluateFormula(const std::string& formula, const std::vector<double>& inputs, double* value,
                     std::string* why)
{
    return Parser(formula, inputs).parse(value, why);
}
