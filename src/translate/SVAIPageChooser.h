// Chooses the AI page for the connected model: a partner's page with its signature (or scrambled query)
// for the partner models, the own chat page built from the server's address otherwise, or the chat page
// among the resources while the server has sent none; and the page function that carries a spoken
// question into whichever page that is. Keys, salts, the token and the page addresses are deployment
// settings; none of them is logged.
#pragma once

#include <cstdint>
#include <string>

struct SVAIPage {
    enum class Kind { None, Address, File };
    Kind kind = Kind::None;
    std::string url;
    // For a file page: what the page may read (the file itself).
    std::string readAccessURL;
};

class SVAIPageChooser {
public:
    SVAIPageChooser() = delete;

    // The page for the product code, with one time stamp for every field of its address. A partner address
    // that does not parse as a URL is logged without its query and gives no page.
    static SVAIPage choosePage();
    // The page by UI language instead (`loadHtml`); nothing of the program chooses it.
    static SVAIPage loadHtml();
    // The script that hands `question` (already escaped for a single-quoted script string) to the page of
    // the product code; the partner pages of 229, 217 and 166 get a fresh signature with every question.
    static std::string sendScript(const std::string& question);
};
