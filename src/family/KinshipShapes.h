#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Which parents a collateral shares with the person he is a sibling of: both (AB), the father only (B),
// the mother only (A). Unknown where a parent's sex or identity is not clear.
enum class SiblingLine
{
    None,
    Full,
    Paternal,
    Maternal,
    Unknown
};

// Where a blood relative stands from a deceased: up through parents ('F' father, 'M' mother, '?' a parent
// of unknown sex), then, for a collateral, across to a child of the last ancestor's parents (the line
// says which of them they share), then down through children ('s' son, 'd' daughter, '?' unknown). For a
// collateral the first character of `down` is the sibling himself: the father's full brother is
// {"F", Full, "s"}, his son {"F", Full, "ss"}. A descendant has no line: the son's daughter is {"", None,
// "sd"}.
struct KinshipShape
{
    QString up;
    SiblingLine line = SiblingLine::None;
    QString down;

    // The sex the shape gives the relative himself: 'F'/'s' a man, 'M'/'d' a woman.
    QChar lastLink() const { return !down.isEmpty() ? down.back() : !up.isEmpty() ? up.back() : QChar(); }
    friend bool operator==(const KinshipShape &, const KinshipShape &) = default;
};

// The heir kinds of the catalogue as shapes, and relations in Turkish words.
namespace KinshipShapes {

// The shape of a blood kind of the catalogue; nullopt for the spouses (4, 5) and unknown codes.
std::optional<KinshipShape> of(qint64 kind);
// The kind a shape makes, or 0 where the catalogue does not reach it.
qint64 kindOf(const KinshipShape &shape);

// The links of a shape as Turkish words, each in its plain possessive form: {"Babası", "(AB) Amcası",
// "Oğlu"}. A link of unknown sex is "Ebeveyni", "Kardeşi" or "Çocuğu".
QStringList words(const KinshipShape &shape);
// Words joined into one relation: every word but the last in the genitive ("Babasının Babası").
QString relation(const QStringList &words);
// The genitive of a possessive word: "Oğlu" → "Oğlunun", "Kızı" → "Kızının", "Annesi" → "Annesinin".
QString genitive(const QString &word);

// The possessive words of single links.
QString parentWord(QChar sex);    // 'F' Babası, 'M' Annesi
QString childWord(QChar sex);     // 's' Oğlu, 'd' Kızı
QString spouseWord(bool husband); // Kocası, Hanımı

} // namespace KinshipShapes
