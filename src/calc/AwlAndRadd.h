#pragma once

class Calculation;

// The rules that settle an estate whose fixed shares do not add up to the whole: radd returns a
// remainder nobody takes to the fixed-share heirs other than the spouses, Hicariye lets the full
// brothers share the uterine siblings' third when asked, and 'awl raises the denominator to the
// sum of the numerators.
class AwlAndRadd
{
public:
    explicit AwlAndRadd(Calculation &calc) : c(calc) {}

    void REDDIYE();
    void Hicariye();
    void Avliye();

private:
    Calculation &c;
};
