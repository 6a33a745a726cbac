#pragma once

#include <QString>

// The heir kinds that come as a male and a female form of one relation (son and daughter, a full
// brother's son and a full brother's daughter, ...): an unborn child and a hünsa are entered with the
// male kind of such a pair and divided as either form.
namespace HeirPairs {

struct Pair
{
    qint64 male;
    qint64 female;
    // The relation without a sex, for a hünsa or a child not yet born ("Çocuğu", "(AB) Kardeşi").
    QString neutralName;
    // Residuary children or siblings: Ebu Yusuf counts a hünsa among them as one and a half.
    bool residuaryClass;
    // The maternal siblings' share does not depend on the sex.
    bool sexNeutral;
};

// The pair whose male kind this is, or nullptr.
const Pair *ofMale(qint64 kind);
// The pair this kind belongs to as its male or its female form, or nullptr.
const Pair *of(qint64 kind);

} // namespace HeirPairs
