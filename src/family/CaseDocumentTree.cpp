/*
 * Builds a family tree from an old case document. The first deceased and his listed heirs come
 * first, then each later death: its deceased gets a rank, and its heirs are placed as new persons
 * or tied to persons numbered earlier. The answers on the rows then become facts in the tree:
 * killings, religions, and a dead placeholder adopter for each person given away. Last, every
 * division is derived again from the tree and compared, person by person, with the document's
 * rows. A person whose rows differ keeps the document's rows as a listed heirship, and if the
 * derivation still differs after that, the build throws.
 */
#include "CaseDocumentTree.h"

#include "HeirDerivation.h"
#include "HeirPlacement.h"
#include "case/HeirCatalogue.h"
#include "case/HeirSex.h"
#include "casefile/CaseDocument.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An unknown kind gives an empty name, so the person's name is just the prefix.
QString kindName(qint64 kind)
{
    const HeirKind *k = HeirCatalogue::find(kind);
    return k ? k->resultName.simplified() : QString();
}

// One heir row of the document: whose division, which person, as what.
struct DocumentRow
{
    int person = 0;
    ListedRow row;
};

struct Division
{
    int deceased = 0;
    QList<DocumentRow> rows;
};

// Orders by kind, then by the four answers, so that sorting makes two lists of a person's rows
// equal whatever order they were built in.
bool rowLess(const ListedRow &a, const ListedRow &b)
{
    const auto key = [](const ListedRow &r) {
        return std::make_tuple(r.kind, r.answers.Musluman, r.answers.OlumSebep, r.answers.EvAl, r.answers.EvVer);
    };
    return key(a) < key(b);
}

using RowsByPerson = QHash<int, QList<ListedRow>>;

RowsByPerson sorted(RowsByPerson rows)
{
    for (QList<ListedRow> &r : rows)
        std::sort(r.begin(), r.end(), rowLess);
    return rows;
}

RowsByPerson documentRows(const Division &d)
{
    RowsByPerson out;
    for (const DocumentRow &r : d.rows)
        out[r.person] << r.row;
    return sorted(out);
}

// A derivation refusal is thrown again with the old-file message in front, keeping the original
// detail.
RowsByPerson derivedRows(const Family &family, int deceased, const LifeAtDeath::Context &context)
{
    RowsByPerson out;
    try {
        for (const DerivedHeir &h : HeirDerivation::derive(family, deceased, context).heirs)
            out[h.person] << ListedRow{h.kind, h.answers};
    } catch (const VarzunError &e) {
        throw VarzunError(
            QCoreApplication::translate("CaseDocumentTree", "Eski dosyadaki aile bir ağaç olarak kurulamadı: %1")
                .arg(e.message()),
            e.detail());
    }
    return sorted(out);
}

class Builder
{
public:
    explicit Builder(const CaseDocument &document) : m_doc(document) {}

    CaseTree build()
    {
        placeFirstDivision();
        for (qsizetype k = 0; k < m_doc.deaths.size(); ++k)
            placeDeath(k);
        answersAsFacts();
        fixContradictions();
        return m_tree;
    }

private:
    Family &family() { return m_tree.family; }

    static void checkKind(qint64 kind)
    {
        if (!HeirCatalogue::find(kind))
            throw VarzunError(QCoreApplication::translate("CaseDocumentTree", "Bilinmeyen varis kodu: %1.").arg(kind));
    }

    // A new person of this kind for the deceased, at his place, or standing apart where the place is
    // taken (his rows then come from the list).
    int placeNew(int deceased, const CaseHeir &heir, const QString &prefix)
    {
        // Every placed kind must be in the catalogue, so that names and sexes can be read from it.
        checkKind(heir.kind);
        const ParentTieKind last = heir.answers.EvAl ? ParentTieKind::Adoptive : ParentTieKind::Blood;
        int id = 0;
        try {
            // The placement may refuse, for example when the place is taken. The heir is then
            // added as a free person whose sex comes from the kind (female kinds female, all
            // others male), and fixContradictions gives him his listed rows.
            id = HeirPlacement::place(family(), deceased, heir.kind, prefix, last);
        } catch (const VarzunError &) {
            Person p;
            p.sex = HeirSexes::of(heir.kind) == HeirSex::Female ? Sex::Female : Sex::Male;
            id = family().add(p);
        }
        family().person(id)->name = prefix + kindName(heir.kind);
        return id;
    }

    void placeFirstDivision()
    {
        Person d;
        d.name = m_doc.particulars.AdiSoyadi;
        d.dead = true;
        d.death = GenealogyDate::parse(m_doc.particulars.OlumTarihi);
        // Kind 4 among the heirs decides before kind 5, and both decide before the step-by-step
        // answer, where 0 means female and any other value male.
        const auto has = [this](qint64 kind) {
            return std::any_of(m_doc.heirs.cbegin(), m_doc.heirs.cend(),
                               [kind](const CaseHeir &h) { return h.kind == kind; });
        };
        // A spouse says the deceased's sex; the step-by-step answer says it otherwise.
        d.sex = has(4) ? Sex::Female : has(5) ? Sex::Male : m_doc.deceasedSex == 0 ? Sex::Female : Sex::Male;
        m_tree.firstDeceased = family().add(d);
        Division division{m_tree.firstDeceased, {}};
        // Each first-division heir is a new person, appended in the document's order, so the
        // document's person n is m_numbered[n - 1].
        for (const CaseHeir &h : m_doc.heirs) {
            const int id = placeNew(m_tree.firstDeceased, h, {});
            m_numbered << id;
            m_tree.firstHeirs << id;
            division.rows << DocumentRow{id, {h.kind, h.answers}};
        }
        m_divisions << division;
    }

    void placeDeath(qsizetype k)
    {
        const DeathDocument &death = m_doc.deaths[k];
        // The document counts persons from 1, and the deceased must already be numbered when his
        // death comes.
        if (death.deceasedPerson < 1 || death.deceasedPerson > m_numbered.size())
            throw VarzunError(QCoreApplication::translate("CaseDocumentTree", "%1. vefat: %2. kişi hesapta yok.")
                                  .arg(k + 1)
                                  .arg(death.deceasedPerson));
        const int deceased = m_numbered[death.deceasedPerson - 1];
        Person &dead = *family().person(deceased);
        // A person already ranked as a later deceased cannot die a second time.
        if (dead.laterDeathRank > 0)
            throw VarzunError(
                QCoreApplication::translate("CaseDocumentTree", "%1. vefat: %2 zaten vefat etmiş olarak işaretli.")
                    .arg(k + 1)
                    .arg(dead.name));
        // In the order they happened; together with the previous one: the same rank, no order between them.
        m_rank = k == 0 || !death.simultaneous ? m_rank + 1 : m_rank;
        dead.laterDeathRank = m_rank;
        // The person links are either absent, which makes every heir new, or there is exactly one
        // per heir.
        if (death.heirPersons.size() != death.heirs.size() && !death.heirPersons.isEmpty())
            throw VarzunError(
                QCoreApplication::translate("CaseDocumentTree", "%1. vefat: mirasçıların kişi bağları eksik.")
                    .arg(k + 1));
        const QString prefix = dead.name + u" → "_s;
        // A link may only name a person numbered before this death, so heirs added by this same
        // death cannot be linked to.
        const qsizetype before = m_numbered.size();
        Division division{deceased, {}};
        QList<int> persons;
        for (qsizetype i = 0; i < death.heirs.size(); ++i) {
            const CaseHeir &h = death.heirs[i];
            checkKind(h.kind);
            const int linked = death.heirPersons.isEmpty() ? 0 : death.heirPersons[i];
            int id = 0;
            // Link 0 means a new person, who also takes the next document number.
            if (linked == 0) {
                id = placeNew(deceased, h, prefix);
                m_numbered << id;
            } else {
                if (linked < 0 || linked > before)
                    throw VarzunError(
                        QCoreApplication::translate("CaseDocumentTree",
                                                    "%1. vefat: bağlanan %2. kişi bu vefattan önce hesapta değil.")
                            .arg(k + 1)
                            .arg(linked));
                id = m_numbered[linked - 1];
                const ParentTieKind last = h.answers.EvAl ? ParentTieKind::Adoptive : ParentTieKind::Blood;
                try {
                    // A failed link leaves the person without the tie, and his rows for this
                    // deceased come from the list.
                    HeirPlacement::link(family(), deceased, h.kind, id, prefix, last);
                } catch (const VarzunError &) {
                    // The ties cannot say it; his rows come from the list.
                }
            }
            persons << id;
            division.rows << DocumentRow{id, {h.kind, h.answers}};
        }
        // laterDeceased and laterHeirs stay parallel, one entry per death in document order.
        m_tree.laterDeceased << deceased;
        m_tree.laterHeirs << persons;
        m_divisions << division;
    }

    // Caused the death, given away and not Muslim, as the tree keeps them.
    void answersAsFacts()
    {
        QSet<int> givenAway;
        QHash<int, Religion> religion;
        for (const Division &d : std::as_const(m_divisions)) {
            // A deceased without a religion of his own is Muslim; his side is settled by the divisions
            // before his, where he was an heir.
            const Religion side = religion.value(d.deceased, Religion::Unspecified) == Religion::Other
                                      ? Religion::Other
                                      : Religion::Muslim;
            for (const DocumentRow &r : d.rows) {
                const HeirAnswers &a = r.row.answers;
                // A killing is recorded only once for each pair of heir and deceased, however many
                // rows repeat it.
                if (a.OlumSebep && !family().killings.contains(Killing{r.person, d.deceased}))
                    family().killings << Killing{r.person, d.deceased};
                if (a.EvVer)
                    givenAway.insert(r.person);
                // "Not Muslim" puts him on the other side from this deceased; "Muslim" is met by sharing
                // each deceased's side, unless an earlier answer fixed his.
                if (!a.Musluman && !religion.contains(r.person))
                    religion.insert(r.person, side == Religion::Muslim ? Religion::Other : Religion::Muslim);
            }
        }
        for (auto it = religion.cbegin(); it != religion.cend(); ++it)
            family().person(it.key())->religion = it.value();
        // A person given away in several divisions still gets one adopter, and sorting the
        // identifiers adds the placeholders in a fixed order.
        QList<int> ids = givenAway.values();
        std::sort(ids.begin(), ids.end());
        for (int id : std::as_const(ids)) {
            Person adopter;
            adopter.placeholder = true;
            adopter.dead = true;
            adopter.name = QCoreApplication::translate("CaseDocumentTree", "%1 → Evlat Edineni (vefat etmiş)")
                               .arg(family().person(id)->name);
            const int a = family().add(adopter);
            family().parentTies << ParentTie{a, id, ParentTieKind::Adoptive, false};
        }
    }

    // Where the derived rows of a division differ from the document's for a person, the person keeps
    // the document's.
    void fixContradictions()
    {
        const LifeAtDeath::Context context = m_tree.context();
        for (const Division &d : std::as_const(m_divisions)) {
            // Both maps hold sorted rows per person, so the inequality test ignores the order of
            // the rows.
            const RowsByPerson want = documentRows(d);
            const RowsByPerson got = derivedRows(family(), d.deceased, context);
            // This is the union of persons on either side. A person who is derived but absent from
            // the document is listed with an empty list of rows.
            QList<int> persons = want.keys() + got.keys();
            std::sort(persons.begin(), persons.end());
            persons.erase(std::unique(persons.begin(), persons.end()), persons.end());
            for (int id : std::as_const(persons)) {
                // If the listed rows still do not make the derivation match the document, the
                // family cannot stand as a tree, and the build fails.
                if (want.value(id) != got.value(id))
                    family().person(id)->listed << ListedHeirship{d.deceased, want.value(id)};
            }
        }
        for (const Division &d : std::as_const(m_divisions)) {
            if (derivedRows(family(), d.deceased, context) != documentRows(d))
                throw VarzunError(
                    QCoreApplication::translate("CaseDocumentTree", "Eski dosyadaki aile bir ağaç olarak kurulamadı."));
        }
    }

    const CaseDocument &m_doc;
    CaseTree m_tree;
    QList<int> m_numbered; // the document's person numbers, from 1
    QList<Division> m_divisions;
    int m_rank = 0;
};

} // namespace

// Without the first deceased in the family, the context carries a default date.
LifeAtDeath::Context CaseTree::context() const
{
    const Person *d = family.person(firstDeceased);
    return {firstDeceased, d ? d->death : GenealogyDate(), {}};
}

namespace CaseDocumentTree {

// A new Builder for each call, so nothing carries over from one document to the next.
CaseTree build(const CaseDocument &document)
{
    return Builder(document).build();
}

} // namespace CaseDocumentTree
