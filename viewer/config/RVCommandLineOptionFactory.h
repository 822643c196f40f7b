#pragma once

/*
 * Registers the viewer's command-line options with the command-line parser: prefix "-",
 * eleven options, each under its name and aliases (case-sensitive). The host starts the
 * viewer with them. Made once, at the start of main(), before the parser sees argv.
 */
class RVCommandLineOptionFactory
{
public:
    /// The factory; the first call registers the options.
    static RVCommandLineOptionFactory *instance();
    virtual ~RVCommandLineOptionFactory();

private:
    RVCommandLineOptionFactory();
    RVCommandLineOptionFactory(const RVCommandLineOptionFactory &) = delete;
    RVCommandLineOptionFactory &operator=(const RVCommandLineOptionFactory &) = delete;
};
