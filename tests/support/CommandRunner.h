/*
 * RunCommand joins the program and its arguments into one shell command, each word wrapped by
 * ShellQuote, writes the input to a temporary file and redirects standard input, output and error
 * to files named after the process id and a call counter. After std::system returns, ReadText
 * loads the two captured files and all three are removed.
 */
#pragma once
// Runs a program for command-line tests and captures its exit code, standard output and error.

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kt7::test {

struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ShellQuote(const std::string& word) {
    std::string quoted = "'";
    // A single quote closes the quoted run, adds an escaped quote and reopens it, so it's becomes
    // 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `program args...` with `input` on standard input.
inline CommandResult RunCommand(const std::string& program, const std::vector<std::string>& args,
                                const std::string& input = {}) {
    namespace fs = std::filesystem;
    static int counter = 0;
    const fs::path base = fs::temp_directory_path() /
                          ("kt7-run-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::string command = ShellQuote(program);
    for (const std::string& arg : args) command += " " + ShellQuote(arg);
    {
        std::ofstream in(base.string() + ".in", std::ios::binary);
        in << input;
    }
    command += " <" + ShellQuote(base.string() + ".in") + " >" + ShellQuote(base.string() + ".out") + " 2>" +
               ShellQuote(base.string() + ".err");
    const int status = std::system(command.c_str());
    CommandResult result;
    // A program ended by a signal gives -1, as only a normal exit carries a status.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadText(base.string() + ".out");
    result.err = ReadText(base.string() + ".err");
    for (const char* suffix : {".in", ".out", ".err"}) fs::remove(base.string() + suffix);
    return result;
}

}  // namespace kt7::test
