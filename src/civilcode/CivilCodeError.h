#pragma once

#include "storage/VarzunError.h"

// The family breaks a rule the Civil Code's division depends on (a person his own ancestor, three
// birth parents, a deceased who is not in the family): the division is refused, naming the persons.
class CivilCodeError : public VarzunError
{
public:
    using VarzunError::VarzunError;
};
