#pragma once

#include <functional>
#include <utility>

// A step of the program that talks to the desktop (a message box, a file dialog, the printer
// list, the shell's open verb): the real one, unless a test puts its own in place for a while.
template <class Signature> class Seam {
public:
    using Function = std::function<Signature>;

    // The replacement in place, or an empty function: the real step.
    const Function& replacement() const { return m_replacement; }
    // Counts the replacements put in place and taken away, so that what was derived from the
    // step (a current printer, say) can tell that it is stale.
    unsigned changes() const { return m_changes; }

    // Puts a replacement in place for its own lifetime; the one before comes back when it
    // ends, however the test ends.
    class Override {
    public:
        Override(Seam& seam, Function replacement)
            : m_seam(seam), m_previous(seam.swap(std::move(replacement))) {}
        ~Override() { m_seam.swap(std::move(m_previous)); }
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Seam& m_seam;
        Function m_previous;
    };

private:
    Function swap(Function replacement) {
        ++m_changes;
        return std::exchange(m_replacement, std::move(replacement));
    }

    Function m_replacement;
    unsigned m_changes = 0;
};
