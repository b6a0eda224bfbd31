#include "model/AtomicFile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kt7 {

namespace fs = std::filesystem;

bool WriteFileAtomically(const std::string& path, const uint8_t* data, size_t size, std::string& reason) {
    const fs::path target(path);
    fs::path temporary = target;
    temporary += ".tmp~";
    {
        errno = 0;
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (out) out.flush();
        if (!out) {
            const int saved = errno;
            std::error_code ignored;
            fs::remove(temporary, ignored);
            reason = saved != 0 ? std::generic_category().message(saved) : std::string("write error");
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        reason = ec.message();
        return false;
    }
    return true;
}

MessageText FileNotWrittenMessage(const std::string& path, const std::string& reason) {
    return MessageText::Of(MessageId::FileCannotBeWritten).Add("\"" + path + "\": " + reason);
}

}  // namespace kt7
