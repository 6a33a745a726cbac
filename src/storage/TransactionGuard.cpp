/*
 * Ties a Td transaction to a scope; destruction rolls back unless commit() ran first.
 */
#include "TransactionGuard.h"

#include "Td.h"

TransactionGuard::TransactionGuard(Td &db) : m_db(db)
{
    m_db.beginTransaction();
    m_active = true;
}

TransactionGuard::~TransactionGuard()
{
    if (m_active)
        m_db.rollback();
}

void TransactionGuard::commit()
{
    m_db.commit();
    m_active = false;
}
