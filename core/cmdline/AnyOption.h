#pragma once

#include "rvcore_export.h"

#include <cstddef>

/*
 * A self-contained option parser over zero-terminated strings, for hosts that want their
 * options from the command line and from a resource file of "name : value" lines.
 *
 * Every option has one of six kinds: a value option or a flag, accepted on the command
 * line, in the resource file, or both. Values are stored as texts owned by the object;
 * a flag that is on holds the text "true".
 *
 * Command line words: "--name", "--name=value", "/name" (long options, name matched in
 * lower case), "-abc" (a group of option characters in POSIX style, where a value option
 * takes the rest of the group or the next word: -ofile, -o=file, -o file) and, with POSIX
 * style off, "-name". Other words are plain arguments (getArgc/getArgv).
 *
 * Resource file lines: "name : value" sets a value, a line with only a name sets a flag,
 * "#" starts a comment line. A line counts once its line feed is read, so a last line
 * without a line feed is ignored. Names match exactly, in any case.
 *
 * In verbose mode words and characters that match no option are reported; plain
 * arguments and groups of known flags are not.
 *
 * Names, characters' texts and usage lines are the caller's pointers and must outlive the
 * object. Diagnostics (verbose mode only) and the usage go to standard output. Running out
 * of memory prints a message and ends the process with EXIT_FAILURE.
 *
 * No Qt is used here, and an object belongs to one thread.
 */
class RVCORE_EXPORT AnyOption
{
public:
    AnyOption();
    explicit AnyOption(int theCapacity);
    AnyOption(int theLongCapacity, int theCharCapacity);
    ~AnyOption();

    AnyOption(const AnyOption &) = delete;
    AnyOption &operator=(const AnyOption &) = delete;

    void setCommandPrefixChar(char thePrefix);
    /// Only the first three characters are kept; the first two are compared.
    void setCommandLongPrefix(const char *thePrefix);
    void setWinCommandPrefixChar(char thePrefix);
    /// The resource-file reader always uses "#" and ":"; these are kept for callers only.
    void setFileCommentChar(char theComment);
    void setFileDelimiterChar(char theDelimiter);

    void noPOSIX();
    bool POSIX() const;
    void setVerbose();
    void autoUsagePrint(bool theOn);

    void useCommandArgs(int theArgc, char **theArgv);
    void useFiileName(const char *theFileName);
    bool CommandSet() const;
    bool FileSet() const;
    bool hasOptions() const;

    // Accepted on the command line and in the resource file, with a value.
    void setOption(const char *theName);
    void setOption(const char *theName, char theChar);
    void setOption(char theChar);
    // Command line only, with a value.
    void setCommandOption(const char *theName);
    void setCommandOption(const char *theName, char theChar);
    void setCommandOption(char theChar);
    // Resource file only, with a value.
    void setFileOption(const char *theName);
    void setFileOption(const char *theName, char theChar);
    void setFileOption(char theChar);
    // Flags: both places, command line only, resource file only.
    void setFlag(const char *theName);
    void setFlag(const char *theName, char theChar);
    void setFlag(char theChar);
    void setCommandFlag(const char *theName);
    void setCommandFlag(const char *theName, char theChar);
    void setCommandFlag(char theChar);
    void setFileFlag(const char *theName);
    void setFileFlag(const char *theName, char theChar);
    void setFileFlag(char theChar);

    void addUsage(const char *theLine);
    /// Prints the usage lines, the first time only.
    void printUsage();
    void printAutoUsage();

    /// False when no option is registered.
    bool processOptions();
    void processCommandArgs();
    void processCommandArgs(int theArgc, char **theArgv);
    void processCommandArgs(int theMaxPlainArgs);
    void processCommandArgs(int theArgc, char **theArgv, int theMaxPlainArgs);
    /// False when no option is registered, no file name was given or the file cannot be read.
    bool processFile();
    bool processFile(const char *theFileName);

    /// The stored text, or null when the option is unset or unknown.
    char *getValue(const char *theName);
    char *getValue(char theChar);
    bool getFlag(const char *theName);
    bool getFlag(char theChar);
    /// Stores a copy of theValue; false when the option is unknown.
    bool setValue(const char *theName, const char *theValue);
    bool setValue(char theChar, const char *theValue);
    bool setFlagOn(const char *theName);
    bool setFlagOn(char theChar);

    int getArgc() const;
    char *getArgv(int theIndex) const;

private:
    enum Kind { NoKind = 0, CommonOption, CommandOption, FileOption, CommonFlag, CommandFlag, FileFlag };

    void init(int theLongCapacity, int theCharCapacity);
    void registerName(const char *theName, Kind theKind);
    void registerChar(char theChar, Kind theKind);
    /// theName or theChar may be null, not both.
    void registerOption(const char *theName, const char *theChar, Kind theKind);
    void addValueSlot();
    bool ensureValues();

    int findName(const char *theName) const;
    int findName(const char *theName, std::size_t theLength) const;
    int findChar(char theChar) const;
    bool storeValue(int theValueIndex, const char *theValue);

    int matchLongOption(const char *theText);
    int matchCharGroup(const char *theGroup);
    void processLine(char *theLine, std::size_t theLength);
    void reportUnknown(const char *theText, std::size_t theLength);

    int myArgc = 0;
    char **myArgv = nullptr;
    const char *myFileName = nullptr;
    char *myApplicationName = nullptr;
    int *myPlainArgIndices = nullptr;
    int myPlainArgCount = 0;
    int myMaxPlainArgs = 0;

    int myLongCapacity = 0;
    const char **myLongNames = nullptr;
    int *myLongKinds = nullptr;
    int *myLongValueIndices = nullptr;
    int myLongCount = 0;

    int myCharCapacity = 0;
    char *myChars = nullptr;
    int *myCharKinds = nullptr;
    int *myCharValueIndices = nullptr;
    int myCharCount = 0;

    char **myValues = nullptr;
    int myValueSlots = 0;
    int myValueCount = 0;

    const char **myUsage = nullptr;
    int myUsageCapacity = 3;
    int myUsageCount = 0;

    bool myCommandSet = false;
    bool myFileSet = false;
    bool myPosix = true;
    bool myVerbose = false;
    char myPrefixChar = '-';
    char myLongPrefix[4] = {'-', '-', '\0', '\0'};
    char myWinPrefixChar = '/';
    char myFileCommentChar = '#';
    char myFileDelimiterChar = ':';
    bool myUsageUnprinted = true;
    bool myHasOptions = false;
    bool myAutoUsage = false;
};
