#include "core/cmdline/AnyOption.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char TRUE_TEXT[] = "true";
const int DEFAULT_CAPACITY = 10;

[[noreturn]] void exitOutOfMemory(const char *theWhile, const char *theWhat)
{
    std::printf("\nOPTIONS ERROR : Failed allocating extra memory \n%s\"%s\"\nExiting.\n\n", theWhile,
                theWhat ? theWhat : "");
    std::fflush(stdout);
    std::exit(EXIT_FAILURE);
}

// Resizes theArray from theOldSlots to theNewSlots slots and fills the new ones; leaves it
// untouched and returns false when the memory cannot be had.
template <typename T>
bool resizeArray(T *&theArray, int theOldSlots, int theNewSlots, T theFill)
{
    if (theNewSlots <= 0 || std::size_t(theNewSlots) > SIZE_MAX / sizeof(T))
        return false;
    void *grown = std::realloc(static_cast<void *>(theArray), std::size_t(theNewSlots) * sizeof(T));
    if (!grown)
        return false;
    theArray = static_cast<T *>(grown);
    for (int i = theOldSlots; i < theNewSlots; ++i)
        theArray[i] = theFill;
    return true;
}

// The capacity after doubling, or 0 when it would not fit an int with its spare slot.
int doubled(int theCapacity)
{
    return theCapacity < INT_MAX / 2 ? 2 * theCapacity : 0;
}

bool isEither(int theKind, int theFirst, int theSecond)
{
    return theKind == theFirst || theKind == theSecond;
}

char *copyText(const char *theText, std::size_t theLength)
{
    char *copy = static_cast<char *>(std::malloc(theLength + 1));
    if (!copy)
        return nullptr;
    std::memcpy(copy, theText, theLength);
    copy[theLength] = '\0';
    return copy;
}

} // namespace

AnyOption::AnyOption()
{
    init(DEFAULT_CAPACITY, DEFAULT_CAPACITY);
}

AnyOption::AnyOption(int theCapacity)
{
    init(theCapacity, theCapacity);
}

AnyOption::AnyOption(int theLongCapacity, int theCharCapacity)
{
    init(theLongCapacity, theCharCapacity);
}

AnyOption::~AnyOption()
{
    if (myValues) {
        for (int i = 0; i < myValueSlots; ++i)
            std::free(myValues[i]);
    }
    std::free(static_cast<void *>(myValues));
    std::free(static_cast<void *>(myLongNames));
    std::free(myLongKinds);
    std::free(myLongValueIndices);
    std::free(myChars);
    std::free(myCharKinds);
    std::free(myCharValueIndices);
    std::free(static_cast<void *>(myUsage));
    std::free(myPlainArgIndices);
}

void AnyOption::init(int theLongCapacity, int theCharCapacity)
{
    // A capacity below one could never grow by doubling.
    myLongCapacity = theLongCapacity > 0 && theLongCapacity < INT_MAX ? theLongCapacity : DEFAULT_CAPACITY;
    myCharCapacity = theCharCapacity > 0 && theCharCapacity < INT_MAX ? theCharCapacity : DEFAULT_CAPACITY;
    const bool allocated = resizeArray<const char *>(myLongNames, 0, myLongCapacity + 1, nullptr) &&
        resizeArray(myLongKinds, 0, myLongCapacity + 1, int(NoKind)) &&
        resizeArray(myLongValueIndices, 0, myLongCapacity + 1, -1) &&
        resizeArray(myChars, 0, myCharCapacity + 1, '0') &&
        resizeArray(myCharKinds, 0, myCharCapacity + 1, int(NoKind)) &&
        resizeArray(myCharValueIndices, 0, myCharCapacity + 1, -1) &&
        resizeArray<const char *>(myUsage, 0, myUsageCapacity + 1, nullptr);
    if (!allocated) {
        std::printf("\nOPTIONS ERROR : Failed allocating memory\nExiting.\n");
        std::fflush(stdout);
        std::exit(EXIT_FAILURE);
    }
}

void AnyOption::setCommandPrefixChar(char thePrefix)
{
    myPrefixChar = thePrefix;
}

void AnyOption::setCommandLongPrefix(const char *thePrefix)
{
    if (!thePrefix)
        return;
    std::size_t length = 0;
    while (length < 3 && thePrefix[length] != '\0') {
        myLongPrefix[length] = thePrefix[length];
        ++length;
    }
    std::memset(myLongPrefix + length, 0, sizeof(myLongPrefix) - length);
}

void AnyOption::setWinCommandPrefixChar(char thePrefix)
{
    myWinPrefixChar = thePrefix;
}

void AnyOption::setFileCommentChar(char theComment)
{
    myFileCommentChar = theComment;
}

void AnyOption::setFileDelimiterChar(char theDelimiter)
{
    myFileDelimiterChar = theDelimiter;
}

void AnyOption::noPOSIX()
{
    myPosix = false;
}

bool AnyOption::POSIX() const
{
    return myPosix;
}

void AnyOption::setVerbose()
{
    myVerbose = true;
}

void AnyOption::autoUsagePrint(bool theOn)
{
    myAutoUsage = theOn;
}

void AnyOption::useCommandArgs(int theArgc, char **theArgv)
{
    myArgc = theArgv && theArgc > 0 ? theArgc : 0;
    myArgv = theArgv;
    myCommandSet = true;
    myApplicationName = myArgc > 0 ? myArgv[0] : nullptr;
    myHasOptions = myArgc > 1;
}

void AnyOption::useFiileName(const char *theFileName)
{
    myFileName = theFileName;
    myFileSet = true;
}

bool AnyOption::CommandSet() const
{
    return myCommandSet;
}

bool AnyOption::FileSet() const
{
    return myFileSet;
}

bool AnyOption::hasOptions() const
{
    return myHasOptions;
}

// Registration ---------------------------------------------------------------------------

void AnyOption::registerName(const char *theName, Kind theKind)
{
    if (myLongCount >= myLongCapacity) {
        const int capacity = doubled(myLongCapacity);
        if (capacity == 0 || !resizeArray<const char *>(myLongNames, myLongCapacity + 1, capacity + 1, nullptr) ||
            !resizeArray(myLongKinds, myLongCapacity + 1, capacity + 1, int(NoKind)) ||
            !resizeArray(myLongValueIndices, myLongCapacity + 1, capacity + 1, -1))
            exitOutOfMemory("While adding the option : ", theName);
        myLongCapacity = capacity;
    }
    myLongNames[myLongCount] = theName;
    myLongKinds[myLongCount] = theKind;
    myLongValueIndices[myLongCount] = myValueCount;
    ++myLongCount;
}

void AnyOption::registerChar(char theChar, Kind theKind)
{
    if (!myPosix) {
        if (myVerbose)
            std::printf("Ignoring the option character \"%c\" ( POSIX options are turned off )\n", theChar);
        return;
    }
    if (myCharCount >= myCharCapacity) {
        const int capacity = doubled(myCharCapacity);
        const char name[2] = {theChar, '\0'};
        if (capacity == 0 || !resizeArray(myChars, myCharCapacity + 1, capacity + 1, '0') ||
            !resizeArray(myCharKinds, myCharCapacity + 1, capacity + 1, int(NoKind)) ||
            !resizeArray(myCharValueIndices, myCharCapacity + 1, capacity + 1, -1))
            exitOutOfMemory("While adding the option: ", name);
        myCharCapacity = capacity;
    }
    myChars[myCharCount] = theChar;
    myCharKinds[myCharCount] = theKind;
    myCharValueIndices[myCharCount] = myValueCount;
    ++myCharCount;
}

// A name and a character registered together share one value slot.
void AnyOption::registerOption(const char *theName, const char *theChar, Kind theKind)
{
    if (!theChar || theName)
        registerName(theName, theKind);
    if (theChar)
        registerChar(*theChar, theKind);
    addValueSlot();
}

// Every registration takes one value slot. A registration after the value array exists
// grows it, so late options are as good as early ones.
void AnyOption::addValueSlot()
{
    if (myValueCount == INT_MAX)
        exitOutOfMemory("While adding the option : ", "");
    ++myValueCount;
    if (myValues && myValueCount > myValueSlots) {
        if (!resizeArray<char *>(myValues, myValueSlots, myValueCount, nullptr))
            exitOutOfMemory("While adding the option : ", "");
        myValueSlots = myValueCount;
    }
}

bool AnyOption::ensureValues()
{
    if (myValueCount == 0)
        return false;
    if (!myValues) {
        if (!resizeArray<char *>(myValues, 0, myValueCount, nullptr))
            exitOutOfMemory("While adding the option : ", "");
        myValueSlots = myValueCount;
    }
    return true;
}

void AnyOption::setOption(const char *theName)
{
    registerOption(theName, nullptr, CommonOption);
}

void AnyOption::setOption(const char *theName, char theChar)
{
    registerOption(theName, &theChar, CommonOption);
}

void AnyOption::setOption(char theChar)
{
    registerOption(nullptr, &theChar, CommonOption);
}

void AnyOption::setCommandOption(const char *theName)
{
    registerOption(theName, nullptr, CommandOption);
}

void AnyOption::setCommandOption(const char *theName, char theChar)
{
    registerOption(theName, &theChar, CommandOption);
}

void AnyOption::setCommandOption(char theChar)
{
    registerOption(nullptr, &theChar, CommandOption);
}

void AnyOption::setFileOption(const char *theName)
{
    registerOption(theName, nullptr, FileOption);
}

void AnyOption::setFileOption(const char *theName, char theChar)
{
    registerOption(theName, &theChar, FileOption);
}

void AnyOption::setFileOption(char theChar)
{
    registerOption(nullptr, &theChar, FileOption);
}

void AnyOption::setFlag(const char *theName)
{
    registerOption(theName, nullptr, CommonFlag);
}

void AnyOption::setFlag(const char *theName, char theChar)
{
    registerOption(theName, &theChar, CommonFlag);
}

void AnyOption::setFlag(char theChar)
{
    registerOption(nullptr, &theChar, CommonFlag);
}

void AnyOption::setCommandFlag(const char *theName)
{
    registerOption(theName, nullptr, CommandFlag);
}

void AnyOption::setCommandFlag(const char *theName, char theChar)
{
    registerOption(theName, &theChar, CommandFlag);
}

void AnyOption::setCommandFlag(char theChar)
{
    registerOption(nullptr, &theChar, CommandFlag);
}

void AnyOption::setFileFlag(const char *theName)
{
    registerOption(theName, nullptr, FileFlag);
}

void AnyOption::setFileFlag(const char *theName, char theChar)
{
    registerOption(theName, &theChar, FileFlag);
}

void AnyOption::setFileFlag(char theChar)
{
    registerOption(nullptr, &theChar, FileFlag);
}

// Usage ----------------------------------------------------------------------------------

void AnyOption::addUsage(const char *theLine)
{
    if (myUsageCount >= myUsageCapacity) {
        const int capacity = doubled(myUsageCapacity);
        if (capacity == 0 || !resizeArray<const char *>(myUsage, myUsageCapacity + 1, capacity + 1, nullptr))
            exitOutOfMemory("While adding the usage/help  : ", theLine);
        myUsageCapacity = capacity;
    }
    myUsage[myUsageCount++] = theLine;
}

void AnyOption::printUsage()
{
    if (!myUsageUnprinted)
        return;
    myUsageUnprinted = false;
    std::printf("\n");
    for (int i = 0; i < myUsageCount; ++i)
        std::printf("%s\n", myUsage[i] ? myUsage[i] : "");
    std::printf("\n");
    std::fflush(stdout);
}

void AnyOption::printAutoUsage()
{
    if (myAutoUsage)
        printUsage();
}

// Lookup and values ----------------------------------------------------------------------

int AnyOption::findName(const char *theName) const
{
    return theName ? findName(theName, std::strlen(theName)) : -1;
}

int AnyOption::findName(const char *theName, std::size_t theLength) const
{
    for (int i = 0; i < myLongCount; ++i) {
        const char *name = myLongNames[i];
        // Lengths first: theName may hold a zero byte before theLength, and reading
        // name[theLength] of a shorter name would run past its end.
        if (name && std::strlen(name) == theLength && std::memcmp(name, theName, theLength) == 0)
            return i;
    }
    return -1;
}

int AnyOption::findChar(char theChar) const
{
    for (int i = 0; i < myCharCount; ++i) {
        if (myChars[i] == theChar)
            return i;
    }
    return -1;
}

bool AnyOption::storeValue(int theValueIndex, const char *theValue)
{
    if (!ensureValues() || theValueIndex < 0 || theValueIndex >= myValueSlots)
        return false;
    char *copy = nullptr;
    if (theValue) {
        copy = copyText(theValue, std::strlen(theValue));
        if (!copy)
            exitOutOfMemory("While adding the option : ", "");
    }
    std::free(myValues[theValueIndex]);
    myValues[theValueIndex] = copy;
    return true;
}

bool AnyOption::processOptions()
{
    return ensureValues();
}

char *AnyOption::getValue(const char *theName)
{
    const int found = findName(theName);
    if (!ensureValues() || found < 0)
        return nullptr;
    return myValues[myLongValueIndices[found]];
}

char *AnyOption::getValue(char theChar)
{
    const int found = findChar(theChar);
    if (!ensureValues() || found < 0)
        return nullptr;
    return myValues[myCharValueIndices[found]];
}

bool AnyOption::getFlag(const char *theName)
{
    const char *value = getValue(theName);
    return value && std::strcmp(value, TRUE_TEXT) == 0;
}

bool AnyOption::getFlag(char theChar)
{
    const char *value = getValue(theChar);
    return value && std::strcmp(value, TRUE_TEXT) == 0;
}

bool AnyOption::setValue(const char *theName, const char *theValue)
{
    const int found = findName(theName);
    return found >= 0 && storeValue(myLongValueIndices[found], theValue);
}

bool AnyOption::setValue(char theChar, const char *theValue)
{
    const int found = findChar(theChar);
    return found >= 0 && storeValue(myCharValueIndices[found], theValue);
}

bool AnyOption::setFlagOn(const char *theName)
{
    return setValue(theName, TRUE_TEXT);
}

bool AnyOption::setFlagOn(char theChar)
{
    return setValue(theChar, TRUE_TEXT);
}

int AnyOption::getArgc() const
{
    return myPlainArgCount;
}

char *AnyOption::getArgv(int theIndex) const
{
    if (theIndex < 0 || theIndex >= myPlainArgCount)
        return nullptr;
    return myArgv[myPlainArgIndices[theIndex]];
}

// Command line ---------------------------------------------------------------------------

void AnyOption::processCommandArgs(int theArgc, char **theArgv)
{
    useCommandArgs(theArgc, theArgv);
    processCommandArgs();
}

void AnyOption::processCommandArgs(int theMaxPlainArgs)
{
    myMaxPlainArgs = theMaxPlainArgs;
    processCommandArgs();
}

void AnyOption::processCommandArgs(int theArgc, char **theArgv, int theMaxPlainArgs)
{
    myMaxPlainArgs = theMaxPlainArgs;
    useCommandArgs(theArgc, theArgv);
    processCommandArgs();
}

void AnyOption::processCommandArgs()
{
    if (!myCommandSet || !ensureValues())
        return;
    const int maxPlain = myMaxPlainArgs > 0 ? myMaxPlainArgs : myArgc;
    std::free(myPlainArgIndices);
    myPlainArgIndices = nullptr;
    myPlainArgCount = 0;
    if (maxPlain > 0 && !resizeArray(myPlainArgIndices, 0, maxPlain, -1))
        exitOutOfMemory("While adding the option : ", "");

    // Only the first two characters of the long prefix count.
    const std::size_t longPrefixLength = myLongPrefix[0] == '\0' ? 0 : (myLongPrefix[1] == '\0' ? 1 : 2);
    for (int i = 1; i < myArgc; ++i) {
        const char *word = myArgv[i];
        if (!word)
            continue;
        int waiting = -1;
        if (longPrefixLength > 0 && std::strncmp(word, myLongPrefix, longPrefixLength) == 0) {
            waiting = matchLongOption(word + longPrefixLength);
        } else if (word[0] != '\0' && word[0] == myPrefixChar) {
            waiting = myPosix ? matchCharGroup(word + 1) : matchLongOption(word + 1);
        } else if (word[0] != '\0' && word[0] == myWinPrefixChar) {
            waiting = matchLongOption(word + 1);
        } else if (myPlainArgCount < maxPlain) {
            myPlainArgIndices[myPlainArgCount++] = i;
        } else {
            if (myVerbose)
                std::printf("Ignoring extra argument: %s\n", word);
            printAutoUsage();
        }
        if (waiting >= 0 && i + 1 < myArgc && myArgv[i + 1]) {
            storeValue(waiting, myArgv[i + 1]);
            ++i;
        }
    }
}

void AnyOption::reportUnknown(const char *theText, std::size_t theLength)
{
    if (myVerbose)
        std::printf("Unknown command argument option : %.*s\n", int(theLength), theText);
    printAutoUsage();
}

// A long option without its prefix; returns the value slot that waits for the next word.
int AnyOption::matchLongOption(const char *theText)
{
    const char *equals = theText[0] != '\0' ? std::strchr(theText + 1, '=') : nullptr;
    const std::size_t nameLength = equals ? std::size_t(equals - theText) : std::strlen(theText);
    std::string name(theText, nameLength);
    for (char &c : name) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    const int found = findName(name.c_str(), name.size());
    const int kind = found >= 0 ? myLongKinds[found] : NoKind;
    const int slot = found >= 0 ? myLongValueIndices[found] : -1;
    if (isEither(kind, CommonFlag, CommandFlag))
        storeValue(slot, TRUE_TEXT);
    if (equals) {
        if (isEither(kind, CommonOption, CommandOption))
            storeValue(slot, equals + 1);
        else
            reportUnknown(theText, std::strlen(theText));
        return -1;
    }
    if (isEither(kind, CommonOption, CommandOption))
        return slot;
    if (!isEither(kind, CommonFlag, CommandFlag))
        reportUnknown(theText, std::strlen(theText));
    return -1;
}

// A group of option characters; a value option ends it and takes the rest of the group,
// or the next word when it is the group's last character.
int AnyOption::matchCharGroup(const char *theGroup)
{
    if (theGroup[0] == '\0') {
        reportUnknown(theGroup, 0);
        return -1;
    }
    for (const char *c = theGroup; *c != '\0'; ++c) {
        const int found = findChar(*c);
        const int kind = found >= 0 ? myCharKinds[found] : NoKind;
        const int slot = found >= 0 ? myCharValueIndices[found] : -1;
        if (isEither(kind, CommonFlag, CommandFlag)) {
            storeValue(slot, TRUE_TEXT);
        } else if (isEither(kind, CommonOption, CommandOption)) {
            const char *rest = c + 1;
            if (*rest == '\0')
                return slot;
            while (*rest == ' ' || *rest == '=')
                ++rest;
            storeValue(slot, rest);
            return -1;
        } else {
            reportUnknown(c, 1);
        }
    }
    return -1;
}

// Resource file --------------------------------------------------------------------------

bool AnyOption::processFile(const char *theFileName)
{
    useFiileName(theFileName);
    return processFile();
}

bool AnyOption::processFile()
{
    if (!ensureValues() || !myFileSet || !myFileName)
        return false;
    std::FILE *file = std::fopen(myFileName, "rb");
    if (!file)
        return false;
    char *text = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;
    bool readable = true;
    for (;;) {
        if (size == capacity) {
            const std::size_t grown = capacity ? 2 * capacity : 4096;
            char *larger = grown > capacity ? static_cast<char *>(std::realloc(text, grown + 1)) : nullptr;
            if (!larger) {
                std::free(text);
                std::fclose(file);
                exitOutOfMemory("While adding the option : ", myFileName);
            }
            text = larger;
            capacity = grown;
        }
        const std::size_t got = std::fread(text + size, 1, capacity - size, file);
        size += got;
        if (got == 0) {
            readable = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    if (readable) {
        // A line counts once its line feed is read.
        std::size_t start = 0;
        for (std::size_t i = 0; i < size; ++i) {
            if (text[i] != '\n')
                continue;
            text[i] = '\0';
            if (i > start && text[start] != '#')
                processLine(text + start, i - start);
            start = i + 1;
        }
    }
    std::free(text);
    return readable;
}

// One resource line, zero-terminated at theLength: "name : value", or a flag name.
void AnyOption::processLine(char *theLine, std::size_t theLength)
{
    std::size_t delimiter = 0;
    if (theLine[0] != ':' && theLine[theLength - 1] != ':' && theLength > 2) {
        const void *found = std::memchr(theLine + 1, ':', theLength - 2);
        if (found)
            delimiter = std::size_t(static_cast<const char *>(found) - theLine);
    }
    const bool isFlag = delimiter == 0;
    std::size_t nameLength = isFlag ? theLength : delimiter;
    while (nameLength > 0 && theLine[nameLength - 1] == ' ')
        --nameLength;
    char *value = nullptr;
    if (!isFlag) {
        value = theLine + delimiter + 1;
        std::size_t valueLength = theLength - delimiter - 1;
        while (valueLength > 0 && *value == ' ') {
            ++value;
            --valueLength;
        }
        while (valueLength > 0 && value[valueLength - 1] == ' ')
            --valueLength;
        value[valueLength] = '\0';
    }

    const int accepted = isFlag ? CommonFlag : CommonOption;
    const int fileOnly = isFlag ? FileFlag : FileOption;
    int slot = -1;
    if (nameLength == 1) {
        const int found = findChar(theLine[0]);
        if (found >= 0 && isEither(myCharKinds[found], accepted, fileOnly))
            slot = myCharValueIndices[found];
    }
    if (slot < 0) {
        const int found = findName(theLine, nameLength);
        if (found >= 0 && isEither(myLongKinds[found], accepted, fileOnly))
            slot = myLongValueIndices[found];
    }
    if (slot >= 0)
        storeValue(slot, isFlag ? TRUE_TEXT : value);
    else if (myVerbose)
        std::printf("Unknown option in resourcefile : %.*s\n", int(nameLength), theLine);
}
