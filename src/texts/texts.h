#pragma once

#include <string_view>

// Who taktzeit is and every text it shows or says, in its window, on its command line and in its notifications,
// German as its users read it. Each is written here once.
namespace texts {

// The program's identity, chosen when it is built; its title heads the window, every message and notification.
inline constexpr std::u16string_view kTitle = u"- Umrechner taktische Zeit -";
inline constexpr std::u16string_view kApplicationName = u"taktzeit";
inline constexpr std::u16string_view kVersion = u"" TAKTZEIT_VERSION;
inline constexpr std::u16string_view kApplicationId = u"" TAKTZEIT_APP_ID;

inline constexpr std::u16string_view kNormalToTactical = u"normale Zeit in taktische Zeit";
inline constexpr std::u16string_view kTacticalToNormal = u"taktische Zeit in normale Zeit";
inline constexpr std::u16string_view kMonthChoice = u"Anzeigen mit deutschen / englischen Monaten";
inline constexpr std::u16string_view kGermanMonths = u"deutsche Monate";
inline constexpr std::u16string_view kEnglishMonths = u"englische Monate";

inline constexpr std::u16string_view kNow = u"Jetzt";
inline constexpr std::u16string_view kConvert = u"Umrechnen";
inline constexpr std::u16string_view kCopy = u"In die Zwischenablage kopieren";
inline constexpr std::u16string_view kPaste = u"Aus der Zwischenablage einf\u00fcgen";
inline constexpr std::u16string_view kClear = u"Eingaben l\u00f6schen";

inline constexpr std::u16string_view kTimeLabel = u"Uhrzeit:";
inline constexpr std::u16string_view kDateLabel = u"Datum:";
inline constexpr std::u16string_view kTacticalLabel = u"taktische Zeit:";

inline constexpr std::u16string_view kTimeHint = u"Bitte im Format hh:mm:ss eingeben.";
inline constexpr std::u16string_view kDateHint = u"Bitte im Format tt.mm.jjjj eingeben";
inline constexpr std::u16string_view kTacticalHint = u"Bitte im Format tthhmmMMMjjjj eingeben.";

inline constexpr std::u16string_view kCheckInput = u"Bitte Eingaben \u00fcberpr\u00fcfen !!!";
inline constexpr std::u16string_view kNoBrowser = u"Kein Internetbrowser installiert ?!";
inline constexpr std::u16string_view kClipboardSilent = u"Die Zwischenablage antwortet nicht.";
inline constexpr std::u16string_view kWindowFailed = u"Das Fenster konnte nicht ge\u00f6ffnet werden.";
inline constexpr std::u16string_view kPasteRefused = u"Bitte mit Strg+V in das Feld einf\u00fcgen.";
inline constexpr std::u16string_view kCopyRefused = u"Bitte das Ergebnis markieren und mit Strg+C kopieren.";

// What a screen reader says for controls whose caption alone would be ambiguous or missing, and after the link.
inline constexpr std::u16string_view kTimeInputName = u"Uhrzeit";
inline constexpr std::u16string_view kDateInputName = u"Datum";
inline constexpr std::u16string_view kTacticalResultName = u"taktische Zeit (Ergebnis)";
inline constexpr std::u16string_view kTacticalInputName = u"taktische Zeit";
inline constexpr std::u16string_view kTimeResultName = u"Uhrzeit (Ergebnis)";
inline constexpr std::u16string_view kDateResultName = u"Datum (Ergebnis)";
inline constexpr std::u16string_view kToTacticalName = u"Umrechnen in taktische Zeit";
inline constexpr std::u16string_view kToNormalName = u"Umrechnen in normale Zeit";
inline constexpr std::u16string_view kClearToTacticalName = u"Eingaben l\u00f6schen (normale Zeit)";
inline constexpr std::u16string_view kClearToNormalName = u"Eingaben l\u00f6schen (taktische Zeit)";
inline constexpr std::u16string_view kLogoName = u"Logo";
inline constexpr std::u16string_view kMakerName = u"Hersteller";
inline constexpr std::u16string_view kStatusBarName = u"Statusleiste";
inline constexpr std::u16string_view kWebLinkDescription = u"\u00d6ffnet die Webseite im Browser";

inline constexpr std::u16string_view kClockSuffix = u" Uhr";

// The text boxes' own menu.
inline constexpr std::u16string_view kMenuUndo = u"&R\u00fcckg\u00e4ngig";
inline constexpr std::u16string_view kMenuRedo = u"&Wiederherstellen";
inline constexpr std::u16string_view kMenuCut = u"&Ausschneiden";
inline constexpr std::u16string_view kMenuCopy = u"&Kopieren";
inline constexpr std::u16string_view kMenuPaste = u"&Einf\u00fcgen";
inline constexpr std::u16string_view kMenuDelete = u"&L\u00f6schen";
inline constexpr std::u16string_view kMenuSelectAll = u"Alles a&usw\u00e4hlen";

// The maker's web page, chosen when the program is built.
inline constexpr std::u16string_view kWebAddress = u"" TAKTZEIT_WEB_ADDRESS;
inline constexpr std::u16string_view kWebScheme = u"http://";

// What the command line answers, besides the window's kCheckInput.
inline constexpr std::u16string_view kNoZoneLetter =
    u"Die Ortszeit hat keinen Zonenbuchstaben; bitte --zone=Z angeben.";
inline constexpr std::u16string_view kNoClipboard = u"Die Zwischenablage ist nicht erreichbar.";
inline constexpr std::u16string_view kCopiedInstead =
    u" liegt in der Zwischenablage: taktzeit konnte hier nicht tippen.";
inline constexpr std::u16string_view kNotInstalled = u"taktzeit ist nicht vollst\u00e4ndig installiert.";
inline constexpr std::u16string_view kUsage = u"Aufruf: ";
inline constexpr std::u16string_view kWindowWithoutOptions = u"Ohne diese Optionen \u00f6ffnet taktzeit sein Fenster.";
inline constexpr std::u16string_view kExamples = u"Beispiele: taktzeit --taktisch 16:38 14.10.2009 --zone=Z\n"
                                                 u"           taktzeit --normal 031732Z jul 04";
inline constexpr std::u16string_view kNowHelp = u"gibt die aktuelle taktische Zeit aus";
inline constexpr std::u16string_view kCopyHelp = u"legt die aktuelle taktische Zeit in die Zwischenablage";
inline constexpr std::u16string_view kTypeHelp = u"tippt die aktuelle taktische Zeit dort ein, wo der Cursor steht";
inline constexpr std::u16string_view kToTacticalOperands = u"UHRZEIT DATUM";
inline constexpr std::u16string_view kToTacticalHelp = u"rechnet Uhrzeit und Datum in die taktische Zeit um";
inline constexpr std::u16string_view kToNormalOperands = u"TAKTISCHE-ZEIT";
inline constexpr std::u16string_view kToNormalHelp = u"rechnet eine taktische Zeit in Uhrzeit und Datum um";
inline constexpr std::u16string_view kEnglishHelp = u"englische statt deutscher Monatsnamen";
inline constexpr std::u16string_view kZoneOperands = u"[=BUCHSTABE]";
inline constexpr std::u16string_view kZoneHelp =
    u"mit dem Zonenbuchstaben der Ortszeit; =Z in UTC, =A bis =Y in der Zone";
inline constexpr std::u16string_view kHelpHelp = u"zeigt diese Hilfe";
inline constexpr std::u16string_view kVersionHelp = u"zeigt die Version";

}  // namespace texts
