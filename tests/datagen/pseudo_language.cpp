/*
 * Builds a made-up language from the German tables, in which each text keeps its length and outer
 * spaces but has its inside reversed between square brackets. The tables are copied, and each
 * pointer in the copy is then turned to a new string that is kept until the program ends. Game
 * texts are visited by name, so a text added to GameTexts stays German until forEachText lists it,
 * whereas picture words are walked as an array.
 */
#include "pseudo_language.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <type_traits>

namespace {

// Every text of the table, as a pointer the visit may replace.
template <typename Visit>
void forEachText(GameTexts& texts, Visit&& visit) {
    visit(texts.secondPlayer);
    visit(texts.declineHint);
    visit(texts.levelCaption);
    for (auto& page : texts.rulePages) {
        for (RuleLine& line : page) {
            // Lines without text hold null and must be skipped, because the visit makes a
            // std::string of what it gets. The same goes for afterLevel below.
            if (line.text != nullptr) visit(line.text);
        }
    }
    visit(texts.ruleGoOnHint);
    visit(texts.ruleAidsNote);
    visit(texts.infoTitle.before);
    visit(texts.infoTitle.after);
    visit(texts.infoTurn);
    for (QuestionLines& question : texts.questions) {
        visit(question.first);
        visit(question.second);
        if (question.afterLevel != nullptr) visit(question.afterLevel);
    }
    for (const char*& text : texts.saveChoices) visit(text);
    for (const char*& text : texts.saveNotes) visit(text);
    for (const char*& text : texts.loadChoices) visit(text);
    visit(texts.fileWayOut);
    visit(texts.nothingSaved);
    visit(texts.doneMark);
    visit(texts.nextPlayer.before);
    visit(texts.nextPlayer.after);
    visit(texts.winner.before);
    visit(texts.winner.after);
    visit(texts.drawnGame);
    visit(texts.savedMark);
    visit(texts.closingLine);
    for (const char*& text : texts.notKept) visit(text);
    for (const char*& text : texts.writeProblems) visit(text);
    visit(texts.levelUnplayable);
    visit(texts.damagedFile.before);
    visit(texts.damagedFile.after);
    for (Surround* around : {&texts.saveSetAside, &texts.saveNotLoaded}) {
        visit(around->before);
        visit(around->after);
    }
    for (const char*& text : texts.saveRefusals) visit(text);
    for (const char*& text : texts.alreadyOpen) visit(text);
    for (const char*& text : texts.filesNotKept) visit(text);
    for (const char*& text : texts.playsElsewhere) visit(text);
    visit(texts.noticeWayOn);
    visit(texts.practiceGame);
    visit(texts.practiceNotEntered);
    OptionWords& options = texts.optionValues;
    // The list holds the addresses of the pointers, so that the visit replaces the table's own
    // entries and not copies of them.
    for (const char** word : {&options.yes, &options.no, &options.originalPace, &options.quickPace,
                              &options.dissolve, &options.cut, &options.windowSize}) {
        visit(*word);
    }
    for (const char*& scaling : options.scalings) visit(scaling);
    visit(texts.languageName);
}

// PictureWords holds nothing but text pointers, so its words can be walked
// as an array of them.
constexpr size_t PictureWordCount = sizeof(PictureWords) / sizeof(const char*);
// Copying the bytes out and back needs a trivially copyable type, and the size check refuses a
// struct whose size is no multiple of a pointer's.
static_assert(std::is_trivially_copyable_v<PictureWords> &&
              sizeof(PictureWords) == PictureWordCount * sizeof(const char*));

PseudoLanguage makePseudoLanguage() {
    // The pseudo texts live as long as the program.
    static std::deque<std::string> kept;
    // A deque does not move its strings when it grows at the end. In a vector, growth would move
    // them and leave earlier c_str() pointers dangling.
    auto pseudo = [](const char*& text) { text = kept.emplace_back(pseudoText(text)).c_str(); };

    PseudoLanguage language{GermanTexts, GermanPictureWords};
    forEachText(language.texts, pseudo);
    std::array<const char*, PictureWordCount> words{};
    std::memcpy(words.data(), &language.words, sizeof(PictureWords));
    for (const char*& word : words) pseudo(word);
    std::memcpy(&language.words, words.data(), sizeof(PictureWords));
    return language;
}

}  // namespace

std::string pseudoText(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    // Blank texts and single characters stay as they are, since there is no room for two brackets.
    if (first == std::string::npos || first == last) return text;
    std::string pseudo = text;
    // Reverses what lies strictly between the first and last character, which the brackets then
    // replace: "Level 3" becomes "[ leve]", and a text of two characters becomes "[]".
    std::reverse(pseudo.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                 pseudo.begin() + static_cast<std::ptrdiff_t>(last));
    pseudo[first] = '[';
    pseudo[last] = ']';
    return pseudo;
}

const PseudoLanguage& pseudoLanguage() {
    static const PseudoLanguage language = makePseudoLanguage();
    return language;
}
