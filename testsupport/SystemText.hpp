// The system's text for an error number, in the locale the test runs in, as
// the programs and the editor show it (strerror): "No such file or directory"
// for ENOENT in English, "Datei oder Verzeichnis nicht gefunden" in German. A
// test builds its expected message from it rather than assume English.
#pragma once

#include <string>
#include <system_error>

namespace quillon::testsupport {

inline std::string SystemText(int errorNumber) {
    return std::generic_category().message(errorNumber);
}

}  // namespace quillon::testsupport
