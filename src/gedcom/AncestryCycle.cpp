#include "AncestryCycle.h"

#include <QHash>

std::optional<AncestryCycle> findAncestryCycle(const QList<ParentTie> &ties)
{
    // Edges from a child to each of his parents, as indices into `ties`.
    QHash<int, QList<qsizetype>> up;
    up.reserve(ties.size());
    for (qsizetype i = 0; i < ties.size(); ++i)
        up[ties[i].child] << i;

    enum class Mark : char
    {
        Open,
        Done
    };
    QHash<int, Mark> marks;
    marks.reserve(up.size());
    struct Frame
    {
        int person;
        qsizetype next; // the next edge of up[person] to follow
    };
    // An iterative depth-first walk, so that a long line of generations cannot exhaust the stack. It
    // starts from the children in the ties' order, so that the same family always names the same tie.
    for (const ParentTie &first : ties) {
        if (marks.contains(first.child))
            continue;
        QList<Frame> stack{{first.child, 0}};
        QList<qsizetype> via; // the tie that led to each frame after the first
        marks.insert(first.child, Mark::Open);
        while (!stack.isEmpty()) {
            Frame &top = stack.last();
            const auto edges = up.constFind(top.person);
            if (edges == up.cend() || top.next >= edges->size()) {
                marks.insert(top.person, Mark::Done);
                stack.removeLast();
                if (!via.isEmpty())
                    via.removeLast();
                continue;
            }
            const qsizetype edge = edges->at(top.next++);
            const int parent = ties[edge].parent;
            const auto mark = marks.constFind(parent);
            if (mark == marks.cend()) {
                marks.insert(parent, Mark::Open);
                stack.append({parent, 0});
                via.append(edge);
            } else if (*mark == Mark::Open) {
                AncestryCycle cycle;
                qsizetype from = stack.size() - 1;
                while (stack[from].person != parent)
                    --from;
                for (qsizetype i = from; i < stack.size(); ++i)
                    cycle.chain << stack[i].person;
                cycle.chain << parent;
                cycle.tie = edge;
                return cycle;
            }
        }
    }
    return std::nullopt;
}
