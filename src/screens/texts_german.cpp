// The German texts: the game's words as they always were, byte for byte.
#include "screens/texts.h"

// Holds the German wording of the game's screens as one compile-time table, which the screens read
// field by field. Texts that enclose a name come in two parts whose spaces at the joins count:
// showTurnChange sets nextPlayer around ANNA and gets "NUN IST ANNA AM ZUG !!!". Umlauts written
// as one byte are hex escapes, and an escape swallows every hex digit after it. A literal is
// therefore closed and reopened before a letter from a to f: "\x81cken" would read as 0x81c, too
// large for a char, while "F\x9aNF" needs no break, as N is no hex digit.
constexpr GameTexts GermanTexts = {
    .secondPlayer = "SPIELER 2",
    .declineHint = "ABBRUCH MIT RETURN !",
    .levelCaption = "LEVEL ",
    .rulePages =
        {
            {{ruleLineY(3), 31, "GLEICHES MUSTER & GLEICHE FARBE"},
             {ruleLineY(4), 31, "ABLEGEN  -->  NICHT ERLAUBT!"}},
            {{ruleLineY(3), 31, "GLEICHE FARBEN & UNTERSCHIEDLICHE MUSTER"},
             {ruleLineY(4), 31, "ABLEGEN  --> ERLAUBT!    BONUS 2 PUNKTE"}},
            {{ruleLineY(3), 31, "GLEICHES MUSTER & UNTERSCHIEDLICHE FARBE"},
             {ruleLineY(4), 31, "ABLEGEN  --> ERLAUBT!    BONUS 5 PUNKTE MAL MULTI"}},
            {{ruleLineY(2), 12, "ZWISCHEN STEINE LEGEN"},
             {ruleLineY(3), 31, "EINMAL GLEICHE FARBE & EINMAL GLEICHES MUSTER"},
             {ruleLineY(4), 31, "BONUS 8 PUNKTE MAL MULTI"}},
            {{ruleLineY(2), 12, "AN STEINE ANLEGEN"},
             {ruleLineY(3), 31, "EINMAL GLEICHE FARBE & EINMAL GLEICHES MUSTER"},
             {ruleLineY(4), 31, "BONUS 8 PUNKTE MAL MULTI"}},
            {{ruleLineY(2), 12, "ZWISCHEN STEINE LEGEN"},
             {ruleLineY(3), 31, "EINMAL GLEICHE FARBE & DREIMAL GLEICHES MUSTER BEI"},
             {ruleLineY(4), 31, "UNTERSCHIEDLICHEN FARBEN"},
             {ruleLineY(5), 12, "3er KOMBI BONUS 52 PUNKTE MAL MULTI"}},
            {{ruleLineY(2), 12, "ZWISCHEN STEINE LEGEN"},
             {ruleLineY(3), 31, "F\x9aNF GLEICHE MUSTER MIT EVENTUELL"},
             {ruleLineY(4), 31, "GLEICHEN FARBEN"},
             {ruleLineY(5), 12, "EINFACHERE KOMBI BONUS 90 MAL MULTI"}},
            {{ruleLineY(2), 12, "ZWISCHEN STEINE LEGEN"},
             {ruleLineY(3), 31, "F\x9aNF GLEICHE MUSTER MIT"},
             {ruleLineY(4), 31, "UNTERSCHIEDLICHEN FARBEN"},
             {ruleLineY(5), 12, "EINFACHERE KOMBI BONUS 150 MAL MULTI"}},
            {{ruleLineY(2), 12, "ZWISCHEN STEINE LEGEN"},
             {ruleLineY(3), 31, "EINE GLEICHE FARBE BEI UNTERSCHIEDLICHEM MUSTER"},
             {ruleLineY(4), 31, "& VIER GLEICHE MUSTER"},
             {ruleLineY(5), 12, "4er KOMBI BONUS 850 MAL MULTI"}},
            {{ruleLineY(0), 12, "ZWISCHEN STEINE LEGEN"},
             {ruleLineY(1), 31, "EINE GLEICHE FARBE BEI UNTERSCHIEDLICHEM MUSTER"},
             {ruleLineY(2), 31, "& VIER GLEICHE MUSTER MIT"},
             {ruleLineY(3), 31, "UNTERSCHIEDLICHEN FARBEN"},
             {ruleLineY(4), 12, "4er KOMBI SCORE+SCORE MAL MULTI"},
             {ruleLineY(5), 12, "SUPERSCORE !!!"},
             {RuleMaximumLine.y, 6, "MAXIMALSCORE =  4.294.967.295"}},
        },
    .ruleGoOnHint =
        "WEITER linke Maustaste EXIT rechte Maustaste dr\x81"
        "cken",
    .ruleAidsNote = "TASTE M: TON AN/AUS   FARBZEICHEN: EINE OPTION",
    .infoTitle = {"LEVEL ", "  SCORES"},
    .infoTurn = "AM ZUG IST ",
    .questions =
        {
            {"Aktuelles Spiel beenden und",
             "zur\x81"
             "ck zum Hauptmenue ?"},
            {"Aktuelles Spiel beenden und", "Level neu starten ?"},
            {"Programm beenden und ...",
             "zur\x81"
             "ck zu diesem ahhh DOS ?"},
            {"HIGHSCORE-Liste", "wirklich l\x94schen ?"},
            {"SPIEL", "wirklich laden ?"},
            {"SPIEL", "wirklich speichern ?"},
        },
    .saveChoices = {"SPIEL SPEICHERN ARBEITSFILE", "SPIEL SPEICHERN (AKTUELLER LEVEL)"},
    .saveNotes = {"ARBEITSFILE WIRD IMMER UEBERSCHRIEBEN", "LEVELUNABHAENGIG !!!"},
    .loadChoices = {"SPIEL LADEN ALLGEMEINES FILE LEVEL ", "SPIEL LADEN (AKTUELLER LEVEL)"},
    .fileWayOut = "ABBRUCH RECHTE MAUSTASTE",
    .nothingSaved = "KEIN SPIELSTAND VORHANDEN !!!",
    .doneMark = "FERTIG oder RAUS",
    .nextPlayer = {"NUN IST ", " AM ZUG !!!"},
    .closingLine = "DANKE F\x9aR IHR INTERESSE AN DIESEM KELVARION-GAME",
    .notKept = {"SPIEL NICHT GESPEICHERT", "BESTENLISTE NICHT GESPEICHERT",
                "LEVELSTAND NICHT GESPEICHERT", "EINSTELLUNGEN NICHT GESPEICHERT"},
    .writeProblems = {"DER DATENTR\x8eGER IST VOLL", "KEINE SCHREIBERLAUBNIS",
                      "DATEIGR\x99SSE BEGRENZT", "KEIN BENUTZERVERZEICHNIS", "SCHREIBFEHLER"},
    .levelUnplayable = "DIESER LEVEL IST NICHT SPIELBAR",
    .damagedFile = {"", " FEHLT ODER IST DEFEKT"},
    .noticeWayOn =
        "MAUSTASTE DR\x9a"
        "CKEN",
};
static_assert(textsFit(GermanTexts));
