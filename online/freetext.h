#pragma once

#include <QString>
#include <optional>

namespace cq
{

// The score dialog's fields hold at most this many characters, and the server
// stores no longer nickname or e-mail address.
inline constexpr int kMaxPseudoLength = 50;
inline constexpr int kMaxEmailLength = 50;

// A nickname or e-mail address after trimming, or nullopt when it holds a
// character that would break the reply's line or its "<br>" separators or one
// of the marker words the game looks for in a reply, shows nothing at all, or
// is shorter or longer than allowed. The score dialog asks
// this before it sends and the server before it stores: a result the server
// would drop never leaves the dialog.
std::optional<QString> cleanFreeText(const QString &text, int minLength, int maxLength);

// The two fields as the score dialog and the server take them.
std::optional<QString> cleanPseudo(const QString &text);
std::optional<QString> cleanEmail(const QString &text);

} // namespace cq
