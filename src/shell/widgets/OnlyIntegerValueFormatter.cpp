#include "shell/widgets/OnlyIntegerValueFormatter.h"

#include "General/QZKit/QZUTF16.h"

#include <algorithm>
#include <array>

namespace {

// The white space and line ends an integer scan skips, typed ideographic spaces included.
constexpr std::array<char32_t, 25> kBlanks{
    0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003,
    0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

class Scan {
public:
    explicit Scan(const std::string& text) : text_(text) {}
    bool atEnd() const { return at_ >= text_.size(); }
    void skipBlanks() {
        while (!atEnd()) {
            const auto c = QZUTF16::decode(text_, at_);
            if (std::find(kBlanks.begin(), kBlanks.end(), c.value) == kBlanks.end()) return;
            at_ = c.end;
        }
    }
    bool take(char c) {
        if (atEnd() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    // True when at least one digit was taken.
    bool digits() {
        const std::size_t start = at_;
        while (!atEnd() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > start;
    }

private:
    const std::string& text_;
    std::size_t at_ = 0;
};

} // namespace

bool OnlyIntegerValueFormatter::isPartialStringValid(const std::string& partial) const {
    if (partial.empty()) return true;
    Scan scan(partial);
    scan.skipBlanks();
    if (!scan.take('-')) scan.take('+');
    if (!scan.digits()) return false;
    scan.skipBlanks();
    return scan.atEnd();
}
