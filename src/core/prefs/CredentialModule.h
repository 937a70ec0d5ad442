#pragma once

#include "core/prefs/SecretStore.h"

#include <QString>
#include <QtPlugin>
#include <memory>

// What the credential module offers: the operating system's credential store through QtKeychain.
// The secret store loads the module when it first reads or writes a secret, after the window's
// first frame, so that QtKeychain is not loaded at start. Header only: the module links Qt and
// QtKeychain and nothing of the client.
namespace core {

class CredentialModule
{
public:
    virtual ~CredentialModule() = default;
    // The credential store of `service`.
    virtual std::unique_ptr<CredentialStore> open(const QString &service) = 0;
};

} // namespace core

#define VORNA_CREDENTIAL_IID "vorna.core.CredentialModule/1.0"
Q_DECLARE_INTERFACE(core::CredentialModule, VORNA_CREDENTIAL_IID)
