#pragma once

#include <QString>

class Td;

// Scope-bound transaction on the data module's connection: begins in the constructor,
// commit() makes it permanent, the destructor rolls back whatever was not committed.
class TransactionGuard
{
public:
    explicit TransactionGuard(Td &db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    void commit();

private:
    Td &m_db;
    bool m_active = false;
};
