#pragma once

#include <muParserBase.h>

namespace fitwerk {

// The formula language users type: x, parameter names, + - * / ^ (right-associative and
// binding tighter than a sign, so -x^2 is -(x^2)), parentheses, a fixed set of functions
// and the constant pi. Numbers are read with a decimal point whatever the locale says.
// Everything else muparser knows (comparisons, the conditional, further functions and
// constants) is switched off so that a formula means the same in every version.
class Formelparser final : public mu::ParserBase {
public:
    // The functions of the language; Keine for a callback that is not one of them.
    enum class Funktion { Keine, Minus, Plus, Exp, Ln, Lg, Wurzel, Betrag, Sin, Cos, Tan, Atan, Sinh, Cosh, Tanh };

    Formelparser();

    // Which function a compiled call stands for.
    static Funktion Funktion_von(const mu::generic_callable_type& aufruf);

private:
    void InitCharSets() override;
    void InitFun() override;
    void InitConst() override;
    void InitOprt() override;
};

} // namespace fitwerk
