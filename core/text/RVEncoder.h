#pragma once

#include "rvcore_export.h"

#include <QString>

/*
 * The digits-only, reversible form in which older settings keep logins and passwords.
 *
 * The form uses no key: it only keeps the text out of plain sight, and anyone who can read
 * the settings can decode it. It stays because existing settings and the host still hold
 * it; new code keeps secrets in the credential store and decodes this form only to migrate
 * old values.
 *
 * Form: two digits W, then pairs of W-digit numbers (a random pad and the character code
 * XOR the pad; pairs after the N-th are filler), then three digits N, the text's length.
 */
class RVCORE_EXPORT RVEncoder
{
public:
    RVEncoder();

    /// The obfuscated form; a different one on every call. A text of more than 999 UTF-16
    /// units does not fit the count field: the result is then empty and a warning is logged.
    static QString encodeString(const QString &theText);

    /// The restored text; empty when theForm is not readable.
    static QString decodeString(const QString &theForm);
};
