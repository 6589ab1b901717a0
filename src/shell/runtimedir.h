// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vyx {

// Qt warns on standard error when XDG_RUNTIME_DIR is unset (a headless machine,
// a cron job) or belongs to another user (sudo, runuser). Both programs call
// this before they make their application object: it keeps a usable value, and
// otherwise points the variable at a private folder of this user's own.
void ensurePrivateRuntimeDir();

} // namespace vyx
