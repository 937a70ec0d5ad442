#pragma once

#include "formula/GeneralFormulaInputs.h"
#include "formula/GeneralFormulaResult.h"

namespace formula {

// The costing chain of a general-machine formula: production per day, warp, weft and total
// weights, yarn and charge amounts, construction charges, sub total, profit amount and sale rate.
//
// Each step reads the texts it needs itself and yields 0 when one of them is not a number (the
// empty text included); a later step goes on with that 0. Division by zero is no failure: it
// yields an infinity or NaN that flows on through the later steps. Such a figure is shown as
// "Infinity", "-Infinity" or "NaN", carries the input field that causes it and makes the result
// unsendable. The chain keeps nothing: compute works everything out afresh from the texts given.
class GeneralFormulaChain
{
public:
    static GeneralFormulaResult compute(const GeneralFormulaInputs &inputs);
};

} // namespace formula
