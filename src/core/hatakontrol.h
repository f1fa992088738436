#pragma once

#include <QString>

#include <exception>

namespace b2b {

/**
 * True when the error text contains one of the texts that mean the database connection
 * broke, compared exactly (case-sensitive).
 */
bool HataKontrol(const QString &errorText);

/**
 * True when the error means a lost database connection: a DbError of that kind, or any
 * error whose text HataKontrol recognises.
 */
bool BaglantiHatasi(const std::exception &e);

} // namespace b2b
