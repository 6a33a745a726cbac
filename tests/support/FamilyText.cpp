/*
 * Turns two lines of text into a Family. The persons come first, so that each tie can find its two
 * ends by name through id(). Flags are read left to right, so a later death flag overrides an
 * earlier one. The person whose flags hold '*' becomes the deceased.
 */
#include "FamilyText.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

int FamilyText::id(const QString &name) const
{
    // The first person with the name wins, so a repeated name always resolves to its earliest
    // entry.
    for (const Person &p : family.persons) {
        if (p.name == name)
            return p.id;
    }
    qFatal("no person %s", qPrintable(name));
}

QString FamilyText::name(int id) const
{
    // 0 always reads as "Hazine", whatever persons exist.
    return id == 0 ? u"Hazine"_s : family.person(id)->name;
}

GenealogyDate FamilyText::today()
{
    return GenealogyDate::fromDay(2026, 1, 1);
}

LifeAtDeath::Context FamilyText::context() const
{
    return {deceased, family.person(deceased)->death, today()};
}

FamilyText FamilyText::build(const QString &persons, const QString &ties)
{
    FamilyText c;
    for (const QString &token : persons.split(u' ', Qt::SkipEmptyParts)) {
        // A token with no colon gives empty flags, so the person keeps the Person defaults.
        const QString name = token.section(u':', 0, 0), flags = token.section(u':', 1);
        Person p;
        p.name = name;
        // For "Ali:m*3", '*' sets the death to 10 May 2020 and '3' then sets it to 2023. Ali still
        // becomes the deceased, because the check below looks only at the flags text.
        for (const QChar f : flags) {
            if (f == u'm')
                p.sex = Sex::Male;
            else if (f == u'f')
                p.sex = Sex::Female;
            else if (f == u'*')
                p.death = GenealogyDate::fromDay(2020, 5, 10);
            else if (f == u'-')
                p.death = GenealogyDate::parse(u"2019"_s);
            else if (f.isDigit())
                p.death = GenealogyDate::parse(QString::number(2020 + f.digitValue()));
            else if (f == u'?')
                p.dead = true;
            else if (f == u'p')
                p.placeholder = true;
            else if (f == u'u')
                p.unborn = true;
            else if (f == u'o')
                p.religion = Religion::Other;
            else if (f == u'b')
                p.birth = GenealogyDate::fromDay(2020, 9, 1);
            else if (f == u'B')
                p.birth = GenealogyDate::parse(u"2022"_s);
        }
        const int id = c.family.add(p);
        // When several persons carry '*', the last one listed becomes the deceased.
        if (flags.contains(u'*'))
            c.deceased = id;
    }
    for (const QString &token : ties.split(u' ', Qt::SkipEmptyParts)) {
        // The first sign found splits the token. For "Ali>Veli", at is 3, a is Ali and b is Veli.
        // Because of this, names cannot contain any of the six signs.
        const qsizetype at = token.indexOf(QRegularExpression(u"[>!~+/#]"_s));
        const int a = c.id(token.left(at)), b = c.id(token.mid(at + 1));
        switch (token[at].unicode()) {
        case '>':
            c.family.parentTies << ParentTie{a, b, ParentTieKind::Blood, false};
            break;
        case '!':
            c.family.parentTies << ParentTie{a, b, ParentTieKind::Blood, true};
            break;
        case '~':
            c.family.parentTies << ParentTie{a, b, ParentTieKind::Adoptive, false};
            break;
        case '+':
            c.family.marriages << Marriage{a, b, MarriageState::Standing, {}, {}};
            break;
        case '/':
            c.family.marriages << Marriage{a, b, MarriageState::Divorced, {}, {}};
            break;
        case '#':
            c.family.killings << Killing{a, b};
            break;
        }
    }
    return c;
}
